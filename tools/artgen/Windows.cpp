// Window panels. Areas where the game writes (always in white or yellow) are dark.
// Each size follows from where the game puts the window and its buttons
// (the windows are centred on the 1024 x 768 screen):
//   OptionsWindow     502 x 404 at (261, 182): check boxes at +47, bars at +257, OK/Credits at y +327
//   InGameMenuWindow  296 x 432 at (364, 168): buttons at +83, y +85 + 60 i, To-menu at +334
//   ConfirmWindow     462 x 308 at (281, 230): title line at y +37 (drawn by the game over the
//                     blank ribbon), text lines around y +145, buttons at y +230
//   NewUnlockWindow   418 x 480 at (303, 144): "CreditsTitle" (its own ribbon) at (98, 11),
//                     roll area from (57, 89) 326 wide, button at (155, 405); also the unlock window
//   NameListWindow    394 x 424 at (315, 172): six 38 px rows from (43, 82), buttons at y +352
//   AddNameWindow     462 x 256 at (281, 256): entry at (66, 120), buttons at y +180
//   NameListSelection 333 x 36, drawn at (list left - 11, row top - 8)
//   CreditsTitle      222 x 50: the credits' title on its ribbon
//   BlackRect         1024 x 768: the darkener draws it scaled by 2, which covers the screen
//                     whatever the pivot
#include <cmath>

#include "UiJobs.h"
#include "UiStyle.h"

namespace artgen {
namespace {

using namespace ui;

// The game writes window texts in white, so every area that holds text is dark (kTextArea).

void Ribbon(const Canvas& c, const Box& rb, const std::string& text, double textSize) {
  for (int side : {-1, 1}) {
    double x = side < 0 ? rb.x + 6 : rb.x + rb.w - 6;
    double dx = side * 24;
    c.PathPolygon({{x, rb.y + 8},
                   {x + dx, rb.y + 12},
                   {x + dx * 0.7, rb.y + rb.h * 0.5 + 6},
                   {x + dx, rb.y + rb.h + 4},
                   {x, rb.y + rb.h}});
    c.Fill(Shade(kRose, -0.25), true);
    c.Stroke(kPlum, 2.5);
  }
  c.PathRoundedRect(rb, 14);
  c.FillVertical(rb.y, rb.y + rb.h, {{0, Shade(kRose, 0.25)}, {1, kRose}}, true);
  c.Stroke(kPlum, 3);
  c.Gloss(rb, 14, 0.3);
  if (!text.empty()) c.Text(text, rb.Inset(6), TitleText(textSize));
}

}  // namespace

void AddWindowJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  AddPicture(jobs, out, "", "OptionsWindow", 502, 404, [](Canvas& c) {
    DrawPanel(c, "Options", {});
    // Soft bands behind the two volume rows and the screen options.
    DrawInset(c, {34, 84, 434, 52}, 14, Hex(0xffffff, 0.45));
    DrawInset(c, {34, 139, 434, 52}, 14, Hex(0xffffff, 0.45));
    DrawInset(c, {34, 201, 434, 108}, 14, Hex(0xffffff, 0.45));
  });
  AddPicture(jobs, out, "", "InGameMenuWindow", 296, 432, [](Canvas& c) {
    PanelLook look;
    look.ribbon = kSky;
    DrawPanel(c, "Paused", look, 54);
  });
  AddPicture(jobs, out, "", "ConfirmWindow", 462, 308, [](Canvas& c) {
    PanelLook look;
    look.flowers = true;
    DrawPanel(c, "", look);
    Ribbon(c, {62, 15, 338, 44}, "", 0);
    DrawInset(c, {30, 96, 402, 100}, 16, kTextArea);
  });
  AddPicture(jobs, out, "", "NewUnlockWindow", 418, 480, [](Canvas& c) {
    DrawPanel(c, "", {});
    // No title ribbon of its own: the credits bring theirs with their title, and the new
    // customer's window is titled by her plate. Across the top a shop awning, so the new
    // customer reads as standing at the shop front, her head rising over it.
    {
      const double x0 = 22, x1 = 396, y0 = 16, y1 = 54, r = 11;
      const int n = 17;
      const double w = (x1 - x0) / n;
      auto awning = [&]() {
        cairo_new_path(c.cr());
        cairo_move_to(c.cr(), x0, y0);
        cairo_line_to(c.cr(), x1, y0);
        cairo_line_to(c.cr(), x1, y1);
        for (int i = n - 1; i >= 0; --i)
          cairo_arc(c.cr(), x0 + (i + 0.5) * w, y1, w / 2, 0, M_PI);
        cairo_close_path(c.cr());
      };
      c.Save();
      awning();
      cairo_clip(c.cr());
      for (int i = 0; i < n; ++i) {
        cairo_rectangle(c.cr(), x0 + i * w, y0, w, y1 - y0 + r + 2);
        c.FillVertical(y0, y1 + r, i % 2 ? Stops{{0, Hex(0xffffff)}, {1, kCreamDark}}
                                         : Stops{{0, kRoseLight}, {1, kRose}});
      }
      cairo_rectangle(c.cr(), x0, y0, x1 - x0, 8);
      c.Fill(Hex(0xffffff, 0.3));
      c.Restore();
      awning();
      c.Stroke(kPlum, 2.5);
      c.PathRoundedRect(x0 - 6, y0 - 5, x1 - x0 + 12, 9, 4.5);
      c.FillVertical(y0 - 5, y0 + 4, {{0, kWood}, {1, Shade(kWood, -0.2)}}, true);
      c.Stroke(kWoodDark, 2);
    }
    DrawInset(c, {38, 74, 342, 306}, 18, kTextArea);
  });
  AddPicture(jobs, out, "", "CreditsTitle", 222, 50, [](Canvas& c) { Ribbon(c, {22, 2, 178, 44}, "Credits", 28); });
  AddPicture(jobs, out, "Menu", "NameListWindow", 394, 424, [](Canvas& c) {
    DrawPanel(c, "Who's playing?", {});
    DrawInset(c, {26, 70, 342, 6 * 38 + 16}, 16, kTextArea);
    for (int r = 1; r < 6; ++r) {
      cairo_move_to(c.cr(), 40, 78 + r * 38);
      cairo_line_to(c.cr(), 354, 78 + r * 38);
      c.Stroke(Hex(0xffffff, 0.12), 1.5);
    }
  });
  AddPicture(jobs, out, "Menu", "AddNameWindow", 462, 256, [](Canvas& c) {
    DrawPanel(c, "Enter your name", {}, 52);
    DrawInset(c, {48, 96, 366, 48}, 14, kTextArea);
  });
  AddPicture(jobs, out, "Menu", "NameListSelection", 333, 36, [](Canvas& c) {
    Box b{1.5, 1.5, 330, 33};
    c.PathRoundedRect(b, 16.5);
    c.FillLinear(0, 0, 333, 0, {{0, Hex(0xec5b93, 0.85)}, {1, Hex(0xffa3c6, 0.75)}}, true);
    c.Stroke(Hex(0xffffff, 0.9), 2);
    c.Gloss(b, 16.5, 0.35);
  });
  AddPicture(jobs, out, "", "BlackRect", 1024, 768, [](Canvas& c) { c.Clear(Hex(0x000000)); });
}

}  // namespace artgen
