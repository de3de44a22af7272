/*
 * Turns the position of a spot or the register into a badge place.
 */
#include "floor/TaskBadges.h"

#include "floor/FloorSpots.h"
#include "floor/Spot.h"

namespace karvo {

TTaskBadgePlace TaskBadgeOfSpot(const TSpot& spot) {
  return {spot.TaskBadgePos(), spot.TaskBadgeVirtualHeight()};
}

TTaskBadgePlace TaskBadgeOfCashRegister(int left, int top) {
  return {{left + 70 - 3, top + 50 - 3}, kCashRegisterBadgeHeight};
}

TTaskBadgePlace TaskBadgeOf(const TFloorSpots& spots, TSpotKind kind, int tag) {
  if (const TSpot* spot = spots.Find(kind, tag)) return TaskBadgeOfSpot(*spot);
  return {};
}

}  // namespace karvo
