/*
 * Draws the scenery of the story pictures with cairo: flowers, a bouquet, a trophy, a crown, a
 * diary, plants, windows and a whole room in perspective. Each prop is painted back to front, so
 * later shapes hide the loose ends of earlier ones and the order of the calls matters. Most shapes
 * are filled with the path kept and then stroked in a darker shade, which uses the path up for the
 * next shape. The bigger props are built from the smaller ones, with flower heads ending up in the
 * bouquet, the trophy, the diary and the pots. Scattered details come from generators seeded by
 * position, by the caller or by a constant.
 */
#include "StoryProps.h"

#include <algorithm>
#include <cmath>

namespace artgen::story {
namespace {

// Gives the outline colour for a fill. Alpha is raised to at least 0.85, so a fill at 0.3 still
// gets a firm outline, while an opaque one stays at 1.
Rgba Dark(Rgba c) {
  Rgba o = Shade(c, -0.55);
  o.a = std::max(0.85, c.a);
  return o;
}

// The `true` keeps the path after filling so that the stroke can follow the same shape; without it
// there would be nothing left to outline.
void Outlined(const Canvas& c, Rgba fill, double width) {
  c.Fill(fill, true);
  c.Stroke(Dark(fill), width);
}

// Runs `draw` with the origin moved to (cx, cy) and the axes turned, so the callback must use
// coordinates relative to that point. Save and Restore bracket the change, which lets calls nest,
// as the bouquet's leaves do. Cairo does not save the current path with the rest of the state, so
// the callback has to fill or stroke whatever it builds.
void Rotated(const Canvas& c, double cx, double cy, double angle, const std::function<void()>& draw) {
  c.Save();
  cairo_translate(c.cr(), cx, cy);
  cairo_rotate(c.cr(), angle);
  draw();
  c.Restore();
}

const Rgba kLeafGreen = Hex(0x4fb548);
const Rgba kStem = Hex(0x3f9a45);

}  // namespace

Stage StripStage() { return {}; }
Stage CutSceneStage() { return {1280, 640, 352}; }

// Paints one flower head around (cx, cy), with its parts sized as fractions of `r`. Outlines
// follow the radius but stop shrinking at 0.8: r = 20 gives 1.4, while r = 10 would give 0.7 and
// is held at 0.8.
void DrawBloom(const Canvas& c, Bloom kind, double cx, double cy, double r, Rgba petal) {
  cairo_t* cr = c.cr();
  double lw = std::max(0.8, r * 0.07);
  switch (kind) {
    case Bloom::Daisy: {
      for (int i = 0; i < 12; ++i)
        Rotated(c, cx, cy, i * M_PI / 6, [&] {
          // A petal is centred 0.55r out with a half length of 0.45r, so it runs from 0.1r to
          // exactly r. The inner ends overlap and are hidden by the 0.32r centre, which must
          // therefore be drawn after the ring.
          c.PathEllipse(0, -r * 0.55, r * 0.2, r * 0.45);
          Outlined(c, petal, lw * 0.8);
        });
      c.PathCircle(cx, cy, r * 0.32);
      c.FillRadial(cx - r * 0.1, cy - r * 0.1, 0, r * 0.32, {{0, Hex(0xffe98a)}, {1, Hex(0xf0a81c)}}, true);
      c.Stroke(Hex(0xb7701c), lw * 0.8);
      break;
    }
    case Bloom::Tulip: {
      // three pointed petals forming a cup
      cairo_new_path(cr);
      cairo_move_to(cr, cx - r * 0.62, cy - r * 0.55);
      cairo_curve_to(cr, cx - r * 0.75, cy + r * 0.3, cx - r * 0.35, cy + r * 0.7, cx, cy + r * 0.7);
      cairo_curve_to(cr, cx + r * 0.35, cy + r * 0.7, cx + r * 0.75, cy + r * 0.3, cx + r * 0.62, cy - r * 0.55);
      // The outline dips to -0.1r on both sides of the middle tip at -0.75r. These two notches are
      // what make a single closed path read as three petals.
      cairo_line_to(cr, cx + r * 0.3, cy - r * 0.1);
      cairo_line_to(cr, cx, cy - r * 0.75);
      cairo_line_to(cr, cx - r * 0.3, cy - r * 0.1);
      cairo_close_path(cr);
      c.FillVertical(cy - r * 0.75, cy + r * 0.7, {{0, Shade(petal, 0.25)}, {1, petal}}, true);
      c.Stroke(Dark(petal), lw);
      cairo_move_to(cr, cx, cy - r * 0.7);
      cairo_curve_to(cr, cx - r * 0.2, cy - r * 0.1, cx - r * 0.15, cy + r * 0.4, cx, cy + r * 0.65);
      c.Stroke(WithAlpha(Dark(petal), 0.5), lw * 0.8);
      break;
    }
    case Bloom::Rose: {
      c.PathCircle(cx, cy, r * 0.72);
      c.FillRadial(cx - r * 0.2, cy - r * 0.2, 0, r * 0.8, {{0, Shade(petal, 0.25)}, {1, petal}}, true);
      c.Stroke(Dark(petal), lw);
      // the swirl of inner petals
      Rgba fold = Shade(petal, -0.3);
      for (int k = 0; k < 3; ++k) {
        // The three arcs shrink from 0.58r through 0.41r to 0.24r. Each covers 1.1 pi, a little
        // over a half turn, and starts 0.55 pi further round than the last, so the open ends wind
        // inwards.
        double rr = r * (0.58 - k * 0.17);
        cairo_new_path(cr);
        cairo_arc(cr, cx + k * r * 0.04, cy + k * r * 0.03, rr, M_PI * (0.15 + k * 0.55), M_PI * (1.25 + k * 0.55));
        c.Stroke(fold, lw * 1.1);
      }
      break;
    }
    case Bloom::Sunflower: {
      for (int i = 0; i < 16; ++i)
        Rotated(c, cx, cy, i * M_PI / 8, [&] {
          cairo_new_path(cr);
          cairo_move_to(cr, -r * 0.16, -r * 0.3);
          cairo_curve_to(cr, -r * 0.18, -r * 0.7, -r * 0.05, -r * 0.9, 0, -r);
          cairo_curve_to(cr, r * 0.05, -r * 0.9, r * 0.18, -r * 0.7, r * 0.16, -r * 0.3);
          cairo_close_path(cr);
          // The petals are a fixed yellow here; `petal` has no effect on a sunflower.
          Outlined(c, Hex(0xffc93c), lw * 0.8);
        });
      c.PathCircle(cx, cy, r * 0.4);
      c.FillRadial(cx, cy, 0, r * 0.4, {{0, Hex(0x8a4a1c)}, {1, Hex(0x5a2e12)}}, true);
      c.Stroke(Hex(0x3a1a0a), lw * 0.8);
      for (int i = 0; i < 10; ++i) {
        // Steps of 2.4 radians are close to the golden angle, so the seeds do not line up in
        // spokes. The square root keeps their density even: the distance grows from about 0.06r
        // for the first seed to 0.27r for the last, inside the 0.4r disc.
        double a = i * 2.4, d = r * 0.28 * std::sqrt((i + 0.5) / 10.0);
        c.PathCircle(cx + std::cos(a) * d, cy + std::sin(a) * d, r * 0.035);
        c.Fill(Hex(0xffd36b, 0.7));
      }
      break;
    }
    case Bloom::Blossom: {
      for (int i = 0; i < 5; ++i)
        Rotated(c, cx, cy, i * 2 * M_PI / 5, [&] {
          // Five petals 72 degrees apart, reaching from 0.02r to 0.98r, so they nearly meet in the
          // middle and the small disc covers the join.
          c.PathEllipse(0, -r * 0.5, r * 0.38, r * 0.48);
          Outlined(c, petal, lw * 0.8);
        });
      c.PathCircle(cx, cy, r * 0.2);
      c.Fill(Hex(0xffd36b), true);
      c.Stroke(Hex(0xc98a1c), lw * 0.6);
      break;
    }
    case Bloom::Bell: {
      // a spike of small bells, top to bottom
      for (int i = 0; i < 7; ++i) {
        // Rows are 0.26r apart, from -0.8r to +0.76r, and the side bells move out from 0.16r to
        // 0.46r, which makes the spike widen downwards. Each row overlaps the one above it.
        double y = cy - r * 0.8 + i * r * 0.26, spread = r * (0.16 + i * 0.05);
        for (int s : {-1, 1}) {
          c.PathCircle(cx + s * spread, y, r * 0.2);
          Outlined(c, i % 2 ? petal : Shade(petal, 0.2), lw * 0.7);
        }
        c.PathCircle(cx, y + r * 0.1, r * 0.2);
        Outlined(c, Shade(petal, 0.1), lw * 0.7);
      }
      break;
    }
  }
}

void DrawStemFlower(const Canvas& c, Bloom kind, double x, double base, double height, double r, Rgba petal,
                    double lean) {
  cairo_t* cr = c.cr();
  // `lean` is the sideways shift of the head as a fraction of the height: with height 50 and lean
  // 0.1 the head sits 5 to the right of the foot.
  double tx = x + lean * height, ty = base - height;
  cairo_move_to(cr, x, base);
  // The first control point lies straight above the foot and the second straight below the head,
  // so the stem leaves the ground and meets the flower upright however far it leans.
  cairo_curve_to(cr, x, base - height * 0.5, tx, ty + height * 0.4, tx, ty);
  c.Stroke(Dark(kStem), std::max(2.0, r * 0.22) + 1.6, true);
  c.Stroke(kStem, std::max(2.0, r * 0.22));
  double ly = base - height * 0.35;
  // The leaf grows on the side away from the lean, and on the right when the stem is upright. The
  // rotation and the sign of the offset have to change together, or the leaf would tilt the other
  // way.
  Rotated(c, x + lean * height * 0.3, ly, lean > 0 ? -0.7 : 0.7, [&] {
    c.PathEllipse(r * 0.45 * (lean > 0 ? -1 : 1), 0, r * 0.55, r * 0.2);
    Outlined(c, kLeafGreen, std::max(0.8, r * 0.06));
  });
  DrawBloom(c, kind, tx, ty, r, petal);
}

void DrawBouquet(const Canvas& c, double cx, double cy, double s, double angle) {
  Rotated(c, cx, cy, angle, [&] {
    cairo_t* cr = c.cr();
    double lw = Line(s) * 0.8;
    // leaves fanning out behind the flowers
    for (int i = -3; i <= 3; ++i)
      Rotated(c, 0, 10 * s, i * 0.32, [&] {
        // Seven leaves fan out to about 55 degrees either side, turning about a point inside the
        // cone. For negative odd `i` the remainder is -1, which still counts as true, so the two
        // greens alternate right across the middle.
        c.PathEllipse(0, -48 * s, 9 * s, 24 * s);
        Outlined(c, i % 2 ? kLeafGreen : Hex(0x7fd35a), lw);
      });
    const struct {
      Bloom b;
      double x, y, r;
      uint32_t col;
    } heads[] = {{Bloom::Rose, -22, -34, 17, 0xec5b93}, {Bloom::Daisy, 20, -40, 16, 0xffffff},
                 {Bloom::Tulip, 0, -58, 16, 0xff8a3c},  {Bloom::Rose, 24, -16, 15, 0xff7aa8},
                 {Bloom::Blossom, -26, -10, 13, 0xffc6dc}, {Bloom::Rose, 0, -22, 18, 0xd6336c}};
    // Table order is painting order, so the rose listed last lies over its neighbours. The cone
    // comes after the heads and covers the lower parts that reach past its rim.
    for (const auto& h : heads) DrawBloom(c, h.b, h.x * s, h.y * s, h.r * s, Hex(h.col));
    // the paper cone
    cairo_new_path(cr);
    cairo_move_to(cr, -38 * s, -6 * s);
    cairo_curve_to(cr, -20 * s, 0, 20 * s, 0, 38 * s, -6 * s);
    cairo_line_to(cr, 5 * s, 62 * s);
    cairo_line_to(cr, -5 * s, 62 * s);
    cairo_close_path(cr);
    c.FillLinear(-38 * s, 0, 38 * s, 0, {{0, Hex(0xfff1f6)}, {0.5, Hex(0xffffff)}, {1, Hex(0xf6c9da)}}, true);
    c.Stroke(Hex(0xb0607e), lw);
    cairo_move_to(cr, -2 * s, 0);
    cairo_line_to(cr, 1 * s, 58 * s);
    c.Stroke(Hex(0xe9a9c2), lw * 0.8);
    // bow
    for (int k : {-1, 1}) {
      // One side of the bow, a loop and a tail, mirrored by the sign of `k`. Both sides start at
      // the centre line, where the knot drawn afterwards hides the join.
      cairo_new_path(cr);
      cairo_move_to(cr, 0, 26 * s);
      cairo_curve_to(cr, k * 10 * s, 14 * s, k * 22 * s, 18 * s, k * 18 * s, 30 * s);
      cairo_close_path(cr);
      Outlined(c, Hex(0xec5b93), lw);
      cairo_new_path(cr);
      cairo_move_to(cr, 0, 27 * s);
      cairo_line_to(cr, k * 10 * s, 46 * s);
      cairo_line_to(cr, k * 4 * s, 44 * s);
      cairo_close_path(cr);
      Outlined(c, Hex(0xd6336c), lw);
    }
    c.PathCircle(0, 27 * s, 4 * s);
    Outlined(c, Hex(0xec5b93), lw);
  });
}

// Builds the trophy upwards from `base`: plinth to 22 units, foot to 32, stem to 52, cup to 114,
// with the rim ellipse ending at 120. To make room for it, allow 120 * s above the base.
void DrawTrophy(const Canvas& c, double cx, double base, double s) {
  cairo_t* cr = c.cr();
  double lw = Line(s);
  Rgba gold = Hex(0xffc93c), goldDark = Hex(0xb7791f);
  // Runs from left to right across each metal part. Foot, stem and cup pass their own left and
  // right edges to the gradient, so the bright band falls at the same relative place on each and
  // they look lit from one side.
  Stops metal = {{0, Hex(0xb7791f)}, {0.3, Hex(0xffe27a)}, {0.55, Hex(0xfff6c8)}, {0.75, gold}, {1, Hex(0xc98a1c)}};
  // plinth
  Box p1{cx - 34 * s, base - 22 * s, 68 * s, 22 * s};
  c.PathRoundedRect(p1, 4 * s);
  c.FillVertical(p1.y, base, {{0, Hex(0x8a3a6a)}, {1, Hex(0x5b2352)}}, true);
  c.Stroke(Hex(0x3a1434), lw);
  Box plate{cx - 18 * s, base - 16 * s, 36 * s, 10 * s};
  c.PathRoundedRect(plate, 2 * s);
  c.Fill(gold, true);
  c.Stroke(goldDark, lw * 0.6);
  // stem and foot
  c.PathPolygon({{cx - 20 * s, base - 22 * s}, {cx + 20 * s, base - 22 * s}, {cx + 12 * s, base - 32 * s},
                 {cx - 12 * s, base - 32 * s}});
  c.FillLinear(cx - 20 * s, 0, cx + 20 * s, 0, metal, true);
  c.Stroke(goldDark, lw);
  c.PathPolygon({{cx - 5 * s, base - 32 * s}, {cx + 5 * s, base - 32 * s}, {cx + 4 * s, base - 52 * s},
                 {cx - 4 * s, base - 52 * s}});
  c.FillLinear(cx - 5 * s, 0, cx + 5 * s, 0, metal, true);
  c.Stroke(goldDark, lw);
  // handles
  for (int k : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + k * 30 * s, base - 106 * s);
    cairo_curve_to(cr, cx + k * 52 * s, base - 106 * s, cx + k * 50 * s, base - 74 * s, cx + k * 18 * s, base - 66 * s);
    // The handles use the same double stroke as a flower stem, with `lw` of dark showing on each
    // side. They come before the cup because its body has to cover their inner ends.
    c.Stroke(goldDark, 9 * s + lw * 2, true);
    c.Stroke(gold, 9 * s);
  }
  // cup
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 34 * s, base - 114 * s);
  cairo_line_to(cr, cx + 34 * s, base - 114 * s);
  cairo_curve_to(cr, cx + 34 * s, base - 70 * s, cx + 16 * s, base - 54 * s, cx, base - 52 * s);
  cairo_curve_to(cr, cx - 16 * s, base - 54 * s, cx - 34 * s, base - 70 * s, cx - 34 * s, base - 114 * s);
  cairo_close_path(cr);
  c.FillLinear(cx - 34 * s, 0, cx + 34 * s, 0, metal, true);
  c.Stroke(goldDark, lw);
  // The mouth of the cup, with the same 34 unit half width as the top edge so that the two
  // outlines meet at the sides.
  c.PathEllipse(cx, base - 114 * s, 34 * s, 6 * s);
  c.Fill(Hex(0xc98a1c), true);
  c.Stroke(goldDark, lw);
  // a flower embossed on the cup and a glint
  DrawBloom(c, Bloom::Blossom, cx, base - 86 * s, 11 * s, Hex(0xfff2b0));
  DrawTwinkle(c, cx - 20 * s, base - 100 * s, 8 * s, Hex(0xffffff, 0.95));
}

