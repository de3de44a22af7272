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
const Rgba kInk = Hex(0x3a1a1a);

// Eye centres of the portrait, in window coordinates; LevelWinEyes covers them exactly.
constexpr double kEyesX = 417, kEyesY = 127, kEyeL = 25, kEyeR = 85, kEyeMidY = 20;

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

void DrawManagerPortrait(const Canvas& c, bool wavingArm) {
  Box frame{372, 84, 250, 276};
  c.PathRoundedRect(frame, 24);
  c.FillVertical(frame.y, frame.y + frame.h, {{0, Hex(0xc9ecff)}, {1, Hex(0xffe3ee)}}, true);
  c.Stroke(kPlum, 3);
  c.Save();
  c.PathRoundedRect(frame, 24);
  cairo_clip(c.cr());
  double hx = kEyesX + (kEyeL + kEyeR) / 2, hy = 160;
  // Ponytail behind the head.
  c.PathEllipse(hx + 62, hy + 10, 26, 52);
  c.Fill(kHair);
  // Shoulders, top and apron.
  c.PathRoundedRect(hx - 90, hy + 80, 180, 160, 60);
  c.FillVertical(hy + 80, hy + 240, {{0, Shade(kTop, 0.15)}, {1, kTop}}, true);
  c.Stroke(Shade(kTop, -0.4), 2);
  c.PathRoundedRect(hx - 45, hy + 110, 90, 120, 18);
  c.Fill(Hex(0xfffdf6), true);
  c.Stroke(Hex(0xd8d2c4), 1.5);
  icons::DrawIcon(c, icons::Icon::Flower, {hx - 16, hy + 122, 32, 32});
  // The waving arm: out to the elbow, the forearm up to the hand picture's wrist.
  if (wavingArm) DrawManagerRaisedArm(c, 600, 292, 600, 206);
  // Neck and head.
  c.PathRoundedRect(hx - 16, hy + 40, 32, 50, 10);
  c.Fill(Shade(kSkin, -0.08));
  c.PathEllipse(hx, hy, 58, 64);
  c.Fill(kSkin, true);
  c.Stroke(Shade(kSkin, -0.3), 1.5);
  // Hair cap with bangs.
  c.Save();
  c.PathEllipse(hx, hy - 6, 63, 68);
  cairo_clip(c.cr());
  cairo_move_to(c.cr(), hx - 70, hy - 4);
  cairo_curve_to(c.cr(), hx - 50, hy - 34, hx - 20, hy - 30, hx + 4, hy - 40);
  cairo_curve_to(c.cr(), hx + 24, hy - 24, hx + 54, hy - 30, hx + 70, hy + 2);
  cairo_line_to(c.cr(), hx + 70, hy - 90);
  cairo_line_to(c.cr(), hx - 70, hy - 90);
  cairo_close_path(c.cr());
  c.FillVertical(hy - 90, hy, {{0, Shade(kHair, 0.15)}, {1, kHair}});
  c.Restore();
  // Eyes (open), brows, cheeks, smile.
  for (double ex : {kEyesX + kEyeL, kEyesX + kEyeR}) {
    double ey = kEyesY + kEyeMidY;
    c.PathEllipse(ex, ey, 10, 12);
    c.Fill(Hex(0xffffff), true);
    c.Stroke(kInk, 1.8);
    c.PathEllipse(ex + 1, ey + 1, 6.5, 8);
    c.Fill(Hex(0x4a7c3a));
    c.PathCircle(ex + 1, ey + 2, 3.5);
    c.Fill(kInk);
    c.PathCircle(ex + 3, ey - 2, 2.2);
    c.Fill(Hex(0xffffff));
    cairo_move_to(c.cr(), ex - 10, ey - 19);
    cairo_curve_to(c.cr(), ex - 4, ey - 24, ex + 4, ey - 24, ex + 10, ey - 19);
    c.Stroke(Shade(kHair, -0.2), 3);
    c.PathEllipse(ex + (ex < hx ? -8 : 8), ey + 22, 9, 5);
    c.Fill(Hex(0xff8fa8, 0.45));
  }
  cairo_move_to(c.cr(), hx - 16, hy + 30);
  cairo_curve_to(c.cr(), hx - 8, hy + 42, hx + 8, hy + 42, hx + 16, hy + 30);
  cairo_close_path(c.cr());
  c.Fill(Hex(0xc2455f), true);
  c.Stroke(kInk, 2);
  c.Restore();
}

