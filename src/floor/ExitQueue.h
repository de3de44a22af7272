#pragma once
// TExitQueue: the four places in front of the cash register and the waiting list behind them.
// Slot 1 is the front of the queue, the one nearest the register. A served customer who finds the
// four slots taken is put on the waiting list and gets the next slot that frees, in order of
// arrival. The queue only books places and reports moves; the customers walk by themselves.
#include <array>
#include <functional>

#include "common/FloorTypes.h"

namespace karvo {

class TExitQueue {
 public:
  static constexpr int kSlotCount = 4;
  static constexpr int kWaitingCount = 20;

  // Customer `modelIdx` moves up to slot `slotIdx` (1..4) at `pos`.
  using TReposition = std::function<void(TExitQueue&, int modelIdx, TPointReal pos, int slotIdx)>;

  int QueueGap = 66;       // pixels between two slots
  bool FlipQueue = false;  // the register stands on the left: the queue grows to the right
  TReposition OnModelReposition;

  void SetHead(TPointReal head) { Head_ = head; }
  TPointReal HeadPoint() const { return Head_; }
  // Where slot 1..4 stands; (-999, -999) for any other number.
  TPointReal SlotPos(int slotIdx) const;

  // The first empty slot for customer `modelIdx`, recorded and its position returned; her own
  // slot again if she already has one; (-999, -999) when all four are taken.
  TPointReal BookFreeSlot(int modelIdx);
  // Puts her at the end of the waiting list; true when she was listed already (nothing changes).
  bool AddWaiting(int modelIdx);
  int FirstWaiting() const { return Waiting_[0]; }  // 0 when nobody waits
  void RemoveFirstWaiting();
  void RemoveWaiting(int modelIdx);
  bool IsWaiting(int modelIdx) const;
  int WaitingCount() const;
  int WaitingAt(int i) const { return i >= 0 && i < kWaitingCount ? Waiting_[static_cast<size_t>(i)] : 0; }

  // The customer in the first occupied slot, 0 when the slots are empty.
  int Head() const;
  bool AnyoneQueued() const { return Head() != 0; }
  bool HasFreeSlot() const;
  // The customer in slot 1..4 (0 when empty or out of range).
  int SlotModel(int slotIdx) const;
  // Her slot 1..4, or 0.
  int SlotOf(int modelIdx) const;
  // Empties her slot; the others stay where they are until Compact.
  void LeaveSlot(int modelIdx);
  // Packs the occupied slots toward slot 1, keeping their order, and reports every occupied slot
  // through OnModelReposition.
  void Compact();
  void Clear();

 private:
  TPointReal Head_{};
  std::array<int, kSlotCount> Slots_{};
  std::array<int, kWaitingCount> Waiting_{};
};

}  // namespace karvo
