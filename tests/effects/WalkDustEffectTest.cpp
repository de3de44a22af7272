// Walk dust: puffs near the feet, one step per customer drawn, a pool of fifty that always
// empties again.
#include <gtest/gtest.h>

#include <cmath>

#include "EffectsTestSupport.h"
#include "common/Random.h"
#include "effects/WalkDustEffect.h"

namespace karvo {
namespace {

struct TDust {
  TDust() { Dust.OmgImgList = &Surface.Images; }
  test::TEffectsSurface Surface;
  TWalkDustEffect Dust;
};

TEST(WalkDustEffect, APuffStartsAtTheFeetAndIsDrawnSoftAndAdditive) {
  RandomSeed(5);
  for (int i = 0; i < 30; ++i) {
    TDust d;
    d.Dust.AddPuff(300, 400);
    const auto p = d.Dust.Particle(0);
    ASSERT_TRUE(p.Active);
    // Within a few pixels right of and below the point it was asked for.
    EXPECT_TRUE(p.X >= 300 && p.X <= 306 && p.Y >= 400 && p.Y <= 406) << p.X << "," << p.Y;
    d.Dust.DrawAll();
    const auto q = d.Surface.Of("WalkDustEffect");
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].BlendMode, 2);
    EXPECT_TRUE(q[0].Smooth);
    EXPECT_EQ(q[0].Frame, d.Dust.Particle(0).Frame);
    EXPECT_EQ(q[0].Alpha, test::ShownAlpha(d.Dust.Particle(0).Alpha));
    EXPECT_NEAR(q[0].Scale, d.Dust.Particle(0).Scale, 0.001);
  }
}

TEST(WalkDustEffect, EachCustomerDrawnAdvancesTheDustOneStep) {
  RandomSeed(9);
  TDust d;
  d.Dust.AddPuff(100, 100);
  const auto start = d.Dust.Particle(0);
  // A frame in which three customers are drawn.
  for (int i = 0; i < 3; ++i) d.Dust.DrawAll();
  const auto& p = d.Dust.Particle(0);
  EXPECT_EQ(p.Alpha, start.Alpha + 3 * start.AlphaStep);
  EXPECT_DOUBLE_EQ(p.X, start.X + 3 * start.VX);
  EXPECT_DOUBLE_EQ(p.Y, start.Y + 3 * start.VY);
  EXPECT_DOUBLE_EQ(p.Scale, start.Scale + 3 * start.ScaleStep);
  EXPECT_EQ(d.Surface.Of("WalkDustEffect").size(), 3u);
}

TEST(WalkDustEffect, FiftyPuffsAtMostAndAllSettleWithinAFewSeconds) {
  RandomSeed(2);
  TDust d;
  for (int i = 0; i < 60; ++i) d.Dust.AddPuff(10 * i, 500);
  EXPECT_EQ(d.Dust.ActiveCount(), 50);
  // Alpha starts at most 120 and falls by 3 or more per step: gone within 40 steps.
  int steps = 0;
  while (d.Dust.ActiveCount() > 0 && steps < 1000) {
    d.Dust.DrawAll();
    ++steps;
  }
  EXPECT_LE(steps, 40);
  for (int i = 0; i < TWalkDustEffect::kSlotCount; ++i) {
    const auto& p = d.Dust.Particle(i);
    EXPECT_TRUE(p.Angle >= 0 && p.Angle <= 360) << p.Angle;
  }
  d.Dust.AddPuff(0, 0);
  EXPECT_EQ(d.Dust.ActiveCount(), 1);
  d.Dust.Reset();
  EXPECT_EQ(d.Dust.ActiveCount(), 0);
}

}  // namespace
}  // namespace karvo
