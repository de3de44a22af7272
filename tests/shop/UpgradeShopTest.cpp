#include "shop/UpgradeShop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "profiles/ProgressRec.h"

namespace karvo {
namespace {

constexpr int kChair2 = 6, kChair3 = 7, kChair4 = 8, kVase1 = 9, kVase3 = 11, kFlower3 = 14,
              kAccessories2 = 16, kEntry1 = 1;

// A new profile's shop as the level start leaves it: free items given, offers worked out.
TUpgradeShop ShopAtLevelStart(int city, int level) {
  TUpgradeShop shop;
  shop.GrantFreeItems(city, level);
  return shop;
}

// The shop with these items at these levels, everything else at 0, seen from (city, level).
TUpgradeShop ShopOwning(std::initializer_list<std::pair<int, uint8_t>> levels, int city, int level) {
  std::array<uint8_t, kUpgradeItemCount> bytes{};
  for (auto [item, lv] : levels) bytes[static_cast<size_t>(item - 1)] = lv;
  TUpgradeShop shop;
  shop.LoadLevels(bytes);
  shop.ApplyAvailability(city, level);
  return shop;
}

std::vector<int> HiddenItems(const TUpgradeShop& shop) {
  std::vector<int> hidden;
  for (int item = 1; item <= kUpgradeItemCount; ++item)
    if (!shop.IsShown(item)) hidden.push_back(item);
  return hidden;
}

TEST(UpgradeShop, OffersByCityAndLevel) {
  struct Case {
    int city, level;
    std::vector<int> hidden;
    bool ownsEverything = false;  // else a new profile's
  };
  const std::vector<Case> cases{
      // No magazine table, errand boy, assistants, boosts or accessories yet; the fourth chair and
      // third vase and flower stations never in the first city.
      {1, 2, {kChair4, kVase3, kFlower3, 15, kAccessories2, 18, 20, 21, 22, 23, 24, 25, 26, 27, 28}},
      // The magazine table is given, and the errand boy and the vase and flower assistants come.
      {1, 3, {kChair4, kVase3, kFlower3, 15, kAccessories2, 20, 21, 22, 23, 27, 28}},
      // Accessories station 1 is given; its second one, the candle (no souvenir table) stay away.
      {1, 10, {kChair4, kVase3, kFlower3, kAccessories2, 20, 21, 22, 23, 27, 28}},
      {2, 5, {kChair4, kVase3, 20, 22, 27, 28}},
      {2, 6, {kChair4, kVase3, 20, 27, 28}},
      {4, 1, {kChair4, kVase3, 20}},
      // Replaying an early day of the first city with everything bought: what that day keeps
      // back stays off, owned or not.
      {1, 2, {kChair4, kVase3, kFlower3, 15, kAccessories2, 18, 20, 21, 22, 23, 24, 25, 26, 27, 28}, true},
      {1, 5, {kChair4, kVase3, kFlower3, kAccessories2, 20, 21, 22, 23, 27, 28}, true},
      {2, 5, {22, 27, 28}, true},
  };
  for (const Case& c : cases) {
    TUpgradeShop shop;
    if (c.ownsEverything) {
      std::array<uint8_t, kUpgradeItemCount> bytes;
      bytes.fill(1);
      shop.LoadLevels(bytes);
    }
    shop.GrantFreeItems(c.city, c.level);
    EXPECT_EQ(HiddenItems(shop), c.hidden)
        << c.city << ":" << c.level << (c.ownsEverything ? " owning all" : "");
  }
}

TEST(UpgradeShop, FragranceSprayWaitsForTheSouvenirTableInEveryCity) {
  for (int city = 1; city <= kCityCount; ++city) {
    TUpgradeShop shop = ShopAtLevelStart(city, 10);
    EXPECT_FALSE(shop.IsShown(kItemFragranceSpray)) << city;
    shop.SetTokens(3);
    ASSERT_EQ(shop.Buy(kItemSouvenirTable), brBought) << city;
    EXPECT_TRUE(shop.IsShown(kItemFragranceSpray)) << city;
  }
  // Owning the table does not bring the candle into the first city before level 6.
  EXPECT_FALSE(ShopOwning({{kItemSouvenirTable, 1}}, 1, 5).IsShown(kItemFragranceSpray));
  EXPECT_TRUE(ShopOwning({{kItemSouvenirTable, 1}}, 1, 6).IsShown(kItemFragranceSpray));
}

TEST(UpgradeShop, StationsOfAKindAreOfferedOneAfterAnother) {
  TUpgradeShop shop = ShopOwning({{5, 1}}, 3, 1);  // chair 1 only
  EXPECT_FALSE(shop.IsShown(kChair3));
  EXPECT_TRUE(shop.IsShown(kChair2));
  shop.SetTokens(10);
  ASSERT_EQ(shop.Buy(kChair2), brBought);
  EXPECT_TRUE(shop.IsShown(kChair3));  // at once, without a new shop visit
  EXPECT_FALSE(shop.IsShown(kChair4));
  ASSERT_EQ(shop.Buy(kChair3), brBought);
  EXPECT_TRUE(shop.IsShown(kChair4));
  // The second accessories station waits for the first; a bought vase station 2 shows the third.
  EXPECT_FALSE(shop.IsShown(kAccessories2));
  EXPECT_TRUE(ShopOwning({{kVase1, 1}, {10, 1}}, 3, 1).IsShown(kVase3));
}

TEST(UpgradeShop, FreeItemsComeAsTheCampaignGoesOn) {
  struct Case {
    int city, level;
    int dispenser, magazines, accessories;
  };
  const std::array<Case, 6> cases{{{1, 1, 1, 0, 0},
                                   {1, 3, 1, 1, 0},
                                   {1, 4, 1, 1, 1},
                                   {2, 1, 1, 1, 1},
                                   {6, 1, 1, 1, 1},
                                   {0, 99, 1, 1, 1}}};  // held to city 1, level 10
  for (const Case& c : cases) {
    const TUpgradeShop shop = ShopAtLevelStart(c.city, c.level);
    EXPECT_EQ(shop.Level(kItemDrinkDispenser), c.dispenser) << c.city << ":" << c.level;
    EXPECT_EQ(shop.Level(kItemMagazineTable), c.magazines) << c.city << ":" << c.level;
    EXPECT_EQ(shop.Level(kItemAccessoriesStation1), c.accessories) << c.city << ":" << c.level;
  }
  // A bought level is never taken back.
  TUpgradeShop shop = ShopOwning({{kItemDrinkDispenser, 3}}, 2, 1);
  shop.GrantFreeItems(2, 1);
  EXPECT_EQ(shop.Level(kItemDrinkDispenser), 3);
}

TEST(UpgradeShop, BuyingSpendsTheNextLevelsPriceOrRefusesAndChangesNothing) {
  struct Case {
    const char* what;
    int city, item;
    uint8_t ownedLevel;
    int32_t tokens;
    TBuyResult result;
    int32_t tokensAfter;
  };
  const std::array<Case, 8> cases{{
      {"exactly the price", 3, kChair3, 0, 5, brBought, 0},
      {"one token short", 3, kChair3, 0, 4, brShortOfTokens, 4},
      {"the second level", 3, kVase1, 1, 20, brBought, 5},
      {"the television's only level", 3, kItemLCDTV, 1, 500, brTopLevel, 500},
      {"the given juicer's first level", 2, kItemDrinkDispenser, 0, 500, brNotOffered, 500},
      {"an entry place", 3, kEntry1, 1, 500, brNotOffered, 500},
      {"a radio the city keeps back", 1, kItemJazzRadio, 0, 500, brNotOffered, 500},
      {"the manager's first training", 1, kItemManager, 0, 15, brBought, 0},
  }};
  for (const Case& c : cases) {
    TUpgradeShop shop = ShopOwning({{5, 1}, {kChair2, 1}, {c.item, c.ownedLevel}}, c.city, 10);
    shop.SetTokens(c.tokens);
    EXPECT_EQ(shop.CanBuy(c.item), c.result) << c.what;
    EXPECT_EQ(shop.Buy(c.item), c.result) << c.what;
    EXPECT_EQ(shop.Tokens(), c.tokensAfter) << c.what;
    EXPECT_EQ(shop.Level(c.item), c.ownedLevel + (c.result == brBought ? 1 : 0)) << c.what;
  }
}

TEST(UpgradeShop, WhatTheShopScreenShowsOfAnItem) {
  TUpgradeShop shop = ShopAtLevelStart(3, 1);
  shop.SetTokens(10);
  // The manager carries an upgrade arrow from level 0 on and never a buy tag.
  TUpgradeItemView manager = shop.ItemView(kItemManager);
  EXPECT_EQ(manager.Tag, utUpgradeArrow);
  EXPECT_TRUE(manager.ArrowDimmed);  // 10 of 15 tokens
  EXPECT_EQ(manager.HoverFrame, 10);
  shop.SetTokens(15);
  EXPECT_FALSE(shop.ItemView(kItemManager).ArrowDimmed);

  const TUpgradeItemView chair3 = shop.ItemView(kChair3);
  EXPECT_EQ(chair3.Tag, utBuyTag);
  EXPECT_EQ(chair3.NextLevel, 1);
  EXPECT_EQ(chair3.NextPrice, 5);
  EXPECT_TRUE(chair3.Affordable);
  EXPECT_FALSE(chair3.Sparkles);  // stations carry the tag instead
  // Staff twinkle instead of a tag; the given tables show the arrow for their second level.
  const TUpgradeItemView boy = shop.ItemView(kItemOfficeBoy);
  EXPECT_EQ(boy.Tag, utNone);
  EXPECT_TRUE(boy.Sparkles);
  EXPECT_EQ(shop.ItemView(kItemDrinkDispenser).Tag, utUpgradeArrow);
  EXPECT_EQ(shop.ItemView(kItemDrinkDispenser).NextPrice, 10);
  // Entry places are never for sale and carry nothing.
  EXPECT_EQ(shop.ItemView(kEntry1).Tag, utNone);
  EXPECT_FALSE(shop.ItemView(kEntry1).Highlightable);
}

TEST(UpgradeShop, PointerPicksStaffFirstThenTheLastHitOfTheRest) {
  struct Case {
    const char* what;
    std::vector<int> hit;
    int picked;
  };
  const std::array<Case, 6> cases{{
      {"the errand boy over a chair", {kChair3, kItemOfficeBoy}, kItemOfficeBoy},
      {"a table over a chair", {kChair3, kItemDrinkDispenser}, kItemDrinkDispenser},
      {"the manager over a table", {kItemDrinkDispenser, kItemManager}, kItemManager},
      {"entry places never", {kEntry1}, 0},
      {"a chair at its top level", {5}, 0},
      {"nothing", {}, 0},
  }};
  TUpgradeShop shop = ShopOwning({{5, 3}, {kChair2, 1}, {kItemDrinkDispenser, 1}, {kEntry1, 1}}, 3, 1);
  for (const Case& c : cases) {
    auto hit = [&](int item) {
      for (int h : c.hit)
        if (h == item) return true;
      return false;
    };
    EXPECT_EQ(shop.PickHighlighted(hit), c.picked) << c.what;
  }
}

TEST(UpgradeShop, TheRecordKeepsItemsAndTokensInSaveFileOrder) {
  // A new profile's record holds the start levels at the shop's bytes and no tokens.
  TProgressRec fresh = DefaultProgressRec();
  TUpgradeShop().CopyInto(fresh);
  const std::vector<uint8_t> bytes = EncodeProgress(fresh);
  const std::array<uint8_t, kUpgradeItemCount> start{1, 1, 1, 1, 1, 1, 0, 0, 1, 0, 0, 1, 1, 0, 0,
                                                     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_TRUE(std::equal(start.begin(), start.end(), bytes.begin() + 316));
  EXPECT_EQ(fresh.Tokens, 0);

  TUpgradeShop shop = ShopAtLevelStart(3, 2);
  shop.SetTokens(200);
  for (int item : {kChair3, kItemOfficeBoy, kItemOfficeBoy, kItemLCDTV}) ASSERT_EQ(shop.Buy(item), brBought);
  TProgressRec rec = DefaultProgressRec();
  shop.CopyInto(rec);
  TUpgradeShop loaded;
  loaded.TakeFrom(DecodeProgress(EncodeProgress(rec)));
  EXPECT_EQ(loaded.SaveLevels(), shop.SaveLevels());
  EXPECT_EQ(loaded.Tokens(), 200 - 5 - 25 - 65 - 50);
  EXPECT_EQ(loaded.Level(kItemOfficeBoy), 2);
}

TEST(UpgradeShop, DamagedBytesReadAsTheHighestLevelAndNoDebt) {
  std::vector<uint8_t> bytes = EncodeProgress(DefaultProgressRec());
  std::fill(bytes.begin() + 316, bytes.begin() + 346, uint8_t{0xFF});
  bytes[348] = bytes[349] = bytes[350] = bytes[351] = 0xFF;  // -1 tokens
  TUpgradeShop shop;
  shop.TakeFrom(DecodeProgress(bytes));
  EXPECT_EQ(shop.Tokens(), 0);
  for (int item = 1; item <= kUpgradeItemCount; ++item)
    EXPECT_EQ(shop.Level(item), UpgradeKindInfo(ItemKind(item)).MaxLevel) << item;
  shop.ApplyAvailability(4, 1);
  EXPECT_EQ(shop.FloorLevel(ukChair, 4), 3);
  EXPECT_EQ(shop.PickHighlighted([](int) { return true; }), 0);  // nothing left to buy
}

TEST(UpgradeShop, TheFloorGetsWhatIsOwnedAndOfferedHere) {
  // Chair 4 and the gardener bought in a later city stay off the first city's floor.
  TUpgradeShop shop = ShopOwning({{1, 1},
                                  {2, 1},
                                  {5, 1},
                                  {kChair2, 1},
                                  {kChair3, 2},
                                  {kChair4, 1},
                                  {kItemGardener, 2},
                                  {kItemOfficeBoy, 1}},
                                 1, 3);
  EXPECT_EQ(shop.EntryCount(), 2);
  EXPECT_EQ(shop.FloorLevel(ukChair, 3), 2);
  EXPECT_EQ(shop.FloorLevel(ukChair, 4), 0);
  EXPECT_FALSE(shop.FieldAssisted());
  EXPECT_EQ(shop.FieldUpgradeLevel(), 1);
  EXPECT_FALSE(shop.AnyPresent(ukVaseStation));
  EXPECT_EQ(shop.StaffPresent(), (std::array<bool, kShopStaffCount>{true, false, false, false, false}));
  shop.ApplyAvailability(3, 1);
  EXPECT_EQ(shop.FloorLevel(ukChair, 4), 1);
  EXPECT_TRUE(shop.FieldAssisted());
  EXPECT_EQ(shop.FieldUpgradeLevel(), 2);
  EXPECT_EQ(shop.ManagerLevel(), 0);
}

TEST(UpgradeShop, AProfileSavedBeforeTheShopStartsWithWhatEveryGameOwns) {
  TProgressRec rec = DefaultProgressRec();
  rec.ShopItems.fill(0);
  TUpgradeShop shop;
  shop.TakeFrom(rec);
  EXPECT_EQ(shop.SaveLevels(), StartShopItems());
  EXPECT_EQ(shop.EntryCount(), 4);
}

}  // namespace
}  // namespace karvo
