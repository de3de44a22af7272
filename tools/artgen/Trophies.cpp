// The trophy room and the twelve trophies.
//
//   Trophies/TrophiesBG        1024 x 768 JPEG: a room with shelves under the trophy spots
//   Trophies/TrophiesBGCurtain 148 x 398 at (74, 199), swung about (62, 44) = its rail hook
//   Trophies/TrophiesTitle     320 x 90 at (12, 13)
//   Trophies/TrophyDescBG      224 x 84 tooltip (text from (22, 34), light, so it is dark)
//   Trophies/Trophy<Kind><n>   2 x 1 frames sized to each trophy's hover rectangle plus its
//                              margin: frame 0 the trophy, frame 1 a pale see-through ghost
//                              (shown alone when not earned, added over it when hovered)
//   NewTrophyTitle             180 x 30; NewUnlockShine 160 x 160 (rays, added at low alpha)
#include <cmath>

#include "UiJobs.h"
#include "UiStyle.h"
#include "VectorIcons.h"

namespace artgen {
namespace {

using namespace ui;

struct Trophy {
  const char* name;
  int w, h;  // frame size
  int kind;  // 0 country, 1 customer, 2 flower, 3 money
  int index;
};

const Trophy kTrophies[12] = {
    {"TrophyCountry1", 126, 232, 0, 0}, {"TrophyCountry2", 182, 200, 0, 1},
    {"TrophyCountry3", 134, 160, 0, 2}, {"TrophyCountry4", 144, 140, 0, 3},
    {"TrophyCountry5", 150, 146, 0, 4}, {"TrophyCountry6", 96, 190, 0, 5},
    {"TrophyCustomer1", 92, 136, 1, 0}, {"TrophyCustomer2", 94, 136, 1, 1},
    {"TrophyFlower1", 130, 140, 2, 0},  {"TrophyFlower2", 144, 146, 2, 1},
    {"TrophyMoney1", 114, 164, 3, 0},   {"TrophyMoney2", 160, 136, 3, 1},
};

// The trophy itself: a golden cup or plinth with the kind's emblem; second-tier trophies are
// grander (bigger cup, a star).
void DrawTrophy(const Canvas& c, const Box& cell, const Trophy& t) {
  double cx = cell.cx(), base = cell.h - 6;
  Rgba gold = Hex(0xf0b020), goldHi = Hex(0xfff2a8), ink = Hex(0x6b3a0a);
  // Plinth.
  double pw = std::min(cell.w - 10, 90.0);
  c.PathRoundedRect(cx - pw / 2, base - 22, pw, 22, 5);
  c.FillVertical(base - 22, base, {{0, Hex(0x8a5a3a)}, {1, Hex(0x5a3422)}}, true);
  c.Stroke(Hex(0x2a1408), 2);
  cairo_rectangle(c.cr(), cx - pw / 2 + 12, base - 16, pw - 24, 9);
  c.Fill(goldHi);
  double top = base - 22;
  double room = top - 8;  // height left for the emblem
  if (t.kind == 0) {
    c.Save();
    double s = std::min(room / 210.0, (cell.w - 12) / 160.0);
    DrawCityLandmark(c, t.index, cx, top, s);
    // Gild it: a golden wash over the landmark.
    cairo_set_operator(c.cr(), CAIRO_OPERATOR_ATOP);
    cairo_rectangle(c.cr(), 0, 0, cell.w, top);
    c.FillVertical(0, top, {{0, Hex(0xfff2a8, 0.55)}, {1, Hex(0xf0b020, 0.55)}});
    c.Restore();
    return;
  }
  // Cup with handles for the other kinds.
  double cw = std::min(cell.w - 24, 70.0 + t.index * 10), ch = std::min(room * 0.55, 70.0);
  double cupTop = top - 18 - ch;
  c.PathRoundedRect(cx - 6, top - 18, 12, 18, 3);
  c.Fill(gold, true);
  c.Stroke(ink, 1.5);
  for (int side : {-1, 1}) {
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), cx + side * cw / 2, cupTop + ch * 0.35, ch * 0.22, 0, 2 * M_PI);
    c.Stroke(gold, 5, true);
    c.Stroke(ink, 1.2);
  }
  cairo_move_to(c.cr(), cx - cw / 2, cupTop);
  cairo_line_to(c.cr(), cx + cw / 2, cupTop);
  cairo_curve_to(c.cr(), cx + cw / 2, cupTop + ch * 0.8, cx + 8, cupTop + ch, cx, cupTop + ch);
  cairo_curve_to(c.cr(), cx - 8, cupTop + ch, cx - cw / 2, cupTop + ch * 0.8, cx - cw / 2, cupTop);
  cairo_close_path(c.cr());
  c.FillLinear(cx - cw / 2, 0, cx + cw / 2, 0, {{0, gold}, {0.35, goldHi}, {1, Shade(gold, -0.2)}}, true);
  c.Stroke(ink, 2);
  using icons::Icon;
  // The emblem sits on the cup's rim, overlapping it a little; the second tier's star is on
  // the cup.
  const Icon emblem[3][2] = {{Icon::Heart, Icon::Heart}, {Icon::Flower, Icon::Bouquet}, {Icon::Coin, Icon::Gem}};
  double es = std::min(cell.w - 16, room - ch + 4);
  icons::DrawIcon(c, emblem[t.kind - 1][t.index], {cx - es / 2, cupTop - es + 16, es, es});
  if (t.index == 1) {
    c.PathStar(cx, cupTop + ch * 0.4, 11, 5, 0.45);
    c.Fill(Hex(0xffffff), true);
    c.Stroke(ink, 1.2);
  }
}

