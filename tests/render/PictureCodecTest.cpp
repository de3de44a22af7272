/*
 * Checks that pictures survive PNG encoding and decoding unchanged, that colour and grey JPEGs
 * decode to RGBA, and that bad input ends in a DecodeError. The inputs are made in memory: a
 * patterned picture goes through the PNG encoder under test, while the JPEGs come straight from
 * libjpeg. The failure cases are then cut or altered copies of those bytes.
 */
#include "render/Picture.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdio>
// clang-format off
#include <jpeglib.h>
// clang-format on

namespace karvo {
namespace {

// Column 0 has alpha 0 but keeps its colours, and the other columns have alpha 128 + y, so a codec
// that premultiplies or drops hidden colour changes some bytes.
TPicture Checker(int w, int h) {
  TPicture p;
  p.Width = w;
  p.Height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t on = (x + y) % 2 ? 255 : 0;
      p.Rgba.insert(p.Rgba.end(), {on, static_cast<uint8_t>(x * 10), static_cast<uint8_t>(y * 20),
                                   static_cast<uint8_t>(x == 0 ? 0 : 128 + y)});
    }
  return p;
}

// Encodes a picture of two flat halves (left red, right blue) with the given colour layout.
std::vector<uint8_t> TwoHalvesJpeg(int components) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = 32;
  info.image_height = 16;
  info.input_components = components;
  // The colour space has to be set before jpeg_set_defaults, which picks the file's own colour
  // layout from it.
  info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(32 * static_cast<size_t>(components));
  // All rows are alike, so one row is filled here and written 16 times below.
  for (int x = 0; x < 32; ++x) {
    if (components == 1) {
      row[x] = x < 16 ? 40 : 220;
    } else {
      row[x * 3] = x < 16 ? 255 : 0;
      row[x * 3 + 1] = 0;
      row[x * 3 + 2] = x < 16 ? 0 : 255;
    }
  }
  while (info.next_scanline < info.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // With a null start pointer libjpeg allocates the output itself, so the bytes are copied out
  // before the buffer is freed.
  std::vector<uint8_t> bytes(out, out + size);
  std::free(out);
  return bytes;
}

TEST(PictureCodecTest, PngRoundTripKeepsStraightAlpha) {
  const TPicture original = Checker(7, 5);
  const TPicture decoded = DecodePng(EncodePng(original));
  EXPECT_EQ(decoded.Width, 7);
  EXPECT_EQ(decoded.Height, 5);
  EXPECT_EQ(decoded.Rgba, original.Rgba);  // colour under alpha 0 survives too
  EXPECT_EQ(DecodePicture(EncodePng(original)).Rgba, original.Rgba);
}

TEST(PictureCodecTest, JpegDecodesColourAndGrey) {
  for (int components : {3, 1}) {
    const std::vector<uint8_t> bytes = TwoHalvesJpeg(components);
    const TPicture p = DecodePicture(bytes);
    ASSERT_EQ(p.Width, 32);
    ASSERT_EQ(p.Height, 16);
    // Both samples lie in row 8, at columns 4 and 28, well away from the colour edge at 16 where
    // JPEG loss is greatest. The left one starts at byte (8 * 32 + 4) * 4 = 1040.
    const uint8_t* left = &p.Rgba[(8 * 32 + 4) * 4];
    const uint8_t* right = &p.Rgba[(8 * 32 + 28) * 4];
    if (components == 3) {
      EXPECT_GT(left[0], 240);
      EXPECT_LT(left[2], 15);
      EXPECT_LT(right[0], 15);
      EXPECT_GT(right[2], 240);
    } else {
      EXPECT_NEAR(left[0], 40, 3);
      EXPECT_EQ(left[0], left[2]);
      EXPECT_NEAR(right[1], 220, 3);
    }
    EXPECT_EQ(left[3], 255);
  }
}

TEST(PictureCodecTest, DamagedDataThrowsInsteadOfJumping) {
  const std::vector<uint8_t> png = EncodePng(Checker(16, 16));
  const std::vector<uint8_t> jpeg = TwoHalvesJpeg(3);
  struct Case {
    const char* What;
    std::vector<uint8_t> Bytes;
    bool Png;
  };
  std::vector<Case> cases = {
      {"empty png", {}, true},
      {"png signature only", {png.begin(), png.begin() + 8}, true},
      {"png cut in its header", {png.begin(), png.begin() + 20}, true},
      {"png cut in its data", {png.begin(), png.begin() + static_cast<long>(png.size()) - 30}, true},
      {"jpeg signature only", {0xFF, 0xD8, 0xFF}, false},
      {"jpeg cut in its header", {jpeg.begin(), jpeg.begin() + 40}, false},
      {"not a jpeg", {png.begin(), png.end()}, false},
  };
  // A well-formed header that claims 16000 x 16000 pixels: refused before any memory is taken.
  std::vector<uint8_t> huge = png;
  // Bytes 16 to 19 hold the PNG width and 20 to 23 the height, high byte first; 0x3E80 is 16000.
  for (int at : {16, 20}) {
    huge[at] = 0, huge[at + 1] = 0, huge[at + 2] = 0x3E, huge[at + 3] = 0x80;
  }
  // The checksum covers the chunk's type and data, 4 + 13 = 17 bytes from offset 12. It must match
  // again, or the header would be refused as damaged before its size counted.
  const uLong crc = crc32(0, huge.data() + 12, 17);
  for (int i = 0; i < 4; ++i) huge[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
  try {
    DecodePng(huge);
    ADD_FAILURE() << "a 16000 x 16000 picture was accepted";
  } catch (const DecodeError& e) {
    EXPECT_NE(std::string(e.what()).find("size"), std::string::npos) << e.what();
  }
  std::vector<uint8_t> badCrc = png;
  // The checksum is left as it was, so it no longer fits the changed height.
  badCrc[20] ^= 0xFF;  // inside the header chunk
  cases.push_back({"png header damaged", badCrc, true});
  for (const Case& c : cases) {
    if (c.Png)
      EXPECT_THROW(DecodePng(c.Bytes), DecodeError) << c.What;
    else
      EXPECT_THROW(DecodeJpeg(c.Bytes), DecodeError) << c.What;
  }
  EXPECT_THROW(DecodePicture(std::vector<uint8_t>{'G', 'I', 'F', '8'}), DecodeError);
  TPicture inconsistent = Checker(4, 4);
  // A 4 x 4 picture needs 64 bytes; this one has 63.
  inconsistent.Rgba.pop_back();
  EXPECT_THROW(EncodePng(inconsistent), DecodeError);
}

}  // namespace
}  // namespace karvo
