#pragma once
// TFloorUpgrades: what a day's floor has, as the upgrade shop decides it. Every object carries
// its upgrade level, 0 when it is not on the floor. The level preparation applies it to the
// spots, the tables, the manager and the television; whoever runs the shop only fills it.
//
// StartFloorUpgrades gives what a new game owns plus the items handed out for free as the
// campaign goes on: four entry places, chairs 1 and 2, vase station 1, flower stations 1 and 2,
// the drink dispenser from the first day, the magazine table from city 1 level 3 and
// accessories station 1 from city 1 level 4 (in every later city all three).
#include <array>
#include <cstdint>

#include "floor/FloorSpots.h"
#include "render/AssetLoader.h"

namespace karvo {

struct TFloorUpgrades {
  std::array<uint8_t, kEntryCount> Entries{1, 1, 1, 1};
  std::array<uint8_t, kChairCount> Chairs{};
  std::array<uint8_t, kVaseCount> Vases{};
  std::array<uint8_t, kFlowerCount> Flowers{};
  std::array<uint8_t, kAccessoriesCount> Accessories{};
  uint8_t DrinkDispenser = 0;
  uint8_t MagazineTable = 0;
  uint8_t SouvenirTable = 0;
  // The errand boy: while he is on the floor the chairs and the drink and magazine tables are
  // his.
  uint8_t OfficeBoy = 0;
  // The three assistants, each working one station of her kind (the highest-numbered bought
  // one): her training sets how fast she serves.
  uint8_t VaseAssistant = 0;
  uint8_t FlowerAssistant = 0;
  uint8_t AccessoriesAssistant = 0;
  uint8_t Manager = 1;  // her training: walking speed
  uint8_t LCDTV = 0;
  // The four boosts (spray, radio, rain, cage) by TBoostItemKind, levels 1..2.
  std::array<uint8_t, 4> Boosts{};
  // The flower field (1 when on the floor) and its gardener (1 hired, 2 trained).
  uint8_t FlowerField = 0;
  uint8_t Gardener = 0;
  // Staff whose pictures stay as loaded although not bought: the shop shows them before every
  // day of this city, so what it loaded of them is not released and loaded again day after day.
  std::array<bool, kAssistantFolderCount> StaffOnShow{};

  // The staff's levels in the order of their picture folders: the errand boy, the vase, flower
  // and accessories assistants, the gardener (only with the field).
  std::array<uint8_t, kAssistantFolderCount> StaffLevels() const {
    return {OfficeBoy, VaseAssistant, FlowerAssistant, AccessoriesAssistant,
            static_cast<uint8_t>(FlowerField > 0 ? Gardener : 0)};
  }
};

inline TFloorUpgrades StartFloorUpgrades(int city, int level) {
  const bool later = city >= 2;
  TFloorUpgrades u;
  u.Chairs = {1, 1, 0, 0};
  u.Vases = {1, 0, 0};
  u.Flowers = {1, 1, 0};
  u.Accessories = {static_cast<uint8_t>(later || level >= 4 ? 1 : 0), 0};
  u.DrinkDispenser = 1;
  u.MagazineTable = later || level >= 3 ? 1 : 0;
  return u;
}

}  // namespace karvo
