// Pixels of the real GL renderer: placement, blending, filtering, order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GlFixture.h"

namespace karvo {
namespace {

using test::GlTest;
using test::Solid;

// Reference blend of one channel pair, values 0..1 (alpha factors read the source's alpha).
double Factor(TBlendFactor f, double src, double srcAlpha, double dst) {
  // When the alpha channel is worked out, the caller passes alpha as src and the target's alpha as
  // dst, so the colour factors then read alpha values.
  switch (f) {
    case TBlendFactor::Zero:
      return 0;
    case TBlendFactor::One:
      return 1;
    case TBlendFactor::SrcColor:
      return src;
    case TBlendFactor::OneMinusSrcColor:
      return 1 - src;
    case TBlendFactor::SrcAlpha:
      return srcAlpha;
    case TBlendFactor::OneMinusSrcAlpha:
      return 1 - srcAlpha;
    case TBlendFactor::DstColor:
      return dst;
    case TBlendFactor::OneMinusDstColor:
      return 1 - dst;
  }
  // Reached only by a factor the switch does not list, which then counts as Zero.
  return 0;
}

TEST_F(GlTest, TexelsLandOnThePixelsOfTheirPosition) {
  // Every texel of a 4 x 4 picture has its own colour; drawn at (10, 20) it covers exactly
  // pixels 10..13 x 20..23, texel for pixel.
  TPicture p = Solid(4, 4, 0, 0, 0, 255);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      // Red runs 40, 100, 160, 220 along x and green does the same along y, so swapped axes, a
      // flip or a shift of one texel misses by about 60, far beyond the tolerance of 1.5.
      p.Rgba[(y * 4 + x) * 4] = static_cast<uint8_t>(40 + x * 60);
      p.Rgba[(y * 4 + x) * 4 + 1] = static_cast<uint8_t>(40 + y * 60);
    }
  TImageListItem* item = list.Add("Texels", std::move(p));
  screen.BeginFrame();
  screen.Clear(0, 0, 255, 255);
  list.Draw(item, 10, 20, 0);
  screen.EndFrame();
  const TPicture s = Surface();
  // The scan takes in a border one pixel wide round the picture, so a quad that is too large or
  // lies off by one fails on the background check.
  for (int y = 19; y <= 24; ++y)
    for (int x = 9; x <= 14; ++x) {
      const uint8_t* px = PixelAt(s, x, y);
      const bool inside = x >= 10 && x <= 13 && y >= 20 && y <= 23;
      if (!inside) {
        EXPECT_EQ(px[2], 255) << x << "," << y << " should be background";
        continue;
      }
      // Opaque white is 254 at the device, so a texel value v arrives as about v * 254 / 255.
      EXPECT_NEAR(px[0], (40 + (x - 10) * 60) * 254 / 255.0, 1.5) << x << "," << y;
      EXPECT_NEAR(px[1], (40 + (y - 20) * 60) * 254 / 255.0, 1.5) << x << "," << y;
      EXPECT_LE(px[2], 1);  // alpha 254 lets 1/255 of the blue background through
    }
}

TEST_F(GlTest, EveryBlendModeMatchesItsFactors) {
  // Source and target differ in each channel, and both alphas are partly transparent, so mixing up
  // two factors seldom gives the same result.
  const double src[4] = {200, 100, 50, 128}, dst[4] = {60, 180, 120, 200};
  TImageListItem* item = list.Add("Src", Solid(8, 8, 200, 100, 50, 128));
  for (int mode = 0; mode < kBlendModeCount; ++mode) {
    screen.BeginFrame();
    screen.Clear(60, 180, 120, 200);
    // The draw below passes -1 as its last argument, which leaves the mode set here in force; the
    // other tests pass a mode number there.
    screen.SetBlendMode(mode);
    // White vertex colour at full alpha: the texel arrives scaled by 254/255 (the 8-bit global scaling).
    list.DrawColor(item, 4, 4, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0, -1);
    screen.EndFrame();
    const TPicture surface = Surface();
    const uint8_t* px = PixelAt(surface, 6, 6);
    const TBlendFactors f = BlendFactorsOf(mode);
    // Alpha 128 comes to 128 / 255 * 254 / 255, almost exactly 0.5.
    const double sa = src[3] / 255 * 254 / 255;
    for (int c = 0; c < 4; ++c) {
      const double s = src[c] / 255 * 254 / 255, d = dst[c] / 255;
      // For alpha, the source's colour and alpha are the same number, so sa is passed twice. For
      // colour channels the factor sees the channel itself and the alpha beside it.
      const double sf = c == 3 ? Factor(f.Source, sa, sa, d) : Factor(f.Source, s, sa, dst[c] / 255);
      const double df =
          c == 3 ? Factor(f.Destination, sa, sa, d) : Factor(f.Destination, s, sa, dst[c] / 255);
      // With SrcAlpha and OneMinusSrcAlpha, red is 199.2 * 0.5 + 60 * 0.5 = 129.6. With One and
      // One, green would be 99.6 + 180 = 279.6, so the sum is clamped as an 8-bit target does.
      const double expected = std::clamp(s * sf + d * df, 0.0, 1.0) * 255;
      EXPECT_NEAR(px[c], expected, 2.0) << "mode " << mode << " channel " << c;
    }
  }
}

TEST_F(GlTest, NormalAndAlphaAdditiveBlending) {
  TImageListItem* item = list.Add("Glow", Solid(8, 8, 255, 255, 255, 255));
  screen.BeginFrame();
  screen.Clear(100, 50, 0, 255);
  // The last argument picks the blend mode for this draw alone: 0 covers by alpha, 2 adds the
  // source scaled by its alpha. The quads are 20 pixels apart, so neither touches the other's
  // sample.
  list.DrawColor(item, 0, 0, 0, 0, 0, 1, 1, 255, 0, 0, 128, 0, 0);   // half red over
  list.DrawColor(item, 20, 0, 0, 0, 0, 1, 1, 255, 0, 0, 128, 0, 2);  // half red added
  screen.EndFrame();
  const TPicture s = Surface();
  const double a = 127 / 255.0;  // 128 * 255 div 256
  // 126.5 of red plus 50.2 of the background gives about 176.7. The 254 is full red after the same
  // scaling, 255 * 255 div 256.
  EXPECT_NEAR(PixelAt(s, 4, 4)[0], 254 * a + 100 * (1 - a), 1.5);
  EXPECT_NEAR(PixelAt(s, 4, 4)[1], 50 * (1 - a), 1.5);
  // Adding keeps the whole background: 126.5 + 100 = 226.5 in red, and green stays at 50.
  EXPECT_NEAR(PixelAt(s, 24, 4)[0], std::min(255.0, 254 * a + 100), 1.5);
  EXPECT_NEAR(PixelAt(s, 24, 4)[1], 50, 1.5);
}

TEST_F(GlTest, PointKeepsTexelsWhereLinearBlendsThem) {
  TPicture p = Solid(2, 1, 0, 0, 0, 255);
  p.Rgba[4] = p.Rgba[5] = p.Rgba[6] = 255;  // black | white
  TImageListItem* item = list.Add("Edge", std::move(p));
  // Indexed by the filter flag: row 0 is point filtering, row 1 is linear.
  std::vector<int> rows[2];
  for (bool smooth : {false, true}) {
    screen.BeginFrame();
    screen.Clear(0, 0, 255, 255);
    screen.SetSmoothFilter(smooth);
    // Scaled 16 times, the 2 x 1 picture covers x 0..31 and y 10..25, so row 12 crosses both
    // texels.
    list.DrawColor(item, 0, 10, 0, 0, 0, 16, 16, 255, 255, 255, 255, 0, 0);
    // Switched back before EndFrame: the draw must keep the filter that was in force when it was
    // issued, or the smooth row would show no ramp.
    screen.SetSmoothFilter(false);
    screen.EndFrame();
    const TPicture s = Surface();
    for (int x = 0; x < 32; ++x) rows[smooth].push_back(PixelAt(s, x, 12)[0]);
  }
  // Counts the values that are neither nearly black nor nearly white. A linear ramp between the
  // texel centres at x = 8 and x = 24 has about 14 of them, hence the bound of 8.
  const auto mids = [](const std::vector<int>& r) {
    return std::count_if(r.begin(), r.end(), [](int v) { return v > 10 && v < 245; });
  };
  EXPECT_EQ(mids(rows[0]), 0) << "point filtering shows only the two texels";
  EXPECT_GT(mids(rows[1]), 8) << "linear filtering ramps between them";
  EXPECT_LT(rows[0][4], 10);
  EXPECT_GT(rows[0][28], 245);
}

TEST_F(GlTest, PaintersOrderHoldsAcrossBatches) {
  list.UseAtlas = false;  // two textures, so every change of picture is a change of batch
  TImageListItem* red = list.Add("Red", Solid(10, 10, 255, 0, 0, 255));
  TImageListItem* green = list.Add("Green", Solid(10, 10, 0, 255, 0, 255));
  screen.BeginFrame();
  screen.Clear(0, 0, 0, 255);
  list.Draw(red, 0, 0, 0);
  list.Draw(green, 5, 0, 0);  // over the red
  list.Draw(red, 10, 0, 0);   // over the green, same texture as the first: still a new batch
  screen.SetSmoothFilter(true);
  list.Draw(green, 15, 0, 0);
  screen.SetSmoothFilter(false);
  screen.EndFrame();
  // Neighbouring draws never share a texture, so none can be merged without breaking the order:
  // four draws, four calls.
  EXPECT_EQ(screen.LastFrameStats().DrawCalls, 4);
  const TPicture s = Surface();
  // Red covers 0..9 and 10..19, green 5..14 and 15..24, and the later one wins. The samples
  // therefore read red, green, red, green, green.
  const int expectedRed[] = {1, 0, 1, 0, 0};  // at x = 2, 7, 12, 17, 22
  for (int i = 0; i < 5; ++i) {
    const uint8_t* px = PixelAt(s, 2 + 5 * i, 5);
    EXPECT_EQ(px[0] > 200, expectedRed[i] == 1) << i;
    EXPECT_EQ(px[1] > 200, i == 1 || i == 3 || i == 4) << i;
  }
}

TEST_F(GlTest, RasterizeOffIssuesEverythingButDrawsNothing) {
  TImageListItem* item = list.Add("Red", Solid(10, 10, 255, 0, 0, 255));
  // A blue frame is rasterized first, so that there is a known picture to find unchanged
  // afterwards.
  screen.BeginFrame();
  screen.Clear(0, 0, 255, 255);
  screen.EndFrame();
  Device().SetRasterize(false);
  screen.BeginFrame();
  screen.Clear(0, 255, 0, 255);
  list.Draw(item, 0, 0, 0);
  list.DrawColor(item, 20, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0, 1);
  screen.EndFrame();
  // The counters must still be readable after EndFrame, and they count calls issued, not pixels
  // written.
  EXPECT_EQ(Device().DrawCallsThisFrame(), 2);
  EXPECT_EQ(screen.LastFrameStats().DrawCalls, 2);
  const TPicture s = Surface();
  EXPECT_EQ(PixelAt(s, 5, 5)[2], 255);  // still the last rasterized frame
  EXPECT_EQ(PixelAt(s, 5, 5)[0], 0);
  // The GL context is shared by the whole program and outlives this test's device, so the switch
  // is not left off.
  Device().SetRasterize(true);
}

TEST_F(GlTest, GamePictureIsReadFromTheOffsetTopDown) {
  screen.Width = 1366;
  screen.Height = 768;
  // (1366 - 1024) / 2 = 171 centres the game picture on the wider surface.
  screen.OffsetX = 171;
  TImageListItem* item = list.Add("Mark", Solid(4, 2, 255, 255, 0, 255));
  screen.BeginFrame();
  screen.Clear(0, 0, 0, 255);
  list.Draw(item, 0, 0, 0);       // top-left corner of the game picture
  // The mark is 4 x 2, so at (1020, 766) it ends exactly on the last column and row of 1024 x 768.
  list.Draw(item, 1020, 766, 0);  // bottom-right corner
  screen.EndFrame();
  const TPicture game = screen.ReadGamePicture();
  ASSERT_EQ(game.Width, 1024);
  ASSERT_EQ(game.Height, 768);
  EXPECT_GT(PixelAt(game, 0, 0)[0], 200);
  EXPECT_GT(PixelAt(game, 1023, 767)[1], 200);
  // The bottom-left corner is empty; were the rows read bottom to top, the first mark would show
  // up here.
  EXPECT_EQ(PixelAt(game, 0, 767)[0], 0);
  EXPECT_EQ(PixelAt(game, 4, 0)[0], 0);
  const TPicture surface = screen.ReadPixels(0, 0, 1366, 768);
  // Surface column 171 is game column 0, and column 170 still belongs to the margin.
  EXPECT_GT(PixelAt(surface, 171, 0)[0], 200);
  EXPECT_EQ(PixelAt(surface, 170, 0)[0], 0);
}

TEST_F(GlTest, TextureTheDeviceCannotHoldIsAnError) {
  try {
    // One row keeps the picture small in memory while its width is beyond the device's limit.
    list.Add("Huge", Solid(70000, 1, 0, 0, 0, 255));
    FAIL() << "no error";
  } catch (const TextureError& e) {
    EXPECT_STREQ(e.what(), "Error creating texture Huge");
  }
}

TEST_F(GlTest, PresentLetterboxesIntoTheDrawable) {
  Device().SetOutputSize(1280, 720);
  screen.Width = 1024;
  screen.Height = 768;
  screen.BeginFrame();
  screen.EndFrame();
  // The scale is the smaller of 1280 / 1024 = 1.25 and 720 / 768 = 0.9375, giving 960 x 720. The
  // 320 columns left over are split into 160 on each side.
  const GlGraphicsDevice::Viewport v = Device().OutputViewport();
  EXPECT_EQ(v.Width, 960);
  EXPECT_EQ(v.Height, 720);
  EXPECT_EQ(v.X, 160);
  EXPECT_EQ(v.Y, 0);
  Device().PresentToWindow = true;  // the blit and swap run without errors
  screen.BeginFrame();
  screen.Clear(10, 20, 30, 255);
  screen.EndFrame();
  // The surface must still hold the frame after it has been presented.
  EXPECT_EQ(PixelAt(screen.ReadPixels(0, 0, 4, 4), 1, 1)[2], 30);
}

}  // namespace
}  // namespace karvo
