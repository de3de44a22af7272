// The boutiques on the city map: the player's and the rival's shops, their signs, sales
// counters and pop-ups, and the building site.
//
//   Shop_<Country>_<slot>   slots 1, 2, 4: 150 x 140; slot 3: 2 x 1 frames of 180 x 168;
//                           slot 5: 2 x 1 frames of 208 x 176 (open, for sale). Slots 1, 3
//                           and 5 are the player's, 2 and 4 the rival's. Each country builds
//                           in its own style, its sign board in the country's word for the
//                           shop; the door stands where that city's queue starts (CityPlan.h),
//                           the street front at the bottom of the picture.
//   BoutiqueLogos           1 x 7 frames of 140 x 50, a mark in a badge and the name: the
//                           player's sign, then each city's rival chain; drawn above the
//                           shop at 0.65..0.82, over the top rows of its picture
//   BoutiqueStar            1 x 3 frames of 44 x 44 (small, middle, flagship shop)
//   BoutiqueSalesText       1 x 2 frames of 58 x 26 ("Sales", "Rival"): the counter stands
//                           62 px to the right of its top-left
//   BoutiqueSalesScoreJ/R   10 x 1 digit frames of 18 x 26; _BlurJ/_BlurR 3 x 1 rolling digits
//   BoutiquePopInfoA        2 x 1 frames of 150 x 44: price tags (the game writes the price)
//   BoutiquePopInfoB        3 x 1 frames of 150 x 40: the building sites of slots 3, 4, 5
//   ConstructionBase 180 x 60; ConstructionCrane 3 x 1 of 90 x 110; ConstructionBuild 3 x 1
//   of 170 x 110
//   CityBusinessRunningText 1 x 2 frames of 360 x 50
#include <cmath>

#include <algorithm>
#include <vector>

#include "CityPlan.h"
#include "UiJobs.h"
#include "UiStyle.h"

