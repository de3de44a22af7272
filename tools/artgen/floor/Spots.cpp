// The stations of the floor: entry mats, waiting chairs, vase, flower and accessories
// stations by upgrade level, the flower stock, the cash register and the small pictures
// that go with them (task badges, processing clock, cups and magazines).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "floor/FloorCommon.h"
#include "floor/FloorSizes.h"

namespace artgen::floor {
namespace {

// Draws the furniture and small pictures of the flower shop floor as vector shapes and registers
// each as a sheet of frames. AddSpotJobs is the one function visible outside: it hands AddSheet a
// name, a frame count, a size and a lambda, and the lambda turns the frame number into a level, a
// tone or a fill before calling a drawing function. Those functions share no state but the cairo
// context they are given, and they build on Rect, GradRect, LittleVase and Flower. They paint from
// back to front, so the order of calls decides what covers what.
constexpr double kPi = 3.14159265358979323846;

void Src(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Rounded box with its top left corner at (x, y). The four arcs run clockwise on screen, because y
// grows downward, and cairo joins the end of one arc to the start of the next with a straight
// line, which makes the sides.
void Rect(cairo_t* cr, double x, double y, double w, double h, Rgba c, double r = 2, double outline = 1.2) {
  cairo_new_path(cr);
  // A radius above half the shorter side would make the corner arcs overlap, so it is capped: a
  // box 10 wide and 3 high with r 2 gets corners of 1.5.
  double rr = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - rr, y + rr, rr, -kPi / 2, 0);
  cairo_arc(cr, x + w - rr, y + h - rr, rr, 0, kPi / 2);
  cairo_arc(cr, x + rr, y + h - rr, rr, kPi / 2, kPi);
  cairo_arc(cr, x + rr, y + rr, rr, kPi, 1.5 * kPi);
  cairo_close_path(cr);
  Src(cr, c);
  // An outline of 0 or less means fill only. Otherwise the fill has to preserve the path, since a
  // plain fill would clear it and leave the stroke nothing to draw.
  if (outline > 0) {
    cairo_fill_preserve(cr);
    Src(cr, Outline(c));
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
}

// A vertical gradient box, lighter at the top.
void GradRect(cairo_t* cr, double x, double y, double w, double h, Rgba c, double r = 2,
              double outline = 1.2) {
  // Builds the same path as Rect, but fills it with a gradient and strokes it whatever the outline
  // width, so there is no fill-only form here.
  cairo_new_path(cr);
  double rr = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - rr, y + rr, rr, -kPi / 2, 0);
  cairo_arc(cr, x + w - rr, y + h - rr, rr, 0, kPi / 2);
  cairo_arc(cr, x + rr, y + h - rr, rr, kPi / 2, kPi);
  cairo_arc(cr, x + rr, y + rr, rr, kPi, 1.5 * kPi);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  Rgba a = Shade(c, 0.22), b = Shade(c, -0.12);
  // The stops take their alpha from c itself, so a translucent colour stays equally translucent
  // from top to bottom.
  cairo_pattern_add_color_stop_rgba(g, 0, a.r, a.g, a.b, c.a);
  cairo_pattern_add_color_stop_rgba(g, 1, b.r, b.g, b.b, c.a);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern from cairo_set_source on, so this gives
  // back just the local one. Leaving it out would leak a pattern per box.
  cairo_pattern_destroy(g);
  Src(cr, Outline(c));
  cairo_set_line_width(cr, outline);
  cairo_stroke(cr);
}

// A small vase shape standing on (x, y).
void LittleVase(cairo_t* cr, double x, double y, double h, Rgba c, int shape) {
  cairo_new_path(cr);
  // The shape sets the width from the height: 0 medium, 1 squat, any other value slim. A vase 20
  // high of shape 1 is 16 wide at the foot and 11.2 at the lip, while its belly curves out beyond
  // the foot.
  double w = h * (shape == 0 ? 0.55 : shape == 1 ? 0.8 : 0.45);
  cairo_move_to(cr, x - w * 0.35, y - h);
  cairo_line_to(cr, x + w * 0.35, y - h);
  cairo_curve_to(cr, x + w * 0.3, y - h * 0.75, x + w * 0.75, y - h * 0.55, x + w * 0.5, y);
  cairo_line_to(cr, x - w * 0.5, y);
  cairo_curve_to(cr, x - w * 0.75, y - h * 0.55, x - w * 0.3, y - h * 0.75, x - w * 0.35, y - h);
  cairo_close_path(cr);
  Src(cr, c);
  cairo_fill_preserve(cr);
  Src(cr, Outline(c));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  Src(cr, Hex(0xffffff, 0.45));
  cairo_rectangle(cr, x - w * 0.25, y - h * 0.8, 1.6, h * 0.6);
  cairo_fill(cr);
}

// Five petals set 72 degrees apart, then the yellow heart over their inner ends. The petals reach
// 0.7 r + 0.55 r from the centre, so r is not the outer radius: a flower of r 4 spreads about 5
// each way.
void Flower(cairo_t* cr, double x, double y, double r, Rgba petal) {
  for (int i = 0; i < 5; ++i) {
    double a = i * 2 * kPi / 5;
    Blob(cr, x + r * 0.7 * std::cos(a), y + r * 0.7 * std::sin(a), r * 0.55, r * 0.55, petal, 0.7);
  }
  Blob(cr, x, y, r * 0.38, r * 0.38, Hex(0xffd54f), 0.6);
}

// Frames come in pairs per level: 0 and 1 are level 1, 2 and 3 level 2, 4 and 5 level 3. Frame 6
// is level 1 again, in grey; without the first test it would come out as level 4.
int LevelOfFrame(int f) { return f >= 6 ? 1 : f / 2 + 1; }
// Within a pair the even frame is plain and the odd one lit. The test for 6 must come first, since
// 6 is even and would otherwise be plain. Both functions have to change together if the frame
// order changes.
Tone ToneOfFrame(int f) { return f >= 6 ? Tone::Grey : (f % 2 ? Tone::Lit : Tone::Plain); }

// ---- chair --------------------------------------------------------------------------

void Chair(cairo_t* cr, int level) {
  // Any level other than 1 or 2 falls through to the purple cushion, so the level is expected to
  // be 1 to 3.
  Rgba wood = Hex(0xb07a4a), cushion = level == 1   ? Hex(0x6fb7e0)
                                       : level == 2 ? Hex(0xf08db0)
                                                    : Hex(0x9c4dcc);
  FloorShadow(cr, 52, 86, 40, 6, 0.28);
  // legs
  for (double x : {22.0, 80.0}) Rect(cr, x, 50, 5, 36, Shade(wood, -0.2), 1.5);
  // The inner pair is darker and ends at y 82 instead of 86, which makes it read as the legs
  // farther from the viewer.
  for (double x : {30.0, 72.0}) Rect(cr, x, 50, 4, 32, Shade(wood, -0.35), 1.5);
  // back
  if (level == 1) {
    Rect(cr, 26, 6, 54, 38, wood, 10);
    Rect(cr, 31, 11, 44, 28, cushion, 8);
  } else {
    // Level 3 starts 4 higher and is 4 taller, so both upholstered backs end at y 46. That lies
    // below the seat's top edge at 40, and the seat drawn later hides the join.
    GradRect(cr, 21, level == 3 ? 0 : 4, 64, level == 3 ? 46 : 42, cushion, 16, 1.4);
    // buttons of the upholstery
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 2; ++j) Blob(cr, 36 + i * 17, 16 + j * 13, 1.6, 1.6, Shade(cushion, -0.3), 0.5);
    if (level == 3) {
      cairo_new_path(cr);
      cairo_arc(cr, 53, 18, 29, kPi * 1.1, kPi * 1.9);
      Src(cr, Hex(0xf2c94c));
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    }
  }
  // seat
  GradRect(cr, 16, 40, 74, 16, cushion, 7, 1.4);
  Rect(cr, 18, 53, 70, 5, Shade(cushion, -0.25), 2, 0.8);
  // arm rests
  if (level >= 2) {
    // The arm rests come last because they overlap both ends of the seat, which runs from x 16 to
    // 90.
    for (double x : {10.0, 83.0}) {
      GradRect(cr, x, 26, 13, 30, level == 3 ? Hex(0xf2c94c) : Shade(cushion, -0.1), 6, 1.2);
    }
  }
}

// ---- vase station -----------------------------------------------------------------------

Rgba VaseWood(int level) { return level == 1 ? Hex(0xc08a58) : level == 2 ? Hex(0xf3efe6) : Hex(0x5b3a6e); }
// VaseStation and VaseCover both take their colours from this pair of functions, which keeps the
// table matched to the cabinet at each level.
Rgba VaseTrim(int level) { return level == 1 ? Hex(0x8a5a32) : level == 2 ? Hex(0x7cc6b6) : Hex(0xf2c94c); }

// A vase with a sprig of flowers in it, standing on (x, y).
void VaseWithSprig(cairo_t* cr, double x, double y, double h, Rgba c, Rgba petal, int shape) {
  // The stems start inside the vase, at 0.8 of its height, and the vase is drawn last to hide
  // their lower ends. With the blooms the whole reaches about 1.6 h above y, so h is the height of
  // the vase alone.
  Src(cr, Hex(0x3f8f3a));
  cairo_set_line_width(cr, 1.2);
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, x, y - h * 0.8);
    cairo_line_to(cr, x + i * h * 0.28, y - h * 1.35);
  }
  cairo_stroke(cr);
  for (int i = -1; i <= 1; ++i) Flower(cr, x + i * h * 0.28, y - h * 1.38, h * 0.16 + 1, i ? petal : Hex(0xffffff));
  LittleVase(cr, x, y, h, c, shape);
}

