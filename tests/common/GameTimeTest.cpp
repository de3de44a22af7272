#include "common/GameTime.h"
#include "common/Random.h"

#include <gtest/gtest.h>

#include <array>

namespace karvo {
namespace {

TEST(AdvanceTimer, ClampsAtTheLimitAndReportsIt) {
  struct Case { int start, limit, after; bool reached; };
  const std::array<Case, 5> cases{{
      {0, 100, 30, false}, {60, 100, 90, false}, {90, 100, 100, true}, {70, 100, 100, true}, {100, 100, 100, true}}};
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
  EXPECT_TRUE(StepTowards(v, 10, 4));
  EXPECT_EQ(v, 10);
  double d = 1.0;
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
  EXPECT_EQ(Random(0), 0);
}

}  // namespace
}  // namespace karvo
