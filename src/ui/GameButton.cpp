/*
 * Turns the owner's mouse events into highlight, press and click state, and draws the picture
 * frame that state selects. A press inside sets Pressed_, and a release counts as a click only if
 * it is still set and the release also hits. Each handler returns early while the button is hidden
 * or disabled, leaving the state as it was.
 */
#include "ui/GameButton.h"

#include "audio/Sound.h"
#include "common/GameTime.h"
#include "ui/DrawnWidgets.h"

namespace karvo {

void TGameButton::BindPictures() {
  if (!OmgImgList) return;
  if (const TImageListItem* item = OmgImgList->Find(ImageName)) {
    Width = item->TileWidth;
    Height = item->TileHeight;
  }
}

// Both edges count: with no adjustment, Left 10 and Width 100 accept x from 10 to 110.
bool TGameButton::HitTest(int x, int y) const {
  return x >= Left + HitAdjust_.Left && x <= Left + Width + HitAdjust_.Right && y >= Top + HitAdjust_.Top &&
         y <= Top + Height + HitAdjust_.Bottom;
}

void TGameButton::MouseDown(int x, int y, TMouseButton button) {
  if (!Visible || !Enabled || button != TMouseButton::mbLeft) return;
  Pressed_ = false;
  Highlighted_ = HitTest(x, y);
  if (Highlighted_) {
    Pressed_ = true;
    if (OnMouseDown) OnMouseDown(*this);
    PlaySound("buttonclick");
  }
}

void TGameButton::MouseMove(int x, int y) {
  if (!Visible || !Enabled) return;
  // Comparing with the previous state limits the sound and callbacks to crossings, while the hand
  // pointer is requested on every move inside.
  const bool was = Highlighted_;
  Highlighted_ = HitTest(x, y);
  if (Highlighted_ && HandPointer) HandPointer->Request();
  if (Highlighted_ && !was) {
    if (OnActivate) OnActivate(*this);
    PlaySound("buttonhighlight");
  } else if (!Highlighted_ && was) {
    if (OnDeactivate) OnDeactivate(*this);
  }
}

void TGameButton::MouseUp(int x, int y, TMouseButton button) {
  if (!Visible || !Enabled || button != TMouseButton::mbLeft) return;
  Highlighted_ = HitTest(x, y);
  const bool click = Highlighted_ && Pressed_;
  // Cleared on a miss too, so a press that ends outside cannot pair with a later release.
  Pressed_ = false;
  if (click) {
    // The highlight stays off after a click until the mouse moves again.
    Highlighted_ = false;
    if (OnClick) OnClick(*this);
  }
}

int TGameButton::CurrentFrame() const {
  if (PushedAdjustEnabled) {
    if (!Enabled) return 2;
    return Highlighted_ ? 1 : 0;
  }
  if (!Enabled) return 3;  // a 1 x 3 picture clamps this to its last frame
  if (Highlighted_) return Pressed_ ? 2 : 1;
  return 0;
}

void TGameButton::Draw(double alphaFactor) {
  // Noted before the visibility check, so hidden buttons are listed too, and without the pushed
  // offset.
  NoteDrawnWidget(ImageName,
                  {Left + HitAdjust_.Left, Top + HitAdjust_.Top, Left + Width + HitAdjust_.Right,
                   Top + Height + HitAdjust_.Bottom},
                  Visible, Enabled);
  if (!Visible || !OmgImgList) return;
  int x = Left, y = Top;
  if (PushedAdjustEnabled && Pressed_) {
    x += PushedAdjX;
    y += PushedAdjY;
  }
  int alpha = RoundHalfEven(alphaFactor * 255.0);
  // Clamped before the narrowing cast: a factor of 1.2 gives 306, which would wrap to 50.
  alpha = alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha);
  OmgImgList->DrawColor(OmgImgList->Find(ImageName), x, y, 0, 0, 0, 1, 1, 255, 255, 255,
                        static_cast<uint8_t>(alpha), CurrentFrame(), 0);
}

}  // namespace karvo