// The florist's vase counter: on the left a tall open cabinet with the vases the shop sells on
// its shelves, behind her a hutch with a shelf of vases and a potted plant, and her stool (its
// seat lands under her at y 68; the work table in front of her lap is the cover picture).
// Level 1 plain wood, level 2 white with mint trim and more vases, level 3 plum and gold with
// a lamp over the hutch.
void VaseStation(cairo_t* cr, int level) {
  Rgba wood = VaseWood(level), trim = VaseTrim(level);
  // A smaller top makes taller furniture, because the feet stay at fixed heights. The hutch
  // follows it: top is 16, 12 and 4 for levels 1 to 3, which puts htop at 28, 24 and 16.
  const double top = level == 3 ? 4 : level == 2 ? 12 : 16;
  Rgba vases[] = {Hex(0x5aa9e6), Hex(0xff8fab), Hex(0xffd166), Hex(0x7bd389), Hex(0xc3a6ff), Hex(0xf4978e)};
  FloorShadow(cr, 88, 128, 80, 9, 0.25);
  // the hutch behind her: a back board, one shelf of vases at her shoulders' height, a crown
  const double hx0 = 70, hx1 = 166, htop = top + 12;
  // The height is worked out from a fixed bottom edge at y 72, so a change of htop stretches the
  // hutch and does not move its foot.
  GradRect(cr, hx0, htop, hx1 - hx0, 72 - htop, Shade(wood, 0.06), 5, 1.3);
  Rect(cr, hx0 + 5, htop + 6, hx1 - hx0 - 10, 60 - htop, Shade(wood, -0.12), 3, 0.8);
  Rect(cr, hx0 - 3, htop - 3, hx1 - hx0 + 6, 7, trim, 3);
  const double hs = htop + 28;
  Rect(cr, hx0 + 4, hs, hx1 - hx0 - 8, 4, Shade(wood, -0.28), 1, 0.8);
  // Five places 17 apart, at x 84 to 152. The first four hold vases and the last holds the plant.
  for (int i = 0; i < 5; ++i) {
    const double x = hx0 + 14 + i * 17;
    if (i == 4) {
      // a potted plant at the end of the shelf
      Blob(cr, x, hs - 14, 6, 7, Hex(0x5fae4a), 0.9);
      Blob(cr, x - 5, hs - 9, 4, 5, Hex(0x7bc85e), 0.8);
      Rect(cr, x - 5, hs - 8, 10, 8, Hex(0xd9865e), 1.5, 0.9);
    } else {
      // Heights alternate between 14 and 18, which stays below the crown since the shelf is 28
      // under htop. Adding the level to the colour and shape indices gives each level a different
      // row of vases.
      LittleVase(cr, x, hs, 14 + (i % 2) * 4, vases[(i + level + 2) % 6], (i + level) % 3);
    }
  }
  // With htop at 16 the cord runs from y 13 up to 8 and the shade from 8 up to 2. A higher hutch
  // would push the lamp out of the picture.
  if (level == 3) {
    // a brass lamp over the hutch
    Src(cr, Shade(trim, -0.3));
    cairo_set_line_width(cr, 1.4);
    cairo_move_to(cr, 118, htop - 3);
    cairo_line_to(cr, 118, htop - 8);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 109, htop - 8);
    cairo_line_to(cr, 127, htop - 8);
    cairo_line_to(cr, 123, htop - 14);
    cairo_line_to(cr, 113, htop - 14);
    cairo_close_path(cr);
    Src(cr, trim);
    cairo_fill_preserve(cr);
    Src(cr, Outline(trim));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // the tall vase cabinet on the left
  const double cx0 = 8 - (level - 1) * 3, cx1 = 72;
  // Drawn after the hutch because the two overlap between x 70 and 72. The right edge is fixed, so
  // the cabinet grows to the left by 3 a level.
  GradRect(cr, cx0, top, cx1 - cx0, 128 - top, wood, 6, 1.4);
  Rect(cr, cx0 + 5, top + 9, cx1 - cx0 - 10, 110 - top, Shade(wood, -0.16), 3, 0.9);
  Rect(cr, cx0 - 3, top - 3, cx1 - cx0 + 6, 8, trim, 3);
  // a plinth with a drawer
  Rect(cr, cx0 + 5, 116, cx1 - cx0 - 10, 8, Shade(wood, 0.1), 2, 0.9);
  Blob(cr, (cx0 + cx1) / 2, 120, 4, 1.6, trim, 0.6);
  const int rows = level == 1 ? 2 : 3;
  // Shares the space from top + 10 down to y 114 equally among the rows. Level 1 gets (114 - 16 -
  // 10) / 2 = 44 a row, level 2 gets 92 / 3, about 30.7.
  const double rowH = (114.0 - top - 10) / rows;
  for (int r = 0; r < rows; ++r) {
    // This is the upper face of the shelf and also where the vases stand. For level 1 the shelves
    // fall at y 70 and 114, so the lowest one sits just above the plinth.
    const double y = top + 10 + rowH * (r + 1);
    const int n = level == 1 ? 3 : 3 + (r % 2);
    for (int i = 0; i < n; ++i) {
      // Splits the width inside a margin of 7 into n equal cells and puts each vase in the middle
      // of its cell, so rows of three and of four both come out centred.
      const double x = cx0 + 7 + (cx1 - cx0 - 14) * (i + 0.5) / n;
      // Vases take 0.5, 0.62 or 0.74 of the row. At level 2 the tallest is about 22.7 of 30.7,
      // which leaves some 4 free under the shelf above, itself 4 thick.
      const double h = rowH * (0.5 + 0.12 * ((i + r) % 3));
      // From level 2 on, the middle vase of the top row carries flowers. It is shrunk to 0.78
      // because the sprig stands well above the vase and would otherwise run into the top of the
      // cabinet.
      if (r == 0 && i == n / 2 && level >= 2)
        VaseWithSprig(cr, x, y, h * 0.78, vases[(r * 3 + i + level) % 6], Hex(0xff8fab), 0);
      else
        LittleVase(cr, x, y, h, vases[(r * 3 + i + level) % 6], (i + r) % 3);
    }
    Rect(cr, cx0 + 4, y, cx1 - cx0 - 8, 4, Shade(trim, -0.05), 1, 0.8);
  }
  // her stool
  Rect(cr, 110, 70, 4, 50, Shade(wood, -0.35), 1);
  Rect(cr, 132, 70, 4, 50, Shade(wood, -0.35), 1);
  GradRect(cr, 102, 62, 42, 10, trim, 5);
}

