#pragma once
// The one-line text entry a new profile's name is typed into. It takes typed characters one at
// a time, keeps at most twelve of them, and builds each frame what is drawn: the text's end as
// far as it fits the entry's width, and a blinking caret after it.
//
// Rules:
// - Letters are taken in capitals as they are typed; only space, 0..9 and A..Z are kept. A
//   thirteenth character is refused with the sound "spotclicked". Backspace removes the last
//   character. Anything else is ignored without a notice.
// - Return confirms, but only a text that is not blank (empty or spaces only).
// - The caret starts visible and toggles every BlinkInterval milliseconds of frames.
// - The stored text is never cut for drawing: only DisplayText loses its first characters.
#include <functional>
#include <string>
#include <string_view>

#include "render/GlobalGameText.h"

namespace karvo {

class TNameInput {
 public:
  static constexpr std::size_t kMaxLength = 12;

  TGlobalGameText* GlobGameText = nullptr;  // draws; without one nothing is drawn or measured
  TGameFontKind FontKind = fkAirstripNormal;
  int Left = -999, Top = -999;  // -999 until the name window places the entry
  int BlinkInterval = 350;      // ms
  double LetterSizeRatio = 0.95;
  int MaxPrintEntryPixelLength = 285;

  std::function<void()> OnEntryChange;
  std::function<void()> OnEntryConfirmed;

  void SetText(std::string_view text) { Text_ = std::string(text); }
  void KeyPress(char c);
  bool IsBlank() const { return Text_.find_first_not_of(' ') == std::string::npos; }
  // One frame: the caret's blink and the text to draw.
  void UpdateDisplay();
  // DisplayText at (Left, Top), white.
  void Draw() const;

  const std::string& Text() const { return Text_; }
  const std::string& DisplayText() const { return DisplayText_; }
  bool CaretVisible() const { return CaretVisible_; }
  // The width DisplayText's letters take (0 without a text drawer).
  int MeasureWidth(std::string_view text) const;

 private:
  std::string Text_;
  std::string DisplayText_;
  bool CaretVisible_ = true;
  int BlinkTime_ = 0;
};

}  // namespace karvo
