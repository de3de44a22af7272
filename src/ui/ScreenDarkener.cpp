/*
 * Keeps one alpha value that Darken and Lighten steer and UpdateAndDraw steps and draws.
 */
#include "ui/ScreenDarkener.h"

#include <algorithm>

namespace karvo {

void TScreenDarkener::Darken() {
  if (Active_ && !Lightening_ && DarkAlpha_ >= MaxAlpha) return;
  Lightening_ = false;
  DarkAlpha_ = MinAlpha;
  Active_ = true;
}

void TScreenDarkener::DarkenFull() {
  Lightening_ = false;
  DarkAlpha_ = MaxAlpha;
  Active_ = true;
}

void TScreenDarkener::Lighten() {
  Lightening_ = true;
  Active_ = true;
}

void TScreenDarkener::Off() { Active_ = false; }

void TScreenDarkener::UpdateAndDraw() {
  if (!Active_) return;
  // Stepped before drawing, so with the defaults Darken's first visible alpha is 40, not 20, and
  // the sixth frame reaches 140.
  DarkAlpha_ = Lightening_ ? std::max(DarkAlpha_ - AlphaStep, 0) : std::min(DarkAlpha_ + AlphaStep, MaxAlpha);
  if (!OmgImgList) return;
  OmgImgList->DrawImageSmooth("BlackRect", 0, 0, 0, 0, 0, 2, 2, 255, 255, 255,
                              static_cast<uint8_t>(std::clamp(DarkAlpha_, 0, 255)), 0);
}

}  // namespace karvo