// The coordinates here start at the corner of the cover's own picture, not at that of VaseStation,
// so moving the table on the floor is not done by changing these numbers.
void VaseCover(cairo_t* cr, int level) {
  Rgba wood = VaseWood(level), trim = VaseTrim(level);
  // the work table in front of her: legs, a front with two drawers, the top with her tools
  for (double x : {8.0, 80.0}) Rect(cr, x, 60, 7, 15, Shade(wood, -0.3), 1.5, 1.0);
  // The front reaches down to y 64 and covers the upper ends of the legs, which start at 60.
  GradRect(cr, 4, 12, 88, 52, Shade(wood, -0.04), 5, 1.4);
  for (int i = 0; i < 2; ++i) {
    // Two drawers 37 wide at a step of 39 leave a gap of 2 and span x 10 to 86, the same as the
    // panel below. The pull at 28.5 is the middle of the first drawer.
    Rect(cr, 10 + i * 39, 20, 37, 18, Shade(wood, 0.1), 3, 1.0);
    Blob(cr, 28.5 + i * 39, 29, 4, 1.8, trim, 0.7);
  }
  Rect(cr, 10, 42, 76, 16, Shade(wood, 0.06), 3, 0.9);
  if (level >= 2) {
    Flower(cr, 48, 50, 5, Hex(0xff8fab));
    Flower(cr, 36, 51, 3.5, Hex(0xffd166));
    Flower(cr, 60, 51, 3.5, Hex(0x7bd389));
  } else {
    Src(cr, Shade(wood, -0.25));
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, 14, 50);
    cairo_line_to(cr, 82, 50);
    cairo_stroke(cr);
  }
  // The top goes over the upper edge of the front, which starts at y 12, and under the tools,
  // which are drawn after it.
  Rect(cr, 0, 4, 96, 11, trim, 4);
  // on the top: a ribbon roll and scissors at her right hand
  Blob(cr, 82, 5, 5, 3.4, Hex(0xe57373), 0.8);
  Blob(cr, 82, 5, 1.6, 1.2, Shade(Hex(0xe57373), -0.3), 0);
  Src(cr, Hex(0x78909c));
  cairo_set_line_width(cr, 1.4);
  cairo_move_to(cr, 6, 8);
  cairo_line_to(cr, 18, 3);
  cairo_move_to(cr, 6, 3);
  cairo_line_to(cr, 18, 8);
  cairo_stroke(cr);
}

// ---- flower station -----------------------------------------------------------------------

