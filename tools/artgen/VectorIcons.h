#pragma once
// The house's small vector icons: hearts, coins, medals, hands... drawn with cairo paths in
// the flat, outlined style of the floor figures, so they sit beside them without the look of
// a pasted font glyph. Every picture module may use them (see STYLE.md, "Icons").
//
// Rules:
// - An icon is drawn on a 64 x 64 design grid and scaled to fit the box given (centred, its
//   aspect kept), so it is crisp at every size; below 24 px the small details (shines, inner
//   rings) are left out.
// - Outlines follow the house line weight for the size it is drawn at (OutlineWidth), in a
//   dark shade of the icon's own colour, never black.
// - Light comes from the upper left: a radial or vertical gradient from the light colour at
//   the top left to the base colour, plus one white shine.
// - Drawing is deterministic and allocation-light; the canvas state is restored afterwards.
#include "Canvas.h"

namespace artgen::icons {

enum class Icon {
  Heart,      // patience, love
  Star,       // a score or a rating
  Coin,       // money: a gold coin with "$"
  Token,      // the shop's bonus token: a blue coin with a white blossom
  Clock,      // time, waiting
  Flower,     // one five-petal blossom
  Bouquet,    // three blooms in a paper cone with a bow
  Ribbon,     // a bow with tails: the accessories
  Trophy,     // a gold cup on a plinth
  Medal,      // a gold medal on a ribbon
  Gem,        // a cut stone: the big money trophy
  Arrow,      // pointing right
  Check,      // done, right
  Cross,      // cancel, wrong
  Hand,       // a pointing hand: click here
  FaceHappy,  // a satisfied customer
  FaceSad,    // a customer who left
  Vase,
  Chair,
  Door,       // the boutique's door
  Bag,        // a shopping bag: the upgrade shop
  Register,   // the cash register
  Combo,      // two arrows round: the same task again
  Steps,      // 1-2-3: tasks in order
  Bulb,       // a tip
  Sun,
  Drink,      // a glass of orange juice with a straw
  Magazine,   // the flower catalogue
  Bell,       // call the manager
  Sprout,     // seeds, growing
  Drop,       // water
  Crown,      // a city won
};
inline constexpr Icon kAllIcons[] = {
    Icon::Heart, Icon::Star,      Icon::Coin,    Icon::Token,  Icon::Clock,    Icon::Flower, Icon::Bouquet,
    Icon::Ribbon, Icon::Trophy,   Icon::Medal,   Icon::Gem,    Icon::Arrow,    Icon::Check,  Icon::Cross,
    Icon::Hand,  Icon::FaceHappy, Icon::FaceSad, Icon::Vase,   Icon::Chair,    Icon::Door,   Icon::Bag,
    Icon::Register, Icon::Combo,  Icon::Steps,   Icon::Bulb,   Icon::Sun,      Icon::Drink,  Icon::Magazine,
    Icon::Bell,  Icon::Sprout,    Icon::Drop,    Icon::Crown};

// The house outline width in pixels for a picture or icon whose longer side is `sizePx`.
double OutlineWidth(double sizePx);

// Draws the icon fitted into the box; `alpha` fades the whole icon evenly (overlaps do not
// show through).
void DrawIcon(const Canvas& c, Icon icon, const Box& box, double alpha = 1.0);

// A short lower-case name ("heart"), for contact sheets and test messages.
const char* IconName(Icon icon);

}  // namespace artgen::icons
