// The floor's dust: the processing dust puffs while a station works and settles when it stops;
// bounce dust bursts where something lands. Both pools stay within their size and empty again.
#include <gtest/gtest.h>

#include <cmath>

#include "EffectsTestSupport.h"
#include "common/Random.h"
#include "effects/BounceDust.h"
#include "effects/ProcessingDust.h"

namespace karvo {
namespace {

// Checks the two dust pools by drawing them tick by tick on a recording surface and reading both
// the puffs and the quads. Processing dust is switched by Start and Stop and goes on drawing after
// Stop until its last cloud is gone, while Reset clears it at once. Bounce dust has no such
// switch: each Spawn adds a burst that dies out by itself. The random seed is fixed first wherever
// the spread of the puffs is measured.
TEST(ProcessingDust, PuffsAroundItsPlaceWhileOnAndSettlesWhenStopped) {
  RandomSeed(4);
  test::TEffectsSurface surface;
  TProcessingDust dust;
  dust.OmgImgList = &surface.Images;
  dust.Start(300, 400);
  EXPECT_EQ(dust.ActiveCount(), 1) << "the first cloud comes at once";
  int most = 0;
  for (int tick = 1; tick <= 2000; ++tick) {
    // Empties the recording, so the quads looked at below belong to this tick alone.
    surface.Take();
    dust.Draw();
    most = std::max(most, dust.ActiveCount());
    for (const auto& q : surface.Of("WalkDustEffect")) {
      EXPECT_EQ(q.BlendMode, dust.BlendMode);
      EXPECT_TRUE(q.Smooth);
    }
    if (tick == 10) {
      // A tick is 30 ms, so 150 ms is 5 ticks: the cloud from Start plus those of ticks 5 and 10
      // make 3.
      EXPECT_EQ(dust.ActiveCount(), 3) << "one cloud every 150 ms";
      for (int i = 0; i < TProcessingDust::kPoolSize; ++i) {
        const auto& p = dust.Puff(i);
        if (!p.Active) continue;
        EXPECT_LT(std::abs(p.X - 300), 40);
        EXPECT_LT(p.Y, 412);
        EXPECT_GT(p.Y, 360);
      }
    }
  }
  EXPECT_LE(most, TProcessingDust::kPoolSize);
  EXPECT_GE(most, 4) << "clouds overlap while the station works";
  dust.Stop();
  int ticks = 0;
  // The limit of 1000 ends the loop if a puff never dies, and the check below then fails instead
  // of the test hanging.
  while (dust.ActiveCount() > 0 && ticks < 1000) {
    dust.Draw();
    ++ticks;
  }
  EXPECT_LT(ticks, 60);
  EXPECT_FALSE(dust.On());
  for (int i = 0; i < 5; ++i) dust.Draw();
  surface.Take();
  dust.Start();
  // Start itself makes the cloud, so it outlives a Stop that comes before any Draw.
  dust.Stop();  // a service shorter than a tick still shows its first cloud
  dust.Draw();
  EXPECT_FALSE(surface.Of("WalkDustEffect").empty()) << "settled dust puffs again once started";

  dust.Start();
  dust.Reset();
  EXPECT_FALSE(dust.On());
  EXPECT_EQ(dust.ActiveCount(), 0);
  dust.Draw();
  EXPECT_EQ(dust.ActiveCount(), 0) << "reset stays off";
}

TEST(ProcessingDust, StartingAgainWhileOnDoesNotPuffTwice) {
  TProcessingDust dust;
  dust.Start(10, 10);
  // Start makes a cloud at once, so a repeated call while on must not add a second.
  dust.Start(10, 10);
  EXPECT_EQ(dust.ActiveCount(), 1);
}

TEST(BounceDust, BurstsInARingAndTheBurstsStayWithinThePool) {
  RandomSeed(8);
  test::TEffectsSurface surface;
  TBounceDust dust;
  dust.OmgImgList = &surface.Images;
  dust.Spawn(500, 300);
  EXPECT_EQ(dust.ActiveCount(), 8);
  for (int i = 0; i < 10; ++i) dust.Draw();
  // Spread out round the landing point, wider than high.
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  for (int i = 0; i < TBounceDust::kPoolSize; ++i) {
    const auto& p = dust.Puff(i);
    if (!p.Active) continue;
    left = std::min(left, p.X), right = std::max(right, p.X);
    top = std::min(top, p.Y), bottom = std::max(bottom, p.Y);
  }
  EXPECT_LT(left, 490);
  EXPECT_GT(right, 510);
  EXPECT_GT(right - left, 1.5 * (bottom - top));

  // Ten bursts of 8 ask for 80 puffs with no draw between them to free any, so the pool is full
  // and the count must stop at its size.
  for (int i = 0; i < 10; ++i) dust.Spawn(100 * i, 300);
  EXPECT_EQ(dust.ActiveCount(), TBounceDust::kPoolSize);
  int ticks = 0;
  while (dust.ActiveCount() > 0 && ticks < 1000) {
    dust.Draw();
    ++ticks;
  }
  EXPECT_LT(ticks, 40);
  dust.Spawn(1, 1);
  dust.Reset();
  EXPECT_EQ(dust.ActiveCount(), 0);
}

}  // namespace
}  // namespace karvo
