/*
 * Paints the pieces of a bouquet as vector pictures on a cairo context: vase layers, greenery,
 * stems, leaves, blooms, ornaments and accessories. A painter takes a piece number, gets its
 * colours and shape from the design lookups or from its own switch, and then lays shapes over one
 * another from back to front. The small helpers at the top pass their work along through the
 * context itself: one call leaves a path there, the next fills it, and a stroke or a new path
 * clears it, so the order of the calls matters. Coordinates are fixed numbers in the picture's own
 * units, and nothing here clears the background, so the caller must supply a context with the
 * right origin and scale.
 */
#include "BouquetPaint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "BouquetDesign.h"
#include "Canvas.h"

namespace bouquet {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Channels run from 0 to 1, as cairo expects. Opacity is not part of the colour; it is passed
// separately to the calls that paint.
struct Col {
  double r, g, b;
};
// Takes 0xRRGGBB and ignores any higher bits. For 0x4aa8c0 the channels are 74, 168 and 192, which
// gives about 0.29, 0.66 and 0.75.
Col C(uint32_t hex) { return {((hex >> 16) & 255) / 255.0, ((hex >> 8) & 255) / 255.0, (hex & 255) / 255.0}; }
// A t of 0 gives a and a t of 1 gives b. t is not clamped, so callers must keep it in that range
// to get a colour between the two.
Col Mix(Col a, Col b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
// t is the share of white: at 0.25 a channel of 0.6 rises a quarter of the way to 1 and becomes
// 0.7. Darker works towards black, so Darker(c, 0.35) leaves 65 percent of each channel.
Col Lighter(Col c, double t) { return Mix(c, {1, 1, 1}, t); }
Col Darker(Col c, double t) { return Mix(c, {0, 0, 0}, t); }
void Set(cairo_t* cr, Col c, double a = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// Works on the current path and uses it up, since the final stroke clears it. The line is a little
// more opaque than the fill, capped at 1; at the default alpha both are solid.
void FillStroke(cairo_t* cr, Col fill, Col line, double width, double alpha = 1.0) {
  Set(cr, fill, alpha);
  cairo_fill_preserve(cr);
  Set(cr, line, std::min(1.0, alpha + 0.2));
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Fills the current path but keeps it, so the caller can stroke the same outline; a caller that
// does not stroke must start a new path before drawing on. The light spot sits up and to the left
// of the centre. Its small circle reaches about 0.49 r from the centre, so it stays inside the
// outer circle and the gradient covers the whole shape. Past r the outer colour simply continues.
void RadialFill(cairo_t* cr, double cx, double cy, double r, Col inner, Col outer, double alpha = 1.0) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.25, cy - r * 0.3, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, alpha);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context took its own reference in cairo_set_source, so this drops just the local one.
  cairo_pattern_destroy(p);
}

// Adds an ellipse to the current path without clearing what is already there, so callers start a
// new path where needed. The radii must not be zero, because a zero scale puts the context into an
// error state.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_scale(cr, rx, ry);
  // Without this, cairo would join the previous point to the start of the arc with a straight
  // line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  // The path keeps its shape while the scale goes away, so a later stroke has the same width all
  // round instead of being stretched with the ellipse.
  cairo_restore(cr);
}

// A petal from the centre outwards: a pointed or round teardrop of given length and width.
void Petal(cairo_t* cr, double cx, double cy, double angle, double inner, double length, double width,
           double roundness) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  // A non-zero inner starts the petal away from the centre and moves the tip out by the same
  // amount, so the petal reaches inner + length.
  const double a = inner, b = inner + length;
  cairo_move_to(cr, a, 0);
  // Roundness moves the handle next to the tip. At 0 it lies a quarter of the length short of the
  // tip and at 0.6 of the width, which gives a point; at 1 it lies just 0.05 short at the full
  // width, which gives a blunt end. For a length of 20 that is 5 units against 1.
  cairo_curve_to(cr, a + length * 0.3, -width, b - length * (0.25 - 0.2 * roundness),
                 -width * (0.6 + 0.4 * roundness), b, 0);
  // The way back mirrors the way out, with the handles in reverse order, so both edges match.
  cairo_curve_to(cr, b - length * (0.25 - 0.2 * roundness), width * (0.6 + 0.4 * roundness), a + length * 0.3,
                 width, a, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// ---- vases ---------------------------------------------------------------------------

struct VasePalette {
  // dark shades the sides and the outline, light gives the highlight and the rim, and pattern
  // colours the bands, stripe, dots or drip.
  Col body, dark, light, pattern;
  // Opacity of the body. Below 1, whatever was drawn behind the vase shows through it.
  double alpha;
  int decor;  // 0 none, 1 bands, 2 stripe, 3 dots, 4 shine, 5 glaze drip
};

// Palette 0 is the one see-through palette. Any number outside 0 to 4 falls to the green one with
// the glaze drip, so a new palette needs its own case before the default.
VasePalette PaletteOf(int p) {
  switch (p) {
    case 0:
      return {C(0x9fe3f0), C(0x4aa8c0), C(0xffffff), C(0xffffff), 0.62, 4};
    case 1:
      return {C(0xf7f8fb), C(0xb8c2d8), C(0xffffff), C(0x3a62c8), 1.0, 1};
    case 2:
      return {C(0xd9774a), C(0x9a4424), C(0xf5b08a), C(0xfbe3c8), 1.0, 2};
    case 3:
      return {C(0xf9b8cf), C(0xd8789a), C(0xffe4ee), C(0xffffff), 1.0, 3};
    case 4:
      return {C(0xe8c45a), C(0xa07a18), C(0xfff0b0), C(0xfff6d0), 1.0, 4};
    default:
      return {C(0x3fae7c), C(0x1d6a48), C(0x9ae8c0), C(0x1d5a3c), 1.0, 5};
  }
}

// A smooth curve through points (Catmull-Rom turned into Bezier segments), starting
// from the current point, which must be pts.front().
void SmoothThrough(cairo_t* cr, const std::vector<Pt>& pts) {
  // Writing the test as i + 1 < size keeps the unsigned size from wrapping when the list is empty;
  // with fewer than two points nothing is added. At the ends the missing neighbour is replaced by
  // the end point itself. For x values 0, 10, 30 the last segment has its handles at 10 + 30/6 =
  // 15 and 30 - 20/6 = 26.7.
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    const Pt& p0 = pts[i == 0 ? 0 : i - 1];
    const Pt& p1 = pts[i];
    const Pt& p2 = pts[i + 1];
    const Pt& p3 = pts[std::min(i + 2, pts.size() - 1)];
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                   p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
  }
}

// Side outline of the vase through its profile points, right side top to bottom.
void ProfileRight(cairo_t* cr, const std::vector<ProfilePt>& prof, double cx) {
  std::vector<Pt> pts;
  // The first point must be where the path already stands; the near rim arc in PaintVase ends
  // exactly there.
  for (const auto& p : prof) pts.push_back({cx + p.halfWidth, p.y});
  SmoothThrough(cr, pts);
}

// Walks the same profile backwards and mirrored, from the bottom left to the rim. The path must
// already stand at the bottom left point, which is why the body draws the floor line first.
void ProfileLeftUp(cairo_t* cr, const std::vector<ProfilePt>& prof, double cx) {
  std::vector<Pt> pts;
  for (auto it = prof.rbegin(); it != prof.rend(); ++it) pts.push_back({cx - it->halfWidth, it->y});
  SmoothThrough(cr, pts);
}

}  // namespace

