// The screen's keep-out on the real renderer: a quad drawn around it shows exactly the pixels
// the whole quad shows outside it and nothing inside, in the same draw calls.
#include <gtest/gtest.h>

#include <algorithm>

#include "GlFixture.h"

namespace karvo::test {
namespace {

// Every texel its own colour, with a transparent border so the quad is trimmed as well.
TPicture Pattern(int w, int h) {
  // For the 36 x 30 picture used below, the visible texels are x 2 to 33 and y 3 to 29. The bottom
  // row has alpha 96, so blending is compared along with plain copying.
  TPicture p;
  p.Width = w;
  p.Height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const auto v = static_cast<uint8_t>((x * 37 + y * 91) & 0xFF);
      const auto a = static_cast<uint8_t>(x < 2 || y < 3 || x >= w - 2 ? 0 : (y == h - 1 ? 96 : 255));
      p.Rgba.insert(p.Rgba.end(), {v, static_cast<uint8_t>(255 - v), static_cast<uint8_t>(y * 7), a});
    }
  return p;
}

// The right and bottom bounds are exclusive, so this covers 16 x 24 pixels. It is given in the
// coordinates the quads use, before the screen's offset is added.
constexpr TRect kKeepOut{20, 16, 36, 40};

// Draws each case without and then with the keep-out and compares the two surfaces pixel by pixel.
// The cases that meet the keep-out turn by 0, 90 or 180 degrees; a slanted quad is treated
// differently, as the next test shows.
TEST_F(GlTest, AQuadDrawnAroundTheKeepOutShowsTheWholeQuadsPixelsAroundIt) {
  const struct Case {
    const char* Name;
    int X, Y;
    float Angle, Scale;
    bool Flip, Mirror, Smooth;
    int OffsetX = 0, OffsetY = 0;              // the screen's global offset
    // Within means nothing is left to draw: at scale 0.3 the picture is 10.8 x 9 around the point
    // 28, 28, well inside the keep-out, so the cut frame needs no draw call.
    enum { Away, Over, Within } Where = Over;  // the quad and the keep-out
  } cases[] = {
      {"through the middle", 10, 8, 0, 1, false, false, false},
      {"over one corner", 28, 30, 0, 1, false, false, false},
      {"mirrored, flipped, scaled, smooth", 14, 12, 0, 1.3f, true, true, true},
      {"a quarter turn", 12, 10, 90, 1, false, true, false},
      {"a half turn, scaled", 14, 10, 180, 0.8f, true, false, true},
      {"on a shifted screen", 10, 8, 0, 1, false, false, false, 5, 3},
      {"turned, away from it", 40, 40, 25, 0.4f, false, false, true, 0, 0, Case::Away},
      {"the keep-out swallows it", 10, 13, 0, 0.3f, false, false, false, 0, 0, Case::Within},
  };
  TImageListItem* item = list.Add("Pattern", Pattern(36, 30));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto draw = [&](const TRect& keepOut) {
      screen.OffsetX = c.OffsetX;
      screen.OffsetY = c.OffsetY;
      screen.BeginFrame();
      screen.Clear(20, 40, 60, 255);
      screen.SetSmoothFilter(c.Smooth);
      {
        // The inner braces end the scope before the check below, which proves that the keep-out is
        // empty again for whatever is drawn next.
        const TKeepOutScope scope(&screen, keepOut);
        list.DrawEx(item, c.X, c.Y, c.Angle, 0.5f, 0.5f, c.Scale, c.Scale, 0xF0FFFFFF, c.Flip, c.Mirror, -1,
                    0);
      }
      EXPECT_EQ(screen.KeepOut, TRect{});
      screen.SetSmoothFilter(false);
      screen.EndFrame();
      return Surface();
    };
    const TPicture whole = draw({});
    // Saved before the second draw, whose frame replaces these statistics.
    const int drawCalls = screen.LastFrameStats().DrawCalls;
    const TPicture cut = draw(kKeepOut);
    // The pieces go in the whole quad's draw call.
    EXPECT_EQ(screen.LastFrameStats().DrawCalls, c.Where == Case::Within ? 0 : drawCalls);
    // However many pieces the keep-out leaves, the quad counts as one submission.
    EXPECT_EQ(screen.LastFrameStats().QuadsSubmitted, 1);
    int outsideDiffers = 0, insideDrawn = 0, insideCovered = 0;
    for (int y = 0; y < whole.Height; ++y)
      for (int x = 0; x < whole.Width; ++x) {
        // The keep-out moves with the screen: at offset 5, 3 its corner 20, 16 lies on surface
        // pixel 25, 19.
        const int gx = x - c.OffsetX, gy = y - c.OffsetY;
        const bool inside =
            gx >= kKeepOut.Left && gx < kKeepOut.Right && gy >= kKeepOut.Top && gy < kKeepOut.Bottom;
        const uint8_t* w = PixelAt(whole, x, y);
        const uint8_t* k = PixelAt(cut, x, y);
        // A texel's red and green add up to 255 and the clear colour's to 60, so a clearly visible
        // picture pixel is not mistaken for background.
        const bool background = w[0] == 20 && w[1] == 40 && w[2] == 60;
        if (!inside) {
          outsideDiffers += !std::equal(w, w + 4, k);
        } else {
          insideCovered += !background;
          insideDrawn += !(k[0] == 20 && k[1] == 40 && k[2] == 60);
        }
      }
    EXPECT_EQ(outsideDiffers, 0);
    EXPECT_EQ(insideDrawn, 0);
    // Guards the case itself: without this, a quad that missed the keep-out would pass the check
    // above without testing anything.
    EXPECT_EQ(insideCovered > 0, c.Where != Case::Away) << "the case should draw over the keep-out";
  }
}

// At 30 degrees the quad is neither cut nor drawn over the keep-out. It is still submitted but
// counted as skipped, and the whole surface keeps the clear colour.
TEST_F(GlTest, AQuadTurnedOverTheKeepOutIsLeftOutWhole) {
  TImageListItem* item = list.Add("Pattern", Pattern(36, 30));
  screen.BeginFrame();
  screen.Clear(20, 40, 60, 255);
  {
    const TKeepOutScope scope(&screen, kKeepOut);
    list.DrawEx(item, 10, 8, 30, 0.5f, 0.5f, 1, 1, 0xFFFFFFFF, false, false, -1, 0);
  }
  screen.EndFrame();
  EXPECT_EQ(screen.LastFrameStats().QuadsSubmitted, 1);
  EXPECT_EQ(screen.LastFrameStats().QuadsSkipped, 1);
  const TPicture s = Surface();
  for (int y = 0; y < s.Height; ++y)
    for (int x = 0; x < s.Width; ++x) ASSERT_EQ(PixelAt(s, x, y)[0], 20) << x << "," << y;
}

}  // namespace
}  // namespace karvo::test
