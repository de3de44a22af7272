// Optimisations that must not change the picture: tight quads, skipped quads, batching.
#include <gtest/gtest.h>

#include <cmath>

#include "GlFixture.h"

namespace karvo {
namespace {

using test::Compare;
using test::GlTest;

// A soft round spot in a 24 x 24 frame with wide transparent margins; two frames side by side,
// the second's spot touching the shared edge so filtering reads across it.
TPicture Spots() {
  TPicture p;
  p.Width = 48;
  p.Height = 24;
  p.Rgba.assign(48 * 24 * 4, 0);
  auto spot = [&](double cx, double cy, double r, uint8_t red, uint8_t green) {
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 48; ++x) {
        const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
        if (d >= r) continue;
        uint8_t* px = &p.Rgba[(y * 48 + x) * 4];
        px[0] = red;
        px[1] = green;
        px[2] = static_cast<uint8_t>(x * 5);
        px[3] = static_cast<uint8_t>(255 * (1 - d / r));
      }
  };
  spot(12, 12, 5, 255, 40);
  spot(26, 8, 4, 30, 220);
  return p;
}

// Sprites over the surface in every way the game draws them.
void DrawScene(TOmegaImageList& list, TOmegaScreen& screen) {
  TImageListItem* item = list.Find("Spots");
  for (int i = 0; i < 60; ++i) {
    const int x = (i * 37) % 56 - 8, y = (i * 23) % 56 - 8;
    const float angle = static_cast<float>(i * 29 % 360);
    const float scale = 0.6f + (i % 5) * 0.35f;
    screen.SetSmoothFilter(i % 3 == 0);
    const int blend = (i / 7) % 3 == 0 ? 0 : ((i / 7) % 3 == 1 ? 2 : 1);
    list.DrawEx(item, x, y, angle, 0.5f, 0.5f, scale, scale,
                0xFFFFFFFF - static_cast<uint32_t>(i % 4) * 0x00201000, i % 2 == 0, i % 5 == 0,
                i % 3 == 2 ? kWholePicture : i % 2, blend);
  }
  screen.SetSmoothFilter(false);
}

TPicture Render(TOmegaImageList& list, TOmegaScreen& screen) {
  screen.BeginFrame();
  screen.Clear(30, 60, 90, 255);
  DrawScene(list, screen);
  screen.EndFrame();
  return screen.ReadPixels(0, 0, screen.Width, screen.Height);
}

TEST_F(GlTest, TightQuadsGiveTheSamePixelsAsFullQuads) {
  list.Add("Spots", Spots(), 2, 1);
  screen.SkipInvisible = false;
  const TPicture full = Render(list, screen);
  const double fullPixels = screen.LastFrameStats().PixelsRasterized;
  screen.SkipInvisible = true;
  const TPicture tight = Render(list, screen);
  const test::PictureDifference d = Compare(full, tight);
  // Rounding of the moved corners may move a sample across a texel edge now and then.
  EXPECT_LE(d.MaxChannel, 2) << d.Pixels << " pixels differ";
  EXPECT_LE(d.Pixels, 4) << "by up to " << d.MaxChannel;
  EXPECT_LT(screen.LastFrameStats().PixelsRasterized, fullPixels * 0.8);
}

TEST_F(GlTest, BatchedEqualsOneCallPerQuad) {
  list.Add("Spots", Spots(), 2, 1);
  list.Add("Other", test::Solid(6, 6, 250, 250, 250, 90));
  const auto frame = [&] {
    screen.BeginFrame();
    screen.Clear(30, 60, 90, 255);
    DrawScene(list, screen);
    for (int i = 0; i < 30; ++i)
      list.DrawColor(list.Find(i % 2 ? "Other" : "Spots"), (i * 7) % 60, (i * 11) % 60, 0, 0, 0, 1, 1, 255,
                     200, 100, 200, 0, -1);
    screen.EndFrame();
    return screen.ReadPixels(0, 0, screen.Width, screen.Height);
  };
  const TPicture batched = frame();
  const int batchedCalls = screen.LastFrameStats().DrawCalls;
  screen.OneCallPerQuad = true;
  const TPicture single = frame();
  EXPECT_EQ(screen.LastFrameStats().DrawCalls,
            screen.LastFrameStats().QuadsSubmitted - screen.LastFrameStats().QuadsSkipped);
  EXPECT_LT(batchedCalls, screen.LastFrameStats().DrawCalls);
  const test::PictureDifference d = Compare(batched, single);
  EXPECT_LE(d.MaxChannel, 1) << d.Pixels << " pixels differ";
}

TEST_F(GlTest, AFrameDrawnStraightIntoTheWindowMatchesTheSurfaces) {
  if (!Device().CanPresentDirect()) GTEST_SKIP() << "this GL has no clip control";
  list.Add("Spots", Spots(), 2, 1);
  list.Add("Other", test::Solid(6, 6, 250, 250, 250, 90));
  const auto frame = [&](bool direct) {
    Device().PresentToWindow = true;
    Device().PresentDirect = direct;
    screen.BeginFrame();
    screen.Clear(30, 60, 90, 255);
    DrawScene(list, screen);
    for (int i = 0; i < 30; ++i)
      list.DrawColor(list.Find(i % 2 ? "Other" : "Spots"), (i * 7) % 60 - 3, (i * 11) % 60, 0, 0, 0, 1.5f,
                     0.75f, 255, 200, 100, 200, 0, -1);
    screen.Flush();
    TPicture drawn = screen.ReadPixels(0, 0, screen.Width, screen.Height);
    screen.EndFrame();
    return drawn;
  };
  TPicture surface = frame(false);
  TPicture window = frame(true);
  // The window keeps no alpha of its own; no blend mode reads the destination's.
  for (TPicture* p : {&surface, &window})
    for (size_t i = 3; i < p->Rgba.size(); i += 4) p->Rgba[i] = 255;
  const test::PictureDifference d = Compare(surface, window);
  EXPECT_EQ(d.Pixels, 0) << "by up to " << d.MaxChannel;
  // Once swapped the window's pixels are gone: reading them back says so instead of guessing.
  EXPECT_EQ(screen.ReadPixels(0, 0, 4, 4).Width, 0);
}

}  // namespace
}  // namespace karvo
