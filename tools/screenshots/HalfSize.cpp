// png-half: writes a PNG at half its width and height, each pixel the mean of a 2 x 2 block
// (colours weighted by their alpha, so transparent pixels do not darken edges). The README's
// screenshots are taken at the game's full 1024 x 768 and shown at half size.
//
//   png-half IN.png OUT.png
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "render/Picture.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: png-half IN.png OUT.png\n");
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "png-half: cannot read %s\n", argv[1]);
      return 1;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const karvo::TPicture src = karvo::DecodePng(bytes);
    karvo::TPicture dst;
    dst.Width = src.Width / 2 > 0 ? src.Width / 2 : 1;
    dst.Height = src.Height / 2 > 0 ? src.Height / 2 : 1;
    dst.Rgba.assign(static_cast<size_t>(dst.Width) * dst.Height * 4, 0);
    for (int y = 0; y < dst.Height; ++y)
      for (int x = 0; x < dst.Width; ++x) {
        unsigned sum[3] = {0, 0, 0}, alpha = 0, n = 0;
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx) {
            const int sx = x * 2 + dx, sy = y * 2 + dy;
            if (sx >= src.Width || sy >= src.Height) continue;
            const uint8_t* p = &src.Rgba[(static_cast<size_t>(sy) * src.Width + sx) * 4];
            for (int c = 0; c < 3; ++c) sum[c] += unsigned{p[c]} * p[3];
            alpha += p[3];
            ++n;
          }
        uint8_t* q = &dst.Rgba[(static_cast<size_t>(y) * dst.Width + x) * 4];
        for (int c = 0; c < 3; ++c) q[c] = static_cast<uint8_t>(alpha ? (sum[c] + alpha / 2) / alpha : 0);
        q[3] = static_cast<uint8_t>((alpha + n / 2) / (n ? n : 1));
      }
    const std::vector<uint8_t> png = karvo::EncodePng(dst);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) {
      std::fprintf(stderr, "png-half: cannot write %s\n", argv[2]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "png-half: %s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}
