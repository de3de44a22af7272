// The flower field beside the floor: the seeded and grown layers over the bed painted in
// each floor picture, the tools that work its rows, the flowers flying to the stations,
// and the gardener who can be hired to tend it.
#include <cmath>
#include <functional>
#include <string>

#include "floor/FloorCommon.h"
#include "floor/FloorSizes.h"

namespace artgen::floor {
namespace {

constexpr double kPi = 3.14159265358979323846;

void Src(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void Flower(cairo_t* cr, double x, double y, double r, Rgba petal) {
  for (int i = 0; i < 5; ++i) {
    double a = i * 2 * kPi / 5 - kPi / 2;
    Blob(cr, x + r * 0.7 * std::cos(a), y + r * 0.7 * std::sin(a), r * 0.55, r * 0.55, petal, 0.7);
  }
  Blob(cr, x, y, r * 0.36, r * 0.36, Hex(0xffd54f), 0.6);
}

// Indexed 0 to 4 by the field's random pick and by the columns of FlowingHarvest; both must change
// if the number of colours does.
const Rgba kPetals[5] = {Hex(0xff5d8f), Hex(0xffd166), Hex(0xff8c42), Hex(0xc77dff), Hex(0xffffff)};

enum class Bloom { Blossom, Tulip, Daisy, Rose };

void Leaf(cairo_t* cr, double x, double y, double len, double angle, Rgba c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.3, -len * 0.32, len * 0.75, -len * 0.28, len, 0);
  cairo_curve_to(cr, len * 0.75, len * 0.2, len * 0.3, len * 0.22, 0, 0);
  cairo_close_path(cr);
  Src(cr, c);
  cairo_fill_preserve(cr);
  Src(cr, Outline(c));
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// One plant of the grown field: a stem with two leaves and its bloom on top.
void Plant(cairo_t* cr, double x, double ground, double h, Bloom kind, Rgba petal, double lean) {
  const double tx = x + lean, ty = ground - h;
  cairo_new_path(cr);
  cairo_move_to(cr, x, ground + 1);
  cairo_curve_to(cr, x, ground - h * 0.4, tx, ty + h * 0.3, tx, ty);
  Src(cr, Hex(0x3f8f3a));
  cairo_set_line_width(cr, 1.7);
  cairo_stroke(cr);
  const Rgba leaf = kind == Bloom::Tulip ? Hex(0x58b368) : Hex(0x66bb6a);
  const double leafLen = kind == Bloom::Tulip ? 10 : 7;
  Leaf(cr, x, ground - h * 0.2, leafLen, kind == Bloom::Tulip ? -1.2 : -0.5, leaf);
  Leaf(cr, x, ground - h * 0.35, leafLen, kind == Bloom::Tulip ? -1.95 : -2.6, Shade(leaf, -0.08));
  switch (kind) {
    case Bloom::Blossom:
      Flower(cr, tx, ty, 5.5, petal);
      break;
    case Bloom::Daisy:
      for (int i = 0; i < 8; ++i) {
        double a = i * kPi / 4;
        Blob(cr, tx + 3.6 * std::cos(a), ty + 3.6 * std::sin(a), 2.4, 2.4, petal, 0.6);
      }
      Blob(cr, tx, ty, 2.2, 2.2, Hex(0xffb300), 0.6);
      break;
    case Bloom::Tulip: {
      cairo_new_path(cr);
      cairo_move_to(cr, tx - 5, ty - 6);
      cairo_line_to(cr, tx - 2.5, ty - 3);
      cairo_line_to(cr, tx, ty - 7);
      cairo_line_to(cr, tx + 2.5, ty - 3);
      cairo_line_to(cr, tx + 5, ty - 6);
      cairo_curve_to(cr, tx + 5.5, ty, tx + 3.5, ty + 3, tx, ty + 3);
      cairo_curve_to(cr, tx - 3.5, ty + 3, tx - 5.5, ty, tx - 5, ty - 6);
      cairo_close_path(cr);
      Src(cr, petal);
      cairo_fill_preserve(cr);
      Src(cr, Outline(petal));
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      Blob(cr, tx - 2, ty - 2, 1.2, 2, Hex(0xffffff, 0.55), 0);
      break;
    }
    case Bloom::Rose:
      Blob(cr, tx, ty, 5, 4.6, petal, 0.8);
      cairo_new_path(cr);
      cairo_arc(cr, tx, ty, 2.8, 0.3, 4.6);
      cairo_arc(cr, tx + 0.4, ty + 0.2, 1.4, 4.6, 0.3 + 2 * kPi);
      Src(cr, Outline(petal));
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      break;
  }
}

// A raised row of worked soil: a ridge lit on top, shaded below, with crumbs.
void SoilRow(cairo_t* cr, double x0, double x1, double y, Rng& rng) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y + 4);
  cairo_curve_to(cr, x0 + 2, y - 4, x0 + 6, y - 5, x0 + 10, y - 5);
  cairo_line_to(cr, x1 - 10, y - 5);
  cairo_curve_to(cr, x1 - 6, y - 5, x1 - 2, y - 4, x1, y + 4);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y - 5, 0, y + 4);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.55, 0.37, 0.24);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.33, 0.2, 0.13);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  Src(cr, Hex(0x2e1a10));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  Blob(cr, (x0 + x1) / 2, y + 5.5, (x1 - x0) / 2, 1.6, Hex(0x1e0f08, 0.35), 0);
  for (double x = x0 + 6; x < x1 - 6; x += 5) Blob(cr, x + rng.Uniform(-1.5, 1.5), y - 3.2 + rng.Uniform(-0.6, 0.6), 1.1, 0.7, Hex(0xa87a52), 0);
}

