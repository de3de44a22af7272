/*
 * Holds a single praise word at a time; Show restarts it, and each Draw call advances its rise and
 * fade.
 */
#include "rules/CustomerPraise.h"

#include <algorithm>

#include "render/OmegaImageList.h"

namespace karvo {

void TCustomerPraise::Show(int x, int y, int frame) {
  Active_ = true;
  X_ = x;
  Y_ = y;
  Frame_ = std::clamp(frame, 0, kFrameCount - 1);
  Alpha_ = MaxAlpha;
}

int TCustomerPraise::DrawOffsetX() const {
  if (Frame_ != 7) return 0;
  return CityIdx <= 3 ? 230 : 26;
}

void TCustomerPraise::Draw() {
  if (!Active_) return;
  // With the defaults, alpha goes 255, 251 and so on to 35, giving 56 drawn frames; the next call
  // switches it off.
  if (Alpha_ < MinAlpha) {
    Active_ = false;
    return;
  }
  if (OmgImgList != nullptr)
    OmgImgList->DrawColor(OmgImgList->Find("CustomerPraise"), X_ + DrawOffsetX(), Y_, 0, 0, 0, 1, 1, 255, 255,
                          255, static_cast<uint8_t>(std::clamp(Alpha_, 0, 255)), Frame_, 0);
  --Y_;
  Alpha_ -= AlphaStep;
}

void TCustomerPraise::Reset() {
  Active_ = false;
  Alpha_ = 0;
}

}  // namespace karvo
