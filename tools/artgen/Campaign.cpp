// The campaign screens: the world map and the city map with their panels and buttons.
//
// World map
//   LateLoad/WorldMapBG     1024 x 768 JPEG: the world with the Americas at the left,
//                           Europe in the middle, Asia and Japan at the right, Australia and
//                           New Zealand at the bottom right, so the cities' pictures stand on
//                           their countries; a dotted way from city to city
//   WorldMap/WorldMapCity1..6  2 x 1 frames of 160 x 250 (normal, highlighted) at the
//                           cities' picture positions; the landmark on an island with the
//                           name, standing just above where each city's medal dots begin
//                           (+213, +200, +163, +143, +135, +172 from the picture's top)
//   WorldMap/WorldMapCityShine 2 x 1 frames of 160 x 160, turned about their centres
//   WorldMap/WorldMapPanel  2 x 1 frames of 183 x 104: left at (0, y), right at (841, y);
//                           MapToMenuButton (150 x 50, 1 x 3) at (12, y + 37) and
//                           MapGoButton (140 x 66, 1 x 3) at (877, y + 27)
//   WorldMap/WorldMapTitle  578 x 90 at (223, 59)
//   WorldMap/WorldMapClouds 1024 x 170 at (0, 26), soft and see-through
//   WorldMap/WorldMapDots   3 x 1 frames of 16 x 16: no medal, silver, gold
//   WorldMap/WorldMapFlag   40 x 56, at the city's flag position
//   WorldMap/WorldMapTransports 3 x 1 frames of 64 x 40: plane, ship, balloon
//   WorldMap/WorldMapWaves  3 x 1 frames of 24 x 12
//   WorldMap/RoundShine     128 x 128 glow
// City map
//   LateLoad/CityMapBG<c>-<s>  the city maps (CityMaps.cpp)
//   CityRivalryPanel        540 x 180 at (0, y): city title at (1, 12), photos at (267, 1)
//                           and (242, 80), bars at (361, 42) and (338, 123), level number and
//                           best earning texts at (164, 82) and (155, 148)
//   CityTitle               1 x 6 frames of 230 x 56
//   CityRivalryPhoto        7 x 1 frames of 72 x 72: the heroine, then each city's rival
//   RivalryBarGreen         150 x 20; RivalryBarGlass 150 x 20
//   CityObjectivesPanel     260 x 150 at (764, y); CityObjectiveLines 1 x 4 frames of
//                           196 x 22 at (+56, +63 + 24 i): three goals and the tick
//   CityLevelsPanel         1024 x 103 at (0, 665); LevelDot 5 x 1, LevelDotSilver and
//                           LevelDotGold 4 x 1 frames of 44 x 45 at x 157 + 68 i, y + 41
//   CityToMapButton         135 x 50 (1 x 4) at (12, y + 36);
//   CityStartButton         135 x 66 (1 x 4) at (879, y + 26)
//   Season_Leaf 3 x 1 of 28 x 28, Season_Snow 20 x 20, Season_Shine 64 x 256 (a ray from
//   its top middle)
#include <cmath>

#include "CityMaps.h"
#include "StoryFigure.h"
#include "UiJobs.h"
#include "UiStyle.h"

