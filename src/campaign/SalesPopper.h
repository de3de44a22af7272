#pragma once
// The little pop of the city map's pop-ups: started, the scale ratio swells from MinRatio by
// UpStep a frame to MaxRatio, shrinks by DownStep to NormalRatio and rests there. A floating
// popper then rises FloatStep pixels a frame while its alpha falls by FloatAlphaStep to 0 (the
// cash pop-ups and the last purchase); a resting one just stays (price and status pop-ups).
#include <algorithm>

namespace karvo {

struct TSalesPopper {
  double MinRatio = 0.1, MaxRatio = 1.2, NormalRatio = 1.0;
  double UpStep = 0.14, DownStep = 0.05;
  bool Floats = false;
  int HoldFrames = 12;  // frames at NormalRatio before a floating popper starts rising
  double FloatStep = 0.8;
  int FloatAlphaStep = 9;

  double Ratio = 1.0;
  double Rise = 0;  // pixels risen so far
  int Alpha = 0;    // 0: nothing to show

  void Start() {
    Ratio = MinRatio;
    Rise = 0;
    Alpha = 255;
    Phase_ = kGrowing;
    Held_ = 0;
  }
  void Reset() {
    Ratio = NormalRatio;
    Rise = 0;
    Alpha = 0;
    Phase_ = kResting;
  }
  bool Visible() const { return Alpha > 0; }
  void Step() {
    switch (Phase_) {
      case kGrowing:
        Ratio = std::min(Ratio + UpStep, MaxRatio);
        if (Ratio >= MaxRatio) Phase_ = kShrinking;
        break;
      case kShrinking:
        Ratio = std::max(Ratio - DownStep, NormalRatio);
        if (Ratio <= NormalRatio) Phase_ = Floats ? kHolding : kResting;
        break;
      case kHolding:
        if (++Held_ >= HoldFrames) Phase_ = kFloating;
        break;
      case kFloating:
        Rise += FloatStep;
        Alpha = std::max(Alpha - FloatAlphaStep, 0);
        break;
      case kResting:
        break;
    }
  }

 private:
  enum TPhase { kGrowing, kShrinking, kHolding, kFloating, kResting };
  TPhase Phase_ = kResting;
  int Held_ = 0;
};

}  // namespace karvo
