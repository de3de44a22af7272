// The opening story (nine comic strips of Jasmine's life, read from her old diary), the
// cut scenes' places and the final ending.
//
//   Story/StripBG1..9      1024 x 486 JPEG, drawn at (0, 110) and slowly zoomed; the masks hide
//                          screen y < 172 and y >= 596, so strip y 62..486 is what shows
//   Story/StripObject<s>-<n>  props over the strips at the positions the story gives (screen
//                          position - (0, 110) = strip position):
//                            1-1 200 x 200 at (-3, -2): cobweb and a hanging lantern in the corner
//                            1-2 220 x 200 at (697, 217): the open trunk the diary came from
//                            2-1 160 x 160 at (260, 43): the diary grandma holds out, glowing
//                            8-1 160 x 140 at (328, 229): the diary open on the desk
//                            8-2 120 x 120 at (200, 33): her thought of a shop of her own
//                            8-3 180 x 200 at (-3, 227): a flowering plant on the desk
//                            8-4 160 x 120 at (748, 386): pencil and sketch (top 100 px show)
//                            9-1 300 x 100 at (374, 6): the shop's name board; only its lower
//                                44 px clear the mask, and it arches up over her head
//   Story/StripEyes1/2     1 x 3 frames of 72 x 28 blink lids for the faces of strips 8 and 9
//                          (at (290, 214) and (510, 221) on screen). The strips zoom about a
//                          point while the lids stay put, so the faces are placed where the eyes
//                          are at the zoom the blinks fall on on average (1.06), and each lid is
//                          a skin patch wide enough to cover the eye from the blink's first to
//                          its last drift (about 8 px in strip 8, 11 px in strip 9)
//   Story/StripFireEffect  60 x 90 hearth / candle flame (turned and scaled about (0.5, 0.78)):
//                          at (40, 270) x1.25 in strip 2 (on the logs at strip (70, 245)), at
//                          (424, 171) in strip 8 (on the candle at strip (454, 147))
//   Story/StripPopper1..5  70 x 70 flowers popping around the new boutique
//   Story/StoryBalloon1    460 x 196 at (386, 28), text from (30, 43), five 26 px lines; its tail
//                          points down-left at her face in strip 8 (screen (336, 232))
//   Story/StoryBalloon2    300 x 130 at (617, 20), text from (44, 57), two lines; tail towards
//                          her face in strip 9 (screen (546, 235))
//   Story/StoryBGMask      1 x 2 frames of 512 x 86, drawn at scale 2 over y 0 and y 596
//   Story/StoryDarkCorners 256 x 122, drawn at scale 4 from (0, 110)
//   LateLoad/FinalEnding   1024 x 768 JPEG; the "NextLink" sits at (911, 722), the confetti
//                          bursts from (0, 691) and (1024, 691)
//   CutScenes/CutSceneBG01..09  1280 x 640 JPEG: the story's places without their people, laid
//                          out so that the default crop (the top-left 1024 x 422) shows floor
#include <cmath>
#include <cstdio>

#include "StoryFigure.h"
#include "StoryProps.h"
#include "UiJobs.h"
#include "UiStyle.h"

