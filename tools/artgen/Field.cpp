// The flower field's buttons and tools, and the main game's two top panels.
//
//   MainBGPanelLeft     270 x 124 at (0, 0): behind the progress bar (66..211, 13..35) and the
//                       money and goal texts at y 75..101, which the game writes in white
//   MainBGPanelRight    246 x 134 at (778, 0): behind the menu button (805, 11), the clock
//                       (947, 6) and the day number (986, 94)
//   FieldButtonSeed / Water / Harvest  70 x 46 (1 x 3) at (949, 718) or (14, 718)
//   FieldToolSeed       3 x 1 frames of 61 x 68 (pivot (36, 25)): a seed bag shaking out seeds
//   FieldToolWater      3 x 1 frames of 107 x 59 (pivot (84, 26)): a watering can pouring
//   FieldToolHarvest    3 x 1 frames of 57 x 29 (pivot (28, 14)): shears opening and closing
//   ProcessingDust      48 x 48 soft puff (pivot (0.55, 0.45))
//   FlowingHarvest      5 x 2 frames of 44 x 44: harvested flowers flying to the racks
#include <cmath>

#include "UiJobs.h"
#include "UiStyle.h"

namespace artgen {
namespace {

using namespace ui;

void TopPanel(Canvas& c, double x, double w, double h, double radius) {
  Box b{x, -radius, w, h + radius - 4};
  c.SoftShadow(b, radius, 4, Hex(0x000000, 0.3));
  c.PathRoundedRect(b, radius);
  c.FillVertical(0, h, {{0, Hex(0x8a3a78, 0.95)}, {1, Hex(0x4a1a42, 0.95)}}, true);
  c.Stroke(Hex(0xffd36b), 3);
}

void FieldButton(Canvas& c, const char* emoji, ButtonColor color) {
  ButtonLook look;
  look.color = color;
  look.margin = 3;
  c.Tiles(1, 3, [&](int f, const Box& cell) {
    DrawButton(c, cell, "", static_cast<ButtonState>(f), look);
    double s = cell.h * 0.62, press = f == 2 ? 2 : 0;
    c.Emoji(emoji, {cell.cx() - s / 2, cell.cy() - s / 2 - 1 + press, s, s});
  });
}

void SeedBag(Canvas& c) {
  c.Tiles(3, 1, [&](int f, const Box&) {
    c.Save();
    cairo_translate(c.cr(), 36, 25);
    cairo_rotate(c.cr(), 0.5 + f * 0.15);
    c.PathRoundedRect(-16, -20, 32, 40, 8);
    c.FillVertical(-20, 20, {{0, Hex(0xe9c48a)}, {1, Hex(0xb98a4a)}}, true);
    c.Stroke(Hex(0x6b4a1c), 2);
    c.Emoji("🌱", {-10, -10, 20, 20});
    c.Restore();
    for (int k = 0; k < 4; ++k) {
      double x = 14 + k * 5 - f * 2, y = 46 + ((k + f) % 3) * 6;
      c.PathEllipse(x, y, 2.2, 3);
      c.Fill(Hex(0x6b4a1c));
    }
  });
}

void WateringCan(Canvas& c) {
  c.Tiles(3, 1, [&](int f, const Box&) {
    c.Save();
    cairo_translate(c.cr(), 84, 26);
    cairo_rotate(c.cr(), -0.35 - f * 0.08);
    c.PathRoundedRect(-20, -16, 36, 30, 7);
    c.FillVertical(-16, 14, {{0, Hex(0x8fd8ff)}, {1, Hex(0x2d86d6)}}, true);
    c.Stroke(Hex(0x17497f), 2);
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), 8, -16, 10, M_PI, 2 * M_PI);
    c.Stroke(Hex(0x17497f), 3);
    c.PathPolygon({{-18, 4}, {-46, -10}, {-48, -6}, {-20, 10}});
    c.Fill(Hex(0x2d86d6), true);
    c.Stroke(Hex(0x17497f), 1.8);
    c.Restore();
    for (int k = 0; k < 5; ++k) {
      double x = 30 - k * 5 + f, y = 30 + ((k * 7 + f * 5) % 24);
      c.PathEllipse(x, y, 1.8, 3);
      c.Fill(Hex(0x5ab4e5, 0.9));
    }
  });
}

void Shears(Canvas& c) {
  c.Tiles(3, 1, [&](int f, const Box&) {
    double open = 0.1 + f * 0.18;
    for (int side : {-1, 1}) {
      c.Save();
      cairo_translate(c.cr(), 28, 14);
      cairo_rotate(c.cr(), side * open);
      c.PathPolygon({{0, -2}, {-26, -1}, {-26, 2}, {0, 3}});
      c.Fill(Hex(0xdfe4ec), true);
      c.Stroke(Hex(0x4a5060), 1.2);
      c.PathRoundedRect(2, -3, 24, 7, 3.5);
      c.Fill(side < 0 ? kRose : kLeaf, true);
      c.Stroke(Hex(0x3a1434), 1.2);
      c.Restore();
    }
    c.PathCircle(28, 14, 2.5);
    c.Fill(Hex(0x4a5060));
  });
}

}  // namespace

void AddFieldJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  AddPicture(jobs, out, "", "MainBGPanelLeft", 270, 124, [](Canvas& c) { TopPanel(c, -40, 306, 124, 34); });
  AddPicture(jobs, out, "", "MainBGPanelRight", 246, 134, [](Canvas& c) {
    TopPanel(c, 6, 280, 134, 34);
    c.Text("Day", {150, 98, 40, 26}, LabelText(16, Hex(0xffe7a0)));
  });
  AddPicture(jobs, out, "", "FieldButtonSeed", 70, 46 * 3,
             [](Canvas& c) { FieldButton(c, "🌱", ButtonColor::Orange); });
  AddPicture(jobs, out, "", "FieldButtonWater", 70, 46 * 3,
             [](Canvas& c) { FieldButton(c, "💧", ButtonColor::Blue); });
  AddPicture(jobs, out, "", "FieldButtonHarvest", 70, 46 * 3,
             [](Canvas& c) { FieldButton(c, "💐", ButtonColor::Green); });
  AddPicture(jobs, out, "", "ProcessingDust", 48, 48, [](Canvas& c) {
    for (int i = 0; i < 5; ++i) {
      double a = i * 1.3;
      c.PathCircle(26 + std::cos(a) * 9, 22 + std::sin(a) * 8, 11 - i);
    }
    c.FillRadial(26, 22, 2, 24, {{0, Hex(0xfff6e8, 0.95)}, {1, Hex(0xe9d3b8, 0.3)}});
  });
  AddPicture(jobs, out, "", "FlowingHarvest", 44 * 5, 44 * 2, [](Canvas& c) {
    const char* f[] = {"🌷", "🌹", "🌻", "🌼", "🌸"};
    c.Tiles(5, 2, [&](int i, const Box& cell) {
      c.Emoji(f[i % 5], cell.Inset(i < 5 ? 3 : 7));
      if (i >= 5) {
        c.PathStar(cell.w - 9, 9, 6, 4, 0.3);
        c.Fill(Hex(0xffffff, 0.9));
      }
    });
  });
  AddPicture(jobs, out, "", "FieldToolSeed", 61 * 3, 68, SeedBag);
  AddPicture(jobs, out, "", "FieldToolWater", 107 * 3, 59, WateringCan);
  AddPicture(jobs, out, "", "FieldToolHarvest", 57 * 3, 29, Shears);
}

}  // namespace artgen
