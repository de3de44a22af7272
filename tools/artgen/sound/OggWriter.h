#pragma once
// Ogg Vorbis encoding of rendered buffers (libvorbisenc, VBR). The output depends only on
// the samples, the quality and the serial number, so the same input writes the same bytes.
#include <cstdint>
#include <filesystem>

#include "Synth.h"

namespace artgen::sound {

// Writes a mono file.
void WriteOggMono(const std::filesystem::path& path, const Buffer& samples, float quality, uint32_t serial);
// Writes a stereo file from two equally long channels.
void WriteOggStereo(const std::filesystem::path& path, const Buffer& left, const Buffer& right, float quality,
                    uint32_t serial);

}  // namespace artgen::sound
