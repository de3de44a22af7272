// The six boutiques: the floor (LateLoad JPEG), the street seen through the shop front at
// three times of day, the shop front itself with its windows and the little stage, the
// foreground covers, the cash counter, the passing cars and the wall television.
#include <cmath>
#include <string>

#include "floor/FloorCommon.h"
#include "floor/FloorSizes.h"
#include "Props.h"

namespace artgen::floor {
namespace {

// Paints the shop pictures of six cities with cairo, plus one shared cash counter, three cars and
// a wall television, and queues them as art jobs. AddCityJobs is the way in: it loops over the
// cities and hands out closures that call the painters above it. Style turns a city number into a
// palette with a floor and a street kind, and the painters branch on those or on the number
// itself. StreetFrame and ShopFront have the same size and the same stage hole, and the front's
// windows are transparent, so a street placed behind shows through. Random details come from
// locally seeded generators, so the order of the draws is part of each picture.
constexpr double kPi = 3.14159265358979323846;

// The colour stays current until another source is set, and several painters fill or stroke more
// than one path with it. Box and Flower set sources of their own, so call this again after them.
void Src(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Adds a closed outline to the current path without filling it. cairo_arc joins the four corner
// arcs with the straight sides, and the new sub-path keeps a line from being drawn from an earlier
// current point. Callers that want this shape alone must call cairo_new_path first.
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Half the shorter side is the largest radius that fits. A 16 x 10 box asked for radius 8 gets
  // 5; without the limit the corner arcs would overlap.
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
  cairo_close_path(cr);
}

// Fills a rounded rectangle with a vertical gradient made from one colour. Both stops take c's
// alpha, so a translucent colour stays translucent. An outline of 0 leaves the edge unstroked. It
// clears the current path first, so any path still being built by the caller is lost.
void Box(cairo_t* cr, double x, double y, double w, double h, Rgba c, double r = 3, double outline = 1.4) {
  cairo_new_path(cr);
  RoundRect(cr, x, y, w, h, r);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  Rgba a = Shade(c, 0.18), b = Shade(c, -0.1);
  cairo_pattern_add_color_stop_rgba(g, 0, a.r, a.g, a.b, c.a);
  cairo_pattern_add_color_stop_rgba(g, 1, b.r, b.g, b.b, c.a);
  cairo_set_source(cr, g);
  if (outline > 0) {
    // Preserving keeps the path for the stroke below; a plain fill would consume it and leave
    // nothing to outline.
    cairo_fill_preserve(cr);
    Src(cr, Outline(c));
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
  // cairo_set_source took its own reference, so this drops the one held since creation and the
  // pattern does not leak.
  cairo_pattern_destroy(g);
}

// Five petals sit on a ring of 0.7 r and are 0.55 r in radius, so the flower reaches 1.25 r from
// its centre: r = 4.5 covers about 5.6 pixels. Leave that margin when placing one near an edge.
// The centre is painted last to cover the inner ends of the petals.
void Flower(cairo_t* cr, double x, double y, double r, Rgba petal) {
  for (int i = 0; i < 5; ++i) {
    // Y grows downwards, so taking off a quarter turn puts petal 0 straight up; the others follow
    // at 72 degree steps.
    double a = i * 2 * kPi / 5 - kPi / 2;
    Blob(cr, x + r * 0.7 * std::cos(a), y + r * 0.7 * std::sin(a), r * 0.55, r * 0.55, petal, 0.7);
  }
  Blob(cr, x, y, r * 0.36, r * 0.36, Hex(0xffd54f), 0.6);
}

// Selects the branch in FloorPattern. That switch has no default, so a new kind without a case
// there would show just the plain floorA fill.
enum class FloorKind { Planks, Marble, Herringbone, Birch, Tatami, Hexagon };
// Selects the building shape in Building, and in StreetFrame the spacing, the hills and the choice
// between trees and lamps. Brick and Haussmann share Building's default branch.
enum class Street { Brick, Haussmann, Gables, Harbour, Lanterns, Hills };

// Style fills this struct by position. Most fields have the same type, so swapping two of them
// still compiles and silently trades their colours; change the order here and in every branch of
// Style together.
struct CityStyle {
  Rgba wall, wall2, trim, frame;
  Rgba floorA, floorB;
  FloorKind floor;
  Street street;
  Rgba curtain;
  Rgba accent;  // flowers, signs
  Rgba counter;
  Rgba buildings[4];
};

// Returns the palette by value, so a caller can alter its copy, as AddCityJobs does for the
// counter. City numbers start at 1.
CityStyle Style(int city) {
  switch (city) {
    case 1:
      return {Hex(0xfbe3e8),     Hex(0xf6c9d3), Hex(0xb5566f),
              Hex(0xffffff),     Hex(0xd9a066), Hex(0xc48a52),
              FloorKind::Planks, Street::Brick, Hex(0xc62f4b),
              Hex(0xff6f91),     Hex(0xf7d6de), {Hex(0xb5553a), Hex(0x9c4a3c), Hex(0xc77b55), Hex(0x8d6e63)}};
    case 2:
      return {Hex(0xefe7fb),      Hex(0xdcd0f2),
              Hex(0x6b4f9e),      Hex(0x2d2438),
              Hex(0xf3ede4),      Hex(0xe7deea),
              FloorKind::Marble,  Street::Haussmann,
              Hex(0x5b3f9a),      Hex(0xb388ff),
              Hex(0x3b3346),      {Hex(0xefe3c8), Hex(0xe6d6b3), Hex(0xf3ead6), Hex(0xd9c7a3)}};
    case 3:
      return {Hex(0xe2f5ea),          Hex(0xc8ebd6),
              Hex(0x2f8a5b),          Hex(0xfdfdf8),
              Hex(0xc9693f),          Hex(0xa9522f),
              FloorKind::Herringbone, Street::Gables,
              Hex(0xff7f2a),          Hex(0xff5e3a),
              Hex(0xfff3e0),          {Hex(0x8b3a2b), Hex(0x5b4638), Hex(0xa0522d), Hex(0x3e5566)}};
    case 4:
      return {
          Hex(0xe3f1fb),    Hex(0xcfe6f7),   Hex(0x2f6ea5),
          Hex(0xffffff),    Hex(0xeed9b6),   Hex(0xe0c597),
          FloorKind::Birch, Street::Harbour, Hex(0x2f6ea5),
          Hex(0xffc93c),    Hex(0xdbe9f5),   {Hex(0xf2b134), Hex(0xd9534f), Hex(0x4f9dd9), Hex(0x63b36b)}};
    case 5:
      return {
          Hex(0xf8efe0),     Hex(0xeadcc3),    Hex(0xa8322d),
          Hex(0x4a3426),     Hex(0xd8c990),    Hex(0xc7b677),
          FloorKind::Tatami, Street::Lanterns, Hex(0xa8322d),
          Hex(0xff8fb1),     Hex(0x4a3426),    {Hex(0x6d4c41), Hex(0x455a64), Hex(0x8d6e63), Hex(0x546e7a)}};
    // City 6 is served here, and so is any number outside 1 to 5, which gets these colours instead
    // of an error.
    default:
      return {
          Hex(0xe0f4f1),      Hex(0xc4e9e3), Hex(0xe8743b),
          Hex(0xffffff),      Hex(0xb9b2a5), Hex(0xa39b8c),
          FloorKind::Hexagon, Street::Hills, Hex(0x1f8a86),
          Hex(0xffa552),      Hex(0xfff1e0), {Hex(0xf7f7f2), Hex(0xcfe3e8), Hex(0xf1d1a8), Hex(0xd7ccc8)}};
  }
}

// Street line of the passers-by and the car lane by city.
constexpr int kStreetY[7] = {0, 81, 92, 99, 106, 102, 99};
// Indexed by city number, with entry 0 as padding. StreetFrame hangs the road on this value, so
// moving a lane moves the road, the pavement and the feet of the buildings with it.
constexpr int kCarY[7] = {0, 130, 134, 137, 146, 153, 138};

// The stage opening in the shop front, left clear in the street and the front pictures.
constexpr double kStageX0 = 364, kStageX1 = 458, kStageTop = 24, kStageFloor = 196;

// The arch starts at y = 54 on both sides, and its control points lie at y = 20. A cubic curve
// gets three quarters of the way towards such a pair, so the crown is at 28.5. The street and the
// shop front both cut this path, which keeps the two holes aligned.
void StageHolePath(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, kStageX0, kStageFloor);
  cairo_line_to(cr, kStageX0, kStageTop + 30);
  cairo_curve_to(cr, kStageX0, kStageTop - 4, kStageX1, kStageTop - 4, kStageX1, kStageTop + 30);
  cairo_line_to(cr, kStageX1, kStageFloor);
  cairo_close_path(cr);
}

// CLEAR erases to full transparency instead of painting. The save and restore pair puts the normal
// operator back; without it the next fill would erase as well.
void ClearStage(cairo_t* cr) {
  cairo_save(cr);
  StageHolePath(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_restore(cr);
}

// ---- the street ---------------------------------------------------------------------------

Rgba SkyTop(int t) { return t == 0 ? Hex(0x6ec6ff) : t == 1 ? Hex(0xffa96b) : Hex(0x2b2a5c); }
// Besides ending the sky gradient at the road, this is the colour the far skyline is mixed towards
// to look hazy. Any t other than 0 and 1 counts as evening.
Rgba SkyLow(int t) { return t == 0 ? Hex(0xd4f0ff) : t == 1 ? Hex(0xffe0a3) : Hex(0xc56a8a); }
// Daylight on the buildings: full by day, warm in the afternoon, dim in the evening.
Rgba Lit(Rgba c, int t) {
  // Surfaces go through this function, but things that glow in the evening skip it: lit panes,
  // lanterns and lamp heads take a plain colour at t = 2, otherwise they would be dimmed along
  // with the walls.
  if (t == 1) return Mix(c, Hex(0xff9d5c), 0.18);
  if (t == 2) return Mix(c, Hex(0x2a2350), 0.5);
  return c;
}

// Divides the area into equal cells and puts one pane in each, 60 percent of the cell wide and 62
// percent high, so the wall shows between them. Columns and rows must be above 0, since both are
// divisors.
void WindowGrid(cairo_t* cr, double x, double y, double w, double h, int cols, int rows, int t, Rng& rng,
                Rgba frame) {
  double cw = w / cols, ch = h / rows;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // A random number is drawn for each pane in the evening alone. The generator is shared with
      // the caller, so an evening frame uses up more draws and its later buildings come out
      // differently from a daytime run with the same seed.
      bool lit = t == 2 ? rng.Uniform() < 0.65 : false;
      Rgba g = lit ? Hex(0xffd66b) : (t == 0 ? Hex(0xa8d8f0) : t == 1 ? Hex(0xf6c28b) : Hex(0x3b3f6b));
      double wx = x + c * cw + cw * 0.2, wy = y + r * ch + ch * 0.18;
      cairo_new_path(cr);
      cairo_rectangle(cr, wx, wy, cw * 0.6, ch * 0.62);
      Src(cr, g);
      cairo_fill_preserve(cr);
      Src(cr, frame);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
}

// Draws one house from its roof to the base line. The top is a reference height and not a hard
// limit: gables, ridges and cornices rise a little above it. Each branch takes its insets for
// WindowGrid from the roof shape, so the panes start below the eaves.
void Building(cairo_t* cr, const CityStyle& st, int index, double x, double w, double top, double base, int t,
              Rng& rng) {
  // The palette has four colours, so houses repeat them in order: house 5 has the colour of house
  // 1.
  Rgba c = Lit(st.buildings[index % 4], t);
  Rgba frame = Lit(Hex(0xffffff), t);
  cairo_new_path(cr);
  switch (st.street) {
    case Street::Gables: {
      // narrow canal houses with stepped and bell gables
      cairo_move_to(cr, x, base);
      cairo_line_to(cr, x, top + 18);
      // Climbs three steps of 6 pixels on the left. Each step starts at the height where the last
      // one ended: top + 18 to top + 12, then to top + 6, then to top. The second loop counts s
      // down, so the same steps are mirrored from the peak to the right side.
      for (int s = 0; s < 3; ++s) {
        cairo_line_to(cr, x + w * (0.1 + 0.12 * s), top + 18 - s * 6);
        cairo_line_to(cr, x + w * (0.1 + 0.12 * s), top + 12 - s * 6);
      }
      cairo_line_to(cr, x + w * 0.5, top - 6);
      for (int s = 2; s >= 0; --s) {
        cairo_line_to(cr, x + w * (0.9 - 0.12 * s), top + 12 - s * 6);
        cairo_line_to(cr, x + w * (0.9 - 0.12 * s), top + 18 - s * 6);
      }
      cairo_line_to(cr, x + w, top + 18);
      cairo_line_to(cr, x + w, base);
      cairo_close_path(cr);
      Src(cr, c);
      cairo_fill_preserve(cr);
      Src(cr, Outline(c));
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      WindowGrid(cr, x + 4, top + 22, w - 8, base - top - 26, 2, 3, t, rng, frame);
      break;
    }
    case Street::Harbour: {
      cairo_move_to(cr, x, base);
      cairo_line_to(cr, x, top + 20);
      cairo_line_to(cr, x + w / 2, top - 8);
      cairo_line_to(cr, x + w, top + 20);
      cairo_line_to(cr, x + w, base);
      cairo_close_path(cr);
      Src(cr, c);
      cairo_fill_preserve(cr);
      Src(cr, Outline(c));
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      Src(cr, Lit(Hex(0x8a3b2f), t));
      cairo_move_to(cr, x - 3, top + 22);
      cairo_line_to(cr, x + w / 2, top - 10);
      cairo_line_to(cr, x + w + 3, top + 22);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      WindowGrid(cr, x + 5, top + 24, w - 10, base - top - 28, 3, 2, t, rng, frame);
      break;
    }
    case Street::Lanterns: {
      cairo_rectangle(cr, x, top + 14, w, base - top - 14);
      Src(cr, c);
      cairo_fill(cr);
      // curved tiled roof
      cairo_new_path(cr);
      // The eaves reach 10 pixels past both walls. The roof is painted after the wall so it covers
      // the wall's upper edge, and the lanterns follow so they hang in front.
      cairo_move_to(cr, x - 10, top + 18);
      cairo_curve_to(cr, x + w * 0.2, top + 10, x + w * 0.3, top, x + w / 2, top - 2);
      cairo_curve_to(cr, x + w * 0.7, top, x + w * 0.8, top + 10, x + w + 10, top + 18);
      cairo_close_path(cr);
      Src(cr, Lit(Hex(0x37474f), t));
      cairo_fill(cr);
      for (int i = 0; i < 3; ++i) {
        double lx = x + w * (0.2 + 0.3 * i);
        Blob(cr, lx, top + 30, 5, 7, t == 2 ? Hex(0xff6f4d) : Lit(Hex(0xe53935), t), 0.8);
      }
      WindowGrid(cr, x + 4, top + 42, w - 8, base - top - 46, 3, 2, t, rng, Lit(Hex(0xf3e5c0), t));
      break;
    }
    case Street::Hills: {
      cairo_rectangle(cr, x, top + 16, w, base - top - 16);
      Src(cr, c);
      cairo_fill_preserve(cr);
      Src(cr, Outline(c));
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      cairo_new_path(cr);
      cairo_move_to(cr, x - 4, top + 18);
      cairo_line_to(cr, x + w * 0.5, top);
      cairo_line_to(cr, x + w + 4, top + 18);
      cairo_close_path(cr);
      Src(cr, Lit(Hex(0xd84b3c), t));
      cairo_fill(cr);
      WindowGrid(cr, x + 4, top + 22, w - 8, base - top - 26, 2, 2, t, rng, Lit(Hex(0x8d6e63), t));
      break;
    }
    default: {
      // flat tops with cornices: brick blocks or stone facades with balconies
      cairo_rectangle(cr, x, top, w, base - top);
      Src(cr, c);
      cairo_fill_preserve(cr);
      Src(cr, Outline(c));
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      // The cornice is 3 pixels wider than the wall on each side. For stone houses the curved roof
      // is painted afterwards, over the cornice.
      cairo_rectangle(cr, x - 3, top - 4, w + 6, 6);
      Src(cr, Shade(c, st.street == Street::Brick ? -0.2 : 0.15));
      cairo_fill(cr);
      if (st.street == Street::Haussmann) {
        cairo_new_path(cr);
        cairo_move_to(cr, x - 2, top - 2);
        cairo_curve_to(cr, x + w * 0.2, top - 22, x + w * 0.8, top - 22, x + w + 2, top - 2);
        Src(cr, Lit(Hex(0x7f8fa6), t));
        cairo_fill(cr);
      }
      WindowGrid(cr, x + 4, top + 6, w - 8, base - top - 10, 3, 3, t, rng, frame);
      if (st.street == Street::Haussmann) {
        Src(cr, Lit(Hex(0x2d2438), t));
        for (int r = 1; r <= 2; ++r) {
          // Balcony rails lie just above the lines between the three window rows, so this repeats
          // the 6 and 10 pixel insets passed to WindowGrid. With a house 100 high the rows are 30
          // apart, and the rails fall at top + 34 and top + 64. Change both places together.
          double y = top + 6 + r * (base - top - 10) / 3.0 - 2;
          cairo_rectangle(cr, x + 2, y, w - 4, 2);
        }
        cairo_fill(cr);
      }
      break;
    }
  }
}

// Paints one time of day from back to front: sky, sun or moon, skyline, hills, houses, trees or
// lamps, road and pavement. Later layers hide the lower edges of earlier ones, so the order
// matters. The frame number t is 0 for day, 1 for afternoon and 2 for evening.
void StreetFrame(Canvas& c, int city, int t) {
  cairo_t* cr = c.cr();
  const CityStyle st = Style(city);
  int H = kMainBGTop[city];
  // The road band is 30 pixels high and begins 62 below the car position. For city 1, with 130, it
  // runs from 192 to 222, and the pavement fills the rest down to H.
  double road = kCarY[city] + 62, walk = kCarY[city] + 92;
  // sky
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, road);
  Rgba a = SkyTop(t), b = SkyLow(t);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // City and time give a distinct seed, 1012 for city 1 in the evening, so a rerun paints the same
  // street. An extra draw anywhere in the sequence shifts all the later ones, and with them the
  // houses.
  Rng rng(1000 + city * 10 + t);
  // sun, moon and clouds
  if (t == 2) {
    Blob(cr, 820, 40, 14, 14, Hex(0xfff7d6), 0);
    // The second disc has the colour of the upper sky and sits 6 pixels to the right and 4 up,
    // leaving a crescent of the first. Swapping the two would hide the moon.
    Blob(cr, 826, 36, 12, 12, SkyTop(2), 0);
    for (int i = 0; i < 30; ++i)
      Blob(cr, rng.Uniform(0, 1024), rng.Uniform(5, 70), 0.9, 0.9, Hex(0xffffff, 0.8), 0);
  } else {
    Blob(cr, t == 0 ? 180 : 700, t == 0 ? 38 : 70, 20, 20, t == 0 ? Hex(0xfff59d) : Hex(0xffb74d), 0);
    for (int i = 0; i < 5; ++i) {
      double cx = 90 + i * 210 + rng.Uniform(-30, 30), cy = 30 + rng.Uniform(0, 25);
      Rgba cl = t == 0 ? Hex(0xffffff, 0.9) : Hex(0xffe3c4, 0.85);
      for (int k = 0; k < 3; ++k) Blob(cr, cx + k * 16 - 16, cy - (k == 1 ? 6 : 0), 16, 10, cl, 0);
    }
  }
  // far skyline in a haze
  Rgba far = Mix(Lit(st.buildings[1], t), SkyLow(t), 0.55);
  // Blocks are 70 wide at steps of 78 and stand between 70 and 110 pixels above the road. Their
  // feet end exactly at the road, where the houses are painted over them.
  for (int i = 0; i < 14; ++i) {
    double x = i * 78 + rng.Uniform(-10, 10), h = rng.Uniform(40, 80);
    cairo_rectangle(cr, x, road - 30 - h, 70, h + 30);
    Src(cr, far);
    cairo_fill(cr);
  }
  if (st.street == Street::Hills) {
    cairo_new_path(cr);
    // The ridge is the sum of two sine waves, so its repeat is hard to notice. It stays between 25
    // and 115 pixels above the road. Steps of 16 land exactly on 1024, so the outline closes at
    // the right edge without a gap.
    cairo_move_to(cr, 0, road - 20);
    for (int x = 0; x <= 1024; x += 16)
      cairo_line_to(cr, x, road - 70 - 30 * std::sin(x / 150.0) - 15 * std::sin(x / 47.0));
    cairo_line_to(cr, 1024, road);
    cairo_line_to(cr, 0, road);
    cairo_close_path(cr);
    Src(cr, Lit(Hex(0x6dbf5c), t));
    cairo_fill(cr);
  }
  // the buildings across the street
  double x = -20;
  // The row starts 20 pixels off the left edge and goes on until a house begins past the right
  // one, so both ends are cut by the picture and no bare strip remains.
  int idx = 0;
  while (x < 1024) {
    double w = st.street == Street::Gables ? rng.Uniform(50, 66) : rng.Uniform(80, 120);
    // The hill city subtracts -30, which moves the top down: its houses are 60 to 100 pixels tall
    // instead of 90 to 130, which leaves more of the green ridge visible.
    double top = road - rng.Uniform(90, 130) - (st.street == Street::Hills ? -30 : 0);
    Building(cr, st, idx++, x, w, top, road, t, rng);
    // Canal and harbour houses stand wall to wall; the others leave a gap of 4 to 14 pixels. The
    // condition belongs to the width alone, so no random number is drawn for a row without gaps.
    x += w + (st.street == Street::Gables || st.street == Street::Harbour ? 0 : rng.Uniform(4, 14));
  }
  // trees or lamps on the far pavement
  for (int i = 0; i < 6; ++i) {
    // Six posts, 180 pixels apart, run from x = 60 to x = 960. They stand on the road line and are
    // painted after the houses, so they appear in front of them.
    double tx = 60 + i * 180;
    if (st.street == Street::Lanterns) {
      // cherry trees
      cairo_rectangle(cr, tx - 2, road - 40, 4, 40);
      Src(cr, Lit(Hex(0x5d4037), t));
      cairo_fill(cr);
      for (int k = 0; k < 5; ++k)
        Blob(cr, tx + (k - 2) * 8, road - 44 - (k % 2) * 8, 11, 9, Lit(Hex(0xffb7cf), t), 0);
    } else {
      cairo_rectangle(cr, tx - 1.5, road - 48, 3, 48);
      Src(cr, Lit(Hex(0x37474f), t));
      cairo_fill(cr);
      Blob(cr, tx, road - 50, 5, 4, t == 2 ? Hex(0xfff3b0) : Lit(Hex(0xeeeeee), t), 0.8);
      // A wide translucent disc around the lamp head makes its evening halo.
      if (t == 2) Blob(cr, tx, road - 48, 14, 12, Hex(0xfff3b0, 0.25), 0);
    }
  }
  // road and pavement
  cairo_rectangle(cr, 0, road, 1024, walk - road);
  Src(cr, Lit(Hex(0x6b6f76), t));
  cairo_fill(cr);
  Src(cr, Lit(Hex(0xf5f5f5), t));
  // The dashes are collected in one path and filled together: 16 of them, 36 long at steps of 70,
  // centred between the road's two edges.
  for (int i = 0; i < 16; ++i) cairo_rectangle(cr, i * 70, (road + walk) / 2 - 1.5, 36, 3);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, walk, 1024, H - walk);
  Src(cr, Lit(Hex(0xcfc6b8), t));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, walk, 1024, 4);
  Src(cr, Lit(Hex(0x9e958a), t));
  cairo_fill(cr);
  if (t == 1) {
    // the warm wash of the late sun
    cairo_rectangle(cr, 0, 0, 1024, H);
    Src(cr, Hex(0xff9e57, 0.08));
    cairo_fill(cr);
  }
  // This has to come last. The sky, the road and the afternoon wash cross the whole width and
  // would paint the hole shut again.
  ClearStage(cr);
}

