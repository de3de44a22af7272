// The frame of the cut scenes: film strips, the mask around the picture band, the
// characters' shadow and the speech and thought balloons; and the cut scenes' own drawings of
// four places (the others are the strips' places, in Story.cpp):
//
//   CutScenes/CutSceneBG05..08    1280 x 640 JPEG: the kitchen, the classroom, the station and
//                                 her bedroom at night; the floor line on y 352 like every place,
//                                 the furniture inside the top-left 1024 x 422 the scenes show
//
//   CutScenes/CutSceneBGStrip     1 x 2 frames of 256 x 24, tiled across the screen at
//                                 y 150 (frame 0) and y 595 (frame 1)
//   CutScenes/CutSceneBGMask      512 x 384 drawn at scale 2: dark above y 150 and below
//                                 y 619 (screen), a soft vignette over the picture band
//   CutScenes/CutSceneCustShadow  120 x 30, centred under a character
//   MovieEffect                   2 x 1 frames of 8 x 600: the old film's scratch lines,
//                                 drawn from y 90
//   MovieEffectMask               512 x 300, added at scale 2 from (0, 90): grain and flicker
//   CutScenes/CutSceneBalloon{Normal,Thought}_{S,M,L}
//                                 1 x 5 frames of 200 / 300 / 420 x 32: top piece (drawn 18 px
//                                 above the first line), middle piece (one per 21 px text
//                                 line), and three bottom pieces with the tail to the lower
//                                 left, lower right, or none. Light, since the text is dark.
#include <cmath>

#include "StoryProps.h"
#include "UiJobs.h"
#include "UiStyle.h"

