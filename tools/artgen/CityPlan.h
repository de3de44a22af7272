#pragma once
// Where the city map's boutiques stand, as the game places them: the picture of every
// boutique slot, the building sites, the shoppers' queue at each door and the panels over the
// map. The city map pictures keep these places clear (a plot under each boutique, pavement
// under each queue) and the boutique pictures put their doors where the queue starts.
//
// Cities 0..5 here (the game's 1..6), slots 0..4 (the game's 1..5).
namespace artgen::cityplan {

struct Pt {
  int x, y;
};
struct Rect {
  int x, y, w, h;
};

// Boutique picture sizes (one frame) by slot.
inline constexpr Pt kShopSize[5] = {{150, 140}, {150, 140}, {180, 168}, {150, 140}, {208, 176}};

// Top-left of each boutique picture.
inline constexpr Pt kShopPos[6][5] = {
    {{134, 376}, {384, 458}, {591, 442}, {803, 251}, {541, 165}},
    {{303, 522}, {835, 228}, {574, 473}, {327, 204}, {33, 266}},
    {{433, 203}, {339, 429}, {13, 321}, {756, 177}, {579, 492}},
    {{692, 450}, {431, 293}, {597, 192}, {828, 291}, {122, 254}},
    {{43, 277}, {675, 440}, {240, 479}, {505, 254}, {775, 189}},
    {{857, 509}, {108, 262}, {69, 449}, {645, 401}, {607, 156}},
};

// The building sites of slots 3, 4, 5 (the site's base is 180 x 60, the crane stands at
// +(80, -96), the rising walls at +(3, -43)).
inline constexpr Pt kSitePos[6][3] = {
    {{593, 532}, {811, 353}, {559, 262}}, {{577, 561}, {334, 294}, {45, 360}},
    {{19, 403}, {762, 266}, {588, 597}},  {{598, 272}, {838, 383}, {114, 349}},
    {{245, 567}, {502, 338}, {806, 287}}, {{67, 536}, {651, 484}, {618, 256}},
};

// The first queue place (top-left of a 30 x 64 shopper) and the step from one place to the
// one behind it (subtracted), with the places per slot.
inline constexpr Pt kDoorPos[6][5] = {
    {{194, 471}, {459, 564}, {673, 563}, {891, 376}, {627, 290}},
    {{360, 619}, {910, 325}, {646, 588}, {407, 320}, {120, 390}},
    {{486, 296}, {399, 533}, {81, 442}, {850, 297}, {669, 628}},
    {{747, 543}, {494, 393}, {684, 309}, {921, 413}, {252, 393}},
    {{102, 375}, {756, 544}, {312, 596}, {590, 373}, {871, 314}},
    {{926, 608}, {169, 369}, {142, 563}, {729, 516}, {696, 281}},
};
inline constexpr Pt kQueueStep[6][5] = {
    {{16, 0}, {-16, 0}, {-16, 0}, {-16, -3}, {16, 0}}, {{16, 0}, {-16, 0}, {16, 0}, {16, 0}, {16, 0}},
    {{16, 1}, {16, 0}, {16, 0}, {-16, 0}, {16, -2}},   {{16, 1}, {16, 0}, {-16, 1}, {-16, 0}, {16, 0}},
    {{16, 0}, {-16, 2}, {16, 0}, {16, 0}, {-16, 0}},   {{16, 0}, {16, 2}, {16, 0}, {16, 0}, {16, 0}},
};
inline constexpr int kQueuePlaces[5] = {4, 5, 6, 7, 8};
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
