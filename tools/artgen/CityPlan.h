#pragma once
// Where the city map's boutiques stand, as the game places them: the picture of every
// boutique slot, the building sites, the shoppers' queue at each door and the panels over the
// map. The city map pictures keep these places clear (a plot under each boutique, pavement
// under each queue) and the boutique pictures put their doors where the queue starts.
//
// Cities 0..5 here (the game's 1..6), slots 0..4 (the game's 1..5).
#include <array>
#include <cstddef>

#include "common/BoutiquePlaces.h"

namespace artgen::cityplan {

struct Pt {
  int x, y;
};
struct Rect {
  int x, y, w, h;
};

// Boutique picture sizes (one frame) by slot.
inline constexpr Pt kShopSize[5] = {{150, 140}, {150, 140}, {180, 168}, {150, 140}, {208, 176}};

// The game's own tables of these places, in this file's terms.
template <size_t N>
constexpr std::array<std::array<Pt, N>, 6> Points(const karvo::TDecorPoint (&table)[6][N]) {
  std::array<std::array<Pt, N>, 6> out{};
  for (size_t c = 0; c < 6; ++c)
    for (size_t i = 0; i < N; ++i) out[c][i] = {table[c][i].X, table[c][i].Y};
  return out;
}

// Top-left of each boutique picture.
inline constexpr auto kShopPos = Points(karvo::kBoutiquePicturePos);

// The building sites of slots 3, 4, 5 (the site's base is 180 x 60, the crane stands at
// +(80, -96), the rising walls at +(3, -43)).
inline constexpr auto kSitePos = Points(karvo::kBuildingSitePos);

// The first queue place (top-left of a 30 x 64 shopper) and the step from one place to the
// one behind it (subtracted), with the places per slot.
inline constexpr auto kDoorPos = Points(karvo::kBoutiqueDoorPos);
inline constexpr auto kQueueStep = Points(karvo::kBoutiqueQueueStep);
inline constexpr const int (&kQueuePlaces)[5] = karvo::kBoutiqueQueuePlaces;
inline constexpr int kShopperW = 30, kShopperH = 64;

// The area the queue of a slot can fill, shoppers' feet included.
inline Rect QueueArea(int city, int slot) {
  Pt d = kDoorPos[city][slot], s = kQueueStep[city][slot];
  int n = kQueuePlaces[slot] - 1;
  int x0 = d.x, x1 = d.x - n * s.x, y0 = d.y, y1 = d.y - n * s.y;
  int lx = x0 < x1 ? x0 : x1, rx = x0 < x1 ? x1 : x0, ty = y0 < y1 ? y0 : y1, by = y0 < y1 ? y1 : y0;
  return {lx, ty, rx - lx + kShopperW, by - ty + kShopperH};
}

// The panels over the map: the rivalry panel, the objectives and the level bar.
inline constexpr Rect kPanels[3] = {{0, 0, 540, 180}, {764, 0, 260, 150}, {0, 673, 1024, 95}};

}  // namespace artgen::cityplan