namespace artgen {
namespace {

using namespace ui;

// The film strips above (frame 0) and below (frame 1) the picture band: the perforations run
// along the outer edge, a thin amber frame line and the stock's edge print along the inner
// edge that touches the picture, so the lower strip is the upper one turned over, its holes
// half a pitch on.
void Strip(Canvas& c) {
  c.Tiles(1, 2, [&](int f, const Box& cell) {
    const bool lower = f == 1;
    cairo_rectangle(c.cr(), 0, 0, cell.w, cell.h);
    c.FillVertical(0, cell.h, {{0, lower ? Hex(0x2a1c20) : Hex(0x1a1214)}, {1, lower ? Hex(0x1a1214) : Hex(0x2a1c20)}});
    const double holeY = lower ? 11 : 3, lineY = lower ? 2.5 : 21.5, printY = lower ? 5 : 15;
    for (int x = lower ? 22 : 6; x < cell.w; x += 32) {
      c.PathRoundedRect(x, holeY, 14, 10, 2.5);
      c.Fill(Hex(0xf5e6d0, 0.85));
    }
    cairo_move_to(c.cr(), 0, lineY);
    cairo_line_to(c.cr(), cell.w, lineY);
    c.Stroke(Hex(0xe0a84a, 0.8), 1.2);
    // the edge print: a frame mark every half strip
    for (int x = lower ? 40 : 104; x < cell.w; x += 128) {
      c.PathPolygon({{double(x), printY}, {x + 5.0, printY + 2}, {double(x), printY + 4}});
      c.Fill(Hex(0xe0a84a, 0.75));
      cairo_rectangle(c.cr(), x + 8, printY + 1, 16, 2);
      cairo_rectangle(c.cr(), x + 27, printY + 1, 6, 2);
      c.Fill(Hex(0xe0a84a, 0.55));
    }
  });
}

void Mask(Canvas& c) {
  // Screen y 150..619 is the picture band (75..310 at half scale).
  c.PathPolygon({{0, 75}, {512, 75}, {512, 310}, {0, 310}});
  c.FillRadial(256, 192, 150, 300, {{0, Hex(0x000000, 0)}, {1, Hex(0x000000, 0.45)}});
  cairo_rectangle(c.cr(), 0, 0, 512, 75);
  c.FillVertical(0, 75, {{0, Hex(0x2a0f28)}, {1, Hex(0x1a0818)}});
  cairo_rectangle(c.cr(), 0, 310, 512, 74);
  c.FillVertical(310, 384, {{0, Hex(0x1a0818)}, {1, Hex(0x2a0f28)}});
}

void Balloon(Canvas& c, bool thought) {
  const double r = 16, line = 2.5;
  Rgba fill = Hex(0xffffff, 0.97), ink = kPlum;
  c.Tiles(1, 5, [&](int f, const Box& cell) {
    double w = cell.w, h = cell.h;
    double x0 = line, x1 = w - line;
    if (f == 0) {
      // Top: rounded top edge, sides running down to the bottom of the piece.
      c.PathRoundedRect(x0, 4, x1 - x0, h + r * 2, r);
      c.Fill(fill, true);
      c.Stroke(ink, line);
      return;
    }
    if (f == 1) {
      // One line's height (21 px) only, so the last one ends where the bottom piece starts.
      cairo_rectangle(c.cr(), x0, 0, x1 - x0, 22);
      c.Fill(fill);
      cairo_move_to(c.cr(), x0, 0);
      cairo_line_to(c.cr(), x0, 22);
      cairo_move_to(c.cr(), x1, 0);
      cairo_line_to(c.cr(), x1, 22);
      c.Stroke(ink, line, false);
      return;
    }
    // Bottom with its tail: the body closes 12 px down, the tail hangs below.
    double bottom = 12;
    c.PathRoundedRect(x0, -r * 2, x1 - x0, bottom + r * 2, r);
    c.Fill(fill, true);
    c.Stroke(ink, line);
    if (f == 4) return;
    double tx = f == 2 ? 40 : w - 40, dir = f == 2 ? -1 : 1;
    if (thought) {
      c.PathCircle(tx + dir * 4, bottom + 7, 5);
      c.Fill(fill, true);
      c.Stroke(ink, 2);
      c.PathCircle(tx + dir * 12, bottom + 15, 3);
      c.Fill(fill, true);
      c.Stroke(ink, 1.6);
    } else {
      c.PathPolygon({{tx - 10, bottom - 1}, {tx + 10, bottom - 1}, {tx + dir * 16, h - 1}});
      c.Fill(fill, true);
      c.Stroke(ink, line);
      cairo_rectangle(c.cr(), tx - 9, bottom - 4, 18, 3.5);
      c.Fill(fill);
    }
  });
}

void Scratches(Canvas& c) {
  c.Tiles(2, 1, [&](int f, const Box& cell) {
    Rng rng(31 + f);
    double x = cell.cx();
    cairo_move_to(c.cr(), x, 0);
    for (int y = 0; y <= 600; y += 40) cairo_line_to(c.cr(), x + rng.Uniform(-1.5, 1.5), y);
    c.Stroke(f ? Hex(0xffffff, 0.55) : Hex(0x2a1a10, 0.6), f ? 1.2 : 1.8);
  });
}

void Grain(Canvas& c) {
  c.PathPolygon({{0, 0}, {512, 0}, {512, 300}, {0, 300}});
  c.FillRadial(256, 150, 40, 300, {{0, Hex(0xfff2d0, 0.25)}, {1, Hex(0xfff2d0, 0.0)}});
  Rng rng(47);
  for (int i = 0; i < 220; ++i) {
    c.PathCircle(rng.Uniform(0, 512), rng.Uniform(0, 300), rng.Uniform(0.4, 1.6));
    c.Fill(Hex(0xffffff, rng.Uniform(0.3, 0.9)));
  }
  for (int i = 0; i < 6; ++i) {
    double x = rng.Uniform(0, 512), y = rng.Uniform(0, 300);
    cairo_move_to(c.cr(), x, y);
    cairo_curve_to(c.cr(), x + rng.Uniform(-12, 12), y + 8, x + rng.Uniform(-12, 12), y + 16,
                   x + rng.Uniform(-20, 20), y + 24);
    c.Stroke(Hex(0xffffff, 0.5), 0.8);
  }
}

// ---- the cut scenes' own places --------------------------------------------------------
// Drawn on the 1280 x 640 background in its own pixels. The scene shows the top-left
// 1024 x 422 unless it crops elsewhere, and the people stand on the floor just under the
// floor line (y 352), so every piece that makes the place stands inside that crop; the rest
// of the picture carries the room on.

using story::Bloom;

Rgba Ink(Rgba c) { return Shade(c, -0.55); }

void Lined(const Canvas& c, Rgba fill, double w) {
  c.Fill(fill, true);
  c.Stroke(Ink(fill), w);
}

void Quad(const Canvas& c, std::pair<double, double> a, std::pair<double, double> b, std::pair<double, double> d,
          std::pair<double, double> e) {
  c.PathPolygon({a, b, d, e});
}

// The station: a platform under a canopy running away to the vanishing point, a train waiting
// at it with its nose towards us, the lit city behind. One camera for everything: eye 2.4 m
// over the rails, the vanishing point at (560, 220).
void StationPlace(const Canvas& c) {
  const double vx = 560, vy = 220, f = 560, eye = 2.4;
  // x is measured from the platform's edge side of the camera: the camera stands 1.6 m in from it
  auto P = [&](double X, double Y, double Z) { return std::pair{vx + f * (X - 1.6) / Z, vy + f * (eye - Y) / Z}; };
  auto Side = [&](double X, double y0, double y1, double z0, double z1) {
    Quad(c, P(X, y0, z0), P(X, y1, z0), P(X, y1, z1), P(X, y0, z1));
  };
  auto Flat = [&](double Y, double x0, double x1, double z0, double z1) {
    Quad(c, P(x0, Y, z0), P(x1, Y, z0), P(x1, Y, z1), P(x0, Y, z1));
  };
  // dusk sky, a low sun glow behind the city
  c.PathPolygon({{0, 0}, {1280, 0}, {1280, 640}, {0, 640}});
  c.FillVertical(0, vy, {{0, Hex(0x5b6fc4)}, {0.55, Hex(0xb59ad8)}, {1, Hex(0xffc9a8)}});
  story::DrawGlow(c, 300, vy - 10, 260, Hex(0xffd59a), 0.7);
  for (int i = 0; i < 3; ++i) story::DrawCloud(c, 120 + i * 330, 40 + (i % 2) * 30, 0.9 + 0.2 * i, 0.35);
  // the skyline: a pale far row and a near row with lit windows
  Rng rng(77);
  for (int layer = 0; layer < 2; ++layer) {
    Rgba base = layer == 0 ? Hex(0x9a8cc8) : Hex(0x5a4f8f);
    for (double x = -20; x < 1300;) {
      double w = rng.Uniform(46, 110), h = layer == 0 ? rng.Uniform(70, 150) : rng.Uniform(40, 130);
      double top = vy + 8 - h;
      Rgba col = Mix(base, Hex(0xffc9a8), rng.Uniform(0, 0.18));
      cairo_rectangle(c.cr(), x, top, w, vy + 20 - top);
      c.FillVertical(top, vy + 20, {{0, Shade(col, 0.12)}, {1, col}}, true);
      c.Stroke(Ink(col), 1.4);
      int roof = rng.Int(0, 4);
      if (roof == 0) {  // a spire
        c.PathPolygon({{x + w * 0.35, top}, {x + w * 0.5, top - 34}, {x + w * 0.65, top}});
        Lined(c, col, 1.4);
      } else if (roof == 1) {  // a dome
        cairo_new_sub_path(c.cr());
        cairo_arc(c.cr(), x + w / 2, top, w * 0.3, M_PI, 2 * M_PI);
        cairo_close_path(c.cr());
        Lined(c, Shade(col, 0.1), 1.4);
      } else if (roof == 2) {  // an aerial with a red light
        cairo_move_to(c.cr(), x + w * 0.7, top);
        cairo_line_to(c.cr(), x + w * 0.7, top - 26);
        c.Stroke(Ink(col), 1.6);
        c.PathCircle(x + w * 0.7, top - 27, 2.5);
        c.Fill(Hex(0xff6a6a));
      }
      if (layer == 1)
        for (double y = top + 10; y < vy; y += 15)
          for (double xx = x + 7; xx < x + w - 10; xx += 13) {
            cairo_rectangle(c.cr(), xx, y, 6, 8);
            c.Fill(rng.Int(0, 2) ? Hex(0xffe08a, 0.95) : Hex(0x3a3470, 0.6));
          }
      x += w + rng.Uniform(-8, 6);
    }
  }
  // the ground: gravel to the horizon, the tracks on it
  c.PathPolygon({{0, vy}, {1280, vy}, {1280, 640}, {0, 640}});
  c.FillVertical(vy, 640, {{0, Hex(0x8a7f8a)}, {1, Hex(0x6f6470)}});
  for (double railX : {-7.6, -3.55}) {
    for (double z = 3; z < 160; z *= 1.045) {
      Flat(0.02, railX - 0.25, railX + 1.65, z, z + 0.22 * z / 10 + 0.12);
      c.Fill(Hex(0x6a4a38, 0.9));
    }
    for (double r : {0.0, 1.4}) {
      Flat(0.1, railX + r - 0.04, railX + r + 0.04, 2.5, 400);
      c.Fill(Hex(0xc8c8d8));
    }
  }
  // a low brick wall beyond the far track
  Side(-10.5, 0, 1.3, 4, 400);
  c.FillVertical(vy - 20, 640, {{0, Hex(0xa8604a)}, {1, Hex(0x8a4a3a)}}, true);
  c.Stroke(Hex(0x5a2a1a), 1.5);
  for (double Y = 0.3; Y < 1.3; Y += 0.3) {
    Side(-10.49, Y, Y + 0.03, 4, 400);
    c.Fill(Hex(0xe8c8b0, 0.5));
  }
  Side(-10.48, 1.2, 1.35, 4, 400);
  c.Fill(Hex(0xd8c0a8));
  // the train: a long side with windows and doors, wheels on the rails, its nose at z 8
  const double tx0 = -4.3, tx1 = -1.35, zNose = 8, zEnd = 110;
  Rgba body = Hex(0xf6f1e8), band = Hex(0x2f6ea5), glass = Hex(0x2c4a6e);
  for (double z0 = zNose; z0 < zEnd; z0 += 20.5) {
    for (double wz : {z0 + 2.2, z0 + 17.8})  // two bogies a car
      for (double dz : {-0.9, 0.9}) {
        auto w = P(tx1, 0.5, wz + dz);
        double ry = f * 0.5 / (wz + dz);
        c.PathEllipse(w.first, w.second, ry * 0.42, ry);
        c.FillRadial(w.first, w.second, 0, ry, {{0, Hex(0xb8b8c8)}, {0.5, Hex(0x7a7890)}, {1, Hex(0x4a4658)}}, true);
        c.Stroke(Hex(0x1a1828), 1.4);
      }
  }
  Side(tx1, 0.82, 1.15, zNose, zEnd);  // the skirt over the wheels' tops
  c.Fill(Hex(0x5a5670), true);
  c.Stroke(Hex(0x2a2838), 1.4);
  for (double z0 = zNose; z0 < zEnd; z0 += 20.5) {  // one car: body, stripes, windows, doors
    double z1 = z0 + 20;
    Side(tx1, 1.1, 3.85, z0, z1);
    c.FillVertical(P(tx1, 3.85, z0).second, P(tx1, 1.1, z0).second, {{0, Shade(body, 0.4)}, {1, Shade(body, -0.08)}}, true);
    c.Stroke(Hex(0x6a6a80), 1.6);
    Side(tx1, 1.45, 1.75, z0, z1);
    c.Fill(band);
    Side(tx1, 1.8, 1.9, z0, z1);
    c.Fill(kRose);
    for (double dz : {3.5, 16.5}) {  // doors with their windows
      Side(tx1 + 0.01, 1.15, 3.35, z0 + dz - 0.7, z0 + dz + 0.7);
      c.Fill(Hex(0xe8e0d0), true);
      c.Stroke(Hex(0x4a4a60), 1.6);
      Side(tx1 + 0.01, 2.4, 3.2, z0 + dz - 0.55, z0 + dz - 0.1);
      c.Fill(glass);
      Side(tx1 + 0.01, 2.4, 3.2, z0 + dz + 0.1, z0 + dz + 0.55);
      c.Fill(glass);
      Side(tx1 + 0.01, 1.15, 3.35, z0 + dz - 0.02, z0 + dz + 0.02);
      c.Fill(Hex(0x4a4a60));
    }
    for (double wz = z0 + 5.2; wz < z0 + 15; wz += 2.45) {
      Side(tx1 + 0.01, 2.2, 3.3, wz, wz + 1.9);
      c.FillVertical(P(tx1, 3.3, wz).second, P(tx1, 2.2, wz).second, {{0, Hex(0xffe6a0)}, {1, Hex(0xffc870)}}, true);
      c.Stroke(Hex(0x4a4a60), 1.4);
      Side(tx1 + 0.02, 2.9, 3.3, wz + 0.15, wz + 0.6);
      c.Fill(Hex(0xffffff, 0.45));
    }
  }
  {  // the nose: a rounded cab face with a wide windscreen and two headlamps
    for (double X : {-3.55, -2.15}) {  // the leading wheels on the rails, seen edge on
      auto w0 = P(X - 0.07, 1.0, zNose + 1.2), w1 = P(X + 0.07, 0.02, zNose + 1.2);
      c.PathRoundedRect(w0.first, w0.second, w1.first - w0.first, w1.second - w0.second, 3);
      c.Fill(Hex(0x4a4658), true);
      c.Stroke(Hex(0x1a1828), 1.4);
    }
    {
      auto b0 = P(tx0 + 0.3, 0.82, zNose + 0.4), b1 = P(tx1 - 0.3, 0.45, zNose + 0.4);
      cairo_rectangle(c.cr(), b0.first, b0.second, b1.first - b0.first, b1.second - b0.second);
      c.Fill(Hex(0x3a3648, 0.9));
    }
    auto a = P(tx0, 0.82, zNose), b = P(tx1, 4.05, zNose);
    Box fr{a.first, b.second, b.first - a.first, a.second - b.second};
    cairo_new_path(c.cr());
    double r = fr.w * 0.3;
    cairo_move_to(c.cr(), fr.x, fr.y + fr.h);
    cairo_line_to(c.cr(), fr.x, fr.y + r);
    cairo_curve_to(c.cr(), fr.x, fr.y + r * 0.2, fr.x + r * 0.4, fr.y, fr.x + r, fr.y);
    cairo_line_to(c.cr(), fr.x + fr.w - r, fr.y);
    cairo_curve_to(c.cr(), fr.x + fr.w - r * 0.4, fr.y, fr.x + fr.w, fr.y + r * 0.2, fr.x + fr.w, fr.y + r);
    cairo_line_to(c.cr(), fr.x + fr.w, fr.y + fr.h);
    cairo_close_path(c.cr());
    c.FillLinear(fr.x, 0, fr.x + fr.w, 0, {{0, Shade(body, -0.12)}, {0.55, Shade(body, 0.3)}, {1, body}}, true);
    c.Stroke(Hex(0x6a6a80), 2.5);
    double sy = f * 1.0 / zNose;  // pixels per metre at the nose
    Box ws{fr.x + fr.w * 0.1, fr.y + sy * 0.45, fr.w * 0.8, sy * 1.15};
    c.PathRoundedRect(ws, sy * 0.3);
    c.FillVertical(ws.y, ws.y + ws.h, {{0, Hex(0x5a7aa8)}, {1, glass}}, true);
    c.Stroke(Hex(0x1a2a4a), 2.5);
    c.PathPolygon({{ws.x + ws.w * 0.12, ws.y + ws.h}, {ws.x + ws.w * 0.32, ws.y}, {ws.x + ws.w * 0.45, ws.y},
                   {ws.x + ws.w * 0.25, ws.y + ws.h}});
    c.Fill(Hex(0xffffff, 0.22));
    cairo_rectangle(c.cr(), fr.x, fr.y + fr.h - sy * 1.55, fr.w, sy * 0.3);
    c.Fill(band);
    cairo_rectangle(c.cr(), fr.x, fr.y + fr.h - sy * 1.2, fr.w, sy * 0.1);
    c.Fill(kRose);
    for (double k : {0.18, 0.82}) {
      double hx = fr.x + fr.w * k, hy = fr.y + fr.h - sy * 0.85;
      story::DrawGlow(c, hx, hy, sy * 0.7, Hex(0xfff2c0), 0.55);
      c.PathCircle(hx, hy, sy * 0.17);
      c.Fill(Hex(0xfffbe8), true);
      c.Stroke(Hex(0x6a6a80), 1.6);
    }
    story::DrawBloom(c, Bloom::Daisy, fr.cx(), fr.y + fr.h - sy * 0.85, sy * 0.2, Hex(0xffffff));
    cairo_rectangle(c.cr(), fr.x + fr.w * 0.08, fr.y + fr.h - sy * 0.25, fr.w * 0.84, sy * 0.25);
    c.Fill(Hex(0x4a4658), true);
    c.Stroke(Hex(0x2a2838), 1.6);
    c.PathRoundedRect(fr.cx() - sy * 0.4, fr.y + fr.h - sy * 0.22, sy * 0.8, sy * 0.16, sy * 0.06);
    c.Fill(Hex(0x8a8aa0));
  }
  // the platform (in front of the train's wheels, as seen from on it), its yellow safety line
  Flat(0.55, -1.0, 8.0, 1.2, 400);
  c.FillVertical(vy, 640, {{0, Hex(0xc9b8b0)}, {1, Hex(0xe8d8cc)}});
  for (double z = 1.5; z < 200; z *= 1.18) {
    Flat(0.55, -1.0, 8.0, z, z * 1.003 + 0.02);
    c.Fill(Hex(0xa8968e, 0.6));
  }
  Flat(0.55, -0.85, -0.6, 1.2, 400);
  c.Fill(Hex(0xffd33c));
  Flat(0.55, -1.0, -0.92, 1.2, 400);
  c.Fill(Hex(0xf5ece4));
  // the station's back wall with its windows and posters
  Side(8.0, 0.55, 4.6, 4.0, 400);
  c.FillVertical(150, 400, {{0, Hex(0xf3dcc4)}, {1, Hex(0xe2c2a6)}}, true);
  c.Stroke(Hex(0x8a5a42), 2);
  for (double z : {9.0, 15.0, 23.0, 35.0}) {  // arched windows and posters on the wall
    Side(7.99, 1.9, 3.6, z, z + 2.4);
    c.FillVertical(P(8, 3.6, z).second, P(8, 1.9, z).second, {{0, Hex(0xffe9a8)}, {1, Hex(0xffc96a)}}, true);
    c.Stroke(Hex(0x8a5a42), 2);
    Side(7.99, 2.75, 2.8, z, z + 2.4);
    c.Fill(Hex(0x8a5a42));
    Side(7.99, 1.9, 3.6, z + 1.18, z + 1.22);
    c.Fill(Hex(0x8a5a42));
    Side(7.99, 1.8, 3.0, z + 3.2, z + 4.4);
    c.Fill(Hex(z < 20 ? 0xec5b93 : 0x49a8e8), true);
    c.Stroke(Hex(0x5b2352), 1.5);
    Side(7.98, 2.3, 2.8, z + 3.4, z + 4.2);
    c.Fill(Hex(0xffffff, 0.7));
  }
  // the canopy: its lit underside, cross beams and a fringe of boards along its edge
  Flat(4.6, -1.7, 8.0, 3.0, 400);
  c.FillVertical(-40, vy, {{0, Hex(0xe8dcc4)}, {1, Hex(0xfff4dc)}});
  for (double z = 3.5; z < 200; z *= 1.28) {
    Flat(4.6, -1.7, 8.0, z, z + 0.35);
    c.Fill(Hex(0x3f8a55));
  }
  for (double X : {0.8, 4.4}) {
    Flat(4.6, X, X + 0.12, 3.0, 400);
    c.Fill(Hex(0x3f8a55));
  }
  for (double z = 4; z < 80; z *= 1.35) {
    auto l = P(3.0, 4.5, z);
    story::DrawGlow(c, l.first, l.second, f * 0.9 / z, Hex(0xfff0c0), 0.7);
    c.PathEllipse(l.first, l.second, f * 0.28 / z, f * 0.09 / z);
    c.Fill(Hex(0xfffbe0));
  }
  Side(-1.7, 4.25, 4.62, 3.0, 400);
  c.Fill(Hex(0x3f8a55), true);
  c.Stroke(Hex(0x1f4a2e), 1.6);
  for (double z = 3.0; z < 200; z *= 1.06) {  // the fringe's pointed boards
    auto a = P(-1.7, 4.25, z), b = P(-1.7, 4.25, z * 1.06), m = P(-1.7, 4.0, z * 1.03);
    c.PathPolygon({a, b, m});
    c.Fill(Hex(0x3f8a55), true);
    c.Stroke(Hex(0x1f4a2e), 1.2);
  }
  // green pillars from the platform to the canopy, far to near, with a bench between two
  for (double z = 62; z >= 6; z -= 8) {
    auto top = P(2.5, 4.6, z), bot = P(2.5, 0.55, z);
    double w = f * 0.35 / z;
    cairo_rectangle(c.cr(), top.first - w / 2, top.second, w, bot.second - top.second);
    c.FillLinear(top.first - w / 2, 0, top.first + w / 2, 0, {{0, Hex(0x6ac08a)}, {1, Hex(0x2f7a4a)}}, true);
    c.Stroke(Hex(0x1f4a2e), std::max(1.0, w * 0.1));
    for (double Y : {0.55, 4.4}) {
      auto p = P(2.5, Y, z);
      c.PathRoundedRect(p.first - w, p.second - w * 0.35, w * 2, w * 0.5, w * 0.2);
      Lined(c, Hex(0x4fa06a), std::max(1.0, w * 0.08));
    }
  }
  {  // a bench against the wall
    double z0 = 11, z1 = 14;
    Flat(1.0, 6.1, 6.8, z0, z1);
    Lined(c, Hex(0xc98a5a), 1.6);
    Side(6.9, 1.1, 1.7, z0, z1);
    Lined(c, Hex(0xd9965e), 1.6);
    for (double z : {z0 + 0.2, z1 - 0.2}) {
      Side(6.3, 0.55, 1.0, z, z + 0.12);
      c.Fill(Hex(0x3a3a48));
      Side(6.8, 0.55, 1.0, z, z + 0.12);
      c.Fill(Hex(0x3a3a48));
    }
  }
  {  // the station clock and the name board hanging from the canopy
    auto h = P(0.6, 4.6, 10), k = P(0.6, 3.75, 10);
    double r = f * 0.42 / 10;
    cairo_move_to(c.cr(), h.first, h.second);
    cairo_line_to(c.cr(), k.first, k.second - r);
    c.Stroke(Hex(0x2a2838), 3);
    c.PathCircle(k.first, k.second, r);
    c.FillRadial(k.first - r * 0.3, k.second - r * 0.35, 0, r, {{0, Hex(0xffffff)}, {1, Hex(0xeee6da)}}, true);
    c.Stroke(Hex(0x2f5a42), 4);
    for (int i = 0; i < 12; ++i) {
      double a = i * M_PI / 6;
      cairo_move_to(c.cr(), k.first + std::cos(a) * r * 0.78, k.second + std::sin(a) * r * 0.78);
      cairo_line_to(c.cr(), k.first + std::cos(a) * r * 0.9, k.second + std::sin(a) * r * 0.9);
    }
    c.Stroke(Hex(0x2a2838), 1.6);
    cairo_move_to(c.cr(), k.first, k.second);
    cairo_line_to(c.cr(), k.first, k.second - r * 0.7);
    cairo_move_to(c.cr(), k.first, k.second);
    cairo_line_to(c.cr(), k.first + r * 0.45, k.second + r * 0.2);
    c.Stroke(Hex(0x2a2838), 2.5);
    auto s0 = P(1.2, 4.15, 18), s1 = P(4.2, 3.55, 18);
    Box sb{s0.first, s0.second, s1.first - s0.first, s1.second - s0.second};
    for (double k2 : {0.2, 0.8}) {
      cairo_move_to(c.cr(), sb.x + sb.w * k2, P(0, 4.6, 18).second);
      cairo_line_to(c.cr(), sb.x + sb.w * k2, sb.y);
    }
    c.Stroke(Hex(0x2a2838), 2);
    c.PathRoundedRect(sb, 4);
    c.Fill(Hex(0x2f6ea5), true);
    c.Stroke(Hex(0x143050), 2);
    TextStyle t = LabelText(sb.h * 0.6);
    t.color = Hex(0xffffff);
    c.Text("City Central", sb.Inset(2), t);
  }
}

// Points of a room drawn with `story::DrawRoom` on the cut-scene stage: the vanishing point is
// (640, 177), the back wall stands on y 352 and is 144 px a metre. `At(wx, floorY, h)` is the
// point h metres over the floor, on the line from the vanishing point through the back wall's
// foot at x = wx, at the depth whose floor lies on y = floorY.
struct RoomView {
  double vx = 640, vy = 177, wall = 352, perMetre = 144;
  double K(double floorY) const { return (floorY - vy) / (wall - vy); }
  std::pair<double, double> At(double wx, double floorY, double h) const {
    double k = K(floorY);
    return {vx + (wx - vx) * k, floorY - h * perMetre * k};
  }
};

// A wooden table in the room: its top's corners over the floor rectangle [wx0, wx1] at depths
// yBack..yFront, legs to the floor.
void RoomTable(const Canvas& c, const RoomView& v, double wx0, double wx1, double yBack, double yFront, double h,
               Rgba wood, Rgba cloth) {
  auto legs = [&](double floorY) {
    for (double wx : {wx0 + 8, wx1 - 8}) {
      auto t = v.At(wx, floorY, h), b = v.At(wx, floorY, 0);
      double w = 7 * v.K(floorY);
      cairo_rectangle(c.cr(), t.first - w / 2, t.second, w, b.second - t.second);
      c.FillLinear(t.first - w / 2, 0, t.first + w / 2, 0, {{0, Shade(wood, 0.2)}, {1, Shade(wood, -0.15)}}, true);
      c.Stroke(Ink(wood), 1.6);
    }
  };
  legs(yBack + 4);
  auto a = v.At(wx0, yBack, h), b = v.At(wx1, yBack, h), d = v.At(wx1, yFront, h), e = v.At(wx0, yFront, h);
  double drop = 26 * v.K(yFront);
  legs(yFront - 4);
  // the cloth: the top and its hem hanging over the front
  c.PathPolygon({a, b, d, {d.first + 4, d.second + drop}, {e.first - 4, e.second + drop}, e});
  c.FillVertical(a.second, e.second + drop, {{0, Shade(cloth, 0.3)}, {1, cloth}}, true);
  c.Stroke(Ink(cloth), 2);
  for (int i = 0; i < 9; ++i) {  // gingham dots along the hem
    double t = (i + 0.5) / 9;
    c.PathCircle(e.first - 4 + (d.first - e.first + 8) * t, e.second + drop * 0.55, 3.2);
    c.Fill(Hex(0xffffff, 0.75));
  }
  cairo_move_to(c.cr(), e.first - 4, e.second + drop);
  for (int i = 1; i <= 18; ++i) {
    double t = i / 18.0, x = e.first - 4 + (d.first - e.first + 8) * t;
    cairo_line_to(c.cr(), x - 4, e.second + drop + (i % 2 ? 5 : 0));
  }
  c.Stroke(Hex(0xffffff, 0.9), 2);
}

// A kitchen chair seen from the side at the table's end: `dir` -1 faces left, +1 right.
void RoomChair(const Canvas& c, const RoomView& v, double wx, double floorY, int dir, Rgba wood, Rgba cushion) {
  double k = v.K(floorY), d = 46 * k;  // seat depth across the picture
  auto s = v.At(wx, floorY, 0.46), g = v.At(wx, floorY, 0);
  double x0 = s.first - d / 2, x1 = s.first + d / 2, backX = dir > 0 ? x0 : x1;
  double lw = 1.8;
  for (double x : {x0 + 3, x1 - 3}) {
    cairo_rectangle(c.cr(), x - 2.5 * k, s.second, 5 * k, g.second - s.second);
    Lined(c, wood, lw);
  }
  // the back: two posts and a rounded top rail with slats
  double top = s.second - 0.5 * v.perMetre * k;
  cairo_rectangle(c.cr(), backX - 3.5 * k, top, 7 * k, g.second - top);
  Lined(c, Shade(wood, -0.08), lw);
  c.PathRoundedRect(backX - 7 * k, top - 4 * k, 14 * k, 22 * k, 6 * k);
  Lined(c, wood, lw);
  // the seat with its cushion
  c.PathRoundedRect(x0 - 3, s.second - 5 * k, d + 6, 9 * k, 3 * k);
  Lined(c, wood, lw);
  c.PathRoundedRect(x0, s.second - 12 * k, d, 8 * k, 4 * k);
  Lined(c, cushion, lw);
}

// Flowers standing in a glass vase on (cx, base).
void VaseOfFlowers(const Canvas& c, double cx, double base, double s) {
  const Bloom kinds[] = {Bloom::Tulip, Bloom::Rose, Bloom::Daisy, Bloom::Tulip, Bloom::Rose, Bloom::Bell};
  const uint32_t cols[] = {0xff7a3c, 0xec5b93, 0xffffff, 0xffc93c, 0xd6336c, 0xb58aff};
  for (int i = 0; i < 6; ++i)
    story::DrawStemFlower(c, kinds[i], cx + (i - 2.5) * 5 * s, base - 30 * s, (46 + (i % 3) * 12) * s, 9 * s,
                          Hex(cols[i]), (i - 2.5) * 0.13);
  cairo_move_to(c.cr(), cx - 12 * s, base - 40 * s);
  cairo_curve_to(c.cr(), cx - 20 * s, base - 20 * s, cx - 16 * s, base, cx - 10 * s, base);
  cairo_line_to(c.cr(), cx + 10 * s, base);
  cairo_curve_to(c.cr(), cx + 16 * s, base, cx + 20 * s, base - 20 * s, cx + 12 * s, base - 40 * s);
  cairo_close_path(c.cr());
  c.FillVertical(base - 40 * s, base, {{0, Hex(0xd8f1ff, 0.75)}, {1, Hex(0x7fc4ec, 0.85)}}, true);
  c.Stroke(Hex(0x2a6a9a), 1.6);
  c.PathEllipse(cx - 7 * s, base - 24 * s, 2.5 * s, 8 * s);
  c.Fill(Hex(0xffffff, 0.7));
}

// A cupboard door or drawer front with a sunk panel and a handle.
void CupboardDoor(const Canvas& c, const Box& d, Rgba col, bool drawer, bool handleLeft) {
  c.PathRoundedRect(d, 4);
  c.FillVertical(d.y, d.y + d.h, {{0, Shade(col, 0.25)}, {1, col}}, true);
  c.Stroke(Ink(col), 2);
  c.PathRoundedRect(d.Inset(drawer ? 5 : 8), 3);
  c.Stroke(WithAlpha(Ink(col), 0.45), 1.4);
  Box h = drawer ? Box{d.cx() - 14, d.y + d.h / 2 - 2.5, 28, 5}
                 : Box{handleLeft ? d.x + 6 : d.x + d.w - 11, d.y + 12, 5, 22};
  c.PathRoundedRect(h, 2.5);
  c.Fill(kGoldRim, true);
  c.Stroke(kGoldInk, 1.2);
}

void KitchenPlace(const Canvas& c, const story::Stage& st) {
  story::RoomLook look;
  look.wall = Hex(0xfdf0d8);
  look.stripe = Hex(0xffffff, 0.3);
  look.floor = Hex(0xe2b98c);
  look.boards = false;
  look.backLeft = 120, look.backRight = 904;
  story::DrawRoom(c, st, look);
  RoomView v;
  Rgba mint = Hex(0x8fd3bf), wood = Hex(0xc98a5a);
  // the sunlight from the window lying on the floor
  c.PathPolygon({{650, 352}, {870, 352}, {1010, 640}, {560, 640}});
  c.Fill(Hex(0xfff2c0, 0.22));
  // a rag rug in front of the counter
  c.PathEllipse(430, 455, 320, 62);
  c.FillRadial(400, 440, 0, 320, {{0, Hex(0xffc6dc)}, {1, Hex(0xec8fb4)}}, true);
  c.Stroke(Hex(0xb5566f), 2.5);
  for (double r : {0.78, 0.55, 0.32}) {
    c.PathEllipse(430, 455, 320 * r, 62 * r);
    c.Stroke(Hex(r > 0.5 ? 0xffffff : 0xb5566f, 0.55), 3);
  }
  // the tiled splashback
  cairo_rectangle(c.cr(), 170, 150, 440, 110);
  c.Fill(Hex(0xffffff));
  for (int row = 0; row * 16 < 110; ++row)
    for (double x = 170 - (row % 2) * 16; x < 610; x += 32) {
      cairo_rectangle(c.cr(), std::max(170.0, x + 1), 151 + row * 16, std::min(30.0, 609 - x), 14);
      c.Fill(Hex(row % 3 == 1 ? 0xd8f1ff : 0xeef8ff));
    }
  // upper cupboards: two doors each, the middle one glazed with plates and cups behind it
  for (int i = 0; i < 3; ++i) {
    Box u{172 + i * 146.0, 34, 142, 106};
    c.SoftShadow(u, 6, 6, Hex(0x000000, 0.18));
    c.PathRoundedRect(u, 5);
    Lined(c, Shade(mint, -0.05), 2);
    for (int k = 0; k < 2; ++k) {
      Box d{u.x + 5 + k * 66.0, u.y + 5, 62, u.h - 10};
      if (i == 1) {
        c.PathRoundedRect(d, 4);
        c.Fill(Hex(0xe8f6ff), true);
        c.Stroke(Ink(mint), 2);
        cairo_rectangle(c.cr(), d.x + 3, d.y + d.h / 2, d.w - 6, 3);
        c.Fill(Shade(mint, -0.2));
        for (int p = 0; p < 2; ++p) {
          c.PathEllipse(d.x + 18 + p * 26, d.y + d.h / 2 - 14, 11, 11);
          Lined(c, Hex(p ? 0xffc6dc : 0xffffff), 1.4);
        }
        for (int p = 0; p < 3; ++p) {
          c.PathRoundedRect(d.x + 8 + p * 18, d.y + d.h - 22, 12, 14, 3);
          Lined(c, Hex(p == 1 ? 0xffc93c : 0x49a8e8), 1.4);
        }
        c.PathPolygon({{d.x + 6, d.y + d.h - 6}, {d.x + 22, d.y + 4}, {d.x + 34, d.y + 4}, {d.x + 18, d.y + d.h - 6}});
        c.Fill(Hex(0xffffff, 0.35));
        c.PathRoundedRect(k ? d.x + 6 : d.x + d.w - 11, d.y + d.h - 34, 5, 20, 2.5);
        c.Fill(kGoldRim, true);
        c.Stroke(kGoldInk, 1.2);
      } else {
        CupboardDoor(c, {d.x, d.y, d.w, d.h}, mint, false, k == 1);
      }
    }
  }
  // the counter: base units with doors, drawers and an oven, a wooden worktop
  Rgba top = Hex(0xf2e2c8);
  c.SoftShadow({168, 262, 444, 92}, 4, 6, Hex(0x000000, 0.2));
  cairo_rectangle(c.cr(), 172, 262, 436, 82);
  Lined(c, Shade(mint, -0.1), 2);
  cairo_rectangle(c.cr(), 172, 342, 436, 10);
  Lined(c, Shade(mint, -0.4), 1.6);
  CupboardDoor(c, {178, 268, 100, 70}, mint, false, false);
  for (int k = 0; k < 3; ++k) CupboardDoor(c, {284, 268 + k * 24.0, 104, 21}, mint, true, false);
  {  // the oven
    Box o{394, 268, 104, 70};
    c.PathRoundedRect(o, 4);
    Lined(c, Hex(0xf6f1e8), 2);
    c.PathRoundedRect(o.x + 10, o.y + 14, o.w - 20, o.h - 22, 6);
    c.FillVertical(o.y + 14, o.y + o.h - 8, {{0, Hex(0x5a4a58)}, {1, Hex(0x3a2a38)}}, true);
    c.Stroke(Hex(0x2a1a28), 1.6);
    story::DrawGlow(c, o.cx(), o.y + 40, 26, Hex(0xffb347), 0.5);
    cairo_rectangle(c.cr(), o.x + 20, o.y + 5, o.w - 40, 4);
    c.Fill(Hex(0x9a9aaa));
  }
  CupboardDoor(c, {504, 268, 100, 70}, mint, false, true);
  cairo_rectangle(c.cr(), 166, 250, 448, 14);
  c.FillVertical(250, 264, {{0, Shade(wood, 0.3)}, {1, wood}}, true);
  c.Stroke(Ink(wood), 2);
  cairo_rectangle(c.cr(), 166, 246, 448, 5);
  c.Fill(top, true);
  c.Stroke(Ink(wood), 1.4);
  // on the worktop: a bread board, a kettle on the hob, a jar of spoons, a bowl of fruit, a daisy
  c.PathRoundedRect(190, 234, 70, 14, 5);
  Lined(c, Hex(0xe0a86a), 1.6);
  c.PathEllipse(222, 230, 22, 12);
  c.FillRadial(216, 224, 0, 22, {{0, Hex(0xf6c88a)}, {1, Hex(0xc98a4a)}}, true);
  c.Stroke(Hex(0x7a4a2a), 1.6);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(c.cr(), 210 + i * 10, 224);
    cairo_line_to(c.cr(), 216 + i * 10, 234);
  }
  c.Stroke(Hex(0x9a5a2a), 1.4);
  for (double x : {410.0, 470.0}) {  // hob rings
    c.PathEllipse(x, 246, 22, 3.5);
    c.Fill(Hex(0x4a4a58));
  }
  {  // the kettle
    double kx = 440, kb = 246;
    cairo_move_to(c.cr(), kx + 18, kb - 26);
    cairo_curve_to(c.cr(), kx + 30, kb - 30, kx + 34, kb - 40, kx + 40, kb - 44);
    c.Stroke(Hex(0xb5566f), 5);
    cairo_move_to(c.cr(), kx - 26, kb);
    cairo_curve_to(c.cr(), kx - 30, kb - 30, kx - 16, kb - 42, kx, kb - 42);
    cairo_curve_to(c.cr(), kx + 16, kb - 42, kx + 30, kb - 30, kx + 26, kb);
    cairo_close_path(c.cr());
    c.FillRadial(kx - 10, kb - 30, 0, 36, {{0, Hex(0xffb3cf)}, {1, Hex(0xec5b93)}}, true);
    c.Stroke(Hex(0x8a2a52), 2);
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), kx, kb - 42, 18, M_PI * 1.1, M_PI * 1.9);
    c.Stroke(Hex(0x5a4a58), 3.5);
    c.PathEllipse(kx, kb - 43, 7, 3);
    Lined(c, Hex(0xffc93c), 1.4);
    c.PathEllipse(kx - 12, kb - 30, 4, 6);
    c.Fill(Hex(0xffffff, 0.7));
    for (int i = 0; i < 3; ++i) {  // a curl of steam
      cairo_move_to(c.cr(), kx + 42 + i * 3, kb - 50 - i * 12);
      cairo_curve_to(c.cr(), kx + 50, kb - 56 - i * 12, kx + 36, kb - 60 - i * 12, kx + 44 + i * 3, kb - 64 - i * 12);
    }
    c.Stroke(Hex(0xffffff, 0.8), 2.5);
  }
  {  // a jar of wooden spoons
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(c.cr(), 296 + i * 6, 230);
      cairo_line_to(c.cr(), 290 + i * 10, 198);
      c.Stroke(Hex(0xc98a4a), 3);
      c.PathEllipse(290 + i * 10, 196, 4, 6);
      Lined(c, Hex(0xd9a06a), 1.2);
    }
    c.PathRoundedRect(286, 222, 28, 26, 5);
    Lined(c, Hex(0x49a8e8), 1.6);
  }
  {  // the fruit bowl
    const uint32_t fruit[] = {0xff8a3c, 0xe8455a, 0x9be36b, 0xff8a3c, 0xffd33c};
    for (int i = 0; i < 5; ++i) {
      double fx = 532 + (i % 3) * 16 + (i / 3) * 8, fy = 232 - (i / 3) * 12;
      c.PathCircle(fx, fy, 9);
      c.FillRadial(fx - 3, fy - 3, 0, 9, {{0, Shade(Hex(fruit[i]), 0.45)}, {1, Hex(fruit[i])}}, true);
      c.Stroke(Ink(Hex(fruit[i])), 1.3);
    }
    cairo_move_to(c.cr(), 520, 234);
    cairo_curve_to(c.cr(), 522, 250, 584, 250, 586, 234);
    cairo_close_path(c.cr());
    c.FillVertical(234, 248, {{0, Hex(0xffffff)}, {1, Hex(0xd8f1ff)}}, true);
    c.Stroke(Hex(0x2a6a9a), 1.6);
  }
  story::DrawPottedPlant(c, 354, 246, 0.42, Hex(0xd9803a), Bloom::Daisy, Hex(0xffffff));
  // the window over the table, sun streaming in, plants on the sill
  story::DrawGlow(c, 760, 150, 200, Hex(0xfff4c8), 0.45);
  story::DrawWindow(c, {665, 66, 190, 150}, false, Hex(0xffffff), true, Hex(0xffc6dc));
  story::DrawPottedPlant(c, 700, 224, 0.38, Hex(0xc85a3a), Bloom::Blossom, Hex(0xec5b93));
  story::DrawPottedPlant(c, 822, 224, 0.38, Hex(0x4fa8c8), Bloom::Tulip, Hex(0xffc93c));
  // a clock and a row of copper pans on the wall by the window
  {
    double kx = 950, ky = 84;
    c.PathCircle(kx, ky, 30);
    c.FillRadial(kx - 10, ky - 10, 0, 30, {{0, Hex(0xffffff)}, {1, Hex(0xfff0d8)}}, true);
    c.Stroke(Hex(0xb5566f), 5);
    cairo_move_to(c.cr(), kx, ky);
    cairo_line_to(c.cr(), kx, ky - 20);
    cairo_move_to(c.cr(), kx, ky);
    cairo_line_to(c.cr(), kx + 13, ky + 6);
    c.Stroke(Hex(0x5b2352), 2.5);
    cairo_rectangle(c.cr(), 892, 150, 122, 6);
    Lined(c, Hex(0xc98a5a), 1.6);
    for (int i = 0; i < 3; ++i) {
      double px = 912 + i * 42, r = 17 - i * 3;
      cairo_move_to(c.cr(), px, 156);
      cairo_line_to(c.cr(), px, 176);
      c.Stroke(Hex(0x8a4a1a), 4);
      c.PathCircle(px, 176 + r, r);
      c.FillRadial(px - r * 0.35, 176 + r * 0.6, 0, r, {{0, Hex(0xffc08a)}, {1, Hex(0xc8703a)}}, true);
      c.Stroke(Hex(0x6a3010), 2);
    }
  }
  // the table under the window with its chairs, and flowers on it
  RoomChair(c, v, 652, 380, 1, wood, Hex(0xffc93c));
  RoomTable(c, v, 690, 880, 372, 408, 0.74, wood, Hex(0xf06b9a));
  RoomChair(c, v, 928, 384, -1, wood, Hex(0xffc93c));
  auto mid = v.At(785, 390, 0.74);
  VaseOfFlowers(c, mid.first, mid.second + 4, 1.05);
  // a tall plant in the corner by the door side
  story::DrawPottedPlant(c, 84, 418, 1.0, Hex(0xc85a3a), Bloom::Bell, Hex(0xb58aff));
}

