/*
 * Steps a stamped picture through shrinking, resting and fading, with a shine that starts on
 * landing and then runs independently of the phase. Draw calls Update itself, so one call to Draw
 * is a whole frame and a further Update would speed the animation up.
 */
#include "hud/PlusOneBigHeart.h"

#include <algorithm>

#include "audio/Sound.h"
#include "common/GameTime.h"

namespace karvo {

void TPlusOneBigHeart::Reset() {
  Phase_ = phNone;
  Alpha_ = StartAlpha;
  Size_ = StartSize;
  AttachedTimer_ = 0;
  ShineActive_ = false;
  ShineAlpha_ = ShineStartAlpha;
  ShineSize_ = ShineStartSize;
}

void TPlusOneBigHeart::Stamp() {
  Reset();
  Phase_ = phStamping;
}

void TPlusOneBigHeart::Update() {
  switch (Phase_) {
    case phNone:
      break;
    case phStamping:
      Alpha_ = std::min(Alpha_ + StartAlphaStep, AttachedAlpha);
      Size_ -= StartSizeStep;
      // The step need not hit the size exactly, so it is snapped. With the defaults, 2.0 less
      // seven steps of 0.15 is 0.95, which becomes 1.0 on the seventh frame.
      if (Size_ <= AttachedSize) {
        Size_ = AttachedSize;
        Phase_ = phAttached;
        AttachedTimer_ = 0;
        PlaySound("bigheartstamped");
        ShineActive_ = true;
        ShineAlpha_ = ShineStartAlpha;
        ShineSize_ = ShineStartSize;
      }
      break;
    case phAttached:
      Alpha_ = std::min(Alpha_ + StartAlphaStep, AttachedAlpha);
      if (AttachedTime != 0 && AdvanceTimer(AttachedTimer_, AttachedTime)) Phase_ = phEnding;
      break;
    case phEnding:
      Alpha_ -= EndAlphaStep;
      Size_ += EndSizeStep;
      if (Alpha_ <= EndAlpha) Phase_ = phNone;
      break;
  }
  // Runs in the landing frame too, so with the defaults the shine is first painted at alpha 104,
  // not 110.
  if (ShineActive_) {
    ShineAlpha_ -= ShineAlphaStep;
    ShineSize_ += ShineSizeStep;
    if (ShineAlpha_ <= ShineEndAlpha) ShineActive_ = false;
  }
}

void TPlusOneBigHeart::Draw(double alphaRatio) {
  Update();
  if (Phase_ != phNone) Paint(MainFrameIdx, Size_, Alpha_, alphaRatio);
  if (ShineActive_) Paint(ShineFrameIdx, ShineSize_, ShineAlpha_, alphaRatio);
}

void TPlusOneBigHeart::Paint(int frame, double size, int alpha, double alphaRatio) {
  if (!OmgImgList) return;
  const int a = std::clamp(RoundHalfEven(alpha * std::clamp(alphaRatio, 0.0, 1.0)), 0, 255);
  const auto s = static_cast<float>(size);
  OmgImgList->DrawImageSmooth(PlusOneBigHeartImg, Left, Top, 0, 0.5f, 0.5f, s, s, 255, 255, 255,
                              static_cast<uint8_t>(a), frame);
}

}  // namespace karvo
