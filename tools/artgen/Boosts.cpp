// The four boost items on the shop floor and their effect particles.
//
// Item sheets, frames of 96 x 110: 0 level-1 item, 1 its glow (added over it while it can be
// used), 2 level-2 item, 3 its glow; the cage adds its front bars (5 level 1, 6 level 2) drawn
// over the butterflies, the candle its lit flame (5) drawn over it while it works, and frame 4
// is a spare copy of the level-1 item.
//   FragranceSpray 6 x 1 (a scented candle), JazzRadio 5 x 1, BouquetRain 5 x 1 (a hanging
//   bouquet, at (543, -11)), ButterflyCage 7 x 1 (at (661, -5))
//   BoostFlowCircle     128 x 128 white ring (the calm wave)
//   BoostFlowParticle   4 x 1 frames of 32 x 32: notes and scent curls (white, tinted)
//   BouquetRainParticle 4 x 1 frames of 24 x 24 petals
//   CageButterflies     4 x 2 frames of 40 x 34: wing beat, two kinds
#include <cmath>
#include <functional>

#include "Props.h"
#include "UiJobs.h"
#include "UiStyle.h"

namespace artgen {
namespace {

using namespace ui;

// The hover glow (frames 1 and 3), drawn over the item: the item itself lit in the boost's
// colour, with a clean halo of that colour hugging its outline (no disc over the floor).
void Glow(const Canvas& c, Rgba light, const std::function<void()>& drawItem) {
  cairo_t* cr = c.cr();
  cairo_push_group(cr);
  drawItem();
  cairo_pattern_t* item = cairo_pop_group(cr);
  // the halo: the item's outline grown by 2.5, 5 and 8 pixels, fading outwards
  const double rings[][2] = {{8, 0.22}, {5, 0.3}, {2.5, 0.55}};
  for (const auto& ring : rings) {
    cairo_push_group(cr);
    for (int i = 0; i < 16; ++i) {
      const double a = i * M_PI / 8;
      cairo_save(cr);
      cairo_translate(cr, ring[0] * std::cos(a), ring[0] * std::sin(a));
      cairo_set_source_rgba(cr, light.r, light.g, light.b, 1);
      cairo_mask(cr, item);
      cairo_restore(cr);
    }
    cairo_pattern_t* halo = cairo_pop_group(cr);
    cairo_set_source(cr, halo);
    cairo_paint_with_alpha(cr, ring[1]);
    cairo_pattern_destroy(halo);
  }
  cairo_set_source(cr, item);
  cairo_paint(cr);
  // the item lit: its colours lifted toward the light
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_set_source_rgba(cr, light.r * 0.2, light.g * 0.2, light.b * 0.2, 1);
  cairo_mask(cr, item);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pattern_destroy(item);
}

// Each boost's own light: lavender scent, the radio's warm gold, rose petals, the
// butterflies' sky blue.
const Rgba kSprayLight = Hex(0xc9a0ff), kRadioLight = Hex(0xffc93c), kRainLight = Hex(0xff7fb0),
           kCageLight = Hex(0x8fd8ff);

// Where the candle's flame burns in its frame, at both sizes of the candle.
constexpr double kFlameY = 46;

// Frame 5 of the candle: its flame alight, a warm halo with a bright tongue, drawn over the
// candle while the spray works.
void Flame(const Canvas& c, const Box& cell) {
  const double fx = cell.cx(), fy = kFlameY;
  c.PathCircle(fx, fy, 28);
  c.FillRadial(fx, fy, 2, 28, {{0, Hex(0xffe48a, 0.85)}, {0.5, Hex(0xffb347, 0.35)}, {1, Hex(0xff8c1a, 0)}});
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, fx, fy - 17);
  cairo_curve_to(cr, fx + 9, fy - 4, fx + 8, fy + 7, fx, fy + 8);
  cairo_curve_to(cr, fx - 8, fy + 7, fx - 9, fy - 4, fx, fy - 17);
  cairo_close_path(cr);
  c.FillRadial(fx, fy + 3, 1, 12, {{0, Hex(0xffffff)}, {0.5, Hex(0xfff176)}, {1, Hex(0xff9800)}}, true);
}

void ItemSheet(Canvas& c, int frames, props::Prop lv1, props::Prop lv2, bool hanging, Rgba light) {
  c.Tiles(frames, 1, [&](int f, const Box& cell) {
    auto item = [&](bool big) {
      if (hanging) {
        cairo_move_to(c.cr(), cell.cx(), 0);
        cairo_line_to(c.cr(), cell.cx(), 26);
        c.Stroke(Hex(0x6b4a1c), 2);
      }
      double s = big ? 84 : 70;
      // the candle stands so that its flame is where the lit frame puts it
      double top = lv1 == props::Prop::Candle ? kFlameY - 0.2 * s : cell.h - s - 8;
      props::Draw(c, big ? lv2 : lv1, {cell.cx() - s / 2, top, s, s});
      if (big) {
        c.PathStar(cell.w - 16, 16, 10, 5, 0.45);
        c.Fill(kSun, true);
        c.Stroke(Hex(0x8d4a0a), 1.5);
      }
    };
    if (f == 1 || f == 3) {
      Glow(c, light, [&] { item(f == 3); });
      return;
    }
    if (f == 5) {
      Flame(c, cell);
      return;
    }
    item(f == 2);
  });
}

void CagePart(const Canvas& c, const Box& cell, bool front, bool big);

void Cage(Canvas& c) {
  c.Tiles(7, 1, [&](int f, const Box& cell) {
    if (f == 1 || f == 3) {
      Glow(c, kCageLight, [&] {
        CagePart(c, cell, false, f == 3);
        CagePart(c, cell, true, f == 3);
      });
      return;
    }
    CagePart(c, cell, f >= 5, f == 2 || f == 6);
  });
}

// The cage's back half (hook, a faint dome of bars, the floor) or its front bars, drawn after
// the butterflies.
void CagePart(const Canvas& c, const Box& cell, bool front, bool big) {
  {
    double cx = cell.cx(), top = 22, bottom = cell.h - 10, r = big ? 40 : 34;
    // The back half: hook, a faint dome of bars, and the floor; the front bars come after
    // the butterflies.
    Rgba bars = front ? Hex(0xd9a84a) : Hex(0xb08a3a, 0.55);
    if (!front) {
      cairo_move_to(c.cr(), cx, 0);
      cairo_line_to(c.cr(), cx, top - 8);
      c.Stroke(Hex(0x6b4a1c), 2);
      c.PathEllipse(cx, bottom, r + 4, 7);
      c.Fill(Hex(0xc9a06a), true);
      c.Stroke(Hex(0x6b4a1c), 2);
      props::Draw(c, props::Prop::Blossom, {cx - 12, bottom - 26, 24, 24});
    }
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), cx, top + 22, r, M_PI, 2 * M_PI);
    c.Stroke(bars, 3);
    for (int i = 0; i <= 6; ++i) {
      double x = cx - r + i * (2 * r / 6);
      double yTop = top + 22 - std::sqrt(std::max(0.0, r * r - (x - cx) * (x - cx)));
      cairo_move_to(c.cr(), x, yTop);
      cairo_line_to(c.cr(), x, bottom);
    }
    c.Stroke(bars, 2);
    c.PathCircle(cx, top - 6, 5);
    c.Stroke(bars, 2.5);
  }
}

