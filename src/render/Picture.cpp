/*
 * Turns PNG or JPEG bytes into RGBA pictures and writes a picture back out as PNG. DecodePicture
 * chooses by the leading signature bytes alone; the chosen decoder tests them again, so it can
 * also be called directly. Both decoders work with the same size limits: the PNG path applies them
 * between reading the header and sizing the buffer, while the JPEG path hands them over in its
 * request and supplies pixel memory through a callback.
 */
#include "render/Picture.h"

#include <png.h>

#include <cstring>
#include <string>

#include "render/JpegDecoder.h"

namespace karvo {

namespace {

bool HasPngSignature(std::span<const uint8_t> bytes) {
  static constexpr uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The length test must come first, or memcmp could read past a short span.
  return bytes.size() >= 8 && std::memcmp(bytes.data(), kSig, 8) == 0;
}

bool HasJpegSignature(std::span<const uint8_t> bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

// png_image keeps libpng's setjmp/longjmp inside libpng: failures come back as a zero result.
struct PngImage {
  png_image image;
  // The simplified libpng API needs a zeroed struct with its version set. Zeroing also makes
  // png_image_free harmless if reading never began.
  PngImage() {
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
  }
  ~PngImage() { png_image_free(&image); }
};

}  // namespace

TPicture DecodePng(std::span<const uint8_t> bytes) {
  if (!HasPngSignature(bytes)) throw DecodeError("not a PNG picture");
  PngImage png;
  if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size()))
    throw DecodeError(std::string("PNG: ") + png.image.message);
  // The area is computed in 64 bits. 16384 x 4096 is exactly 1 << 26 and passes; one more row is
  // refused.
  if (png.image.width == 0 || png.image.height == 0 || png.image.width > kMaxPictureSide ||
      png.image.height > kMaxPictureSide || int64_t{png.image.width} * png.image.height > kMaxPicturePixels)
    throw DecodeError("PNG: unsupported picture size");
  // Set before PNG_IMAGE_SIZE, which derives the bytes per pixel from the format.
  png.image.format = PNG_FORMAT_RGBA;
  TPicture picture;
  picture.Width = static_cast<int>(png.image.width);
  picture.Height = static_cast<int>(png.image.height);
  picture.Rgba.resize(PNG_IMAGE_SIZE(png.image));
  if (!png_image_finish_read(&png.image, nullptr, picture.Rgba.data(), 0, nullptr))
    throw DecodeError(std::string("PNG: ") + png.image.message);
  return picture;
}

TPicture DecodeJpeg(std::span<const uint8_t> bytes) {
  if (!HasJpegSignature(bytes)) throw DecodeError("not a JPEG picture");
  struct Target {
    TPicture picture;
  } target;
  JpegDecodeRequest request{};
  request.Data = bytes.data();
  request.Size = bytes.size();
  request.MaxSide = kMaxPictureSide;
  request.MaxPixels = kMaxPicturePixels;
  request.Context = &target;
  // Called from inside the decoder; must not throw (the decoder's frame holds a setjmp buffer).
  request.Allocate = [](void* context, int width, int height) noexcept -> uint8_t* {
    try {
      auto& t = *static_cast<Target*>(context);
      t.picture.Width = width;
      t.picture.Height = height;
      // Widening the first factor makes the whole product size_t arithmetic.
      t.picture.Rgba.resize(static_cast<size_t>(width) * height * 4);
      return t.picture.Rgba.data();
    } catch (...) {
      return nullptr;
    }
  };
  if (!JpegDecodeToRgba(&request)) throw DecodeError(std::string("JPEG: ") + request.Message);
  // A member of a local is not moved implicitly, so std::move avoids copying the pixels.
  return std::move(target.picture);
}

TPicture DecodePicture(std::span<const uint8_t> bytes) {
  if (HasPngSignature(bytes)) return DecodePng(bytes);
  if (HasJpegSignature(bytes)) return DecodeJpeg(bytes);
  throw DecodeError("unknown picture format");
}

std::vector<uint8_t> EncodePng(const TPicture& p) {
  if (p.Width <= 0 || p.Height <= 0 || p.Rgba.size() != static_cast<size_t>(p.Width) * p.Height * 4)
    throw DecodeError("PNG: inconsistent picture");
  PngImage png;
  png.image.width = static_cast<png_uint_32>(p.Width);
  png.image.height = static_cast<png_uint_32>(p.Height);
  png.image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With no buffer this call only reports the size needed; the second call writes and sets size to
  // the bytes used.
  if (!png_image_write_to_memory(&png.image, nullptr, &size, 0, p.Rgba.data(), 0, nullptr))
    throw DecodeError(std::string("PNG: ") + png.image.message);
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&png.image, out.data(), &size, 0, p.Rgba.data(), 0, nullptr))
    throw DecodeError(std::string("PNG: ") + png.image.message);
  out.resize(size);
  return out;
}

}  // namespace karvo
