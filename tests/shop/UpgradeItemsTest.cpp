/*
 * Checks the shop's fixed tables: how items are numbered, the picture, top level and prices of a
 * kind, the card texts, the serving counts and the picture frame. An item number splits into a
 * kind and a number within that kind, and ItemOf joins the two again; the other lookups start from
 * a kind. Each test calls the lookups directly and needs nothing set up. Several cases ask just
 * outside the tables and expect an empty or zero answer.
 */
#include "shop/UpgradeItems.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace karvo {
namespace {

// Kinds with several places take a run of numbers: entries 1 to 4, chairs 5 to 8, vases 9 to 11,
// flowers 12 to 14, accessories 15 and 16; from 17 on each kind has one. The progress record
// stores shop levels by item number, so a shifted run would give saved levels to other items.
TEST(UpgradeItems, ItemOrderFollowsTheFloorSlotsThenOneItemPerKind) {
  struct Case {
    int item;
    TUpgradeKind kind;
    int number;
  };
  const std::array<Case, 12> cases{{{1, ukEntry, 1},
                                    {4, ukEntry, 4},
                                    {5, ukChair, 1},
                                    {8, ukChair, 4},
                                    {9, ukVaseStation, 1},
                                    {12, ukFlowerStation, 1},
                                    {14, ukFlowerStation, 3},
                                    {15, ukAccessoriesStation, 1},
                                    {16, ukAccessoriesStation, 2},
                                    {17, ukDrinkDispenser, 1},
                                    {24, ukOfficeBoy, 1},
                                    {30, ukLCDTV, 1}}};
  for (const Case& c : cases) {
    EXPECT_EQ(ItemKind(c.item), c.kind) << "item " << c.item;
    EXPECT_EQ(ItemNumberInKind(c.item), c.number) << "item " << c.item;
  }
  // Every item is found again from its kind and number; nothing outside the table.
  for (int item = 1; item <= kUpgradeItemCount; ++item)
    EXPECT_EQ(ItemOf(ItemKind(item), ItemNumberInKind(item)), item);
  for (int item : {0, 31, -1}) EXPECT_EQ(ItemKind(item), ukNone);
  // Merely counting on from chair 1, which is item 5, would make a fifth chair item 9, the first
  // vase station. The number has to be checked against the size of the kind, and 0 stands for no
  // item.
  EXPECT_EQ(ItemOf(ukChair, 5), 0);
  EXPECT_EQ(ItemOf(ukGardener, 2), 0);
}

TEST(UpgradeItems, KindsHoldTheirPicturesMaximaAndPrices) {
  struct Case {
    int kind;
    std::string_view picture;
    int max;
    // Prices of levels 1 to 3; 0 where the level is given free, as the dispenser's first, or does
    // not exist.
    std::array<int32_t, 3> prices;
  };
  const std::array<Case, 8> cases{{{ukChair, "SpotChair", 3, {5, 10, 30}},
                                   {ukVaseStation, "SpotVase", 3, {5, 15, 40}},
                                   {ukDrinkDispenser, "DrinkDispenser", 3, {0, 10, 30}},
                                   {ukSouvenirTable, "SouvenirTable", 3, {3, 8, 20}},
                                   {ukBouquetRain, "BouquetRain", 2, {25, 85, 0}},
                                   {ukAccessoriesAssistant, "AccessoriesAsst_Idle", 3, {70, 100, 130}},
                                   {ukGardener, "Gardener_Shop", 2, {100, 150, 0}},
                                   {ukLCDTV, "LCDTV", 1, {50, 0, 0}}}};
  for (const Case& c : cases) {
    const TUpgradeKindInfo& info = UpgradeKindInfo(c.kind);
    EXPECT_EQ(info.Picture, c.picture);
    EXPECT_EQ(info.MaxLevel, c.max) << c.picture;
    // The table is indexed by the level itself and the case from 0: a chair's level 2 compares
    // Prices[2] with prices[1], both 10.
    for (int level = 1; level <= 3; ++level)
      EXPECT_EQ(info.Prices[static_cast<size_t>(level)], c.prices[static_cast<size_t>(level - 1)])
          << c.picture << " L" << level;
  }
  // The kinds end at 19, so this asks one past the end and must get a kind without levels.
  EXPECT_EQ(UpgradeKindInfo(20).MaxLevel, 0);
  // The tables' serving items by level; nothing for other kinds or for level 0.
  EXPECT_EQ(ServingItemCount(ukDrinkDispenser, 1), 2);
  EXPECT_EQ(ServingItemCount(ukDrinkDispenser, 3), 4);
  EXPECT_EQ(ServingItemCount(ukMagazineTable, 3), 3);
  EXPECT_EQ(ServingItemCount(ukSouvenirTable, 2), 2);
  EXPECT_EQ(ServingItemCount(ukSouvenirTable, 0), 0);
  EXPECT_EQ(ServingItemCount(ukChair, 2), 0);
}

TEST(UpgradeItems, CardTextsOfEachLevelAndNoneForLevelsNeverSold) {
  struct Case {
    int kind, level;
    std::string_view title, firstLine, lastLine;
    int lines;
  };
  // Texts are compared exactly, so the blank at the end of the diet's title counts.
  const std::array<Case, 7> cases{
      {{ukChair, 2, "Comfy Chair", "This chair increases customer", "(a heart that drops slower).", 5},
       {ukVaseStation, 3, "High-Class Vase Table", "This high-class vase table", "one but TWO CORRECT VASES!",
        4},
       {ukMagazineTable, 2, "Double Catalogue Table", "This table provides TWO", "patient.", 6},
       {ukOfficeBoy, 3, "Professional Errand Boy", "Put the errand boy through", "to MAKE JUICE.", 5},
       {ukAccessoriesAssistant, 3, "Pro Accessories Assistant", "Advanced training makes the",
        "he works will be unmatched.", 5},
       {ukManager, 2, "Healthy Food Diet ", "A diet of healthy food will", "and handle more customers.", 4},
       {ukLCDTV, 1, "LCD TV", "This new LCD TV will look great", "too!", 4}}};
  for (const Case& c : cases) {
    const TUpgradeItemTexts& t = UpgradeItemTexts(c.kind, c.level);
    EXPECT_EQ(t.Title, c.title);
    // Stops the test on a wrong count, because the last line is looked up with it below.
    ASSERT_EQ(t.LineCount(), c.lines) << c.title;
    EXPECT_EQ(t.Lines[0], c.firstLine);
    EXPECT_EQ(t.Lines[static_cast<size_t>(c.lines - 1)], c.lastLine);
  }
  // Every level that can be sold has a title; the given and unsold ones have none.
  for (int kind = 1; kind <= kUpgradeKindCount; ++kind)
    for (int level = 1; level <= 3; ++level) {
      // A level is sold unless it is an entry's, lies above the kind's top level, or is the first
      // level of the two tables that are given. Bouquet rain ends at 2, for example, so its level
      // 3 must have no title.
      const bool sold = kind != ukEntry && level <= UpgradeKindInfo(kind).MaxLevel &&
                        !(level == 1 && (kind == ukDrinkDispenser || kind == ukMagazineTable));
      EXPECT_EQ(!UpgradeItemTexts(kind, level).Title.empty(), sold) << "kind " << kind << " L" << level;
    }
  EXPECT_TRUE(UpgradeItemTexts(ukJazzRadio, 0).Title.empty());
  EXPECT_TRUE(UpgradeItemTexts(99, 1).Title.empty());
}

// Frames follow no single rule across kinds: at level 0 a chair shows 6, the LCD TV 1 and the
// dispenser none. That is why the cases mix kinds, levels and hovering.
TEST(UpgradeItems, PictureFrameByLevelAndHoverPreview) {
  struct Case {
    int kind, level;
    bool hover;
    int frame;
  };
  const std::array<Case, 10> cases{{{ukChair, 0, false, 6},
                                    {ukChair, 1, true, 2},
                                    {ukChair, 3, false, 4},
                                    {ukDrinkDispenser, 0, false, kNoItemFrame},
                                    {ukMagazineTable, 2, true, 2},
                                    {ukOfficeBoy, 0, false, 5},
                                    {ukOfficeBoy, 1, true, 6},
                                    {ukManager, 0, true, 10},
                                    {ukLCDTV, 0, false, 1},
                                    {ukJazzRadio, 2, true, 2}}};  // at the top nothing is previewed
  for (const Case& c : cases)
    EXPECT_EQ(ItemFrame(c.kind, c.level, c.hover), c.frame) << "kind " << c.kind << " L" << c.level;
  // A level above the top and a kind that does not exist give the same answer as an item with
  // nothing to show, so a caller has one value to check for.
  EXPECT_EQ(ItemFrame(ukChair, 4, false), kNoItemFrame);
  EXPECT_EQ(ItemFrame(0, 1, false), kNoItemFrame);
}

}  // namespace
}  // namespace karvo