// A point on the quad a-b-d-e (back left, back right, front right, front left) at (u across,
// w towards the viewer).
std::pair<double, double> QuadAt(std::pair<double, double> a, std::pair<double, double> b, std::pair<double, double> d,
                                 std::pair<double, double> e, double u, double w) {
  double bx = a.first + (b.first - a.first) * u, by = a.second + (b.second - a.second) * u;
  double fx = e.first + (d.first - e.first) * u, fy = e.second + (d.second - e.second) * u;
  return {bx + (fx - bx) * w, by + (fy - by) * w};
}

// Her bedroom at night: the bed with its patchwork quilt under the window, a lamp on the night
// table, the desk with grandma's diary open by a candle, books, fairy lights.
void BedroomPlace(const Canvas& c, const story::Stage& st) {
  story::RoomLook look;
  look.wall = Hex(0x45437e);
  look.stripe = Hex(0xffffff, 0.04);
  look.floor = Hex(0x6a4a50);
  look.skirting = Hex(0x6a6a9a);
  look.backLeft = 110, look.backRight = 914;
  story::DrawRoom(c, st, look);
  RoomView v;
  for (int i = 0; i < 26; ++i)  // the wallpaper's little stars
    story::DrawTwinkle(c, 160 + (i * 97) % 960, 20 + (i * 53) % 300, 4.5, Hex(0xffe2a0, 0.28));
  // the window and the moonlight it throws on the floor
  story::DrawWindow(c, {440, 50, 190, 150}, true, Hex(0xb8b8e0), true, Hex(0x8a5a9a));
  c.PathPolygon({{440, 210}, {630, 210}, {760, 640}, {330, 640}});
  c.Fill(Hex(0xb8c8ff, 0.08));
  // fairy lights along the wall
  cairo_move_to(c.cr(), 150, 30);
  cairo_curve_to(c.cr(), 300, 70, 420, 20, 560, 34);
  cairo_curve_to(c.cr(), 700, 48, 820, 20, 1120, 40);
  c.Stroke(Hex(0x2a2a50), 1.6);
  for (int i = 0; i < 14; ++i) {
    double x = 170 + i * 66, y = 40 + 10 * std::sin(i * 1.3);
    story::DrawGlow(c, x, y + 4, 16, Hex(0xffe08a), 0.55);
    c.PathEllipse(x, y + 4, 4, 5.5);
    c.Fill(Hex(i % 3 == 0 ? 0xffb3cf : 0xfff0a0));
  }
  // the bookshelf at the left
  Box sh{146, 96, 116, 256};
  c.SoftShadow(sh, 4, 6, Hex(0x000000, 0.25));
  cairo_rectangle(c.cr(), sh.x, sh.y, sh.w, sh.h);
  Lined(c, Hex(0x8a5a42), 2);
  Rng rng(8);
  const uint32_t spines[] = {0xec5b93, 0x49a8e8, 0xffc93c, 0x4fb548, 0xb58aff, 0xff8a3c};
  for (int r = 0; r < 4; ++r) {
    double y = sh.y + 8 + (r + 1) * (sh.h - 10) / 4;
    cairo_rectangle(c.cr(), sh.x + 4, y - 6, sh.w - 8, 6);
    c.Fill(Hex(0x5a3a2a));
    for (double x = sh.x + 8; x < sh.x + sh.w - 18;) {
      double bw = rng.Uniform(9, 15), bh = rng.Uniform(36, 50);
      cairo_rectangle(c.cr(), x, y - 6 - bh, bw, bh);
      Lined(c, Shade(Hex(spines[rng.Int(0, 5)]), -0.2), 1);
      x += bw + 1;
    }
  }
  // the night table and its lamp, lit
  Rgba wood = Hex(0xb9865a);
  story::DrawGlow(c, 302, 210, 150, Hex(0xffd58a), 0.55);
  cairo_rectangle(c.cr(), 270, 276, 66, 76);
  Lined(c, wood, 2);
  CupboardDoor(c, {275, 286, 56, 24}, wood, true, false);
  CupboardDoor(c, {275, 316, 56, 30}, wood, true, false);
  cairo_rectangle(c.cr(), 266, 270, 74, 8);
  Lined(c, Shade(wood, 0.2), 1.6);
  cairo_move_to(c.cr(), 303, 268);
  cairo_line_to(c.cr(), 303, 234);
  c.Stroke(Hex(0xc9a06a), 3);
  c.PathEllipse(303, 268, 14, 4);
  Lined(c, Hex(0xc9a06a), 1.4);
  c.PathPolygon({{283, 236}, {323, 236}, {315, 204}, {291, 204}});
  c.FillVertical(204, 236, {{0, Hex(0xfff2c8)}, {1, Hex(0xffd58a)}}, true);
  c.Stroke(Hex(0xb07a3a), 1.6);
  // the bed, its head against the night table, the foot towards the room's middle
  {
    const double wxHead = 392, wxFoot = 668, yFront = 402, topH = 0.56;
    Rgba frame = Hex(0xe6d2f0), quilt = Hex(0xf06b9a);
    auto a = v.At(wxHead, 352, topH), b = v.At(wxFoot, 352, topH), d = v.At(wxFoot, yFront, topH), e = v.At(wxHead, yFront, topH);
    // the headboard: the face turned to the bed
    auto h0 = v.At(wxHead, 352, 0), h1 = v.At(wxHead, 352, 1.08), h2 = v.At(wxHead, yFront, 1.08), h3 = v.At(wxHead, yFront, 0);
    cairo_move_to(c.cr(), h0.first, h0.second);
    cairo_line_to(c.cr(), h1.first, h1.second + 10);
    cairo_curve_to(c.cr(), h1.first, h1.second - 6, h2.first, h2.second - 14, h2.first, h2.second + 10);
    cairo_line_to(c.cr(), h3.first, h3.second);
    cairo_close_path(c.cr());
    c.FillVertical(h1.second, h3.second, {{0, Shade(frame, 0.3)}, {1, Shade(frame, -0.1)}}, true);
    c.Stroke(Ink(frame), 2);
    // the side of the mattress and the quilt falling over it, legs under it
    for (double wx : {wxHead + 6, wxFoot - 6}) {
      auto t = v.At(wx, yFront, 0.2), g = v.At(wx, yFront, 0);
      cairo_rectangle(c.cr(), t.first - 4, t.second, 8, g.second - t.second);
      Lined(c, Shade(frame, -0.2), 1.6);
    }
    double drop = 0.3 * v.perMetre * v.K(yFront);
    c.PathPolygon({a, b, d, {d.first + 3, d.second + drop}, {e.first, e.second + drop}, e});
    c.Fill(quilt, true);
    c.Stroke(Ink(quilt), 2);
    const uint32_t patch[] = {0xffc6dc, 0x9a6ac8, 0xfff0d8, 0xf06b9a, 0xb58aff, 0xffd36b};
    for (int col = 0; col < 7; ++col) {
      double u0 = 0.22 + col * 0.78 / 7, u1 = u0 + 0.78 / 7;
      for (int row = 0; row < 2; ++row) {  // on the top
        double w0 = row * 0.5, w1 = w0 + 0.5;
        auto p0 = QuadAt(a, b, d, e, u0, w0), p1 = QuadAt(a, b, d, e, u1, w0), p2 = QuadAt(a, b, d, e, u1, w1),
             p3 = QuadAt(a, b, d, e, u0, w1);
        c.PathPolygon({p0, p1, p2, p3});
        c.Fill(Hex(patch[(col + row * 2) % 6], 0.85), true);
        c.Stroke(Hex(0xffffff, 0.6), 1.2);
      }
      auto q0 = QuadAt(a, b, d, e, u0, 1), q1 = QuadAt(a, b, d, e, u1, 1);  // down the front
      c.PathPolygon({q0, q1, {q1.first, q1.second + drop}, {q0.first, q0.second + drop}});
      c.Fill(Hex(patch[(col + 3) % 6], 0.85), true);
      c.Stroke(Hex(0xffffff, 0.6), 1.2);
    }
    // the turned-down sheet and two pillows at the head
    auto s0 = QuadAt(a, b, d, e, 0.18, 0), s1 = QuadAt(a, b, d, e, 0.24, 0), s2 = QuadAt(a, b, d, e, 0.24, 1),
         s3 = QuadAt(a, b, d, e, 0.18, 1);
    c.PathPolygon({s0, s1, s2, {s2.first, s2.second + drop}, {s3.first, s3.second + drop}, s3});
    Lined(c, Hex(0xfffbf2), 1.6);
    for (double w : {0.28, 0.72}) {
      auto p = QuadAt(a, b, d, e, 0.09, w);
      double pw = 44 * v.K(352 + w * (yFront - 352));
      c.PathRoundedRect(p.first - pw * 0.55, p.second - pw * 0.62, pw * 1.1, pw * 0.74, pw * 0.3);
      c.FillRadial(p.first - pw * 0.2, p.second - pw * 0.45, 0, pw, {{0, Hex(0xffffff)}, {1, Hex(0xdcd4f4)}}, true);
      c.Stroke(Hex(0x6a5a9a), 1.8);
    }
    // the footboard, low
    auto f0 = v.At(wxFoot, 352, 0), f1 = v.At(wxFoot, 352, 0.72), f2 = v.At(wxFoot, yFront, 0.72), f3 = v.At(wxFoot, yFront, 0);
    (void)f0;
    cairo_move_to(c.cr(), f1.first, f1.second);
    cairo_line_to(c.cr(), f2.first, f2.second);
    c.Stroke(Shade(frame, -0.1), 7);
    for (auto p : {f1, f2}) {
      c.PathCircle(p.first, p.second - 3, 6);
      Lined(c, frame, 1.6);
    }
    cairo_move_to(c.cr(), f2.first, f2.second);
    cairo_line_to(c.cr(), f3.first, f3.second);
    c.Stroke(Shade(frame, -0.2), 7);
  }
  // the desk with grandma's diary open by a candle
  {
    Rgba desk = Hex(0xc98a5a);
    auto a = v.At(700, 352, 0.74), b = v.At(900, 352, 0.74), d = v.At(900, 378, 0.74), e = v.At(700, 378, 0.74);
    for (double wx : {708.0, 892.0}) {
      auto t = v.At(wx, 376, 0.74), g = v.At(wx, 376, 0);
      cairo_rectangle(c.cr(), t.first - 5, t.second, 10, g.second - t.second);
      Lined(c, Shade(desk, -0.1), 1.8);
    }
    c.PathPolygon({a, b, d, e});
    c.FillVertical(a.second, e.second, {{0, Shade(desk, 0.1)}, {1, Shade(desk, 0.3)}}, true);
    c.Stroke(Ink(desk), 2);
    Box ap{e.first, e.second, d.first - e.first, 26};
    cairo_rectangle(c.cr(), ap.x, ap.y, ap.w, ap.h);
    Lined(c, desk, 2);
    CupboardDoor(c, {ap.x + ap.w * 0.36, ap.y + 4, ap.w * 0.28, 18}, desk, true, false);
    story::DrawGlow(c, 742, 200, 120, Hex(0xffd58a), 0.6);
    story::DrawDiary(c, 836, e.second - 14, 0.62, true, -0.05);
    // the candle in its holder
    c.PathEllipse(752, e.second - 10, 16, 5);
    Lined(c, Hex(0xffd36b), 1.4);
    c.PathRoundedRect(745, e.second - 52, 14, 42, 3);
    c.FillVertical(e.second - 52, e.second - 10, {{0, Hex(0xffffff)}, {1, Hex(0xf5dcc0)}}, true);
    c.Stroke(Hex(0xb08a6a), 1.4);
    cairo_move_to(c.cr(), 752, e.second - 78);
    cairo_curve_to(c.cr(), 762, e.second - 64, 760, e.second - 54, 752, e.second - 54);
    cairo_curve_to(c.cr(), 744, e.second - 54, 742, e.second - 64, 752, e.second - 78);
    c.FillVertical(e.second - 78, e.second - 54, {{0, Hex(0xffe27a)}, {1, Hex(0xff8a3c)}});
    // a cup of pencils and a pile of books
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(c.cr(), 906 + i * 5, e.second - 22);
      cairo_line_to(c.cr(), 902 + i * 8, e.second - 48);
      c.Stroke(Hex(spines[i * 2]), 3);
    }
    c.PathRoundedRect(900, e.second - 28, 24, 22, 4);
    Lined(c, Hex(0x49a8e8), 1.4);
    for (int i = 0; i < 3; ++i) {
      c.PathRoundedRect(706 + i * 3, e.second - 12 - i * 9, 34, 9, 2);
      Lined(c, Hex(spines[(i + 1) % 6]), 1.2);
    }
    story::DrawWallFrame(c, {760, 96, 96, 70}, Hex(0xffd36b), 4);
  }
  // her chair, pulled out from the desk, and a round rug
  RoomChair(c, v, 930, 382, -1, Hex(0xc98a5a), Hex(0xb58aff));
  c.PathEllipse(560, 470, 250, 52);
  c.FillRadial(540, 456, 0, 250, {{0, Hex(0xc8b4f0)}, {1, Hex(0x8a70c8)}}, true);
  c.Stroke(Hex(0x4a3a7a), 2.5);
  c.PathEllipse(560, 470, 190, 38);
  c.Stroke(Hex(0xffffff, 0.4), 3);
}

