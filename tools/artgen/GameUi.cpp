// The day clock, the level progress bar and the level result window.
//
//   TimerGlass          77 x 72 at (947, 6): the dial; its centre (38.5, 36) is where the
//                       hand turns. Drawn over the hand, so the face is see-through.
//   TimerArrow          23 x 65 at (969, 7); the game turns it about (0.7173913, 0.53846157)
//                       of its size = (16.5, 35), the dial centre. It points up at the start
//                       of the day and goes once round; the afternoon starts at two thirds.
//   TimerClosed         80 x 40 at (944, 21), after time-up
//   LevelProgressBar    143 x 22 (the bar's length) at (67, 13), cut to the money counted
//   LevelProgressGlass  145 x 22 at (66, 13)
//   LevelProgressIcon   64 x 64 at (2, 0), turned a little about its centre
//   LevelWinWindow      648 x 650 at (188, 56): medal spot at (74, 104), the manager's
//                       portrait on the right with her eyes at (417, 127) and her waving hand
//                       at (569, 127), labels left of the game's numbers at y 399, 441, 483
//                       and 524 (written from x 275, 252, 198, 242), each number on a
//                       32 px high pill from 12 px left of it to x 420, the OK button at (268, 581)
//   LevelWinMedal       2 x 1 frames of 180 x 180: normal goal, expert goal
//   LevelWinEyes        1 x 3 frames of 110 x 40: the blink (lids half, nearly, fully shut)
//   LevelWinHand        60 x 90, wrist at the bottom
#include <cmath>

#include "UiJobs.h"
#include "UiStyle.h"
#include "VectorIcons.h"

namespace artgen {
namespace {

using namespace ui;

// The manager's colours, shared with her floor figure (skin and hair in UiStyle.h).
const Rgba kTop = Hex(0x2fa36f);

// Eye centres of the portrait, in window coordinates; LevelWinEyes covers them exactly.
constexpr double kEyesX = 417, kEyesY = 127, kEyeL = 36, kEyeR = 74, kEyeMidY = 27;

void TimerGlass(Canvas& c) {
  double cx = 38.5, cy = 36;
  // Day band: morning sky until two thirds round, then the evening glow.
  auto band = [&](double a0, double a1, Rgba col) {
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), cx, cy, 30, a0 - M_PI / 2, a1 - M_PI / 2);
    cairo_arc_negative(c.cr(), cx, cy, 24, a1 - M_PI / 2, a0 - M_PI / 2);
    cairo_close_path(c.cr());
    c.Fill(col);
  };
  c.PathCircle(cx, cy, 24);
  c.Fill(Hex(0xfff6e8, 0.35));
  band(0, 4 * M_PI / 3, Hex(0x7cc8f4));
  band(4 * M_PI / 3, 2 * M_PI, Hex(0xf79a3c));
  for (int i = 0; i < 12; ++i) {
    double a = i * M_PI / 6 - M_PI / 2;
    cairo_move_to(c.cr(), cx + std::cos(a) * 25, cy + std::sin(a) * 25);
    cairo_line_to(c.cr(), cx + std::cos(a) * 29, cy + std::sin(a) * 29);
    c.Stroke(Hex(0xffffff, 0.9), i % 3 == 0 ? 2.2 : 1.2);
  }
  c.PathCircle(cx, cy, 33);
  c.Stroke(kPlum, 5, true);
  c.Stroke(Hex(0xffd36b), 2.2);
  // the sun at the top of the rim, where the day starts
  icons::DrawIcon(c, icons::Icon::Sun, {cx - 8, cy - 37, 16, 16});
  // Glass shine over the face.
  c.PathEllipse(cx - 7, cy - 10, 14, 8);
  c.Fill(Hex(0xffffff, 0.35));
}

void TimerArrow(Canvas& c) {
  double px = 16.5, py = 35;
  c.PathPolygon({{px - 3.5, py},
                 {px - 1.2, py - 24},
                 {px, py - 28},
                 {px + 1.2, py - 24},
                 {px + 3.5, py},
                 {px + 2, py + 8},
                 {px - 2, py + 8}});
  c.Fill(kPlum, true);
  c.Stroke(Hex(0xffffff, 0.8), 1);
  c.PathCircle(px, py, 4.5);
  c.Fill(Hex(0xffd36b), true);
  c.Stroke(kPlum, 1.5);
}

void TimerClosed(Canvas& c) {
  cairo_move_to(c.cr(), 20, 0);
  cairo_line_to(c.cr(), 40, 8);
  cairo_line_to(c.cr(), 60, 0);
  c.Stroke(Hex(0x7a5234), 2);
  Box b{3, 8, 74, 30};
  c.PathRoundedRect(b, 8);
  c.FillVertical(b.y, b.y + b.h, {{0, Hex(0xff7a9f)}, {1, Hex(0xd0306a)}}, true);
  c.Stroke(kPlum, 2.5);
  TextStyle t = TitleText(17);
  t.outline = 1.8;
  c.Text("CLOSED", b.Inset(3), t);
}

