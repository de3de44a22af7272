// The six city maps, seen from above at three-quarters, one picture per season.
//
//   LateLoad/CityMapBG<c>-<s>  1024 x 768 JPEG, c = city 1..6, s = 1 spring/summer, 2 autumn,
//                              3 winter
//
// Laid out around the game's numbers: the streets are the car routes of the city's decoration
// table (common/CityMapDecor), each boutique slot and building site stands on a paved plot
// (CityPlan.h) with pavement under its queue, and the city's animations get open ground at
// their places. Landmarks stand where the panels leave the map visible: the rivalry panel
// covers (0, 0)-(540, 180), the objectives (764, 0)-(1024, 150), the level bar y >= 673.
// Everything else is filled with the country's houses, trees and water.
#include <algorithm>
#include <cmath>
#include <vector>

#include "CityMaps.h"
#include "CityPlan.h"
#include "UiJobs.h"
#include "UiStyle.h"
#include "common/CityMapDecor.h"

namespace artgen {
namespace {

using namespace cityplan;

constexpr double kPi = 3.14159265358979;

// ---- reservations: a quarter-scale mask of what is taken ---------------------------------

class Taken {
 public:
  // The mask is 256 x 192 cells for the 1024 x 768 map, and the context is scaled by a quarter, so
  // callers pass map pixels. The opaque source is set once here and used by each later fill and
  // stroke.
  Taken() : s_(cairo_image_surface_create(CAIRO_FORMAT_A8, 256, 192)), cr_(cairo_create(s_)) {
    cairo_scale(cr_, 0.25, 0.25);
    cairo_set_source_rgba(cr_, 0, 0, 0, 1);
  }
  ~Taken() {
    cairo_destroy(cr_);
    cairo_surface_destroy(s_);
  }
  // A copy would hold the same surface and context and destroy them a second time.
  Taken(const Taken&) = delete;
  Taken& operator=(const Taken&) = delete;
  // For shapes that Box cannot mark: DrawWater strokes and fills its rivers and lakes straight
  // into the mask. Coordinates are map pixels, and the source colour must stay opaque.
  cairo_t* cr() const { return cr_; }
  void Box(double x, double y, double w, double h) const {
    cairo_rectangle(cr_, x, y, w, h);
    cairo_fill(cr_);
  }
  // Looks at each cell the box touches. The cell range is clamped to the mask, so whatever part of
  // a box lies off the map counts as free and houses may be cut by the picture's edge.
  bool Free(double x, double y, double w, double h) const {
    // Cairo requires a flush before the pixels are read directly; otherwise drawing still pending
    // could be missed.
    cairo_surface_flush(s_);
    const unsigned char* d = cairo_image_surface_get_data(s_);
    int stride = cairo_image_surface_get_stride(s_);
    int x0 = std::max(0, int(x / 4)), y0 = std::max(0, int(y / 4));
    // The last cell is included, so the test errs on the side of taken: a box ending at x = 40
    // also looks at cell 10, which covers 40 to 43.
    int x1 = std::min(255, int((x + w) / 4)), y1 = std::min(191, int((y + h) / 4));
    for (int yy = y0; yy <= y1; ++yy)
      for (int xx = x0; xx <= x1; ++xx)
        if (d[yy * stride + xx] > 20) return false;
    return true;
  }

