// The main menu: its background, lower bar, title logo, loading bar and small effects.
//
//   LateLoad/MenuBG      1024 x 768 JPEG. Left: sky and garden where the title logo hangs
//                        (logo at (-16, -23)), the Play button at (148, 493) and a welcome
//                        plaque behind the texts at (216, 627) / (216, 654) and the
//                        change-player link at (101, 676). Right: the boutique's shop front,
//                        with a calm wall strip under the loading bar at (604, 652).
//   Menu/MenuLowerBar    1024 x 49, shown at y 719; buttons sit at its y + 8
//   Menu/SplashLogo      560 x 400 hanging sign; SplashLogoSpin 584 x 460 is its spinning
//                        version (24 and 60 px larger, so both share one centre with the
//                        spin offset (-12, -30))
//   Menu/LoadingBarBG    400 x 64 at (604, 652); LoadingBarFill 356 x 20 at +22, +22;
//                        LoadingBarGlass 356 x 20 at +23, +22; LoadingBarText 174 x 40
//                        (1 x 2: "Loading...", "Click Play!") at +113, +22
//   Menu/Win8Notice      360 x 84 at (38, 390)
//   Menu/MenuButterfly1/2  4 x 1 frames of 48 x 40 (wing beat)
#include <cmath>

#include "FrontEnd.h"
#include "StoryProps.h"
#include "UiJobs.h"
#include "UiStyle.h"