namespace artgen {
namespace {

using namespace ui;

const char* kCityNames[6] = {"USA", "France", "Netherlands", "Denmark", "Japan", "New Zealand"};
// One palette per city: main and accent, shared with the city's map.
const uint32_t kCityMain[6] = {0xe8574f, 0x6b4f9e, 0xf28a2e, 0x2f6ea5, 0xe0466e, 0x3fae6a};
const uint32_t kCityAccent[6] = {0x3b5bb5, 0xb388ff, 0x3a8fd9, 0xffc93c, 0xf7f0f0, 0x2f6fb0};

// Where each city's medal dots begin, from the top-left of its picture: the island stands
// just above them so the arc of dots hangs under it.
const double kDotsTop[6] = {213, 200, 163, 143, 135, 172};

void WorldMapCity(Canvas& c, int city) {
  c.Tiles(2, 1, [&](int f, const Box& cell) {
    double cx = cell.w / 2, base = kDotsTop[city] - 8;
    double s = std::min(0.72, (base - 18) / 190.0);
    if (f == 1) {
      c.PathEllipse(cx, base - 60 * s - 10, 74, 60 + 70 * s);
      c.FillRadial(cx, base - 60 * s - 10, 10, 74 + 70 * s,
                   {{0, Hex(0xfff6b0, 0.85)}, {1, Hex(0xfff6b0, 0)}});
    }
    // The island the city stands on.
    c.PathEllipse(cx + 3, base + 4, 58, 16);
    c.Fill(Hex(0x000000, 0.18));
    c.PathEllipse(cx, base, 56, 15);
    c.FillVertical(base - 15, base + 15, {{0, Hex(f == 1 ? 0xb8f08a : 0x9be36b)}, {1, Hex(0x4fa848)}}, true);
    c.Stroke(Hex(0x2f7a35), 2.5);
    DrawCityLandmark(c, city, cx, base + 2, s);
    // The name on a ribbon over the island's front, ending where the medal dots begin, its
    // letters as large as the picture's width lets the longest name be.
    TextStyle t = TitleText(20);
    t.outline = 2.5;
    t.outlineColor = Shade(Hex(kCityMain[city]), -0.55);
    TextExtents e = c.MeasureText(kCityNames[city], t);
    double w = std::min(cell.w - 4, e.width + 22);
    Box rb{cx - w / 2, base - 13, w, 26};
    c.PathRoundedRect(rb.x + 1, rb.y + 3, rb.w, rb.h, 13);
    c.Fill(Hex(0x000000, 0.22));
    c.PathRoundedRect(rb, 13);
    c.FillVertical(rb.y, rb.y + rb.h, {{0, Shade(Hex(kCityMain[city]), 0.25)}, {1, Hex(kCityMain[city])}},
                   true);
    c.Stroke(Hex(0xffffff), f == 1 ? 2.6 : 2);
    c.Text(kCityNames[city], {rb.x + 3, rb.y + 1, rb.w - 6, rb.h - 2}, t);
  });
}

// A continent: a closed smooth outline through the points, a sandy rim and green inland.
void Land(const Canvas& c, std::initializer_list<std::pair<double, double>> pts, uint64_t seed) {
  std::vector<std::pair<double, double>> p(pts);
  auto path = [&] {
    cairo_new_path(c.cr());
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
      auto a = p[i], b = p[(i + 1) % n];
      double mx = (a.first + b.first) / 2, my = (a.second + b.second) / 2;
      if (i == 0) {
        auto z = p[n - 1];
        cairo_move_to(c.cr(), (z.first + a.first) / 2, (z.second + a.second) / 2);
      }
      cairo_curve_to(c.cr(), a.first, a.second, a.first, a.second, mx, my);
    }
    cairo_close_path(c.cr());
  };
  path();
  c.Stroke(Hex(0xffffff, 0.35), 18, true);
  c.Stroke(Hex(0xbfe9f8, 0.6), 10, true);
  c.Fill(Hex(0xf2dca0), true);
  c.Stroke(Hex(0xb8945a), 2);
  c.Save();
  path();
  cairo_clip(c.cr());
  // Green inland: the same outline shrunk towards its middle.
  double mx = 0, my = 0;
  for (auto& q : p) {
    mx += q.first;
    my += q.second;
  }
  mx /= double(p.size());
  my /= double(p.size());
  std::vector<std::pair<double, double>> inner;
  for (auto& q : p) inner.push_back({mx + (q.first - mx) * 0.86, my + (q.second - my) * 0.86});
  std::swap(p, inner);
  path();
  std::swap(p, inner);
  c.FillRadial(mx, my, 10, 260, {{0, Hex(0x8fd46a)}, {1, Hex(0xa8dc78)}});
  Rng rng(seed);
  for (int i = 0; i < 30; ++i) {  // woods and hills
    double x = rng.Uniform(mx - 200, mx + 200), y = rng.Uniform(my - 200, my + 200);
    if (rng.Int(0, 2) == 0) {
      c.PathPolygon({{x - 9, y + 5}, {x, y - 8}, {x + 9, y + 5}});
      c.Fill(Hex(0x8a9a6a, 0.6), true);
      c.Stroke(Hex(0x5a6a4a, 0.5), 1);
    } else {
      c.PathCircle(x, y, rng.Uniform(3, 5));
      c.Fill(Hex(0x4f9a45, 0.55));
    }
  }
  c.Restore();
}

void WorldMapBG(Canvas& c) {
  c.PathPolygon({{0, 0}, {1024, 0}, {1024, 768}, {0, 768}});
  c.FillRadial(512, 380, 100, 720, {{0, Hex(0x8fdcf6)}, {1, Hex(0x3a98cc)}});
  // Faint meridians and parallels.
  for (double x = 64; x < 1024; x += 128) {
    cairo_move_to(c.cr(), x, 0);
    cairo_curve_to(c.cr(), x + (x - 512) * 0.08, 260, x + (x - 512) * 0.08, 508, x, 768);
  }
  for (double y = 96; y < 768; y += 128) {
    cairo_move_to(c.cr(), 0, y);
    cairo_line_to(c.cr(), 1024, y);
  }
  c.Stroke(Hex(0xffffff, 0.18), 1.5);
  // The Americas.
  Land(c, {{-20, 80},  {110, 70},  {250, 96},  {300, 150}, {262, 210}, {246, 262}, {232, 330},
           {214, 372}, {170, 404}, {138, 436}, {176, 470}, {214, 520}, {246, 556}, {300, 580},
           {330, 620}, {300, 670}, {262, 730}, {240, 790}, {200, 790}, {196, 720}, {176, 640},
           {150, 590}, {110, 540}, {60, 490},  {20, 450},  {-20, 420}},
       1);
  Land(c, {{250, 40}, {330, 30}, {360, 70}, {320, 110}, {270, 100}}, 2);  // Greenland
  // Europe and Asia.
  Land(c, {{400, 230}, {430, 190}, {480, 170}, {540, 130}, {600, 90},  {640, 40},  {700, 20},
           {800, 40},  {880, 70},  {900, 130}, {870, 190}, {860, 260}, {840, 330}, {830, 380},
           {800, 430}, {840, 470}, {820, 520}, {780, 500}, {760, 460}, {740, 500}, {710, 470},
           {690, 430}, {640, 440}, {610, 470}, {560, 480}, {520, 500}, {470, 500}, {430, 520},
           {390, 510}, {372, 470}, {392, 430}, {384, 380}, {408, 330}, {396, 280}},
       3);
  Land(c, {{356, 214}, {376, 200}, {392, 230}, {384, 270}, {360, 282}, {346, 254}}, 4);  // Britain
  // Africa.
  Land(c,
       {{400, 560},
        {450, 530},
        {530, 528},
        {600, 546},
        {630, 590},
        {626, 620},
        {610, 650},
        {596, 700},
        {570, 760},
        {530, 790},
        {480, 790},
        {460, 720},
        {440, 660},
        {404, 620}},
       5);
  // Japan, Australia and New Zealand.
  Land(c, {{920, 300}, {950, 320}, {960, 370}, {940, 420}, {906, 450}, {890, 430}, {912, 390}, {914, 340}},
       6);
  Land(c, {{760, 590}, {820, 560}, {870, 570}, {890, 610}, {884, 660}, {840, 690}, {790, 686}, {760, 650}},
       7);
  Land(c, {{940, 560}, {968, 576}, {972, 604}, {948, 616}}, 8);
  Land(c, {{930, 624}, {952, 630}, {940, 672}, {912, 690}, {904, 672}}, 9);
  // The way the campaign travels, city to city.
  const double stops[6][2] = {{106, 440}, {410, 458}, {511, 338}, {665, 278}, {923, 362}, {924, 584}};
  const double dash[] = {2, 9};
  cairo_set_dash(c.cr(), dash, 2, 0);
  cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_ROUND);
  cairo_move_to(c.cr(), stops[0][0], stops[0][1]);
  for (int i = 1; i < 6; ++i) {
    double mx = (stops[i - 1][0] + stops[i][0]) / 2, my = (stops[i - 1][1] + stops[i][1]) / 2 - 50;
    cairo_curve_to(c.cr(), mx, my, mx, my, stops[i][0], stops[i][1]);
  }
  c.Stroke(Hex(0xffffff, 0.85), 3.5);
  cairo_set_dash(c.cr(), nullptr, 0, 0);
  // A compass rose in the southern ocean.
  double rx = 330, ry = 716;
  c.PathStar(rx, ry, 30, 4, 0.25);
  c.Fill(Hex(0xffffff, 0.8), true);
  c.Stroke(Hex(0x2a6f9a), 2);
  c.PathStar(rx, ry, 18, 4, 0.3, M_PI / 4);
  c.Fill(Hex(0xf2d24f, 0.85), true);
  c.Stroke(Hex(0x2a6f9a), 1.5);
  TextStyle n = TitleText(13);
  c.Text("N", {rx - 10, ry - 50, 20, 16}, n);
}

