// Start-up logos and the screen-wide pictures drawn over every scene.
//
//   Logos/CompanyLogo1..3  1024 x 768 JPEG on white (drawn at (0, 0) over "WhiteRect")
//   Logos/WhiteRect        1024 x 768 white; drawn scaled by 2, which covers the screen
//   TransDark              652 x 652: the iris. Its centre lands on the screen centre when
//                          drawn at (186, 58); at the smallest scale (2) it covers the whole
//                          screen but for a hole of radius ~48 px, at the largest (28) the hole
//                          clears the screen corners.
//   TransSpin              226 x 226, centred at the screen centre from (399, 271), drawn at
//                          0.29 of the iris scale: a ring of petals around the iris hole,
//                          clear inside so the opening scene shows through
//   Logos/GlobalScreenShine 624 x 528, centred on the screen from (200, 120); a faint warm glow
//                          from the top left (added at alpha 15)
//   Logos/WideScreenBorder 2 x 1 frames of 171 x 384 (scaled to the side strip and x2 high):
//                          frame 0 plain, frame 1 decorated; the right border is mirrored
//
// The shine and the borders are drawn on every frame from the logos on, long before the main
// set is loaded on the menu, so they come with the logos (which are released by name, not as a
// group, and so stay).
#include <cmath>

#include "UiJobs.h"
#include "UiStyle.h"

