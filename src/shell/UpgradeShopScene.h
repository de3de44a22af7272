#pragma once
// The upgrade shop between the city map and a day (gsUpgradeShop), and its buy window over it
// (gsUpgradeShopBuyWindow). The scene object owns the shop's state (TUpgradeShop: the owned
// levels and the tokens) for the whole game of a profile, the hover card and the buy window.
//
// Rules:
// - The shop is the one keeper of the levels and the tokens. Whatever changes them (a loaded
//   profile, a won level's bonus, a purchase, the cheat key) goes through it, and the progress
//   record is brought up to date at once; before every save it is copied again.
// - When the shop opens for (city, level): the free items of that point of the campaign are
//   given, the offers are worked out, and every item stands at its place on the city's floor:
//   stations and tables where the floor puts them, the others at the shop's own places.
// - Hovering an item that can be bought shows its card; a click opens the buy window for the
//   level to buy (buy disabled and the shortage mark shown when the tokens fall short). A
//   purchase raises the level, spends the price, works the offers out again, lays the floor
//   out afresh and saves the progress.
// - Finished leads on along the level start chain (the new customer's window or the day).
// - The floor of a day gets what is owned and offered (OnFloorUpgrades of the floor).
// - Drawn with the items: a flower station's stock, the tables' serving items and the staff's
//   blinking eyes for the level shown (the next one while previewed; the staff's eyes only when
//   hired or previewed, the manager's always); sparkles over what is offered and not owned yet;
//   a puff of dust where the tag stood, once per purchase.
// - The butterfly cage has butterflies of its own, flying inside the cage shown for its level
//   (the shop's, or the buy window's while it offers the cage): they start afresh in the cage
//   whenever the shop or its window comes up and whenever the level shown changes, and fade out
//   as the window offering the cage lifts away.
#include <array>
#include <cstdint>

#include "common/ValueUpDown.h"
#include "effects/BounceDust.h"
#include "effects/SparklingEffect.h"
#include "floor/Boosts.h"
#include "render/OmegaScreen.h"
#include "shell/GameScene.h"
#include "shell/ShopWindows.h"
#include "shop/UpgradeShop.h"
#include "ui/GameButton.h"

namespace karvo {

class TFormMain;
struct TFloorUpgrades;

class TUpgradeShopScene {
 public:
  static constexpr int kFinishedLeft = 820, kFinishedTop = 12;
  static constexpr int kTokensX = 213, kTokensY = 93;
  static constexpr int kShopMusic = 2;

  explicit TUpgradeShopScene(TFormMain& form) : Form(form) {}
  TUpgradeShopScene(const TUpgradeShopScene&) = delete;
  TUpgradeShopScene& operator=(const TUpgradeShopScene&) = delete;

  TUpgradeShop Shop;
  TShopPopInfo Card;
  TShopBuyWindow BuyWindow;
  TGameButton FinishedButton;
  TCageButterflies Butterflies;
  // The harness's --skip-shop: the level start passes the shop by, as if Finished had been
  // pressed at once (the free items and offers are still worked out when the floor is prepared).
  bool SkipShop = false;

  // Wires the windows, the scenes' tick, input and entry, the level start's shop step, the
  // progress hooks, the tokens of won levels, the cheat key and the floor's purchases. Once,
  // after the city map scene.
  void Install();
  void BindPictures();

  // The shop opens for (city, level): free items, offers, the items placed on the floor.
  void Open(int city, int level);
  // A won level's bonus tokens.
  void AddTokens(int tokens);
  // What the floor of (city, level) gets.
  TFloorUpgrades FloorUpgrades(int city, int level);

  // Where an item stands and where the pointer picks it (1..30), as last placed.
  TPoint ItemPos(int item) const { return Places_[static_cast<size_t>(item - 1)].Pos; }
  TRect ItemHitArea(int item) const { return Places_[static_cast<size_t>(item - 1)].Hit; }
  int Highlighted() const { return Highlighted_; }
  // The twinkles over an item that is offered but not owned yet (none over the others).
  const TSparklingEffect& ItemSparkles(int item) const { return Sparkles_[static_cast<size_t>(item - 1)]; }
  // The puff of dust where a purchase's tag stood.
  const TBounceDust& Plop() const { return Plop_; }
  // Where an item's buy tag or upgrade arrow is drawn.
  TPoint TagPos(int item) const;
  TShopItemDecor& Decor() { return Decor_; }

  void HighlightAt(int x, int y);
  void ClickAt(int x, int y);

 private:
  struct TPlace {
    TPoint Pos{};
    TRect Hit{};
    int Depth = 0;  // the depth line it is drawn on
    TImageListItem* Picture = nullptr;
  };

  void Tick();
  void BuyWindowTick();
  void DrawShop();
  void DrawItemsAtLine(int y);
  void DrawItem(int item);
  void PlaceItems();
  void StartSparkles();
  void Finish();
  void BuyWindowClosed(bool buy);
  void RecordChanged();
  void RestartButterflies();
  // The butterflies in the cage drawn at `cageAt` showing `level` (1 or 2).
  void DrawButterflies(int level, TPoint cageAt, bool inBuyWindow);

  TFormMain& Form;
  std::array<TPlace, kUpgradeItemCount> Places_{};
  int Highlighted_ = 0;
  TValueUpDown ArrowPulse_;
  std::array<TSparklingEffect, kUpgradeItemCount> Sparkles_{};
  TBounceDust Plop_;
  TShopItemDecor Decor_;
};

}  // namespace karvo
