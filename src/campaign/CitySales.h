#pragma once
// The business of the city map: the five boutiques of the shown city (three of the player's
// chain, slots 1, 3 and 5; two of the rival's, slots 2 and 4), the shoppers queuing at their
// doors, the cash pop-ups, the building sites of the player's two further boutiques and the
// rival's second one, the rolling sales counters, the "business" banner, and the city's moving
// decoration (traffic, clouds, the zeppelin, the city's own effects, the fireworks of a won
// city). The city map scene owns one and tells it what happens; it tells the scene back only
// through its events.
//
// Only the open flags of slots 3..5 outlive a visit (the progress record keeps them); waves,
// counters and building sites live while the city map shows. Every draw call also advances its
// part by one frame of the game's fixed step.
//
// A purchase adds to its boutique's counter and to its side of the rivalry (OnSales): slots 1, 3
// and 5 are the player's, 2 and 4 the rival's. A wave cut short (FinishAllNow) adds the rest of
// its money at once, the shoppers that had not come yet at random kinds of their class.
#include <array>
#include <functional>

#include "campaign/CampaignRules.h"
#include "profiles/ProgressRec.h"

namespace karvo {

class TOmegaImageList;
class TOmegaScreen;
class TSFXPlayer;
class TGlobalGameText;
class THandPointer;

struct TCitySalesDeps {
  TOmegaImageList* Images = nullptr;
  TOmegaScreen* Screen = nullptr;
  TSFXPlayer* Sounds = nullptr;  // nullptr: silent
  TGlobalGameText* Font = nullptr;
  THandPointer* HandPointer = nullptr;
};

// What the harness reports of one boutique slot.
struct TBoutiqueView {
  int Slot = 1;
  bool Open = false;
  bool Building = false;
  int Sales = 0;     // this visit's sales counter (its target)
  int Queue = 0;     // shoppers standing at the door now
};

class TCitySales {
 public:
  explicit TCitySales(const TCitySalesDeps& deps);
  ~TCitySales();
  TCitySales(const TCitySales&) = delete;
  TCitySales& operator=(const TCitySales&) = delete;

  // ---- events
  // A purchase (or a finished wave's rest, all at once) for one side of the rivalry.
  std::function<void(TRivalBarKind side, int money)> OnSales;
  // The player's boutique 5 has finished building (the boutiques objective is met).
  std::function<void()> OnLastBoutiqueBuilt;
  // Every wave is done and nothing is being built: the map is still again.
  std::function<void()> OnBusinessStopped;

  // Once the pictures are in: sizes and frame counts.
  void BindPictures();
  // The shown city (1..6); every city-dependent part follows it.
  void SetCity(int city);
  int City() const;
  // A new profile: slots 1 and 2 of every city open, the others closed and not building.
  void ResetAll();
  // The open flags of slots 3..5 of every city, from and into the progress record.
  void TakeOpenFlags(const TProgressRec& rec);
  void CopyOpenFlags(TProgressRec& rec) const;

  // Entering the city map: no shoppers, cars or pop-ups, counters 0, the banner hidden; the
  // building sites placed for the city.
  void ResetForVisit();
  // The player's shown rivalry money: a buyable boutique whose price it reaches starts building.
  void OfferMoney(int64_t shownMoney);
  // After a level's first win: every open boutique that is not building gets its wave.
  void StartSales();
  // The rival's second boutique (slot 4) starts rising.
  void StartRivalBuilding();
  // A boutique of the shown city (slot 3..5, not open) starts rising now: what OfferMoney does
  // for an affordable one and StartRivalBuilding for slot 4.
  void StartBuilding(int slot);
  // The rival unlock noted during a win, consumed on the next entry to the city map.
  bool RivalBuildPending = false;
  // Finishes every building site and wave at once, adding the rest of the money.
  void FinishAllNow();
  // A wave is under way or a boutique is being built.
  bool SalesRunningOrBuilding() const;
  bool AnyBuilding() const;
  bool IsOpen(int slot) const;
  bool IsBuilding(int slot) const;
  // Both buyable boutiques of the shown city are open.
  bool AllBuyablesOpen() const;
  // No level of the city is won yet: the buyable boutiques show their prices for a while.
  void ShowFirstVisitHint();
  void ClearHighlights();
  // The pointer over a buyable boutique highlights it and shows its price.
  void MouseMove(int x, int y);
  // The city's fireworks of a won city.
  void StartFireworks();
  void StopFireworks();

  // ---- drawing, in the city map's order
  // Clouds, cars, effects, building sites, boutiques, stars and sales, shoppers, cash pop-ups,
  // the zeppelin and the effects over them (with the winter layer when `season` is 3).
  void DrawCity(int season);
  // The business banner (after the season's effect).
  void DrawBanner();
  // The price and status pop-ups of the buyable boutiques (over the panels).
  void DrawPopUps();
  // The fireworks (over the panels, under the victory banner).
  void DrawFireworks();

  std::array<TBoutiqueView, 5> Boutiques() const;

 private:
  struct TImpl;
  TImpl* Impl_ = nullptr;
};

}  // namespace karvo
