/*
 * Checks the helpers that step counters, round numbers and draw random values. The stepping
 * helpers change the variable passed to them and return whether it has arrived, so both results
 * are tested. Rounding is compared with fixed edge cases and with the standard library, and random
 * draws are replayed from a seed.
 */
#include "common/GameTime.h"
#include "common/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace karvo {
namespace {

TEST(AdvanceTimer, ClampsAtTheLimitAndReportsIt) {
  struct Case {
    int start, limit, after;
    bool reached;
  };
  // One call adds 30. Landing exactly on the limit (70 + 30) counts as reached, and a counter
  // already there stays put and reports it again.
  const std::array<Case, 5> cases{{{0, 100, 30, false},
                                   {60, 100, 90, false},
                                   {90, 100, 100, true},
                                   {70, 100, 100, true},
                                   {100, 100, 100, true}}};
  for (const auto& c : cases) {
    int counter = c.start;
    EXPECT_EQ(AdvanceTimer(counter, c.limit), c.reached) << c.start;
    EXPECT_EQ(counter, c.after) << c.start;
  }
}

TEST(StepTowards, NeverPassesTheTarget) {
  int v = 0;
  EXPECT_FALSE(StepTowards(v, 10, 4));
  EXPECT_FALSE(StepTowards(v, 10, 4));
  // The values run 4, 8, then 12 cut to 10.
  EXPECT_TRUE(StepTowards(v, 10, 4));
  EXPECT_EQ(v, 10);
  double d = 1.0;
  // Steps downwards too: 1.0 - 0.5 would pass 0.75, so it stops there.
  EXPECT_TRUE(StepTowardsReal(d, 0.75, 0.5));
  EXPECT_DOUBLE_EQ(d, 0.75);
}

TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbour) {
  EXPECT_EQ(RoundHalfEven(0.5), 0);
  EXPECT_EQ(RoundHalfEven(1.5), 2);
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(23.2), 23);
}

TEST(RoundHalfEven, AgreesWithTheLibraryRoundingUpToIntsEdgesAndClampsBeyond) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  // The second case is the largest double below one half; adding 0.5 and cutting the fraction
  // would wrongly give 1. Values outside the int range end at its limits, and NaN gives 0.
  const struct {
    double In;
    int Out;
  } cases[] = {
      {-0.0, 0},
      {0.49999999999999994, 0},
      {-0.5, 0},
      {-1.5, -2},
      {1e-300, 0},
      {2147483646.5, 2147483646},
      {2147483647.4, kMax},
      {2147483647.5, kMax},
      {1e300, kMax},
      {-2147483647.5, -2147483648},
      {-2147483648.5, kMin},
      {-1e300, kMin},
      {std::numeric_limits<double>::infinity(), kMax},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.In), c.Out) << c.In;
  // Halves and their neighbours across the range the game's positions and colours use.
  for (int i = -5000; i <= 5000; ++i) {
    for (double d : {-0.5000001, -0.5, -0.4999999, 0.0, 0.25, 0.4999999, 0.5, 0.5000001}) {
      const double v = i + d;
      // nearbyint follows the current rounding mode, which by default sends halves to the even
      // neighbour.
      ASSERT_EQ(RoundHalfEven(v), static_cast<int>(std::nearbyint(v))) << v;
    }
  }
}

TEST(Random, SameSeedSameSequenceAndStaysInRange) {
  RandomSeed(42);
  std::array<int, 64> a{};
  for (int& x : a) x = Random(7);
  RandomSeed(42);
  for (int x : a) {
    EXPECT_EQ(Random(7), x);
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 7);
  }
  // An empty range has no valid draw; the result is defined as 0.
  EXPECT_EQ(Random(0), 0);
}

}  // namespace
}  // namespace karvo
