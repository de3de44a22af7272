#pragma once
// What the shop's purchases put on a day's floor, as plain levels: for every floor object the
// upgrade level it works at, 0 when it is not on the floor (not bought, or not offered in this
// city at this level). The shell fills it from the shop when a level is prepared; without a shop
// the floor works from StartPurchases, what a new game owns plus the items given for free.
#include <array>
#include <cstdint>

#include "floor/FloorSpots.h"
#include "render/AssetLoader.h"

namespace karvo {

struct TFloorPurchases {
  std::array<uint8_t, kEntryCount> Entries{1, 1, 1, 1};
  std::array<uint8_t, kChairCount> Chairs{1, 1, 0, 0};
  std::array<uint8_t, kVaseCount> Vases{1, 0, 0};
  std::array<uint8_t, kFlowerCount> Flowers{1, 1, 0};
  std::array<uint8_t, kAccessoriesCount> Accessories{};
  uint8_t DrinkDispenser = 0, MagazineTable = 0, SouvenirTable = 0;
  uint8_t FragranceSpray = 0, JazzRadio = 0, BouquetRain = 0, ButterflyCage = 0;
  // The errand boy, the vase, flower and accessories assistants and the gardener: the order of
  // their picture folders.
  std::array<uint8_t, kAssistantFolderCount> Staff{};
  // Staff whose pictures stay as loaded although not bought: the shop shows them before every
  // day of this city, so what it loaded of them is not released and loaded again day after day.
  std::array<bool, kAssistantFolderCount> StaffOnShow{};
  // Her training, 0..3; she is always on the floor. The floor's own stand-in keeps her at 1,
  // the walking speed she had before the shop; the shop hands over what was bought.
  uint8_t Manager = 1;
  uint8_t LCDTV = 0;
};

// What a new game owns on the floor of (city, level): the start levels, and the drink dispenser
// (from city 1 level 1), the magazine table (from level 3) and accessories station 1 (from
// level 4) given for free; every later city has all three.
inline TFloorPurchases StartPurchases(int city, int level) {
  TFloorPurchases p;
  p.DrinkDispenser = 1;
  if (city >= 2 || level >= 3) p.MagazineTable = 1;
  if (city >= 2 || level >= 4) p.Accessories[0] = 1;
  return p;
}

}  // namespace karvo