void WorldMapPanel(Canvas& c) {
  c.Tiles(2, 1, [&](int f, const Box& cell) {
    // Both boxes run past the sheet so that only the inner top corner looks rounded. Frame 0 spans
    // -30 to 177 and loses its left side, frame 1 spans 6 to 213 and loses its right side, and the
    // bottom at 134 lies below the frame's 104.
    Box b{f == 0 ? -30.0 : 6.0, 10, cell.w + 24, cell.h + 20};
    c.PathRoundedRect(b, 30);
    c.FillVertical(b.y, b.y + cell.h, {{0, Hex(0x8a3a78)}, {1, Hex(0x4a1a42)}}, true);
    c.Stroke(Hex(0xffd36b), 3);
  });
}

void Shine(Canvas& c, int rays, double inner) {
  c.Tiles(2, 1, [&](int f, const Box& cell) {
    double cx = cell.cx(), cy = cell.cy(), r = cell.w / 2;
    // The second frame has four rays fewer and is fainter, so two layers turned over each other do
    // not line up. A value of 4 or less for rays would leave it empty.
    int n = f == 0 ? rays : rays - 4;
    for (int i = 0; i < n; ++i) {
      // Here w is half a ray's width at its foot and a quarter of the step between rays. With 16
      // rays the step is 22.5 degrees and a ray takes 11.25, so rays and gaps are equally wide
      // there.
      double a = i * 2 * M_PI / n, w = M_PI / n * 0.5;
      c.PathPolygon({{cx + std::cos(a - w) * inner, cy + std::sin(a - w) * inner},
                     {cx + std::cos(a) * r, cy + std::sin(a) * r},
                     {cx + std::cos(a + w) * inner, cy + std::sin(a + w) * inner}});
      c.FillRadial(cx, cy, inner, r, {{0, Hex(0xfff6b0, f == 0 ? 0.8 : 0.55)}, {1, Hex(0xfff6b0, 0)}});
    }
  });
}

// Each vehicle is drawn around the middle of a 64 x 40 frame, parts at the back first. The
// vertical room is tight: the ship's funnel starts at y = 2 and the balloon's basket ends at 38.
void Transports(Canvas& c) {
  c.Tiles(3, 1, [&](int f, const Box& cell) {
    double cx = cell.cx(), cy = cell.cy();
    if (f == 0) {  // Plane.
      c.PathEllipse(cx, cy, 26, 7);
      c.Fill(Hex(0xffffff), true);
      c.Stroke(kPlum, 2);
      c.PathPolygon({{cx - 4, cy}, {cx + 6, cy}, {cx - 6, cy + 16}, {cx - 12, cy + 16}});
      c.Fill(kRose, true);
      c.Stroke(kPlum, 1.5);
      c.PathPolygon({{cx - 20, cy - 2}, {cx - 26, cy - 14}, {cx - 20, cy - 14}, {cx - 14, cy - 3}});
      c.Fill(kRose, true);
      c.Stroke(kPlum, 1.5);
    } else if (f == 1) {  // Ship.
      c.PathPolygon({{cx - 26, cy + 2}, {cx + 26, cy + 2}, {cx + 18, cy + 14}, {cx - 20, cy + 14}});
      c.Fill(Hex(0xe8574f), true);
      c.Stroke(kPlum, 2);
      cairo_rectangle(c.cr(), cx - 12, cy - 10, 22, 12);
      c.Fill(Hex(0xffffff), true);
      c.Stroke(kPlum, 1.5);
      cairo_rectangle(c.cr(), cx + 2, cy - 18, 7, 9);
      c.Fill(Hex(0xf2d24f), true);
      c.Stroke(kPlum, 1.5);
    } else {  // Balloon.
      c.PathEllipse(cx, cy - 6, 13, 14);
      c.FillLinear(cx - 13, 0, cx + 13, 0, {{0, kRose}, {0.5, Hex(0xffd36b)}, {1, kRose}}, true);
      c.Stroke(kPlum, 2);
      cairo_rectangle(c.cr(), cx - 4, cy + 12, 8, 6);
      c.Fill(Hex(0xa9663a), true);
      c.Stroke(kPlum, 1.2);
    }
  });
}

