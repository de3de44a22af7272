/*
 * Gathers the widgets drawn in a frame into whichever list is registered, and finds one again by
 * picture name; the registered pointer is not owned, so its list must outlive the registration.
 */
#include "ui/DrawnWidgets.h"

#include <algorithm>

namespace karvo {

namespace {
TDrawnWidgets* gDrawnWidgets = nullptr;
}

void TDrawnWidgets::Add(std::string_view name, TRect rect, bool visible, bool enabled) {
  if (Count_ >= kCapacity) {
    ++Dropped_;
    return;
  }
  TDrawnWidget& w = Items_[static_cast<size_t>(Count_++)];
  const size_t n = std::min(name.size(), TDrawnWidget::kNameCapacity);
  std::copy_n(name.data(), n, w.NameChars.data());
  // Slots are reused after Clear, and Name() reads up to this terminator.
  w.NameChars[n] = '\0';
  w.Rect = rect;
  w.Visible = visible;
  w.Enabled = enabled;
}

const TDrawnWidget* TDrawnWidgets::FindClickable(std::string_view name, int k) const {
  if (k < 1) return nullptr;
  for (int i = 0; i < Count_; ++i) {
    const TDrawnWidget& w = Items_[static_cast<size_t>(i)];
    // k drops only on a match, so k = 2 passes over the first match and returns the second.
    if (w.Visible && w.Enabled && w.Name() == name && --k == 0) return &w;
  }
  return nullptr;
}

void SetDrawnWidgets(TDrawnWidgets* list) { gDrawnWidgets = list; }
TDrawnWidgets* DrawnWidgets() { return gDrawnWidgets; }

void NoteDrawnWidget(std::string_view name, TRect rect, bool visible, bool enabled) {
  if (gDrawnWidgets != nullptr) gDrawnWidgets->Add(name, rect, visible, enabled);
}

}  // namespace karvo
