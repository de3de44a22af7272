/*
 * Counts services in a row at one station kind and, from the second on, floats the count and its
 * money over the station and reports the money.
 */
#include "rules/SpotCombo.h"

namespace karvo {

namespace {
// The "ComboText" caption of each station kind.
int CaptionFrame(TSpotKind kind) {
  switch (kind) {
    case skFlower:
      return 1;
    case skAccessories:
      return 2;
    default:
      return 0;
  }
}
}  // namespace

TSpotCombo::TSpotCombo() {
  SetupComboCountScore(CountScore_);
  SetupComboMoneyScore(MoneyScore_);
}

void TSpotCombo::BindScores() {
  // Both pointers can be set after construction, so they are copied again before each Show and
  // Draw.
  for (TFloatingScore* s : {&CountScore_, &MoneyScore_}) {
    s->OmgImgList = OmgImgList;
    s->GraphNumberComp = GraphNumberComp;
  }
}

void TSpotCombo::CountService(TSpotKind kind, TPoint comboPos) {
  if (kind != skVase && kind != skFlower && kind != skAccessories) return;
  if (kind != LastKind_) {
    Count_ = 1;
    LastKind_ = kind;
    return;
  }
  ++Count_;
  // Count_ is 1 here if ManagerArrived has just zeroed it; the next service makes it 2 and pays 2
  // * 10 + 5 = 25.
  if (Count_ < 2) return;
  const int money = ComboMoney(Count_);
  BindScores();
  CountScore_.SignImgIdx = CaptionFrame(kind);
  CountScore_.Show(comboPos.X, comboPos.Y, Count_);
  MoneyScore_.Show(comboPos.X + kMoneyOffset.X, comboPos.Y + kMoneyOffset.Y, money);
  if (OnNewComboMoney) OnNewComboMoney(*this, money);
}

void TSpotCombo::ManagerArrived(TSpotKind kind) {
  if (kind == LastKind_) return;
  Count_ = 0;
  // Kinds that CountService ignores are stored too, so a detour there restarts the count.
  LastKind_ = kind;
}

void TSpotCombo::Draw() {
  BindScores();
  CountScore_.Draw();
  MoneyScore_.Draw();
}

void TSpotCombo::Reset() {
  Count_ = 0;
  LastKind_ = skNone;
  CountScore_.Reset();
  MoneyScore_.Reset();
}

}  // namespace karvo
