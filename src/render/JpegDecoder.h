#pragma once
// The libjpeg boundary. libjpeg reports fatal errors through a longjmp; it lands in
// JpegDecodeToRgba, whose frame holds no C++ object with a destructor, so nothing is skipped.
#include <cstddef>
#include <cstdint>

namespace karvo {

struct JpegDecodeRequest {
  const uint8_t* Data;
  size_t Size;
  int MaxSide;
  int64_t MaxPixels;
  void* Context;
  // Returns room for width * height * 4 bytes, or nullptr; must not throw.
  uint8_t* (*Allocate)(void* context, int width, int height) noexcept;
  char Message[200];  // the reason when decoding fails
};

// Decodes to straight RGBA8 rows top to bottom (grey, RGB/YCbCr and CMYK pictures). False on failure.
bool JpegDecodeToRgba(JpegDecodeRequest* request) noexcept;

}  // namespace karvo
