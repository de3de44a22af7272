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
