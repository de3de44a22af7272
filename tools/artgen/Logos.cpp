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

#include "FrontEnd.h"
#include "StoryProps.h"
#include "UiJobs.h"
#include "UiStyle.h"

namespace artgen {
namespace {

using namespace ui;

// The publisher: a winding lane that ends in a flower, on a rose badge.
void PublisherLogo(Canvas& c) {
  c.Clear(Hex(0xffffff));
  double cx = 512, cy = 290, r = 150;
  c.PathCircle(cx + 6, cy + 10, r);
  c.Fill(Hex(0x3a1434, 0.12));
  c.PathCircle(cx, cy, r);
  c.FillRadial(cx - 40, cy - 50, 10, r * 1.2, {{0, Hex(0xff9cc2)}, {0.7, kRose}, {1, Hex(0xc23a72)}}, true);
  c.Stroke(kPlum, 10);
  c.Save();
  c.PathCircle(cx, cy, r - 5);
  cairo_clip(c.cr());
  // the lane, wide at the bottom, narrowing towards the flower
  cairo_move_to(c.cr(), cx - 120, cy + r);
  cairo_curve_to(c.cr(), cx - 60, cy + 60, cx + 90, cy + 70, cx + 20, cy - 10);
  cairo_line_to(c.cr(), cx + 34, cy - 10);
  cairo_curve_to(c.cr(), cx + 130, cy + 80, cx + 10, cy + 110, cx + 40, cy + r);
  cairo_close_path(c.cr());
  c.Fill(Hex(0xfff6e8), true);
  c.Stroke(kPlum, 5);
  cairo_move_to(c.cr(), cx - 40, cy + r);
  cairo_curve_to(c.cr(), cx - 10, cy + 90, cx + 90, cy + 80, cx + 27, cy - 4);
  const double dash[] = {14, 12};
  cairo_set_dash(c.cr(), dash, 2, 0);
  c.Stroke(Hex(0xffc93c), 5);
  cairo_set_dash(c.cr(), nullptr, 0, 0);
  c.Restore();
  // the flower at the end of the lane
  for (int i = 0; i < 5; ++i) {
    c.Save();
    cairo_translate(c.cr(), cx + 27, cy - 50);
    cairo_rotate(c.cr(), i * 2 * M_PI / 5);
    c.PathEllipse(0, -36, 26, 36);
    c.Fill(Hex(0xffffff), true);
    c.Stroke(kPlum, 5);
    c.Restore();
  }
  c.PathCircle(cx + 27, cy - 50, 20);
  c.FillRadial(cx + 21, cy - 56, 2, 22, {{0, Hex(0xffe98a)}, {1, Hex(0xf0a81c)}}, true);
  c.Stroke(kPlum, 5);
  // the name
  TextStyle t = LabelText(92, kPlum);
  t.family = "URW Gothic";
  t.align = Align::Center;
  c.Text("PETAL LANE", {112, 468, 800, 100}, t);
  TextStyle g = LabelText(40, kRose);
  g.family = "URW Gothic";
  g.align = Align::Center;
  c.Text("G A M E S", {312, 566, 400, 50}, g);
  for (int side : {-1, 1}) {
    cairo_rectangle(c.cr(), side < 0 ? 300 : 620, 589, 104, 5);
    c.Fill(kRose);
  }
  TextStyle p = LabelText(26, Hex(0x9c4d76));
  p.bold = false;
  p.italic = true;
  p.align = Align::Center;
  c.Text("presents", {312, 640, 400, 40}, p);
}

// The developer: a glass house with a sprout growing inside.
void StudioLogo(Canvas& c) {
  c.Clear(Hex(0xffffff));
  double cx = 512, base = 420;
  Rgba green = Hex(0x2f9a3c), dark = Hex(0x1d5e28);
  // the house: straight walls and an arched glass roof
  auto house = [&](double inset) {
    cairo_new_path(c.cr());
    cairo_move_to(c.cr(), cx - 150 + inset, base - inset);
    cairo_line_to(c.cr(), cx - 150 + inset, base - 140);
    cairo_curve_to(c.cr(), cx - 150 + inset, base - 260 + inset, cx + 150 - inset, base - 260 + inset,
                   cx + 150 - inset, base - 140);
    cairo_line_to(c.cr(), cx + 150 - inset, base - inset);
    cairo_close_path(c.cr());
  };
  house(0);
  c.Fill(green);
  house(16);
  c.FillVertical(base - 250, base, {{0, Hex(0xe6fbe0)}, {1, Hex(0xc2efc0)}});
  // glazing bars
  c.Save();
  house(16);
  cairo_clip(c.cr());
  for (double x : {cx - 50.0, cx + 50.0}) {
    cairo_rectangle(c.cr(), x - 5, base - 300, 10, 300);
    c.Fill(green);
  }
  cairo_rectangle(c.cr(), cx - 160, base - 148, 320, 10);
  c.Fill(green);
  // shine
  c.PathPolygon({{cx - 130, base - 130}, {cx - 100, base - 130}, {cx - 130, base - 60}});
  c.Fill(Hex(0xffffff, 0.8));
  c.PathPolygon({{cx + 70, base - 220}, {cx + 92, base - 214}, {cx + 60, base - 160}, {cx + 52, base - 166}});
  c.Fill(Hex(0xffffff, 0.7));
  c.Restore();
  // the sprout in its pot
  c.PathPolygon({{cx - 40, base - 64}, {cx + 40, base - 64}, {cx + 30, base - 16}, {cx - 30, base - 16}});
  c.Fill(Hex(0xd9803a), true);
  c.Stroke(Hex(0x7a3a1a), 5);
  cairo_move_to(c.cr(), cx, base - 64);
  cairo_curve_to(c.cr(), cx, base - 110, cx - 6, base - 130, cx, base - 160);
  c.Stroke(dark, 8);
  for (int side : {-1, 1}) {
    c.Save();
    cairo_translate(c.cr(), cx + side * 30, base - 130);
    cairo_rotate(c.cr(), side * -0.5);
    c.PathEllipse(0, 0, 34, 16);
    c.FillVertical(-16, 16, {{0, Hex(0x9be36b)}, {1, Hex(0x4fb548)}}, true);
    c.Stroke(dark, 5);
    c.Restore();
  }
  c.PathCircle(cx, base - 168, 14);
  c.Fill(kRoseLight, true);
  c.Stroke(kPlum, 4);
  // the name
  TextStyle t = LabelText(96, dark);
  t.family = "URW Gothic";
  t.align = Align::Center;
  c.Text("greenhouse", {112, base + 40, 800, 110}, t);
  TextStyle s = LabelText(38, green);
  s.family = "URW Gothic";
  s.align = Align::Center;
  c.Text("S T U D I O", {312, base + 150, 400, 50}, s);
}

// The game's own logo, as the menu's sign carries it.
void GameLogo(Canvas& c) {
  c.Clear(Hex(0xffffff));
  c.PathEllipse(512, 360, 400, 210);
  c.FillRadial(512, 360, 40, 400, {{0, Hex(0xffe3ee)}, {0.7, Hex(0xfff0f5)}, {1, Hex(0xffffff)}});
  using story::Bloom;
  story::DrawStemFlower(c, Bloom::Tulip, 186, 470, 130, 38, kRose, -0.12);
  story::DrawStemFlower(c, Bloom::Daisy, 850, 470, 110, 34, Hex(0xffffff), 0.14);
  story::DrawBloom(c, Bloom::Blossom, 820, 210, 44, kRoseLight);
  story::DrawBloom(c, Bloom::Blossom, 870, 270, 26, Hex(0xffffff));
  DrawTitleLettering(c, "Karvo!", {212, 200, 600, 230}, 190, 11);
  DrawSubtitlePill(c, "Flower Boutique", {342, 452, 340, 70});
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

void DrawTitleLettering(const Canvas& c, const std::string& text, const Box& box, double size, double outline) {
  TextStyle t = TitleText(size);
  t.family = "DejaVu Serif";
  t.italic = true;
  t.outline = outline;
  t.outlineColor = kPlum;
  t.shadowDy = outline * 0.7;
  t.shadowColor = Hex(0x3a1434, 0.35);
  c.Text(text, box, t);
  // The fill again, white on a scratch canvas under the same matrix, as the mask through
  // which the gradient is painted (the text drawer itself fills with one colour only).
  Canvas mask(c.width(), c.height());
  cairo_matrix_t m;
  cairo_get_matrix(c.cr(), &m);
  cairo_set_matrix(mask.cr(), &m);
  // Same box and outline padding as the outlined text (the outline invisible), so the glyphs
  // land on the same pixels.
  TextStyle f = t;
  f.outlineColor = Hex(0x000000, 0);
  f.shadowDy = 0;
  f.color = Hex(0xffffff);
  mask.Text(text, box, f);
  double x0 = box.x, y0 = box.y, x1 = box.x, y1 = box.y + box.h;
  cairo_user_to_device(c.cr(), &x0, &y0);
  cairo_user_to_device(c.cr(), &x1, &y1);
  c.Save();
  cairo_identity_matrix(c.cr());
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgb(g, 0.2, 1.0, 0.98, 0.86);
  cairo_pattern_add_color_stop_rgb(g, 0.5, 1.0, 0.74, 0.85);
  cairo_pattern_add_color_stop_rgb(g, 0.82, 0.93, 0.36, 0.58);
  cairo_set_source(c.cr(), g);
  cairo_mask_surface(c.cr(), mask.surface(), 0, 0);
  cairo_pattern_destroy(g);
  c.Restore();
}

void DrawSubtitlePill(const Canvas& c, const std::string& label, const Box& b) {
  c.PathRoundedRect(b, b.h / 2);
  c.FillVertical(b.y, b.y + b.h, {{0, kLeafLight}, {1, kLeaf}}, true);
  c.Stroke(Hex(0x2f7a35), std::max(2.0, b.h * 0.06));
  c.Gloss(b, b.h / 2, 0.3);
  TextStyle sub = TitleText(b.h * 0.56);
  sub.color = Hex(0xffffff);
  sub.outlineColor = Hex(0x2f7a35);
  c.Text(label, b.Inset(b.h * 0.12), sub);
}

void AddLogoJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  // In the order they are shown: the publisher (held 750 ms), the studio (500 ms), the game
  // (200 ms, then the menu's sign spins in with the same lettering).
  AddPicture(jobs, out, "Logos", "CompanyLogo1", 1024, 768, PublisherLogo, FileKind::Jpeg);
  AddPicture(jobs, out, "Logos", "CompanyLogo2", 1024, 768, StudioLogo, FileKind::Jpeg);
  AddPicture(jobs, out, "Logos", "CompanyLogo3", 1024, 768, GameLogo, FileKind::Jpeg);
  AddPicture(jobs, out, "Logos", "WhiteRect", 1024, 768, [](Canvas& c) { c.Clear(Hex(0xffffff)); });
  AddPicture(jobs, out, "", "TransDark", 652, 652, TransDark);
  AddPicture(jobs, out, "", "TransSpin", 226, 226, TransSpin);
  AddPicture(jobs, out, "Logos", "GlobalScreenShine", 624, 528, ScreenShine);
  AddPicture(jobs, out, "Logos", "WideScreenBorder", 342, 384, WideBorder);
}

}  // namespace artgen
