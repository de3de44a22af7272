// The opening story (nine comic strips read from grandma's old diary) and the final ending.
//
//   Story/StripBG1..9      1024 x 486 JPEG, drawn at (0, 110) and slowly zoomed; the masks hide
//                          screen y < 172 and y >= 596, so strip y 62..486 is what shows
//   Story/StripObject<s>-<n>  props over the strips at the positions the story gives
//   Story/StripEyes1/2     1 x 3 frames of 72 x 28 blink lids for the faces of strips 8 and 9
//                          (eyes at (290, 214) and (510, 221) on screen)
//   Story/StripFireEffect  60 x 90 candle / hearth flame (turned and scaled about (0.5, 0.78))
//   Story/StripPopper1..5  70 x 70 flowers popping around the new boutique
//   Story/StoryBalloon1    460 x 196 at (386, 28), text from (30, 43), five 26 px lines
//   Story/StoryBalloon2    300 x 130 at (617, 20), text from (44, 57), two lines
//   Story/StoryBGMask      1 x 2 frames of 512 x 86, drawn at scale 2 over y 0 and y 596
//   Story/StoryDarkCorners 256 x 122, drawn at scale 4 from (0, 110)
//   LateLoad/FinalEnding   1024 x 768 JPEG
//   CutScenes/CutSceneBG01..09  1280 x 640 JPEG: the same places without people
#include <cmath>
#include <cstdio>

#include "UiJobs.h"
#include "UiStyle.h"