void FlowerStation(cairo_t* cr, int level) {
  // The table is indexed by the level itself, without subtracting 1, so level must be one of its
  // valid entries. Its rectangle places the stock within this picture, and the cart is sized from
  // it with 8 to spare on each side.
  const ContentSize& cs = kFlowerContent[level];
  Rgba body = level == 1 ? Hex(0x6cbf6a) : level == 2 ? Hex(0x3aa5a0) : Hex(0xe9668e);
  Rgba wood = Hex(0xb98556);
  double x0 = cs.x - 8, x1 = cs.x + cs.w + 8;
  FloorShadow(cr, (x0 + x1) / 2, 180, (x1 - x0) / 2 + 6, 7, 0.28);
  // posts and the sign board
  Rect(cr, x0 + 2, 12 - (level - 1) * 6, 6, 100, Shade(wood, -0.15), 2);
  Rect(cr, x1 - 8, 12 - (level - 1) * 6, 6, 100, Shade(wood, -0.15), 2);
  GradRect(cr, x0 - 4, 17 - (level - 1) * 7, x1 - x0 + 8, 22, body, 8, 1.4);
  // Level 1 has five flowers, level 2 six and level 3 seven. The step shrinks with the count so
  // that they still fit the board, and their y is the middle of its 22 high face.
  for (int i = 0; i < 4 + level; ++i) {
    double x = x0 + 6 + i * (x1 - x0 - 4) / (4.0 + level);
    Flower(cr, x, 28 - (level - 1) * 7, 4, i % 2 ? Hex(0xfff59d) : Hex(0xffffff));
  }
  // the cart below the stock
  double top = cs.y + cs.h - 16;
  GradRect(cr, x0, top, x1 - x0, 168 - top, body, 6, 1.4);
  Rect(cr, x0 + 6, top + 12, x1 - x0 - 12, 150 - top - 12, Shade(body, 0.18), 4, 1.0);
  Src(cr, Shade(body, -0.2));
  cairo_set_line_width(cr, 1.2);
  // Slats every 14, as many as the width allows. They run from 2 below the panel's top edge to 2
  // above its bottom edge at y 150.
  for (double x = x0 + 16; x < x1 - 10; x += 14) {
    cairo_move_to(cr, x, top + 14);
    cairo_line_to(cr, x, 148);
  }
  cairo_stroke(cr);
  // wheels
  for (double x : {x0 + 14, x1 - 14}) {
    // The wheels reach from y 163 to 181, across the cart's lower edge, and are drawn after it so
    // that they stand in front.
    Blob(cr, x, 172, 9, 9, Hex(0x5d4037), 1.4);
    Blob(cr, x, 172, 3, 3, Hex(0xbcaaa4), 0.8);
  }
}

// Frame 0 the inside of the buckets, 1 the bouquets (lowered as the stock runs out),
// 2 the front of the buckets.
void FlowerContent(cairo_t* cr, int level, int frame) {
  // Here (0, 0) is the corner of the content picture, which has the size cs.w by cs.h, so the x
  // and y of the entry play no part.
  const ContentSize& cs = kFlowerContent[level];
  int buckets = level == 3 ? 3 : 2;
  double bw = cs.w / double(buckets);
  // The rim of the buckets, at half the picture's height. The three frames all measure from it and
  // from bw, which is what makes them line up when laid over one another.
  double front = cs.h * 0.5;
  Rgba petals[] = {Hex(0xff5d8f), Hex(0xffd166), Hex(0xff8c42), Hex(0xc77dff), Hex(0xef476f), Hex(0xffffff)};
  for (int b = 0; b < buckets; ++b) {
    double cx = bw * (b + 0.5);
    if (frame == 0) {
      Blob(cr, cx, front + 1, bw * 0.42, 5, Hex(0x3e4a4f), 1.0);
    } else if (frame == 1) {
      for (int i = 0; i < 7; ++i) {
        // Seven stems fan out around straight up, 0.32 radians apart, so the outer two lean about
        // 55 degrees to either side.
        double a = -kPi / 2 + (i - 3) * 0.32;
        // The sine is negative here, which lifts the blooms, and most of all the middle one. With
        // front at 40, ey is about 11 for the middle stem and about 22 for the outer ones, giving
        // a domed bouquet.
        double sx = cx + std::cos(a) * 4, ex = cx + std::cos(a) * bw * 0.45,
               ey = front - 4 + std::sin(a) * front * 0.62;
        // The stems begin 8 below the rim, where the bucket front of frame 2 covers their ends.
        cairo_move_to(cr, sx, front + 8);
        cairo_line_to(cr, ex, ey + 6);
        Src(cr, Hex(0x3f8f3a));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        // Six colours for seven blooms, so the first and last of a bucket match. The offset of 2
        // per bucket keeps neighbouring buckets from showing the same sequence.
        Flower(cr, ex, ey + 4, bw * 0.12 + 2, petals[(i + b * 2 + level) % 6]);
      }
      Blob(cr, cx - bw * 0.3, front - 2, 4, 7, Hex(0x66bb6a), 0.8);
      Blob(cr, cx + bw * 0.3, front - 2, 4, 7, Hex(0x66bb6a), 0.8);
    } else {
      // The front narrows from 0.88 to 0.72 of the bucket's share of the width. The rim drawn
      // after it is 0.92 wide, so neighbouring buckets never touch, and it hides the tin's upper
      // edge.
      cairo_new_path(cr);
      cairo_move_to(cr, cx - bw * 0.44, front);
      cairo_line_to(cr, cx + bw * 0.44, front);
      cairo_line_to(cr, cx + bw * 0.36, cs.h - 1);
      cairo_line_to(cr, cx - bw * 0.36, cs.h - 1);
      cairo_close_path(cr);
      Rgba tin = level == 3 ? Hex(0xd9a441) : Hex(0x9fb3bf);
      Src(cr, tin);
      cairo_fill_preserve(cr);
      Src(cr, Outline(tin));
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      Rect(cr, cx - bw * 0.46, front - 2, bw * 0.92, 5, Shade(tin, 0.25), 2, 1.0);
    }
  }
}

// ---- accessories station -----------------------------------------------------------------

