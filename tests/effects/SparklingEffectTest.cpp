// Sparkles: each fades in while turning, fades out, then jumps to a new place on the area's
// grid, moved a little off it; a window's fade scales them.
#include <gtest/gtest.h>

#include <set>

#include "EffectsTestSupport.h"
#include "common/Random.h"
#include "effects/SparklingEffect.h"

namespace karvo {
namespace {

// The result window's sparkles: four over its rectangle.
struct TSparkles {
  TSparkles() {
    Effect.OmgImgList = &Surface.Images;
    // Left, top, width and height of the area, then the grid's spacing across and down.
    Effect.SetArea(200, 100, 621, 548, 54, 54);
    Effect.Start(4);
  }
  test::TEffectsSurface Surface;
  TSparklingEffect Effect;
};

// Undoes each possible shift, from -7 to 7 for a jitter of 8, and asks whether what remains is a
// grid line inside the area. With origin 200, size 621 and grid 54 the lines run from 200 to 794:
// 261 passes as 254 + 7, while 230 is too far from both 200 and 254. The test for a negative
// offset is needed because -54 % 54 is also 0.
bool OnGridWithJitter(int v, int origin, int size, int grid, int jitter) {
  for (int k = -(jitter - 1); k <= jitter - 1; ++k) {
    const int onGrid = v - k - origin;
    if (onGrid >= 0 && onGrid % grid == 0 && onGrid / grid <= size / grid) return true;
  }
  return false;
}

TEST(SparklingEffect, FadesInAndOutThenJumpsToTheGrid) {
  RandomSeed(21);
  TSparkles s;
  std::set<std::pair<int, int>> places;
  for (int tick = 0; tick < 600; ++tick) {
    TSparklingEffect::TSparkle before[4];
    // A copy taken before the draw, since each rule below compares a sparkle with its own state
    // one tick earlier.
    for (int i = 0; i < 4; ++i) before[i] = s.Effect.Sparkle(i);
    s.Surface.Take();
    s.Effect.Draw(1.0);
    for (int i = 0; i < 4; ++i) {
      const auto& now = s.Effect.Sparkle(i);
      const int step = now.Alpha - before[i].Alpha;
      if (before[i].Rising) {
        // From 0 the steps of 45 reach 225, and the next is cut from 270 to 255.
        EXPECT_TRUE(step == 45 || now.Alpha == 255) << step;
      } else if (now.X == before[i].X && now.Y == before[i].Y) {
        // From 255 the steps of 30 come down to 15. The step after that would pass zero, so it
        // ends in the jump with alpha 0 instead.
        EXPECT_EQ(step, -30);
      } else {
        // Just faded out and jumped.
        EXPECT_EQ(now.Alpha, 0);
        EXPECT_TRUE(now.Rising);
        EXPECT_TRUE(OnGridWithJitter(now.X, 200, 621, 54, 8)) << now.X;
        EXPECT_TRUE(OnGridWithJitter(now.Y, 100, 548, 54, 8)) << now.Y;
        places.insert({now.X, now.Y});
      }
      // The angle wraps only beyond 360: 353 becomes 360 and stays so, while 355 becomes 2.
      EXPECT_EQ(now.Angle, (before[i].Angle + 7 > 360 ? before[i].Angle + 7 - 360 : before[i].Angle + 7));
    }
    for (const auto& q : s.Surface.Of("Sparkling")) {
      EXPECT_TRUE(q.Smooth);
      EXPECT_NEAR(q.Scale, 0.75, 1e-5);
    }
  }
  EXPECT_GT(places.size(), 40u) << "they wander all over";
}

TEST(SparklingEffect, StartOutOfStepAndUnplacedSparklesDrawNothing) {
  RandomSeed(5);
  TSparkles s;
  s.Effect.Start(10);
  std::set<int> alphas;
  int unplaced = 0;
  for (int i = 0; i < 10; ++i) {
    alphas.insert(s.Effect.Sparkle(i).Alpha);
    // An X of -999 marks a sparkle that has no place yet.
    if (s.Effect.Sparkle(i).X == -999) ++unplaced;
  }
  EXPECT_GT(alphas.size(), 3u);
  s.Effect.Draw(1.0);
  // An upper limit only, as a placed sparkle may be too faint to draw on this tick.
  EXPECT_LE(s.Surface.Of("Sparkling").size(), static_cast<size_t>(10 - unplaced));
  for (const auto& q : s.Surface.Of("Sparkling")) EXPECT_GT(q.Pos().X, 100);

  // A request above the maximum is cut down to it.
  s.Effect.Start(100);
  EXPECT_EQ(s.Effect.Count(), TSparklingEffect::kMaxSparkles);
}

TEST(SparklingEffect, TheRatioScalesTheAlpha) {
  // The sparkle steps from 255 to 225 and is drawn at 225 x ratio, halves to even.
  struct TCase {
    // Ratios outside 0 to 1 act as the nearer end, so 2.0 draws like 1.0 and -1.0 like 0.0.
    double Ratio;
    int Alpha;  // 0: not drawn
  } cases[] = {{1.0, 225}, {0.5, 112}, {2.0, 225}, {-1.0, 0}, {0.0, 0}};
  for (const TCase& c : cases) {
    RandomSeed(13);
    TSparkles s;
    s.Effect.Start(1);
    // Runs until the sparkle has a place and is at its brightest, so that the next draw is the
    // first step of its fade.
    for (int i = 0; i < 200 && !(s.Effect.Sparkle(0).X != -999 && s.Effect.Sparkle(0).Alpha == 255); ++i)
      s.Effect.Draw(1.0);
    ASSERT_EQ(s.Effect.Sparkle(0).Alpha, 255);
    s.Surface.Take();
    s.Effect.Draw(c.Ratio);
    const auto q = s.Surface.Of("Sparkling");
    if (c.Alpha == 0) {
      EXPECT_TRUE(q.empty()) << c.Ratio;
      continue;
    }
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].Alpha, test::ShownAlpha(c.Alpha)) << c.Ratio;
  }
}

}  // namespace
}  // namespace karvo