 private:
  cairo_surface_t* s_;
  cairo_t* cr_;
};

// ---- the look of each city -----------------------------------------------------------------

struct Look {
  uint32_t ground, ground2;  // grass (spring/summer)
  uint32_t pave, plaza;      // pavement, boutique plots
  uint32_t road;
  uint32_t water;
  // Fill picks an entry with rng.Int(0, size - 1), so neither list may be empty.
  std::vector<uint32_t> walls, roofs;
};

// The city counts from 0 here and throughout the drawing code, while the picture names and
// karvo::CityMapDecor count from 1. Any number outside 0 to 4 gets the last look.
Look LookOf(int city) {
  switch (city) {
    case 0:
      return {0x8fcf6a,
              0x7cc25a,
              0xd9d4cc,
              0xe8e2d8,
              0x5d5f66,
              0x4f9fd6,
              {0xb86b4b, 0x9a5a45, 0xd8c7a8, 0x8aa0b8, 0xc9b79a, 0x7a8fa6},
              {0x6f7680, 0x8a8f96, 0x5a6068, 0x9a8070, 0x7d6a5e}};
    case 1:
      return {0x9fd070,
              0x8cc462,
              0xe6dcc8,
              0xf2e8d2,
              0x6a6a70,
              0x5aa8d0,
              {0xf2e6cc, 0xeadbbd, 0xf6eedc, 0xe4d2b0},
              {0x6f8194, 0x7d8ea0, 0x62748a, 0x8a98a6}};
    case 2:
      return {0x86cc5e,
              0x74bf52,
              0xd8c8b8,
              0xc98a6a,
              0x66625e,
              0x4e9ac8,
              {0x9a4a32, 0x7a3a2a, 0xb8603e, 0x5a3a30, 0xe8dcc0, 0x3a4a5a},
              {0xb0502e, 0x8a3a26, 0x4a4a52, 0xc06a3a}};
    case 3:
      return {0x8fcf72,
              0x7dc060,
              0xd6d0c6,
              0xcfc4b2,
              0x5f6168,
              0x3f8fc4,
              {0xf2c94f, 0xe8804a, 0xd9483a, 0x4fa3d9, 0x6fbf7a, 0xf4e4c0, 0xe86a8a},
              {0xb0482e, 0xc0583a, 0x3f7f6a, 0x9a3a2a}};
    case 4:
      return {0x9ad07a,
              0x88c46a,
              0xe2dccc,
              0xeee4cc,
              0x646468,
              0x4aa0c8,
              {0xf6f0e4, 0xe8dcc4, 0xc9a27a, 0xf0e8d8},
              {0x4a5866, 0x3a4a58, 0x5a6a5a, 0x6a4a3a}};
    default:
      return {0x6fc25a,
              0x5cb44a,
              0xd8d4c8,
              0xe6e0d0,
              0x606266,
              0x3a9ac0,
              {0xf6f4ee, 0xe8e4d8, 0xd8e4ea, 0xf2e2c8},
              {0xc04a3a, 0x3a7a5a, 0x6a7a88, 0xe0e0dc, 0x2a5a8a}};
  }
}

struct Scene {
  // The canvas, mask and generator are references to objects living in DrawCity. The queued draw
  // functions hold the Scene by reference in turn, so they must run before DrawCity returns.
  const Canvas& c;
  int city, season;  // season 1, 2, 3
  Look look;
  Taken& taken;
  Rng& rng;
};

// Winter ignores the city's own grass colour, so snow looks alike in all six cities; autumn blends
// the grass with one ochre.
Rgba Ground(const Scene& s, double shade = 0) {
  Rgba g = s.season == 1   ? Hex(s.look.ground)
           : s.season == 2 ? Mix(Hex(s.look.ground), Hex(0xd8b060), 0.55)
                           : Hex(0xf4f7fb);
  return Shade(g, shade);
}

// Takes one number from the generator in spring and autumn but none in winter. Anything drawn from
// the same generator afterwards therefore differs by season.
Rgba Foliage(const Scene& s, Rng& rng) {
  if (s.season == 2) {
    const uint32_t autumn[] = {0xe0782a, 0xd9452e, 0xe8b53a, 0xc8602a, 0xb8863a};
    return Hex(autumn[rng.Int(0, 4)]);
  }
  if (s.season == 3) return Hex(0x5a7a6a);
  const uint32_t green[] = {0x3f9a45, 0x4fae4a, 0x2f8a45, 0x5cb84a};
  return Hex(green[rng.Int(0, 3)]);
}

// ---- small pieces ---------------------------------------------------------------------------

void Tree(const Scene& s, double x, double y, double r, Rng& rng, bool blossom = false) {
  // The crown is centred a little above (x, y): it reaches from y - 1.2 r to y + 0.8 r, where the
  // trunk ends too. The shadow and trunk are painted first so that the crown covers their upper
  // parts.
  const Canvas& c = s.c;
  c.PathEllipse(x + r * 0.35, y + r * 0.75, r * 1.0, r * 0.45);
  c.Fill(Hex(0x000000, 0.18));
  cairo_rectangle(c.cr(), x - r * 0.12, y, r * 0.24, r * 0.8);
  c.Fill(Hex(0x6b4a2a));
  if (s.season == 3 && !blossom) {
    // A conifer under snow: three tiers, each with snow lying along its upper edges.
    Rgba needle = Hex(rng.Int(0, 1) ? 0x2f6a52 : 0x3a7458);
    // Built from the bottom tier up, so each tier overlaps the one below. With r = 10 the tier
    // feet lie at y + 4.5, y - 1 and y - 6.5, and the half widths are 10.5, 8 and 5.5.
    for (int t = 0; t < 3; ++t) {
      double ty = y + r * 0.45 - t * r * 0.55, tw = r * (1.05 - t * 0.25), th = r * 0.95;
      c.PathPolygon({{x - tw, ty}, {x, ty - th}, {x + tw, ty}});
      // The last argument keeps the path after filling, so the Stroke below can outline the same
      // shape. The drawing code uses this pair throughout.
      c.FillVertical(ty - th, ty, {{0, Shade(needle, 0.2)}, {1, needle}}, true);
      c.Stroke(Shade(needle, -0.55), 1);
      // The snow's corner sits just inside the tier: at 0.8 tw from the middle the tier's edge is
      // 0.2 th above the foot, and the corner is at 0.12 th. The two curves then give the snow its
      // wavy lower edge.
      cairo_move_to(c.cr(), x - tw * 0.8, ty - th * 0.12);
      cairo_line_to(c.cr(), x, ty - th);
      cairo_line_to(c.cr(), x + tw * 0.8, ty - th * 0.12);
      cairo_curve_to(c.cr(), x + tw * 0.45, ty - th * 0.3, x + tw * 0.2, ty - th * 0.2, x, ty - th * 0.45);
      cairo_curve_to(c.cr(), x - tw * 0.2, ty - th * 0.2, x - tw * 0.45, ty - th * 0.3, x - tw * 0.8, ty - th * 0.12);
      cairo_close_path(c.cr());
      c.Fill(Hex(0xffffff, 0.95), true);
      c.Stroke(Hex(0xb8c8d8), 0.6);
    }
    c.PathEllipse(x, y + r * 0.55, r * 0.9, r * 0.18);
    c.Fill(Hex(0xffffff, 0.9));
    return;
  }
  if (s.season == 3 && blossom) {
    // A bare cherry tree in winter: branches fanning up, snow lying on them.
    Rgba bark = Hex(0x6b4a3a);
    cairo_move_to(c.cr(), x, y + r * 0.8);
    cairo_line_to(c.cr(), x, y - r * 0.1);
    // The floor of 1.5 px keeps small trunks visible: at r = 5 the width would otherwise be 1.2.
    c.Stroke(bark, std::max(1.5, r * 0.24));
    // Angles from the vertical, in radians. Subtracting a quarter turn below points them upwards,
    // because y grows downwards on the canvas.
    const double fan[] = {-1.05, -0.45, 0.1, 0.6, 1.1};
    for (int i = 0; i < 5; ++i) {
      double a = fan[i] + rng.Uniform(-0.12, 0.12) - M_PI / 2, len = r * rng.Uniform(0.9, 1.2);
      double bx = x + std::cos(a) * len, by = y - r * 0.1 + std::sin(a) * len;
      cairo_move_to(c.cr(), x, y - r * 0.1);
      cairo_line_to(c.cr(), bx, by);
      c.Stroke(bark, std::max(1.0, r * 0.13));
      // Steps by 2, so k is -1 and then 1: one twig to each side, leaving the branch at 60 percent
      // of its length. Both are gathered in one path and stroked together after the loop.
      for (int k = -1; k <= 1; k += 2) {  // twigs
        double ta = a + k * 0.5, tl = len * 0.4;
        double mx = x + std::cos(a) * len * 0.6, my = y - r * 0.1 + std::sin(a) * len * 0.6;
        cairo_move_to(c.cr(), mx, my);
        cairo_line_to(c.cr(), mx + std::cos(ta) * tl, my + std::sin(ta) * tl);
      }
      c.Stroke(bark, 0.8);
      // A tuft of snow at 80 percent of the branch, raised by 1 px so that it rests on top of the
      // wood.
      c.PathEllipse(bx - std::cos(a) * len * 0.2, by - std::sin(a) * len * 0.2 - 1, r * 0.28, r * 0.14);
      c.Fill(Hex(0xffffff), true);
      c.Stroke(Hex(0xb8c8d8), 0.5);
    }
    c.PathEllipse(x, y + r * 0.75, r * 0.7, r * 0.15);
    c.Fill(Hex(0xffffff, 0.9));
    return;
  }
  // Blossom colours belong to season 1. A cherry in autumn takes the common autumn colours, and
  // its winter form has already returned above.
  Rgba f = blossom && s.season == 1 ? Hex(rng.Int(0, 1) ? 0xf7b6cf : 0xfad0de) : Foliage(s, rng);
  c.PathCircle(x, y - r * 0.2, r);
  c.FillRadial(x - r * 0.35, y - r * 0.6, r * 0.1, r * 1.1, {{0, Shade(f, 0.3)}, {1, Shade(f, -0.15)}}, true);
  c.Stroke(Shade(f, -0.45), 1.2);
  // A cherry is dotted with petals each spring; of the other trees about one in four is. The test
  // stops at blossom, so a cherry takes no number for this choice.
  if (s.season == 1 && (blossom || rng.Int(0, 3) == 0)) {
    for (int i = 0; i < 6; ++i) {
      c.PathCircle(x + rng.Uniform(-r * 0.7, r * 0.7), y - r * 0.2 + rng.Uniform(-r * 0.7, r * 0.6),
                   r * 0.12);
      c.Fill(Hex(blossom ? 0xffffff : 0xffe0ec, 0.9));
    }
  }
}

void Bush(const Scene& s, double x, double y, double r, Rng& rng) {
  Rgba f = Foliage(s, rng);
  // Bushes keep their place in winter but turn to mounds of snow, whatever colour Foliage
  // returned.
  if (s.season == 3) f = Hex(0xe6eef4);
  s.c.PathEllipse(x, y, r, r * 0.7);
  s.c.Fill(Shade(f, -0.05), true);
  s.c.Stroke(Shade(f, -0.4), 1);
}

void FlowerBed(const Scene& s, const Box& b, Rng& rng) {
  const Canvas& c = s.c;
  c.PathRoundedRect(b, 6);
  c.Fill(s.season == 3 ? Hex(0xffffff) : Hex(0x7a5a3a), true);
  c.Stroke(Hex(0x8a7a6a), 1.5);
  if (s.season == 3) return;
  const uint32_t cols[] = {0xff5a7a, 0xffd34a, 0xffffff, 0xe86ad0, 0xff8a3a};
  // One flower for each 30 square pixels: a bed of 50 x 16 gets 26. The 3 px inset keeps the dots,
  // 2.2 px in radius, within the bed.
  for (int i = 0; i < int(b.w * b.h / 30); ++i) {
    c.PathCircle(rng.Uniform(b.x + 3, b.x + b.w - 3), rng.Uniform(b.y + 3, b.y + b.h - 3), 2.2);
    c.Fill(Hex(s.season == 2 ? 0xe0782a : cols[rng.Int(0, 4)]));
  }
}

// A house in three-quarter view: the roof seen from above over its front wall.
struct House {
  // x and y are the top left corner of the roof, so the house meets the ground at y + h. That sum
  // is what the back-to-front sorting uses.
  double x, y, w, h;  // footprint on the ground, front wall at the bottom
  // Must stay below h or no roof is left; Fill limits it to 60 percent of h.
  double wallH;       // front wall height (the rest is roof)
  // The city index 0 to 5, used by DrawHouse to choose the style; values other than 0 to 4 take
  // the last one.
  int kind;           // style of the city
  Rgba wall, roof;
};

// Lays whole panes of ww x wh from the top left corner, with gaps gx and gy, and leaves the
// remainder at the right and the bottom. A strip 26 px wide with 4 px panes and 3 px gaps holds
// four, at 0, 7, 14 and 21. An area smaller than one pane stays empty.
void Windows(const Canvas& c, double x, double y, double w, double h, double ww, double wh, double gx,
             double gy, Rgba col) {
  // The slack of 0.1 lets a last pane that fits exactly survive rounding errors in the sums.
  for (double yy = y; yy + wh <= y + h + 0.1; yy += wh + gy)
    for (double xx = x; xx + ww <= x + w + 0.1; xx += ww + gx) {
      cairo_rectangle(c.cr(), xx, yy, ww, wh);
      c.Fill(col);
    }
}

// What tells one house from its neighbours: a front door, a chimney, a gable over the front,
// window boxes or a bench, chosen from the plot so that no two neighbours match.
void HouseDetails(const Scene& s, const House& hs) {
  const Canvas& c = s.c;
  bool snow = s.season == 3;
  double roofH = hs.h - hs.wallH, fy = hs.y + roofH;
  // The plot itself is the seed, so a house gets the same details whenever it is drawn. Fill
  // starts left of and above the map, where the sum can be negative; fabs is needed because
  // converting a negative double to an unsigned integer is undefined.
  uint64_t h = uint64_t(std::fabs(hs.x * 131 + hs.y * 977 + hs.w * 53 + hs.h * 17));
  // A generator of its own keeps these choices from disturbing the layout drawn from s.rng. Each
  // draw shifts the ones after it, so a new draw in the middle changes the later details of
  // existing houses.
  Rng r(h * 2654435761u + uint64_t(s.city) * 7 + 1);
  Rgba ink = Hex(0x2a2226, 0.55);
  int kind = hs.kind;
  // A gable facing the street, in the wall's colour (Denmark, New Zealand, France's pavilions).
  if ((kind == 3 || kind == 5) && hs.w >= 24 && roofH >= 12 && r.Int(0, 2) == 0) {
    // The gable's middle is kept at least 2 px plus half its width from both corners. A house 24
    // wide gets a gable 12 wide with its middle between 8 and 16.
    double gw = std::min(hs.w * 0.5, 20.0), gx = hs.x + r.Uniform(2 + gw / 2, hs.w - 2 - gw / 2);
    double gt = hs.y + roofH * 0.25;
    // The foot goes 1 px below the roof's edge, so the fill in the wall's colour joins the gable
    // to the wall beneath.
    c.PathPolygon({{gx - gw / 2, fy + 1}, {gx - gw / 2, fy - 2}, {gx, gt}, {gx + gw / 2, fy - 2}, {gx + gw / 2, fy + 1}});
    c.Fill(hs.wall, true);
    c.Stroke(ink, 1);
    cairo_move_to(c.cr(), gx - gw / 2 - 1, fy - 1);
    cairo_line_to(c.cr(), gx, gt - 1.5);
    cairo_line_to(c.cr(), gx + gw / 2 + 1, fy - 1);
    c.Stroke(snow ? Hex(0xffffff) : Shade(hs.roof, -0.2), 2);
    c.PathCircle(gx, fy - (fy - gt) * 0.4, 1.8);
    c.Fill(Hex(0xffffff, 0.9));
  }
  // A chimney on pitched roofs.
  if (kind != 0 && kind != 4 && roofH >= 10 && r.Int(0, 1) == 0) {
    // Flat roofs (kind 0) and Japanese roofs (kind 4) are left out above. The range stops at 80
    // percent of the width because cx is the chimney's left side.
    double cx = hs.x + r.Uniform(hs.w * 0.15, hs.w * 0.8);
    cairo_rectangle(c.cr(), cx, hs.y - 3, 4.5, 7);
    c.Fill(kind == 1 ? Hex(0xc8785a) : Shade(hs.wall, -0.25), true);
    c.Stroke(ink, 0.8);
    if (snow) {
      cairo_rectangle(c.cr(), cx - 0.5, hs.y - 4, 5.5, 2);
      c.Fill(Hex(0xffffff));
    }
  }
  // A front door with its step, somewhere along the front wall.
  if (hs.wallH >= 12 && hs.w >= 16) {
    // The door shrinks with the house: at the least width of 16 it is 3.5 px wide, and a wall 12
    // high gives it a height of 6.6.
    double dw = std::min(6.0, hs.w * 0.22), dh = std::min(hs.wallH * 0.55, 9.0);
    // One door in three stands in the middle; the others fall anywhere at least 3 px from both
    // corners.
    double dx = hs.x + (r.Int(0, 2) == 0 ? hs.w / 2 - dw / 2 : r.Uniform(3, hs.w - dw - 3));
    const uint32_t doors[] = {0x2f5a3a, 0x6a2a2a, 0x2a3a6a, 0x7a5a3a, 0xf6f0e4};
    Rgba dc = Hex(doors[r.Int(0, 4)]);
    cairo_rectangle(c.cr(), dx, fy + hs.wallH - dh, dw, dh);
    c.Fill(dc, true);
    c.Stroke(ink, 0.7);
    cairo_rectangle(c.cr(), dx - 1, fy + hs.wallH - 1, dw + 2, 1.5);
    c.Fill(Hex(0xd8d0c4));
  }
  // Flower boxes in spring and summer, a lit lamp in winter.
  if (!snow && s.season != 2 && r.Int(0, 2) == 0 && hs.wallH >= 14)
    for (double xx = hs.x + 4; xx < hs.x + hs.w - 6; xx += 9) {
      // Hung at 9.5 px under the roof's edge, about where the first row of panes ends in the
      // styles whose windows start 3 or 4 px down.
      cairo_rectangle(c.cr(), xx, fy + 9.5, 5, 1.8);
      c.Fill(Hex(0x7a4a2a));
      c.PathCircle(xx + 1.2, fy + 9, 1.1);
      c.PathCircle(xx + 3.8, fy + 9, 1.1);
      c.Fill(Hex(r.Int(0, 1) ? 0xff5a8a : 0xffd34a));
    }
  if (snow && r.Int(0, 3) == 0) {
    c.PathCircle(hs.x + hs.w - 3, fy + 3, 1.6);
    c.Fill(Hex(0xffd36b));
  }
}

// Painted from the ground up: shadow, wall, the roof of the city's style, snow, then HouseDetails.
// The details come last because gables and chimneys stand on the roof and doors on the wall; drawn
// earlier they would be covered.
void DrawHouse(const Scene& s, const House& hs) {
  const Canvas& c = s.c;
  bool snow = s.season == 3;
  double roofH = hs.h - hs.wallH, fy = hs.y + roofH;  // front wall top
  Rgba ink = Hex(0x2a2226, 0.55);
  // Shadow to the lower right.
  c.PathPolygon({{hs.x + hs.w, hs.y + 4},
                 {hs.x + hs.w + hs.wallH * 0.5, hs.y + 8},
                 {hs.x + hs.w + hs.wallH * 0.5, hs.y + hs.h + 4},
                 {hs.x + 4, hs.y + hs.h + 4},
                 {hs.x + 4, hs.y + hs.h}});
  c.Fill(Hex(0x000000, 0.16));
  // Front wall.
  cairo_rectangle(c.cr(), hs.x, fy, hs.w, hs.wallH);
  c.FillVertical(fy, fy + hs.wallH, {{0, hs.wall}, {1, Shade(hs.wall, -0.18)}}, true);
  c.Stroke(ink, 1);
  // Panes are warm yellow in winter, as if lit from inside, and dark glass otherwise. The brick,
  // plaster and paper windows below choose their own colours.
  Rgba glass = s.season == 3 ? Hex(0xffe7a0) : Hex(0x3a4a5e, 0.75);
  Rgba roof = snow ? Hex(0xfbfdff) : hs.roof;
  switch (hs.kind) {
    case 0: {  // US: flat roofs, towers of windows.
      Windows(c, hs.x + 4, fy + 4, hs.w - 8, hs.wallH - 8, 4, 5, 3, 4, glass);
      cairo_rectangle(c.cr(), hs.x, hs.y, hs.w, roofH);
      c.Fill(Shade(roof, 0.1), true);
      c.Stroke(ink, 1);
      cairo_rectangle(c.cr(), hs.x + 3, hs.y + 3, hs.w - 6, roofH - 6);
      c.Stroke(Hex(0x000000, 0.15), 1.5);
      // What stands on a flat roof, by the plot: a wooden water tank on legs, a stair-house
      // with its door, or air-conditioning boxes.
      int top = int(std::fmod(std::fabs(hs.x * 5 + hs.y * 11), 3.0));
      if (hs.w > 30 && roofH > 16 && top == 0) {
        double tx = hs.x + hs.w * 0.68, ty = hs.y + roofH * 0.62, tr = std::min(hs.w, roofH) * 0.15;
        // The legs are stroked before the tank, which then covers their upper ends. All measures
        // follow tr, 15 percent of the roof's shorter side.
        cairo_move_to(c.cr(), tx - tr * 0.8, ty);
        cairo_line_to(c.cr(), tx - tr * 0.9, ty + tr * 0.9);
        cairo_move_to(c.cr(), tx + tr * 0.8, ty);
        cairo_line_to(c.cr(), tx + tr * 0.9, ty + tr * 0.9);
        c.Stroke(Hex(0x4a3a30), 1);
        cairo_rectangle(c.cr(), tx - tr, ty - tr * 1.6, tr * 2, tr * 1.6);
        c.FillVertical(ty - tr * 1.6, ty, {{0, Hex(0xb07a4a)}, {1, Hex(0x8a5a3a)}}, true);
        c.Stroke(ink, 0.8);
        c.PathPolygon({{tx - tr * 1.15, ty - tr * 1.6}, {tx, ty - tr * 2.5}, {tx + tr * 1.15, ty - tr * 1.6}});
        c.Fill(snow ? Hex(0xffffff) : Hex(0x6a5a52), true);
        c.Stroke(ink, 0.8);
      } else if (hs.w > 26 && roofH > 14 && top == 1) {
        double bx = hs.x + hs.w * 0.2, by = hs.y + roofH * 0.3;
        cairo_rectangle(c.cr(), bx, by, 10, 8);
        c.Fill(Shade(hs.wall, -0.1), true);
        c.Stroke(ink, 0.8);
        cairo_rectangle(c.cr(), bx + 3.5, by + 3, 3, 5);
        c.Fill(Hex(0x3a3030));
      } else if (hs.w > 24 && roofH > 12) {
        for (int k = 0; k < 2; ++k) {
          // The two boxes sit at 25 and 60 percent of the width, so at 10 and 24 px on a roof 40
          // wide.
          double ax = hs.x + hs.w * (0.25 + k * 0.35), ay = hs.y + roofH * 0.35;
          cairo_rectangle(c.cr(), ax, ay, 7, 5);
          c.Fill(snow ? Hex(0xf4f8fb) : Hex(0xc8ccd2), true);
          c.Stroke(ink, 0.7);
          c.PathCircle(ax + 3.5, ay + 2.5, 1.6);
          c.Stroke(Hex(0x5a6068, 0.8), 0.7);
        }
      }
      break;
    }
    case 1: {  // France: cream stone, balconies, zinc mansard roofs with chimneys.
      Windows(c, hs.x + 4, fy + 3, hs.w - 8, hs.wallH - 6, 4, 6, 4, 3, glass);
      // The step must match the window rows. Panes 6 high with gaps of 3 repeat each 9 px from fy
      // + 3, so rails at fy + 9 and fy + 18 run along the feet of the rows.
      for (double yy = fy + 9; yy < fy + hs.wallH - 2; yy += 9) {
        cairo_move_to(c.cr(), hs.x + 2, yy + 0.5);
        cairo_line_to(c.cr(), hs.x + hs.w - 2, yy + 0.5);
      }
      c.Stroke(Hex(0x2a2a30, 0.6), 1);
      c.PathPolygon({{hs.x, fy}, {hs.x + 4, hs.y + 4}, {hs.x + hs.w - 4, hs.y + 4}, {hs.x + hs.w, fy}});
      c.FillVertical(hs.y, fy, {{0, Shade(roof, 0.15)}, {1, Shade(roof, -0.1)}}, true);
      c.Stroke(ink, 1);
      // Dormers and chimneys repeat at fixed distances, 12 and 22 px, so wide houses get more of
      // them instead of larger ones.
      for (double xx = hs.x + 7; xx < hs.x + hs.w - 8; xx += 12) {  // dormers
        cairo_rectangle(c.cr(), xx, fy - 7, 5, 5);
        c.Fill(snow ? Hex(0x9aa8b6) : Hex(0xf2eadc));
      }
      for (double xx = hs.x + 10; xx < hs.x + hs.w - 6; xx += 22) {
        cairo_rectangle(c.cr(), xx, hs.y + 1, 5, 7);
        c.Fill(Hex(0xc8785a), true);
        c.Stroke(ink, 0.8);
      }
      break;
    }
    case 2: {  // Netherlands: narrow brick houses with white-trimmed gables.
      double gw = hs.w;
      cairo_rectangle(c.cr(), hs.x, hs.y, gw, roofH);
      c.Fill(Shade(roof, -0.05), true);
      c.Stroke(ink, 1);
      cairo_move_to(c.cr(), hs.x, hs.y + roofH * 0.5);
      cairo_line_to(c.cr(), hs.x + gw, hs.y + roofH * 0.5);
      c.Stroke(Hex(0x000000, 0.25), 1);
      // Step gable rising from the front wall.
      double gx = hs.x + gw / 2, t = fy - std::min(10.0, roofH * 0.6);
      // The outline climbs in steps from both corners to a peak 6 px wide. On a house 20 wide the
      // shoulders end 4.4 px in from each side. Filling it with the wall's colour makes it read as
      // the wall rising in front of the roof.
      c.PathPolygon({{hs.x + 1, fy},
                     {hs.x + 1, fy - 3},
                     {hs.x + gw * 0.22, fy - 3},
                     {hs.x + gw * 0.22, fy - 7},
                     {gx - 3, fy - 7},
                     {gx - 3, t},
                     {gx + 3, t},
                     {gx + 3, fy - 7},
                     {hs.x + gw * 0.78, fy - 7},
                     {hs.x + gw * 0.78, fy - 3},
                     {hs.x + gw - 1, fy - 3},
                     {hs.x + gw - 1, fy}});
      c.Fill(hs.wall, true);
      c.Stroke(Hex(0xffffff, 0.9), 1.2);
      Windows(c, hs.x + 3, fy + 3, hs.w - 6, hs.wallH - 6, 4, 5, 3, 4, Hex(0xffffff, 0.9));
      break;
    }
    case 3: {  // Denmark: colourful plaster under steep red tile roofs.
      Windows(c, hs.x + 4, fy + 4, hs.w - 8, hs.wallH - 8, 4, 6, 4, 4, Hex(0xffffff, 0.85));
      // The roof is two slopes meeting at 45 percent of its height: the nearer one in a darker
      // shade with straight ends, the farther one lighter and drawn in by 3 px at its top.
      c.PathPolygon({{hs.x - 1, fy},
                     {hs.x - 1, hs.y + roofH * 0.45},
                     {hs.x + hs.w + 1, hs.y + roofH * 0.45},
                     {hs.x + hs.w + 1, fy}});
      c.Fill(Shade(roof, -0.08), true);
      c.Stroke(ink, 1);
      c.PathPolygon({{hs.x - 1, hs.y + roofH * 0.45},
                     {hs.x + 2, hs.y},
                     {hs.x + hs.w - 2, hs.y},
                     {hs.x + hs.w + 1, hs.y + roofH * 0.45}});
      c.Fill(Shade(roof, 0.15), true);
      c.Stroke(ink, 1);
      if (!snow)
        for (double yy = hs.y + 3; yy < fy - 1; yy += 4) {
          cairo_move_to(c.cr(), hs.x + 1, yy);
          cairo_line_to(c.cr(), hs.x + hs.w - 1, yy);
          c.Stroke(Hex(0x000000, 0.1), 0.8);
        }
      break;
    }
    case 4: {  // Japan: white or wooden walls under dark curved hip roofs, in four builds.
      // The build follows from the plot, so neighbours differ: 0 a wooden town house with
      // latticed front, 1 a two-storey house with an eave between the floors, 2 a house with
      // a gable in its roof, 3 a white storehouse with its dark tiled base.
      const int build = int(std::fmod(std::fabs(hs.x * 7 + hs.y * 13 + hs.w * 3), 4.0));
      const Rgba timber = Hex(0x6a4a2a);
      if (build == 3) {
        // Paints over the plain wall drawn before the switch, because a storehouse is white
        // whatever wall colour was picked.
        cairo_rectangle(c.cr(), hs.x, fy, hs.w, hs.wallH);
        c.FillVertical(fy, fy + hs.wallH, {{0, Hex(0xfbf8f0)}, {1, Hex(0xe4ddd0)}}, true);
        c.Stroke(ink, 1);
        cairo_rectangle(c.cr(), hs.x, fy + hs.wallH * 0.62, hs.w, hs.wallH * 0.38);
        c.Fill(Hex(0x3a3e48));
        for (double xx = hs.x + 2; xx < hs.x + hs.w - 1; xx += 4) {  // the base's white grid
          cairo_move_to(c.cr(), xx, fy + hs.wallH * 0.62);
          cairo_line_to(c.cr(), xx + 2, fy + hs.wallH);
        }
        c.Stroke(Hex(0xffffff, 0.45), 0.7);
        cairo_rectangle(c.cr(), hs.x + hs.w * 0.5 - 2.5, fy + 2, 5, 4);
        c.Fill(Hex(0x2a2226, 0.8));
      } else {
        // Laths 3 px apart for the town house, 8 px for the posts of the other two. In build 1
        // they begin at 45 percent of the wall, where the eave between the floors is drawn later.
        for (double xx = hs.x + 2; xx < hs.x + hs.w - 2; xx += build == 0 ? 3 : 8) {
          cairo_move_to(c.cr(), xx, fy + (build == 1 ? hs.wallH * 0.45 : 0));
          cairo_line_to(c.cr(), xx, fy + hs.wallH);
        }
        c.Stroke(WithAlpha(timber, build == 0 ? 0.45 : 0.6), build == 0 ? 0.7 : 1);
        if (build != 0) {
          // The paper windows: on build 1 they sit at 60 percent of the wall, below the middle
          // eave, and on build 2 higher up at 35 percent.
          cairo_rectangle(c.cr(), hs.x + 3, fy + hs.wallH * (build == 1 ? 0.6 : 0.35), hs.w - 6,
                          hs.wallH * 0.3);
          c.Fill(s.season == 3 ? Hex(0xffe7a0, 0.95) : Hex(0xfff6e0, 0.9));
        }
        if (build == 0) {  // a dark doorway with its cloth curtain
          double dx = hs.x + hs.w * 0.3;
          // The doorway takes the lower 70 percent of the wall. The curtain is the upper part of
          // the same opening, so it has the same left edge and width.
          cairo_rectangle(c.cr(), dx, fy + hs.wallH * 0.3, std::min(9.0, hs.w * 0.3), hs.wallH * 0.7);
          c.Fill(Hex(0x2a2226, 0.75));
          cairo_rectangle(c.cr(), dx, fy + hs.wallH * 0.3, std::min(9.0, hs.w * 0.3), hs.wallH * 0.28);
          c.Fill(Hex(0x3f5a8a));
        }
      }
      // How far the eaves reach beyond the walls on each side.
      double o = 4;
      // The ridge covers the middle 40 percent of the width. From there each side curves down to
      // an eave tip 4 px outside the wall and 2 px below the wall's top, which hides the joint
      // between roof and wall.
      auto hip = [&](double top, double eave, double inset) {
        cairo_move_to(c.cr(), hs.x - o + inset, eave + 2);
        cairo_curve_to(c.cr(), hs.x + inset, eave - 2, hs.x + 2 + inset, top + (eave - top) * 0.2,
                       hs.x + hs.w * 0.3, top);
        cairo_line_to(c.cr(), hs.x + hs.w * 0.7, top);
        cairo_curve_to(c.cr(), hs.x + hs.w - 2 - inset, top + (eave - top) * 0.2, hs.x + hs.w - inset,
                       eave - 2, hs.x + hs.w + o - inset, eave + 2);
        cairo_close_path(c.cr());
        c.FillVertical(top, eave, {{0, Shade(roof, 0.2)}, {1, Shade(roof, -0.1)}}, true);
        c.Stroke(Hex(0x1a1a22, 0.7), 1.2);
      };
      if (build == 1) {  // the eave between the floors
        double ey = fy + hs.wallH * 0.45;
        c.PathPolygon({{hs.x - 3, ey + 2}, {hs.x + 1, ey - 3}, {hs.x + hs.w - 1, ey - 3}, {hs.x + hs.w + 3, ey + 2}});
        c.Fill(Shade(roof, -0.05), true);
        c.Stroke(Hex(0x1a1a22, 0.6), 1);
      }
      hip(hs.y, fy, 0);
      if (!snow) {  // rows of round tiles, and the ridge with its raised ends
        for (double yy = hs.y + 3; yy < fy - 1; yy += 3) {
          cairo_move_to(c.cr(), hs.x + 2, yy);
          cairo_line_to(c.cr(), hs.x + hs.w - 2, yy);
        }
        // The tile rows are fainter on build 2, whose gable is drawn over them next.
        c.Stroke(Hex(0x000000, build == 2 ? 0.1 : 0.16), 0.7);
      }
      cairo_move_to(c.cr(), hs.x + hs.w * 0.3 - 2, hs.y - 1.5);
      cairo_line_to(c.cr(), hs.x + hs.w * 0.7 + 2, hs.y - 1.5);
      c.Stroke(snow ? Hex(0xe8eef4) : Shade(roof, -0.4), 2.2);
      if (build == 2 && hs.w > 20) {  // a small gable with its white end board
        double gx = hs.x + hs.w * 0.5, gh = std::min(9.0, roofH * 0.6);
        c.PathPolygon({{gx - gh, hs.y + gh + 1}, {gx, hs.y}, {gx + gh, hs.y + gh + 1}});
        c.Fill(Hex(0xf6f0e4), true);
        c.Stroke(Hex(0x1a1a22, 0.6), 1);
        cairo_move_to(c.cr(), gx - gh * 0.5, hs.y + gh * 0.75);
        cairo_line_to(c.cr(), gx + gh * 0.5, hs.y + gh * 0.75);
        c.Stroke(timber, 0.8);
      }
      break;
    }
    default: {  // New Zealand: weatherboard villas with corrugated iron roofs and a veranda.
      // The height is cut by 10 so that panes end at least 6 px above the ground, clear of the 4
      // px white band. A wall 16 high holds one row, and a lower wall has none.
      Windows(c, hs.x + 5, fy + 4, hs.w - 10, hs.wallH - 10, 5, 6, 6, 4, glass);
      cairo_rectangle(c.cr(), hs.x, fy + hs.wallH - 4, hs.w, 4);
      c.Fill(Hex(0xffffff, 0.8));
      c.PathPolygon(
          {{hs.x - 1, fy}, {hs.x + hs.w * 0.2, hs.y}, {hs.x + hs.w * 0.8, hs.y}, {hs.x + hs.w + 1, fy}});
      c.Fill(roof, true);
      c.Stroke(ink, 1);
      if (!snow)
        for (double xx = hs.x + 2; xx < hs.x + hs.w - 1; xx += 3) {
          cairo_move_to(c.cr(), xx, hs.y + 1);
          cairo_line_to(c.cr(), xx, fy - 1);
          c.Stroke(Hex(0xffffff, 0.18), 0.8);
        }
      break;
    }
  }
  // A thin veil laid over any style alike, so tiles and rims still show through. It comes before
  // HouseDetails, whose chimneys then stand out of the snow with caps of their own.
  if (snow) {
    c.PathRoundedRect(hs.x + 1, hs.y + 1, hs.w - 2, std::max(3.0, roofH - 3), 2);
    c.Fill(Hex(0xffffff, 0.55));
  }
  HouseDetails(s, hs);
}

// ---- streets ---------------------------------------------------------------------------------

void RoutePath(const Canvas& c, const karvo::TCityRoute& r) {
  // Discards whatever path was there, so each route can be stroked by itself. Callers that need
  // several routes in one path use AppendRoute.
  cairo_new_path(c.cr());
  for (size_t i = 0; i < r.Points.size(); ++i) {
    double x = r.Points[i].X, y = r.Points[i].Y;
    if (i == 0)
      cairo_move_to(c.cr(), x, y);
    else
      cairo_line_to(c.cr(), x, y);
  }
}

// The same, added to the current path.
void AppendRoute(const Canvas& c, const karvo::TCityRoute& r) {
  for (size_t i = 0; i < r.Points.size(); ++i) {
    double x = r.Points[i].X, y = r.Points[i].Y;
    if (i == 0)
      cairo_move_to(c.cr(), x, y);
    else
      cairo_line_to(c.cr(), x, y);
  }
}

// Where a street meets or crosses another: every crossing of a level and an upright segment.
std::vector<std::pair<double, double>> Junctions(const karvo::TCityMapDecor& d) {
  std::vector<std::pair<double, double>> out;
  for (const auto& r : d.Routes)
    for (size_t i = 0; i + 1 < r.Points.size(); ++i) {
      auto a = r.Points[i], b = r.Points[i + 1];
      // Exact comparison picks the level segments here and the upright ones below; slanted ones
      // take no part. A route is compared with itself too, so its own corners count as junctions.
      if (a.Y != b.Y) continue;
      for (const auto& q : d.Routes)
        for (size_t j = 0; j + 1 < q.Points.size(); ++j) {
          auto p = q.Points[j], e = q.Points[j + 1];
          if (p.X != e.X) continue;
          double x = p.X, y = a.Y;
          // The tolerance of 14 px is half the asphalt's 28, so a street that ends at the near
          // edge of another still meets it. The same crossing may be listed several times; Streets
          // just clears boxes there, so repeats change nothing.
          if (x < std::min(a.X, b.X) - 14 || x > std::max(a.X, b.X) + 14) continue;
          if (y < std::min(p.Y, e.Y) - 14 || y > std::max(p.Y, e.Y) + 14) continue;
          out.push_back({x, y});
        }
    }
  return out;
}

// True when another route runs the other way one lane (26 px) away from the segment a-b.
bool HasOncoming(const karvo::TCityMapDecor& d, karvo::TDecorPoint a, karvo::TDecorPoint b, double nx,
                 double ny) {
  // The test goes by place alone, at the segment's middle. For (100, 200) to (300, 200) with the
  // normal (0, -1) the point is (200, 174), and it counts when it lies within 2 px of the box
  // round any route's segment. A neighbour beside just one end is not found.
  double mx = (a.X + b.X) / 2.0 + nx * 26, my = (a.Y + b.Y) / 2.0 + ny * 26;
  for (const auto& r : d.Routes)
    for (size_t i = 0; i + 1 < r.Points.size(); ++i) {
      auto p = r.Points[i], q = r.Points[i + 1];
      double lx = std::min(p.X, q.X) - 2, rx = std::max(p.X, q.X) + 2;
      double ty = std::min(p.Y, q.Y) - 2, by = std::max(p.Y, q.Y) + 2;
      if (mx >= lx && mx <= rx && my >= ty && my <= by) return true;
    }
  return false;
}

// Works in layers across all routes: kerb, pavement, bridges, asphalt, middle lines. Finishing one
// layer for all streets before the next keeps a kerb from running across a street at junctions. At
// the end it reserves the street ground, which must happen before houses are placed.
void Streets(const Scene& s, const std::vector<std::function<void()>>& waterPaths,
             const std::vector<Box>& crossings) {
  const Canvas& c = s.c;
  const auto& d = karvo::CityMapDecor(s.city + 1);
  cairo_set_line_join(c.cr(), CAIRO_LINE_JOIN_MITER);
  cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_SQUARE);
  Rgba pave = s.season == 3 ? Hex(0xeef2f6) : Hex(s.look.pave);
  for (const auto& r : d.Routes) {
    RoutePath(c, r);
    // 46 px under the pavement's 42 leaves a kerb line of 2 px on each side.
    c.Stroke(Shade(pave, -0.25), 46);
  }
  for (const auto& r : d.Routes) {
    RoutePath(c, r);
    c.Stroke(pave, 42);
  }
  // Bridges: a parapet where a street crosses water.
  c.Save();
  // The water functions append to the current path, so it is emptied once here and then holds all
  // the waters together for a single clip.
  cairo_new_path(c.cr());
  for (const auto& w : waterPaths) w();
  cairo_clip(c.cr());
  for (const auto& r : d.Routes) {
    RoutePath(c, r);
    // 48 px under a deck of 42 shows a parapet 3 px wide on both sides. Outside the water the clip
    // holds it back.
    c.Stroke(Hex(0x6a5a4a), 48);
    RoutePath(c, r);
    c.Stroke(Hex(0xcfc2ae), 42);
  }
  // Lifts the clip; without this the asphalt below would appear on the bridges alone.
  c.Restore();
  Rgba asphalt = Hex(s.look.road);
  for (const auto& r : d.Routes) {
    RoutePath(c, r);
    // 28 px of asphalt on 42 px of paving leaves a pavement 7 px wide on each side.
    c.Stroke(asphalt, 28);
  }
  if (s.season == 3) {  // slush at the kerbs: one path, so junctions are not lighter twice
    cairo_new_path(c.cr());
    for (const auto& r : d.Routes) AppendRoute(c, r);
    c.Stroke(Hex(0xffffff, 0.12), 26);
  }
  // The middle line of two-way streets: dashes half a lane to the side of oncoming traffic.
  bool left = s.city >= 4;
  // The lines stop short of the junctions and the zebra crossings.
  cairo_push_group(c.cr());
  const double dash[] = {12, 10};
  cairo_set_dash(c.cr(), dash, 2, 0);
  cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_BUTT);
  for (const auto& r : d.Routes)
    for (size_t i = 0; i + 1 < r.Points.size(); ++i) {
      auto a = r.Points[i], b = r.Points[i + 1];
      // The direction as -1, 0 or 1 on each axis, which is a unit vector for level and upright
      // segments.
      double dx = (b.X > a.X) - (b.X < a.X), dy = (b.Y > a.Y) - (b.Y < a.Y);
      // The oncoming lane lies on the driver's left (right-hand traffic) or right.
      double nx = left ? -dy : dy, ny = left ? dx : -dx;
      if (!HasOncoming(d, a, b, nx, ny)) continue;
      // Lanes lie 26 px apart, so the middle line is 13 px to the side. It is also 16 px shorter
      // at both ends than the segment.
      cairo_move_to(c.cr(), a.X + nx * 13 + dx * 16, a.Y + ny * 13 + dy * 16);
      cairo_line_to(c.cr(), b.X + nx * 13 - dx * 16, b.Y + ny * 13 - dy * 16);
      c.Stroke(s.city == 0 ? Hex(0xf2c94f, 0.9) : Hex(0xffffff, 0.75), 2);
    }
  cairo_set_dash(c.cr(), nullptr, 0, 0);
  cairo_new_path(c.cr());
  // Boxes of 48 px cover a junction including its 46 px of paving. The crossings get a margin of 6
  // px, so a dash does not touch the stripes.
  for (auto [jx, jy] : Junctions(d)) cairo_rectangle(c.cr(), jx - 24, jy - 24, 48, 48);
  for (const Box& z : crossings) cairo_rectangle(c.cr(), z.x - 6, z.y - 6, z.w + 12, z.h + 12);
  // CLEAR sets the covered pixels of the layer to transparent; OVER is put back before anything
  // else is painted.
  cairo_set_operator(c.cr(), CAIRO_OPERATOR_CLEAR);
  cairo_fill(c.cr());
  cairo_set_operator(c.cr(), CAIRO_OPERATOR_OVER);
  cairo_pop_group_to_source(c.cr());
  cairo_paint(c.cr());
  for (const auto& r : d.Routes)
    for (size_t i = 0; i + 1 < r.Points.size(); ++i) {
      auto a = r.Points[i], b = r.Points[i + 1];
      // Each segment's box grows by 26 px on each side: 23 for half the paved width and 3 to
      // spare, so houses keep off the kerb.
      s.taken.Box(std::min(a.X, b.X) - 26, std::min(a.Y, b.Y) - 26, std::abs(b.X - a.X) + 52,
                  std::abs(b.Y - a.Y) + 52);
    }
}

