#pragma once
// The manager's map of each city: the floor is cut into zones 1..6, every kind of task lies in
// one zone, and between two zones she walks along a fixed route of waypoints (the points under
// her feet) so she goes round counters and tables instead of through them.
#include <string_view>

#include "common/FloorTypes.h"
#include "ui/Point.h"

namespace karvo {

inline constexpr int kMaxZones = 6;
inline constexpr int kMaxWaypoints = 8;
inline constexpr int kMaxRouteLength = 10;
// Her position (the top-left of her picture) when her feet stand on a waypoint.
inline constexpr TPoint kWaypointToPosition{-29, -143};

struct TWaypoint {
  TPoint Feet;
  int Zone;
};

struct TCityRoutes {
  int WaypointCount;
  TWaypoint Waypoints[kMaxWaypoints];
  // Zone of each task kind: chairs and the drink and magazine tables, vase, flower and
  // accessories stations, the cash register, the souvenir table.
  int ChairZone, VaseZone, FlowerZone, AccessoriesZone, CashRegisterZone, SouvenirZone;
  int StartZone;  // where she stands at her home point
  // Routes[from - 1][to - 1]: waypoint numbers walked in order; empty within a zone.
  std::string_view Routes[kMaxZones][kMaxZones];
};

// clang-format off
inline constexpr TCityRoutes kCityRoutes[6] = {
    {5, {{{577, 408}, 1}, {{624, 408}, 2}, {{487, 478}, 3}, {{575, 541}, 4}, {{502, 748}, 5}},
     3, 5, 4, 1, 2, 4, 4,
     {{"", "12", "13", "14", "145", ""},
      {"21", "", "23", "24", "245", ""},
      {"31", "32", "", "34", "345", ""},
      {"41", "42", "43", "", "45", ""},
      {"541", "542", "543", "54", "", ""},
      {"", "", "", "", "", ""}}},
    {8, {{{491, 339}, 1}, {{548, 409}, 2}, {{529, 568}, 3}, {{640, 559}, 4}, {{265, 595}, 3}, {{245, 624}, 5},
         {{720, 713}, 6}, {{670, 763}, 6}},
     1, 3, 6, 4, 2, 5, 4,
     {{"", "12", "13", "14", "136", "1478"},
      {"21", "", "23", "24", "236", "2478"},
      {"31", "32", "", "34", "56", "3478"},
      {"41", "42", "43", "", "46", "478"},
      {"631", "632", "65", "64", "", "6478"},
      {"871", "872", "873", "874", "8746", ""}}},
    {8, {{{491, 355}, 1}, {{521, 380}, 2}, {{420, 474}, 3}, {{490, 504}, 4}, {{722, 514}, 4}, {{155, 549}, 5},
         {{707, 676}, 6}, {{666, 720}, 6}},
     3, 4, 6, 1, 2, 5, 4,
     {{"", "12", "13", "14", "136", "1478"},
      {"21", "", "23", "24", "236", "2478"},
      {"31", "32", "", "34", "6", "3478"},
      {"41", "42", "43", "", "436", "578"},
      {"631", "632", "6", "634", "", "63478"},
      {"8741", "8742", "8743", "875", "87436", ""}}},
    {8, {{{580, 324}, 1}, {{506, 426}, 2}, {{451, 528}, 3}, {{857, 559}, 4}, {{254, 652}, 5}, {{358, 738}, 5},
         {{805, 642}, 5}, {{837, 642}, 6}},
     4, 5, 3, 1, 2, 6, 3,
     {{"", "12", "123", "1235674", "12356", "1235678"},
      {"21", "", "23", "235674", "2356", "235678"},
      {"321", "32", "", "5674", "56", "5678"},
      {"4765321", "476532", "4765", "", "47", "48"},
      {"65321", "6532", "65", "74", "", "78"},
      {"8765321", "876532", "8765", "84", "87", ""}}},
    {8, {{{337, 427}, 2}, {{370, 430}, 1}, {{857, 432}, 1}, {{874, 483}, 5}, {{343, 510}, 3}, {{379, 567}, 4},
         {{359, 679}, 6}, {{485, 757}, 6}},
     1, 6, 4, 3, 2, 5, 3,
     {{"", "21", "25", "256", "34", "2578"},
      {"12", "", "15", "156", "1234", "1578"},
      {"52", "51", "", "56", "5234", "578"},
      {"652", "651", "65", "", "65234", "678"},
      {"43", "4321", "4325", "43256", "", "432578"},
      {"8752", "8751", "875", "876", "875234", ""}}},
    {5, {{{445, 325}, 1}, {{436, 402}, 2}, {{436, 518}, 3}, {{472, 582}, 4}, {{454, 750}, 5}},
     1, 4, 3, 5, 2, 4, 4,
     {{"", "12", "13", "134", "135", ""},
      {"21", "", "23", "234", "235", ""},
      {"31", "32", "", "34", "35", ""},
      {"431", "432", "43", "", "45", ""},
      {"531", "532", "53", "54", "", ""},
      {"", "", "", "", "", ""}}},
};
// clang-format on

// The routes of city 1..6; any other index gives city 1's.
const TCityRoutes& CityRoutes(int cityIdx);
// Zone of a task kind in the city; 0 for kinds the manager never walks to.
int ZoneOfKind(const TCityRoutes& city, TSpotKind kind);

}  // namespace karvo