namespace artgen {
namespace {

using namespace ui;
using story::Bloom;

// Each puff is an x offset, y offset and radius, all multiplied by s. The six circles share one
// path and one fill, so a half-transparent cloud does not get darker where puffs overlap. At s = 1
// the shape reaches from x - 42 to x + 106, so (x, y) is not its centre.
void Cloud(const Canvas& c, double x, double y, double s, double alpha) {
  const double puffs[][3] = {{0, 0, 26},  {28, -12, 30}, {60, -4, 26},
                             {86, 6, 20}, {-24, 8, 18},  {44, 10, 24}};
  for (const auto& p : puffs) c.PathCircle(x + p[0] * s, y + p[1] * s, p[2] * s);
  c.Fill(Hex(0xffffff, alpha));
}

// Later pieces cover earlier ones here, so the order of the blocks matters. The wall ends at y 630
// and the door at 620, and both rely on PavementAndPlaque running afterwards to cover them from y
// 600 down.
void ShopFront(const Canvas& c) {
  // Building.
  Box wall{560, 70, 464, 560};
  // The extra 30 pixels push the right-hand corners and outline past the canvas edge at 1024, so
  // the building seems to go on beyond the picture.
  c.PathRoundedRect(wall.x, wall.y, wall.w + 30, wall.h, 18);
  // The trailing true keeps the path after filling, so the Stroke below can outline the same
  // shape. Without it there would be no path left to stroke.
  c.FillVertical(wall.y, wall.y + wall.h, {{0, Hex(0xfbe3ec)}, {1, Hex(0xf2c6d6)}}, true);
  c.Stroke(Hex(0x9c4d76), 4);
  // Brick hints.
  Rng rng(7);
  // The bricks are scattered before the board, awning, window and door are painted, so those
  // simply cover the ones that fall behind them.
  for (int i = 0; i < 60; ++i) {
    double x = rng.Uniform(575, 1010), y = rng.Uniform(90, 600);
    c.PathRoundedRect(x, y, 26, 11, 3);
    c.Fill(Hex(0xe7a9c0, 0.45));
  }
  // Name board.
  Box board{600, 96, 390, 70};
  c.SoftShadow(board, 16, 6, Hex(0x000000, 0.2));
  c.PathRoundedRect(board, 16);
  c.FillVertical(board.y, board.y + board.h, {{0, Hex(0x7b3a6a)}, {1, Hex(0x5b2352)}}, true);
  c.Stroke(Hex(0xffd36b), 3);
  TextStyle sign = TitleText(40);
  sign.family = "DejaVu Serif";
  sign.italic = true;
  sign.color = Hex(0xffe9a8);
  sign.outlineColor = Hex(0x3a1434);
  c.Text("Flowers & Bouquets", board.Inset(10), sign);
  // Awning with scalloped edge.
  double ay = 182, ah = 70;
  for (int i = 0; i < 10; ++i) {
    // Ten stripes of 44 fill the 440 pixels from 584 to the right edge at 1024. Each scallop's
    // radius is half a stripe, so its lower half hangs to y 274 and meets its neighbours exactly.
    double x = 584 + i * 44;
    c.PathPolygon({{x, ay}, {x + 44, ay}, {x + 44, ay + ah}, {x, ay + ah}});
    c.Fill(i % 2 ? Hex(0xffffff) : kRose);
    c.PathCircle(x + 22, ay + ah, 22);
    c.Fill(i % 2 ? Hex(0xffffff) : kRose);
  }
  // A raw cairo call adds to the current path. This works because the last Fill in the loop did
  // not keep its path.
  cairo_rectangle(c.cr(), 584, ay, 440, 12);
  c.Fill(Hex(0x9c2f62));
  // Shop window with flowers inside.
  Box win{604, 290, 270, 230};
  c.PathRoundedRect(win, 14);
  c.FillVertical(win.y, win.y + win.h, {{0, Hex(0xd8f1ff)}, {1, Hex(0xa9d6f0)}}, true);
  // The wide white stroke keeps the path and the narrow dark one runs along its middle, leaving a
  // white frame on both sides of the line. Swapping them would hide the dark line.
  c.Stroke(Hex(0xffffff), 10, true);
  c.Stroke(Hex(0x9c4d76), 3);
  cairo_rectangle(c.cr(), win.x + 8, win.y + 160, win.w - 16, 14);
  c.Fill(Hex(0xc98a5a));
  // On the shelf: a bouquet and vases of tulips, sunflowers, roses and bluebells; hanging
  // baskets above.
  story::DrawBouquet(c, win.x + 40, win.y + 118, 0.48, -0.1);
  // These two arrays are read with the same index, so a flower and its colour must stay at the
  // same position in both.
  const Bloom inside[] = {Bloom::Tulip, Bloom::Sunflower, Bloom::Rose, Bloom::Bell};
  const uint32_t petals[] = {0xec5b93, 0xffc93c, 0xd6336c, 0x8a6ae8};
  for (int i = 0; i < 4; ++i) {
    // The vases stand on the shelf top at y 450, centred at x 696, 742, 788 and 834. The last one
    // ends at 847, inside the window's right edge at 874.
    double vx = win.x + 92 + i * 46.0, vb = win.y + 160;
    for (int k = -1; k <= 1; ++k)
      story::DrawStemFlower(c, inside[i], vx + k * 8, vb - 20, 44 + (k == 0) * 10, 11, Hex(petals[i]), k * 0.12);
    // The vase is painted over its flowers, and at 85% opacity it still lets the stems show
    // faintly through.
    c.PathRoundedRect(vx - 13, vb - 26, 26, 26, 6);
    c.FillVertical(vb - 26, vb, {{0, Hex(0xffffff, 0.85)}, {1, Hex(0xbfe6ff, 0.85)}}, true);
    c.Stroke(Hex(0x5a8ab0), 1.6);
  }
  for (int i = 0; i < 3; ++i) {
    double hx = win.x + 55 + i * 80.0, hy = win.y + 40;
    cairo_move_to(c.cr(), hx, win.y);
    cairo_line_to(c.cr(), hx, hy);
    c.Stroke(Hex(0x7a5234), 1.5);
    for (int k = -1; k <= 1; ++k)
      story::DrawBloom(c, i == 1 ? Bloom::Blossom : Bloom::Daisy, hx + k * 13, hy + 4 - (k == 0) * 6, 10,
                       i == 1 ? kRoseLight : Hex(0xffffff));
    c.PathPolygon({{hx - 18, hy + 6}, {hx + 18, hy + 6}, {hx + 12, hy + 20}, {hx - 12, hy + 20}});
    c.Fill(Hex(0xc98a5a), true);
    c.Stroke(Hex(0x6b3a1c), 1.6);
  }
  // Glass shine.
  c.PathPolygon({{win.x + 30, win.y + 10},
                 {win.x + 80, win.y + 10},
                 {win.x + 20, win.y + 150},
                 {win.x + 10, win.y + 110}});
  c.Fill(Hex(0xffffff, 0.35));
  // Door.
  Box door{900, 300, 110, 300};
  c.PathRoundedRect(door.x, door.y, door.w, door.h + 20, 50);
  c.FillVertical(door.y, door.y + door.h, {{0, Hex(0x9be36b)}, {1, Hex(0x3f9a45)}}, true);
  c.Stroke(Hex(0x1d5e28), 4);
  c.PathRoundedRect(door.x + 18, door.y + 24, door.w - 36, 110, 34);
  c.Fill(Hex(0xd8f1ff), true);
  c.Stroke(Hex(0x1d5e28), 3);
  c.PathCircle(door.x + 18, door.y + 170, 6);
  c.Fill(kSun);
  c.Text("OPEN", {door.x + 20, door.y + 190, door.w - 40, 30}, TitleText(18));
  // Flower crates on the pavement.
  for (int i = 0; i < 3; ++i) {
    // The crates start at x 600, 695 and 790, so the last ends at 874, before the door at 900.
    // Their bottom is y 592, just above the pavement that is painted later from 600.
    Box crate{600 + i * 95.0, 548, 84, 44};
    const Bloom f[] = {Bloom::Tulip, Bloom::Daisy, Bloom::Rose};
    const uint32_t fc[] = {0xec5b93, 0xffffff, 0xd6336c};
    // Adding i shifts the sequence from crate to crate: crate 1 holds daisy, rose, tulip, daisy.
    // The tilt runs from -0.12 to 0.12, so the bunch fans out evenly.
    for (int k = 0; k < 4; ++k)
      story::DrawStemFlower(c, f[(i + k) % 3], crate.x + 12 + k * 20.0, crate.y + 10, 36 + (k % 2) * 6, 10,
                            Hex(fc[(i + k) % 3]), (k - 1.5) * 0.08);
    c.PathRoundedRect(crate, 6);
    c.FillVertical(crate.y, crate.y + crate.h, {{0, Hex(0xd9965e)}, {1, Hex(0xa9663a)}}, true);
    c.Stroke(Hex(0x6b3a1c), 2.5);
}
}

void Garden(const Canvas& c) {
  // Hills and a tree on the left behind the logo and buttons.
  c.PathPolygon({{0, 470}, {200, 430}, {420, 455}, {600, 440}, {600, 768}, {0, 768}});
  c.FillVertical(430, 768, {{0, Hex(0x9be36b)}, {1, Hex(0x4fa848)}});
  c.Save();
  // This nearer hill is painted over the first one, so only a band of the far hill stays visible
  // above its curve. Both run down to 768, and the pavement later hides them below 600.
  cairo_move_to(c.cr(), 0, 520);
  cairo_curve_to(c.cr(), 150, 480, 330, 540, 600, 500);
  cairo_line_to(c.cr(), 600, 768);
  cairo_line_to(c.cr(), 0, 768);
  cairo_close_path(c.cr());
  c.FillVertical(480, 768, {{0, Hex(0x7fd35a)}, {1, Hex(0x3f9a45)}});
  c.Restore();
  Rng rng(11);
  const Bloom flowers[] = {Bloom::Daisy, Bloom::Tulip, Bloom::Blossom, Bloom::Sunflower, Bloom::Rose};
  const uint32_t petals[] = {0xffffff, 0xec5b93, 0xffa3c6, 0xffc93c, 0xd6336c};
  for (int i = 0; i < 30; ++i) {
    // The numbers are drawn in a fixed order of x, y and size, then the tilt. Adding or removing a
    // draw changes all flowers after it, not just the current one.
    double x = rng.Uniform(0, 580), y = rng.Uniform(505, 590), s = rng.Uniform(20, 32);
    // The replacement draws one more number, so changing these limits also rearranges the later
    // flowers. In the middle columns y moves from 505..590 up to 455..490.
    if (x > 120 && x < 470 && y > 480) y = rng.Uniform(455, 490);  // keep clear of the Play button
    story::DrawStemFlower(c, flowers[i % 5], x + s / 2, y + s, s * 0.9, s * 0.32, Hex(petals[i % 5]),
                          rng.Uniform(-0.1, 0.1));
  }
}

void PavementAndPlaque(const Canvas& c) {
  // Pavement.
  cairo_rectangle(c.cr(), 0, 600, 1024, 168);
  c.FillVertical(600, 768, {{0, Hex(0xe9d3b8)}, {1, Hex(0xc9ab8a)}});
  for (int row = 0; row < 6; ++row)
    for (int i = 0; i < 24; ++i) {
      // Odd rows start at -29, half a slab to the left, which staggers the joints. Rows are 27
      // apart and slabs 23 high, leaving 4 pixel gaps, as do the 2 pixels trimmed from each side.
      double w = 58, x = i * w - (row % 2) * 29, y = 606 + row * 27;
      c.PathRoundedRect(x + 2, y, w - 4, 23, 7);
      c.Fill(Hex(0xfff0dc, 0.45));
    }
  // Welcome plaque behind the player's name and the change-player link.
  Box plaque{88, 604, 390, 108};
  // The plaque ends at y 712, which leaves 7 pixels before the lower bar shown at 719.
  c.SoftShadow(plaque, 22, 8, Hex(0x000000, 0.25));
  c.PathRoundedRect(plaque, 22);
  c.FillVertical(plaque.y, plaque.y + plaque.h, {{0, Hex(0x8a4a7c)}, {1, Hex(0x5b2352)}}, true);
  c.Stroke(Hex(0xffd36b), 3);
  story::DrawStemFlower(c, Bloom::Tulip, 124, 674, 40, 15, kRoseLight, -0.08);
  story::DrawStemFlower(c, Bloom::Tulip, 140, 676, 30, 12, Hex(0xffffff), 0.1);
  // Calm strip behind the loading bar.
  Box strip{596, 644, 416, 80};
  // The strip is the loading bar's 400 x 64 rectangle at (604, 652) grown by 8 pixels on each
  // side. If the bar moves, this box has to move with it.
  c.PathRoundedRect(strip, 24);
  c.Fill(Hex(0x5b2352, 0.35));
}

// The picture is saved as JPEG, which has no alpha, so the first polygon covers the whole canvas.
// The rest goes from back to front: the hills hide the foot of the lowest cloud, which reaches y
// 460 where the hill top is near 441.
void MenuBackground(Canvas& c) {
  c.PathPolygon({{0, 0}, {1024, 0}, {1024, 768}, {0, 768}});
  c.FillVertical(0, 520, {{0, Hex(0x7cc8f4)}, {0.7, Hex(0xc9ecff)}, {1, Hex(0xffe6cc)}});
  // The gradient runs from radius 20 to 120 but the circle stops at 60, which is 0.4 of the way.
  // The sun therefore ends in a visible edge at about 0.68 opacity instead of fading out.
  c.PathCircle(470, 120, 60);
  c.FillRadial(470, 120, 20, 120, {{0, Hex(0xfff6b0)}, {0.5, Hex(0xffe27a, 0.6)}, {1, Hex(0xffe27a, 0)}});
  Cloud(c, 90, 420, 1.2, 0.85);
  Cloud(c, 420, 300, 0.9, 0.7);
  Cloud(c, 300, 70, 0.8, 0.6);
  Garden(c);
  ShopFront(c);
  PavementAndPlaque(c);
}

void LowerBar(Canvas& c) {
  // The body starts at y 8. Above it only the upper halves of the trim circles are painted, so the
  // menu shows between them.
  c.PathPolygon({{0, 8}, {1024, 8}, {1024, 49}, {0, 49}});
  c.FillVertical(8, 49, {{0, Hex(0x8a3a78)}, {1, Hex(0x4a1a42)}});
  // Scalloped top trim.
  for (int i = 0; i < 33; ++i) {
    c.PathCircle(i * 32 + 16, 9, 9);
    c.Fill(i % 2 ? kRoseLight : Hex(0xffffff));
  }
  // The gold line goes on last, so it crosses the trim circles and hides the body's upper edge.
  cairo_rectangle(c.cr(), 0, 8, 1024, 3);
  c.Fill(Hex(0xffd36b));
}

// The ropes are painted before the board and the pegs after it. The board hides the last 30 pixels
// of each rope, and the pegs at the same x make it look fastened there.
void DrawSign(const Canvas& c, const Box& b) {
  // Ropes up to the top edge.
  for (double x : {b.x + 90, b.x + b.w - 90}) {
    cairo_move_to(c.cr(), x, 0);
    cairo_line_to(c.cr(), x, b.y + 30);
    c.Stroke(Hex(0x7a5234), 6, true);
    c.Stroke(Hex(0xc9a06a), 3);
  }
  c.SoftShadow(b, 40, 10, Hex(0x000000, 0.3));
  c.PathRoundedRect(b, 40);
  c.FillVertical(b.y, b.y + b.h, {{0, Hex(0xfffaf0)}, {1, Hex(0xffe4c4)}}, true);
  c.Stroke(kPlum, 6);
  c.PathRoundedRect(b.Inset(12), 30);
  c.Stroke(kRoseLight, 4);
  for (double x : {b.x + 90, b.x + b.w - 90}) {
    c.PathCircle(x, b.y + 30, 9);
    c.Fill(Hex(0xc9a06a), true);
    c.Stroke(Hex(0x7a5234), 2.5);
  }
  DrawTitleLettering(c, "Karvo!", {b.x + 20, b.y + 40, b.w - 40, b.h * 0.6}, 150, 9);
  // The pill is placed from the bottom of the board and the lettering from the top. For the 320
  // high board the lettering box ends at y 292 and the pill starts at 288, so a change of height
  // shifts them against each other.
  DrawSubtitlePill(c, "Flower Boutique", {b.x + 90, b.y + b.h - 92, b.w - 180, 52});
  story::DrawBloom(c, Bloom::Blossom, b.x + 40, b.y + b.h - 56, 40, kRoseLight);
  story::DrawBloom(c, Bloom::Blossom, b.x + 82, b.y + b.h - 28, 22, Hex(0xffffff));
  story::DrawStemFlower(c, Bloom::Tulip, b.x + b.w - 40, b.y + b.h - 6, 80, 26, kRose, -0.1);
  story::DrawBloom(c, Bloom::Daisy, b.x + b.w - 78, b.y + 64, 26, Hex(0xffffff));
}

// The sign is centred across the 560 wide canvas, with 60 pixels above for the ropes and 20 below
// for the shadow.
void SplashLogo(Canvas& c) { DrawSign(c, {40, 60, 480, 320}); }

void SplashLogoSpin(Canvas& c) {
  // A round badge in the logo's colours with a whirl, since it spins and grows in.
  double cx = c.width() / 2.0, cy = c.height() / 2.0, r = 222;
  // With a 460 high canvas, radius 222 leaves 8 pixels at top and bottom, enough for the outer 3
  // pixels of the outline.
  c.PathCircle(cx, cy, r);
  c.FillRadial(cx, cy, 0, r, {{0, Hex(0xfffaf0)}, {0.75, Hex(0xffe4c4)}, {1, Hex(0xffc6dc)}}, true);
  c.Stroke(kPlum, 6);
  for (int i = 0; i < 12; ++i) {
    double a0 = i * M_PI / 6;
    // cairo_arc draws a line from the current point to the start of the arc if there is such a
    // point. Starting a new sub-path rules that out.
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), cx, cy, r - 20, a0, a0 + 0.32);
    c.Stroke(WithAlpha(kRose, 0.55), 8);
  }
  TextStyle t = TitleText(120);
  t.family = "DejaVu Serif";
  t.italic = true;
  t.outline = 8;
  t.outlineColor = kPlum;
  // The faint copies are turned by -0.27, -0.18 and -0.09 radians about the badge centre, the
  // farthest first, and the sharp lettering covers them last. Save and Restore keep the turns from
  // adding up.
  for (int k = 3; k >= 1; --k) {
    c.Save();
    cairo_translate(c.cr(), cx, cy);
    cairo_rotate(c.cr(), -k * 0.09);
    cairo_translate(c.cr(), -cx, -cy);
    TextStyle tk = t;
    tk.color = WithAlpha(t.color, 0.25);
    tk.outlineColor = WithAlpha(kPlum, 0.25);
    c.Text("Karvo!", {cx - 200, cy - 80, 400, 160}, tk);
    c.Restore();
  }
  DrawTitleLettering(c, "Karvo!", {cx - 200, cy - 80, 400, 160}, 120, 8);
}

