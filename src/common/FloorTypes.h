#pragma once
// Small enumerations shared by the floor, the rules and the campaign. The ordinals are
// stored in data and save files, so the order of the values is fixed.
#include <cstdint>

namespace karvo {

// The campaign's cities, numbered 1..6.
inline constexpr int kCityCount = 6;

enum TMedalKind : uint8_t { mkNone = 0, mkSilver = 1, mkGold = 2 };

enum TFlowerConcept : uint8_t { fcNone = 0, fcRose = 1 };

// What a place on the floor is. skQueue and skOnStage are places a customer can be at without
// a spot component (the exit queue and the stage); skTableDrink, skTableMagazine and
// skTableSouvenir are the three tables.
enum TSpotKind : uint8_t {
  skNone = 0,
  skEntry = 1,
  skChair = 2,
  skVase = 3,
  skFlower = 4,
  skAccessories = 5,
  skQueue = 6,
  skOnStage = 7,
  skTableDrink = 8,
  skTableMagazine = 9,
  skTableSouvenir = 10
};

enum TModelBodyStyle : uint8_t { mbStanding = 0, mbSitting = 1 };

enum TAccompanyItem : uint8_t { aiNone = 0, aiDrink = 1, aiMagazine = 2 };

// Upgrade level of a bought floor item, 0..3; 1 is the basic level, 0 means not bought.
using TCommonItemUpgLevelValue = uint8_t;
inline constexpr int kMaxUpgradeLevel = 3;

// Whether the manager faces a spot from the front or the back while working there.
enum TManagerActionDir : uint8_t { adFront = 0, adBack = 1 };

// The side of the street door the passers-by use.
enum TDoorOrientation : uint8_t { doLeft = 0, doRight = 1 };

// A point of two doubles; (-999, -999) means none.
struct TPointReal {
  double X = -999, Y = -999;
  friend bool operator==(const TPointReal&, const TPointReal&) = default;
};

}  // namespace karvo
