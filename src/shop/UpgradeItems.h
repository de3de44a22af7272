#pragma once
// The upgrade shop's catalogue: the 30 items, one per floor object, in their fixed order (which
// is also the order of their bytes in the progress file), and for each of the 19 kinds its
// picture, highest level, the tokens each level costs, the serving items a table holds, the card
// texts of each level and the picture frame an item shows at each level.
//
// Items are numbered 1..30 and kinds 1..19, as the shop's tables list them; levels run 0..3 and
// level 0 means not owned. Items 1..16 are the floor's spot slots 1..16 (entry places, chairs,
// vase, flower and accessories stations); items 17..30 are one each of kinds 6..19. A number out
// of range gives the empty answer (kind ukNone, no texts, no frame), never a read outside a table.
#include <array>
#include <cstdint>
#include <string_view>

#include "common/FloorTypes.h"

namespace karvo {

inline constexpr int kUpgradeItemCount = 30;
inline constexpr int kUpgradeKindCount = 19;
inline constexpr int kUpgradeTextLines = 6;
// A frame that is not drawn (the item has no picture at that level).
inline constexpr int kNoItemFrame = -999;

enum TUpgradeKind : uint8_t {
  ukNone = 0,
  ukEntry = 1,
  ukChair = 2,
  ukVaseStation = 3,
  ukFlowerStation = 4,
  ukAccessoriesStation = 5,
  ukDrinkDispenser = 6,
  ukMagazineTable = 7,
  ukSouvenirTable = 8,
  ukFragranceSpray = 9,
  ukJazzRadio = 10,
  ukBouquetRain = 11,
  ukButterflyCage = 12,
  ukOfficeBoy = 13,
  ukVaseAssistant = 14,
  ukFlowerAssistant = 15,
  ukAccessoriesAssistant = 16,
  ukGardener = 17,
  ukManager = 18,
  ukLCDTV = 19
};

struct TUpgradeKindInfo {
  std::string_view Picture;
  uint8_t MaxLevel = 0;
  std::array<int32_t, kMaxUpgradeLevel + 1> Prices{};       // [1..3]: tokens for buying that level
  std::array<uint8_t, kMaxUpgradeLevel + 1> LevelCounts{};  // [1..3]: serving items of a table
};
// Kind 1..19; any other gives an empty row (no picture, max level 0).
const TUpgradeKindInfo& UpgradeKindInfo(int kind);

// The card texts of one level of a kind: the title and up to six lines (the unused ones empty).
// Levels that are never sold (the entry places, level 1 of the drink dispenser and the magazine
// table) and levels above the kind's maximum have an empty title and no lines.
struct TUpgradeItemTexts {
  std::string_view Title;
  std::array<std::string_view, kUpgradeTextLines> Lines{};
  int LineCount() const;
};
const TUpgradeItemTexts& UpgradeItemTexts(int kind, int level);

// The kind of item 1..30, and which of its kind it is (chair 3 is item 7: kind 2, number 3).
TUpgradeKind ItemKind(int item);
int ItemNumberInKind(int item);
// The item of the n-th object of a kind (1-based); 0 when the kind has no such object.
int ItemOf(TUpgradeKind kind, int n = 1);
// How many items a kind has: 4 entry places and chairs, 3 vase and flower stations, 2
// accessories stations, one of every other kind.
int ItemsOfKind(TUpgradeKind kind);

// A few items by name, for the rules and the floor.
inline constexpr int kItemAccessoriesStation1 = 15;
inline constexpr int kItemDrinkDispenser = 17;
inline constexpr int kItemMagazineTable = 18;
inline constexpr int kItemSouvenirTable = 19;
inline constexpr int kItemFragranceSpray = 20;
inline constexpr int kItemJazzRadio = 21;
inline constexpr int kItemBouquetRain = 22;
inline constexpr int kItemButterflyCage = 23;
inline constexpr int kItemOfficeBoy = 24;
inline constexpr int kItemVaseAssistant = 25;
inline constexpr int kItemFlowerAssistant = 26;
inline constexpr int kItemAccessoriesAssistant = 27;
inline constexpr int kItemGardener = 28;
inline constexpr int kItemManager = 29;
inline constexpr int kItemLCDTV = 30;

// The level an item has when a new game starts: the four entry places, chairs 1 and 2, vase
// station 1 and flower stations 1 and 2 at level 1, everything else not owned.
uint8_t StartLevelOf(int item);
// All 30 start levels in item order: the shop bytes of a new profile's record.
std::array<uint8_t, kUpgradeItemCount> StartShopItems();

// The frame of the kind's picture for an item at `level`; `hover` previews the next level.
// kNoItemFrame where nothing is drawn.
int ItemFrame(int kind, int level, bool hover);

// The serving items a table of kind 6..8 holds at `level` (glasses, catalogues, keychains); 0
// for other kinds and for level 0.
int ServingItemCount(int kind, int level);

}  // namespace karvo