// The origin is in the body of the crown, not at its foot. With the balls on the tips it reaches
// 40 units up, 28 down and 62 to each side.
void DrawCrown(const Canvas& c, double cx, double cy, double s) {
  double lw = Line(s);
  c.PathPolygon({{cx - 50 * s, cy + 24 * s}, {cx - 56 * s, cy - 22 * s}, {cx - 28 * s, cy + 2 * s},
                 {cx, cy - 34 * s}, {cx + 28 * s, cy + 2 * s}, {cx + 56 * s, cy - 22 * s}, {cx + 50 * s, cy + 24 * s}});
  c.FillVertical(cy - 34 * s, cy + 24 * s, {{0, Hex(0xfff2a8)}, {0.5, Hex(0xffc93c)}, {1, Hex(0xd9961c)}}, true);
  c.Stroke(Hex(0x8d4a0a), lw);
  c.PathRoundedRect(cx - 52 * s, cy + 14 * s, 104 * s, 14 * s, 5 * s);
  c.Fill(Hex(0xf0a81c), true);
  c.Stroke(Hex(0x8d4a0a), lw);
  // These repeat the three upper points of the crown's polygon, so a change to its shape has to be
  // made here too.
  const double gems[][2] = {{-56, -22}, {0, -34}, {56, -22}};
  for (const auto& g : gems) {
    c.PathCircle(cx + g[0] * s, cy + g[1] * s, 6 * s);
    c.Fill(Hex(0xffffff), true);
    c.Stroke(Hex(0x8d4a0a), lw * 0.7);
  }
  for (int i = -1; i <= 1; ++i) {
    c.PathCircle(cx + i * 30 * s, cy + 21 * s, 4.5 * s);
    c.Fill(i ? Hex(0xec5b93) : Hex(0x49a8e8), true);
    c.Stroke(Hex(0x8d4a0a), lw * 0.6);
  }
}

