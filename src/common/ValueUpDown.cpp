/*
 * Advances a swinging value in Raw_ and derives Value from it on each Step. The setters and
 * starters change only the swing and its bounds, so Value keeps its old output until Step runs.
 */
#include "common/ValueUpDown.h"

#include "common/GameTime.h"

namespace karvo {

void TValueUpDown::SetMin(double value) {
  Min_ = value;
  Raw_ = value;
}

void TValueUpDown::SetRangeMin(double value) {
  RangeMin_ = value;
  ClampMin_ = true;
}

void TValueUpDown::SetRangeMax(double value) {
  RangeMax_ = value;
  ClampMax_ = true;
}

void TValueUpDown::Setup(double min, double max, double inc, double dec) {
  Min_ = min;
  Max = max;
  Inc = inc;
  Dec = dec;
  Raw_ = min;
}

void TValueUpDown::StartAtMin() {
  Raw_ = Min_;
  GoingUp_ = true;
}

void TValueUpDown::StartAtMax() {
  Raw_ = Max;
  GoingUp_ = false;
}

void TValueUpDown::Step() {
  if (GoingUp_) {
    Raw_ += Inc;
    if (Raw_ >= Max) {
      Raw_ = Max;
      GoingUp_ = false;
    }
  } else {
    Raw_ -= Dec;
    if (Raw_ <= Min_) {
      Raw_ = Min_;
      GoingUp_ = true;
    }
  }
  // The clamps touch only the output: with RangeMax_ 80 a Raw_ of 90 shows as 80 while the swing
  // continues underneath.
  Value = Raw_;
  if (ClampMin_ && Raw_ < RangeMin_) Value = RangeMin_;
  if (ClampMax_ && Raw_ > RangeMax_) Value = RangeMax_;
}

int TValueUpDown::IntValue() const { return RoundHalfEven(Value); }

}  // namespace karvo
