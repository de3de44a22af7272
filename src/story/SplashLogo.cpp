#include "story/SplashLogo.h"

#include <algorithm>
#include <cstdint>

#include "common/GameTime.h"

namespace karvo {

namespace {
uint32_t OpaqueGrey(int level) {
  const auto g = static_cast<uint32_t>(std::clamp(level, 0, 255));
  return 0xFF000000u | g << 16 | g << 8 | g;
}
}  // namespace

TSplashLogo::TSplashLogo() { BobPulser_.Setup(-0.013, 0, 0.00038, 0.00038); }

void TSplashLogo::Draw() {
  Scale_ = std::min(Scale_ + 0.075f, 1.0f);
  SpinAngle_ += 60;
  if (SpinAngle_ > 360) SpinAngle_ -= 360;
  // The spin stops once the badge is full size and about upright.
  if (Spinning_ && Scale_ == 1.0f) {
    const int angle = RoundHalfEven(SpinAngle_);
    if (angle >= 0 && angle <= 60) Spinning_ = false;
  }
  if (Spinning_) {
    if (OmgImgList != nullptr)
      OmgImgList->DrawImageSmooth("SplashLogoSpin", Left + SpinOffset_.X, Top + SpinOffset_.Y, SpinAngle_,
                                  0.5f, 0.5f, Scale_, Scale_, 255, 255, 255, 255, 0);
    return;
  }

  StepSwing();
  StepLights();
  const bool lit = std::all_of(CornerLight_.begin(), CornerLight_.end(), [](int c) { return c == 255; });
  if (lit && SwingOver_) {
    if (!BobStarted_) {
      BobStarted_ = true;
      BobPulser_.StartAtMax();
    }
    // Turned about a point 50 sign widths to the left: the sign sinks and rises a little.
    if (OmgImgList != nullptr)
      OmgImgList->DrawImageSmooth("SplashLogo", Left, Top, static_cast<float>(-BobPulser_.Value), -50, 0.5f,
                                  1, 1, 255, 255, 255, 255, 0);
    BobPulser_.Step();
    return;
  }
  TImageListItem* sign = OmgImgList != nullptr ? OmgImgList->FindToDraw("SplashLogo") : nullptr;
  if (sign == nullptr) return;
  // Grey corners lighten the sign as it swings; linear filtering for the turned picture.
  TOmegaScreen* screen = OmgImgList->OmegaScreen;
  if (screen != nullptr) screen->SetSmoothFilter(true);
  OmgImgList->DrawGradient(sign, Left, Top, SwingAngle_ - 1, 0.5f, 0.5f, 1, 1, OpaqueGrey(CornerLight_[0]),
                           OpaqueGrey(CornerLight_[1]), OpaqueGrey(CornerLight_[2]),
                           OpaqueGrey(CornerLight_[3]), false, false, 0, 0);
  if (screen != nullptr) screen->SetSmoothFilter(false);
}

// Forward to the front, back, and to rest: each half swing speeds up to SwingMax and slows
// down again, and both the pull and the reach die away from tick to tick.
void TSplashLogo::StepSwing() {
  SwingAccel_ = std::max(SwingAccel_ - 0.006f, 0.006f);
  SwingMax_ = std::max(SwingMax_ - 0.05f, 0.0f);
  if (SwingPhase_ == 1) {
    SwingSpeed_ += SwingAccel_;
    if (SwingSpeed_ >= SwingMax_) {
      SwingSpeed_ = SwingMax_;
      SwingPhase_ = 2;
      if (SwingDir_ == 1) Landed_ = true;
    }
  } else {
    SwingSpeed_ -= SwingAccel_;
    if (SwingSpeed_ < 0) {
      SwingSpeed_ = 0;
      SwingPhase_ = 1;
      if (SwingDir_ == 1) {
        SwingDir_ = 0;
      } else {
        SwingDir_ = 1;
        SwingOver_ = true;
      }
    }
  }
  if (!SwingOver_) SwingAngle_ += SwingDir_ == 1 ? SwingSpeed_ : -SwingSpeed_;
}

// The corners light up one after another: top left, top right, bottom left, bottom right.
void TSplashLogo::StepLights() {
  static constexpr int kStep[4] = {32, 26, 18, 10};
  for (int i = 0; i < 4; ++i) {
    if (i > 0 && CornerLight_[i - 1] <= 254) break;
    CornerLight_[i] = std::min(CornerLight_[i] + kStep[i], 255);
  }
}

}  // namespace karvo