void DrawManagerRaisedArm(const Canvas& c, double elbowX, double elbowY, double wristX, double wristY,
                          double thickness) {
  const double k = thickness;
  // The shoulder sits inside the top's rounded corner, so the sleeve grows out of it.
  const double sx = 536, sy = 262;
  cairo_t* cr = c.cr();
  const Rgba sleeve = kTop, line = Shade(kTop, -0.55);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // A bare wrist under the cuff, where the hand picture takes over.
  double dx = wristX - elbowX, dy = wristY - elbowY, len = std::hypot(dx, dy);
  double ux = dx / len, uy = dy / len;
  double cuffX = wristX - ux * 14 * k, cuffY = wristY - uy * 14 * k;
  cairo_new_path(cr);
  cairo_move_to(cr, cuffX, cuffY);
  cairo_line_to(cr, wristX + ux * 4, wristY + uy * 4);
  c.Stroke(Shade(kSkin, -0.45), 21 * k);
  cairo_move_to(cr, cuffX, cuffY);
  cairo_line_to(cr, wristX + ux * 4, wristY + uy * 4);
  c.Stroke(kSkin, 17 * k);
  // The sleeve: outline, then fill, so the elbow's bend has no seam.
  cairo_new_path(cr);
  cairo_move_to(cr, sx, sy);
  cairo_line_to(cr, elbowX, elbowY);
  cairo_line_to(cr, cuffX, cuffY);
  c.Stroke(line, 32 * k);
  cairo_move_to(cr, sx, sy);
  cairo_line_to(cr, elbowX, elbowY);
  cairo_line_to(cr, cuffX, cuffY);
  c.Stroke(sleeve, 28 * k);
  // Light from the upper left along the upper arm, a fold at the elbow's inside.
  cairo_move_to(cr, sx + 4, sy - 9);
  cairo_line_to(cr, elbowX - 6, elbowY - 10);
  c.Stroke(Hex(0xffffff, 0.22), 6 * k);
  double fx = elbowX - 9, fy = elbowY - 4;
  cairo_move_to(cr, fx - 6, fy + 4);
  cairo_curve_to(cr, fx - 1, fy - 1, fx + 1, fy - 5, fx, fy - 10);
  c.Stroke(WithAlpha(line, 0.5), 2);
  // The shoulder: the top's own cloth over the sleeve's start, with the armhole's seam.
  c.Save();
  c.PathRoundedRect(382, 240, 180, 160, 60);
  cairo_clip(cr);
  c.PathEllipse(sx - 3, sy + 5, 13, 17);
  c.FillVertical(240, 400, {{0, Shade(kTop, 0.15)}, {1, kTop}});
  c.Restore();
  cairo_move_to(cr, sx + 8, sy - 18);
  cairo_curve_to(cr, sx - 4, sy - 8, sx - 6, sy + 10, sx + 2, sy + 22);
  c.Stroke(WithAlpha(line, 0.55), 1.8);
  // The cuff: a white band like the apron's.
  cairo_move_to(cr, cuffX + ux * 2, cuffY + uy * 2);
  cairo_line_to(cr, cuffX - ux * 5 * k, cuffY - uy * 5 * k);
  c.Stroke(Hex(0xd8d2c4), 30 * k);
  cairo_move_to(cr, cuffX + ux * 2, cuffY + uy * 2);
  cairo_line_to(cr, cuffX - ux * 5 * k, cuffY - uy * 5 * k);
  c.Stroke(Hex(0xfffdf6), 26 * k);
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
  {
    const double shut[] = {0.45, 0.8, 1.0};
    for (double ex : {kEyeL, kEyeR}) {
      double ey = kEyeMidY, top = ey - 13, h = 26 * shut[f];
      c.Save();
      c.PathEllipse(ex, ey, 11.5, 13.5);
      cairo_clip(c.cr());
      cairo_rectangle(c.cr(), ex - 14, top, 28, h);
      c.Fill(kSkin);
      c.Restore();
      // The lid's edge: a lash line where the lid stops.
      double ly = top + h;
      double curve = f == 2 ? 4 : 1.5;
      double half = 10.5 * std::sqrt(std::max(0.05, 1 - std::pow((ly - ey) / 13.5, 2)));
      cairo_move_to(c.cr(), ex - half, ly - (f == 2 ? 2 : 0));
      cairo_curve_to(c.cr(), ex - half / 2, ly + curve, ex + half / 2, ly + curve, ex + half,
                     ly - (f == 2 ? 2 : 0));
      c.Stroke(kInk, 2.2);
    }
  }
}

namespace {

void Hand(Canvas& c) {
  // Palm up, fingers spread, wrist at the bottom centre.
  c.PathRoundedRect(22, 64, 18, 26, 6);
  c.Fill(kSkin, true);
  c.Stroke(Shade(kSkin, -0.3), 1.5);
  c.PathEllipse(30, 52, 17, 19);
  c.Fill(kSkin, true);
  c.Stroke(Shade(kSkin, -0.3), 1.5);
  const double fingers[][3] = {{14, 20, -0.35}, {24, 12, -0.1}, {35, 12, 0.1}, {45, 20, 0.35}};
  for (const auto& f : fingers) {
    c.Save();
    cairo_translate(c.cr(), f[0], f[1] + 16);
    cairo_rotate(c.cr(), f[2]);
    c.PathRoundedRect(-4.5, -18, 9, 26, 4.5);
    c.Fill(kSkin, true);
    c.Stroke(Shade(kSkin, -0.3), 1.5);
    c.Restore();
  }
  c.Save();
  cairo_translate(c.cr(), 10, 58);
  cairo_rotate(c.cr(), -0.9);
  c.PathRoundedRect(-4.5, -14, 9, 22, 4.5);
  c.Fill(kSkin, true);
  c.Stroke(Shade(kSkin, -0.3), 1.5);
  c.Restore();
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