// A zebra crossing across the street nearest a car stop.
void Zebra(const Scene& s, double x, double y, bool vertical) {
  // Five bars 8 px apart and 5 px thick span 37 px along the street and reach 52 px across it.
  // DrawCity builds its boxes for the middle lines from the same 37 x 52, so the two must change
  // together.
  for (int i = -2; i <= 2; ++i) {
    if (vertical)
      cairo_rectangle(s.c.cr(), x - 26, y + i * 8 - 2.5, 52, 5);
    else
      cairo_rectangle(s.c.cr(), x + i * 8 - 2.5, y - 26, 5, 52);
    s.c.Fill(Hex(0xffffff, 0.8));
  }
}

// ---- plots -------------------------------------------------------------------------------------

void Plots(const Scene& s) {
  const Canvas& c = s.c;
  Rgba plaza = s.season == 3 ? Hex(0xf6f8fb) : Hex(s.look.plaza);
  for (int slot = 0; slot < 5; ++slot) {
    // Shop positions differ by city, while the sizes go by slot alone.
    Pt p = kShopPos[s.city][slot], z = kShopSize[slot];
    Rect q = QueueArea(s.city, slot);
    // The paving takes in both the boutique and its queue: whichever reaches farther out, the shop
    // less 8 px or the queue plus 6 px, sets each side. It starts 45 percent down the shop's
    // picture and ends 8 px below the queue.
    double x0 = std::min<double>(p.x + 8, q.x - 6), x1 = std::max<double>(p.x + z.x - 8, q.x + q.w + 6);
    double y0 = p.y + z.y * 0.45, y1 = q.y + q.h + 8;
    Box b{x0, y0, x1 - x0, y1 - y0};
    c.PathRoundedRect(b.x - 3, b.y - 3, b.w + 6, b.h + 6, 12);
    c.Fill(Shade(plaza, -0.2));
    c.PathRoundedRect(b, 10);
    c.Fill(plaza);
    // Paving joints.
    c.Save();
    // The same rounded shape serves as the clip, so the joints do not run out at the corners.
    c.PathRoundedRect(b, 10);
    cairo_clip(c.cr());
    for (double yy = b.y + 10; yy < b.y + b.h; yy += 12) {
      cairo_move_to(c.cr(), b.x, yy);
      cairo_line_to(c.cr(), b.x + b.w, yy);
    }
    c.Stroke(Hex(0x000000, 0.06), 1);
    c.Restore();
    // The shop's whole picture is reserved besides its paving, because the paving starts partway
    // down it and houses could otherwise fill the space above.
    s.taken.Box(p.x, p.y, z.x, z.y);
    s.taken.Box(b.x - 6, b.y - 6, b.w + 12, b.h + 12);
    // The logo over the boutique: keep houses from poking out behind it.
    s.taken.Box(p.x, p.y - 36, z.x, 40);
  }
  for (int i = 0; i < 3; ++i) {
    Pt st = kSitePos[s.city][i];
    // The box reaches from 96 px above the site's position to 60 px below it, over a width of 180.
    s.taken.Box(st.x, st.y - 96, 180, 156);
  }
}

