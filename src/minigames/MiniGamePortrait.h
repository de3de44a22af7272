#pragma once
// The large customer of the mini-game windows: her body with the calm face, an unhappy or
// happy head over it, and her hands (resting, or raised in a cheer).
#include <cstdint>

namespace karvo {

class TOmegaImageList;

enum TPortraitExpression : int { peCalm = 1, peUnhappy = 2, peHappy = 3 };

struct TPortraitOffset {
  int X = 0, Y = 0;
};

// Where the parts of kind `kind`'s portrait sit; every kind outside 1..17 has all (0, 0).
struct TPortraitLayout {
  TPortraitOffset Body, Head, HandsA1, HandsA2, HandsB1, HandsB2;
};
TPortraitLayout PortraitLayoutOf(int kind);

// How much higher a cheering customer stands.
inline constexpr int kPortraitCheerLift = 20;

// Draws "CustBodyLarge<kind>", "CustHeadLarge<kind>" and "CustHandsLargeA/B<kind>" with the top
// of the body at (x, y) plus the kind's body offset; every picture's Y is reduced by `offset`
// (the window's drop). Cheering lifts her by kPortraitCheerLift and forces the happy face.
// Missing pictures draw nothing.
void DrawCustomerPortrait(TOmegaImageList* images, int kind, int x, int y, uint8_t alpha, int expression,
                          bool cheering, int offset);

}  // namespace karvo