void ProgressBar(Canvas& c) {
  c.PathRoundedRect(0, 2, 143, 18, 9);
  c.FillLinear(0, 0, 143, 0, {{0, Hex(0x3fae4a)}, {0.55, Hex(0x9be36b)}, {1, Hex(0xffd34d)}});
  c.PathRoundedRect(3, 4, 137, 5, 2.5);
  c.Fill(Hex(0xffffff, 0.4));
}

void ProgressGlass(Canvas& c) {
  c.PathRoundedRect(1, 1, 143, 20, 10);
  c.Fill(Hex(0xffffff, 0.08), true);
  c.Stroke(kPlum, 2);
  c.PathRoundedRect(6, 3, 133, 5, 2.5);
  c.Fill(Hex(0xffffff, 0.3));
}

void ProgressIcon(Canvas& c) {
  c.PathCircle(32, 32, 29);
  // a cream disc, so the gold coin on it reads against the plum panel
  c.FillRadial(24, 22, 2, 34, {{0, Hex(0xffffff)}, {1, kCreamDark}}, true);
  c.Stroke(kPlum, 3);
  icons::DrawIcon(c, icons::Icon::Coin, {7, 7, 50, 50});
}

}  // namespace

// The manager's portrait: grown-up Jasmine in her shop look (the floor manager's auburn
// ponytail, shop green and white apron) as a bust in a rounded photo frame. Every shape is
// outlined in its own colour darkened by 55 %: 2.5 px for the head, hair, body and arm, 1.8
// for small parts; the face's ink is warm dark brown. Light comes from the upper left.
namespace {

const Rgba kApron = Hex(0xfffdf6);
const Rgba kFaceInk = Hex(0x2b1d1a);
const Rgba kIris = Hex(0x5f8a3a);
const Rgba kBlush = Hex(0xff6f7d);
constexpr double kLine = 2.5, kSmallLine = 1.8;
constexpr double kEyeRx = 7.6, kEyeRy = 9.4;  // her open eyes; the lids cover a little more
// The head: its centre, half width and half height (window coordinates).
constexpr double kHeadX = kEyesX + (kEyeL + kEyeR) / 2, kHeadY = 141, kHeadRx = 50, kHeadRy = 52;
// Her raised arm's shoulder, under the top's rounded shoulder line.
constexpr double kShoulderX = kHeadX + 74, kShoulderY = 240;

Rgba Ink(Rgba c) {
  Rgba o = Shade(c, -0.55);
  o.a = 1;
  return o;
}

void Outlined(const Canvas& c, Rgba fill, double line = kLine) {
  c.Fill(fill, true);
  c.Stroke(Ink(fill), line);
}

void HeadPath(const Canvas& c) {
  cairo_t* cr = c.cr();
  const double x = kHeadX, y = kHeadY, rx = kHeadRx, ry = kHeadRy;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y - ry);
  cairo_curve_to(cr, x + rx * 0.6, y - ry, x + rx, y - ry * 0.58, x + rx, y + 2);
  cairo_curve_to(cr, x + rx, y + ry * 0.5, x + rx * 0.6, y + ry, x, y + ry + 2);
  cairo_curve_to(cr, x - rx * 0.6, y + ry, x - rx, y + ry * 0.5, x - rx, y + 2);
  cairo_curve_to(cr, x - rx, y - ry * 0.58, x - rx * 0.6, y - ry, x, y - ry);
  cairo_close_path(cr);
}

// The hair's mass around and behind the head: the crown with some volume, down behind
// the ears to the nape.
void HairMassPath(const Canvas& c) { c.PathEllipse(kHeadX + 2, kHeadY - 9, kHeadRx + 7, kHeadRy - 1); }

void Ponytail(const Canvas& c) {
  cairo_t* cr = c.cr();
  const double x = kHeadX, y = kHeadY;
  cairo_new_path(cr);
  cairo_move_to(cr, x + 30, y - 44);
  cairo_curve_to(cr, x + 88, y - 52, x + 92, y + 10, x + 82, y + 60);
  cairo_curve_to(cr, x + 78, y + 90, x + 92, y + 112, x + 104, y + 118);
  cairo_curve_to(cr, x + 80, y + 120, x + 62, y + 96, x + 62, y + 66);
  cairo_curve_to(cr, x + 62, y + 30, x + 58, y - 6, x + 36, y - 18);
  cairo_close_path(cr);
  c.FillLinear(x + 40, 0, x + 95, 0, {{0, Shade(kHair, 0.12)}, {1, Shade(kHair, -0.12)}}, true);
  c.Stroke(Ink(kHair), kLine);
  // Strands down its length.
  cairo_move_to(cr, x + 60, y - 30);
  cairo_curve_to(cr, x + 80, y - 10, x + 76, y + 40, x + 72, y + 70);
  cairo_move_to(cr, x + 70, y - 36);
  cairo_curve_to(cr, x + 88, y - 10, x + 84, y + 50, x + 86, y + 96);
  c.Stroke(WithAlpha(Ink(kHair), 0.45), 1.3);
}