void DrawHeart(const Canvas& c, double cx, double cy, double size, Rgba col) {
  c.PathHeart(cx, cy, size, size * 0.9);
  c.FillVertical(cy - size / 2, cy + size / 2, {{0, Shade(col, 0.35)}, {1, col}}, true);
  // The outline is never thinner than 1: a heart of size 10 would get 0.7 and is raised to 1,
  // while size 40 gets 2.8.
  c.Stroke(Dark(col), std::max(1.0, size * 0.07));
  c.PathEllipse(cx - size * 0.2, cy - size * 0.18, size * 0.1, size * 0.07);
  c.Fill(Hex(0xffffff, 0.7));
}

void DrawTwinkle(const Canvas& c, double cx, double cy, double r, Rgba col) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - r);
  // Both control points of a side sit at the same spot near the centre, which pulls the curve
  // inwards. Halfway along, the side is only 0.215r from each axis (0.75 * 0.12 + 0.125), where a
  // straight edge would be at 0.5r, hence the thin rays.
  cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
  cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
  cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
  cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
  cairo_close_path(cr);
  c.Fill(col);
}

void DrawDiary(const Canvas& c, double cx, double cy, double s, bool open, double angle) {
  Rotated(c, cx, cy, angle, [&] {
    cairo_t* cr = c.cr();
    double lw = Line(s);
    Rgba cloth = Hex(0x7b3a6a);
    if (!open) {
      // The block of pages has the size of the cover but sits 4 units further right and down. The
      // cover is painted over it, leaving the page edges visible along the right and the bottom.
      Box pages{-48 * s, -33 * s, 98 * s, 70 * s};
      c.PathRoundedRect(pages, 4 * s);
      c.Fill(Hex(0xfff3dc), true);
      c.Stroke(Hex(0xb89a6a), lw * 0.7);
      Box cover{-52 * s, -37 * s, 98 * s, 70 * s};
      c.PathRoundedRect(cover, 6 * s);
      c.FillVertical(cover.y, cover.y + cover.h, {{0, Shade(cloth, 0.2)}, {1, cloth}}, true);
      c.Stroke(Dark(cloth), lw);
      cairo_rectangle(cr, -52 * s, -37 * s, 12 * s, 70 * s);
      c.Fill(Shade(cloth, -0.2));
      c.PathRoundedRect(cover.Inset(10 * s), 4 * s);
      c.Stroke(Hex(0xffd36b, 0.9), lw * 0.6);
      DrawBloom(c, Bloom::Blossom, 2 * s, -2 * s, 14 * s, Hex(0xffd36b));
      // a ribbon marker hanging out
      c.PathPolygon({{28 * s, 33 * s}, {36 * s, 33 * s}, {36 * s, 50 * s}, {32 * s, 46 * s}, {28 * s, 50 * s}});
      Outlined(c, Hex(0xec5b93), lw * 0.6);
      // This leaves only the callback. Control goes back to `Rotated`, which still restores the
      // canvas.
      return;
    }
    // open: two pages over the cover, a pressed flower and lines of writing
    c.PathRoundedRect(-72 * s, -40 * s, 144 * s, 84 * s, 8 * s);
    Outlined(c, cloth, lw);
    for (int k : {-1, 1}) {
      cairo_new_path(cr);
      cairo_move_to(cr, 0, -32 * s);
      cairo_curve_to(cr, k * 20 * s, -40 * s, k * 50 * s, -38 * s, k * 66 * s, -34 * s);
      cairo_line_to(cr, k * 66 * s, 36 * s);
      cairo_curve_to(cr, k * 50 * s, 32 * s, k * 20 * s, 32 * s, 0, 40 * s);
      cairo_close_path(cr);
      // The gradient starts at the spine and follows the sign of `k`, so both pages are darkest in
      // the fold and brighten outwards.
      c.FillLinear(0, 0, k * 66 * s, 0, {{0, Hex(0xe9d6b4)}, {0.25, Hex(0xfff6e2)}, {1, Hex(0xfff3dc)}}, true);
      c.Stroke(Hex(0xb89a6a), lw * 0.7);
    }
    for (int i = 0; i < 5; ++i) {
      double y = -18 * s + i * 11 * s;
      // Each row starts its own subpath on the right-hand page and zigzags 1.5 units about its
      // line. The five rows are gathered into one path and stroked together after the loop.
      cairo_move_to(cr, 10 * s, y);
      for (int k = 0; k < 6; ++k) cairo_line_to(cr, (14 + k * 8) * s, y + (k % 2 ? -1.5 : 1.5) * s);
    }
    c.Stroke(Hex(0x6b4a8a, 0.75), std::max(0.8, 1.2 * s));
    DrawStemFlower(c, Bloom::Blossom, -34 * s, 26 * s, 44 * s, 9 * s, Hex(0xffa3c6), 0.1);
    DrawBloom(c, Bloom::Daisy, -52 * s, -20 * s, 7 * s, Hex(0xffffff));
  });
}

