#pragma once
// Decoded pictures and the PNG / JPEG codecs. Decoding works on bytes held in memory; every
// decoder failure becomes a DecodeError (the C libraries' longjmp never crosses C++ frames).
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace karvo {

// Straight (non-premultiplied) RGBA8, rows top to bottom, Width * Height * 4 bytes.
struct TPicture {
  int Width = 0, Height = 0;
  std::vector<uint8_t> Rgba;

  bool Empty() const { return Width <= 0 || Height <= 0; }
  uint8_t AlphaAt(int x, int y) const { return Rgba[(static_cast<size_t>(y) * Width + x) * 4 + 3]; }
};

struct DecodeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Largest picture either decoder accepts (a side, and the whole area); anything bigger is refused
// as damaged data before any pixel memory is taken.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr int64_t kMaxPicturePixels = int64_t{1} << 26;

TPicture DecodePng(std::span<const uint8_t> bytes);   // throws DecodeError
TPicture DecodeJpeg(std::span<const uint8_t> bytes);  // throws DecodeError
// Picks the decoder by the file's signature; throws DecodeError for anything else.
TPicture DecodePicture(std::span<const uint8_t> bytes);
std::vector<uint8_t> EncodePng(const TPicture& p);  // throws DecodeError on an inconsistent picture

}  // namespace karvo
