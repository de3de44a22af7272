// The boutiques on the city map: the player's and the rival's shops, their signs, sales
// counters and pop-ups, and the building site.
//
//   Shop_<Country>_<slot>   slots 1, 2, 4: 150 x 140; slot 3: 2 x 1 frames of 180 x 168;
//                           slot 5: 2 x 1 frames of 208 x 176 (open, for sale). Slots 1, 3
//                           and 5 are the player's, 2 and 4 the rival's. Each country builds
//                           in its own style; the door stands where that city's queue starts
//                           (CityPlan.h), the street front at the bottom of the picture.
//   BoutiqueLogos           1 x 7 frames of 140 x 50: the player's sign, then each city's
//                           rival chain; drawn above the shop at 0.65..0.82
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

#include "CityPlan.h"
#include "UiJobs.h"
#include "UiStyle.h"

namespace artgen {
namespace {

using namespace ui;

const char* kCountryWords[6] = {"US", "France", "Netherlands", "Denmark", "Japan", "NewZealand"};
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

struct Front {
  double x, w, top, ground;  // facade from top to ground, x .. x + w
  double door;               // middle of the door
  bool player;
};

// The shop floor of every boutique: display windows with flowers, a striped awning in the
// chain's colours and the door where the queue starts.
void ShopFloor(const Canvas& c, const Front& f, double floorH, Rgba wall, uint64_t seed) {
  Rgba awning = f.player ? kRose : Hex(0x4a5a7a), trim = f.player ? kPlum : Hex(0x1a2440);
  double y0 = f.ground - floorH;
  cairo_rectangle(c.cr(), f.x, y0, f.w, floorH);
  c.FillVertical(y0, f.ground, {{0, wall}, {1, Shade(wall, -0.15)}}, true);
  c.Stroke(kInk, 1.5);
  // Door.
  double dw = 20, dh = floorH - 14;
  Box door{f.door - dw / 2, f.ground - dh, dw, dh};
  c.PathRoundedRect(door.x, door.y, door.w, door.h + 4, 4);
  c.Fill(f.player ? Hex(0x3f9a45) : Hex(0x2a3450), true);
  c.Stroke(trim, 1.5);
  cairo_rectangle(c.cr(), door.x + 4, door.y + 4, door.w - 8, door.h * 0.45);
  c.Fill(Hex(0xcfeaff, 0.85));
  c.PathCircle(door.x + door.w - 5, door.y + door.h * 0.6, 1.5);
  c.Fill(Hex(0xf2d24f));
  // Windows either side of the door.
  for (int side = 0; side < 2; ++side) {
    double wx0 = side == 0 ? f.x + 6 : door.x + door.w + 6, wx1 = side == 0 ? door.x - 6 : f.x + f.w - 6;
    if (wx1 - wx0 < 14) continue;
    Box win{wx0, y0 + 14, wx1 - wx0, floorH - 22};
    c.PathRoundedRect(win, 3);
    c.FillVertical(win.y, win.y + win.h, {{0, Hex(0xe6f4ff)}, {1, Hex(0xa8cce8)}}, true);
    c.Stroke(trim, 1.5);
    Blooms(c, {win.x + 2, win.y + win.h * 0.45, win.w - 4, win.h * 0.5}, f.player, seed + side);
    // Flower box under the window.
    c.PathRoundedRect(win.x - 1, win.y + win.h, win.w + 2, 5, 1.5);
    c.Fill(f.player ? Hex(0xa86a3a) : Hex(0x5a5a66), true);
    c.Stroke(kInk, 0.8);
    Blooms(c, {win.x, win.y + win.h - 4, win.w, 5}, f.player, seed + 7 + side);
  }
  // Awning.
  int stripes = std::max(5, int(f.w / 12));
  double aw = f.w / stripes, ay = y0 + 2;
  for (int i = 0; i < stripes; ++i) {
    cairo_move_to(c.cr(), f.x + i * aw, ay);
    cairo_line_to(c.cr(), f.x + (i + 1) * aw, ay);
    cairo_line_to(c.cr(), f.x + (i + 1) * aw + 1, ay + 9);
    cairo_curve_to(c.cr(), f.x + (i + 0.7) * aw, ay + 13, f.x + (i + 0.3) * aw, ay + 13, f.x + i * aw - 1,
                   ay + 9);
    cairo_close_path(c.cr());
    c.Fill(i % 2 ? Hex(0xffffff) : awning, true);
    c.Stroke(Shade(awning, -0.4), 0.8);
  }
}

// Upper floors' windows.
void UpperWindows(const Canvas& c, double x, double w, double y, double h, Rgba frame, Rgba glass, double ww,
                  double wh) {
  int n = std::max(1, int((w - 8) / (ww + 8)));
  double gap = (w - n * ww) / (n + 1);
  for (int i = 0; i < n; ++i) {
    double wx = x + gap + i * (ww + gap);
    for (double wy = y + 5; wy + wh <= y + h - 3; wy += wh + 7) {
      cairo_rectangle(c.cr(), wx - 1.5, wy - 1.5, ww + 3, wh + 3);
      c.Fill(frame);
      cairo_rectangle(c.cr(), wx, wy, ww, wh);
      c.Fill(glass);
      cairo_move_to(c.cr(), wx + ww / 2, wy);
      cairo_line_to(c.cr(), wx + ww / 2, wy + wh);
      c.Stroke(frame, 1);
    }
  }
}

// One boutique in the country's architecture, seen like the map: the roof from above over its
// street front.
void Boutique(const Canvas& c, const Box& cell, int city, int slot, double doorX) {
  bool player = slot % 2 == 0;  // slots 0, 2, 4 here are the game's 1, 3, 5
  double w = cell.w, h = cell.h, ground = h - 4, x = 8, bw = w - 16;
  double floorH = std::min(56.0, h * 0.38), upper = h * (slot == 4 ? 0.3 : slot == 2 ? 0.24 : 0.18);
  double top = ground - floorH - upper;  // top of the facade
  double roofTop = std::max(6.0, top - h * 0.22);
  Front f{x, bw, top, ground, std::clamp(doorX, x + 16, x + bw - 16), player};
  Rgba sign = player ? kRose : Hex(0x4a5a7a);
  uint64_t seed = uint64_t(city * 10 + slot);
  // Ground shadow.
  c.PathEllipse(w / 2 + 6, ground, bw / 2 + 6, 6);
  c.Fill(Hex(0x000000, 0.18));
  switch (city) {
    case 0: {  // US: brick with a flat roof, a parapet and a water tank.
      Rgba brick = player ? Hex(0xc0705a) : Hex(0x8a7a72);
      cairo_rectangle(c.cr(), x, roofTop, bw, top - roofTop);
      c.Fill(Hex(0x9a9a9e), true);
      c.Stroke(kInk, 1.5);
      cairo_rectangle(c.cr(), x + 4, roofTop + 4, bw - 8, top - roofTop - 8);
      c.Stroke(Hex(0x000000, 0.2), 2);
      c.PathCircle(x + bw * 0.75, roofTop + (top - roofTop) / 2, std::min(12.0, (top - roofTop) * 0.3));
      c.Fill(Hex(0x8a5a3a), true);
      c.Stroke(kInk, 1);
      cairo_rectangle(c.cr(), x, top, bw, upper);
      c.Fill(brick, true);
      c.Stroke(kInk, 1.5);
      for (double yy = top + 4; yy < top + upper; yy += 5) {
        cairo_move_to(c.cr(), x + 1, yy);
        cairo_line_to(c.cr(), x + bw - 1, yy);
      }
      c.Stroke(Hex(0x000000, 0.08), 1);
      UpperWindows(c, x, bw, top, upper, Hex(0xf6eedc), Hex(0x3a5a7a), 12, 14);
      ShopFloor(c, f, floorH, Hex(player ? 0xf6e6ea : 0xdfe2e8), seed);
      break;
    }
    case 1: {  // France: cream stone, zinc mansard with dormers, iron balconies.
      c.PathPolygon({{x - 2, top}, {x + 8, roofTop}, {x + bw - 8, roofTop}, {x + bw + 2, top}});
      c.FillVertical(roofTop, top, {{0, Hex(0x8a9aaa)}, {1, Hex(0x5a6a7c)}}, true);
      c.Stroke(kInk, 1.5);
      for (double dx = x + 16; dx < x + bw - 16; dx += 26) {
        c.PathPolygon({{dx - 7, top}, {dx - 7, top - 12}, {dx, top - 18}, {dx + 7, top - 12}, {dx + 7, top}});
        c.Fill(Hex(0xf2eadc), true);
        c.Stroke(kInk, 1);
        cairo_rectangle(c.cr(), dx - 4, top - 11, 8, 9);
        c.Fill(Hex(0x3a5a7a));
      }
      for (double dx = x + 10; dx < x + bw; dx += 40) {
        cairo_rectangle(c.cr(), dx, roofTop - 6, 8, 8);
        c.Fill(Hex(0xc8785a), true);
        c.Stroke(kInk, 1);
      }
      cairo_rectangle(c.cr(), x, top, bw, upper);
      c.Fill(Hex(0xf2e6cc), true);
      c.Stroke(kInk, 1.5);
      UpperWindows(c, x, bw, top, upper, Hex(0xe4d2b0), Hex(0x3a5a7a), 10, 16);
      for (double yy = top + 21; yy < top + upper; yy += 23) {
        cairo_rectangle(c.cr(), x + 3, yy, bw - 6, 3);
        c.Fill(Hex(0x2a2a30));
        for (double xx = x + 5; xx < x + bw - 4; xx += 4) {
          cairo_move_to(c.cr(), xx, yy);
          cairo_line_to(c.cr(), xx, yy - 5);
        }
        c.Stroke(Hex(0x2a2a30), 0.8);
      }
      ShopFloor(c, f, floorH, Hex(player ? 0xfbeef0 : 0xe8e4dc), seed);
      break;
    }
    case 2: {  // Netherlands: narrow brick canal houses with white step gables.
      int n = slot == 4 ? 4 : slot == 2 ? 3 : 2;
      double gw = bw / n;
      const uint32_t bricks[] = {0x9a4a32, 0x7a3a2a, 0xb8603e, 0x5a3a30};
      for (int i = 0; i < n; ++i) {
        double gx = x + i * gw;
        Rgba br = Hex(bricks[(i + slot) % 4]);
        if (!player) br = Mix(br, Hex(0x5a5a66), 0.4);
        double gt = top - 10 - (i % 2) * 8;
        cairo_rectangle(c.cr(), gx, roofTop + 4, gw, gt - roofTop);
        c.Fill(Hex(0x8a3a26), true);
        c.Stroke(kInk, 1);
        c.PathPolygon({{gx, top + 4},
                       {gx, gt + 10},
                       {gx + gw * 0.2, gt + 10},
                       {gx + gw * 0.2, gt + 3},
                       {gx + gw * 0.36, gt + 3},
                       {gx + gw * 0.36, gt - 4},
                       {gx + gw * 0.64, gt - 4},
                       {gx + gw * 0.64, gt + 3},
                       {gx + gw * 0.8, gt + 3},
                       {gx + gw * 0.8, gt + 10},
                       {gx + gw, gt + 10},
                       {gx + gw, top + 4}});
        c.Fill(br, true);
        c.Stroke(Hex(0xffffff), 1.5);
        cairo_rectangle(c.cr(), gx, top + 4, gw, upper - 4);
        c.Fill(br, true);
        c.Stroke(kInk, 1);
        UpperWindows(c, gx, gw, gt + 6, top + upper - gt - 6, Hex(0xffffff), Hex(0x2a3a4a), 8, 12);
        c.PathCircle(gx + gw / 2, gt + 4, 2);
        c.Fill(Hex(0xffffff));
      }
      ShopFloor(c, f, floorH, Hex(player ? 0xf8ecec : 0xdedee4), seed);
      break;
    }
    case 3: {  // Denmark: painted plaster under a steep red tile roof.
      const uint32_t paints[] = {0xf2c94f, 0xe8804a, 0x4fa3d9, 0x6fbf7a, 0xe86a8a};
      Rgba paint = player ? Hex(paints[slot % 5]) : Hex(0x8aa0b0);
      c.PathPolygon({{x - 3, top}, {x + 4, roofTop}, {x + bw - 4, roofTop}, {x + bw + 3, top}});
      c.FillVertical(roofTop, top, {{0, Hex(0xd0603a)}, {1, Hex(0x9a3a22)}}, true);
      c.Stroke(kInk, 1.5);
      for (double yy = roofTop + 5; yy < top; yy += 5) {
        cairo_move_to(c.cr(), x, yy);
        cairo_line_to(c.cr(), x + bw, yy);
      }
      c.Stroke(Hex(0x000000, 0.12), 1);
      for (double dx = x + 20; dx < x + bw - 14; dx += 34) {
        cairo_rectangle(c.cr(), dx, top - 14, 10, 10);
        c.Fill(Hex(0xffffff), true);
        c.Stroke(kInk, 1);
      }
      cairo_rectangle(c.cr(), x, top, bw, upper);
      c.Fill(paint, true);
      c.Stroke(kInk, 1.5);
      UpperWindows(c, x, bw, top, upper, Hex(0xffffff), Hex(0x2a4a6a), 10, 14);
      ShopFloor(c, f, floorH, Shade(paint, 0.55), seed);
      break;
    }
    case 4: {  // Japan: dark curved tile roof, wooden front, a lantern by the door.
      Rgba tile = player ? Hex(0x3a4652) : Hex(0x2a2e36);
      cairo_move_to(c.cr(), x - 8, top + 4);
      cairo_curve_to(c.cr(), x, top - 2, x + 4, roofTop + 10, x + bw * 0.25, roofTop);
      cairo_line_to(c.cr(), x + bw * 0.75, roofTop);
      cairo_curve_to(c.cr(), x + bw - 4, roofTop + 10, x + bw, top - 2, x + bw + 8, top + 4);
      cairo_close_path(c.cr());
      c.FillVertical(roofTop, top, {{0, Shade(tile, 0.25)}, {1, tile}}, true);
      c.Stroke(kInk, 1.5);
      for (double xx = x + 6; xx < x + bw - 4; xx += 4) {
        cairo_move_to(c.cr(), xx, roofTop + 6);
        cairo_line_to(c.cr(), xx, top);
      }
      c.Stroke(Hex(0x000000, 0.18), 1);
      cairo_rectangle(c.cr(), x, top + 4, bw, upper - 4);
      c.Fill(Hex(0xf6f0e4), true);
      c.Stroke(kInk, 1.5);
      for (double xx = x + 6; xx < x + bw; xx += 10) {  // shoji grid
        cairo_move_to(c.cr(), xx, top + 6);
        cairo_line_to(c.cr(), xx, top + upper - 2);
      }
      c.Stroke(Hex(0x8a6a4a), 1);
      ShopFloor(c, f, floorH, Hex(0xc9a27a), seed);
      // Noren curtain over the door and a paper lantern.
      Rgba noren = player ? kRose : Hex(0x2a3450);
      for (int i = 0; i < 3; ++i) {
        cairo_rectangle(c.cr(), f.door - 12 + i * 8, ground - floorH + 14, 7, 12);
        c.Fill(noren, true);
        c.Stroke(kInk, 0.6);
      }
      c.PathEllipse(f.door + 18 < x + bw - 8 ? f.door + 18 : f.door - 18, ground - floorH + 22, 5, 7);
      c.Fill(Hex(0xe0402a), true);
      c.Stroke(kInk, 0.8);
      break;
    }
    default: {  // New Zealand: a weatherboard villa with an iron roof and a veranda.
      Rgba iron = player ? Hex(0xc04a3a) : Hex(0x5a6a78);
      c.PathPolygon({{x - 2, top}, {x + bw * 0.2, roofTop}, {x + bw * 0.8, roofTop}, {x + bw + 2, top}});
      c.Fill(iron, true);
      c.Stroke(kInk, 1.5);
      for (double xx = x + 4; xx < x + bw; xx += 4) {
        cairo_move_to(c.cr(), xx, roofTop + 2);
        cairo_line_to(c.cr(), xx, top - 1);
      }
      c.Stroke(Hex(0xffffff, 0.2), 1);
      cairo_rectangle(c.cr(), x, top, bw, upper);
      c.Fill(Hex(0xf6f4ee), true);
      c.Stroke(kInk, 1.5);
      for (double yy = top + 4; yy < top + upper; yy += 4) {
        cairo_move_to(c.cr(), x + 1, yy);
        cairo_line_to(c.cr(), x + bw - 1, yy);
      }
      c.Stroke(Hex(0x000000, 0.08), 1);
      UpperWindows(c, x, bw, top, upper, Hex(0xffffff), Hex(0x3a5a7a), 12, 14);
      ShopFloor(c, f, floorH, Hex(player ? 0xfdf0f2 : 0xe4e8ec), seed);
      // Veranda posts and fretwork.
      for (double xx = x + 2; xx <= x + bw - 2; xx += bw / 5) {
        cairo_move_to(c.cr(), xx, ground - floorH);
        cairo_line_to(c.cr(), xx, ground);
      }
      c.Stroke(Hex(0xffffff), 2.5);
      break;
    }
  }
  // The chain's sign board over the awning.
  Box sb{f.door - 28, ground - floorH - 9, 56, 11};
  sb.x = std::clamp(sb.x, x + 2, x + bw - 58);
  c.PathRoundedRect(sb, 3);
  c.Fill(sign, true);
  c.Stroke(Hex(0xffffff), 1.2);
  for (int i = 0; i < 5; ++i) {
    double a = i * 2 * M_PI / 5;
    c.PathCircle(sb.x + 8 + std::cos(a) * 2.5, sb.cy() + std::sin(a) * 2.5, 1.8);
    c.Fill(player ? Hex(0xffffff) : Hex(0xc9d6f0));
  }
  for (double xx = sb.x + 16; xx < sb.x + sb.w - 6; xx += 5) {
    cairo_rectangle(c.cr(), xx, sb.cy() - 1, 3, 2);
    c.Fill(Hex(0xffffff, 0.8));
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

void Logos(Canvas& c) {
  c.Tiles(1, 7, [&](int f, const Box& cell) {
    Box b = cell.Inset(3);
    c.PathRoundedRect(b, 12);
    if (f == 0)
      c.FillVertical(b.y, b.y + b.h, {{0, Shade(kRose, 0.3)}, {1, kRose}}, true);
    else
      c.FillVertical(b.y, b.y + b.h, {{0, Hex(0x6a7a9a)}, {1, Hex(0x2a3450)}}, true);
    c.Stroke(Hex(0xffffff), 2.5);
    TextStyle t = TitleText(22);
    t.family = f == 0 ? "DejaVu Serif" : "DejaVu Sans";
    t.italic = f == 0;
    c.Text(f == 0 ? "Karvo!" : kRivals[f - 1], b.Inset(5), t);
  });
}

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
      c.Text(std::to_string((f * 3 + k + 10) % 10), {0, cell.y + k * 5.0, cell.w, cell.h}, g);
    }
  });
}

