/*
 * Runs the banner as two cross-fading frames of one picture. Start and Stop only set flags, fade
 * targets, sound and callback; the fading itself happens in Draw, one step per call, so it
 * advances only while the banner is being drawn. Reset clears both fades and both targets, so a
 * later Start fades in from nothing.
 */
#include "campaign/BusinessRunningText.h"

#include <algorithm>

#include "audio/SFXPlayer.h"
#include "common/GameTime.h"
#include "effects/SmoothFilterScope.h"
#include "render/OmegaImageList.h"

namespace karvo {

TBusinessRunningText::TBusinessRunningText() {
  Pulse_.Setup(140, 295, 9, 9);
  Sway_.Setup(-0.0027, 0.0027, 0.000125, 0.000125);
}

void TBusinessRunningText::Start() {
  Visible_ = true;
  Open_ = true;
  Target_[0] = 1;
  Target_[1] = 0;
  if (Sounds) Sounds->Play("businessopen");
  if (OnStart) OnStart();
}

void TBusinessRunningText::Stop() {
  if (!Open()) return;
  Open_ = false;
  Target_[0] = 0;
  // Visible_ stays set, so the "closed" frame remains on the map until Reset.
  Target_[1] = 1;
  if (Sounds) Sounds->Play("businessclose");
  if (OnStop) OnStop();
}

void TBusinessRunningText::Reset() {
  Visible_ = Open_ = false;
  Fade_[0] = Fade_[1] = Target_[0] = Target_[1] = 0;
}

void TBusinessRunningText::Draw() {
  if (!Visible_) return;
  Pulse_.Step();
  Sway_.Step();
  for (int i = 0; i < 2; ++i) StepTowardsReal(Fade_[i], Target_[i], FadeStep);
  if (!OmgImgList) return;
  TImageListItem* item = OmgImgList->Find("CityBusinessRunningText");
  const float angle = static_cast<float>(Sway_.Value);
  // The pulse is set up to climb to 295, so cutting it at 255 holds full strength around each
  // peak.
  const double pulse = std::min(Pulse_.Value, 255.0);
  const int a0 = std::clamp(RoundHalfEven(Fade_[0] * pulse), 0, 255);
  const int a1 = std::clamp(RoundHalfEven(Fade_[1] * 255), 0, 255);
  TSmoothFilterScope smooth(OmgImgList);
  if (a0 > 0)
    OmgImgList->DrawColor(item, Left, Top, angle, -100, 0.5f, 1, 1, 255, 255, 255, static_cast<uint8_t>(a0),
                          0, 0);
  if (a1 > 0)
    OmgImgList->DrawColor(item, Left, Top, angle, -100, 0.5f, 1, 1, 255, 255, 255, static_cast<uint8_t>(a1),
                          1, 0);
}

}  // namespace karvo
