/*
 * Turns a JPEG held in memory into four-byte RGBA pixels, written into a buffer that the caller's
 * callback supplies. The request carries the data, the limits and the callback in, and the failure
 * text out. The limits are checked as soon as the header is read, before the buffer is asked for,
 * and rows are then decoded straight into it. A fatal libjpeg error leaves by longjmp through the
 * error manager, while the other failures destroy the decompressor and return; both ways fill
 * Message and give false.
 */
#include "render/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace karvo {

namespace {

// base has to stay the first member: libjpeg only knows its address, and OnJpegError casts that
// back to the whole struct.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  JpegDecodeRequest* request;
};

extern "C" void OnJpegError(j_common_ptr info) {
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  char text[JMSG_LENGTH_MAX];
  info->err->format_message(info, text);
  std::snprintf(manager->request->Message, sizeof manager->request->Message, "%s", text);
  std::longjmp(manager->jump, 1);
}

// Damaged data that libjpeg can still decode is accepted quietly.
extern "C" void OnJpegMessage(j_common_ptr, int) {}

void Fail(JpegDecodeRequest* request, const char* text) {
  std::snprintf(request->Message, sizeof request->Message, "%s", text);
}

}  // namespace

bool JpegDecodeToRgba(JpegDecodeRequest* request) noexcept {
  request->Message[0] = '\0';
  // jpeg_mem_src takes an unsigned long, which has 32 bits on Windows, so a larger size would be
  // cut by the cast below.
  if (request->Size == 0 || request->Size > 0xFFFFFFFFu) {
    Fail(request, "empty or oversized data");
    return false;
  }
  jpeg_decompress_struct info;
  ErrorManager errors;
  // jpeg_std_error fills in the whole handler table, so the replacements must follow it, and they
  // precede jpeg_create_decompress because that call can already report an error.
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnJpegError;
  errors.base.emit_message = OnJpegMessage;
  errors.request = request;
  // Everything below that must survive a longjmp is either set before setjmp or not read after it.
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, request->Data, static_cast<unsigned long>(request->Size));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
    Fail(request, "no picture in the data");
    jpeg_destroy_decompress(&info);
    return false;
  }
  // libjpeg converts YCCK to CMYK but neither of them to RGB, so both are decoded as CMYK and
  // turned into RGBA in place further down.
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  if (info.image_width == 0 || info.image_height == 0 ||
      info.image_width > static_cast<JDIMENSION>(request->MaxSide) ||
      info.image_height > static_cast<JDIMENSION>(request->MaxSide) ||
      int64_t{info.image_width} * info.image_height > request->MaxPixels) {
    Fail(request, "unsupported picture size");
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_start_decompress(&info);
  const int width = static_cast<int>(info.output_width);
  const int height = static_cast<int>(info.output_height);
  if (info.output_components != 4) {
    Fail(request, "unsupported colour layout");
    jpeg_destroy_decompress(&info);
    return false;
  }
  uint8_t* pixels = request->Allocate(request->Context, width, height);
  if (pixels == nullptr) {
    Fail(request, "out of memory");
    jpeg_destroy_decompress(&info);
    return false;
  }
  const size_t stride = static_cast<size_t>(width) * 4;
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels + info.output_scanline * stride;
    jpeg_read_scanlines(&info, &row, 1);
  }
  if (cmyk) {
    // Adobe writes CMYK inverted: each channel is already "1 - ink"; colour = channel * K.
    const bool inverted = info.saw_Adobe_marker;
    // With inverted data, c = 200 and k = 128 give 200 * 128 / 255 = 100. Plain data holds the
    // same colour as c = 55 and k = 127, which the flip turns into 200 and 128 first.
    for (size_t i = 0; i < stride * static_cast<size_t>(height); i += 4) {
      int c = pixels[i], m = pixels[i + 1], y = pixels[i + 2], k = pixels[i + 3];
      if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
      pixels[i] = static_cast<uint8_t>(c * k / 255);
      pixels[i + 1] = static_cast<uint8_t>(m * k / 255);
      pixels[i + 2] = static_cast<uint8_t>(y * k / 255);
      pixels[i + 3] = 255;
    }
  }
  // This has to wait until every row is read, since libjpeg treats finishing early as a fatal
  // error.
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace karvo