// ---- water --------------------------------------------------------------------------------------

struct Water {
  // Points in map pixels. Those at the map's edge are set outside it, such as -10 or 1044, so that
  // ends and outer banks fall out of sight.
  std::vector<std::pair<double, double>> pts;
  double width;  // > 0: a river or canal along pts; 0: pts outline a lake or the sea
};

// Adds to the current path instead of starting anew, because Streets gathers several waters into
// one clip. A caller that wants this water alone needs an empty path.
void WaterPath(const Canvas& c, const Water& w) {
  // A river or canal is its middle line (stroked by the caller); a lake or the sea its outline.
  cairo_new_sub_path(c.cr());
  for (size_t i = 0; i < w.pts.size(); ++i)
    if (i == 0)
      cairo_move_to(c.cr(), w.pts[i].first, w.pts[i].second);
    else
      cairo_line_to(c.cr(), w.pts[i].first, w.pts[i].second);
  if (w.width == 0) cairo_close_path(c.cr());
}

// Shared by rivers, ponds and fountains, so that one winter colour serves all the water.
Rgba WaterColour(const Scene& s) { return s.season == 3 ? Hex(0xbfe0f0) : Hex(s.look.water); }

// Banks first for every stretch of water, then the water over them, so canals that meet
// run into each other without a bank across the join.
void DrawWater(const Scene& s, const Water& w, bool bank) {
  // Called twice for each water. With bank set it paints the edges and returns early; without it,
  // it paints the water and reserves the ground, so leaving out the second call would let houses
  // stand in the river.
  const Canvas& c = s.c;
  cairo_set_line_join(c.cr(), CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_BUTT);
  Rgba edge = Hex(0xb8a888), col = WaterColour(s);
  if (w.width > 0) {
    WaterPath(c, w);
    if (bank) {
      // The dark rim is 6 px and the bank 4 px wide on each side: a canal of 40 is stroked at 52,
      // at 48 and, in the second pass, at 40.
      c.Stroke(Shade(edge, -0.3), w.width + 12, true);
      c.Stroke(edge, w.width + 8);
      return;
    }
    c.Stroke(col, w.width, true);
    c.Stroke(Shade(col, 0.15), w.width * 0.5);
  } else {
    WaterPath(c, w);
    if (bank) {
      // The stroke lies half inside the outline. The later fill covers that inner half, which
      // leaves 6 px of bank outside.
      c.Stroke(Shade(edge, -0.3), 12, true);
      c.Stroke(edge, 8);
      return;
    }
    // The gradient runs over the map's full height, so the tint of a lake depends on where it
    // lies, not on its size.
    c.FillVertical(0, 768, {{0, Shade(col, 0.1)}, {1, Shade(col, -0.1)}});
  }
  // Reserve it.
  cairo_t* t = s.taken.cr();
  cairo_new_path(t);
  for (size_t i = 0; i < w.pts.size(); ++i)
    if (i == 0)
      cairo_move_to(t, w.pts[i].first, w.pts[i].second);
    else
      cairo_line_to(t, w.pts[i].first, w.pts[i].second);
  if (w.width > 0) {
    // 16 px more than the water puts the limit 8 px outside it, just beyond the bank's 6. Lakes
    // get the same 8 px from the stroke along their outline.
    cairo_set_line_width(t, w.width + 16);
    cairo_stroke(t);
  } else {
    cairo_close_path(t);
    cairo_set_line_width(t, 16);
    // Keeps the outline for the fill after it; the stroke alone would leave the middle of the lake
    // free for houses.
    cairo_stroke_preserve(t);
    cairo_fill(t);
  }
}

void Ripples(const Scene& s, const Water& w, Rng& rng) {
  const Canvas& c = s.c;
  for (size_t i = 0; i + 1 < w.pts.size(); ++i) {
    auto [ax, ay] = w.pts[i];
    auto [bx, by] = w.pts[i + 1];
    // About one ripple for each 40 px of the middle line: a stretch of 200 px gets five. A stretch
    // shorter than 40 px gets none.
    int n = int(std::hypot(bx - ax, by - ay) / 40);
    for (int k = 0; k < n; ++k) {
      // Dividing the line into n parts with one ripple in each spreads them evenly. The range 0.2
      // to 0.8 keeps neighbours from touching the same spot.
      double t = (k + rng.Uniform(0.2, 0.8)) / std::max(1, n);
      double x = ax + (bx - ax) * t + rng.Uniform(-w.width * 0.25, w.width * 0.25),
             y = ay + (by - ay) * t + rng.Uniform(-w.width * 0.25, w.width * 0.25);
      // Lakes have no width to spread ripples in; SeaRipples serves them. The random numbers are
      // already taken by then, so the generator moves on either way.
      if (w.width == 0) continue;
      cairo_move_to(c.cr(), x - 6, y);
      cairo_curve_to(c.cr(), x - 3, y - 3, x + 3, y - 3, x + 6, y);
      c.Stroke(Hex(0xffffff, s.season == 3 ? 0.6 : 0.45), 1.5);
    }
  }
}

