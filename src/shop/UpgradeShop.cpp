/*
 * Keeps three things in step: the owned levels, the token balance and the flags saying which items
 * are shown. Loading, granting gifts and buying change Levels_ and then run ApplyAvailability,
 * which works out Shown_ afresh from those levels and the remembered city and level. CanBuy,
 * ItemView and the floor helpers derive their answers from these members and the catalogue's
 * tables, so a change of levels without that last step would leave them answering from old flags.
 */
#include "shop/UpgradeShop.h"

#include <algorithm>
#include <limits>

namespace karvo {
namespace {

bool ValidItem(int item) { return item >= 1 && item <= kUpgradeItemCount; }
size_t Slot(int item) { return static_cast<size_t>(item - 1); }

int32_t HoldTokens(int64_t tokens) {
  return static_cast<int32_t>(std::clamp<int64_t>(tokens, 0, std::numeric_limits<int32_t>::max()));
}

// Kinds that never carry the buy tag while not owned: the entry places, the two given tables and
// the staff (the staff twinkle instead; the manager shows her upgrade arrow from level 0).
bool CarriesBuyTag(TUpgradeKind kind) {
  return kind != ukEntry && kind != ukDrinkDispenser && kind != ukMagazineTable &&
         (kind < ukOfficeBoy || kind > ukManager);
}

bool Twinkles(TUpgradeKind kind) {
  return (kind >= ukSouvenirTable && kind <= ukGardener) || kind == ukLCDTV;
}

}  // namespace

void TUpgradeShop::ResetLevels() {
  Levels_ = StartShopItems();
  ApplyAvailability(City_, LevelIdx_);
}

void TUpgradeShop::LoadLevels(std::span<const uint8_t, kUpgradeItemCount> bytes) {
  ResetLevels();
  for (int item = 1; item <= kUpgradeItemCount; ++item) {
    const uint8_t max = UpgradeKindInfo(ItemKind(item)).MaxLevel;
    Levels_[Slot(item)] = std::min(bytes[Slot(item)], max);
  }
  ApplyAvailability(City_, LevelIdx_);
}

std::array<uint8_t, kUpgradeItemCount> TUpgradeShop::SaveLevels() const { return Levels_; }

void TUpgradeShop::SetTokens(int32_t tokens) { Tokens_ = HoldTokens(tokens); }

// The sum is made in 64 bits so that it cannot overflow before HoldTokens clamps it: 2147483647 +
// 5 stays at 2147483647, and a balance of 10 with -30 added ends at 0.
void TUpgradeShop::AddTokens(int32_t tokens) { Tokens_ = HoldTokens(int64_t{Tokens_} + tokens); }

void TUpgradeShop::TakeFrom(const TProgressRec& rec) {
  // A profile saved before the shop existed holds nothing but zeros here, which no game can
  // reach (the entry places are owned from the start): it starts with what every game owns,
  // instead of a boutique that nobody can enter.
  const bool neverShopped =
      std::all_of(rec.ShopItems.begin(), rec.ShopItems.end(), [](uint8_t b) { return b == 0; });
  LoadLevels(neverShopped ? StartShopItems() : rec.ShopItems);
  SetTokens(rec.Tokens);
}

void TUpgradeShop::CopyInto(TProgressRec& rec) const {
  rec.ShopItems = SaveLevels();
  rec.Tokens = Tokens_;
}

void TUpgradeShop::GrantFreeItems(int city, int level) {
  city = std::clamp(city, 1, kCityCount);
  level = std::clamp(level, 1, kProgressLevelsPerCity);
  auto give = [&](int item, int fromLevel) {
    // Only an unowned item is touched, so a table already upgraded to level 2 keeps it. City 1 at
    // level 3 gives the drink dispenser (3 >= 1) and the magazine table (3 >= 3) but not the
    // accessories station (3 < 4).
    if (Levels_[Slot(item)] == 0 && (city >= 2 || level >= fromLevel)) Levels_[Slot(item)] = 1;
  };
  give(kItemDrinkDispenser, 1);
  give(kItemMagazineTable, 3);
  give(kItemAccessoriesStation1, 4);
  // Runs after the gifts because city 1 hides these three while they are unowned.
  ApplyAvailability(city, level);
}

void TUpgradeShop::ApplyAvailability(int city, int level) {
  City_ = city = std::clamp(city, 1, kCityCount);
  LevelIdx_ = level = std::clamp(level, 1, kProgressLevelsPerCity);
  // The rules below only hide, so starting from all shown clears what an earlier city or level
  // held back.
  Shown_.fill(true);
  auto hide = [&](int item) { Shown_[Slot(item)] = false; };
  auto owned = [&](int item) { return Levels_[Slot(item)] > 0; };

  if (city == 1) {
    for (int item : {ItemOf(ukChair, 4), ItemOf(ukVaseStation, 3), ItemOf(ukFlowerStation, 3),
                     ItemOf(ukAccessoriesStation, 2), kItemAccessoriesAssistant, kItemGardener,
                     kItemJazzRadio, kItemButterflyCage, kItemBouquetRain})
      hide(item);
    if (level < 6) hide(kItemFragranceSpray);
    // NextLevel would sell level 1 of this station, so hiding it while unowned is what makes Buy
    // refuse it in city 1.
    if (level < 4 || !owned(kItemAccessoriesStation1)) hide(kItemAccessoriesStation1);
    if (level < 3 || !owned(kItemMagazineTable)) hide(kItemMagazineTable);
    if (level < 3)
      for (int item : {kItemOfficeBoy, kItemVaseAssistant, kItemFlowerAssistant}) hide(item);
    if (!owned(kItemDrinkDispenser)) hide(kItemDrinkDispenser);
  } else if (city == 2) {
    hide(kItemAccessoriesAssistant);
    hide(kItemGardener);
    if (level < 6) hide(kItemBouquetRain);
  }
  if (!owned(kItemSouvenirTable)) hide(kItemFragranceSpray);

  // Stations of a kind are offered one after another.
  for (TUpgradeKind kind : {ukChair, ukVaseStation, ukFlowerStation, ukAccessoriesStation})
    for (int n = 2; n <= ItemsOfKind(kind); ++n)
      if (!owned(ItemOf(kind, n - 1))) hide(ItemOf(kind, n));
}

int TUpgradeShop::Level(int item) const { return ValidItem(item) ? Levels_[Slot(item)] : 0; }

bool TUpgradeShop::IsShown(int item) const { return ValidItem(item) && Shown_[Slot(item)]; }

int TUpgradeShop::NextLevel(int item) const {
  const TUpgradeKind kind = ItemKind(item);
  const int level = Level(item);
  if (kind == ukNone || kind == ukEntry || level >= UpgradeKindInfo(kind).MaxLevel) return 0;
  if (level == 0 && (kind == ukDrinkDispenser || kind == ukMagazineTable)) return 0;  // given, not sold
  return level + 1;
}

int32_t TUpgradeShop::NextPrice(int item) const {
  const int next = NextLevel(item);
  return next > 0 ? UpgradeKindInfo(ItemKind(item)).Prices[static_cast<size_t>(next)] : 0;
}

TBuyResult TUpgradeShop::CanBuy(int item) const {
  if (!IsShown(item)) return brNotOffered;
  if (Level(item) >= UpgradeKindInfo(ItemKind(item)).MaxLevel) return brTopLevel;
  // Must come before the price test: NextPrice is 0 when nothing is for sale, and any balance
  // covers 0.
  if (NextLevel(item) == 0) return brNotOffered;
  if (Tokens_ < NextPrice(item)) return brShortOfTokens;
  return brBought;
}

TBuyResult TUpgradeShop::Buy(int item) {
  const TBuyResult result = CanBuy(item);
  if (result != brBought) return result;
  // The price is taken while the old level still stands. Going from 1 to 2 costs Prices[2]; with
  // the level raised first, NextPrice would already look at level 3.
  Tokens_ -= NextPrice(item);
  Levels_[Slot(item)] = static_cast<uint8_t>(NextLevel(item));
  ApplyAvailability(City_, LevelIdx_);
  return brBought;
}

TUpgradeItemView TUpgradeShop::ItemView(int item) const {
  TUpgradeItemView v;
  if (!ValidItem(item)) return v;
  v.Item = item;
  v.Kind = ItemKind(item);
  v.NumberInKind = ItemNumberInKind(item);
  v.Level = Level(item);
  v.MaxLevel = UpgradeKindInfo(v.Kind).MaxLevel;
  v.Shown = IsShown(item);
  v.NextLevel = NextLevel(item);
  v.NextPrice = NextPrice(item);
  v.Highlightable = IsHighlightable(item);
  // Without the NextLevel test an item at its top level, whose price reads 0, would count as
  // affordable.
  v.Affordable = v.NextLevel > 0 && Tokens_ >= v.NextPrice;
  // The tag ignores Shown, so a hidden item can carry one; whoever draws it has to look at Shown
  // first.
  if (v.Level == 0 && CarriesBuyTag(v.Kind)) {
    v.Tag = utBuyTag;
  } else if ((v.Level > 0 || v.Kind == ukManager) && v.NextLevel > 0) {
    v.Tag = utUpgradeArrow;
    v.ArrowDimmed = !v.Affordable;
  }
  v.Sparkles = v.Shown && v.Level == 0 && Twinkles(v.Kind);
  v.Frame = ItemFrame(v.Kind, v.Level, false);
  v.HoverFrame = ItemFrame(v.Kind, v.Level, true);
  return v;
}

int TUpgradeShop::EntryCount() const {
  int n = 0;
  // Ownership alone decides, since ApplyAvailability never hides an entry place.
  for (int i = 1; i <= ItemsOfKind(ukEntry); ++i) n += Level(ItemOf(ukEntry, i)) > 0 ? 1 : 0;
  return n;
}

bool TUpgradeShop::AnyPresent(TUpgradeKind kind) const {
  for (int n = 1; n <= ItemsOfKind(kind); ++n)
    if (IsPresent(ItemOf(kind, n))) return true;
  return false;
}

std::array<bool, kShopStaffCount> TUpgradeShop::StaffPresent() const {
  std::array<bool, kShopStaffCount> staff{};
  // Relies on the staff items being numbered in a row: index 0 is item 24 and index 4 is item 28,
  // which leaves out the manager at 29.
  for (int i = 0; i < kShopStaffCount; ++i) staff[static_cast<size_t>(i)] = IsPresent(kItemOfficeBoy + i);
  return staff;
}

}  // namespace karvo
