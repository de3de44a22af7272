#pragma once
// The upgrade shop's state and rules, without its pictures: the owned level of each of the 30
// items (see UpgradeItems.h), the token balance, which items the current city offers at the
// current level, the items given for free as the campaign goes on, buying, and what the floor
// of a day gets from it. The shop screen draws from ItemView; the level start reads the floor's
// levels through FloorLevel and the helpers below.
//
// Rules:
// - A new game owns the start levels (StartLevelOf); ResetLevels restores them.
// - ApplyAvailability (city, level) decides what is shown: everything, minus what the city keeps
//   back (city 1 holds back the most; city 2 the accessories assistant, the gardener, and the
//   bouquet rain before level 6), the fragrance spray until the souvenir table is owned, and a
//   station until the one before it of its kind is owned. It runs when the shop opens, after
//   every purchase (Buy does it) and at level start.
// - GrantFreeItems (city, level) gives level 1 of the drink dispenser (from city 1 level 1), the
//   magazine table (from city 1 level 3) and accessories station 1 (from city 1 level 4); every
//   later city gives all three.
// - An item can be bought when it is shown, below its maximum, for sale at its next level (the
//   entry places never are, nor level 1 of the drink dispenser and the magazine table, which are
//   given) and the tokens cover that level's price. Buying never takes the balance below 0.
// - An object is on the floor when its item is owned and shown (IsPresent).
// - The shown flags always describe the last city and level the shop was given (city 1, level 1
//   until then): every change of the levels works them out again.
//
// Cities are 1..6 and levels 1..10; a number out of range is held to the nearest valid one. Item
// bytes from a damaged save are levels above the kind's maximum (held to the maximum); a negative
// stored balance reads as 0.
#include <array>
#include <cstdint>
#include <span>

#include "profiles/ProgressRec.h"
#include "shop/UpgradeItems.h"

namespace karvo {

static_assert(kUpgradeItemCount == kShopItemCount, "one progress byte per shop item");

// The balance the cheat key gives in the shop.
inline constexpr int32_t kCheatTokens = 100000;

// The number of staff picture groups, in the order of their items: errand boy, vase, flower and
// accessories assistants, gardener.
inline constexpr int kShopStaffCount = 5;

// What the shop screen shows of an item.
enum TUpgradeTag : uint8_t {
  utNone = 0,
  utBuyTag = 1,       // not owned yet: "ShopUpgTagArrow" frame 0 (1 when highlighted)
  utUpgradeArrow = 2  // owned, with a level left to buy: "ShopUpgTagArrow" frame 2, pulsing
};

struct TUpgradeItemView {
  int Item = 0;
  TUpgradeKind Kind = ukNone;
  int NumberInKind = 0;  // chair 3 is number 3 of ukChair
  int Level = 0;         // owned
  int MaxLevel = 0;
  bool Shown = false;          // offered in this city at this level; hidden items are not drawn
  int NextLevel = 0;           // the level a purchase gives; 0 when there is none to buy
  int32_t NextPrice = 0;       // its price in tokens
  bool Highlightable = false;  // the pointer can pick it: shown and with a level for sale
  bool Affordable = false;     // the tokens cover the next level
  TUpgradeTag Tag = utNone;
  bool ArrowDimmed = false;   // the upgrade arrow is drawn at alpha 160: the tokens fall short
  bool Sparkles = false;      // shown but not owned, of the kinds that twinkle
  int Frame = kNoItemFrame;       // picture frame when not highlighted
  int HoverFrame = kNoItemFrame;  // picture frame when highlighted (previews the next level)
};

// Why a purchase was refused.
enum TBuyResult : uint8_t {
  brBought = 0,
  brNotOffered = 1,  // hidden here, not for sale at that level, or no such item
  brTopLevel = 2,    // already at its highest level
  brShortOfTokens = 3
};

class TUpgradeShop {
 public:
  TUpgradeShop() { ResetLevels(); }