// A pupil's desk seen from behind, its chair pulled up towards us, standing around the back
// wall's x = wx at the depth of floor y `floorY`.
void PupilDesk(const Canvas& c, const RoomView& v, double wx, double floorY, Rgba chair) {
  Rgba wood = Hex(0xe0aa6a), metal = Hex(0x6a8aa8);
  const double yb = floorY - 30, yf = floorY, hw = 58;
  for (double y : {yb + 2, yf - 2})
    for (double x : {wx - hw + 6, wx + hw - 6}) {
      auto t = v.At(x, y, 0.7), g = v.At(x, y, 0);
      cairo_move_to(c.cr(), t.first, t.second);
      cairo_line_to(c.cr(), g.first, g.second);
      c.Stroke(metal, 3.5 * v.K(y));
    }
  auto a = v.At(wx - hw, yb, 0.7), b = v.At(wx + hw, yb, 0.7), d = v.At(wx + hw, yf, 0.7), e = v.At(wx - hw, yf, 0.7);
  c.PathPolygon({a, b, d, e});
  c.FillVertical(a.second, e.second, {{0, wood}, {1, Shade(wood, 0.25)}}, true);
  c.Stroke(Ink(wood), 1.8);
  double th = 22 * v.K(yf);
  c.PathPolygon({e, d, {d.first, d.second + th}, {e.first, e.second + th}});
  c.FillVertical(e.second, e.second + th, {{0, Shade(wood, -0.05)}, {1, Shade(wood, -0.25)}}, true);
  c.Stroke(Ink(wood), 1.6);
  c.PathRoundedRect(e.first + 8, e.second + th * 0.3, d.first - e.first - 16, th * 0.45, 3);
  c.Fill(Hex(0x000000, 0.18));
  // a book and a pencil case left on the top
  auto bk = QuadAt(a, b, d, e, 0.28, 0.5);
  c.PathPolygon({{bk.first - 14, bk.second - 3}, {bk.first + 10, bk.second - 5}, {bk.first + 14, bk.second + 3},
                 {bk.first - 10, bk.second + 5}});
  Lined(c, Hex(0x49a8e8), 1.3);
  auto pc = QuadAt(a, b, d, e, 0.72, 0.45);
  c.PathRoundedRect(pc.first - 12, pc.second - 3, 24, 6, 3);
  Lined(c, Hex(0xec5b93), 1.2);
  // the chair: four legs, the seat, the backrest turned to us
  double cy = floorY + 8, k = v.K(cy);
  auto s = v.At(wx, cy, 0.44), g = v.At(wx, cy, 0);
  double sw = 30 * k;
  for (double x : {s.first - sw + 3, s.first + sw - 3}) {
    cairo_move_to(c.cr(), x, s.second);
    cairo_line_to(c.cr(), x, g.second);
    c.Stroke(metal, 3 * k);
  }
  c.PathRoundedRect(s.first - sw, s.second - 5 * k, sw * 2, 8 * k, 3 * k);
  Lined(c, Shade(chair, -0.1), 1.6);
  auto bt = v.At(wx, cy, 0.74);
  for (double x : {s.first - sw + 5, s.first + sw - 5}) {
    cairo_move_to(c.cr(), x, s.second);
    cairo_line_to(c.cr(), x, bt.second + 10 * k);
    c.Stroke(metal, 3 * k);
  }
  c.PathRoundedRect(s.first - sw - 2, bt.second, sw * 2 + 4, 17 * k, 7 * k);
  c.FillVertical(bt.second, bt.second + 17 * k, {{0, Shade(chair, 0.35)}, {1, chair}}, true);
  c.Stroke(Ink(chair), 1.8);
}

