// The frame shared by the three bouquet mini-games: windows, thought balloons, the slot
// box, and the effect pictures (blast, stars, sparkles, circling hearts, the "+1" heart).
//
//   MiniGameWindow_Flower       730 x 674 at (147, 47): portrait area on the left from
//                               (208, 51), the bouquet stand around (265, 400), the slot
//                               column at x 549, y 110 / 232 / 354 / 475 (screen 696, ...)
//   MiniGameWindow_Vase         684 x 634 at (170, 67): four vase niches of 139 x 195 from
//                               (64, 368) (screen 234, 435)
//   MiniGameWindow_Accessories  784 x 674 at (120, 47): three 105 x 105 boxes at
//                               (604, 156 / 295 / 434) (screen 724, 203 / 342 / 481)
//   FlowerSlot                  96 x 96; the icon (64 x 64) sits at +15, +14
//   FlowerThoughtBalloon        120 x 130; the wished icon at +20, +15
//   AccssThoughtBalloon         2 x 1 frames of 120 x 200 (one and two wishes); items at
//                               +10, +1 and +10, +84
//   MiniGameBlast               128 x 128 white burst (tinted and added by the game)
//   StarEffect                  32 x 32 white star (tinted and added)
//   Sparkling                   48 x 48 twinkle
//   CirclingHeart               4 x 2 frames of 48 x 44: 0 whole, 1..7 breaking apart
//   PlusOneBigHeart             2 x 1 frames of 140 x 128: the "+1" heart and its shine
#include <cmath>

#include "UiJobs.h"
#include "UiStyle.h"

