#pragma once
// Game time is counted in ticks: every millisecond timer adds a fixed step per tick in
// which its owner is updated, whatever the real time between ticks.

namespace karvo {

inline constexpr int kFrameStepMs = 30;

// Adds the 30 ms step to a millisecond counter. When the sum reaches Limit the counter
// is set to Limit exactly and the result is true.
bool AdvanceTimer(int& counter, int limit);

// Moves Value toward Target by Step without passing it; true when Target is reached.
bool StepTowards(int& value, int target, int step);
bool StepTowardsReal(double& value, double target, double step);

// Rounds to the nearest integer, halves to the even neighbour.
int RoundHalfEven(double value);

}  // namespace karvo