void DrawPottedPlant(const Canvas& c, double cx, double base, double s, Rgba pot, Bloom bloom, Rgba petal) {
  double lw = Line(s) * 0.8;
  // Leaves, blooms, pot and rim are painted in that order. The leaves turn about a point 40 units
  // up, behind the pot, so no stems are needed; the rim at 39 to 50 units then hides where they
  // start.
  for (int i = -2; i <= 2; ++i)
    Rotated(c, cx, base - 40 * s, i * 0.45, [&] {
      c.PathEllipse(0, -26 * s, 8 * s, 24 * s);
      Outlined(c, i % 2 ? kLeafGreen : Hex(0x7fd35a), lw);
    });
  const double heads[][3] = {{-16, -72, 11}, {14, -80, 12}, {0, -94, 11}, {20, -58, 9}};
  for (const auto& h : heads) DrawBloom(c, bloom, cx + h[0] * s, base + h[1] * s, h[2] * s, petal);
  c.PathPolygon({{cx - 28 * s, base - 44 * s}, {cx + 28 * s, base - 44 * s}, {cx + 20 * s, base}, {cx - 20 * s, base}});
  c.FillLinear(cx - 28 * s, 0, cx + 28 * s, 0, {{0, Shade(pot, 0.15)}, {0.6, pot}, {1, Shade(pot, -0.2)}}, true);
  c.Stroke(Dark(pot), lw);
  c.PathRoundedRect(cx - 31 * s, base - 50 * s, 62 * s, 11 * s, 3 * s);
  Outlined(c, Shade(pot, 0.1), lw);
}

