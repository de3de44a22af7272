#pragma once
// A picture check box (frames: unchecked, unchecked highlighted, checked, checked highlighted,
// disabled). It toggles on a left press while the mouse is over it; the owner passes it moves
// and presses. Drawing notes its hit rectangle in the frame's widget list (ui/DrawnWidgets.h).
#include <functional>
#include <string>

#include "render/OmegaImageList.h"
#include "ui/HandPointer.h"
#include "ui/MouseButton.h"

namespace karvo {

class TGameCheckBox {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  THandPointer* HandPointer = nullptr;
  std::string ImageName;
  int Tag = 0;
  int Left = 0, Top = 0;
  // A box the player may only switch on (clicking a checked one keeps it checked).
  bool DisableManualUncheck = false;
  // Writing Checked directly changes nothing else: no sound, no event.
  bool Checked = false;

  std::function<void(TGameCheckBox&)> OnClick;

  bool Enabled() const { return Enabled_; }
  // Writing Enabled clears the highlight.
  void SetEnabled(bool enabled);
  // The hit rectangle as left, top, right, bottom relative to (Left, Top), bounds included.
  void SetHitRect(TRect rect) { HitRect_ = rect; }

  void MouseMove(int x, int y);
  void MouseDown(TMouseButton button);
  void Draw();

  bool Highlighted() const { return Highlighted_; }
  int CurrentFrame() const;

 private:
  bool Enabled_ = true;
  bool Highlighted_ = false;
  TRect HitRect_{0, 0, 30, 15};
};

}  // namespace karvo