void AccessoriesStation(cairo_t* cr, int level) {
  Rgba body = level == 1 ? Hex(0xf5b971) : level == 2 ? Hex(0xa3c4f3) : Hex(0xf7f1e3);
  Rgba trim = level == 3 ? Hex(0xe2b23c) : Shade(body, -0.25);
  double top = level == 1 ? 33 : level == 2 ? 31 : 4;
  double x0 = level == 1 ? 22 : level == 2 ? 19 : 15, x1 = x0 + (level == 1 ? 112 : level == 2 ? 118 : 123);
  FloorShadow(cr, (x0 + x1) / 2, 134, (x1 - x0) / 2 + 4, 7, 0.26);
  if (level == 3) {
    // a mirror on top
    Blob(cr, (x0 + x1) / 2, 26, 30, 22, trim, 1.4);
    Blob(cr, (x0 + x1) / 2, 26, 25, 18, Hex(0xd6eef8), 1.0);
    Src(cr, Hex(0xffffff, 0.7));
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, (x0 + x1) / 2 - 12, 20);
    cairo_line_to(cr, (x0 + x1) / 2 - 2, 12);
    cairo_stroke(cr);
    // Moves the cabinet below the mirror. The mirror reaches down to y 48, so the cabinet drawn
    // next covers its lower edge. Rail, counter and drawers are all measured from top and move
    // along with it.
    top = 46;
  }
  // the cabinet
  GradRect(cr, x0, top, x1 - x0, 134 - top, body, 6, 1.4);
  Rect(cr, x0 - 3, top - 4, x1 - x0 + 6, 8, trim, 3);
  // ribbon spools on a rail
  double railY = top + 20;
  Src(cr, Shade(trim, -0.2));
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, x0 + 6, railY);
  cairo_line_to(cr, x1 - 6, railY);
  cairo_stroke(cr);
  Rgba ribbons[] = {Hex(0xef476f), Hex(0x06d6a0), Hex(0xffd166), Hex(0x118ab2), Hex(0xc77dff), Hex(0xff8c42)};
  int spools = 3 + level;
  for (int i = 0; i < spools; ++i) {
    // Spreads the spools from x0 + 12 to x1 - 12 inclusive, hence the division by one less than
    // their number. Level 1 has four, 88 / 3 or about 29.3 apart. A count of 1 would divide by
    // zero.
    double x = x0 + 12 + i * (x1 - x0 - 24) / (spools - 1.0);
    Blob(cr, x, railY, 6.5, 8, ribbons[i % 6], 1.0);
    Src(cr, Shade(ribbons[i % 6], -0.2));
    // The loose end of the ribbon hangs to 17 below the rail, which is 1 above the counter at top
    // + 38.
    cairo_rectangle(cr, x - 1, railY + 7, 2.5, 10);
    cairo_fill(cr);
  }
  // bows and wrapping paper on the counter
  double counter = top + 38;
  Rect(cr, x0 + 4, counter, x1 - x0 - 8, 5, Shade(body, -0.15), 2, 0.8);
  // The integer division gives two bows at level 1 and three at levels 2 and 3. They take every
  // second ribbon colour, starting with the second.
  for (int i = 0; i < 2 + level / 2; ++i) {
    double x = x0 + 20 + i * 30;
    Rgba c = ribbons[(i * 2 + 1) % 6];
    // Both loops of the bow are triangles in one path that meet at the knot, so a single fill and
    // stroke does for the two. The knot is drawn last to cover the point where they meet.
    cairo_new_path(cr);
    cairo_move_to(cr, x, counter - 6);
    cairo_line_to(cr, x - 9, counter - 12);
    cairo_line_to(cr, x - 9, counter);
    cairo_close_path(cr);
    cairo_move_to(cr, x, counter - 6);
    cairo_line_to(cr, x + 9, counter - 12);
    cairo_line_to(cr, x + 9, counter);
    cairo_close_path(cr);
    Src(cr, c);
    cairo_fill_preserve(cr);
    Src(cr, Outline(c));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    Blob(cr, x, counter - 6, 2.5, 2.5, Shade(c, -0.2), 0.6);
  }
  for (int i = 0; i < 2; ++i) {
    Rgba c = i ? Hex(0xb5e2fa) : Hex(0xffc6d9);
    // The second sheet is 4 further right and 3 lower, but also 3 shorter, so both stand on the
    // counter.
    Rect(cr, x1 - 36 + i * 4, counter - 20 + i * 3, 26, 20 - i * 3, c, 2, 0.8);
  }
  // drawers
  double dy = counter + 10;
  int drawers = level == 3 ? 3 : 2;
  // Divides what is left above y 128 among the drawers. At level 1 the counter is at 71, dy is 81
  // and each drawer gets 23.5, of which 4 is the gap below it.
  double dh = (128 - dy) / drawers;
  for (int i = 0; i < drawers; ++i) {
    Rect(cr, x0 + 6, dy + i * dh, x1 - x0 - 12, dh - 4, Shade(body, 0.15), 3, 1.0);
    Blob(cr, (x0 + x1) / 2, dy + i * dh + dh / 2 - 2, 5, 2, trim, 0.8);
  }
}

// ---- small pictures -------------------------------------------------------------------

void Badge(cairo_t* cr, double cx, double cy, double r, Rgba c, const std::string& text, Canvas& canvas) {
  // The context and the canvas must belong together: the disc is drawn through cr and the text
  // through canvas. This first blob is the shadow, 1 lower and without outline.
  Blob(cr, cx, cy + 1, r, r, Hex(0x000000, 0.25), 0);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  // The inner circle lies up and to the left of the centre, so the light colour falls there and
  // the disc looks domed.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.4, 1, cx, cy, r);
  Rgba a = Shade(c, 0.35);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, c.r, c.g, c.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  Src(cr, Hex(0xffffff));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  TextStyle ts;
  // The type grows with the disc: a radius of 10.5 gives a size of about 13.
  ts.size = r * 1.25;
  ts.color = Hex(0xffffff);
  ts.outline = 1.6;
  ts.outlineColor = Outline(c);
  canvas.Text(text, Box{cx - r, cy - r, 2 * r, 2 * r}, ts);
}

