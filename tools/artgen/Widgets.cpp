// Buttons, check boxes and the volume bar.
//
// Sizes (frame size; the game reads them from the pictures):
//   PlayButton            300 x 110 (1 x 3)  body inset 14-15 px: the hit adjustment (15, 14, -14, -14)
//   Help/Options/Trophies/QuitButton 140 x 40 (1 x 3) on the menu's lower bar at y 727
//   ChangePlayerLink      240 x 28 (1 x 3)
//   Window buttons        113 x 50: OK/Cancel 1 x 4, Yes/No/Done 1 x 3; the confirm window
//                         places them at +109 and +240, so two fit side by side with a gap
//   CreditsButton         113 x 50 (1 x 3)
//   InGame*Button         130 x 50 (Restart 1 x 4, others 1 x 3), centred in the 296 wide window
//   MainGameMenuButton    120 x 40 (1 x 3) at (805, 11), left of the day clock
//   NameList New/Delete   113 x 50 (1 x 4)
//   Volume -/+            44 x 30 (4 x 1: normal, highlighted, pushed, disabled)
//   CheckBox*             the hit rectangle's width x 39 (1 x 4: off, off lit, on, on lit)
//   VolumeBarFill         150 x 32: two 16 px stripes (disabled, enabled); colour in rows
//                         3..13, so drawn at (Left + 1, Top - 1) it sits inside the glass
//   VolumeBarGlass        152 x 14
#include <string>

#include "UiJobs.h"
#include "UiStyle.h"

namespace artgen {
namespace {

using namespace ui;

struct ButtonSpec {
  const char* folder;
  const char* name;
  int w, h, frames;
  const char* label;
  ButtonColor color;
  double textSize;
};

void CheckBoxSheet(Canvas& c, const std::string& label) {
  c.Tiles(1, 4, [&](int f, const Box& cell) {
    bool checked = f >= 2, lit = f % 2 == 1;
    double s = 28;
    Box box{4, cell.cy() - s / 2, s, s};
    if (lit) c.SoftShadow(box, 8, 5, Hex(0xfff3a0, 0.8));
    c.PathRoundedRect(box, 7);
    c.FillVertical(box.y, box.y + box.h, {{0, Hex(0xffffff)}, {1, lit ? Hex(0xffe9f2) : Hex(0xf1e4ee)}},
                   true);
    c.Stroke(kPlum, 2.5);
    if (checked) {
      // A green tick that overshoots the box a little, like a pen mark.
      cairo_move_to(c.cr(), box.x + 6, box.cy() + 1);
      cairo_line_to(c.cr(), box.x + 12, box.y + box.h - 6);
      cairo_line_to(c.cr(), box.x + box.w + 3, box.y - 3);
      c.Stroke(kLeaf, 6.5, true);
      c.Stroke(Shade(kLeaf, 0.4), 2.5);
    }
    TextStyle t = LabelText(20, lit ? kRose : kPlum);
    t.valign = VAlign::Middle;
    c.Text(label, {box.x + box.w + 9, 0, cell.w - box.w - 15, cell.h}, t);
  });
}

void VolumeButtonSheet(Canvas& c, bool plus) {
  c.Tiles(4, 1, [&](int f, const Box& cell) {
    ButtonLook look;
    look.color = ButtonColor::Violet;
    look.margin = 2;
    DrawButton(c, cell, "", static_cast<ButtonState>(f), look);
    double press = f == 2 ? 2 : 0;
    double cx = cell.cx(), cy = cell.cy() - 1 + press, a = 7;
    cairo_move_to(c.cr(), cx - a, cy);
    cairo_line_to(c.cr(), cx + a, cy);
    if (plus) {
      cairo_move_to(c.cr(), cx, cy - a);
      cairo_line_to(c.cr(), cx, cy + a);
    }
    c.Stroke(Hex(0x43237f), 6, true);
    c.Stroke(f == 3 ? Hex(0xdddddd) : Hex(0xffffff), 3);
  });
}

void VolumeFill(Canvas& c) {
  // Upper stripe: the disabled bar (grey); lower: the enabled bar (leaf green to sun).
  for (int s = 0; s < 2; ++s) {
    double y = s * 16 + 3;
    c.PathRoundedRect(0, y, 150, 10, 5);
    if (s == 0)
      c.FillVertical(y, y + 10, {{0, Hex(0xc9c3cc)}, {1, Hex(0x8f8794)}});
    else
      c.FillLinear(0, 0, 150, 0, {{0, Hex(0x3fae4a)}, {0.6, Hex(0x9be36b)}, {1, Hex(0xffd34d)}});
    c.PathRoundedRect(2, y + 1, 146, 4, 2);
    c.Fill(Hex(0xffffff, 0.35));
  }
}

void VolumeGlass(Canvas& c) {
  c.PathRoundedRect(0.75, 0.75, 150.5, 12.5, 6.25);
  c.Fill(Hex(0x000000, 0.0), true);
  c.Stroke(kPlum, 1.5);
  c.PathRoundedRect(3, 2, 146, 4, 2);
  c.Fill(Hex(0xffffff, 0.45));
}

}  // namespace

void AddWidgetJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  static const ButtonSpec buttons[] = {
      {"Menu", "OptionsButton", 140, 40, 3, "Options", ButtonColor::Violet, 19},
      {"Menu", "HelpButton", 140, 40, 3, "Help", ButtonColor::Blue, 19},
      {"Menu", "TrophiesButton", 140, 40, 3, "Trophies", ButtonColor::Orange, 19},
      {"Menu", "QuitButton", 140, 40, 3, "Quit", ButtonColor::Rose, 19},
      {"Menu", "NameListNewButton", 113, 50, 4, "New", ButtonColor::Green, 21},
      {"Menu", "NameListDeleteButton", 113, 50, 4, "Delete", ButtonColor::Rose, 21},
      {"", "WindowOKButton", 113, 50, 4, "OK", ButtonColor::Green, 24},
      {"", "WindowCancelButton", 113, 50, 4, "Cancel", ButtonColor::Rose, 21},
      {"", "WindowYesButton", 113, 50, 3, "Yes", ButtonColor::Green, 24},
      {"", "WindowNoButton", 113, 50, 3, "No", ButtonColor::Rose, 24},
      {"", "WindowDoneButton", 113, 50, 3, "Done", ButtonColor::Green, 22},
      {"", "CreditsButton", 113, 50, 3, "Credits", ButtonColor::Violet, 20},
      {"", "InGameResumeButton", 130, 50, 3, "Resume", ButtonColor::Green, 21},
      {"", "InGameRestartButton", 130, 50, 4, "Restart", ButtonColor::Orange, 21},
      {"", "InGameOptionsButton", 130, 50, 3, "Options", ButtonColor::Violet, 21},
      {"", "InGameHelpButton", 130, 50, 3, "Help", ButtonColor::Blue, 21},
      {"", "InGameToMenuButton", 130, 50, 3, "Main Menu", ButtonColor::Rose, 19},
      {"", "MainGameMenuButton", 120, 40, 3, "Menu", ButtonColor::Violet, 19},
  };
  for (const auto& b : buttons)
    AddPicture(jobs, out, b.folder, b.name, b.w, b.h * b.frames, [b](Canvas& c) {
      ButtonLook look;
      look.color = b.color;
      look.textSize = b.textSize;
      DrawButtonSheet(c, b.frames, b.label, look);
    });

