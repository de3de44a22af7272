/*
 * Tracks whether the mouse is over the box, toggles it on a left press and picks the matching
 * frame; presses carry no position, so they rely on the highlight left by the last MouseMove.
 */
#include "ui/GameCheckBox.h"

#include "audio/Sound.h"
#include "ui/DrawnWidgets.h"

namespace karvo {

void TGameCheckBox::SetEnabled(bool enabled) {
  Enabled_ = enabled;
  // With the highlight gone, a press does nothing until another move lands on the box.
  Highlighted_ = false;
}

void TGameCheckBox::MouseMove(int x, int y) {
  if (!Enabled_) return;
  const bool was = Highlighted_;
  Highlighted_ = x >= Left + HitRect_.Left && x <= Left + HitRect_.Right && y >= Top + HitRect_.Top &&
                 y <= Top + HitRect_.Bottom;
  if (!Highlighted_) return;
  if (HandPointer) HandPointer->Request();
  if (!was) PlaySound("buttonhighlight");
}

void TGameCheckBox::MouseDown(TMouseButton button) {
  if (!Enabled_ || button != TMouseButton::mbLeft || !Highlighted_) return;
  Checked = DisableManualUncheck ? true : !Checked;
  PlaySound("click");
  if (OnClick) OnClick(*this);
}

int TGameCheckBox::CurrentFrame() const {
  if (!Enabled_) return 4;  // the last frame of the picture
  // Checked adds 2 and highlighted adds 1, so a checked box under the mouse uses frame 3.
  return (Checked ? 2 : 0) + (Highlighted_ ? 1 : 0);
}

void TGameCheckBox::Draw() {
  NoteDrawnWidget(ImageName,
                  {Left + HitRect_.Left, Top + HitRect_.Top, Left + HitRect_.Right, Top + HitRect_.Bottom},
                  true, Enabled_);
  if (!OmgImgList) return;
  OmgImgList->Draw(OmgImgList->Find(ImageName), Left, Top, CurrentFrame());
}

}  // namespace karvo
