// The frame of the cut scenes: film strips, the mask around the picture band, the
// characters' shadow and the speech and thought balloons.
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

}  // namespace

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
