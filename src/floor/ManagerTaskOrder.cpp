/*
 * Keeps waiting tasks packed at the front of a fixed array, refusing repeats on entry and closing
 * the gap on removal.
 */
#include "floor/ManagerTaskOrder.h"

namespace karvo {

bool TManagerTaskOrder::WouldIgnore(TSpotKind kind, int spotIdx) const {
  if (Count_ == 0) return false;
  const TManagerTask& last = Tasks_[Count_ - 1];
  if (last.SpotKind == kind && last.SpotIdx == spotIdx) return true;
  // Tables leave before the full search, so drink, magazine, drink can wait together; drink
  // straight after drink was refused above.
  if (kind == skTableDrink || kind == skTableMagazine) return false;
  for (int i = 0; i < Count_; ++i)
    if (Tasks_[i].SpotKind == kind && Tasks_[i].SpotIdx == spotIdx) return true;
  return false;
}

bool TManagerTaskOrder::Add(const TManagerTask& task) {
  if (IsFull() || WouldIgnore(task.SpotKind, task.SpotIdx)) return false;
  Tasks_[Count_++] = task;
  return true;
}

void TManagerTaskOrder::PopFront() {
  if (Count_ == 0) return;
  for (int i = 1; i < Count_; ++i) Tasks_[i - 1] = Tasks_[i];
  Tasks_[--Count_] = TManagerTask{};
}

void TManagerTaskOrder::Clear() {
  Tasks_.fill(TManagerTask{});
  Count_ = 0;
}

}  // namespace karvo