void Waves(Canvas& c) {
  c.Tiles(3, 1, [&](int f, const Box& cell) {
    // From frame to frame the crest rises by 1.5 and fades, with opacities of 0.85, 0.65 and 0.45.
    double lift = f * 1.5;
    cairo_move_to(c.cr(), 2, 9 - lift);
    cairo_curve_to(c.cr(), 7, 3 - lift, 11, 3 - lift, 12, 8 - lift);
    cairo_curve_to(c.cr(), 14, 3 - lift, 19, 3 - lift, 22, 9 - lift);
    c.Stroke(Hex(0xffffff, 0.85 - f * 0.2), 2);
    (void)cell;
  });
}

void Dots(Canvas& c) {
  c.Tiles(3, 1, [&](int f, const Box&) {
    // The frame number is the medal: none, silver, gold. Only the two medals get the highlight
    // further down, so the empty dot stays flat.
    const Rgba fills[] = {Hex(0xffffff, 0.7), Hex(0xc9ced6), Hex(0xffc93c)};
    c.PathCircle(8, 8, 6);
    c.Fill(fills[f], true);
    c.Stroke(kPlum, 1.8);
    if (f > 0) {
      c.PathCircle(6.5, 6.5, 2);
      c.Fill(Hex(0xffffff, 0.8));
    }
  });
}

void Flag(Canvas& c) {
  cairo_move_to(c.cr(), 6, 54);
  cairo_line_to(c.cr(), 6, 4);
  c.Stroke(Hex(0x6b3a1c), 3);
  cairo_move_to(c.cr(), 7, 5);
  cairo_curve_to(c.cr(), 18, 1, 26, 11, 38, 6);
  cairo_line_to(c.cr(), 38, 26);
  cairo_curve_to(c.cr(), 26, 31, 18, 21, 7, 25);
  cairo_close_path(c.cr());
  // The heroine's colours over a won city, with the chain's flower.
  c.FillLinear(7, 0, 38, 0, {{0, Shade(kRose, 0.2)}, {0.5, kRose}, {1, Shade(kRose, -0.1)}}, true);
  c.Stroke(kPlum, 1.8);
  for (int i = 0; i < 5; ++i) {
    double a = i * 2 * M_PI / 5 - M_PI / 2;
    c.PathCircle(22 + std::cos(a) * 5, 15 + std::sin(a) * 5, 3.6);
    c.Fill(Hex(0xffffff));
  }
  c.PathCircle(22, 15, 3);
  c.Fill(kSun);
}

// The rivalry panel's photos: the heroine, then the owner of each city's rival chain, each
// a person of her or his own (age, face, hair, clothes) on the city's colour.
story::Person RivalOwner(int city) {
  using story::Age;
  using story::HairDo;
  story::Person p;
  p.accent = Hex(0xffffff);
  switch (city) {
    case 0:  // a young businessman in a navy suit
      p.male = true, p.hair_do = HairDo::Short, p.hair = Hex(0xc8a060), p.skin = Hex(0xf2c8a8);
      p.top = Hex(0x2f3f6a);
      break;
    case 1:  // a chic lady in violet, long black hair
      p = story::Rival();
      break;
    case 2:  // a grey old gentleman in a cardigan, spectacles
      p.male = true, p.age = Age::Elder, p.hair_do = HairDo::Short, p.hair = Hex(0xd8d4d0);
      p.skin = Hex(0xf6d0b4), p.top = Hex(0xd9702a), p.cardigan = true, p.accent = Hex(0xfff0d8);
      p.glasses = true;
      break;
    case 3:  // a fair young woman with braids, in harbour blue
      p.hair_do = HairDo::Pigtails, p.hair = Hex(0xf0cf6a), p.skin = Hex(0xfbe0cc);
      p.top = Hex(0x3f7fc0), p.accent = Hex(0xffc93c);
      break;
    case 4:  // a sharp woman with a black bob, in lacquer red
      p.hair_do = HairDo::Bob, p.hair = Hex(0x1c1a24), p.skin = Hex(0xf6dcc0);
      p.top = Hex(0xa8322d), p.accent = Hex(0xfff6e8), p.glasses = true;
      break;
    default:  // an outdoorsy man in a flat cap
      p.male = true, p.hair_do = HairDo::Cap, p.hair = Hex(0x2a2024), p.skin = Hex(0xa86a48);
      p.top = Hex(0x1f8a86), p.accent = Hex(0xf2e6d0);
      break;
  }
  return p;
}

void Photo(Canvas& c) {
  const story::Expr looks[7] = {story::Expr::Smile, story::Expr::Smirk, story::Expr::Proud, story::Expr::Grin,
                                story::Expr::Smile, story::Expr::Smirk, story::Expr::Grin};
  c.Tiles(7, 1, [&](int f, const Box& cell) {
    Box b = cell.Inset(3);
    Rgba bg = f == 0 ? Hex(0x9be36b) : Hex(kCityMain[f - 1]);
    c.PathRoundedRect(b, 12);
    c.FillRadial(b.x + b.w * 0.35, b.y + b.h * 0.3, 2, b.w, {{0, Shade(bg, 0.55)}, {1, Shade(bg, 0.1)}}, true);
    c.Save();
    c.PathRoundedRect(b, 12);
    cairo_clip(c.cr());
    story::Person who = f == 0 ? story::Jasmine() : RivalOwner(f - 1);
    story::Pose pose;
    pose.expr = looks[f];
    pose.turn = f == 0 ? 0.15 : (f % 2 ? -0.2 : 0.2);
    const double scale = 1.3;
    story::Point feet = story::FeetForEyes(who, pose, cell.cx() + pose.turn * 3, cell.y + 37, scale);
    story::DrawPerson(c, who, pose, feet.x, feet.y, scale);
    c.Restore();
    c.PathRoundedRect(b, 12);
    c.Stroke(Hex(0xffffff), 3);
    c.PathRoundedRect(b.Inset(-1.5), 13.5);
    c.Stroke(WithAlpha(kPlumDark, 0.6), 1.2);
  });
}