namespace artgen {

// The cut scenes' own drawings of some places (CutScene.cpp); false leaves the place to the
// strips' drawing below.
bool DrawCutScenePlace(const Canvas& c, const story::Stage& st, int n);

namespace {

using namespace ui;
using namespace story;

// Where the blinking lids sit in strip coordinates, and the zoom the faces are placed for.
constexpr double kBlinkZoom = 1.06;
struct Lid {
  double screenX, screenY;  // lid picture's top-left on screen
  double zoomCx, zoomCy;    // the strip's zoom centre in strip units
  double scale;             // pixels per story unit of the face under it
};
constexpr Lid kLid8{290, 214, 512, 194.4, 3.27};
constexpr Lid kLid9{510, 221, 819.2, 97.2, 2.0};

// The eyes' midpoint in strip units for a lid, at the blink zoom.
Point LidEyes(const Lid& l) {
  double sx = l.screenX + 36, sy = l.screenY + 14 - 110;
  return {l.zoomCx + (sx - l.zoomCx) / kBlinkZoom, l.zoomCy + (sy - l.zoomCy) / kBlinkZoom};
}

Rgba Dk(Rgba c) { return Shade(c, -0.55); }

void Outlined(const Canvas& c, Rgba fill, double w) {
  c.Fill(fill, true);
  c.Stroke(Dk(fill), w);
}

void Sky(const Canvas& c, const Stage& st, Rgba top, Rgba bottom, double horizon) {
  c.PathPolygon({{0, 0}, {st.w, 0}, {st.w, st.h}, {0, st.h}});
  c.FillVertical(0, horizon, {{0, top}, {1, bottom}});
}

// A carton box in two-face perspective standing on (x, base).
void Carton(const Canvas& c, double x, double base, double w, double h, Rgba col) {
  double d = w * 0.28;
  c.PathPolygon({{x, base - h}, {x + d, base - h - d * 0.6}, {x + w + d, base - h - d * 0.6}, {x + w, base - h}});
  Outlined(c, Shade(col, 0.15), 2);
  c.PathPolygon({{x + w, base - h}, {x + w + d, base - h - d * 0.6}, {x + w + d, base - d * 0.6}, {x + w, base}});
  Outlined(c, Shade(col, -0.15), 2);
  cairo_rectangle(c.cr(), x, base - h, w, h);
  Outlined(c, col, 2);
  cairo_rectangle(c.cr(), x + w * 0.42, base - h, w * 0.16, h * 0.5);
  c.Fill(Hex(0xe9d3a0, 0.8));
}

// A low armchair facing the viewer, seat at `seat`, centred on cx.
void Armchair(const Canvas& c, double cx, double base, double s, Rgba col) {
  double lw = 2.2;
  c.PathRoundedRect(cx - 62 * s, base - 150 * s, 124 * s, 110 * s, 26 * s);
  c.FillVertical(base - 150 * s, base - 40 * s, {{0, Shade(col, 0.15)}, {1, col}}, true);
  c.Stroke(Dk(col), lw);
  c.PathRoundedRect(cx - 56 * s, base - 62 * s, 112 * s, 30 * s, 10 * s);
  Outlined(c, Shade(col, 0.05), lw);
  for (int k : {-1, 1}) {
    c.PathRoundedRect(cx + k * 58 * s - 16 * s, base - 96 * s, 32 * s, 64 * s, 14 * s);
    Outlined(c, Shade(col, -0.08), lw);
  }
  for (int k : {-1, 1}) {
    cairo_rectangle(c.cr(), cx + k * 50 * s - 4 * s, base - 34 * s, 8 * s, 34 * s);
    Outlined(c, Hex(0x6b3a1c), lw * 0.8);
  }
}

// A table in perspective: top at `top`, legs down to `base`.
void Table(const Canvas& c, double x0, double x1, double top, double base, double depth, Rgba wood, Rgba cloth,
           bool hasCloth) {
  for (double x : {x0 + 10, x1 - 18}) {
    cairo_rectangle(c.cr(), x, top, 8, base - top);
    Outlined(c, Shade(wood, -0.1), 2);
  }
  c.PathPolygon({{x0, top}, {x0 + depth, top - depth * 0.5}, {x1 - depth, top - depth * 0.5}, {x1, top}});
  Outlined(c, hasCloth ? cloth : Shade(wood, 0.15), 2);
  cairo_rectangle(c.cr(), x0, top, x1 - x0, hasCloth ? 34 : 12);
  Outlined(c, hasCloth ? Shade(cloth, -0.08) : wood, 2);
  if (hasCloth)
    for (double x = x0 + 8; x < x1 - 8; x += 22) {
      c.PathCircle(x + 5, top + 24, 4);
      c.Fill(Hex(0xffffff, 0.6));
    }
}

// A pupil's desk and chair seen from behind-left, at scale s, standing on (cx, base).
void SchoolDesk(const Canvas& c, double cx, double base, double s) {
  Rgba wood = Hex(0xd9a05e), metal = Hex(0x5a7a9a);
  for (int k : {-1, 1}) {
    cairo_rectangle(c.cr(), cx + k * 40 * s - 3 * s, base - 60 * s, 6 * s, 60 * s);
    Outlined(c, metal, 1.6);
  }
  c.PathPolygon({{cx - 50 * s, base - 60 * s}, {cx - 40 * s, base - 76 * s}, {cx + 56 * s, base - 76 * s},
                 {cx + 50 * s, base - 60 * s}});
  Outlined(c, Shade(wood, 0.15), 1.8);
  cairo_rectangle(c.cr(), cx - 50 * s, base - 60 * s, 100 * s, 8 * s);
  Outlined(c, wood, 1.8);
  // chair back
  c.PathRoundedRect(cx - 26 * s, base - 70 * s, 52 * s, 22 * s, 5 * s);
  Outlined(c, Hex(0x49a8e8), 1.8);
}

// Bunting strung between two points, sagging by `sag`.
void Bunting(const Canvas& c, double x0, double y0, double x1, double y1, double sag, int flags, double size) {
  cairo_move_to(c.cr(), x0, y0);
  cairo_curve_to(c.cr(), x0 + (x1 - x0) / 3, y0 + sag, x0 + 2 * (x1 - x0) / 3, y1 + sag, x1, y1);
  c.Stroke(Hex(0x7a5234), 2);
  const uint32_t cols[] = {0xec5b93, 0xffc93c, 0x4fb548, 0x49a8e8, 0xffffff, 0xb58aff};
  for (int i = 0; i < flags; ++i) {
    double t = (i + 0.5) / flags, u = 1 - t;
    double x = u * u * u * x0 + 3 * u * u * t * (x0 + (x1 - x0) / 3) + 3 * u * t * t * (x0 + 2 * (x1 - x0) / 3) +
               t * t * t * x1;
    double y = u * u * u * y0 + 3 * u * u * t * (y0 + sag) + 3 * u * t * t * (y1 + sag) + t * t * t * y1;
    c.PathPolygon({{x - size / 2, y}, {x + size / 2, y}, {x, y + size * 1.2}});
    Outlined(c, Hex(cols[i % 6]), 1.4);
  }
}

// A town house front: walls, windows in rows, a roof.
void HouseFront(const Canvas& c, double x, double base, double w, double h, Rgba wall, Rgba roof, uint64_t seed) {
  Rng rng(seed);
  cairo_rectangle(c.cr(), x, base - h, w, h);
  c.FillVertical(base - h, base, {{0, Shade(wall, 0.08)}, {1, Shade(wall, -0.06)}}, true);
  c.Stroke(Dk(wall), 2);
  c.PathPolygon({{x - 8, base - h}, {x + w / 2, base - h - w * 0.32}, {x + w + 8, base - h}});
  Outlined(c, roof, 2);
  int cols = std::max(1, static_cast<int>(w / 54));
  double ww = w / cols;
  for (int r = 0; r * 70 + 40 < h - 50; ++r)
    for (int k = 0; k < cols; ++k) {
      Box b{x + k * ww + ww * 0.25, base - h + 24 + r * 70, ww * 0.5, 40};
      cairo_rectangle(c.cr(), b.x, b.y, b.w, b.h);
      c.FillVertical(b.y, b.y + b.h, {{0, Hex(0x9fd4f4)}, {1, Hex(0xdff3ff)}}, true);
      c.Stroke(Dk(wall), 1.6);
      cairo_rectangle(c.cr(), b.x - 3, b.y + b.h, b.w + 6, 5);
      Outlined(c, Hex(0xffffff), 1.2);
      if (rng.Int(0, 2) == 0)
        for (int f = 0; f < 3; ++f) {
          c.PathCircle(b.x + 5 + f * (b.w - 10) / 2, b.y + b.h - 2, 4);
          c.Fill(Hex(f % 2 ? 0xffc93c : 0xec5b93));
        }
    }
}

// The ground of a town square or street in perspective: paving in converging rows.
void Paving(const Canvas& c, const Stage& st, double top, Rgba col) {
  c.PathPolygon({{0, top}, {st.w, top}, {st.w, st.h}, {0, st.h}});
  c.FillVertical(top, st.h, {{0, Shade(col, -0.06)}, {1, Shade(col, 0.08)}});
  double vx = st.w / 2, vy = top - st.S(120);
  for (int i = -16; i <= 16; ++i) {
    double x = vx + i * st.S(70);
    double t = (st.h - vy) / (top - vy);
    cairo_move_to(c.cr(), x, top);
    cairo_line_to(c.cr(), vx + (x - vx) * t, st.h);
  }
  for (int row = 1; row < 9; ++row) {
    double y = top + (st.h - top) * std::pow(row / 9.0, 1.5);
    cairo_move_to(c.cr(), 0, y);
    cairo_line_to(c.cr(), st.w, y);
  }
  c.Stroke(WithAlpha(Shade(col, -0.3), 0.45), st.S(1.5));
}

// A little flame drawn into a place that has no animated flame over it (cut scenes).
void StillFlame(const Canvas& c, double cx, double base, double s) {
  cairo_move_to(c.cr(), cx, base - 90 * s);
  cairo_curve_to(c.cr(), cx + 34 * s, base - 50 * s, cx + 30 * s, base, cx, base);
  cairo_curve_to(c.cr(), cx - 30 * s, base, cx - 34 * s, base - 50 * s, cx, base - 90 * s);
  c.FillVertical(base - 90 * s, base, {{0, Hex(0xffe27a, 0.6)}, {0.5, Hex(0xffb347)}, {1, Hex(0xf06a1c)}});
  cairo_move_to(c.cr(), cx, base - 50 * s);
  cairo_curve_to(c.cr(), cx + 14 * s, base - 26 * s, cx + 12 * s, base, cx, base);
  cairo_curve_to(c.cr(), cx - 12 * s, base, cx - 14 * s, base - 26 * s, cx, base - 50 * s);
  c.Fill(Hex(0xfff6c8, 0.9));
}

// ---- the places ----------------------------------------------------------------------

void Attic(const Canvas& c, const Stage& st) {
  RoomLook look;
  look.wall = Hex(0xc99a6c);
  look.stripe = Hex(0x8a5a3a, 0.12);
  look.floor = Hex(0x8a5a3a);
  look.skirting = Hex(0x9a6a42);
  look.backLeft = 230, look.backRight = 794;
  DrawRoom(c, st, look);
  // the roof slopes down on both sides, with beams
  Rgba roof = Hex(0x7a4e30);
  c.PathPolygon({{0, -1}, {st.X(380), -1}, {st.X(230), st.Y(150)}, {0, st.Y(260)}});
  Outlined(c, roof, st.S(2));
  c.PathPolygon({{st.w, -1}, {st.X(644), -1}, {st.X(794), st.Y(150)}, {st.w, st.Y(260)}});
  Outlined(c, roof, st.S(2));
  for (int i = 0; i < 4; ++i) {
    double t = i / 3.0;
    for (int k : {-1, 1}) {
      double x0 = k < 0 ? st.X(380 - 150 * t) : st.X(644 + 150 * t);
      double y0 = k < 0 ? st.Y(-1 + 151 * t) : st.Y(-1 + 151 * t);
      double x1 = k < 0 ? 0 : st.w, y1 = st.Y(40 + 220 * t);
      cairo_move_to(c.cr(), x0, y0);
      cairo_line_to(c.cr(), x1, y1);
    }
  }
  c.Stroke(Hex(0x4a2a18), st.S(9));
  // the round window and its beam of light
  double wx = st.X(512), wy = st.Y(120), wr = st.S(58);
  c.PathPolygon({{wx - wr * 0.8, wy}, {wx + wr * 0.8, wy}, {st.X(700), st.h}, {st.X(300), st.h}});
  c.FillVertical(wy, st.h, {{0, Hex(0xfff4c8, 0.45)}, {1, Hex(0xfff4c8, 0.05)}});
  c.PathCircle(wx, wy, wr + st.S(10));
  Outlined(c, Hex(0x6b3a1c), st.S(2));
  c.PathCircle(wx, wy, wr);
  c.FillRadial(wx, wy - wr * 0.3, 0, wr, {{0, Hex(0xfffbe0)}, {1, Hex(0xbfe6ff)}});
  cairo_move_to(c.cr(), wx - wr, wy);
  cairo_line_to(c.cr(), wx + wr, wy);
  cairo_move_to(c.cr(), wx, wy - wr);
  cairo_line_to(c.cr(), wx, wy + wr);
  c.Stroke(Hex(0x6b3a1c), st.S(6));
  // stored things: cartons, a dress form, a rolled rug, a rocking horse's head
  Carton(c, st.X(250), st.Y(300), st.S(110), st.S(80), Hex(0xd9a86a));
  Carton(c, st.X(262), st.Y(220), st.S(84), st.S(62), Hex(0xc99a5a));
  Carton(c, st.X(120), st.Y(430), st.S(150), st.S(110), Hex(0xd9a86a));
  double dx = st.X(660), db = st.Y(300);
  cairo_rectangle(c.cr(), dx - st.S(3), db - st.S(70), st.S(6), st.S(70));
  Outlined(c, Hex(0x5a3a22), 1.5);
  c.PathPolygon({{dx - st.S(24), db - st.S(150)}, {dx + st.S(24), db - st.S(150)}, {dx + st.S(18), db - st.S(110)},
                 {dx + st.S(30), db - st.S(70)}, {dx - st.S(30), db - st.S(70)}, {dx - st.S(18), db - st.S(110)}});
  Outlined(c, Hex(0xd98aa8), st.S(2));
  c.PathCircle(dx, db - st.S(156), st.S(7));
  Outlined(c, Hex(0x5a3a22), 1.5);
  c.PathRoundedRect(st.X(360), st.Y(272), st.S(150), st.S(28), st.S(14));
  c.FillLinear(st.X(360), 0, st.X(510), 0, {{0, Hex(0xa84a5a)}, {0.5, Hex(0xd96a7a)}, {1, Hex(0xa84a5a)}}, true);
  c.Stroke(Hex(0x5a1a2a), st.S(2));
  // dust in the light
  Rng rng(77);
  for (int i = 0; i < 40; ++i) {
    double y = rng.Uniform(wy, st.h * 0.9), t = (y - wy) / (st.h - wy);
    double x = wx + rng.Uniform(-1, 1) * (wr * 0.8 + t * st.S(170));
    c.PathCircle(x, y, st.S(rng.Uniform(1, 2.6)));
    c.Fill(Hex(0xffffff, rng.Uniform(0.3, 0.7)));
  }
}

void LivingRoom(const Canvas& c, const Stage& st, bool stillFire) {
  RoomLook look;
  look.wall = Hex(0xe3a98c);
  look.stripe = Hex(0xffffff, 0.1);
  look.floor = Hex(0x8e5e3e);
  look.backLeft = -60, look.backRight = 850;
  DrawRoom(c, st, look);
  // the fire's warm light over the room
  DrawGlow(c, st.X(70), st.Y(230), st.S(620), Hex(0xffb060), 0.35);
  // a rug
  c.PathEllipse(st.X(420), st.Y(420), st.S(330), st.S(50) * (st.h - st.floor) / 186);
  c.Fill(Hex(0xa83a4a), true);
  c.Stroke(Hex(0x6a1a2a), st.S(2));
  c.PathEllipse(st.X(420), st.Y(420), st.S(280), st.S(36) * (st.h - st.floor) / 186);
  c.Stroke(Hex(0xffd36b, 0.7), st.S(3));
  // fireplace: stone surround, mantel, opening, logs
  Box sur{st.X(-10), st.Y(105), st.S(170), st.Y(300) - st.Y(105)};
  c.PathRoundedRect(sur, st.S(6));
  Outlined(c, Hex(0xd8c8b8), st.S(2));
  Rng rng(9);
  for (int i = 0; i < 30; ++i) {
    c.PathRoundedRect(sur.x + rng.Uniform(0, sur.w - 26), sur.y + rng.Uniform(10, sur.h - 16), st.S(24), st.S(12),
                      st.S(3));
    c.Fill(Hex(0xb8a898, 0.5));
  }
  Box open{st.X(15), st.Y(130), st.S(110), st.Y(288) - st.Y(130)};
  c.PathRoundedRect(open.x, open.y, open.w, open.h + 4, st.S(40));
  c.FillVertical(open.y, open.y + open.h, {{0, Hex(0x1a0a08)}, {1, Hex(0x4a1a0a)}});
  DrawGlow(c, st.X(70), st.Y(262), st.S(70), Hex(0xff8a3c), 0.8);
  for (int k : {-1, 1}) {
    c.Save();
    cairo_translate(c.cr(), st.X(70), st.Y(266));
    cairo_rotate(c.cr(), k * 0.18);
    c.PathRoundedRect(-st.S(40), -st.S(7), st.S(80), st.S(14), st.S(7));
    Outlined(c, Hex(0x7a4a2a), st.S(1.5));
    c.Restore();
  }
  if (stillFire) StillFlame(c, st.X(70), st.Y(258), st.S(1.05));
  cairo_rectangle(c.cr(), st.X(-20), st.Y(96), st.S(190), st.S(14));
  Outlined(c, Hex(0x7a4a2a), st.S(2));
  // on the mantel: a clock and two candles
  c.PathRoundedRect(st.X(60), st.Y(60), st.S(40), st.S(36), st.S(8));
  Outlined(c, Hex(0xc98a4a), st.S(1.5));
  c.PathCircle(st.X(80), st.Y(76), st.S(12));
  Outlined(c, Hex(0xfff6e8), st.S(1.2));
  for (double x : {20.0, 130.0}) {
    cairo_rectangle(c.cr(), st.X(x), st.Y(66), st.S(9), st.S(30));
    Outlined(c, Hex(0xfff6e8), st.S(1.2));
    DrawGlow(c, st.X(x + 4.5), st.Y(58), st.S(16), Hex(0xffd36b), 0.9);
  }
  // pictures, a window with the night, a standard lamp, a side table with a plant
  DrawWallFrame(c, {st.X(300), st.Y(80), st.S(90), st.S(70)}, Hex(0xc98a4a), 3);
  DrawWallFrame(c, {st.X(410), st.Y(60), st.S(60), st.S(80)}, Hex(0x9a6a3a), 4);
  DrawWindow(c, {st.X(690), st.Y(70), st.S(120), st.S(150)}, true, Hex(0xfff3e6), true, Hex(0x6a8a5a));
  cairo_rectangle(c.cr(), st.X(930), st.Y(120), st.S(6), st.Y(360) - st.Y(120));
  Outlined(c, Hex(0x5a3a22), st.S(1.2));
  c.PathPolygon({{st.X(900), st.Y(120)}, {st.X(966), st.Y(120)}, {st.X(950), st.Y(70)}, {st.X(916), st.Y(70)}});
  Outlined(c, Hex(0xffe2a0), st.S(2));
  DrawGlow(c, st.X(933), st.Y(110), st.S(120), Hex(0xffe2a0), 0.45);
  Armchair(c, st.X(640), st.Y(436), st.S(1.35), Hex(0x4f7ac8));
}

void Garden(const Canvas& c, const Stage& st) {
  double hz = st.Y(210);
  Sky(c, st, Hex(0x6cc0f0), Hex(0xd8f1ff), hz);
  c.PathCircle(st.X(880), st.Y(70), st.S(46));
  c.FillRadial(st.X(880), st.Y(70), st.S(10), st.S(90), {{0, Hex(0xfff6b0)}, {0.5, Hex(0xffe27a)}, {1, Hex(0xffe27a, 0)}});
  DrawCloud(c, st.X(560), st.Y(90), st.S(1.0), 0.9);
  DrawCloud(c, st.X(250), st.Y(60), st.S(0.7), 0.8);
  // far hills
  cairo_move_to(c.cr(), 0, hz);
  cairo_curve_to(c.cr(), st.X(300), hz - st.S(60), st.X(600), hz + st.S(10), st.w, hz - st.S(40));
  cairo_line_to(c.cr(), st.w, st.h);
  cairo_line_to(c.cr(), 0, st.h);
  cairo_close_path(c.cr());
  c.Fill(Hex(0x9be36b));
  // lawn
  c.PathPolygon({{0, hz + st.S(10)}, {st.w, hz}, {st.w, st.h}, {0, st.h}});
  c.FillVertical(hz, st.h, {{0, Hex(0x8fd86a)}, {1, Hex(0x5fb84a)}});
  // the cottage on the left: front and side
  double cb = st.Y(280);
  c.PathPolygon({{st.X(170), cb}, {st.X(240), cb - st.S(30)}, {st.X(240), cb - st.S(160)}, {st.X(170), cb - st.S(150)}});
  Outlined(c, Hex(0xe8cfa8), st.S(2));
  cairo_rectangle(c.cr(), st.X(-20), cb - st.S(150), st.S(190), st.S(150));
  Outlined(c, Hex(0xfff0d6), st.S(2));
  c.PathPolygon({{st.X(-40), cb - st.S(150)}, {st.X(75), cb - st.S(240)}, {st.X(190), cb - st.S(150)}});
  Outlined(c, Hex(0xc85a3a), st.S(2));
  c.PathPolygon({{st.X(75), cb - st.S(240)}, {st.X(145), cb - st.S(260)}, {st.X(250), cb - st.S(165)}, {st.X(190), cb - st.S(150)}});
  Outlined(c, Hex(0xa8482e), st.S(2));
  c.PathRoundedRect(st.X(90), cb - st.S(96), st.S(48), st.S(96), st.S(20));
  Outlined(c, Hex(0x4fa848), st.S(2));
  DrawWindow(c, {st.X(10), cb - st.S(110), st.S(54), st.S(50)}, false, Hex(0xffffff), false, {});
  for (int i = 0; i < 5; ++i)
    DrawBloom(c, i % 2 ? Bloom::Blossom : Bloom::Rose, st.X(10 + i * 13), cb - st.S(54), st.S(8),
              Hex(i % 2 ? 0xffa3c6 : 0xec5b93));
  // a tree on the right
  cairo_rectangle(c.cr(), st.X(900), st.Y(150), st.S(26), st.Y(300) - st.Y(150));
  Outlined(c, Hex(0x8a5a3a), st.S(2));
  for (auto [x, y, r] : {std::tuple{913.0, 120.0, 70.0}, {860.0, 150.0, 50.0}, {965.0, 150.0, 55.0}}) {
    c.PathCircle(st.X(x), st.Y(y), st.S(r));
    Outlined(c, Hex(0x4fa848), st.S(2));
  }
  for (int i = 0; i < 9; ++i) {
    c.PathCircle(st.X(870 + (i * 37) % 90), st.Y(100 + (i * 23) % 80), st.S(6));
    c.Fill(Hex(0xff6f7d));
  }
  // picket fence along the horizon
  for (double x = st.X(260); x < st.w - st.S(140); x += st.S(22)) {
    c.PathPolygon({{x, hz + st.S(6)}, {x, hz - st.S(26)}, {x + st.S(6), hz - st.S(34)}, {x + st.S(12), hz - st.S(26)},
                   {x + st.S(12), hz + st.S(6)}});
    Outlined(c, Hex(0xffffff), st.S(1.4));
  }
  cairo_rectangle(c.cr(), st.X(256), hz - st.S(18), st.X(880) - st.X(256), st.S(5));
  Outlined(c, Hex(0xffffff), st.S(1.2));
  // flower beds in rows that come towards us
  const Bloom kinds[] = {Bloom::Tulip, Bloom::Daisy, Bloom::Rose, Bloom::Sunflower, Bloom::Blossom};
  const uint32_t cols[] = {0xec5b93, 0xffffff, 0xd6336c, 0xffc93c, 0xffa3c6, 0xb58aff};
  for (int row = 0; row < 4; ++row) {
    double t = row / 3.0, y = hz + st.S(30) + (st.h - hz - st.S(40)) * std::pow(t, 1.3);
    double s = 0.45 + 0.75 * t;
    double bedY = y;
    c.PathRoundedRect(st.X(250) - t * st.S(240), bedY - st.S(10) * s, st.w - st.X(250) + t * st.S(240) - st.S(40),
                      st.S(20) * s, st.S(10) * s);
    c.Fill(Hex(0x8a5a3a));
    for (double x = st.X(270) - t * st.S(230); x < st.w - st.S(60); x += st.S(44) * s) {
      int k = static_cast<int>(x / st.S(44) + row) % 5;
      DrawStemFlower(c, kinds[k], x, bedY, st.S(40) * s, st.S(11) * s, Hex(cols[(k + row) % 6]), 0.05);
    }
  }
}

void Market(const Canvas& c, const Stage& st) {
  double ground = st.Y(250);
  Sky(c, st, Hex(0x8fd0f5), Hex(0xffe6cc), ground);
  // houses around the square
  const uint32_t walls[] = {0xf6c6a8, 0xfff0c0, 0xcfe6d0, 0xf2c6d6, 0xd8e0f6, 0xffe0b0};
  for (int i = 0; i < 7; ++i)
    HouseFront(c, st.X(-40 + i * 160), ground, st.S(150), st.S(150 + (i % 3) * 30), Hex(walls[i % 6]),
               Hex(i % 2 ? 0xc85a3a : 0x8a5a7a), 40 + i);
  Paving(c, st, ground, Hex(0xd8c0a0));
  Bunting(c, 0, st.Y(70), st.w, st.Y(80), st.S(70), 16, st.S(26));
  // stalls: awning on poles, a table with buckets
  auto stall = [&](double x, double base, double s, Rgba stripe, int seed) {
    double w = 260 * s, h = 170 * s;
    for (double px : {x + 6 * s, x + w - 12 * s}) {
      cairo_rectangle(c.cr(), px, base - h, 6 * s, h);
      Outlined(c, Hex(0x8a5a3a), 1.5);
    }
    cairo_rectangle(c.cr(), x, base - 70 * s, w, 20 * s);
    Outlined(c, Hex(0xc98a5a), 1.8);
    cairo_rectangle(c.cr(), x + 10 * s, base - 50 * s, w - 20 * s, 50 * s);
    Outlined(c, Hex(0xa9663a), 1.8);
    const Bloom bl[] = {Bloom::Tulip, Bloom::Sunflower, Bloom::Rose, Bloom::Daisy, Bloom::Bell};
    const uint32_t pc[] = {0xec5b93, 0xffc93c, 0xd6336c, 0xffffff, 0x8a6ae8};
    for (int k = 0; k < 4; ++k) {
      int n = (k + seed) % 5;
      DrawBucket(c, x + 40 * s + k * 60 * s, base - 70 * s, 0.72 * s, bl[n], Hex(pc[n]), Hex(0x9ab0c8));
    }
    DrawAwning(c, x - 10 * s, x + w + 10 * s, base - h, 34 * s, stripe, Hex(0xffffff), 8);
  };
  stall(st.X(360), st.Y(290), st.S(0.8), Hex(0x4fb548), 2);
  stall(st.X(-20), st.Y(380), st.S(1.15), Hex(0xec5b93), 0);
  stall(st.X(700), st.Y(390), st.S(1.2), Hex(0x49a8e8), 3);
  // crates in front
  DrawBucket(c, st.X(320), st.Y(470), st.S(0.9), Bloom::Sunflower, Hex(0xffc93c), Hex(0xc98a5a));
  DrawBucket(c, st.X(650), st.Y(478), st.S(0.9), Bloom::Tulip, Hex(0xff7a3c), Hex(0xc98a5a));
}

void Kitchen(const Canvas& c, const Stage& st) {
  RoomLook look;
  look.wall = Hex(0xfbe3ec);
  look.stripe = Hex(0xffffff, 0.35);
  look.floor = Hex(0xe8c89a);
  look.boards = false;
  look.backLeft = 120, look.backRight = 904;
  DrawRoom(c, st, look);
  // tiled splashback and a counter with cupboards along the back wall, left half
  double ct = st.Y(222), cb = st.Y(300);
  cairo_rectangle(c.cr(), st.X(120), st.Y(150), st.S(420), ct - st.Y(150));
  c.Fill(Hex(0xffffff));
  for (double x = st.X(120); x < st.X(540); x += st.S(20))
    for (double y = st.Y(150); y < ct; y += st.S(20)) {
      cairo_rectangle(c.cr(), x + 1, y + 1, st.S(18), st.S(18));
      c.Fill(Hex(((int(x / st.S(20)) + int(y / st.S(20))) % 2) ? 0xd8f1ff : 0xffffff));
    }
  cairo_rectangle(c.cr(), st.X(120), ct, st.S(420), cb - ct);
  Outlined(c, Hex(0x9fd4c0), st.S(2));
  cairo_rectangle(c.cr(), st.X(112), ct - st.S(8), st.S(436), st.S(10));
  Outlined(c, Hex(0xfff6e8), st.S(1.6));
  for (int i = 0; i < 4; ++i) {
    Box d{st.X(130 + i * 102), ct + st.S(12), st.S(92), cb - ct - st.S(24)};
    c.PathRoundedRect(d, st.S(4));
    c.Stroke(Hex(0x5a9a88), st.S(1.6));
    c.PathCircle(d.cx(), d.y + st.S(10), st.S(3));
    c.Fill(Hex(0xffd36b));
  }
  // upper cupboards with plates, a kettle on the counter
  for (int i = 0; i < 3; ++i) {
    Box u{st.X(130 + i * 136), st.Y(40), st.S(128), st.S(80)};
    c.PathRoundedRect(u, st.S(4));
    Outlined(c, Hex(0x9fd4c0), st.S(2));
  }
  c.PathEllipse(st.X(220), ct - st.S(24), st.S(26), st.S(22));
  Outlined(c, Hex(0xec5b93), st.S(2));
  DrawPottedPlant(c, st.X(470), ct - st.S(8), st.S(0.45), Hex(0xd9803a), Bloom::Daisy, Hex(0xffffff));
  // the window over the garden, with curtains
  DrawWindow(c, {st.X(640), st.Y(70), st.S(170), st.S(140)}, false, Hex(0xffffff), true, Hex(0xffc6dc));
  DrawPottedPlant(c, st.X(680), st.Y(226), st.S(0.42), Hex(0xc85a3a), Bloom::Blossom, Hex(0xec5b93));
  DrawPottedPlant(c, st.X(770), st.Y(226), st.S(0.42), Hex(0x4fa8c8), Bloom::Tulip, Hex(0xffc93c));
  // a table with a cloth in the corner
  Table(c, st.X(820), st.X(1030), st.Y(330), st.Y(420), st.S(40), Hex(0xb07a4e), Hex(0xf06b9a), true);
}

void Classroom(const Canvas& c, const Stage& st, bool chalk) {
  RoomLook look;
  look.wall = Hex(0xd8eed8);
  look.stripe = Hex(0xffffff, 0.12);
  look.floor = Hex(0xc98a5a);
  look.backLeft = 90, look.backRight = 934;
  DrawRoom(c, st, look);
  // blackboard with a chalk drawing of a shop
  Box bb{st.X(200), st.Y(60), st.S(500), st.S(170)};
  c.PathRoundedRect(bb.Inset(-st.S(10)), st.S(6));
  Outlined(c, Hex(0xa86a3a), st.S(2));
  c.PathRoundedRect(bb, st.S(3));
  c.FillVertical(bb.y, bb.y + bb.h, {{0, Hex(0x2f6a4a)}, {1, Hex(0x24543a)}});
  cairo_rectangle(c.cr(), bb.x, bb.y + bb.h + st.S(6), bb.w, st.S(8));
  Outlined(c, Hex(0xa86a3a), st.S(1.5));
  if (chalk) {
    TextStyle t = TitleText(st.S(34));
    t.color = Hex(0xffffff, 0.92);
    t.outline = 0;
    t.shadowDy = 0;
    t.bold = false;
    t.italic = true;
    t.family = "URW Bookman";
    c.Text("My dream: a flower shop!", {bb.x + st.S(16), bb.y + st.S(10), st.S(330), st.S(50)}, t);
    // the chalk shop: a house, an awning, flowers
    Rgba ch = Hex(0xffffff, 0.85);
    double sx = bb.x + st.S(370), sy = bb.y + st.S(150);
    c.PathPolygon({{sx, sy}, {sx, sy - st.S(70)}, {sx + st.S(55), sy - st.S(110)}, {sx + st.S(110), sy - st.S(70)},
                   {sx + st.S(110), sy}});
    c.Stroke(ch, st.S(2.5));
    for (int i = 0; i < 5; ++i) {
      c.PathCircle(sx + st.S(11 + i * 22), sy - st.S(68), st.S(11));
      c.Stroke(Hex(i % 2 ? 0xffffff : 0xffa3c6, 0.85), st.S(2.5));
    }
    cairo_rectangle(c.cr(), sx + st.S(40), sy - st.S(40), st.S(30), st.S(40));
    c.Stroke(ch, st.S(2.5));
    for (int i = 0; i < 6; ++i) {
      double fx = bb.x + st.S(30 + i * 52), fy = bb.y + st.S(140);
      cairo_move_to(c.cr(), fx, fy + st.S(20));
      cairo_line_to(c.cr(), fx, fy - st.S(10));
      c.Stroke(Hex(0x9be36b, 0.85), st.S(2.5));
      for (int k = 0; k < 5; ++k) {
        double a = k * 2 * M_PI / 5;
        c.PathCircle(fx + std::cos(a) * st.S(8), fy - st.S(18) + std::sin(a) * st.S(8), st.S(6));
      }
      c.Stroke(Hex(i % 2 ? 0xffe27a : 0xffa3c6, 0.85), st.S(2.2));
    }
  }
  // windows on the right, a globe and a plant
  DrawWindow(c, {st.X(760), st.Y(60), st.S(130), st.S(150)}, false, Hex(0xffffff), false, {});
  DrawPottedPlant(c, st.X(825), st.Y(226), st.S(0.5), Hex(0xd9803a), Bloom::Sunflower, {});
  c.PathCircle(st.X(140), st.Y(200), st.S(30));
  c.FillRadial(st.X(132), st.Y(192), 0, st.S(32), {{0, Hex(0x9fdcff)}, {1, Hex(0x3a8ad8)}}, true);
  c.Stroke(Hex(0x1a4a8a), st.S(2));
  c.PathEllipse(st.X(136), st.Y(196), st.S(12), st.S(16));
  c.Fill(Hex(0x7fd35a));
  cairo_rectangle(c.cr(), st.X(136), st.Y(230), st.S(8), st.S(24));
  Outlined(c, Hex(0xa86a3a), 1.5);
  // pupils' desks in rows
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < 3; ++k) {
      double s = 0.9 + row * 0.5;
      SchoolDesk(c, st.X(300 + k * 200 - row * 60 + k * row * 50), st.Y(340 + row * 90), st.S(s));
    }
}

void Station(const Canvas& c, const Stage& st) {
  double hz = st.Y(250);
  Sky(c, st, Hex(0x9ab8f0), Hex(0xffe0d0), hz);
  // the big city's skyline
  Rng rng(12);
  for (int i = 0; i < 16; ++i) {
    double w = st.S(rng.Uniform(50, 90)), h = st.S(rng.Uniform(90, 230)), x = st.X(i * 68 - 20);
    cairo_rectangle(c.cr(), x, hz - h, w, h);
    c.Fill(Mix(Hex(0x8a9ac8), Hex(0xb8c4e8), rng.Uniform(0, 1)));
    for (double y = hz - h + st.S(10); y < hz - st.S(10); y += st.S(16))
      for (double xx = x + st.S(6); xx < x + w - st.S(8); xx += st.S(14)) {
        cairo_rectangle(c.cr(), xx, y, st.S(6), st.S(8));
        c.Fill(Hex(0xffffff, 0.35));
      }
  }
  // rails and the platform, running into the distance
  double vx = st.X(420), vy = hz;
  c.PathPolygon({{0, hz}, {st.w, hz}, {st.w, st.h}, {0, st.h}});
  c.FillVertical(hz, st.h, {{0, Hex(0x8a8a96)}, {1, Hex(0x6a6a76)}});
  c.PathPolygon({{vx + st.S(10), vy}, {st.w, st.Y(330)}, {st.w, st.h}, {st.X(330), st.h}});
  c.FillVertical(vy, st.h, {{0, Hex(0xd8d0c4)}, {1, Hex(0xe8e0d4)}});
  cairo_move_to(c.cr(), vx + st.S(10), vy);
  cairo_line_to(c.cr(), st.X(330), st.h);
  c.Stroke(Hex(0xffd33c), st.S(8));
  for (int i = 0; i < 2; ++i) {
    cairo_move_to(c.cr(), vx - st.S(4 + i * 14), vy);
    cairo_line_to(c.cr(), st.X(-160 + i * 260), st.h);
  }
  c.Stroke(Hex(0x4a4a56), st.S(4));
  // the train waiting on the left: its side in perspective and its round front
  c.PathPolygon({{vx - st.S(20), vy - st.S(50)}, {st.X(-40), st.Y(120)}, {st.X(-40), st.Y(470)}, {vx - st.S(20), vy + st.S(4)}});
  c.FillVertical(st.Y(120), st.Y(470), {{0, Hex(0x3a8ad8)}, {0.6, Hex(0x2a6ab8)}, {1, Hex(0x1a4a8a)}}, true);
  c.Stroke(Hex(0x0a2a5a), st.S(2));
  for (int i = 0; i < 4; ++i) {
    double t0 = 0.08 + i * 0.2, t1 = t0 + 0.14;
    auto at = [&](double t, double yTop, double yBot) {
      double x = (vx - st.S(20)) + (st.X(-40) - (vx - st.S(20))) * t;
      return std::pair{x, std::pair{(vy - st.S(50)) + (yTop - (vy - st.S(50))) * t, vy + (yBot - vy) * t}};
    };
    auto a = at(t0, st.Y(150), st.Y(260)), b = at(t1, st.Y(150), st.Y(260));
    c.PathPolygon({{a.first, a.second.first}, {b.first, b.second.first}, {b.first, b.second.second - (b.second.second - b.second.first) * 0.45},
                   {a.first, a.second.second - (a.second.second - a.second.first) * 0.45}});
    c.Fill(Hex(0xd8f1ff), true);
    c.Stroke(Hex(0x0a2a5a), st.S(1.5));
  }
  cairo_move_to(c.cr(), vx - st.S(20), vy - st.S(20));
  cairo_line_to(c.cr(), st.X(-40), st.Y(330));
  c.Stroke(Hex(0xffffff), st.S(6));
  // the canopy over the platform, on green pillars
  for (int i = 0; i < 4; ++i) {
    double t = i / 3.0;
    double x = vx + st.S(40) + (st.X(980) - vx - st.S(40)) * t * t, bottom = vy + (st.Y(470) - vy) * t * t + st.S(8);
    double top = st.Y(120) - st.S(90) * t * t;
    cairo_rectangle(c.cr(), x, top, st.S(6 + 10 * t), bottom - top);
    Outlined(c, Hex(0x3f8a55), st.S(1.5));
  }
  c.PathPolygon({{vx + st.S(20), st.Y(110)}, {st.w, st.Y(10)}, {st.w, st.Y(40)}, {vx + st.S(20), st.Y(124)}});
  Outlined(c, Hex(0x3f8a55), st.S(2));
  // the station clock
  double kx = st.X(640), ky = st.Y(120);
  cairo_rectangle(c.cr(), kx - st.S(2), st.Y(68), st.S(4), st.S(20));
  c.Fill(Hex(0x2a2a2a));
  c.PathCircle(kx, ky, st.S(30));
  Outlined(c, Hex(0xffffff), st.S(3));
  cairo_move_to(c.cr(), kx, ky);
  cairo_line_to(c.cr(), kx, ky - st.S(20));
  cairo_move_to(c.cr(), kx, ky);
  cairo_line_to(c.cr(), kx + st.S(14), ky + st.S(4));
  c.Stroke(Hex(0x2a2a2a), st.S(2.5));
}

void Bedroom(const Canvas& c, const Stage& st) {
  RoomLook look;
  look.wall = Hex(0x4a4a80);
  look.stripe = Hex(0xffffff, 0.05);
  look.floor = Hex(0x5a3f4a);
  look.skirting = Hex(0x6a6a9a);
  look.backLeft = 110, look.backRight = 914;
  DrawRoom(c, st, look);
  DrawWindow(c, {st.X(640), st.Y(60), st.S(210), st.S(170)}, true, Hex(0xb8b8e0), true, Hex(0x8a5a9a));
  // moonlight through the window onto the floor
  c.PathPolygon({{st.X(640), st.Y(230)}, {st.X(850), st.Y(230)}, {st.X(980), st.h}, {st.X(600), st.h}});
  c.Fill(Hex(0xb8c8ff, 0.1));
  // a bookshelf on the left
  Box sh{st.X(130), st.Y(60), st.S(160), st.Y(300) - st.Y(60)};
  cairo_rectangle(c.cr(), sh.x, sh.y, sh.w, sh.h);
  Outlined(c, Hex(0x7a4a3a), st.S(2));
  Rng rng(8);
  const uint32_t spines[] = {0xec5b93, 0x49a8e8, 0xffc93c, 0x4fb548, 0xb58aff, 0xff8a3c};
  for (int r = 0; r < 4; ++r) {
    double y = sh.y + st.S(8) + r * sh.h / 4;
    cairo_rectangle(c.cr(), sh.x, y + sh.h / 4 - st.S(8), sh.w, st.S(6));
    c.Fill(Hex(0x5a3a2a));
    for (double x = sh.x + st.S(8); x < sh.x + sh.w - st.S(16);) {
      double bw = st.S(rng.Uniform(8, 16)), bh = sh.h / 4 - st.S(rng.Uniform(14, 24));
      cairo_rectangle(c.cr(), x, y + sh.h / 4 - st.S(8) - bh, bw, bh);
      Outlined(c, Shade(Hex(spines[rng.Int(0, 5)]), -0.25), st.S(1));
      x += bw + st.S(1);
    }
  }
  // the bed on the right with a patchwork quilt
  c.PathRoundedRect(st.X(880), st.Y(230), st.S(180), st.S(120), st.S(10));
  Outlined(c, Hex(0x8a5a4a), st.S(2));
  c.PathPolygon({{st.X(860), st.Y(300)}, {st.w + 10, st.Y(290)}, {st.w + 10, st.Y(440)}, {st.X(820), st.Y(460)}});
  Outlined(c, Hex(0xc86a9a), st.S(2));
  for (int i = 0; i < 6; ++i) {
    c.PathRoundedRect(st.X(850 + (i % 3) * 60), st.Y(320 + (i / 3) * 60), st.S(44), st.S(40), st.S(5));
    c.Fill(Hex(i % 2 ? 0xffc6dc : 0x9a6ac8, 0.7));
  }
  // stars of a night-light pattern on the wall
  for (int i = 0; i < 12; ++i) DrawTwinkle(c, st.X(330 + (i * 53) % 300), st.Y(40 + (i * 37) % 150), st.S(5), Hex(0xffe2a0, 0.4));
}

void ShopStreet(const Canvas& c, const Stage& st) {
  double pave = st.Y(330);
  Sky(c, st, Hex(0x7cc8f4), Hex(0xd8f1ff), pave);
  // neighbours: a house on each side in perspective
  c.PathPolygon({{0, st.Y(-20)}, {st.X(150), st.Y(20)}, {st.X(150), pave}, {0, pave + st.S(30)}});
  Outlined(c, Hex(0xcfe6d0), st.S(2));
  c.PathPolygon({{st.w, st.Y(-20)}, {st.X(874), st.Y(20)}, {st.X(874), pave}, {st.w, pave + st.S(30)}});
  Outlined(c, Hex(0xffe0b0), st.S(2));
  for (int i = 0; i < 2; ++i) {
    c.PathPolygon({{st.X(30 + i * 60), st.Y(80 + i * 8)}, {st.X(70 + i * 60), st.Y(88 + i * 8)},
                   {st.X(70 + i * 60), st.Y(170 - i * 4)}, {st.X(30 + i * 60), st.Y(176 - i * 4)}});
    Outlined(c, Hex(0xbfe6ff), st.S(1.5));
    c.PathPolygon({{st.X(994 - i * 60), st.Y(80 + i * 8)}, {st.X(954 - i * 60), st.Y(88 + i * 8)},
                   {st.X(954 - i * 60), st.Y(170 - i * 4)}, {st.X(994 - i * 60), st.Y(176 - i * 4)}});
    Outlined(c, Hex(0xbfe6ff), st.S(1.5));
  }
  // the boutique's front
  Box f{st.X(150), st.Y(-10), st.S(724), pave - st.Y(-10)};
  cairo_rectangle(c.cr(), f.x, f.y, f.w, f.h);
  c.FillVertical(f.y, f.y + f.h, {{0, Hex(0xfbe3ec)}, {1, Hex(0xf2c6d6)}}, true);
  c.Stroke(Hex(0x9c4d76), st.S(3));
  DrawAwning(c, st.X(160), st.X(864), st.Y(112), st.S(40), Hex(0xec5b93), Hex(0xffffff), 14);
  // two big windows full of bouquets and a door with an arch in the middle
  for (double x : {180.0, 650.0}) {
    Box w{st.X(x), st.Y(176), st.S(194), st.Y(300) - st.Y(176)};
    c.PathRoundedRect(w, st.S(10));
    c.FillVertical(w.y, w.y + w.h, {{0, Hex(0xd8f1ff)}, {1, Hex(0xa9d6f0)}}, true);
    c.Stroke(Hex(0xffffff), st.S(8), true);
    c.Stroke(Hex(0x9c4d76), st.S(2.5));
    cairo_rectangle(c.cr(), w.x + st.S(6), w.y + w.h - st.S(26), w.w - st.S(12), st.S(10));
    c.Fill(Hex(0xc98a5a));
    const Bloom b[] = {Bloom::Rose, Bloom::Tulip, Bloom::Sunflower, Bloom::Bell};
    const uint32_t pc[] = {0xec5b93, 0xff8a3c, 0xffc93c, 0x8a6ae8};
    for (int k = 0; k < 4; ++k)
      DrawStemFlower(c, b[(k + int(x)) % 4], w.x + st.S(30 + k * 45), w.y + w.h - st.S(26), st.S(60), st.S(14),
                     Hex(pc[(k + int(x)) % 4]), (k - 1.5) * 0.06);
    c.PathPolygon({{w.x + st.S(20), w.y}, {w.x + st.S(60), w.y}, {w.x, w.y + st.S(70)}, {w.x, w.y + st.S(30)}});
    c.Fill(Hex(0xffffff, 0.3));
    // flower boxes under the windows
    c.PathRoundedRect(w.x - st.S(6), w.y + w.h + st.S(4), w.w + st.S(12), st.S(22), st.S(4));
    Outlined(c, Hex(0x4fa848), st.S(2));
  }
  Box d{st.X(458), st.Y(160), st.S(108), pave - st.Y(160)};
  c.PathRoundedRect(d.x, d.y, d.w, d.h + st.S(20), st.S(50));
  c.FillVertical(d.y, d.y + d.h, {{0, Hex(0x9be36b)}, {1, Hex(0x3f9a45)}}, true);
  c.Stroke(Hex(0x1d5e28), st.S(3));
  c.PathRoundedRect(d.x + st.S(16), d.y + st.S(20), d.w - st.S(32), st.S(90), st.S(30));
  Outlined(c, Hex(0xd8f1ff), st.S(2));
  // pavement
  Paving(c, st, pave, Hex(0xe9d3b8));
  cairo_rectangle(c.cr(), 0, pave, st.w, st.S(6));
  c.Fill(Hex(0xc9ab8a));
  // flowers for sale on the pavement
  DrawBucket(c, st.X(230), pave + st.S(40), st.S(0.9), Bloom::Tulip, Hex(0xec5b93), Hex(0x9ab0c8));
  DrawBucket(c, st.X(320), pave + st.S(44), st.S(0.9), Bloom::Sunflower, Hex(0xffc93c), Hex(0x9ab0c8));
  DrawBucket(c, st.X(700), pave + st.S(44), st.S(0.9), Bloom::Rose, Hex(0xd6336c), Hex(0x9ab0c8));
  DrawBucket(c, st.X(790), pave + st.S(40), st.S(0.9), Bloom::Daisy, Hex(0xffffff), Hex(0x9ab0c8));
}

// ---- the strips ----------------------------------------------------------------------

void Strip1(const Canvas& c) {
  Stage st;
  Attic(c, st);
  // grandma has found it: the diary held up, delighted
  Person g = Grandma();
  Pose q{Stance::Hold, Expr::Grin, 0.35};
  DrawPerson(c, g, q, 540, 470, 2.4);
  Point l = HandOf(g, q, true, 540, 470, 2.4), r = HandOf(g, q, false, 540, 470, 2.4);
  DrawDiary(c, (l.x + r.x) / 2, (l.y + r.y) / 2 - 18, 0.7, false, -0.12);
  for (int k : {0, 1}) {
    Point h = k ? r : l;
    c.PathCircle(h.x, h.y, 6.5);
    c.Fill(g.skin, true);
    c.Stroke(Dk(g.skin), 2.2);
  }
  for (int i = 0; i < 4; ++i) DrawTwinkle(c, 470 + i * 45.0, 210 - (i % 2) * 40.0, 10 + (i % 2) * 5, Hex(0xfff6c8, 0.95));
}

void Strip2(const Canvas& c) {
  Stage st;
  LivingRoom(c, st, false);
  // grandma by the fire holds out the diary; Jasmine looks up from the armchair
  Person g = Grandma();
  DrawPerson(c, g, {Stance::Offer, Expr::Smile, 0.5, 1}, 215, 440, 2.45);
  DrawPerson(c, JasmineCasual(), {Stance::Sit, Expr::Wonder, -0.6}, 640, 460, 2.35);
}

void Strip3(const Canvas& c) {
  Stage st;
  Garden(c, st);
  // little Jasmine waters grandma's flowers; grandma watches, hands folded
  Person girl = JasmineGirl();
  Pose q{Stance::Offer, Expr::Grin, 0.5, 1};
  DrawPerson(c, girl, q, 430, 460, 2.5);
  Point h = HandOf(girl, q, false, 430, 460, 2.5);
  // watering can in her hand, water drops falling on the bed
  double cx = h.x + 26, cy = h.y + 8;
  c.PathRoundedRect(cx - 28, cy - 20, 56, 44, 12);
  Outlined(c, Hex(0x49a8e8), 2.4);
  c.PathPolygon({{cx + 24, cy}, {cx + 70, cy - 26}, {cx + 74, cy - 20}, {cx + 28, cy + 12}});
  Outlined(c, Hex(0x49a8e8), 2.4);
  cairo_new_path(c.cr());
  cairo_arc(c.cr(), cx - 6, cy - 22, 18, M_PI, 2 * M_PI);
  c.Stroke(Hex(0x1a5a8a), 5);
  for (int i = 0; i < 7; ++i) {
    double dx = cx + 78 + (i % 3) * 10, dy = cy - 10 + i * 14;
    c.PathEllipse(dx, dy, 3, 5);
    c.Fill(Hex(0x9fdcff), true);
    c.Stroke(Hex(0x3a8ad8), 1.2);
  }
  DrawPerson(c, Grandma(), {Stance::Hold, Expr::Smile, -0.5}, 760, 450, 2.15);
}

void Strip4(const Canvas& c) {
  Stage st;
  Market(c, st);
  // Saturday at the market: grandma and Jasmine at the flower stall, the market man offers a bunch
  Person man = MarketMan();
  Pose mq{Stance::Offer, Expr::Grin, -0.4, -1};
  DrawPerson(c, man, mq, 830, 420, 2.1);
  Point h = HandOf(man, mq, true, 830, 420, 2.1);
  DrawBouquet(c, h.x + 4, h.y - 20, 0.75, -0.35);
  DrawPerson(c, Grandma(), {Stance::Stand, Expr::Smile, 0.3}, 360, 476, 2.3);
  DrawPerson(c, JasmineGirl(), {Stance::Hold, Expr::Wonder, 0.6}, 510, 470, 2.4);
}

void Strip5(const Canvas& c) {
  Stage st;
  Kitchen(c, st);
  // her very first bouquet, for mum
  Person girl = JasmineGirl();
  Pose q{Stance::Offer, Expr::Grin, 0.6, 1};
  DrawPerson(c, girl, q, 400, 470, 2.6);
  Point h = HandOf(girl, q, false, 400, 470, 2.6);
  DrawBouquet(c, h.x + 10, h.y - 30, 0.8, 0.5);
  DrawPerson(c, Mum(), {Stance::Hold, Expr::Proud, -0.5}, 650, 476, 2.55);
  for (int i = 0; i < 4; ++i)
    DrawHeart(c, 520 + (i % 2) * 50.0, 150 - i * 26.0, 22 + (i % 2) * 10.0, Hex(i % 2 ? 0xff7aa8 : 0xec5b93));
}

void Strip6(const Canvas& c) {
  Stage st;
  Classroom(c, st, true);
  // the teacher at the board; Jasmine daydreams over her drawing at the front
  DrawPerson(c, Teacher(), {Stance::Wave, Expr::Smile, 0.6}, 140, 440, 2.0);
  Person girl = JasmineGirl();
  DrawPerson(c, girl, {Stance::Desk, Expr::Dreamy, -0.3}, 790, 500, 2.5);
  // her desk in front of her with the drawing and crayons
  c.PathPolygon({{610, 400}, {640, 368}, {960, 368}, {990, 400}});
  Outlined(c, Hex(0xe0a864), 2.2);
  cairo_rectangle(c.cr(), 610, 400, 380, 22);
  Outlined(c, Hex(0xc98a4a), 2.2);
  c.PathPolygon({{700, 392}, {716, 372}, {830, 372}, {826, 392}});
  Outlined(c, Hex(0xffffff), 1.6);
  DrawBloom(c, Bloom::Blossom, 740, 382, 8, Hex(0xffa3c6));
  DrawBloom(c, Bloom::Daisy, 770, 382, 7, Hex(0xffffff));
  DrawBloom(c, Bloom::Tulip, 800, 382, 8, Hex(0xff8a3c));
  for (int i = 0; i < 4; ++i) {
    c.Save();
    cairo_translate(c.cr(), 870 + i * 16, 386);
    cairo_rotate(c.cr(), -0.3 + i * 0.12);
    c.PathRoundedRect(-3, -22, 6, 26, 2);
    Outlined(c, Hex(i % 2 ? 0xec5b93 : (i == 2 ? 0x4fb548 : 0x49a8e8)), 1.4);
    c.Restore();
  }
  for (int i = 0; i < 3; ++i) DrawTwinkle(c, 700 + i * 60.0, 150 + (i % 2) * 30.0, 9, Hex(0xffe27a, 0.9));
}

void Strip7(const Canvas& c) {
  Stage st;
  Station(c, st);
  // grown up, off to the big city: mum and grandma wave her off
  DrawPerson(c, Mum(), {Stance::Wave, Expr::Smile, 0.5}, 380, 400, 1.7);
  DrawPerson(c, Grandma(), {Stance::Wave, Expr::Smile, 0.5}, 470, 410, 1.6);
  Person j = JasmineCasual();
  Pose q{Stance::Wave, Expr::Grin, -0.4};
  DrawPerson(c, j, q, 730, 474, 2.5);
  Point h = HandOf(j, q, true, 730, 474, 2.5);
  // her suitcase, with stickers
  Box s{h.x - 40, h.y + 8, 80, 64};
  c.PathRoundedRect(s, 8);
  Outlined(c, Hex(0xc85a3a), 2.4);
  cairo_new_path(c.cr());
  cairo_arc(c.cr(), h.x, s.y, 12, M_PI, 2 * M_PI);
  c.Stroke(Hex(0x5a2a1a), 4);
  DrawBloom(c, Bloom::Blossom, s.x + 22, s.y + 28, 10, Hex(0xffa3c6));
  c.PathCircle(s.x + 56, s.y + 40, 9);
  c.Fill(Hex(0xffc93c));
  c.PathCircle(h.x, h.y, 6);
  Outlined(c, j.skin, 2.2);
}

void Strip8(const Canvas& c) {
  Stage st;
  Bedroom(c, st);
  // the candle's warm light
  DrawGlow(c, 454, 140, 420, Hex(0xffb347), 0.4);
  Person j = JasmineCasual();
  Pose q{Stance::Desk, Expr::Smile, 0};
  Point e = LidEyes(kLid8);
  Point f = FeetForEyes(j, q, e.x, e.y, kLid8.scale);
  DrawPerson(c, j, q, f.x, f.y, kLid8.scale);
  // the desk across the front
  c.PathPolygon({{-10, 300}, {1034, 300}, {1034, 486}, {-10, 486}});
  c.FillVertical(300, 486, {{0, Hex(0xa86a42)}, {1, Hex(0x7a4a2a)}});
  cairo_move_to(c.cr(), -10, 300);
  cairo_line_to(c.cr(), 1034, 300);
  c.Stroke(Hex(0xd9a06a), 4);
  for (int i = 0; i < 5; ++i) {
    cairo_move_to(c.cr(), 0, 330 + i * 34);
    cairo_curve_to(c.cr(), 300, 320 + i * 36, 700, 340 + i * 32, 1024, 326 + i * 35);
  }
  c.Stroke(Hex(0x5a3a22, 0.35), 1.5);
  // her forearms resting on the desk
  Point hl = HandOf(j, q, true, f.x, f.y, kLid8.scale), hr = HandOf(j, q, false, f.x, f.y, kLid8.scale);
  for (Point h : {hl, hr}) {
    double sx = h.x < f.x ? f.x - 70 : f.x + 70;
    cairo_move_to(c.cr(), sx, 300);
    cairo_line_to(c.cr(), h.x, h.y + 8);
    c.Stroke(Dk(j.top), 24);
    cairo_move_to(c.cr(), sx, 300);
    cairo_line_to(c.cr(), h.x, h.y + 8);
    c.Stroke(j.top, 18);
    c.PathCircle(h.x, h.y + 8, 11);
    Outlined(c, j.skin, 2.4);
  }
  // the candle on a pile of books (flame drawn by the game at its wick, strip (454, 147))
  Carton(c, 392, 300, 120, 22, Hex(0x49a8e8));
  Carton(c, 400, 278, 104, 20, Hex(0xec5b93));
  Carton(c, 396, 258, 112, 20, Hex(0x4fb548));
  c.PathEllipse(454, 238, 34, 8);
  Outlined(c, Hex(0xd9a03a), 2);
  cairo_rectangle(c.cr(), 440, 150, 28, 88);
  c.FillLinear(440, 0, 468, 0, {{0, Hex(0xfff6e8)}, {0.6, Hex(0xffffff)}, {1, Hex(0xe9d8c0)}}, true);
  c.Stroke(Hex(0xb89a7a), 2);
  cairo_move_to(c.cr(), 454, 150);
  cairo_line_to(c.cr(), 454, 143);
  c.Stroke(Hex(0x3a2a1a), 2);
}

void Strip9(const Canvas& c) {
  Stage st;
  ShopStreet(c, st);
  Bunting(c, 150, 160, 874, 160, 40, 18, 20);
  // the opening ribbon across the door
  cairo_move_to(c.cr(), 440, 262);
  cairo_curve_to(c.cr(), 480, 272, 540, 272, 584, 262);
  c.Stroke(Hex(0x8a1a2a), 9);
  cairo_move_to(c.cr(), 440, 262);
  cairo_curve_to(c.cr(), 480, 272, 540, 272, 584, 262);
  c.Stroke(Hex(0xe0304a), 6);
  // Jasmine in her shop apron in the doorway, waving; the first customers on their way in
  Person j = Jasmine();
  Pose q{Stance::Wave, Expr::Grin, 0};
  Point e = LidEyes(kLid9);
  Point f = FeetForEyes(j, q, e.x, e.y, kLid9.scale);
  DrawPerson(c, j, q, f.x, f.y, kLid9.scale);
  Person a;  // a neighbour with a bob, in yellow
  a.hair_do = HairDo::Bob;
  a.hair = Hex(0x2a1a14);
  a.skin = Hex(0xc98a64);
  a.top = Hex(0xffc93c);
  a.bottom = Hex(0x4a6ab8);
  DrawPerson(c, a, {Stance::Hold, Expr::Grin, 0.6}, 160, 500, 2.3);
  Person b = Teacher();
  b.glasses = false;
  b.top = Hex(0x49a8e8);
  b.hair = Hex(0xd9b060);
  b.skin = Hex(0xfcd9bf);
  DrawPerson(c, b, {Stance::Wave, Expr::Smile, -0.6}, 880, 506, 2.35);
}

void Strip(Canvas& c, int n) {
  switch (n) {
    case 1: Strip1(c); break;
    case 2: Strip2(c); break;
    case 3: Strip3(c); break;
    case 4: Strip4(c); break;
    case 5: Strip5(c); break;
    case 6: Strip6(c); break;
    case 7: Strip7(c); break;
    case 8: Strip8(c); break;
    default: Strip9(c); break;
  }
}

void CutScenePlace(Canvas& c, int n) {
  Stage st = CutSceneStage();
  if (DrawCutScenePlace(c, st, n)) return;
  switch (n) {
    case 1: Attic(c, st); break;
    case 2: LivingRoom(c, st, true); break;
    case 3: Garden(c, st); break;
    case 4: Market(c, st); break;
    case 5: Kitchen(c, st); break;
    case 6: Classroom(c, st, false); break;
    case 7: Station(c, st); break;
    case 8: Bedroom(c, st); break;
    default: ShopStreet(c, st); break;
  }
}

// ---- objects over the strips ---------------------------------------------------------

void CobwebLantern(Canvas& c) {
  // a cobweb in the corner
  for (int i = 0; i < 6; ++i) {
    double a = i * M_PI / 10;
    cairo_move_to(c.cr(), 0, 0);
    cairo_line_to(c.cr(), std::cos(a) * 130, std::sin(a) * 130);
  }
  for (int r = 1; r <= 4; ++r) {
    for (int i = 0; i < 5; ++i) {
      double a0 = i * M_PI / 10, a1 = (i + 1) * M_PI / 10, d = r * 30;
      cairo_move_to(c.cr(), std::cos(a0) * d, std::sin(a0) * d);
      cairo_curve_to(c.cr(), std::cos(a0) * d * 0.9, std::sin(a0) * d * 0.9, std::cos(a1) * d * 0.9,
                     std::sin(a1) * d * 0.9, std::cos(a1) * d, std::sin(a1) * d);
    }
  }
  c.Stroke(Hex(0xffffff, 0.75), 1.5);
  // a lantern on a chain, lit
  cairo_move_to(c.cr(), 140, 0);
  cairo_line_to(c.cr(), 140, 110);
  c.Stroke(Hex(0x3a2a1a), 3);
  DrawGlow(c, 140, 150, 60, Hex(0xffd36b), 0.6);
  c.PathPolygon({{124, 118}, {156, 118}, {164, 130}, {116, 130}});
  Outlined(c, Hex(0x3a3a3a), 2);
  c.PathRoundedRect(120, 130, 40, 44, 4);
  c.FillVertical(130, 174, {{0, Hex(0xfff2b0)}, {1, Hex(0xffc060)}}, true);
  c.Stroke(Hex(0x3a3a3a), 3);
  cairo_move_to(c.cr(), 140, 130);
  cairo_line_to(c.cr(), 140, 174);
  c.Stroke(Hex(0x3a3a3a), 2);
  c.PathRoundedRect(114, 174, 52, 8, 3);
  Outlined(c, Hex(0x3a3a3a), 2);
}

void Trunk(Canvas& c) {
  Rgba wood = Hex(0x8a4a2a), band = Hex(0xc9a06a);
  // the lid, open and leaning back
  c.PathPolygon({{20, 92}, {40, 20}, {190, 20}, {204, 92}});
  Outlined(c, Shade(wood, -0.15), 2.5);
  c.PathPolygon({{34, 86}, {50, 32}, {180, 32}, {192, 86}});
  c.Fill(Hex(0xa83a4a));
  // what's inside: a scarf, photos, a teddy's ears
  c.PathCircle(70, 90, 14);
  c.PathCircle(104, 90, 14);
  Outlined(c, Hex(0xc98a5a), 2);
  c.PathCircle(87, 100, 22);
  Outlined(c, Hex(0xc98a5a), 2);
  for (int i = 0; i < 3; ++i) {
    c.Save();
    cairo_translate(c.cr(), 150 + i * 10, 96);
    cairo_rotate(c.cr(), -0.3 + i * 0.25);
    cairo_rectangle(c.cr(), -16, -20, 32, 26);
    Outlined(c, Hex(0xfff6e8), 1.5);
    c.Restore();
  }
  cairo_move_to(c.cr(), 18, 104);
  cairo_curve_to(c.cr(), 60, 84, 120, 120, 204, 100);
  c.Stroke(Hex(0x4fa8c8), 10);
  // the body
  cairo_rectangle(c.cr(), 14, 104, 192, 84);
  c.FillVertical(104, 188, {{0, Shade(wood, 0.15)}, {1, wood}}, true);
  c.Stroke(Dk(wood), 2.5);
  for (double x : {40.0, 168.0}) {
    cairo_rectangle(c.cr(), x, 104, 14, 84);
    Outlined(c, band, 2);
  }
  c.PathRoundedRect(100, 116, 20, 24, 4);
  Outlined(c, Hex(0xffd36b), 2);
}

void GlowingDiary(Canvas& c) {
  // it rests on grandma's fingertips, which reach picture (40, 170)
  DrawGlow(c, 74, 100, 58, Hex(0xfff2b0), 0.85);
  DrawDiary(c, 62, 128, 0.85, false, -0.15);
  DrawTwinkle(c, 130, 60, 14, Hex(0xffffff, 0.95));
  DrawTwinkle(c, 30, 70, 10, Hex(0xfff6c8, 0.95));
  DrawTwinkle(c, 110, 30, 8, Hex(0xffffff, 0.9));
}

void OpenDiaryOnDesk(Canvas& c) {
  c.Save();
  cairo_translate(c.cr(), 80, 76);
  cairo_scale(c.cr(), 1, 0.78);
  DrawDiary(c, 0, 0, 1.05, true, 0);
  c.Restore();
}

void Thought(Canvas& c) {
  // the cloud up-left, small puffs down to her head at the lower right
  // (only y >= 29 clears the mask)
  c.Save();
  cairo_translate(c.cr(), 0, 30);
  for (auto [x, y, r] : {std::tuple{106.0, 84.0, 4.5}, {94.0, 74.0, 7.0}}) {
    c.PathCircle(x, y, r);
    c.Fill(Hex(0xffffff), true);
    c.Stroke(kPlum, 2);
  }
  const double puffs[][3] = {{20, 30, 16}, {42, 20, 18}, {66, 26, 16}, {72, 44, 14}, {48, 54, 16}, {22, 50, 14}};
  for (const auto& p : puffs) c.PathCircle(p[0], p[1], p[2]);
  c.Fill(Hex(0xffffff), true);
  c.Stroke(kPlum, 2.5);
  for (const auto& p : puffs) c.PathCircle(p[0], p[1], p[2] - 1.2);
  c.Fill(Hex(0xffffff));
  // inside: her own shop, pink awning and a heart over it
  cairo_rectangle(c.cr(), 28, 30, 34, 24);
  Outlined(c, Hex(0xfbe3ec), 1.4);
  DrawAwning(c, 26, 64, 28, 6, kRose, Hex(0xffffff), 5);
  cairo_rectangle(c.cr(), 40, 39, 10, 15);
  Outlined(c, Hex(0x4fb548), 1.2);
  DrawHeart(c, 64, 12, 13, kRose);
  c.Restore();
}

void Plant(Canvas& c) { DrawPottedPlant(c, 90, 196, 1.6, Hex(0xc85a3a), Bloom::Rose, Hex(0xec5b93)); }

void PencilAndSketch(Canvas& c) {
  c.PathPolygon({{10, 40}, {120, 20}, {150, 90}, {30, 110}});
  Outlined(c, Hex(0xfffdf6), 1.6);
  DrawBloom(c, Bloom::Tulip, 70, 62, 14, Hex(0xffa3c6));
  c.Save();
  cairo_translate(c.cr(), 80, 40);
  cairo_rotate(c.cr(), -0.35);
  cairo_rectangle(c.cr(), -60, -6, 100, 12);
  Outlined(c, Hex(0xffc93c), 1.6);
  c.PathPolygon({{40, -6}, {58, 0}, {40, 6}});
  Outlined(c, Hex(0xf5dcc0), 1.4);
  c.PathPolygon({{52, -2}, {58, 0}, {52, 2}});
  c.Fill(Hex(0x3a3a3a));
  cairo_rectangle(c.cr(), -72, -6, 12, 12);
  Outlined(c, Hex(0xff8fa8), 1.4);
  c.Restore();
}

void ShopSign(Canvas& c) {
  // Only y 56..100 shows under the mask; the lower edge arches up where Jasmine's head is
  // (picture x 155..215, top at y 88).
  cairo_move_to(c.cr(), 60, 0);
  cairo_line_to(c.cr(), 60, 60);
  cairo_move_to(c.cr(), 240, 0);
  cairo_line_to(c.cr(), 240, 60);
  c.Stroke(Hex(0x5a3a22), 4);
  cairo_new_path(c.cr());
  cairo_move_to(c.cr(), 6, 40);
  cairo_line_to(c.cr(), 294, 40);
  cairo_line_to(c.cr(), 294, 96);
  cairo_curve_to(c.cr(), 260, 96, 244, 85, 200, 85);
  cairo_curve_to(c.cr(), 130, 85, 70, 96, 6, 96);
  cairo_close_path(c.cr());
  c.FillVertical(40, 96, {{0, Hex(0x7b3a6a)}, {1, Hex(0x5b2352)}}, true);
  c.Stroke(Hex(0xffd36b), 3.5);
  TextStyle t = TitleText(30);
  t.family = "DejaVu Serif";
  t.italic = true;
  t.color = Hex(0xffe9a8);
  t.outlineColor = Hex(0x3a1434);
  c.Text("Karvo!", {70, 54, 160, 30}, t);
  DrawBloom(c, Bloom::Blossom, 34, 72, 13, Hex(0xffa3c6));
  DrawBloom(c, Bloom::Blossom, 266, 72, 13, Hex(0xffa3c6));
}

void Popper(Canvas& c, int i) {
  const Bloom kinds[] = {Bloom::Blossom, Bloom::Tulip, Bloom::Daisy, Bloom::Rose, Bloom::Sunflower};
  const uint32_t cols[] = {0xffa3c6, 0xec5b93, 0xffffff, 0xd6336c, 0xffc93c};
  for (int k : {-1, 1}) {
    c.Save();
    cairo_translate(c.cr(), 35 + k * 14, 52);
    cairo_rotate(c.cr(), k * 0.9);
    c.PathEllipse(0, 0, 12, 5.5);
    c.Fill(Hex(0x4fb548), true);
    c.Stroke(Hex(0x1d5e28), 1.4);
    c.Restore();
  }
  DrawBloom(c, kinds[i], 35, 33, 25, Hex(cols[i]));
}

// The blink lids: a skin patch over each eye (wider than the eye by the drift) with the
// eye drawn half shut, nearly shut and shut.
void Lids(Canvas& c, const Lid& l, Rgba skin) {
  double s = l.scale, half = kEyeHalfSpacing * s;
  double rx = l.scale > 2.5 ? 16 : 15, ry = l.scale > 2.5 ? 13.5 : 8;
  c.Tiles(1, 3, [&](int f, const Box&) {
    for (int side : {-1, 1}) {
      double ex = 36 + side * half, ey = 14;
      c.PathEllipse(ex, ey, rx, ry);
      c.Fill(skin);
    }
    for (int side : {-1, 1}) {
      double ex = 36 + side * half, ey = 14;
      Rgba ink = Hex(0x2b1d1a);
      if (f < 2) {
        // the lower part of the eye below a lowered lid
        double open = f == 0 ? 0.55 : 0.22;
        c.Save();
        cairo_rectangle(c.cr(), ex - 3 * s, ey + 3 * s * (1 - 2 * open), 6 * s, 6 * s);
        cairo_clip(c.cr());
        c.PathEllipse(ex, ey, 2.3 * s, 3.0 * s);
        c.Fill(ink);
        c.Restore();
        cairo_move_to(c.cr(), ex - 2.8 * s, ey + 3 * s * (1 - 2 * open));
        cairo_line_to(c.cr(), ex + 2.8 * s, ey + 3 * s * (1 - 2 * open));
        c.Stroke(ink, 1.2 * s);
      } else {
        cairo_move_to(c.cr(), ex - 2.8 * s, ey + 0.2 * s);
        cairo_curve_to(c.cr(), ex - 1 * s, ey + 1.8 * s, ex + 1 * s, ey + 1.8 * s, ex + 2.8 * s, ey + 0.2 * s);
        c.Stroke(ink, 1.4 * s);
      }
      cairo_move_to(c.cr(), ex + side * 2.2 * s, ey + 0.6 * s);
      cairo_line_to(c.cr(), ex + side * 3.4 * s, ey - 0.4 * s);
      c.Stroke(ink, 0.9 * s);
    }
  });
}

void Flame(Canvas& c) {
  cairo_move_to(c.cr(), 30, 4);
  cairo_curve_to(c.cr(), 38, 22, 52, 34, 50, 56);
  cairo_curve_to(c.cr(), 50, 74, 40, 86, 30, 86);
  cairo_curve_to(c.cr(), 18, 86, 8, 74, 10, 56);
  cairo_curve_to(c.cr(), 12, 42, 22, 38, 20, 24);
  cairo_curve_to(c.cr(), 26, 30, 28, 20, 30, 4);
  c.FillVertical(4, 86, {{0, Hex(0xfff6b0, 0.25)}, {0.35, Hex(0xffd36b, 0.9)}, {0.8, Hex(0xff8a2c, 0.95)},
                         {1, Hex(0xe0501c, 0.9)}});
  cairo_move_to(c.cr(), 30, 36);
  cairo_curve_to(c.cr(), 40, 52, 42, 66, 30, 80);
  cairo_curve_to(c.cr(), 18, 66, 20, 52, 30, 36);
  c.Fill(Hex(0xfffbe0, 0.9));
}

// A speech balloon whose tail leaves the lower left towards (tipX, tipY).
void StoryBalloon(Canvas& c, double w, double h, double tailX, double tipX, double tipY) {
  Box b{4, 4, w - 8, h - 34};
  c.SoftShadow(b, 34, 4, Hex(0x000000, 0.25));
  c.PathRoundedRect(b, 34);
  c.Fill(Hex(0xffffff), true);
  c.Stroke(kPlum, 3);
  c.PathPolygon({{tailX - 14, b.y + b.h - 2}, {tailX + 16, b.y + b.h - 2}, {tipX, tipY}});
  c.Fill(Hex(0xffffff), true);
  c.Stroke(kPlum, 3);
  cairo_rectangle(c.cr(), tailX - 12, b.y + b.h - 5, 26, 5);
  c.Fill(Hex(0xffffff));
}

void Masks(Canvas& c) {
  c.Tiles(1, 2, [&](int f, const Box& cell) {
    cairo_rectangle(c.cr(), 0, 0, cell.w, cell.h);
    c.FillVertical(0, cell.h,
                   f == 0 ? Stops{{0, Hex(0x1a0818)}, {1, Hex(0x3a1434)}}
                          : Stops{{0, Hex(0x3a1434)}, {1, Hex(0x1a0818)}});
    // A gold rule along the edge that meets the picture.
    cairo_rectangle(c.cr(), 0, f == 0 ? cell.h - 2 : 0, cell.w, 2);
    c.Fill(Hex(0xffd36b));
  });
}

// ---- the final ending ----------------------------------------------------------------

// New Zealand as its city map shows it: green hills rolling down to the harbour, the tall
// city tower on the shore, a small sail on the water.
void NewZealandHills(Canvas& c, double cx, double base, double s) {
  cairo_t* cr = c.cr();
  auto hill = [&](double x0, double x1, double peak, Rgba col) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, base);
    cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, base - peak, x0 + (x1 - x0) * 0.6, base - peak, x1, base);
    cairo_close_path(cr);
    c.FillVertical(base - peak, base, {{0, Shade(col, 0.25)}, {1, col}}, true);
    c.Stroke(Shade(col, -0.55), 2.5);
  };
  hill(cx - 96 * s, cx + 40 * s, 96 * s, Hex(0x3f9a52));
  // the tower between the hills, on the shore
  const double tx = cx + 30 * s;
  const Rgba concrete = Hex(0xe6e2da), ink = Shade(concrete, -0.55);
  c.PathPolygon({{tx - 7 * s, base}, {tx - 4 * s, base - 150 * s}, {tx + 4 * s, base - 150 * s}, {tx + 7 * s, base}});
  c.FillLinear(tx - 7 * s, 0, tx + 7 * s, 0, {{0, Hex(0xffffff)}, {1, concrete}}, true);
  c.Stroke(ink, 2.2);
  c.PathRoundedRect(tx - 15 * s, base - 162 * s, 30 * s, 14 * s, 6 * s);
  c.FillVertical(base - 162 * s, base - 148 * s, {{0, Hex(0xffffff)}, {1, Hex(0xc8d4dc)}}, true);
  c.Stroke(ink, 2.2);
  cairo_rectangle(cr, tx - 13 * s, base - 157 * s, 26 * s, 4 * s);
  c.Fill(Hex(0x49a8e8));
  c.PathRoundedRect(tx - 9 * s, base - 172 * s, 18 * s, 10 * s, 4 * s);
  c.Fill(Hex(0xf4f2ee), true);
  c.Stroke(ink, 2);
  cairo_move_to(cr, tx, base - 172 * s);
  cairo_line_to(cr, tx, base - 204 * s);
  c.Stroke(ink, 3);
  cairo_move_to(cr, tx, base - 172 * s);
  cairo_line_to(cr, tx, base - 204 * s);
  c.Stroke(concrete, 1.2);
  hill(cx - 40 * s, cx + 100 * s, 56 * s, Hex(0x5bb55a));
  hill(cx - 120 * s, cx - 10 * s, 44 * s, Hex(0x6fc25a));
  // the harbour in front, its ripples and a sail
  c.PathEllipse(cx + 50 * s, base + 2, 62 * s, 7 * s);
  c.FillVertical(base - 5, base + 9, {{0, Hex(0x9fdcff)}, {1, Hex(0x49a8e8)}}, true);
  c.Stroke(Shade(Hex(0x49a8e8), -0.55), 1.6);
  for (double dx : {-24.0, 2.0, 30.0}) {
    cairo_move_to(cr, cx + (50 + dx) * s - 6, base + 1);
    cairo_line_to(cr, cx + (50 + dx) * s + 6, base + 1);
  }
  c.Stroke(Hex(0xffffff, 0.85), 1.4);
  const double bx = cx + 78 * s;
  c.PathPolygon({{bx, base - 2}, {bx, base - 30 * s}, {bx + 14 * s, base - 4}});
  c.Fill(Hex(0xffffff), true);
  c.Stroke(Hex(0x3a1434), 1.4);
  c.PathPolygon({{bx - 9 * s, base - 2}, {bx + 16 * s, base - 2}, {bx + 12 * s, base + 3}, {bx - 6 * s, base + 3}});
  c.Fill(Hex(0xe8743b), true);
  c.Stroke(Hex(0x3a1434), 1.4);
}

