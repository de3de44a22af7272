#pragma once
// Names of the bouquet pictures, shared by the art jobs and the tests that check every
// picture the flower-set tables name is drawn.
#include <cstdio>
#include <string>
#include <vector>

#include "BouquetDesign.h"

namespace bouquet {

inline std::string Numbered(const char* word, int n, int digits) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s%0*d", word, digits, n);
  return buf;
}
inline std::string VaseName(int id) { return Numbered("Vase", id, 2); }
inline std::string SmallVaseName(int id) { return Numbered("VaseSC", id, 2); }
inline std::string SmallSetName(int n) { return Numbered("FlowerSetSC", n, 2); }
inline std::string AccssName(int id) { return Numbered("Accss", id, 3); }
// Part kinds 1 Base, 2 Stem, 3 Flower, 4 Leaf, 5 Ornament.
inline std::string PartName(int kind, int n) {
  static const char* kWords[6] = {"", "Base", "Stem", "Flower", "Leaf", "Ornament"};
  return Numbered(kWords[kind], n, 2);
}

struct PictureName {
  std::string folder;  // below Images/
  std::string name;
  int columns = 1, rows = 1;
};

// Every picture the bouquet module draws.
inline std::vector<PictureName> BouquetPictures() {
  std::vector<PictureName> out;
  const std::string big = "FlowerBouquets", small = "FlowerBouquets/SmallCustomer";
  for (int i = 1; i <= kVaseCount; ++i) {
    out.push_back({big, VaseName(i), 2, 1});
    out.push_back({small, SmallVaseName(i), 2, 1});
  }
  out.push_back({big, PartName(1, 1)});
  for (int i = 1; i <= kStemCount; ++i) out.push_back({big, PartName(2, i)});
  for (int i = 1; i <= kFlowerCount; ++i) out.push_back({big, PartName(3, i), 3, 1});
  for (int i = 1; i <= kLeafCount; ++i) out.push_back({big, PartName(4, i)});
  for (int i = 1; i <= kOrnamentCount; ++i) out.push_back({big, PartName(5, i)});
  for (int i = 1; i <= kAccssCount; ++i) out.push_back({big, AccssName(i)});
  for (int i = 1; i <= kSetCount; ++i) out.push_back({small, SmallSetName(i), 2, 1});
  out.push_back({"", "ClickIcons_Flower", 6, 6});
  out.push_back({"", "ClickIcons_Leaf", 6, 4});
  out.push_back({"", "ClickIcons_Ornament", 3, 3});
  return out;
}

}  // namespace bouquet
