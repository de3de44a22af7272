/*
 * Edits the name key by key and rebuilds the string shown for it every frame. KeyPress changes
 * only the stored text, so an edit appears in Draw after the next UpdateDisplay.
 */
#include "ui/NameInput.h"

#include "audio/Sound.h"
#include "common/GameTime.h"

namespace karvo {

void TNameInput::KeyPress(char c) {
  // Done before the filter below, which accepts capitals only.
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c == 8) {
    if (!Text_.empty()) Text_.pop_back();
    if (OnEntryChange) OnEntryChange();
    return;
  }
  if (c == 13) {
    if (!IsBlank() && OnEntryConfirmed) OnEntryConfirmed();
    return;
  }
  if (c != ' ' && !(c >= '0' && c <= '9') && !(c >= 'A' && c <= 'Z')) return;
  if (Text_.size() >= kMaxLength)
    PlaySound("spotclicked");
  else
    Text_.push_back(c);
  // Also reached when a full entry refuses a character.
  if (OnEntryChange) OnEntryChange();
}

int TNameInput::MeasureWidth(std::string_view text) const {
  int width = 0;
  // The letters' own widths at the entry's scale, without spacing.
  for (char c : text) width += GameFontAdvance(FontKind, c, 0, LetterSizeRatio);
  return width;
}

void TNameInput::UpdateDisplay() {
  BlinkTime_ += kFrameStepMs;
  if (BlinkTime_ >= BlinkInterval) {
    BlinkTime_ = 0;
    CaretVisible_ = !CaretVisible_;
  }
  DisplayText_ = Text_;
  // Each pass drops at most one leading character, so the end being typed stays visible. The caret
  // is appended afterwards and is not counted in the width.
  for (std::size_t i = 0; i < Text_.size() && !DisplayText_.empty(); ++i)
    if (MeasureWidth(DisplayText_) > MaxPrintEntryPixelLength) DisplayText_.erase(0, 1);
  if (CaretVisible_) DisplayText_ += '|';
}

void TNameInput::Draw() const {
  if (!GlobGameText) return;
  GlobGameText->DrawText(Left, Top, DisplayText_, LetterSizeRatio, 0, 0, 255, 255, 255, 250);
}

}  // namespace karvo
