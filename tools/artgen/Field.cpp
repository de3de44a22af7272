// The flower field's buttons and the main game's two head-up panels.
//
//   MainBGPanelLeft     270 x 124 at (0, 0): behind the progress bar (66..211, 13..35) and the
//                       money and goal texts, which the game writes in white: their ink covers
//                       (47..195, 62..107). The panel ends at row 117, so the balloons of
//                       customers at the door (city 3) and in the exit queue (cities 4 to 6),
//                       which keep below row 108, cover its rim at most.
//   MainBGPanelRight    246 x 134 at (778, 0): behind the menu button (805, 11) and the clock
//                       (947, 6) the panel ends at row 86, above the balloons at the door of
//                       cities 4 to 6; a tab under the clock (970..1024) holds the day number
//                       (986, 94) with its label above it.
//   FieldButtonSeed / Water / Harvest  70 x 46 (1 x 3) at (949, 718) or (14, 718)
//
// Both panels are opaque: plum with a gold rim and a thin cream line inside it, the house
// look of the head-up display. Text areas get a darker plate so the white text keeps its
// contrast when the panel sparkles twinkle over it.
#include <cmath>

#include "Props.h"
#include "UiJobs.h"
#include "UiStyle.h"

namespace artgen {
namespace {

using namespace ui;

constexpr double kPanelPi = 3.14159265358979323846;

const Rgba kPanelTop = Hex(0x8a3a78), kPanelBottom = Hex(0x5a2152), kRim = Hex(0xffd36b);

// Fills and frames the current path as a head-up panel (opaque), its light from the top.
void PanelBody(const Canvas& c, double bottom) {
  cairo_t* cr = c.cr();
  cairo_path_t* path = cairo_copy_path(cr);
  auto again = [&] {
    cairo_new_path(cr);
    cairo_append_path(cr, path);
  };
  const Stops body = {{0, kPanelTop}, {1, kPanelBottom}};
  // the drop shadow: the same outline a little lower, soft
  for (int i = 3; i >= 1; --i) {
    cairo_save(cr);
    cairo_translate(cr, 0, i * 1.5);
    again();
    c.Fill(Hex(0x000000, 0.12));
    cairo_restore(cr);
  }
  again();
  c.FillVertical(0, bottom, body);
  // the thin cream line inside the rim
  cairo_save(cr);
  again();
  cairo_clip(cr);
  again();
  c.Stroke(Hex(0xfff6e8, 0.5), 13);
  again();
  c.StrokeLinear(0, 0, 0, bottom, body, 10);
  cairo_restore(cr);
  again();
  c.Stroke(Hex(0x3a1434), 6, true);
  c.Stroke(kRim, 3.5);
  cairo_path_destroy(path);
}

// A recessed plate behind a text row: darker plum with a faint lower highlight.
void TextPlate(const Canvas& c, const Box& b) {
  c.PathRoundedRect(b, b.h / 2);
  c.FillVertical(b.y, b.y + b.h, {{0, Hex(0x2e0f2a, 0.85)}, {1, Hex(0x4a1a42, 0.85)}}, true);
  c.Stroke(Hex(0xffffff, 0.14), 1.2);
}

// Little gold flowers that decorate a panel's rim.
void RimFlower(const Canvas& c, double x, double y, double r) {
  cairo_t* cr = c.cr();
  for (int i = 0; i < 5; ++i) {
    double a = i * 2 * kPanelPi / 5 - kPanelPi / 2;
    c.PathCircle(x + r * 0.62 * std::cos(a), y + r * 0.62 * std::sin(a), r * 0.45);
    c.Fill(Hex(0xffe7a0), true);
    c.Stroke(Hex(0x8d4a0a), 1);
  }
  c.PathCircle(x, y, r * 0.34);
  c.Fill(Hex(0xec5b93), true);
  c.Stroke(Hex(0x8d1a4a), 1);
  (void)cr;
}

void LeftPanel(Canvas& c) {
  cairo_t* cr = c.cr();
  const double bottom = 117, right = 262, r = 34;
  cairo_new_path(cr);
  cairo_move_to(cr, -20, -20);
  cairo_line_to(cr, right, -20);
  cairo_line_to(cr, right, bottom - r);
  cairo_arc(cr, right - r, bottom - r, r, 0, kPanelPi / 2);
  cairo_line_to(cr, -20, bottom);
  cairo_close_path(cr);
  PanelBody(c, bottom);
  // Both plates hold a five-digit amount with room to spare: the money's "$" at 124 and the
  // goal's at 123 run about 14 px a character.
  TextPlate(c, {114, 60, 112, 24});  // the money
  TextPlate(c, {40, 87, 184, 22});   // the goal
  RimFlower(c, right - 12, bottom - 12, 9);
}

void RightPanel(Canvas& c) {
  cairo_t* cr = c.cr();
  const double left = 12, bottom = 86, r = 30;
  const double tabX = 192, tabBottom = 132, tr = 16, fillet = 10;
  cairo_new_path(cr);
  cairo_move_to(cr, 300, -20);
  cairo_line_to(cr, left, -20);
  cairo_line_to(cr, left, bottom - r);
  cairo_arc_negative(cr, left + r, bottom - r, r, kPanelPi, kPanelPi / 2);
  cairo_line_to(cr, tabX - fillet, bottom);
  cairo_arc(cr, tabX - fillet, bottom + fillet, fillet, -kPanelPi / 2, 0);
  cairo_line_to(cr, tabX, tabBottom - tr);
  cairo_arc_negative(cr, tabX + tr, tabBottom - tr, tr, kPanelPi, kPanelPi / 2);
  cairo_line_to(cr, 300, tabBottom);
  cairo_close_path(cr);
  PanelBody(c, tabBottom);
  TextStyle t = LabelText(12, Hex(0xffe7a0));
  t.outline = 2.5;
  t.outlineColor = Hex(0x3a1434);
  c.Text("DAY", {tabX + 8, 78, 46, 15}, t);
  // a recessed ring the day's badge (36 x 36 at 208, 94 of this picture) sits in, inside the
  // screen's right edge and right of the panel's sparkles
  c.PathCircle(226, 112, 19.5);
  c.FillVertical(92, 132, {{0, Hex(0x2e0f2a, 0.85)}, {1, Hex(0x4a1a42, 0.85)}}, true);
  c.Stroke(Hex(0xffffff, 0.14), 1.2);
  RimFlower(c, left + 14, bottom - 14, 9);
}

void FieldButton(Canvas& c, props::Prop icon, ButtonColor color) {
  ButtonLook look;
  look.color = color;
  look.margin = 3;
  c.Tiles(1, 3, [&](int f, const Box& cell) {
    DrawButton(c, cell, "", static_cast<ButtonState>(f), look);
    double s = cell.h * 0.62, press = f == 2 ? 2 : 0;
    // a cream badge under the icon, so it reads on every button colour
    c.PathCircle(cell.cx(), cell.cy() - 1 + press, s * 0.56);
    c.Fill(Hex(0xfff6e8, 0.9), true);
    c.Stroke(Hex(0x000000, 0.18), 1);
    props::Draw(c, icon, {cell.cx() - s / 2, cell.cy() - s / 2 - 1 + press, s, s});
  });
}

}  // namespace

void AddFieldJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  AddPicture(jobs, out, "", "MainBGPanelLeft", 270, 124, LeftPanel);
  AddPicture(jobs, out, "", "MainBGPanelRight", 246, 134, RightPanel);
  AddPicture(jobs, out, "", "FieldButtonSeed", 70, 46 * 3,
             [](Canvas& c) { FieldButton(c, props::Prop::Sprout, ButtonColor::Orange); });
  AddPicture(jobs, out, "", "FieldButtonWater", 70, 46 * 3,
             [](Canvas& c) { FieldButton(c, props::Prop::Drop, ButtonColor::Blue); });
  AddPicture(jobs, out, "", "FieldButtonHarvest", 70, 46 * 3,
             [](Canvas& c) { FieldButton(c, props::Prop::Bouquet, ButtonColor::Green); });
}

}  // namespace artgen