namespace artgen {
namespace {

using namespace ui;

// Title ribbons in the house colours, deep enough that the white title reads at a glance
// (as on the accessories window's gold one); the portrait's stage glow stays below them.
const Rgba kTitleRose = Hex(0xd23f7a), kTitlePlum = Hex(0x8a3a78);

void Window(const Canvas& c, const std::string& title, Rgba ribbon) {
  PanelLook look;
  look.ribbon = ribbon;
  DrawPanel(c, title, look, 50);
}

// A pale round stage behind the customer's portrait.
void PortraitStage(const Canvas& c, double cx, double cy, double rx, double ry) {
  c.PathEllipse(cx, cy, rx, ry);
  c.FillRadial(cx, cy - ry * 0.3, 10, std::max(rx, ry),
               {{0, Hex(0xffffff, 0.9)}, {0.7, Hex(0xffe3ee, 0.7)}, {1, Hex(0xffc6dc, 0.0)}});
}

void FlowerWindow(Canvas& c) {
  Window(c, "Make the bouquet!", kTitleRose);
  PortraitStage(c, 300, 300, 220, 200);
  // The bouquet stand: a round table top under the bouquet's destination (265, 400).
  c.PathEllipse(265, 560, 150, 36);
  c.FillVertical(524, 596, {{0, Hex(0xd9965e)}, {1, Hex(0xa9663a)}}, true);
  c.Stroke(Hex(0x6b3a1c), 3);
  c.PathEllipse(265, 552, 132, 24);
  c.Fill(Hex(0xf0c08a, 0.7));
  // The slot column's backing strip.
  DrawInset(c, {532, 96, 130, 490}, 22, Hex(0xffffff, 0.5));
  TextStyle t = LabelText(16, WithAlpha(kPlum, 0.7));
  t.align = Align::Center;
  c.Text("Pick in order", {532, 590, 130, 26}, t);
}

void VaseWindow(Canvas& c) {
  Window(c, "Choose a vase", kTitlePlum);
  PortraitStage(c, 342, 232, 230, 142);
  for (int i = 0; i < 4; ++i) {
    Box niche{64 + i * 139.0 + 6, 368, 127, 195};
    c.PathRoundedRect(niche, 18);
    c.FillVertical(niche.y, niche.y + niche.h, {{0, Hex(0xffffff, 0.6)}, {1, Hex(0xc9ecff, 0.8)}}, true);
    c.Stroke(WithAlpha(kPlum, 0.35), 2);
    // Shelf the vase stands on.
    c.PathRoundedRect(niche.x + 8, niche.y + niche.h - 22, niche.w - 16, 12, 6);
    c.Fill(Hex(0xc98a5a));
  }
}

void AccessoriesWindow(Canvas& c) {
  Window(c, "Add the finishing touch", Hex(0xf0a81c));
  PortraitStage(c, 360, 280, 240, 230);
  for (int i = 0; i < 3; ++i) {
    Box box{604, 156 + i * 139.0, 105, 105};
    c.SoftShadow(box, 18, 4, Hex(0x000000, 0.2));
    c.PathRoundedRect(box, 18);
    c.FillVertical(box.y, box.y + box.h, {{0, Hex(0xffffff)}, {1, Hex(0xfff0c4)}}, true);
    c.Stroke(Hex(0xb7791f), 3);
    c.PathRoundedRect(box.Inset(6), 13);
    c.Stroke(Hex(0xffd36b, 0.8), 1.5);
  }
}

void Slot(Canvas& c) {
  Box b{3, 3, 90, 90};
  c.SoftShadow(b, 20, 3, Hex(0x000000, 0.25));
  c.PathRoundedRect(b, 20);
  c.FillVertical(b.y, b.y + b.h, {{0, Hex(0xffffff)}, {1, Hex(0xffe3ee)}}, true);
  c.Stroke(kRose, 3);
  c.PathRoundedRect(b.Inset(6), 15);
  c.Stroke(Hex(0xffa3c6, 0.6), 1.5);
}

void BalloonShape(const Canvas& c, const Box& b, double tailX, double tailY) {
  // Bubble plus two small trailing bubbles towards the thinker.
  c.PathRoundedRect(b, std::min(b.w, b.h) * 0.42);
  c.Fill(Hex(0xffffff, 0.96), true);
  c.Stroke(kPlum, 3);
  double dx = tailX - (b.x + b.w), dy = tailY - (b.y + b.h);
  c.PathCircle(b.x + b.w + dx * 0.35, b.y + b.h + dy * 0.35, 7);
  c.Fill(Hex(0xffffff), true);
  c.Stroke(kPlum, 2.5);
  c.PathCircle(b.x + b.w + dx * 0.8, b.y + b.h + dy * 0.8, 4.5);
  c.Fill(Hex(0xffffff), true);
  c.Stroke(kPlum, 2);
}

void FlowerBalloon(Canvas& c) { BalloonShape(c, {6, 3, 96, 100}, 118, 128); }

void AccessoriesBalloon(Canvas& c) {
  c.Tiles(2, 1, [&](int f, const Box&) {
    if (f == 0)
      BalloonShape(c, {2, 2, 94, 94}, 116, 122);
    else
      BalloonShape(c, {2, 2, 94, 176}, 116, 198);
  });
}

void Blast(Canvas& c) {
  double cx = 64, cy = 64;
  c.PathCircle(cx, cy, 64);
  c.FillRadial(cx, cy, 0, 64, {{0, Hex(0xffffff, 0.9)}, {0.35, Hex(0xffffff, 0.35)}, {1, Hex(0xffffff, 0)}});
  for (int i = 0; i < 16; ++i) {
    double a = i * M_PI / 8, w = i % 2 ? 0.05 : 0.09, r = i % 2 ? 52 : 63;
    c.PathPolygon({{cx, cy},
                   {cx + std::cos(a - w) * r, cy + std::sin(a - w) * r},
                   {cx + std::cos(a + w) * r, cy + std::sin(a + w) * r}});
    c.FillRadial(cx, cy, 0, r, {{0, Hex(0xffffff, 0.9)}, {1, Hex(0xffffff, 0)}});
  }
}

void Star(Canvas& c) {
  c.PathCircle(16, 16, 16);
  c.FillRadial(16, 16, 0, 16, {{0, Hex(0xffffff, 0.7)}, {1, Hex(0xffffff, 0)}});
  c.PathStar(16, 16, 15, 5, 0.42);
  c.FillRadial(16, 16, 0, 15, {{0, Hex(0xffffff)}, {1, Hex(0xffffff, 0.75)}});
}

// A crisp twinkle: thin rays round a small bright core and no wide glow, so the text of a
// panel it twinkles over stays readable through it.
void Sparkle(Canvas& c) {
  c.PathCircle(24, 24, 8);
  c.FillRadial(24, 24, 0, 8, {{0, Hex(0xfff6c8, 0.7)}, {1, Hex(0xfff6c8, 0)}});
  c.PathStar(24, 24, 22, 4, 0.09);
  c.FillRadial(24, 24, 0, 22, {{0, Hex(0xffffff)}, {0.5, Hex(0xfff2a8)}, {1, Hex(0xffd36b, 0.3)}});
  c.PathStar(24, 24, 9, 4, 0.22, M_PI / 4);
  c.Fill(Hex(0xffffff, 0.75));
}

void HeartGloss(const Canvas& c, double cx, double cy) {
  c.PathEllipse(cx - 8, cy - 7, 5, 3.5);
  c.Fill(Hex(0xffffff, 0.7));
}

void HalfHeart(const Canvas& c, double cx, double cy, double w, double h, int side, double crack) {
  // One half of the heart, cut along a zigzag through the middle, lit like the whole one.
  c.Save();
  cairo_new_path(c.cr());
  double top = cy - h / 2, bottom = cy + h / 2;
  cairo_move_to(c.cr(), cx, top + h * 0.2);
  const double zig[] = {0.32, 0.46, 0.6, 0.74, 1.0};
  for (int i = 0; i < 5; ++i) cairo_line_to(c.cr(), cx + (i % 2 ? -1 : 1) * crack * 4, top + h * zig[i]);
  cairo_line_to(c.cr(), cx + side * w, bottom);
  cairo_line_to(c.cr(), cx + side * w, top - 4);
  cairo_line_to(c.cr(), cx, top - 4);
  cairo_close_path(c.cr());
  cairo_clip(c.cr());
  c.PathHeart(cx, cy, w, h);
  c.FillVertical(top, bottom, {{0, Hex(0x8fb4ff)}, {1, Hex(0x3d66d6)}}, true);
  c.Stroke(Hex(0x1f2f7a), 2);
  if (side < 0) {
    HeartGloss(c, cx, cy);
  } else {
    c.PathEllipse(cx + 7, cy - 8, 3.6, 2.6);
    c.Fill(Hex(0xffffff, 0.6));
  }
  c.Restore();
}

// Frame 0 a whole pink heart; 1..7 a sad blue heart that cracks, splits and drops its halves,
// which stay inside the frame.
void CirclingHeart(Canvas& c) {
  c.Tiles(4, 2, [&](int f, const Box& cell) {
    const double w = 34, h = 30;
    double cx = cell.cx(), cy = cell.cy();
    if (f == 0) {
      c.PathHeart(cx, cy, w, h);
      c.FillVertical(cy - h / 2, cy + h / 2, {{0, Hex(0xff8fb8)}, {1, Hex(0xe02060)}}, true);
      c.Stroke(Hex(0x8a1f4d), 2);
      HeartGloss(c, cx, cy);
      return;
    }
    const double t = (f - 1) / 6.0;
    const double apart = std::max(0.0, t - 0.25) * 6.5, drop = std::max(0.0, t - 0.4) * 6;
    cy -= 1;
    for (int side : {-1, 1}) {
      c.Save();
      cairo_translate(c.cr(), cx + side * apart, cy + drop);
      cairo_rotate(c.cr(), side * apart * 0.04);
      HalfHeart(c, 0, 0, w, h, side, t);
      c.Restore();
    }
  });
}

void BigHeart(Canvas& c) {
  c.Tiles(2, 1, [&](int f, const Box& cell) {
    double cx = cell.cx(), cy = cell.cy() + 2, w = 124, h = 110;
    if (f == 1) {
      // The shine: a soft white heart glow the game grows and fades.
      for (int i = 4; i >= 0; --i) {
        c.PathHeart(cx, cy, w - i * 6.0, h - i * 6.0);
        c.Fill(Hex(0xffffff, 0.18));
      }
      return;
    }
    c.PathHeart(cx, cy, w, h);
    c.FillVertical(cy - h / 2, cy + h / 2, {{0, Hex(0xff9cc4)}, {1, Hex(0xd81b5e)}}, true);
    c.Stroke(Hex(0x7a1240), 4);
    c.PathEllipse(cx - 28, cy - 24, 16, 10);
    c.Fill(Hex(0xffffff, 0.55));
    TextStyle t = TitleText(46);
    t.outline = 4;
    t.outlineColor = Hex(0x7a1240);
    c.Text("+1", {cx - 44, cy - 30, 88, 56}, t);
  });
}

}  // namespace

void AddMiniGameFrameJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  AddPicture(jobs, out, "", "MiniGameWindow_Flower", 730, 674, FlowerWindow);
  AddPicture(jobs, out, "", "MiniGameWindow_Vase", 684, 634, VaseWindow);
  AddPicture(jobs, out, "", "MiniGameWindow_Accessories", 784, 674, AccessoriesWindow);
  AddPicture(jobs, out, "", "FlowerSlot", 96, 96, Slot);
  AddPicture(jobs, out, "", "FlowerThoughtBalloon", 120, 130, FlowerBalloon);
  AddPicture(jobs, out, "", "AccssThoughtBalloon", 240, 200, AccessoriesBalloon);
  AddPicture(jobs, out, "", "MiniGameBlast", 128, 128, Blast);
  AddPicture(jobs, out, "", "StarEffect", 32, 32, Star);
  AddPicture(jobs, out, "", "Sparkling", 48, 48, Sparkle);
  AddPicture(jobs, out, "", "CirclingHeart", 48 * 4, 44 * 2, CirclingHeart);
  AddPicture(jobs, out, "", "PlusOneBigHeart", 280, 128, BigHeart);
}

}  // namespace artgen
