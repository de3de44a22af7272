#pragma once
// TBoutiques: the five boutiques of every city, which are open and which are being built, and
// how the shown city's are drawn: the shop pictures (the player's unbought ones faint, the
// rival's unbuilt one not at all), the chains' logos, the stars with their sales counters, and
// the price and status pop-ups of the buildable slots.
//
// Slots 1 and 2 are always open. The player's slots 3 and 5 open by being built once the
// player's rivalry money reaches their price (OfferMoney); the rival's slot 4 is built when the
// city's rival level is first won. Only the open flags of slots 3..5 are kept in the profile.
#include <array>
#include <functional>
#include <string>

#include "campaign/JackpotScore.h"
#include "campaign/SalesPopper.h"
#include "campaign/SalesTables.h"
#include "common/ValueUpDown.h"
#include "profiles/ProgressRec.h"

namespace karvo {

class TOmegaImageList;
class TSFXPlayer;
class TGlobalGameText;
class THandPointer;

class TBoutiques {
 public:
  TBoutiques();

  TOmegaImageList* OmgImgList = nullptr;
  TSFXPlayer* Sounds = nullptr;
  TGlobalGameText* GlobGameText = nullptr;
  THandPointer* HandPointer = nullptr;

  int CountIncNormal = 3;  // step of the sales counters
  int NotBoughtAlpha = 140;
  int HighlightedAlpha = 220;
  int AlphaStep = 9;
  int PopInfoMaxAlpha = 225;
  int PopInfoAlphaStep = 30;
  int PopInfoFirstShowInterval = 4500;  // ms

  // Slot 3 or 5 of the shown city has become affordable.
  std::function<void(int slot)> OnJasmineBoutiqueBuyable;

  void BindPictures();
  int CityIdx() const { return City_; }
  void SetCity(int city);

  // A new profile: slots 1 and 2 of every city open, the others closed and not building.
  void ResetAll();
  void TakeOpenFlags(const TProgressRec& rec);
  void CopyOpenFlags(TProgressRec& rec) const;

  // Raises OnJasmineBoutiqueBuyable for each of slots 3 and 5 of the shown city that is not
  // open or building and whose price `money` reaches.
  void OfferMoney(int64_t money);
  void StartBuilding(int slot);
  void FinishBuilding(int slot);
  void CancelBuilding(int slot);  // stays open, the status pop-up goes at once
  bool AnyBuilding() const;
  bool AllBuyablesOpen() const;
  bool IsOpen(int slot) const;
  bool IsBuilding(int slot) const;

  TJackpotScore& Counter(int slot) { return Counters_[Index(slot)]; }
  const TJackpotScore& Counter(int slot) const { return Counters_[Index(slot)]; }
  void AddSales(int slot, int money);
  void SnapCounters();
  void ResetCounters();

  // No level of the city won yet: both unbought slots light up and show their prices for
  // PopInfoFirstShowInterval, whatever the pointer does meanwhile.
  void ShowFirstVisitHint();
  bool HintRunning() const { return HintOn_; }
  void ClearHighlights();
  void MouseMove(int x, int y);
  // Pop-ups and highlights back to rest, no hint (a new visit).
  void ResetView();

  // The shop pictures and logos.
  void Draw();
  // The stars, the "sales" labels and the counters of the open slots.
  void DrawScores();
  // The price pop-ups of the unbought slots 3 and 5 and the status pop-ups of slots 3..5.
  void DrawPopUps();

  // What a test reads of a slot of the shown city.
  int Alpha(int slot) const { return View_[Index(slot)].Alpha; }
  int PriceAlpha(int slot) const { return View_[Index(slot)].PriceAlpha; }
  int StatusAlpha(int slot) const { return View_[Index(slot)].StatusAlpha; }
  bool Highlighted(int slot) const { return View_[Index(slot)].Highlighted; }

 private:
  struct TState {
    bool Open = false;
    bool Building = false;
  };
  // How the shown city's slot looks now.
  struct TView {
    bool Highlighted = false;
    int Alpha = 140, AlphaTarget = 140;
    int PriceAlpha = 0, PriceAlphaTarget = 0;
    int StatusAlpha = 0, StatusAlphaTarget = 0;
  };
  static size_t Index(int slot);
  TState& State(int slot) { return States_[static_cast<size_t>(City_ - 1)][Index(slot)]; }
  const TState& State(int slot) const { return States_[static_cast<size_t>(City_ - 1)][Index(slot)]; }
  void DrawPrice(int slot, int x, int y, int alpha);

  int City_ = 1;
  std::array<std::array<TState, kBoutiqueSlots>, kSalesCities> States_{};
  std::array<TView, kBoutiqueSlots> View_{};
  std::array<TJackpotScore, kBoutiqueSlots> Counters_{};
  std::array<TValueUpDown, kBoutiqueSlots> Sway_{};
  std::array<TSalesPopper, 2> PricePop_{};   // slots 3 and 5
  std::array<TSalesPopper, 3> StatusPop_{};  // slots 3..5
  bool HintOn_ = false;
  int HintTimer_ = 0;
  // "Shop_<Country>_<slot>" of every city, and the "$<price>" texts, made once.
  std::array<std::array<std::string, kBoutiqueSlots>, kSalesCities> ShopNames_;
  std::array<std::array<std::string, 2>, kSalesCities> PriceTexts_;
};

}  // namespace karvo
