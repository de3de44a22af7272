#pragma once
// Decoded pictures and the PNG / JPEG codecs. Decoding works on bytes held in memory; every
// decoder failure becomes a DecodeError (the C libraries' longjmp never crosses C++ frames).
#include <cstddef>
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
// as damaged data before any pixel memory is taken. The game's own pictures stay below 2048 x 1024;
// these leave room for several times that, and keep one picture to 64 MB of pixels.
inline constexpr int kMaxPictureSide = 8192;
inline constexpr int64_t kMaxPicturePixels = int64_t{1} << 24;
// Largest picture file the loaders read: a picture of the largest area, stored without any
// compression, fits with room to spare. A larger file is refused unread.
inline constexpr std::size_t kMaxPictureFileBytes = std::size_t{80} << 20;

TPicture DecodePng(std::span<const uint8_t> bytes);   // throws DecodeError
TPicture DecodeJpeg(std::span<const uint8_t> bytes);  // throws DecodeError
// Picks the decoder by the file's signature; throws DecodeError for anything else.
TPicture DecodePicture(std::span<const uint8_t> bytes);
std::vector<uint8_t> EncodePng(const TPicture& p);  // throws DecodeError on an inconsistent picture

}  // namespace karvo
