/*
 * Draws the UI's small symbols as vector shapes and maps each symbol to a text name. DrawIcon fits
 * a square into the given box, scales cairo so that square becomes a 64 x 64 grid, packs canvas,
 * outline width and detail flag into a Pen, and switches to one drawing function. Those functions
 * layer their shapes from back to front, usually filling a path and then outlining it, and share
 * helpers for shading, flowers, leaves and bows. Line caps, joins and transforms set along the way
 * last until DrawIcon's closing Restore. A new icon needs a case in both switches at the end.
 */
#include "VectorIcons.h"

#include <algorithm>
#include <cmath>

#include "UiStyle.h"

namespace artgen::icons {
namespace {

using namespace ui;

// What one icon drawing gets: the canvas with the origin on the 64 x 64 grid, the outline
// width in grid units and whether the small details are worth drawing.
struct Pen {
  const Canvas& c;
  // Already divided by the icon's scale, so a shape can use it directly as a stroke width and get
  // the intended pixel width.
  double lw;
  bool detail;
  cairo_t* cr() const { return c.cr(); }
};

// Deriving the outline from the fill gives it a dark tone of the same hue, so recolouring a shape
// recolours its edge too.
Rgba Ink(Rgba base) { return Shade(base, -0.55); }

// Fills the current path with a light-from-the-upper-left radial gradient, then outlines it.
void Lit(const Pen& p, double cx, double cy, double r, Rgba light, Rgba base, double lwScale = 1.0) {
  // The caller must have built the path first; the fill keeps it so the stroke can use it again.
  // For the heart, with r = 27 at (32, 32), the gradient is centred at (22.55, 21.2) and runs from
  // radius 1.35 to 33.75.
  p.c.FillRadial(cx - r * 0.35, cy - r * 0.4, r * 0.05, r * 1.25, {{0, light}, {1, base}}, true);
  p.c.Stroke(Ink(base), p.lw * lwScale);
}

// A translucent white glint, left out on small icons. The default angle of -0.6 turns the ellipse
// about 34 degrees anticlockwise, which follows the upper left rim of a round shape.
void Shine(const Pen& p, double cx, double cy, double rx, double ry, double angle = -0.6) {
  if (!p.detail) return;
  p.c.Save();
  cairo_translate(p.cr(), cx, cy);
  cairo_rotate(p.cr(), angle);
  p.c.PathEllipse(0, 0, rx, ry);
  p.c.Fill(Hex(0xffffff, 0.7));
  p.c.Restore();
}

// Cap and dash are whatever the caller has set in cairo: Clock sets round caps for its hands,
// Steps a dash pattern for its connecting line.
void Line(const Pen& p, double x0, double y0, double x1, double y1, Rgba col, double w) {
  cairo_move_to(p.cr(), x0, y0);
  cairo_line_to(p.cr(), x1, y1);
  p.c.Stroke(col, w);
}

// A thick mark (tick, cross, arrow shaft) drawn as an outlined stroke: dark rim, colour
// inside, a lighter line along the top.
void Mark(const Pen& p, const std::function<void()>& path, Rgba col, double w) {
  cairo_set_line_cap(p.cr(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
  // The path comes as a function because it is built afresh for each stroke. The rim stroke is
  // wider by 2 * lw, so one outline width shows on both sides: w = 10 and lw = 2 give 14 under 10.
  path();
  p.c.Stroke(Ink(col), w + 2 * p.lw);
  path();
  p.c.Stroke(col, w);
  if (p.detail) {
    p.c.Save();
    // Replaying the path under a shifted origin moves the highlight up and to the left; for w = 10
    // that is 1.2 left and 1.8 up, with a 2.8 wide line.
    cairo_translate(p.cr(), -w * 0.12, -w * 0.18);
    path();
    p.c.Stroke(WithAlpha(Shade(col, 0.5), 0.8), w * 0.28);
    p.c.Restore();
  }
}

void PetalFlower(const Pen& p, double cx, double cy, double r, Rgba petal, Rgba heart) {
  for (int k = 0; k < 5; ++k) {
    // The first petal points straight up and the others follow in steps of 72 degrees.
    const double a = -M_PI / 2 + k * 2 * M_PI / 5;
    p.c.Save();
    cairo_translate(p.cr(), cx + std::cos(a) * r * 0.52, cy + std::sin(a) * r * 0.52);
    // Turns the petal so that its local up direction points away from the middle; the first petal
    // has a = -90 degrees and so is not turned. The gradient centre below, at -0.2 r, therefore
    // lies towards every petal's tip.
    cairo_rotate(p.cr(), a + M_PI / 2);
    // A petal's tip ends 0.52 + 0.55 = 1.07 r from the middle, so the visible flower is a little
    // larger than r. Flower uses r = 29 and reaches about 31 units from the centre of the 64 grid.
    p.c.PathEllipse(0, 0, r * 0.42, r * 0.55);
    p.c.FillRadial(0, -r * 0.2, r * 0.05, r * 0.6, {{0, Shade(petal, 0.55)}, {1, petal}}, true);
    p.c.Stroke(Ink(petal), p.lw * 0.85);
    p.c.Restore();
  }
  // Drawn last, so the heart covers the point where the petals' inner ends meet.
  p.c.PathCircle(cx, cy, r * 0.3);
  Lit(p, cx, cy, r * 0.3, Shade(heart, 0.6), heart, 0.8);
}

// (x, y) is the root and the tip lies `len` away along `angle`. Angle 0 points right and negative
// angles turn upwards: Bouquet's -2.4 leans up and left, its -0.75 up and right.
void Leaf(const Pen& p, double x, double y, double len, double angle, Rgba col) {
  p.c.Save();
  cairo_translate(p.cr(), x, y);
  cairo_rotate(p.cr(), angle);
  cairo_move_to(p.cr(), 0, 0);
  cairo_curve_to(p.cr(), len * 0.3, -len * 0.38, len * 0.75, -len * 0.3, len, 0);
  cairo_curve_to(p.cr(), len * 0.75, len * 0.3, len * 0.3, len * 0.38, 0, 0);
  cairo_close_path(p.cr());
  p.c.FillVertical(-len * 0.4, len * 0.4, {{0, Shade(col, 0.35)}, {1, col}}, true);
  p.c.Stroke(Ink(col), p.lw * 0.85);
  p.c.Restore();
}

// Tails come first, then the loops, then the knot, which hides where all four meet. `side` mirrors
// the x offsets around cx. Scale s = 1 puts the loops' outer joints 24 units from cx; at Ribbon's
// 1.2 they are 28.8 away, at x = 3.2 and 60.8.
void BowShape(const Pen& p, double cx, double cy, double s, Rgba col) {
  cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
  for (int side : {-1, 1}) {
    p.c.PathPolygon({{cx + side * 2 * s, cy + 2 * s},
                     {cx + side * 15 * s, cy + 22 * s},
                     {cx + side * 8 * s, cy + 20 * s},
                     {cx + side * 5 * s, cy + 26 * s},
                     {cx - side * 1 * s, cy + 4 * s}});
    p.c.Fill(Shade(col, -0.12), true);
    p.c.Stroke(Ink(col), p.lw);
  }
  for (int side : {-1, 1}) {
    cairo_move_to(p.cr(), cx, cy);
    cairo_curve_to(p.cr(), cx + side * 8 * s, cy - 20 * s, cx + side * 27 * s, cy - 16 * s, cx + side * 24 * s,
                   cy - 1 * s);
    cairo_curve_to(p.cr(), cx + side * 22 * s, cy + 10 * s, cx + side * 8 * s, cy + 9 * s, cx, cy);
    cairo_close_path(p.cr());
    p.c.FillVertical(cy - 18 * s, cy + 10 * s, {{0, Shade(col, 0.45)}, {1, col}}, true);
    p.c.Stroke(Ink(col), p.lw);
    if (p.detail) {
      cairo_move_to(p.cr(), cx + side * 5 * s, cy - 2 * s);
      cairo_curve_to(p.cr(), cx + side * 10 * s, cy - 10 * s, cx + side * 17 * s, cy - 10 * s, cx + side * 19 * s,
                     cy - 5 * s);
      p.c.Stroke(WithAlpha(Ink(col), 0.45), p.lw * 0.6);
    }
  }
  p.c.PathEllipse(cx, cy, 5 * s, 6 * s);
  p.c.Fill(Shade(col, 0.2), true);
  p.c.Stroke(Ink(col), p.lw);
}

// ---- the icons, on the 64 grid -----------------------------------------------------------

void Heart(const Pen& p) {
  p.c.PathHeart(32, 34, 54, 48);
  Lit(p, 32, 32, 27, kRoseLight, kRose);
  Shine(p, 19, 22, 6, 3.5);
}

void Star(const Pen& p) {
  cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
  p.c.PathStar(32, 35, 28, 5, 0.5);
  Lit(p, 32, 34, 28, Hex(0xfff2a8), Hex(0xf0b020));
  Shine(p, 24, 25, 5, 2.5);
}

// The shared disc of Coin and Token. Its inner ring at radius 20.5 suggests a raised rim and is
// dropped on small icons, where it would crowd the symbol.
void CoinBody(const Pen& p, Rgba light, Rgba base) {
  p.c.PathCircle(32, 32, 27);
  Lit(p, 32, 32, 27, light, base);
  if (p.detail) {
    p.c.PathCircle(32, 32, 20.5);
    p.c.Stroke(WithAlpha(Shade(light, 0.3), 0.8), p.lw * 0.7);
  }
}

void Coin(const Pen& p) {
  CoinBody(p, Hex(0xfff2a8), Hex(0xe8a018));
  TextStyle t;
  t.size = 34;
  t.color = Hex(0xfff6d0);
  t.outline = p.lw * 0.9;
  t.outlineColor = Hex(0x8d4a0a);
  // Sizes are in grid units, so the sign scales with the icon. With fitting off it stays at 34
  // whatever the box; the box below then just centres it, its middle being (32, 32).
  t.shrinkToFit = false;
  p.c.Text("$", {12, 13, 40, 38}, t);
  Shine(p, 20, 17, 5, 2.5);
}

void Token(const Pen& p) {
  CoinBody(p, Hex(0xbff8ff), Hex(0x1f9fc8));
  for (int k = 0; k < 5; ++k) {
    // Petal centres sit 8 units from the middle, 72 degrees apart with the first one at the top;
    // the colour is applied once, after the loop.
    const double a = k * 2 * M_PI / 5 - M_PI / 2;
    p.c.PathCircle(32 + std::cos(a) * 8, 32 + std::sin(a) * 8, 5.5);
  }
  p.c.Fill(Hex(0xffffff, 0.95));
  p.c.PathCircle(32, 32, 4.2);
  p.c.Fill(kSun);
  Shine(p, 20, 17, 5, 2.5);
}

void Clock(const Pen& p) {
  p.c.PathCircle(32, 32, 27);
  p.c.FillRadial(24, 22, 2, 34, {{0, Hex(0xffffff)}, {1, kCreamDark}}, true);
  p.c.Stroke(kPlum, p.lw * 1.3);
  // Small icons step by 3 and so keep just the four quarter marks; larger ones get all twelve.
  for (int i = 0; i < 12; i += p.detail ? 1 : 3) {
    const double a = i * M_PI / 6;
    // Quarter marks start at radius 18 and the others at 20.5. Both end at 23, so the quarter
    // marks are 5 units long against 2.5.
    const double r0 = i % 3 == 0 ? 18 : 20.5;
    Line(p, 32 + std::cos(a) * r0, 32 + std::sin(a) * r0, 32 + std::cos(a) * 23, 32 + std::sin(a) * 23,
         WithAlpha(kPlum, 0.7), p.lw * 0.7);
  }
  cairo_set_line_cap(p.cr(), CAIRO_LINE_CAP_ROUND);
  // The long hand points straight up and the short one a little below the right, which reads as
  // shortly before four. The round cap is set after the tick marks so that it applies to the
  // hands, and the hub comes last to cover their joint.
  Line(p, 32, 32, 32, 14, kPlum, p.lw * 1.2);
  Line(p, 32, 32, 44, 38, kRose, p.lw * 1.2);
  p.c.PathCircle(32, 32, 3.5);
  p.c.Fill(kSun, true);
  p.c.Stroke(kPlum, p.lw * 0.6);
}

void Flower(const Pen& p) { PetalFlower(p, 32, 32, 29, kRose, kSun); }

void Bouquet(const Pen& p) {
  const Rgba leaf = kLeaf;
  // Leaves and blooms go down before the paper, because the cone has to cover the leaf roots at y
  // = 36 and the lower parts of the flowers.
  Leaf(p, 29, 36, 24, -2.4, leaf);
  Leaf(p, 35, 36, 24, -0.75, leaf);
  PetalFlower(p, 18, 26, 13, Hex(0xff8ac0), kSun);
  PetalFlower(p, 46, 26, 13, Hex(0xffc93c), kSun);
  PetalFlower(p, 32, 17, 14, kRose, kSun);
  // The paper cone.
  cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
  p.c.PathPolygon({{13, 34}, {51, 34}, {34, 62}, {30, 62}});
  p.c.FillLinear(13, 0, 51, 0, {{0, Hex(0xfff6e8)}, {0.5, Hex(0xffffff)}, {1, Hex(0xf0d8c0)}}, true);
  p.c.Stroke(Ink(Hex(0xd8b898)), p.lw);
  if (p.detail) Line(p, 32, 35, 32, 60, WithAlpha(Ink(Hex(0xd8b898)), 0.35), p.lw * 0.6);
  // At y = 46 the cone is about 11.7 units wide on either side of its axis, and a bow of scale
  // 0.42 has its loop joints 24 * 0.42 = 10.1 out, so the bow stays on the paper.
  BowShape(p, 32, 46, 0.42, kRose);
}

void Ribbon(const Pen& p) {
  BowShape(p, 32, 26, 1.2, kRose);
  Shine(p, 18, 19, 4, 2);
}

void Trophy(const Pen& p) {
  const Rgba gold = Hex(0xf0b020), goldHi = Hex(0xfff2a8), ink = Ink(gold);
  cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
  for (int side : {-1, 1}) {
    // Starts a fresh subpath, so that cairo does not join a leftover current point to the start of
    // the arc with a straight line.
    cairo_new_sub_path(p.cr());
    cairo_arc(p.cr(), 32 + side * 19, 20, 7, 0, 2 * M_PI);
    // A dark ring 2 * lw wider under the gold one makes the handle's outline on both its inner and
    // outer edge. The cup is drawn afterwards and hides the inner half of both rings.
    p.c.Stroke(ink, 5 + 2 * p.lw);
    cairo_arc(p.cr(), 32 + side * 19, 20, 7, 0, 2 * M_PI);
    p.c.Stroke(gold, 5);
  }
  // The stem runs from y = 40 to 50, so its top tucks under the cup, which ends at 42, and its
  // foot meets the base. It must therefore be drawn before them.
  p.c.PathPolygon({{28, 40}, {36, 40}, {38, 50}, {26, 50}});
  p.c.Fill(gold, true);
  p.c.Stroke(ink, p.lw);
  cairo_move_to(p.cr(), 12, 8);
  cairo_line_to(p.cr(), 52, 8);
  cairo_curve_to(p.cr(), 52, 30, 42, 42, 32, 42);
  cairo_curve_to(p.cr(), 22, 42, 12, 30, 12, 8);
  cairo_close_path(p.cr());
  p.c.FillLinear(12, 0, 52, 0, {{0, gold}, {0.35, goldHi}, {1, Shade(gold, -0.2)}}, true);
  p.c.Stroke(ink, p.lw);
  p.c.PathRoundedRect(16, 50, 32, 10, 3);
  p.c.FillVertical(50, 60, {{0, Hex(0x9a6a4a)}, {1, Hex(0x5a3422)}}, true);
  p.c.Stroke(Hex(0x2a1408), p.lw);
  if (p.detail) {
    p.c.PathStar(32, 22, 8, 5, 0.45);
    p.c.Fill(Hex(0xffffff, 0.9));
  }
}

void Medal(const Pen& p) {
  cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
  // The two bands cross on their way down. Their lower ends, at y = 30 to 34, lie beneath the
  // disc, whose top is at 42 - 19 = 23, so the disc has to follow them.
  p.c.PathPolygon({{14, 2}, {26, 2}, {38, 30}, {28, 34}});
  p.c.Fill(kSky, true);
  p.c.Stroke(Ink(kSky), p.lw);
  p.c.PathPolygon({{50, 2}, {38, 2}, {26, 30}, {36, 34}});
  p.c.Fill(kRose, true);
  p.c.Stroke(Ink(kRose), p.lw);
  p.c.PathCircle(32, 42, 19);
  Lit(p, 32, 42, 19, Hex(0xfff2a8), Hex(0xe8a018));
  p.c.PathStar(32, 43, 11, 5, 0.45);
  p.c.Fill(Hex(0xffffff, 0.95), true);
  p.c.Stroke(Ink(Hex(0xe8a018)), p.lw * 0.6);
}

void Gem(const Pen& p) {
  const Rgba c = Hex(0x5ac8ff);
  cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
  p.c.PathPolygon({{20, 12}, {44, 12}, {58, 26}, {32, 58}, {6, 26}});
  Lit(p, 32, 30, 28, Hex(0xe8f8ff), c);
  if (p.detail) {
    // The facet lines reuse the corners of the outline: (20, 12), (44, 12), (6, 26), (58, 26) and
    // the tip (32, 58). Moving one of those corners means moving it in both places.
    const Rgba f = WithAlpha(Ink(c), 0.45);
    Line(p, 6, 26, 58, 26, f, p.lw * 0.6);
    cairo_move_to(p.cr(), 20, 12);
    cairo_line_to(p.cr(), 24, 26);
    cairo_line_to(p.cr(), 32, 58);
    cairo_line_to(p.cr(), 40, 26);
    cairo_line_to(p.cr(), 44, 12);
    p.c.Stroke(f, p.lw * 0.6);
    p.c.PathPolygon({{18, 16}, {24, 16}, {20, 22}});
    p.c.Fill(Hex(0xffffff, 0.85));
  }
}

void Arrow(const Pen& p) {
  cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
  // The arrow is symmetric about y = 32: the shaft spans 24 to 40, the head 10 to 54, and the
  // gradient below covers the height of the head.
  p.c.PathPolygon({{6, 24}, {34, 24}, {34, 10}, {58, 32}, {34, 54}, {34, 40}, {6, 40}});
  p.c.FillVertical(10, 54, {{0, Hex(0xffe27a)}, {1, Hex(0xf08a1c)}}, true);
  p.c.Stroke(Hex(0x8d4a0a), p.lw);
}

void Check(const Pen& p) {
  Mark(
      p,
      [&] {
        cairo_move_to(p.cr(), 12, 34);
        cairo_line_to(p.cr(), 26, 48);
        cairo_line_to(p.cr(), 52, 14);
      },
      kLeaf, 10);
}

void Cross(const Pen& p) {
  // Both bars belong to one path, so Mark strokes the dark rim of both before the colour of
  // either. Two separate marks would leave the second bar's rim cutting across the first.
  Mark(
      p,
      [&] {
        cairo_move_to(p.cr(), 16, 16);
        cairo_line_to(p.cr(), 48, 48);
        cairo_move_to(p.cr(), 48, 16);
        cairo_line_to(p.cr(), 16, 48);
      },
      kRose, 10);
}

void Hand(const Pen& p) {
  const Rgba skin = Hex(0xfcd9bf), ink = Shade(skin, -0.55);
  cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
  // Cuff.
  p.c.PathRoundedRect(19, 52, 28, 10, 3);
  p.c.Fill(kSky, true);
  p.c.Stroke(Ink(kSky), p.lw);
  // Thumb, then the palm with three curled fingers, then the pointing finger on top.
  p.c.Save();
  // The thumb is drawn around its own middle and turned about 40 degrees anticlockwise, so its tip
  // leans away from the palm. Restore ends the turn before the palm is drawn.
  cairo_translate(p.cr(), 17, 38);
  cairo_rotate(p.cr(), -0.7);
  p.c.PathRoundedRect(-4.5, -10, 9, 20, 4.5);
  p.c.Fill(skin, true);
  p.c.Stroke(ink, p.lw);
  p.c.Restore();
  p.c.PathRoundedRect(19, 28, 28, 26, 9);
  p.c.FillVertical(28, 54, {{0, Shade(skin, 0.3)}, {1, skin}}, true);
  p.c.Stroke(ink, p.lw);
  for (int k = 0; k < 3; ++k) {
    // Each finger starts 6.5 further right and 1.5 lower than the one before. They are 8 wide, so
    // neighbours overlap by 1.5 and the later one lies on top.
    p.c.PathRoundedRect(29 + k * 6.5, 26 + k * 1.5, 8, 13, 4);
    p.c.Fill(skin, true);
    p.c.Stroke(ink, p.lw * 0.85);
  }
  p.c.PathRoundedRect(20, 4, 10, 34, 5);
  p.c.FillVertical(4, 38, {{0, Shade(skin, 0.35)}, {1, skin}}, true);
  p.c.Stroke(ink, p.lw);
  if (p.detail) {
    p.c.PathRoundedRect(22, 6, 6, 6, 3);
    p.c.Fill(Hex(0xffffff, 0.5));
  }
}

void Face(const Pen& p, bool happy) {
  const Rgba skin = Hex(0xfcd9bf), hair = Hex(0x7a3a1c), ink = Hex(0x3a1a1a);
  // Her bob falls behind the face to the jaw.
  p.c.PathRoundedRect(4, 16, 56, 40, 18);
  p.c.FillVertical(16, 56, {{0, Shade(hair, 0.15)}, {1, hair}}, true);
  p.c.Stroke(Shade(hair, -0.4), p.lw);
  p.c.PathCircle(32, 34, 26);
  p.c.FillRadial(24, 26, 2, 32, {{0, Shade(skin, 0.4)}, {1, skin}}, true);
  p.c.Stroke(Shade(skin, -0.55), p.lw);
  // Hair cap with a side parting.
  p.c.Save();
  // Limits the fringe to the face circle, since its curve runs past the head at both sides. The
  // clip lasts until the Restore below.
  p.c.PathCircle(32, 34, 26);
  cairo_clip(p.cr());
  cairo_move_to(p.cr(), 4, 30);
  cairo_curve_to(p.cr(), 10, 6, 50, 2, 60, 30);
  cairo_curve_to(p.cr(), 52, 20, 40, 18, 30, 22);
  cairo_curve_to(p.cr(), 22, 24, 12, 24, 4, 30);
  cairo_close_path(p.cr());
  p.c.FillVertical(6, 30, {{0, Shade(hair, 0.2)}, {1, hair}});
  p.c.Restore();
  // The fringe has painted over the inner half of the face's outline, so the circle is outlined
  // again, this time in the darker hair colour.
  p.c.PathCircle(32, 34, 26);
  p.c.Stroke(Shade(hair, -0.4), p.lw);
  for (int side : {-1, 1}) {
    p.c.PathEllipse(32 + side * 9, 36, 2.8, 3.6);
    p.c.Fill(ink);
    if (p.detail) {
      p.c.PathEllipse(32 + side * 15, 44, 4.5, 2.6);
      // The same blush is used for both moods; the sad face just gets it much fainter.
      p.c.Fill(Hex(0xff8fa8, happy ? 0.6 : 0.25));
    }
  }
  cairo_set_line_cap(p.cr(), CAIRO_LINE_CAP_ROUND);
  if (happy) {
    cairo_move_to(p.cr(), 23, 45);
    cairo_curve_to(p.cr(), 27, 52, 37, 52, 41, 45);
    // Closing the curve makes a straight upper lip and an area to fill, so the smile reads as an
    // open mouth. The sad mouth is left open as a single line, with control points above its ends
    // so that the corners turn down.
    cairo_close_path(p.cr());
    p.c.Fill(Hex(0xc2455f), true);
    p.c.Stroke(ink, p.lw * 0.8);
  } else {
    cairo_move_to(p.cr(), 24, 50);
    cairo_curve_to(p.cr(), 28, 45, 36, 45, 40, 50);
    p.c.Stroke(ink, p.lw);
    // Worried brows and a tear.
    Line(p, 19, 29, 26, 27, ink, p.lw * 0.8);
    Line(p, 45, 29, 38, 27, ink, p.lw * 0.8);
    // The tear hangs from (44, 40), just below the right eye, which is centred at (41, 36) and
    // ends at y = 39.6.
    cairo_move_to(p.cr(), 44, 40);
    cairo_curve_to(p.cr(), 40, 46, 42, 50, 44, 50);
    cairo_curve_to(p.cr(), 46, 50, 48, 46, 44, 40);
    p.c.Fill(kSkyLight, true);
    p.c.Stroke(Ink(kSky), p.lw * 0.6);
  }
}

void Vase(const Pen& p) {
  cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
  // The outline runs clockwise from the left of the lip and mirrors itself about x = 32, so a
  // change to one side needs its counterpart. The rounded lip is drawn later and covers the
  // straight top edge at y = 6.
  cairo_move_to(p.cr(), 22, 6);
  cairo_line_to(p.cr(), 42, 6);
  cairo_curve_to(p.cr(), 40, 12, 38, 14, 38, 18);
  cairo_curve_to(p.cr(), 56, 26, 56, 50, 42, 58);
  cairo_line_to(p.cr(), 22, 58);
  cairo_curve_to(p.cr(), 8, 50, 8, 26, 26, 18);
  cairo_curve_to(p.cr(), 26, 14, 24, 12, 22, 6);
  cairo_close_path(p.cr());
  Lit(p, 32, 34, 26, kSkyLight, kSky);
  p.c.PathRoundedRect(20, 4, 24, 5, 2.5);
  p.c.Fill(Shade(kSky, 0.2), true);
  p.c.Stroke(Ink(kSky), p.lw * 0.9);
  if (p.detail) {
    cairo_move_to(p.cr(), 13, 38);
    cairo_curve_to(p.cr(), 24, 42, 40, 42, 51, 38);
    p.c.Stroke(WithAlpha(Hex(0xffffff), 0.8), p.lw * 1.3);
    Shine(p, 20, 30, 3, 7, 0.3);
  }
}

void Chair(const Pen& p) {
  const Rgba wood = Hex(0xd9965e), ink = Ink(wood);
  cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
  // The legs start at y = 36, behind the seat that spans 32 to 41; drawing the seat last hides
  // their tops as well as the lower edge of the backrest.
  for (double x : {18.0, 43.0}) {
    p.c.PathRoundedRect(x, 36, 5, 24, 2);
    p.c.Fill(Shade(wood, -0.1), true);
    p.c.Stroke(ink, p.lw * 0.8);
  }
  p.c.PathRoundedRect(16, 4, 32, 30, 9);
  p.c.FillVertical(4, 34, {{0, Shade(wood, 0.3)}, {1, wood}}, true);
  p.c.Stroke(ink, p.lw);
  p.c.PathRoundedRect(21, 9, 22, 20, 6);
  p.c.Fill(kRose, true);
  p.c.Stroke(Ink(kRose), p.lw * 0.7);
  p.c.PathRoundedRect(10, 32, 44, 9, 4);
  p.c.FillVertical(32, 41, {{0, kRoseLight}, {1, kRose}}, true);
  p.c.Stroke(Ink(kRose), p.lw);
}

void Door(const Pen& p) {
  const Rgba wood = Hex(0x49a8a0), ink = Ink(wood);
  cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
  p.c.PathRoundedRect(8, 56, 48, 6, 2);
  p.c.Fill(Hex(0xc9a06a), true);
  p.c.Stroke(Ink(Hex(0xc9a06a)), p.lw * 0.8);
  cairo_move_to(p.cr(), 14, 57);
  cairo_line_to(p.cr(), 14, 22);
  // With y pointing down, going from pi to 2 pi passes over the top. The arc begins at x = 32 - 18
  // = 14 and ends at 50, exactly above the straight sides, and peaks at y = 4, where the gradient
  // starts. The glass repeats this with radius 12.
  cairo_arc(p.cr(), 32, 22, 18, M_PI, 2 * M_PI);
  cairo_line_to(p.cr(), 50, 57);
  cairo_close_path(p.cr());
  p.c.FillVertical(4, 57, {{0, Shade(wood, 0.3)}, {1, wood}}, true);
  p.c.Stroke(ink, p.lw);
  // The glass with a heart, and the knob.
  cairo_move_to(p.cr(), 20, 34);
  cairo_line_to(p.cr(), 20, 23);
  cairo_arc(p.cr(), 32, 23, 12, M_PI, 2 * M_PI);
  cairo_line_to(p.cr(), 44, 34);
  cairo_close_path(p.cr());
  p.c.FillVertical(11, 34, {{0, Hex(0xffffff)}, {1, kSkyLight}}, true);
  p.c.Stroke(ink, p.lw * 0.8);
  p.c.PathHeart(32, 25, 10, 9);
  p.c.Fill(kRose);
  p.c.PathCircle(43, 44, 3);
  p.c.Fill(kSun, true);
  p.c.Stroke(Ink(kSun), p.lw * 0.6);
}

void Bag(const Pen& p) {
  cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(p.cr(), CAIRO_LINE_CAP_ROUND);
  cairo_new_sub_path(p.cr());
  // The handle's ends stop at y = 22, below the bag's top edge at 20, so the body drawn next
  // covers them. Its outline is again a wider dark stroke under a light one.
  cairo_arc(p.cr(), 32, 22, 10, M_PI, 2 * M_PI);
  p.c.Stroke(Ink(kRose), 4 + 2 * p.lw);
  cairo_arc(p.cr(), 32, 22, 10, M_PI, 2 * M_PI);
  p.c.Stroke(kRoseLight, 4);
  p.c.PathPolygon({{12, 20}, {52, 20}, {56, 60}, {8, 60}});
  p.c.FillVertical(20, 60, {{0, kRoseLight}, {1, kRose}}, true);
  p.c.Stroke(Ink(kRose), p.lw);
  PetalFlower(p, 32, 41, 12, Hex(0xffffff), kSun);
}

void Register(const Pen& p) {
  const Rgba body = Hex(0x49a8e8), ink = Ink(body);
  cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
  // Display on a post.
  p.c.PathRoundedRect(29, 12, 6, 10, 2);
  p.c.Fill(Shade(body, -0.2));
  p.c.PathRoundedRect(18, 4, 28, 12, 3);
  p.c.Fill(Hex(0x2a3a4a), true);
  p.c.Stroke(ink, p.lw * 0.8);
  // The price is 9 units high, about 3.4 px on a 24 px icon, so smaller icons show an empty
  // display.
  if (p.detail) {
    TextStyle t;
    t.size = 9;
    t.color = Hex(0x9be36b);
    t.shrinkToFit = false;
    p.c.Text("$ 25", {18, 4, 28, 12}, t);
  }
  // Body with keys, then the drawer.
  p.c.PathPolygon({{12, 20}, {52, 20}, {58, 48}, {6, 48}});
  p.c.FillVertical(20, 48, {{0, Shade(body, 0.35)}, {1, body}}, true);
  p.c.Stroke(ink, p.lw);
  for (int r = 0; r < 2; ++r)
    for (int k = 0; k < 4; ++k) {
      // The lower row starts 1.5 further left and its keys are 0.8 wider, following the body as it
      // widens downwards: the rows begin at x = 17 and 15.5.
      const double x = 17 + k * 8 - r * 1.5 + 0.0, y = 26 + r * 9;
      p.c.PathRoundedRect(x, y, 6 + r * 0.8, 5, 1.5);
      p.c.Fill(Hex(0xffffff, 0.85));
    }
  p.c.PathRoundedRect(4, 48, 56, 12, 3);
  p.c.FillVertical(48, 60, {{0, kCream}, {1, kCreamDark}}, true);
  p.c.Stroke(ink, p.lw);
  p.c.PathRoundedRect(26, 52, 12, 3, 1.5);
  p.c.Fill(ink);
}

void Combo(const Pen& p) {
  // Two arcs chasing each other round, each ending in a head.
  const Rgba col = Hex(0xf0a81c);
  cairo_set_line_cap(p.cr(), CAIRO_LINE_CAP_ROUND);
  for (int k = 0; k < 2; ++k) {
    // The arcs start half a turn apart and sweep pi - 0.9 radians, about 128 degrees. The
    // remaining 0.9 is room for the arrowhead, whose tip reaches 11 units past the arc's end.
    const double a0 = k * M_PI + 0.35, a1 = a0 + M_PI - 0.9;
    auto arc = [&] {
      cairo_new_sub_path(p.cr());
      cairo_arc(p.cr(), 32, 32, 20, a0, a1);
    };
    Mark(p, arc, col, 8);
    const double hx = 32 + std::cos(a1) * 20, hy = 32 + std::sin(a1) * 20;
    // Cairo draws the arc with rising angles, clockwise on screen, so this tangent points onwards
    // from the arc's end. With the radial direction (nx, ny) it forms the axes of the head: tip 11
    // ahead, base 2 behind and 10 to either side.
    const double tx = -std::sin(a1), ty = std::cos(a1);  // the direction of travel
    const double nx = std::cos(a1), ny = std::sin(a1);
    cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
    p.c.PathPolygon({{hx + tx * 11, hy + ty * 11}, {hx + nx * 10 - tx * 2, hy + ny * 10 - ty * 2},
                     {hx - nx * 10 - tx * 2, hy - ny * 10 - ty * 2}});
    p.c.Fill(col, true);
    p.c.Stroke(Ink(col), p.lw);
  }
}

void Steps(const Pen& p) {
  const Rgba cols[3] = {kLeaf, kSky, kRose};
  const double xy[3][2] = {{14, 46}, {32, 32}, {50, 18}};
  const double dash[] = {3, 3};
  cairo_set_dash(p.cr(), dash, 2, 0);
  Line(p, 14, 46, 50, 18, WithAlpha(kPlum, 0.6), p.lw);
  // The dash pattern stays in cairo until it is cleared; without this the discs' outlines would be
  // dashed too.
  cairo_set_dash(p.cr(), nullptr, 0, 0);
  for (int i = 0; i < 3; ++i) {
    p.c.PathCircle(xy[i][0], xy[i][1], 12);
    Lit(p, xy[i][0], xy[i][1], 12, Shade(cols[i], 0.5), cols[i]);
    TextStyle t;
    t.size = 15;
    t.outline = p.lw * 0.8;
    t.outlineColor = Ink(cols[i]);
    t.shrinkToFit = false;
    // The 20 x 20 box shares its centre with the disc, so the digit is centred on it. The numbers
    // 1 to 3 climb from the lower left to the upper right.
    p.c.Text(std::to_string(i + 1), {xy[i][0] - 10, xy[i][1] - 10, 20, 20}, t);
  }
}

void Bulb(const Pen& p) {
  if (p.detail) {
    p.c.PathCircle(32, 26, 26);
    // The halo goes behind the glass. Both stops use the same colour, so it simply fades from 0.7
    // alpha at radius 8 towards 0 at 30.
    p.c.FillRadial(32, 26, 8, 30, {{0, Hex(0xfff2a8, 0.7)}, {1, Hex(0xfff2a8, 0)}});
  }
  cairo_move_to(p.cr(), 24, 42);
  cairo_curve_to(p.cr(), 24, 36, 14, 32, 14, 24);
  cairo_curve_to(p.cr(), 14, 6, 50, 6, 50, 24);
  cairo_curve_to(p.cr(), 50, 32, 40, 36, 40, 42);
  cairo_close_path(p.cr());
  Lit(p, 32, 24, 20, Hex(0xffffff), kSun);
  // The socket begins at y = 42, where the glass outline closes, and so covers the glass's bottom
  // edge.
  p.c.PathRoundedRect(23, 42, 18, 14, 3);
  p.c.FillLinear(23, 0, 41, 0, {{0, Hex(0xd0d0d8)}, {0.4, Hex(0xffffff)}, {1, Hex(0x9090a0)}}, true);
  p.c.Stroke(Hex(0x50506a), p.lw);
  if (p.detail)
    for (double y : {47.0, 51.0}) Line(p, 24, y, 40, y, Hex(0x50506a, 0.6), p.lw * 0.5);
  p.c.PathRoundedRect(27, 56, 10, 4, 2);
  p.c.Fill(Hex(0x50506a));
  Shine(p, 24, 18, 4, 6, 0.4);
}

void Sun(const Pen& p) {
  const Rgba col = kSun;
  cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
  // The rays come first as one twelve-pointed star of radius 30; the shaded disc of radius 17 then
  // covers its middle.
  p.c.PathStar(32, 32, 30, 12, 0.72);
  p.c.Fill(Shade(col, -0.05), true);
  p.c.Stroke(Ink(col), p.lw * 0.8);
  p.c.PathCircle(32, 32, 17);
  Lit(p, 32, 32, 17, Hex(0xfff6c0), col);
}

void Drink(const Pen& p) {
  cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(p.cr(), CAIRO_LINE_CAP_ROUND);
  // Straw behind the rim, then the glass with the juice and a slice on the rim.
  Mark(
      p,
      [&] {
        cairo_move_to(p.cr(), 36, 30);
        cairo_line_to(p.cr(), 42, 4);
        cairo_line_to(p.cr(), 50, 4);
      },
      kRose, 3.5);
  p.c.PathPolygon({{16, 14}, {48, 14}, {44, 60}, {20, 60}});
  // The glass is filled at 0.55 alpha, so the straw drawn before it still shows through above the
  // juice.
  p.c.Fill(Hex(0xffffff, 0.55));
  p.c.PathPolygon({{17.5, 24}, {46.5, 24}, {44, 58}, {20, 58}});
  p.c.FillVertical(24, 58, {{0, Hex(0xffc24a)}, {1, Hex(0xf08a1c)}});
  // The glass path is built a second time because its outline has to lie over the juice, which was
  // painted after the first fill.
  p.c.PathPolygon({{16, 14}, {48, 14}, {44, 60}, {20, 60}});
  p.c.Stroke(Ink(kSky), p.lw);
  if (p.detail) {
    Line(p, 22, 20, 24, 54, Hex(0xffffff, 0.7), p.lw * 0.9);
    for (int k = 0; k < 3; ++k) {
      p.c.PathCircle(30 + k * 6, 40 + (k % 2) * 8, 1.6);
      p.c.Fill(Hex(0xfff2a8, 0.8));
    }
  }
  cairo_new_sub_path(p.cr());
  // From half pi to one and a half pi the arc passes along the left, and closing it adds a
  // straight cut at x = 16. That gives a half slice centred on the glass's left rim.
  cairo_arc(p.cr(), 16, 16, 9, M_PI * 0.5, M_PI * 1.5);
  cairo_close_path(p.cr());
  p.c.Fill(Hex(0xffd34d), true);
  p.c.Stroke(Ink(Hex(0xf0a81c)), p.lw * 0.8);
}

void Magazine(const Pen& p) {
  cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
  // Two open pages with a photo of a bloom on the right and lines of text on the left.
  for (int side : {-1, 1}) {
    cairo_move_to(p.cr(), 32, 16);
    cairo_curve_to(p.cr(), 32 + side * 10, 10, 32 + side * 22, 10, 32 + side * 28, 12);
    cairo_line_to(p.cr(), 32 + side * 28, 54);
    cairo_curve_to(p.cr(), 32 + side * 22, 52, 32 + side * 10, 52, 32, 58);
    cairo_close_path(p.cr());
    p.c.FillVertical(10, 58, {{0, Hex(0xffffff)}, {1, kCreamDark}}, true);
    p.c.Stroke(kPlum, p.lw);
  }
  // The fold is drawn after both pages, because the second page would otherwise cover half of it.
  cairo_move_to(p.cr(), 32, 16);
  cairo_line_to(p.cr(), 32, 58);
  p.c.Stroke(WithAlpha(kPlum, 0.6), p.lw * 0.7);
  if (p.detail)
    for (int k = 0; k < 4; ++k) Line(p, 10, 22 + k * 8, 27, 21 + k * 8, WithAlpha(kPlum, 0.45), p.lw * 0.7);
  p.c.PathRoundedRect(37, 18, 20, 22, 3);
  p.c.Fill(kSkyLight, true);
  p.c.Stroke(WithAlpha(kPlum, 0.6), p.lw * 0.6);
  PetalFlower(p, 47, 29, 8, kRose, kSun);
}

void Bell(const Pen& p) {
  const Rgba gold = kSun;
  cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
  p.c.PathCircle(32, 8, 4);
  p.c.Fill(gold, true);
  p.c.Stroke(Ink(gold), p.lw * 0.8);
  cairo_move_to(p.cr(), 10, 48);
  cairo_curve_to(p.cr(), 16, 42, 14, 32, 16, 24);
  cairo_curve_to(p.cr(), 18, 8, 46, 8, 48, 24);
  cairo_curve_to(p.cr(), 50, 32, 48, 42, 54, 48);
  cairo_close_path(p.cr());
  Lit(p, 32, 30, 24, Hex(0xfff6c0), Shade(gold, -0.05));
  // The clapper spans y = 47 to 59. The band drawn next covers 45 to 51, so it hides the clapper's
  // top and the dome's lower edge.
  p.c.PathCircle(32, 53, 6);
  p.c.Fill(Shade(gold, -0.15), true);
  p.c.Stroke(Ink(gold), p.lw);
  p.c.PathRoundedRect(8, 45, 48, 6, 3);
  p.c.Fill(Shade(gold, -0.1), true);
  p.c.Stroke(Ink(gold), p.lw);
  Shine(p, 23, 22, 3, 6, 0.35);
}

void Sprout(const Pen& p) {
  cairo_set_line_cap(p.cr(), CAIRO_LINE_CAP_ROUND);
  // A mound of earth, a stem and two leaves.
  cairo_move_to(p.cr(), 8, 58);
  cairo_curve_to(p.cr(), 14, 44, 50, 44, 56, 58);
  cairo_close_path(p.cr());
  p.c.FillVertical(46, 58, {{0, Hex(0xa9663a)}, {1, Hex(0x6b3a1c)}}, true);
  p.c.Stroke(Ink(Hex(0xa9663a)), p.lw);
  cairo_move_to(p.cr(), 32, 50);
  cairo_curve_to(p.cr(), 32, 40, 30, 32, 32, 24);
  // The stem is stroked twice along the same curve, dark and then green. The dark one is lw wider
  // in total, so half an outline width shows on each side. The leaves come last and hide its upper
  // end.
  p.c.Stroke(Ink(kLeaf), p.lw + 4);
  cairo_move_to(p.cr(), 32, 50);
  cairo_curve_to(p.cr(), 32, 40, 30, 32, 32, 24);
  p.c.Stroke(kLeaf, 4);
  Leaf(p, 32, 28, 24, -2.6, kLeaf);
  Leaf(p, 32, 30, 26, -0.45, kLeafLight);
}

void Drop(const Pen& p) {
  cairo_move_to(p.cr(), 32, 4);
  cairo_curve_to(p.cr(), 40, 18, 52, 30, 52, 42);
  cairo_curve_to(p.cr(), 52, 54, 42, 60, 32, 60);
  cairo_curve_to(p.cr(), 22, 60, 12, 54, 12, 42);
  cairo_curve_to(p.cr(), 12, 30, 24, 18, 32, 4);
  cairo_close_path(p.cr());
  // Shading is centred at y = 40, in the round lower part, so the highlight falls on the belly of
  // the drop and not at its tip.
  Lit(p, 32, 40, 22, kSkyLight, kSky);
  Shine(p, 24, 42, 3.5, 7, 0.25);
}

void Crown(const Pen& p) {
  const Rgba gold = kGold;
  cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
  p.c.PathPolygon({{8, 20}, {20, 34}, {32, 12}, {44, 34}, {56, 20}, {52, 50}, {12, 50}});
  Lit(p, 32, 32, 26, kGoldLight, gold);
  // The band covers the straight lower edge of the points, which ends at y = 50.
  p.c.PathRoundedRect(10, 48, 44, 10, 3);
  p.c.FillVertical(48, 58, {{0, kGoldLight}, {1, gold}}, true);
  p.c.Stroke(Ink(gold), p.lw);
  for (double x : {8.0, 32.0, 56.0}) {
    // The balls sit 2 units above the polygon's tips: 10 over the middle tip at 12, and 18 over
    // the outer ones at 20. The exact comparison works because x comes straight from the literals
    // in the list.
    p.c.PathCircle(x, x == 32.0 ? 10 : 18, 4);
    p.c.Fill(kRoseLight, true);
    p.c.Stroke(Ink(kRose), p.lw * 0.7);
  }
  p.c.PathCircle(32, 53, 3);
  p.c.Fill(kRose);
}

}  // namespace

// Width in screen pixels for an icon of that size; the limits are inclusive, so 24 gives 1.25 and
// 25 gives 2. It grows more slowly than the icon, from about 5 percent of the size at 24 px to 2
// percent at 200, which keeps small icons readable.
double OutlineWidth(double sizePx) {
  if (sizePx <= 24) return 1.25;
  if (sizePx <= 48) return 2.0;
  if (sizePx <= 96) return 3.0;
  if (sizePx <= 200) return 4.0;
  return 5.0;
}

void DrawIcon(const Canvas& c, Icon icon, const Box& box, double alpha) {
  const double size = std::min(box.w, box.h);
  // An empty or negative box draws nothing; stopping here also keeps the division by scale below
  // from dividing by zero.
  if (size <= 0) return;
  const double scale = size / 64.0;
  c.Save();
  // A translucent icon is first painted opaque into a group and blended once at the end. Applying
  // the alpha to every shape would let covered parts show through. The condition must match the
  // one after the switch, so that each push has its pop.
  if (alpha < 1.0) cairo_push_group(c.cr());
  // Centres the square in the box: a 100 x 64 box gives size 64 and a shift of 18 to the right.
  cairo_translate(c.cr(), box.x + (box.w - size) / 2, box.y + (box.h - size) / 2);
  cairo_scale(c.cr(), scale, scale);
  // A default for the icon functions that set no join of their own, such as Heart and Drop.
  cairo_set_line_join(c.cr(), CAIRO_LINE_JOIN_ROUND);
  // Dividing by the scale cancels the later scaling: at 32 px the scale is 0.5, so 2 px become 4
  // grid units, which are drawn 2 px wide again. Details start at 24 px.
  const Pen p{c, OutlineWidth(size) / scale, size >= 24};
  switch (icon) {
    case Icon::Heart: Heart(p); break;
    case Icon::Star: Star(p); break;
    case Icon::Coin: Coin(p); break;
    case Icon::Token: Token(p); break;
    case Icon::Clock: Clock(p); break;
    case Icon::Flower: Flower(p); break;
    case Icon::Bouquet: Bouquet(p); break;
    case Icon::Ribbon: Ribbon(p); break;
    case Icon::Trophy: Trophy(p); break;
    case Icon::Medal: Medal(p); break;
    case Icon::Gem: Gem(p); break;
    case Icon::Arrow: Arrow(p); break;
    case Icon::Check: Check(p); break;
    case Icon::Cross: Cross(p); break;
    case Icon::Hand: Hand(p); break;
    case Icon::FaceHappy: Face(p, true); break;
    case Icon::FaceSad: Face(p, false); break;
    case Icon::Vase: Vase(p); break;
    case Icon::Chair: Chair(p); break;
    case Icon::Door: Door(p); break;
    case Icon::Bag: Bag(p); break;
    case Icon::Register: Register(p); break;
    case Icon::Combo: Combo(p); break;
    case Icon::Steps: Steps(p); break;
    case Icon::Bulb: Bulb(p); break;
    case Icon::Sun: Sun(p); break;
    case Icon::Drink: Drink(p); break;
    case Icon::Magazine: Magazine(p); break;
    case Icon::Bell: Bell(p); break;
    case Icon::Sprout: Sprout(p); break;
    case Icon::Drop: Drop(p); break;
    case Icon::Crown: Crown(p); break;
  }
  if (alpha < 1.0) {
    // Popping the group also brings back the state saved by the push, so the 64 grid transform is
    // already gone when the finished icon is painted. A negative alpha counts as 0.
    cairo_pop_group_to_source(c.cr());
    cairo_paint_with_alpha(c.cr(), std::max(0.0, alpha));
  }
  c.Restore();
}

// Returns string literals, so the caller has nothing to free. The enumerators all have their own
// name; "?" is for a value outside the enum.
const char* IconName(Icon icon) {
  switch (icon) {
    case Icon::Heart: return "heart";
    case Icon::Star: return "star";
    case Icon::Coin: return "coin";
    case Icon::Token: return "token";
    case Icon::Clock: return "clock";
    case Icon::Flower: return "flower";
    case Icon::Bouquet: return "bouquet";
    case Icon::Ribbon: return "ribbon";
    case Icon::Trophy: return "trophy";
    case Icon::Medal: return "medal";
    case Icon::Gem: return "gem";
    case Icon::Arrow: return "arrow";
    case Icon::Check: return "check";
    case Icon::Cross: return "cross";
    case Icon::Hand: return "hand";
    case Icon::FaceHappy: return "face-happy";
    case Icon::FaceSad: return "face-sad";
    case Icon::Vase: return "vase";
    case Icon::Chair: return "chair";
    case Icon::Door: return "door";
    case Icon::Bag: return "bag";
    case Icon::Register: return "register";
    case Icon::Combo: return "combo";
    case Icon::Steps: return "steps";
    case Icon::Bulb: return "bulb";
    case Icon::Sun: return "sun";
    case Icon::Drink: return "drink";
    case Icon::Magazine: return "magazine";
    case Icon::Bell: return "bell";
    case Icon::Sprout: return "sprout";
    case Icon::Drop: return "drop";
    case Icon::Crown: return "crown";
  }
  return "?";
}

}  // namespace artgen::icons
