// The boutiques on the city map: the player's and the rival's shops, their signs, sales
// counters and pop-ups, and the building site.
//
//   Shop_<Country>_<slot>   slots 1, 2, 4: 150 x 140; slot 3: 2 x 1 frames of 180 x 168;
//                           slot 5: 2 x 1 frames of 208 x 176 (open, for sale). Slots 1, 3
//                           and 5 are the player's, 2 and 4 the rival's.
//   BoutiqueLogos           1 x 7 frames of 140 x 50: the player's sign, then each city's
//                           rival chain; drawn above the shop at 0.65..0.82
//   BoutiqueStar            1 x 3 frames of 44 x 44 (small, middle, flagship shop)
//   BoutiqueSalesText       1 x 2 frames of 110 x 26 ("Sales", the rival's)
//   BoutiqueSalesScoreJ/R   10 x 1 digit frames of 18 x 26; _BlurJ/_BlurR 3 x 1 rolling digits
//   BoutiquePopInfoA        2 x 1 frames of 150 x 44: price tags (the game writes the price)
//   BoutiquePopInfoB        3 x 1 frames of 150 x 40: building, open, doing business
//   ConstructionBase 180 x 60; ConstructionCrane 3 x 1 of 90 x 110; ConstructionBuild 3 x 1
//   of 170 x 110
//   CityBusinessRunningText 1 x 2 frames of 360 x 50
#include <cmath>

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

// Lays the shop out from b, partly in fractions and partly in fixed pixels, so one function serves
// the three shop sizes. Parts are painted back to front: shadow, wall, roof, awning, then window
// and door. A box of 146 x 136 gives a body of 134 x 100, starting 30 below the top.
void Storefront(const Canvas& c, const Box& b, bool player, bool forSale) {
  Rgba wall = player ? Hex(0xffe3ee) : Hex(0xdfe4ec);
  Rgba awning = player ? kRose : Hex(0x5a6a8a);
  Rgba trim = player ? kPlum : Hex(0x2a3450);
  double roofH = b.h * 0.22;
  Box body{b.x + 6, b.y + roofH, b.w - 12, b.h - roofH - 6};
  // A lot for sale is only a dashed outline with a tag, and the early return skips the building,
  // so player makes no difference here.
  if (forSale) {
    c.PathRoundedRect(body, 8);
    c.Fill(Hex(0xffffff, 0.35), true);
    const double dash[] = {8, 6};
    cairo_set_dash(c.cr(), dash, 2, 0);
    c.Stroke(Hex(0xffffff, 0.9), 3);
    // The dash pattern stays in the cairo context until it is changed; a count of 0 brings back
    // solid lines for whatever is stroked next.
    cairo_set_dash(c.cr(), nullptr, 0, 0);
    c.Emoji("🏷️", {b.cx() - 26, body.cy() - 26, 52, 52});
    return;
  }
  c.SoftShadow(body, 8, 4, Hex(0x000000, 0.25));
  c.PathRoundedRect(body, 8);
  // The trailing true keeps the path after filling, so the stroke below outlines the same shape.
  // Without it the stroke would have nothing to draw.
  c.FillVertical(body.y, body.y + body.h, {{0, wall}, {1, Shade(wall, -0.12)}}, true);
  c.Stroke(trim, 2.5);
  // Roof.
  c.PathPolygon({{b.x, body.y + 4}, {b.x + 14, b.y + 4}, {b.x + b.w - 14, b.y + 4}, {b.x + b.w, body.y + 4}});
  // The eaves reach 4 below the top of the body, so the roof, painted later, hides the wall's
  // upper outline.
  c.Fill(Shade(Hex(0x8a5a3a), player ? 0.1 : -0.2), true);
  c.Stroke(trim, 2.5);
  // Striped awning.
  int stripes = 7;
  double aw = body.w / stripes, ay = body.y + 8;
  // With an odd number of stripes both ends get the awning colour. A body 134 wide gives stripes
  // of about 19.
  for (int i = 0; i < stripes; ++i) {
    c.PathRoundedRect(body.x + i * aw, ay, aw, 16, 4);
    c.Fill(i % 2 ? Hex(0xffffff) : awning);
  }
  // Window and door.
  Box win{body.x + 10, ay + 24, body.w * 0.55, body.h * 0.45};
  c.PathRoundedRect(win, 6);
  c.Fill(Hex(0xcfeaff), true);
  c.Stroke(trim, 2);
  if (player) {
    c.Emoji("💐", {win.x + 4, win.y + win.h * 0.25, win.h * 0.7, win.h * 0.7});
    c.Emoji("🌷", {win.x + win.w * 0.5, win.y + win.h * 0.3, win.h * 0.6, win.h * 0.65});
  } else {
    c.Emoji("🥀", {win.x + win.w * 0.3, win.y + win.h * 0.25, win.h * 0.7, win.h * 0.7});
  }
  // The 28 is the 10 left of the window, the 8 between window and door and 10 at the right. For a
  // body of 134 the window is 73.7 wide and the door 32.3. The door's foot ends 2 above the bottom
  // of the wall.
  Box door{win.x + win.w + 8, ay + 24, body.w - win.w - 28, body.y + body.h - ay - 26};
  c.PathRoundedRect(door, 6);
  c.Fill(player ? kLeaf : Hex(0x3a4a6a), true);
  c.Stroke(trim, 2);
}

