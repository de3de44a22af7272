// The new-customer pictures (NewCustomers/NewCustomer<k>, kNewCustW x kNewCustH): each kind in
// her own pose. The floor figure stands with short sleeves (Arms::Stubs); the arms are drawn
// here from the shoulders to hands that wave, point, hold or rest, with the prop that tells
// her story and a face of her own over the figure's.
#include "floor/NewCustomers.h"

#include <algorithm>
#include <cmath>

#include "floor/FloorCommon.h"
#include "floor/FloorSizes.h"

namespace artgen::floor {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kCx = 35;

enum class HandKind { Open, Fist, Point, Peace, Hidden };
enum class Eyes { Open, Smile, Wink, Down, Up, Wide, Glance };
enum class Mouth { Smile, Grin, O, Smirk, Kiss, Hmm };

struct ArmSpec {
  double ex = 0, ey = 0, hx = 0, hy = 0;
  HandKind hand = HandKind::Open;
  double angle = 0;     // where the fingers point (radians, 0 up, clockwise +)
  bool behind = false;  // drawn before the body (an arm behind the back or a hip)
};

struct Intro {
  Pose pose;
  ArmSpec arm[2];  // 0 the viewer's left, 1 the right
  bool rightFirst = false;
  Eyes eyes = Eyes::Smile;
  Mouth mouth = Mouth::Smile;
  bool blush = false, sweat = false, browUp = false;
  double lift = 0;  // off the floor (a hop), figure units
  bool tiptoe = false;
};

void Set(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void Oval(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

void FillLine(cairo_t* cr, Rgba fill, double w = 1.0) {
  Set(cr, fill);
  cairo_fill_preserve(cr);
  Set(cr, Outline(fill));
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
  cairo_close_path(cr);
}

double Shoulder(const Look& l, int side) { return kCx + side * ((l.male ? 14.5 : 12.5) * l.build - 2); }

// A sleeve from the shoulder over the elbow to the wrist, one outline round both segments.
void Sleeve(cairo_t* cr, const Look& l, int side, const ArmSpec& a) {
  double w = l.male ? 7.5 : 6.5;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  auto path = [&] {
    cairo_move_to(cr, Shoulder(l, side), 50);
    cairo_line_to(cr, a.ex, a.ey);
    cairo_line_to(cr, a.hx, a.hy);
  };
  path();
  Set(cr, Outline(l.top));
  cairo_set_line_width(cr, w + 2.2);
  cairo_stroke(cr);
  path();
  Set(cr, l.top);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
  // the light along the sleeve's upper side
  cairo_move_to(cr, Shoulder(l, side) - 1, 49.5);
  cairo_line_to(cr, a.ex - 1, a.ey - 1);
  Set(cr, Hex(0xffffff, 0.16));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

// One finger (or thumb) from the palm's middle, in the hand's turned units.
void Digit(cairo_t* cr, double a, double from, double len) {
  cairo_move_to(cr, from * std::sin(a), -from * std::cos(a));
  cairo_line_to(cr, (from + len) * std::sin(a), -(from + len) * std::cos(a));
}

void Hand(cairo_t* cr, const Look& l, const ArmSpec& a) {
  if (a.hand == HandKind::Hidden) return;
  const Rgba skin = l.skin, line = Outline(l.skin);
  cairo_save(cr);
  cairo_translate(cr, a.hx, a.hy);
  cairo_rotate(cr, a.angle);
  auto digits = [&] {
    switch (a.hand) {
      case HandKind::Open:
        for (int i = 0; i < 4; ++i) Digit(cr, -0.42 + i * 0.28, 2.0, i == 1 || i == 2 ? 3.6 : 3.0);
        Digit(cr, -1.25, 1.8, 2.6);
        break;
      case HandKind::Point:
        // the index finger out long from the edge of the fist, the thumb along it
        cairo_move_to(cr, -1.2, -1.8);
        cairo_line_to(cr, -1.2, -8.2);
        Digit(cr, -0.9, 2.2, 1.6);
        break;
      case HandKind::Peace:
        Digit(cr, -0.22, 2.0, 4.4);
        Digit(cr, 0.22, 2.0, 4.4);
        break;
      default:
        break;
    }
  };
  auto palm = [&] { Oval(cr, 0, 0.4, 3.3, 3.5); };
  digits();
  Set(cr, line);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 1.8 + 1.5);
  cairo_stroke(cr);
  palm();
  cairo_set_line_width(cr, 1.0);
  cairo_stroke_preserve(cr);
  Set(cr, skin);
  cairo_fill(cr);
  digits();
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  if (a.hand == HandKind::Fist || a.hand == HandKind::Point || a.hand == HandKind::Peace) {
    // the curled fingers' knuckles
    Set(cr, WithAlpha(line, 0.5));
    cairo_set_line_width(cr, 0.45);
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, -2.2 + i * 1.5, -0.6);
      cairo_line_to(cr, -2.2 + i * 1.5, 1.6);
    }
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// Her face over the figure's: a skin patch over the neutral features, then her own.
void Face(cairo_t* cr, const Look& l, const Intro& in) {
  cairo_save(cr);
  Oval(cr, kCx, 27, 12.4, 13.9);
  cairo_clip(cr);
  Oval(cr, kCx, 31, 10.8, 8.6);
  Set(cr, l.skin);
  cairo_fill(cr);
  cairo_restore(cr);
  const Rgba ink = Hex(0x2b1d1a);
  const double ex[2] = {kCx - 5, kCx + 5}, y = 28;
  Set(cr, Hex(0xff6f7d, in.blush ? 0.6 : 0.35));
  for (int i = 0; i < 2; ++i) {
    Oval(cr, ex[i] + (i ? 1.5 : -1.5), 33, in.blush ? 3.3 : 2.8, in.blush ? 2.1 : 1.8);
    cairo_fill(cr);
  }
  if (l.freckles) {
    Set(cr, Hex(0xa0522d, 0.7));
    for (int i = 0; i < 2; ++i)
      for (int k = 0; k < 3; ++k) {
        Oval(cr, ex[i] - 1.5 + k * 1.5, 32 + (k % 2), 0.5, 0.5);
        cairo_fill(cr);
      }
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  auto openEye = [&](double x, double dx, double dy, double ry) {
    Set(cr, ink);
    Oval(cr, x + dx, y + dy, 1.9, ry);
    cairo_fill(cr);
    Set(cr, Hex(0xffffff, 0.95));
    Oval(cr, x + dx + 0.6, y + dy - 0.9, 0.7, 0.7);
    cairo_fill(cr);
  };
  auto smileEye = [&](double x) {
    Set(cr, ink);
    cairo_set_line_width(cr, 1.7);
    cairo_move_to(cr, x - 2.8, y + 1.0);
    cairo_curve_to(cr, x - 1.4, y - 2.5, x + 1.4, y - 2.5, x + 2.8, y + 1.0);
    cairo_stroke(cr);
  };
  for (int i = 0; i < 2; ++i) {
    const double x = ex[i];
    switch (in.eyes) {
      case Eyes::Open:
        openEye(x, 0, 0, 2.5);
        break;
      case Eyes::Smile:
        smileEye(x);
        break;
      case Eyes::Wink:
        if (i == 1)
          smileEye(x);
        else
          openEye(x, 0, 0, 2.5);
        break;
      case Eyes::Down:
        // lids half down over eyes looking at something in her hands
        openEye(x, 0, 1.0, 1.8);
        Set(cr, ink);
        cairo_set_line_width(cr, 1.2);
        cairo_move_to(cr, x - 2.6, y - 0.2);
        cairo_line_to(cr, x + 2.6, y - 0.2);
        cairo_stroke(cr);
        break;
      case Eyes::Up:
        openEye(x, 0.6, -0.9, 2.5);
        break;
      case Eyes::Wide:
        openEye(x, 0, 0.2, 2.9);
        break;
      case Eyes::Glance:  // wide, down toward her left hand
        openEye(x, -0.9, 0.9, 2.7);
        break;
    }
    // brows
    Set(cr, Shade(l.hair, -0.3));
    cairo_set_line_width(cr, 1.3);
    const double inner = i == 0 ? 1 : -1;
    if (in.sweat) {
      cairo_move_to(cr, x - inner * 3.0, y - 3.8);
      cairo_line_to(cr, x + inner * 2.4, y - 6.4);
    } else {
      const double up = in.browUp && (in.eyes != Eyes::Wink || i == 0) ? 1.6 : 0;
      const double raised = (in.eyes == Eyes::Up && i == 1) ? 1.4 : 0;
      cairo_move_to(cr, x - 2.6, y - 4.6 - up - raised);
      cairo_curve_to(cr, x - 1, y - 5.8 - up - raised, x + 1, y - 5.8 - up - raised, x + 2.6, y - 4.6 - up);
    }
    cairo_stroke(cr);
  }
  const double mx = kCx, my = 35.5;
  cairo_new_path(cr);
  switch (in.mouth) {
    case Mouth::Grin:
      DrawGrinMouth(cr, mx, my);
      break;
    case Mouth::O:
      Oval(cr, mx, my + 0.8, 1.9, 2.4);
      Set(cr, Hex(0x9c2b3a));
      cairo_fill_preserve(cr);
      Set(cr, Hex(0x5a1620));
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      break;
    case Mouth::Kiss:
      // puckered lips, a little to the side
      Oval(cr, mx + 1, my + 0.5, 1.5, 1.2);
      Set(cr, Hex(0xd8384f));
      cairo_fill_preserve(cr);
      Set(cr, Hex(0x5a1620));
      cairo_set_line_width(cr, 0.7);
      cairo_stroke(cr);
      break;
    case Mouth::Smirk:
      Set(cr, Hex(0x8c2f39));
      cairo_set_line_width(cr, 1.4);
      cairo_move_to(cr, mx - 3, my + 0.6);
      cairo_curve_to(cr, mx - 0.5, my + 1.8, mx + 2.5, my + 1.2, mx + 4.2, my - 1.2);
      cairo_stroke(cr);
      break;
    case Mouth::Hmm:
      Set(cr, Hex(0x8c2f39));
      cairo_set_line_width(cr, 1.4);
      cairo_move_to(cr, mx - 1.5, my + 1.0);
      cairo_curve_to(cr, mx, my + 0.2, mx + 1.5, my + 1.6, mx + 3.2, my + 0.6);
      cairo_stroke(cr);
      break;
    default:
      Set(cr, Hex(0x8c2f39));
      cairo_set_line_width(cr, 1.4);
      cairo_move_to(cr, mx - 3.4, my - 0.3);
      cairo_curve_to(cr, mx - 1.2, my + 2.6, mx + 1.2, my + 2.6, mx + 3.4, my - 0.3);
      cairo_stroke(cr);
      break;
  }
  if (in.sweat) {
    const double dx = kCx + 11, dy = 17;
    DrawSweatDrop(cr, dx, dy);
  }
  if (l.glasses) {
    Set(cr, Hex(0x3a2a20));
    cairo_set_line_width(cr, 1.1);
    for (double x : ex) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, 28.5, 4.2, 0, 2 * kPi);
    }
    cairo_move_to(cr, ex[0] + 4.2, 28);
    cairo_line_to(cr, ex[1] - 4.2, 28);
    cairo_stroke(cr);
  }
  if (l.hair_style == Hair::Shaved) {
    // his beard along the jaw, the grin showing through
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - 12.5, 30);
    cairo_curve_to(cr, kCx - 11, 44, kCx + 11, 44, kCx + 12.5, 30);
    cairo_curve_to(cr, kCx + 9, 36, kCx + 6, 39.5, kCx + 5.5, 39.5);
    cairo_curve_to(cr, kCx + 3, 41.5, kCx - 3, 41.5, kCx - 5.5, 39.5);
    cairo_curve_to(cr, kCx - 6, 39.5, kCx - 9, 36, kCx - 12.5, 30);
    cairo_close_path(cr);
    Set(cr, WithAlpha(l.hair, 0.95));
    cairo_fill(cr);
  }
}

// ---- props ----------------------------------------------------------------------------------

void Heart(cairo_t* cr, double x, double y, double s, Rgba c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  cairo_move_to(cr, 0, 3);
  cairo_curve_to(cr, -4.5, -0.5, -3.5, -4.5, 0, -2.2);
  cairo_curve_to(cr, 3.5, -4.5, 4.5, -0.5, 0, 3);
  cairo_close_path(cr);
  cairo_restore(cr);
  FillLine(cr, c, 0.8);
  Oval(cr, x - 1.3 * s, y - 1.6 * s, 0.8 * s, 0.6 * s);
  Set(cr, Hex(0xffffff, 0.7));
  cairo_fill(cr);
}

void Flower(cairo_t* cr, double x, double y, double r, Rgba petal, Rgba heart) {
  for (int i = 0; i < 5; ++i) {
    double a = i * 2 * kPi / 5;
    Oval(cr, x + r * 0.75 * std::sin(a), y - r * 0.75 * std::cos(a), r * 0.55, r * 0.55);
    FillLine(cr, petal, 0.6);
  }
  Oval(cr, x, y, r * 0.4, r * 0.4);
  FillLine(cr, heart, 0.5);
}

void Leaf(cairo_t* cr, double x, double y, double len, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.4, -len * 0.35, len * 0.8, -len * 0.2, len, 0);
  cairo_curve_to(cr, len * 0.8, len * 0.2, len * 0.4, len * 0.35, 0, 0);
  cairo_restore(cr);
  FillLine(cr, Hex(0x5cb84a), 0.6);
}

