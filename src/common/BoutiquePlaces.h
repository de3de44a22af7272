#pragma once
// Where the boutiques of each city map stand: the top-left of each boutique's picture, the
// first place of the queue at its door and the step from one queue place to the one behind it,
// the queue's length, and the building sites of the boutiques that are built on the map. The
// game places the boutiques, shoppers and sites from these, and the city map pictures
// (tools/artgen) keep the same places clear.
//
// Indexed [city 1..6 - 1][slot 1..5 - 1]; the sites [city - 1][slot 3..5 - 3]. Pixels of the
// 1024 x 768 city map.
#include "common/CityMapDecor.h"

namespace karvo {

inline constexpr TDecorPoint kBoutiquePicturePos[6][5] = {
    {{134, 376}, {384, 458}, {591, 442}, {803, 251}, {541, 165}},
    {{303, 522}, {835, 228}, {574, 473}, {327, 204}, {33, 266}},
    {{433, 203}, {339, 429}, {13, 321}, {756, 177}, {579, 492}},
    {{692, 450}, {431, 293}, {597, 192}, {828, 291}, {122, 254}},
    {{43, 277}, {675, 440}, {240, 479}, {505, 254}, {775, 189}},
    {{857, 509}, {108, 262}, {69, 449}, {645, 401}, {607, 156}},
};

inline constexpr TDecorPoint kBoutiqueDoorPos[6][5] = {
    {{194, 471}, {459, 564}, {673, 563}, {891, 376}, {627, 290}},
    {{360, 619}, {910, 325}, {646, 588}, {407, 320}, {120, 390}},
    {{486, 296}, {399, 533}, {81, 442}, {850, 297}, {669, 628}},
    {{747, 543}, {494, 393}, {684, 309}, {921, 413}, {252, 393}},
    {{102, 375}, {756, 544}, {312, 596}, {590, 373}, {871, 314}},
    {{926, 608}, {169, 369}, {142, 563}, {729, 516}, {696, 281}},
};

inline constexpr TDecorPoint kBoutiqueQueueStep[6][5] = {
    {{16, 0}, {-16, 0}, {-16, 0}, {-16, -3}, {16, 0}}, {{16, 0}, {-16, 0}, {16, 0}, {16, 0}, {16, 0}},
    {{16, 1}, {16, 0}, {16, 0}, {-16, 0}, {16, -2}},   {{16, 1}, {16, 0}, {-16, 1}, {-16, 0}, {16, 0}},
    {{16, 0}, {-16, 2}, {16, 0}, {16, 0}, {-16, 0}},   {{16, 0}, {16, 2}, {16, 0}, {16, 0}, {16, 0}},
};

// Queue places per slot.
inline constexpr int kBoutiqueQueuePlaces[5] = {4, 5, 6, 7, 8};

inline constexpr TDecorPoint kBuildingSitePos[6][3] = {
    {{593, 532}, {811, 353}, {559, 262}}, {{577, 561}, {334, 294}, {45, 360}},
    {{19, 403}, {762, 266}, {588, 597}},  {{598, 272}, {838, 383}, {114, 349}},
    {{245, 567}, {502, 338}, {806, 287}}, {{67, 536}, {651, 484}, {618, 256}},
};

}  // namespace karvo