void Bow(const Canvas& c, double x, double y) {
  for (int k : {-1, 1}) {
    c.PathPolygon({{x, y}, {x + k * 14, y - 10}, {x + k * 16, y + 1}, {x + k * 13, y + 10}});
    c.FillVertical(y - 10, y + 10, {{0, Hex(0xffffff)}, {1, Shade(kRoseLight, 0.3)}}, true);
    c.Stroke(Ink(kRose), kSmallLine);
  }
  for (int k : {-1, 1}) {
    c.PathPolygon({{x - 1, y + 2}, {x + k * 6 - 1, y + 17}, {x + k * 2, y + 18}, {x + 1, y + 3}});
    Outlined(c, Shade(kRoseLight, 0.4), kSmallLine);
  }
  c.PathEllipse(x, y, 4.5, 5);
  Outlined(c, kRoseLight, kSmallLine);
}


void Fringe(const Canvas& c) {
  cairo_t* cr = c.cr();
  const double x = kHeadX, y = kHeadY;
  c.Save();
  c.PathEllipse(kHeadX + 2, kHeadY - 9, kHeadRx + 7.5, kHeadRy - 0.5);
  cairo_clip(cr);
  // Swept across from a parting on her left: the locks' tips fall towards the picture's left.
  cairo_new_path(cr);
  cairo_move_to(cr, x + 70, y + 16);
  cairo_line_to(cr, x + 70, y - 90);
  cairo_line_to(cr, x - 70, y - 90);
  cairo_line_to(cr, x - 70, y + 22);
  cairo_curve_to(cr, x - 60, y + 20, x - 50, y + 14, x - 47, y + 2);
  cairo_curve_to(cr, x - 44, y - 14, x - 38, y - 22, x - 26, y - 26);
  cairo_curve_to(cr, x - 26, y - 20, x - 30, y - 12, x - 38, y - 6);
  cairo_curve_to(cr, x - 20, y - 14, x - 10, y - 22, x - 4, y - 30);
  cairo_curve_to(cr, x - 2, y - 24, x - 6, y - 16, x - 14, y - 10);
  cairo_curve_to(cr, x + 8, y - 18, x + 18, y - 30, x + 22, y - 40);
  cairo_curve_to(cr, x + 36, y - 30, x + 46, y - 16, x + 49, y + 2);
  cairo_curve_to(cr, x + 51, y + 10, x + 56, y + 14, x + 70, y + 16);
  cairo_close_path(cr);
  c.FillRadial(x - 20, y - 50, 4, 90, {{0, Shade(kHair, 0.22)}, {1, kHair}}, true);
  c.Stroke(Ink(kHair), kLine);
  // Strands from the parting, and the sheen up on the left.
  cairo_move_to(cr, x + 20, y - 48);
  cairo_curve_to(cr, x + 2, y - 40, x - 20, y - 34, x - 36, y - 12);
  cairo_move_to(cr, x + 22, y - 54);
  cairo_curve_to(cr, x + 6, y - 50, x - 24, y - 48, x - 44, y - 20);
  cairo_move_to(cr, x + 26, y - 46);
  cairo_curve_to(cr, x + 38, y - 36, x + 46, y - 22, x + 50, y - 6);
  c.Stroke(WithAlpha(Ink(kHair), 0.45), 1.3);
  cairo_new_path(cr);
  cairo_arc(cr, x - 4, y - 8, 46, M_PI * 1.1, M_PI * 1.42);
  c.Stroke(Hex(0xffffff, 0.3), 5);
  c.Restore();
}

