#pragma once
// The new-customer pictures: the kind the new-customer window introduces, large and standing
// in a pose, a gesture, a face and a prop of her own that say who she is (the hurried business
// woman checking her watch, the old gentleman on his cane, the girl on tiptoe...). The figure is
// the floor's, so she is the customer the player then meets on the floor.
#include "Canvas.h"
#include "floor/Figure.h"

namespace artgen::floor {

// Draws kind 1..17 into a kNewCustW x kNewCustH picture.
void DrawNewCustomer(Canvas& c, const Look& look, int kind);

}  // namespace artgen::floor