// ---- the shop front (window glass and walls) ------------------------------------------------

struct Window {
  double x0, x1;
};
// Windows left and right of the stage; the walkers are seen through them.
constexpr Window kWindows[] = {{28, 344}, {478, 996}};

// Covers the whole front, including the parts that ShopFront cuts away later, so the patterns need
// not know where the windows are. It chooses by city number and not by a style field, so a new
// city would get the waves.
void WallPattern(cairo_t* cr, const CityStyle& st, int city, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  Src(cr, st.wall);
  cairo_fill(cr);
  Rgba p = st.wall2;
  switch (city) {
    case 1:  // stripes
      for (double x = 0; x < w; x += 28) cairo_rectangle(cr, x, 0, 12, h);
      Src(cr, p);
      cairo_fill(cr);
      break;
    case 2:  // damask dots
      // Odd rows shift by half a step: y = 10 gives row 0 and starts at x = 0, y = 32 gives row 1
      // and starts at x = 11.
      for (double y = 10; y < h; y += 22)
        for (double x = (int(y / 22) % 2) * 11; x < w; x += 22) {
          cairo_new_path(cr);
          cairo_arc(cr, x, y, 3.5, 0, 2 * kPi);
          Src(cr, p);
          cairo_fill(cr);
        }
      break;
    case 3:  // tulip stencil
      for (double y = 16; y < h; y += 40)
        for (double x = 14 + (int(y / 40) % 2) * 20; x < w; x += 40) {
          Blob(cr, x, y, 4, 5.5, p, 0);
          Blob(cr, x - 3, y - 2, 2.5, 4, p, 0);
          Blob(cr, x + 3, y - 2, 2.5, 4, p, 0);
          cairo_rectangle(cr, x - 0.6, y + 4, 1.2, 8);
          cairo_fill(cr);
        }
      break;
    case 4:  // tongue and groove panels
      for (double x = 0; x < w; x += 18) cairo_rectangle(cr, x, 0, 1.5, h);
      Src(cr, p);
      cairo_fill(cr);
      break;
    case 5:  // paper screen lattice
      Src(cr, p);
      for (double x = 0; x < w; x += 32) cairo_rectangle(cr, x, 0, 2, h);
      for (double y = 0; y < h; y += 32) cairo_rectangle(cr, 0, y, w, 2);
      cairo_fill(cr);
      break;
    default:  // waves
      Src(cr, p);
      cairo_set_line_width(cr, 3);
      for (double y = 12; y < h; y += 24) {
        cairo_move_to(cr, 0, y);
        // The wave is made of straight pieces 8 pixels long, short against its period of about 88,
        // so it looks smooth.
        for (double x = 0; x <= w; x += 8) cairo_line_to(cr, x, y + 4 * std::sin(x / 14.0));
        cairo_stroke(cr);
      }
      break;
  }
}

