#pragma once
// The loading bar of the menu: one step per picture of the main set (and per lazy picture),
// a fill that grows with the count, and a pulsing "loading" / "ready" text.
#include <functional>

#include "common/ValueUpDown.h"

namespace karvo {

class TOmegaImageList;

enum class TLoadingBarState { Shown, Hiding, Hidden };

class TLoadingBar {
 public:
  TLoadingBar();

  TOmegaImageList* OmgImgList = nullptr;
  int HideTop = 652;
  int HideStep = 2;  // pixels per frame while hiding
  // Pictures in the Images folder plus one for "MenuBG", the first lazy picture.
  int ImageCountToLoad = 0;
  int FillWidth = 0, FillHeight = 0;
  // Fires at every step that reaches or passes the end (again for later lazy pictures).
  std::function<void(TLoadingBar&)> OnLoadingFinished;

  int Left() const { return Left_; }
  int Top() const { return Top_; }
  // The bar is drawn where Left and Top were last written.
  void SetLeft(int value);
  void SetTop(int value);

  void Step();
  void StartHide();
  bool IsHidingOrHidden() const { return State_ != TLoadingBarState::Shown; }
  TLoadingBarState State() const { return State_; }
  // FillWidth and FillHeight from the frame size of "LoadingBarFill".
  void BindPictures();
  void Draw();

  int LoadedCount() const { return LoadedCount_; }
  bool LoadingFinished() const { return LoadingFinished_; }
  // All but the last step are done: the menu then makes the last one itself if it never comes.
  bool LoadingMinusOneFinished() const { return LoadingMinusOneFinished_; }
  // The width of the fill drawn now.
  int FillShown() const;
  int DrawX() const { return DrawX_; }
  int DrawY() const { return DrawY_; }

 private:
  int Left_ = 604, Top_ = 652;
  int DrawX_ = 604, DrawY_ = 652;
  int LoadedCount_ = 0;
  bool LoadingFinished_ = false;
  bool LoadingMinusOneFinished_ = false;
  TLoadingBarState State_ = TLoadingBarState::Shown;
  TValueUpDown FinishedPulser_;
  TValueUpDown WaitingPulser_;
};

}  // namespace karvo
