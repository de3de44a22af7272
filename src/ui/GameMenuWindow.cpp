#include "ui/GameMenuWindow.h"

#include <algorithm>

#include "audio/Sound.h"
#include "common/GameTime.h"

namespace karvo {

void TGameMenuWindow::Show() {
  Pos_ = Horizontal() ? TPoint{HidingXPos, Top} : TPoint{Left, HidingYPos};
  ShownTime_ = 0;
  ShownEventFired_ = false;
  if (OnStartShowing) OnStartShowing(*this);
  State_ = TMenuWindowState::Showing;
  PlaySound("popupappear");
}

void TGameMenuWindow::Hide() {
  State_ = TMenuWindowState::Hiding;
  if (OnStartHiding) OnStartHiding(*this);
  PlaySound("popupdisappear");
}

void TGameMenuWindow::ResetHidden() {
  Pos_ = TPoint{HidingXPos, HidingYPos};
  State_ = TMenuWindowState::Hidden;
  Tag.clear();
  ShownTime_ = 0;
  ShownEventFired_ = false;
  if (OnPosUpdate) OnPosUpdate(*this, Pos_);
}

void TGameMenuWindow::Update() {
  const TPoint before = Pos_;
  // Showing moves by +step toward the shown position along ShowDir; hiding moves back. The
  // motion stops only once a step has gone past the target, so a step that lands exactly on
  // it takes one more frame to finish.
  const int step = std::max(MoveStep, 1);  // a zero step would never arrive
  const int sign = (ShowDir == sdToRight || ShowDir == sdToDown) ? 1 : -1;
  int& coord = Horizontal() ? Pos_.X : Pos_.Y;
  switch (State_) {
    case TMenuWindowState::Showing: {
      const int target = Horizontal() ? Left : Top;
      coord += sign * step;
      if (sign * (coord - target) > 0) {
        coord = target;
        State_ = TMenuWindowState::Shown;
        if (OnShowingComplete) OnShowingComplete(*this);
      }
      break;
    }
    case TMenuWindowState::Hiding: {
      const int target = Horizontal() ? HidingXPos : HidingYPos;
      coord -= sign * step;
      if (sign * (target - coord) > 0) {
        coord = target;
        State_ = TMenuWindowState::Hidden;
        if (OnHidingComplete) OnHidingComplete(*this);
      }
      break;
    }
    case TMenuWindowState::Shown:
      if (ShownTimerEnabled && !ShownEventFired_ && AdvanceTimer(ShownTime_, ShownTimeToTriggerEvent)) {
        ShownEventFired_ = true;
        if (OnShownTimerReached) OnShownTimerReached(*this);
      }
      break;
    case TMenuWindowState::Hidden:
      break;
  }
  if (Pos_ != before && OnPosUpdate) OnPosUpdate(*this, Pos_);
}

void TGameMenuWindow::Draw() {
  if (State_ == TMenuWindowState::Hidden || !OmgImgList) return;
  OmgImgList->Draw(OmgImgList->Find(WindowImg), Pos_.X, Pos_.Y, 0);
}

}  // namespace karvo