// A vase is made of two layers so that stems can be placed between them. Back draws just the
// inside of the mouth and returns; any other frame draws the body, its decoration and the near
// rim. Both layers take the centre and the rim from the same profile, and that is what makes them
// line up.
void PaintVase(cairo_t* cr, int id, VaseFrame frame) {
  const VaseLook look = VaseLookOf(id);
  const VasePalette pal = PaletteOf(look.palette);
  const auto prof = VaseProfile(look.shape);
  const double cx = kVaseW / 2.0;
  // The profile must hold at least one point, since the rim is its first and the floor its last.
  const ProfilePt rim = prof.front();
  // Half the height of the mouth seen at a slant: 30 percent of its half width, but at least 4 so
  // that a narrow neck still shows an opening. A half width of 30 gives 9, while 10 would give 3
  // and is raised to 4.
  const double ry = std::max(4.0, rim.halfWidth * 0.3);
  const double bottom = prof.back().y;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

  if (frame == VaseFrame::Back) {
    // The back wall seen through the mouth, with the far half of the rim.
    Ellipse(cr, cx, rim.y, rim.halfWidth, ry);
    // The wall inside is kept at 0.85 or more even for the glass palette, whose own alpha is 0.62,
    // so the mouth still looks deep.
    Set(cr, Darker(pal.dark, 0.35), std::max(0.85, pal.alpha));
    cairo_fill(cr);
    // A smaller, darker pool inside the mouth. It is shifted down by 0.35 ry and is 0.6 ry high,
    // so it ends at 0.95 ry, just within the opening.
    Ellipse(cr, cx, rim.y + ry * 0.35, rim.halfWidth * 0.8, ry * 0.6);
    Set(cr, Darker(pal.dark, 0.6), 0.7);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, rim.y);
    cairo_scale(cr, rim.halfWidth, ry);
    // With y pointing down, the angles from pi to 2 pi run over the top of the ellipse, which is
    // the far side of the rim.
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_restore(cr);
    Set(cr, pal.light, 0.95);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    return;
  }

  // The body from the near half of the rim down, so stems vanish behind it.
  auto body = [&]() {
    // This outline is built twice, once for filling and clipping and once for the final line,
    // because the decoration has to throw the first path away.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, rim.y);
    cairo_scale(cr, rim.halfWidth, ry);
    // Running backwards from pi to 0 passes through the bottom of the ellipse, so the arc follows
    // the near edge from left to right and ends where the right side of the profile begins.
    cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
    cairo_restore(cr);
    ProfileRight(cr, prof, cx);
    cairo_line_to(cr, cx - prof.back().halfWidth, bottom);
    ProfileLeftUp(cr, prof, cx);
    cairo_close_path(cr);
  };
  // Soft floor shadow.
  Ellipse(cr, cx, bottom - 2, prof.back().halfWidth + 6, 4);
  // The shadow is painted before the body so that the body covers its upper part.
  cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
  cairo_fill(cr);

  body();
  // The gradient has a fixed width of 120 whatever the vase measures, so a slim vase shows less of
  // the dark ends. The lightest stop falls at cx - 18, which puts the light on the left.
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - 60, 0, cx + 60, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.0, pal.dark.r, pal.dark.g, pal.dark.b, pal.alpha);
  cairo_pattern_add_color_stop_rgba(g, 0.35, pal.light.r, pal.light.g, pal.light.b, pal.alpha);
  cairo_pattern_add_color_stop_rgba(g, 0.55, pal.body.r, pal.body.g, pal.body.b, pal.alpha);
  cairo_pattern_add_color_stop_rgba(g, 1.0, pal.dark.r, pal.dark.g, pal.dark.b, pal.alpha);
  cairo_set_source(cr, g);
  // The path is kept because it becomes the clip for the decoration.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);

  // Decoration, clipped to the body.
  cairo_save(cr);
  // The clip lets the patterns below run across the whole width without following the outline. The
  // path must then be dropped, or the first pattern would be filled together with the body.
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  // Patterns are placed as fractions of this height, so they move with tall and short vases.
  const double span = bottom - rim.y;
  switch (pal.decor) {
    case 1:  // two blue bands and a wave
      for (double t : {0.22, 0.78}) {
        cairo_rectangle(cr, 0, rim.y + span * t - 3, kVaseW, 6);
      }
      Set(cr, pal.pattern, 0.9);
      cairo_fill(cr);
      cairo_move_to(cr, 0, rim.y + span * 0.5);
      // Each step adds one wave 10 units wide, up and then down, ending on the middle line. The
      // last one overshoots the right edge and is cut by the clip.
      for (double x = 0; x <= kVaseW; x += 10)
        cairo_curve_to(cr, x + 2.5, rim.y + span * 0.5 - 7, x + 7.5, rim.y + span * 0.5 + 7, x + 10,
                       rim.y + span * 0.5);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      break;
    case 2:  // a cream stripe with a zig-zag
      // The stripe runs from 0.42 to 0.58 of the height and the zig-zag stays between 0.46 and
      // 0.54, so it keeps clear of the stripe's edges.
      cairo_rectangle(cr, 0, rim.y + span * 0.42, kVaseW, span * 0.16);
      Set(cr, pal.pattern, 0.9);
      cairo_fill(cr);
      cairo_move_to(cr, 0, rim.y + span * 0.46);
      for (int i = 0; i <= kVaseW / 8; ++i)
        cairo_line_to(cr, i * 8 + 4, rim.y + span * (i % 2 ? 0.46 : 0.54));
      Set(cr, pal.dark, 0.8);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      break;
    case 3:  // polka dots
      // A fixed grid with odd rows moved half a column. It reaches from 10 to 164 units below the
      // rim, and dots outside the vase are clipped away. They are gathered into one path and
      // filled together.
      for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 9; ++col) {
          const double x = 8 + col * 15 + (row % 2) * 7.5, y = rim.y + 10 + row * 14;
          cairo_new_sub_path(cr);
          cairo_arc(cr, x, y, 3.2, 0, 2 * kPi);
        }
      Set(cr, pal.pattern, 0.9);
      cairo_fill(cr);
      break;
    case 4:  // glass or metal: a long shine
      // The long curve on the left and the short one on the right are plain strokes in see-through
      // white, so the body colour still shows under the shine.
      cairo_move_to(cr, cx - 26, rim.y + 10);
      cairo_curve_to(cr, cx - 34, rim.y + span * 0.4, cx - 30, rim.y + span * 0.7, cx - 20, bottom - 10);
      cairo_set_line_width(cr, 7);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
      cairo_stroke(cr);
      cairo_move_to(cr, cx + 22, rim.y + 16);
      cairo_line_to(cr, cx + 24, rim.y + span * 0.3);
      cairo_set_line_width(cr, 3);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
      cairo_stroke(cr);
      break;
    case 5:  // a darker glaze running down from the rim
      cairo_move_to(cr, 0, rim.y);
      // The remainders give drips of uneven length that come out the same on every run. At x = 13
      // the handles go 26 + 6 and 26 + 8 below the rim. Each drip ends 14 below the rim, where the
      // next one starts.
      for (double x = 0; x <= kVaseW; x += 13)
        cairo_curve_to(cr, x + 3, rim.y + 26 + std::fmod(x * 7, 17), x + 10,
                       rim.y + 26 + std::fmod(x * 5, 19), x + 13, rim.y + 14);
      // Closes the shape over the top of the picture; the clip trims it back to the rim.
      cairo_line_to(cr, kVaseW, 0);
      cairo_line_to(cr, 0, 0);
      cairo_close_path(cr);
      Set(cr, pal.pattern, 0.75);
      cairo_fill(cr);
      break;
    default:
      break;
  }
  // The weave depends on the shape and not on the palette, so it is laid over whatever decoration
  // was just drawn.
  if (look.shape == VaseShape::Basket) {  // weave
    for (double y = rim.y + 6; y < bottom; y += 9) {
      for (double x = 0; x < kVaseW; x += 12) {
        // Since y grows by 9, y / 9 grows by one per row, and odd rows shift by half a strand. A
        // strand is 11 wide in a step of 12, leaving a thin gap.
        Ellipse(cr, x + (static_cast<int>(y / 9) % 2) * 6, y, 5.5, 3.2);
        Set(cr, Lighter(pal.body, 0.25), 0.8);
        cairo_fill_preserve(cr);
        Set(cr, pal.dark, 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      }
    }
  }
  // The clip has to end here, or the outer half of the outline below would be cut off.
  cairo_restore(cr);

  body();
  Set(cr, Darker(pal.dark, 0.35), 0.9);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // The near rim, lit.
  cairo_save(cr);
  // The rim is drawn once more over the dark outline, so that the near lip ends up light. The
  // scale is undone before stroking to keep the line even.
  cairo_translate(cr, cx, rim.y);
  cairo_scale(cr, rim.halfWidth, ry);
  cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
  cairo_restore(cr);
  Set(cr, pal.light, 1.0);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
}

// ---- greenery ------------------------------------------------------------------------