// A juice tumbler standing on (x .. x + w, y + h), its rim at y: a thick glass foot, a tint of
// glass, two shines, a striped straw and an orange slice on the rim. juice is the part of the
// inside that holds juice (0 none, 1 full); the glass the game fills itself leaves it at 0
// and its inside clear.
void Glass(cairo_t* cr, double x, double y, double w, double h, double juice, bool slice) {
  const double taper = w * 0.1;
  // Adds the outline of the glass to the context afresh each time, because every fill, clip or
  // stroke below uses up the current path. The foot is narrower than the rim by a tenth of w on
  // each side.
  auto body = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w, y);
    cairo_line_to(cr, x + w - taper, y + h);
    cairo_line_to(cr, x + taper, y + h);
    cairo_close_path(cr);
  };
  // the straw behind the front of the glass
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The straw starts at 0.7 of the depth and bends 0.3 h above the rim, so the drawing reaches
  // higher than y. It is stroked twice, wide and dark, then narrow and bright, which leaves a dark
  // edge.
  const double sx0 = x + w * 0.45, sy0 = y + h * 0.7, sx1 = x + w * 0.78, sy1 = y - h * 0.3;
  Src(cr, Hex(0xb03060));
  cairo_set_line_width(cr, 3.0);
  cairo_move_to(cr, sx0, sy0);
  cairo_line_to(cr, sx1, sy1);
  cairo_line_to(cr, sx1 + w * 0.22, sy1 - h * 0.05);
  cairo_stroke(cr);
  Src(cr, Hex(0xff6f9f));
  cairo_set_line_width(cr, 1.8);
  cairo_move_to(cr, sx0, sy0);
  cairo_line_to(cr, sx1, sy1);
  cairo_line_to(cr, sx1 + w * 0.22, sy1 - h * 0.05);
  cairo_stroke(cr);
  if (juice > 0) {
    // The surface lies between y + 2 when full and y + h - 3 when nearly empty. For y 6, h 21 and
    // juice 0.85 it is 6 + 2 + 16 * 0.15 = 10.4.
    const double top = y + 2 + (h - 5) * (1 - juice);
    cairo_save(cr);
    body();
    // The juice is painted as plain rectangles and the clip gives it the slanted sides. The save
    // and restore around it are needed, or everything drawn later would be cut to the glass as
    // well.
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, y + h);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.78, 0.3);
    cairo_pattern_add_color_stop_rgb(g, 1, 1.0, 0.52, 0.2);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, x, top, w, y + h - top);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Src(cr, Hex(0xffe3a0));
    cairo_rectangle(cr, x, top, w, 1.2);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  body();
  // The tint is weaker over juice so that it does not wash out the colour.
  Src(cr, Hex(0xe6f6ff, juice > 0 ? 0.15 : 0.28));
  cairo_fill(cr);
  // the thick foot
  cairo_save(cr);
  body();
  cairo_clip(cr);
  Src(cr, Hex(0xcfeeff, 0.8));
  cairo_rectangle(cr, x, y + h - 2.5, w, 2.5);
  cairo_fill(cr);
  cairo_restore(cr);
  // The outline comes after tint and foot so that neither paints over its inner half.
  body();
  Src(cr, Hex(0x3f6f8f));
  cairo_set_line_width(cr, 1.3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // the shines
  Src(cr, Hex(0xffffff, 0.85));
  cairo_rectangle(cr, x + 2.2, y + 2.5, 1.6, h * 0.62);
  cairo_fill(cr);
  Src(cr, Hex(0xffffff, 0.5));
  cairo_rectangle(cr, x + 5, y + 2.5, 0.9, h * 0.3);
  cairo_fill(cr);
  if (slice) {
    // an orange slice cut onto the rim at the left
    const double cx = x + 1.5, cy = y + 1, r = w * 0.26;
    Blob(cr, cx, cy, r, r, Hex(0xff9f1c), 0.9);
    Blob(cr, cx, cy, r * 0.72, r * 0.72, Hex(0xffd166), 0);
    Src(cr, Hex(0xfff6e0));
    cairo_set_line_width(cr, 0.7);
    // Four full diameters 45 degrees apart divide the slice into eight segments.
    for (int i = 0; i < 4; ++i) {
      const double a = i * kPi / 4;
      cairo_move_to(cr, cx - r * 0.7 * std::cos(a), cy - r * 0.7 * std::sin(a));
      cairo_line_to(cr, cx + r * 0.7 * std::cos(a), cy + r * 0.7 * std::sin(a));
    }
    cairo_stroke(cr);
  }
}

// A magazine's front cover in the box: a rose cover with a cream title band, a round picture
// of a flower and a yellow "new" flash. Text is left as bars: it reads as print at this size.
void MagazineCover(cairo_t* cr, double x, double y, double w, double h) {
  // Insets and the flash are fixed sizes while the band and the picture scale with the box. The
  // dark title bar is h * 0.2 - 2 high, so h has to be above 10; at 21.5 the bar is 2.3.
  Rgba cover = Hex(0xec5b93);
  GradRect(cr, x, y, w, h, cover, 1.2, 1.1);
  Rect(cr, x + 1.5, y + 1.5, w - 3, h * 0.2, Hex(0xfff6e8), 0.6, 0);
  Src(cr, Hex(0x8d1a4a));
  cairo_rectangle(cr, x + 3, y + 2.5, w * 0.5, h * 0.2 - 2);
  cairo_fill(cr);
  Blob(cr, x + w * 0.5, y + h * 0.58, w * 0.3, w * 0.3, Hex(0x9fdcff), 0.7);
  Flower(cr, x + w * 0.5, y + h * 0.58, w * 0.2, Hex(0xffffff));
  Src(cr, Hex(0xffffff, 0.9));
  cairo_rectangle(cr, x + 2.5, y + h - 4, w * 0.45, 1.3);
  cairo_fill(cr);
  Blob(cr, x + w - 4, y + h * 0.36, 2.6, 2.6, Hex(0xffd166), 0.6);
}