// Builds the front as an opaque wall and then cuts the windows and the stage out of it. Whatever
// belongs in front of an opening, such as bars, sills and curtains, has to be painted after its
// cut, or it would be erased with the wall.
void ShopFront(Canvas& c, int city) {
  cairo_t* cr = c.cr();
  const CityStyle st = Style(city);
  int H = kMainBGTop[city];
  // The windows keep 38 pixels free below them, which hold the sill and the wainscot. Both values
  // are shared by the cut, the glass, the bars and the pots, so they move together.
  double winTop = 30, winBottom = H - 38;
  WallPattern(cr, st, city, 1024, H);
  // the wainscot under the windows
  Box(cr, -4, winBottom + 6, 1032, H - winBottom, Shade(st.trim, 0.35), 0, 0);
  cairo_rectangle(cr, 0, winBottom + 6, 1024, 4);
  Src(cr, st.trim);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, H - 6, 1024, 6);
  Src(cr, Shade(st.trim, -0.2));
  cairo_fill(cr);
  // windows: cut out, framed, glazed. Each city has its own window: plain, arched,
  // small Dutch panes, rounded, a paper lattice band, arched timber.
  const double corner[7] = {0, 0, 70, 0, 14, 0, 40};
  // The width asked for one pane, by city. It is a divisor below, so the entry of a used city must
  // not be 0. The 0 at the front is padding for the numbering from 1.
  const double paneW[7] = {0, 110, 90, 64, 120, 80, 100};
  for (const Window& w : kWindows) {
    double r = corner[city];
    // Builds the window outline, arched at the two upper corners and square at the sill. A
    // positive grow moves the edges outwards and enlarges the radius by the same amount, so the
    // outer line keeps an even distance round the corner. Windows with square corners stay square.
    auto path = [&](double grow) {
      cairo_new_path(cr);
      double x0 = w.x0 - grow, x1 = w.x1 + grow, y0 = winTop - grow, y1 = winBottom + grow;
      double rr = r > 0 ? r + grow : 0;
      cairo_move_to(cr, x0, y1);
      cairo_line_to(cr, x0, y0 + rr);
      if (rr > 0) cairo_arc(cr, x0 + rr, y0 + rr, rr, kPi, 1.5 * kPi);
      cairo_line_to(cr, x1 - rr, y0);
      if (rr > 0) cairo_arc(cr, x1 - rr, y0 + rr, rr, 1.5 * kPi, 2 * kPi);
      cairo_line_to(cr, x1, y1);
      cairo_close_path(cr);
    };
    // The path is needed several times, but a fill consumes it and cairo_restore does not bring it
    // back. That is why path(0) is called again before the clip and before the frame.
    cairo_save(cr);
    path(0);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_save(cr);
    path(0);
    // The clip keeps the tint, the reflections and the bars inside the arch. It ends with the
    // restore after the bars, so the frame can straddle the edge.
    cairo_clip(cr);
    // glass tint and reflections
    cairo_paint_with_alpha(cr, 0);
    // The tint is weak on purpose of the layering: the street picture has to stay visible through
    // the cleared opening.
    Src(cr, Hex(0xdff3ff, 0.10));
    cairo_paint(cr);
    Src(cr, Hex(0xffffff, 0.16));
    // Each reflection is a slanted stripe 30 pixels wide that leans 80 to the right on its way up.
    // Stripes that run past the window are cut by the clip.
    for (double x = w.x0 + 20; x < w.x1; x += 130) {
      cairo_move_to(cr, x, winBottom);
      cairo_line_to(cr, x + 30, winBottom);
      cairo_line_to(cr, x + 110, winTop);
      cairo_line_to(cr, x + 80, winTop);
      cairo_close_path(cr);
    }
    cairo_fill(cr);
    // mullions and bars
    Src(cr, st.frame);
    // Rounding down and adding one keeps panes no wider than asked. The left window is 316 wide,
    // so with 110 it gets 3 panes of about 105 and two bars between them.
    int panes = int((w.x1 - w.x0) / paneW[city]) + 1;
    cairo_set_line_width(cr, city == 3 ? 4 : 5);
    for (int i = 1; i < panes; ++i) {
      double x = w.x0 + i * (w.x1 - w.x0) / panes;
      cairo_move_to(cr, x, winTop);
      cairo_line_to(cr, x, winBottom);
    }
    if (city == 3) {
      for (double y = winTop + 40; y < winBottom - 10; y += 42) {
        cairo_move_to(cr, w.x0, y);
        cairo_line_to(cr, w.x1, y);
      }
    } else if (city == 5) {
      // a paper lattice band across the top
      cairo_rectangle(cr, w.x0, winTop, w.x1 - w.x0, 36);
      // This stroke draws the band's border and also the upright bars still waiting in the path,
      // both at the thick width. The thinner line for the lattice can be set only after it.
      cairo_stroke(cr);
      cairo_set_line_width(cr, 1.6);
      for (double x = w.x0; x < w.x1; x += 12) {
        cairo_move_to(cr, x, winTop);
        cairo_line_to(cr, x, winTop + 36);
      }
      for (double y = winTop + 12; y < winTop + 36; y += 12) {
        cairo_move_to(cr, w.x0, y);
        cairo_line_to(cr, w.x1, y);
      }
      cairo_stroke(cr);
      cairo_rectangle(cr, w.x0, winTop, w.x1 - w.x0, 36);
      Src(cr, Hex(0xfff8e8, 0.55));
      cairo_fill(cr);
      // The translucent paper replaced the current colour, so the frame colour is put back for the
      // shared stroke that closes all three branches.
      Src(cr, st.frame);
    } else {
      // In a rounded window the crossbar lies at 0.8 of the corner radius, so a radius of 70 puts
      // it 56 below the top. Square windows use a fixed 34.
      cairo_move_to(cr, w.x0, winTop + (r > 0 ? r * 0.8 : 34));
      cairo_line_to(cr, w.x1, winTop + (r > 0 ? r * 0.8 : 34));
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // frame
    path(0);
    // Stroked outside the clip, the 7 pixel line lies half on the wall and half on the glass and
    // hides the hard edge of the cut. The thin outline that follows is grown by 3.5, which is
    // exactly the outer edge of this line.
    Src(cr, st.frame);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    path(3.5);
    Src(cr, Outline(st.frame));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    if (city == 1) {
      // a striped awning edge over each window
      for (double x = w.x0 - 6; x < w.x1 + 6; x += 24) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, winTop - 6);
        cairo_line_to(cr, x + 24, winTop - 6);
        cairo_line_to(cr, x + 24, winTop + 6);
        // With y pointing down, the arc from 0 to half a turn runs below its centre, from the
        // right end to the left, and forms the hanging scallop.
        cairo_arc(cr, x + 12, winTop + 6, 12, 0, kPi);
        cairo_close_path(cr);
        Src(cr, int((x - w.x0) / 24) % 2 ? Hex(0xffffff) : st.trim);
        cairo_fill_preserve(cr);
        Src(cr, Outline(st.trim));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
      }
    }
    // window sill with little pots
    Box(cr, w.x0 - 10, winBottom - 2, w.x1 - w.x0 + 20, 10, st.trim, 3, 1.2);
    // The pots are spaced by 96, and the loop stops 20 pixels before the right end so the last one
    // does not hang over the sill.
    for (double x = w.x0 + 30; x < w.x1 - 20; x += 96) {
      Box(cr, x - 8, winBottom - 16, 16, 14, Shade(st.accent, -0.2), 3, 1.0);
      for (int k = 0; k < 3; ++k)
        Flower(cr, x - 6 + k * 6, winBottom - 20 - (k == 1 ? 4 : 0), 3.6, st.accent);
    }
  }
  // garland across the top
  Src(cr, Hex(0x4caf50));
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 0, 12);
  // Each swag goes from y = 12 to y = 12 with both control points at 24, so its lowest point is at
  // 21. The last swag runs on past the right edge, so the garland has no visible end.
  for (double x = 0; x <= 1024; x += 64) cairo_curve_to(cr, x + 16, 24, x + 48, 24, x + 64, 12);
  cairo_stroke(cr);
  Rng rng(77 + city);
  // Starting at 32 with the same step of 64 puts a flower in the middle of each swag, at its
  // lowest point of y = 21.
  for (double x = 32; x < 1024; x += 64)
    Flower(cr, x, 21, 4.5, rng.Uniform() < 0.5 ? st.accent : Hex(0xffffff));
  // the stage: curtains either side of the opening and its little platform
  cairo_save(cr);
  // The same hole as in StreetFrame. It is cut before the platform, curtains and valance, which
  // overlap its edges and would lose those parts if the order were reversed.
  StageHolePath(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_restore(cr);
  Box(cr, kStageX0 - 20, kStageFloor, kStageX1 - kStageX0 + 40, H - kStageFloor, Shade(st.trim, -0.1), 3,
      1.4);
  cairo_rectangle(cr, kStageX0 - 20, kStageFloor, kStageX1 - kStageX0 + 40, 5);
  Src(cr, Hex(0xf2c94c));
  cairo_fill(cr);
  // One outline serves both curtains: side is -1 on the left and 1 on the right and mirrors the x
  // offsets. Adding side * n leads away from the opening and subtracting leads into it, so each
  // curtain covers 12 pixels of the hole.
  for (int side : {-1, 1}) {
    double x = side < 0 ? kStageX0 : kStageX1;
    cairo_new_path(cr);
    cairo_move_to(cr, x - side * 2, kStageTop - 8);
    cairo_line_to(cr, x + side * 18, kStageTop + 10);
    cairo_curve_to(cr, x + side * 6, 80, x + side * 2, 140, x + side * 16, kStageFloor + 2);
    cairo_line_to(cr, x - side * 12, kStageFloor + 2);
    cairo_line_to(cr, x - side * 12, kStageTop - 8);
    cairo_close_path(cr);
    Src(cr, st.curtain);
    cairo_fill_preserve(cr);
    Src(cr, Outline(st.curtain));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    Src(cr, Shade(st.curtain, 0.2));
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x + side * 6, kStageTop);
    cairo_curve_to(cr, x + side * 2, 90, x, 150, x + side * 6, kStageFloor);
    cairo_stroke(cr);
    Blob(cr, x + side * 8, 120, 4, 3, Hex(0xf2c94c), 0.8);
  }
  // valance
  cairo_new_path(cr);
  cairo_move_to(cr, kStageX0 - 14, kStageTop - 12);
  cairo_line_to(cr, kStageX1 + 14, kStageTop - 12);
  cairo_line_to(cr, kStageX1 + 14, kStageTop + 2);
  // Draws six scallops from right to left. The valance is 122 wide, 14 more than the opening on
  // each side, so each takes about 20.3 pixels. The sixth ends at 350, straight below the starting
  // corner, and the path closes upright.
  for (int i = 0; i < 6; ++i) {
    double x1 = kStageX1 + 14 - (i + 1) * (kStageX1 - kStageX0 + 28) / 6.0;
    cairo_curve_to(cr, x1 + 14, kStageTop + 16, x1 + 8, kStageTop + 16, x1, kStageTop + 2);
  }
  cairo_close_path(cr);
  Src(cr, Shade(st.curtain, -0.1));
  cairo_fill_preserve(cr);
  Src(cr, Outline(st.curtain));
  cairo_stroke(cr);
  // a "thank you" plate over the stage
  TextStyle ts;
  ts.size = 10;
  ts.color = Hex(0xfff8e1);
  // The type is qualified because the Box function in this namespace hides it. The plate is
  // written last, since it lies on the upper part of the valance.
  c.Text("THANK YOU!", artgen::Box{kStageX0, kStageTop - 12, kStageX1 - kStageX0, 12}, ts);
}