void DrawBucket(const Canvas& c, double cx, double base, double s, Bloom bloom, Rgba petal, Rgba bucket) {
  double lw = Line(s) * 0.8;
  // The seed comes from the position alone, so a bucket redrawn in the same place keeps its
  // flowers and buckets elsewhere usually differ. At cx 100 and base 200 the seed is 2700. Moving
  // a bucket can therefore change its heights and head sizes as well.
  Rng rng(static_cast<uint64_t>(cx * 13 + base * 7));
  for (int i = 0; i < 7; ++i) {
    double x = cx + (i - 3) * 9 * s;
    // Stems start 30 units up, below the bucket's top edge at 40, so the front painted later hides
    // their feet. Heads end up 64 to 80 units above the base, and the lean of -0.15 to 0.15
    // spreads them outwards.
    DrawStemFlower(c, bloom, x, base - 30 * s, rng.Uniform(34, 50) * s, rng.Uniform(9, 12) * s,
                   i % 3 == 1 ? Shade(petal, 0.25) : petal, (i - 3) * 0.05);
  }
  c.PathPolygon({{cx - 36 * s, base - 40 * s}, {cx + 36 * s, base - 40 * s}, {cx + 28 * s, base}, {cx - 28 * s, base}});
  c.FillLinear(cx - 36 * s, 0, cx + 36 * s, 0, {{0, Shade(bucket, 0.25)}, {0.5, bucket}, {1, Shade(bucket, -0.25)}}, true);
  c.Stroke(Dark(bucket), lw);
  cairo_move_to(c.cr(), cx - 33 * s, base - 30 * s);
  cairo_line_to(c.cr(), cx + 33 * s, base - 30 * s);
  c.Stroke(WithAlpha(Dark(bucket), 0.5), lw * 0.8);
}