void LoadingBarBG(Canvas& c) {
  Box b{3, 3, 394, 58};
  c.SoftShadow(b, 29, 3, Hex(0x000000, 0.3));
  c.PathRoundedRect(b, 29);
  c.FillVertical(b.y, b.y + b.h, {{0, Hex(0x9c4d8a)}, {1, Hex(0x5b2352)}}, true);
  c.Stroke(Hex(0xffd36b), 3);
  // The trough the fill runs in.
  c.PathRoundedRect(20, 20, 360, 24, 12);
  // The trough is 360 x 24 at (20, 20), which leaves a 2 pixel rim round the 356 x 20 fill placed
  // at (22, 22).
  c.Fill(Hex(0x2a0f28, 0.85), true);
  c.Stroke(Hex(0xffffff, 0.25), 1.5);
  story::DrawBloom(c, Bloom::Blossom, 15, 25, 15, kRoseLight);
  story::DrawBloom(c, Bloom::Daisy, 385, 37, 13, Hex(0xffffff));
}

void LoadingBarFill(Canvas& c) {
  c.PathRoundedRect(0, 0, 356, 20, 10);
  c.FillLinear(0, 0, 356, 0, {{0, Hex(0xec5b93)}, {0.5, Hex(0xffa3c6)}, {1, Hex(0xffd36b)}});
  // Diagonal candy stripes.
  c.Save();
  // The gradient fill used up the path, so the outline is built again as a clip. It trims the
  // slanted stripes to the rounded ends, and Restore lifts it.
  c.PathRoundedRect(0, 0, 356, 20, 10);
  cairo_clip(c.cr());
  for (int x = -20; x < 380; x += 22) {
    // x is an int, and braces do not allow a non-constant int to narrow to double, so adding 0.0
    // or 10.0 makes the value a double.
    c.PathPolygon({{x + 0.0, 20}, {x + 10.0, 20}, {x + 20.0, 0}, {x + 10.0, 0}});
    c.Fill(Hex(0xffffff, 0.18));
  }
  c.Restore();
}

