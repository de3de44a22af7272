// Help pages, tutorial balloons and arrows, and the small links of the story scenes.
//
//   LateLoad/Help0          1024 x 768 JPEG backdrop; Help1..5 the pages drawn over it. The
//                           strip from y 630 down is kept calm for the page dots at
//                           (410 + 37 i, 641) and the buttons at y 689.
//   HelpPageDot             2 x 1 frames of 24 x 24 (other page, current page)
//   HelpPrevButton / HelpNextButton  113 x 50 (1 x 3) at (318, 689) / (593, 689)
//   TutorialBalloon         2 x 1 frames of 320 x 210 (tutorial step, tip); the game writes
//                           black lines from (83, 34), 21 px apart, so the text area is light;
//                           the left 80 px hold the manager's face
//   TutorialArrow           4 x 1 frames of 64 x 64, pointing up at angle 0 (the game turns it
//                           clockwise), bouncing from frame to frame
//   SkipTutorialButton      150 x 40 (1 x 3); TutorialInfoOK 90 x 40 (1 x 3)
//   SkipLink / NextLink     140 x 30 (1 x 3) text links
#include <cmath>

#include "UiJobs.h"
#include "UiStyle.h"
#include "VectorIcons.h"

namespace artgen {
namespace {

using namespace ui;

using icons::Icon;

// A page: its title and three lines, each with the icon that shows what that line is about.
struct HelpPage {
  const char* title;
  Icon icon[3];
  const char* lines[3];
};

const HelpPage kPages[5] = {
    {"Welcome to your boutique!",
     {Icon::Door, Icon::Chair, Icon::Heart},
     {"Customers come in and wait at the door.", "Drag each one to a free chair or to the station she wants.",
      "Her hearts show how patient she still is."}},
    {"Serve with a click",
     {Icon::Hand, Icon::Steps, Icon::Cross},
     {"Click a station or a customer to send the manager there.",
      "She does the tasks in the order you clicked them.", "Right-click cancels her tasks."}},
    {"Make the bouquets",
     {Icon::Flower, Icon::Vase, Icon::Ribbon},
     {"At the flower rack, click the flowers the customer thinks of.", "Pick the vase that makes her smile.",
      "Add the ribbons and cards she wishes for."}},
    {"Money and combos",
     {Icon::Register, Icon::Heart, Icon::Combo},
     {"Click the cash register so happy customers can pay.", "The more hearts left, the bigger the pay.",
      "Do the same task in a row for a combo bonus!"}},
    {"Grow your business",
     {Icon::Medal, Icon::Bag, Icon::Trophy},
     {"Reach the goal to finish a day, the expert goal for a gold medal.",
      "Spend bonus tokens on upgrades in the shop.", "Win all six cities and collect every trophy!"}},
};

// The generator is created here with a fixed seed, so Help0 and each page get the same blossoms in
// the same places and the background does not jump when a page is turned.
void HelpBackdrop(Canvas& c) {
  c.PathPolygon({{0, 0}, {1024, 0}, {1024, 768}, {0, 768}});
  c.FillVertical(0, 768, {{0, Hex(0xffe3ee)}, {1, Hex(0xf5d0e0)}});
  Rng rng(17);
  for (int i = 0; i < 60; ++i) {
    double x = rng.Uniform(0, 1024), y = rng.Uniform(0, 768), r = rng.Uniform(6, 18);
    // The five petals are collected into one path and filled once; separate fills at 35 % white
    // would show brighter patches where the petals overlap.
    for (int k = 0; k < 5; ++k) {
      double a = k * 2 * M_PI / 5;
      c.PathCircle(x + std::cos(a) * r * 0.6, y + std::sin(a) * r * 0.6, r * 0.45);
    }
    c.Fill(Hex(0xffffff, 0.35));
  }
  // The lower strip behind the dots and buttons.
  cairo_rectangle(c.cr(), 0, 630, 1024, 138);
  c.FillVertical(630, 768, {{0, Hex(0x8a3a78)}, {1, Hex(0x4a1a42)}});
  cairo_rectangle(c.cr(), 0, 630, 1024, 4);
  c.Fill(Hex(0xffd36b));
}

void HelpPageArt(Canvas& c, int page) {
  HelpBackdrop(c);
  const HelpPage& p = kPages[page];
  Box card{60, 40, 904, 570};
  c.SoftShadow(card, 30, 10, Hex(0x000000, 0.25));
  c.PathRoundedRect(card, 30);
  c.FillVertical(card.y, card.y + card.h, {{0, kCream}, {1, kCreamDark}}, true);
  c.Stroke(kPlum, 4);
  Box rb{212, 60, 600, 70};
  c.PathRoundedRect(rb, 22);
  c.FillVertical(rb.y, rb.y + rb.h, {{0, Shade(kRose, 0.25)}, {1, kRose}}, true);
  c.Stroke(kPlum, 3);
  c.Gloss(rb, 22, 0.3);
  c.Text(p.title, rb.Inset(8), TitleText(36));
  for (int i = 0; i < 3; ++i) {
    double y = 170 + i * 140;
    Box icon{110, y, 110, 110};
    c.PathCircle(icon.cx(), icon.cy(), 58);
    c.FillRadial(icon.cx(), icon.cy() - 20, 10, 70, {{0, Hex(0xffffff)}, {1, Hex(0xffd0e2)}}, true);
    c.Stroke(kPlum, 3);
    icons::DrawIcon(c, p.icon[i], icon.Inset(16));
    TextStyle t = LabelText(28);
    t.wrap = true;
    t.align = Align::Left;
    c.Text(p.lines[i], {250, y + 10, 670, 90}, t);
  }
  TextStyle n = LabelText(18, WithAlpha(kPlum, 0.6));
  n.align = Align::Right;
  c.Text("Page " + std::to_string(page + 1) + " of 5", {700, 572, 240, 28}, n);
}

void PageDot(Canvas& c) {
  c.Tiles(2, 1, [&](int f, const Box& cell) {
    // The larger dot reaches 10 px plus half of the 2 px outline, 11 in all, which fits the 12 px
    // from the centre to the cell edge.
    c.PathCircle(cell.cx(), cell.cy(), f ? 10 : 7);
    if (f)
      c.FillRadial(cell.cx() - 3, cell.cy() - 3, 1, 12, {{0, Hex(0xfff2a8)}, {1, Hex(0xf0a81c)}}, true);
    else
      c.Fill(Hex(0xffffff, 0.5), true);
    c.Stroke(kPlumDark, 2);
  });
}

// All measures are fractions of r, so the face scales as a whole. The hair at the side is painted
// before the head, which then covers its inner part.
void ManagerFace(const Canvas& c, double cx, double cy, double r) {
  c.PathEllipse(cx + r * 0.85, cy + r * 0.1, r * 0.38, r * 0.75);
  c.Fill(Hex(0x9a3f1c));
  c.PathCircle(cx, cy, r);
  c.Fill(Hex(0xfcd9bf), true);
  c.Stroke(Hex(0x3a1a1a, 0.6), 1.5);
  // The fringe ellipse is wider than the head, so it is clipped to the head circle. Restore lifts
  // the clip again; otherwise it would also cut whatever is drawn next.
  c.Save();
  c.PathCircle(cx, cy, r);
  cairo_clip(c.cr());
  c.PathEllipse(cx, cy - r * 0.75, r * 1.1, r * 0.6);
  c.Fill(Hex(0x9a3f1c));
  c.Restore();
  for (int side : {-1, 1}) {
    c.PathEllipse(cx + side * r * 0.36, cy + r * 0.05, r * 0.12, r * 0.16);
    c.Fill(Hex(0x2a1a1a));
    c.PathEllipse(cx + side * r * 0.55, cy + r * 0.38, r * 0.16, r * 0.09);
    c.Fill(Hex(0xff8fa8, 0.5));
  }
  cairo_move_to(c.cr(), cx - r * 0.3, cy + r * 0.42);
  cairo_curve_to(c.cr(), cx - r * 0.1, cy + r * 0.62, cx + r * 0.1, cy + r * 0.62, cx + r * 0.3,
                 cy + r * 0.42);
  c.Stroke(Hex(0xa0304a), 2.5);
}

void TutorialBalloon(Canvas& c) {
  c.Tiles(2, 1, [&](int f, const Box& cell) {
    Box b{4, 4, cell.w - 8, cell.h - 10};
    c.SoftShadow(b, 26, 4, Hex(0x000000, 0.25));
    c.PathRoundedRect(b, 26);
    c.FillVertical(b.y, b.y + b.h, {{0, Hex(0xffffff)}, {1, f ? Hex(0xfff3c4) : Hex(0xffe9f2)}}, true);
    c.Stroke(f ? Hex(0xb7791f) : kPlum, 3);
    ManagerFace(c, 44, 62, 30);
    if (f) {
      icons::DrawIcon(c, Icon::Bulb, {22, 112, 40, 40});
      TextStyle t = LabelText(12, WithAlpha(kPlum, 0.6));
      t.align = Align::Right;
      c.Text("click to close", {150, b.y + b.h - 24, b.w - 160, 18}, t);
    }
  });
}

void TutorialArrow(Canvas& c) {
  c.Tiles(4, 1, [&](int f, const Box& cell) {
    // The tip moves down 3 px per frame, from y 6 to y 15. In the last frame the shaft ends at 15
    // + 46 = 61, so the outline still fits the 64 px cell.
    double bob = f * 3.0, cx = cell.cx(), top = 6 + bob;
    c.PathPolygon({{cx, top},
                   {cx + 20, top + 22},
                   {cx + 8, top + 22},
                   {cx + 8, top + 46},
                   {cx - 8, top + 46},
                   {cx - 8, top + 22},
                   {cx - 20, top + 22}});
    c.FillVertical(top, top + 46, {{0, Hex(0xffe27a)}, {1, Hex(0xf08a1c)}}, true);
    c.Stroke(Hex(0x8d4a0a), 3);
  });
}

}  // namespace

void AddHelpJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  AddPicture(jobs, out, "LateLoad", "Help0", 1024, 768, HelpBackdrop, FileKind::Jpeg);
  // File names count from 1 while kPages counts from 0: Help1 shows page 0. Capturing i by value
  // gives each job its own page number.
  for (int i = 0; i < 5; ++i)
    AddPicture(
        jobs, out, "LateLoad", "Help" + std::to_string(i + 1), 1024, 768,
        [i](Canvas& c) { HelpPageArt(c, i); }, FileKind::Jpeg);
  AddPicture(jobs, out, "", "HelpPageDot", 48, 24, PageDot);
  // The inner lambda copies its values because the parameters are gone once this helper returns.
  // label is copied as a pointer, so it must point to text that outlives the job, as the string
  // literals below do. The height is tripled for three stacked states: 50 becomes 150.
  auto button = [&](const char* name, int w, int h, const char* label, ButtonColor color, double size) {
    AddPicture(jobs, out, "", name, w, h * 3, [=](Canvas& c) {
      ButtonLook look;
      look.color = color;
      look.textSize = size;
      DrawButtonSheet(c, 3, label, look);
    });
  };
  button("HelpPrevButton", 113, 50, "< Back", ButtonColor::Violet, 20);
  button("HelpNextButton", 113, 50, "Next >", ButtonColor::Violet, 20);
  button("SkipTutorialButton", 150, 40, "Skip tutorial", ButtonColor::Orange, 17);
  button("TutorialInfoOK", 90, 40, "OK", ButtonColor::Green, 20);
  AddPicture(jobs, out, "", "SkipLink", 140, 90,
             [](Canvas& c) { DrawLinkSheet(c, 3, "Skip >>", 20, Hex(0xffffff)); });
  AddPicture(jobs, out, "", "NextLink", 140, 90,
             [](Canvas& c) { DrawLinkSheet(c, 3, "Next >", 20, Hex(0xffffff)); });
  AddPicture(jobs, out, "", "TutorialBalloon", 640, 210, TutorialBalloon);
  AddPicture(jobs, out, "", "TutorialArrow", 256, 64, TutorialArrow);
}

}  // namespace artgen
