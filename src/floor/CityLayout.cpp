/*
 * Looks up the constant floor tables by city number and by spot kind.
 */
#include "floor/CityLayout.h"

namespace karvo {

const TCityLayout& CityLayout(int cityIdx) {
  if (cityIdx < 1 || cityIdx > kCityCount) cityIdx = 1;
  return kCityLayouts[cityIdx - 1];
}

// The pointer refers into `layout`, so it is valid only as long as that object lives.
const TSpotLine* SpotLineOf(const TCityLayout& layout, TSpotKind kind) {
  switch (kind) {
    case skEntry:
      return &layout.Entry;
    case skChair:
      return &layout.Chair;
    case skVase:
      return &layout.Vase;
    case skFlower:
      return &layout.Flower;
    case skAccessories:
      return &layout.Accessories;
    default:
      return nullptr;
  }
}

}  // namespace karvo