void LoadingBarGlass(Canvas& c) {
  c.PathRoundedRect(4, 2, 348, 7, 3.5);
  c.FillVertical(2, 9, {{0, Hex(0xffffff, 0.6)}, {1, Hex(0xffffff, 0.1)}});
  // The half pixel inset puts the 1 pixel stroke exactly on the outermost row of pixels, where it
  // stays crisp and is not cut off.
  c.PathRoundedRect(0.5, 0.5, 355, 19, 9.5);
  c.Stroke(Hex(0xffffff, 0.35), 1);
}

void LoadingBarText(Canvas& c) {
  c.Tiles(1, 2, [&](int f, const Box& cell) {
    TextStyle t = TitleText(18);
    t.outline = 2.4;
    c.Text(f == 0 ? "Loading..." : "Click Play!", cell, t);
  });
}

void Win8Notice(Canvas& c) {
  Box b{2, 2, 356, 80};
  c.PathRoundedRect(b, 14);
  c.Fill(Hex(0xfff6e8, 0.95), true);
  c.Stroke(kPlum, 2.5);
  // a light bulb
  c.PathCircle(30, 34, 13);
  c.FillRadial(26, 30, 1, 14, {{0, Hex(0xfffbe0)}, {1, kSun}}, true);
  c.Stroke(Hex(0xb7791f), 2);
  c.PathRoundedRect(24, 46, 12, 10, 2);
  c.Fill(Hex(0xa9a3ab), true);
  c.Stroke(Hex(0x5a5a6a), 1.5);
  for (int i = 0; i < 5; ++i) {
    // Since y grows downwards, angles from 1.1 to 1.9 pi fan over the top of the bulb. The middle
    // ray, at 1.5 pi, runs from (30, 17) to (30, 12). The rays are collected in one path and
    // stroked together after the loop.
    double a = M_PI * (1.1 + i * 0.2);
    cairo_move_to(c.cr(), 30 + std::cos(a) * 17, 34 + std::sin(a) * 17);
    cairo_line_to(c.cr(), 30 + std::cos(a) * 22, 34 + std::sin(a) * 22);
  }
  c.Stroke(kSun, 2.2);
  TextStyle t = LabelText(15);
  t.wrap = true;
  t.align = Align::Left;
  c.Text("If the game runs slowly, try windowed mode in Options.", {58, 8, 290, 66}, t);
}

