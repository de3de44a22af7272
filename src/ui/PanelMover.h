#pragma once
// Slides a panel (a bar at a screen edge) between its hidden and shown positions. It draws
// nothing itself: every frame it reports its position (OnPosUpdate), and the owner places the
// panel's pictures and buttons there.
#include <functional>

#include "ui/Point.h"

namespace karvo {

enum class TPanelState { Hidden, Showing, Shown, Hiding };

class TPanelMover {
 public:
  int Left = 0, Top = 0;          // shown position
  int HideLeft = 0, HideTop = 0;  // hidden position
  int HorzStep = 0, VertStep = 1;

  std::function<void(TPanelMover&, TPoint pos)> OnPosUpdate;
  std::function<void(TPanelMover&)> OnShowingCompleted;
  std::function<void(TPanelMover&)> OnHidingCompleted;

  void Show();
  void Hide();
  // Every frame the owning scene draws.
  void Update();
  // The current position; (-999, -999) while hidden, so whatever is placed from it is off screen.
  TPoint Position() const;
  TPanelState State() const { return State_; }

 private:
  TPanelState State_ = TPanelState::Hidden;
  TPoint Pos_{0, 0};
};

}  // namespace karvo
