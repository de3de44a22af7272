/*
 * Counts services in a row of one spot kind; a service of another kind starts a new run.
 */
#include "rules/ComboCounter.h"

namespace karvo {

int TComboCounter::CountService(TSpotKind kind) {
  if (kind != skVase && kind != skFlower && kind != skAccessories) return 0;
  if (kind != LastKind_) {
    Count_ = 1;
    LastKind_ = kind;
    return 0;
  }
  ++Count_;
  return ComboMoney(Count_);
}

// Arriving at a vase after flowers makes the next vase service return ComboMoney(1), not 0.
void TComboCounter::ManagerArrived(TSpotKind kind) {
  if (kind == LastKind_) return;
  Count_ = 0;
  LastKind_ = kind;
}

void TComboCounter::Reset() {
  Count_ = 0;
  LastKind_ = skNone;
}

}  // namespace karvo
