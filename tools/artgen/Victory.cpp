// A city won, and the new-customer announcement.
//
//   CityWinText             1 x 6 rows of 760 x 90, one banner per city, drawn on the city map
//                           at (90 + the row's offset, 285) and revealed from the left; each
//                           banner is 760 - 2 x offset wide (offsets 17, 34, 33, 28, 36, 0)
//   CityWinTextShine        60 x 80 glint swept over it (added)
//   Both are in the main set: the city map draws the banner before the victory folder loads.
//   CityCommonMask          512 x 384, drawn at scale 2 over the city map
//   CityVictoryFlower1..3   200 x 200, drawn centred at scale 2 and faint (alpha 112)
//   CityVictorySmallFlowers 3 x 1 frames of 40 x 40
//   CityVictoryPortrait     580 x 580 at (274, 35): the manager's framed photo; her eyes box
//                           (CityVictoryEyes, 1 x 3 frames of 211 x 77) at (164, 125)
//   CityVictoryHand         114 x 69 at (403, 131), turned about (31, 61): a hand with a bouquet
//   CityVictoryText         1 x 6 frames of 820 x 80, drawn centred at (102, 597)
//   CustomerNames           6 x 3 frames of 190 x 40: the customer kinds' names
//   NewCustomerPlate        200 x 64 "New customer!" plate (turned by the game)
#include <cmath>

#include "StoryProps.h"
#include "UiJobs.h"
#include "UiStyle.h"