void Face(const Canvas& c) {
  cairo_t* cr = c.cr();
  const double x = kHeadX;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const double ey = kEyesY + kEyeMidY;
  // Cheeks.
  for (double ex : {kEyesX + kEyeL - 6, kEyesX + kEyeR + 6}) {
    c.PathEllipse(ex, ey + 17, 10, 6);
    c.Fill(WithAlpha(kBlush, 0.35));
  }
  for (int side : {-1, 1}) {
    const double ex = side < 0 ? kEyesX + kEyeL : kEyesX + kEyeR;
    // The eye: white, a green iris with its pupil, two catch-lights.
    c.PathEllipse(ex, ey, kEyeRx, kEyeRy);
    c.Fill(Hex(0xffffff), true);
    c.Stroke(kFaceInk, 1.4);
    c.Save();
    c.PathEllipse(ex, ey, kEyeRx, kEyeRy);
    cairo_clip(cr);
    c.PathEllipse(ex + 0.6, ey + 1.4, 5.8, 7.4);
    c.FillRadial(ex - 1, ey - 2, 0.5, 8, {{0, Shade(kIris, 0.35)}, {1, Shade(kIris, -0.2)}});
    c.PathCircle(ex + 0.6, ey + 1.8, 3.3);
    c.Fill(kFaceInk);
    c.Restore();
    c.PathCircle(ex + 2.4, ey - 2.4, 2.3);
    c.Fill(Hex(0xffffff));
    c.PathCircle(ex - 2, ey + 4, 1.1);
    c.Fill(Hex(0xffffff, 0.9));
    // The upper lid's lash line with a flick at the outer corner.
    cairo_move_to(cr, ex - kEyeRx - 0.8, ey - 1);
    cairo_curve_to(cr, ex - kEyeRx, ey - kEyeRy - 2, ex + kEyeRx, ey - kEyeRy - 2, ex + kEyeRx + 0.8, ey - 1);
    c.Stroke(kFaceInk, 2.6);
    cairo_move_to(cr, ex + side * (kEyeRx - 0.5), ey - 4.5);
    cairo_line_to(cr, ex + side * (kEyeRx + 2.4), ey - 6.6);
    c.Stroke(kFaceInk, 2);
    // The brow, arched a little, in a dark shade of her hair.
    cairo_move_to(cr, ex - 9, ey - 17 + (side < 0 ? 1.5 : 0));
    cairo_curve_to(cr, ex - 4, ey - 22, ex + 4, ey - 22, ex + 9.5, ey - 17 + (side > 0 ? 1.5 : 0));
    c.Stroke(Shade(kHair, -0.3), 3);
  }
  // The nose: its right side and tip catch the shadow, a gleam on the left.
  cairo_move_to(cr, x + 3, ey + 4);
  cairo_curve_to(cr, x + 6, ey + 10, x + 6, ey + 14, x + 1.5, ey + 15.5);
  c.Stroke(WithAlpha(Ink(kSkin), 0.7), 1.8);
  cairo_move_to(cr, x - 3.5, ey + 14.5);
  cairo_curve_to(cr, x - 2.5, ey + 16, x - 1, ey + 16.2, x, ey + 15.8);
  c.Stroke(WithAlpha(Ink(kSkin), 0.5), 1.4);
  c.PathEllipse(x - 1.5, ey + 11, 1.8, 2.4);
  c.Fill(Hex(0xffffff, 0.45));
  // A happy open smile: teeth at the top, the tongue below.
  const double my = ey + 24;
  auto mouth = [&]() {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 14, my);
    cairo_curve_to(cr, x - 8, my + 15, x + 8, my + 15, x + 14, my);
    cairo_curve_to(cr, x + 6, my + 2.5, x - 6, my + 2.5, x - 14, my);
    cairo_close_path(cr);
  };
  mouth();
  c.Fill(Hex(0x8a2438));
  c.Save();
  mouth();
  cairo_clip(cr);
  cairo_rectangle(cr, x - 15, my - 1, 30, 5.2);
  c.Fill(Hex(0xffffff));
  c.PathEllipse(x + 1, my + 12, 7.5, 4.5);
  c.Fill(Hex(0xff8f9c));
  c.Restore();
  mouth();
  c.Stroke(Hex(0xa0304a), 1.8);
  for (int s : {-1, 1}) {
    cairo_move_to(cr, x + s * 15.5, my - 2.5);
    cairo_curve_to(cr, x + s * 16.5, my - 0.5, x + s * 16, my + 1, x + s * 14.5, my + 1.5);
  }
  c.Stroke(WithAlpha(Ink(kSkin), 0.6), 1.4);
}

void Ear(const Canvas& c, int side) {
  const double ex = kHeadX + side * (kHeadRx - 1), ey = kHeadY + 12;
  c.PathEllipse(ex, ey, 8, 11.5);
  Outlined(c, kSkin, kSmallLine);
  cairo_move_to(c.cr(), ex + side * 2.5, ey - 6);
  cairo_curve_to(c.cr(), ex + side * 4.5, ey - 2, ex + side * 3.5, ey + 4, ex + side * 0.5, ey + 6);
  c.Stroke(WithAlpha(Ink(kSkin), 0.55), 1.4);
  // A small pearl stud.
  c.PathCircle(ex - side * 0.5, ey + 9, 2.4);
  Outlined(c, Hex(0xfff6e8), 1);
}

// The green top: sloping shoulders, a V neck.
void TopPath(const Canvas& c) {
  cairo_t* cr = c.cr();
  const double x = kHeadX;
  cairo_new_path(cr);
  cairo_move_to(cr, x - 19, 208);
  cairo_curve_to(cr, x - 56, 218, x - 84, 222, x - 92, 258);
  cairo_line_to(cr, x - 100, 380);
  cairo_line_to(cr, x + 100, 380);
  cairo_line_to(cr, x + 92, 258);
  cairo_curve_to(cr, x + 84, 222, x + 56, 218, x + 19, 208);
  cairo_line_to(cr, x, 244);
  cairo_close_path(cr);
}