void DrawAwning(const Canvas& c, double x0, double x1, double y, double depth, Rgba a, Rgba b, int stripes) {
  // The stripes share the width evenly: from 0 to 300 with 6 stripes, each is 50 wide. `stripes`
  // has to be at least 1 for the cloth to appear.
  double sw = (x1 - x0) / stripes, lw = std::max(1.5, depth * 0.04);
  for (int i = 0; i < stripes; ++i) {
    double x = x0 + i * sw;
    cairo_new_path(c.cr());
    cairo_move_to(c.cr(), x, y);
    cairo_line_to(c.cr(), x + sw, y);
    cairo_line_to(c.cr(), x + sw, y + depth);
    cairo_arc_negative(c.cr(), x + sw / 2, y + depth, sw / 2, 0, M_PI);
    cairo_close_path(c.cr());
    c.FillVertical(y, y + depth + sw / 2, {{0, Shade(i % 2 ? b : a, -0.12)}, {1, i % 2 ? b : a}}, true);
    // Both colours get the outline of `a`, so the seams look alike along the whole awning.
    c.Stroke(Dark(a), lw);
  }
  // The bar is painted last to cover the upper edges of the stripes. Its overhang of 4 at each end
  // is a fixed size and does not follow `depth`.
  cairo_rectangle(c.cr(), x0 - 4, y - 6, x1 - x0 + 8, 10);
  c.Fill(Shade(a, -0.3), true);
  c.Stroke(Dark(a), lw);
}

// `b` is the glass alone. The frame goes 8 beyond it, the sill 14 to each side and the curtain rod
// 34, so leave that much wall around the box. These margins are fixed and do not grow with the
// window.
void DrawWindow(const Canvas& c, const Box& b, bool night, Rgba frame, bool curtains, Rgba curtain) {
  double lw = std::max(2.0, b.w * 0.012);
  c.PathRoundedRect(b.Inset(-8), 6);
  Outlined(c, frame, lw);
  cairo_rectangle(c.cr(), b.x, b.y, b.w, b.h);
  if (night)
    c.FillVertical(b.y, b.y + b.h, {{0, Hex(0x1c2452)}, {1, Hex(0x3a4a8a)}});
  else
    c.FillVertical(b.y, b.y + b.h, {{0, Hex(0x7cc8f4)}, {1, Hex(0xd8f1ff)}});
  c.Save();
  // The view outside overruns the glass on purpose: the first roof starts 10 left of it and the
  // last ends well to the right. The clip trims this, and it has to be lifted again before the
  // mullions, sill and curtains are drawn.
  c.ClipBox(b);
  if (night) {
    Rng rng(static_cast<uint64_t>(b.x * 31 + b.y));
    for (int i = 0; i < 18; ++i) {
      c.PathCircle(b.x + rng.Uniform(0, b.w), b.y + rng.Uniform(0, b.h * 0.7), rng.Uniform(0.8, 2.0));
      c.Fill(Hex(0xfff6d8, rng.Uniform(0.5, 1)));
    }
    double mr = b.w * 0.12;
    c.PathCircle(b.x + b.w * 0.7, b.y + b.h * 0.28, mr);
    c.Fill(Hex(0xfff2c0));
    // A slightly smaller disc in a night-sky tone, shifted right and up, covers part of the moon
    // and leaves a crescent.
    c.PathCircle(b.x + b.w * 0.7 + mr * 0.45, b.y + b.h * 0.28 - mr * 0.2, mr * 0.9);
    c.Fill(Hex(0x243060));
    // rooftops of the town
    for (int i = 0; i < 6; ++i) {
      // Roofs are a fifth of the width apart and 4 wider than that, so neighbours overlap without
      // gaps. The heights cycle through 18, 25 and 32 percent of the glass.
      double x = b.x + i * b.w / 5 - 10, hh = b.h * (0.18 + (i % 3) * 0.07);
      cairo_rectangle(c.cr(), x, b.y + b.h - hh, b.w / 5 + 4, hh);
      c.Fill(Hex(0x141a3a));
      for (int k = 0; k < 2; ++k) {
        cairo_rectangle(c.cr(), x + 8 + k * 16, b.y + b.h - hh + 8, 6, 8);
        c.Fill(Hex(0xffd36b, 0.85));
      }
    }
  } else {
    DrawCloud(c, b.x + b.w * 0.3, b.y + b.h * 0.3, b.w / 260, 0.9);
    // a tree top and a hill
    cairo_move_to(c.cr(), b.x, b.y + b.h * 0.78);
    cairo_curve_to(c.cr(), b.x + b.w * 0.4, b.y + b.h * 0.66, b.x + b.w * 0.7, b.y + b.h * 0.8, b.x + b.w, b.y + b.h * 0.72);
    cairo_line_to(c.cr(), b.x + b.w, b.y + b.h);
    cairo_line_to(c.cr(), b.x, b.y + b.h);
    cairo_close_path(c.cr());
    c.Fill(Hex(0x8fd86a));
  }
  // glass sheen
  c.PathPolygon({{b.x + b.w * 0.1, b.y}, {b.x + b.w * 0.3, b.y}, {b.x, b.y + b.h * 0.45}, {b.x, b.y + b.h * 0.25}});
  c.Fill(Hex(0xffffff, night ? 0.08 : 0.25));
  c.Restore();
  // mullions
  cairo_rectangle(c.cr(), b.cx() - lw * 1.5, b.y, lw * 3, b.h);
  cairo_rectangle(c.cr(), b.x, b.cy() - lw * 1.5, b.w, lw * 3);
  Outlined(c, frame, lw * 0.5);
  cairo_rectangle(c.cr(), b.x - 14, b.y + b.h + 4, b.w + 28, 12);
  Outlined(c, Shade(frame, -0.05), lw);
  if (curtains) {
    for (int k : {-1, 1}) {
      // `x0` is the outer edge and `x1` the inner one. For glass from 100 to 400 the left curtain
      // spans 78 to 166 and the right one 422 to 334. Offsets multiplied by a negative factor of
      // `k` point towards the window, which draws the cloth in at the tie-back, 62 percent down.
      double x0 = k < 0 ? b.x - 22 : b.x + b.w + 22;
      double x1 = k < 0 ? b.x + b.w * 0.22 : b.x + b.w * 0.78;
      cairo_new_path(c.cr());
      cairo_move_to(c.cr(), x0, b.y - 16);
      cairo_line_to(c.cr(), x1, b.y - 16);
      cairo_curve_to(c.cr(), x1, b.y + b.h * 0.4, x0 + k * -6, b.y + b.h * 0.5, x0 + k * -10, b.y + b.h * 0.62);
      cairo_curve_to(c.cr(), x0, b.y + b.h * 0.8, x0, b.y + b.h, x0 + k * 4, b.y + b.h + 20);
      cairo_line_to(c.cr(), x0, b.y + b.h + 20);
      cairo_close_path(c.cr());
      Outlined(c, curtain, lw);
      // tie-back
      c.PathEllipse(x0 + k * -8, b.y + b.h * 0.62, 7, 4);
      Outlined(c, Hex(0xffd36b), lw * 0.6);
    }
    // Drawn after the curtains so that the rod covers their top edge, which lies within its
    // height.
    cairo_rectangle(c.cr(), b.x - 34, b.y - 22, b.w + 68, 8);
    Outlined(c, Hex(0x8a5a3a), lw * 0.7);
  }
}

