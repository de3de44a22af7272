#pragma once
// The manager's task order: up to nine tasks carried out strictly in the order they were given.
// Task 1 is the current one. Badges numbered 1..9 over the floor show the pending tasks.
#include <array>

#include "common/FloorTypes.h"

namespace karvo {

struct TManagerTask {
  bool Used = false;            // not yet arrived at
  TPointReal Dest;              // where she stands to work (her position, the top-left of her picture)
  TSpotKind SpotKind = skNone;  // skQueue stands for the cash register
  int SpotIdx = 0;              // the spot's Tag; 1 for the cash register, 0 for tables
  int ModelIdx = 0;             // the customer concerned, 0 for none
  bool Arrived = false;
};

class TManagerTaskOrder {
 public:
  static constexpr int kCapacity = 9;

  int Count() const { return Count_; }
  bool IsFull() const { return Count_ >= kCapacity; }
  bool Empty() const { return Count_ == 0; }
  // Task 1..Count(); task 1 is the current one.
  TManagerTask& Task(int i) { return Tasks_[i - 1]; }
  const TManagerTask& Task(int i) const { return Tasks_[i - 1]; }
  TManagerTask& Current() { return Tasks_[0]; }
  const TManagerTask& Current() const { return Tasks_[0]; }

  // A spot already waiting in the order is not queued again, except the drink and magazine
  // tables, which may come back as long as not twice in a row.
  bool WouldIgnore(TSpotKind kind, int spotIdx) const;
  // Appends a task; false when it is ignored or the order is full.
  bool Add(const TManagerTask& task);
  // Drops task 1 and moves the others up.
  void PopFront();
  void Clear();

 private:
  std::array<TManagerTask, kCapacity> Tasks_{};
  int Count_ = 0;
};

}  // namespace karvo