void Body(const Canvas& c) {
  cairo_t* cr = c.cr();
  const double x = kHeadX;
  // Neck, down into the V of the collar, with the chin's shadow across its top.
  cairo_new_path(cr);
  cairo_move_to(cr, x - 15, 180);
  cairo_curve_to(cr, x - 15, 200, x - 17, 210, x - 24, 222);
  cairo_line_to(cr, x + 24, 222);
  cairo_curve_to(cr, x + 17, 210, x + 15, 200, x + 15, 180);
  cairo_line_to(cr, x + 15, 180);
  cairo_close_path(cr);
  Outlined(c, kSkin);
  c.Save();
  cairo_move_to(cr, x - 15, 180);
  cairo_curve_to(cr, x - 15, 200, x - 17, 210, x - 24, 222);
  cairo_line_to(cr, x + 24, 222);
  cairo_curve_to(cr, x + 17, 210, x + 15, 200, x + 15, 180);
  cairo_close_path(cr);
  cairo_clip(cr);
  c.PathEllipse(x + 4, 192, 26, 14);
  c.Fill(WithAlpha(Ink(kSkin), 0.22));
  c.Restore();
  cairo_new_path(cr);
  cairo_rectangle(cr, x - 30, 218, 60, 30);
  c.Fill(kSkin);
  TopPath(c);
  c.FillLinear(x - 100, 0, x + 100, 0,
               {{0, Shade(kTop, 0.18)}, {0.45, kTop}, {1, Shade(kTop, -0.12)}}, true);
  c.Stroke(Ink(kTop), kLine);
  // Sleeve seams and the light along the left shoulder.
  cairo_move_to(cr, x - 66, 226);
  cairo_curve_to(cr, x - 58, 260, x - 60, 300, x - 66, 360);
  cairo_move_to(cr, x + 66, 226);
  cairo_curve_to(cr, x + 58, 260, x + 60, 300, x + 66, 360);
  c.Stroke(WithAlpha(Ink(kTop), 0.45), 1.4);
  cairo_move_to(cr, x - 30, 218);
  cairo_curve_to(cr, x - 60, 224, x - 80, 232, x - 86, 256);
  c.Stroke(Hex(0xffffff, 0.28), 4);
  // The apron: a bib on straps that run up beside the collar.
  for (int s : {-1, 1}) {
    cairo_move_to(cr, x + s * 36, 272);
    cairo_curve_to(cr, x + s * 38, 246, x + s * 40, 228, x + s * 34, 214);
    c.Stroke(Ink(kApron), 11 + 2 * kSmallLine);
    cairo_move_to(cr, x + s * 36, 272);
    cairo_curve_to(cr, x + s * 38, 246, x + s * 40, 228, x + s * 34, 214);
    c.Stroke(kApron, 11);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, x - 44, 268);
  cairo_curve_to(cr, x - 20, 264, x + 20, 264, x + 44, 268);
  cairo_line_to(cr, x + 50, 380);
  cairo_line_to(cr, x - 50, 380);
  cairo_close_path(cr);
  c.FillVertical(264, 380, {{0, Hex(0xffffff)}, {1, Hex(0xf3ecdf)}}, true);
  c.Stroke(Hex(0xa39a88), kLine);
  // Its stitched hem and the pocket.
  const double dash[] = {4, 4};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_move_to(cr, x - 38, 276);
  cairo_curve_to(cr, x - 16, 272, x + 16, 272, x + 38, 276);
  c.Stroke(WithAlpha(kRose, 0.55), 1.4);
  cairo_set_dash(cr, nullptr, 0, 0);
  c.PathRoundedRect(x - 22, 322, 44, 30, 6);
  c.Stroke(Hex(0xa39a88), kSmallLine);
  // The white collar over the V.
  for (int s : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x + s * 19, 206);
    cairo_curve_to(cr, x + s * 28, 214, x + s * 36, 220, x + s * 40, 226);
    cairo_curve_to(cr, x + s * 30, 236, x + s * 16, 242, x + s * 1, 246);
    cairo_curve_to(cr, x + s * 8, 232, x + s * 14, 218, x + s * 19, 206);
    cairo_close_path(cr);
    c.Fill(kApron, true);
    c.Stroke(Hex(0xa39a88), kSmallLine);
  }
  // The pink flower pin on the bib.
  const double fx = x + 22, fy = 296;
  for (int k = 0; k < 5; ++k) {
    double a = k * 2 * M_PI / 5 - M_PI / 2;
    c.PathEllipse(fx + std::cos(a) * 7, fy + std::sin(a) * 7, 6.2, 6.2);
    Outlined(c, Hex(0xff8fb8), 1.4);
  }
  c.PathCircle(fx, fy, 4.5);
  Outlined(c, kSun, 1.2);
  c.PathEllipse(fx - 6, fy - 7, 2.4, 1.6);
  c.Fill(Hex(0xffffff, 0.7));
}

// One tapered segment of the arm, from (x0, y0) w0 wide to (x1, y1) w1 wide.
void Segment(const Canvas& c, double x0, double y0, double w0, double x1, double y1, double w1) {
  double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  double nx = -dy / len, ny = dx / len;
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, x0 + nx * w0 / 2, y0 + ny * w0 / 2);
  cairo_line_to(cr, x1 + nx * w1 / 2, y1 + ny * w1 / 2);
  cairo_arc_negative(cr, x1, y1, w1 / 2, std::atan2(ny, nx), std::atan2(ny, nx) - M_PI);
  cairo_line_to(cr, x0 - nx * w0 / 2, y0 - ny * w0 / 2);
  cairo_arc_negative(cr, x0, y0, w0 / 2, std::atan2(-ny, -nx), std::atan2(-ny, -nx) - M_PI);
  cairo_close_path(cr);
}

}  // namespace

