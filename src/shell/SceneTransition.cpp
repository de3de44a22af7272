/*
 * Steps and draws the iris once a tick while a change is running. Start only sets the target and
 * the flags; Update shrinks the iris to zero, fires the switch there, grows it back to full size
 * and then fades it out.
 */
#include "shell/SceneTransition.h"

#include <algorithm>
#include <cmath>

#include "render/GlobalGameText.h"
#include "render/OmegaImageList.h"

namespace karvo {

void TSceneTransition::Start(TGameSceneValue oldScene, TGameSceneValue newScene) {
  TargetScene_ = newScene;
  Opening_ = false;
  Running_ = true;
  if (OnStartToSwitch) OnStartToSwitch(*this, oldScene, newScene);
}

bool TSceneTransition::IsBlockingInput() const {
  // With the default size of 26, input comes back once the opening iris reaches 16.9.
  return Running_ && (!Opening_ || IrisSize_ < 0.65f * MaxSizeRatioAdd);
}

void TSceneTransition::UpdateAndDraw() {
  if (!Running_) return;
  Update();
  Draw();
}

void TSceneTransition::Update() {
  const float sizeStep = MaxSizeRatioAdd / 255.0f * static_cast<float>(BaseAlphaStep);
  if (!Opening_) {
    IrisAlpha_ = std::min(IrisAlpha_ + 4 * BaseAlphaStep, 255);
    // With the defaults a step is 26 / 255 * 10 + 0.3, about 1.32, so closing from 26 takes 20
    // ticks; opening adds about 1.02 and takes 26.
    IrisSize_ -= sizeStep + 0.3f;
    if (IrisSize_ <= 0) {
      IrisSize_ = 0;
      Opening_ = true;
      IrisAlpha_ = 255;
      if (OnSceneSwitch) OnSceneSwitch(*this, TargetScene_);
    }
  } else if (IrisSize_ < MaxSizeRatioAdd) {
    IrisSize_ = std::min(IrisSize_ + sizeStep, MaxSizeRatioAdd);
  } else {
    // Fully open: the dark rim fades away.
    IrisAlpha_ -= 2 * BaseAlphaStep;
    if (IrisAlpha_ <= 0) {
      IrisAlpha_ = 0;
      Running_ = false;
    }
  }
  IrisAngle_ = std::fmod(IrisAngle_ + AngleAdd, 360.0f);
  // fmod keeps the sign, so a negative AngleAdd needs this to stay within 0 to 360.
  if (IrisAngle_ < 0) IrisAngle_ += 360.0f;
}

void TSceneTransition::Draw() {
  if (OmgImgList) {
    const auto alpha = static_cast<uint8_t>(std::clamp(IrisAlpha_, 0, 255));
    const float scale = IrisSize_ + 2;
    OmgImgList->DrawImageSmooth("TransDark", 186, 58, IrisAngle_, 0.5f, 0.5f, scale, scale, 255, 255, 255,
                                alpha, 0);
    OmgImgList->DrawImageSmooth("TransSpin", 399, 271, IrisAngle_, 0.5f, 0.5f, scale * 0.29f, scale * 0.29f,
                                255, 255, 255, alpha, 0);
  }
  if (GlobGameText && IrisSize_ <= 6)
    GlobGameText->DrawText(490, 740, "Loading...", 0.6, 0, 0, 255, 255, 255, 175);
}

}  // namespace karvo