void Stem(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  Set(cr, Hex(0x2f6b2a));
  cairo_set_line_width(cr, 1.8);
  cairo_stroke_preserve(cr);
  Set(cr, Hex(0x5cb84a));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

void Bag(cairo_t* cr, double x, double y, double w, double h, Rgba c, Rgba band) {
  // paper handles from the hand down to the bag
  cairo_move_to(cr, x + w * 0.3, y + 1);
  cairo_curve_to(cr, x + w * 0.3, y - h * 0.35, x + w * 0.7, y - h * 0.35, x + w * 0.7, y + 1);
  Set(cr, Shade(c, -0.45));
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + w, y);
  cairo_line_to(cr, x + w + 1, y + h);
  cairo_line_to(cr, x - 1, y + h);
  cairo_close_path(cr);
  FillLine(cr, c, 1.0);
  cairo_rectangle(cr, x - 0.3, y + h * 0.45, w + 0.6, h * 0.16);
  Set(cr, band);
  cairo_fill(cr);
  Oval(cr, x + w * 0.28, y + h * 0.22, w * 0.12, h * 0.08);
  Set(cr, Hex(0xffffff, 0.5));
  cairo_fill(cr);
}

void Phone(cairo_t* cr, double x, double y, double angle, Rgba cas) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  RoundRect(cr, -3.4, -6, 6.8, 12, 1.5);
  FillLine(cr, cas, 0.9);
  Oval(cr, -1.6, -4.2, 0.9, 0.9);
  Set(cr, Hex(0x263238));
  cairo_fill(cr);
  cairo_restore(cr);
}

