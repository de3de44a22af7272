/*
 * Draws one of a fixed set of shop pictures with cairo, built from ellipses, rounded rectangles,
 * lines and a few hand-laid paths. Draw maps the 100 x 100 design square onto the caller's box,
 * opens an offscreen group and hands a Pen to DrawProp, whose switch picks the shapes; the
 * finished group is then painted once with the requested alpha. Closed shapes mostly end in Paint,
 * which fills and outlines the current path and leaves it empty. The shared state is the cairo
 * context, so later shapes cover earlier ones and the order of calls within a case decides what
 * shows.
 */
#include "Props.h"

#include <algorithm>
#include <cmath>

namespace artgen::props {
namespace {

constexpr double kPi = 3.14159265358979323846;

// One prop in design units: s is the scale to pixels, so a width of w pixels is w / s units.
struct Pen {
  cairo_t* cr;
  double s;
  // Converts a pixel width to design units, so that it survives the scaling. In a 50 px box s is
  // 0.5, so Px(1.3) gives 2.6 units, which come out 1.3 wide again. The pixels are the units of
  // the caller's own transform: if that is already scaled, outlines scale with it.
  double Px(double pixels) const { return pixels / s; }
};

Rgba Ink(Rgba c) {
  Rgba o = Shade(c, -0.55);
  // The outline never drops below 0.85 alpha, so a translucent fill keeps a firm edge: a fill at
  // 0.7 gets 0.85, one at 0.95 keeps 0.95.
  o.a = std::max(0.85, c.a);
  return o;
}

void Src(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Fills the current path with the fill's soft light (lighter at the top of the path) and
// strokes it with its outline.
void Paint(const Pen& p, Rgba c, double outline = 1.3) {
  double x0, y0, x1, y1;
  // Extents come back in the current user space, so inside a rotated prop the light runs along the
  // prop's own vertical, not the picture's.
  cairo_path_extents(p.cr, &x0, &y0, &x1, &y1);
  // The end point is kept at least one unit below the start, so a flat path still gets a gradient
  // of non-zero length.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, std::max(y1, y0 + 1));
  Rgba a = Shade(c, 0.22), b = Shade(c, -0.08);
  // Alpha is taken from c itself, so both stops are equally translucent whatever Shade returns for
  // it.
  cairo_pattern_add_color_stop_rgba(g, 0, a.r, a.g, a.b, c.a);
  cairo_pattern_add_color_stop_rgba(g, 1, b.r, b.g, b.b, c.a);
  cairo_set_source(p.cr, g);
  // The path has to survive the fill because the same path is stroked below; the stroke then
  // consumes it. The pattern can be destroyed in between, as the context holds its own reference
  // while it is the source.
  cairo_fill_preserve(p.cr);
  cairo_pattern_destroy(g);
  Src(p.cr, Ink(c));
  cairo_set_line_width(p.cr, p.Px(outline));
  cairo_set_line_join(p.cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(p.cr);
}

void Line(const Pen& p, double x0, double y0, double x1, double y1, double width, Rgba c) {
  cairo_new_path(p.cr);
  cairo_move_to(p.cr, x0, y0);
  cairo_line_to(p.cr, x1, y1);
  Src(p.cr, c);
  cairo_set_line_width(p.cr, width);
  cairo_set_line_cap(p.cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(p.cr);
}

void Ellipse(const Pen& p, double cx, double cy, double rx, double ry, double angle, Rgba c) {
  cairo_new_path(p.cr);
  // Builds the ellipse as a unit circle under a stretched, turned transform. The path isn't part
  // of the saved state, so it outlives the restore, and Paint then works in plain design units;
  // without the restore the outline would be stretched by rx and ry and the light would turn with
  // the angle. Neither radius may be zero, since a scale of 0 puts the context into an error
  // state.
  cairo_save(p.cr);
  cairo_translate(p.cr, cx, cy);
  cairo_rotate(p.cr, angle);
  cairo_scale(p.cr, rx, ry);
  cairo_arc(p.cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(p.cr);
  Paint(p, c);
}

void Circle(const Pen& p, double cx, double cy, double r, Rgba c) { Ellipse(p, cx, cy, r, r, 0, c); }

void Rect(const Pen& p, double x, double y, double w, double h, double r, Rgba c) {
  cairo_new_path(p.cr);
  // A radius over half the shorter side would make the corner arcs overlap. A 10 x 4 rectangle
  // asked for radius 5 gets 2, which gives round ends.
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(p.cr);
  // The corners run clockwise from the top right, with y pointing down; cairo_arc adds the
  // straight side from the end of the previous arc to the start of the next.
  cairo_arc(p.cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(p.cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(p.cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(p.cr, x + r, y + r, r, kPi, 1.5 * kPi);
  cairo_close_path(p.cr);
  Paint(p, c);
}

// A white gleam along the upper left of a round shape.
void Gleam(const Pen& p, double cx, double cy, double r) {
  cairo_new_path(p.cr);
  cairo_arc(p.cr, cx, cy, r, kPi * 1.1, kPi * 1.45);
  Src(p.cr, Hex(0xffffff, 0.75));
  // The gleam is 16% of the radius but at least 1.4 px. For r = 20 that is 3.2 units at full size,
  // while at s = 0.25 the minimum of 5.6 units wins.
  cairo_set_line_width(p.cr, std::max(p.Px(1.4), r * 0.16));
  cairo_set_line_cap(p.cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(p.cr);
}

// Sets n ellipses on a ring of radius dist. With turn 0 the first sits at the top and the rest
// follow clockwise; each is turned so that ry points outwards, so the flower reaches dist + ry
// from its centre. Each petal overlaps the one before where they meet, and callers draw the heart
// afterwards to cover the inner ends.
void Petals(const Pen& p, double cx, double cy, int n, double dist, double rx, double ry, Rgba c,
            double turn = 0) {
  for (int i = 0; i < n; ++i) {
    double a = turn + i * 2 * kPi / n - kPi / 2;
    Ellipse(p, cx + dist * std::cos(a), cy + dist * std::sin(a), rx, ry, a + kPi / 2, c);
  }
}

// Lays a wide dark line and then a 4-unit green one on top, which leaves a rim of 1.6 px on each
// side at any size. The leaves hang around the midpoint: from 56 to 96 they sit at y 82 and 74.
// Callers draw the stem before the flower head so that the head hides its upper end.
void Stem(const Pen& p, double x, double y0, double y1) {
  const Rgba green = Hex(0x3f9a3a);
  Line(p, x, y0, x, y1, p.Px(3.2) + 4, Ink(green));
  Line(p, x, y0, x, y1, 4, green);
  Ellipse(p, x - 10, (y0 + y1) / 2 + 6, 10, 4.5, -0.6, Hex(0x4fb548));
  Ellipse(p, x + 10, (y0 + y1) / 2 - 2, 10, 4.5, 0.6, Hex(0x4fb548));
}

// The petals reach 0.55 r + 0.55 r = 1.1 r, so the flower is slightly larger than the r it is
// given: 26.4 units for r = 24.
void SmallFlower(const Pen& p, double cx, double cy, double r, Rgba petal) {
  Petals(p, cx, cy, 5, r * 0.55, r * 0.5, r * 0.55, petal);
  Circle(p, cx, cy, r * 0.32, Hex(0xffd54f));
}

// A round bloom seen from above: a rose-like cup with its petals' curl.
void Bloom(const Pen& p, double cx, double cy, double r, Rgba c) {
  Circle(p, cx, cy, r, c);
  cairo_new_path(p.cr);
  cairo_arc(p.cr, cx, cy, r * 0.58, 0.4, 2.6);
  // Starts the second curl separately; otherwise cairo would join the two arcs with a straight
  // line across the bloom.
  cairo_new_sub_path(p.cr);
  cairo_arc(p.cr, cx + r * 0.05, cy - r * 0.05, r * 0.3, 3.2, 5.9);
  Src(p.cr, Shade(c, -0.35));
  cairo_set_line_width(p.cr, std::max(p.Px(1.3), r * 0.1));
  cairo_set_line_cap(p.cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(p.cr);
}

// Paints the two tails, then the loops over their upper ends, then the knot over the point where
// the loops meet. k scales the shape about (cx, cy) but not the outline, which stays at Paint's
// pixel width, so a bow at k = 0.4 has the same line as one at 1.05. The tails hang 42 k below cy.
void BowShape(const Pen& p, double cx, double cy, double k, Rgba c) {
  cairo_t* cr = p.cr;
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - side * 4 * k, cy + 4 * k);
    cairo_line_to(cr, cx - side * 20 * k, cy + 36 * k);
    cairo_line_to(cr, cx - side * 10 * k, cy + 34 * k);
    cairo_line_to(cr, cx - side * 6 * k, cy + 42 * k);
    cairo_line_to(cr, cx + side * 3 * k, cy + 6 * k);
    cairo_close_path(cr);
    Paint(p, Shade(c, -0.1));
  }
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_curve_to(cr, cx + side * 14 * k, cy - 30 * k, cx + side * 44 * k, cy - 22 * k, cx + side * 38 * k,
                   cy + 2 * k);
    cairo_curve_to(cr, cx + side * 34 * k, cy + 20 * k, cx + side * 14 * k, cy + 12 * k, cx, cy);
    cairo_close_path(cr);
    Paint(p, c);
  }
  Ellipse(p, cx, cy, 8 * k, 9 * k, 0, Shade(c, 0.1));
}

// Expects the transform set up by Draw, and coordinates are in the 100 x 100 square. There is no
// default case, so a value without a case draws nothing. A case that changes the transform has to
// put it back before it ends.
void DrawProp(const Pen& p, Prop prop) {
  cairo_t* cr = p.cr;
  switch (prop) {
    case Prop::Chair: {
      const Rgba wood = Hex(0xc98a52), cushion = Hex(0xf08bb0);
      // The legs start at y 60, inside the seat's 52 to 68, so the seat drawn later hides their
      // tops; it also covers the foot of the backrest.
      Rect(p, 27, 60, 8, 34, 3, Shade(wood, -0.15));
      Rect(p, 65, 60, 8, 34, 3, Shade(wood, -0.15));
      Rect(p, 24, 8, 52, 50, 12, wood);
      Rect(p, 32, 15, 36, 36, 9, cushion);
      Rect(p, 16, 52, 68, 16, 6, wood);
      Rect(p, 20, 48, 60, 9, 4, cushion);
      break;
    }
    case Prop::Vase: {
      const Rgba blue = Hex(0x5fa8e0);
      cairo_new_path(cr);
      cairo_move_to(cr, 40, 16);
      cairo_curve_to(cr, 40, 30, 16, 40, 18, 62);
      cairo_curve_to(cr, 20, 84, 32, 94, 50, 94);
      cairo_curve_to(cr, 68, 94, 80, 84, 82, 62);
      cairo_curve_to(cr, 84, 40, 60, 30, 60, 16);
      cairo_close_path(cr);
      Paint(p, blue);
      // The rim spans y 6 to 18 and so covers the straight edge that closes the neck at y 16.
      Rect(p, 33, 6, 34, 12, 5, Shade(blue, 0.1));
      cairo_new_path(cr);
      cairo_move_to(cr, 22, 56);
      cairo_curve_to(cr, 40, 62, 60, 62, 78, 56);
      Src(cr, Hex(0xffffff, 0.9));
      cairo_set_line_width(cr, 6);
      cairo_stroke(cr);
      Gleam(p, 46, 66, 22);
      break;
    }
    case Prop::Bouquet: {
      Ellipse(p, 20, 50, 13, 6, -0.5, Hex(0x4fb548));
      Ellipse(p, 80, 48, 13, 6, 0.5, Hex(0x4fb548));
      Bloom(p, 32, 38, 17, Hex(0xe84a6f));
      Bloom(p, 68, 36, 17, Hex(0xffc93c));
      Bloom(p, 50, 22, 18, Hex(0xff8fb8));
      // The wrap comes after the blooms because they reach down to y 55 and its top edge at y 50
      // must cut them off.
      cairo_new_path(cr);
      cairo_move_to(cr, 22, 50);
      cairo_line_to(cr, 78, 50);
      cairo_line_to(cr, 55, 96);
      cairo_line_to(cr, 45, 96);
      cairo_close_path(cr);
      Paint(p, Hex(0xfbe3ea));
      BowShape(p, 50, 68, 0.4, Hex(0xec5b93));
      break;
    }
    case Prop::Bow:
      BowShape(p, 50, 44, 1.05, Hex(0xec5b93));
      break;
    case Prop::Purse: {
      const Rgba leather = Hex(0xd0813c);
      Rect(p, 14, 34, 64, 54, 20, leather);
      Circle(p, 38, 32, 7, Hex(0xffc93c));
      Circle(p, 54, 32, 7, Hex(0xffc93c));
      Rect(p, 22, 52, 48, 5, 2, Shade(leather, -0.2));
      Circle(p, 70, 72, 20, Hex(0xffc93c));
      Circle(p, 70, 72, 13, Hex(0xffd96b));
      Line(p, 70, 63, 70, 81, 4.5, Hex(0xb5780f));
      Gleam(p, 70, 72, 16);
      break;
    }
    case Prop::Drink: {
      // The straw goes first: the glass at 0.95 alpha lets its lower end show through faintly, and
      // the juice then covers what lies below y 42.
      Line(p, 54, 50, 64, 8, 5, Hex(0xe84a6f));
      Line(p, 64, 8, 78, 5, 5, Hex(0xe84a6f));
      cairo_new_path(cr);
      cairo_move_to(cr, 28, 24);
      cairo_line_to(cr, 72, 24);
      cairo_line_to(cr, 65, 94);
      cairo_line_to(cr, 35, 94);
      cairo_close_path(cr);
      Paint(p, Hex(0xe3f4ff, 0.95));
      cairo_new_path(cr);
      cairo_move_to(cr, 31, 42);
      cairo_line_to(cr, 69, 42);
      cairo_line_to(cr, 63.5, 90);
      cairo_line_to(cr, 36.5, 90);
      cairo_close_path(cr);
      Paint(p, Hex(0xffa43a), 0.8);
      Circle(p, 70, 26, 11, Hex(0xffe16b));
      Line(p, 40, 48, 42, 82, 4, Hex(0xffffff, 0.7));
      break;
    }
    case Prop::Magazine: {
      // From here coordinates are relative to the middle of the square and tilted about 8 degrees
      // anticlockwise. The save must be matched before the case ends, or Draw's group can't be
      // popped.
      cairo_save(cr);
      cairo_translate(cr, 50, 50);
      cairo_rotate(cr, -0.14);
      Rect(p, -28, -40, 58, 82, 4, Hex(0xffffff));
      Rect(p, -32, -44, 58, 82, 4, Hex(0xb56bd8));
      Rect(p, -25, -36, 44, 12, 3, Hex(0xffffff));
      SmallFlower(p, -3, 10, 30, Hex(0xff8fb8));
      Line(p, -24, 30, 16, 30, 4, Hex(0xffffff, 0.85));
      cairo_restore(cr);
      break;
    }
    case Prop::Bell: {
      const Rgba gold = Hex(0xffc93c);
      Rect(p, 10, 76, 80, 14, 6, Hex(0x8d6e63));
      cairo_new_path(cr);
      // With y pointing down, going from pi to 2 pi passes over the top, which gives a dome whose
      // flat side rests on the base at y 76.
      cairo_arc(cr, 50, 76, 34, kPi, 2 * kPi);
      cairo_close_path(cr);
      Paint(p, gold);
      Rect(p, 44, 30, 12, 10, 3, Shade(gold, -0.1));
      Circle(p, 50, 26, 7, gold);
      Gleam(p, 50, 76, 26);
      break;
    }
    case Prop::Sprout: {
      Ellipse(p, 50, 84, 34, 11, 0, Hex(0x8d5a34));
      Line(p, 50, 80, 50, 44, p.Px(3) + 5, Ink(Hex(0x3f9a3a)));
      Line(p, 50, 80, 50, 44, 5, Hex(0x3f9a3a));
      Ellipse(p, 32, 40, 20, 10, -0.45, Hex(0x6cc24a));
      Ellipse(p, 68, 32, 22, 11, 0.45, Hex(0x4fb548));
      break;
    }
    case Prop::Drop: {
      cairo_new_path(cr);
      cairo_move_to(cr, 50, 6);
      cairo_curve_to(cr, 62, 28, 80, 46, 80, 64);
      // The arc begins exactly where the curve ended, at (80, 64), and runs through the bottom to
      // (20, 64), so no joining line appears.
      cairo_arc(cr, 50, 64, 30, 0, kPi);
      cairo_curve_to(cr, 20, 46, 38, 28, 50, 6);
      cairo_close_path(cr);
      Paint(p, Hex(0x49a8e8));
      Gleam(p, 50, 64, 20);
      break;
    }
    case Prop::Candle: {
      cairo_new_path(cr);
      cairo_move_to(cr, 50, 4);
      cairo_curve_to(cr, 60, 18, 60, 30, 50, 34);
      cairo_curve_to(cr, 40, 30, 40, 18, 50, 4);
      cairo_close_path(cr);
      Paint(p, Hex(0xffb347));
      Ellipse(p, 50, 26, 4, 6, 0, Hex(0xfff59d));
      // The wick runs to y 42, but the jar drawn next starts at 38 and hides its foot.
      Line(p, 50, 34, 50, 42, 2.5, Hex(0x4a3426));
      Rect(p, 18, 38, 64, 58, 14, Hex(0xe2d4f7));
      Rect(p, 25, 43, 50, 48, 9, Hex(0xfff2e0));
      Rect(p, 18, 60, 64, 17, 3, Hex(0xec5b93));
      SmallFlower(p, 50, 68.5, 13, Hex(0xffffff));
      break;
    }
    case Prop::Radio: {
      const Rgba body = Hex(0xe8743b), cream = Hex(0xfff3dc);
      Line(p, 70, 26, 88, 4, 3, Hex(0x6d4c41));
      cairo_new_path(cr);
      cairo_move_to(cr, 26, 34);
      cairo_line_to(cr, 30, 18);
      cairo_line_to(cr, 70, 18);
      cairo_line_to(cr, 74, 34);
      Src(cr, Hex(0x6d4c41));
      cairo_set_line_width(cr, 5);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
      Rect(p, 8, 30, 84, 60, 12, body);
      Circle(p, 34, 61, 19, cream);
      // Nine holes 8 units apart. The corner ones reach 11.3 + 2.2 = 13.5 units from the middle,
      // inside the speaker's radius of 19.
      for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) Circle(p, 34 + i * 8, 61 + j * 8, 2.2, Shade(body, -0.2));
      Rect(p, 58, 42, 26, 16, 3, cream);
      Line(p, 68, 44, 72, 56, 2, Hex(0xd32f2f));
      Circle(p, 63, 74, 6, Shade(body, 0.3));
      Circle(p, 79, 74, 6, Shade(body, 0.3));
      break;
    }
    case Prop::Blossom:
      Petals(p, 50, 50, 5, 22, 20, 24, Hex(0xffb3cf));
      Circle(p, 50, 50, 11, Hex(0xffe082));
      for (int i = 0; i < 5; ++i) {
        // Uses the same angles as Petals with five petals and no turn, so each dot points at a
        // petal.
        double a = i * 2 * kPi / 5 - kPi / 2;
        Circle(p, 50 + 7 * std::cos(a), 50 + 7 * std::sin(a), 2, Hex(0xe57373));
      }
      break;
    case Prop::Rose: {
      Stem(p, 50, 56, 96);
      const Rgba red = Hex(0xe53957);
      Circle(p, 50, 36, 26, red);
      cairo_new_path(cr);
      cairo_arc(cr, 50, 36, 16, 0.3, 2.4);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 50, 33, 9, 3.0, 5.6);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 52, 38, 4, 0, 4.5);
      Src(cr, Shade(red, -0.35));
      cairo_set_line_width(cr, p.Px(1.6));
      cairo_stroke(cr);
      Gleam(p, 50, 36, 21);
      break;
    }
    case Prop::Tulip: {
      Stem(p, 50, 56, 96);
      cairo_new_path(cr);
      cairo_move_to(cr, 26, 14);
      cairo_line_to(cr, 38, 28);
      cairo_line_to(cr, 50, 10);
      cairo_line_to(cr, 62, 28);
      cairo_line_to(cr, 74, 14);
      cairo_curve_to(cr, 80, 44, 68, 62, 50, 62);
      cairo_curve_to(cr, 32, 62, 20, 44, 26, 14);
      cairo_close_path(cr);
      Paint(p, Hex(0xff5c8a));
      break;
    }
    case Prop::Dress: {
      const Rgba violet = Hex(0x9b5de5);
      Line(p, 40, 4, 40, 14, 3, Shade(violet, -0.3));
      Line(p, 60, 4, 60, 14, 3, Shade(violet, -0.3));
      cairo_new_path(cr);
      cairo_move_to(cr, 38, 12);
      cairo_line_to(cr, 62, 12);
      cairo_line_to(cr, 64, 38);
      cairo_curve_to(cr, 76, 56, 86, 76, 88, 94);
      cairo_line_to(cr, 12, 94);
      cairo_curve_to(cr, 14, 76, 24, 56, 36, 38);
      cairo_close_path(cr);
      Paint(p, violet);
      Rect(p, 34, 34, 32, 8, 3, Hex(0xff8fb8));
      SmallFlower(p, 60, 38, 12, Hex(0xffffff));
      break;
    }
    case Prop::Sunflower:
      Stem(p, 50, 60, 96);
      // Neighbouring petal centres are about 11.4 units apart and each petal is 14 wide, so the
      // ring closes without gaps.
      Petals(p, 50, 38, 12, 22, 7, 13, Hex(0xffc93c));
      Circle(p, 50, 38, 15, Hex(0x8d5a34));
      break;
    case Prop::Heart: {
      cairo_new_path(cr);
      cairo_move_to(cr, 50, 90);
      cairo_curve_to(cr, 20, 70, 6, 52, 8, 34);
      cairo_curve_to(cr, 10, 14, 40, 8, 50, 30);
      cairo_curve_to(cr, 60, 8, 90, 14, 92, 34);
      cairo_curve_to(cr, 94, 52, 80, 70, 50, 90);
      cairo_close_path(cr);
      Paint(p, Hex(0xe84a6f));
      Gleam(p, 32, 36, 16);
      break;
    }
    case Prop::Bag: {
      const Rgba rose = Hex(0xff8fb8);
      cairo_new_path(cr);
      // The handle is stroked before the bag, whose top edge at y 36 then hides the handle's ends
      // at y 38.
      cairo_arc(cr, 50, 38, 16, kPi, 2 * kPi);
      Src(cr, Shade(rose, -0.45));
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
      cairo_new_path(cr);
      cairo_move_to(cr, 22, 36);
      cairo_line_to(cr, 78, 36);
      cairo_line_to(cr, 86, 94);
      cairo_line_to(cr, 14, 94);
      cairo_close_path(cr);
      Paint(p, rose);
      SmallFlower(p, 50, 66, 24, Hex(0xffffff));
      break;
    }
    case Prop::Hibiscus:
      Petals(p, 50, 48, 5, 20, 20, 24, Hex(0xff5a3c), 0.3);
      Line(p, 50, 48, 66, 24, 3, Hex(0xffd54f));
      Circle(p, 66, 24, 5, Hex(0xffd54f));
      break;
    case Prop::Perfume: {
      Line(p, 58, 26, 76, 20, 2.5, Hex(0x8d6e63));
      Circle(p, 80, 20, 8, Hex(0xec5b93));
      Rect(p, 40, 16, 20, 18, 3, Hex(0xffc93c));
      Rect(p, 20, 34, 60, 58, 16, Hex(0xffd6e8, 0.95));
      Rect(p, 27, 52, 46, 34, 10, Hex(0xff8fb8));
      Gleam(p, 50, 62, 24);
      break;
    }
    case Prop::Daisy:
      Stem(p, 50, 60, 96);
      Petals(p, 50, 38, 10, 20, 7, 13, Hex(0xffffff));
      Circle(p, 50, 38, 11, Hex(0xffc93c));
      break;
    case Prop::Gift: {
      const Rgba sky = Hex(0x49a8e8), rose = Hex(0xec5b93);
      Rect(p, 18, 46, 64, 48, 4, sky);
      Rect(p, 12, 34, 76, 16, 4, Shade(sky, 0.1));
      Rect(p, 44, 34, 12, 60, 2, rose);
      BowShape(p, 50, 32, 0.5, rose);
      break;
    }
    case Prop::Ring: {
      cairo_new_path(cr);
      cairo_arc(cr, 50, 64, 26, 0, 2 * kPi);
      Src(cr, Hex(0xb5780f));
      cairo_set_line_width(cr, 11);
      // Keeps the circle for a second, narrower stroke: 7 units of gold over 11 of brown leave a
      // 2-unit rim on both edges. These widths are in design units, so unlike Paint's outline this
      // rim grows with the prop.
      cairo_stroke_preserve(cr);
      Src(cr, Hex(0xffc93c));
      cairo_set_line_width(cr, 7);
      cairo_stroke(cr);
      cairo_new_path(cr);
      cairo_move_to(cr, 34, 24);
      cairo_line_to(cr, 42, 12);
      cairo_line_to(cr, 58, 12);
      cairo_line_to(cr, 66, 24);
      cairo_line_to(cr, 50, 42);
      cairo_close_path(cr);
      Paint(p, Hex(0xbfe6f7));
      Line(p, 34, 24, 66, 24, p.Px(1), Hex(0x6b9fb8));
      Line(p, 50, 12, 50, 42, p.Px(1), Hex(0x6b9fb8));
      break;
    }
  }
}

}  // namespace

void Draw(const Canvas& c, Prop prop, const Box& box, double alpha) {
  cairo_t* cr = c.cr();
  // The shorter side decides the scale, which keeps the aspect. An 80 x 50 box gives s = 0.5 and a
  // 50 x 50 prop with 15 units free on either side.
  const double s = std::min(box.w, box.h) / 100.0;
  // An empty or negative box draws nothing; a zero scale would also leave the context in an error
  // state.
  if (s <= 0) return;
  cairo_save(cr);
  // Collects the prop offscreen so that alpha fades it as one picture. Fading each shape instead
  // would let covered parts, such as a stem behind its flower, show through.
  cairo_push_group(cr);
  // Points go through these in reverse: the square's middle moves to the origin, is scaled, then
  // lands on the box's centre. In an 80 x 50 box at (0, 0), design point (0, 0) ends at (15, 0).
  cairo_translate(cr, box.cx(), box.cy());
  cairo_scale(cr, s, s);
  cairo_translate(cr, -50, -50);
  // Drops any path the caller left unfinished, which cairo_save doesn't set aside; it isn't given
  // back afterwards.
  cairo_new_path(cr);
  DrawProp(Pen{cr, s}, prop);
  // Popping also undoes the transform set inside the group, so the paint below happens in the
  // caller's space. The final restore then gives the caller its own source back.
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

}  // namespace artgen::props
