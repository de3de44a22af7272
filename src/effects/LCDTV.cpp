#include "effects/LCDTV.h"

#include <algorithm>

#include "common/GameTime.h"
#include "common/Random.h"

namespace karvo {

int TLCDTV::ChooseDisplay(int target) const {
  const int maxIdx = std::clamp<int>(MaxDisplayKindIdx, kFirstShownDisplay, kDisplayCount);
  auto candidate = [&](int n) {
    return n >= kFirstShownDisplay && n <= maxIdx && n != Slots_[0].Display && n != Slots_[1].Display;
  };
  // Draw over the whole range and redraw until the picture may show. Should every retry miss
  // (only likely with a tiny MaxDisplayKindIdx) the pick is made among the candidates directly,
  // never falling back to a picture that must not show.
  for (int i = 0; i < 300; ++i) {
    const int n = Random(maxIdx) + 1;
    if (candidate(n)) return n;
  }
  int candidates[kDisplayCount];
  int count = 0;
  for (int n = kFirstShownDisplay; n <= maxIdx; ++n)
    if (candidate(n)) candidates[count++] = n;
  if (count > 0) return candidates[Random(count)];
  // A range of two: the slot being filled may take its own old picture again, as long as it
  // differs from the one on screen. A range of one has nothing else to show.
  for (int n = kFirstShownDisplay; n <= maxIdx; ++n)
    if (n != Slots_[1 - target].Display) return n;
  return kFirstShownDisplay;
}

void TLCDTV::Reset() {
  if (OnReseedRandom) OnReseedRandom();
  Current_ = 0;
  Slots_[0].Display = ChooseDisplay(0);
  Slots_[0].Alpha = Slots_[0].TargetAlpha = 255;
  Slots_[1] = TDisplaySlot{};
  DisplayTimer_ = 0;
}

void TLCDTV::DrawAtLine(int y) {
  if (UpgradeLevel == 0 || y != Top + FootStepYAdj) return;

  if (AdvanceTimer(DisplayTimer_, DisplayInterval)) {
    DisplayTimer_ = 0;
    Slots_[Current_].TargetAlpha = 0;
    Current_ = 1 - Current_;
    Slots_[Current_].Display = ChooseDisplay(Current_);
    Slots_[Current_].TargetAlpha = 255;
  }

  if (OmgImgList == nullptr) {
    for (TDisplaySlot& slot : Slots_) StepTowards(slot.Alpha, slot.TargetAlpha, AlphaStep);
    return;
  }
  OmgImgList->Draw(OmgImgList->Find("LCDTV"), Left, Top, 0);
  TImageListItem* display = OmgImgList->Find("LCDTVDisplay");
  for (TDisplaySlot& slot : Slots_) {
    StepTowards(slot.Alpha, slot.TargetAlpha, AlphaStep);
    // An empty slot has no frame (frame -1 would be the whole sheet).
    if (slot.Display <= 0 || slot.Alpha <= 0) continue;
    OmgImgList->DrawColor(display, Left + kPictureOffset, Top + kPictureOffset, 0, 0.5f, 0.5f, 1, 1, 255, 255,
                          255, static_cast<uint8_t>(std::min(slot.Alpha, 255)), slot.Display - 1, 0);
  }
}

}  // namespace karvo
