#pragma once
// Small vector props of the shop floor, drawn in the house style: flat fills with a soft
// top-to-bottom light, an outline one shade darker than the fill (about 1.3 px whatever the
// size), one white highlight. They replace colour emoji wherever a floor picture shows an
// object: the wish icons, the wall television, the flower field's buttons, the boost items.
//
// Every prop is designed in a 100 x 100 square and fitted, centred and aspect kept, into the
// box it is given; nothing is drawn outside that box.
#include "Canvas.h"

namespace artgen::props {

enum class Prop {
  Chair,
  Vase,
  Bouquet,
  Bow,
  Purse,     // a coin purse with a gold coin: "to the cash desk"
  Drink,     // a tall glass with a straw
  Magazine,
  Bell,      // a desk bell: "service, please"
  Sprout,
  Drop,
  Candle,    // a scented candle in a jar
  Radio,
  Blossom,   // a five-petal cherry blossom
  Rose,
  Tulip,
  Dress,
  Sunflower,
  Heart,
  Bag,       // a shopping bag
  Hibiscus,
  Perfume,
  Daisy,
  Gift,
  Ring,
};

// Draws `prop` fitted into `box`; `alpha` fades it.
void Draw(const Canvas& c, Prop prop, const Box& box, double alpha = 1.0);

}  // namespace artgen::props
