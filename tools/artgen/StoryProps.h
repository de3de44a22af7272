#pragma once
// Vector props and stage pieces of the story pictures (strips, cut-scene places, the final
// ending and the menu): flowers, bouquets, a trophy, books, furniture, rooms in one-point
// perspective and skies. Every shape is outlined in a darker shade of its fill, as the
// floor's figures are; the outline width is `Line(scale)`.
#include "Canvas.h"

namespace artgen::story {

// Rooms and streets are laid out for the strips' 1024 x 486 and mapped onto any picture
// size: x scales with the width; y above the floor line `floor` (300 in the strips) scales
// with the width too, below it the floor stretches to the bottom edge.
struct Stage {
  double w = 1024, h = 486;
  double floor = 300;
  double X(double x) const { return x * w / 1024; }
  double S(double d) const { return d * w / 1024; }
  double Y(double y) const {
    return y <= 300 ? floor - (300 - y) * w / 1024 : floor + (y - 300) * (h - floor) / 186;
  }
};
Stage StripStage();
Stage CutSceneStage();  // 1280 x 640: the floor line sits where a 1024 x 422 crop still shows floor

enum class Bloom { Daisy, Tulip, Rose, Sunflower, Blossom, Bell };

// A flower head of radius r centred at (cx, cy).
void DrawBloom(const Canvas& c, Bloom kind, double cx, double cy, double r, Rgba petal);
// A flower on its stem with one leaf, standing on (x, base), `height` tall.
void DrawStemFlower(const Canvas& c, Bloom kind, double x, double base, double height, double r, Rgba petal,
                    double lean = 0);
// A bunch of flowers in a paper wrap with a bow, centred on (cx, cy), about 100 x 130 at s = 1.
void DrawBouquet(const Canvas& c, double cx, double cy, double s, double angle = 0);
// A gold cup on a plinth standing on (cx, base), about 90 x 120 at s = 1.
void DrawTrophy(const Canvas& c, double cx, double base, double s);
void DrawCrown(const Canvas& c, double cx, double cy, double s);
void DrawHeart(const Canvas& c, double cx, double cy, double size, Rgba col);
// A four-pointed twinkle.
void DrawTwinkle(const Canvas& c, double cx, double cy, double r, Rgba col);
// Grandma's diary: a plum cloth book with a gold flower on the cover; open shows two pages
// with pressed flowers and handwriting. About 100 x 70 at s = 1 (open: 140 x 80).
void DrawDiary(const Canvas& c, double cx, double cy, double s, bool open, double angle = 0);
// A potted plant standing on (cx, base), about 70 x 110 at s = 1.
void DrawPottedPlant(const Canvas& c, double cx, double base, double s, Rgba pot, Bloom bloom, Rgba petal);
// A flower bucket or crate full of one kind, standing on (cx, base), about 80 wide at s = 1.
void DrawBucket(const Canvas& c, double cx, double base, double s, Bloom bloom, Rgba petal, Rgba bucket);
// A striped awning edge with scallops across [x0, x1] at y, `depth` tall.
void DrawAwning(const Canvas& c, double x0, double x1, double y, double depth, Rgba a, Rgba b, int stripes);
// A paned window; `night` shows a dark blue sky with a moon, else a day sky.
void DrawWindow(const Canvas& c, const Box& b, bool night, Rgba frame, bool curtains, Rgba curtain);
// A framed picture on a wall (a little landscape inside).
void DrawWallFrame(const Canvas& c, const Box& b, Rgba frame, uint64_t seed);
// A soft warm pool of light (added over what is below).
void DrawGlow(const Canvas& c, double cx, double cy, double r, Rgba col, double alpha);
// A round-bodied cloud.
void DrawCloud(const Canvas& c, double x, double y, double s, double alpha);

struct RoomLook {
  Rgba wall = Hex(0xf6d7c3);
  Rgba stripe = Hex(0xffffff, 0.16);
  Rgba floor = Hex(0xb07a4e);
  Rgba skirting = Hex(0xfff3e6);
  double backLeft = 150, backRight = 874;  // the back wall's sides in strip units
  bool boards = true;                      // floorboards, else tiles
};
// A room in one-point perspective: back wall, two side walls and the floor; returns the
// back wall's box in picture pixels.
Box DrawRoom(const Canvas& c, const Stage& st, const RoomLook& look);

// The outline width for shapes drawn at scale s.
inline double Line(double s) { return 2.2 * s; }

}  // namespace artgen::story