// 0: a curl of scent with a sparkle (spray and cage), 1 and 2: notes (radio), 3: a blossom
// (rain). They are drawn untinted, so each carries its own colour.
void FlowParticles(Canvas& c) {
  c.Tiles(4, 1, [&](int f, const Box& cell) {
    cairo_t* cr = c.cr();
    const double cx = cell.cx(), cy = cell.cy();
    if (f == 0) {
      cairo_new_path(cr);
      cairo_move_to(cr, cx - 9, cy + 8);
      cairo_curve_to(cr, cx - 12, cy - 4, cx + 2, cy - 10, cx + 4, cy - 2);
      cairo_curve_to(cr, cx + 6, cy + 4, cx - 2, cy + 6, cx - 2, cy);
      c.Stroke(Hex(0xffffff, 0.9), 4.5);
      cairo_move_to(cr, cx - 9, cy + 8);
      cairo_curve_to(cr, cx - 12, cy - 4, cx + 2, cy - 10, cx + 4, cy - 2);
      cairo_curve_to(cr, cx + 6, cy + 4, cx - 2, cy + 6, cx - 2, cy);
      c.Stroke(Hex(0xc38bff), 2.2);
      c.PathStar(cx + 9, cy - 9, 5, 4, 0.35);
      c.Fill(Hex(0xfff3a0), true);
      return;
    }
    if (f == 3) {
      for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        c.PathEllipse(cx + 6 * std::cos(a), cy + 6 * std::sin(a), 5, 5);
        c.Fill(Hex(0xff8fb8), true);
        c.Stroke(Hex(0xc2185b, 0.8), 1);
      }
      c.PathCircle(cx, cy, 3.5);
      c.Fill(Hex(0xffd54f), true);
      return;
    }
    TextStyle t;
    t.size = 26;
    t.color = f == 1 ? Hex(0x7b3fc4) : Hex(0xe0487a);
    t.outline = 2.5;
    t.outlineColor = Hex(0xffffff, 0.95);
    c.Text(f == 1 ? "♪" : "♫", cell, t);
  });
}