// A seedling: two round leaves on a short stem.
void Seedling(cairo_t* cr, double x, double ground) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, ground);
  cairo_line_to(cr, x, ground - 5);
  Src(cr, Hex(0x4f9a3f));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  Leaf(cr, x, ground - 5, 5, -0.5, Hex(0x8fd35f));
  Leaf(cr, x, ground - 5, 5, -2.65, Hex(0x7cc653));
}

// Frame 0: the rows dug, ridged and sown, a seedling coming up here and there; frame 1: the
// rows in bloom, patches of tulips, daisies, blossoms and roses of varied heights and colours.
void FieldFrame(Canvas& c, int city, int frame) {
  cairo_t* cr = c.cr();
  const FieldPlace& f = kFieldPlaces[city];
  BedRect b = FieldBed(city);
  Rng rng(300 + city * 7 + frame);
  cairo_translate(cr, -f.fieldX, -f.fieldY);
  static const Bloom kKinds[4] = {Bloom::Tulip, Bloom::Daisy, Bloom::Blossom, Bloom::Rose};
  static const Rgba kTulips[3] = {Hex(0xff4f6d), Hex(0xffc531), Hex(0xc77dff)};
  static const Rgba kRoses[3] = {Hex(0xe8365a), Hex(0xff8fb1), Hex(0xff9a3c)};
  for (int row = 0; row < 3; ++row) {
    double ry = f.toolY + 28 + row * f.rowGap;
    if (frame == 0) {
      SoilRow(cr, b.x0 + 6, b.x1 - 6, ry, rng);
      for (double x = b.x0 + 16; x < b.x1 - 12; x += 15)
        if (rng.Int(0, 2) > 0) Seedling(cr, x + rng.Uniform(-2, 2), ry - 4);
      continue;
    }
    // the rows in bloom: a patch of one kind and colour, then the next
    int patch = 0, kindIdx = (row + city) % 4;
    Rgba petal = kPetals[0];
    for (double x = b.x0 + 14; x < b.x1 - 10; x += rng.Uniform(10, 13)) {
      if (patch == 0) {
        kindIdx = (kindIdx + 1 + rng.Int(0, 1)) % 4;
        patch = rng.Int(3, 5);
        const int k = rng.Int(0, 2);
        petal = kKinds[kindIdx] == Bloom::Tulip ? kTulips[k]
                : kKinds[kindIdx] == Bloom::Rose ? kRoses[k]
                : kKinds[kindIdx] == Bloom::Daisy ? (k == 1 ? Hex(0xfff1f6) : Hex(0xffffff))
                                                  : kPetals[rng.Int(0, 3)];
      }
      --patch;
      const Bloom kind = kKinds[kindIdx];
      const double h = rng.Uniform(kind == Bloom::Tulip ? 18 : 14, kind == Bloom::Tulip ? 27 : 24);
      Plant(cr, x + rng.Uniform(-2, 2), ry + 2, h, kind, petal, rng.Uniform(-2.5, 2.5));
    }
  }
}

