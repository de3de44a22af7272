/*
 * Holds the fixed placing, price and shopper data of the boutiques and answers lookups by city and
 * slot, both counted from 1. The separate position tables are merged at compile time into one
 * record per slot, which BoutiqueSlot returns by reference. Most lookups hold a number outside the
 * range to the nearest valid one, so they always find an entry. Nothing here changes at run time;
 * only the random helpers give varying results.
 */
#include "campaign/SalesTables.h"

#include <algorithm>

#include "common/BoutiquePlaces.h"
#include "common/Random.h"

namespace karvo {
namespace {

using P = TSalesPoint;
using R = TSalesRect;

// Converts the shared header's point type into the one the slot records use.
constexpr P Point(TDecorPoint p) { return {p.X, p.Y}; }

// The rest of a slot's placing; its picture's place is in BoutiquePlaces.h.
struct TPlacing {
  P Logo;
  double LogoScale;
  P PopInfo;
  // Nonzero only for slots 3 and 5, the same two slots that have a hover rectangle.
  int Price;
  R Hover;
};

// Rows are cities and columns are slots, both from 0 here: city 2, slot 3 is kPlacing[1][2], with
// a price of 4500. Slots 1 and 2 have no PopInfo, while slot 4 has one but no price.
constexpr TPlacing kPlacing[kSalesCities][kBoutiqueSlots] = {
    {{{146, 346}, 0.70, {}, 0, {}},
     {{411, 429}, 0.73, {}, 0, {}},
     {{623, 414}, 0.74, {583, 338}, 2500, {586, 438, 177, 166}},
     {{840, 222}, 0.78, {803, 148}, 0, {}},
     {{568, 131}, 0.82, {546, 60}, 8500, {540, 161, 206, 173}}},
    {{{316, 489}, 0.68, {}, 0, {}},
     {{861, 194}, 0.70, {}, 0, {}},
     {{600, 445}, 0.70, {572, 368}, 4500, {576, 468, 172, 164}},
     {{351, 172}, 0.79, {326, 101}, 0, {}},
     {{65, 229}, 0.81, {39, 163}, 16000, {33, 260, 206, 173}}},
    {{{449, 174}, 0.66, {}, 0, {}},
     {{356, 400}, 0.72, {}, 0, {}},
     {{36, 292}, 0.76, {9, 216}, 8000, {14, 317, 177, 164}},
     {{797, 147}, 0.80, {753, 75}, 0, {}},
     {{610, 461}, 0.85, {586, 392}, 22500, {576, 486, 206, 182}}},
    {{{704, 420}, 0.65, {}, 0, {}},
     {{437, 260}, 0.73, {}, 0, {}},
     {{629, 160}, 0.75, {592, 89}, 10000, {595, 194, 177, 164}},
     {{863, 260}, 0.81, {830, 189}, 0, {}},
     {{146, 219}, 0.85, {127, 152}, 30000, {121, 247, 206, 181}}},
    {{{51, 242}, 0.72, {}, 0, {}},
     {{702, 411}, 0.70, {}, 0, {}},
     {{258, 445}, 0.76, {237, 373}, 11000, {242, 474, 177, 164}},
     {{529, 220}, 0.80, {509, 150}, 0, {}},
     {{813, 149}, 0.82, {782, 84}, 35000, {769, 182, 206, 175}}},
    {{{869, 476}, 0.71, {}, 0, {}},
     {{122, 237}, 0.70, {}, 0, {}},
     {{88, 413}, 0.76, {69, 343}, 11000, {71, 443, 177, 164}},
     {{665, 363}, 0.81, {643, 294}, 0, {}},
     {{633, 117}, 0.84, {617, 53}, 35000, {609, 148, 206, 176}}},
};

// Uses the same row and column order as kPlacing. A row or entry left out would still compile and
// be filled with zeros, so a new city needs its row in each of these tables.
constexpr P kScorePos[kSalesCities][kBoutiqueSlots] = {
    {{163, 321}, {421, 409}, {640, 390}, {865, 203}, {617, 106}},
    {{333, 467}, {872, 177}, {631, 421}, {387, 167}, {110, 204}},
    {{467, 169}, {378, 383}, {74, 269}, {903, 158}, {660, 438}},
    {{720, 396}, {489, 240}, {650, 143}, {889, 241}, {201, 195}},
    {{75, 219}, {716, 394}, {297, 421}, {571, 205}, {847, 154}},
    {{892, 453}, {146, 217}, {125, 390}, {708, 346}, {647, 93}},
};



constexpr P kBuyPopPos[kSalesCities][kBoutiqueSlots] = {
    {{173, 413}, {448, 500}, {665, 496}, {883, 309}, {605, 224}},
    {{340, 551}, {900, 262}, {628, 520}, {384, 254}, {95, 322}},
    {{466, 228}, {381, 469}, {64, 368}, {836, 231}, {647, 558}},
    {{727, 479}, {469, 330}, {670, 248}, {911, 347}, {182, 316}},
    {{81, 311}, {745, 479}, {292, 528}, {565, 307}, {865, 246}},
    {{898, 543}, {144, 302}, {120, 495}, {705, 452}, {671, 213}},
};

constexpr P kCashPos[kSalesCities][kBoutiqueSlots] = {
    {{226, 441}, {415, 530}, {628, 526}, {849, 338}, {662, 251}},
    {{394, 585}, {865, 293}, {683, 553}, {442, 284}, {152, 350}},
    {{524, 268}, {434, 502}, {122, 400}, {802, 258}, {706, 586}},
    {{784, 518}, {529, 361}, {631, 274}, {875, 376}, {243, 348}},
    {{136, 344}, {708, 517}, {345, 560}, {622, 339}, {826, 274}},
    {{952, 576}, {205, 339}, {178, 528}, {762, 482}, {730, 243}},
};


constexpr std::array<std::array<TBoutiqueSlotData, kBoutiqueSlots>, kSalesCities> BuildSlots() {
  std::array<std::array<TBoutiqueSlotData, kBoutiqueSlots>, kSalesCities> out{};
  for (int c = 0; c < kSalesCities; ++c)
    for (int s = 0; s < kBoutiqueSlots; ++s) {
      const TPlacing& p = kPlacing[c][s];
      // Filled by position, so this order has to match the fields of TBoutiqueSlotData. Several
      // neighbours are points, and swapping two of them would compile without complaint.
      out[c][s] = {Point(kBoutiquePicturePos[c][s]),
                   p.Logo,
                   p.LogoScale,
                   p.PopInfo,
                   p.Price,
                   p.Hover,
                   kScorePos[c][s],
                   Point(kBoutiqueDoorPos[c][s]),
                   Point(kBoutiqueQueueStep[c][s]),
                   kBuyPopPos[c][s],
                   kCashPos[c][s]};
    }
  return out;
}

// Built at compile time with static lifetime, so the references handed out by BoutiqueSlot stay
// valid for the whole run.
constexpr auto kSlots = BuildSlots();

// One entry per slot, shared by all cities: slots 1 and 2 draw class A, 3 and 4 class B, 5 class
// C.
constexpr TShopperSlotSettings kShoppers[kBoutiqueSlots] = {
    {scClassA, 4, 5, 1500, 2250, 1250, 2500}, {scClassA, 5, 6, 1500, 2000, 1250, 2250},
    {scClassB, 6, 7, 1250, 2000, 1000, 2250}, {scClassB, 7, 8, 1000, 1750, 1000, 2000},
    {scClassC, 8, 9, 750, 1500, 750, 1750},
};

constexpr std::string_view kCountries[kSalesCities] = {"US",      "France", "Netherlands",
                                                       "Denmark", "Japan",  "NewZealand"};

// City 0 gives index 0 and city 9 gives index 5, so the tables are never read out of bounds.
int CityIndex(int city) { return std::clamp(city, 1, kSalesCities) - 1; }
int SlotIndex(int slot) { return std::clamp(slot, 1, kBoutiqueSlots) - 1; }

}  // namespace

const TBoutiqueSlotData& BoutiqueSlot(int city, int slot) { return kSlots[CityIndex(city)][SlotIndex(slot)]; }

TSalesPoint ConstructionSite(int city, int slot) {
  // Tests the slot as given instead of holding it to the range: slot 9 yields an empty point here,
  // where BoutiqueSlot would answer for slot 5. The site table starts at slot 3, hence the offset
  // of 3.
  if (slot < 3 || slot > 5) return {};
  return Point(kBuildingSitePos[CityIndex(city)][slot - 3]);
}

std::string_view CountryWord(int city) { return kCountries[CityIndex(city)]; }

const TShopperSlotSettings& ShopperSettings(int slot) { return kShoppers[SlotIndex(slot)]; }

// The classes split kinds 1..17 without gaps: A has 1..5, B 6..11 and C 12..17. FirstKindOf,
// LastKindOf and the table in AmountOfKind must change together.
int FirstKindOf(TShopperClass c) { return c == scClassA ? 1 : c == scClassB ? 6 : 12; }
int LastKindOf(TShopperClass c) { return c == scClassA ? 5 : c == scClassB ? 11 : 17; }
// The + 1 counts both ends: class B has 11 - 6 + 1 = 6 kinds to pick from.
int RandomKindOf(TShopperClass c) { return FirstKindOf(c) + Random(LastKindOf(c) - FirstKindOf(c) + 1); }

int AmountOfKind(int kind) {
  constexpr int kAmounts[17] = {8, 8, 9, 9, 9, 10, 10, 10, 11, 11, 11, 12, 12, 12, 13, 13, 13};
  // Kind 7 reads entry 6, which is 10. Class A kinds give 8 or 9, class B 10 or 11, class C 12 or
  // 13.
  return kAmounts[std::clamp(kind, 1, 17) - 1];
}

int CarChanceOneIn(int city, int slot) {
  // Only the first city varies by slot; a city number below 1 counts as the first one too.
  if (CityIndex(city) != 0) return 2;
  switch (SlotIndex(slot) + 1) {
    case 1:
    case 3:
      return 4;
    case 2:
    case 4:
      return 3;
    default:
      return 2;
  }
}

int RandomInSteps(int min, int max, int step) {
  // An empty or reversed range, or a step that is not positive, gives min; this also keeps the
  // division below from dividing by zero.
  if (step <= 0 || max <= min) return min;
  // Whole steps only: 1500 to 2250 by 250 has 750 / 250 + 1 = 4 choices, both ends included. Where
  // the step does not divide the range, max is out of reach: 1000 to 2100 by 250 ends at 2000.
  return min + step * Random((max - min) / step + 1);
}

}  // namespace karvo
