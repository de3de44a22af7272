/*
 * Runs the stamp as a small state machine that moves on inside Draw, so each call both advances
 * the animation and shows it. StartDelayed resets everything and begins the wait; landing switches
 * the shine on, and the end of the fade returns to idle. The stamp and the shine keep separate
 * alpha and scale, because the shine spreads while the stamp holds still.
 */
#include "minigames/MiniGameBigHeart.h"

#include <algorithm>

#include "audio/Sound.h"
#include "common/GameTime.h"
#include "render/OmegaImageList.h"

namespace karvo {

namespace {
constexpr double kStampStartScale = 2.0, kStampScaleStep = 0.15;
constexpr int kStampStartAlpha = 120, kStampAlphaStep = 25;
constexpr int kShineStartAlpha = 120, kShineAlphaStep = 6, kShineGoneAlpha = 20;
constexpr double kShineScaleStep = 0.12;
constexpr int kFadeAlphaStep = 20, kFadeGoneAlpha = 30;
constexpr double kFadeScaleStep = 0.02;
}  // namespace

void TMiniGameBigHeart::Reset() {
  Phase_ = kIdle;
  Timer_ = Delay_ = 0;
  Alpha_ = 0;
  Scale_ = 1.0;
  ShineLive_ = false;
  ShineAlpha_ = 0;
  ShineScale_ = 1.0;
}

void TMiniGameBigHeart::StartDelayed(int delayMs) {
  Reset();
  Phase_ = kWaiting;
  Delay_ = std::max(0, delayMs);
}

void TMiniGameBigHeart::Draw(double alphaRatio) {
  switch (Phase_) {
    case kIdle:
      return;
    case kWaiting:
      // The call that ends the wait goes on to draw the stamp at scale 2.0 and alpha 120.
      if (!AdvanceTimer(Timer_, Delay_)) return;
      Phase_ = kStamping;
      Alpha_ = kStampStartAlpha;
      Scale_ = kStampStartScale;
      break;
    case kStamping:
      Alpha_ = std::min(255, Alpha_ + kStampAlphaStep);
      // From 2.0 in steps of 0.15, the seventh step would give 0.95, so it is held at 1.0 and
      // counts as the landing; alpha has reached 255 one step earlier.
      Scale_ -= kStampScaleStep;
      if (Scale_ <= 1.0) {
        Scale_ = 1.0;
        Phase_ = kHolding;
        // The wait and the hold share this timer, so it must start again from zero here.
        Timer_ = 0;
        PlaySound("bigheartstamped");
        ShineLive_ = true;
        ShineAlpha_ = kShineStartAlpha;
        ShineScale_ = 1.0;
      }
      break;
    case kHolding:
      if (AdvanceTimer(Timer_, HoldTime)) Phase_ = kFading;
      break;
    case kFading:
      Alpha_ -= kFadeAlphaStep;
      Scale_ += kFadeScaleStep;
      if (Alpha_ <= kFadeGoneAlpha) {
        Phase_ = kIdle;
        ShineLive_ = false;
        return;
      }
      break;
  }

  alphaRatio = std::clamp(alphaRatio, 0.0, 1.0);
  if (OmgImgList != nullptr) {
    const float s = static_cast<float>(Scale_);
    OmgImgList->DrawImageSmooth("PlusOneBigHeart", X, Y, 0, 0.5f, 0.5f, s, s, 255, 255, 255,
                                static_cast<uint8_t>(std::clamp(RoundHalfEven(Alpha_ * alphaRatio), 0, 255)),
                                0);
  }
  if (!ShineLive_) return;
  if (OmgImgList != nullptr) {
    const float s = static_cast<float>(ShineScale_);
    OmgImgList->DrawImageSmooth(
        "PlusOneBigHeart", X, Y, 0, 0.5f, 0.5f, s, s, 255, 255, 255,
        static_cast<uint8_t>(std::clamp(RoundHalfEven(ShineAlpha_ * alphaRatio), 0, 255)), 1);
  }
  // Steps even without an image list. From 120 the shine is drawn 17 times, until 18 ends it.
  ShineAlpha_ -= kShineAlphaStep;
  ShineScale_ += kShineScaleStep;
  if (ShineAlpha_ <= kShineGoneAlpha) ShineLive_ = false;
}

}  // namespace karvo
