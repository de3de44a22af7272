/*
 * Raises and fades one word of praise: Show places it at full alpha, and each Draw paints it,
 * moves it up a pixel and lowers its alpha until it drops below MinAlpha.
 */
#include "hud/CustomerPraise.h"

#include <algorithm>
#include <cmath>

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

int TCustomerPraise::DrawX(const TImageListItem* label) const {
  int x = X_ + DrawOffsetX();
  if (label == nullptr || label->TileWidth <= 0) return x;
  // The columns of the frame that hold the word; the art leaves room around it.
  int left = 0, right = label->TileWidth;
  // The clamp to the label's own frame count keeps the trim lookup in range for a picture with
  // fewer frames.
  const size_t frame = static_cast<size_t>(std::clamp(Frame_, 0, std::max(label->FrameCount() - 1, 0)));
  if (frame < label->FrameTrims.size()) {
    const TQuadTrim& trim = label->FrameTrims[frame];
    if (trim.Empty) return x;
    // The trim is a share of the tile width; floor here and ceil on the right round outwards, so
    // no partly covered column is cut.
    left = std::clamp(static_cast<int>(std::floor(trim.S0 * static_cast<float>(label->TileWidth))), 0, right);
    right =
        std::clamp(static_cast<int>(std::ceil(trim.S1 * static_cast<float>(label->TileWidth))), left, right);
  }
  // With x 900 and right 180 the word would end at 1080, so x becomes 844. The left edge is
  // checked last and wins if both stick out.
  if (x + right > kPictureWidth) x = kPictureWidth - right;
  if (x + left < 0) x = -left;
  return x;
}

void TCustomerPraise::Draw() {
  if (!Active_) return;
  if (Alpha_ < MinAlpha) {
    Active_ = false;
    return;
  }
  if (OmgImgList != nullptr) {
    TImageListItem* label = OmgImgList->Find("CustomerPraise");
    OmgImgList->DrawColor(label, DrawX(label), Y_, 0, 0, 0, 1, 1, 255, 255, 255,
                          static_cast<uint8_t>(std::clamp(Alpha_, 0, 255)), Frame_, 0);
  }
  --Y_;
  Alpha_ -= AlphaStep;
}

void TCustomerPraise::Reset() {
  Active_ = false;
  Alpha_ = 0;
}

}  // namespace karvo