// Scatters n ripples evenly over the box without testing for water, so the caller must pass a box
// that lies inside it.
void SeaRipples(const Scene& s, const Box& area, Rng& rng, int n) {
  for (int k = 0; k < n; ++k) {
    double x = rng.Uniform(area.x, area.x + area.w), y = rng.Uniform(area.y, area.y + area.h);
    cairo_move_to(s.c.cr(), x - 7, y);
    cairo_curve_to(s.c.cr(), x - 3, y - 3, x + 3, y - 3, x + 7, y);
    s.c.Stroke(Hex(0xffffff, 0.45), 1.5);
  }
}

// ---- drawables sorted by their foot ------------------------------------------------------------

struct Item {
  // The y where the thing meets the ground. A larger value means nearer to the viewer, so it is
  // drawn later, over those behind.
  double foot;
  // Runs in Flush, long after it was queued, so local values must be captured by copy and just the
  // Scene by reference.
  std::function<void()> draw;
};

// Fills the free ground of `area` with houses of the city's kind (and trees in the gaps).
void Fill(const Scene& s, std::vector<Item>& items, const Box& area, double minW, double maxW, double minH,
          double maxH, double wallMin, double wallMax, double treeChance) {
  Rng& rng = s.rng;
  // Scans the area row by row in steps of 6 px and puts something at each free spot. The mask is
  // updated at once, so later spots see what was placed before; the drawing itself is queued in
  // items.
  for (double y = area.y; y < area.y + area.h; y += 6) {
    for (double x = area.x; x < area.x + area.w; x += 6) {
      // A size is drawn at each grid point, even a taken one. Any change to the reservations or
      // the step therefore alters the houses that follow.
      double w = std::round(rng.Uniform(minW, maxW)), h = std::round(rng.Uniform(minH, maxH));
      // Smaller houses where a big one does not fit.
      for (int tries = 0; tries < 2 && !s.taken.Free(x - 3, y - 3, w + 6, h + 6); ++tries) {
        // Two rounds of shrinking at most, with a floor below the city's smallest size. In the
        // first city 60 x 60 becomes 42 x 48 and then 29 x 38.
        w = std::round(std::max(minW * 0.7, w * 0.7));
        h = std::round(std::max(minH * 0.75, h * 0.8));
      }
      // Houses may run over the area by 30 px at the right and 20 at the bottom, so the picture's
      // edge cuts through some instead of showing a bare strip.
      if (x + w > area.x + area.w + 30 || y + h > area.y + area.h + 20) continue;
      // Needed although the loop tests too: the loop ends after the second shrink without testing
      // that last size.
      if (!s.taken.Free(x - 3, y - 3, w + 6, h + 6)) continue;
      if (rng.Uniform() < treeChance) {
        double r = rng.Uniform(8, 13);
        if (!s.taken.Free(x, y, r * 2 + 4, r * 2 + 4)) continue;
        s.taken.Box(x, y, r * 2 + 4, r * 2 + 4);
        // The seed is taken now, and the tree makes its own generator from it when drawn. Its look
        // then does not depend on the sorting, and it takes nothing more from the layout's
        // sequence.
        uint64_t seed = rng.Next();
        items.push_back({y + r * 2, [&s, x, y, r, seed] {
                           Rng tr(seed);
                           // In Japan about one of these trees in three is a cherry.
                           Tree(s, x + r + 2, y + r + 2, r, tr, s.city == 4 && tr.Int(0, 2) == 0);
                         }});
        // Jumps past what was just placed; the loop adds its own 6 px on top.
        x += r * 2;
        continue;
      }
      // Reserved with a margin of 2 px, while the test above asks for 3, so neighbours keep a
      // narrow gap.
      s.taken.Box(x - 2, y - 2, w + 4, h + 4);
      House hs{x,
               y,
               w,
               h,
               std::round(std::min(h * 0.6, rng.Uniform(wallMin, wallMax))),
               s.city,
               Hex(s.look.walls[size_t(rng.Int(0, int(s.look.walls.size()) - 1))]),
               Hex(s.look.roofs[size_t(rng.Int(0, int(s.look.roofs.size()) - 1))])};
      // A slight shift of shade keeps houses with the same wall colour from looking identical.
      hs.wall = Shade(hs.wall, rng.Uniform(-0.06, 0.06));
      items.push_back({y + h, [&s, hs] { DrawHouse(s, hs); }});
      x += w;
    }
  }
}

void Flush(std::vector<Item>& items) {
  // The sort is stable, so things with an equal foot keep the order they were queued in and the
  // picture comes out the same on each run.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.foot < b.foot; });
  for (auto& i : items) i.draw();
  items.clear();
}

void ReserveEffects(const Scene& s) {
  // The decoration table counts cities from 1 but CityEffectFrame from 0, hence the two different
  // arguments here and below.
  const auto& d = karvo::CityMapDecor(s.city + 1);
  for (const auto& e : d.Effects) {
    auto sz = CityEffectFrame(s.city, e.Effect);
    // Keeps the ground of one animation frame clear, so no house or tree is placed where the
    // animation will appear.
    s.taken.Box(e.Pos.X, e.Pos.Y, sz.first, sz.second);
  }
}

void Reserve(const Scene& s, double x, double y, double w, double h) { s.taken.Box(x, y, w, h); }

// ---- landmarks ---------------------------------------------------------------------------------

const Rgba kInk = Hex(0x2a2226);

// cx is the middle and base the ground line; heights are subtracted from base. The flame ends 121
// px up. Parts are painted from the ground upwards, so each covers the joint with the one below.
void Liberty(const Scene& s, double cx, double base) {
  const Canvas& c = s.c;
  Rgba cu = Hex(0x6fc2a6), dark = Hex(0x3f8a76);
  // Star-shaped fort and pedestal.
  c.PathStar(cx, base + 4, 34, 11, 0.78);
  c.Fill(Hex(0xb8a890), true);
  c.Stroke(kInk, 1.2);
  c.PathPolygon({{cx - 14, base}, {cx - 11, base - 34}, {cx + 11, base - 34}, {cx + 14, base}});
  c.FillLinear(cx - 14, 0, cx + 14, 0, {{0, Hex(0xd8ccb4)}, {1, Hex(0xa8987e)}}, true);
  c.Stroke(kInk, 1.2);
  // Robe.
  c.PathPolygon({{cx - 10, base - 34}, {cx - 7, base - 78}, {cx + 7, base - 78}, {cx + 10, base - 34}});
  c.FillLinear(cx - 10, 0, cx + 10, 0, {{0, Shade(cu, 0.2)}, {1, dark}}, true);
  c.Stroke(kInk, 1.2);
  // Raised arm and torch.
  c.PathPolygon({{cx + 3, base - 74}, {cx + 8, base - 104}, {cx + 12, base - 104}, {cx + 8, base - 72}});
  c.Fill(cu, true);
  c.Stroke(kInk, 1);
  c.PathPolygon({{cx + 6, base - 104}, {cx + 14, base - 104}, {cx + 12, base - 110}, {cx + 8, base - 110}});
  c.Fill(Hex(0xd8b040), true);
  c.Stroke(kInk, 1);
  c.PathEllipse(cx + 10, base - 115, 4, 6);
  c.Fill(Hex(0xffc93c), true);
  c.Stroke(Hex(0xe07a1c), 1);
  // Head with the crown.
  c.PathCircle(cx, base - 84, 6);
  c.Fill(cu, true);
  c.Stroke(kInk, 1);
  // Seven rays, 0.32 radians apart and centred on straight up, so the outer ones lean about 55
  // degrees to each side.
  for (int i = -3; i <= 3; ++i) {
    double a = -kPi / 2 + i * 0.32;
    cairo_move_to(c.cr(), cx + std::cos(a) * 6, base - 86 + std::sin(a) * 6);
    cairo_line_to(c.cr(), cx + std::cos(a) * 12, base - 86 + std::sin(a) * 12);
  }
  c.Stroke(dark, 2);
  // Tablet.
  cairo_rectangle(c.cr(), cx - 13, base - 66, 6, 10);
  c.Fill(cu, true);
  c.Stroke(kInk, 1);
  if (s.season == 3) {
    c.PathEllipse(cx, base - 34, 13, 3);
    c.Fill(Hex(0xffffff));
  }
}

// x is the left side here, unlike most landmarks, which take their middle. The roof band and the
// spire come on top of h: a width of 46 adds 9.2 px of roof, and the spire ends 56 px above the
// wall.
void Skyscraper(const Scene& s, double x, double base, double w, double h, Rgba col, bool spire) {
  const Canvas& c = s.c;
  double depth = w * 0.5;
  cairo_rectangle(c.cr(), x, base - h, w, h);
  c.FillLinear(x, 0, x + w, 0, {{0, Shade(col, 0.15)}, {1, Shade(col, -0.12)}}, true);
  c.Stroke(kInk, 1.2);
  Windows(c, x + 3, base - h + 5, w - 6, h - 9, 3, 4, 2.5, 3.5,
          s.season == 3 ? Hex(0xffe7a0) : Hex(0xcfe8ff, 0.8));
  cairo_rectangle(c.cr(), x, base - h - depth * 0.4, w, depth * 0.4);
  c.Fill(s.season == 3 ? Hex(0xffffff) : Shade(col, 0.3), true);
  c.Stroke(kInk, 1);
  if (spire) {
    double cx = x + w / 2;
    c.PathPolygon({{x + w * 0.2, base - h - depth * 0.4},
                   {x + w * 0.3, base - h - 24},
                   {x + w * 0.7, base - h - 24},
                   {x + w * 0.8, base - h - depth * 0.4}});
    c.Fill(Shade(col, 0.2), true);
    c.Stroke(kInk, 1);
    c.PathPolygon({{cx - 5, base - h - 24}, {cx, base - h - 56}, {cx + 5, base - h - 24}});
    c.Fill(Shade(col, 0.35), true);
    c.Stroke(kInk, 1);
  }
}

// Appends the outline to the current path and neither fills nor clears, so it can be filled,
// clipped or used by outside callers. The width is 46 percent of the height: 230 px high gives 106
// at the foot.
void EiffelPath(const Canvas& c, double cx, double base, double h) {
  double w = h * 0.46;
  cairo_move_to(c.cr(), cx - w / 2, base);
  cairo_curve_to(c.cr(), cx - w * 0.3, base - h * 0.25, cx - w * 0.1, base - h * 0.55, cx - 3,
                 base - h * 0.92);
  cairo_line_to(c.cr(), cx, base - h);
  cairo_line_to(c.cr(), cx + 3, base - h * 0.92);
  cairo_curve_to(c.cr(), cx + w * 0.1, base - h * 0.55, cx + w * 0.3, base - h * 0.25, cx + w / 2, base);
  cairo_line_to(c.cr(), cx + w * 0.3, base);
  // Returns between the feet in one curve, which cuts the arch out of the tower's base.
  cairo_curve_to(c.cr(), cx + w * 0.2, base - h * 0.12, cx - w * 0.2, base - h * 0.12, cx - w * 0.3, base);
  cairo_close_path(c.cr());
}

void Eiffel(const Scene& s, double cx, double base, double h) {
  const Canvas& c = s.c;
  Rgba iron = Hex(0x8a6a4a);
  c.PathEllipse(cx + 10, base + 2, h * 0.3, 8);
  c.Fill(Hex(0x000000, 0.15));
  EiffelPath(c, cx, base, h);
  c.FillLinear(cx - h * 0.23, 0, cx + h * 0.23, 0, {{0, Shade(iron, 0.2)}, {1, Shade(iron, -0.2)}}, true);
  c.Stroke(Hex(0x3a2a1a), 1.5);
  // Lattice.
  c.Save();
  // The outline has to be built again, since the stroke before used it up.
  EiffelPath(c, cx, base, h);
  cairo_clip(c.cr());
  // Crossed diagonals each 7 px, drawn wider than the tower; the clip trims them to its shape.
  for (double y = base; y > base - h; y -= 7) {
    cairo_move_to(c.cr(), cx - h * 0.3, y);
    cairo_line_to(c.cr(), cx + h * 0.3, y - 7);
    cairo_move_to(c.cr(), cx + h * 0.3, y);
    cairo_line_to(c.cr(), cx - h * 0.3, y - 7);
  }
  c.Stroke(Hex(0x3a2a1a, 0.45), 0.8);
  c.Restore();
  // Platforms.
  for (double f : {0.28, 0.55}) {
    // The widths follow the tower's taper at the two levels: for a height of 230 they are about 66
    // px at 28 percent and 32 px at 55 percent. The snow below uses the same figures and must
    // change with them.
    double w = h * 0.46 * (f < 0.3 ? 0.62 : 0.3);
    cairo_rectangle(c.cr(), cx - w / 2, base - h * f - 4, w, 6);
    c.Fill(Shade(iron, -0.1), true);
    c.Stroke(Hex(0x3a2a1a), 1);
  }
  if (s.season == 3)
    for (double f : {0.28, 0.55}) {
      double w = h * 0.46 * (f < 0.3 ? 0.62 : 0.3);
      cairo_rectangle(c.cr(), cx - w / 2, base - h * f - 6, w, 2.5);
      c.Fill(Hex(0xffffff));
    }
}