namespace {

// A leaf blade from (x0, y0) of given length along angle `a`, width w; with a midrib.
void Blade(cairo_t* cr, double x0, double y0, double a, double len, double w, Col fill, bool veins) {
  // Up to the restore, x runs along the blade and y across it. There is no scaling, so line widths
  // stay true. The path must be empty on entry, since the blade is added to whatever is there.
  cairo_save(cr);
  cairo_translate(cr, x0, y0);
  cairo_rotate(cr, a);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.3, -w, len * 0.75, -w * 0.8, len, 0);
  cairo_curve_to(cr, len * 0.75, w * 0.8, len * 0.3, w, 0, 0);
  cairo_close_path(cr);
  // The gradient is set up in the blade's own axes, so the light edge turns with the leaf rather
  // than staying at the top of the picture.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -w, 0, w);
  const Col l = Lighter(fill, 0.25), d = Darker(fill, 0.2);
  cairo_pattern_add_color_stop_rgb(g, 0, l.r, l.g, l.b);
  cairo_pattern_add_color_stop_rgb(g, 1, d.r, d.g, d.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  Set(cr, Darker(fill, 0.45));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  if (veins) {
    cairo_move_to(cr, 1, 0);
    cairo_line_to(cr, len * 0.92, 0);
    // Gives four pairs of side veins, at 0.25, 0.43, 0.61 and 0.79 of the length. The last pair
    // ends at 0.91, just short of the end of the midrib.
    for (double t = 0.25; t < 0.8; t += 0.18) {
      cairo_move_to(cr, len * t, 0);
      cairo_line_to(cr, len * (t + 0.12), -w * 0.55);
      cairo_move_to(cr, len * t, 0);
      cairo_line_to(cr, len * (t + 0.12), w * 0.55);
    }
    Set(cr, Lighter(fill, 0.45), 0.8);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// Leaves are numbered from 1 in groups of six that share a green: 1 to 6 take the first, 7 to 12
// the second, and 25 starts again with the first. PaintLeaf uses the remainder of the same
// division for the shape, so the two must keep the same group size.
Col LeafColour(int leaf) {
  static const uint32_t kGreens[4] = {0x4caf3c, 0x2e8b45, 0x7fa8a0, 0x8cc63a};
  return C(kGreens[((leaf - 1) / 6) % 4]);
}

}  // namespace

// Eleven fronds fan out from one foot, drawn from left to right so that later ones overlap earlier
// ones.
void PaintBase(cairo_t* cr) {
  const double fx = 140, fy = 176;
  const Col greens[3] = {C(0x2f7a3a), C(0x3f9040), C(0x4fa850)};
  for (int i = 0; i < 11; ++i) {
    // t runs from -1 to 1. The middle frond, i = 5, stands upright and is 150 long; the outer ones
    // lean 1.25 radians to the side and are 120 long.
    const double t = -1 + 2.0 * i / 10;
    const double a = -kPi / 2 + t * 1.25;
    const double len = 150 - std::abs(t) * 30;
    // Frond: a stem with paired leaflets.
    cairo_save(cr);
    cairo_translate(cr, fx, fy);
    cairo_rotate(cr, a);
    const Col g = greens[i % 3];
    // Leaflets shrink towards the tip. On the 150 long frond the first pair has w = 132 * 0.22 +
    // 4, about 33, and near the end w falls to little more than 4.
    for (double s = 18; s < len; s += 9) {
      const double w = (len - s) * 0.22 + 4;
      Blade(cr, s, 0, -0.9, w * 1.5, w * 0.35, g, false);
      Blade(cr, s, 0, 0.9, w * 1.5, w * 0.35, g, false);
    }
    // The stalk comes after the leaflets so that it covers the points where they join.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, len, 0);
    Set(cr, Darker(g, 0.3));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

void PaintStem(cairo_t* cr, int stem) {
  const Col c = C(StemColour(stem));
  const auto tips = StemTips(stem);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The first pass lays down every dark, wide stem and the second every light, narrow one. Done
  // stem by stem, the dark edge of one would cut across the light core of another. The difference
  // in width leaves an edge of 1 unit on either side.
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < tips.size(); ++i) {
      const Pt& t = tips[i];
      // Spreads the feet 2 units apart around the binding point. With five tips they run from 95
      // to 103.
      const double sx = 100 + (static_cast<double>(i) - tips.size() / 2.0) * 2.0;
      cairo_move_to(cr, sx, 198);
      // The first handle has the same x as the foot, so a stem leaves the bottom upright. The
      // second lies 50 below the tip and a third of the way in, which bends the stem outwards.
      cairo_curve_to(cr, sx, 150, t.x + (100 - t.x) * 0.35, t.y + 50, t.x, t.y);
      if (pass == 0) {
        Set(cr, Darker(c, 0.4));
        cairo_set_line_width(cr, 5.2);
      } else {
        Set(cr, c);
        cairo_set_line_width(cr, 3.2);
      }
      cairo_stroke(cr);
    }
  }
  // A few small leaves along the outer stems.
  for (std::size_t i = 0; i < tips.size(); i += 2) {
    const Pt& t = tips[i];
    // Lies 45 percent of the way from the tip towards the foot. A tip at (60, 40) puts the leaf at
    // about (78, 110).
    const double mx = t.x + (100 - t.x) * 0.45, my = t.y + (196 - t.y) * 0.45;
    // Leaves lean away from the middle, and a tip exactly at 100 counts as the right side.
    const double side = t.x < 100 ? -1 : 1;
    Blade(cr, mx, my, -kPi / 2 + side * 0.9, 20, 6, Lighter(c, 0.1), true);
  }
}

// The leaf lies on its side and grows to the right from its base at the left edge, so the base is
// the point to hold fixed when placing it. Leaf 9, for example, gives 8 % 6 = 2, a fern, in the
// second green.
void PaintLeaf(cairo_t* cr, int leaf) {
  const Col c = LeafColour(leaf);
  const double fx = 4, fy = 24;
  switch ((leaf - 1) % 6) {
    case 0:  // broad leaf
      Blade(cr, fx, fy, 0, 88, 17, c, true);
      break;
    case 1:  // long blade, curved
      cairo_move_to(cr, fx, fy);
      cairo_curve_to(cr, 40, 6, 70, 8, 92, 16);
      // The lower edge returns 4 units below the start, so closing the path gives the blade a
      // short blunt base.
      cairo_curve_to(cr, 70, 16, 40, 20, fx, fy + 4);
      cairo_close_path(cr);
      FillStroke(cr, c, Darker(c, 0.45), 1.2);
      cairo_move_to(cr, fx + 2, fy + 2);
      cairo_curve_to(cr, 40, 12, 70, 12, 90, 16);
      Set(cr, Lighter(c, 0.4), 0.8);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      break;
    case 2:  // fern frond
      // Pairs of leaflets get smaller along the frond: w is about 18 at the first pair and 4.3 at
      // the last, where s is 83.
      for (double s = 6; s < 86; s += 7) {
        const double w = (90 - s) * 0.18 + 3;
        Blade(cr, fx + s, fy, -1.0, w * 1.3, w * 0.35, c, false);
        Blade(cr, fx + s, fy, 1.0, w * 1.3, w * 0.35, c, false);
      }
      cairo_move_to(cr, fx, fy);
      cairo_line_to(cr, 92, fy);
      Set(cr, Darker(c, 0.35));
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
      break;
    case 3:  // round leaves on a stem
      cairo_move_to(cr, fx, fy);
      cairo_curve_to(cr, 30, fy - 4, 60, fy + 4, 90, fy - 2);
      Set(cr, Darker(c, 0.35));
      cairo_set_line_width(cr, 1.8);
      cairo_stroke(cr);
      // The leaves alternate above and below the stalk and shrink from 8 to 5.5 across.
      for (int i = 0; i < 6; ++i) {
        const double x = 16 + i * 13, y = fy + (i % 2 ? 9 : -9);
        Ellipse(cr, x, y, 8 - i * 0.5, 7 - i * 0.5);
        RadialFill(cr, x, y, 8, Lighter(c, 0.35), Darker(c, 0.1));
        Set(cr, Darker(c, 0.4));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      }
      break;
    case 4:  // heart-shaped leaf on a stalk
      cairo_move_to(cr, fx, fy);
      cairo_line_to(cr, 34, fy);
      Set(cr, Darker(c, 0.35));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      cairo_move_to(cr, 34, fy);
      // The handles at x = 30 lie behind the point where the stalk joins, which makes the two
      // lobes bulge back around it.
      cairo_curve_to(cr, 30, 2, 64, -2, 92, fy);
      cairo_curve_to(cr, 64, 50, 30, 46, 34, fy);
      cairo_close_path(cr);
      FillStroke(cr, c, Darker(c, 0.45), 1.3);
      cairo_move_to(cr, 34, fy);
      cairo_line_to(cr, 88, fy);
      Set(cr, Lighter(c, 0.45), 0.8);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      break;
    default:  // sprig of small leaves
      cairo_move_to(cr, fx, fy);
      cairo_line_to(cr, 88, fy);
      Set(cr, Darker(c, 0.35));
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
      for (int i = 0; i < 5; ++i) {
        const double x = 18 + i * 15;
        // The lower leaf sits 6 units further along than the upper one, so the pairs are
        // staggered; one last leaf after the loop finishes the tip.
        Blade(cr, x, fy, -0.7, 18, 5, c, false);
        Blade(cr, x + 6, fy, 0.7, 18, 5, c, false);
      }
      Blade(cr, 84, fy, 0, 12, 4, c, false);
      break;
  }
}

// ---- flowers -------------------------------------------------------------------------

void PaintFlower(cairo_t* cr, int number, int frame) {
  // Shape and colours come from the flower number, while the frame changes just the pose. The
  // bloom is centred at (32, 32), and a radius of 29 leaves a small margin within 64 units.
  const FlowerLook look = FlowerLookOf(number);
  const Col pet = C(look.petal), dark = C(look.petalDark), ctr = C(look.centre);
  const double cx = 32, cy = 32;
  cairo_save(cr);
  // Frame 1 is the bloom turned a little, frame 2 half open.
  double R = 29;
  if (frame == 1) {
    // Moving the centre to the origin and back keeps the bloom in place while it is turned and
    // flattened to 78 percent. The transform stays on for the whole drawing, so the lines are
    // flattened too.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.25);
    cairo_scale(cr, 1.0, 0.78);
    cairo_translate(cr, -cx, -cy);
  } else if (frame == 2) {
    // The half open bloom is smaller, and the shapes below also read the open flag to use fewer,
    // shorter or tighter petals.
    R = 21;
  }
  const bool open = frame != 2;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // There is no default, so a shape without a case leaves the picture empty.
  switch (look.shape) {
    case FlowerShape::Rose: {
      const int outer = open ? 6 : 4;
      for (int i = 0; i < outer; ++i) {
        const double a = i * 2 * kPi / outer + 0.3;
        cairo_new_path(cr);
        // The outer petals are overlapping discs that reach 0.42 + 0.52 = 0.94 of the radius.
        // Their gradient is centred on the bloom and not on the disc, so together they darken
        // towards the rim.
        cairo_arc(cr, cx + std::cos(a) * R * 0.42, cy + std::sin(a) * R * 0.42, R * 0.52, 0, 2 * kPi);
        RadialFill(cr, cx, cy, R, Lighter(pet, 0.25), dark);
        Set(cr, Darker(dark, 0.3), 0.9);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
      }
      cairo_new_path(cr);
      cairo_arc(cr, cx, cy, R * 0.55, 0, 2 * kPi);
      RadialFill(cr, cx, cy, R * 0.55, Lighter(pet, 0.15), Darker(pet, 0.1));
      // RadialFill kept the disc's outline, which must go before the spiral starts.
      cairo_new_path(cr);
      // The spiral of the inner petals.
      for (double t = 0; t < 5.5 * kPi; t += 0.15) {
        const double r = R * 0.5 * (1 - t / (6 * kPi));
        const double x = cx + std::cos(t) * r, y = cy + std::sin(t) * r;
        if (t == 0)
          cairo_move_to(cr, x, y);
        else
          cairo_line_to(cr, x, y);
      }
      Set(cr, Darker(dark, 0.15), 0.9);
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
      break;
    }
    case FlowerShape::Tulip: {
      const double h = open ? R * 1.7 : R * 1.4, w = open ? R * 0.95 : R * 0.7;
      const double top = cy - h / 2, base = cy + h / 2;
      // The two side petals come first so that the middle petal, drawn after the loop, lies over
      // both.
      for (int side : {-1, 1}) {
        cairo_move_to(cr, cx, base);
        cairo_curve_to(cr, cx + side * w * 1.1, base - h * 0.2, cx + side * w * 1.05, top + h * 0.15,
                       cx + side * w * 0.55, top);
        cairo_curve_to(cr, cx + side * w * 0.4, top + h * 0.3, cx + side * w * 0.1, top + h * 0.35, cx,
                       top + h * 0.3);
        cairo_close_path(cr);
        RadialFill(cr, cx + side * w * 0.4, cy, R, Lighter(pet, 0.2), dark);
        Set(cr, Darker(dark, 0.3));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
      }
      cairo_move_to(cr, cx, base);
      cairo_curve_to(cr, cx - w * 0.6, base - h * 0.3, cx - w * 0.5, top + h * 0.1, cx, top - 2);
      cairo_curve_to(cr, cx + w * 0.5, top + h * 0.1, cx + w * 0.6, base - h * 0.3, cx, base);
      RadialFill(cr, cx, cy - 4, R, Lighter(pet, 0.35), pet);
      Set(cr, Darker(dark, 0.3));
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      break;
    }
    case FlowerShape::Daisy:
    case FlowerShape::Sunflower:
    case FlowerShape::Cosmos:
    case FlowerShape::Chrysanthemum: {
      // These four flowers share one routine of petal rings around a disc and differ in the
      // numbers chosen here.
      const bool sun = look.shape == FlowerShape::Sunflower;
      const bool cosmos = look.shape == FlowerShape::Cosmos;
      const bool mum = look.shape == FlowerShape::Chrysanthemum;
      const int layers = mum ? 3 : (sun ? 2 : 1);
      for (int layer = 0; layer < layers; ++layer) {
        // A chrysanthemum has rings of 22, 18 and 14 petals with lengths of 0.95, 0.73 and 0.51 R.
        // The others keep the same count in each ring: 18, 8 or 14.
        const int n = mum ? 22 - layer * 4 : (sun ? 18 : (cosmos ? 8 : 14));
        // Closing shortens the petals on top of the smaller R: a daisy petal drops from 29 * 0.75
        // = 21.8 to 21 * 0.75 * 0.7 = 11.
        const double len = R * (mum ? 0.95 - layer * 0.22 : (sun ? 0.68 : 0.75)) * (open ? 1 : 0.7);
        const double wid = cosmos ? R * 0.26 : (mum ? R * 0.08 : R * 0.12);
        // Petals start inside the disc radius used further down, 0.32 R against 0.36 R for the
        // sunflower and 0.15 R against 0.22 R for daisy and cosmos, so the disc hides their roots.
        const double inner = sun ? R * 0.32 : R * 0.15;
        for (int i = 0; i < n; ++i) {
          // Each further layer turns by half a petal of its own ring; in the sunflower this fills
          // the gaps of the ring below.
          const double a = (i + layer * 0.5) * 2 * kPi / n;
          Petal(cr, cx, cy, a, inner, len, wid, cosmos ? 1.0 : 0.3);
          // Just the lowest ring fades to the dark petal colour. Those above stay lighter, which
          // sets them apart from it.
          RadialFill(cr, cx, cy, R, Lighter(pet, 0.2 + layer * 0.1), layer ? pet : dark);
          Set(cr, Darker(dark, 0.25), 0.85);
          cairo_set_line_width(cr, 0.8);
          cairo_stroke(cr);
        }
      }
      if (!mum) {
        const double cr0 = sun ? R * 0.36 : R * 0.22;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, cr0, 0, 2 * kPi);
        RadialFill(cr, cx, cy, cr0, Lighter(ctr, 0.3), Darker(ctr, 0.3));
        Set(cr, Darker(ctr, 0.5));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        for (int i = 0; i < 10; ++i) {
          // A turn of 2.4 radians is close to the golden angle, and the square root spreads the
          // seeds evenly over the area. They stay within 0.6 of the disc radius.
          const double a = i * 2.4, r = cr0 * 0.6 * std::sqrt((i + 0.5) / 10.0);
          cairo_new_path(cr);
          cairo_arc(cr, cx + std::cos(a) * r, cy + std::sin(a) * r, 1.1, 0, 2 * kPi);
          Set(cr, Darker(ctr, 0.45), 0.8);
          cairo_fill(cr);
        }
      } else {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, R * 0.2, 0, 2 * kPi);
        RadialFill(cr, cx, cy, R * 0.2, Lighter(pet, 0.4), ctr);
        // Nothing strokes this centre, so its kept path has to be dropped here.
        cairo_new_path(cr);
      }
      break;
    }
    case FlowerShape::Lily: {
      for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3 - kPi / 2 + (i % 2) * 0.0;
        // The petal starts 2 units out and ends at about 30.4 when open, just inside the picture.
        Petal(cr, cx, cy, a, 2, R * (open ? 0.98 : 0.7), R * 0.24, 0.1);
        RadialFill(cr, cx, cy, R, Lighter(pet, 0.3), dark);
        Set(cr, Darker(dark, 0.3));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // midline and spots
        cairo_move_to(cr, cx + std::cos(a) * 4, cy + std::sin(a) * 4);
        cairo_line_to(cr, cx + std::cos(a) * R * 0.6, cy + std::sin(a) * R * 0.6);
        Set(cr, dark, 0.7);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
      }
      for (int i = 0; i < 6; ++i) {
        // The stamens are turned 30 degrees from the petals and so fall between them. They have
        // their own loop because all six petals must be down first.
        const double a = i * kPi / 3 - kPi / 3;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * R * 0.45, cy + std::sin(a) * R * 0.45);
        Set(cr, C(0x9a8a30));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_arc(cr, cx + std::cos(a) * R * 0.45, cy + std::sin(a) * R * 0.45, 2, 0, 2 * kPi);
        Set(cr, ctr);
        cairo_fill(cr);
      }
      break;
    }
    case FlowerShape::Carnation:
    case FlowerShape::Peony: {
      const bool peony = look.shape == FlowerShape::Peony;
      const int rings = 3;
      // The rings are drawn from the largest to the smallest, at 1.0, 0.73 and 0.46 of the radius,
      // and get lighter inwards. Drawing them the other way round would hide the inner ones.
      for (int ring = 0; ring < rings; ++ring) {
        const double rr = R * (1.0 - ring * 0.27) * (open ? 1 : 0.8);
        const int n = peony ? 7 - ring : 18;
        if (peony) {
          for (int i = 0; i < n; ++i) {
            const double a = i * 2 * kPi / n + ring * 0.4;
            cairo_new_path(cr);
            cairo_arc(cr, cx + std::cos(a) * rr * 0.45, cy + std::sin(a) * rr * 0.45, rr * 0.5, 0, 2 * kPi);
            RadialFill(cr, cx, cy, rr, Lighter(pet, 0.3 + ring * 0.1), ring ? pet : dark);
            Set(cr, Darker(dark, 0.2), 0.7);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
          }
        } else {
          cairo_new_path(cr);
          // Traces a toothed edge by alternating between the full radius and 0.84 of it. The point
          // at i = 36 has gone round by 2 pi and meets the start.
          for (int i = 0; i <= n * 2; ++i) {
            const double a = i * kPi / n + ring * 0.2;
            const double r = rr * (i % 2 ? 0.84 : 1.0);
            const double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
            if (i == 0)
              cairo_move_to(cr, x, y);
            else
              cairo_line_to(cr, x, y);
          }
          cairo_close_path(cr);
          RadialFill(cr, cx, cy, rr, Lighter(pet, 0.2 + ring * 0.12), ring ? pet : dark);
          Set(cr, Darker(dark, 0.25), 0.9);
          cairo_set_line_width(cr, 1);
          cairo_stroke(cr);
        }
      }
      if (peony) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, R * 0.16, 0, 2 * kPi);
        Set(cr, ctr);
        cairo_fill(cr);
      }
      break;
    }
    case FlowerShape::Hydrangea: {
      for (int i = 0; i < 19; ++i) {
        // Florets follow the golden angle with square root spacing, which packs them evenly. In
        // the open bloom the outermost lies at about 22.3, and its petals of 6.5 bring it to 28.8,
        // within R.
        const double a = i * 2.39996, r = R * 0.78 * std::sqrt((i + 0.5) / 19.0) * (open ? 1 : 0.8);
        const double fx = cx + std::cos(a) * r, fy = cy + std::sin(a) * r;
        // Steps through three shades, up to halfway to the dark colour, so that neighbouring
        // florets can be told apart.
        const Col fc = Mix(pet, dark, (i % 3) * 0.25);
        for (int k = 0; k < 4; ++k) {
          Petal(cr, fx, fy, a + k * kPi / 2, 0, 6.5, 3.6, 1.0);
          RadialFill(cr, fx, fy, 7, Lighter(fc, 0.4), fc);
          Set(cr, Darker(dark, 0.3), 0.7);
          cairo_set_line_width(cr, 0.7);
          cairo_stroke(cr);
        }
        cairo_new_path(cr);
        cairo_arc(cr, fx, fy, 1.2, 0, 2 * kPi);
        Set(cr, ctr);
        cairo_fill(cr);
      }
      break;
    }
    case FlowerShape::Poppy: {
      const int n = 4;
      for (int i = 0; i < n; ++i) {
        const double a = i * 2 * kPi / n + 0.4;
        cairo_new_path(cr);
        // The four broad discs reach the full radius when open and 0.85 of it when half open.
        cairo_arc(cr, cx + std::cos(a) * R * 0.4, cy + std::sin(a) * R * 0.4, R * (open ? 0.6 : 0.45), 0,
                  2 * kPi);
        RadialFill(cr, cx, cy, R, Lighter(pet, 0.25), dark);
        Set(cr, Darker(dark, 0.35), 0.9);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
      }
      cairo_new_path(cr);
      cairo_arc(cr, cx, cy, R * 0.22, 0, 2 * kPi);
      Set(cr, ctr);
      cairo_fill(cr);
      for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * kPi / 14;
        cairo_new_path(cr);
        // The dots sit at 0.3 R, clear of the centre disc at 0.22 R, so they read as a ring of
        // their own.
        cairo_arc(cr, cx + std::cos(a) * R * 0.3, cy + std::sin(a) * R * 0.3, 1.3, 0, 2 * kPi);
        Set(cr, Darker(ctr, 0.2));
        cairo_fill(cr);
      }
      break;
    }
  }
  // The path is not part of what save and restore handle, so a leftover outline would otherwise
  // join the caller's next shape.
  cairo_new_path(cr);
  cairo_restore(cr);
}