// Rose, peach, buttercup and lilac petals: a teardrop with a notch at its round end.
void Petals(Canvas& c) {
  const Rgba cols[] = {Hex(0xff6f9f), Hex(0xffb38a), Hex(0xffc93c), Hex(0xb58aff)};
  c.Tiles(4, 1, [&](int f, const Box& cell) {
    cairo_t* cr = c.cr();
    c.Save();
    cairo_translate(cr, cell.cx(), cell.cy());
    cairo_rotate(cr, f * 0.7);
    cairo_new_path(cr);
    cairo_move_to(cr, -10, 0);
    cairo_curve_to(cr, -4, -7, 6, -8, 9, -3);
    cairo_line_to(cr, 6, 0);
    cairo_line_to(cr, 9, 3);
    cairo_curve_to(cr, 6, 8, -4, 7, -10, 0);
    cairo_close_path(cr);
    c.FillRadial(2, -1, 1, 11, {{0, Shade(cols[f], 0.55)}, {1, cols[f]}}, true);
    c.Stroke(Shade(cols[f], -0.35), 1);
    cairo_move_to(cr, -8, 0);
    cairo_line_to(cr, 3, 0);
    c.Stroke(Shade(cols[f], -0.2), 0.8);
    c.Restore();
  });
}

void Butterflies(Canvas& c) {
  const Rgba wings[] = {Hex(0xffa3c6), Hex(0x9fdcff)};
  c.Tiles(4, 2, [&](int f, const Box& cell) {
    // the wing beat: open, closing, closed, opening again (each frame its own width)
    const double open[] = {1.0, 0.7, 0.25, 0.45};
    double s = open[f % 4], cx = cell.cx(), cy = cell.cy();
    Rgba wing = wings[f / 4];
    for (int side : {-1, 1}) {
      c.Save();
      cairo_translate(c.cr(), cx, cy);
      cairo_scale(c.cr(), side * s, 1);
      c.PathEllipse(9, -6, 9, 8);
      c.PathEllipse(7, 7, 6.5, 5.5);
      c.Fill(wing, true);
      c.Stroke(Shade(wing, -0.5), 1.2);
      c.Restore();
    }
    c.PathEllipse(cx, cy, 2, 9);
    c.Fill(Hex(0x3a1434));
  });
}

}  // namespace

void AddBoostJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  AddPicture(jobs, out, "", "FragranceSpray", 96 * 6, 110,
             [](Canvas& c) { ItemSheet(c, 6, props::Prop::Candle, props::Prop::Candle, false, kSprayLight); });
  AddPicture(jobs, out, "", "JazzRadio", 96 * 5, 110, [](Canvas& c) { ItemSheet(c, 5, props::Prop::Radio, props::Prop::Radio, false, kRadioLight); });
  AddPicture(jobs, out, "", "BouquetRain", 96 * 5, 110, [](Canvas& c) { ItemSheet(c, 5, props::Prop::Bouquet, props::Prop::Bouquet, true, kRainLight); });
  AddPicture(jobs, out, "", "ButterflyCage", 96 * 7, 110, Cage);
  AddPicture(jobs, out, "", "BoostFlowCircle", 128, 128, [](Canvas& c) {
    c.PathCircle(64, 64, 60);
    c.Stroke(Hex(0xffffff, 0.9), 5, true);
    c.Stroke(Hex(0xffffff, 0.35), 12);
  });
  AddPicture(jobs, out, "", "BoostFlowParticle", 128, 32, FlowParticles);
  AddPicture(jobs, out, "", "BouquetRainParticle", 96, 24, Petals);
  AddPicture(jobs, out, "", "CageButterflies", 160, 68, Butterflies);
}

}  // namespace artgen