void SeedBag(cairo_t* cr, double x, double y, double s, int frame) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  cairo_rotate(cr, -0.35 - frame * 0.3);
  cairo_new_path(cr);
  cairo_move_to(cr, -10, -14);
  cairo_line_to(cr, 10, -14);
  cairo_line_to(cr, 13, 14);
  cairo_line_to(cr, -13, 14);
  cairo_close_path(cr);
  Src(cr, Hex(0xe6c58f));
  cairo_fill_preserve(cr);
  Src(cr, Hex(0x8d6e3f));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  Flower(cr, 0, 2, 5, Hex(0xff5d8f));
  cairo_restore(cr);
  // seeds falling from the bag's mouth: a trickle that thickens as the bag tips
  for (int i = 0; i < 2 + 2 * frame; ++i)
    Blob(cr, x - (10 + frame * 3) * s + (i % 2) * 3, y + (8 + i * 6 - frame * 2) * s, 1.5, 1.5, Hex(0x5d4037),
         0);
}

void WateringCan(cairo_t* cr, double x, double y, double s, int frame, bool pourLeft) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, pourLeft ? -s : s, s);
  cairo_rotate(cr, 0.1 + frame * 0.22);
  Blob(cr, 0, 0, 16, 12, Hex(0x4fa3e0), 1.4);
  cairo_new_path(cr);
  cairo_move_to(cr, 12, -2);
  cairo_line_to(cr, 30, -12);
  cairo_line_to(cr, 32, -8);
  cairo_line_to(cr, 14, 4);
  cairo_close_path(cr);
  Src(cr, Hex(0x3b8ac4));
  cairo_fill(cr);
  Blob(cr, 32, -10, 3.5, 3.5, Hex(0x3b8ac4), 1.0);
  cairo_new_path(cr);
  cairo_arc(cr, -4, -10, 9, kPi, 2 * kPi);
  Src(cr, Hex(0x2f6fa1));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // drops
  // the stream gets longer and wider as the can tips
  for (int i = 0; i < 2 + 3 * frame; ++i)
    Blob(cr, 34 + i * 1.2 + (i % 2) * frame, -4 + i * 4.5, 1.3 + 0.3 * frame, 2, Hex(0x9ee0ff, 0.9), 0);
  cairo_restore(cr);
}

void Shears(cairo_t* cr, double x, double y, int frame) {
  // closed, wide open, half open
  const double kOpen[3] = {0.0, 0.45, 0.24};
  double open = kOpen[frame % 3];
  // the half-open frame lets a snipped leaf go
  if (frame == 2) Blob(cr, x + 22, y + 9, 3, 1.8, Hex(0x66bb6a), 0.6);
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, side * open);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 24, -2 * side);
    cairo_line_to(cr, 0, 3 * side);
    cairo_close_path(cr);
    Src(cr, Hex(0xcfd8dc));
    cairo_fill_preserve(cr);
    Src(cr, Hex(0x546e7a));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Blob(cr, -8, 4 * side, 5, 3.5, Hex(0xef5350), 1.0);
    cairo_restore(cr);
  }
}

