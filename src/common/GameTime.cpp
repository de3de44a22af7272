#include "common/GameTime.h"

#include <cmath>
#include <limits>

namespace karvo {

bool AdvanceTimer(int& counter, int limit) {
  counter += kFrameStepMs;
  if (counter >= limit) {
    counter = limit;
    return true;
  }
  return false;
}

bool StepTowards(int& value, int target, int step) {
  if (step < 0) step = -step;
  if (value < target) {
    value = (target - value <= step) ? target : value + step;
  } else if (value > target) {
    value = (value - target <= step) ? target : value - step;
  }
  return value == target;
}

bool StepTowardsReal(double& value, double target, double step) {
  step = std::fabs(step);
  if (value < target) {
    value = (target - value <= step) ? target : value + step;
  } else if (value > target) {
    value = (value - target <= step) ? target : value - step;
  }
  return value == target;
}

int RoundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  double r = std::nearbyint(value);  // the default rounding mode is to nearest, ties to even
  if (r >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (r <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}

}  // namespace karvo