// With sails false the mill is drawn complete but for its four blades; the hub remains.
void Windmill(const Scene& s, double cx, double base, bool sails) {
  const Canvas& c = s.c;
  c.PathEllipse(cx + 8, base, 34, 9);
  c.Fill(Hex(0x000000, 0.15));
  c.PathPolygon({{cx - 24, base}, {cx - 15, base - 80}, {cx + 15, base - 80}, {cx + 24, base}});
  c.FillLinear(cx - 24, 0, cx + 24, 0, {{0, Hex(0x8a5a3a)}, {1, Hex(0x5a3a22)}}, true);
  c.Stroke(kInk, 1.5);
  cairo_rectangle(c.cr(), cx - 26, base - 34, 52, 5);  // gallery
  c.Fill(Hex(0xe8dcc0), true);
  c.Stroke(kInk, 1);
  c.PathPolygon({{cx - 18, base - 80}, {cx, base - 100}, {cx + 18, base - 80}});  // cap
  c.Fill(s.season == 3 ? Hex(0xffffff) : Hex(0x3a4a5a), true);
  c.Stroke(kInk, 1.2);
  c.PathRoundedRect(cx - 6, base - 20, 12, 20, 5);
  c.Fill(Hex(0x2f7a45), true);
  c.Stroke(kInk, 1);
  cairo_rectangle(c.cr(), cx - 4, base - 62, 8, 10);
  c.Fill(Hex(0xffffff, 0.9));
  if (sails)
    for (int i = 0; i < 4; ++i) {
      c.Save();
      // Moves the origin to the hub, so each sail is the same upright blade turned by a quarter;
      // the 0.3 radians tilt the whole cross. Save and Restore keep the turns from adding up.
      cairo_translate(c.cr(), cx, base - 86);
      cairo_rotate(c.cr(), i * kPi / 2 + 0.3);
      cairo_rectangle(c.cr(), -4, -56, 9, 52);
      c.Fill(Hex(0xf6eedc), true);
      c.Stroke(kInk, 1);
      c.Restore();
    }
  c.PathCircle(cx, base - 86, 4);
  c.Fill(kInk);
}

void TulipField(const Scene& s, const Box& b) {
  const Canvas& c = s.c;
  const uint32_t rows[] = {0xe8283a, 0xffd23a, 0xff7ab0, 0xffffff, 0xff7a1c, 0xa83ad0};
  c.PathRoundedRect(b, 6);
  c.Fill(s.season == 3 ? Hex(0xffffff) : Hex(0x6a4a2a));
  int i = 0;
  // Rows lie 7 px apart, and i / 2 gives two rows in turn the same colour: rows 0 and 1 are red, 2
  // and 3 yellow, and the six colours start over at row 12.
  for (double y = b.y + 4; y < b.y + b.h - 3; y += 7, ++i) {
    cairo_move_to(c.cr(), b.x + 4, y + 2);
    cairo_line_to(c.cr(), b.x + b.w - 4, y + 2);
    if (s.season == 1)
      c.Stroke(Hex(rows[(i / 2) % 6]), 5);
    else if (s.season == 2)
      c.Stroke(Hex(0x7a9a4a), 3);
    else
      c.Stroke(Hex(0xdfe6ee), 3);
  }
}

void CopperSpire(const Scene& s, double cx, double base) {
  const Canvas& c = s.c;
  Rgba cu = Hex(0x5fb89a);
  cairo_rectangle(c.cr(), cx - 22, base - 60, 44, 60);
  c.FillLinear(cx - 22, 0, cx + 22, 0, {{0, Hex(0xd9704a)}, {1, Hex(0xa8482a)}}, true);
  c.Stroke(kInk, 1.5);
  Windows(c, cx - 16, base - 52, 32, 40, 6, 10, 7, 6, Hex(0xfff6dc));
  cairo_rectangle(c.cr(), cx - 13, base - 92, 26, 32);
  c.Fill(Hex(0xc8583a), true);
  c.Stroke(kInk, 1.2);
  c.PathPolygon({{cx - 15, base - 92}, {cx, base - 168}, {cx + 15, base - 92}});
  c.FillLinear(cx - 15, 0, cx + 15, 0, {{0, Shade(cu, 0.2)}, {1, Shade(cu, -0.2)}}, true);
  c.Stroke(kInk, 1.2);
  // Five gilded balls, from 100 to 148 px above the base; the one at 160 is shut out by the strict
  // comparison.
  for (double y = base - 100; y > base - 160; y -= 12) {
    c.PathCircle(cx, y, 3);
    c.Fill(Hex(0xf2d24f));
  }
}

void Mermaid(const Scene& s, double cx, double base) {
  const Canvas& c = s.c;
  c.PathEllipse(cx, base, 30, 12);
  c.Fill(Hex(0x7a746c), true);
  c.Stroke(kInk, 1.2);
  c.PathEllipse(cx - 6, base - 6, 18, 10);
  c.Fill(Hex(0x948c82), true);
  c.Stroke(kInk, 1);
  if (s.season == 3) {
    c.PathEllipse(cx - 6, base - 12, 14, 4);
    c.Fill(Hex(0xffffff));
  }
  Rgba bronze = Hex(0x4f9a80);
  // Tail curled on the rock, body, head bowed.
  cairo_move_to(c.cr(), cx - 14, base - 10);
  cairo_curve_to(c.cr(), cx - 4, base - 6, cx + 10, base - 8, cx + 14, base - 16);
  c.Stroke(bronze, 6);
  c.PathPolygon({{cx + 12, base - 16}, {cx + 20, base - 22}, {cx + 19, base - 12}});
  c.Fill(bronze);
  c.PathEllipse(cx - 10, base - 22, 5, 11);
  c.Fill(bronze, true);
  c.Stroke(kInk, 1);
  c.PathCircle(cx - 7, base - 35, 5);
  c.Fill(bronze, true);
  c.Stroke(kInk, 1);
}

// All measures are multiplied by scale, except the outlines, which keep their width.
void Pagoda(const Scene& s, double cx, double base, double scale) {
  const Canvas& c = s.c;
  Rgba red = Hex(0xc8382a), roof = s.season == 3 ? Hex(0xffffff) : Hex(0x3a4652);
  c.PathEllipse(cx + 8, base + 2, 50 * scale, 10 * scale);
  c.Fill(Hex(0x000000, 0.15));
  cairo_rectangle(c.cr(), cx - 34 * scale, base - 8 * scale, 68 * scale, 8 * scale);
  c.Fill(Hex(0xc8c0b0), true);
  c.Stroke(kInk, 1);
  for (int i = 0; i < 5; ++i) {
    // Storeys are 30 px apart and 8 px narrower each time: 58, 50, 42, 34, 26 before scaling.
    // Drawn upwards, each wall stands in front of the roof below it.
    double y = base - 8 * scale - i * 30 * scale, w = (58 - i * 8) * scale, bh = 20 * scale;
    cairo_rectangle(c.cr(), cx - w * 0.36, y - bh, w * 0.72, bh);
    c.FillLinear(cx - w * 0.36, 0, cx + w * 0.36, 0, {{0, Shade(red, 0.15)}, {1, Shade(red, -0.2)}}, true);
    c.Stroke(kInk, 1);
    double ry = y - bh;
    cairo_move_to(c.cr(), cx - w / 2 - 8 * scale, ry - 2 * scale);
    cairo_curve_to(c.cr(), cx - w * 0.3, ry + 2 * scale, cx - w * 0.2, ry - 8 * scale, cx, ry - 11 * scale);
    cairo_curve_to(c.cr(), cx + w * 0.2, ry - 8 * scale, cx + w * 0.3, ry + 2 * scale, cx + w / 2 + 8 * scale,
                   ry - 2 * scale);
    cairo_line_to(c.cr(), cx + w / 2, ry + 3 * scale);
    cairo_line_to(c.cr(), cx - w / 2, ry + 3 * scale);
    cairo_close_path(c.cr());
    c.Fill(roof, true);
    c.Stroke(kInk, 1.2);
  }
  // Comes to 150 px times scale above the base, which is a little inside the topmost roof, so the
  // spire grows out of it without a gap.
  double top = base - 8 * scale - 5 * 30 * scale + 8 * scale;
  cairo_move_to(c.cr(), cx, top);
  cairo_line_to(c.cr(), cx, top - 30 * scale);
  c.Stroke(Hex(0xc8a040), 3 * scale);
  for (int i = 0; i < 4; ++i) {
    c.PathEllipse(cx, top - 6 * scale - i * 6 * scale, 4 * scale, 1.6 * scale);
    c.Fill(Hex(0xc8a040));
  }
}

void Torii(const Scene& s, double cx, double base, double scale) {
  const Canvas& c = s.c;
  Rgba red = Hex(0xe0402a);
  // The posts come first, so both beams lie across them.
  for (int side : {-1, 1}) {
    cairo_rectangle(c.cr(), cx + side * 22 * scale - 3 * scale, base - 50 * scale, 6 * scale, 50 * scale);
    c.Fill(red, true);
    c.Stroke(kInk, 1);
  }
  cairo_rectangle(c.cr(), cx - 28 * scale, base - 42 * scale, 56 * scale, 5 * scale);
  c.Fill(red, true);
  c.Stroke(kInk, 1);
  cairo_move_to(c.cr(), cx - 36 * scale, base - 52 * scale);
  cairo_curve_to(c.cr(), cx - 10 * scale, base - 56 * scale, cx + 10 * scale, base - 56 * scale,
                 cx + 36 * scale, base - 52 * scale);
  cairo_line_to(c.cr(), cx + 34 * scale, base - 58 * scale);
  cairo_curve_to(c.cr(), cx + 10 * scale, base - 63 * scale, cx - 10 * scale, base - 63 * scale,
                 cx - 34 * scale, base - 58 * scale);
  cairo_close_path(c.cr());
  c.Fill(s.season == 3 ? Hex(0xffffff) : Hex(0x2a2226), true);
  c.Stroke(kInk, 1);
}

// The mountain as a model on the map, seen from above at three-quarters like the other
// landmarks: its foot an oval on the ground with a forest round it, concave flanks lit from
// the upper left and shaded to the right, the crater's rim an oval at the top under snow, a
// soft shadow on the ground to the lower right.
void Fuji(const Scene& s, double cx, double base, double w, double h) {
  const Canvas& c = s.c;
  cairo_t* cr = c.cr();
  // For the 240 x 168 mountain on the map: a foot oval 36 px high to each side of base, and a rim
  // 21.6 px wide and 7.6 px high, each measured from the middle.
  const double footRy = w * 0.15, top = base - h, rimRx = w * 0.09, rimRy = rimRx * 0.35;
  // The shadow on the ground.
  c.PathEllipse(cx + w * 0.12, base + footRy * 0.35, w * 0.56, footRy * 1.1);
  c.Fill(Hex(0x1a3a1a, 0.16));
  // The foot: a ring of forest on the lower slopes.
  c.PathEllipse(cx, base, w / 2 + 6, footRy + 4);
  c.Fill(Shade(Ground(s), -0.18), true);
  c.Stroke(Hex(0x2a4a2a, 0.35), 1);
  // Builds the same outline for the fill and later for the clip, because the stroke in between
  // uses the path up. It starts with a new path, so nothing left over gets mixed in.
  auto flank = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2, base);
    cairo_curve_to(cr, cx - w * 0.3, base - h * 0.12, cx - rimRx * 1.4, top + h * 0.35, cx - rimRx, top);
    cairo_curve_to(cr, cx - rimRx * 0.4, top - rimRy, cx + rimRx * 0.4, top - rimRy, cx + rimRx, top);
    cairo_curve_to(cr, cx + rimRx * 1.4, top + h * 0.35, cx + w * 0.3, base - h * 0.12, cx + w / 2, base);
    // round the front of the foot
    cairo_curve_to(cr, cx + w * 0.3, base + footRy, cx - w * 0.3, base + footRy, cx - w / 2, base);
    cairo_close_path(cr);
  };
  flank();
  const Rgba rock = s.season == 2 ? Hex(0x7a6a8a) : Hex(0x6f82b0);
  c.FillLinear(cx - w / 2, 0, cx + w / 2, 0,
               {{0, Shade(rock, 0.35)}, {0.45, Shade(rock, 0.1)}, {0.55, Shade(rock, -0.08)}, {1, Shade(rock, -0.25)}},
               true);
  c.Stroke(Shade(rock, -0.55), 1.8);
  // Gullies running down the flanks.
  c.Save();
  flank();
  cairo_clip(cr);
  // Four gullies to each side, fanning out from the rim to the foot; the middle one is left out.
  for (int i = -4; i <= 4; ++i) {
    if (i == 0) continue;
    double t = i / 4.5;
    cairo_move_to(cr, cx + t * rimRx, top + rimRy);
    cairo_curve_to(cr, cx + t * w * 0.12, top + h * 0.4, cx + t * w * 0.3, base - h * 0.2, cx + t * w * 0.46,
                   base + footRy * (1 - std::fabs(t)) * 0.8);
  }
  c.Stroke(Hex(0x1a2a4a, 0.14), 1.2);
  // The snow cap, a ragged edge dipping down the gullies.
  const double snow = s.season == 3 ? 0.68 : s.season == 2 ? 0.3 : 0.4;
  // The snow line as a share of the height from the top: 68 percent in winter, 30 in autumn, 40 in
  // spring. With the top at 46 and a height of 168, winter snow reaches down to about y = 160.
  const double sy = top + h * snow;
  cairo_new_path(cr);
  // The shape is made far wider than the mountain on purpose; the clip set above cuts it to the
  // flanks.
  cairo_move_to(cr, cx - w, top - 10);
  cairo_line_to(cr, cx + w, top - 10);
  cairo_line_to(cr, cx + w, sy);
  const int teeth = 9;
  for (int i = teeth; i >= 0; --i) {
    double x = cx - w * 0.36 + i * w * 0.72 / teeth;
    // Odd points dip by 9 percent of the height and even ones rise by 2, which makes the ragged
    // edge. The swing fades away from the middle, and the next line lowers the edge towards the
    // flanks.
    double dip = (i % 2 ? h * 0.09 : -h * 0.02) * (1 - std::fabs(x - cx) / w);
    cairo_line_to(cr, x, sy + dip + std::fabs(x - cx) * 0.12);
  }
  cairo_line_to(cr, cx - w, sy);
  cairo_close_path(cr);
  c.FillLinear(cx - w / 2, 0, cx + w / 2, 0, {{0, Hex(0xffffff)}, {0.55, Hex(0xf2f6fc)}, {1, Hex(0xcfdcee)}});
  // Ends the clip, so that the rim and the trees at the foot are not cut at the outline.
  c.Restore();
  // The crater's rim.
  c.PathEllipse(cx, top + rimRy * 0.2, rimRx, rimRy);
  c.Fill(Hex(0xc9d6ea), true);
  c.Stroke(Hex(0x8a9ac0), 1);
  // Trees dotted round the foot, in front.
  Rng rng(55);
  for (int i = 0; i < 22; ++i) {
    // From 5 to 95 percent of a half turn; with y downwards the sine is positive, so the trees
    // follow the front of the foot. Dividing by 21 puts the last of the 22 exactly at the end.
    double a = kPi * 0.05 + kPi * 0.9 * i / 21.0;
    double x = cx + std::cos(a) * (w / 2 - 2), y = base + std::sin(a) * footRy + rng.Uniform(-2, 2);
    double r = rng.Uniform(4, 6);
    c.PathCircle(x, y - r * 0.6, r);
    c.Fill(s.season == 3 ? Hex(0x3a6a4a) : Foliage(s, rng), true);
    c.Stroke(Hex(0x1a3a1a, 0.45), 0.9);
  }
}

