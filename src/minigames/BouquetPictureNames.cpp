/*
 * Builds each table of picture names on first use and keeps it until the program ends, so later
 * lookups only return a reference and format nothing. A number or kind outside its range yields an
 * empty string instead of an out-of-bounds read.
 */
#include "minigames/BouquetPictureNames.h"

#include <array>
#include <cstdio>

namespace karvo {
namespace {

using TNameTable = std::array<std::string, 256>;

// The precision pads with zeros but never cuts: "%2.2d" turns 7 into "07" and 123 into "123".
// Indexes stop at 255, so the digits fit the buffer.
TNameTable MakeTable(const char* prefix, const char* format) {
  TNameTable t;
  char digits[8];
  for (int i = 0; i < 256; ++i) {
    std::snprintf(digits, sizeof digits, format, i);
    t[static_cast<size_t>(i)] = std::string(prefix) + digits;
  }
  return t;
}

const std::string& Pick(const TNameTable& table, int index) {
  // Static because the caller receives a reference, which must outlive this call.
  static const std::string kNone;
  return index >= 0 && index < 256 ? table[static_cast<size_t>(index)] : kNone;
}

}  // namespace

const std::string& VasePictureName(int vaseId) {
  static const TNameTable t = MakeTable("Vase", "%2.2d");
  return Pick(t, vaseId);
}

const std::string& PartPictureName(int kind, int number) {
  static const std::array<TNameTable, 5> t = {MakeTable("Base", "%2.2d"), MakeTable("Stem", "%2.2d"),
                                              MakeTable("Flower", "%2.2d"), MakeTable("Leaf", "%2.2d"),
                                              MakeTable("Ornament", "%2.2d")};
  static const TNameTable kEmpty{};
  // Kinds count from 1 and the array from 0, so kind 3 with number 7 gives "Flower07". An unknown
  // kind goes to the table of empty strings.
  return Pick(kind >= 1 && kind <= 5 ? t[static_cast<size_t>(kind - 1)] : kEmpty, number);
}

const std::string& AccssPictureName(int accssId) {
  static const TNameTable t = MakeTable("Accss", "%3.3d");
  return Pick(t, accssId);
}

const std::string& SmallVasePictureName(int vaseId) {
  static const TNameTable t = MakeTable("VaseSC", "%2.2d");
  return Pick(t, vaseId);
}

const std::string& SmallSetPictureName(int setNumber) {
  static const TNameTable t = MakeTable("FlowerSetSC", "%2.2d");
  return Pick(t, setNumber);
}

const std::string& FlowerStepIconName(int iconKind) {
  static const std::array<std::string, 4> t = {"", "ClickIcons_Flower", "ClickIcons_Ornament",
                                               "ClickIcons_Leaf"};
  // Slot 0 holds the empty name and catches every icon kind outside 1..3.
  return t[iconKind >= 1 && iconKind <= 3 ? static_cast<size_t>(iconKind) : 0];
}

}  // namespace karvo