// A soft string from (x0, y0) up to the balloon.
void Balloon(cairo_t* cr, double x0, double y0, double bx, double by) {
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x0 - 3, (y0 + by) / 2, bx + 3, (y0 + by) / 2 + 6, bx, by + 9.5);
  Set(cr, Hex(0x6d4c41, 0.9));
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  cairo_move_to(cr, bx - 1.4, by + 10.4);
  cairo_line_to(cr, bx + 1.4, by + 10.4);
  cairo_line_to(cr, bx, by + 8.6);
  cairo_close_path(cr);
  FillLine(cr, Hex(0xff4f7a), 0.6);
  Oval(cr, bx, by, 7.5, 9);
  FillLine(cr, Hex(0xff4f7a), 1.0);
  Oval(cr, bx - 2.8, by - 3.6, 1.8, 2.6);
  Set(cr, Hex(0xffffff, 0.65));
  cairo_fill(cr);
}

// ---- the kinds --------------------------------------------------------------------------------

Intro IntroFor(int kind) {
  Intro in;
  in.pose.arms = Arms::Stubs;
  auto& L = in.arm[0];
  auto& R = in.arm[1];
  switch (kind) {
    case 1:  // Jane: hello! a wave, her purse on its strap
      in.pose.sway = -1.5;
      in.pose.turn = -0.03;
      L = {21, 73, 24.5, 88, HandKind::Fist, 0};
      R = {55, 44, 57, 25, HandKind::Open, 0.2};
      in.eyes = Eyes::Smile;
      in.mouth = Mouth::Grin;
      break;
    case 2:  // Steve: which flowers would she like? a hand on his chin
      in.pose.stance = 1.5;
      in.pose.turn = 0.02;
      L = {21, 75, 44, 77, HandKind::Fist, 1.6};
      R = {52, 72, 39, 44.5, HandKind::Fist, -0.4};
      in.rightFirst = false;
      in.eyes = Eyes::Up;
      in.mouth = Mouth::Hmm;
      break;
    case 3:  // Beatrice: her potted seedling, held up proudly
      in.pose.turn = 0.03;
      L = {21, 77, 28.5, 72, HandKind::Open, 0.5};
      R = {49, 77, 41.5, 72, HandKind::Open, -0.5};
      in.eyes = Eyes::Smile;
      in.mouth = Mouth::Grin;
      break;
    case 4:  // Martin: a selfie with a peace sign, headphones round his neck
      in.pose.stance = 2;
      in.pose.turn = -0.04;
      L = {14, 64, 19, 42, HandKind::Peace, -0.15};
      R = {61, 46, 65, 28, HandKind::Fist, 0.2};
      in.eyes = Eyes::Wink;
      in.mouth = Mouth::Grin;
      break;
    case 5:  // Brown: a hand on her hip, her shopping bags in the other
      in.pose.sway = 3;
      L = {13, 70, 23, 87, HandKind::Fist, 2.0};
      R = {50, 74, 52, 95, HandKind::Fist, 0};
      in.eyes = Eyes::Open;
      in.mouth = Mouth::Smirk;
      break;
    case 6:  // Sue: arms folded, feet apart, a big grin in his beard
      in.pose.stance = 3;
      L = {17, 73, 45, 68, HandKind::Fist, 1.4};
      R = {53, 73, 26, 71, HandKind::Fist, -1.4};
      in.rightFirst = true;
      in.eyes = Eyes::Smile;
      in.mouth = Mouth::Grin;
      break;
    case 7:  // Curtis: late! a look at her watch, her briefcase in the other hand
      in.pose.stance = 2;
      in.pose.turn = -0.05;
      L = {18, 70, 38, 62, HandKind::Fist, 1.6};
      R = {49, 74, 49.5, 95, HandKind::Fist, 0};
      in.eyes = Eyes::Glance;
      in.mouth = Mouth::O;
      in.sweat = true;
      break;
    case 8:  // Bella: the old gentleman on his cane, the other hand behind his back
      in.pose.bob = 2.5;
      in.pose.turn = 0.06;
      L = {22, 75, 28, 88, HandKind::Hidden, 0, true};
      R = {52, 74, 56, 90, HandKind::Fist, 0.3};
      in.eyes = Eyes::Open;
      in.mouth = Mouth::Smile;
      break;
    case 9:  // Billy: a single rose for her, shy, a hand at the back of his head
      in.pose.turn = -0.04;
      L = {13, 42, 23, 17, HandKind::Open, -0.3};
      R = {56, 72, 52, 64, HandKind::Fist, 0.2};
      in.eyes = Eyes::Smile;
      in.mouth = Mouth::Smile;
      in.blush = true;
      break;
    case 10:  // Sarah: the bride-to-be, veiled, her little posy held to her heart
      in.pose.turn = 0.045;
      in.pose.footLift[0] = 8;
      L = {22, 75, 32, 66, HandKind::Fist, 1.2};
      R = {48, 75, 38, 66, HandKind::Fist, -1.2};
      in.eyes = Eyes::Smile;
      in.mouth = Mouth::Smile;
      in.blush = true;
      break;
    case 11:  // Jack: the tourist, his camera at the ready, pointing at something lovely
      in.pose.stance = 2;
      L = {21, 76, 29, 69, HandKind::Fist, 1.2};
      R = {58, 53, 66, 40, HandKind::Point, 1.05};
      in.eyes = Eyes::Wide;
      in.mouth = Mouth::O;
      in.browUp = true;
      break;
    case 12:  // Gabrielle: the grandmother, her handbag held before her, a fond tilt
      in.pose.bob = 1;
      in.pose.turn = -0.05;
      L = {22, 77, 32, 89, HandKind::Fist, 0.9};
      R = {48, 77, 38, 89, HandKind::Fist, -0.9};
      in.eyes = Eyes::Smile;
      in.mouth = Mouth::Smile;
      break;
    case 13:  // Dave: a hop of joy, his balloon in one hand, a fist in the air
      in.lift = 9;
      in.pose.footLift[0] = 5;
      in.pose.footLift[1] = 7;
      in.pose.stance = 1.5;
      L = {14, 44, 17, 25, HandKind::Fist, -0.1};
      R = {58, 50, 58, 32, HandKind::Fist, 0.1};
      in.eyes = Eyes::Smile;
      in.mouth = Mouth::Grin;
      break;
    case 14:  // Mary: a kiss blown from her hand, the other on her hip, a foot popped up
      in.pose.sway = -2.5;
      in.pose.footLift[1] = 11;
      in.pose.turn = 0.03;
      L = {12, 71, 22, 87, HandKind::Fist, -2.0};
      R = {52, 56, 43, 37, HandKind::Open, 0.9};
      in.eyes = Eyes::Wink;
      in.mouth = Mouth::Kiss;
      break;
    case 15:  // Michael: sunglasses, his coffee to go, the other hand in his pocket
      in.pose.stance = 2.5;
      in.pose.sway = 1.5;
      L = {20, 74, 25, 91, HandKind::Hidden, 0};
      R = {56, 77, 51, 64, HandKind::Fist, -0.2};
      in.eyes = Eyes::Open;
      in.mouth = Mouth::Smirk;
      break;
    case 16:  // Veronica: on tiptoe, reaching up with both hands
      in.tiptoe = true;
      L = {17, 35, 20, 13, HandKind::Open, -0.15};
      R = {53, 35, 50, 13, HandKind::Open, 0.15};
      in.eyes = Eyes::Up;
      in.mouth = Mouth::O;
      in.browUp = true;
      break;
    default:  // Rebecca: the teenager, typing away on her phone
      in.pose.sway = 2;
      in.pose.turn = 0.06;
      L = {21, 80, 31.5, 70, HandKind::Fist, 0.9};
      R = {49, 80, 38.5, 70, HandKind::Fist, -0.9};
      in.eyes = Eyes::Down;
      in.mouth = Mouth::Smile;
      break;
  }
  return in;
}