void SkyTower(const Scene& s, double cx, double base, double h) {
  const Canvas& c = s.c;
  Rgba con = Hex(0xd8d8d4);
  c.PathPolygon({{cx - 9, base}, {cx - 6, base - h * 0.72}, {cx + 6, base - h * 0.72}, {cx + 9, base}});
  c.FillLinear(cx - 9, 0, cx + 9, 0, {{0, Shade(con, 0.1)}, {1, Shade(con, -0.25)}}, true);
  c.Stroke(kInk, 1.2);
  for (int side : {-1, 1}) {  // the three legs
    c.PathPolygon({{cx + side * 9, base}, {cx + side * 18, base}, {cx + side * 7, base - 40}});
    c.Fill(Shade(con, -0.15), true);
    c.Stroke(kInk, 1);
  }
  // The foot of the viewing pod, 72 percent up the tower and level with the top of the shaft. The
  // pod, collar and mast are all placed from it.
  double py = base - h * 0.72;
  c.PathRoundedRect(cx - 18, py - 24, 36, 24, 8);
  c.FillVertical(py - 24, py, {{0, Hex(0xe8eef2)}, {1, Hex(0x8a9aa8)}}, true);
  c.Stroke(kInk, 1.2);
  cairo_rectangle(c.cr(), cx - 16, py - 16, 32, 6);
  c.Fill(Hex(0x3a6a9a, 0.85));
  cairo_rectangle(c.cr(), cx - 5, py - 40, 10, 16);
  c.Fill(con, true);
  c.Stroke(kInk, 1);
  cairo_move_to(c.cr(), cx, py - 40);
  cairo_line_to(c.cr(), cx, base - h);
  c.Stroke(Hex(0xe8e8e8), 3);
  c.PathCircle(cx, base - h, 2.5);
  c.Fill(Hex(0xe8382a));
}

void Sheep(const Scene& s, double x, double y, bool flip) {
  const Canvas& c = s.c;
  // Moves just the head to the other side; the body and legs are close enough to symmetrical.
  double d = flip ? -1 : 1;
  c.PathEllipse(x, y + 5, 9, 2.5);
  c.Fill(Hex(0x000000, 0.15));
  for (double lx : {-5.0, -1.5, 2.5, 5.5}) {
    cairo_move_to(c.cr(), x + lx, y);
    cairo_line_to(c.cr(), x + lx, y + 5);
  }
  c.Stroke(Hex(0x2a2a2a), 1.5);
  c.PathEllipse(x, y - 2, 9, 6);
  c.Fill(s.season == 3 ? Hex(0xf0ece0) : Hex(0xffffff), true);
  c.Stroke(Hex(0x6a6a6a), 1);
  c.PathEllipse(x + d * 9, y - 4, 3.5, 3);
  c.Fill(Hex(0x2a2a2a));
}

// h is the height of the control points, not of the crest: the curve reaches three quarters of it,
// so h = 120 gives a hill of 90 px.
void Hill(const Scene& s, double cx, double base, double w, double h) {
  const Canvas& c = s.c;
  cairo_move_to(c.cr(), cx - w / 2, base);
  cairo_curve_to(c.cr(), cx - w * 0.3, base - h, cx + w * 0.3, base - h, cx + w / 2, base);
  cairo_close_path(c.cr());
  Rgba g = Ground(s, 0.0);
  if (s.season != 3) g = Mix(g, Hex(0x5aae4a), 0.4);
  c.FillVertical(base - h, base, {{0, Shade(g, 0.15)}, {1, Shade(g, -0.12)}}, true);
  c.Stroke(Shade(g, -0.3), 1.5);
}

void Fountain(const Scene& s, double cx, double cy, double r) {
  const Canvas& c = s.c;
  // Circles are flattened to about half their height, as they look in the map's slanted view.
  c.PathEllipse(cx, cy, r, r * 0.55);
  c.Fill(Hex(0xc8bca8), true);
  c.Stroke(kInk, 1.2);
  c.PathEllipse(cx, cy - 2, r * 0.82, r * 0.42);
  c.Fill(WaterColour(s));
}

void Boat(const Scene& s, double x, double y, double len, Rgba hull) {
  const Canvas& c = s.c;
  // (x, y) is the left end of the deck: the hull goes 10 px below it and the mast 30 above. Both
  // ends taper by 6 px, so len must be more than 12.
  c.PathPolygon({{x, y}, {x + len, y}, {x + len - 6, y + 10}, {x + 6, y + 10}});
  c.Fill(hull, true);
  c.Stroke(kInk, 1);
  cairo_rectangle(c.cr(), x + len * 0.3, y - 8, len * 0.35, 8);
  c.Fill(s.season == 3 ? Hex(0xffffff) : Hex(0xf6eedc), true);
  c.Stroke(kInk, 1);
  cairo_move_to(c.cr(), x + len * 0.5, y - 8);
  cairo_line_to(c.cr(), x + len * 0.5, y - 30);
  c.Stroke(Hex(0x6a4a2a), 1.5);
}

void Park(const Scene& s, const Box& b, double radius = 12) {
  const Canvas& c = s.c;
  // Paints the ground and nothing more. The caller reserves the same area with Reserve, or houses
  // would be built in the park.
  c.PathRoundedRect(b.x - 3, b.y - 3, b.w + 6, b.h + 6, radius + 2);
  c.Fill(Shade(Hex(s.look.pave), -0.1));
  c.PathRoundedRect(b, radius);
  c.Fill(Ground(s, s.season == 3 ? 0 : -0.03));
}

// ---- the cities --------------------------------------------------------------------------------

void GroundTexture(const Scene& s) {
  const Canvas& c = s.c;
  c.PathPolygon({{0, 0}, {1024, 0}, {1024, 768}, {0, 768}});
  c.Fill(Ground(s));
  // A fixed seed for each city, apart from the layout's generator, puts the blotches at the same
  // places in all three seasons.
  Rng rng(77 + s.city);
  for (int i = 0; i < 140; ++i) {
    c.PathEllipse(rng.Uniform(0, 1024), rng.Uniform(0, 768), rng.Uniform(14, 40), rng.Uniform(6, 16));
    c.Fill(WithAlpha(Ground(s, rng.Uniform(-0.08, 0.08)), 0.5));
  }
}

