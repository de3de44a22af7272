/*
 * Finds a kind's row by scanning kSpotGeometry; the pointer stays valid for the whole run.
 */
#include "floor/SpotGeometry.h"

namespace karvo {

const TSpotKindGeometry* SpotGeometryOf(TSpotKind kind) {
  for (const TSpotKindGeometry& g : kSpotGeometry)
    if (g.Kind == kind) return &g;
  return nullptr;
}

}  // namespace karvo
