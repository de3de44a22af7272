#pragma once
// Where the manager's numbered badge for a task is drawn and on which depth line: the floor's
// answers to her badge questions for the chairs, the stations and the cash register. The line
// is given as a height below the badge's top, the way she asks for it.
#include "common/FloorTypes.h"
#include "ui/Point.h"

namespace karvo {

class TSpot;
class TFloorSpots;

struct TTaskBadgePlace {
  TPoint Pos;  // (-999, -999): no badge
  int VirtualHeight = 0;
};

inline constexpr int kCashRegisterBadgeHeight = 148;

TTaskBadgePlace TaskBadgeOfSpot(const TSpot& spot);
// The register at (left, top): the badge sits over its keys.
TTaskBadgePlace TaskBadgeOfCashRegister(int left, int top);
// A chair or station of the floor; no badge for other kinds (the tables answer for themselves).
TTaskBadgePlace TaskBadgeOf(const TFloorSpots& spots, TSpotKind kind, int tag);

}  // namespace karvo
