/*
 * Books customers into the slots before the register, keeps the overflow in a waiting list and
 * packs both. A zero marks an empty cell in either array, so customer numbers start at 1. Leaving
 * a slot only opens a gap; Compact closes it and reports the positions. The waiting list stays
 * packed from the front, which lets FirstWaiting read cell 0. Nothing here moves a waiting
 * customer into a slot: the caller has to book her and take her off the list.
 */
#include "floor/ExitQueue.h"

#include <algorithm>

namespace karvo {

TPointReal TExitQueue::SlotPos(int slotIdx) const {
  if (slotIdx < 1 || slotIdx > kSlotCount) return {};
  // With a gap of 66, unflipped slot 4 stands on the head itself and slot 1 is 3 * 66 = 198 pixels
  // right of it; flipped, slot 1 is on the head.
  const int k = FlipQueue ? slotIdx - 1 : kSlotCount - slotIdx;
  return {Head_.X + k * QueueGap, Head_.Y};
}

TPointReal TExitQueue::BookFreeSlot(int modelIdx) {
  if (modelIdx <= 0) return {};
  if (const int own = SlotOf(modelIdx); own != 0) return SlotPos(own);
  for (int i = 0; i < kSlotCount; ++i) {
    if (Slots_[static_cast<size_t>(i)] == 0) {
      Slots_[static_cast<size_t>(i)] = modelIdx;
      return SlotPos(i + 1);
    }
  }
  return {};
}

bool TExitQueue::AddWaiting(int modelIdx) {
  if (modelIdx <= 0 || IsWaiting(modelIdx)) return true;
  for (int& w : Waiting_) {
    if (w == 0) {
      w = modelIdx;
      return false;
    }
  }
  // There are only 20 customers, so the list cannot be full of others.
  return false;
}

void TExitQueue::RemoveFirstWaiting() {
  std::shift_left(Waiting_.begin(), Waiting_.end(), 1);
  // The shift leaves the old number in the last cell, which would list that customer twice.
  Waiting_.back() = 0;
}

void TExitQueue::RemoveWaiting(int modelIdx) {
  if (modelIdx <= 0) return;
  const auto end = std::remove(Waiting_.begin(), Waiting_.end(), modelIdx);
  std::fill(end, Waiting_.end(), 0);
}

bool TExitQueue::IsWaiting(int modelIdx) const {
  return modelIdx > 0 && std::find(Waiting_.begin(), Waiting_.end(), modelIdx) != Waiting_.end();
}

int TExitQueue::WaitingCount() const {
  return static_cast<int>(std::count_if(Waiting_.begin(), Waiting_.end(), [](int w) { return w != 0; }));
}

int TExitQueue::Head() const {
  for (int m : Slots_)
    if (m != 0) return m;
  return 0;
}

bool TExitQueue::HasFreeSlot() const { return std::find(Slots_.begin(), Slots_.end(), 0) != Slots_.end(); }

int TExitQueue::SlotModel(int slotIdx) const {
  return slotIdx >= 1 && slotIdx <= kSlotCount ? Slots_[static_cast<size_t>(slotIdx - 1)] : 0;
}

int TExitQueue::SlotOf(int modelIdx) const {
  if (modelIdx <= 0) return 0;
  for (int i = 0; i < kSlotCount; ++i)
    if (Slots_[static_cast<size_t>(i)] == modelIdx) return i + 1;
  return 0;
}

void TExitQueue::LeaveSlot(int modelIdx) {
  if (modelIdx <= 0) return;
  for (int& m : Slots_)
    if (m == modelIdx) m = 0;
}

void TExitQueue::Compact() {
  const auto end = std::stable_partition(Slots_.begin(), Slots_.end(), [](int m) { return m != 0; });
  std::fill(end, Slots_.end(), 0);
  // Reports come after packing: {0, 7, 0, 9} becomes {7, 9, 0, 0}, then 7 is reported at slot 1
  // and 9 at slot 2.
  for (int i = 0; i < kSlotCount; ++i) {
    const int m = Slots_[static_cast<size_t>(i)];
    if (m != 0 && OnModelReposition) OnModelReposition(*this, m, SlotPos(i + 1), i + 1);
  }
}

void TExitQueue::Clear() {
  Slots_.fill(0);
  Waiting_.fill(0);
}

}  // namespace karvo
