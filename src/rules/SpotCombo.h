#pragma once
// TSpotCombo: money for serving the same kind of station several times in a row. The manager's
// trips decide what "in a row" means: any trip to another kind of place ends the combo. Services
// by the assistants are not counted and do not break it.
#include <functional>

#include "common/FloorTypes.h"
#include "rules/FloatingScore.h"

namespace karvo {

class TSpotCombo {
 public:
  static constexpr int kMoneyPerCount = 10;
  static constexpr int kMoneyBase = 5;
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
  void ManagerArrived(TSpotKind kind);
  void Draw();
  void Reset();

  int Count() const { return Count_; }
  TSpotKind LastKind() const { return LastKind_; }
  const TFloatingScore& CountScore() const { return CountScore_; }
  const TFloatingScore& MoneyScore() const { return MoneyScore_; }

  // The money of combo count `count` (0 below 2).
  static int ComboMoney(int count) { return count >= 2 ? count * kMoneyPerCount + kMoneyBase : 0; }

 private:
  void BindScores();

  int Count_ = 0;
  TSpotKind LastKind_ = skNone;
  TFloatingScore CountScore_, MoneyScore_;
};

}  // namespace karvo