namespace artgen {
namespace {

using namespace ui;

// The portrait is the result window's, scaled so its eyes box lands at (164, 125).
constexpr double kScale = 1.92;
constexpr double kTx = 164 - 417 * kScale, kTy = 125 - 127 * kScale;

const char* kCountries[6] = {"USA", "France", "the Netherlands", "Denmark", "Japan", "New Zealand"};
const char* kNames[17] = {"Jane",   "Steve", "Beatrice", "Martin",   "Brown",  "Sue",
                          "Curtis", "Bella", "Billy",    "Sarah",    "Jack",   "Gabrielle",
                          "Dave",   "Mary",  "Michael",  "Veronica", "Rebecca"};

void Flower(Canvas& c, int petals, Rgba petal, Rgba heart) {
  double cx = 100, cy = 100;
  for (int i = 0; i < petals; ++i) {
    c.Save();
    cairo_translate(c.cr(), cx, cy);
    cairo_rotate(c.cr(), i * 2 * M_PI / petals);
    c.PathEllipse(0, -52, 22, 46);
    c.FillVertical(-98, 0, {{0, petal}, {1, Shade(petal, 0.6)}});
    c.Restore();
  }
  c.PathCircle(cx, cy, 26);
  c.FillRadial(cx - 6, cy - 8, 2, 30, {{0, Shade(heart, 0.5)}, {1, heart}});
}

void Portrait(Canvas& c) {
  c.Save();
  cairo_translate(c.cr(), kTx, kTy);
  cairo_scale(c.cr(), kScale, kScale);
  DrawManagerPortrait(c, false);
  c.Restore();
  // Her arm up to the hand that holds the bouquet (drawn by the game at (403, 131), wrist
  // at (434, 192)).
  c.Save();
  c.PathRoundedRect(kTx + 372 * kScale, kTy + 84 * kScale, 250 * kScale, 276 * kScale, 24 * kScale);
  cairo_clip(c.cr());
  cairo_move_to(c.cr(), 500, 470);
  cairo_curve_to(c.cr(), 520, 380, 470, 260, 436, 196);
  c.Stroke(Hex(0xfcd9bf), 30, true);
  c.Stroke(Hex(0xc9a48c), 2);
  c.Restore();
  story::DrawCrown(c, 164 + 100, 50, 1.05);
}

void Eyes(Canvas& c) {
  c.Tiles(1, 3, [&](int f, const Box&) {
    c.Save();
    cairo_scale(c.cr(), kScale, kScale);
    DrawManagerBlink(c, f);
    c.Restore();
  });
}

void Hand(Canvas& c) {
  story::DrawBouquet(c, 68, 34, 0.44, 0.75);
  c.PathEllipse(31, 56, 17, 13);
  c.Fill(Hex(0xfcd9bf), true);
  c.Stroke(Hex(0xc9a48c), 1.5);
}

// The banner of a won city, one row per city, each as wide as its row's offset leaves.
void WinText(Canvas& c) {
  static constexpr int kOffsets[6] = {17, 34, 33, 28, 36, 0};
  static const char* kTitles[6] = {"USA is yours!", "France is yours!", "Holland is yours!",
                                   "Denmark is yours!", "Japan is yours!", "New Zealand is yours!"};
  c.Tiles(1, 6, [&](int f, const Box& cell) {
    Box b{cell.x + 6, cell.y + 8, 760.0 - 2 * kOffsets[f] - 12, 74};
    c.PathRoundedRect(b, 37);
    c.FillVertical(b.y, b.y + b.h, {{0, Shade(kSun, 0.3)}, {1, Hex(0xf0a81c)}}, true);
    c.Stroke(Hex(0x8d4a0a), 4);
    c.Gloss(b, 37, 0.4);
    TextStyle t = TitleText(44);
    t.outlineColor = Hex(0x8d4a0a);
    c.Text(kTitles[f], b.Inset(10), t);
  });
}

}  // namespace

void AddVictoryJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  AddPicture(jobs, out, "", "CityWinText", 760, 90 * 6, WinText);
  AddPicture(jobs, out, "", "CityWinTextShine", 60, 80, [](Canvas& c) {
    c.PathPolygon({{24, 0}, {60, 0}, {36, 80}, {0, 80}});
    c.FillLinear(0, 0, 60, 0, {{0, Hex(0xffffff, 0)}, {0.5, Hex(0xffffff, 0.9)}, {1, Hex(0xffffff, 0)}});
  });
  AddPicture(jobs, out, "CityVictory", "CityCommonMask", 512, 384, [](Canvas& c) {
    c.PathPolygon({{0, 0}, {512, 0}, {512, 384}, {0, 384}});
    c.FillRadial(256, 192, 60, 330, {{0, Hex(0x2a0f28, 0.35)}, {1, Hex(0x2a0f28, 0.8)}});
  });
  AddPicture(jobs, out, "CityVictory", "CityVictoryFlower1", 200, 200,
             [](Canvas& c) { Flower(c, 8, Hex(0xff7aa8), Hex(0xffc93c)); });
  AddPicture(jobs, out, "CityVictory", "CityVictoryFlower2", 200, 200,
             [](Canvas& c) { Flower(c, 6, Hex(0xffffff), Hex(0xf0a81c)); });
  AddPicture(jobs, out, "CityVictory", "CityVictoryFlower3", 200, 200,
             [](Canvas& c) { Flower(c, 12, Hex(0xb58aff), Hex(0xffe27a)); });
  AddPicture(jobs, out, "CityVictory", "CityVictorySmallFlowers", 120, 40, [](Canvas& c) {
    const story::Bloom kinds[] = {story::Bloom::Blossom, story::Bloom::Daisy, story::Bloom::Tulip};
    const uint32_t petals[] = {0xffa3c6, 0xffffff, 0xec5b93};
    c.Tiles(3, 1, [&](int i, const Box& cell) { story::DrawBloom(c, kinds[i], cell.cx(), cell.cy(), 17, Hex(petals[i])); });
  });
  AddPicture(jobs, out, "CityVictory", "CityVictoryPortrait", 580, 580, Portrait);
  AddPicture(jobs, out, "CityVictory", "CityVictoryEyes", 211, 77 * 3, Eyes);
  AddPicture(jobs, out, "CityVictory", "CityVictoryHand", 114, 69, Hand);
  AddPicture(jobs, out, "CityVictory", "CityVictoryText", 820, 80 * 6, [](Canvas& c) {
    c.Tiles(1, 6, [&](int f, const Box& cell) {
      TextStyle t = TitleText(40);
      c.Text(std::string("You won over ") + kCountries[f] + "!", cell.Inset(6), t);
    });
  });
  AddPicture(jobs, out, "", "CustomerNames", 190 * 6, 40 * 3, [](Canvas& c) {
    c.Tiles(6, 3, [&](int f, const Box& cell) {
      if (f >= 17) return;
      TextStyle t = TitleText(26);
      t.outlineColor = kRose;
      c.Text(kNames[f], cell.Inset(3), t);
    });
  });
  AddPicture(jobs, out, "", "NewCustomerPlate", 200, 64, [](Canvas& c) {
    Box b{4, 4, 192, 54};
    c.PathRoundedRect(b, 14);
    c.FillVertical(b.y, b.y + b.h, {{0, Shade(kRose, 0.25)}, {1, kRose}}, true);
    c.Stroke(kPlum, 3);
    c.Gloss(b, 14, 0.3);
    c.Text("New customer!", b.Inset(6), TitleText(22));
  });
}

}  // namespace artgen
