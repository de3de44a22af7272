// The moving decoration of the city map: traffic, the zeppelin, clouds, lights, the shoppers'
// purchase badges, the fireworks' confetti and each city's own animations.
//
//   CityCar1..5          6 x 4 frames of 48 x 48: a row per heading (right, down, left, up), six
//                        frames of the car on the move along it (taxi, red hatchback, blue van,
//                        green estate, white delivery van)
//   CityZeppelin         1 x 8 frames of 200 x 80: the zeppelin facing right, a banner in the
//                        heroine's colours, its propeller turning
//   ZeppelinDustEffect   3 x 1 frames of 24 x 24: an exhaust puff growing and fading
//   CityLight            2 x 1 frames of 128 x 128: a soft white glow and a warm one
//   BoutiqueShoppersCircle 2 x 1 frames of 56 x 56: purchase badges, the heroine's chain and the
//                        rival's
//   Confetti             3 x 2 frames of 16 x 16: confetti pieces and little stars
//   CityClouds           2 x 1 frames of 320 x 160: soft see-through clouds
//   Cities/<n>/City<n>Effect<k>  a row of 1 to 4 frames (kEffectFrames; frame sizes in
//                        CityEffectFrame, CityMaps.cpp), placed by the city's decoration table:
//                        k = 1, 2 the city's animations, k = 3 its winter layer; in the city's
//                        own folder, which is loaded while that city is chosen
// The others are in the Images folder itself, with the city map's panels and boutiques.
#include <cmath>

#include "CityMaps.h"
#include "UiJobs.h"
#include "UiStyle.h"

