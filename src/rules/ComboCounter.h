#pragma once
// TComboCounter: money for serving the same kind of station several times in a row. The
// manager's trips decide what "in a row" means: any trip to another kind of place ends the
// combo. Services by the assistants are not counted and do not break it. The floor shows each
// combo through TSpotCombo.
#include "common/FloorTypes.h"

namespace karvo {

class TComboCounter {
 public:
  static constexpr int kMoneyPerCount = 10;
  static constexpr int kMoneyBase = 5;

  // A service started by the manager or a mini-game at a vase, flower or accessories station.
  // Returns the combo money it earns: count * 10 + 5 from the second service in a row on, else 0.
  int CountService(TSpotKind kind);
  // The manager reached a place of this kind.
  void ManagerArrived(TSpotKind kind);
  void Reset();

  int Count() const { return Count_; }
  TSpotKind LastKind() const { return LastKind_; }

  // The money of combo count `count` (0 below 2).
  static int ComboMoney(int count) { return count >= 2 ? count * kMoneyPerCount + kMoneyBase : 0; }

 private:
  int Count_ = 0;
  TSpotKind LastKind_ = skNone;
};

}  // namespace karvo