  AddPicture(jobs, out, "Menu", "PlayButton", 300, 330, [](Canvas& c) {
    ButtonLook look;
    look.color = ButtonColor::Green;
    look.textSize = 50;
    look.margin = 14;
    look.radius = 34;
    DrawButtonSheet(c, 3, "Play!", look);
  });
  AddPicture(jobs, out, "Menu", "ChangePlayerLink", 240, 84,
             [](Canvas& c) { DrawLinkSheet(c, 3, "Not you? Change player", 16, Hex(0xffe7a0)); });

  static const std::pair<const char*, int> boxes[] = {
      {"Sound", 104}, {"Music", 122}, {"Full screen", 175}, {"Wide-screen borders", 280}, {"Tutorial", 146}};
  static const char* boxNames[] = {"CheckBoxSound", "CheckBoxMusic", "CheckBoxFullScreen",
                                   "CheckBoxWideScreenBorders", "CheckBoxTutorial"};
  for (int i = 0; i < 5; ++i) {
    std::string label = boxes[i].first;
    AddPicture(jobs, out, "", boxNames[i], boxes[i].second, 39 * 4,
               [label](Canvas& c) { CheckBoxSheet(c, label); });
  }
  AddPicture(jobs, out, "", "VolumeMinusButton", 44 * 4, 30, [](Canvas& c) { VolumeButtonSheet(c, false); });
  AddPicture(jobs, out, "", "VolumePlusButton", 44 * 4, 30, [](Canvas& c) { VolumeButtonSheet(c, true); });
  AddPicture(jobs, out, "", "VolumeBarFill", 150, 32, VolumeFill);
  AddPicture(jobs, out, "", "VolumeBarGlass", 152, 14, VolumeGlass);
}

}  // namespace artgen
