#pragma once
// TLCDTV: the wall television the upgrade shop sells. It shows one of the shop's advertising
// pictures and, every DisplayInterval, cross-fades to another one. It stands in the depth pass
// on the line Top + FootStepYAdj.
#include <array>
#include <cstdint>
#include <functional>

#include "common/FloorTypes.h"
#include "render/OmegaImageList.h"

namespace karvo {

class TLCDTV {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  int Left = 0, Top = 0;
  int FootStepYAdj = 85;
  TCommonItemUpgLevelValue UpgradeLevel = 1;  // 0: not bought, nothing is drawn and nothing advances
  // Pictures 6..MaxDisplayKindIdx of "LCDTVDisplay" are shown (1..5 are kept for the shop).
  uint8_t MaxDisplayKindIdx = 15;
  int DisplayInterval = 30000;  // ms
  int AlphaStep = 8;

  // Asked for a fresh seed when the television is reset (the form reseeds from its clock).
  std::function<void()> OnReseedRandom;

  void DrawAtLine(int y);
  // At every level preparation: a fresh picture at full alpha, the next change DisplayInterval later.
  void Reset();

  struct TDisplaySlot {
    int Display = 0;  // 0 none, else a picture number 1..15 (frame Display - 1)
    int Alpha = 0;
    int TargetAlpha = 0;
  };
  const TDisplaySlot& Slot(int idx) const { return Slots_[idx == 2 ? 1 : 0]; }  // 1 or 2
  int CurrentSlot() const { return Current_ + 1; }
  int DisplayTimer() const { return DisplayTimer_; }

  static constexpr int kFirstShownDisplay = 6;
  static constexpr int kDisplayCount = 15;  // frames of "LCDTVDisplay"
  static constexpr int kPictureOffset = 10;

 private:
  // A picture for slot `target` (0 or 1).
  int ChooseDisplay(int target) const;

  std::array<TDisplaySlot, 2> Slots_{};
  int Current_ = 0;
  int DisplayTimer_ = 0;
};

}  // namespace karvo
