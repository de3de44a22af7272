/*
 * Moves a scale ratio up to a peak and back down to rest, one step per call, holding each end at
 * its exact limit.
 */
#include "minigames/MiniGameSpritePopper.h"

namespace karvo {

void TSpritePopper::Reset() {
  Ratio_ = NormalRatio;
  Phase_ = kResting;
}

void TSpritePopper::Start() {
  Ratio_ = MinRatio;
  Phase_ = kGrowing;
}

void TSpritePopper::Step() {
  switch (Phase_) {
    case kResting:
      return;
    case kGrowing:
      Ratio_ += UpStep;
      if (Ratio_ >= MaxRatio) {
        Ratio_ = MaxRatio;
        Phase_ = kShrinking;
      }
      return;
    case kShrinking:
      // With the defaults 1.16 goes to 1.105, 1.05 and then 0.995, which is held at 1.0.
      Ratio_ -= DownStep;
      if (Ratio_ <= NormalRatio) {
        Ratio_ = NormalRatio;
        Phase_ = kResting;
      }
      return;
  }
}

}  // namespace karvo
