/*
 * Checks a value that swings between two bounds with separate steps for rising and falling. Each
 * test sets the bounds, calls Step once a frame and reads Value, which can also be limited to a
 * narrower output range without changing the swing beneath.
 */
#include "common/ValueUpDown.h"

#include <gtest/gtest.h>

#include <vector>

namespace karvo {
namespace {

std::vector<double> Steps(TValueUpDown& v, int steps) {
  std::vector<double> out;
  for (int i = 0; i < steps; ++i) {
    v.Step();
    out.push_back(v.Value);
  }
  return out;
}

TEST(ValueUpDown, RisesFromMinFirstThenBouncesBetweenTheBounds) {
  TValueUpDown v;
  // The first step gives the minimum itself. A step past a bound is cut to it: 250 + 15 gives 255,
  // and 51 - 12 gives 40.
  v.Setup(40, 255, 15, 12);
  const std::vector<double> expected{40,  55,  70,  85,  100, 115, 130, 145, 160, 175, 190, 205,
                                     220, 235, 250, 255, 243, 231, 219, 207, 195, 183, 171, 159,
                                     147, 135, 123, 111, 99,  87,  75,  63,  51,  40,  55};
  EXPECT_EQ(Steps(v, static_cast<int>(expected.size())), expected);
}

TEST(ValueUpDown, OutputRangeHoldsThePulseAtItsEnds) {
  TValueUpDown v;
  // The raw value runs on beneath the output range: ten steps from -20 to 16 show 18, and 28, 32
  // and 28 again show 25.
  v.Setup(-20, 32, 4, 4);
  v.SetRangeMin(18);
  v.SetRangeMax(25);
  const std::vector<double> values = Steps(v, 40);
  // Up from -20: 18 until the raw value passes 18, the raw values 20, 24, then 25 at the top.
  const std::vector<double> rise{18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 20, 24, 25, 25, 25};
  EXPECT_EQ(std::vector<double>(values.begin(), values.begin() + 15), rise);
  for (double value : values) {
    EXPECT_GE(value, 18);
    EXPECT_LE(value, 25);
  }
}

TEST(ValueUpDown, StartsAndWrites) {
  TValueUpDown v;
  v.Setup(0, 10, 3, 2);
  v.StartAtMax();
  v.Step();
  // Unlike a fresh Setup, the first step already moves: 10 - 2.
  EXPECT_EQ(v.Value, 8);  // going down from the top

  v.StartAtMin();
  v.Step();
  EXPECT_EQ(v.Value, 3);

  v.Step();
  v.SetMin(5);  // restarts from the new minimum, keeping the direction
  v.Step();
  EXPECT_EQ(v.Value, 8);

  v.Value = 42;  // holds until the next step
  EXPECT_EQ(v.IntValue(), 42);
  v.Step();
  EXPECT_EQ(v.Value, 10);
}

TEST(ValueUpDown, IntValueRoundsHalvesToEven) {
  TValueUpDown v;
  for (auto [value, expected] : {std::pair{2.5, 2}, {3.5, 4}, {2.51, 3}, {-0.5, 0}}) {
    v.Value = value;
    EXPECT_EQ(v.IntValue(), expected) << value;
  }
}

}  // namespace
}  // namespace karvo
