/*
 * Plays one building site as a small state machine stepped by Draw, so growth, crane and fade move
 * on only while frames are drawn. Start raises the alpha target to 1, the last stage drops it to
 * 0, and Draw clears Active_ once the alpha has followed. OmgImgList has to be set before Start,
 * which hands it on to the dust.
 */
#include "campaign/ConstructionBuild.h"

#include <algorithm>
#include <string_view>

#include "audio/SFXPlayer.h"
#include "common/GameTime.h"
#include "render/OmegaImageList.h"

namespace karvo {
namespace {

// One character per drawn frame: the digit less one is the crane's picture frame, so 32 draws show
// frames 0, 1, 2, 1 for eight draws each.
constexpr std::string_view kCraneSeq = "11111111222222223333333322222222";

}  // namespace

TConstructionBuild::TConstructionBuild() {
  Dust_.SpreadX = 60;
  Dust_.SpreadY = 14;
  Dust_.EmitInterval = 260;
}

void TConstructionBuild::SetSite(int x, int y) {
  Left = x;
  Top = y;
}

void TConstructionBuild::Start() {
  Active_ = true;
  if (Sounds) Sounds->Play("shopbuilding");
  BuildStep_ = 1;
  StepTimer_ = 0;
  AlphaTarget_ = 1;
  CranePos_ = 0;
  Dust_.OmgImgList = OmgImgList;
  Dust_.Start(Left + 90, Top + 40);
}

void TConstructionBuild::Stop() {
  Active_ = false;
  Alpha_ = AlphaTarget_ = 0;
  Dust_.Reset();
}

void TConstructionBuild::Draw() {
  if (!Active_) return;
  StepTowardsReal(Alpha_, AlphaTarget_, GlobalAlphaStep);
  if (BuildStep_ < MaxBuildStep && AdvanceTimer(StepTimer_, BuildStepInterval)) {
    StepTimer_ = 0;
    ++BuildStep_;
  }
  CranePos_ = (CranePos_ + 1) % static_cast<int>(kCraneSeq.size());
  if (OmgImgList) {
    const uint8_t a = static_cast<uint8_t>(std::clamp(RoundHalfEven(Alpha_ * 255), 0, 255));
    if (a > 0) {
      OmgImgList->DrawColor(OmgImgList->Find("ConstructionBase"), Left, Top, 0, 0, 0, 1, 1, 255, 255, 255, a,
                            0, 0);
      OmgImgList->DrawColor(OmgImgList->Find("ConstructionCrane"), Left + 80, Top - 96, 0, 0, 0, 1, 1, 255,
                            255, 255, a, kCraneSeq[static_cast<size_t>(CranePos_)] - '1', 0);
      OmgImgList->DrawColor(OmgImgList->Find("ConstructionBuild"), Left + 3, Top - 43, 0, 0, 0, 1, 1, 255,
                            255, 255, a, BuildStep_ - 1, 0);
    }
  }
  Dust_.Draw();
  // The target test lets this run once per Start. OnDone therefore comes as the fade-out begins,
  // while the site is still active.
  if (BuildStep_ >= MaxBuildStep && AlphaTarget_ == 1) {
    AlphaTarget_ = 0;
    Dust_.Stop();
    if (OnDone) OnDone(*this);
  }
  if (AlphaTarget_ == 0 && Alpha_ == 0) Active_ = false;
}

}  // namespace karvo
