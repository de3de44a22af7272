#pragma once
// The names of the bouquet pictures ("Vase07", "Stem04", "Accss012", "VaseSC07",
// "FlowerSetSC05"), built once so that drawing a bouquet never formats a string, and the
// number ranges the game has pictures for.
#include <string>

#include "common/records/FlowerSetRec.h"

namespace karvo {

// Pictures exist for these numbers only (1..count); an entry naming another number can never
// be shown, so the loader drops it.
inline constexpr int kBouquetVaseCount = 78;
inline constexpr int kBouquetAccssCount = 107;
// By part kind (index = TFlowerPartKind): Base, Stem, Flower, Leaf, Ornament.
inline constexpr int kBouquetPartCounts[6] = {0, 1, 13, 36, 22, 9};

// A part kind's picture number range; 0 for an unknown kind.
inline int BouquetPartCount(int kind) { return kind >= 1 && kind <= 5 ? kBouquetPartCounts[kind] : 0; }

// Each returns a reference to a name that lives for the whole run; an id outside 0..255
// (or a kind outside 1..5) gives an empty name, which matches no picture.
const std::string& VasePictureName(int vaseId);            // "Vase" + %02d
const std::string& PartPictureName(int kind, int number);  // "Base" / "Stem" / ... + %02d
const std::string& AccssPictureName(int accssId);          // "Accss" + %03d
const std::string& SmallVasePictureName(int vaseId);       // "VaseSC" + %02d
const std::string& SmallSetPictureName(int setNumber);     // "FlowerSetSC" + %02d
const std::string& FlowerStepIconName(int iconKind);       // "ClickIcons_Flower" / _Ornament / _Leaf

}  // namespace karvo