void FinalEnding(Canvas& c) {
  Stage st{1024, 768, 520};
  // a golden evening sky with rays
  Sky(c, st, Hex(0xff9ac0), Hex(0xffe6a8), 520);
  for (int i = 0; i < 14; ++i) {
    double a0 = M_PI + i * M_PI / 14, a1 = a0 + M_PI / 28;
    c.PathPolygon({{512, 470}, {512 + std::cos(a0) * 1200, 470 + std::sin(a0) * 1200},
                   {512 + std::cos(a1) * 1200, 470 + std::sin(a1) * 1200}});
    c.Fill(Hex(0xffffff, 0.12));
  }
  DrawCloud(c, 120, 170, 1.2, 0.7);
  DrawCloud(c, 800, 130, 1.0, 0.7);
  // Far hills in the haze, then the level meadow whose horizon all six landmarks stand on.
  cairo_move_to(c.cr(), 0, 470);
  for (int i = 0; i < 6; ++i) {
    double x0 = i * 1024 / 6.0, x1 = (i + 1) * 1024 / 6.0, top = 392 + (i % 2) * 22;
    cairo_curve_to(c.cr(), x0 + 40, top, x1 - 40, top, x1, 440);
  }
  cairo_line_to(c.cr(), 1024, 470);
  cairo_close_path(c.cr());
  c.Fill(Hex(0xc9e8b0, 0.85));
  constexpr double kHorizon = 456;
  c.PathPolygon({{0, kHorizon}, {1024, kHorizon}, {1024, 768}, {0, 768}});
  c.FillVertical(kHorizon, 768, {{0, Hex(0xb8e68a)}, {1, Hex(0x6fc25a)}});
  cairo_move_to(c.cr(), 0, kHorizon);
  cairo_line_to(c.cr(), 1024, kHorizon);
  c.Stroke(Hex(0x7fbf5a), 2);
  const double lx[6] = {90, 245, 385, 640, 782, 930};
  for (int i = 0; i < 6; ++i) {
    // a soft contact shadow falling right, away from the light, and a patch of grass under it
    for (int k = 0; k < 3; ++k) {
      c.PathEllipse(lx[i] + 12, kHorizon + 3, 76 - k * 16, 10 - k * 2.5);
      c.Fill(Hex(0x1a3a10, 0.13));
    }
    if (i == 5) {
      NewZealandHills(c, lx[i], kHorizon, 0.95);
    } else {
      DrawCityLandmark(c, i, lx[i], kHorizon, 0.95);
    }
    // tufts over the foot, so it stands in the grass rather than on a line
    for (int t = -3; t <= 3; ++t) {
      double tx = lx[i] + t * 18 + (t % 2) * 5, ty = kHorizon + 3 + std::abs(t % 2) * 2;
      cairo_move_to(c.cr(), tx - 7, ty);
      cairo_curve_to(c.cr(), tx - 4, ty - 7, tx - 2, ty - 9, tx, ty - 11);
      cairo_curve_to(c.cr(), tx + 1, ty - 7, tx + 3, ty - 6, tx + 7, ty);
      cairo_close_path(c.cr());
      c.Fill(Hex(0x8fd46a), true);
      c.Stroke(Hex(0x4f9a3a), 1.2);
    }
  }
  // a meadow of flowers in front
  c.PathPolygon({{0, 560}, {1024, 560}, {1024, 768}, {0, 768}});
  c.FillVertical(560, 768, {{0, Hex(0x8fd86a)}, {1, Hex(0x4fa848)}});
  cairo_move_to(c.cr(), 0, 560);
  cairo_curve_to(c.cr(), 300, 540, 700, 540, 1024, 560);
  c.Stroke(Hex(0x6fc25a), 6);
  Rng rng(SeedOf("FinalEnding"));
  const Bloom kinds[] = {Bloom::Tulip, Bloom::Daisy, Bloom::Rose, Bloom::Blossom, Bloom::Sunflower};
  const uint32_t cols[] = {0xec5b93, 0xffffff, 0xd6336c, 0xffa3c6, 0xffc93c, 0xb58aff};
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 16; ++i) {
      double x = i * 68 + rng.Uniform(0, 40) + (row % 2) * 30, y = 590 + row * 58 + rng.Uniform(-8, 8);
      if (x > 860 && y > 690) continue;  // keep the "Next" link's corner calm
      double s = 0.7 + row * 0.25;
      DrawStemFlower(c, kinds[(i + row) % 5], x, y + 30 * s, 34 * s, 12 * s, Hex(cols[(i * 3 + row) % 6]),
                     rng.Uniform(-0.12, 0.12));
    }
  // The winner's podium: three blocks with their top faces in the light, numbers on the
  // fronts, the middle one hers; a soft shadow on the meadow under it.
  for (int k = 0; k < 3; ++k) {
    c.PathEllipse(514, 690, 200 - k * 30, 16 - k * 4);
    c.Fill(Hex(0x1a3a10, 0.12));
  }
  struct Block {
    double x, w, top;
    Rgba face;
    const char* number;
  };
  const Block blocks[] = {{338, 108, 640, Hex(0xb58aff), "2"},
                          {578, 108, 652, Hex(0x49a8e8), "3"},
                          {440, 144, 612, kRose, "1"}};
  const double bottom = 690, depth = 14;
  for (const Block& b : blocks) {
    // top face, seen a little from above
    c.PathPolygon({{b.x, b.top}, {b.x + 10, b.top - depth}, {b.x + b.w - 10, b.top - depth}, {b.x + b.w, b.top}});
    c.FillVertical(b.top - depth, b.top, {{0, Hex(0xffffff)}, {1, Hex(0xfff6e8)}}, true);
    c.Stroke(kPlum, 3);
    // the front with a gold rim at the top and a darker foot
    c.PathPolygon({{b.x, b.top}, {b.x + b.w, b.top}, {b.x + b.w, bottom}, {b.x, bottom}});
    c.FillLinear(b.x, 0, b.x + b.w, 0, {{0, Shade(b.face, 0.25)}, {0.6, b.face}, {1, Shade(b.face, -0.15)}}, true);
    c.Stroke(kPlum, 3);
    cairo_rectangle(c.cr(), b.x + 1.5, b.top + 1.5, b.w - 3, 8);
    c.Fill(Hex(0xffd36b));
    cairo_rectangle(c.cr(), b.x + 1.5, bottom - 10, b.w - 3, 8.5);
    c.Fill(WithAlpha(Shade(b.face, -0.55), 0.35));
    const bool first = b.number[0] == '1';
    TextStyle t = TitleText(first ? 44 : 28);
    t.outlineColor = Shade(b.face, -0.55);
    c.Text(b.number, {b.x, b.top + 10, b.w, first ? 62.0 : 30.0}, t);
  }
  DrawStemFlower(c, Bloom::Rose, 452, 606, 10, 14, Hex(0xd6336c));
  DrawStemFlower(c, Bloom::Rose, 572, 606, 10, 14, Hex(0xd6336c));
  // Jasmine raises the trophy, a bouquet in her other arm, in a pool of light
  DrawGlow(c, 512, 400, 330, Hex(0xfff6c8), 0.75);
  Person j = Jasmine();
  Pose q{Stance::Cheer, Expr::Proud, 0.15};
  double fx = 512, fy = 612, s = 2.55;
  DrawPerson(c, j, q, fx, fy, s);
  Point h = HandOf(j, q, false, fx, fy, s);
  DrawTrophy(c, h.x + 4, h.y + 14, 1.05);
  c.PathCircle(h.x, h.y + 2, 7);
  Outlined(c, j.skin, 2.4);
  Point l = HandOf(j, q, true, fx, fy, s);
  DrawBouquet(c, l.x - 26, l.y - 34, 0.85, -0.45);
  c.PathCircle(l.x, l.y, 7);
  Outlined(c, j.skin, 2.4);
  // confetti and streamers in the air
  const uint32_t conf[] = {0xec5b93, 0xffc93c, 0x4fb548, 0x49a8e8, 0xb58aff, 0xffffff};
  for (int i = 0; i < 90; ++i) {
    double x = rng.Uniform(0, 1024), y = rng.Uniform(140, 560);
    if (x > 300 && x < 724 && y > 250) continue;  // not over her
    c.Save();
    cairo_translate(c.cr(), x, y);
    cairo_rotate(c.cr(), rng.Uniform(0, M_PI));
    cairo_rectangle(c.cr(), -5, -2.5, 10, 5);
    c.Fill(Hex(conf[i % 6]));
    c.Restore();
  }
  for (int i = 0; i < 8; ++i) {
    double x = 60 + i * 130 + rng.Uniform(-20, 20), y = 160 + rng.Uniform(0, 80);
    if (x > 330 && x < 700) continue;
    cairo_move_to(c.cr(), x, y);
    cairo_curve_to(c.cr(), x + 20, y + 20, x - 20, y + 40, x + 6, y + 64);
    c.Stroke(Hex(conf[i % 6]), 4);
  }
  for (int i = 0; i < 6; ++i) DrawTwinkle(c, 380 + i * 52.0, 250 - (i % 2) * 30.0, 10, Hex(0xffffff, 0.9));
  // the banner and the thanks
  Box rb{212, 40, 600, 90};
  for (int side : {-1, 1}) {
    double x = side < 0 ? rb.x + 10 : rb.x + rb.w - 10, dx = side * 44;
    c.PathPolygon({{x, rb.y + 22}, {x + dx, rb.y + 28}, {x + dx * 0.7, rb.y + 62}, {x + dx, rb.y + 100}, {x, rb.y + 92}});
    c.Fill(Shade(kRose, -0.25), true);
    c.Stroke(kPlum, 3);
  }
  c.PathRoundedRect(rb, 30);
  c.FillVertical(rb.y, rb.y + rb.h, {{0, Shade(kRose, 0.25)}, {1, kRose}}, true);
  c.Stroke(kPlum, 4);
  c.Gloss(rb, 30, 0.3);
  c.Text("The world is in bloom!", rb.Inset(10), TitleText(44));
  Box tb{262, 692, 500, 50};
  c.PathRoundedRect(tb, 25);
  c.Fill(Hex(0x5b2352, 0.75));
  c.Text("Thank you for playing Karvo!", tb.Inset(6), TitleText(26));
}

}  // namespace

void AddStoryJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  for (int n = 1; n <= 9; ++n)
    AddPicture(
        jobs, out, "Story", "StripBG" + std::to_string(n), 1024, 486, [n](Canvas& c) { Strip(c, n); },
        FileKind::Jpeg);
  struct Obj {
    const char* name;
    int w, h;
    void (*draw)(Canvas&);
  };
  static const Obj objects[] = {
      {"StripObject1-1", 200, 200, CobwebLantern}, {"StripObject1-2", 220, 200, Trunk},
      {"StripObject2-1", 160, 160, GlowingDiary},  {"StripObject8-1", 160, 140, OpenDiaryOnDesk},
      {"StripObject8-2", 120, 120, Thought},       {"StripObject8-3", 180, 200, Plant},
      {"StripObject8-4", 160, 120, PencilAndSketch}, {"StripObject9-1", 300, 100, ShopSign},
  };
  for (const auto& o : objects) AddPicture(jobs, out, "Story", o.name, o.w, o.h, o.draw);
  AddPicture(jobs, out, "Story", "StripEyes1", 72, 28 * 3, [](Canvas& c) { Lids(c, kLid8, JasmineCasual().skin); });
  AddPicture(jobs, out, "Story", "StripEyes2", 72, 28 * 3, [](Canvas& c) { Lids(c, kLid9, Jasmine().skin); });
  AddPicture(jobs, out, "Story", "StripFireEffect", 60, 90, Flame);
  for (int i = 0; i < 5; ++i)
    AddPicture(jobs, out, "Story", "StripPopper" + std::to_string(i + 1), 70, 70, [i](Canvas& c) { Popper(c, i); });
  // Balloon 1 points at her face in strip 8 (screen (336, 232) = picture (-50, 204)); balloon
  // 2 at her face in strip 9 (screen (546, 235) = picture (-71, 215)): the tips stop short.
  AddPicture(jobs, out, "Story", "StoryBalloon1", 460, 196,
             [](Canvas& c) { StoryBalloon(c, 460, 196, 64, 12, 193); });
  AddPicture(jobs, out, "Story", "StoryBalloon2", 300, 130,
             [](Canvas& c) { StoryBalloon(c, 300, 130, 60, 8, 127); });
  AddPicture(jobs, out, "Story", "StoryBGMask", 512, 172, Masks);
  AddPicture(jobs, out, "Story", "StoryDarkCorners", 256, 122, [](Canvas& c) {
    c.PathPolygon({{0, 0}, {256, 0}, {256, 122}, {0, 122}});
    c.FillRadial(128, 61, 50, 150, {{0, Hex(0x000000, 0)}, {1, Hex(0x000000, 1)}});
  });
  AddPicture(jobs, out, "LateLoad", "FinalEnding", 1024, 768, FinalEnding, FileKind::Jpeg);
  for (int n = 1; n <= 9; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "CutSceneBG%02d", n);
    AddPicture(
        jobs, out, "CutScenes", name, 1280, 640, [n](Canvas& c) { CutScenePlace(c, n); }, FileKind::Jpeg);
  }
}

}  // namespace artgen