// ---- the floor -------------------------------------------------------------------------

void FloorPattern(cairo_t* cr, const CityStyle& st, double w, double h, Rng& rng) {
  // Lays the base colour over the whole floor first. It shows through the narrow gaps that the
  // kinds below leave between their pieces and serves as the joint.
  cairo_rectangle(cr, 0, 0, w, h);
  Src(cr, st.floorA);
  cairo_fill(cr);
  switch (st.floor) {
    case FloorKind::Planks:
    case FloorKind::Birch: {
      double ph = st.floor == FloorKind::Planks ? 26 : 34;
      for (double y = 0, row = 0; y < h; y += ph, ++row) {
        // Shifts each row so the joints do not line up: 0, 97, 194, and then 291 wraps to 51. The
        // first board starts that far off the left edge, and since the shift stays below the board
        // length of 240, no gap opens there.
        double off = std::fmod(row * 97, 240);
        for (double x = -off; x < w; x += 240) {
          Rgba c = Mix(st.floorA, st.floorB, rng.Uniform(0, 0.8));
          // One pixel is left free on all sides, so a board of 240 is filled 238 wide and the base
          // colour marks the joint.
          cairo_rectangle(cr, x + 1, y + 1, 238, ph - 2);
          Src(cr, c);
          cairo_fill(cr);
          // grain
          Src(cr, WithAlpha(Shade(st.floorB, -0.15), 0.25));
          cairo_set_line_width(cr, 1);
          for (int k = 0; k < 2; ++k) {
            double gy = y + ph * (0.3 + 0.4 * k) + rng.Uniform(-2, 2);
            cairo_move_to(cr, x + 10, gy);
            cairo_curve_to(cr, x + 80, gy - 2, x + 160, gy + 2, x + 228, gy);
          }
          cairo_stroke(cr);
        }
        cairo_rectangle(cr, 0, y, w, 1.5);
        Src(cr, Shade(st.floorB, -0.3));
        cairo_fill(cr);
      }
      break;
    }
    case FloorKind::Marble: {
      // large cream and pale lilac stone tiles, barely apart in tone, with soft veins and
      // fine grout: a calm floor that the figures stand out on
      const double tw = 96, th = 64;
      // The products are compared with the size, so the last row and column may stick out past the
      // picture. Whole tiles are laid and the picture's edge cuts them.
      for (int row = 0; row * th < h; ++row)
        for (int col = 0; col * tw < w; ++col) {
          const double x = col * tw, y = row * th;
          Rgba tile = Mix((row + col) % 2 ? st.floorB : st.floorA, Hex(0xffffff), rng.Uniform(0, 0.25));
          cairo_rectangle(cr, x, y, tw, th);
          Src(cr, tile);
          cairo_fill(cr);
          // A vein can begin left of its tile and run up to 100 pixels, so it is clipped to the
          // tile; otherwise it would cross the joint into the neighbour.
          cairo_save(cr);
          cairo_rectangle(cr, x, y, tw, th);
          cairo_clip(cr);
          Src(cr, WithAlpha(Shade(st.floorB, -0.25), 0.22));
          cairo_set_line_width(cr, 1.1);
          for (int v = 0; v < 2; ++v) {
            double vx = x + rng.Uniform(-10, tw), vy = y + rng.Uniform(0, th);
            cairo_move_to(cr, vx, vy);
            cairo_curve_to(cr, vx + rng.Uniform(10, 30), vy + rng.Uniform(-14, 14), vx + rng.Uniform(30, 60),
                           vy + rng.Uniform(-14, 14), vx + rng.Uniform(60, 100), vy + rng.Uniform(-20, 20));
            cairo_stroke(cr);
          }
          cairo_restore(cr);
        }
      Src(cr, WithAlpha(Shade(st.floorB, -0.18), 0.8));
      for (double x = 0; x < w; x += tw) cairo_rectangle(cr, x - 0.75, 0, 1.5, h);
      for (double y = 0; y < h; y += th) cairo_rectangle(cr, 0, y - 0.75, w, 1.5);
      cairo_fill(cr);
      // the light through the shop windows falls in soft pools
      for (double lx : {190.0, 620.0, 900.0}) {
        cairo_save(cr);
        cairo_translate(cr, lx, 40);
        // Stretches the circle to an ellipse: a radius of 150 becomes 285 across and stays 150
        // down. The gradient is made after the scaling, so it is stretched with the shape and
        // fades out exactly at its rim.
        cairo_scale(cr, 1.9, 1);
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 150);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.98, 0.92, 0.35);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.98, 0.92, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, 0, 0, 150, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
      }
      break;
    }
    case FloorKind::Herringbone: {
      double L = 44, W = 14;
      // Starting at -2 covers the left and top edges, where the turned blocks would leave corners
      // open. The upper limits are fixed and do not follow w and h: at steps of 28 the starts
      // reach x = 1092 and y = 812, enough for the 1024 wide floor, but a larger one would need
      // more.
      for (int i = -2; i < 40; ++i)
        for (int j = -2; j < 30; ++j) {
          double x = i * 2 * W + (j % 2) * W, y = j * W * 2 - i * 0;
          for (int k = 0; k < 2; ++k) {
            cairo_save(cr);
            // Each block is turned about its own corner, so the move must come before the
            // rotation. The two blocks of a pair lean 45 degrees in opposite directions, which
            // gives the zigzag.
            cairo_translate(cr, x + k * W, y + k * W);
            cairo_rotate(cr, k ? -kPi / 4 : kPi / 4);
            cairo_rectangle(cr, 0.5, 0.5, L - 1, W - 1);
            Src(cr, Mix(st.floorA, st.floorB, rng.Uniform(0, 1)));
            cairo_fill(cr);
            cairo_restore(cr);
          }
        }
      break;
    }
    case FloorKind::Tatami: {
      double tw = 128, th = 64;
      // Odd rows start at -64, half a mat to the left, so the mats overlap like bricks and the
      // left edge stays covered.
      for (double y = 0, row = 0; y < h; y += th, ++row)
        for (double x = (int(row) % 2) * -64; x < w; x += tw) {
          cairo_rectangle(cr, x + 2, y + 2, tw - 4, th - 4);
          Src(cr, Mix(st.floorA, st.floorB, rng.Uniform(0, 0.6)));
          cairo_fill(cr);
          Src(cr, WithAlpha(Shade(st.floorB, -0.1), 0.35));
          for (double yy = y + 6; yy < y + th - 4; yy += 4) cairo_rectangle(cr, x + 6, yy, tw - 12, 1);
          cairo_fill(cr);
          cairo_rectangle(cr, x, y, tw, th);
          Src(cr, Hex(0x3e5b3a));
          cairo_set_line_width(cr, 3);
          cairo_stroke(cr);
        }
      break;
    }
    case FloorKind::Hexagon: {
      // With the corner radius of 26 a hexagon standing on its point is about 45 wide. Rows lie
      // 1.5 radii apart, 39 pixels, so neighbouring rows interlock.
      double r = 26, hw = r * std::sqrt(3.0);
      for (int j = -1; j < h / (r * 1.5) + 2; ++j)
        for (int i = -1; i < w / hw + 2; ++i) {
          // Odd rows move by half a width. For row -1 the remainder is -1, so it moves left
          // instead of right, which lands on the same grid; the spare columns on both sides cover
          // the difference.
          double cx = i * hw + (j % 2) * hw / 2, cy = j * r * 1.5;
          cairo_new_path(cr);
          for (int k = 0; k < 6; ++k) {
            double a = kPi / 6 + k * kPi / 3;
            // Pulling the corners in by 1.5 leaves a joint of about 2.6 pixels between neighbours,
            // since both sides give way.
            double px = cx + (r - 1.5) * std::cos(a), py = cy + (r - 1.5) * std::sin(a);
            if (k == 0)
              cairo_move_to(cr, px, py);
            else
              cairo_line_to(cr, px, py);
          }
          cairo_close_path(cr);
          Src(cr, (i * 7 + j * 3) % 7 == 0 ? Mix(st.floorA, st.accent, 0.35)
                                           : Mix(st.floorA, st.floorB, rng.Uniform(0, 1)));
          cairo_fill(cr);
        }
      break;
    }
  }
}