// The gardener works outdoors: a straw hat, a red shirt, green overalls, gloves and boots.
Look GardenerLook() {
  Look l;
  l.skin = Hex(0xe8b48f);
  l.hair = Hex(0x6d4c41);
  l.top = Hex(0xd9534f);
  l.accent = Hex(0xf2d16b);
  l.bottom = Hex(0x5b8c3a);
  l.shoes = Hex(0x6a4a3a);
  l.gloves = Hex(0x8bc34a);
  l.boots = true;
  l.hair_style = Hair::ShortMale;
  l.legwear = Legwear::Overalls;
  l.male = true;
  return l;
}

// The divisor must stay a floating-point number; 90 / 100 in integers would be 0 and collapse the
// figure.
constexpr double kS = kGardenerScale100 / 100.0;

// The straw hat on the profile's head, in the figure's units (over the leaning body).
void StrawHat(cairo_t* cr) {
  const Rgba straw = Hex(0xf2d16b);
  cairo_save(cr);
  cairo_translate(cr, 38, 16);
  cairo_rotate(cr, -0.06);
  Blob(cr, 0, 0, 19.5, 4.4, straw, 1.2);
  // the weave of the brim
  cairo_set_source_rgba(cr, 0.62, 0.45, 0.16, 0.45);
  cairo_set_line_width(cr, 0.6);
  for (double r : {0.55, 0.8}) {
    cairo_save(cr);
    cairo_scale(cr, 19.5 * r, 4.4 * r);
    cairo_arc(cr, 0, 0, 1, 0.15, 3.0);
    cairo_restore(cr);
    cairo_stroke(cr);
  }
  // the crown, its red band and a light on its top
  cairo_new_path(cr);
  cairo_move_to(cr, -10.5, 0.5);
  cairo_curve_to(cr, -11.5, -13, 10.5, -13.5, 10, 0.5);
  cairo_curve_to(cr, 4, 2, -4, 2, -10.5, 0.5);
  cairo_close_path(cr);
  Rgba o = Outline(straw);
  cairo_set_source_rgba(cr, straw.r, straw.g, straw.b, 1);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, o.r, o.g, o.b, o.a);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, -10.8, -2.2);
  cairo_curve_to(cr, -4, -0.8, 4, -0.8, 10.3, -2.2);
  cairo_line_to(cr, 10.1, 0.4);
  cairo_curve_to(cr, 4, 1.8, -4, 1.8, -10.6, 0.4);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.85, 0.33, 0.31, 1);
  cairo_fill(cr);
  Blob(cr, -4, -7.5, 3.6, 2, Hex(0xffffff, 0.45), 0);
  cairo_restore(cr);
}

// The gardener's poses, from kneeling at the bed (0) to his working stance (6), his near foot
// planted at the bed's edge all the while. Each frame its own step of getting up: leaning
// in, pushing on the knee, the far knee lifting, the far foot stepping back, straightening.
Pose GardenerPose(int step) {
  struct Key {
    double hipX, hipY, lean;
    bool kneel;
    double kneeX, farX, farY, heel;
    double nearHandX, nearHandY, farHandX, farHandY;
  };
  static constexpr Key kKeys[7] = {
      {35, 150, 0.25, true, 66, 0, 0, 0, 62, 127, 80, 130},       // kneeling, one hand in the soil
      {35, 146.5, 0.42, true, 65.5, 0, 0, 0, 61, 126, 62, 124},   // leaning in, both hands on the knee
      {34, 140, 0.42, false, 0, 38, 159, 1.0, 58, 124, 60, 122},  // pushing up, the far knee off
      {31, 130, 0.38, false, 0, 27, 151, 0.7, 53, 122, 50, 121},  // rising, the far foot stepping back
      {28.5, 121, 0.32, false, 0, 18, 158, 0.4, 55, 114, 45, 119},
      {27, 114, 0.2, false, 0, 15, 160.5, 0.3, 58, 105, 40, 115},
      {26, 110.4, 0.12, false, 0, 15, 160.5, 0.3, 59.2, 100.4, 38, 112},  // the working stance
  };
  const Key& k = kKeys[step];
  Pose p;
  p.view = View::Side;
  p.placed = true;
  p.arms = Arms::Placed;
  p.hipX = k.hipX, p.hipY = k.hipY, p.lean = k.lean;
  p.nearFootX = 59, p.nearFootY = 160.5;
  p.farKneel = k.kneel, p.farKneeX = k.kneeX;
  p.farFootX = k.farX, p.farFootY = k.farY, p.farHeel = k.heel;
  p.nearHandX = k.nearHandX, p.nearHandY = k.nearHandY;
  p.farHandX = k.farHandX, p.farHandY = k.farHandY;
  return p;
}