void DrawManagerPortrait(const Canvas& c, bool wavingArm) {
  Box frame{372, 78, 250, 282};
  c.PathRoundedRect(frame, 24);
  c.FillVertical(frame.y, frame.y + frame.h, {{0, Hex(0xc9ecff)}, {1, Hex(0xffe3ee)}}, true);
  c.Stroke(kPlum, 3);
  c.Save();
  c.PathRoundedRect(frame, 24);
  cairo_clip(c.cr());
  // A soft light behind her head and a few blurred blossoms of the shop behind.
  c.PathCircle(kHeadX - 10, kHeadY + 10, 120);
  c.FillRadial(kHeadX - 10, kHeadY + 10, 10, 120, {{0, Hex(0xffffff, 0.7)}, {1, Hex(0xffffff, 0)}});
  const double blooms[][3] = {{396, 112, 16}, {404, 318, 20}, {600, 104, 14}, {590, 340, 18}, {388, 210, 10}};
  for (const auto& b : blooms) {
    c.PathCircle(b[0], b[1], b[2]);
    c.Fill(Hex(0xffa3c6, 0.32));
    c.PathCircle(b[0] - b[2] * 0.3, b[1] - b[2] * 0.3, b[2] * 0.35);
    c.Fill(Hex(0xffffff, 0.35));
  }
  Ponytail(c);
  Body(c);
  if (wavingArm) DrawManagerRaisedArm(c, 590, 296, 599, 217);
  // The hair's mass behind the head, the ears, the face, the fringe over it.
  HairMassPath(c);
  c.FillRadial(kHeadX - 20, kHeadY - 40, 4, 70, {{0, Shade(kHair, 0.15)}, {1, Shade(kHair, -0.05)}}, true);
  c.Stroke(Ink(kHair), kLine);
  Ear(c, -1);
  Ear(c, 1);
  HeadPath(c);
  c.FillRadial(kHeadX - 16, kHeadY - 16, 6, 64, {{0, Shade(kSkin, 0.3)}, {1, kSkin}}, true);
  c.Stroke(Ink(kSkin), kLine);
  Face(c);
  Fringe(c);
  Bow(c, kHeadX + 40, kHeadY - 42);
  c.Restore();
}

void DrawManagerRaisedArm(const Canvas& c, double elbowX, double elbowY, double wristX, double wristY,
                          double thickness) {
  cairo_t* cr = c.cr();
  const double sx = kShoulderX, sy = kShoulderY;
  const double wUpper = 32, wElbow = 27, wWrist = 22 * thickness;
  double dx = wristX - elbowX, dy = wristY - elbowY, len = std::hypot(dx, dy);
  double ux = dx / len, uy = dy / len;
  double cuffX = wristX - ux * 13 * thickness, cuffY = wristY - uy * 13 * thickness;
  // The bare wrist, reaching under the hand picture.
  Segment(c, cuffX, cuffY, wWrist * 0.8, wristX + ux * 4, wristY + uy * 4, wWrist * 0.72);
  Outlined(c, kSkin, kSmallLine);
  // The sleeve, upper arm and forearm as one shape: every part outlined first, then filled,
  // so the elbow's bend has no seam.
  auto sleeve = [&](bool fill) {
    Segment(c, sx, sy, wUpper, elbowX, elbowY, wElbow);
    fill ? c.Fill(kTop) : c.Stroke(Ink(kTop), 2 * kLine);
    Segment(c, elbowX, elbowY, wElbow, cuffX, cuffY, wWrist + 3);
    fill ? c.Fill(kTop) : c.Stroke(Ink(kTop), 2 * kLine);
  };
  sleeve(false);
  sleeve(true);
  // Light along the top of the upper arm and the forearm's left, a fold inside the elbow.
  {
    double ax = elbowX - sx, ay = elbowY - sy, al = std::hypot(ax, ay);
    double nx = ay / al, ny = -ax / al;
    cairo_move_to(cr, sx + nx * 9 + ax * 0.1, sy + ny * 9 + ay * 0.1);
    cairo_line_to(cr, elbowX + nx * 7 - ax * 0.15, elbowY + ny * 7 - ay * 0.15);
    c.Stroke(Hex(0xffffff, 0.25), 5);
    double fnx = -uy, fny = ux;  // the forearm's left side
    cairo_move_to(cr, elbowX + fnx * 7 + ux * 14, elbowY + fny * 7 + uy * 14);
    cairo_line_to(cr, cuffX + fnx * 5 - ux * 10, cuffY + fny * 5 - uy * 10);
    c.Stroke(Hex(0xffffff, 0.22), 4);
  }
  // A fold inside the elbow, on the side the forearm bends towards.
  cairo_move_to(cr, elbowX - 12, elbowY - 2);
  cairo_curve_to(cr, elbowX - 7, elbowY - 5, elbowX - 4, elbowY - 9, elbowX - 4, elbowY - 14);
  c.Stroke(WithAlpha(Ink(kTop), 0.55), 1.6);
  // The top's shoulder over the sleeve's start, with the armhole's seam.
  c.Save();
  TopPath(c);
  cairo_clip(cr);
  c.PathEllipse(sx - 4, sy + 2, 16, 22);
  c.FillLinear(kHeadX - 100, 0, kHeadX + 100, 0,
               {{0, Shade(kTop, 0.18)}, {0.45, kTop}, {1, Shade(kTop, -0.12)}});
  c.Restore();
  cairo_move_to(cr, sx + 2, sy - 18);
  cairo_curve_to(cr, sx - 10, sy - 6, sx - 12, sy + 10, sx - 4, sy + 24);
  c.Stroke(WithAlpha(Ink(kTop), 0.5), 1.6);
  // The cuff: a white band like the apron.
  Segment(c, cuffX + ux * 1, cuffY + uy * 1, wWrist + 4, cuffX - ux * 7 * thickness, cuffY - uy * 7 * thickness, wWrist + 5);
  c.Fill(kApron, true);
  c.Stroke(Hex(0xa39a88), kSmallLine);
}