void RivalryPanel(Canvas& c) {
  // The panel hangs from the screen's top left corner. It starts at -20 on both axes and ends at
  // 534 and 172, so only the lower right corner is seen rounded, with 6 and 8 left for the border
  // and shadow.
  Box b{-20, -20, 540 + 20 - 6, 180 + 20 - 8};
  c.SoftShadow(b, 30, 6, Hex(0x000000, 0.3));
  c.PathRoundedRect(b, 30);
  c.FillVertical(0, 180, {{0, Hex(0x8a3a78, 0.96)}, {1, Hex(0x4a1a42, 0.96)}}, true);
  c.Stroke(Hex(0xffd36b), 3);
  TextStyle l = LabelText(16, Hex(0xffe7a0));
  c.Text("Day:", {90, 70, 70, 24}, l);
  c.Text("Best:", {90, 136, 70, 24}, l);
}

// Both pictures use the same rounded shape, so the glass fits exactly over the green bar. The
// glass has only a rim and a light streak and lets the fill show through.
void RivalryBar(Canvas& c, bool glass) {
  if (glass) {
    c.PathRoundedRect(1, 1, 148, 18, 9);
    c.Stroke(Hex(0xffffff, 0.9), 2);
    c.PathRoundedRect(5, 3, 140, 5, 2.5);
    c.Fill(Hex(0xffffff, 0.35));
  } else {
    c.PathRoundedRect(1, 1, 148, 18, 9);
    c.FillLinear(0, 0, 150, 0, {{0, Hex(0x3fae4a)}, {1, Hex(0x9be36b)}});
  }
}

void ObjectivesPanel(Canvas& c) {
  // Starts above the frame and runs to x = 286, past the width of 260, so the upper and right
  // borders are cut off and only the lower left corner looks rounded.
  Box b{6, -20, 280, 164};
  c.SoftShadow(b, 26, 6, Hex(0x000000, 0.3));
  c.PathRoundedRect(b, 26);
  c.FillVertical(0, 150, {{0, Hex(0xfff6e8, 0.97)}, {1, Hex(0xf5dcc0, 0.97)}}, true);
  c.Stroke(kPlum, 3);
  c.Text("City goals", {20, 14, 230, 34}, TitleText(22));
}

void ObjectiveLines(Canvas& c) {
  // Frames 0..2: a box and the goal; frame 3 is the tick the game draws over a met goal.
  const char* lines[] = {"Open every boutique", "Play all ten days", "Earn more than the rival"};
  c.Tiles(1, 4, [&](int f, const Box& cell) {
    Box box{2, 2, 18, 18};
    // There are three texts for four frames. The return in this branch keeps frame 3 away from
    // lines[f].
    if (f < 3) {
      c.PathRoundedRect(box, 4);
      c.Fill(Hex(0xffffff), true);
      c.Stroke(kPlum, 2);
      c.Text(lines[f], {26, 0, cell.w - 26, cell.h}, LabelText(14));
      return;
    }
    // The tick uses the same frame coordinates as the box at (2, 2), so drawing frame 3 at a
    // goal's own position puts the mark on its box. Its long arm reaches a little beyond the box
    // on purpose of shape, up to x = 21.
    cairo_move_to(c.cr(), 5, 11);
    cairo_line_to(c.cr(), 10, 17);
    cairo_line_to(c.cr(), 21, 1);
    c.Stroke(kLeaf, 4.5, true);
    c.Stroke(Shade(kLeaf, 0.4), 1.5);
  });
}

void LevelsPanel(Canvas& c) {
  // The sides and bottom lie outside the 1024 x 103 frame, so mainly the top border is visible.
  Box b{-20, 8, 1064, 120};
  c.PathRoundedRect(b, 30);
  c.FillVertical(8, 103, {{0, Hex(0x8a3a78, 0.97)}, {1, Hex(0x4a1a42, 0.97)}}, true);
  c.Stroke(Hex(0xffd36b), 3);
  for (int i = 0; i < 10; ++i) {
    // The wells must follow the places of the LevelDot sprites: 157 + 68 i is a sprite's left edge
    // and 22 half its width. The first well is centred at 179 and the last at 791.
    double x = 157 + i * 68 + 22;
    c.PathCircle(x, 41 + 22, 25);
    c.Fill(Hex(0x000000, 0.25));
    TextStyle t = LabelText(11, Hex(0xffe7a0));
    t.align = Align::Center;
    c.Text("Day " + std::to_string(i + 1), {x - 30, 89, 60, 14}, t);
  }
}

