/*
 * Moves a panel one step per Update towards its shown or hidden position and reports where it is,
 * even in frames without motion. Show restarts from the hidden position, while Hide continues from
 * the current one.
 */
#include "ui/PanelMover.h"

#include "common/GameTime.h"

namespace karvo {

void TPanelMover::Show() {
  State_ = TPanelState::Showing;
  Pos_ = TPoint{HideLeft, HideTop};
}

void TPanelMover::Hide() { State_ = TPanelState::Hiding; }

void TPanelMover::Update() {
  if (State_ == TPanelState::Showing || State_ == TPanelState::Hiding) {
    const bool showing = State_ == TPanelState::Showing;
    // Both axes move every frame (no short-circuit), each stopping at its target.
    const bool xDone = StepTowards(Pos_.X, showing ? Left : HideLeft, HorzStep);
    const bool yDone = StepTowards(Pos_.Y, showing ? Top : HideTop, VertStep);
    if (xDone && yDone) {
      // Set before the handlers, which therefore see the final state, as does the position report
      // below.
      State_ = showing ? TPanelState::Shown : TPanelState::Hidden;
      if (showing && OnShowingCompleted) OnShowingCompleted(*this);
      if (!showing && OnHidingCompleted) OnHidingCompleted(*this);
    }
  }
  if (OnPosUpdate) OnPosUpdate(*this, Position());
}

TPoint TPanelMover::Position() const { return State_ == TPanelState::Hidden ? TPoint{} : Pos_; }

}  // namespace karvo