namespace {

// The number rows: an icon, a label ending left of where the game writes the number, and a
// pill behind the number. The game's digits come in four blues, from a dark royal blue (the
// lost count) to a bright cyan (the money): no single backing reads with all of them, so
// the pills are deep plum with a gold rim for the light blues and blush pink with a rose rim
// for the dark one (the one row that counts a loss); they all end in one column.
struct StatRow {
  icons::Icon icon;
  const char* label;
  double numberX, y;  // where the game writes the number (its left edge and middle line)
  bool lightPill;
};
const StatRow kStatRows[] = {{icons::Icon::FaceHappy, "Customers served:", 275, 399, false},
                             {icons::Icon::FaceSad, "Customers lost:", 252, 441, true},
                             {icons::Icon::Coin, "Earnings:", 198, 483, false},
                             {icons::Icon::Token, "Bonus tokens:", 242, 524, false}};

constexpr double kPillRight = 420;  // the pills end in one column

void Stats(const Canvas& c) {
  DrawInset(c, {30, 374, 588, 176}, 18, Hex(0x5b2352, 0.92));
  for (const auto& r : kStatRows) {
    const Box pill{r.numberX - 12, r.y - 16, kPillRight - (r.numberX - 12), 32};
    c.PathRoundedRect(pill, 16);
    if (r.lightPill) {
      c.FillVertical(pill.y, pill.y + pill.h, {{0, Hex(0xfff4f8)}, {1, Hex(0xffd0e2)}}, true);
      c.Stroke(kRose, 2);
    } else {
      c.FillVertical(pill.y, pill.y + pill.h, {{0, Hex(0x1e0a1c)}, {1, Hex(0x2e1230)}}, true);
      c.Stroke(Hex(0xffd36b, 0.9), 2);
    }
    icons::DrawIcon(c, r.icon, {42, r.y - 16, 32, 32});
    TextStyle t = LabelText(22, Hex(0xffffff));
    t.align = Align::Right;
    c.Text(r.label, {80, r.y - 16, r.numberX - 98, 32}, t);
  }
}

// The round spot the medal stamps onto; the medal carries its own "GOAL" / "EXPERT" words.
void MedalSpot(const Canvas& c) {
  c.PathCircle(164, 194, 102);
  c.Fill(Hex(0xffffff, 0.55), true);
  const double dash[] = {8, 7};
  cairo_set_dash(c.cr(), dash, 2, 0);
  c.Stroke(WithAlpha(kPlum, 0.3), 3);
  cairo_set_dash(c.cr(), nullptr, 0, 0);
}

void WinWindow(Canvas& c) {
  DrawPanel(c, "Day Complete!", {}, 64);
  MedalSpot(c);
  DrawManagerPortrait(c, true);
  Stats(c);
}

void Medal(Canvas& c) {
  c.Tiles(2, 1, [&](int f, const Box& cell) {
    bool expert = f == 1;
    double cx = cell.cx(), cy = cell.cy() - 6;
    // Ribbon tails.
    for (int side : {-1, 1}) {
      c.PathPolygon({{cx + side * 12, cy + 30},
                     {cx + side * 48, cy + 84},
                     {cx + side * 30, cy + 80},
                     {cx + side * 22, cy + 90},
                     {cx + side * 2, cy + 40}});
      c.Fill(expert ? kRose : kSky, true);
      c.Stroke(kPlum, 2);
    }
    Rgba hi = expert ? Hex(0xfff2a8) : Hex(0xffffff), lo = expert ? Hex(0xe0921a) : Hex(0x9aa4b4);
    c.PathStar(cx, cy, 70, 12, 0.86);
    c.FillRadial(cx - 20, cy - 24, 4, 80, {{0, hi}, {1, lo}}, true);
    c.Stroke(kPlum, 3);
    c.PathCircle(cx, cy, 50);
    c.FillRadial(cx - 16, cy - 18, 2, 60, {{0, hi}, {1, Shade(lo, 0.1)}}, true);
    c.Stroke(Shade(lo, -0.35), 2.5);
    c.PathStar(cx, cy - 2, 30, 5, 0.45);
    c.Fill(expert ? Hex(0xffffff) : kRoseLight, true);
    c.Stroke(Shade(lo, -0.45), 2);
    TextStyle t = TitleText(15);
    t.outline = 2;
    c.Text(expert ? "EXPERT" : "GOAL", {cx - 44, cy + 30, 88, 20}, t);
  });
}

void Eyes(Canvas& c) {
  c.Tiles(1, 3, [&](int f, const Box&) { DrawManagerBlink(c, f); });
}

}  // namespace