void Rug(cairo_t* cr, double x, double y, double w, double h, Rgba c, Rgba border) {
  cairo_new_path(cr);
  RoundRect(cr, x, y, w, h, 14);
  Src(cr, border);
  cairo_fill(cr);
  cairo_new_path(cr);
  RoundRect(cr, x + 6, y + 6, w - 12, h - 12, 10);
  Src(cr, c);
  cairo_fill_preserve(cr);
  Src(cr, WithAlpha(Hex(0xffffff), 0.6));
  cairo_set_line_width(cr, 1.5);
  double dash[] = {6, 4};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_stroke(cr);
  // Dashes are part of the cairo state and survive the stroke. Without this reset, later outlines
  // on the same floor, such as the frame of the flower bed, would come out dashed.
  cairo_set_dash(cr, nullptr, 0, 0);
}

// Rugs under the chair row and the entry line, in floor coordinates.
struct RugPlace {
  double x, y, w, h;
};
// Gives the rug in screen coordinates; ShopFloor takes off the height of the upper picture. The
// table holds the first chair's left edge, the distance between chairs and their top, by city
// number from 1 to 6. An index outside the table is not checked.
RugPlace ChairRug(int city) {
  // chair i: (Left, Top) by city, 4 chairs; the rug lies under their legs
  struct L {
    double x0, dx, y;
  };
  const L ls[7] = {{0, 0, 0},      {145, 95, 368}, {333, 85, 193}, {68, 85, 367},
                   {588, 85, 372}, {364, 85, 215}, {353, 85, 196}};
  const L& l = ls[city];
  double x1 = l.x0 + 3 * l.dx + 100;
  // The rug reaches 14 pixels past the row on both sides. For city 1 the row runs from 145 to 145
  // + 285 + 100 = 530, so the rug starts at 131 and is 413 wide, ending at 544.
  return {l.x0 - 14, l.y + 50, x1 - l.x0 + 28, 50};
}

// Paints the floor from the bottom layer up: pattern, depth shading, rugs, flower bed, wall shadow
// and logo. The shading comes before the rugs and so leaves their colours alone, while the wall
// shadow comes later and falls on whatever lies near the wall.
void ShopFloor(Canvas& c, int city) {
  cairo_t* cr = c.cr();
  const CityStyle st = Style(city);
  Rng rng(500 + city);
  double W = c.width(), H = c.height();
  FloorPattern(cr, st, W, H, rng);
  // far is a little darker, near a little brighter: depth without perspective
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, H);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.1, 0.05, 0.1, 0.25);
  cairo_pattern_add_color_stop_rgba(g, 0.35, 0.1, 0.05, 0.1, 0.0);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.08);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // Shared places are measured from the top of the 768 pixel screen, but this picture begins below
  // the shop front. Subtracting top converts a screen y to a picture y; x needs no change.
  int top = kMainBGTop[city];
  // rugs
  RugPlace r = ChairRug(city);
  Rug(cr, r.x, r.y - top, r.w, r.h, WithAlpha(st.accent, 0.85), Shade(st.trim, 0.1));
  // On the screen this rug covers y 648 to 728 and x 300 to 724, so its middle is (512, 688). The
  // logo further down is centred on that same point; move them together.
  Rug(cr, 300, 768 - top - 120, 424, 80, WithAlpha(Shade(st.wall2, -0.1), 0.9), st.trim);
  // the empty bed of the flower field
  {
    BedRect b = FieldBed(city);
    double y0 = b.y0 - top, y1 = b.y1 - top;
    FloorShadow(cr, (b.x0 + b.x1) / 2, y1, (b.x1 - b.x0) / 2 + 8, 9, 0.3);
    cairo_new_path(cr);
    RoundRect(cr, b.x0 - 8, y0 - 8, b.x1 - b.x0 + 16, y1 - y0 + 16, 12);
    Src(cr, Hex(0x8d5a34));
    cairo_fill(cr);
    cairo_new_path(cr);
    RoundRect(cr, b.x0, y0, b.x1 - b.x0, y1 - y0, 8);
    Src(cr, Hex(0x7a5236));
    cairo_fill(cr);
    Src(cr, Hex(0x684430));
    for (int i = 0; i < 3; ++i) {
      // The furrows take their height and spacing from the same table the plants' places come
      // from, so a change to kFieldPlaces moves them too. FieldBed must still enclose all three
      // rows.
      double ry = kFieldPlaces[city].toolY - top + 28 + i * kFieldPlaces[city].rowGap;
      cairo_rectangle(cr, b.x0 + 8, ry - 3, b.x1 - b.x0 - 16, 6);
    }
    cairo_fill(cr);
    // planks of the bed's frame
    Src(cr, Hex(0xb07a4a));
    cairo_set_line_width(cr, 3);
    cairo_new_path(cr);
    RoundRect(cr, b.x0 - 5, y0 - 5, b.x1 - b.x0 + 10, y1 - y0 + 10, 10);
    cairo_stroke(cr);
  }
  // the wall's shadow on the floor
  g = cairo_pattern_create_linear(0, 0, 0, 26);
  // The shadow is black that fades to nothing over 26 pixels. The rectangle has the same height,
  // so it ends where the gradient is already clear and leaves no edge.
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.35);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, 0, W, 26);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // a welcome logo in the floor near the front
  cairo_new_path(cr);
  cairo_arc(cr, 512, 768 - top - 80, 28, 0, 2 * kPi);
  Src(cr, WithAlpha(st.trim, 0.8));
  cairo_fill(cr);
  Flower(cr, 512, 768 - top - 80, 16, Hex(0xffffff));
}

