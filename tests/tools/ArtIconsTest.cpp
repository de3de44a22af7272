// The shared vector icons: each one draws at every size it is used at, inside the box it is
// given (so it never spills onto the text beside it), and fading it fades it evenly.
#include <gtest/gtest.h>

#include <string>

#include "Canvas.h"
#include "VectorIcons.h"

namespace {

using artgen::Box;
using artgen::Canvas;
using artgen::icons::Icon;

uint8_t AlphaAt(const Canvas& c, int x, int y) {
  cairo_surface_flush(c.surface());
  const unsigned char* data = cairo_image_surface_get_data(c.surface());
  const int stride = cairo_image_surface_get_stride(c.surface());
  return data[y * stride + x * 4 + 3];  // ARGB32, little-endian: alpha is the fourth byte
}

TEST(VectorIcons, EveryIconFillsItsBoxAndStaysInsideIt) {
  constexpr int kMargin = 8;
  for (Icon icon : artgen::icons::kAllIcons)
    for (int size : {16, 24, 40, 64, 96}) {
      SCOPED_TRACE(std::string(artgen::icons::IconName(icon)) + " at " + std::to_string(size));
      Canvas c(size + 2 * kMargin, size + 2 * kMargin);
      artgen::icons::DrawIcon(c, icon, {kMargin, kMargin, double(size), double(size)});
      int inside = 0, outside = 0;
      for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
          // A pixel of slack for the anti-aliased rim of the outline.
          const bool in = x >= kMargin - 1 && x <= kMargin + size && y >= kMargin - 1 && y <= kMargin + size;
          const bool ink = AlphaAt(c, x, y) > 96;
          (in ? inside : outside) += ink;
        }
      EXPECT_EQ(outside, 0);
      EXPECT_GT(inside, size * size / 5) << "hardly anything drawn";
    }
}

TEST(VectorIcons, FadingKeepsOverlapsFromShowingThrough) {
  // Half alpha over the whole icon: an opaque pixel becomes about half, never darker where
  // two shapes of the icon overlap.
  Canvas full(64, 64), half(64, 64);
  artgen::icons::DrawIcon(full, Icon::Bouquet, {0, 0, 64, 64});
  artgen::icons::DrawIcon(half, Icon::Bouquet, {0, 0, 64, 64}, 0.5);
  int checked = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      if (AlphaAt(full, x, y) == 255) {
        EXPECT_NEAR(AlphaAt(half, x, y), 128, 2) << x << "," << y;
        ++checked;
      }
  EXPECT_GT(checked, 500);
}

}  // namespace