void Butterfly(Canvas& c, Rgba wing, Rgba spot) {
  c.Tiles(4, 1, [&](int f, const Box& cell) {
    // The fourth frame repeats the second, so a loop goes open, half, nearly closed, half and back
    // to open without a jump.
    const double open[] = {1.0, 0.62, 0.22, 0.62};  // wing spread per frame
    double s = open[f], cx = cell.cx(), cy = cell.cy();
    for (int side : {-1, 1}) {
      c.Save();
      cairo_translate(c.cr(), cx, cy);
      // A side of -1 mirrors the wing drawn on the right. The spread must stay above 0, because
      // cairo rejects a scale of zero and the drawing context would then stop working.
      cairo_scale(c.cr(), side * s, 1);
      c.PathEllipse(10, -7, 11, 10);
      c.PathEllipse(8, 8, 8, 7);
      c.Fill(wing, true);
      c.Stroke(Shade(wing, -0.5), 1.5);
      c.PathCircle(11, -8, 3.5);
      c.Fill(spot);
      c.Restore();
    }
    c.PathEllipse(cx, cy, 2.5, 11);
    c.Fill(Hex(0x3a1434));
    cairo_move_to(c.cr(), cx, cy - 10);
    cairo_line_to(c.cr(), cx - 5, cy - 17);
    cairo_move_to(c.cr(), cx, cy - 10);
    cairo_line_to(c.cr(), cx + 5, cy - 17);
    c.Stroke(Hex(0x3a1434), 1.2);
  });
}

}  // namespace