// ---- foreground covers --------------------------------------------------------------------

enum class CoverKind { Plant, Column, FlowerBox, DisplayTable, Lamp, Bench, Foreground };
// The three numbers have two jobs: w and h size the drawing, while dx + w sets the width of the
// picture. A larger dx therefore adds empty space on the left and moves the object right without
// moving the picture.
struct Cover {
  CoverKind kind;
  int w, h;    // the object's width and its height standing on the foot line
  int dx = 0;  // the object's left edge in the picture, right of the game's cover position
};

// The covers stand where the game draws them (kCoverPlaces); each object is sized and moved
// right inside its picture so it keeps out of every place a customer stands or sits (the
// gaps between the seated customers' heads, between the queue and the chairs...).
std::vector<Cover> Covers(int city) {
  // Entries are matched by index with the city's row in kCoverPlaces, which supplies the foot
  // line. Their order is therefore fixed: swapping two objects would stand each on the other's
  // line. A missing fourth value leaves dx at 0.
  switch (city) {
    case 1:
      return {{CoverKind::FlowerBox, 110, 36}, {CoverKind::Plant, 38, 132, 114}};
    case 2:
      return {{CoverKind::Lamp, 24, 170},
              {CoverKind::FlowerBox, 72, 34},
              {CoverKind::Plant, 60, 110},
              {CoverKind::Column, 63, 200},
              {CoverKind::Foreground, 94, 104, 60}};
    case 3:
      return {{CoverKind::Plant, 40, 100, 128},
              {CoverKind::Plant, 60, 116, 20},
              {CoverKind::Plant, 70, 104},
              {CoverKind::DisplayTable, 64, 70},
              {CoverKind::Foreground, 170, 104}};
    case 4:
      return {{CoverKind::FlowerBox, 90, 34},
              {CoverKind::Plant, 34, 80, 35},
              {CoverKind::Plant, 66, 120, 66},
              {CoverKind::Foreground, 200, 104}};
    case 5:
      return {{CoverKind::Lamp, 40, 118}, {CoverKind::Bench, 66, 44, 74}, {CoverKind::Plant, 70, 130}};
    default:
      return {{CoverKind::Column, 44, 189},
              {CoverKind::DisplayTable, 80, 72, 22},
              {CoverKind::Plant, 64, 110},
              {CoverKind::FlowerBox, 130, 36}};
  }
}

// Draws one object standing on its foot line. After the shift by dx, x = 0 is the object's own
// left edge, so the branches need no knowledge of the offset. The seed differs by city and place,
// so two plants of equal size still get different leaves.
void CoverPicture(Canvas& c, const CityStyle& st, const Cover& cv, int foot, int seed) {
  cairo_t* cr = c.cr();
  cairo_translate(cr, cv.dx, 0);
  // Nothing may spill left or right of the object's stated width, because that width was chosen to
  // keep clear of the customers. The clip enforces this even where flowers scatter close to the
  // edge.
  cairo_rectangle(cr, 0, 0, cv.w, c.height());
  cairo_clip(cr);
  // The object stands 2 pixels below the foot line, and the picture ends 2 below that, as
  // AddCityJobs makes it foot + 4 high. The height is measured upwards from base, so top can be
  // any row in the picture.
  double W = cv.w, base = foot + 2, top = base - cv.h;
  Rng rng(9000 + seed);
  if (cv.kind != CoverKind::Foreground) FloorShadow(cr, W / 2, base - 1, W / 2, 5, 0.28);
  Rgba leaf = Hex(0x4caf50), leaf2 = Hex(0x2e7d32);
  switch (cv.kind) {
    case CoverKind::Plant: {
      // The pot takes 30 percent of the height but at most 34 pixels: a plant of 80 gets a pot of
      // 24, one of 132 gets 34. The leaves share the rest.
      double potH = std::min(34.0, cv.h * 0.3);
      for (int i = 0; i < 14; ++i) {
        double a = -kPi / 2 + rng.Uniform(-1.1, 1.1);
        // Leaves are half to full length of the space above the pot. The limit on their sideways
        // reach keeps 7 pixels free, enough for the 6 by which the curves bulge beside the tip. In
        // a plant 34 wide a tip stays within 10 of the middle.
        double len = rng.Uniform(0.5, 1.0) * (cv.h - potH);
        double bx = W / 2, by = base - potH;
        // the leaves spread no wider than the plant's own width
        double ex = bx + std::cos(a) * std::min(len * 0.55, W / 2 - 7), ey = by + std::sin(a) * len;
        cairo_new_path(cr);
        cairo_move_to(cr, bx, by);
        cairo_curve_to(cr, bx + (ex - bx) * 0.2 - 6, by + (ey - by) * 0.5, ex - 6, ey + 10, ex, ey);
        cairo_curve_to(cr, ex + 6, ey + 10, bx + (ex - bx) * 0.2 + 6, by + (ey - by) * 0.5, bx, by);
        Src(cr, i % 2 ? leaf : leaf2);
        cairo_fill_preserve(cr);
        Src(cr, Outline(leaf2));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
      }
      for (int i = 0; i < 4; ++i)
        Flower(cr, W / 2 + rng.Uniform(-W * 0.3, W * 0.3), top + rng.Uniform(8, cv.h * 0.45), 5, st.accent);
      cairo_new_path(cr);
      // The pot is painted after the leaves, so it hides the single point from which they grow. It
      // narrows from 64 percent of the width at the rim to 48 at the foot.
      cairo_move_to(cr, W / 2 - W * 0.32, base - potH);
      cairo_line_to(cr, W / 2 + W * 0.32, base - potH);
      cairo_line_to(cr, W / 2 + W * 0.24, base);
      cairo_line_to(cr, W / 2 - W * 0.24, base);
      cairo_close_path(cr);
      Src(cr, st.trim);
      cairo_fill_preserve(cr);
      Src(cr, Outline(st.trim));
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
      Box(cr, W / 2 - W * 0.36, base - potH - 4, W * 0.72, 8, Shade(st.trim, 0.2), 3, 1.2);
      break;
    }
    case CoverKind::Column: {
      // A picture 63 wide is shifted by 17 and the column drawn 46 wide, so its right edge still
      // meets the picture's edge. The clip was set before this shift and stays where it was.
      if (W > 50) {
        // keep to the right of a wide picture: the wall edge stands at the screen border
        cairo_translate(cr, W - 46, 0);
        W = 46;
      }
      Box(cr, 4, top + 10, W - 8, cv.h - 18, Shade(st.wall, -0.05), 2, 1.4);
      Src(cr, WithAlpha(Shade(st.wall, -0.2), 0.6));
      for (double x = 10; x < W - 8; x += 8) cairo_rectangle(cr, x, top + 16, 2, cv.h - 30);
      cairo_fill(cr);
      Box(cr, 0, top, W, 12, st.trim, 3, 1.2);
      Box(cr, 0, base - 12, W, 12, st.trim, 3, 1.2);
      // a garland wound round it
      for (double y = top + 24; y < base - 20; y += 26)
        Flower(cr, W / 2 + (int(y) % 2 ? 6 : -6), y, 4.5, st.accent);
      break;
    }
    case CoverKind::FlowerBox: {
      // The box is at most 24 high and no more than 60 percent of the object, so blossoms have
      // room above it: a height of 36 gives a box of 21.6 and flowers 4 to 14.4 above its rim.
      double bh = std::min(24.0, cv.h * 0.6);
      for (int i = 0; i < int(W / 9); ++i) {
        double x = 8 + i * 9 + rng.Uniform(-2, 2);
        double y = base - bh - rng.Uniform(4, cv.h - bh);
        Blob(cr, x, y + 6, 4, 7, i % 2 ? leaf : leaf2, 0.6);
        Flower(cr, x, y, 4.5, i % 3 == 0 ? Hex(0xffffff) : (i % 3 == 1 ? st.accent : Hex(0xffd54f)));
      }
      // Painted after the plants so that it covers the lower ends of the leaves.
      Box(cr, 2, base - bh, W - 4, bh, st.trim, 4, 1.4);
      cairo_rectangle(cr, 8, base - bh + 5, W - 16, 3);
      Src(cr, Shade(st.trim, 0.3));
      cairo_fill(cr);
      break;
    }
    case CoverKind::DisplayTable: {
      // The tabletop lies 26 below the object's stated top, which makes room for the vase. The
      // foot, the leg and the vase are placed from this line, so the height of the table follows
      // cv.h.
      double tableTop = base - cv.h + 26;
      Box(cr, W / 2 - 4, tableTop + 8, 8, base - tableTop - 12, Shade(st.trim, -0.2), 2, 1.2);
      Blob(cr, W / 2, base - 4, W * 0.3, 4, Shade(st.trim, -0.2), 1.2);
      Blob(cr, W / 2, tableTop + 6, W / 2 - 2, 8, st.trim, 1.4);
      // a vase of flowers on it
      Box(cr, W / 2 - 8, tableTop - 16, 16, 20, Hex(0x7ec8e3), 5, 1.2);
      for (int i = 0; i < 6; ++i)
        Flower(cr, W / 2 + rng.Uniform(-16, 16), tableTop - 22 - rng.Uniform(0, 10), 5,
               i % 2 ? st.accent : Hex(0xfff176));
      break;
    }
    case CoverKind::Lamp: {
      Blob(cr, W / 2, base - 4, W / 2 - 2, 4, Hex(0x37474f), 1.0);
      cairo_rectangle(cr, W / 2 - 2, top + 24, 4, cv.h - 26);
      Src(cr, Hex(0x455a64));
      cairo_fill(cr);
      cairo_new_path(cr);
      // Keeps the shade inside narrow pictures: a lamp 24 wide gets a half width of 11, one 40
      // wide the full 14.
      const double shade = std::min(14.0, W / 2 - 1);
      cairo_move_to(cr, W / 2 - shade * 0.6, top + 4);
      cairo_line_to(cr, W / 2 + shade * 0.6, top + 4);
      cairo_line_to(cr, W / 2 + shade, top + 26);
      cairo_line_to(cr, W / 2 - shade, top + 26);
      cairo_close_path(cr);
      Src(cr, Shade(st.accent, 0.3));
      cairo_fill_preserve(cr);
      Src(cr, Outline(st.accent));
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      break;
    }
    case CoverKind::Foreground: {
      // a bed of leaves and flowers right in front of us, cut by the screen's lower edge
      for (int i = 0; i < int(W / 7); ++i) {
        // These heights count from the picture's upper edge and not from the foot line, unlike
        // those of the standing objects. That is also why this kind gets no floor shadow.
        double x = rng.Uniform(4, W - 4), y = rng.Uniform(10, 44);
        double a = rng.Uniform(-0.5, 0.5);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        Blob(cr, 0, 12, 6, 16, i % 2 ? leaf : leaf2, 0.8);
        cairo_restore(cr);
      }
      for (int i = 0; i < int(W / 14); ++i)
        Flower(cr, rng.Uniform(8, W - 8), rng.Uniform(8, 30), rng.Uniform(5, 8),
               i % 3 == 0 ? Hex(0xffffff) : (i % 3 == 1 ? st.accent : Hex(0xffd54f)));
      break;
    }
    case CoverKind::Bench: {
      Box(cr, 8, base - 20, 6, 20, Shade(st.trim, -0.3), 2, 1.2);
      Box(cr, W - 14, base - 20, 6, 20, Shade(st.trim, -0.3), 2, 1.2);
      Box(cr, 2, base - cv.h, W - 4, cv.h - 18, st.trim, 5, 1.4);
      // At least one cushion is kept, since the count divides the width next and a narrow bench
      // would otherwise divide by zero. A bench 66 wide gets two, each with 29 pixels of room.
      const int cushions = std::max(1, int((W - 8) / 28));
      const double step = (W - 8) / cushions;
      for (int i = 0; i < cushions; ++i)
        Blob(cr, 4 + step * (i + 0.5), base - cv.h + 12, step / 2 - 3, 7, i % 2 ? st.accent : Hex(0xffffff), 1.0);
      break;
    }
  }
}

