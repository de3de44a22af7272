#pragma once
// A window picture that slides in from a screen edge, stays, and slides out again. It tells its
// owner where it is (OnPosUpdate, only on frames it moved) so the owner can place its buttons.
#include <functional>
#include <string>

#include "render/OmegaImageList.h"
#include "ui/Point.h"

namespace karvo {

// The direction of motion while showing.
enum TShowDir { sdToRight, sdToLeft, sdToDown, sdToUp };

enum class TMenuWindowState { Hidden, Showing, Shown, Hiding };

class TGameMenuWindow {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  std::string WindowImg;
  int Left = 220, Top = 140;  // the shown position
  int MoveStep = 90;
  // The hidden x for horizontal directions, the hidden y for vertical ones.
  int HidingXPos = -400, HidingYPos = -400;
  TShowDir ShowDir = sdToRight;
  bool ShownTimerEnabled = false;
  int ShownTimeToTriggerEvent = 5000;
  // What the window was opened for; the owner's business.
  std::string Tag;

  std::function<void(TGameMenuWindow&, TPoint newPos)> OnPosUpdate;
  std::function<void(TGameMenuWindow&)> OnStartShowing;
  std::function<void(TGameMenuWindow&)> OnShowingComplete;
  std::function<void(TGameMenuWindow&)> OnShownTimerReached;
  std::function<void(TGameMenuWindow&)> OnStartHiding;
  std::function<void(TGameMenuWindow&)> OnHidingComplete;

  void Show();
  void Hide();
  void ResetHidden();
  // One frame of motion and of the shown timer.
  void Update();
  void Draw();

  TMenuWindowState State() const { return State_; }
  TPoint Position() const { return Pos_; }
  int ShownTime() const { return ShownTime_; }

 private:
  bool Horizontal() const { return ShowDir == sdToRight || ShowDir == sdToLeft; }

  TMenuWindowState State_ = TMenuWindowState::Hidden;
  TPoint Pos_{};
  int ShownTime_ = 0;
  bool ShownEventFired_ = false;
};

}  // namespace karvo