void Crane(Canvas& c) {
  c.Tiles(3, 1, [&](int f, const Box&) {
    cairo_rectangle(c.cr(), 20, 20, 8, 90);
    c.Fill(Hex(0xf0b020), true);
    c.Stroke(Hex(0x6b3a0a), 1.5);
    double a = -0.15 + f * 0.15;
    c.Save();
    cairo_translate(c.cr(), 24, 22);
    cairo_rotate(c.cr(), a);
    cairo_rectangle(c.cr(), -16, -4, 80, 7);
    c.Fill(Hex(0xf0b020), true);
    c.Stroke(Hex(0x6b3a0a), 1.5);
    cairo_move_to(c.cr(), 58, 3);
    cairo_line_to(c.cr(), 58, 40);
    c.Stroke(Hex(0x3a3a3a), 1.5);
    cairo_rectangle(c.cr(), 52, 40, 12, 9);
    c.Fill(Hex(0xc9754a));
    c.Restore();
  });
}

// The walls rising; the site's last step shows the last frame again, with its roof on.
void Build(Canvas& c) {
  c.Tiles(3, 1, [&](int f, const Box& cell) {
    double h = 30 + f * 30.0;
    Box wall{20, cell.h - h, 130, h};
    c.PathRoundedRect(wall, 4);
    c.FillVertical(wall.y, wall.y + wall.h, {{0, Hex(0xe7a98a)}, {1, Hex(0xc9754a)}}, true);
    c.Stroke(Hex(0x6b3a1c), 2);
    for (double y = wall.y + 8; y < cell.h; y += 12) {
      cairo_move_to(c.cr(), wall.x, y);
      cairo_line_to(c.cr(), wall.x + wall.w, y);
    }
    c.Stroke(Hex(0x6b3a1c, 0.35), 1);
    // Scaffold poles.
    for (double x : {14.0, 156.0}) {
      cairo_move_to(c.cr(), x, cell.h);
      cairo_line_to(c.cr(), x, wall.y - 10);
    }
    c.Stroke(Hex(0x8a8a8a), 3);
    if (f == 2) {
      c.PathPolygon({{12, wall.y + 2}, {85, wall.y - 16}, {158, wall.y + 2}});
      c.Fill(Hex(0x9a5a3a), true);
      c.Stroke(Hex(0x6b3a1c), 2);
    }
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
  AddPicture(jobs, out, "", "ConstructionBase", 180, 60, [](Canvas& c) {
    c.PathEllipse(90, 34, 86, 24);
    c.Fill(Hex(0xb9a58a), true);
    c.Stroke(Hex(0x6b5a3a), 2);
    for (int i = 0; i < 6; ++i) {
      c.PathPolygon({{14.0 + i * 28, 50}, {28.0 + i * 28, 50}, {24.0 + i * 28, 58}, {18.0 + i * 28, 58}});
      c.Fill(i % 2 ? Hex(0xffffff) : Hex(0xf08a1c));
    }
  });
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