// ---- cash counter -----------------------------------------------------------------------

void CounterPicture(Canvas& c, const CityStyle& st) {
  // Takes its size from the canvas, while the worktop, garland and emblem sit at fixed heights.
  // The emblem is centred on half the width. A change to the counter's height would stretch the
  // front and leave these details where they are.
  cairo_t* cr = c.cr();
  double W = c.width(), H = c.height();
  FloorShadow(cr, W / 2, H - 4, W / 2, 6, 0.3);
  // the top (where the register stands) and the front
  Box(cr, 4, 26, W - 8, H - 30, st.counter, 5, 1.6);
  Box(cr, 0, 14, W, 16, Shade(st.counter, -0.25), 5, 1.4);
  cairo_rectangle(cr, 16, 40, W - 32, H - 58);
  Src(cr, WithAlpha(Shade(st.counter, -0.08), 1));
  cairo_fill(cr);
  // a garland of flowers along the front
  Src(cr, Hex(0x4caf50));
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 12, 36);
  for (double x = 12; x < W - 20; x += 46) cairo_curve_to(cr, x + 10, 56, x + 36, 56, x + 46, 36);
  cairo_stroke(cr);
  // Starts at 35, half a swag of 46 past the garland's start at 12. The swags hang from y = 36
  // with control points at 56, so their lowest point is 51, where the flowers sit.
  for (double x = 35; x < W - 20; x += 46) Flower(cr, x, 51, 5, st.accent);
  // an emblem that reads the same when the counter is mirrored
  Blob(cr, W / 2, 76, 15, 15, Shade(st.counter, 0.25), 1.4);
  Flower(cr, W / 2, 76, 10, st.accent);
}

void CounterFlowers(Canvas& c, const CityStyle& st) {
  cairo_t* cr = c.cr();
  double W = c.width(), H = c.height();
  Rng rng(31);
  for (int i = 0; i < 10; ++i) {
    double x = 14 + rng.Uniform(0, W - 28), y = 8 + rng.Uniform(0, 22);
    // The stems share one starting point at the middle, 18 above the lower edge. It lies behind
    // the vase, which is painted last and hides where they meet.
    cairo_move_to(cr, W / 2, H - 18);
    cairo_line_to(cr, x, y + 6);
    Src(cr, Hex(0x388e3c));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 10; ++i) {
    double x = 14 + rng.Uniform(0, W - 28), y = 8 + rng.Uniform(0, 22);
    Flower(cr, x, y, 6, i % 3 == 0 ? Hex(0xffffff) : (i % 3 == 1 ? st.accent : Hex(0xffd54f)));
  }
  Box(cr, W / 2 - 16, H - 26, 32, 24, Shade(st.trim, 0.15), 8, 1.4);
}

// ---- cars and the wall television ------------------------------------------------------------

void Car(cairo_t* cr, int kind, double W, double H, Rgba paint, bool lightsOnly) {
  // Draws a car or, with lightsOnly, just the glow of its lamps on the same canvas size, so that
  // the result can be laid over a body frame. The bodies use fixed x positions fitted to the
  // widths in AddCityJobs; changing W moves the shadow, the side stripe and the tail light but
  // does not stretch the body.
  double wheelR = kind == 3 ? 15 : 13;
  double ground = H - 3;
  if (lightsOnly) {
    // head lamp beams ahead (the car faces left)
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 30, 0);
    // The beam is clear at the picture's edge and strongest at the lamp. Its shape widens from 6
    // pixels at the lamp to 22 at the edge.
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.6, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.6, 0.7);
    cairo_set_source(cr, g);
    cairo_move_to(cr, 0, ground - 34);
    cairo_line_to(cr, 28, ground - 28);
    cairo_line_to(cr, 28, ground - 22);
    cairo_line_to(cr, 0, ground - 12);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Blob(cr, 28, ground - 25, 4, 3, Hex(0xfff59d), 0);
    Blob(cr, W - 8, ground - 28, 3, 4, Hex(0xff5252), 0);
    // Leaves before the body is painted, so the rest of the frame keeps its empty background and
    // does not cover the car below it.
    return;
  }
  FloorShadow(cr, W / 2, ground, W / 2 - 6, 4, 0.35);
  cairo_new_path(cr);
  if (kind == 1) {
    // a compact hatchback
    cairo_move_to(cr, 24, ground - 12);
    cairo_line_to(cr, 26, ground - 34);
    cairo_curve_to(cr, 40, ground - 38, 60, ground - 40, 70, ground - 42);
    cairo_curve_to(cr, 90, ground - 70, 110, ground - 72, 160, ground - 72);
    cairo_curve_to(cr, 190, ground - 72, 206, ground - 50, 212, ground - 40);
    cairo_line_to(cr, 214, ground - 12);
    cairo_close_path(cr);
  } else if (kind == 2) {
    // a delivery van
    cairo_move_to(cr, 20, ground - 12);
    cairo_line_to(cr, 22, ground - 40);
    cairo_curve_to(cr, 30, ground - 50, 50, ground - 52, 60, ground - 56);
    cairo_line_to(cr, 78, ground - 86);
    cairo_line_to(cr, 238, ground - 88);
    cairo_line_to(cr, 242, ground - 12);
    cairo_close_path(cr);
  } else {
    // a city bus
    cairo_move_to(cr, 8, ground - 12);
    cairo_line_to(cr, 10, ground - 96);
    cairo_curve_to(cr, 12, ground - 108, 20, ground - 110, 30, ground - 110);
    cairo_line_to(cr, 262, ground - 110);
    cairo_line_to(cr, 268, ground - 12);
    cairo_close_path(cr);
  }
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, H);
  Rgba a = Shade(paint, 0.25), b = Shade(paint, -0.15);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cr, g);
  // The path is kept for the outline stroke. The pattern can be released in between, because cairo
  // holds its own reference while it is the source.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  Src(cr, Outline(paint));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  Rgba glass = Hex(0xbfe6f7);
  auto win = [&](double x, double y, double w, double h) {
    cairo_new_path(cr);
    RoundRect(cr, x, y, w, h, 3);
    Src(cr, glass);
    cairo_fill_preserve(cr);
    Src(cr, Hex(0x37474f));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  };
  if (kind == 1) {
    win(82, ground - 64, 46, 24);
    win(134, ground - 66, 50, 26);
  } else if (kind == 2) {
    win(64, ground - 80, 30, 28);
    TextStyle ts;
    ts.size = 16;
    ts.color = Hex(0xffffff);
    ts.outline = 2;
    ts.outlineColor = Outline(paint);
    (void)ts;
  } else {
    for (int i = 0; i < 8; ++i) win(22 + i * 30, ground - 98, 24, 28);
    win(14, ground - 64, 18, 44);
  }
  cairo_rectangle(cr, 10, ground - 20, W - 20, 3);
  Src(cr, Hex(0xffffff, 0.5));
  cairo_fill(cr);
  // Wheel centres by kind, matched by hand to the body outlines above. Any kind other than 1 and 2
  // is treated as the bus, here as in the outline.
  std::vector<double> wheels = kind == 1   ? std::vector<double>{54, 182}
                               : kind == 2 ? std::vector<double>{58, 208}
                                           : std::vector<double>{52, 224};
  for (double x : wheels) {
    // The centre is one radius above the ground less 2, so tyres of both sizes touch the same line
    // just below the body's shadow.
    Blob(cr, x, ground - wheelR + 2, wheelR, wheelR, Hex(0x263238), 1.2);
    Blob(cr, x, ground - wheelR + 2, wheelR * 0.45, wheelR * 0.45, Hex(0xb0bec5), 1.0);
  }
  // lamps (dim: the overlay frame lights them)
  Blob(cr, kind == 3 ? 12 : 26, ground - 28, 3, 3, Hex(0xfff8e1), 0.8);
}