// Frame 1 of the magazine in use: held open in her hands, seen from the front, so its two
// outer covers face the room: the back cover's advertisement on the left, the front cover on
// the right, the pages' edges showing at the top.
void OpenMagazine(cairo_t* cr) {
  auto quad = [&](double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
    cairo_new_path(cr);
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, bx, by);
    cairo_line_to(cr, cx, cy);
    cairo_line_to(cr, dx, dy);
    cairo_close_path(cr);
  };
  // the pages behind the covers
  quad(5, 13, 20, 15, 35, 13, 35, 15);
  Src(cr, Hex(0xffffff));
  cairo_fill(cr);
  quad(4, 14, 20, 16.5, 20, 38, 4, 35);
  Src(cr, Hex(0x49a8e8));
  cairo_fill_preserve(cr);
  Src(cr, Outline(Hex(0x49a8e8)));
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  // the advertisement: a perfume bottle on the back cover
  Rect(cr, 9, 24, 7, 8, Hex(0xffc6d9), 1.5, 0.8);
  Rect(cr, 11, 21.5, 3, 2.5, Hex(0xf2c94c), 0.5, 0.6);
  Src(cr, Hex(0xffffff, 0.9));
  cairo_rectangle(cr, 7, 18, 10, 1.3);
  cairo_fill(cr);
  cairo_save(cr);
  // the front cover, a little turned toward her
  cairo_matrix_t m;
  // Shears the cover upward to the right: a point (x, y) lands at (x + 20, y - 0.16 x + 16.5). The
  // left edge falls on the spine from y 16.5 to 38, meeting the back cover, and the right edge is
  // raised by about 2.6.
  cairo_matrix_init(&m, 1, -0.16, 0, 1, 20, 16.5);
  cairo_transform(cr, &m);
  MagazineCover(cr, 0, 0, 16, 21.5);
  cairo_restore(cr);
  // the spine
  Src(cr, Hex(0x5b2352));
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, 20, 16.5);
  cairo_line_to(cr, 20, 38);
  cairo_stroke(cr);
}

// fill is the elapsed share, from 0 to 1. Angles start at twelve o'clock and grow clockwise, so a
// fill of 0.25 puts the hand at three, and both 0 and 1 put it at twelve.
void ClockFace(cairo_t* cr, double cx, double cy, double r, double fill) {
  Blob(cr, cx, cy + 1, r, r, Hex(0x000000, 0.22), 0);
  Blob(cr, cx, cy, r, r, Hex(0xffffff), 1.6);
  // With nothing elapsed the wedge is skipped. It stops 3 short of the rim, leaving a white ring
  // around it.
  if (fill > 0) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r - 3, -kPi / 2, -kPi / 2 + 2 * kPi * fill);
    cairo_close_path(cr);
    Rgba c = Mix(Hex(0x66d17a), Hex(0xffb02e), fill);
    Src(cr, c);
    cairo_fill(cr);
  }
  // The rim is drawn again over the face, heavier and in its own colour, after the wedge is in
  // place.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  Src(cr, Hex(0x3a6b8c));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  // hand
  double a = -kPi / 2 + 2 * kPi * fill;
  Src(cr, Hex(0x263238));
  cairo_set_line_width(cr, 1.8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + (r - 5) * std::cos(a), cy + (r - 5) * std::sin(a));
  cairo_stroke(cr);
  Blob(cr, cx, cy, 1.8, 1.8, Hex(0x263238), 0);
}

void Register(cairo_t* cr) {
  FloorShadow(cr, 45, 74, 40, 5, 0.3);
  // drawer base
  GradRect(cr, 6, 50, 78, 24, Hex(0xe94f7b), 5, 1.4);
  Rect(cr, 14, 58, 62, 10, Shade(Hex(0xe94f7b), 0.2), 3, 1.0);
  Blob(cr, 45, 63, 4, 2, Hex(0xffe082), 0.8);
  // key pad
  cairo_new_path(cr);
  // Narrower at the top than at the bottom, so the key pad looks tilted back from the viewer.
  cairo_move_to(cr, 12, 50);
  cairo_line_to(cr, 78, 50);
  cairo_line_to(cr, 70, 30);
  cairo_line_to(cr, 22, 30);
  cairo_close_path(cr);
  Src(cr, Hex(0xf7f3ee));
  cairo_fill_preserve(cr);
  Src(cr, Hex(0x7a6a60));
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  for (int r = 0; r < 3; ++r)
    for (int i = 0; i < 5; ++i) {
      // Together with the shift in the next call a key's left edge is 26.5 + 9.5 i - 3 r, so each
      // lower row starts 3 further left and follows the slanting side of the pad. The rows are at
      // y 34, 39.5 and 45.
      double x = 25 + i * 9.5 + r * -1.5 - (2 - r) * 0.0, y = 34 + r * 5.5;
      Rgba k = (i == 4) ? Hex(0x66bb6a) : Hex(0xb0bec5);
      Rect(cr, x + (2 - r) * 1.5 - 1.5, y, 7, 3.6, k, 1, 0.6);
    }
  // display
  Rect(cr, 40, 6, 36, 24, Hex(0x455a64), 4, 1.2);
  Rect(cr, 44, 10, 28, 13, Hex(0x9be7c4), 2, 0.8);
  Src(cr, Hex(0x2e7d32));
  cairo_rectangle(cr, 47, 14, 3, 5);
  cairo_rectangle(cr, 53, 14, 3, 5);
  cairo_rectangle(cr, 59, 14, 3, 5);
  cairo_fill(cr);
  // paper roll
  Blob(cr, 24, 26, 8, 6, Hex(0xffffff), 1.0);
}

// Ten corners 36 degrees apart, starting at the top, alternate between r and r * inner. With r 11
// the notches lie 5.28 from the centre; a larger inner gives a plumper star.
void Star(cairo_t* cr, double cx, double cy, double r, Rgba c, double inner = 0.48) {
  cairo_new_path(cr);
  for (int i = 0; i < 10; ++i) {
    double a = -kPi / 2 + i * kPi / 5;
    double rr = (i % 2 == 0) ? r : r * inner;
    if (i == 0)
      cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    else
      cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy - r * 0.3, 1, cx, cy, r);
  Rgba a = Shade(c, 0.5);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, c.r, c.g, c.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  Src(cr, Outline(c));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

}  // namespace

