#pragma once
// TSpotCombo: the combo as the floor shows it. The counting is TComboCounter's; from the second
// service in a row on, the count rises over the station with its kind's caption and the money
// beside it.
#include <functional>

#include "hud/FloatingScore.h"
#include "rules/ComboCounter.h"

namespace karvo {

class TSpotCombo {
 public:
  static constexpr TPoint kMoneyOffset{87, 16};  // the money beside the count

  TSpotCombo();

  TOmegaImageList* OmgImgList = nullptr;
  TGraphicalNumber* GraphNumberComp = nullptr;
  // Fires with count * 10 + 5 from the second service in a row on.
  std::function<void(TSpotCombo&, int newComboMoney)> OnNewComboMoney;

  // A service started by the manager or a mini-game at a vase, flower or accessories station;
  // comboPos is the station's combo point.
  void CountService(TSpotKind kind, TPoint comboPos);
  // The manager reached a place of this kind.
  void ManagerArrived(TSpotKind kind) { Counter_.ManagerArrived(kind); }
  void Draw();
  void Reset();

  int Count() const { return Counter_.Count(); }
  TSpotKind LastKind() const { return Counter_.LastKind(); }
  const TFloatingScore& CountScore() const { return CountScore_; }
  const TFloatingScore& MoneyScore() const { return MoneyScore_; }

 private:
  void BindScores();

  TComboCounter Counter_;
  TFloatingScore CountScore_, MoneyScore_;
};

}  // namespace karvo