// Paints one show into a canvas of 110 x 58. The centre (55, 29) is written out in the rays and in
// the prop's box, so another size would need both changed. It fills the whole surface, which is
// why the caller gives it a canvas of its own.
void TvDisplay(Canvas& c, int frame) {
  cairo_t* cr = c.cr();
  double W = c.width() / 3.0, H = c.height() / 5.0;
  (void)W;
  (void)H;
  using props::Prop;
  static const Prop kShows[15] = {Prop::Rose,    Prop::Bouquet,  Prop::Tulip, Prop::Dress, Prop::Bow,
                                  Prop::Sunflower, Prop::Heart,  Prop::Bag,   Prop::Blossom, Prop::Hibiscus,
                                  Prop::Perfume, Prop::Vase,     Prop::Daisy, Prop::Gift,  Prop::Ring};
  Rgba bgs[] = {Hex(0xff8fab), Hex(0x7ec8e3), Hex(0xffd166), Hex(0xc3a6ff), Hex(0x7bd389)};
  // Five backgrounds run against fifteen props, so frames 0, 5 and 10 share a colour but show
  // different things. The remainders keep larger frame numbers inside both tables.
  Rgba bg = bgs[frame % 5];
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 58);
  Rgba a = Shade(bg, 0.3);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bg.r, bg.g, bg.b);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // sun rays
  Src(cr, Hex(0xffffff, 0.18));
  for (int i = 0; i < 8; ++i) {
    // Eight wedges, each 0.3 radians wide, stand an eighth of a turn apart, and the whole set
    // turns by 0.2 per frame. With a length of 90 they pass the corners, which are about 62 from
    // the centre.
    double a0 = i * kPi / 4 + frame * 0.2;
    cairo_move_to(cr, 55, 29);
    cairo_line_to(cr, 55 + 90 * std::cos(a0), 29 + 90 * std::sin(a0));
    cairo_line_to(cr, 55 + 90 * std::cos(a0 + 0.3), 29 + 90 * std::sin(a0 + 0.3));
    cairo_close_path(cr);
  }
  // All the wedges are filled as one path, so the translucent white is laid down once and does not
  // build up where they meet in the middle.
  cairo_fill(cr);
  props::Draw(c, kShows[frame % 15], artgen::Box{31, 5, 48, 48});
  if (frame < 5) {
    TextStyle ts;
    ts.size = 12;
    ts.color = Hex(0xffffff);
    ts.outline = 1.5;
    ts.outlineColor = Hex(0x444444);
    c.Text("SALE", artgen::Box{0, 40, 110, 16}, ts);
  }
}

}  // namespace

// Queues the city pictures first and then those shared by the shops. Picture names must stay as
// they are built here, because the game looks them up by name. Sizes come from the shared tables,
// which are indexed by city from 1.
void AddCityJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  for (int city = 1; city <= 6; ++city) {
    std::string n = std::to_string(city), folder = "Cities/" + n;
    int top = kMainBGTop[city];
    // The closure is stored in the job list and not called here, so it copies what it needs;
    // references to n or top would be dead once the loop moves on. The floor is 768 - top high and
    // so fills the screen below the shop front. It paints its whole canvas and can be a JPEG,
    // which has no transparency.
    jobs.push_back({"LateLoad/MainBG" + n, [out, city, top, n]() {
                      Canvas c(1024, 768 - top);
                      ShopFloor(c, city);
                      c.SaveJpeg(PicturePath(out.images, "LateLoad", "MainBG" + n, ".jpg"), 88);
                    }});
    AddSheet(jobs, out, folder, "MainBGTopTiming" + n, 1, 3, 1024, top,
             [city](Canvas& c, int f) { StreetFrame(c, city, f); });
    AddSheet(jobs, out, folder, "MainBGTopGlass" + n, 1, 1, 1024, top,
             [city](Canvas& c, int) { ShopFront(c, city); });
    std::vector<Cover> covers = Covers(city);
    // The loop stops at the shorter of the two lists, so an object beyond the game's count for the
    // city gets no picture, and a city with fewer objects does not read past the vector.
    for (size_t i = 0; i < covers.size() && int(i) < kCoverCount[city]; ++i) {
      Cover cv = covers[i];
      // The seed joins city and index, 23 for the fourth cover of city 2, so covers keep their
      // random details when the jobs run in another order. File names count from 1, one more than
      // the index.
      int seed = city * 10 + int(i), foot = kCoverPlaces[city][i].foot;
      AddSheet(jobs, out, folder, "BG" + n + "Cover" + std::to_string(i + 1), 1, 1, cv.dx + cv.w, foot + 4,
               [city, cv, foot, seed](Canvas& c, int) { CoverPicture(c, Style(city), cv, foot, seed); });
    }
  }
  // One counter for every city (the game finds pictures by name alone, so a name lives in
  // one folder only): white lacquer with a garland, symmetric so it can be mirrored.
  CityStyle counter = Style(1);
  // Starts from city 1's colours and replaces the three that the counter painters use, so both
  // counter pictures match. A painter that began to use another field would pick up city 1's
  // value.
  counter.counter = Hex(0xfaf6f0);
  counter.trim = Hex(0xe07a9a);
  counter.accent = Hex(0xff6f91);
  AddSheet(jobs, out, "", "CasheerTable", 1, 1, kCasheerTableW, kCasheerTableH,
           [counter](Canvas& c, int) { CounterPicture(c, counter); });
  AddSheet(jobs, out, "", "CasheerTableFlowers", 1, 1, kCasheerFlowersW, kCasheerFlowersH,
           [counter](Canvas& c, int) { CounterFlowers(c, counter); });
  struct CarSpec {
    int kind, w, h, frames;
  };
  for (CarSpec cs : {CarSpec{1, 240, 86, 4}, CarSpec{2, 260, 100, 4}, CarSpec{3, 275, 118, 3}}) {
    AddSheet(jobs, out, "", "MainBGCar" + std::to_string(cs.kind), 1, cs.frames, cs.w, cs.h,
             [cs](Canvas& c, int f) {
               Rgba paints[3][3] = {{Hex(0xffd23f), Hex(0xe63946), Hex(0x4ea8de)},
                                    {Hex(0xffffff), Hex(0x6a994e), Hex(0xf28482)},
                                    {Hex(0xf4a261), Hex(0x2a9d8f), Hex(0xe76f51)}};
               // The first three frames are three paints. Kinds 1 and 2 have a fourth, number 3,
               // with the lamps alone; its paint index wraps to 0 and is not used. The bus has
               // three frames and so no lamp frame.
               Car(c.cr(), cs.kind, cs.w, cs.h, paints[cs.kind - 1][f % 3], f == 3);
             });
  }
  // The wall television: frame 0 switched on (the game fades its shows in over the lit screen
  // at + (10, 10)), frame 1 switched off, as the shop shows it before it is bought: a dark
  // glass with the room's reflection and the red standby light.
  AddSheet(jobs, out, "", "LCDTV", 2, 1, 130, 78, [](Canvas& c, int f) {
    cairo_t* cr = c.cr();
    const bool on = f == 0;
    Blob(cr, 65, 74, 16, 3, Hex(0x455a64), 1.0);
    Box(cr, 2, 2, 126, 70, Hex(0x2b3440), 6, 1.6);
    Box(cr, 4, 4, 122, 3, Hex(0x5b6775), 1.5, 0);
    // The glass is 110 x 58, the same size as a frame of LCDTVDisplay, so a show laid at (10, 10)
    // covers it exactly. Change the two sizes together.
    cairo_rectangle(cr, 10, 10, 110, 58);
    cairo_pattern_t* g = cairo_pattern_create_radial(50, 28, 4, 65, 39, 70);
    if (on) {
      cairo_pattern_add_color_stop_rgb(g, 0, 0.62, 0.86, 1.0);
      cairo_pattern_add_color_stop_rgb(g, 1, 0.16, 0.42, 0.72);
    } else {
      cairo_pattern_add_color_stop_rgb(g, 0, 0.16, 0.19, 0.23);
      cairo_pattern_add_color_stop_rgb(g, 1, 0.05, 0.06, 0.08);
    }
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // the glass's reflection: a pale diagonal band, strong on the dark glass
    cairo_save(cr);
    // The band slopes from x = 30 to 58 at the top down to x = 2 to 30 at the bottom, which would
    // cross the left part of the casing. The clip cuts it at the edge of the glass.
    cairo_rectangle(cr, 10, 10, 110, 58);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 10);
    cairo_line_to(cr, 58, 10);
    cairo_line_to(cr, 30, 68);
    cairo_line_to(cr, 2, 68);
    cairo_close_path(cr);
    Src(cr, Hex(0xffffff, on ? 0.12 : 0.22));
    cairo_fill(cr);
    cairo_restore(cr);
    Blob(cr, 120, 70, 1.8, 1.8, on ? Hex(0x69f0ae) : Hex(0xff5252), 0);
  });
  AddSheet(jobs, out, "", "LCDTVDisplay", 3, 5, 110, 58, [](Canvas& c, int f) {
    (void)c;
    // The show is drawn on a separate canvas and copied over as an image, so its full background
    // paint and the long rays end at the frame's edge instead of reaching the neighbours on the
    // sheet.
    Canvas cell(110, 58);
    TvDisplay(cell, f);
    cairo_set_source_surface(c.cr(), cell.surface(), 0, 0);
    cairo_paint(c.cr());
  });
}

}  // namespace artgen::floor