// The classroom: the blackboard with its tray of chalk, the teacher's desk, a globe, the
// window with a plant, pinned-up drawings, an alphabet garland, and two rows of desks.
void ClassroomPlace(const Canvas& c, const story::Stage& st) {
  story::RoomLook look;
  look.wall = Hex(0xd8eed8);
  look.stripe = Hex(0xffffff, 0.12);
  look.floor = Hex(0xc98a5a);
  look.backLeft = 90, look.backRight = 934;
  story::DrawRoom(c, st, look);
  RoomView v;
  // a dado of pale green under a rail
  cairo_rectangle(c.cr(), 112, 286, 1056, 66);
  c.Fill(Hex(0xb8dcc0));
  cairo_rectangle(c.cr(), 112, 282, 1056, 6);
  Lined(c, Hex(0xffffff), 1.2);
  // the blackboard
  Box bb{250, 84, 520, 160};
  c.SoftShadow(bb.Inset(-12), 6, 8, Hex(0x000000, 0.22));
  c.PathRoundedRect(bb.Inset(-12), 6);
  c.FillVertical(bb.y - 12, bb.y + bb.h + 12, {{0, Hex(0xd09060)}, {1, Hex(0xa86a3a)}}, true);
  c.Stroke(Hex(0x6a3a1a), 2.5);
  c.PathRoundedRect(bb, 3);
  c.FillVertical(bb.y, bb.y + bb.h, {{0, Hex(0x3a7a58)}, {1, Hex(0x24543a)}}, true);
  c.Stroke(Hex(0x1a3a28), 2);
  for (int i = 0; i < 3; ++i) {  // wiped chalk
    cairo_move_to(c.cr(), bb.x + 40 + i * 150, bb.y + 40 + i * 20);
    cairo_curve_to(c.cr(), bb.x + 90 + i * 150, bb.y + 20 + i * 20, bb.x + 120 + i * 150, bb.y + 70 + i * 20,
                   bb.x + 170 + i * 150, bb.y + 50 + i * 20);
    c.Stroke(Hex(0xffffff, 0.1), 18);
  }
  story::DrawBloom(c, Bloom::Daisy, bb.x + bb.w - 60, bb.y + 56, 22, Hex(0xffffff, 0.0));
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4;
    c.PathEllipse(bb.x + bb.w - 60 + std::cos(a) * 18, bb.y + 56 + std::sin(a) * 18, 8, 8);
  }
  c.Stroke(Hex(0xffa3c6, 0.8), 2.5);
  c.PathCircle(bb.x + bb.w - 60, bb.y + 56, 8);
  c.Stroke(Hex(0xffe27a, 0.85), 2.5);
  cairo_rectangle(c.cr(), bb.x - 6, bb.y + bb.h + 10, bb.w + 12, 9);
  Lined(c, Hex(0xc08050), 1.6);
  for (int i = 0; i < 4; ++i) {
    c.PathRoundedRect(bb.x + 30 + i * 22, bb.y + bb.h + 5, 16, 5, 2.5);
    c.Fill(Hex(i == 2 ? 0xffa3c6 : 0xffffff));
  }
  // an alphabet garland over the board
  const char* letters[] = {"A", "B", "C", "D", "E", "F", "G"};
  cairo_move_to(c.cr(), 220, 30);
  cairo_curve_to(c.cr(), 400, 56, 620, 56, 800, 30);
  c.Stroke(Hex(0x7a5234), 1.6);
  const uint32_t flag[] = {0xec5b93, 0xffc93c, 0x4fb548, 0x49a8e8, 0xb58aff, 0xff8a3c, 0xec5b93};
  for (int i = 0; i < 7; ++i) {
    double t = (i + 0.5) / 7, x = 220 + 580 * t, y = 30 + 4 * 26 * t * (1 - t) * 0.95 + 2;
    c.PathRoundedRect(x - 15, y, 30, 30, 5);
    Lined(c, Hex(flag[i]), 1.4);
    TextStyle ts = TitleText(20);
    ts.outline = 1.5;
    c.Text(letters[i], {x - 15, y + 2, 30, 28}, ts);
  }
  // a cork board of drawings on the left, a clock
  Box cork{132, 110, 96, 120};
  c.PathRoundedRect(cork, 4);
  Lined(c, Hex(0xd9a86a), 2);
  const uint32_t paper[] = {0xffffff, 0xfff2a8, 0xffd6e8, 0xd8f1ff};
  for (int i = 0; i < 4; ++i) {
    Box p{cork.x + 8 + (i % 2) * 44, cork.y + 10 + (i / 2) * 54, 36, 44};
    c.PathRoundedRect(p, 2);
    Lined(c, Hex(paper[i]), 1.2);
    story::DrawBloom(c, i % 2 ? Bloom::Tulip : Bloom::Daisy, p.cx(), p.cy() - 4, 9, Hex(flag[i + 1]));
    c.PathCircle(p.cx(), p.y + 3, 2.5);
    c.Fill(Hex(0xe8455a));
  }
  c.PathCircle(840, 70, 26);
  c.FillRadial(832, 62, 0, 26, {{0, Hex(0xffffff)}, {1, Hex(0xf0f0f0)}}, true);
  c.Stroke(Hex(0x2f8a5b), 4);
  cairo_move_to(c.cr(), 840, 70);
  cairo_line_to(c.cr(), 840, 52);
  cairo_move_to(c.cr(), 840, 70);
  cairo_line_to(c.cr(), 852, 76);
  c.Stroke(Hex(0x2a2a2a), 2.5);
  // the window with its plant, and the light through it
  story::DrawWindow(c, {890, 110, 150, 150}, false, Hex(0xffffff), false, {});
  story::DrawPottedPlant(c, 965, 268, 0.5, Hex(0xd9803a), Bloom::Sunflower, {});
  c.PathPolygon({{890, 268}, {1040, 268}, {980, 640}, {640, 640}});
  c.Fill(Hex(0xfff6d0, 0.12));
  // the teacher's desk with the globe on it
  {
    Rgba wood = Hex(0xb9784a);
    auto a = v.At(800, 352, 0.78), b = v.At(950, 352, 0.78), d = v.At(950, 370, 0.78), e = v.At(800, 370, 0.78);
    c.PathPolygon({a, b, d, e});
    Lined(c, Shade(wood, 0.2), 1.8);
    auto g = v.At(800, 370, 0);
    cairo_rectangle(c.cr(), e.first, e.second, d.first - e.first, g.second - e.second);
    c.FillVertical(e.second, g.second, {{0, wood}, {1, Shade(wood, -0.15)}}, true);
    c.Stroke(Ink(wood), 2);
    CupboardDoor(c, {d.first - 58, e.second + 8, 48, 18}, wood, true, false);
    CupboardDoor(c, {d.first - 58, e.second + 30, 48, 18}, wood, true, false);
    double gx = e.first + 50, gy = e.second - 40;
    cairo_move_to(c.cr(), gx, e.second);
    cairo_line_to(c.cr(), gx, gy + 24);
    c.Stroke(Hex(0x8a5a2a), 4);
    c.PathEllipse(gx, e.second - 2, 14, 4);
    Lined(c, Hex(0xc9a06a), 1.4);
    c.PathCircle(gx, gy, 24);
    c.FillRadial(gx - 8, gy - 8, 0, 26, {{0, Hex(0x9fdcff)}, {1, Hex(0x3a8ad8)}}, true);
    c.Stroke(Hex(0x1a4a8a), 2);
    c.PathEllipse(gx - 4, gy - 2, 9, 13);
    c.Fill(Hex(0x7fd35a));
    c.PathEllipse(gx + 10, gy + 8, 5, 6);
    c.Fill(Hex(0x7fd35a));
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), gx, gy, 28, -M_PI * 0.9, M_PI * 0.35);
    c.Stroke(Hex(0xc9a06a), 2.5);
    story::DrawPottedPlant(c, d.first - 34, e.second + 2, 0.3, Hex(0xec5b93), Bloom::Tulip, Hex(0xffc93c));
  }
  // two rows of pupils' desks, the far row first
  const uint32_t chairs[] = {0x49a8e8, 0xec5b93, 0xffc93c, 0x4fb548};
  for (int k = 0; k < 3; ++k) PupilDesk(c, v, 250 + k * 250, 380, Hex(chairs[k]));
  for (int k = 0; k < 2; ++k) PupilDesk(c, v, 380 + k * 260, 410, Hex(chairs[(k + 3) % 4]));
}

}  // namespace

