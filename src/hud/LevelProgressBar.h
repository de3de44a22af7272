#pragma once
// The money bar in the top left corner: the level's money count (TLevelMoney) drawn as a
// filling bar with the counted amount and the next goal to reach, beside a pulsing icon.
#include "common/ValueUpDown.h"
#include "render/GlobalGameText.h"
#include "render/OmegaImageList.h"
#include "rules/LevelMoney.h"

namespace karvo {

class TLevelProgressBar : public TLevelMoney {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  TGlobalGameText* GlobGameText = nullptr;
  int Left = 0, Top = 0;
  int BarPixelLength = 143;

  TLevelProgressBar();

  // One frame: counts (unless paused) and draws.
  void Draw();
  // The counting half of Draw; the icon pulses while the bar counts.
  void Update();

  // Width in pixels of the filled part of the bar.
  int FilledWidth() const;

 private:
  void Paint();

  TValueUpDown IconPulse_;
};

}  // namespace karvo
