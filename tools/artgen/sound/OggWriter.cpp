/*
 * Encodes float buffers as Vorbis and writes the Ogg pages to disk. Both public functions only
 * collect channel pointers for Encode, which emits the three header packets, then feeds the
 * samples in chunks and drains the finished packets and pages after each one. A file that cannot
 * be created or a page that cannot be written raises std::runtime_error.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace artgen::sound {

namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

void WritePage(FILE* f, const ogg_page& page, const std::filesystem::path& path) {
  if (std::fwrite(page.header, 1, page.header_len, f) != static_cast<size_t>(page.header_len) ||
      std::fwrite(page.body, 1, page.body_len, f) != static_cast<size_t>(page.body_len)) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

// Owns the libvorbis state so every exit path releases it.
struct Encoder {
  vorbis_info vi{};
  vorbis_comment vc{};
  vorbis_dsp_state vd{};
  vorbis_block vb{};
  ogg_stream_state os{};
  // The other three structs stay zeroed until Encode sets them up, so the destructor can clear
  // them even when an early throw skips their init calls.
  Encoder() {
    vorbis_info_init(&vi);
    vorbis_comment_init(&vc);
  }
  // Runs in reverse order of setup: the DSP state points at vi, so vi must outlive it.
  ~Encoder() {
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
  }
};

void Encode(const std::filesystem::path& path, const Buffer* const* channels, int channelCount, float quality,
            uint32_t serial) {
  const long frames = static_cast<long>(channels[0]->size());
  std::error_code ec;
  // An error here is dropped because a missing directory makes the fopen below fail, and that is
  // reported.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  File file(std::fopen(path.string().c_str(), "wb"));
  if (!file) throw std::runtime_error("cannot create " + path.string());

  auto enc = std::make_unique<Encoder>();
  if (vorbis_encode_init_vbr(&enc->vi, channelCount, kSampleRate, quality) != 0) {
    throw std::runtime_error("vorbis encoder refused its settings for " + path.string());
  }
  vorbis_comment_add_tag(&enc->vc, "TITLE", path.stem().string().c_str());
  vorbis_analysis_init(&enc->vd, &enc->vi);
  vorbis_block_init(&enc->vd, &enc->vb);
  // The mask keeps a 32-bit hash inside a non-negative int: 0x80000001 becomes 1.
  ogg_stream_init(&enc->os, static_cast<int>(serial & 0x7fffffff));

  // Vorbis demands these three packets first and in this order; the flush afterwards closes their
  // page, so audio starts on a fresh one.
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&enc->vd, &enc->vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&enc->os, &header);
  ogg_stream_packetin(&enc->os, &comments);
  ogg_stream_packetin(&enc->os, &codebooks);
  ogg_page page;
  while (ogg_stream_flush(&enc->os, &page) != 0) WritePage(file.get(), page, path);

  constexpr long kChunk = 4096;
  long pos = 0;
  bool eos = false;
  while (!eos) {
    // 10000 frames go in as 4096, 4096 and 1808; the next n is 0, which signals the end of the
    // stream.
    long n = std::min(kChunk, frames - pos);
    if (n > 0) {
      float** in = vorbis_analysis_buffer(&enc->vd, static_cast<int>(n));
      for (int c = 0; c < channelCount; ++c) {
        const float* src = channels[c]->data() + pos;
        std::copy(src, src + n, in[c]);
      }
      vorbis_analysis_wrote(&enc->vd, static_cast<int>(n));
      pos += n;
    } else {
      vorbis_analysis_wrote(&enc->vd, 0);  // end of stream: the last granule marks the exact length
    }
    while (vorbis_analysis_blockout(&enc->vd, &enc->vb) == 1) {
      vorbis_analysis(&enc->vb, nullptr);
      vorbis_bitrate_addblock(&enc->vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&enc->vd, &packet) != 0) {
        ogg_stream_packetin(&enc->os, &packet);
        while (!eos && ogg_stream_pageout(&enc->os, &page) != 0) {
          WritePage(file.get(), page, path);
          if (ogg_page_eos(&page)) eos = true;
        }
      }
    }
    if (n <= 0 && !eos) {
      // Everything has been handed over; flush whatever page is still open.
      while (ogg_stream_flush(&enc->os, &page) != 0) WritePage(file.get(), page, path);
      eos = true;
    }
  }
  // stdio may still hold buffered bytes, so a full disk can first show up here.
  if (std::fflush(file.get()) != 0) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void WriteOggMono(const std::filesystem::path& path, const Buffer& samples, float quality, uint32_t serial) {
  const Buffer* ch[1] = {&samples};
  Encode(path, ch, 1, quality, serial);
}

void WriteOggStereo(const std::filesystem::path& path, const Buffer& left, const Buffer& right, float quality,
                    uint32_t serial) {
  // Encode takes its frame count from the left channel alone, so a shorter right one would be read
  // past its end.
  if (left.size() != right.size())
    throw std::runtime_error("stereo channels differ in length: " + path.string());
  const Buffer* ch[2] = {&left, &right};
  Encode(path, ch, 2, quality, serial);
}

}  // namespace artgen::sound