void DrawWallFrame(const Canvas& c, const Box& b, Rgba frame, uint64_t seed) {
  double lw = std::max(1.5, b.w * 0.02);
  c.SoftShadow(b, 3, 3, Hex(0x000000, 0.15));
  c.PathRoundedRect(b, 3);
  Outlined(c, frame, lw);
  // The margin is a tenth of the width but at least 5, so a frame 40 wide still has a visible
  // border.
  Box in = b.Inset(std::max(5.0, b.w * 0.1));
  cairo_rectangle(c.cr(), in.x, in.y, in.w, in.h);
  Rng rng(seed);
  c.FillVertical(in.y, in.y + in.h, {{0, Hex(0xbfe6ff)}, {1, Hex(0xfff2d8)}});
  c.Save();
  c.ClipBox(in);
  // The first draw from the caller's seed picks a landscape or a tulip. Passing the same seed
  // again gives the same picture.
  if (rng.Int(0, 1)) {
    cairo_move_to(c.cr(), in.x, in.y + in.h * 0.7);
    cairo_curve_to(c.cr(), in.x + in.w * 0.3, in.y + in.h * 0.45, in.x + in.w * 0.6, in.y + in.h * 0.8,
                   in.x + in.w, in.y + in.h * 0.6);
    cairo_line_to(c.cr(), in.x + in.w, in.y + in.h);
    cairo_line_to(c.cr(), in.x, in.y + in.h);
    c.Fill(Hex(0x7fc85a));
  } else {
    DrawStemFlower(c, Bloom::Tulip, in.cx(), in.y + in.h, in.h * 0.6, in.w * 0.2, Hex(0xec5b93));
  }
  c.Restore();
  // The inner edge is stroked after the clip is lifted; inside it, the outer half of the line
  // would be cut away.
  cairo_rectangle(c.cr(), in.x, in.y, in.w, in.h);
  c.Stroke(Dark(frame), lw * 0.5);
}

void DrawGlow(const Canvas& c, double cx, double cy, double r, Rgba col, double alpha) {
  c.PathCircle(cx, cy, r);
  // Alpha falls to zero exactly at the radius, so the circle has no visible rim. With alpha 0.6 it
  // is 0.27 at 45 percent of the way out.
  c.FillRadial(cx, cy, 0, r, {{0, WithAlpha(col, alpha)}, {0.45, WithAlpha(col, alpha * 0.45)}, {1, WithAlpha(col, 0)}});
}

void DrawCloud(const Canvas& c, double x, double y, double s, double alpha) {
  const double puffs[][3] = {{0, 0, 26}, {28, -12, 30}, {60, -4, 26}, {86, 6, 20}, {-24, 8, 18}, {44, 10, 24}};
  // The puffs are collected in one path and filled once. Filling them one by one would show the
  // overlaps as denser patches whenever alpha is below 1. (x, y) is the centre of the first puff,
  // not of the cloud, which runs from x - 42 * s to x + 106 * s.
  for (const auto& p : puffs) c.PathCircle(x + p[0] * s, y + p[1] * s, p[2] * s);
  c.Fill(Hex(0xffffff, alpha));
  for (const auto& p : puffs) c.PathCircle(x + p[0] * s, y + p[1] * s + 5 * s, p[2] * s * 0.8);
  c.Fill(Hex(0xdbe9f6, alpha * 0.25));
}