// What she carries or shows, drawn under her hands (figure units, after the body's shift).
void PropUnderHands(cairo_t* cr, const Look& l, int kind, const Intro& in) {
  const ArmSpec& L = in.arm[0];
  const ArmSpec& R = in.arm[1];
  switch (kind) {
    case 1: {  // the purse on her shoulder strap
      cairo_move_to(cr, Shoulder(l, -1) + 2, 49);
      cairo_line_to(cr, 20, 92);
      Set(cr, Hex(0x8e244d));
      cairo_set_line_width(cr, 2.4);
      cairo_stroke_preserve(cr);
      Set(cr, Hex(0xffffff));
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      RoundRect(cr, 13, 90, 14, 11, 3);
      FillLine(cr, Hex(0xffffff), 1.0);
      cairo_move_to(cr, 13, 94);
      cairo_curve_to(cr, 16, 98, 24, 98, 27, 94);
      Set(cr, Hex(0xff3d7f));
      cairo_set_line_width(cr, 1.0);
      cairo_stroke(cr);
      Oval(cr, 20, 97, 1.2, 1.2);
      FillLine(cr, Hex(0xffd54f), 0.5);
      break;
    }
    case 3: {  // the seedling in its clay pot
      Stem(cr, 35, 64, 35, 51);
      Leaf(cr, 35, 56, 8, -0.5);
      Leaf(cr, 35, 53, 7, -2.7);
      Flower(cr, 35, 49, 3.6, Hex(0xff8fb1), Hex(0xffd23f));
      cairo_move_to(cr, 26.5, 63);
      cairo_line_to(cr, 43.5, 63);
      cairo_line_to(cr, 41, 79);
      cairo_line_to(cr, 29, 79);
      cairo_close_path(cr);
      FillLine(cr, Hex(0xd9733f), 1.0);
      cairo_rectangle(cr, 25.5, 62, 19, 4);
      FillLine(cr, Hex(0xe88b54), 0.9);
      break;
    }
    case 4: {  // headphones round his neck; the phone turned to him at arm's length
      cairo_move_to(cr, 27, 46);
      cairo_curve_to(cr, 27, 52, 43, 52, 43, 46);
      Set(cr, Hex(0x263238));
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
      Oval(cr, 26.5, 46.5, 3, 3.5);
      FillLine(cr, Hex(0x37474f), 0.8);
      Oval(cr, 43.5, 46.5, 3, 3.5);
      FillLine(cr, Hex(0x37474f), 0.8);
      Phone(cr, R.hx - 1, R.hy - 5, -0.35, Hex(0x1e88e5));
      break;
    }
    case 5:  // two bags from the boutiques up the street
      Bag(cr, 50, 100, 14, 16, Hex(0xff8fb1), Hex(0xffffff));
      Bag(cr, 43, 97, 13, 15, Hex(0x4fb548), Hex(0xfff6e8));
      break;
    case 7: {  // the briefcase
      cairo_move_to(cr, R.hx - 3, R.hy + 1);
      cairo_curve_to(cr, R.hx - 3, R.hy - 3, R.hx + 3, R.hy - 3, R.hx + 3, R.hy + 1);
      Set(cr, Hex(0x3e2723));
      cairo_set_line_width(cr, 1.3);
      cairo_stroke(cr);
      RoundRect(cr, R.hx - 10, R.hy + 1, 20, 14, 2);
      FillLine(cr, Hex(0x6d4c41), 1.0);
      cairo_rectangle(cr, R.hx - 1.5, R.hy + 3.5, 3, 2);
      FillLine(cr, Hex(0xffc93c), 0.5);
      break;
    }
    case 8: {  // the cane, its crook in his hand, its tip on the floor
      cairo_move_to(cr, R.hx + 0.5, R.hy - 1);
      cairo_line_to(cr, R.hx + 4.5, 165);
      cairo_move_to(cr, R.hx + 0.5, R.hy - 1);
      cairo_curve_to(cr, R.hx, R.hy - 7, R.hx - 7, R.hy - 7, R.hx - 7, R.hy - 2);
      Set(cr, Hex(0x3e2415));
      cairo_set_line_width(cr, 3.6);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke_preserve(cr);
      Set(cr, Hex(0x8d5a34));
      cairo_set_line_width(cr, 2.2);
      cairo_stroke(cr);
      break;
    }
    case 9: {  // the rose, held up to her
      const double bx = R.hx + 2, by = R.hy - 19;
      Stem(cr, R.hx + 0.5, R.hy + 5, bx, by + 3);
      Leaf(cr, R.hx + 1, R.hy - 7, 7, -0.4);
      Leaf(cr, R.hx + 1.5, R.hy - 10, 6, -2.6);
      // the cup of green under the bloom, then the bloom and its furled petals
      Oval(cr, bx, by + 3, 3, 1.8);
      FillLine(cr, Hex(0x5cb84a), 0.6);
      cairo_move_to(cr, bx - 4.6, by - 1);
      cairo_curve_to(cr, bx - 5, by + 4, bx + 5, by + 4, bx + 4.6, by - 1);
      cairo_curve_to(cr, bx + 3, by - 6, bx - 3, by - 6, bx - 4.6, by - 1);
      cairo_close_path(cr);
      FillLine(cr, Hex(0xe0283b), 0.9);
      cairo_move_to(cr, bx - 2.6, by - 0.6);
      cairo_curve_to(cr, bx - 1, by + 2, bx + 2.2, by + 0.4, bx + 1.4, by - 2.2);
      cairo_curve_to(cr, bx + 0.4, by - 3.8, bx - 1.6, by - 3, bx - 0.8, by - 1.2);
      Set(cr, Hex(0x8a1020));
      cairo_set_line_width(cr, 0.7);
      cairo_stroke(cr);
      Oval(cr, bx - 2.2, by - 2.6, 1.0, 0.7);
      Set(cr, Hex(0xffffff, 0.6));
      cairo_fill(cr);
      break;
    }
    case 10: {  // her posy: white and blush flowers, ribbon tails
      cairo_move_to(cr, 35, 68);
      cairo_line_to(cr, 33, 77);
      cairo_move_to(cr, 35, 68);
      cairo_line_to(cr, 38, 76);
      Set(cr, Hex(0xff8fb1));
      cairo_set_line_width(cr, 1.3);
      cairo_stroke(cr);
      Leaf(cr, 35, 61, 8, -0.4);
      Leaf(cr, 35, 61, 8, -2.7);
      Flower(cr, 31.5, 59, 3.4, Hex(0xffffff), Hex(0xffd23f));
      Flower(cr, 38.5, 59, 3.4, Hex(0xffd1e0), Hex(0xffd23f));
      Flower(cr, 35, 55.5, 3.4, Hex(0xffffff), Hex(0xffd23f));
      break;
    }
    case 11: {  // the camera on its strap
      cairo_move_to(cr, 29, 47);
      cairo_line_to(cr, 29, 66);
      cairo_move_to(cr, 41, 47);
      cairo_line_to(cr, 41, 66);
      Set(cr, Hex(0x3e2723));
      cairo_set_line_width(cr, 1.0);
      cairo_stroke(cr);
      RoundRect(cr, 26, 64, 18, 11, 2);
      FillLine(cr, Hex(0x455a64), 1.0);
      Oval(cr, 36, 69.5, 4, 4);
      FillLine(cr, Hex(0x263238), 0.8);
      Oval(cr, 35, 68.5, 1.5, 1.5);
      Set(cr, Hex(0x9fdcff, 0.9));
      cairo_fill(cr);
      cairo_rectangle(cr, 27.5, 62, 4, 2.5);
      FillLine(cr, Hex(0x37474f), 0.6);
      break;
    }
    case 12: {  // the handbag
      cairo_move_to(cr, 31, 92);
      cairo_curve_to(cr, 31, 86, 39, 86, 39, 92);
      Set(cr, Hex(0x4e342e));
      cairo_set_line_width(cr, 1.3);
      cairo_stroke(cr);
      RoundRect(cr, 24, 91, 22, 15, 4);
      FillLine(cr, Hex(0x7e57c2), 1.0);
      cairo_move_to(cr, 24, 96);
      cairo_line_to(cr, 46, 96);
      Set(cr, Hex(0x5e35b1));
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      Oval(cr, 35, 96, 1.5, 1.5);
      FillLine(cr, Hex(0xffc93c), 0.5);
      break;
    }
    case 13:
      Balloon(cr, L.hx, L.hy - 2, 10, 7);
      break;
    case 15: {  // the take-away cup, its lid and its sleeve, steaming
      const double x = R.hx, y = R.hy - 2;
      cairo_move_to(cr, x - 4.2, y - 7);
      cairo_line_to(cr, x + 4.2, y - 7);
      cairo_line_to(cr, x + 3.2, y + 7);
      cairo_line_to(cr, x - 3.2, y + 7);
      cairo_close_path(cr);
      FillLine(cr, Hex(0xfff6e8), 0.9);
      cairo_move_to(cr, x - 4.0, y - 3);
      cairo_line_to(cr, x + 4.0, y - 3);
      cairo_line_to(cr, x + 3.6, y + 3);
      cairo_line_to(cr, x - 3.6, y + 3);
      cairo_close_path(cr);
      FillLine(cr, Hex(0xb07a4a), 0.7);
      RoundRect(cr, x - 5, y - 9.5, 10, 3, 1.2);
      FillLine(cr, Hex(0x5d4037), 0.7);
      for (int i = 0; i < 2; ++i) {
        const double sx = x - 1.5 + i * 3;
        cairo_move_to(cr, sx, y - 11);
        cairo_curve_to(cr, sx - 2, y - 13.5, sx + 2, y - 15, sx, y - 18);
      }
      Set(cr, Hex(0xffffff, 0.8));
      cairo_set_line_width(cr, 1.0);
      cairo_stroke(cr);
      break;
    }
    case 17:
      Phone(cr, 35, 66, 0, Hex(0xb388ff));
      break;
    default:
      break;
  }
}

