/*
 * Counts loading steps and draws the bar from that count. Step raises the count and sets the
 * finished flags, which choose the pulser and the text frame in Draw. Draw also advances the
 * animation, so the hiding movement and the pulse run at one step per call. BindPictures has to
 * find the fill picture, or FillWidth be set by hand, before any fill shows.
 */
#include "render/LoadingBar.h"

#include <algorithm>

#include "common/GameTime.h"
#include "render/OmegaImageList.h"

namespace karvo {

TLoadingBar::TLoadingBar() {
  FinishedPulser_.Setup(40, 255, 15, 12);
  WaitingPulser_.Setup(120, 255, 8, 8);
}

void TLoadingBar::SetLeft(int value) {
  Left_ = value;
  DrawX_ = value;
}

void TLoadingBar::SetTop(int value) {
  Top_ = value;
  DrawY_ = value;
}

void TLoadingBar::Step() {
  ++LoadedCount_;
  if (LoadedCount_ >= ImageCountToLoad - 1) LoadingMinusOneFinished_ = true;
  if (LoadedCount_ >= ImageCountToLoad) {
    // Holding the count at the total keeps the fill full and lets each later step reach the end
    // again and call the handler.
    LoadedCount_ = ImageCountToLoad;
    LoadingFinished_ = true;
    if (OnLoadingFinished) OnLoadingFinished(*this);
  }
}

void TLoadingBar::StartHide() { State_ = TLoadingBarState::Hiding; }

void TLoadingBar::BindPictures() {
  if (!OmgImgList) return;
  if (const TImageListItem* fill = OmgImgList->Find("LoadingBarFill")) {
    FillWidth = fill->TileWidth;
    FillHeight = fill->TileHeight;
  }
}

int TLoadingBar::FillShown() const {
  if (ImageCountToLoad <= 0) return LoadingFinished_ ? FillWidth : 0;
  // After 10 of 40 steps a FillWidth of 300 gives 10 / 40 * 300 = 75 pixels.
  return std::clamp(RoundHalfEven(static_cast<double>(LoadedCount_) / ImageCountToLoad * FillWidth), 0,
                    FillWidth);
}

void TLoadingBar::Draw() {
  // Movement and pulse come before the check for a picture list, so they advance without one. At a
  // HideStep of 2, a bar 100 pixels above HideTop takes 50 calls to become Hidden.
  if (State_ == TLoadingBarState::Hiding) {
    DrawY_ += HideStep;
    if (DrawY_ >= HideTop) {
      DrawY_ = HideTop;
      State_ = TLoadingBarState::Hidden;
    }
  }
  TValueUpDown& pulser = LoadingFinished_ ? FinishedPulser_ : WaitingPulser_;
  pulser.Step();
  if (!OmgImgList) return;
  const int x = DrawX_, y = DrawY_;
  OmgImgList->Draw(OmgImgList->Find("LoadingBarBG"), x, y, 0);
  if (const int w = FillShown(); w > 0) {
    OmgImgList->DrawRect(OmgImgList->Find("LoadingBarFill"), TRect{0, 0, w, FillHeight}, x + 22, y + 22, 0, 0,
                         0, 1, 1, 255, 255, 255, 255, false, false, 0, 0);
  }
  OmgImgList->Draw(OmgImgList->Find("LoadingBarGlass"), x + 23, y + 22, 0);
  const auto alpha = static_cast<uint8_t>(std::clamp(pulser.IntValue(), 0, 255));
  OmgImgList->DrawColor(OmgImgList->Find("LoadingBarText"), x + 113, y + 22, 0, 0, 0, 1, 1, 255, 255, 255,
                        alpha, LoadingFinished_ ? 1 : 0, 0);
}

}  // namespace karvo
