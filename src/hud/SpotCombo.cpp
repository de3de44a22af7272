/*
 * Turns the counter's answer for each service into two floating scores, the count and the money,
 * and reports the money to the listener. The image and number pointers are handed to both scores
 * before every show and draw, so they may be assigned after construction.
 */
#include "hud/SpotCombo.h"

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
  for (TFloatingScore* s : {&CountScore_, &MoneyScore_}) {
    s->OmgImgList = OmgImgList;
    s->GraphNumberComp = GraphNumberComp;
  }
}

void TSpotCombo::CountService(TSpotKind kind, TPoint comboPos) {
  const int money = Counter_.CountService(kind);
  // Zero means the service earned no combo, so no score is shown and no event fires.
  if (money == 0) return;
  BindScores();
  CountScore_.SignImgIdx = CaptionFrame(kind);
  CountScore_.Show(comboPos.X, comboPos.Y, Count());
  MoneyScore_.Show(comboPos.X + kMoneyOffset.X, comboPos.Y + kMoneyOffset.Y, money);
  if (OnNewComboMoney) OnNewComboMoney(*this, money);
}

void TSpotCombo::Draw() {
  BindScores();
  CountScore_.Draw();
  MoneyScore_.Draw();
}

void TSpotCombo::Reset() {
  Counter_.Reset();
  CountScore_.Reset();
  MoneyScore_.Reset();
}

}  // namespace karvo
