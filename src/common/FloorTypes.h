#pragma once
// Small enumerations shared by the floor, the rules and the campaign. The ordinals are
// stored in data and save files, so the order of the values is fixed.
#include <cstdint>

namespace karvo {

enum TMedalKind : uint8_t { mkNone = 0, mkSilver = 1, mkGold = 2 };

enum TFlowerConcept : uint8_t { fcNone = 0, fcRose = 1 };

}  // namespace karvo
