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

// Where the game stands each trophy picture (its top-left), in the table's order; a trophy's
// foot is its frame's bottom less 6 px.
const double kTrophyAt[12][2] = {{559, 80},  {339, 112}, {766, 320}, {355, 515}, {658, 510}, {733, 120},
                                 {240, 504}, {637, 336}, {286, 331}, {818, 503}, {522, 487}, {442, 343}};

// The room: a wooden display cabinet lit from inside, its three shelves under the trophies'
// feet (rows at about y 305, 470 and 642, the lower two deep enough for the feet that stand
// further back), the window with the curtain at the left, damask wallpaper over panelling and
// a carpet. The shelves and the cabinet's sides recede towards the eye at (612, 300).
void Room(Canvas& c) {
  const double ex = 612, ey = 300, back = 0.9;  // the eye; the cabinet's back panel is 0.9 deep
  auto B = [&](double x, double y) { return std::pair{ex + (x - ex) * back, ey + (y - ey) * back}; };
  Rgba wood = kWood, woodDark = kWoodDark;
  // wallpaper: rose plum with a soft damask of diamonds and little flowers
  c.PathPolygon({{0, 0}, {1024, 0}, {1024, 768}, {0, 768}});
  c.FillVertical(0, 620, {{0, Hex(0x9a4a82)}, {1, Hex(0x7a2f68)}});
  for (int row = 0; row < 14; ++row)
    for (int col = 0; col < 12; ++col) {
      double x = col * 92 + (row % 2) * 46, y = row * 50;
      c.PathPolygon({{x, y - 20}, {x + 14, y}, {x, y + 20}, {x - 14, y}});
      c.Stroke(Hex(0xffd6ec, 0.12), 1.5);
      c.PathCircle(x, y, 3);
      c.Fill(Hex(0xffd6ec, 0.16));
    }
  // panelling under a dado rail, and the carpet
  cairo_rectangle(c.cr(), 0, 600, 1024, 110);
  c.FillVertical(600, 710, {{0, Hex(0xb07048)}, {1, Hex(0x8a5234)}});
  for (double x = 10; x < 1024; x += 112) {
    c.PathRoundedRect(x, 620, 96, 74, 6);
    c.Stroke(Hex(0x5a2e18, 0.45), 2);
    c.PathRoundedRect(x + 2, 622, 96, 74, 6);
    c.Stroke(Hex(0xffe0b8, 0.18), 1.5);
  }
  cairo_rectangle(c.cr(), 0, 594, 1024, 12);
  c.FillVertical(594, 606, {{0, Hex(0xe0a870)}, {1, Hex(0x9a5a34)}}, true);
  c.Stroke(Hex(0x5a2e18), 1.5);
  c.PathPolygon({{0, 706}, {1024, 706}, {1024, 768}, {0, 768}});
  c.FillVertical(706, 768, {{0, Hex(0x8a2a4a)}, {1, Hex(0xb03a5e)}});
  cairo_move_to(c.cr(), 0, 716);
  cairo_line_to(c.cr(), 1024, 716);
  c.Stroke(Hex(0xffd36b, 0.7), 3);
  for (double x = 20; x < 1024; x += 40) {
    c.PathPolygon({{x, 736}, {x + 8, 744}, {x, 752}, {x - 8, 744}});
    c.Fill(Hex(0xffd36b, 0.35));
  }
  cairo_rectangle(c.cr(), 0, 702, 1024, 6);
  c.Fill(Hex(0x000000, 0.25));
  // the window behind the curtain: a spring day, a sill with a plant pot
  Box win{26, 262, 176, 318};
  c.SoftShadow(win.Inset(-10), 8, 8, Hex(0x000000, 0.25));
  c.PathRoundedRect(win.Inset(-10), 8);
  c.FillVertical(win.y - 10, win.y + win.h + 10, {{0, Hex(0xfff6e8)}, {1, Hex(0xf0dcc0)}}, true);
  c.Stroke(Hex(0x7a4a2a), 3);
  cairo_rectangle(c.cr(), win.x, win.y, win.w, win.h);
  c.FillVertical(win.y, win.y + win.h, {{0, Hex(0x7cc8f4)}, {1, Hex(0xd8f1ff)}}, true);
  c.Stroke(Hex(0x7a4a2a), 2);
  c.Save();
  c.ClipBox(win);
  cairo_move_to(c.cr(), win.x, win.y + win.h * 0.75);
  cairo_curve_to(c.cr(), win.x + 60, win.y + win.h * 0.62, win.x + 120, win.y + win.h * 0.8, win.x + win.w,
                 win.y + win.h * 0.7);
  cairo_line_to(c.cr(), win.x + win.w, win.y + win.h);
  cairo_line_to(c.cr(), win.x, win.y + win.h);
  cairo_close_path(c.cr());
  c.Fill(Hex(0x8fd36b), true);
  c.Stroke(Hex(0x3f8a35), 2);
  for (int i = 0; i < 3; ++i) {
    c.PathCircle(win.x + 30 + i * 34, win.y + 80 + (i % 2) * 20, 22);
    c.Fill(Hex(0xffffff, 0.8));
  }
  c.Restore();
  cairo_rectangle(c.cr(), win.x + win.w / 2 - 4, win.y, 8, win.h);
  cairo_rectangle(c.cr(), win.x, win.y + win.h / 2 - 4, win.w, 8);
  c.Fill(Hex(0xfff6e8), true);
  c.Stroke(Hex(0x7a4a2a), 1.5);
  c.PathRoundedRect(win.x - 18, win.y + win.h + 8, win.w + 36, 14, 4);
  c.FillVertical(win.y + win.h + 8, win.y + win.h + 22, {{0, Hex(0xfff6e8)}, {1, Hex(0xe0c8a8)}}, true);
  c.Stroke(Hex(0x7a4a2a), 2);
  c.PathPolygon({{win.x, win.y}, {win.x + 50, win.y}, {win.x, win.y + 90}});
  c.Fill(Hex(0xffffff, 0.25));
  // light from the window on the wall and the carpet
  c.PathPolygon({{202, 262}, {230, 262}, {420, 768}, {150, 768}});
  c.Fill(Hex(0xfff2c8, 0.06));
  // the curtain rail the curtain hangs from (its hook at (136, 243))
  c.PathRoundedRect(10, 234, 226, 10, 5);
  c.FillVertical(234, 244, {{0, kGoldLight}, {1, kGold}}, true);
  c.Stroke(kGoldInk, 1.6);
  for (double x : {14.0, 232.0}) {
    c.PathCircle(x, 239, 8);
    c.FillRadial(x - 3, 236, 0, 8, {{0, kGoldLight}, {1, kGold}}, true);
    c.Stroke(kGoldInk, 1.6);
  }
  // the cabinet: its case, crown and base
  Box outer{226, 40, 778, 670};  // x 226..1004, y 40..710
  Box open{242, 66, 746, 612};   // the lit inside, x 242..988, y 66..678
  c.SoftShadow(outer, 10, 14, Hex(0x000000, 0.35));
  c.PathRoundedRect(outer, 8);
  c.FillLinear(outer.x, 0, outer.x + outer.w, 0, {{0, Shade(wood, 0.12)}, {0.5, Shade(wood, 0.25)}, {1, Shade(wood, -0.1)}},
               true);
  c.Stroke(woodDark, 4);
  // the crown: a moulded cornice with a shell crest in the middle
  c.PathRoundedRect(outer.x - 14, 26, outer.w + 28, 22, 6);
  c.FillVertical(26, 48, {{0, Shade(wood, 0.35)}, {1, Shade(wood, -0.15)}}, true);
  c.Stroke(woodDark, 3);
  cairo_new_sub_path(c.cr());
  cairo_arc(c.cr(), 615, 28, 30, M_PI, 2 * M_PI);
  cairo_close_path(c.cr());
  c.FillVertical(-2, 28, {{0, Shade(wood, 0.4)}, {1, wood}}, true);
  c.Stroke(woodDark, 3);
  for (int i = 1; i < 6; ++i) {
    cairo_move_to(c.cr(), 615, 26);
    cairo_line_to(c.cr(), 615 + std::cos(M_PI + i * M_PI / 6) * 27, 28 + std::sin(M_PI + i * M_PI / 6) * 27);
  }
  c.Stroke(WithAlpha(woodDark, 0.6), 1.6);
  icons::DrawIcon(c, icons::Icon::Star, {605, 6, 20, 20});
  // the inside: side walls running back to the lit back panel
  auto b0 = B(open.x, open.y), b1 = B(open.x + open.w, open.y + open.h);
  Box bp{b0.first, b0.second, b1.first - b0.first, b1.second - b0.second};
  c.PathPolygon({{open.x, open.y}, {bp.x, bp.y}, {bp.x, bp.y + bp.h}, {open.x, open.y + open.h}});
  c.FillLinear(open.x, 0, bp.x, 0, {{0, Hex(0x6a3050)}, {1, Hex(0x8a4a68)}});
  c.PathPolygon({{open.x + open.w, open.y}, {bp.x + bp.w, bp.y}, {bp.x + bp.w, bp.y + bp.h}, {open.x + open.w, open.y + open.h}});
  c.FillLinear(open.x + open.w, 0, bp.x + bp.w, 0, {{0, Hex(0x5a2545)}, {1, Hex(0x7a3a5e)}});
  c.PathPolygon({{open.x, open.y}, {open.x + open.w, open.y}, {bp.x + bp.w, bp.y}, {bp.x, bp.y}});
  c.Fill(Hex(0x4a1a3a));
  cairo_rectangle(c.cr(), bp.x, bp.y, bp.w, bp.h);
  c.FillVertical(bp.y, bp.y + bp.h, {{0, Hex(0xc4709e)}, {1, Hex(0x8e406f)}}, true);
  c.Stroke(Hex(0x6a3050), 2);
  // velvet backing per shelf with a spotlight pool behind each trophy
  for (int i = 0; i < 12; ++i) {
    const Trophy& t = kTrophies[i];
    double cx = kTrophyAt[i][0] + t.w / 2.0, foot = kTrophyAt[i][1] + t.h - 6;
    double r = std::max(t.w, t.h) * 0.55;
    c.PathCircle(cx, foot - t.h * 0.5, r);
    c.FillRadial(cx, foot - t.h * 0.5, 0, r, {{0, Hex(0xffe6c8, 0.45)}, {0.6, Hex(0xffe6c8, 0.15)}, {1, Hex(0xffe6c8, 0)}});
  }
  // the glass side panes: a cool tint and two gleams on each side
  for (int side : {0, 1}) {
    double x0 = side ? open.x + open.w : open.x, x1 = side ? bp.x + bp.w : bp.x;
    for (double k : {0.2, 0.55}) {
      c.PathPolygon({{x0, open.y + open.h * k}, {x1, bp.y + bp.h * k},
                     {x1, bp.y + bp.h * (k + 0.12)}, {x0, open.y + open.h * (k + 0.18)}});
      c.Fill(Hex(0xffffff, 0.16));
    }
  }
  // the shelves: a glass-edged wooden board each, the top seen from above, lit along its front
  struct Shelf {
    double back, front, thick;  // the top's back and front edges; the board under the front
  };
  const Shelf shelves[] = {{301, 308, 12}, {459, 481, 13}, {620, 657, 14}};
  for (const Shelf& s : shelves) {
    double l = ex + (open.x - ex) * back, r = ex + (open.x + open.w - ex) * back;
    c.PathPolygon({{open.x, s.front}, {l, s.back}, {r, s.back}, {open.x + open.w, s.front}});
    c.FillVertical(s.back, s.front, {{0, Shade(wood, -0.05)}, {1, Shade(wood, 0.3)}}, true);
    c.Stroke(woodDark, 1.5);
    cairo_rectangle(c.cr(), open.x, s.front, open.w, s.thick);
    c.FillVertical(s.front, s.front + s.thick, {{0, Shade(wood, 0.15)}, {1, Shade(wood, -0.25)}}, true);
    c.Stroke(woodDark, 2);
    cairo_move_to(c.cr(), open.x + 4, s.front + 2);
    cairo_line_to(c.cr(), open.x + open.w - 4, s.front + 2);
    c.Stroke(Hex(0xfff2c8, 0.6), 1.5);
    // the shade the board throws on the velvet under it, and its brass lamps
    auto u = B(open.x, s.front + s.thick);
    cairo_rectangle(c.cr(), u.first, u.second, bp.w, 16);
    c.FillVertical(u.second, u.second + 16, {{0, Hex(0x000000, 0.22)}, {1, Hex(0x000000, 0)}});
  }
  for (double y : {open.y + 2.0, 308.0 + 12, 481.0 + 13}) {
    if (y > 600) break;
    for (double x = 330; x < 960; x += 170) {
      c.PathRoundedRect(x - 12, y, 24, 6, 3);
      c.Fill(kGoldRim, true);
      c.Stroke(kGoldInk, 1.2);
      c.PathPolygon({{x - 8, y + 6}, {x + 8, y + 6}, {x + 46, y + 130}, {x - 46, y + 130}});
      c.FillVertical(y + 6, y + 130, {{0, Hex(0xfff2c8, 0.22)}, {1, Hex(0xfff2c8, 0)}});
    }
  }
  // soft shadows on the boards where the trophies stand
  for (int i = 0; i < 12; ++i) {
    const Trophy& t = kTrophies[i];
    double cx = kTrophyAt[i][0] + t.w / 2.0, foot = kTrophyAt[i][1] + t.h - 6;
    double pw = std::min(t.w - 10.0, 90.0);
    c.PathEllipse(cx + 4, foot - 1, pw * 0.6, 5);
    c.FillRadial(cx + 4, foot - 1, 0, pw * 0.6, {{0, Hex(0x000000, 0.3)}, {1, Hex(0x000000, 0)}});
  }
  // the base under the inside: two drawers with brass pulls, and turned feet
  cairo_rectangle(c.cr(), open.x, open.y + open.h, open.w, 710 - open.y - open.h - 8);
  c.FillVertical(open.y + open.h, 702, {{0, Shade(wood, 0.1)}, {1, Shade(wood, -0.15)}}, true);
  c.Stroke(woodDark, 2);
  for (int k = 0; k < 2; ++k) {
    Box d{open.x + 12 + k * (open.w / 2), open.y + open.h + 2, open.w / 2 - 24, 18};
    c.PathRoundedRect(d, 3);
    c.Stroke(WithAlpha(woodDark, 0.6), 1.5);
    c.PathRoundedRect(d.cx() - 16, d.y + 6, 32, 6, 3);
    c.Fill(kGoldRim, true);
    c.Stroke(kGoldInk, 1.2);
  }
  for (double x : {250.0, 980.0}) {
    c.PathRoundedRect(x - 12, 706, 24, 14, 6);
    c.FillVertical(706, 720, {{0, wood}, {1, woodDark}}, true);
    c.Stroke(woodDark, 1.6);
  }
  // the case's gloss down its left stile
  cairo_rectangle(c.cr(), outer.x + 4, outer.y + 10, 6, outer.h - 30);
  c.Fill(Hex(0xffffff, 0.25));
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

// The tooltip card: the house's window turned dark for light text (the game writes two lines
// from (22, 34), 19 px apart, centred on x 112): a plum body under a gold rim, a dashed inner
// line, a gold trophy seal in a tab at the top and daisies in the lower corners.
void DescCard(Canvas& c) {
  Box b{3, 8, 218, 73};
  c.SoftShadow({b.x + 1, b.y + 3, b.w - 2, b.h - 2}, 16, 3, Hex(0x000000, 0.3));
  c.PathRoundedRect(b, 16);
  c.FillVertical(b.y, b.y + b.h, {{0, Hex(0x7a3270)}, {0.5, Hex(0x5b2352)}, {1, Hex(0x421a3c)}}, true);
  c.Stroke(kGoldInk, 4.5, true);
  c.Stroke(kGoldRim, 2.5);
  c.PathRoundedRect(b.Inset(5), 11);
  const double dash[] = {5, 4};
  cairo_set_dash(c.cr(), dash, 2, 0);
  c.Stroke(Hex(0xfff6e8, 0.28), 1.3);
  cairo_set_dash(c.cr(), nullptr, 0, 0);
  // the soft light at the top of the body, under the text
  c.PathRoundedRect(b.x + 8, b.y + 6, b.w - 16, 16, 8);
  c.FillVertical(b.y + 6, b.y + 22, {{0, Hex(0xffffff, 0.14)}, {1, Hex(0xffffff, 0)}});
  // a darker plate under the two lines of text, so they keep their contrast over the room
  c.PathRoundedRect(18, 30, 188, 44, 10);
  c.FillVertical(30, 74, {{0, Hex(0x2a0f28, 0.55)}, {1, Hex(0x2a0f28, 0.3)}}, true);
  c.Stroke(Hex(0xffffff, 0.08), 1);
  // the tab with the seal, and gold lines running out from it
  for (int side : {-1, 1}) {
    cairo_move_to(c.cr(), 112 + side * 24, 20);
    cairo_line_to(c.cr(), 112 + side * 78, 20);
    c.Stroke(WithAlpha(kGoldRim, 0.75), 1.5);
    c.PathStar(112 + side * 84, 20, 3.5, 4, 0.4);
    c.Fill(kGoldLight);
  }
  c.PathCircle(112, 16, 14);
  c.FillRadial(107, 11, 0, 14, {{0, kGoldLight}, {1, kGold}}, true);
  c.Stroke(kGoldInk, 2);
  icons::DrawIcon(c, icons::Icon::Trophy, {102, 6, 20, 20});
  auto daisy = [&](double x, double y, double r, Rgba petal) {
    for (int i = 0; i < 6; ++i) {
      double a = i * M_PI / 3;
      c.PathCircle(x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * 0.42);
      c.Fill(petal);
    }
    c.PathCircle(x, y, r * 0.38);
    c.Fill(kSun);
  };
  daisy(12, 70, 7, kRoseLight);
  daisy(212, 70, 7, Hex(0xffffff));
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
  AddPicture(jobs, out, "Trophies", "TrophyDescBG", 224, 84, DescCard);
  AddPicture(jobs, out, "", "NewTrophyTitle", 180, 30, [](Canvas& c) {
    TextStyle t = TitleText(22);
    t.color = Hex(0xffe27a);
    c.Text("New trophy!", {0, 0, 180, 30}, t);
  });
  AddPicture(jobs, out, "", "NewUnlockShine", 160, 160, Shine);
}

}  // namespace artgen