// The parity of the slot decides the owner. Only slots 3 and 5 have a second frame, so only they
// get a for-sale picture.
void ShopPicture(Canvas& c, int slot) {
  bool player = slot % 2 == 1;
  int frames = (slot == 3 || slot == 5) ? 2 : 1;
  // The roof spans the full box and its outline is centred on the path, so the inset keeps the
  // outer half of the line inside the sheet.
  c.Tiles(frames, 1, [&](int f, const Box& cell) { Storefront(c, cell.Inset(2), player, f == 1); });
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

void Crane(Canvas& c) {
  c.Tiles(3, 1, [&](int f, const Box&) {
    cairo_rectangle(c.cr(), 20, 20, 8, 90);
    c.Fill(Hex(0xf0b020), true);
    c.Stroke(Hex(0x6b3a0a), 1.5);
    // The jib turns by -0.15, 0 and 0.15 radians about the mast's top. With y pointing down, a
    // negative angle lifts the right end, so the load is highest in frame 0. Rope and load share
    // the turned space and move with the jib.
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

void Build(Canvas& c) {
  c.Tiles(3, 1, [&](int f, const Box& cell) {
    // The wall is 30, 60, then 90 high and stands on the frame's bottom edge. The scaffold poles
    // rise 10 above it, so the last frame still has 10 free at the top.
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
  });
}

}  // namespace

void AddBoutiqueJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  for (int city = 0; city < 6; ++city)
    for (int slot = 1; slot <= 5; ++slot) {
      // Whole sheet sizes: 360 x 168 for slot 3, 416 x 176 for slot 5, 150 x 140 for the others.
      // The doubled widths match the two frames ShopPicture cuts.
      int w = slot == 3 ? 180 * 2 : slot == 5 ? 208 * 2 : 150, h = slot == 3 ? 168 : slot == 5 ? 176 : 140;
      // The city goes only into the file name, so one slot looks alike in the six cities. The slot
      // is captured by value because the loop is over when the job runs.
      AddPicture(jobs, out, "", std::string("Shop_") + kCountryWords[city] + "_" + std::to_string(slot), w, h,
                 [slot](Canvas& c) { ShopPicture(c, slot); });
    }
  AddPicture(jobs, out, "", "BoutiqueLogos", 140, 50 * 7, Logos);
  AddPicture(jobs, out, "", "BoutiqueStar", 44, 44 * 3, [](Canvas& c) {
    c.Tiles(1, 3, [&](int f, const Box& cell) {
      // Radii 12, 16 and 20; the largest just fits a frame of 44 with its outline.
      c.PathStar(cell.cx(), cell.cy(), 12 + f * 4.0, 5, 0.45);
      c.FillRadial(cell.cx() - 3, cell.cy() - 4, 1, 20, {{0, Hex(0xfff2a8)}, {1, Hex(0xf0a81c)}}, true);
      c.Stroke(Hex(0x8d4a0a), 2);
    });
  });
  AddPicture(jobs, out, "", "BoutiqueSalesText", 110, 26 * 2, [](Canvas& c) {
    c.Tiles(1, 2, [&](int f, const Box& cell) {
      TextStyle t = TitleText(17);
      t.outlineColor = f ? Hex(0x2a3450) : kPlum;
      c.Text(f ? "Rival sales" : "Our sales", cell, t);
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
      // The label stops at x = 76, which leaves the right half of the tag free for the price.
      c.Text(f ? "Flagship:" : "For sale:", {10, 0, 66, cell.h}, t);
    });
  });
  AddPicture(jobs, out, "", "BoutiquePopInfoB", 450, 40, [](Canvas& c) {
    const char* s[] = {"Building...", "Now open!", "Business is booming!"};
    c.Tiles(3, 1, [&](int f, const Box& cell) {
      Box b = cell.Inset(2);
      c.PathRoundedRect(b, 12);
      c.Fill(f == 0 ? Hex(0xf0a81c) : kLeaf, true);
      c.Stroke(Hex(0xffffff), 2);
      c.Text(s[f], b.Inset(4), TitleText(15));
    });
  });
  AddPicture(jobs, out, "", "ConstructionBase", 180, 60, [](Canvas& c) {
    c.PathEllipse(90, 34, 86, 24);
    c.Fill(Hex(0xb9a58a), true);
    c.Stroke(Hex(0x6b5a3a), 2);
    for (int i = 0; i < 6; ++i) {
      // Barrier boards 14 wide at steps of 28; the last one spans 154 to 168 of the 180.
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
