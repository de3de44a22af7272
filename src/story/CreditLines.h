#pragma once
// TCreditLines: the credit roll inside the credits window. Lines rise one pixel a tick from
// MaxVertPos (measured down from Top) and leave at the top; each new line starts once the one
// before has risen LineGap pixels, so lines run LineGap - 1 pixels apart. A line fades in from
// StartingAlpha and fades out over its last LineGap pixels. Titles are yellow and a little
// larger than the white name lines; every line is centred in HorzAreaWidth. All 35 slots run
// through, the empty ones after the list as well, which leaves a pause; when the last slot has
// gone the roll starts again by itself.
//
// The window that shows the roll calls Restart when it opens, places Left and Top, and calls
// Draw every tick. The list itself is the game's (Refill).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "render/GlobalGameText.h"
#include "render/OmegaImageList.h"

namespace karvo {

class TCreditLines {
 public:
  static constexpr int kSlotCount = 35;
  static constexpr size_t kMaxTextLength = 40;
  static constexpr uint8_t kNameLine = 0;
  static constexpr uint8_t kTitleLine = 1;
  static constexpr double kNameSize = 0.6;
  static constexpr double kTitleSize = 0.7;

  struct TSlot {
    bool Active = false;
    std::string Text;          // at most kMaxTextLength characters
    uint8_t Kind = kNameLine;  // kTitleLine, else a name line
    float VertPos = 0;         // height below Top
    int Alpha = 0;
  };
  struct TCredit {
    std::string_view Text;
    uint8_t Kind;
  };

  TCreditLines();

  TOmegaImageList* OmgImgList = nullptr;
  TGlobalGameText* GlobGameText = nullptr;  // draws the lines; nullptr draws nothing
  int Left = 0;
  int Top = 0;
  int HorzAreaWidth = 326;  // each line is centred in this width
  int MaxVertPos = 275;     // where a line starts, below Top
  int LineGap = 20;
  int StartingAlpha = 55;
  int MaxAlpha = 255;

  // Fills the next slot (the last one again once all are filled) with the first 40 characters.
  void AddLine(std::string_view text, uint8_t kind);
  // Every slot cleared to the start of the roll, then the game's credit list added.
  void Refill();
  // A fresh roll: Refill, and the first line starts.
  void Restart();
  bool AllInactive() const;
  // One tick: every running line rises and fades, the next one starts when due, then they draw.
  void Draw();

  int Count() const { return Count_; }
  // Slot 1..35; anything else reads as an empty slot.
  const TSlot& Slot(int n) const;

  // The game's credit list, in order.
  static std::span<const TCredit> CreditList();

 private:
  std::array<TSlot, kSlotCount> Slots_{};
  int Count_ = 0;
};

}  // namespace karvo