// The sizes here must match the coordinates fixed in the drawing functions. Only the background is
// a JPEG: pictures such as the lower bar leave parts of their canvas unpainted and need
// transparency.
void AddMenuJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  AddPicture(jobs, out, "LateLoad", "MenuBG", 1024, 768, MenuBackground, FileKind::Jpeg);
  AddPicture(jobs, out, "Menu", "MenuLowerBar", 1024, 49, LowerBar);
  AddPicture(jobs, out, "Menu", "SplashLogo", 560, 400, SplashLogo);
  AddPicture(jobs, out, "Menu", "SplashLogoSpin", 584, 460, SplashLogoSpin);
  AddPicture(jobs, out, "Menu", "LoadingBarBG", 400, 64, LoadingBarBG);
  AddPicture(jobs, out, "Menu", "LoadingBarFill", 356, 20, LoadingBarFill);
  AddPicture(jobs, out, "Menu", "LoadingBarGlass", 356, 20, LoadingBarGlass);
  AddPicture(jobs, out, "Menu", "LoadingBarText", 174, 40, LoadingBarText);
  AddPicture(jobs, out, "Menu", "Win8Notice", 360, 84, Win8Notice);
  AddPicture(jobs, out, "Menu", "MenuButterfly1", 48 * 4, 40,
             [](Canvas& c) { Butterfly(c, Hex(0xffa3c6), Hex(0xffffff)); });
  AddPicture(jobs, out, "Menu", "MenuButterfly2", 48 * 4, 40,
             [](Canvas& c) { Butterfly(c, Hex(0x9fdcff), Hex(0xffd36b)); });
  // Specks of dust in the light (three sizes), drawn additively over the menu and the maps; in
  // the main set, since the maps outlive the menu's folder.
  AddPicture(jobs, out, "", "ScreenDustEffect", 24 * 3, 24, [](Canvas& c) {
    c.Tiles(3, 1, [&](int f, const Box& cell) {
      // The radii are 4, 7.5 and 11, so the largest speck still fits the 12 pixel half-width of
      // its cell. The last stop has no opacity, so no rim shows when the specks are added to the
      // picture below.
      const double r = 4 + 3.5 * f;
      c.PathCircle(cell.cx(), cell.cy(), r);
      c.FillRadial(cell.cx(), cell.cy(), 0, r,
                   {{0, Hex(0xffffff, 0.95)}, {0.35, Hex(0xfff4d8, 0.55)}, {1, Hex(0xfff4d8, 0)}});
    });
  });
}

}  // namespace artgen