namespace artgen {
namespace {

using namespace ui;

void Logo(Canvas& c, int which) {
  c.Clear(Hex(0xffffff));
  double cx = 512, cy = 340;
  if (which == 1) {
    // A petal rosette above the studio name.
    for (int i = 0; i < 8; ++i) {
      double a = i * M_PI / 4;
      c.Save();
      cairo_translate(c.cr(), cx, cy - 40);
      cairo_rotate(c.cr(), a);
      c.PathEllipse(0, -62, 34, 60);
      c.FillVertical(-122, 0, {{0, i % 2 ? Hex(0xffa3c6) : Hex(0xec5b93)}, {1, Hex(0xffe3ee)}});
      c.Restore();
    }
    c.PathCircle(cx, cy - 40, 38);
    c.FillRadial(cx - 8, cy - 50, 4, 40, {{0, Hex(0xffe98a)}, {1, Hex(0xf0a81c)}});
    TextStyle t = LabelText(64, kPlum);
    t.align = Align::Center;
    c.Text("Petal Lane Games", {112, cy + 110, 800, 80}, t);
    TextStyle s = LabelText(24, Hex(0x9c4d76));
    s.align = Align::Center;
    s.bold = false;
    c.Text("presents", {112, cy + 190, 800, 40}, s);
  } else if (which == 2) {
    Box b{cx - 110, cy - 170, 220, 220};
    c.PathRoundedRect(b, 48);
    c.FillVertical(b.y, b.y + b.h, {{0, Hex(0x9be36b)}, {1, Hex(0x2f9a3c)}}, true);
    c.Stroke(Hex(0x1d5e28), 6);
    c.Emoji("🌱", b.Inset(36));
    TextStyle t = LabelText(60, Hex(0x1d5e28));
    t.align = Align::Center;
    c.Text("Greenhouse Studio", {112, cy + 80, 800, 80}, t);
  } else {
    TextStyle s = LabelText(30, Hex(0x555555));
    s.align = Align::Center;
    s.bold = false;
    c.Text("Made with free software", {112, cy - 60, 800, 50}, s);
    TextStyle t = LabelText(48, Hex(0x3a3a3a));
    t.align = Align::Center;
    c.Text("SDL2  ·  cairo  ·  pango  ·  Ogg Vorbis", {62, cy, 900, 70}, t);
  }
}

void TransDark(Canvas& c) {
  double r = 326;
  c.PathPolygon({{0, 0}, {652, 0}, {652, 652}, {0, 652}});
  // Deep plum with the hole in the middle; the rim of the hole is soft.
  c.FillRadial(r, r, 0, r * 1.42,
               {{0, Hex(0x2a0f28, 0)},
                {24.0 / (r * 1.42), Hex(0x2a0f28, 0)},
                {30.0 / (r * 1.42), Hex(0x2a0f28, 1)},
                {0.6, Hex(0x3a1434, 1)},
                {1, Hex(0x1a0818, 1)}});
  // Faint polka dots so the dark is not flat.
  Rng rng(3);
  for (int i = 0; i < 90; ++i) {
    double a = rng.Uniform(0, 2 * M_PI), d = rng.Uniform(50, 320);
    c.PathCircle(r + std::cos(a) * d, r + std::sin(a) * d, rng.Uniform(3, 9));
    c.Fill(Hex(0xec5b93, 0.08));
  }
}

void TransSpin(Canvas& c) {
  double cx = 113, cy = 113;
  // Twelve petals on a ring from radius 78 to 112; alternate colours so the spin reads.
  for (int i = 0; i < 12; ++i) {
    c.Save();
    cairo_translate(c.cr(), cx, cy);
    cairo_rotate(c.cr(), i * M_PI / 6);
    c.PathEllipse(0, -95, 14, 18);
    c.FillVertical(-113, -77,
                   {{0, i % 2 ? Hex(0xffffff) : Hex(0xffa3c6)}, {1, i % 2 ? Hex(0xffe3ee) : Hex(0xec5b93)}},
                   true);
    c.Stroke(kPlum, 2);
    c.Restore();
  }
  for (int i = 0; i < 12; ++i) {
    double a = (i + 0.5) * M_PI / 6;
    c.PathCircle(cx + std::cos(a) * 84, cy + std::sin(a) * 84, 5);
    c.Fill(kSun, true);
    c.Stroke(Hex(0xb7791f), 1.2);
  }
}

void ScreenShine(Canvas& c) {
  c.PathPolygon({{0, 0}, {624, 0}, {624, 528}, {0, 528}});
  c.FillRadial(200, 150, 0, 420, {{0, Hex(0xfff4d8, 1)}, {0.5, Hex(0xffe7c0, 0.45)}, {1, Hex(0xffe7c0, 0)}});
}

void WideBorder(Canvas& c) {
  c.Tiles(2, 1, [&](int f, const Box& cell) {
    // The left border; the game mirrors it for the right side, so the inner edge is x = w.
    c.PathPolygon({{0, 0}, {cell.w, 0}, {cell.w, cell.h}, {0, cell.h}});
    c.FillLinear(0, 0, cell.w, 0, {{0, Hex(0x1a0818)}, {1, Hex(0x3a1434)}});
    if (f == 0) return;
    // Decorated: a climbing vine of leaves and blossoms along the inner edge.
    Rng rng(21);
    cairo_move_to(c.cr(), cell.w - 30, 0);
    for (int y = 0; y <= 384; y += 48)
      cairo_curve_to(c.cr(), cell.w - 10, y + 16, cell.w - 50, y + 32, cell.w - 30, y + 48);
    c.Stroke(Hex(0x4fa848), 3);
    for (int i = 0; i < 16; ++i) {
      double y = 12 + i * 24.0, x = cell.w - 30 + (i % 2 ? 14 : -14);
      c.Save();
      cairo_translate(c.cr(), x, y);
      cairo_rotate(c.cr(), i % 2 ? 0.7 : -0.7);
      c.PathEllipse(0, 0, 9, 4.5);
      c.Fill(i % 3 ? Hex(0x7fd35a) : Hex(0x4fa848));
      c.Restore();
    }
    for (int i = 0; i < 6; ++i) {
      double y = 30 + i * 64.0 + rng.Uniform(-6, 6), x = cell.w - 30 + rng.Uniform(-8, 8);
      for (int k = 0; k < 5; ++k) {
        double a = k * 2 * M_PI / 5;
        c.PathCircle(x + std::cos(a) * 6, y + std::sin(a) * 6, 5);
      }
      c.Fill(i % 2 ? Hex(0xffa3c6) : Hex(0xffffff));
      c.PathCircle(x, y, 3.5);
      c.Fill(kSun);
    }
    // A fine gold rule at the very edge of the game picture.
    cairo_rectangle(c.cr(), cell.w - 3, 0, 2, cell.h);
    c.Fill(Hex(0xffd36b, 0.8));
  });
}

}  // namespace

void AddLogoJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  for (int i = 1; i <= 3; ++i)
    AddPicture(
        jobs, out, "Logos", "CompanyLogo" + std::to_string(i), 1024, 768, [i](Canvas& c) { Logo(c, i); },
        FileKind::Jpeg);
  AddPicture(jobs, out, "Logos", "WhiteRect", 1024, 768, [](Canvas& c) { c.Clear(Hex(0xffffff)); });
  AddPicture(jobs, out, "", "TransDark", 652, 652, TransDark);
  AddPicture(jobs, out, "", "TransSpin", 226, 226, TransSpin);
  AddPicture(jobs, out, "Logos", "GlobalScreenShine", 624, 528, ScreenShine);
  AddPicture(jobs, out, "Logos", "WideScreenBorder", 342, 384, WideBorder);
}

}  // namespace artgen
