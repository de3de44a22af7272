// The flower field's buttons and the main game's two top panels.
//
//   MainBGPanelLeft     270 x 124 at (0, 0): behind the progress bar (66..211, 13..35) and the
//                       money and goal texts at y 75..101, which the game writes in white
//   MainBGPanelRight    246 x 134 at (778, 0): behind the menu button (805, 11), the clock
//                       (947, 6) and the day number (986, 94)
//   FieldButtonSeed / Water / Harvest  70 x 46 (1 x 3) at (949, 718) or (14, 718)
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
}

}  // namespace artgen