  // ---- levels, tokens and the progress record
  // Every item back to its start level.
  void ResetLevels();
  // The 30 level bytes in item order. Loading resets first, then takes each byte.
  void LoadLevels(std::span<const uint8_t, kUpgradeItemCount> bytes);
  std::array<uint8_t, kUpgradeItemCount> SaveLevels() const;
  void SetTokens(int32_t tokens);
  // A won level's bonus tokens; the balance saturates rather than overflow.
  void AddTokens(int32_t tokens);
  int32_t Tokens() const { return Tokens_; }
  // ShopItems then Tokens, as loading a profile hands them over; and back for saving. A shop
  // right after construction copies out the block a new profile starts with.
  void TakeFrom(const TProgressRec& rec);
  void CopyInto(TProgressRec& rec) const;

  // ---- the campaign's rules
  void GrantFreeItems(int city, int level);
  void ApplyAvailability(int city, int level);
  int City() const { return City_; }
  int LevelIdx() const { return LevelIdx_; }

  // ---- items (1..30; any other number reads as a hidden item of level 0)
  int Level(int item) const;
  bool IsShown(int item) const;
  bool IsPresent(int item) const { return Level(item) > 0 && IsShown(item); }
  // The level to buy next and its price; 0 when nothing is for sale (top level reached, or the
  // level is never sold).
  int NextLevel(int item) const;
  int32_t NextPrice(int item) const;
  bool IsHighlightable(int item) const { return IsShown(item) && NextLevel(item) > 0; }
  TBuyResult CanBuy(int item) const;
  // Buys the next level: the level rises by one, its price leaves the balance and the
  // availability is worked out again (a bought chair 2 shows chair 3 at once).
  TBuyResult Buy(int item);
  TUpgradeItemView ItemView(int item) const;

  // Which item the pointer picks, given hit(item) = the point is in that item's hit area. Staff
  // first (errand boy, the three assistants, the gardener); only when none of them is hit, the
  // stations, then the tables and boosts (kinds 6..12), then the manager and the television, a
  // later hit replacing an earlier one. Only highlightable items count; entry places never do.
  // 0 when nothing is hit.
  template <class Hit>
  int PickHighlighted(Hit&& hit) const;

  // ---- what the floor gets at level start (after ApplyAvailability)
  int EntryCount() const;
  // The level the floor object of an item gets: its level when present, else 0 (not on the floor).
  int FloorLevel(int item) const { return IsPresent(item) ? Level(item) : 0; }
  // The same for the n-th object of a kind (chair n, vase station n, ...; n = 1 for the others).
  int FloorLevel(TUpgradeKind kind, int n = 1) const { return FloorLevel(ItemOf(kind, n)); }
  // Some object of the kind is on the floor (customers plan their route by it).
  bool AnyPresent(TUpgradeKind kind) const;
  // The manager is always on the floor: her training level, 0..3.
  int ManagerLevel() const { return Level(kItemManager); }
  // The flower field: tended when the gardener is present, at his level; else level 1.
  bool FieldAssisted() const { return IsPresent(kItemGardener); }
  int FieldUpgradeLevel() const { return FieldAssisted() ? Level(kItemGardener) : 1; }
  // The staff whose pictures a level loads: errand boy, vase, flower, accessories assistants,
  // gardener, each present or not.
  std::array<bool, kShopStaffCount> StaffPresent() const;

 private:
  std::array<uint8_t, kUpgradeItemCount> Levels_{};
  std::array<bool, kUpgradeItemCount> Shown_{};
  int32_t Tokens_ = 0;
  int City_ = 1, LevelIdx_ = 1;
};

template <class Hit>
int TUpgradeShop::PickHighlighted(Hit&& hit) const {
  int picked = 0;
  auto test = [&](int item) {
    if (IsHighlightable(item) && hit(item)) picked = item;
  };
  for (int item = kItemOfficeBoy; item <= kItemGardener; ++item) test(item);
  if (picked != 0) return picked;
  for (int item = ItemOf(ukChair); item <= ItemOf(ukAccessoriesStation, 2); ++item) test(item);
  for (int item = kItemDrinkDispenser; item <= kItemButterflyCage; ++item) test(item);
  test(kItemManager);
  test(kItemLCDTV);
  return picked;
}

}  // namespace karvo
