/*
 * Turns a volume into a fill width and lets the drawn width follow it frame by frame. BindPictures
 * belongs before SetPosition, which computes the target from the FillWidth of that moment.
 */
#include "ui/VolumeBar.h"

#include <algorithm>

#include "common/GameTime.h"

namespace karvo {

void TVolumeBar::BindPictures() {
  if (!OmgImgList) return;
  if (const TImageListItem* item = OmgImgList->Find("VolumeBarFill")) {
    FillWidth = item->TileWidth;
    FillHeight = item->TileHeight / 2;
  }
}

void TVolumeBar::SetPosition(int value) {
  Position_ = std::clamp(value, 0, 100);
  // With the default FillWidth of 123, position 40 gives 49.2 and so 49 pixels.
  TargetWidth_ = std::clamp(RoundHalfEven(Position_ / 100.0 * FillWidth), 0, std::max(FillWidth, 0));
}

void TVolumeBar::SetPositionNow(int value) {
  SetPosition(value);
  ShownWidth_ = TargetWidth_;
}

void TVolumeBar::Draw() {
  StepTowards(ShownWidth_, TargetWidth_, GlideStep);
  if (!OmgImgList) return;
  // Source row where the stripe starts: 11 for an enabled bar of default height.
  const int stripe = Enabled ? FillHeight : 0;
  if (ShownWidth_ > 0) {
    OmgImgList->DrawRect(OmgImgList->Find("VolumeBarFill"),
                         TRect{0, stripe, ShownWidth_, stripe + FillHeight}, Left + 1, Top - 1, 0, 0, 0, 1, 1,
                         255, 255, 255, 255, false, false, 0, 0);
  }
  OmgImgList->Draw(OmgImgList->Find("VolumeBarGlass"), Left, Top, 0);
}

}  // namespace karvo