// Appends to jobs and leaves what is already there. The frame counts passed here must agree with
// the frame numbers the lambdas understand.
void AddSpotJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  // Seven frames: three levels, plain and lit, and the grey one at the end.
  AddSheet(jobs, out, "", "SpotChair", 7, 1, kChairW, kChairH,
           [](Canvas& c, int f) { Toned(c.cr(), ToneOfFrame(f), [&] { Chair(c.cr(), LevelOfFrame(f)); }); });
  AddSheet(jobs, out, "", "SpotVase", 7, 1, kVaseW, kVaseH, [](Canvas& c, int f) {
    Toned(c.cr(), ToneOfFrame(f), [&] { VaseStation(c.cr(), LevelOfFrame(f)); });
  });
  // Six frames, so the cover has no grey version, unlike the station it belongs to.
  AddSheet(jobs, out, "", "SpotVaseCover", 6, 1, kVaseCoverW, kVaseCoverH, [](Canvas& c, int f) {
    Toned(c.cr(), ToneOfFrame(f), [&] { VaseCover(c.cr(), LevelOfFrame(f)); });
  });
  AddSheet(jobs, out, "", "SpotFlower", 7, 1, kFlowerW, kFlowerH, [](Canvas& c, int f) {
    Toned(c.cr(), ToneOfFrame(f), [&] { FlowerStation(c.cr(), LevelOfFrame(f)); });
  });
  for (int level = 1; level <= 3; ++level) {
    const ContentSize& cs = kFlowerContent[level];
    // One sheet per level, because the picture size comes from the level's own table entry. The
    // lambda copies level, so each job keeps its own value after the loop has moved on.
    AddSheet(jobs, out, "", "SpotFlowerContent" + std::to_string(level), 3, 1, cs.w, cs.h,
             [level](Canvas& c, int f) { FlowerContent(c.cr(), level, f); });
  }
  AddSheet(jobs, out, "", "SpotAccessories", 7, 1, kAccW, kAccH, [](Canvas& c, int f) {
    Toned(c.cr(), ToneOfFrame(f), [&] { AccessoriesStation(c.cr(), LevelOfFrame(f)); });
  });
  // The mat lies near y 167, far down in its picture. Frame 1 is the lit version of the same
  // drawing.
  AddSheet(jobs, out, "", "SpotEntry", 1, 2, kEntryW, kEntryH, [](Canvas& c, int f) {
    cairo_t* cr = c.cr();
    Toned(cr, f == 1 ? Tone::Lit : Tone::Plain, [&] {
      Blob(cr, 33, 167, 30, 9, Hex(0xd9486f), 1.4);
      Blob(cr, 33, 166.5, 25, 6.5, Hex(0xf7a6bd), 0.8);
      for (int i = 0; i < 3; ++i) Blob(cr, 21 + i * 12, 166.5, 2.4, 1.6, Hex(0xffffff), 0);
    });
  });
  // Frame f shows the number f + 1, so the nine frames read 1 to 9.
  AddSheet(jobs, out, "", "SpotOrder", 9, 1, 26, 26,
           [](Canvas& c, int f) { Badge(c.cr(), 13, 12.5, 10.5, Hex(0xff7a1a), std::to_string(f + 1), c); });
  // Nine frames for eight steps, so that both the empty and the full clock are included. The 8.0
  // matters: an integer division would give 0 for every frame but the last.
  AddSheet(jobs, out, "", "ProcessingClock", 9, 1, 32, 32,
           [](Canvas& c, int f) { ClockFace(c.cr(), 16, 15.5, 13.5, f / 8.0); });
  AddSheet(jobs, out, "", "RefillWarnIcon", 1, 1, 34, 34, [](Canvas& c, int) {
    cairo_t* cr = c.cr();
    Badge(cr, 17, 17, 14, Hex(0xf44336), "!", c);
  });
  AddSheet(jobs, out, "", "AccompanyItemInUse", 3, 1, 40, 40, [](Canvas& c, int f) {
    cairo_t* cr = c.cr();
    if (f == 0) Glass(cr, 20, 15, 18, 25, 0, true);  // its inside is the juice picture
    if (f == 1) OpenMagazine(cr);
    if (f == 2) {
      FloorShadow(cr, 21, 36, 12, 3, 0.3);
      // The glass after drinking: 0.12 leaves a little juice at the bottom, its surface at about y
      // 30.7 with the foot at 36.
      Glass(cr, 12, 12, 17, 24, 0.12, false);
    }
  });
  AddSheet(jobs, out, "", "AccompanyItem", 2, 1, 32, 28, [](Canvas& c, int f) {
    cairo_t* cr = c.cr();
    if (f == 0) {
      Glass(cr, 9, 6, 15, 21, 0.85, true);
    } else {
      // the pages' edges under the cover, then the cover
      Rect(cr, 8, 4, 19, 23, Hex(0xffffff), 1, 0.9);
      MagazineCover(cr, 6, 2, 19, 23);
    }
  });
  AddSheet(jobs, out, "", "DrinkContent", 1, 1, 14, 20, [](Canvas& c, int) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 20);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.72, 0.3);
    cairo_pattern_add_color_stop_rgb(g, 1, 1.0, 0.42, 0.45);
    cairo_set_source(cr, g);
    // The sides lean in by 1 at the bottom to suit a tapering glass. The path needs no closing
    // call, since cairo closes it when filling.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 14, 0);
    cairo_line_to(cr, 13, 20);
    cairo_line_to(cr, 1, 20);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  });
  AddSheet(jobs, out, "", "ByeByeSign", 1, 1, 120, 44, [](Canvas& c, int) {
    cairo_t* cr = c.cr();
    Rect(cr, 6, 6, 108, 32, Hex(0xe53950), 12, 2);
    TextStyle ts;
    ts.size = 18;
    ts.color = Hex(0xffffff);
    ts.outline = 2;
    ts.outlineColor = Hex(0x8e1226);
    c.Text("Bye bye!", Box{8, 6, 104, 32}, ts);
  });
  AddSheet(jobs, out, "", "Casheer", 2, 1, kCasheerW, kCasheerH, [](Canvas& c, int f) {
    Toned(c.cr(), f == 1 ? Tone::Lit : Tone::Plain, [&] { Register(c.cr()); });
  });
  // Frame 0 is the gold star and frame 1 the same star in blue.
  AddSheet(jobs, out, "", "CasheerStar", 2, 1, 24, 24, [](Canvas& c, int f) {
    if (f == 0)
      Star(c.cr(), 12, 12.5, 11, Hex(0xffc21a));
    else
      Star(c.cr(), 12, 12.5, 11, Hex(0x7ec8ff));
  });
}

}  // namespace artgen::floor