namespace artgen {
namespace {

using namespace ui;

const Rgba kSkin = Hex(0xfcd9bf), kHair = Hex(0x9a3f1c), kInk = Hex(0x3a1a1a);

// A simple girl's face; eyes at (cx -/+ 18, cy - 12) so the blink lids can cover them.
void Face(const Canvas& c, double cx, double cy, double r, Rgba hair, bool bun) {
  if (bun) {
    c.PathCircle(cx, cy - r * 1.05, r * 0.4);
    c.Fill(hair);
  } else {
    c.PathEllipse(cx + r * 0.9, cy + r * 0.2, r * 0.35, r * 0.7);
    c.Fill(hair);
  }
  c.PathCircle(cx, cy, r);
  c.Fill(kSkin, true);
  c.Stroke(Shade(kSkin, -0.3), 1.5);
  c.Save();
  c.PathCircle(cx, cy, r);
  cairo_clip(c.cr());
  c.PathEllipse(cx, cy - r * 0.8, r * 1.1, r * 0.55);
  c.Fill(hair);
  c.Restore();
  for (int side : {-1, 1}) {
    c.PathEllipse(cx + side * 18, cy - 12, 6, 7.5);
    c.Fill(Hex(0xffffff), true);
    c.Stroke(kInk, 1.5);
    c.PathCircle(cx + side * 18, cy - 11, 3.5);
    c.Fill(kInk);
    c.PathEllipse(cx + side * 28, cy + 10, 7, 4);
    c.Fill(Hex(0xff8fa8, 0.5));
  }
  cairo_move_to(c.cr(), cx - 10, cy + 16);
  cairo_curve_to(c.cr(), cx - 4, cy + 24, cx + 4, cy + 24, cx + 10, cy + 16);
  c.Stroke(Hex(0xa0304a), 2.5);
}

void Body(const Canvas& c, double cx, double top, double w, double h, Rgba cloth) {
  c.PathRoundedRect(cx - w / 2, top, w, h, w * 0.35);
  c.FillVertical(top, top + h, {{0, Shade(cloth, 0.15)}, {1, cloth}}, true);
  c.Stroke(Shade(cloth, -0.4), 2);
}

void Room(const Canvas& c, Rgba wall, Rgba floor) {
  c.PathPolygon({{0, 0}, {1024, 0}, {1024, 486}, {0, 486}});
  c.FillVertical(0, 380, {{0, Shade(wall, 0.15)}, {1, wall}});
  cairo_rectangle(c.cr(), 0, 380, 1024, 106);
  c.FillVertical(380, 486, {{0, floor}, {1, Shade(floor, -0.2)}});
  for (int x = 0; x < 1024; x += 64) {
    cairo_rectangle(c.cr(), x, 0, 32, 380);
    c.Fill(Hex(0xffffff, 0.05));
  }
}

void Outdoors(const Canvas& c, Rgba sky, Rgba grass) {
  c.PathPolygon({{0, 0}, {1024, 0}, {1024, 486}, {0, 486}});
  c.FillVertical(0, 330, {{0, sky}, {1, Shade(sky, 0.5)}});
  cairo_move_to(c.cr(), 0, 340);
  cairo_curve_to(c.cr(), 300, 300, 700, 360, 1024, 320);
  cairo_line_to(c.cr(), 1024, 486);
  cairo_line_to(c.cr(), 0, 486);
  cairo_close_path(c.cr());
  c.FillVertical(300, 486, {{0, grass}, {1, Shade(grass, -0.25)}});
}

void Strip(Canvas& c, int n, bool people = true) {
  switch (n) {
    case 1:  // Grandma's attic: the old diary is found.
      Room(c, Hex(0xc9a07a), Hex(0x8a5a3a));
      c.Emoji("🧳", {120, 280, 150, 130});
      c.Emoji("🪟", {700, 90, 180, 180});
      c.Emoji("📔", {430, 250, 170, 150});
      c.Emoji("🕸️", {900, 60, 110, 110});
      break;
    case 2:  // By the hearth, grandma hands over the diary.
      Room(c, Hex(0xd9a58a), Hex(0x9a6a4a));
      c.PathRoundedRect(-20, 150, 160, 240, 10);
      c.Fill(Hex(0x7a4a3a), true);
      c.Stroke(Hex(0x3a1a0a), 3);
      c.PathRoundedRect(14, 230, 100, 160, 40);
      c.Fill(Hex(0x2a1010));
      if (people) Body(c, 560, 250, 150, 200, Hex(0x8a6aa8));
      if (people) Face(c, 560, 200, 52, Hex(0xd8d8e0), true);
      if (people) c.Emoji("👓", {520, 170, 80, 40});
      c.Emoji("🛋️", {720, 250, 260, 200});
      break;
    case 3:  // Little Jasmine in grandma's garden.
      Outdoors(c, Hex(0x8fd0f5), Hex(0x7fd35a));
      if (people) Body(c, 420, 280, 90, 130, Hex(0xec5b93));
      if (people) Face(c, 420, 240, 42, kHair, false);
      for (int i = 0; i < 9; ++i) c.Emoji(i % 2 ? "🌷" : "🌼", {60 + i * 105.0, 390 + (i % 3) * 10.0, 70, 80});
      c.Emoji("🪴", {600, 280, 110, 110});
      c.Emoji("☀️", {860, 70, 110, 110});
      break;
    case 4:  // The flower market on Saturdays.
      Outdoors(c, Hex(0xffd8a8), Hex(0xc9ab8a));
      for (int i = 0; i < 3; ++i) {
        double x = 80 + i * 320;
        for (int k = 0; k < 6; ++k) {
          c.PathPolygon(
              {{x + k * 40, 140}, {x + k * 40 + 40, 140}, {x + k * 40 + 40, 190}, {x + k * 40, 190}});
          c.Fill(k % 2 ? Hex(0xffffff) : (i == 1 ? kLeaf : kRose));
        }
        for (double px : {x + 6, x + 228}) {
          cairo_rectangle(c.cr(), px, 186, 6, 120);
          c.Fill(Hex(0x8a5a3a));
        }
        c.PathRoundedRect(x, 300, 240, 90, 8);
        c.Fill(Hex(0xc98a5a), true);
        c.Stroke(Hex(0x6b3a1c), 2.5);
        const char* f[] = {"🌻", "🌹", "💐"};
        for (int k = 0; k < 4; ++k) c.Emoji(f[(i + k) % 3], {x + 8 + k * 58.0, 232, 56, 70});
      }
      break;
    case 5:  // Her first bouquet, for mum.
      Room(c, Hex(0xfbe3ec), Hex(0xd9b48a));
      if (people) Body(c, 360, 270, 90, 140, Hex(0xec5b93));
      if (people) Face(c, 360, 230, 42, kHair, false);
      if (people) c.Emoji("💐", {400, 240, 110, 120});
      if (people) Body(c, 680, 200, 130, 220, Hex(0x49a8e8));
      if (people) Face(c, 680, 150, 50, Hex(0x5a3a22), true);
      if (people) c.Emoji("💖", {520, 120, 70, 70});
      c.Emoji("🪟", {820, 80, 150, 150});
      c.Emoji("🪴", {60, 260, 130, 130});
      break;
    case 6: {  // Drawing flowers at school.
      Room(c, Hex(0xcfe9d8), Hex(0xb98a5a));
      c.PathRoundedRect(220, 80, 580, 230, 10);
      c.Fill(Hex(0x2f5a3a), true);
      c.Stroke(Hex(0x8a5a3a), 10);
      TextStyle chalk = TitleText(40);
      chalk.color = Hex(0xffffff, 0.9);
      chalk.outline = 0;
      chalk.shadowDy = 0;
      c.Text("My dream: a flower shop!", {240, 110, 540, 60}, chalk);
      c.Emoji("🎨", {250, 200, 90, 90});
      c.Emoji("🌸", {660, 200, 90, 90});
      break;
    }
    case 7:  // Off to the big city.
      Outdoors(c, Hex(0xa8c8ff), Hex(0x9aa4b4));
      for (int i = 0; i < 9; ++i) {
        double h = 120 + (i * 37) % 140;
        c.PathRoundedRect(i * 118.0, 330 - h, 100, h + 20, 6);
        c.Fill(Shade(Hex(0x7a8ab8), (i % 3) * 0.1), true);
        c.Stroke(Hex(0x3a4a6a), 2);
      }
      c.Emoji("🚂", {80, 340, 200, 140});
      c.Emoji("🧳", {700, 360, 100, 100});
      break;
    case 8:  // A night with the diary, and a plan.
      Room(c, Hex(0x3a3a6a), Hex(0x2a2a4a));
      c.Emoji("🌙", {820, 70, 120, 120});
      // Her eyes sit under the blink lids at (290, 214) on screen.
      if (people) Body(c, 326, 185, 130, 200, Hex(0xec5b93));
      if (people) Face(c, 326, 130, 50, kHair, false);
      c.PathRoundedRect(380, 250, 300, 26, 6);
      c.Fill(Hex(0x8a5a3a), true);
      c.Stroke(Hex(0x3a1a0a), 2);
      c.PathRoundedRect(440, 148, 28, 102, 6);
      c.Fill(Hex(0xfff6e8), true);
      c.Stroke(Hex(0xc9b89a), 2);
      break;
    default:  // Her own boutique opens.
      Outdoors(c, Hex(0x8fd0f5), Hex(0xe9d3b8));
      c.PathRoundedRect(300, 40, 460, 360, 16);
      c.FillVertical(40, 400, {{0, Hex(0xfbe3ec)}, {1, Hex(0xf2c6d6)}}, true);
      c.Stroke(kPlum, 4);
      for (int k = 0; k < 10; ++k) {
        c.PathRoundedRect(300 + k * 46.0, 66, 46, 24, 6);
        c.Fill(k % 2 ? Hex(0xffffff) : kRose);
      }
      // Shop windows either side of her, full of flowers.
      for (double x : {320.0, 640.0}) {
        c.PathRoundedRect(x, 150, 100, 150, 10);
        c.Fill(Hex(0xcfeaff), true);
        c.Stroke(kPlum, 3);
        c.Emoji("💐", {x + 10, 210, 80, 80});
      }
      // Eyes under the lids at (510, 221) on screen.
      if (people) Body(c, 546, 195, 110, 190, Hex(0x2fa36f));
      if (people) Face(c, 546, 137, 48, kHair, false);
      break;
  }
}

void Object(Canvas& c, const char* emoji) { c.Emoji(emoji, {4, 4, c.width() - 8.0, c.height() - 8.0}); }

void Lids(Canvas& c) {
  c.Tiles(1, 3, [&](int f, const Box&) {
    const double shut[] = {0.45, 0.8, 1.0};
    for (double ex : {18.0, 54.0}) {
      double ey = 14, h = 16 * shut[f];
      c.Save();
      c.PathEllipse(ex, ey, 7, 8.5);
      cairo_clip(c.cr());
      cairo_rectangle(c.cr(), ex - 9, ey - 8.5, 18, h);
      c.Fill(kSkin);
      c.Restore();
      cairo_move_to(c.cr(), ex - 6, ey - 8.5 + h);
      cairo_line_to(c.cr(), ex + 6, ey - 8.5 + h);
      c.Stroke(kInk, 1.8);
    }
  });
}

void Flame(Canvas& c) {
  cairo_move_to(c.cr(), 30, 4);
  cairo_curve_to(c.cr(), 50, 30, 56, 60, 30, 86);
  cairo_curve_to(c.cr(), 4, 60, 10, 30, 30, 4);
  c.FillVertical(4, 86, {{0, Hex(0xfff6b0, 0.2)}, {0.4, Hex(0xffd36b, 0.9)}, {1, Hex(0xf06a1c, 0.9)}});
  cairo_move_to(c.cr(), 30, 36);
  cairo_curve_to(c.cr(), 40, 52, 42, 66, 30, 80);
  cairo_curve_to(c.cr(), 18, 66, 20, 52, 30, 36);
  c.Fill(Hex(0xffffff, 0.85));
}

void StoryBalloon(Canvas& c, double w, double h, double tailX) {
  Box b{4, 4, w - 8, h - 34};
  c.SoftShadow(b, 34, 4, Hex(0x000000, 0.25));
  c.PathRoundedRect(b, 34);
  c.Fill(Hex(0xffffff), true);
  c.Stroke(kPlum, 3);
  c.PathPolygon({{tailX - 16, b.y + b.h - 2}, {tailX + 12, b.y + b.h - 2}, {tailX - 24, h - 4}});
  c.Fill(Hex(0xffffff), true);
  c.Stroke(kPlum, 3);
  cairo_rectangle(c.cr(), tailX - 14, b.y + b.h - 5, 25, 5);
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

void FinalEnding(Canvas& c) {
  Outdoors(c, Hex(0xffc9a8), Hex(0x9be36b));
  cairo_rectangle(c.cr(), 0, 486, 1024, 282);
  c.FillVertical(486, 768, {{0, Hex(0x7fd35a)}, {1, Hex(0x3f9a45)}});
  for (int i = 0; i < 6; ++i) DrawCityLandmark(c, i, 90 + i * 170.0, 330 + (i % 2) * 20.0, 0.9);
  Body(c, 512, 470, 160, 260, Hex(0x2fa36f));
  Face(c, 512, 400, 70, kHair, false);
  c.Emoji("🏆", {600, 430, 120, 120});
  c.Emoji("💐", {350, 450, 120, 130});
  Box rb{212, 40, 600, 90};
  c.PathRoundedRect(rb, 30);
  c.FillVertical(rb.y, rb.y + rb.h, {{0, Shade(kRose, 0.25)}, {1, kRose}}, true);
  c.Stroke(kPlum, 4);
  c.Gloss(rb, 30, 0.3);
  c.Text("The world is in bloom!", rb.Inset(10), TitleText(44));
  TextStyle t = TitleText(26);
  c.Text("Thank you for playing Karvo!", {212, 660, 600, 50}, t);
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
    const char* emoji;
  };
  static const Obj objects[] = {
      {"StripObject1-1", 200, 200, "👵"},      {"StripObject1-2", 220, 200, "📦"},
      {"StripObject2-1", 160, 160, "📔"},      {"StripObject8-1", 160, 140, "📖"},
      {"StripObject8-2", 120, 120, "💭"},      {"StripObject8-3", 180, 200, "🪴"},
      {"StripObject8-4", 160, 120, "✏️"}, {"StripObject9-1", 300, 100, ""},
  };
  for (const auto& o : objects) {
    Obj copy = o;
    AddPicture(jobs, out, "Story", o.name, o.w, o.h, [copy](Canvas& c) {
      if (copy.emoji[0]) {
        Object(c, copy.emoji);
        return;
      }
      // The new boutique's sign.
      Box b{6, 6, c.width() - 12.0, c.height() - 12.0};
      c.PathRoundedRect(b, 24);
      c.FillVertical(b.y, b.y + b.h, {{0, Hex(0x7b3a6a)}, {1, Hex(0x5b2352)}}, true);
      c.Stroke(Hex(0xffd36b), 4);
      TextStyle t = TitleText(52);
      t.family = "DejaVu Serif";
      t.italic = true;
      t.color = Hex(0xffe9a8);
      c.Text("Karvo!", b.Inset(8), t);
    });
  }
  AddPicture(jobs, out, "Story", "StripEyes1", 72, 28 * 3, Lids);
  AddPicture(jobs, out, "Story", "StripEyes2", 72, 28 * 3, Lids);
  AddPicture(jobs, out, "Story", "StripFireEffect", 60, 90, Flame);
  const char* pops[] = {"🌸", "🌷", "🌼", "🌹", "🌻"};
  for (int i = 0; i < 5; ++i) {
    const char* e = pops[i];
    AddPicture(jobs, out, "Story", "StripPopper" + std::to_string(i + 1), 70, 70,
               [e](Canvas& c) { Object(c, e); });
  }
  AddPicture(jobs, out, "Story", "StoryBalloon1", 460, 196,
             [](Canvas& c) { StoryBalloon(c, 460, 196, 120); });
  AddPicture(jobs, out, "Story", "StoryBalloon2", 300, 130, [](Canvas& c) { StoryBalloon(c, 300, 130, 90); });
  AddPicture(jobs, out, "Story", "StoryBGMask", 512, 172, Masks);
  AddPicture(jobs, out, "Story", "StoryDarkCorners", 256, 122, [](Canvas& c) {
    c.PathPolygon({{0, 0}, {256, 0}, {256, 122}, {0, 122}});
    c.FillRadial(128, 61, 50, 150, {{0, Hex(0x000000, 0)}, {1, Hex(0x000000, 1)}});
  });
  AddPicture(jobs, out, "LateLoad", "FinalEnding", 1024, 768, FinalEnding, FileKind::Jpeg);
  // The cut scenes' places: the story's settings without their people, at the cut scenes'
  // 1280 x 640 background size (the scenes crop 1024 x 422 of it).
  for (int n = 1; n <= 9; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "CutSceneBG%02d", n);
    AddPicture(
        jobs, out, "CutScenes", name, 1280, 640,
        [n](Canvas& c) {
          c.Save();
          cairo_scale(c.cr(), 1280.0 / 1024, 640.0 / 486);
          Strip(c, n, false);
          c.Restore();
        },
        FileKind::Jpeg);
  }
}

}  // namespace artgen