// What lies over her hands and face: the watch, the veil's comb, hearts, sunglasses.
void PropOverHands(cairo_t* cr, const Look& l, int kind, const Intro& in) {
  (void)l;
  const ArmSpec& L = in.arm[0];
  switch (kind) {
    case 2:  // a thought: a flower, in a little cloud
      Oval(cr, 52, 19, 1.4, 1.4);
      FillLine(cr, Hex(0xffffff), 0.7);
      Oval(cr, 56, 13, 2.2, 2.2);
      FillLine(cr, Hex(0xffffff), 0.7);
      Oval(cr, 63, 3, 8, 7);
      FillLine(cr, Hex(0xffffff), 0.9);
      Flower(cr, 63, 3, 4, Hex(0xff8fb1), Hex(0xffd23f));
      break;
    case 7: {  // the wrist watch on the raised forearm, turned to her
      const double wx = L.hx - 0.28 * (L.hx - L.ex), wy = L.hy - 0.28 * (L.hy - L.ey);
      cairo_rectangle(cr, wx - 1.6, wy - 4.2, 3.2, 8.4);
      FillLine(cr, Hex(0x5d4037), 0.6);
      Oval(cr, wx, wy, 3.4, 3.4);
      FillLine(cr, Hex(0xffc93c), 0.8);
      Oval(cr, wx, wy, 2.4, 2.4);
      Set(cr, Hex(0xffffff));
      cairo_fill(cr);
      cairo_move_to(cr, wx, wy);
      cairo_line_to(cr, wx, wy - 1.9);
      cairo_move_to(cr, wx, wy);
      cairo_line_to(cr, wx + 1.4, wy + 0.5);
      Set(cr, Hex(0x3a1434));
      cairo_set_line_width(cr, 0.5);
      cairo_stroke(cr);
      // hurry lines
      for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 58, 14 + i * 5);
        cairo_line_to(cr, 64 + (i == 1 ? 3 : 0), 13 + i * 5);
      }
      Set(cr, Hex(0x5b2352, 0.55));
      cairo_set_line_width(cr, 1.1);
      cairo_stroke(cr);
      break;
    }
    case 10: {  // a flower comb in her hair and a heart of happiness
      Flower(cr, 24, 13, 3, Hex(0xffffff), Hex(0xffd1e0));
      Flower(cr, 29, 10, 2.5, Hex(0xffffff), Hex(0xffd1e0));
      Heart(cr, 58, 16, 1.3, Hex(0xff6f91));
      Heart(cr, 64, 6, 0.9, Hex(0xff6f91));
      break;
    }
    case 14:
      Heart(cr, 55, 30, 1.3, Hex(0xff3d7f));
      Heart(cr, 63, 20, 1.0, Hex(0xff6f91));
      Heart(cr, 67, 10, 0.7, Hex(0xff8fb1));
      break;
    case 15: {  // sunglasses
      for (int i = -1; i <= 1; i += 2) {
        RoundRect(cr, kCx + i * 5 - 4.3, 25.2, 8.6, 5.6, 2.2);
        FillLine(cr, Hex(0x1e1e24), 0.8);
        cairo_move_to(cr, kCx + i * 5 - 2.5, 26.8);
        cairo_line_to(cr, kCx + i * 5 - 0.5, 26.8);
        Set(cr, Hex(0xffffff, 0.6));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
      }
      cairo_move_to(cr, kCx - 0.8, 26.5);
      cairo_line_to(cr, kCx + 0.8, 26.5);
      Set(cr, Hex(0x1e1e24));
      cairo_set_line_width(cr, 1.0);
      cairo_stroke(cr);
      break;
    }
    case 16:  // sparkles of wanting
      for (int i = 0; i < 2; ++i) {
        double x = i ? 62 : 8, y = i ? 24 : 30;
        cairo_move_to(cr, x, y - 3.5);
        cairo_line_to(cr, x + 0.9, y - 0.9);
        cairo_line_to(cr, x + 3.5, y);
        cairo_line_to(cr, x + 0.9, y + 0.9);
        cairo_line_to(cr, x, y + 3.5);
        cairo_line_to(cr, x - 0.9, y + 0.9);
        cairo_line_to(cr, x - 3.5, y);
        cairo_line_to(cr, x - 0.9, y - 0.9);
        cairo_close_path(cr);
        FillLine(cr, Hex(0xffc93c), 0.6);
      }
      break;
    case 17: {  // a little heart message popping up from her phone
      RoundRect(cr, 52, 34, 14, 10, 4);
      FillLine(cr, Hex(0xffffff), 0.9);
      cairo_move_to(cr, 54, 43);
      cairo_line_to(cr, 51, 47);
      cairo_line_to(cr, 57, 43.5);
      Set(cr, Hex(0xffffff));
      cairo_fill(cr);
      Heart(cr, 59, 39.2, 0.8, Hex(0xff3d7f));
      break;
    }
    default:
      break;
  }
}

