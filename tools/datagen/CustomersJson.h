#pragma once
// customers.json -> the customers' tuning, compiled into the floor as C++ source rather than
// shipped as a table file. The source lists the 12 patience profiles, the wishes every kind
// starts from ("kindDefaults") and the 17 kinds with their voice and whatever one kind does
// differently. Every field has the game's own name; the profiles and the defaults must give
// every field, since the game keeps no second copy of these numbers to fall back on.
#include <array>
#include <string>

#include "JsonUtil.h"
#include "common/records/LevelRec.h"

namespace datagen {

inline constexpr const char* kCustomersSource = "customers.json";
// The generated source, compiled into the floor beside floor/ModelKinds.cpp.
inline constexpr const char* kCustomersCode = "ModelKindsTable.cpp";

struct TPatienceProfileTuning {
  int RatingScale = 0;    // hearts-to-stars scale, 3..5
  int HeartInterval = 0;  // ms per heart
};

// One kind's row, field for field as the floor's TModelKindTuning declares it.
struct TKindTuning {
  bool Male = false;
  int StartHearts = 0;
  int VaseChance = 0, FlowerChance = 0, AccessoriesChance = 0;
  int ExtraWishChance = 0;
  int DrinkWeight = 0, MagazineWeight = 0;
  int MaxAccompanyItems = 0, MaxAccompanyItemsRaised = 0, MaxAccompanyItemsRaisedOdds = 0;
  int SecondItemOdds = 0;
  int MaxDrinks = 0, MaxMagazines = 0;
};

struct TCustomerTuning {
  std::array<TPatienceProfileTuning, karvo::kPatienceProfileCount> Profiles{};  // profile 1 at 0
  std::array<TKindTuning, karvo::kModelKindCount> Kinds{};                      // kind 1 at 0
};

// The whole-number fields of a kind, in the floor's declaration order, with their ranges.
struct TKindField {
  const char* Name;
  int Lo, Hi;
  int TKindTuning::*Member;
};
inline constexpr TKindField kKindFields[] = {
    {"StartHearts", 1, 5, &TKindTuning::StartHearts},  // the floor draws five heart slots
    {"VaseChance", 0, 10, &TKindTuning::VaseChance},
    {"FlowerChance", 0, 10, &TKindTuning::FlowerChance},
    {"AccessoriesChance", 0, 10, &TKindTuning::AccessoriesChance},
    {"ExtraWishChance", 0, 10, &TKindTuning::ExtraWishChance},
    {"DrinkWeight", 0, 1000, &TKindTuning::DrinkWeight},
    {"MagazineWeight", 0, 1000, &TKindTuning::MagazineWeight},
    {"MaxAccompanyItems", 0, 20, &TKindTuning::MaxAccompanyItems},
    {"MaxAccompanyItemsRaised", 0, 20, &TKindTuning::MaxAccompanyItemsRaised},
    {"MaxAccompanyItemsRaisedOdds", 1, 1000, &TKindTuning::MaxAccompanyItemsRaisedOdds},
    {"SecondItemOdds", 1, 1000, &TKindTuning::SecondItemOdds},
    {"MaxDrinks", 0, 20, &TKindTuning::MaxDrinks},
    {"MaxMagazines", 0, 20, &TKindTuning::MaxMagazines},
};

// Throws ContentError naming the file, the record ("profile 3", "kind defaults", "kind 5")
// and the field.
TCustomerTuning CustomersFromJson(const json& doc, const std::string& fileName);

// The C++ source defining the floor's kPatienceProfiles and kModelKindTunings.
std::string CustomersToCpp(const TCustomerTuning& tuning);

}  // namespace datagen
