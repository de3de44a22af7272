// The title sign: spins in as a growing badge, swings forward and back to rest while its corners
// brighten one after another, then sways about a far point to its left without end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RecordingSurface.h"
#include "story/SplashLogo.h"

namespace karvo {
namespace {

struct TSign {
  TSign() {
    Surface.Images.AddBySize("SplashLogo", 560, 400);
    Surface.Images.AddBySize("SplashLogoSpin", 584, 460);
    Logo.OmgImgList = &Surface.Images;
  }
  // One tick; the one quad it drew.
  test::TDrawnQuad Tick() {
    Surface.Take();
    Logo.Draw();
    EXPECT_EQ(Surface.Quads.size(), 1u);
    EXPECT_FALSE(Surface.Screen.SmoothFilter()) << "point filtering again after the sign";
    return Surface.Quads.empty() ? test::TDrawnQuad{} : Surface.Quads.back();
  }
  test::TRecordingSurface Surface;
  TSplashLogo Logo;
};

// The drawn turn in degrees (clockwise on screen), less `expected`, in -180..180.
double TurnOff(const test::TDrawnQuad& q, double expected) {
  const double a = std::atan2(q.Corners[1].Y - q.Corners[0].Y, q.Corners[1].X - q.Corners[0].X) * 180 / M_PI;
  return std::remainder(a - expected, 360.0);
}

TEST(SplashLogo, SpinsInSwingsToRestAndBrightensCornerByCorner) {
  struct TRow {
    int Tick;
    const char* Picture;
    double Angle;  // drawn
    double Scale;
    int TopLeft, TopRight, BottomLeft, BottomRight;  // grey of each corner, for the sign
    bool Landed;
  };
  // The spin grows by 0.075 and turns by 60 degrees a tick and stops on the first upright turn
  // at full size (tick 19). The swing pulls forward to about 6.8 degrees, back past upright and
  // rests just short of it; the sign is drawn 1 degree short of its swing angle.
  const TRow rows[] = {
      {1, "SplashLogoSpin", 60, 0.075, 0, 0, 0, 0, false},
      {6, "SplashLogoSpin", 360, 0.45, 0, 0, 0, 0, false},
      {7, "SplashLogoSpin", 60, 0.525, 0, 0, 0, 0, false},
      {13, "SplashLogoSpin", 60, 0.975, 0, 0, 0, 0, false},  // upright but not yet full size
      {14, "SplashLogoSpin", 120, 1, 0, 0, 0, 0, false},
      {18, "SplashLogoSpin", 360, 1, 0, 0, 0, 0, false},
      {19, "SplashLogo", 0.55, 1, 112, 80, 80, 80, true},
      {23, "SplashLogo", 4.93, 1, 240, 80, 80, 80, true},
      {24, "SplashLogo", 5.60, 1, 255, 106, 80, 80, true},
      {28, "SplashLogo", 6.76, 1, 255, 210, 80, 80, true},
      {29, "SplashLogo", 6.76, 1, 255, 236, 80, 80, true},  // the turning point
      {30, "SplashLogo", 6.632, 1, 255, 255, 98, 80, true},
      {39, "SplashLogo", 1.974, 1, 255, 255, 255, 90, true},
      {53, "SplashLogo", -0.008, 1, 255, 255, 255, 230, true},
      {56, "SplashLogo", -0.044, 1, 255, 255, 255, 255, true},
  };
  TSign s;
  int tick = 0;
  for (const TRow& r : rows) {
    test::TDrawnQuad q;
    while (tick < r.Tick) {
      q = s.Tick();
      ++tick;
    }
    EXPECT_EQ(q.Name, r.Picture) << "tick " << r.Tick;
    EXPECT_NEAR(TurnOff(q, r.Angle), 0, 0.01) << "tick " << r.Tick;
    EXPECT_NEAR(q.Scale, r.Scale, 1e-4) << "tick " << r.Tick;
    EXPECT_TRUE(q.Smooth) << "tick " << r.Tick;
    EXPECT_EQ(s.Logo.Landed(), r.Landed) << "tick " << r.Tick;
    // Both pictures turn about their middle, which is the same point for badge and sign (the
    // half-pixel shift of the quad's top and left edges moves it by up to half a pixel).
    EXPECT_NEAR(q.CenterX(), -16 + 280, 0.5) << "tick " << r.Tick;
    EXPECT_NEAR(q.CenterY(), -23 + 200, 0.5) << "tick " << r.Tick;
    const int greys[4] = {r.TopLeft, r.TopRight, r.BottomRight, r.BottomLeft};  // quad order
    for (int c = 0; c < 4; ++c) {
      const int grey = r.Picture == std::string("SplashLogo") ? greys[c] : 255;
      EXPECT_EQ(q.Corners[c].R, test::ShownAlpha(grey)) << "tick " << r.Tick << " corner " << c;
      EXPECT_EQ(q.Corners[c].B, q.Corners[c].R);
      EXPECT_EQ(q.Corners[c].A, test::ShownAlpha(255));
    }
  }
}

// From tick 57 the sign is white and turns by at most 0.013 degrees about a point 50 widths to
// its left: it sinks by some 6 pixels and rises again, once every 70 ticks, and keeps doing so.
TEST(SplashLogo, SwaysUpAndDownEverySeventyTicksOnceAtRest) {
  TSign s;
  for (int tick = 1; tick < 57; ++tick) s.Tick();
  EXPECT_FALSE(s.Logo.BobStarted());
  std::vector<double> tops;
  for (int tick = 57; tick < 57 + 70 * 4; ++tick) {
    const test::TDrawnQuad q = s.Tick();
    ASSERT_EQ(q.Name, "SplashLogo");
    for (const TVertex& v : q.Corners) EXPECT_EQ(v.R, test::ShownAlpha(255));
    EXPECT_NEAR(TurnOff(q, 0), 0, 0.0131);
    EXPECT_NEAR(q.Corners[0].X, -16.5, 0.05) << "turned about a far point, the sign hardly moves sideways";
    tops.push_back(q.Corners[0].Y);
  }
  EXPECT_FLOAT_EQ(tops[0], -23.5f) << "starts at rest, at its highest";
  double low = tops[0], high = tops[0];
  for (double y : tops) low = std::max(low, y), high = std::min(high, y);
  EXPECT_NEAR(low - high, 6.35, 0.1);
  for (size_t i = 0; i + 70 < tops.size(); ++i) EXPECT_NEAR(tops[i + 70], tops[i], 1e-3) << i;
  EXPECT_GT(tops[35], tops[0] + 6) << "lowest half a cycle in";
}

TEST(SplashLogo, WithoutPicturesTheAnimationStillRuns) {
  TSplashLogo logo;
  for (int tick = 0; tick < 60; ++tick) logo.Draw();
  EXPECT_TRUE(logo.Landed());
  EXPECT_TRUE(logo.BobStarted());
  test::TRecordingSurface empty;  // a list without the pictures counts missed draws, draws nothing
  TSplashLogo onEmpty;
  onEmpty.OmgImgList = &empty.Images;
  for (int tick = 0; tick < 60; ++tick) onEmpty.Draw();
  EXPECT_TRUE(empty.Names().empty());
  EXPECT_EQ(empty.Images.MissedDraws(), 60);
}

}  // namespace
}  // namespace karvo