// The check box of a day: 0 open, 1 open under the pointer, 2 chosen, 3 chosen under the
// pointer, 4 locked. The pointer lights the dot and lifts its star; the chosen dot wears a
// white rim in a halo.
void LevelDotSheet(Canvas& c, int frames, Rgba body) {
  c.Tiles(frames, 1, [&](int f, const Box& cell) {
    bool checked = f == 2 || f == 3, lit = f == 1 || f == 3, disabled = f == 4;
    double cx = cell.cx(), cy = cell.cy();
    if (checked || lit) {
      c.PathCircle(cx, cy, 22);
      c.FillRadial(cx, cy, 8, 22, {{0, Hex(0xfff6b0, checked ? 0.95 : 0.6)}, {1, Hex(0xfff6b0, 0)}});
    }
    Rgba col = disabled ? Hex(0x8f8794) : lit ? Shade(body, 0.3) : body;
    c.PathCircle(cx, cy, 16);
    c.FillRadial(cx - 5, cy - 6, 2, 18, {{0, Shade(col, 0.5)}, {1, col}}, true);
    c.Stroke(checked ? Hex(0xffffff) : Shade(col, -0.55), checked ? 3 : 2);
    if (checked && lit) {
      c.PathCircle(cx, cy, 19.5);
      c.Stroke(Hex(0xffd36b), 2);
    }
    const double r = lit ? 10.5 : 8;
    c.PathStar(cx, cy - (lit ? 1 : 0), r, 5, 0.45);
    c.Fill(disabled ? Hex(0xffffff, 0.3) : lit ? Hex(0xfffbe0) : Hex(0xffffff, 0.85), !disabled);
    if (!disabled) c.Stroke(Shade(col, -0.45), 1.2);
  });
}

void Leaves(Canvas& c) {
  c.Tiles(3, 1, [&](int f, const Box& cell) {
    const Rgba cols[] = {Hex(0xe0782a), Hex(0xd9452e), Hex(0xe8b53a)};
    c.Save();
    cairo_translate(c.cr(), cell.cx(), cell.cy());
    // The three leaves are turned by 0, 0.8 and 1.6 radians about the frame's centre; Save and
    // Restore keep one turn from adding to the next.
    cairo_rotate(c.cr(), f * 0.8);
    c.PathEllipse(0, 0, 11, 6);
    c.Fill(cols[f], true);
    c.Stroke(Shade(cols[f], -0.4), 1.2);
    cairo_move_to(c.cr(), -11, 0);
    cairo_line_to(c.cr(), 11, 0);
    c.Stroke(Shade(cols[f], -0.4), 1);
    c.Restore();
  });
}

void Snow(Canvas& c) {
  for (int i = 0; i < 6; ++i) {
    double a = i * M_PI / 3;
    // Each arm starts again from the centre, so the six lines, 60 degrees apart, form one path and
    // need a single stroke.
    cairo_move_to(c.cr(), 10, 10);
    cairo_line_to(c.cr(), 10 + std::cos(a) * 8, 10 + std::sin(a) * 8);
  }
  c.Stroke(Hex(0xffffff), 2);
  c.PathCircle(10, 10, 2.5);
  c.Fill(Hex(0xffffff));
}

void Ray(Canvas& c) {
  // The beam is symmetrical about x = 32 and widens from 12 to 64, so it can be turned about its
  // top middle. It fades out completely before the lower edge.
  c.PathPolygon({{26, 0}, {38, 0}, {64, 256}, {0, 256}});
  c.FillVertical(0, 256, {{0, Hex(0xfffbe0, 0.9)}, {1, Hex(0xfffbe0, 0)}});
}

// The sheet's height has to be the frame count times the button's height, for example 150 for
// three menu buttons of 50 and 264 for four start buttons of 66.
void Button(Canvas& c, int frames, const char* label, ButtonColor color, double size) {
  ButtonLook look;
  look.color = color;
  look.textSize = size;
  DrawButtonSheet(c, frames, label, look);
}

}  // namespace