// The switch merely collects waters, reservations and functions for later. Then the layers are
// painted: ground, water, streets, plots, the functions in pre, the sorted houses, trees and
// landmarks, those in post, and the season's leaves or flakes. Whatever must stay free has to be
// reserved before the street trees and Fill look for room.
void DrawCity(const Canvas& c, int city, int season) {
  Taken taken;
  Rng rng(SeedOf("CityMapBG") + uint64_t(city) * 31);
  // Refers to the locals above, which must therefore outlive everything queued in items, pre and
  // post.
  Scene s{c, city, season, LookOf(city), taken, rng};
  GroundTexture(s);
  // Must not grow once waterPaths is built, because those functions hold references to its
  // elements.
  std::vector<Water> water;
  std::vector<Item> items;
  std::vector<std::function<void()>> pre, post;  // drawn under / over the houses

  switch (city) {
    case 0:  // United States: a bay with the statue, a park with its fountain, towers.
      water.push_back(
          {{{-10, 130}, {300, 130}, {296, 220}, {272, 292}, {214, 332}, {120, 340}, {-10, 336}}, 0});
      pre.push_back([&s] {
        const Canvas& k = s.c;
        k.PathEllipse(140, 292, 62, 22);  // Liberty Island
        k.Fill(Ground(s), true);
        k.Stroke(Hex(0xb8a888), 3);
        Park(s, {374, 190, 130, 160}, 14);
        k.PathEllipse(474, 316, 24, 14);  // pond
        k.Fill(WaterColour(s), true);
        k.Stroke(Hex(0xb8a888), 2);
        cairo_move_to(k.cr(), 374, 240);
        cairo_curve_to(k.cr(), 420, 250, 440, 330, 504, 345);
        k.Stroke(Hex(0xe8dcc0), 5);
        Park(s, {846, 522, 176, 104}, 12);
        FlowerBed(s, {960, 600, 50, 16}, s.rng);
      });
      // The reserved boxes are wider than the ground painted in pre: the island's oval covers x 78
      // to 202, its box 70 to 210.
      Reserve(s, 70, 268, 140, 52);
      Reserve(s, 374, 190, 130, 160);
      Reserve(s, 846, 522, 176, 104);
      items.push_back({292, [&s] { Liberty(s, 140, 292); }});
      items.push_back({168, [&s] { Skyscraper(s, 584, 168, 46, 150, Hex(0xb8b0a0), true); }});
      items.push_back({150, [&s] { Skyscraper(s, 640, 150, 40, 110, Hex(0x8aa0b8), false); }});
      items.push_back({140, [&s] { Skyscraper(s, 688, 140, 44, 126, Hex(0x7a8a9a), false); }});
      items.push_back({120, [&s] { Skyscraper(s, 548, 120, 30, 80, Hex(0xa86a4a), false); }});
      // One box for the four towers above, so no house is squeezed in between or behind them.
      Reserve(s, 540, 0, 230, 170);
      for (int i = 0; i < 4; ++i) {
        double x = 850 + i * 44, h = 60 + (i % 2) * 36;
        // The foot drops by 1 with i, so the towers are drawn from right to left and each overlaps
        // its right neighbour. The heights alternate between 60 and 96, and the second gets the
        // spire.
        items.push_back({246.0 - i, [&s, x, h, i] {
                           Skyscraper(s, x, 246 - i, 36, h, Hex(i % 2 ? 0x9aa8b8 : 0xc0a890), i == 1);
                         }});
      }
      Reserve(s, 846, 130, 178, 118);
      post.push_back([&s] {
        Rng r(5);
        for (double x : {388.0, 410.0, 492.0}) Tree(s, x, 214, 10, r);
        for (double x : {392.0, 480.0}) Tree(s, x, 340, 9, r);
        for (double x : {862.0, 900.0, 1000.0}) Tree(s, x, 546, 11, r);
        Tree(s, 880, 606, 10, r);
        Fountain(s, 422, 300, 26);
      });
      break;
    case 1:  // France: the Seine, the tower, the fountain square, stone blocks.
      water.push_back({{{700, -20}, {716, 140}, {770, 300}, {800, 420}, {900, 540}, {1044, 600}}, 56});
      pre.push_back([&s] {
        Park(s, {578, 300, 124, 92}, 10);  // Champ de Mars under the tower
        Park(s, {760, 548, 110, 100}, 40);
        Fountain(s, 812, 608, 34);
      });
      // Starts well above the park because the tower, 230 px high on 388, reaches up to y = 158.
      Reserve(s, 578, 150, 124, 244);
      Reserve(s, 760, 548, 110, 100);
      items.push_back({388, [&s] { Eiffel(s, 640, 388, 230); }});
      post.push_back([&s] {
        Rng r(8);
        for (double x : {592.0, 690.0}) Tree(s, x, 384, 9, r);
        for (double x : {772.0, 858.0}) Tree(s, x, 566, 9, r);
      });
      break;
    case 2:  // Netherlands: canals, the windmill in the tulips, gabled houses.
      water.push_back({{{690, -20}, {690, 452}, {1044, 452}}, 40});
      // Ends at the corner of the first canal. The separate bank pass lets the two join without an
      // edge between them.
      water.push_back({{{556, 452}, {690, 452}}, 40});
      water.push_back({{{294, 416}, {294, 600}}, 36});
      pre.push_back([&s] {
        TulipField(s, {800, 486, 100, 70});
        TulipField(s, {800, 566, 96, 92});
        TulipField(s, {990, 486, 34, 176});
        TulipField(s, {8, 186, 86, 60});
        TulipField(s, {8, 252, 60, 40});
      });
      // Covers the three fields on the right and the mill among them in a single box.
      Reserve(s, 796, 480, 228, 190);
      Reserve(s, 4, 182, 94, 114);
      items.push_back({640, [&s] { Windmill(s, 942, 640, false); }});
      items.push_back({290, [&s] { Windmill(s, 150, 290, true); }});
      Reserve(s, 110, 180, 90, 116);
      post.push_back([&s] {
        Boat(s, 566, 444, 40, Hex(0x2f6fb0));
        Boat(s, 680, 60, 24, Hex(0xd9483a));
      });
      break;
    case 3:  // Denmark: the harbour, its painted houses, the mermaid, a copper spire.
      // Three sides lie outside the map or below the level bar's edge, so the quay in view is the
      // line at y = 526 and the one at x = 620.
      water.push_back({{{-10, 526}, {620, 526}, {620, 790}, {-10, 790}}, 0});
      pre.push_back([&s] { SeaRipples(s, {20, 540, 580, 120}, s.rng, 40); });
      // Stands in the harbour, so the ground is already reserved by DrawWater and no box is needed
      // here.
      items.push_back({610, [&s] { Mermaid(s, 120, 610); }});
      items.push_back({192, [&s] { CopperSpire(s, 575, 190); }});
      Reserve(s, 548, 16, 60, 176);
      post.push_back([&s] {
        Boat(s, 200, 560, 60, Hex(0xd9483a));
        Boat(s, 470, 600, 50, Hex(0x2f6fb0));
        Boat(s, 260, 630, 44, Hex(0xf2c94f));
        // Bollards along the quay.
        for (double x = 30; x < 610; x += 48) {
          s.c.PathCircle(x, 524, 3);
          s.c.Fill(Hex(0x2a2a2a));
        }
      });
      break;
    case 4:  // Japan: Mt Fuji, the pagoda and torii among cherry trees, the koi pond.
      pre.push_back([&s] {
        // Belongs to the ground layer and not to the sorted items, so houses and trees in front
        // are painted over its foot.
        Fuji(s, 650, 214, 240, 168);
        Park(s, {200, 184, 296, 232}, 16);
        // Gravel paths and stepping stones.
        for (int i = 0; i < 8; ++i) {
          s.c.PathEllipse(330 + i * 18, 404 - i * 2, 6, 3);
          s.c.Fill(Hex(0xb8b0a0));
        }
        Park(s, {20, 520, 190, 130}, 30);
        Park(s, {836, 446, 180, 150}, 16);
      });
      Reserve(s, 500, 0, 270, 232);
      Reserve(s, 200, 184, 296, 232);
      Reserve(s, 20, 520, 190, 130);
      Reserve(s, 836, 446, 180, 150);
      items.push_back({404, [&s] { Pagoda(s, 290, 404, 1.25); }});
      items.push_back({412, [&s] { Torii(s, 440, 412, 1.0); }});
      items.push_back({590, [&s] { Torii(s, 940, 590, 1.1); }});
      post.push_back([&s] {
        Rng r(12);
        // The last argument makes each of these a cherry: pink in spring, bare with snow in
        // winter.
        for (auto [x, y] : std::initializer_list<std::pair<double, double>>{{220, 220},
                                                                            {360, 214},
                                                                            {470, 230},
                                                                            {226, 330},
                                                                            {234, 396},
                                                                            {480, 390},
                                                                            {40, 536},
                                                                            {196, 540},
                                                                            {30, 640},
                                                                            {860, 470},
                                                                            {1000, 480},
                                                                            {990, 580},
                                                                            {860, 580}})
          Tree(s, x, y, 13, r, true);
      });
      break;
    default:  // New Zealand: the harbour and its sails, the tower, green hills with sheep.
      water.push_back({{{812, 130}, {1034, 130}, {1034, 336}, {830, 336}, {815, 300}}, 0});
      pre.push_back([&s] {
        SeaRipples(s, {840, 160, 170, 160}, s.rng, 16);
        // The hills are part of the ground layer, while the sheep come in post, so the animals
        // stand on the grass and not under it.
        Hill(s, 420, 590, 260, 120);
        Hill(s, 560, 590, 200, 160);
        Hill(s, 120, 264, 260, 70);
        Hill(s, 940, 510, 180, 90);
      });
      Reserve(s, 322, 406, 320, 180);
      Reserve(s, 0, 190, 100, 70);
      Reserve(s, 858, 410, 166, 98);
      items.push_back({340, [&s] { SkyTower(s, 566, 340, 330); }});
      Reserve(s, 540, 0, 60, 342);
      items.push_back({520, [&s] {
                         // A single house placed by hand, on ground the first Reserve above has
                         // taken. Its foot is 520, the same value it is sorted by.
                         House hs{548, 480, 52, 40, 18, 5, Hex(0xf6f4ee), Hex(0xc04a3a)};
                         DrawHouse(s, hs);
                         cairo_rectangle(s.c.cr(), 584, 474, 6, 12);
                         s.c.Fill(Hex(0x8a5a3a));
                       }});
      post.push_back([&s] {
        const double sheep[][2] = {{360, 560}, {390, 540}, {520, 548}, {600, 520}, {470, 572},
                                   {620, 566}, {900, 470}, {960, 490}, {80, 240},  {140, 230}};
        for (int i = 0; i < 10; ++i) Sheep(s, sheep[i][0], sheep[i][1], i % 2);
        Rng r(3);
        for (double x : {340.0, 632.0}) Tree(s, x, 440, 10, r);
        Boat(s, 860, 300, 40, Hex(0xffffff));
      });
      break;
  }

  Rng wr(99 + city);
  // Three separate loops on purpose: the banks of all waters, then the water, then the ripples, so
  // a later canal's bank cannot cut across an earlier canal.
  for (const auto& w : water) DrawWater(s, w, true);
  for (const auto& w : water) DrawWater(s, w, false);
  for (const auto& w : water) Ripples(s, w, wr);
  std::vector<std::function<void()>> waterPaths;
  for (const auto& w : water)
    waterPaths.push_back([&s, &w] {
      const Canvas& k = s.c;
      if (w.width > 0) {
        // Fat strokes cannot clip; the bridge parapets use the strip's rectangle instead.
        for (size_t i = 0; i + 1 < w.pts.size(); ++i) {
          auto [ax, ay] = w.pts[i];
          auto [bx, by] = w.pts[i + 1];
          // Half the width plus 4 px, so the strip covers the lighter bank too and the bridge
          // reaches from one bank to the other.
          double hw = w.width / 2 + 4;
          cairo_new_sub_path(k.cr());
          // The strip is widened along the axis the stretch runs least along: from (716, 140) to
          // (770, 300) it falls more than it moves sideways, so it gets 32 px to the left and
          // right.
          if (std::abs(bx - ax) > std::abs(by - ay)) {
            cairo_move_to(k.cr(), ax, ay - hw);
            cairo_line_to(k.cr(), bx, by - hw);
            cairo_line_to(k.cr(), bx, by + hw);
            cairo_line_to(k.cr(), ax, ay + hw);
          } else {
            cairo_move_to(k.cr(), ax - hw, ay);
            cairo_line_to(k.cr(), bx - hw, by);
            cairo_line_to(k.cr(), bx + hw, by);
            cairo_line_to(k.cr(), ax + hw, ay);
          }
          cairo_close_path(k.cr());
        }
      } else {
        WaterPath(k, w);
      }
    });
  // Zebra crossings by the boutiques' car stops, placed first so the middle lines stop before them.
  struct ZebraAt {
    // The middle of the crossing. vertical says that the street runs up and down the map.
    double x, y;
    bool vertical;
  };
  std::vector<ZebraAt> zebras;
  std::vector<Box> crossings;
  {
    const auto& d = karvo::CityMapDecor(city + 1);
    for (const auto& st : d.CarStops) {
      // Stops that name a missing route are passed over. Below, so are those at point 0, since no
      // segment leads to them and the direction would be unknown.
      if (st.Route >= d.Routes.size()) continue;
      const auto& r = d.Routes[st.Route];
      if (st.Point == 0 || st.Point >= r.Points.size()) continue;
      auto a = r.Points[st.Point - 1], b = r.Points[st.Point];
      bool horizontal = a.Y == b.Y;
      // 34 px beyond the stop in the direction of travel, so a waiting car stands before the
      // crossing.
      double x = b.X + (horizontal ? (b.X > a.X ? 34 : -34) : 0),
             y = b.Y + (horizontal ? 0 : (b.Y > a.Y ? 34 : -34));
      // Across the whole street: centre it between the two lanes.
      bool left = city >= 4;
      double dx = (b.X > a.X) - (b.X < a.X), dy = (b.Y > a.Y) - (b.Y < a.Y);
      // The same rule as in Streets for the side of the oncoming lane; where none is found, the
      // shift is set to zero and the crossing stays centred on its lane.
      double nx = left ? -dy : dy, ny = left ? dx : -dx;
      if (!HasOncoming(d, a, b, nx, ny)) nx = ny = 0;
      // A car driving east to (300, 200) in right-hand traffic, with a lane beside it, gives the
      // centre (334, 187). The stripes then run from y = 161 to 213, across the asphalt of both
      // lanes.
      ZebraAt z{x + nx * 13, y + ny * 13, !horizontal};
      zebras.push_back(z);
      crossings.push_back(z.vertical ? Box{z.x - 26, z.y - 18.5, 52, 37} : Box{z.x - 18.5, z.y - 26, 37, 52});
    }
  }
  // Comes after the water, because the bridges must cover it, and before the zebra stripes, which
  // lie on the asphalt.
  Streets(s, waterPaths, crossings);
  for (const auto& z : zebras) Zebra(s, z.x, z.y, z.vertical);
  Plots(s);
  ReserveEffects(s);
  for (auto& f : pre) f();
  // Houses everywhere the ground is free; each city its sizes.
  struct Size {
    // Ranges in pixels for the width, height and front wall of a house; trees is the chance that a
    // free spot gets a tree instead.
    double minW, maxW, minH, maxH, wallMin, wallMax, trees;
  };
  const Size sizes[6] = {{34, 60, 34, 60, 16, 34, 0.12}, {50, 90, 36, 50, 16, 22, 0.1},
                         {16, 24, 30, 38, 14, 20, 0.14}, {22, 34, 30, 40, 14, 20, 0.12},
                         {30, 48, 28, 40, 10, 14, 0.22}, {30, 44, 26, 36, 12, 16, 0.35}};
  const Size& z = sizes[city];
  // Trees along the pavements first, so the streets read as avenues.
  {
    const auto& d = karvo::CityMapDecor(city + 1);
    Rng st(SeedOf("street trees") + city);
    for (const auto& r : d.Routes)
      for (size_t i = 0; i + 1 < r.Points.size(); ++i) {
        auto a = r.Points[i], b = r.Points[i + 1];
        double dx = (b.X > a.X) - (b.X < a.X), dy = (b.Y > a.Y) - (b.Y < a.Y);
        double len = std::abs(b.X - a.X) + std::abs(b.Y - a.Y);
        // A pair of trees each 38 px along the street, starting 20 px from its beginning and
        // keeping 10 px from its end.
        for (double t = 20; t < len - 10; t += 38)
          for (int side : {-1, 1}) {
            // Steps sideways from the centre line by 38 px. The tree's box of 18 px then starts 29
            // px out, past the 26 px the street has reserved. Beside an oncoming lane the inner
            // tree lands on that lane's reserved ground and is dropped.
            double x = a.X + dx * t - dy * side * 38, y = a.Y + dy * t + dx * side * 38, rr = 7;
            // Nothing is planted below y = 680, where the level bar covers the map.
            if (x < 0 || x > 1024 || y < 0 || y > 680) continue;
            if (!s.taken.Free(x - rr - 2, y - rr - 2, rr * 2 + 4, rr * 2 + 4)) continue;
            s.taken.Box(x - rr - 2, y - rr - 2, rr * 2 + 4, rr * 2 + 4);
            uint64_t seed = st.Next();
            items.push_back({y + rr, [&s, x, y, rr, seed] {
                               Rng t2(seed);
                               Tree(s, x, y, rr, t2, s.city == 4);
                             }});
          }
      }
  }
  // The area begins outside the map at the left and top, so rows of houses run on past the edges
  // of the picture.
  Fill(s, items, {-20, -10, 1060, 700}, z.minW, z.maxW, z.minH, z.maxH, z.wallMin, z.wallMax, z.trees);
  // Trees and bushes in what is left.
  Rng tr(SeedOf("trees") + city);
  // 3000 attempts, not 3000 plants: as the gaps fill up, more and more attempts find the spot
  // taken and are skipped.
  for (int i = 0; i < 3000; ++i) {
    double x = tr.Uniform(0, 1010), y = tr.Uniform(0, 680), r = tr.Uniform(5, 10);
    if (!s.taken.Free(x - r, y - r, r * 2, r * 2)) continue;
    s.taken.Box(x - r, y - r, r * 2, r * 2);
    uint64_t seed = tr.Next();
    items.push_back({y + r, [&s, x, y, r, seed] {
                       Rng t(seed);
                       // One in three becomes a bush. The same generator then goes on to choose
                       // its colours, so the seed fixes both kind and look.
                       if (t.Int(0, 2) == 0)
                         Bush(s, x, y + r * 0.3, r * 0.8, t);
                       else
                         Tree(s, x, y, r, t, s.city == 4 && t.Int(0, 2) == 0);
                     }});
  }
  // The houses, trees and landmarks queued so far are painted here, back to front, while
  // everything they refer to still exists.
  Flush(items);
  for (auto& f : post) f();
  // Winter: drifts over the ground's edges; autumn: leaves on the pavements.
  Rng fx(SeedOf("season") + city * 3 + season);
  if (season == 2)
    for (int i = 0; i < 260; ++i) {
      c.PathEllipse(fx.Uniform(0, 1024), fx.Uniform(0, 680), 2.5, 1.5);
      c.Fill(Hex(fx.Int(0, 1) ? 0xe0782a : 0xd9a02e, 0.8));
    }
  if (season == 3)
    for (int i = 0; i < 160; ++i) {
      // Flakes fall over the entire picture, roofs and water included, since they are painted
      // after everything else.
      c.PathCircle(fx.Uniform(0, 1024), fx.Uniform(0, 768), fx.Uniform(1, 2.2));
      c.Fill(Hex(0xffffff, 0.8));
    }
}

}  // namespace

// Takes the city from 0, unlike the picture names. City 1 with effect 3 gives 112 x 160, the size
// of one frame and not of the strip.
std::pair<int, int> CityEffectFrame(int city, int effect) {
  // Frame sizes of "City<n>Effect<k>" (4 x 1 strips), city 0..5, effect 1..3.
  static const int sizes[6][3][2] = {
      {{48, 64}, {80, 80}, {80, 100}}, {{80, 80}, {96, 48}, {112, 160}},   {{140, 140}, {96, 48}, {120, 48}},
      {{96, 48}, {48, 64}, {160, 48}}, {{120, 120}, {120, 80}, {160, 48}}, {{100, 60}, {80, 90}, {48, 80}},
  };
  // Out of range values are clamped instead of refused, so effect 0 gives the size of effect 1.
  int e = std::clamp(effect, 1, 3) - 1;
  return {sizes[std::clamp(city, 0, 5)][e][0], sizes[std::clamp(city, 0, 5)][e][1]};
}

// Lets other drawing code use the same tower outline. The path is left open to the caller, who
// fills or strokes it.
void EiffelOutline(const Canvas& c, double cx, double base, double h) { EiffelPath(c, cx, base, h); }

void AddCityMapJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  // Queues 18 pictures, three for each city. City and season are captured by value, because a job
  // may run after these loops have ended.
  for (int city = 0; city < 6; ++city)
    for (int season = 1; season <= 3; ++season)
      AddPicture(
          jobs, out, "LateLoad", "CityMapBG" + std::to_string(city + 1) + "-" + std::to_string(season), 1024,
          768, [city, season](Canvas& c) { DrawCity(c, city, season); }, FileKind::Jpeg);
}

}  // namespace artgen
