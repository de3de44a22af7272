/*
 * Runs one floating amount from Show until it has faded, with presets for the floor's kinds. Draw
 * paints first and moves afterwards, so the first frame stands exactly where Show put it. While
 * the still timer runs, place and alpha hold; then both change on each Draw until alpha reaches
 * EndAlpha.
 */
#include "hud/FloatingScore.h"

#include <algorithm>

#include "common/GameTime.h"
#include "render/OmegaImageList.h"

namespace karvo {

void TFloatingScore::Show(int x, int y, int value) {
  Active_ = true;
  X_ = x;
  Y_ = y;
  Value_ = value;
  Alpha_ = StartAlpha;
  StillTimer_ = 0;
}

void TFloatingScore::Draw() {
  if (!Active_) return;
  // The test comes before painting, so EndAlpha itself is not drawn: a payment going from 255 by 4
  // towards 35 is painted 55 times.
  if (Alpha_ <= EndAlpha) {
    Active_ = false;
    return;
  }
  // The place is kept as a double so that a fractional FloatSpeed adds up across frames; only the
  // painted place is rounded.
  const int x = RoundHalfEven(X_), y = RoundHalfEven(Y_);
  const int alpha = std::clamp(Alpha_, 0, 255);
  if (OmgImgList != nullptr && !SignImg.empty()) {
    const float s = static_cast<float>(SignSizeRatio);
    OmgImgList->DrawImageSmooth(SignImg, x + SignOffset.X, y + SignOffset.Y, 0, 0, 0, s, s, 255, 255, 255,
                                static_cast<uint8_t>(alpha), SignImgIdx);
  }
  if (GraphNumberComp != nullptr)
    GraphNumberComp->DrawNumber(GraphNumberImg, x, y, NumbersGap, SizeRatio, alpha, Value_, NumberAdjustment);

  // With a StillTime of 0 the amount starts to rise on its first frame.
  if (StillTimer_ < StillTime) {
    AdvanceTimer(StillTimer_, StillTime);
    return;
  }
  Y_ -= FloatSpeed;
  Alpha_ -= AlphaStep;
}

void TFloatingScore::Reset() {
  Active_ = false;
  Alpha_ = 0;
  StillTimer_ = 0;
}

namespace {
void SetupFloorScore(TFloatingScore& s, const char* sign, TPoint signOffset, int stillTime, int alphaStep,
                     int gap, TNumberAdjustment adjustment) {
  s.GraphNumberImg = "ComboNumber";
  s.SignImg = sign;
  s.SignImgIdx = 0;
  s.SignOffset = signOffset;
  s.StillTime = stillTime;
  s.StartAlpha = 255;
  s.EndAlpha = 35;
  s.AlphaStep = alphaStep;
  s.NumbersGap = gap;
  s.NumberAdjustment = adjustment;
  s.FloatSpeed = 1;
  s.SizeRatio = 1.0;
  s.SignSizeRatio = 1.0;
}
}  // namespace

void SetupPaymentScore(TFloatingScore& s) { SetupFloorScore(s, "DollarSign", {-11, -2}, 0, 4, 14, naLeft); }
void SetupComboCountScore(TFloatingScore& s) {
  SetupFloorScore(s, "ComboText", {14, 0}, 1250, 9, 8, naRight);
}
void SetupComboMoneyScore(TFloatingScore& s) { SetupFloorScore(s, "", {0, 0}, 1250, 9, 11, naLeft); }
void SetupCleanupScore(TFloatingScore& s) { SetupFloorScore(s, "DollarSign", {-8, -2}, 0, 6, 12, naLeft); }

}  // namespace karvo
