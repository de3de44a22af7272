#pragma once
// A picture button: frames normal, highlighted, pressed and disabled of one picture. The owning
// scene passes it mouse moves, presses and releases and draws it in its tick. A click needs the
// press and the release inside the button; moving out and back in between does not cancel it.
// Drawing notes the button's hit area in the frame's widget list (ui/DrawnWidgets.h).
#include <functional>
#include <string>

#include "render/OmegaImageList.h"
#include "ui/HandPointer.h"
#include "ui/MouseButton.h"

namespace karvo {

class TGameButton {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  THandPointer* HandPointer = nullptr;
  std::string ImageName;
  int Left = -999, Top = -999;  // -999 until a window places the button
  int Width = 100, Height = 50;
  int Tag = 0;
  int PushedAdjX = 2, PushedAdjY = 2;
  // Pictures with only normal, highlighted and disabled frames show the press by moving.
  bool PushedAdjustEnabled = false;
  bool Visible = true;
  bool Enabled = true;

  std::function<void(TGameButton&)> OnClick;
  std::function<void(TGameButton&)> OnActivate;
  std::function<void(TGameButton&)> OnDeactivate;
  std::function<void(TGameButton&)> OnMouseDown;

  // Width and Height from the picture's frame size; nothing changes when it is not loaded.
  void BindPictures();
  // Edge adjustments of the hit area (left, top, right, bottom added to the edges).
  void SetHitAdjust(TRect adjust) { HitAdjust_ = adjust; }
  bool HitTest(int x, int y) const;

  void MouseDown(int x, int y, TMouseButton button);
  void MouseMove(int x, int y);
  // Only the left button completes a click (a right release while the left is held does not).
  void MouseUp(int x, int y, TMouseButton button = TMouseButton::mbLeft);
  void Draw(double alphaFactor);
  void DrawOpaque() { Draw(1.0); }

  bool Highlighted() const { return Highlighted_; }
  bool Pressed() const { return Pressed_; }
  // The frame Draw would use now (before the image list clamps it to the picture).
  int CurrentFrame() const;

 private:
  TRect HitAdjust_{};
  bool Highlighted_ = false;
  bool Pressed_ = false;
};

}  // namespace karvo