namespace artgen {
namespace {

using namespace ui;

// Paints the shops of the city map with their signs, sales counters, pop-ups and building site.
// AddBoutiqueJobs queues one job per picture, and the drawing functions run later, when the job
// does, with a canvas and the values their lambda copied. Tiles splits a sheet into frames and
// hands its callback the frame number and a cell measured from that frame's own corner. The sheet
// size given to AddPicture and the frame counts given to Tiles must change together. The jobs
// share only the constant tables below, so their order does not matter.
const char* kCountryWords[6] = {"US", "France", "Netherlands", "Denmark", "Japan", "NewZealand"};
// Logos reads entry f - 1 for frame f, because frame 0 is the player's sign. Reordering the names
// reorders frames 1 to 6 of the sheet.
const char* kRivals[6] = {"Stem & Co.", "Fleur Noire", "Tulip Kings",
                          "Nord Petal", "Hana Corp",   "Fern Bros."};

const Rgba kInk = Hex(0x2a2226);

// A bunch of flowers drawn as dots of colour in a window or a flower box.
void Blooms(const Canvas& c, const Box& b, bool player, uint64_t seed) {
  Rng rng(seed);
  const uint32_t ours[] = {0xff5a8a, 0xffd34a, 0xffffff, 0xe86ad0, 0xff8a3a};
  const uint32_t theirs[] = {0x8a2a3a, 0x6a3a6a, 0xb0b0c0};
  int n = int(b.w * b.h / 18);
  for (int i = 0; i < n; ++i) {
    double x = rng.Uniform(b.x + 2, b.x + b.w - 2), y = rng.Uniform(b.y + 2, b.y + b.h - 2);
    c.PathCircle(x, y + 3, 1.6);
    c.Fill(Hex(0x3f9a45));
    c.PathCircle(x, y, player ? 2.6 : 2.2);
    c.Fill(Hex(player ? ours[rng.Int(0, 4)] : theirs[rng.Int(0, 2)]));
  }
}

// The boutique's word for its sign, by country.
const char* kSignWords[6] = {"FLOWERS", "FLEURS", "BLOEMEN", "BLOMSTER", "HANA", "FLORIST"};

// The ground floor of a boutique: x .. x + w, from floorTop down to the ground, the door
// centred on `door` where the queue starts.
struct Front {
  double x, w, ground, floorTop;
  double door, dw;
  bool player;
};

// The stretches of the ground floor left and right of the door that can take a window,
// `gapL` / `gapR` kept clear beside the door.
std::vector<std::pair<double, double>> Bays(const Front& f, double edge, double gapL, double gapR) {
  std::vector<std::pair<double, double>> out;
  double l0 = f.x + edge, l1 = f.door - f.dw / 2 - gapL;
  double r0 = f.door + f.dw / 2 + gapR, r1 = f.x + f.w - edge;
  if (l1 - l0 >= 16) out.push_back({l0, l1});
  if (r1 - r0 >= 16) out.push_back({r0, r1});
  return out;
}

void Door(const Canvas& c, const Front& f, double top, Rgba col, bool arch) {
  double x0 = f.door - f.dw / 2, x1 = f.door + f.dw / 2, r = f.dw / 2;
  cairo_new_path(c.cr());
  if (arch) {
    cairo_move_to(c.cr(), x0, f.ground);
    cairo_line_to(c.cr(), x0, top + r);
    cairo_arc(c.cr(), f.door, top + r, r, M_PI, 2 * M_PI);
    cairo_line_to(c.cr(), x1, f.ground);
    cairo_close_path(c.cr());
  } else {
    c.PathRoundedRect(x0, top, f.dw, f.ground - top + 3, 2.5);
  }
  c.FillVertical(top, f.ground, {{0, Shade(col, 0.25)}, {1, col}}, true);
  c.Stroke(Shade(col, -0.55), 1.5);
  double gy = arch ? top + r * 0.6 : top + 4;
  c.PathRoundedRect(x0 + 4, gy, f.dw - 8, (f.ground - top) * 0.36, 1.5);
  c.FillVertical(gy, gy + 14, {{0, Hex(0xeaf6ff)}, {1, Hex(0xa8cce8)}}, true);
  c.Stroke(Shade(col, -0.55), 0.8);
  c.PathCircle(x1 - 4.5, top + (f.ground - top) * 0.6, 1.4);
  c.Fill(kSun, true);
  c.Stroke(kGoldInk, 0.6);
  c.PathRoundedRect(x0 - 3, f.ground - 2.5, f.dw + 6, 3.5, 1);
  c.Fill(Hex(0xcfc6b8), true);
  c.Stroke(Hex(0x7a7066), 0.8);
}

// A display window full of flowers, with `panes` lights across.
void ShopWindow(const Canvas& c, const Box& win, Rgba frame, bool player, uint64_t seed, int panes,
                bool arch = false) {
  cairo_new_path(c.cr());
  if (arch) {
    double r = std::min(win.w / 2, 10.0);
    cairo_move_to(c.cr(), win.x, win.y + win.h);
    cairo_line_to(c.cr(), win.x, win.y + r);
    cairo_arc(c.cr(), win.x + r, win.y + r, r, M_PI, 1.5 * M_PI);
    cairo_arc(c.cr(), win.x + win.w - r, win.y + r, r, 1.5 * M_PI, 2 * M_PI);
    cairo_line_to(c.cr(), win.x + win.w, win.y + win.h);
    cairo_close_path(c.cr());
  } else {
    c.PathRoundedRect(win, 2);
  }
  c.FillVertical(win.y, win.y + win.h, {{0, Hex(0xeaf6ff)}, {1, Hex(0xa8cce8)}}, true);
  c.Save();
  cairo_clip_preserve(c.cr());
  Blooms(c, {win.x + 2, win.y + win.h * 0.5, win.w - 4, win.h * 0.46}, player, seed);
  cairo_move_to(c.cr(), win.x + 3, win.y + win.h * 0.45);
  cairo_line_to(c.cr(), win.x + win.h * 0.45 + 3, win.y);
  c.Stroke(Hex(0xffffff, 0.55), 3);
  c.Restore();
  c.Stroke(frame, 2);
  for (int i = 1; i < panes; ++i) {
    double xx = win.x + win.w * i / panes;
    cairo_move_to(c.cr(), xx, win.y + 1);
    cairo_line_to(c.cr(), xx, win.y + win.h - 1);
  }
  c.Stroke(frame, 1.5);
  c.PathRoundedRect(win.x - 2, win.y + win.h, win.w + 4, 3.5, 1);
  c.Fill(Shade(frame, 0.2), true);
  c.Stroke(Shade(frame, -0.5), 0.8);
}

// A sign board with the boutique's word.
void SignBoard(const Canvas& c, const Box& b, const char* text, Rgba bg, Rgba ink, bool serif, Rgba rim) {
  c.PathRoundedRect(b, 3);
  c.FillVertical(b.y, b.y + b.h, {{0, Shade(bg, 0.22)}, {1, bg}}, true);
  c.Stroke(rim, 1.5);
  TextStyle t;
  t.family = serif ? "DejaVu Serif" : "DejaVu Sans";
  t.size = std::min(13.0, b.h * 0.8);
  t.color = ink;
  c.Text(text, {b.x + 4, b.y, b.w - 8, b.h + 0.5}, t);
}

// A striped canvas awning with a scalloped edge.
void Awning(const Canvas& c, double x, double w, double y, double depth, Rgba col, Rgba second) {
  int stripes = std::max(4, int(w / 11));
  double aw = w / stripes;
  for (int i = 0; i < stripes; ++i) {
    cairo_move_to(c.cr(), x + i * aw, y);
    cairo_line_to(c.cr(), x + (i + 1) * aw, y);
    cairo_line_to(c.cr(), x + (i + 1) * aw + 0.8, y + depth);
    cairo_curve_to(c.cr(), x + (i + 0.7) * aw, y + depth + 4, x + (i + 0.3) * aw, y + depth + 4,
                   x + i * aw - 0.8, y + depth);
    cairo_close_path(c.cr());
    c.FillVertical(y, y + depth + 4, {{0, Shade(i % 2 ? second : col, 0.2)}, {1, i % 2 ? second : col}}, true);
    c.Stroke(Shade(col, -0.55), 0.8);
  }
  cairo_rectangle(c.cr(), x - 1, y - 1.5, w + 2, 3);
  c.Fill(Shade(col, -0.4));
}

// A sash or casement window with a frame, a sill and, if asked, a lintel.
void SashWindow(const Canvas& c, double x, double y, double w, double h, Rgba frame, Rgba glass, bool lintel,
                bool cross) {
  if (lintel) {
    cairo_rectangle(c.cr(), x - 2.5, y - 4, w + 5, 3.5);
    c.Fill(Shade(frame, -0.08), true);
    c.Stroke(Shade(frame, -0.5), 0.7);
  }
  cairo_rectangle(c.cr(), x - 1.5, y - 1.5, w + 3, h + 3);
  c.Fill(frame);
  cairo_rectangle(c.cr(), x, y, w, h);
  c.FillVertical(y, y + h, {{0, Shade(glass, 0.35)}, {1, glass}});
  cairo_move_to(c.cr(), x, y + h / 2);
  cairo_line_to(c.cr(), x + w, y + h / 2);
  if (cross) {
    cairo_move_to(c.cr(), x + w / 2, y);
    cairo_line_to(c.cr(), x + w / 2, y + h);
  }
  c.Stroke(frame, 1.2);
  cairo_rectangle(c.cr(), x - 2.5, y + h + 1, w + 5, 2.5);
  c.Fill(Shade(frame, -0.1), true);
  c.Stroke(Shade(frame, -0.5), 0.6);
}

// Rows of windows over a facade stretch.
void WindowRows(const Canvas& c, double x, double w, double y, double h, double ww, double wh, Rgba frame,
                Rgba glass, bool lintel, bool cross) {
  wh = std::min(wh, h - 10);  // one row at least, however low the floor
  if (wh < 6) return;
  int n = std::max(1, int((w - 6) / (ww + 9)));
  double gap = (w - n * ww) / (n + 1);
  for (double wy = y + 6; wy + wh <= y + h - 3; wy += wh + 9)
    for (int i = 0; i < n; ++i) SashWindow(c, x + gap + i * (ww + gap), wy, ww, wh, frame, glass, lintel, cross);
}

// The flower's mark on the noren and the signs: five round petals and a heart.
void Blossom(const Canvas& c, double cx, double cy, double r, Rgba petal, Rgba heart) {
  for (int i = 0; i < 5; ++i) {
    double a = -M_PI / 2 + i * 2 * M_PI / 5;
    c.PathCircle(cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.48);
    c.Fill(petal);
  }
  c.PathCircle(cx, cy, r * 0.32);
  c.Fill(heart);
}

void Lines(const Canvas& c, double x0, double x1, double y0, double y1, double step, bool horizontal, Rgba col,
           double width) {
  cairo_new_path(c.cr());
  if (horizontal)
    for (double y = y0 + step; y < y1; y += step) {
      cairo_move_to(c.cr(), x0, y);
      cairo_line_to(c.cr(), x1, y);
    }
  else
    for (double x = x0 + step; x < x1; x += step) {
      cairo_move_to(c.cr(), x, y0);
      cairo_line_to(c.cr(), x, y1);
    }
  c.Stroke(col, width);
}

// One boutique in its country's architecture, its street front at the bottom of the picture and
// its door where the queue starts. The top rows stay quiet: the chain's logo hangs over them.
void Boutique(const Canvas& c, const Box& cell, int city, int slot, double doorX) {
  bool player = slot % 2 == 0;  // slots 0, 2, 4 here are the game's 1, 3, 5
  double w = cell.w, h = cell.h, ground = h - 4, x = 8, bw = w - 16;
  double floorH = std::min(60.0, h * 0.42), upper = h * (slot == 4 ? 0.3 : slot == 2 ? 0.24 : 0.18);
  double floorTop = ground - floorH, top = floorTop - upper - (city == 4 ? 10 : 0);
  double roofTop = std::max(8.0, top - h * 0.2);
  Front f{x, bw, ground, floorTop, std::clamp(doorX, x + 17, x + bw - 17), 21, player};
  Rgba key = kCities[city].key;
  Rgba rival = Hex(0x2f3a5a), rivalLight = Hex(0xc9d3e6);
  Rgba signBg = player ? key : rival, signInk = player ? Hex(0xfff6e8) : rivalLight;
  uint64_t seed = uint64_t(city * 10 + slot);
  Rng rng(seed * 31 + 7);
  c.PathEllipse(w / 2 + 4, ground, bw / 2 + 8, 6);
  c.Fill(Hex(0x000000, 0.2));
  auto body = [&](double y0, double y1, Rgba col) {
    cairo_rectangle(c.cr(), x, y0, bw, y1 - y0);
    c.FillVertical(y0, y1, {{0, Shade(col, 0.12)}, {1, col}}, true);
    c.Stroke(Shade(col, -0.55), 1.5);
  };
  switch (city) {
    case 0: {  // USA: a red-brick main-street block, a cream cornice, sash windows, an awning.
      const uint32_t bricks[3] = {0xb9573f, 0xa8643f, 0x9c4538};  // each of the heroine's shops its own brick
      Rgba brick = player ? Hex(bricks[slot / 2]) : Hex(0x7d6a66);
      double bodyTop = std::max(14.0, top - 8);
      body(bodyTop, ground, brick);
      for (double yy = bodyTop + 12, row = 0; yy < ground - 2; yy += 4.5, ++row) {
        cairo_move_to(c.cr(), x + 1, yy);
        cairo_line_to(c.cr(), x + bw - 1, yy);
        for (double xx = x + (int(row) % 2 ? 4 : 8); xx < x + bw - 2; xx += 8) {
          cairo_move_to(c.cr(), xx, yy);
          cairo_line_to(c.cr(), xx, yy + 4.5);
        }
      }
      c.Stroke(Hex(0x3a1a12, 0.16), 0.8);
      // The cornice: a cap, a frieze and dentils.
      Rgba stone = Hex(0xf1e4c6);
      cairo_rectangle(c.cr(), x - 4, bodyTop - 3, bw + 8, 5);
      c.Fill(stone, true);
      c.Stroke(Shade(stone, -0.55), 1.2);
      cairo_rectangle(c.cr(), x - 1, bodyTop + 2, bw + 2, 5);
      c.Fill(Shade(stone, -0.08), true);
      c.Stroke(Shade(stone, -0.55), 0.8);
      for (double xx = x + 1; xx < x + bw - 2; xx += 5) {
        cairo_rectangle(c.cr(), xx, bodyTop + 7, 2.5, 3);
        c.Fill(stone);
      }
      // A name stone in the parapet.
      c.PathRoundedRect(x + bw / 2 - 10, bodyTop - 8, 20, 6, 2);
      c.Fill(stone, true);
      c.Stroke(Shade(stone, -0.55), 1);
      WindowRows(c, x, bw, bodyTop + 10, floorTop - bodyTop - 10, 11, 15, Hex(0xf6eedc), Hex(0x4a6a8a), true, false);
      // The shop front: a sign band, an awning, big windows.
      cairo_rectangle(c.cr(), x + 3, floorTop + 1, bw - 6, 18);
      c.Fill(Shade(brick, -0.3));
      SignBoard(c, {x + 8, floorTop + 2, bw - 16, 16}, kSignWords[city], signBg, signInk, false,
                Hex(0xf1e4c6));
      Door(c, f, floorTop + 29, player ? Hex(0x2f6a4a) : rival, false);
      for (const auto& b : Bays(f, 5, 5, 5))
        ShopWindow(c, {b.first, floorTop + 27, b.second - b.first, floorH - 34}, Hex(0x2a2a30), player,
                   seed + uint64_t(b.first), b.second - b.first > 40 ? 3 : 2);
      Awning(c, x + 3, bw - 6, floorTop + 20, 7, player ? key : rival, Hex(0xfff6e8));
      break;
    }
    case 1: {  // France: cream Haussmann stone, a blue-grey mansard, iron balconies.
      Rgba zinc = Hex(0x6f8196);
      c.PathPolygon({{x - 3, top + 1}, {x + 9, roofTop}, {x + bw - 9, roofTop}, {x + bw + 3, top + 1}});
      c.FillVertical(roofTop, top, {{0, Shade(zinc, 0.3)}, {1, zinc}}, true);
      c.Stroke(Shade(zinc, -0.55), 1.5);
      Lines(c, x, x + bw, roofTop + 1, top, 6, false, Hex(0x2a3440, 0.18), 0.8);
      for (double dx = x + 10; dx < x + bw - 4; dx += 38) {  // chimney pots
        cairo_rectangle(c.cr(), dx, roofTop - 6, 10, 7);
        c.Fill(Hex(0xc8785a), true);
        c.Stroke(Hex(0x5a2a1a), 1);
      }
      for (double dx = x + 20; dx < x + bw - 14; dx += 28) {  // dormers
        double dt = roofTop + (top - roofTop) * 0.2;
        c.PathPolygon({{dx - 7, top}, {dx - 7, dt + 7}, {dx, dt}, {dx + 7, dt + 7}, {dx + 7, top}});
        c.Fill(Hex(0xf5ead2), true);
        c.Stroke(Hex(0x6a5a40), 1);
        c.PathRoundedRect(dx - 4, dt + 6, 8, top - dt - 7, 3.5);
        c.Fill(Hex(0x40607e));
      }
      Rgba stoneC = Hex(0xf3e6c8);
      body(top, floorTop, stoneC);
      Lines(c, x + 1, x + bw - 1, top, floorTop, 7, true, Hex(0x8a7050, 0.18), 0.8);
      cairo_rectangle(c.cr(), x - 2, top, bw + 4, 3.5);
      c.Fill(Hex(0xe6d6b2), true);
      c.Stroke(Hex(0x8a7050), 0.8);
      WindowRows(c, x, bw, top + 2, upper - 2, 10, 18, Hex(0xfbf4e4), Hex(0x40607e), true, false);
      // Wrought-iron balconies under every row.
      for (double yy = top + 2 + 6 + 18 - 6; yy < floorTop - 2; yy += 27) {
        cairo_rectangle(c.cr(), x + 4, yy, bw - 8, 7);
        c.Fill(Hex(0x2f3640, 0.25));
        cairo_new_path(c.cr());
        cairo_move_to(c.cr(), x + 4, yy);
        cairo_line_to(c.cr(), x + bw - 4, yy);
        cairo_move_to(c.cr(), x + 4, yy + 7);
        cairo_line_to(c.cr(), x + bw - 4, yy + 7);
        c.Stroke(Hex(0x2f3640), 1.3);
        Lines(c, x + 4, x + bw - 4, yy, yy + 7, 3, false, Hex(0x2f3640), 0.7);
      }
      // The painted wooden shop front with gilt letters.
      Rgba wood = player ? key : rival;
      cairo_rectangle(c.cr(), x + 2, floorTop, bw - 4, floorH);
      c.FillVertical(floorTop, ground, {{0, Shade(wood, 0.15)}, {1, wood}}, true);
      c.Stroke(Shade(wood, -0.55), 1.5);
      SignBoard(c, {x + 10, floorTop + 3, bw - 20, 15}, kSignWords[city], Shade(wood, -0.3),
                player ? Hex(0xffd36b) : rivalLight, true, Hex(0xffd36b));
      Door(c, f, floorTop + 22, Shade(wood, -0.2), true);
      for (const auto& b : Bays(f, 6, 6, 6))
        ShopWindow(c, {b.first, floorTop + 23, b.second - b.first, floorH - 30}, Shade(wood, -0.35), player,
                   seed + uint64_t(b.first), b.second - b.first > 40 ? 2 : 1, true);
      break;
    }
    case 2: {  // Netherlands: a row of brick canal houses with step and neck gables.
      int n = slot == 4 ? 3 : 2;
      double gw = bw / n;
      const uint32_t bricks[] = {0x9a4a32, 0x7a3a2a, 0xb8603e, 0x6a4a3a};
      for (int i = 0; i < n; ++i) {
        double gx = x + i * gw;
        Rgba br = Hex(bricks[(i + slot) % 4]);
        if (!player) br = Mix(br, Hex(0x5a5a66), 0.45);
        double gt = roofTop + 4 + (i % 2) * 8;
        bool neck = (i + slot) % 2 == 1;
        if (neck)
          c.PathPolygon({{gx, floorTop},
                         {gx, gt + 22},
                         {gx + gw * 0.22, gt + 16},
                         {gx + gw * 0.3, gt + 6},
                         {gx + gw * 0.3, gt},
                         {gx + gw * 0.7, gt},
                         {gx + gw * 0.7, gt + 6},
                         {gx + gw * 0.78, gt + 16},
                         {gx + gw, gt + 22},
                         {gx + gw, floorTop}});
        else
          c.PathPolygon({{gx, floorTop},
                         {gx, gt + 18},
                         {gx + gw * 0.18, gt + 18},
                         {gx + gw * 0.18, gt + 10},
                         {gx + gw * 0.34, gt + 10},
                         {gx + gw * 0.34, gt + 2},
                         {gx + gw * 0.66, gt + 2},
                         {gx + gw * 0.66, gt + 10},
                         {gx + gw * 0.82, gt + 10},
                         {gx + gw * 0.82, gt + 18},
                         {gx + gw, gt + 18},
                         {gx + gw, floorTop}});
        c.FillVertical(gt, floorTop, {{0, Shade(br, 0.12)}, {1, br}}, true);
        c.Stroke(Hex(0xfff6e8), 2.2, true);
        c.Stroke(Shade(br, -0.55), 0.8);
        // The hoist beam and a round gable window.
        cairo_rectangle(c.cr(), gx + gw / 2 - 1.5, gt - 3, 3, 6);
        c.Fill(Hex(0x3a2a20));
        c.PathCircle(gx + gw / 2, gt + 10, 3);
        c.Fill(Hex(0xfff6e8), true);
        c.Stroke(Shade(br, -0.55), 0.8);
        WindowRows(c, gx, gw, gt + 18, floorTop - gt - 20, 9, 14, Hex(0xfff6e8), Hex(0x2f4a5a), false, true);
      }
      // The shop floor: brick, white window frames, green shutters, a white sign board.
      Rgba br = player ? Hex(0x8a4030) : Hex(0x5a4a4e);
      cairo_rectangle(c.cr(), x, floorTop, bw, floorH);
      c.FillVertical(floorTop, ground, {{0, Shade(br, 0.1)}, {1, br}}, true);
      c.Stroke(Shade(br, -0.55), 1.5);
      Lines(c, x + 1, x + bw - 1, floorTop, ground, 4.5, true, Hex(0x2a1008, 0.14), 0.8);
      SignBoard(c, {x + 12, floorTop + 3, bw - 24, 15}, kSignWords[city], player ? Hex(0xfff6e8) : Hex(0xdfe2ea),
                player ? Shade(key, -0.2) : rival, false, player ? key : rival);
      Door(c, f, floorTop + 22, player ? kCities[city].accent : rival, false);
      Rgba shutter = player ? kCities[city].accent : Hex(0x4a5a6a);
      for (const auto& b : Bays(f, 10, 11, 11)) {
        Box win{b.first, floorTop + 23, b.second - b.first, floorH - 31};
        for (double sx : {win.x - 6, win.x + win.w + 1}) {
          cairo_rectangle(c.cr(), sx, win.y, 5, win.h);
          c.Fill(shutter, true);
          c.Stroke(Shade(shutter, -0.55), 0.8);
          Lines(c, sx, sx + 5, win.y, win.y + win.h, 3, true, Shade(shutter, -0.4), 0.6);
        }
        ShopWindow(c, win, Hex(0xfff6e8), player, seed + uint64_t(b.first), win.w > 36 ? 3 : 2);
      }
      break;
    }
    case 3: {  // Denmark: a painted harbour house under a steep red tile roof.
      const uint32_t paints[] = {0xf2c94f, 0xe8804a, 0x4fa3d9, 0x6fbf7a, 0xe86a8a};
      Rgba paint = player ? Hex(paints[slot % 5]) : Hex(0x9a4a3e);
      Rgba tile = Hex(0xc8583a);
      c.PathPolygon({{x - 4, top + 1}, {x + 6, roofTop}, {x + bw - 6, roofTop}, {x + bw + 4, top + 1}});
      c.FillVertical(roofTop, top, {{0, Shade(tile, 0.2)}, {1, tile}}, true);
      c.Stroke(Shade(tile, -0.55), 1.5);
      Lines(c, x, x + bw, roofTop, top, 4.5, true, Hex(0x5a1a0a, 0.2), 0.9);
      for (double dx = x + 18; dx < x + bw - 14; dx += 32) {  // dormers
        double dt = roofTop + (top - roofTop) * 0.35;
        c.PathPolygon({{dx - 1, top - 2}, {dx - 1, dt + 5}, {dx + 6, dt}, {dx + 13, dt + 5}, {dx + 13, top - 2}});
        c.Fill(Hex(0xfff6e8), true);
        c.Stroke(Hex(0x6a5a50), 1);
        cairo_rectangle(c.cr(), dx + 2, dt + 5, 8, top - dt - 9);
        c.Fill(Hex(0x2f5070));
      }
      cairo_rectangle(c.cr(), x + bw - 26, roofTop - 7, 8, 8);  // chimney
      c.Fill(Hex(0xf6f0e6), true);
      c.Stroke(Hex(0x6a5a50), 1);
      body(top, ground, paint);
      cairo_rectangle(c.cr(), x - 1, top, bw + 2, 3);
      c.Fill(Hex(0xffffff), true);
      c.Stroke(Shade(paint, -0.55), 0.8);
      WindowRows(c, x, bw, top + 2, upper - 2, 10, 14, Hex(0xffffff), Hex(0x2a4a6a), false, true);
      // A white band, then the shop floor: white-framed windows under little awnings.
      cairo_rectangle(c.cr(), x - 1, floorTop - 1, bw + 2, 3);
      c.Fill(Hex(0xffffff), true);
      c.Stroke(Shade(paint, -0.55), 0.8);
      Box sb{f.door - 34, floorTop + 4, 68, 15};
      sb.x = std::clamp(sb.x, x + 4, x + bw - 72);
      SignBoard(c, sb, kSignWords[city], player ? Hex(0xffffff) : Hex(0xe6e2dc), player ? key : rival, false,
                player ? key : rival);
      Door(c, f, floorTop + 22, player ? key : rival, false);
      Rgba canvas = player ? key : rival;
      for (const auto& b : Bays(f, 6, 7, 7)) {
        Box win{b.first, floorTop + 28, b.second - b.first, floorH - 35};
        if (win.x < sb.x + sb.w + 2 && win.x + win.w > sb.x - 2) win = {win.x, floorTop + 28, win.w, win.h};
        ShopWindow(c, win, Hex(0xffffff), player, seed + uint64_t(b.first), win.w > 34 ? 3 : 2);
        Awning(c, win.x - 2, win.w + 4, floorTop + 21, 4, canvas, Hex(0xffffff));
      }
      break;
    }
    case 4: {  // Japan: a timber machiya, a tiled roof and eave, lattice, a noren and a lantern.
      Rgba tile = player ? Hex(0x4a5562) : Hex(0x33383f), timber = Hex(0x5a3a24);
      auto tiles = [&](double x0, double x1, double y0, double y1, double lift) {
        cairo_move_to(c.cr(), x0 - 6, y1 + 1);
        cairo_curve_to(c.cr(), x0 + 2, y1 - lift * 0.2, x0 + 6, y0 + lift, x0 + 14, y0);
        cairo_line_to(c.cr(), x1 - 14, y0);
        cairo_curve_to(c.cr(), x1 - 6, y0 + lift, x1 - 2, y1 - lift * 0.2, x1 + 6, y1 + 1);
        cairo_close_path(c.cr());
        c.FillVertical(y0, y1, {{0, Shade(tile, 0.3)}, {1, tile}}, true);
        c.Stroke(Shade(tile, -0.55), 1.5);
        Lines(c, x0 + 4, x1 - 4, y0 + 2, y1 - 2, 4, false, Hex(0x10141a, 0.25), 0.9);
        for (double xx = x0 - 2; xx <= x1 + 2; xx += 5) {  // round tile ends along the eave
          c.PathCircle(xx, y1, 2);
          c.Fill(Shade(tile, 0.15), true);
          c.Stroke(Shade(tile, -0.55), 0.6);
        }
      };
      // The main roof with its ridge.
      tiles(x, x + bw, roofTop + 4, top, 10);
      cairo_rectangle(c.cr(), x + 12, roofTop, bw - 24, 5);
      c.Fill(Shade(tile, -0.2), true);
      c.Stroke(Shade(tile, -0.6), 1);
      // The upper floor: white plaster, slatted windows, the shop's board.
      body(top + 2, floorTop, Hex(0xf4ecdc));
      double sy = top + 4, sh = floorTop - top - 14;
      double sbh = std::min(16.0, sh);
      Box sb{f.door - 26, sy + (sh - sbh) / 2 + 1, 52, sbh};
      sb.x = std::clamp(sb.x, x + 4, x + bw - 56);
      for (double wx = x + 6; wx + 18 < x + bw - 4; wx += 26) {
        if (wx + 18 > sb.x - 3 && wx < sb.x + sb.w + 3) continue;
        cairo_rectangle(c.cr(), wx, sy + 2, 18, sh - 2);
        c.Fill(Hex(0x2a1c14), true);
        c.Stroke(timber, 1);
        Lines(c, wx, wx + 18, sy + 2, sy + sh, 3, false, Hex(0xb08a5a), 1.3);
      }
      SignBoard(c, sb, kSignWords[city], Hex(0xe8d2a8), player ? key : rival, true, timber);
      // The lower eave.
      tiles(x - 2, x + bw + 2, floorTop - 10, floorTop, 3);
      // The shop floor: dark timber posts, lattice, the door behind a noren.
      cairo_rectangle(c.cr(), x, floorTop + 1, bw, floorH - 1);
      c.FillVertical(floorTop, ground, {{0, Shade(timber, 0.15)}, {1, timber}}, true);
      c.Stroke(Shade(timber, -0.55), 1.5);
      bool lanternRight = (x + bw) - f.door > f.door - x;
      double gapL = lanternRight ? 6 : 18, gapR = lanternRight ? 18 : 6;
      for (const auto& b : Bays(f, 5, gapL, gapR)) {
        Box win{b.first, floorTop + 8, b.second - b.first, floorH - 14};
        c.PathRoundedRect(win, 1.5);
        c.FillVertical(win.y, win.y + win.h, {{0, Hex(0xf3e2bd)}, {1, Hex(0xd8b888)}}, true);
        c.Save();
        cairo_clip_preserve(c.cr());
        Blooms(c, {win.x + 2, win.y + win.h * 0.55, win.w - 4, win.h * 0.42}, player, seed + uint64_t(b.first));
        c.Restore();
        c.Stroke(Shade(timber, -0.4), 1.8);
        Lines(c, win.x, win.x + win.w, win.y + 1, win.y + win.h - 1, 3.2, false, Hex(0x4a2e1a), 1.4);
        cairo_move_to(c.cr(), win.x, win.y + win.h * 0.3);
        cairo_line_to(c.cr(), win.x + win.w, win.y + win.h * 0.3);
        c.Stroke(Hex(0x4a2e1a), 1.4);
      }
      Door(c, f, floorTop + 6, Hex(0xc9a27a), false);
      // The noren: three panels in the chain's colour, the blossom across the middle one.
      Rgba noren = player ? key : rival;
      double nw = f.dw + 6, nx = f.door - nw / 2;
      for (int i = 0; i < 3; ++i) {
        cairo_rectangle(c.cr(), nx + i * nw / 3 + 0.5, floorTop + 3, nw / 3 - 1, 17);
        c.FillVertical(floorTop + 3, floorTop + 20, {{0, Shade(noren, 0.2)}, {1, noren}}, true);
        c.Stroke(Shade(noren, -0.55), 0.8);
      }
      cairo_rectangle(c.cr(), nx - 2, floorTop + 2, nw + 4, 2);
      c.Fill(Hex(0x8a6a4a));
      Blossom(c, f.door, floorTop + 11, 6, Hex(0xfff6e8), player ? kSun : rivalLight);
      // A red paper lantern under the eave, in the gap kept beside the door.
      double lx = lanternRight ? f.door + f.dw / 2 + 9 : f.door - f.dw / 2 - 9, ly = floorTop + 16;
      cairo_move_to(c.cr(), lx, floorTop);
      cairo_line_to(c.cr(), lx, ly - 8);
      c.Stroke(Hex(0x2a1c14), 1);
      c.PathEllipse(lx, ly, 5.5, 8);
      c.FillRadial(lx - 2, ly - 3, 1, 9, {{0, Hex(0xff7a5a)}, {1, Hex(0xd0302a)}}, true);
      c.Stroke(Hex(0x6a1410), 1);
      for (double yy : {ly - 8.5, ly + 7.5}) {
        cairo_rectangle(c.cr(), lx - 3.5, yy - 0.5, 7, 2);
        c.Fill(Hex(0x2a1c14));
      }
      Lines(c, lx - 5, lx + 5, ly - 6, ly + 6, 3, true, Hex(0x8a1a14, 0.5), 0.6);
      break;
    }
    default: {  // New Zealand: a weatherboard villa, an iron roof, a bullnose veranda.
      Rgba iron = player ? Hex(0xb8473a) : Hex(0x56646e);
      const uint32_t boards[] = {0xfbf7ee, 0xe7f2ea, 0xf6ead8};
      Rgba board = player ? Hex(boards[slot / 2 % 3]) : Hex(0xdfe3e6);
      c.PathPolygon({{x - 3, top + 1}, {x + bw * 0.18, roofTop}, {x + bw * 0.82, roofTop}, {x + bw + 3, top + 1}});
      c.FillVertical(roofTop, top, {{0, Shade(iron, 0.25)}, {1, iron}}, true);
      c.Stroke(Shade(iron, -0.55), 1.5);
      Lines(c, x, x + bw, roofTop + 1, top, 4, false, Hex(0xffffff, 0.22), 1);
      cairo_rectangle(c.cr(), x + bw * 0.7, roofTop - 8, 9, 10);  // brick chimney
      c.Fill(Hex(0xa85a40), true);
      c.Stroke(Hex(0x4a2010), 1);
      body(top, ground, board);
      Lines(c, x + 1, x + bw - 1, top, ground, 4, true, Hex(0x5a5040, 0.16), 1);
      WindowRows(c, x, bw, top + 1, upper - 1, 12, 14, Hex(0xffffff), Hex(0x3a5a7a), false, false);
      // The veranda roof in the chain's colour, curved like a bullnose, with the sign on it.
      Rgba ver = player ? key : rival;
      double vy = floorTop + 1;
      cairo_move_to(c.cr(), x - 4, vy + 12);
      cairo_curve_to(c.cr(), x - 4, vy + 2, x, vy, x + 8, vy);
      cairo_line_to(c.cr(), x + bw - 8, vy);
      cairo_curve_to(c.cr(), x + bw, vy, x + bw + 4, vy + 2, x + bw + 4, vy + 12);
      cairo_close_path(c.cr());
      c.FillVertical(vy, vy + 12, {{0, Shade(ver, 0.35)}, {1, ver}}, true);
      c.Stroke(Shade(ver, -0.55), 1.3);
      c.Save();
      cairo_new_path(c.cr());
      cairo_rectangle(c.cr(), x - 4, vy, bw + 8, 12);
      cairo_clip(c.cr());
      Lines(c, x - 4, x + bw + 4, vy, vy + 12, 4, false, Hex(0xffffff, 0.28), 1);
      c.Restore();
      // Posts with fretwork brackets at the ends and either side of the door.
      std::vector<double> posts = {x + 2, x + bw - 2};
      Door(c, f, floorTop + 24, player ? Hex(0x2f6a5a) : rival, false);
      for (const auto& b : Bays(f, 9, 9, 9)) {
        posts.push_back(b.first == x + 9 ? b.second + 4.5 : b.first - 4.5);
        ShopWindow(c, {b.first, floorTop + 24, b.second - b.first, floorH - 30}, Hex(0xffffff), player,
                   seed + uint64_t(b.first), b.second - b.first > 36 ? 2 : 1);
      }
      for (double px : posts) {
        cairo_rectangle(c.cr(), px - 1.5, vy + 12, 3, ground - vy - 12);
        c.Fill(Hex(0xffffff), true);
        c.Stroke(Hex(0x6a6a60), 0.8);
        for (int s = -1; s <= 1; s += 2) {
          if ((s < 0 && px < x + 6) || (s > 0 && px > x + bw - 6)) continue;
          c.PathPolygon({{px, vy + 12}, {px + s * 7, vy + 12}, {px, vy + 19}});
          c.Fill(Hex(0xffffff), true);
          c.Stroke(Hex(0x6a6a60), 0.7);
        }
      }
      SignBoard(c, {x + bw / 2 - 34, vy - 2, 68, 15}, kSignWords[5], Hex(0xfff6e8), ver, false, ver);
      break;
    }
  }
}

// A buyable boutique not built yet: its plot, fenced, with the chain's sign waiting on it.
void EmptyPlot(const Canvas& c, const Box& cell, double doorX) {
  double w = cell.w, h = cell.h, ground = h - 4;
  Box plot{10, ground - h * 0.42, w - 20, h * 0.42 - 2};
  c.PathRoundedRect(plot, 8);
  c.Fill(Hex(0xc8b490), true);
  c.Stroke(Hex(0x8a7050), 2);
  // Foundation outline.
  const double dash[] = {7, 5};
  cairo_set_dash(c.cr(), dash, 2, 0);
  c.PathRoundedRect(plot.Inset(8), 4);
  c.Stroke(Hex(0xffffff, 0.9), 2.5);
  cairo_set_dash(c.cr(), nullptr, 0, 0);
  // Fence posts and rope along the front.
  for (double x = plot.x + 4; x <= plot.x + plot.w - 4; x += (plot.w - 8) / 6) {
    cairo_rectangle(c.cr(), x - 2, ground - 16, 4, 14);
    c.Fill(Hex(0xf08a1c), true);
    c.Stroke(kInk, 0.8);
  }
  cairo_move_to(c.cr(), plot.x + 4, ground - 12);
  for (double x = plot.x + 4; x <= plot.x + plot.w - 4; x += 4)
    cairo_line_to(c.cr(), x, ground - 12 + std::sin((x - plot.x) / (plot.w - 8) * 6 * M_PI) * 1.5);
  c.Stroke(Hex(0xffffff), 1.5);
  // The sign on its post, with the chain's flower.
  double sx = std::clamp(doorX, 40.0, w - 40);
  cairo_rectangle(c.cr(), sx - 2, plot.y - 30, 4, 44);
  c.Fill(Hex(0x8a5a3a), true);
  c.Stroke(kInk, 1);
  Box board{sx - 30, plot.y - 50, 60, 28};
  c.PathRoundedRect(board, 5);
  c.FillVertical(board.y, board.y + board.h, {{0, Shade(kRose, 0.3)}, {1, kRose}}, true);
  c.Stroke(Hex(0xffffff), 2);
  for (int i = 0; i < 5; ++i) {
    double a = i * 2 * M_PI / 5;
    c.PathCircle(board.cx() + std::cos(a) * 5, board.cy() + std::sin(a) * 5, 3.5);
    c.Fill(Hex(0xffffff));
  }
  c.PathCircle(board.cx(), board.cy(), 3);
  c.Fill(kSun);
}

void ShopPicture(Canvas& c, int city, int slot) {
  int frames = (slot == 3 || slot == 5) ? 2 : 1;
  cityplan::Pt pos = cityplan::kShopPos[city][slot - 1], door = cityplan::kDoorPos[city][slot - 1];
  double doorX = door.x + cityplan::kShopperW / 2.0 - pos.x;
  c.Tiles(frames, 1, [&](int f, const Box& cell) {
    if (f == 1)
      EmptyPlot(c, cell, doorX);
    else
      Boutique(c, cell, city, slot - 1, doorX);
  });
}

// Each chain's mark, drawn in a round badge of radius r at (cx, cy).
void ChainMark(const Canvas& c, int chain, double cx, double cy, double r) {
  c.PathCircle(cx, cy, r);
  c.FillRadial(cx - 0.35 * r, cy - 0.4 * r, 1, r * 1.3, {{0, Hex(0xffffff)}, {1, kCreamDark}}, true);
  c.Stroke(chain == 0 ? kPlum : Hex(0x1e2540), 1.5);
  auto leaf = [&](double x, double y, double len, double wid, double ang, Rgba col) {
    c.Save();
    cairo_translate(c.cr(), x, y);
    cairo_rotate(c.cr(), ang);
    cairo_move_to(c.cr(), 0, 0);
    cairo_curve_to(c.cr(), len * 0.3, -wid, len * 0.7, -wid, len, 0);
    cairo_curve_to(c.cr(), len * 0.7, wid, len * 0.3, wid, 0, 0);
    cairo_close_path(c.cr());
    c.Fill(col, true);
    c.Stroke(Shade(col, -0.55), 0.9);
    c.Restore();
  };
  Rgba leafC = Hex(0x4fb548);
  switch (chain) {
    case 0:  // the heroine's chain: a pink blossom
      Blossom(c, cx, cy, r * 0.8, kRose, kSun);
      break;
    case 1:  // Stem & Co.: a leafy stem
      cairo_move_to(c.cr(), cx - 1, cy + r * 0.75);
      cairo_curve_to(c.cr(), cx - 3, cy + 2, cx + 3, cy - 3, cx + 1, cy - r * 0.75);
      c.Stroke(Hex(0x2f7a3a), 1.8);
      leaf(cx, cy + 2, r * 0.6, r * 0.22, -0.5, leafC);
      leaf(cx, cy - 2, r * 0.6, r * 0.22, M_PI + 0.5, leafC);
      leaf(cx + 1, cy - r * 0.7, r * 0.45, r * 0.18, -1.3, leafC);
      break;
    case 2:  // Fleur Noire: a dark rose
      leaf(cx - 1, cy + 4, r * 0.55, r * 0.2, 2.6, leafC);
      leaf(cx + 1, cy + 4, r * 0.55, r * 0.2, 0.5, leafC);
      c.PathCircle(cx, cy - 1, r * 0.52);
      c.FillRadial(cx - 2, cy - 3, 1, r * 0.6, {{0, Hex(0x9a3a6a)}, {1, Hex(0x4a1438)}}, true);
      c.Stroke(Hex(0x2a0a20), 1);
      cairo_new_path(c.cr());
      cairo_arc(c.cr(), cx, cy - 1, r * 0.3, 0.3, 4.5);
      cairo_new_sub_path(c.cr());
      cairo_arc(c.cr(), cx + 0.5, cy - 1.5, r * 0.13, 2, 7);
      c.Stroke(Hex(0xd46a9a), 1);
      break;
    case 3: {  // Tulip Kings: a tulip under a crown
      double ty = cy + 1;
      cairo_move_to(c.cr(), cx, ty + 3);
      cairo_line_to(c.cr(), cx, cy + r * 0.8);
      c.Stroke(Hex(0x2f7a3a), 1.6);
      c.PathPolygon({{cx - 5, ty - 5}, {cx - 2.5, ty - 2}, {cx, ty - 6}, {cx + 2.5, ty - 2}, {cx + 5, ty - 5},
                     {cx + 5, ty}, {cx + 3, ty + 4}, {cx - 3, ty + 4}, {cx - 5, ty}});
      c.FillVertical(ty - 6, ty + 4, {{0, Hex(0xffa85a)}, {1, Hex(0xf28a2e)}}, true);
      c.Stroke(Hex(0x8a4010), 1);
      double ky = cy - r * 0.62;
      c.PathPolygon({{cx - 5, ky + 3}, {cx - 5, ky - 1.5}, {cx - 2.5, ky + 1}, {cx, ky - 3}, {cx + 2.5, ky + 1},
                     {cx + 5, ky - 1.5}, {cx + 5, ky + 3}});
      c.Fill(kGold, true);
      c.Stroke(kGoldInk, 0.9);
      break;
    }
    case 4:  // Nord Petal: six pale-blue petals like a snow star
      for (int i = 0; i < 6; ++i) leaf(cx, cy, r * 0.75, r * 0.22, i * M_PI / 3 - M_PI / 2, Hex(0x8fc8f0));
      c.PathCircle(cx, cy, r * 0.18);
      c.Fill(Hex(0xffffff), true);
      c.Stroke(Hex(0x2f6ea5), 0.8);
      break;
    case 5:  // Hana Corp: a cherry blossom with notched petals
      for (int i = 0; i < 5; ++i) {
        double a = -M_PI / 2 + i * 2 * M_PI / 5;
        c.Save();
        cairo_translate(c.cr(), cx, cy);
        cairo_rotate(c.cr(), a + M_PI / 2);
        double R = r * 0.78;
        cairo_move_to(c.cr(), 0, 0);
        cairo_curve_to(c.cr(), -R * 0.55, -R * 0.35, -R * 0.45, -R, -R * 0.12, -R);
        cairo_line_to(c.cr(), 0, -R * 0.85);
        cairo_line_to(c.cr(), R * 0.12, -R);
        cairo_curve_to(c.cr(), R * 0.45, -R, R * 0.55, -R * 0.35, 0, 0);
        c.Fill(Hex(0xff9fc0), true);
        c.Stroke(Hex(0xa8324a), 0.8);
        c.Restore();
      }
      c.PathCircle(cx, cy, r * 0.16);
      c.Fill(kSun);
      break;
    default:  // Fern Bros.: a fern frond
      cairo_move_to(c.cr(), cx - 3, cy + r * 0.8);
      cairo_curve_to(c.cr(), cx, cy, cx + 1, cy - r * 0.4, cx + 4, cy - r * 0.75);
      c.Stroke(Hex(0x2f7a3a), 1.6);
      for (int i = 0; i < 5; ++i) {
        double t = 0.15 + i * 0.17, fx = cx - 3 + t * 7, fy = cy + r * 0.8 - t * r * 1.55;
        double len = r * (0.55 - i * 0.07);
        leaf(fx, fy, len, len * 0.28, -0.35, leafC);
        leaf(fx, fy, len, len * 0.28, M_PI + 0.2, leafC);
      }
      break;
  }
}

void Logos(Canvas& c) {
  c.Tiles(1, 7, [&](int f, const Box& cell) {
    Box b = cell.Inset(3);
    c.PathRoundedRect(b, 12);
    if (f == 0)
      c.FillVertical(b.y, b.y + b.h, {{0, Shade(kRose, 0.3)}, {1, kRose}}, true);
    else
      c.FillVertical(b.y, b.y + b.h, {{0, Hex(0x6a7a9a)}, {1, Hex(0x2a3450)}}, true);
    c.Stroke(Hex(0xffffff), 2.5);
    ChainMark(c, f, b.x + 19, b.cy(), 14);
    TextStyle t = TitleText(22);
    t.family = f == 0 ? "DejaVu Serif" : "DejaVu Sans";
    t.italic = f == 0;
    c.Text(f == 0 ? "Karvo!" : kRivals[f - 1], {b.x + 36, b.y + 3, b.w - 40, b.h - 6}, t);
  });
}

// Draws either the ten plain digits, frame f showing digit f, or three frames of smeared numbers
// for a counter in motion.
void Digits(Canvas& c, Rgba color, bool blur) {
  int frames = blur ? 3 : 10;
  c.Tiles(frames, 1, [&](int f, const Box& cell) {
    TextStyle t = TitleText(22);
    t.color = color;
    t.outline = 2;
    if (!blur) {
      c.Text(std::to_string(f), cell, t);
      return;
    }
    // A rolling digit: a few ghosted numbers smeared vertically.
    for (int k = -2; k <= 2; ++k) {
      TextStyle g = t;
      g.color = WithAlpha(color, 0.35);
      g.outlineColor = WithAlpha(t.outlineColor, 0.3);
      // The five ghosts sit 5 apart, from 10 above to 10 below. Frame 0 stacks 8, 9, 0, 1, 2,
      // frame 1 stacks 1 to 5 and frame 2 stacks 4 to 8. Adding 10 keeps the remainder from going
      // negative: frame 0 with k = -2 gives 8.
      c.Text(std::to_string((f * 3 + k + 10) % 10), {0, cell.y + k * 5.0, cell.w, cell.h}, g);
    }
  });
}

// ---- the building site -------------------------------------------------------------------
// Three pictures laid over each other at the site (the game's offsets): the fenced lot at
// (0, 0), the crane at (80, -96) swinging its load in three frames, and the building at
// (3, -43) rising in three stages. In site coordinates the lot's ground runs from y 14 at
// the back to y 54 at the front; the building stands on y 44, the crane's mast on y 40.

// A filled shape outlined in its own colour darkened, the house way.
void Solid(const Canvas& c, Rgba fill, double line) {
  c.Fill(fill, true);
  c.Stroke(Shade(fill, -0.55), line);
}

void Beam(const Canvas& c, double x0, double y0, double x1, double y1, double w, Rgba col) {
  cairo_move_to(c.cr(), x0, y0);
  cairo_line_to(c.cr(), x1, y1);
  c.Stroke(Shade(col, -0.55), w + 1.6);
  cairo_move_to(c.cr(), x0, y0);
  cairo_line_to(c.cr(), x1, y1);
  c.Stroke(col, w);
}

void Cone(const Canvas& c, double x, double base, double s) {
  c.PathEllipse(x, base, 6 * s, 2.2 * s);
  c.Fill(Hex(0x2a1a10, 0.25));
  cairo_rectangle(c.cr(), x - 6 * s, base - 2 * s, 12 * s, 2.5 * s);
  Solid(c, Hex(0xe8602a), 1);
  c.PathPolygon({{x - 4.5 * s, base - 2 * s}, {x - 1 * s, base - 15 * s}, {x + 1 * s, base - 15 * s}, {x + 4.5 * s, base - 2 * s}});
  c.FillLinear(x - 4.5 * s, 0, x + 4.5 * s, 0, {{0, Hex(0xffa060)}, {0.5, Hex(0xf27a30)}, {1, Hex(0xd9582a)}}, true);
  c.Stroke(Shade(Hex(0xf27a30), -0.55), 1);
  c.PathPolygon({{x - 3 * s, base - 7 * s}, {x - 1.9 * s, base - 10.5 * s}, {x + 1.9 * s, base - 10.5 * s}, {x + 3 * s, base - 7 * s}});
  c.Fill(Hex(0xffffff));
}

void SiteBase(Canvas& c) {
  // The lot: packed earth with tyre tracks, in the same three-quarter view as the shops.
  c.PathPolygon({{14, 14}, {166, 14}, {178, 54}, {2, 54}});
  c.FillVertical(14, 54, {{0, Hex(0xc9a878)}, {1, Hex(0xb08a5a)}}, true);
  c.Stroke(Shade(Hex(0xb08a5a), -0.55), 1.5);
  for (double x : {40.0, 50.0}) {
    cairo_move_to(c.cr(), x + 6, 16);
    cairo_curve_to(c.cr(), x + 20, 30, x + 60, 36, x + 100, 50);
  }
  c.Stroke(Hex(0x8a6a44, 0.35), 3);
  // A sand heap and a stack of bricks at the back, a wheelbarrow at the front.
  c.PathEllipse(150, 24, 12, 7);
  c.FillRadial(146, 21, 1, 14, {{0, Hex(0xf2dc9a)}, {1, Hex(0xd9b870)}}, true);
  c.Stroke(Shade(Hex(0xd9b870), -0.55), 1);
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 3 - r; ++k) {
      cairo_rectangle(c.cr(), 18 + k * 8 + r * 4, 22 - r * 4, 8, 4);
      Solid(c, Hex(0xc9603a), 0.8);
    }
  // Wheelbarrow.
  c.PathPolygon({{128, 40}, {146, 40}, {142, 47}, {131, 47}});
  Solid(c, Hex(0x3f9a45), 1);
  Beam(c, 126, 38, 118, 44, 1.4, Hex(0x7a4a2a));
  c.PathCircle(138, 49, 3);
  Solid(c, Hex(0x3a3036), 1);
  // The fence: a front row of striped boards on posts, open in the middle for the trucks.
  for (int side = 0; side < 2; ++side) {
    double x0 = side == 0 ? 6 : 112, x1 = side == 0 ? 68 : 174;
    for (double x = x0; x <= x1 + 0.1; x += (x1 - x0) / 2) Beam(c, x, 57, x, 41, 2, Hex(0x8a8f9a));
    Box board{x0 - 2, 43, x1 - x0 + 4, 8};
    c.Save();
    c.PathRoundedRect(board, 2);
    cairo_clip(c.cr());
    c.PathRoundedRect(board, 2);
    c.Fill(Hex(0xffffff));
    for (double x = board.x - 8; x < board.x + board.w; x += 12) {
      c.PathPolygon({{x, board.y + board.h}, {x + 6, board.y + board.h}, {x + 12, board.y}, {x + 6, board.y}});
      c.Fill(Hex(0xe0453a));
    }
    c.Restore();
    c.PathRoundedRect(board, 2);
    c.Stroke(Shade(Hex(0xe0453a), -0.55), 1.2);
  }
  // The back fence, a thin wire mesh line on posts.
  for (double x = 20; x <= 160; x += 35) Beam(c, x, 16, x, 8, 1.3, Hex(0x9aa0aa));
  cairo_move_to(c.cr(), 20, 10);
  cairo_line_to(c.cr(), 160, 10);
  c.Stroke(Hex(0x9aa0aa, 0.8), 1);
  // Cones at the gate.
  Cone(c, 80, 57, 1.0);
  Cone(c, 100, 57, 1.0);
  // A blinking-lamp post's yellow light on the fence end.
  c.PathCircle(6, 40, 2.6);
  Solid(c, Hex(0xffc93c), 0.8);
}

// The tower crane: a lattice mast on the lot, the cab at its top, a long jib over the
// building to the left, a counter-jib with its weight to the right. Frames 0, 1, 2 (played
// 0 1 2 1): the trolley runs along the jib and the load of bricks is lifted as it comes in.
void Crane(Canvas& c) {
  c.Tiles(3, 1, [&](int f, const Box&) {
    const Rgba yellow = Hex(0xf2b51f), line = Shade(yellow, -0.55);
    const double mx0 = 64, mx1 = 74, top = 22, foot = 110;  // the mast
    // Mast: two chords with zig-zag bracing.
    c.PathPolygon({{mx0 - 4, foot}, {mx1 + 4, foot}, {mx1 + 2, foot - 4}, {mx0 - 2, foot - 4}});
    Solid(c, Hex(0x9aa0aa), 1);
    Beam(c, mx0, foot - 3, mx0, top, 1.6, yellow);
    Beam(c, mx1, foot - 3, mx1, top, 1.6, yellow);
    cairo_move_to(c.cr(), mx0, foot - 4);
    for (double y = foot - 4, k = 0; y > top + 6; y -= 8, ++k) cairo_line_to(c.cr(), int(k) % 2 ? mx0 : mx1, y - 8);
    c.Stroke(line, 1.1);
    // Jib and counter-jib: a lattice girder at y 18..23.
    const double jy = 17, jh = 6, jx0 = 3, jx1 = 88;
    cairo_rectangle(c.cr(), jx0, jy, jx1 - jx0, jh);
    c.Fill(WithAlpha(yellow, 0.15));
    Beam(c, jx0, jy, jx1, jy, 1.4, yellow);
    Beam(c, jx0, jy + jh, jx1, jy + jh, 1.4, yellow);
    cairo_move_to(c.cr(), jx0, jy + jh);
    for (double x = jx0, k = 0; x < jx1 - 5; x += 5, ++k) cairo_line_to(c.cr(), x + 5, int(k) % 2 ? jy + jh : jy);
    c.Stroke(line, 0.9);
    // The apex over the mast with its ties to both ends.
    c.PathPolygon({{mx0, jy}, {(mx0 + mx1) / 2, 3}, {mx1, jy}});
    Solid(c, yellow, 1);
    cairo_move_to(c.cr(), 8, jy);
    cairo_line_to(c.cr(), (mx0 + mx1) / 2, 4);
    cairo_line_to(c.cr(), jx1 - 2, jy);
    c.Stroke(Hex(0x5a5a64), 0.8);
    // Counterweight and cab.
    cairo_rectangle(c.cr(), 78, jy + jh, 10, 9);
    Solid(c, Hex(0xa9a3ab), 1);
    c.PathRoundedRect(mx0 - 9, jy + jh, 13, 11, 2.5);
    Solid(c, Hex(0xfff6e8), 1.1);
    cairo_rectangle(c.cr(), mx0 - 7, jy + jh + 2, 8, 5);
    c.FillLinear(mx0 - 7, 0, mx0 + 1, 0, {{0, Hex(0x9fdcff)}, {1, Hex(0x49a8e8)}}, true);
    c.Stroke(Shade(Hex(0x49a8e8), -0.55), 0.8);
    // The trolley, its cable and the hook with a pallet of bricks.
    const double tx[3] = {14, 28, 42}, drop[3] = {24, 13, 4};
    double x = tx[f], hy = jy + jh + drop[f];
    cairo_rectangle(c.cr(), x - 4, jy + jh - 1, 8, 4);
    Solid(c, Hex(0x5a5a64), 0.8);
    for (double dx : {-1.5, 1.5}) {
      cairo_move_to(c.cr(), x + dx, jy + jh + 3);
      cairo_line_to(c.cr(), x + dx, hy - 4);
    }
    c.Stroke(Hex(0x3a3a44), 0.8);
    c.PathRoundedRect(x - 3, hy - 5, 6, 5, 1.5);
    Solid(c, Hex(0xe0453a), 0.8);
    cairo_move_to(c.cr(), x, hy);
    cairo_curve_to(c.cr(), x, hy + 3, x + 3, hy + 3, x + 3, hy + 1);
    c.Stroke(Hex(0x3a3a44), 1);
    // Slings to the pallet.
    cairo_move_to(c.cr(), x - 8, hy + 8);
    cairo_line_to(c.cr(), x, hy + 1);
    cairo_line_to(c.cr(), x + 8, hy + 8);
    c.Stroke(Hex(0x3a3a44), 0.8);
    for (int r = 0; r < 2; ++r)
      for (int k = 0; k < 3; ++k) {
        cairo_rectangle(c.cr(), x - 9 + k * 6, hy + 8 + r * 3.5, 6, 3.5);
        Solid(c, Hex(0xc9603a), 0.6);
      }
    cairo_rectangle(c.cr(), x - 10, hy + 15, 20, 2.5);
    Solid(c, Hex(0xc9965e), 0.7);
  });
}

// The building rising: 0 the slab and the ground floor's columns behind the scaffolding,
// 1 two storeys of brick with open windows, 2 the whole house with its roof and windows in,
// the scaffolding still standing (the last step shows it again until the site is cleared).
void Build(Canvas& c) {
  c.Tiles(3, 1, [&](int f, const Box& cell) {
    c.Save();
    cairo_translate(c.cr(), cell.x, 0);
    const double ground = 88, x0 = 18, x1 = 122, storey = 26;
    const Rgba brick = Hex(0xe08a60), concrete = Hex(0xaaa6a4), wood = Hex(0xd9965e);
    // The slab.
    c.PathPolygon({{x0 - 6, ground}, {x1 + 6, ground}, {x1 + 2, ground - 6}, {x0 - 2, ground - 6}});
    Solid(c, concrete, 1.2);
    const int storeys = f == 0 ? 1 : 2;
    const double top = ground - 6 - storey * storeys;
    if (f == 0) {
      // Columns and a beam; rods sticking out of the columns for the next floor.
      for (double x = x0; x <= x1 - 8; x += (x1 - x0 - 8) / 3) {
        cairo_rectangle(c.cr(), x, top, 8, storey);
        c.FillVertical(top, top + storey, {{0, Shade(concrete, 0.4)}, {1, concrete}}, true);
        c.Stroke(Shade(concrete, -0.55), 1);
        for (double dx : {2.0, 6.0}) {
          cairo_move_to(c.cr(), x + dx, top);
          cairo_line_to(c.cr(), x + dx, top - 7);
        }
        c.Stroke(Hex(0x8a4a2a), 1);
      }
      cairo_rectangle(c.cr(), x0, top, x1 - x0, 5);
      Solid(c, concrete, 1);
      // A half-built brick wall on the left.
      cairo_rectangle(c.cr(), x0 + 8, ground - 20, 26, 14);
      c.Fill(brick, true);
      c.Stroke(Shade(brick, -0.55), 1);
    } else {
      Box wall{x0, top, x1 - x0, ground - 6 - top};
      cairo_rectangle(c.cr(), wall.x, wall.y, wall.w, wall.h);
      c.FillVertical(wall.y, wall.y + wall.h, {{0, Shade(brick, 0.25)}, {1, brick}}, true);
      c.Stroke(Shade(brick, -0.55), 1.4);
      for (double y = wall.y + 4; y < wall.y + wall.h; y += 4) {
        cairo_move_to(c.cr(), wall.x, y);
        cairo_line_to(c.cr(), wall.x + wall.w, y);
      }
      c.Stroke(Shade(brick, -0.3), 0.5);
      if (f == 1) {
        // The top course still going up at the right.
        cairo_rectangle(c.cr(), x1 - 30, top - 5, 30, 5);
        c.Fill(brick, true);
        c.Stroke(Shade(brick, -0.55), 1);
      }
      for (int s2 = 0; s2 < storeys; ++s2)
        for (int k = 0; k < 4; ++k) {
          double wx = x0 + 10 + k * 25, wy = top + 6 + s2 * storey;
          if (s2 == 1 && k == 1) {  // the shop's door
            cairo_rectangle(c.cr(), wx, wy - 2, 14, storey - 2);
            c.Fill(f == 2 ? Hex(0x2fa36f) : Hex(0x5a3a2a, 0.85), true);
            c.Stroke(Shade(brick, -0.55), 1);
            continue;
          }
          cairo_rectangle(c.cr(), wx, wy, 14, 13);
          if (f == 2)
            c.FillLinear(wx, wy, wx + 14, wy + 13, {{0, Hex(0xd8f0ff)}, {1, Hex(0x6fb8e8)}}, true);
          else
            c.Fill(Hex(0x3a2a2a, 0.85), true);
          c.Stroke(Shade(brick, -0.55), 1);
        }
      if (f == 2) {
        // The roof and a plain sign board waiting for the shop's name.
        c.PathPolygon({{x0 - 6, top + 1}, {x0 + 10, top - 16}, {x1 - 10, top - 16}, {x1 + 6, top + 1}});
        c.FillVertical(top - 16, top, {{0, Hex(0x7ab8c8)}, {1, Hex(0x4a8a9a)}}, true);
        c.Stroke(Shade(Hex(0x4a8a9a), -0.55), 1.2);
        c.PathRoundedRect(x0 + 30, top + storey - 5, 44, 7, 2);
        Solid(c, Hex(0xfff6e8), 1);
      }
    }
    // Scaffolding in front of the left and right ends: poles, ledgers and plank decks.
    const double sTop = (f == 2 ? top - 2 : top - 6);
    for (double x : {x0 - 4.0, x0 + 22.0, x1 - 22.0, x1 + 4.0}) Beam(c, x, ground + 2, x, sTop, 1.3, Hex(0x9aa0aa));
    for (double y = ground - 6; y > sTop + 3; y -= storey / 2 + 0.5) {
      Beam(c, x0 - 6, y, x0 + 24, y, 1.1, Hex(0x9aa0aa));
      Beam(c, x1 - 24, y, x1 + 6, y, 1.1, Hex(0x9aa0aa));
    }
    for (double y = ground - 6 - storey; y > sTop + 3; y -= storey) {
      cairo_rectangle(c.cr(), x0 - 6, y - 2.5, 30, 3);
      Solid(c, wood, 0.8);
      cairo_rectangle(c.cr(), x1 - 24, y - 2.5, 30, 3);
      Solid(c, wood, 0.8);
    }
    // The diagonal braces.
    cairo_move_to(c.cr(), x0 - 4, ground);
    cairo_line_to(c.cr(), x0 + 22, sTop + 4);
    cairo_move_to(c.cr(), x1 + 4, ground);
    cairo_line_to(c.cr(), x1 - 22, sTop + 4);
    c.Stroke(Hex(0x7a808a), 1);
    if (f == 2) {
      // A little green banner with the flower: the house is nearly ready.
      c.PathPolygon({{x1 + 4, sTop}, {x1 + 22, sTop + 4}, {x1 + 4, sTop + 8}});
      Solid(c, kRose, 1);
    }
    c.Restore();
  });
}

}  // namespace

void AddBoutiqueJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  for (int city = 0; city < 6; ++city)
    for (int slot = 1; slot <= 5; ++slot) {
      int w = slot == 3 ? 180 * 2 : slot == 5 ? 208 * 2 : 150, h = slot == 3 ? 168 : slot == 5 ? 176 : 140;
      AddPicture(jobs, out, "", std::string("Shop_") + kCountryWords[city] + "_" + std::to_string(slot), w, h,
                 [city, slot](Canvas& c) { ShopPicture(c, city, slot); });
    }
  AddPicture(jobs, out, "", "BoutiqueLogos", 140, 50 * 7, Logos);
  AddPicture(jobs, out, "", "BoutiqueStar", 44, 44 * 3, [](Canvas& c) {
    c.Tiles(1, 3, [&](int f, const Box& cell) {
      c.PathStar(cell.cx(), cell.cy(), 12 + f * 4.0, 5, 0.45);
      c.FillRadial(cell.cx() - 3, cell.cy() - 4, 1, 20, {{0, Hex(0xfff2a8)}, {1, Hex(0xf0a81c)}}, true);
      c.Stroke(Hex(0x8d4a0a), 2);
    });
  });
  AddPicture(jobs, out, "", "BoutiqueSalesText", 58, 26 * 2, [](Canvas& c) {
    c.Tiles(1, 2, [&](int f, const Box& cell) {
      TextStyle t = TitleText(16);
      t.outlineColor = f ? Hex(0x2a3450) : kPlum;
      c.Text(f ? "Rival" : "Sales", cell, t);
    });
  });
  AddPicture(jobs, out, "", "BoutiqueSalesScoreJ", 180, 26,
             [](Canvas& c) { Digits(c, Hex(0xfff2a8), false); });
  AddPicture(jobs, out, "", "BoutiqueSalesScoreR", 180, 26,
             [](Canvas& c) { Digits(c, Hex(0xc9d6f0), false); });
  AddPicture(jobs, out, "", "BoutiqueSalesScore_BlurJ", 54, 26,
             [](Canvas& c) { Digits(c, Hex(0xfff2a8), true); });
  AddPicture(jobs, out, "", "BoutiqueSalesScore_BlurR", 54, 26,
             [](Canvas& c) { Digits(c, Hex(0xc9d6f0), true); });
  AddPicture(jobs, out, "", "BoutiquePopInfoA", 300, 44, [](Canvas& c) {
    c.Tiles(2, 1, [&](int f, const Box& cell) {
      Box b = cell.Inset(2);
      c.PathRoundedRect(b, 12);
      c.Fill(Hex(0xfff6e8), true);
      c.Stroke(kPlum, 2.5);
      TextStyle t = LabelText(15);
      c.Text(f ? "Flagship:" : "For sale:", {10, 0, 66, cell.h}, t);
    });
  });
  AddPicture(jobs, out, "", "BoutiquePopInfoB", 450, 40, [](Canvas& c) {
    // One per building site (slots 3, 4 and 5); the rival's in its colours.
    const char* s[] = {"Building...", "Rival builds!", "Building..."};
    c.Tiles(3, 1, [&](int f, const Box& cell) {
      Box b = cell.Inset(2);
      c.PathRoundedRect(b, 12);
      c.Fill(f == 1 ? Hex(0x2a3450) : Hex(0xf0a81c), true);
      c.Stroke(Hex(0xffffff), 2);
      c.Text(s[f], b.Inset(4), TitleText(15));
    });
  });
  AddPicture(jobs, out, "", "ConstructionBase", 180, 60, SiteBase);
  AddPicture(jobs, out, "", "ConstructionCrane", 270, 110, Crane);
  AddPicture(jobs, out, "", "ConstructionBuild", 510, 110, Build);
  AddPicture(jobs, out, "", "CityBusinessRunningText", 360, 100, [](Canvas& c) {
    c.Tiles(1, 2, [&](int f, const Box& cell) {
      Box b = cell.Inset(3);
      c.PathRoundedRect(b, 20);
      c.Fill(f ? Hex(0x5a6a8a, 0.95) : Hex(0x2f9a3c, 0.95), true);
      c.Stroke(Hex(0xffffff), 2.5);
      c.Text(f ? "Shops closed" : "Shops open for business!", b.Inset(6), TitleText(22));
    });
  });
}

}  // namespace artgen