// ---- ornaments -----------------------------------------------------------------------

namespace {

// Each handle shares its x with the nearer end, so the wire leaves the foot and reaches the tip
// upright, with a bend in between.
void Wire(cairo_t* cr, double x0, double y0, double x1, double y1, Col c, double w = 1.2) {
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x0, (y0 + y1) / 2, x1, (y0 + y1) / 2, x1, y1);
  Set(cr, c);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

// Starts a new path itself, so it can follow any drawing, and ends with a stroke that leaves the
// path empty.
void Dot(cairo_t* cr, double x, double y, double r, Col fill, Col line) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  RadialFill(cr, x, y, r, Lighter(fill, 0.5), fill);
  Set(cr, line, 0.8);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

}  // namespace

void PaintOrnament(cairo_t* cr, int ornament) {
  const double bx = 32, by = 60;  // the sprigs spring from the bottom middle
  const Col stem = C(0x5a8a3a);
  struct Tip {
    double x, y;
  };
  std::vector<Tip> tips;
  for (int i = 0; i < 9; ++i) {
    // The fan spans 1.2 radians to either side of upright, and the lengths cycle through 30, 37
    // and 44 before the factor of 0.9. The angles are measured from a point 14 above the foot. For
    // i = 4 the tip is at (32, 60 - 14 - 33.3), about (32, 12.7).
    const double a = -kPi / 2 + (i - 4) * 0.3;
    const double l = 30 + (i % 3) * 7;
    tips.push_back({bx + std::cos(a) * l * 0.9, by - 14 + std::sin(a) * l * 0.9});
  }
  // Called before the tips are decorated, so that the balls and petals cover the wire ends.
  auto wires = [&](Col c, double w) {
    for (const Tip& t : tips) Wire(cr, bx, by, t.x, t.y, c, w);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (ornament) {
    case 1:  // baby's breath
      wires(stem, 1.0);
      // The remainder and the quotient of k by 2 place the four dots in a small square around the
      // tip.
      for (const Tip& t : tips)
        for (int k = 0; k < 4; ++k)
          Dot(cr, t.x + (k % 2) * 4 - 2, t.y + (k / 2) * 4 - 2, 2.4, C(0xffffff), C(0xc8d0d8));
      break;
    case 2:  // red berries
      wires(C(0x6a4a2a), 1.3);
      for (const Tip& t : tips) Dot(cr, t.x, t.y, 4, C(0xd8202a), C(0x801018));
      break;
    case 3:  // wax flowers
      wires(stem, 1.1);
      for (const Tip& t : tips) {
        for (int k = 0; k < 5; ++k) {
          Petal(cr, t.x, t.y, k * 2 * kPi / 5, 0, 5, 2.6, 1.0);
          RadialFill(cr, t.x, t.y, 5, C(0xffffff), C(0xf4a0c0));
          // RadialFill keeps the petal and no stroke follows, so without this the next petal would
          // be filled together with the ones before.
          cairo_new_path(cr);
        }
        Dot(cr, t.x, t.y, 1.3, C(0xc03060), C(0xc03060));
      }
      break;
    case 4:  // pearl sprays
      wires(C(0xb0b0b8), 1.0);
      for (const Tip& t : tips) Dot(cr, t.x, t.y, 3.2, C(0xf8f4ee), C(0xb0a8a0));
      break;
    case 5:  // golden curls
      for (int i = 0; i < 5; ++i) {
        // The curls hang free and use neither the shared tips nor the wires. Each unrolls from
        // radius 1 to about 10 while sinking, which stretches the spiral downwards.
        const double ox = 12 + i * 10, oy = 20 + (i % 2) * 12;
        cairo_new_path(cr);
        for (double t = 0; t < 4 * kPi; t += 0.2) {
          const double r = 1 + t * 0.75;
          const double x = ox + std::cos(t) * r, y = oy + std::sin(t) * r + t * 1.5;
          if (t == 0)
            cairo_move_to(cr, x, y);
          else
            cairo_line_to(cr, x, y);
        }
        Set(cr, C(0xe0b030));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
      }
      break;
    case 6:  // lavender spikes
      for (int i = 0; i < 5; ++i) {
        const double a = -kPi / 2 + (i - 2) * 0.22;
        const double tx = bx + std::cos(a) * 54, ty = by + std::sin(a) * 54;
        Wire(cr, bx, by, tx, ty, stem, 1.2);
        for (int k = 0; k < 7; ++k) {
          // Florets sit from 0.45 to 0.93 of the stalk and shade darker towards the top. The extra
          // quarter turn in the ellipse's angle lines its longer axis up with the stalk.
          const double t = 0.45 + k * 0.08;
          Ellipse(cr, bx + (tx - bx) * t, by + (ty - by) * t, 2.2, 3.2, a + kPi / 2);
          Set(cr, Mix(C(0x9a70d8), C(0x6a40a8), k / 7.0));
          cairo_fill(cr);
        }
      }
      break;
    case 7:  // little hearts on wires
      wires(C(0xb0b0b8), 1.0);
      for (const Tip& t : tips) {
        cairo_new_path(cr);
        cairo_move_to(cr, t.x, t.y + 3.5);
        cairo_curve_to(cr, t.x - 6, t.y - 1, t.x - 3, t.y - 6, t.x, t.y - 2.5);
        cairo_curve_to(cr, t.x + 3, t.y - 6, t.x + 6, t.y - 1, t.x, t.y + 3.5);
        FillStroke(cr, C(0xff5a8a), C(0xb02050), 0.8);
      }
      break;
    case 8:  // silver stars
      wires(C(0xa0a0b0), 1.0);
      for (const Tip& t : tips) {
        cairo_new_path(cr);
        // Ten corners alternate between radius 5 and 2.2, starting straight up, to make a
        // five-pointed star.
        for (int k = 0; k < 10; ++k) {
          const double a = -kPi / 2 + k * kPi / 5, r = k % 2 ? 2.2 : 5;
          const double x = t.x + std::cos(a) * r, y = t.y + std::sin(a) * r;
          if (k == 0)
            cairo_move_to(cr, x, y);
          else
            cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        FillStroke(cr, C(0xe8eef8), C(0x8890a8), 0.8);
      }
      break;
    // Takes every number without a case of its own, not just the one after 8.
    default:  // golden rod sprays
      wires(stem, 1.1);
      for (const Tip& t : tips)
        for (int k = 0; k < 6; ++k)
          Dot(cr, t.x + std::sin(k * 1.7) * 4, t.y + k * 1.6 - 4, 1.8, C(0xffd21a), C(0xc09000));
      break;
  }
}

// ---- accessories ---------------------------------------------------------------------

void PaintAccessory(const artgen::Canvas& canvas, int id) {
  const AccssLook look = AccssLookOf(id);
  cairo_t* cr = canvas.cr();
  // The outline is the colour darkened; white and silver ones get a warm mauve instead, so
  // they still stand out on the white boxes and balloons of the accessories window.
  const Col c = C(look.colour);
  // Weighs the channels by how bright they look, green most. White gives 1.0, and pure yellow
  // gives 0.89 and counts as pale too, while pure red gives 0.3 and keeps its own darkened
  // outline.
  const bool pale = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b > 0.75;
  const Col d = pale ? C(0x8a6a84) : Darker(c, 0.35);
  // Join and cap are set without a save, so they are still in force on the canvas after this
  // returns.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (look.kind) {
    case AccssKind::Butterfly: {
      // A florist's butterfly: four sheer wings with dots, a slim body and feelers, wired
      // onto a thin pick that goes down into the bouquet (on the vase it sits on a clip).
      if (!look.onVase) {
        cairo_move_to(cr, 32, 44);
        cairo_curve_to(cr, 31, 52, 34, 56, 33, 63);
        Set(cr, C(0x8a8a9a));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
      }
      // The upper and the lower wing of one side. Multiplying the offset and the angle by side
      // mirrors them for the other.
      const struct {
        double angle, rx, ry, ox, oy;
      } wings[2] = {{-0.55, 14, 10, 13, -9}, {0.45, 9.5, 7.5, 10, 7}};
      for (int side : {-1, 1})
        for (const auto& w : wings) {
          cairo_new_path(cr);
          Ellipse(cr, 32 + side * w.ox, 29 + w.oy, w.rx, w.ry, side * w.angle);
          RadialFill(cr, 32 + side * w.ox, 29 + w.oy, w.rx, Lighter(c, 0.65), c, 0.92);
          Set(cr, d);
          cairo_set_line_width(cr, 1.5);
          cairo_stroke(cr);
          cairo_new_path(cr);
          Ellipse(cr, 32 + side * (w.ox + 3), 29 + w.oy, w.rx * 0.28, w.ry * 0.28);
          Set(cr, Lighter(c, 0.85));
          cairo_fill(cr);
        }
      // A vein line along each upper wing.
      for (int side : {-1, 1}) {
        cairo_move_to(cr, 32 + side * 2, 27);
        cairo_curve_to(cr, 32 + side * 8, 20, 32 + side * 16, 16, 32 + side * 22, 15);
        Set(cr, d, 0.45);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
      }
      cairo_new_path(cr);
      Ellipse(cr, 32, 30, 2.8, 12);
      FillStroke(cr, C(0x4a3a4a), C(0x2a1a2a), 1.0);
      for (int side : {-1, 1}) {
        cairo_move_to(cr, 32 + side, 19);
        cairo_curve_to(cr, 32 + side * 3, 11, 32 + side * 7, 8, 32 + side * 9, 9);
        Set(cr, C(0x2a1a2a));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_arc(cr, 32 + side * 9, 9, 1.6, 0, 2 * kPi);
        // The source colour is still the one set for the feeler, so its tip matches.
        cairo_fill(cr);
      }
      break;
    }
    case AccssKind::Lace: {
      // A round of ivory lace: a scalloped edge with a ring of eyelets and a fine net, a
      // pleated satin ring in the accessory's colour and a small heart in the middle.
      const Col ivory = C(0xfffaf0), lace = C(0xb8a890);
      cairo_new_path(cr);
      const int scallops = 16;
      for (int k = 0; k < scallops; ++k) {
        const double a0 = k * 2 * kPi / scallops, a1 = (k + 1) * 2 * kPi / scallops, am = (a0 + a1) / 2;
        const double r = 27;
        // Just the first scallop moves the pen; the others continue from it, so the edge is one
        // closed shape that can be filled.
        if (k == 0) cairo_move_to(cr, 32 + std::cos(a0) * r, 32 + std::sin(a0) * r);
        cairo_curve_to(cr, 32 + std::cos(a0 + 0.05) * (r + 5), 32 + std::sin(a0 + 0.05) * (r + 5),
                       32 + std::cos(am) * (r + 6), 32 + std::sin(am) * (r + 6), 32 + std::cos(a1) * r,
                       32 + std::sin(a1) * r);
      }
      cairo_close_path(cr);
      FillStroke(cr, ivory, lace, 1.2);
      // The net: a fine radial web between the edge and the ring.
      for (int k = 0; k < 24; ++k) {
        const double a = k * 2 * kPi / 24;
        cairo_move_to(cr, 32 + std::cos(a) * 17, 32 + std::sin(a) * 17);
        cairo_line_to(cr, 32 + std::cos(a) * 27, 32 + std::sin(a) * 27);
      }
      // The ring joins the spokes in one path, with no line leading to it. A single stroke of the
      // see-through colour keeps the crossings from turning darker.
      cairo_new_sub_path(cr);
      cairo_arc(cr, 32, 32, 22, 0, 2 * kPi);
      Set(cr, lace, 0.55);
      cairo_set_line_width(cr, 0.7);
      cairo_stroke(cr);
      for (int k = 0; k < scallops; ++k) {
        // The half step puts each eyelet in the middle of its scallop.
        const double a = (k + 0.5) * 2 * kPi / scallops;
        cairo_new_path(cr);
        cairo_arc(cr, 32 + std::cos(a) * 27.5, 32 + std::sin(a) * 27.5, 1.6, 0, 2 * kPi);
        Set(cr, lace);
        cairo_fill(cr);
      }
      // A satin ring threaded through the lace.
      cairo_new_path(cr);
      // One circle is stroked three times, each time narrower: the dark line leaves an edge of 1
      // unit on both sides and the last stroke adds a gleam. The first two must preserve the path
      // for the next.
      cairo_arc(cr, 32, 32, 15, 0, 2 * kPi);
      Set(cr, d);
      cairo_set_line_width(cr, 6.5);
      cairo_stroke_preserve(cr);
      Set(cr, c);
      cairo_set_line_width(cr, 4.5);
      cairo_stroke_preserve(cr);
      Set(cr, Lighter(c, 0.55), 0.8);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      cairo_move_to(cr, 32, 41);
      cairo_curve_to(cr, 20, 33, 23, 21, 32, 27);
      cairo_curve_to(cr, 41, 21, 44, 33, 32, 41);
      cairo_close_path(cr);
      RadialFill(cr, 30, 30, 11, Lighter(c, 0.45), c);
      Set(cr, d);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      break;
    }
    case AccssKind::Card: {
      // A little greeting card with a border, a heart and two lines of writing: among the
      // blooms it stands in the fork of a clear pick, on the vase it hangs from a cord.
      if (look.onVase) {
        // The cord, like the pick in the other branch, is drawn before the card, which then covers
        // its lower ends.
        cairo_move_to(cr, 20, 14);
        cairo_curve_to(cr, 24, 2, 40, 2, 44, 12);
        Set(cr, C(0xc8a070));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
      } else {
        cairo_move_to(cr, 31, 44);
        cairo_line_to(cr, 33, 63);
        Set(cr, C(0x9ab8c0), 0.9);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        cairo_move_to(cr, 28, 46);
        cairo_line_to(cr, 31, 44);
        cairo_line_to(cr, 35, 46);
        Set(cr, C(0x7a98a0));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
      }
      cairo_save(cr);
      // Up to the restore the card is drawn around its own middle, so the small tilt applies to
      // the border, heart and writing alike.
      cairo_translate(cr, 32, 26);
      cairo_rotate(cr, -0.12);
      cairo_rectangle(cr, -21, -17, 42, 32);
      cairo_pattern_t* g = cairo_pattern_create_linear(0, -17, 0, 15);
      const Col top = Lighter(c, 0.85), bottom = Lighter(c, 0.6);
      cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
      cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
      cairo_set_source(cr, g);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(g);
      Set(cr, d);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      cairo_rectangle(cr, -17.5, -13.5, 35, 25);
      Set(cr, c, 0.8);
      cairo_set_line_width(cr, 1.0);
      cairo_stroke(cr);
      cairo_move_to(cr, -7, 1);
      cairo_curve_to(cr, -15, -5, -12, -12, -7, -8);
      cairo_curve_to(cr, -2, -12, 1, -5, -7, 1);
      cairo_close_path(cr);
      FillStroke(cr, c, d, 1.0);
      for (int k = 0; k < 2; ++k) {
        cairo_move_to(cr, 1, -7 + k * 6);
        cairo_curve_to(cr, 5, -9 + k * 6, 9, -5 + k * 6, 13, -7 + k * 6);
        Set(cr, d, 0.75);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
      }
      cairo_restore(cr);
      break;
    }
    case AccssKind::Glitter: {
      // A spray of fine wires fanning out of one foot, each tipped with a glitter ball, and
      // a few four-pointed twinkles in the accessory's colour.
      const Col silver = C(0xc0c4d0);
      for (int k = 0; k < 7; ++k) {
        const double a = -kPi / 2 + (k - 3) * 0.21;
        // The lengths alternate between 38 and 47, so neighbouring balls do not collide. The
        // middle wire, k = 3, ends at (32, 13).
        const double len = 38 + (k % 2) * 9;
        const double tx = 32 + std::cos(a) * len, ty = 60 + std::sin(a) * len;
        Wire(cr, 32, 60, tx, ty, C(0x9aa0b0), 1.3);
        // Balls 1 and 4 are silver with a matching outline; the others take the accessory's
        // colour.
        Dot(cr, tx, ty, 4.6 - (k % 2) * 1.0, k % 3 == 1 ? silver : c, k % 3 == 1 ? C(0x7880a0) : d);
        for (int g2 = 1; g2 <= 3; ++g2) {
          const double t = 0.45 + g2 * 0.12;
          cairo_new_path(cr);
          // The specks lie at 0.57, 0.69 and 0.81 of the straight line to the tip. The sine moves
          // them up to 2 units sideways, the same way on every run.
          cairo_arc(cr, 32 + (tx - 32) * t + std::sin(k + g2) * 2, 60 + (ty - 60) * t, 1.4, 0, 2 * kPi);
          Set(cr, Lighter(c, 0.3), 0.9);
          cairo_fill(cr);
        }
      }
      // Each entry is the centre x, the centre y and the reach of a twinkle.
      const double twinkles[3][3] = {{12, 20, 7}, {52, 16, 6}, {22, 6, 4.5}};
      for (const auto& t : twinkles) {
        cairo_new_path(cr);
        cairo_move_to(cr, t[0], t[1] - t[2]);
        // Both handles sit 1 unit from the centre, which pulls the sides in and leaves four sharp
        // points.
        cairo_curve_to(cr, t[0] + 1, t[1] - 1, t[0] + 1, t[1] - 1, t[0] + t[2], t[1]);
        cairo_curve_to(cr, t[0] + 1, t[1] + 1, t[0] + 1, t[1] + 1, t[0], t[1] + t[2]);
        cairo_curve_to(cr, t[0] - 1, t[1] + 1, t[0] - 1, t[1] + 1, t[0] - t[2], t[1]);
        cairo_curve_to(cr, t[0] - 1, t[1] - 1, t[0] - 1, t[1] - 1, t[0], t[1] - t[2]);
        FillStroke(cr, C(0xffffff), d, 0.8);
      }
      break;
    }
    case AccssKind::Rosette: {
      // A pleated satin rosette: two notched tails, a ring of pleats in the accessory's
      // colour, a white inner ring and a covered button.
      for (int side : {-1, 1}) {
        cairo_move_to(cr, 32 + side * 3, 36);
        cairo_line_to(cr, 32 + side * 15, 62);
        // This corner lies higher than its two neighbours and cuts the notch into the tail's end.
        // The tails come first so the pleats can cover their tops.
        cairo_line_to(cr, 32 + side * 10, 57);
        cairo_line_to(cr, 32 + side * 6, 63);
        cairo_line_to(cr, 32 - side * 4, 38);
        cairo_close_path(cr);
        FillStroke(cr, Darker(c, 0.12), d, 1.3);
      }
      const int pleats = 14;
      cairo_new_path(cr);
      for (int k = 0; k < pleats; ++k) {
        const double a0 = k * 2 * kPi / pleats, a1 = (k + 1) * 2 * kPi / pleats;
        const double r = 20;
        if (k == 0) cairo_move_to(cr, 32 + std::cos(a0) * r, 29 + std::sin(a0) * r);
        // Each pleat goes out to 24.5 at its middle and back to 20, giving a toothed edge.
        cairo_line_to(cr, 32 + std::cos((a0 + a1) / 2) * (r + 4.5), 29 + std::sin((a0 + a1) / 2) * (r + 4.5));
        cairo_line_to(cr, 32 + std::cos(a1) * r, 29 + std::sin(a1) * r);
      }
      cairo_close_path(cr);
      RadialFill(cr, 32, 29, 25, Lighter(c, 0.45), c);
      Set(cr, d);
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
      for (int k = 0; k < pleats; ++k) {
        // The creases run towards the outer points, from the edge of the white ring at 13 to just
        // short of the rim.
        const double a = (k + 0.5) * 2 * kPi / pleats;
        cairo_move_to(cr, 32 + std::cos(a) * 13, 29 + std::sin(a) * 13);
        cairo_line_to(cr, 32 + std::cos(a) * 23, 29 + std::sin(a) * 23);
      }
      Set(cr, d, 0.4);
      cairo_set_line_width(cr, 0.9);
      cairo_stroke(cr);
      cairo_new_path(cr);
      cairo_arc(cr, 32, 29, 13, 0, 2 * kPi);
      FillStroke(cr, C(0xfffaf0), Darker(Lighter(c, 0.4), 0.3), 1.3);
      cairo_new_path(cr);
      cairo_arc(cr, 32, 29, 9, 0, 2 * kPi);
      RadialFill(cr, 32, 29, 9, Lighter(c, 0.6), c);
      Set(cr, d);
      cairo_set_line_width(cr, 1.3);
      cairo_stroke(cr);
      cairo_new_path(cr);
      Ellipse(cr, 29, 25, 3, 2, -0.6);
      Set(cr, C(0xffffff), 0.8);
      cairo_fill(cr);
      break;
    }
    case AccssKind::Bow:
      for (int side : {-1, 1}) {
        // tails
        cairo_move_to(cr, 32, 34);
        cairo_line_to(cr, 32 + side * 14, 58);
        cairo_line_to(cr, 32 + side * 6, 54);
        cairo_line_to(cr, 32 + side * 2, 36);
        cairo_close_path(cr);
        FillStroke(cr, Darker(c, 0.1), d, 1.3);
        // loop
        cairo_move_to(cr, 32, 30);
        cairo_curve_to(cr, 32 + side * 10, 6, 32 + side * 32, 12, 32 + side * 28, 28);
        cairo_curve_to(cr, 32 + side * 26, 42, 32 + side * 10, 40, 32, 30);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 10, 0, 42);
        const Col l = Lighter(c, 0.35);
        cairo_pattern_add_color_stop_rgb(g, 0, l.r, l.g, l.b);
        cairo_pattern_add_color_stop_rgb(g, 1, c.r, c.g, c.b);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        Set(cr, d);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
      }
      // The knot is drawn last, over the place where loops and tails meet.
      Ellipse(cr, 32, 31, 6, 7);
      FillStroke(cr, Lighter(c, 0.15), d, 1.4);
      break;
    case AccssKind::Tag: {
      cairo_move_to(cr, 18, 6);
      cairo_curve_to(cr, 24, 14, 26, 18, 24, 22);
      Set(cr, C(0xc8a070));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      cairo_save(cr);
      cairo_translate(cr, 32, 36);
      cairo_rotate(cr, 0.18);
      cairo_move_to(cr, -18, -14);
      cairo_line_to(cr, 12, -14);
      cairo_line_to(cr, 20, 0);
      cairo_line_to(cr, 12, 14);
      cairo_line_to(cr, -18, 14);
      cairo_close_path(cr);
      FillStroke(cr, Lighter(c, 0.7), d, 1.5);
      cairo_new_path(cr);
      // The hole is a spot painted in the outline colour; nothing is cut out of the tag.
      cairo_arc(cr, 12, 0, 2.5, 0, 2 * kPi);
      Set(cr, d);
      cairo_fill(cr);
      cairo_move_to(cr, -4, 7);
      cairo_curve_to(cr, -14, 0, -10, -9, -4, -4);
      cairo_curve_to(cr, 2, -9, 6, 0, -4, 7);
      // A pale colour would hardly show on the lightened tag, so the heart is then a fixed pink.
      Set(cr, pale ? C(0xff5a8a) : c);
      cairo_fill(cr);
      cairo_restore(cr);
      break;
    }
    case AccssKind::HeartPick:
      cairo_move_to(cr, 32, 34);
      // The stick begins inside the heart, whose point is at y = 40, so the heart drawn over it
      // leaves no gap.
      cairo_line_to(cr, 32, 62);
      Set(cr, C(0x8a6a3a));
      cairo_set_line_width(cr, 2.2);
      cairo_stroke(cr);
      cairo_move_to(cr, 32, 40);
      cairo_curve_to(cr, 8, 26, 14, 4, 32, 16);
      cairo_curve_to(cr, 50, 4, 56, 26, 32, 40);
      cairo_close_path(cr);
      RadialFill(cr, 30, 22, 22, Lighter(c, 0.5), c);
      Set(cr, d);
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
      break;
    case AccssKind::StarPick:
      cairo_move_to(cr, 32, 34);
      cairo_line_to(cr, 32, 62);
      Set(cr, C(0x8a8a9a));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      cairo_new_path(cr);
      for (int k = 0; k < 10; ++k) {
        // The outer corners lie at 22 and the inner ones at 9, starting straight up. The star
        // covers the upper end of the stick.
        const double a = -kPi / 2 + k * kPi / 5, r = k % 2 ? 9 : 22;
        const double x = 32 + std::cos(a) * r, y = 26 + std::sin(a) * r;
        if (k == 0)
          cairo_move_to(cr, x, y);
        else
          cairo_line_to(cr, x, y);
      }
      cairo_close_path(cr);
      RadialFill(cr, 32, 24, 22, Lighter(c, 0.6), c);
      Set(cr, d);
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
      break;
    case AccssKind::Pearls:
      for (int i = 0; i < 11; ++i) {
        // The angle runs from 18 to 162 degrees, so the string hangs from about (7, 25) down to y
        // = 50 in the middle and up to (57, 25).
        const double a = kPi * (0.1 + 0.8 * i / 10.0);
        const double x = 32 - std::cos(a) * 26, y = 14 + std::sin(a) * 36;
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 4.6, 0, 2 * kPi);
        RadialFill(cr, x, y, 5, C(0xffffff), Lighter(c, 0.55));
        Set(cr, Darker(Lighter(c, 0.5), 0.3));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
      }
      break;
    case AccssKind::Streamer:
      for (int k = 0; k < 3; ++k) {
        cairo_new_path(cr);
        for (double t = 0; t <= 1.0; t += 0.02) {
          // Each ribbon swings 7 units to either side through two full waves. Adding k shifts the
          // phase, so the three do not run in step.
          const double x = 14 + k * 14 + std::sin(t * 4 * kPi + k) * 7, y = 6 + t * 54;
          if (t == 0)
            cairo_move_to(cr, x, y);
          else
            cairo_line_to(cr, x, y);
        }
        Set(cr, d);
        cairo_set_line_width(cr, 5);
        // The path is kept so the narrower coloured stroke can follow the same curve, leaving a
        // dark edge of 1 unit on each side.
        cairo_stroke_preserve(cr);
        Set(cr, k == 1 ? Lighter(c, 0.4) : c);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
      }
      break;
  }
}

}  // namespace bouquet