// The figure's units in the standing-up frames (83 x 158): the ground (y 166) on row 156, and
// the kneeling figure's neck where the idle head piece turns (the idle pieces sit 91 rows lower
// and 2 columns further right). Its working shoulder lands on the arm piece's pivot (29, 65).
void PlaceGardener(cairo_t* cr, double x0, double ground) {
  cairo_translate(cr, x0, ground);
  cairo_scale(cr, kS, kS);
  cairo_translate(cr, -35, -166);
}
constexpr double kStandX = 31.2, kStandGround = 156;
constexpr double kIdleX = kStandX + 2, kIdleGround = kStandGround - 91;

void GardenerFigure(cairo_t* cr, const Pose& p) {
  DrawFigure(cr, GardenerLook(), p);
  cairo_save(cr);
  UpperBodyTransform(cr, p);
  StrawHat(cr);
  cairo_restore(cr);
}

void GardenerShadow(cairo_t* cr, double x0, double ground) {
  FloorShadow(cr, x0 + 8, ground + 0.5, 24, 4, 0.25);
}

// The standing-up frames 0..6, 7 the working body without its near arm, 8 that arm alone.
void GardenerStandFrame(Canvas& c, int f) {
  cairo_t* cr = c.cr();
  if (f < 8) GardenerShadow(cr, kStandX, kStandGround);
  cairo_save(cr);
  PlaceGardener(cr, kStandX, kStandGround);
  Pose p = GardenerPose(std::min(f, 6));
  if (f == 7) p.nearArm = false;
  if (f == 8)
    DrawSideArm(cr, GardenerLook(), p, false);
  else
    GardenerFigure(cr, p);
  cairo_restore(cr);
}

// The idle pieces: the body kneeling without its head and its far arm, the head turning about
// the neck, the far arm (the hand in the soil) turning about the shoulder.
constexpr double kHeadPivotX = 10, kHeadPivotY = 47;    // in the head piece; at + (37, -43)
constexpr double kHandPivotX = 9, kHandPivotY = 5;      // in the hand piece; at + (33, 2)
constexpr double kHandRest = 15 * 3.14159265358979323846 / 180;  // the hand's rest angle

void GardenerHeadTransform(cairo_t* cr) {
  cairo_translate(cr, kHeadPivotX, kHeadPivotY);
  cairo_rotate(cr, GardenerPose(0).lean);
  cairo_scale(cr, kS, kS);
  cairo_translate(cr, -37, -44);
}

}  // namespace

void AddGardenJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  for (int city = 1; city <= 6; ++city) {
    AddSheet(jobs, out, "Cities/" + std::to_string(city), "FlowerField" + std::to_string(city), 2, 1, kFieldW,
             768 - kFieldPlaces[city].fieldY, [city](Canvas& c, int f) { FieldFrame(c, city, f); });
  }
  // Tools working the rows, drawn about the game's pivots (seed bag, watering can pouring
  // to the left, shears).
  AddSheet(jobs, out, "", "FieldToolSeed", 3, 1, 61, 68,
           [](Canvas& c, int f) { SeedBag(c.cr(), 36, 25, 1.2, f); });
  AddSheet(jobs, out, "", "FieldToolWater", 3, 1, 107, 59,
           [](Canvas& c, int f) { WateringCan(c.cr(), 84, 26, 1.3, f, true); });
  AddSheet(jobs, out, "", "FieldToolHarvest", 3, 1, 57, 29,
           [](Canvas& c, int f) { Shears(c.cr(), 24, 14, f); });
  AddSheet(jobs, out, "", "FlowingHarvest", 5, 2, 28, 28, [](Canvas& c, int f) {
    cairo_t* cr = c.cr();
    if (f >= 5) {
      // a leafy sprig
      Blob(cr, 10, 14, 7, 4, Hex(0x66bb6a), 0.8);
      Blob(cr, 18, 12, 6, 3.5, Hex(0x43a047), 0.8);
      Flower(cr, 14, 13, 4, kPetals[f - 5]);
    } else {
      Flower(cr, 14, 14, 10, kPetals[f]);
    }
  });
  // The dust the field kicks up while it is worked: crumbs and puffs of earth a shade darker
  // than the bed (the game spins thirty of them over the field at a tenth of their strength),
  // so the field reads as fresh soil being turned, not as a milky veil over it.
  AddSheet(jobs, out, "", "ProcessingDust", 1, 1, 40, 40, [](Canvas& c, int) {
    cairo_t* cr = c.cr();
    Rng rng(5);
    for (int i = 0; i < 4; ++i) {
      double x = 20 + rng.Uniform(-8, 8), y = 20 + rng.Uniform(-8, 8), r = rng.Uniform(5, 9);
      cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
      cairo_pattern_add_color_stop_rgba(g, 0, 0.36, 0.23, 0.14, 0.35);
      cairo_pattern_add_color_stop_rgba(g, 1, 0.36, 0.23, 0.14, 0);
      cairo_set_source(cr, g);
      cairo_arc(cr, x, y, r, 0, 2 * kPi);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
    }
    for (int i = 0; i < 14; ++i) {
      double a = rng.Uniform(0, 2 * kPi), d = rng.Uniform(4, 12), r = rng.Uniform(0.8, 1.6);
      Blob(cr, 20 + d * std::cos(a), 20 + d * std::sin(a), r, r * 0.8, i % 3 ? Hex(0x3e2616) : Hex(0x5a3820), 0);
    }
  });

  const std::string g = "Assistants/Gardener";
  // Idle: kneeling at the bed; the head (turning about the neck at (10, 47)) and the hand
  // (about the shoulder at (9, 5)) are separate pieces at + (37, -43) and + (33, 2).
  AddSheet(jobs, out, g, "GardenerBody", 1, 1, 90, 88, [](Canvas& c, int) {
    cairo_t* cr = c.cr();
    GardenerShadow(cr, kIdleX, kIdleGround);
    cairo_save(cr);
    PlaceGardener(cr, kIdleX, kIdleGround);
    Pose p = GardenerPose(0);
    p.farArm = false;
    // everything below the neck: the head is its own piece
    cairo_save(cr);
    UpperBodyTransform(cr, p);
    cairo_rectangle(cr, -100, 44.5, 300, 300);
    cairo_restore(cr);
    cairo_clip(cr);
    p.face = false;
    DrawFigure(cr, GardenerLook(), p);
    cairo_restore(cr);
  });
  AddSheet(jobs, out, g, "GardenerHead", 3, 1, 38, 65, [](Canvas& c, int f) {
    cairo_t* cr = c.cr();
    Look l = GardenerLook();
    GardenerHeadTransform(cr);
    if (f == 0) {
      cairo_save(cr);
      cairo_rectangle(cr, 0, -10, 70, 54.5);
      cairo_clip(cr);
      Pose p;
      p.view = View::Side;
      p.arms = Arms::Stubs;
      DrawFigure(cr, l, p);
      cairo_restore(cr);
      StrawHat(cr);
    } else {
      // blink frames drawn over the head: the eye half shut and shut
      cairo_rectangle(cr, 38, 22, 12, 9);
      cairo_clip(cr);
      Blob(cr, 44, 27.5, 3.4, 3.2, l.skin, 0);
      DrawFaceFeatures(cr, l, View::Side, f == 1 ? Mood::HalfBlink : Mood::Blink);
    }
  });
  AddSheet(jobs, out, g, "GardenerHand", 1, 1, 53, 22, [](Canvas& c, int) {
    // the kneeling figure's far arm, turned back by the rest angle the game turns it by
    cairo_t* cr = c.cr();
    cairo_translate(cr, kHandPivotX, kHandPivotY);
    cairo_rotate(cr, -kHandRest);
    cairo_translate(cr, -(33 + kHandPivotX), -(2 + kHandPivotY));
    PlaceGardener(cr, kIdleX, kIdleGround);
    DrawSideArm(cr, GardenerLook(), GardenerPose(0), true);
  });
  AddSheet(jobs, out, g, "GardenerStandUp", 9, 1, 83, 158,
           [](Canvas& c, int f) { GardenerStandFrame(c, f); });
  AddSheet(jobs, out, g, "GardenerToolSeed", 3, 1, 40, 34,
           [](Canvas& c, int f) { SeedBag(c.cr(), 20, 15, 0.75, f); });
  AddSheet(jobs, out, g, "GardenerToolWater", 3, 1, 60, 40,
           [](Canvas& c, int f) { WateringCan(c.cr(), 22, 22, 0.9, f, false); });
  // The upgrade shop's picture: 0 hired, 1 not hired, 2 highlighted; he stands upright,
  // feet on (28, 155).
  AddSheet(jobs, out, g, "Gardener_Shop", 3, 1, 83, 158, [](Canvas& c, int f) {
    cairo_t* cr = c.cr();
    cairo_push_group(cr);
    FloorShadow(cr, 34, 155, 20, 4, 0.25);
    cairo_save(cr);
    PlaceGardener(cr, 28, 155);
    Pose p;
    p.view = View::Side;
    p.placed = true;
    p.arms = Arms::Placed;
    p.nearFootX = 41, p.farFootX = 30;
    p.nearHandX = 46, p.nearHandY = 95, p.farHandX = 29, p.farHandY = 96;
    GardenerFigure(cr, p);
    cairo_restore(cr);
    cairo_pattern_t* pat = cairo_pop_group(cr);
    cairo_set_source(cr, pat);
    cairo_paint(cr);
    if (f == 1) {
      cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
      cairo_set_source_rgba(cr, 0.5, 0.5, 0.5, 1);
      cairo_mask(cr, pat);
    } else if (f == 2) {
      cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
      cairo_set_source_rgba(cr, 0.17, 0.15, 0.05, 1);
      cairo_mask(cr, pat);
    }
    cairo_pattern_destroy(pat);
  });
  // Eyes over the shop picture at + (18, 26): the profile's one eye open, half, shut.
  AddSheet(jobs, out, g, "Gardener_Eyes", 1, 3, kMgrEyesW, kMgrEyesH, [](Canvas& c, int f) {
    cairo_t* cr = c.cr();
    Look l = GardenerLook();
    cairo_translate(cr, -18, -26);
    PlaceGardener(cr, 28, 155);
    Blob(cr, 44, 27.5, 3.4, 3.2, l.skin, 0);
    cairo_save(cr);
    cairo_rectangle(cr, 38, 22, 12, 9);
    cairo_clip(cr);
    DrawFaceFeatures(cr, l, View::Side, f == 0 ? Mood::Neutral : f == 1 ? Mood::HalfBlink : Mood::Blink);
    cairo_restore(cr);
  });
}

}  // namespace artgen::floor