void TrophySheet(Canvas& c, const Trophy& t) {
  c.Tiles(2, 1, [&](int f, const Box& cell) {
    if (f == 0) {
      DrawTrophy(c, cell, t);
      return;
    }
    // The ghost: the trophy's shape in pale light.
    Canvas shape(static_cast<int>(cell.w), static_cast<int>(cell.h));
    DrawTrophy(shape, {0, 0, cell.w, cell.h}, t);
    c.Save();
    cairo_set_source_rgba(c.cr(), 1, 1, 1, 0.38);
    cairo_mask_surface(c.cr(), shape.surface(), 0, 0);
    c.Restore();
  });
}

void Room(Canvas& c) {
  c.PathPolygon({{0, 0}, {1024, 0}, {1024, 768}, {0, 768}});
  c.FillVertical(0, 768, {{0, Hex(0x8a4a7c)}, {0.7, Hex(0x5b2352)}, {1, Hex(0x3a1434)}});
  // Wallpaper stripes and a soft spotlight.
  for (int x = 0; x < 1024; x += 48) {
    cairo_rectangle(c.cr(), x, 0, 24, 768);
    c.Fill(Hex(0xffffff, 0.035));
  }
  c.PathCircle(560, 360, 520);
  c.FillRadial(560, 320, 40, 520, {{0, Hex(0xfff2d0, 0.35)}, {1, Hex(0xfff2d0, 0)}});
  // Shelves under the trophy rows (their feet at about y 310, 475, 650).
  for (double y : {310.0, 478.0, 655.0}) {
    c.PathRoundedRect(200, y - 4, 790, 22, 6);
    c.FillVertical(y - 4, y + 18, {{0, Hex(0xc98a5a)}, {1, Hex(0x7a4a2a)}}, true);
    c.Stroke(Hex(0x3a1a0a), 2);
    c.PathRoundedRect(200, y + 18, 790, 10, 4);
    c.Fill(Hex(0x000000, 0.25));
  }
  // A curtain rail at the left where the curtain hangs.
  cairo_rectangle(c.cr(), 60, 236, 190, 10);
  c.Fill(Hex(0xc9a06a), true);
  c.Stroke(Hex(0x5a3a1a), 2);
}

void Curtain(Canvas& c) {
  // Hook at (62, 44); the drape falls from the rail in folds.
  for (int i = 0; i < 5; ++i) {
    double x = 10 + i * 26;
    cairo_move_to(c.cr(), x, 40);
    cairo_curve_to(c.cr(), x - 6, 200, x + 10, 300, x - 4 + i * 3, 396);
    cairo_line_to(c.cr(), x + 34 + i * 3, 396);
    cairo_curve_to(c.cr(), x + 40, 300, x + 26, 200, x + 30, 40);
    cairo_close_path(c.cr());
    c.FillLinear(x, 0, x + 34, 0, {{0, Hex(0xb0204a)}, {0.5, Hex(0xe8456e)}, {1, Hex(0x8a1838)}});
  }
  c.PathRoundedRect(6, 30, 136, 18, 8);
  c.Fill(Hex(0xffd36b), true);
  c.Stroke(Hex(0x8d4a0a), 2);
  c.PathCircle(62, 44, 7);
  c.Fill(Hex(0xc9a06a), true);
  c.Stroke(Hex(0x5a3a1a), 2);
}

void Shine(Canvas& c) {
  for (int i = 0; i < 14; ++i) {
    double a = i * M_PI / 7, w = 0.11;
    c.PathPolygon({{80, 80},
                   {80 + std::cos(a - w) * 80, 80 + std::sin(a - w) * 80},
                   {80 + std::cos(a + w) * 80, 80 + std::sin(a + w) * 80}});
    c.FillRadial(80, 80, 0, 80, {{0, Hex(0xffffff)}, {1, Hex(0xffffff, 0)}});
  }
}

}  // namespace

void AddTrophyJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  for (const auto& t : kTrophies)
    AddPicture(jobs, out, "Trophies", t.name, t.w * 2, t.h, [t](Canvas& c) { TrophySheet(c, t); });
  AddPicture(jobs, out, "Trophies", "TrophiesBG", 1024, 768, Room, FileKind::Jpeg);
  AddPicture(jobs, out, "Trophies", "TrophiesBGCurtain", 148, 398, Curtain);
  AddPicture(jobs, out, "Trophies", "TrophiesTitle", 320, 90, [](Canvas& c) {
    Box rb{10, 12, 300, 66};
    c.PathRoundedRect(rb, 22);
    c.FillVertical(rb.y, rb.y + rb.h, {{0, Shade(kSun, 0.3)}, {1, Hex(0xf0a81c)}}, true);
    c.Stroke(Hex(0x8d4a0a), 3);
    c.Gloss(rb, 22, 0.35);
    TextStyle t = TitleText(34);
    t.outlineColor = Hex(0x8d4a0a);
    c.Text("Trophy Room", rb.Inset(8), t);
  });
  AddPicture(jobs, out, "Trophies", "TrophyDescBG", 224, 84, [](Canvas& c) {
    Box b{2, 2, 220, 80};
    c.PathRoundedRect(b, 16);
    c.Fill(Hex(0x2a0f28, 0.9), true);
    c.Stroke(Hex(0xffd36b), 2);
    icons::DrawIcon(c, icons::Icon::Trophy, {10, 6, 22, 22});
  });
  AddPicture(jobs, out, "", "NewTrophyTitle", 180, 30, [](Canvas& c) {
    TextStyle t = TitleText(22);
    t.color = Hex(0xffe27a);
    c.Text("New trophy!", {0, 0, 180, 30}, t);
  });
  AddPicture(jobs, out, "", "NewUnlockShine", 160, 160, Shine);
}

}  // namespace artgen