bool DrawCutScenePlace(const Canvas& c, const story::Stage& st, int n) {
  if (st.w != 1280 || st.h != 640) return false;
  switch (n) {
    case 5: KitchenPlace(c, st); return true;
    case 6: ClassroomPlace(c, st); return true;
    case 7: StationPlace(c); return true;
    case 8: BedroomPlace(c, st); return true;
    default: return false;
  }
}

void AddCutSceneJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  AddPicture(jobs, out, "", "MovieEffect", 16, 600, Scratches);
  AddPicture(jobs, out, "", "MovieEffectMask", 512, 300, Grain);
  AddPicture(jobs, out, "CutScenes", "CutSceneBGStrip", 256, 48, Strip);
  AddPicture(jobs, out, "CutScenes", "CutSceneBGMask", 512, 384, Mask);
  AddPicture(jobs, out, "CutScenes", "CutSceneCustShadow", 120, 30, [](Canvas& c) {
    c.PathEllipse(60, 15, 58, 14);
    c.FillRadial(60, 15, 0, 58, {{0, Hex(0x000000, 0.5)}, {1, Hex(0x000000, 0)}});
  });
  const std::pair<const char*, int> sizes[] = {{"S", 200}, {"M", 300}, {"L", 420}};
  for (auto [suffix, w] : sizes) {
    AddPicture(jobs, out, "CutScenes", std::string("CutSceneBalloonNormal_") + suffix, w, 32 * 5,
               [](Canvas& c) { Balloon(c, false); });
    AddPicture(jobs, out, "CutScenes", std::string("CutSceneBalloonThought_") + suffix, w, 32 * 5,
               [](Canvas& c) { Balloon(c, true); });
  }
}

}  // namespace artgen