namespace artgen {
namespace {

using namespace ui;

// Draws the city map's animated sprite sheets and queues them as picture jobs. AddCityDecorJobs
// registers the sheets with their pixel sizes; when a job runs, its function splits the canvas
// with Tiles and draws one frame per cell in coordinates that start at the cell's corner. City
// effects take one more step: EffectOf picks the drawing from city and effect number, and the job
// hands it a phase from 0 to 3 instead of the raw frame number. The drawings share no changing
// state, and random placement comes from locally seeded generators. Within a frame, later shapes
// cover earlier ones, and a fill that preserves its path is followed by a stroke of the same
// outline.
constexpr double kPi = 3.14159265358979;
// Near-black used for outlines on the cars, zeppelin, boats and other props, so a change here
// shifts the look of many sheets at once.
const Rgba kInk = Hex(0x2a2226);
const Rgba kNavy = Hex(0x2a3450);

// ---- cars ---------------------------------------------------------------------------------------

struct CarLook {
  // Base colour; CarRight derives the lighter upper edge, darker lower edge and roof from it with
  // Shade.
  Rgba body;
  // Pixels before rotation: length runs along the heading, width across it. With the shadow's 2
  // pixel shift, a length of 42 reaches 23 pixels from the centre, just inside the 24 that a 48
  // pixel cell allows.
  double length, width;
  // Selects shape details as well as size: 2 and 4 get squarer corners and a windscreen nearer the
  // nose, and 4 replaces the roof with a cargo box.
  int kind;  // 0 taxi, 1 hatchback, 2 van, 3 estate, 4 delivery van
};

// A car heading right, centred on the origin.
void CarRight(const Canvas& c, const CarLook& k) {
  // Coordinates have the nose at +l/2 and the tail at -l/2. The caller supplies position and
  // heading through the cairo transform, so nothing here may assume a place in the cell.
  double l = k.length, w = k.width;
  c.PathRoundedRect(-l / 2 + 2, -w / 2 + 3, l, w, 6);
  c.Fill(Hex(0x000000, 0.25));
  c.PathRoundedRect(-l / 2, -w / 2, l, w, k.kind == 2 || k.kind == 4 ? 4 : 7);
  // The gradient runs across the car, and the path is preserved so that the ink stroke follows
  // exactly the same body shape.
  c.FillLinear(0, -w / 2, 0, w / 2, {{0, Shade(k.body, 0.25)}, {0.5, k.body}, {1, Shade(k.body, -0.2)}},
               true);
  c.Stroke(kInk, 1.3);
  // Windscreen, roof and rear window.
  double front = l / 2 - (k.kind == 2 || k.kind == 4 ? 8 : 12);
  c.PathRoundedRect(front - 7, -w / 2 + 3, 7, w - 6, 2);
  c.Fill(Hex(0x3a5a7a, 0.9));
  if (k.kind == 4) {  // box body of the delivery van with the chain's flower
    // Drawn after the windscreen on purpose of overlap: for length 42 the box spans x -19 to 9 and
    // the glass 6 to 13, so the box covers the rear 3 pixels of the glass.
    c.PathRoundedRect(-l / 2 + 2, -w / 2 + 2, l - 14, w - 4, 3);
    c.Fill(Hex(0xfafafa), true);
    c.Stroke(Hex(0x000000, 0.3), 1);
    for (int i = 0; i < 5; ++i) {
      // Five petals sit 72 degrees apart on a circle of radius 3.5 around (-6, 0); the centre dot
      // comes afterwards so that it covers their inner edges.
      double a = i * 2 * kPi / 5;
      c.PathCircle(-6 + std::cos(a) * 3.5, std::sin(a) * 3.5, 2.6);
      c.Fill(kRose);
    }
    c.PathCircle(-6, 0, 2);
    c.Fill(kSun);
    // Kind 4 ends here, so the roof, rear window and lamps further down are drawn for kinds 0 to 3
    // only.
    return;
  }
  double roofL = k.kind == 2 ? l - 18 : k.kind == 3 ? l * 0.55 : l * 0.42;
  double roofX = front - 8 - roofL;
  c.PathRoundedRect(roofX, -w / 2 + 3, roofL, w - 6, 3);
  c.Fill(Shade(k.body, 0.12), true);
  c.Stroke(Hex(0x000000, 0.25), 1);
  c.PathRoundedRect(roofX - 5, -w / 2 + 3.5, 5, w - 7, 2);
  c.Fill(Hex(0x3a5a7a, 0.8));
  if (k.kind == 0) {  // the taxi's roof sign and checker stripe
    c.PathRoundedRect(roofX + roofL / 2 - 3, -5, 6, 10, 2);
    c.Fill(Hex(0xffffff), true);
    c.Stroke(kInk, 0.8);
    for (int i = 0; i < 6; ++i) {
      // Six dark squares, 2.5 wide at a pitch of 5, leave equal gaps of body colour. For the 38
      // pixel taxi they start at x = -15 and the last ends at 12.5.
      cairo_rectangle(c.cr(), -l / 2 + 4 + i * 5, w / 2 - 3, 2.5, 2);
      c.Fill(kInk);
    }
  }
  if (k.kind == 3) {  // roof rails
    for (double y : {-w / 2 + 4.5, w / 2 - 4.5}) {
      // Both rails are collected as separate segments of one path, which the single stroke after
      // the loop draws together.
      cairo_move_to(c.cr(), roofX + 2, y);
      cairo_line_to(c.cr(), roofX + roofL - 2, y);
    }
    c.Stroke(Hex(0x2a2a2a), 1);
  }
  // Lights.
  for (double y : {-w / 2 + 3, w / 2 - 3}) {
    // Headlamps lie just inside the nose and tail lamps flush with the rear edge, which is what
    // makes the heading readable in a small frame.
    c.PathCircle(l / 2 - 2, y, 1.8);
    c.Fill(Hex(0xfff6c0));
    cairo_rectangle(c.cr(), -l / 2, y - 1.5, 2, 3);
    c.Fill(Hex(0xe0302a));
  }
}

// A row per heading (right, down, left, up); along each row six frames of the car on the move:
// the body rocks on its springs and the light slides over the roof.
void CarSheet(Canvas& c, const CarLook& k) {
  c.Tiles(6, 4, [&](int f, const Box& cell) {
    // Frames count along the rows, so the quotient is the heading and the remainder the step:
    // frame 8 is heading 1, step 2, the third picture of the car driving down.
    const int heading = f / 6, step = f % 6;
    c.Save();
    cairo_translate(c.cr(), cell.cx(), cell.cy());
    // With y pointing down, a positive cairo angle turns clockwise, so quarter turns give right,
    // down, left and up in that order.
    cairo_rotate(c.cr(), heading * kPi / 2);
    // Applied after the rotation, so the shift is across the car whatever its heading. The offsets
    // run 0, 0.6, -0.6 and repeat, giving two rocking cycles in six frames.
    cairo_translate(c.cr(), 0, (step % 3 == 1) ? 0.6 : (step % 3 == 2) ? -0.6 : 0);
    CarRight(c, k);
    // The gleam travels from tail to nose, keeping 5 pixels clear of both ends. For length 38 it
    // moves from -14 to 14 in steps of 5.6.
    const double x = -k.length / 2 + 5 + step * (k.length - 10) / 5.0;
    c.PathRoundedRect(x - 1.5, -k.width / 2 + 3, 3, k.width - 6, 1.5);
    c.Fill(Hex(0xffffff, 0.32));
    c.Restore();
  });
}

// ---- zeppelin, puffs, glow, badges, confetti, clouds -------------------------------------------

void ZeppelinFrame(const Canvas& c, int f);

// Eight frames, one under the other: the propeller turns, the gondola's lights flicker.
void Zeppelin(Canvas& c) {
  // The cell box is ignored because ZeppelinFrame uses fixed coordinates made for a 200 x 80 cell;
  // changing the sheet's size means changing those numbers too.
  c.Tiles(1, 8, [&](int f, const Box&) { ZeppelinFrame(c, f); });
}

// Builds the airship from back to front: fins, hull, seams, banner, gondola, bulbs, propeller. The
// frame number affects only the gondola lights, the bulbs and the propeller, so the body stays
// still through the cycle.
void ZeppelinFrame(const Canvas& c, int f) {
  double cx = 104, cy = 36;
  // Fins at the tail (left).
  c.PathPolygon({{28, cy}, {6, cy - 26}, {22, cy - 26}, {46, cy - 6}});
  // The fins come before the hull so that its ellipse hides their roots.
  c.Fill(kRose, true);
  c.Stroke(kInk, 1.5);
  c.PathPolygon({{28, cy}, {6, cy + 26}, {22, cy + 26}, {46, cy + 6}});
  c.Fill(kRose, true);
  c.Stroke(kInk, 1.5);
  c.PathEllipse(cx, cy, 86, 28);
  c.FillLinear(0, cy - 28, 0, cy + 28, {{0, Hex(0xf4f6fa)}, {0.45, Hex(0xc8ced8)}, {1, Hex(0x7a8494)}}, true);
  c.Stroke(kInk, 1.8);
  for (double x : {60.0, 90.0, 120.0, 150.0}) {
    // Half the hull's height at x, from the ellipse equation, so the seams end on the outline. At
    // x = 60 the distance from the centre is 44, giving 28 * sqrt(1 - (44/86)^2), about 24. The 86
    // and 28 must match the hull's radii.
    double dy = 28 * std::sqrt(std::max(0.0, 1 - std::pow((x - cx) / 86, 2)));
    cairo_move_to(c.cr(), x, cy - dy);
    cairo_curve_to(c.cr(), x + 4, cy - dy / 2, x + 4, cy + dy / 2, x, cy + dy);
  }
  c.Stroke(Hex(0x000000, 0.15), 1);
  // Banner in the chain's colours.
  Box b{58, cy - 12, 96, 24};
  c.PathRoundedRect(b, 6);
  c.FillVertical(b.y, b.y + b.h, {{0, Shade(kRose, 0.3)}, {1, kRose}}, true);
  c.Stroke(kPlum, 1.8);
  // Starts from the shared title style and overrides the face, slant and outline for this banner;
  // the 2 pixel inset keeps the text box off the border.
  TextStyle t = TitleText(15);
  t.family = "DejaVu Serif";
  t.italic = true;
  t.outlineColor = kPlum;
  c.Text("Karvo!", b.Inset(2), t);
  // Gondola and propeller.
  c.PathRoundedRect(92, cy + 24, 30, 11, 4);
  // The gondola starts 4 pixels above the hull's lowest point and is drawn over it, so the two
  // join without a gap.
  c.Fill(kPlum, true);
  c.Stroke(kInk, 1.2);
  for (int i = 0; i < 3; ++i) {
    cairo_rectangle(c.cr(), 97.0 + 8 * i, cy + 27, 5, 4);
    // One window at most is dimmed: the first in frames 0 and 4, the second in 3 and 7, the third
    // in 2 and 6, and none in 1 and 5. The pattern repeats every four frames, so it fits the eight
    // frame cycle.
    c.Fill(Hex(0xfff2a8, (f + i) % 4 == 0 ? 0.55 : 1.0));
  }
  // Marquee bulbs round the banner, chasing: every other one lit, turn about.
  for (int i = 0; i < 14; ++i) {
    // Fourteen bulbs need thirteen gaps, hence the divisor; they run from x = 62 to 150, about 6.8
    // pixels apart.
    double bx = b.x + 4 + i * (b.w - 8) / 13.0;
    for (double by : {b.y - 0.5, b.y + b.h + 0.5}) {
      // Neighbours have opposite parity, and the bottom row is offset by one from the top. Adding
      // the frame number swaps lit and unlit bulbs, and an even number of frames keeps the
      // alternation going when the animation wraps.
      bool on = (i + f + (by > cy ? 1 : 0)) % 2 == 0;
      if (on) {
        c.PathCircle(bx, by, 4.5);
        c.FillRadial(bx, by, 0, 4.5, {{0, Hex(0xfff2a8, 0.9)}, {1, Hex(0xfff2a8, 0)}});
      }
      c.PathCircle(bx, by, 1.9);
      c.Fill(on ? Hex(0xfffbe0) : Hex(0xc98a9a));
    }
  }
  // The propeller on the nose, seen edge on: two blades turning, one tipped red.
  const double turn = std::cos(f * kPi / 4), px = 190;
  // The cosine foreshortens the blades as they turn 45 degrees per frame. Tip A is at 23 in frame
  // 0, at the hub (36) in frame 2 and at 49 in frame 4, with tip B mirrored.
  const double tipA = cy - 13 * turn, tipB = cy + 13 * turn;
  for (int k = 0; k < 2; ++k) {
    double tip = k == 0 ? tipA : tipB;
    cairo_move_to(c.cr(), px, cy);
    cairo_line_to(c.cr(), px, tip);
    // A wide dark stroke under the 3 pixel blade leaves a 1.1 pixel outline on both sides.
    c.Stroke(Shade(Hex(0x8a8f9a), -0.55), 5.2);
    cairo_move_to(c.cr(), px, cy);
    cairo_line_to(c.cr(), px, tip);
    c.Stroke(Hex(0x8a8f9a), 3);
    // Marking one blade tells frame 0 from frame 4; with identical blades the motion would repeat
    // after half a turn.
    if (k == 0) {
      c.PathCircle(px, tip, 2.2);
      c.Fill(Hex(0xe8473a));
    }
  }
  // The pale blur uses the sine where the blades use the cosine, so it is tallest when they are
  // foreshortened to nothing: its half height is 1.5 in frame 0 and 14.5 in frame 2.
  c.PathEllipse(px, cy, 13, 13 * std::fabs(std::sin(f * kPi / 4)) + 1.5);
  c.Fill(Hex(0xffffff, 0.18));
  c.PathCircle(px, cy, 2.5);
  c.Fill(kInk);
}

void DustPuffs(Canvas& c) {
  c.Tiles(3, 1, [&](int f, const Box& cell) {
    // The puff grows from 4 to 6.5 to 9 while its opacity falls from 0.85 to 0.65 to 0.45.
    double r = 4 + f * 2.5, a = 0.85 - f * 0.2;
    for (int i = 0; i < 3; ++i) {
      // The 2.1 radian spacing is close to a third of a circle, and the extra 0.4 per frame turns
      // the cluster as it spreads.
      double ang = i * 2.1 + f * 0.4;
      c.PathCircle(cell.cx() + std::cos(ang) * r * 0.5, cell.cy() + std::sin(ang) * r * 0.4,
                   r * (0.7 + 0.15 * i));
      // The gradient is centred on the cell, not on the lobe, so the three circles shade as one
      // puff. They are filled one by one, so overlaps come out denser.
      c.FillRadial(cell.cx(), cell.cy(), 0, r * 1.6, {{0, Hex(0xf2f2f2, a)}, {1, Hex(0xd8d8d8, a * 0.3)}});
    }
  });
}

// Frame 0 a white glow, frame 1 a warm one.
void Glow(Canvas& c) {
  c.Tiles(2, 1, [&](int f, const Box&) {
    // The same colour is used at every stop and only alpha falls, so the glow keeps its hue
    // towards the edge.
    const uint32_t col = f == 0 ? 0xffffff : 0xffd27a;
    c.PathCircle(64, 64, 64);
    // Alpha reaches 0 at radius 64, where the circle touches the cell's sides, so no hard rim or
    // square edge shows when the glow is laid over the map.
    c.FillRadial(64, 64, 0, 64,
                 {{0, Hex(col, 1)}, {0.3, Hex(col, 0.6)}, {0.7, Hex(col, 0.15)}, {1, Hex(col, 0)}});
  });
}

// The rings are sized to the 56 pixel cell: the outer rim, radius 27 with a 1.5 pixel line,
// reaches 27.75 of the 28 available. A thicker rim would be clipped.
void Badges(Canvas& c) {
  c.Tiles(2, 1, [&](int f, const Box& cell) {
    Rgba body = f == 0 ? kRose : Hex(0x5a6a8a), rim = f == 0 ? kPlum : kNavy;
    c.PathCircle(cell.cx(), cell.cy() + 1.5, 25);
    c.Fill(Hex(0x000000, 0.25));
    c.PathCircle(cell.cx(), cell.cy(), 25);
    // The gradient's centre is moved up and left, which makes the flat disc look domed and lit
    // from that side.
    c.FillRadial(cell.cx() - 8, cell.cy() - 10, 2, 30, {{0, Shade(body, 0.45)}, {1, body}}, true);
    c.Stroke(Hex(0xffffff), 3);
    c.PathCircle(cell.cx(), cell.cy(), 27);
    c.Stroke(rim, 1.5);
    c.PathCircle(cell.cx(), cell.cy(), 19);
    c.Stroke(Hex(0xffffff, 0.5), 1.2);
  });
}

void Confetti(Canvas& c) {
  const uint32_t cols[8] = {0xff4a6a, 0xffd23a, 0x4fc8ff, 0x6fe04a, 0xff8a1c, 0xd06aff, 0xffffff, 0xff6ad0};
  c.Tiles(3, 2, [&](int f, const Box& cell) {
    Rgba col = Hex(cols[f]);
    double cx = cell.cx(), cy = cell.cy();
    // Odd frames are stars, turned a little more each time. Of the even ones, 0 and 4 become paper
    // strips and 2 an oval.
    if (f % 2 == 1) {
      c.PathStar(cx, cy, 7, 5, 0.45, f * 0.3);
      c.Fill(col, true);
      c.Stroke(Shade(col, -0.45), 1);
      // Leaves only this frame's callback; Tiles goes on with the next cell.
      return;
    }
    c.Save();
    cairo_translate(c.cr(), cx, cy);
    cairo_rotate(c.cr(), f * 0.5);
    if (f % 4 == 0)
      c.PathRoundedRect(-6, -3, 12, 6, 1.5);
    else
      c.PathEllipse(0, 0, 5, 3.5);
    // The path was built under the rotation, and fill and stroke happen before Restore so that the
    // line width is applied in the same space.
    c.Fill(col, true);
    c.Stroke(Shade(col, -0.45), 0.8);
    c.Restore();
  });
}

void Clouds(Canvas& c) {
  c.Tiles(2, 1, [&](int f, const Box& cell) {
    // Seeding by frame gives the two clouds different outlines. The order of the x, y and radius
    // draws below is part of the picture: inserting or moving one changes the shapes that follow.
    Rng rng(31 + f);
    int n = f == 0 ? 7 : 6;
    for (int i = 0; i < n; ++i) {
      // Centres spread evenly from 18% to 82% of the width, about 58 to 262 in a 320 pixel cell,
      // then shift by up to 10 pixels. The division needs at least two puffs.
      double x = cell.w * (0.18 + 0.64 * i / (n - 1)) + rng.Uniform(-10, 10);
      // The half sine lifts the middle puffs by up to 22 pixels and leaves the end ones low,
      // giving an arched top over a flatter base.
      double y = cell.h * 0.55 + rng.Uniform(-18, 14) - std::sin(double(i) / (n - 1) * kPi) * 22;
      // Puffs shrink by 9% for each place away from the middle: with seven of them, the end ones
      // keep 73% of their random radius.
      double r = rng.Uniform(30, 46) * (1 - std::abs(i - (n - 1) / 2.0) * 0.09);
      c.PathCircle(x, y, r);
      // The gradient's centre lies 0.3 r above the circle's. The top edge is therefore cut while
      // still about half opaque and looks crisp, whereas the fade reaches 0 before the lower edge
      // and leaves it soft.
      c.FillRadial(x, y - r * 0.3, r * 0.2, r,
                   {{0, Hex(0xffffff, 0.75)}, {0.75, Hex(0xffffff, 0.5)}, {1, Hex(0xffffff, 0)}});
    }
  });
}

// ---- the cities' animations ---------------------------------------------------------------------

using EffectDraw = std::function<void(const Canvas&, int f, const Box& cell)>;

// The Dannebrog: the red cloth along the wave, the white cross over it.
void DanishCloth(const Canvas& c, double fw, double fh, double ph) {
  // The factor x / fw makes the wave 0 at the pole and 3 pixels high at the free end, so the cloth
  // stays attached while it ripples.
  auto y = [&](double x) { return 6 + std::sin(x / fw * 2 * kPi - ph) * 3 * (x / fw); };
  // Fills a strip of cloth between two depths by tracing its upper edge to the right and its lower
  // edge back. Cloth and cross both use it, so they bend together.
  auto band = [&](double x0, double x1, double t0, double t1) {
    cairo_new_path(c.cr());
    // After cairo_new_path there is no current point, so the first cairo_line_to acts as a move.
    // The 0.01 slack keeps rounding from dropping the last point.
    for (double x = x0; x <= x1 + 0.01; x += 1) cairo_line_to(c.cr(), 7 + x, y(x) + t0);
    for (double x = x1; x >= x0 - 0.01; x -= 1) cairo_line_to(c.cr(), 7 + x, y(x) + t1);
    cairo_close_path(c.cr());
  };
  band(0, fw, 0, fh);
  c.FillLinear(7, 0, 7 + fw, 0,
               {{0, Hex(0xc8102e)}, {0.3, Hex(0xe0203e)}, {0.6, Hex(0xb00c28)}, {1, Hex(0xd8183a)}});
  // The cross is laid over the finished cloth: this arm takes the middle fifth of the height, and
  // the upright below sits at 30 to 42% of the width, nearer the pole.
  band(0, fw, fh * 0.4, fh * 0.6);
  c.Fill(Hex(0xffffff));
  band(fw * 0.3, fw * 0.42, 0, fh);
  c.Fill(Hex(0xffffff));
}

void Flag(const Canvas& c, int f, const Box& cell, bool danish) {
  cairo_move_to(c.cr(), 6, cell.h - 2);
  cairo_line_to(c.cr(), 6, 4);
  c.Stroke(Hex(0x8a8a8a), 2.5);
  c.PathCircle(6, 4, 2.5);
  c.Fill(Hex(0xe8c040));
  // The cloth starts at x = 7, beside the pole, and ends 3 pixels short of the cell's right side.
  // The phase advances a quarter wave per step, so four steps close the cycle.
  double fw = cell.w - 10, fh = 24, ph = f * kPi / 2;
  auto wave = [&](double x) { return std::sin(x / fw * 2 * kPi - ph) * 3 * (x / fw); };
  if (danish) {
    DanishCloth(c, fw, fh, ph);
    return;
  }
  // The stars and stripes as strips that follow the wave.
  int strips = 16;
  for (int i = 0; i < strips; ++i) {
    // A strip's right edge is computed by the same formula as the next one's left edge, so
    // neighbours meet at the same height and the wave shows no steps.
    double x0 = 7 + fw * i / strips, x1 = 7 + fw * (i + 1) / strips;
    double y0 = 6 + wave(x0 - 7), y1 = 6 + wave(x1 - 7);
    // The cosine roughly follows the slope of the wave, so rising and falling parts of the cloth
    // are lightened and darkened by up to 0.12.
    double shade = 0.12 * std::cos((x0 - 7) / fw * 2 * kPi - ph);
    for (int k = 0; k < 7; ++k) {
      double a = fh * k / 7, b = fh * (k + 1) / 7;
      c.PathPolygon({{x0, y0 + a}, {x1, y1 + a}, {x1, y1 + b}, {x0, y0 + b}});
      c.Fill(Shade(Hex(k % 2 ? 0xffffff : 0xc8202e), shade));
    }
    // The blue field covers strips 0 to 6, since 16 * 0.42 is 6.72, and the top four of the seven
    // stripes. It is painted over stripes already drawn.
    if (i < strips * 0.42) {
      c.PathPolygon({{x0, y0}, {x1, y1}, {x1, y1 + fh * 4 / 7}, {x0, y0 + fh * 4 / 7}});
      c.Fill(Shade(Hex(0x2a3a8a), shade));
      // Stars go on even strips only, which gives four columns of three dots.
      if (i % 2 == 0)
        for (int k = 0; k < 3; ++k) {
          c.PathCircle((x0 + x1) / 2, y0 + 2 + k * 4.2, 0.9);
          c.Fill(Hex(0xffffff));
        }
    }
  }
}

void FountainAnim(const Canvas& c, int f, const Box& cell, bool tiered) {
  double cx = cell.cx(), by = cell.h - 16;
  c.PathEllipse(cx, by, cell.w * 0.44, 11);
  c.Fill(Hex(0xc8bca8), true);
  c.Stroke(kInk, 1.2);
  c.PathEllipse(cx, by - 1.5, cell.w * 0.38, 8);
  c.Fill(Hex(0x5ab4e5));
  if (tiered) {
    cairo_rectangle(c.cr(), cx - 3, by - 30, 6, 28);
    c.Fill(Hex(0xb8ac98), true);
    c.Stroke(kInk, 1);
    c.PathEllipse(cx, by - 30, 14, 4.5);
    c.Fill(Hex(0xc8bca8), true);
    c.Stroke(kInk, 1);
  }
  // Jets start just above the upper bowl on the tiered fountain and just above the water on the
  // plain one; the curves and the central column hang from this height.
  double top = tiered ? by - 32 : by - 4;
  // The height pulses through 22, 32, 22 and 12 over the four phases, and the plain fountain adds
  // 14 because its jets start lower.
  double h = 22 + 10 * std::sin(f * kPi / 2) + (tiered ? 0 : 14);
  for (int side = -2; side <= 2; ++side) {
    cairo_move_to(c.cr(), cx, top);
    // The five jets fan out 16 pixels apart at their ends. The 30 or 2 added to the start height
    // brings both variants down to by - 2, the water's surface.
    cairo_curve_to(c.cr(), cx + side * 4, top - h, cx + side * 12, top - h, cx + side * 16,
                   top + (tiered ? 30 : 2));
    c.Stroke(Hex(0xdff4ff, 0.85), side == 0 ? 2.5 : 1.6);
  }
  // The seed includes the phase, so the splashes are scattered anew in another phase, unlike the
  // tree's bulbs, which stay put.
  Rng rng(40 + f);
  for (int i = 0; i < 14; ++i) {
    c.PathCircle(cx + rng.Uniform(-cell.w * 0.34, cell.w * 0.34), by - 2 + rng.Uniform(-5, 4),
                 rng.Uniform(0.8, 1.8));
    c.Fill(Hex(0xffffff, 0.85));
  }
  cairo_move_to(c.cr(), cx, top - h + 2);
  cairo_line_to(c.cr(), cx, top);
  c.Stroke(Hex(0xffffff, 0.9), 3);
}

void Xmas(const Canvas& c, int f, const Box& cell) {
  double cx = cell.cx(), base = cell.h - 8;
  cairo_rectangle(c.cr(), cx - 4, base - 12, 8, 12);
  c.Fill(Hex(0x6b4a2a));
  for (int i = 0; i < 3; ++i) {
    // Tiers rise by 24 pixels but are 36 high, so each overlaps the one below by 12. Their half
    // widths are 34, 26 and 18, and drawing upwards lets the higher tier cover the lower tip.
    double y = base - 10 - i * 24, w = 34 - i * 8;
    c.PathPolygon({{cx - w, y}, {cx, y - 36}, {cx + w, y}});
    c.Fill(Hex(0x2f7a45), true);
    c.Stroke(Hex(0x1a4a2a), 1.2);
    // Snow covers the top half of a tier: halfway up, the triangle is half as wide, so these
    // corners lie exactly on its sloping sides.
    c.PathPolygon({{cx - w * 0.5, y - 18}, {cx, y - 36}, {cx + w * 0.5, y - 18}});
    c.Fill(Hex(0xffffff, 0.85));
  }
  c.PathStar(cx, base - 84, 7, 5, 0.45);
  c.Fill(Hex(0xffd23a), true);
  c.Stroke(Hex(0xc88a1a), 1);
  const uint32_t bulbs[4] = {0xff3a3a, 0xffd23a, 0x4fc8ff, 0x6fe04a};
  // A fixed seed, without the phase, keeps the bulbs in place so that only their light can change.
  Rng rng(7);
  for (int i = 0; i < 18; ++i) {
    // t is the height up the tree and w the room left for a bulb there. At t = 0.5 the bulb sits
    // 48 pixels above the base and within 15 of the trunk.
    double t = rng.Uniform(0.1, 0.95), y = base - 12 - t * 72, w = (1 - t) * 30;
    double x = cx + rng.Uniform(-w, w);
    bool lit = (i + f) % 2 == 0;
    c.PathCircle(x, y, lit ? 2.6 : 1.8);
    c.Fill(lit ? Hex(bulbs[(i + f) % 4]) : Hex(0x6a6a6a));
    if (lit) {
      c.PathCircle(x, y, 5);
      c.FillRadial(x, y, 0, 5, {{0, WithAlpha(Hex(bulbs[(i + f) % 4]), 0.6)}, {1, Hex(0xffffff, 0)}});
    }
  }
}

void Boat(const Canvas& c, int f, const Box& cell, int kind) {
  // Roll uses the same period as the bob but is 0.8 radians ahead, so the two don't peak together.
  double bob = std::sin(f * kPi / 2) * 1.5, tilt = std::sin(f * kPi / 2 + 0.8) * 0.03;
  double cx = cell.cx(), wl = cell.h - 14;
  // Wake.
  for (int i = 0; i < 3; ++i) {
    // The wake trails to the left because the boat heads right. It is drawn before the transform
    // below, so it doesn't bob or tilt with the hull.
    double x = cx - cell.w * 0.3 - i * 9 - (f % 2) * 3;
    cairo_move_to(c.cr(), x - 6, wl + 4 + i);
    cairo_curve_to(c.cr(), x - 2, wl + 1 + i, x + 2, wl + 1 + i, x + 6, wl + 4 + i);
    c.Stroke(Hex(0xffffff, 0.7 - i * 0.2), 1.5);
  }
  c.Save();
  // The origin moves to the waterline before the rotation, so the boat rolls about that point.
  // From here on negative y is above the water and the hull spans -6 to 6.
  cairo_translate(c.cr(), cx, wl + bob);
  cairo_rotate(c.cr(), tilt);
  double l = cell.w * 0.78;
  Rgba hull = kind == 0 ? Hex(0xf6f6f2) : kind == 1 ? Hex(0x2f6fb0) : Hex(0xd9483a);
  // The deck is wider than the bottom, with more slope at the bow (8 pixels) than at the stern
  // (6).
  c.PathPolygon({{-l / 2, -6}, {l / 2, -6}, {l / 2 - 8, 6}, {-l / 2 + 6, 6}});
  c.Fill(hull, true);
  c.Stroke(kInk, 1.3);
  if (kind == 0) {  // a glass-roofed river boat
    c.PathRoundedRect(-l / 2 + 8, -16, l - 22, 10, 4);
    c.Fill(Hex(0x9fd4f0, 0.9), true);
    c.Stroke(kInk, 1);
    // Windows repeat every 8 pixels for as long as they fit, so a wider cell gets more of them
    // instead of larger ones.
    for (double x = -l / 2 + 12; x < l / 2 - 16; x += 8) {
      c.PathCircle(x, -10, 2);
      c.Fill(Hex(0xffe0a0));
    }
  } else if (kind == 1) {  // a canal boat with a cabin
    c.PathRoundedRect(-l / 4, -14, l / 2, 8, 2);
    c.Fill(Hex(0xf6eedc), true);
    c.Stroke(kInk, 1);
    for (double x : {-l / 4 + 4, 0.0, l / 4 - 8}) {
      cairo_rectangle(c.cr(), x, -12, 4, 4);
      c.Fill(Hex(0x3a5a7a));
    }
    c.PathCircle(l / 2 - 14, -9, 3);
    c.Fill(Hex(0xffd23a));
  } else {  // a fishing boat with a mast
    cairo_rectangle(c.cr(), -4, -16, 14, 10);
    c.Fill(Hex(0xf6eedc), true);
    c.Stroke(kInk, 1);
    cairo_move_to(c.cr(), -l / 4, -6);
    cairo_line_to(c.cr(), -l / 4, -30);
    c.Stroke(Hex(0x6a4a2a), 1.8);
    c.PathPolygon({{-l / 4, -30}, {-l / 4 + 12, -27}, {-l / 4, -24}});
    c.Fill(Hex(0xc8102e));
  }
  c.Restore();
}

void Sails(const Canvas& c, int f, const Box& cell) {
  // A step turns the cross by 22.5 degrees. Four steps make a quarter turn, after which the four
  // equal sails look the same again, so the cycle closes without a jump.
  double cx = cell.cx(), cy = cell.cy(), a0 = 0.3 + f * (kPi / 2) / 4;
  for (int i = 0; i < 4; ++i) {
    c.Save();
    cairo_translate(c.cr(), cx, cy);
    // Each sail is drawn pointing up from the hub and turned into place; its own Save and Restore
    // keep the angles from adding up.
    cairo_rotate(c.cr(), a0 + i * kPi / 2);
    cairo_move_to(c.cr(), 0, 0);
    cairo_line_to(c.cr(), 0, -64);
    c.Stroke(Hex(0x4a3a2a), 3);
    cairo_rectangle(c.cr(), 2, -62, 12, 52);
    c.Fill(Hex(0xf6eedc, 0.95), true);
    c.Stroke(kInk, 1);
    for (double y = -56; y < -12; y += 8) {
      cairo_move_to(c.cr(), 2, y);
      cairo_line_to(c.cr(), 14, y);
    }
    c.Stroke(Hex(0x6a5a4a, 0.6), 0.8);
    c.Restore();
  }
  // The hub is drawn last to cover the spot where the four spars meet.
  c.PathCircle(cx, cy, 5);
  c.Fill(kInk);
}

// Three skaters gliding to the right in knitted hats and scarves, each in another stride: the
// first on one leg with the other stretched behind, the second on both, the third pushing off.
void Skaters(const Canvas& c, int f, const Box& cell) {
  const uint32_t coats[3] = {0xd9483a, 0x2f6fb0, 0xf28a2e};
  const uint32_t scarves[3] = {0xffc93c, 0xffffff, 0x4fb548};
  const uint32_t trousers[3] = {0x2a3450, 0x5a3a5a, 0x3a4a3a};
  // Draws a jointed limb as a thick dark line with the coloured one on top, leaving a 0.8 pixel
  // outline. The round cap and join it sets stay in the cairo state, and it relies on the skater's
  // Restore to undo them.
  auto limb = [&](std::initializer_list<std::pair<double, double>> pts, Rgba col, double w) {
    bool first = true;
    cairo_new_path(c.cr());
    for (auto [px, py] : pts) {
      if (first)
        cairo_move_to(c.cr(), px, py);
      else
        cairo_line_to(c.cr(), px, py);
      first = false;
    }
    cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c.cr(), CAIRO_LINE_JOIN_ROUND);
    // The path must be preserved here, as the coloured stroke on the next line reuses it.
    c.Stroke(Shade(col, -0.55), w + 1.6, true);
    c.Stroke(col, w);
  };
  for (int i = 0; i < 3; ++i) {
    double x = 18 + i * 40 + f * 5, y = cell.h - 5;
    // Neighbouring skaters always differ in pose, and a skater moves on to the next pose as the
    // phase advances.
    int pose = (i + f) % 3;
    Rgba coat = Hex(coats[i]), scarf = Hex(scarves[i]), legs = Hex(trousers[i]);
    // The glide's shadow and the scratch on the ice behind it.
    c.PathEllipse(x, y + 0.5, 9, 1.8);
    c.Fill(Hex(0x000000, 0.18));
    cairo_move_to(c.cr(), x - 17, y + 1.5);
    cairo_line_to(c.cr(), x - 4, y + 0.5);
    c.Stroke(Hex(0xffffff, 0.85), 1);
    c.Save();
    // The origin is now at the feet with the body at negative y, so the lean that follows pivots
    // on the ice and the figure doesn't slide sideways.
    cairo_translate(c.cr(), x, y);
    cairo_rotate(c.cr(), 0.12);  // leaning into the glide
    // Legs: hip (0, -14); the standing leg bent a little, the free one by the pose.
    auto skate = [&](double fx, double fy, double tilt) {
      // Places a boot and blade at the given foot position with its own tilt; the positions passed
      // below have to follow the end points of the legs.
      c.Save();
      cairo_translate(c.cr(), fx, fy);
      cairo_rotate(c.cr(), tilt);
      c.PathRoundedRect(-2.5, -3, 6, 3.2, 1.2);
      c.Fill(Hex(0xfff6e8), true);
      c.Stroke(Hex(0x6a5a50), 0.7);
      cairo_move_to(c.cr(), -3, 1);
      cairo_line_to(c.cr(), 4.5, 1);
      c.Stroke(Hex(0x8a96a8), 1.1);
      c.Restore();
    };
    if (pose == 0) {
      // In all three poses the trailing leg, slightly lighter, is drawn before the front leg so
      // that it appears behind it.
      limb({{0, -14}, {-6, -9}, {-13, -7}}, Shade(legs, 0.15), 3.2);
      skate(-14, -6, -0.5);
      limb({{0, -14}, {2, -7}, {0, -2}}, legs, 3.4);
      skate(0.5, -0.5, -0.12);
    } else if (pose == 1) {
      limb({{-1, -14}, {-3, -7}, {-4, -2}}, Shade(legs, 0.15), 3.2);
      skate(-4, -0.5, -0.12);
      limb({{1, -14}, {3, -7}, {2, -2}}, legs, 3.4);
      skate(2.5, -0.5, -0.12);
    } else {
      limb({{0, -14}, {-4, -8}, {-9, -3}}, Shade(legs, 0.15), 3.2);
      skate(-9.5, -2, -0.3);
      limb({{0, -14}, {3, -8}, {1, -2}}, legs, 3.4);
      skate(1.5, -0.5, -0.12);
    }
    // The coat, rounded, lit from the upper left.
    c.PathRoundedRect(-5, -26, 10, 14, 4.5);
    c.FillVertical(-26, -12, {{0, Shade(coat, 0.3)}, {1, coat}}, true);
    c.Stroke(Shade(coat, -0.55), 1.1);
    // Arms out for balance, mittens on the hands.
    double swing = pose == 1 ? 2 : pose == 0 ? -2 : 0;
    // Swing enters the two arms with opposite signs, so one hand rises as the other falls. In pose
    // 1 the left hand goes up to -19 and the right down to -19.
    limb({{-3, -23}, {-8, -19 - swing}, {-12, -17 - swing}}, coat, 2.8);
    limb({{3, -23}, {8, -20 + swing}, {12, -21 + swing}}, coat, 2.8);
    // These heights repeat the last points of the two arms; change them together or the mittens
    // come off the sleeves.
    for (auto [hx, hy] : {std::pair{-12.5, -17 - swing}, std::pair{12.5, -21 + swing}}) {
      c.PathCircle(hx, hy, 1.8);
      c.Fill(scarf, true);
      c.Stroke(Shade(scarf, -0.55), 0.7);
    }
    // The scarf round the neck, its ends flying back in the wind.
    cairo_move_to(c.cr(), -2, -27);
    // The pose number is used directly as an offset of 0 to 2 pixels, which gives the scarf's ends
    // a different flutter in each stride.
    cairo_curve_to(c.cr(), -7, -28 + pose, -11, -25 - pose, -15, -27 + pose);
    cairo_line_to(c.cr(), -14, -23 + pose);
    cairo_curve_to(c.cr(), -10, -22 - pose, -7, -24, -2, -24);
    cairo_close_path(c.cr());
    c.Fill(scarf, true);
    c.Stroke(Shade(scarf, -0.5), 0.8);
    c.PathRoundedRect(-4.5, -28, 9, 3.5, 1.5);
    c.Fill(scarf, true);
    c.Stroke(Shade(scarf, -0.5), 0.8);
    // The head: a face turned the way it skates, a knitted hat with a bobble.
    c.PathCircle(0.5, -33, 5);
    c.FillRadial(-1.2, -35, 0.5, 6, {{0, Hex(0xffe8d6)}, {1, Hex(0xfcd9bf)}}, true);
    c.Stroke(Hex(0x9a5a3a), 0.9);
    c.PathCircle(2.6, -33.2, 0.75);
    c.Fill(Hex(0x3a2a2a));
    c.PathCircle(2.2, -31.2, 1);
    c.Fill(Hex(0xff8fa8, 0.6));
    cairo_new_path(c.cr());
    // Angles grow clockwise with y down, so going from just past pi to just short of 2 pi passes
    // over the top of the head and makes a dome; closing the path gives its flat lower edge.
    cairo_arc(c.cr(), 0.5, -34, 5.3, M_PI * 1.02, M_PI * 1.98);
    cairo_close_path(c.cr());
    c.Fill(coat, true);
    c.Stroke(Shade(coat, -0.55), 0.9);
    cairo_rectangle(c.cr(), -4.9, -34.6, 10.8, 1.6);
    c.Fill(scarf);
    c.PathCircle(0.5, -39.6, 1.8);
    c.Fill(scarf, true);
    c.Stroke(Shade(scarf, -0.5), 0.7);
    c.Restore();
  }
}

void LightString(const Canvas& c, int f, const Box& cell, bool lanterns) {
  double y0 = 8, sag = lanterns ? 10 : 14;
  // Height of the string at x: both ends stay at y0 and the middle hangs lowest, by 10 or 14
  // pixels. Lanterns and bulbs use it too, so they sit on the line.
  auto yAt = [&](double x) { return y0 + sag * std::sin(x / cell.w * kPi); };
  cairo_move_to(c.cr(), 0, y0);
  for (double x = 0; x <= cell.w; x += 4) cairo_line_to(c.cr(), x, yAt(x));
  c.Stroke(Hex(0x2a2a2a), 1.2);
  int n = lanterns ? 6 : 12;
  const uint32_t bulbs[4] = {0xff4a3a, 0xffd23a, 0x6fe04a, 0x4fc8ff};
  for (int i = 0; i < n; ++i) {
    // The half step centres each light in its share of the width, so none is cut at the cell's
    // sides: six lanterns begin at one twelfth of it.
    double x = cell.w * (i + 0.5) / n, y = yAt(x);
    if (lanterns) {
      // Paper lanterns swaying on the string in the winter wind, each a little out of step,
      // their candles flaring and dimming.
      const double phase = (f + i * 0.5) * kPi / 2;
      // Swing stays within 0.22 radians either way and glow within 0 to 1; the added i puts the
      // flicker out of step with the sway.
      const double swing = 0.22 * std::sin(phase), glow = 0.5 + 0.5 * std::cos(phase + i);
      c.Save();
      // Moving the origin to the string first makes the lantern swing from the point where it
      // hangs.
      cairo_translate(c.cr(), x, y);
      cairo_rotate(c.cr(), swing);
      cairo_move_to(c.cr(), 0, 0);
      cairo_line_to(c.cr(), 0, 4);
      c.Stroke(Hex(0x2a2226), 1.2);
      c.PathCircle(0, 14, 15);
      // The halo goes beneath the paper body, its centre alpha ranging from 0.25 to 0.75 with the
      // glow.
      c.FillRadial(0, 14, 0, 15, {{0, Hex(0xffc060, 0.25 + 0.5 * glow)}, {1, Hex(0xffc060, 0)}});
      c.PathEllipse(0, 14, 7, 10);
      c.FillLinear(-7, 0, 7, 0,
                   {{0, Hex(0xc8281a)}, {0.5, Shade(Hex(0xff6a3a), 0.1 + glow * 0.5)}, {1, Hex(0xa81a10)}},
                   true);
      c.Stroke(Shade(Hex(0xc8281a), -0.55), 0.8);
      cairo_move_to(c.cr(), -6, 14);
      cairo_line_to(c.cr(), 6, 14);
      c.Stroke(Hex(0x8a1a10, 0.5), 0.8);
      for (double dy : {-10.0, 10.0}) {
        cairo_rectangle(c.cr(), -4, 14 + dy - 1, 8, 2);
        c.Fill(Hex(0x2a2226));
      }
      cairo_move_to(c.cr(), 0, 25);
      cairo_line_to(c.cr(), 0, 30);
      c.Stroke(Hex(0xffc93c), 1.2);
      c.Restore();
      // Lanterns are complete at this point; the code after this block draws plain bulbs only.
      continue;
    }
    // One bulb in three is dark, and the dark places shift by one per phase. Colours move more
    // slowly, changing every second phase.
    bool lit = (i + f) % 3 != 0;
    Rgba col = Hex(bulbs[(i + f / 2) % 4]);
    c.PathEllipse(x, y + 5, 2.5, 3.5);
    c.Fill(lit ? col : Hex(0x7a7a7a));
    if (lit) {
      c.PathCircle(x, y + 5, 8);
      c.FillRadial(x, y + 5, 0, 8, {{0, WithAlpha(col, 0.55)}, {1, WithAlpha(col, 0)}});
    }
  }
}

void Sparkle(const Canvas& c, int f, const Box& cell) {
  // Twinkles over the lower part of the tower on the French map (cx 56, base 160, 230 high).
  Rng rng(100 + f);
  int placed = 0;
  // Points are drawn at random over the cell and kept only if they fall on the tower. The limit of
  // 600 tries guarantees an end even when few of them hit, so there may be fewer than 26 twinkles.
  for (int i = 0; i < 600 && placed < 26; ++i) {
    double x = rng.Uniform(0, cell.w), y = rng.Uniform(0, cell.h);
    cairo_new_path(c.cr());
    // The outline is built only for the hit test and never painted. cairo_in_fill tests the
    // current path, so it has to be rebuilt for each try.
    EiffelOutline(c, 56, 160, 230);
    bool in = cairo_in_fill(c.cr(), x, y);
    // Drops the outline before anything is painted; left in place, it would be filled along with
    // the star.
    cairo_new_path(c.cr());
    if (!in) continue;
    ++placed;
    double r = rng.Uniform(2.5, 5);
    c.PathStar(x, y, r, 4, 0.3);
    c.Fill(Hex(0xfff6c0, 0.95));
    c.PathCircle(x, y, r * 1.8);
    c.FillRadial(x, y, 0, r * 1.8, {{0, Hex(0xffe8a0, 0.5)}, {1, Hex(0xffe8a0, 0)}});
  }
}

void Cherry(const Canvas& c, int f, const Box& cell) {
  double cx = cell.cx(), base = cell.h - 6, sway = std::sin(f * kPi / 2) * 3;
  c.PathEllipse(cx + 6, base, 38, 8);
  c.Fill(Hex(0x000000, 0.15));
  cairo_move_to(c.cr(), cx - 5, base);
  // The foot of the trunk is fixed while its top moves by the full sway, so the tree bends instead
  // of sliding.
  cairo_curve_to(c.cr(), cx - 3, base - 30, cx + sway * 0.5, base - 45, cx + sway, base - 60);
  cairo_line_to(c.cr(), cx + sway + 6, base - 60);
  cairo_curve_to(c.cr(), cx + 5, base - 40, cx + 5, base - 25, cx + 6, base);
  cairo_close_path(c.cr());
  c.Fill(Hex(0x6b4a3a), true);
  c.Stroke(kInk, 1);
  // The same seed in every phase keeps the blossom sizes constant, so the crown sways without
  // changing shape.
  Rng rng(55);
  for (int i = 0; i < 9; ++i) {
    double a = i * 2 * kPi / 9, r = rng.Uniform(16, 22);
    // Nine clusters stand 40 degrees apart on a 26 x 18 ellipse. The crown moves 1.4 times as far
    // as the trunk's top, and the large circle after the loop fills the middle of the ring.
    double x = cx + sway * 1.4 + std::cos(a) * 26, y = base - 70 + std::sin(a) * 18;
    c.PathCircle(x, y, r);
    c.Fill(Hex(i % 3 ? 0xf7b6cf : 0xfad0de), true);
    c.Stroke(Hex(0xd88aa8, 0.8), 1);
  }
  c.PathCircle(cx + sway * 1.4, base - 72, 22);
  c.Fill(Hex(0xfbd6e4));
  // Petals drifting down and to the right, lower each frame.
  Rng p(77);
  for (int i = 0; i < 10; ++i) {
    double x0 = p.Uniform(10, cell.w - 20), y0 = p.Uniform(20, cell.h - 30);
    // Petals keep the same start in each phase and move 4 right and 9 down per step. The remainder
    // brings one that passes cell.h - 10 back to the top: starting at cell.h - 35, phase 3 reaches
    // cell.h - 8 and wraps to 2.
    double x = x0 + f * 4, y = std::fmod(y0 + f * 9, cell.h - 10);
    c.Save();
    cairo_translate(c.cr(), x, y);
    cairo_rotate(c.cr(), f * 0.9 + i);
    c.PathEllipse(0, 0, 3, 1.8);
    c.Fill(Hex(0xf79ab8), true);
    c.Stroke(Hex(0xd86a90), 0.6);
    c.Restore();
  }
}

void Koi(const Canvas& c, int f, const Box& cell) {
  double cx = cell.cx(), cy = cell.cy();
  c.PathEllipse(cx, cy, cell.w * 0.47, cell.h * 0.44);
  c.Fill(Hex(0x9a9488), true);
  c.Stroke(kInk, 1.2);
  // The water is a smaller ellipse inside the first one, which leaves the stone rim visible around
  // it.
  c.PathEllipse(cx, cy, cell.w * 0.42, cell.h * 0.37);
  c.FillRadial(cx, cy, 4, cell.w * 0.42, {{0, Hex(0x4a9ac0)}, {1, Hex(0x2a6a8a)}});
  const uint32_t fish[3] = {0xff7a2a, 0xffffff, 0xf2c94f};
  for (int i = 0; i < 3; ++i) {
    // The fish are about a third of a circle apart, with 0.4 radians added to the second so that
    // the spacing looks less regular. A step moves them 22.5 degrees.
    double a = f * kPi / 8 + i * 2 * kPi / 3 + (i == 1 ? 0.4 : 0);
    double rx = cell.w * (0.26 - i * 0.03), ry = cell.h * (0.22 - i * 0.02);
    double x = cx + std::cos(a) * rx, y = cy + std::sin(a) * ry;
    // Direction of travel, taken from the derivative of the ellipse. At a = 0 the fish is at the
    // right end and the result is 90 degrees, pointing down, so they circle clockwise on screen.
    double heading = std::atan2(std::cos(a) * ry, -std::sin(a) * rx);
    c.Save();
    cairo_translate(c.cr(), x, y);
    cairo_rotate(c.cr(), heading);
    c.PathEllipse(0, 0, 8, 3.2);
    c.Fill(Hex(fish[i]), true);
    c.Stroke(Hex(0x8a3a1a, 0.6), 0.8);
    // The tail fin narrows by 1.5 pixels on either side in odd phases, like a flick.
    c.PathPolygon({{-7, 0}, {-12, -3 + (f % 2) * 1.5}, {-12, 3 - (f % 2) * 1.5}});
    c.Fill(Hex(fish[i]));
    if (i == 1) {
      c.PathCircle(2, 0, 2);
      c.Fill(Hex(0xe8382a));
    }
    c.Restore();
  }
  // Lily pads and a ripple growing.
  for (auto [x, y] : {std::pair{cx - 34.0, cy + 10.0}, std::pair{cx + 30.0, cy - 14.0}}) {
    c.PathEllipse(x, y, 8, 5);
    c.Fill(Hex(0x4fae4a), true);
    c.Stroke(Hex(0x2f7a35), 0.8);
  }
  // The ripple spreads from 4 to 13 pixels wide in radius while its alpha drops from 0.6 to 0.24
  // by phase 3.
  c.PathEllipse(cx + 12, cy + 8, 4 + f * 3, 2 + f * 1.5);
  c.Stroke(Hex(0xffffff, 0.6 - f * 0.12), 1);
}

void GrazingSheep(const Canvas& c, int f, const Box&) {
  // Fixed positions inside the cell, which is why the box parameter has no name; the frame size
  // must leave room for them.
  const double at[3][2] = {{22, 34}, {58, 46}, {80, 26}};
  for (int i = 0; i < 3; ++i) {
    double x = at[i][0], y = at[i][1];
    // A sheep grazes for two phases and looks up for two, with the start shifted by its index. In
    // phase 0 the first two have their heads down, in phase 2 only the third.
    bool down = (f + i) % 4 < 2;
    // The middle sheep faces left. Multiplying the head, ear and grass offsets by d mirrors them,
    // while the body is symmetrical enough to stay as it is.
    double d = i == 1 ? -1 : 1;
    c.PathEllipse(x, y + 9, 13, 3.5);
    c.Fill(Hex(0x000000, 0.15));
    for (double lx : {-7.0, -3.0, 3.0, 7.0}) {
      cairo_move_to(c.cr(), x + lx, y + 3);
      cairo_line_to(c.cr(), x + lx, y + 9);
    }
    c.Stroke(Hex(0x2a2a2a), 2);
    for (int k = 0; k < 5; ++k) {
      c.PathCircle(x - 7 + k * 3.5, y - 1 + (k % 2) * 2, 5.5);
      c.Fill(Hex(0xffffff), true);
      c.Stroke(Hex(0x9a9a9a), 0.8);
    }
    double hx = x + d * 12, hy = y + (down ? 5 : -3);
    c.PathEllipse(hx, hy, 4.5, 3.5);
    c.Fill(Hex(0x2a2a2a));
    c.PathEllipse(hx - d * 2, hy - 3, 2, 1.2);
    c.Fill(Hex(0x2a2a2a));
    if (down) {  // a tuft of grass being nibbled
      cairo_move_to(c.cr(), hx + d * 3, hy + 5);
      cairo_line_to(c.cr(), hx + d * 4, hy + 1);
      c.Stroke(Hex(0x3f9a45), 1.5);
    }
  }
}

void Sailboat(const Canvas& c, int f, const Box& cell) {
  // Rock and bob are a quarter cycle apart: the boat is level at its lowest point in phase 0 and
  // tilted most at middle height in phase 1.
  double rock = std::sin(f * kPi / 2) * 0.06, bob = std::cos(f * kPi / 2) * 1.5;
  double cx = cell.cx(), wl = cell.h - 14;
  c.Save();
  // Moving to the waterline before rotating makes hull, mast and sails rock together about that
  // point.
  cairo_translate(c.cr(), cx, wl + bob);
  cairo_rotate(c.cr(), rock);
  c.PathPolygon({{-28, -4}, {28, -4}, {20, 6}, {-22, 6}});
  c.Fill(Hex(0xffffff), true);
  c.Stroke(kInk, 1.2);
  cairo_rectangle(c.cr(), -22, -2, 44, 2);
  c.Fill(Hex(0x2a5a8a));
  cairo_move_to(c.cr(), 0, -4);
  cairo_line_to(c.cr(), 0, -66);
  c.Stroke(Hex(0x6a6a6a), 2);
  c.PathPolygon({{2, -64}, {26, -8}, {2, -8}});
  c.FillLinear(2, 0, 26, 0, {{0, Hex(0xffffff)}, {1, Hex(0xdfe8f0)}}, true);
  c.Stroke(kInk, 1);
  c.PathPolygon({{-2, -56}, {-20, -8}, {-2, -8}});
  c.Fill(Hex(0xffffff), true);
  c.Stroke(kInk, 1);
  c.PathPolygon({{0, -66}, {10, -63}, {0, -60}});
  c.Fill(Hex(0x2a2a2a));
  c.Restore();
  for (int i = 0; i < 2; ++i) {
    // Drawn after Restore, so the ripples stay level on the water while the boat moves, shifting
    // only 2 pixels sideways in odd phases.
    double x = cx + (i ? 24 : -26) + (f % 2) * 2;
    cairo_move_to(c.cr(), x - 6, wl + 8);
    cairo_curve_to(c.cr(), x - 2, wl + 5, x + 2, wl + 5, x + 6, wl + 8);
    c.Stroke(Hex(0xffffff, 0.75), 1.5);
  }
}

void Smoke(const Canvas& c, int f, const Box& cell) {
  for (int i = 0; i < 4; ++i) {
    // A puff climbs a quarter of a place per phase, so after four it would be where the next one
    // began and the column seems endless. Puff 1 in phase 2 has t = 0.375.
    double t = (i + f / 4.0) / 4.0;  // 0 at the chimney, 1 at the top
    // Rising puffs drift right, waver with the sine and swell from radius 4 towards 13; the height
    // is scaled so that the path ends 12 pixels below the cell's top.
    double x = 21 + std::sin(t * 5) * 5 + t * 8, y = cell.h - 10 - t * (cell.h - 22), r = 4 + t * 9;
    c.PathCircle(x, y, r);
    c.FillRadial(x, y, 0, r, {{0, Hex(0xe8e8ec, 0.85 * (1 - t * 0.7))}, {1, Hex(0xd0d0d8, 0)}});
  }
}

// Maps a city (0 to 5) and an effect (1 to 3) to its drawing by flattening both into one index:
// city 3, effect 2 gives 10, the Danish flag. The lambdas fix the extra argument some drawings
// take. City 5, effect 3 is 17 and lands in the default branch. The order must agree with the rows
// and columns of kEffectFrames.
EffectDraw EffectOf(int city, int k) {
  switch (city * 3 + k - 1) {
    case 0:
      return [](const Canvas& c, int f, const Box& b) { Flag(c, f, b, false); };
    case 1:
      return [](const Canvas& c, int f, const Box& b) { FountainAnim(c, f, b, false); };
    case 2:
      return Xmas;
    case 3:
      return [](const Canvas& c, int f, const Box& b) { FountainAnim(c, f, b, true); };
    case 4:
      return [](const Canvas& c, int f, const Box& b) { Boat(c, f, b, 0); };
    case 5:
      return Sparkle;
    case 6:
      return Sails;
    case 7:
      return [](const Canvas& c, int f, const Box& b) { Boat(c, f, b, 1); };
    case 8:
      return Skaters;
    case 9:
      return [](const Canvas& c, int f, const Box& b) { Boat(c, f, b, 2); };
    case 10:
      return [](const Canvas& c, int f, const Box& b) { Flag(c, f, b, true); };
    case 11:
      return [](const Canvas& c, int f, const Box& b) { LightString(c, f, b, false); };
    case 12:
      return Cherry;
    case 13:
      return Koi;
    case 14:
      return [](const Canvas& c, int f, const Box& b) { LightString(c, f, b, true); };
    case 15:
      return GrazingSheep;
    case 16:
      return Sailboat;
    default:
      return Smoke;
  }
}

}  // namespace

