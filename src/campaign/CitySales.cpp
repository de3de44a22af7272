// A still stand-in: the boutiques of slots 1 and 2 open, nothing moves or sells.
#include "campaign/CitySales.h"

#include <algorithm>

namespace karvo {

struct TCitySales::TImpl {
  TCitySalesDeps Deps;
  int City = 1;
  TProgressRec Open;
};

TCitySales::TCitySales(const TCitySalesDeps& deps) : Impl_(new TImpl{deps}) {}
TCitySales::~TCitySales() { delete Impl_; }

void TCitySales::BindPictures() {}
void TCitySales::SetCity(int city) { Impl_->City = std::clamp(city, 1, 6); }
int TCitySales::City() const { return Impl_->City; }
void TCitySales::ResetAll() { Impl_->Open.BoutiqueOpen = {}; }
void TCitySales::TakeOpenFlags(const TProgressRec& rec) { Impl_->Open.BoutiqueOpen = rec.BoutiqueOpen; }
void TCitySales::CopyOpenFlags(TProgressRec& rec) const { rec.BoutiqueOpen = Impl_->Open.BoutiqueOpen; }
void TCitySales::ResetForVisit() {}
void TCitySales::OfferMoney(int64_t) {}
void TCitySales::StartSales() {}
void TCitySales::StartRivalBuilding() {}
void TCitySales::FinishAllNow() {}
bool TCitySales::SalesRunningOrBuilding() const { return false; }
bool TCitySales::AnyBuilding() const { return false; }
bool TCitySales::IsOpen(int slot) const {
  if (slot <= 2) return slot >= 1;
  if (slot > 5) return false;
  return Impl_->Open.BoutiqueOpen[static_cast<size_t>(Impl_->City - 1)][static_cast<size_t>(slot - 3)];
}
bool TCitySales::IsBuilding(int) const { return false; }
bool TCitySales::AllBuyablesOpen() const { return IsOpen(3) && IsOpen(5); }
void TCitySales::ShowFirstVisitHint() {}
void TCitySales::ClearHighlights() {}
void TCitySales::MouseMove(int, int) {}
void TCitySales::StartFireworks() {}
void TCitySales::StopFireworks() {}
void TCitySales::DrawCity(int) {}
void TCitySales::DrawBanner() {}
void TCitySales::DrawPopUps() {}
void TCitySales::DrawFireworks() {}

std::array<TBoutiqueView, 5> TCitySales::Boutiques() const {
  std::array<TBoutiqueView, 5> out{};
  for (int s = 1; s <= 5; ++s) out[static_cast<size_t>(s - 1)] = {s, IsOpen(s), false, 0, 0};
  return out;
}

}  // namespace karvo