void DrawCityLandmark(const Canvas& c, int city, double cx, double base, double s) {
  Rgba main = Hex(kCityMain[city]), accent = Hex(kCityAccent[city]), ink = Hex(0x3a1434);
  auto fill = [&](Rgba col) {
    c.Fill(col, true);
    c.Stroke(ink, 2.5);
  };
  switch (city) {
    case 0: {  // Towers of a big city behind the statue with her torch.
      for (int i = 0; i < 4; ++i) {
        double h = (100 + (i % 2) * 46 + i * 6) * s, w = 24 * s, x = cx - 30 * s + i * 26 * s;
        c.PathRoundedRect(x, base - h, w, h, 3);
        fill(i % 2 ? main : Shade(accent, 0.2));
        for (int k = 0; k < 6; ++k) {
          cairo_rectangle(c.cr(), x + 5 * s, base - h + 10 * s + k * 15 * s, w - 10 * s, 5 * s);
          c.Fill(Hex(0xfff2a8, 0.8));
        }
      }
      Rgba cu = Hex(0x6fc2a6);
      double sx = cx - 48 * s;
      c.PathPolygon({{sx - 14 * s, base},
                     {sx - 10 * s, base - 40 * s},
                     {sx + 10 * s, base - 40 * s},
                     {sx + 14 * s, base}});
      fill(Hex(0xd8ccb4));
      c.PathPolygon({{sx - 10 * s, base - 40 * s},
                     {sx - 7 * s, base - 100 * s},
                     {sx + 7 * s, base - 100 * s},
                     {sx + 10 * s, base - 40 * s}});
      fill(cu);
      c.PathPolygon({{sx + 3 * s, base - 96 * s},
                     {sx + 8 * s, base - 130 * s},
                     {sx + 13 * s, base - 130 * s},
                     {sx + 9 * s, base - 94 * s}});
      fill(cu);
      c.PathEllipse(sx + 10.5 * s, base - 138 * s, 5 * s, 8 * s);
      c.Fill(Hex(0xffc93c), true);
      c.Stroke(Hex(0xe07a1c), 1.5);
      c.PathCircle(sx, base - 106 * s, 7 * s);
      fill(cu);
      for (int i = -2; i <= 2; ++i) {
        double a = -M_PI / 2 + i * 0.4;
        cairo_move_to(c.cr(), sx + std::cos(a) * 7 * s, base - 108 * s + std::sin(a) * 7 * s);
        cairo_line_to(c.cr(), sx + std::cos(a) * 14 * s, base - 108 * s + std::sin(a) * 14 * s);
      }
      c.Stroke(Shade(cu, -0.3), 2.5);
      break;
    }
    case 1: {  // A lattice tower, open under its great arch.
      c.PathPolygon({{cx - 40 * s, base},
                     {cx - 8 * s, base - 120 * s},
                     {cx - 3 * s, base - 180 * s},
                     {cx + 3 * s, base - 180 * s},
                     {cx + 8 * s, base - 120 * s},
                     {cx + 40 * s, base}});
      cairo_new_sub_path(c.cr());
      cairo_move_to(c.cr(), cx + 22 * s, base);
      cairo_curve_to(c.cr(), cx + 20 * s, base - 24 * s, cx + 10 * s, base - 34 * s, cx, base - 36 * s);
      cairo_curve_to(c.cr(), cx - 10 * s, base - 34 * s, cx - 20 * s, base - 24 * s, cx - 22 * s, base);
      cairo_close_path(c.cr());
      cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_EVEN_ODD);
      fill(Hex(0x8a6a4a));
      cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_WINDING);
      // The lattice: a few cross braces up the legs.
      for (int i = 1; i < 5; ++i) {
        double y = base - 70 * s - i * 22 * s, half = 8 * s - (i - 1) * 1.2 * s;
        cairo_move_to(c.cr(), cx - half, y);
        cairo_line_to(c.cr(), cx + half, y - 11 * s);
        cairo_move_to(c.cr(), cx + half, y);
        cairo_line_to(c.cr(), cx - half, y - 11 * s);
      }
      c.Stroke(Hex(0x5a4430, 0.7), 1.2);
      cairo_rectangle(c.cr(), cx - 28 * s, base - 70 * s, 56 * s, 8 * s);
      fill(Hex(0x6b4f36));
      break;
    }
    case 2:  // A windmill.
      c.PathPolygon({{cx - 26 * s, base},
                     {cx - 16 * s, base - 110 * s},
                     {cx + 16 * s, base - 110 * s},
                     {cx + 26 * s, base}});
      fill(main);
      for (int i = 0; i < 4; ++i) {
        c.Save();
        cairo_translate(c.cr(), cx, base - 110 * s);
        cairo_rotate(c.cr(), i * M_PI / 2 + 0.4);
        cairo_rectangle(c.cr(), -5 * s, -78 * s, 12 * s, 74 * s);
        fill(Hex(0xfff6e8));
        c.Restore();
      }
      c.PathCircle(cx, base - 110 * s, 7 * s);
      fill(ink);
      break;
    case 3:  // Gabled harbour houses.
      for (int i = 0; i < 4; ++i) {
        double x = cx - 66 * s + i * 34 * s, h = (70 + (i % 3) * 18) * s;
        Rgba col = i % 2 ? main : Hex(i == 2 ? 0xf2c94f : 0xe0703a);
        c.PathPolygon({{x, base},
                       {x, base - h},
                       {x + 16 * s, base - h - 24 * s},
                       {x + 32 * s, base - h},
                       {x + 32 * s, base}});
        fill(col);
        cairo_rectangle(c.cr(), x + 10 * s, base - h + 12 * s, 12 * s, 14 * s);
        c.Fill(Hex(0xffffff, 0.85));
      }
      break;
    case 4:  // A pagoda.
      for (int i = 0; i < 4; ++i) {
        double y = base - 30 * s - i * 40 * s, w = (90 - i * 16) * s;
        cairo_rectangle(c.cr(), cx - w * 0.32, y, w * 0.64, 30 * s);
        fill(Hex(0xfff6e8));
        c.PathPolygon({{cx - w / 2 - 8 * s, y + 2 * s},
                       {cx + w / 2 + 8 * s, y + 2 * s},
                       {cx + w * 0.3, y - 12 * s},
                       {cx - w * 0.3, y - 12 * s}});
        fill(main);
      }
      cairo_move_to(c.cr(), cx, base - 168 * s);
      cairo_line_to(c.cr(), cx, base - 196 * s);
      c.Stroke(ink, 3);
      break;
    default: {  // Green hills under a snowy peak, sheep, and the city's tall tower.
      c.PathPolygon({{cx - 70 * s, base}, {cx - 10 * s, base - 150 * s}, {cx + 60 * s, base}});
      fill(Hex(0x6f8fa8));
      c.PathPolygon({{cx - 30 * s, base - 90 * s},
                     {cx - 10 * s, base - 150 * s},
                     {cx + 12 * s, base - 100 * s},
                     {cx, base - 92 * s},
                     {cx - 12 * s, base - 104 * s}});
      c.Fill(Hex(0xffffff));
      double tx = cx + 44 * s;
      c.PathPolygon({{tx - 6 * s, base - 20 * s},
                     {tx - 4 * s, base - 150 * s},
                     {tx + 4 * s, base - 150 * s},
                     {tx + 6 * s, base - 20 * s}});
      fill(Hex(0xe0e0dc));
      c.PathRoundedRect(tx - 13 * s, base - 168 * s, 26 * s, 18 * s, 6 * s);
      fill(Hex(0xc8d4dc));
      cairo_move_to(c.cr(), tx, base - 168 * s);
      cairo_line_to(c.cr(), tx, base - 196 * s);
      c.Stroke(ink, 2.5);
      c.PathEllipse(cx + 10 * s, base, 80 * s, 34 * s);
      fill(main);
      for (auto [dx, dy] : {std::pair{-40.0, -8.0}, std::pair{-14.0, -18.0}, std::pair{16.0, -6.0}}) {
        c.PathEllipse(cx + dx * s, base + dy * s, 9 * s, 6 * s);
        c.Fill(Hex(0xffffff), true);
        c.Stroke(ink, 1.2);
        c.PathCircle(cx + (dx + 9) * s, base + (dy - 2) * s, 3 * s);
        c.Fill(ink);
      }
      break;
    }
  }
}

void AddCampaignJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  AddPicture(jobs, out, "LateLoad", "WorldMapBG", 1024, 768, WorldMapBG, FileKind::Jpeg);
  for (int i = 0; i < 6; ++i)
    AddPicture(jobs, out, "WorldMap", "WorldMapCity" + std::to_string(i + 1), 320, 250,
               [i](Canvas& c) { WorldMapCity(c, i); });
  AddPicture(jobs, out, "WorldMap", "WorldMapCityShine", 320, 160, [](Canvas& c) { Shine(c, 16, 22); });
  AddPicture(jobs, out, "WorldMap", "WorldMapPanel", 366, 104, WorldMapPanel);
  AddPicture(jobs, out, "WorldMap", "WorldMapTitle", 578, 90, [](Canvas& c) {
    Box rb{40, 12, 498, 64};
    c.PathRoundedRect(rb, 20);
    c.FillVertical(rb.y, rb.y + rb.h, {{0, Shade(kRose, 0.25)}, {1, kRose}}, true);
    c.Stroke(kPlum, 3);
    c.Gloss(rb, 20, 0.3);
    c.Text("Where shall we open shop?", rb.Inset(8), TitleText(30));
  });
  AddPicture(jobs, out, "WorldMap", "WorldMapClouds", 1024, 170, [](Canvas& c) {
    Rng rng(9);
    for (int i = 0; i < 9; ++i) {
      double x = 60 + i * 115 + rng.Uniform(-20, 20), y = rng.Uniform(40, 120), s = rng.Uniform(0.7, 1.2);
      const double puffs[][3] = {{0, 0, 22}, {24, -10, 26}, {50, -2, 22}, {70, 6, 16}, {-20, 6, 15}};
      for (const auto& p : puffs) c.PathCircle(x + p[0] * s, y + p[1] * s, p[2] * s);
      c.Fill(Hex(0xffffff, 0.55));
    }
  });
  AddPicture(jobs, out, "WorldMap", "WorldMapDots", 48, 16, Dots);
  AddPicture(jobs, out, "WorldMap", "WorldMapFlag", 40, 56, Flag);
  AddPicture(jobs, out, "WorldMap", "WorldMapTransports", 192, 40, Transports);
  AddPicture(jobs, out, "WorldMap", "WorldMapWaves", 72, 12, Waves);
  AddPicture(jobs, out, "WorldMap", "RoundShine", 128, 128, [](Canvas& c) {
    c.PathCircle(64, 64, 64);
    c.FillRadial(64, 64, 0, 64, {{0, Hex(0xffffff)}, {1, Hex(0xffffff, 0)}});
  });
  AddPicture(jobs, out, "WorldMap", "MapToMenuButton", 150, 150,
             [](Canvas& c) { Button(c, 3, "Menu", ButtonColor::Violet, 22); });
  AddPicture(jobs, out, "WorldMap", "MapGoButton", 140, 198,
             [](Canvas& c) { Button(c, 3, "Go!", ButtonColor::Green, 32); });

  AddCityMapJobs(out, jobs);
  AddCityDecorJobs(out, jobs);
  AddPicture(jobs, out, "", "CityRivalryPanel", 540, 180, RivalryPanel);
  AddPicture(jobs, out, "", "CityTitle", 230, 56 * 6, [](Canvas& c) {
    c.Tiles(1, 6, [&](int f, const Box& cell) {
      TextStyle t = TitleText(30);
      t.outlineColor = Shade(Hex(kCityMain[f]), -0.45);
      t.align = Align::Left;
      c.Text(kCityNames[f], cell.Inset(4), t);
    });
  });
  AddPicture(jobs, out, "", "CityRivalryPhoto", 72 * 7, 72, Photo);
  AddPicture(jobs, out, "", "RivalryBarGreen", 150, 20, [](Canvas& c) { RivalryBar(c, false); });
  AddPicture(jobs, out, "", "RivalryBarGlass", 150, 20, [](Canvas& c) { RivalryBar(c, true); });
  AddPicture(jobs, out, "", "CityObjectivesPanel", 260, 150, ObjectivesPanel);
  AddPicture(jobs, out, "", "CityObjectiveLines", 196, 22 * 4, ObjectiveLines);
  AddPicture(jobs, out, "", "CityLevelsPanel", 1024, 103, LevelsPanel);
  AddPicture(jobs, out, "", "LevelDot", 44 * 5, 45, [](Canvas& c) { LevelDotSheet(c, 5, Hex(0xb08ad0)); });
  AddPicture(jobs, out, "", "LevelDotSilver", 44 * 4, 45,
             [](Canvas& c) { LevelDotSheet(c, 4, Hex(0xaab4c4)); });
  AddPicture(jobs, out, "", "LevelDotGold", 44 * 4, 45,
             [](Canvas& c) { LevelDotSheet(c, 4, Hex(0xf0b020)); });
  AddPicture(jobs, out, "", "CityToMapButton", 135, 200,
             [](Canvas& c) { Button(c, 4, "World map", ButtonColor::Violet, 19); });
  AddPicture(jobs, out, "", "CityStartButton", 135, 264,
             [](Canvas& c) { Button(c, 4, "Start!", ButtonColor::Green, 28); });
  AddPicture(jobs, out, "", "Season_Leaf", 84, 28, Leaves);
  AddPicture(jobs, out, "", "Season_Snow", 20, 20, Snow);
  AddPicture(jobs, out, "", "Season_Shine", 64, 256, Ray);
}

}  // namespace artgen