void DrawManagerBlink(const Canvas& c, int f) {
  // Her lids come down over the open eyes of the portrait: half, nearly, then fully shut,
  // where the lash line curves into a happy closed arc.
  const double shut[] = {0.5, 0.82, 1.0};
  cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_ROUND);
  for (int side : {-1, 1}) {
    const double ex = side < 0 ? kEyeL : kEyeR, ey = kEyeMidY;
    // The lid covers the eye, its lash line and the outer lash, lit like the face.
    const double rx = kEyeRx + 6, ry = kEyeRy + 4.2, cy = ey - 0.8, top = cy - ry, h = 2 * ry * shut[f];
    c.Save();
    c.PathEllipse(ex, cy, rx, ry);
    cairo_clip(c.cr());
    cairo_rectangle(c.cr(), ex - rx, top, 2 * rx, h);
    c.FillRadial(kHeadX - 16 - kEyesX, kHeadY - 16 - kEyesY, 6, 64, {{0, Shade(kSkin, 0.3)}, {1, kSkin}});
    c.Restore();
    const double ly = f == 2 ? ey + 1 : top + h;
    const double half = f == 2 ? kEyeRx + 0.8
                               : (kEyeRx + 1.2) * std::sqrt(std::max(0.05, 1 - std::pow((ly - ey) / (kEyeRy + 1.5), 2)));
    const double sag = f == 2 ? 5 : 2;
    cairo_move_to(c.cr(), ex - half, ly);
    cairo_curve_to(c.cr(), ex - half / 2, ly + sag, ex + half / 2, ly + sag, ex + half, ly);
    c.Stroke(kFaceInk, 2.6);
    // The outer lash stays on the lid's corner.
    cairo_move_to(c.cr(), ex + side * (half - 0.5), ly - 0.5);
    cairo_line_to(c.cr(), ex + side * (half + 3.5), ly - 3.5);
    c.Stroke(kFaceInk, 2);
  }
}

namespace {

// Her raised hand, palm to us, the fingers open in a wave and the thumb towards her face;
// the wrist at the bottom meets the portrait's cuff. The game turns it a little about its
// upper right.
void Hand(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  struct Finger {
    double x, y, len, w, angle;
  };
  const Finger fingers[] = {{22, 50, 21, 8.6, -0.2}, {30.5, 47, 24, 8.8, -0.05}, {39, 49, 22, 8.4, 0.1},
                            {46, 55, 16, 7.4, 0.28}};
  const double thumb[] = {19, 66, 17, 9.2, -0.95};
  auto shape = [&](int part) {
    cairo_new_path(cr);
    if (part == 0) {
      c.PathRoundedRect(22, 66, 18, 30, 6);  // the wrist
    } else if (part == 1) {
      c.PathRoundedRect(16.5, 46, 33, 33, 13);  // the palm
    } else {
      const double* f = part == 6 ? thumb : &fingers[part - 2].x;
      c.Save();
      cairo_translate(cr, f[0], f[1]);
      cairo_rotate(cr, f[4]);
      c.PathRoundedRect(-f[3] / 2, -f[2], f[3], f[2] + 6, f[3] / 2);
      c.Restore();
    }
  };
  const Rgba line = Ink(kSkin);
  for (int p = 0; p < 7; ++p) {
    shape(p);
    c.Stroke(line, 2 * 2.2);
  }
  for (int p = 0; p < 7; ++p) {
    shape(p);
    c.Fill(kSkin);
  }
  // The palm's light and its creases, the gaps between the fingers.
  c.PathEllipse(29, 58, 11, 9);
  c.Fill(Hex(0xffffff, 0.28));
  cairo_move_to(cr, 22, 64);
  cairo_curve_to(cr, 28, 68, 36, 66, 43, 60);
  cairo_move_to(cr, 25, 72);
  cairo_curve_to(cr, 30, 70, 34, 72, 37, 77);
  c.Stroke(WithAlpha(line, 0.45), 1.2);
  for (int i = 0; i < 3; ++i) {
    const Finger& a = fingers[i];
    const Finger& b = fingers[i + 1];
    double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    double ang = (a.angle + b.angle) / 2;
    cairo_move_to(cr, mx + std::sin(ang) * 2, my - std::cos(ang) * 2);
    cairo_line_to(cr, mx + std::sin(ang) * 12, my - std::cos(ang) * 12);
  }
  c.Stroke(WithAlpha(line, 0.8), 1.4);
  // Fingertips: a nail-pink glow on each.
  for (const auto& f : fingers) {
    double tx = f.x + std::sin(f.angle) * (f.len - 4), ty = f.y - std::cos(f.angle) * (f.len - 4);
    c.PathEllipse(tx - 0.8, ty, 2.2, 2.6);
    c.Fill(Hex(0xffffff, 0.45));
  }
}

}  // namespace


void AddGameUiJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  AddPicture(jobs, out, "", "TimerGlass", 77, 72, TimerGlass);
  AddPicture(jobs, out, "", "TimerArrow", 23, 65, TimerArrow);
  AddPicture(jobs, out, "", "TimerClosed", 80, 40, TimerClosed);
  AddPicture(jobs, out, "", "LevelProgressBar", 143, 22, ProgressBar);
  AddPicture(jobs, out, "", "LevelProgressGlass", 145, 22, ProgressGlass);
  AddPicture(jobs, out, "", "LevelProgressIcon", 64, 64, ProgressIcon);
  AddPicture(jobs, out, "", "LevelWinWindow", 648, 650, WinWindow);
  AddPicture(jobs, out, "", "LevelWinMedal", 360, 180, Medal);
  AddPicture(jobs, out, "", "LevelWinEyes", 110, 120, Eyes);
  AddPicture(jobs, out, "", "LevelWinHand", 60, 90, Hand);
}

}  // namespace artgen
