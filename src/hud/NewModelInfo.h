#pragma once
// The new-customer window: before the day of a level that brings a kind of customer to the
// boutique for the first time, it drops in over the dimmed floor with her standing picture, her
// name, a "New customer!" plate and a slowly turning shine, and waits for OK.
//
// Rules:
// - Show(kind) with kind 0 shows nothing and answers false; any other kind is shown, also when
//   it has been introduced before (a replayed level introduces her again), and is marked as
//   introduced.
// - The window drops from TopHide to Top by MoveStepY per frame while it fades in by AlphaStep;
//   only once it rests there does the OK button take the mouse. OK lifts it back out, fading;
//   when it has gone, OnClose fires.
// - The kinds fall into two layouts (her picture on the left or on the right of the window),
//   which decide where the name and the plate go and which way the plate leans.
#include <array>
#include <cstdint>
#include <functional>

#include "common/ValueUpDown.h"
#include "effects/SparklingEffect.h"
#include "render/OmegaImageList.h"
#include "ui/GameButton.h"
#include "ui/MouseButton.h"

namespace karvo {

enum TNewModelInfoState { nmHidden, nmDropping, nmShown, nmLifting };

class TNewModelInfo {
 public:
  static constexpr int kKindCount = 17;

  TOmegaImageList* OmgImgList = nullptr;
  THandPointer* HandPointer = nullptr;
  int Left = 0, Top = 0;  // where the window rests when shown
  int TopHide = -200;     // its Y when hidden: it drops from here and lifts back to here
  int MoveStepY = 40;
  int AlphaStep = 25;

  // Asks for the kind's picture; fired on Show and again when the window has gone.
  std::function<void(uint8_t kind)> OnNewModelImageLoad;
  // The OK button was clicked: the window starts lifting out.
  std::function<void()> OnStartHiding;
  // The window has gone.
  std::function<void()> OnClose;

  TNewModelInfo();

  void Reset();
  bool Show(uint8_t kind);
  // One frame: moves, fades and draws; nothing while hidden.
  void Draw();
  void BindPictures();

  // Passed to the OK button only while the window rests.
  void MouseDownAt(int x, int y, TMouseButton button = TMouseButton::mbLeft);
  void MouseMoveAt(int x, int y);
  void MouseUpAt(int x, int y, TMouseButton button = TMouseButton::mbLeft);

  // The progress file's 17 flags, kind 1 first.
  std::array<bool, kKindCount> ModelKindIntroduced{};

  TNewModelInfoState State() const { return State_; }
  uint8_t Kind() const { return Kind_; }
  const char* PictureName() const { return PictureName_.data(); }
  int Y() const { return Y_; }
  int Alpha() const { return Alpha_; }
  double ShineAngle() const { return ShineAngle_; }
  double Sway() const { return Sway_.Value; }
  bool OkEnabled() const { return State_ == nmShown; }
  TGameButton& OkButton() { return OkButton_; }
  const TGameButton& OkButton() const { return OkButton_; }

 private:
  void Hide();
  void SetPictureName();

  TNewModelInfoState State_ = nmHidden;
  int Y_ = -200, TargetY_ = -200;
  int Alpha_ = 0, TargetAlpha_ = 0;
  double ShineAngle_ = 0;
  uint8_t Kind_ = 1;
  std::array<char, 16> PictureName_{};
  TGameButton OkButton_;
  TSparklingEffect Sparkles_;
  TValueUpDown Sway_;
};

}  // namespace karvo