// The veil of the bride-to-be, behind her, down to her waist.
void Veil(cairo_t* cr) {
  cairo_move_to(cr, 22, 14);
  cairo_curve_to(cr, 10, 30, 8, 70, 11, 92);
  cairo_curve_to(cr, 25, 97, 45, 97, 59, 92);
  cairo_curve_to(cr, 62, 70, 60, 30, 48, 14);
  cairo_curve_to(cr, 40, 8, 30, 8, 22, 14);
  cairo_close_path(cr);
  Set(cr, Hex(0xffffff, 0.55));
  cairo_fill_preserve(cr);
  Set(cr, Hex(0xb39ddb, 0.8));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

}  // namespace

void DrawNewCustomer(Canvas& c, const Look& look, int kind) {
  cairo_t* cr = c.cr();
  const Intro in = IntroFor(kind);
  const double s = 2.2, footY = kNewCustH - 12;
  // the shadow stays on the floor, smaller under a hop
  FloorShadow(cr, kNewCustW / 2.0, footY, in.lift > 0 ? 44 : 60, in.lift > 0 ? 7 : 10, in.lift > 0 ? 0.18 : 0.25);
  cairo_save(cr);
  cairo_translate(cr, kNewCustW / 2.0, footY);
  cairo_scale(cr, s, s);
  cairo_translate(cr, -35, -166 - in.lift - (in.tiptoe ? 3.5 : 0));
  auto upper = [&] {
    cairo_save(cr);
    UpperBodyTransform(cr, in.pose);
  };
  upper();
  if (kind == 10) Veil(cr);
  for (int side = 0; side < 2; ++side)
    if (in.arm[side].behind) Sleeve(cr, look, side ? 1 : -1, in.arm[side]);
  cairo_restore(cr);
  DrawFigure(cr, look, in.pose);
  if (in.tiptoe) {
    // on her toes: the shoes stand up on their tips
    for (int side = -1; side <= 1; side += 2) {
      Oval(cr, kCx + side * 6, 166.5, 3.4, 4.8);
      FillLine(cr, look.shoes, 1.0);
    }
  }
  upper();
  Face(cr, look, in);
  // the sleeves, then what she holds, then the hands round it; folded arms lie one over the
  // other, each hand with its own sleeve
  const int order[2] = {in.rightFirst ? 1 : 0, in.rightFirst ? 0 : 1};
  for (int side : order) {
    const ArmSpec& a = in.arm[side];
    if (!a.behind) Sleeve(cr, look, side ? 1 : -1, a);
    if (in.rightFirst) Hand(cr, look, a);
  }
  PropUnderHands(cr, look, kind, in);
  if (!in.rightFirst)
    for (int side : order) Hand(cr, look, in.arm[side]);
  PropOverHands(cr, look, kind, in);
  cairo_restore(cr);
  cairo_restore(cr);
}

}  // namespace artgen::floor
