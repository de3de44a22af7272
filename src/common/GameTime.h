#pragma once
// Game time is counted in ticks: every millisecond timer adds a fixed step per tick in
// which its owner is updated, whatever the real time between ticks.
//
// These helpers run thousands of times a frame (every particle, every position drawn), so they
// live here, inline.

#include <cmath>
#include <limits>

namespace karvo {

inline constexpr int kFrameStepMs = 30;

// Adds the 30 ms step to a millisecond counter. When the sum reaches Limit the counter
// is set to Limit exactly and the result is true.
inline bool AdvanceTimer(int& counter, int limit) {
  counter += kFrameStepMs;
  if (counter >= limit) {
    counter = limit;
    return true;
  }
  return false;
}

// Moves Value toward Target by Step without passing it; true when Target is reached.
inline bool StepTowards(int& value, int target, int step) {
  if (step < 0) step = -step;
  if (value < target) {
    value = (target - value <= step) ? target : value + step;
  } else if (value > target) {
    value = (value - target <= step) ? target : value - step;
  }
  return value == target;
}

inline bool StepTowardsReal(double& value, double target, double step) {
  step = std::fabs(step);
  if (value < target) {
    value = (target - value <= step) ? target : value + step;
  } else if (value > target) {
    value = (value - target <= step) ? target : value - step;
  }
  return value == target;
}

// Out of int's range and NaN; kept out of line.
int RoundHalfEvenWide(double value);

// Rounds to the nearest integer, halves to the even neighbour.
inline int RoundHalfEven(double value) {
  // Inside int's range, adding and taking away 1.5 * 2^52 leaves the value rounded in the current
  // rounding mode (to nearest, ties to even): at that magnitude a double has no fraction bits.
  // Without fast-math the compiler may not fold the pair away.
  if (value > -2147483648.5 && value < 2147483647.5) {
    constexpr double kShift = 6755399441055744.0;
    return static_cast<int>((value + kShift) - kShift);
  }
  return RoundHalfEvenWide(value);
}

}  // namespace karvo