// How many frames each city's animation has: [city][effect].
constexpr int kEffectFrames[6][3] = {{2, 1, 1}, {2, 2, 1}, {1, 1, 1}, {2, 3, 1}, {2, 2, 3}, {2, 4, 1}};

// Only queues work; the drawing happens when a job calls its function with a canvas. For every
// sheet the size given here is the frame size times the grid, and that grid must match the Tiles
// call in the drawing function, or the cells come out the wrong size.
void AddCityDecorJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  const CarLook cars[5] = {{Hex(0xf2c21a), 38, 20, 0},
                           {Hex(0xd9342e), 32, 19, 1},
                           {Hex(0x2f6fc0), 40, 21, 2},
                           {Hex(0x3f9a4a), 40, 20, 3},
                           {Hex(0xf4f4f0), 42, 22, 4}};
  for (int i = 0; i < 5; ++i) {
    // A copy per car is captured by value, so the job doesn't depend on the local table, which is
    // gone once this function returns.
    CarLook k = cars[i];
    AddPicture(jobs, out, "", "CityCar" + std::to_string(i + 1), 48 * 6, 48 * 4,
               [k](Canvas& c) { CarSheet(c, k); });
  }
  AddPicture(jobs, out, "", "CityZeppelin", 200, 80 * 8, Zeppelin);
  AddPicture(jobs, out, "", "ZeppelinDustEffect", 24 * 3, 24, DustPuffs);
  AddPicture(jobs, out, "", "CityLight", 128 * 2, 128, Glow);
  AddPicture(jobs, out, "", "BoutiqueShoppersCircle", 56 * 2, 56, Badges);
  AddPicture(jobs, out, "", "Confetti", 16 * 3, 16 * 2, Confetti);
  AddPicture(jobs, out, "", "CityClouds", 320 * 2, 160, Clouds);
  for (int city = 0; city < 6; ++city)
    for (int k = 1; k <= 3; ++k) {
      // This is the size of a single frame; the sheet's width is multiplied by the frame count
      // below.
      auto [w, h] = CityEffectFrame(city, k);
      EffectDraw draw = EffectOf(city, k);
      // The frames of each animation, a row of them; a single frame is moved by the game
      // instead (turned, rocked or glowing). The drawings know four phases of a cycle.
      const int frames = kEffectFrames[city][k - 1];
      AddPicture(jobs, out, "Cities/" + std::to_string(city + 1),
                 "City" + std::to_string(city + 1) + "Effect" + std::to_string(k), w * frames, h,
                 [draw, frames](Canvas& c) {
                   // Spreads the frames over the four phases by integer division: one frame gets
                   // phase 0, two get 0 and 2, three get 0, 1 and 2, four get 0 to 3. Draw and
                   // frames are captured by value because the loop's variables don't outlive it.
                   c.Tiles(frames, 1, [&](int f, const Box& cell) { draw(c, f * 4 / frames, cell); });
                 });
    }
}

}  // namespace artgen
