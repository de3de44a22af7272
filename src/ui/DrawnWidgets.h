#pragma once
// The buttons, check boxes and links one frame drew, in drawing order: what a player could
// click on that frame. Every widget notes itself as it draws, into the list the main form
// registers once (SetDrawnWidgets) and empties at the start of each frame; with no list
// registered nothing is noted. The list has a fixed capacity and copies the picture names, so a
// frame allocates nothing and a widget renamed after drawing still reads as it was drawn.
// Widgets past the capacity are dropped and counted.
#include <array>
#include <string_view>

#include "render/OmegaScreen.h"

namespace karvo {

struct TDrawnWidget {
  static constexpr size_t kNameCapacity = 47;
  std::array<char, kNameCapacity + 1> NameChars{};
  // Where it can be clicked, in game pixels (right and bottom exclusive).
  TRect Rect{};
  bool Visible = true;
  bool Enabled = true;
  std::string_view Name() const { return NameChars.data(); }
  int CentreX() const { return Rect.Left + Rect.Width() / 2; }
  int CentreY() const { return Rect.Top + Rect.Height() / 2; }
};

class TDrawnWidgets {
 public:
  static constexpr int kCapacity = 96;

  void Clear() {
    Count_ = 0;
    Dropped_ = 0;
  }
  // A name longer than the capacity is cut.
  void Add(std::string_view name, TRect rect, bool visible, bool enabled);
  int Count() const { return Count_; }
  int Dropped() const { return Dropped_; }
  const TDrawnWidget& At(int i) const { return Items_[static_cast<size_t>(i)]; }
  // The k-th (1-based) visible, enabled widget of that picture name, or nullptr.
  const TDrawnWidget* FindClickable(std::string_view name, int k) const;

 private:
  std::array<TDrawnWidget, kCapacity> Items_{};
  int Count_ = 0;
  int Dropped_ = 0;
};

void SetDrawnWidgets(TDrawnWidgets* list);
TDrawnWidgets* DrawnWidgets();
// What a widget calls from its Draw.
void NoteDrawnWidget(std::string_view name, TRect rect, bool visible, bool enabled);

}  // namespace karvo
