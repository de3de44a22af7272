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
  // Her arm raised from the shoulder, bent at the elbow, to the hand that holds the bouquet
  // (drawn by the game at (403, 131), its wrist at (443, 193)).
  c.Save();
  cairo_translate(c.cr(), kTx, kTy);
  cairo_scale(c.cr(), kScale, kScale);
  c.PathRoundedRect(372, 78, 250, 282, 24);
  cairo_clip(c.cr());
  DrawManagerRaisedArm(c, 598, 262, (443 - kTx) / kScale, (193 - kTy) / kScale, 0.62);
  c.Restore();
  // The crown set a little askew on her hair, in front of the bow.
  c.Save();
  cairo_translate(c.cr(), 232, 34);
  cairo_rotate(c.cr(), -0.14);
  story::DrawCrown(c, 0, 0, 0.72);
  c.Restore();
}

void Eyes(Canvas& c) {
  c.Tiles(1, 3, [&](int f, const Box&) {
    c.Save();
    cairo_scale(c.cr(), kScale, kScale);
    DrawManagerBlink(c, f);
    c.Restore();
  });
}

// Her hand closed round the bouquet's paper cone, seen from its back: the knuckles of four
// curled fingers round the cone, the thumb over it, the wrist at the bottom where her
// sleeve ends in the portrait; the game turns it about (31, 61). Drawn as large as the
// picture allows, so it suits the portrait's arm, outlined like her (a 55 % darker skin).
void Hand(Canvas& c) {
  story::DrawBouquet(c, 84, 25, 0.52, 1.0);
  const Rgba skin = Hex(0xfcd9bf), line = Shade(skin, -0.55);
  cairo_t* cr = c.cr();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The wrist.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, 43, 72);
    cairo_line_to(cr, 41, 52);
    c.Stroke(pass ? skin : line, pass ? 23 : 28);
  }
  // The back of the hand.
  c.PathEllipse(44, 40, 20, 18.5);
  c.FillRadial(38, 33, 1, 21, {{0, Shade(skin, 0.35)}, {1, skin}}, true);
  c.Stroke(line, 2.6);
  // Four fingers curled round the cone, one above the other.
  for (int i = 0; i < 4; ++i) {
    double fx = 61 - i * 0.8, fy = 27 + i * 7.6;
    c.PathEllipse(fx, fy, 8.2, 4.6 - i * 0.25);
    c.FillRadial(fx - 2.5, fy - 1.8, 0.5, 8.5, {{0, Shade(skin, 0.25)}, {1, skin}}, true);
    c.Stroke(line, 2.2);
  }
  // The thumb over the cone's front, its tip on the paper.
  c.Save();
  cairo_translate(cr, 45, 26);
  cairo_rotate(cr, 1.05);
  c.PathRoundedRect(-5, -17, 10, 21, 5);
  c.Fill(Shade(skin, 0.12), true);
  c.Stroke(line, 2.2);
  c.Restore();
  // The knuckles' creases and one shine.
  for (double y : {33.0, 42.0}) {
    cairo_move_to(cr, 50, y);
    cairo_curve_to(cr, 52, y + 1, 52, y + 3, 51, y + 5.5);
  }
  c.Stroke(WithAlpha(line, 0.45), 1.3);
  c.PathEllipse(36, 34, 6, 3.5);
  c.Fill(Hex(0xffffff, 0.45));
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

// The glint swept over the banner (added in, so its light brightens the gold and the
// letters it passes): a soft band leaning like the light from the upper left, bright in its
// core and fading to nothing at its sides and ends, so no edge of the picture shows, with a
// thin sharper streak beside it and a twinkle where it crosses the banner's gloss.
void WinTextShine(Canvas& c) {
  auto band = [&](double mid, double half, double alpha) {
    const double lean = 14;  // the top leans right of the bottom
    c.PathPolygon({{mid - half + lean, 0}, {mid + half + lean, 0}, {mid + half - lean, 80}, {mid - half - lean, 80}});
    c.FillLinear(mid - half, 0, mid + half, 0,
                 {{0, Hex(0xfff6d0, 0)}, {0.5, Hex(0xfffbe8, alpha)}, {1, Hex(0xfff6d0, 0)}});
  };
  c.Save();
  // Fade the ends: the band is drawn into a group and masked by a vertical ramp.
  cairo_push_group(c.cr());
  band(28, 15, 0.95);
  band(28, 6, 1.0);
  band(47, 3, 0.7);
  cairo_pop_group_to_source(c.cr());
  cairo_pattern_t* ramp = cairo_pattern_create_linear(0, 0, 0, 80);
  cairo_pattern_add_color_stop_rgba(ramp, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(ramp, 0.18, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(ramp, 0.8, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(ramp, 1, 0, 0, 0, 0);
  cairo_mask(c.cr(), ramp);
  cairo_pattern_destroy(ramp);
  c.Restore();
  story::DrawTwinkle(c, 33, 24, 9, Hex(0xffffff));
}

}  // namespace

void AddVictoryJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  AddPicture(jobs, out, "", "CityWinText", 760, 90 * 6, WinText);
  AddPicture(jobs, out, "", "CityWinTextShine", 60, 80, WinTextShine);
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