// Paints floor, side walls, back wall and skirting in that order, with the receding lines meeting
// at one vanishing point, and returns the back wall so that callers can place things on it.
Box DrawRoom(const Canvas& c, const Stage& st, const RoomLook& look) {
  double bx0 = st.X(look.backLeft), bx1 = st.X(look.backRight), F = st.floor;
  double vx = st.w / 2, vy = F - st.S(140);
  auto atEdge = [&](double cornerX, double edgeX) {
    // Extends the line from the vanishing point through the foot of a corner to the picture's
    // edge. With vx 400, vy 200, F 340 and a corner at 100, the left edge gives t = 400 / 300 =
    // 1.33 and y = 387. The back corners must lie to either side of the centre, since a corner at
    // `vx` would divide by zero.
    double t = (edgeX - vx) / (cornerX - vx);
    return vy + t * (F - vy);
  };
  double yl = atEdge(bx0, 0), yr = atEdge(bx1, st.w);
  // floor
  c.PathPolygon({{0, yl}, {bx0, F}, {bx1, F}, {st.w, yr}, {st.w, st.h}, {0, st.h}});
  c.FillVertical(F, st.h, {{0, Shade(look.floor, -0.12)}, {1, Shade(look.floor, 0.08)}});
  c.Save();
  // The fill above used the path up, so the same outline is built again for the clip. It keeps the
  // board and tile lines, which run on past the back wall's corners, off the walls.
  c.PathPolygon({{0, yl}, {bx0, F}, {bx1, F}, {st.w, yr}, {st.w, st.h}, {0, st.h}});
  cairo_clip(c.cr());
  if (look.boards) {
    for (int i = -12; i <= 24; ++i) {
      double x = bx0 + (bx1 - bx0) * i / 12.0;
      double t = (st.h - vy) / (F - vy);
      cairo_move_to(c.cr(), x, F);
      // Moves the point away from the vanishing point by `t`. With vx 400, vy 200, F 340 and a
      // bottom edge at 480, t is 2, so a board at x 300 on the back wall reaches the bottom at
      // 200.
      cairo_line_to(c.cr(), vx + (x - vx) * t, st.h);
    }
    c.Stroke(WithAlpha(Shade(look.floor, -0.45), 0.55), st.S(1.6));
    // board ends, further apart near the viewer
    Rng rng(5);
    for (int row = 0; row < 9; ++row) {
      // The power packs the rows together at the back: the first two lie about 1 and 6 percent of
      // the way down the floor, the last two about 75 and 91.
      double y = F + (st.h - F) * std::pow((row + 0.5) / 9.0, 1.6);
      double t = (y - vy) / (F - vy);
      for (int k = 0; k < 4; ++k) {
        double bx = bx0 + (bx1 - bx0) * (rng.Int(-12, 23) + 0.5) / 12.0;
        double x = vx + (bx - vx) * t;
        cairo_move_to(c.cr(), x, y);
        cairo_line_to(c.cr(), x + (bx1 - bx0) / 12.0 * t, y);
      }
    }
    c.Stroke(WithAlpha(Shade(look.floor, -0.45), 0.4), st.S(1.2));
  } else {
    for (int i = -12; i <= 24; ++i) {
      double x = bx0 + (bx1 - bx0) * i / 8.0, t = (st.h - vy) / (F - vy);
      cairo_move_to(c.cr(), x, F);
      cairo_line_to(c.cr(), vx + (x - vx) * t, st.h);
    }
    for (int row = 1; row < 8; ++row) {
      double y = F + (st.h - F) * std::pow(row / 8.0, 1.5);
      cairo_move_to(c.cr(), 0, y);
      cairo_line_to(c.cr(), st.w, y);
    }
    c.Stroke(WithAlpha(Shade(look.floor, 0.5), 0.6), st.S(1.8));
  }
  c.Restore();
  // side walls, a shade darker
  Rgba side = Shade(look.wall, -0.12);
  c.PathPolygon({{0, -1}, {bx0, -1}, {bx0, F}, {0, yl}});
  c.FillLinear(0, 0, bx0, 0, {{0, Shade(side, -0.08)}, {1, side}});
  c.PathPolygon({{st.w, -1}, {bx1, -1}, {bx1, F}, {st.w, yr}});
  c.FillLinear(st.w, 0, bx1, 0, {{0, Shade(side, -0.08)}, {1, side}});
  // back wall with its paper
  cairo_rectangle(c.cr(), bx0, -1, bx1 - bx0, F + 1);
  c.FillVertical(0, F, {{0, Shade(look.wall, 0.06)}, {1, Shade(look.wall, -0.04)}});
  for (double x = bx0 + st.S(18); x < bx1; x += st.S(48)) {
    cairo_rectangle(c.cr(), x, -1, st.S(22), F + 1);
    c.Fill(look.stripe);
  }
  // skirting boards
  double sk = st.S(12);
  cairo_rectangle(c.cr(), bx0, F - sk, bx1 - bx0, sk);
  c.Fill(look.skirting, true);
  c.Stroke(Shade(look.skirting, -0.3), st.S(1.2));
  for (auto [cx, ey] : {std::pair{bx0, yl}, std::pair{bx1, yr}}) {
    double ex = cx == bx0 ? 0 : st.w;
    // The skirting grows by the same perspective factor as the floor line, so its top edge also
    // points at the vanishing point. If the wall's foot is 1.33 times as far below that point at
    // the picture's edge, a 12 high board becomes 16 there.
    double skE = sk * (ey - vy) / (F - vy);
    c.PathPolygon({{cx, F - sk}, {cx, F}, {ex, ey}, {ex, ey - skE}});
    c.Fill(Shade(look.skirting, -0.08), true);
    c.Stroke(Shade(look.skirting, -0.3), st.S(1.2));
  }
  // the room's corners
  cairo_move_to(c.cr(), bx0, -1);
  cairo_line_to(c.cr(), bx0, F);
  cairo_move_to(c.cr(), bx1, -1);
  cairo_line_to(c.cr(), bx1, F);
  c.Stroke(WithAlpha(Shade(look.wall, -0.4), 0.5), st.S(1.5));
  // The box starts at 0 although the wall is painted from -1, and its bottom edge is the line
  // where wall and floor meet.
  return {bx0, 0, bx1 - bx0, F};
}

}  // namespace artgen::story
