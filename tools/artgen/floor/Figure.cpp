#include "floor/Figure.h"

#include <algorithm>
#include <cmath>

namespace artgen::floor {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kCx = 35;
// Centre and radii of the head ellipse, which spans y 12.5 to 41.5. The hair, neck and face use
// plain numbers that fit these values, so changing them alone pulls the head apart.
constexpr double kHeadY = 27;
constexpr double kHeadRx = 13;
constexpr double kHeadRy = 14.5;

void SetRgba(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Uses up the current path. The stroke comes second and is centred on the edge, so half of the
// outline lies outside the shape.
void FillOutlined(cairo_t* cr, Rgba fill, double outline = 1.2) {
  SetRgba(cr, fill);
  cairo_fill_preserve(cr);
  SetRgba(cr, Outline(fill));
  cairo_set_line_width(cr, outline);
  cairo_stroke(cr);
}

// Adds a unit circle under a temporary scale and restores before anything is stroked, so the line
// keeps an even width on a flat ellipse. The path is not cleared, which lets callers gather
// several ellipses, and cairo_new_sub_path prevents a line from the previous point. Neither radius
// may be zero, as cairo cannot use such a scale.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

// A two-segment limb (upper and lower) with a joint, outlined, round ends.
void Limb2(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double w, Rgba c) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  SetRgba(cr, Outline(c));
  cairo_set_line_width(cr, w + 2.2);
  cairo_stroke_preserve(cr);
  SetRgba(cr, c);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

// Body widths that depend on the person. The first three are measured from the axis to one side,
// while legW is a full stroke width.
struct Frame {
  double sw, waist, hip;  // half widths
  double legW;
};

Frame BodyFrame(const Look& l) {
  Frame f;
  f.sw = (l.male ? 14.5 : 12.5) * l.build;
  f.waist = (l.male ? 11.5 : 9.0) * l.build;
  f.hip = (l.male ? 11.5 : 12.0) * l.build;
  f.legW = l.male ? 8.5 : 7.5;
  return f;
}

bool LongLegwear(const Look& l) {
  return l.legwear == Legwear::Trousers || l.legwear == Legwear::Jeans || l.legwear == Legwear::Overalls;
}

// With a skirt or dress the legs are bare and take the skin colour. A transparent skin is
// therefore how a caller asks Legs to draw nothing.
Rgba LegColour(const Look& l) { return LongLegwear(l) ? l.bottom : l.skin; }

// ---- the walk cycle -----------------------------------------------------------------------

// One leg in its cycle: z how far the foot is ahead of the hip (-1 behind .. 1 ahead),
// lift how far it is off the floor (0..1), heel how far the heel is raised (0..1).
struct LegGait {
  double z = 0, lift = 0, heel = 0;
};

double Smooth(double a, double b, double x) {
  double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

LegGait LegAt(double q) {
  q -= std::floor(q);
  if (q < 0.5) {
    // stance: planted at the front, the body passes over it, the heel peels off at the back
    double u = q / 0.5;
    return {1 - 2 * u, 0, Smooth(0.55, 1.0, u)};
  }
  // swing: toe off behind, lifted highest as it passes the other foot, reaching ahead
  double u = (q - 0.5) / 0.5;
  return {-std::cos(kPi * u), std::sin(kPi * u), 1 - Smooth(0.0, 0.35, u)};
}

struct Gait {
  bool on = false;
  LegGait leg[2];          // leg 0: the viewer's left (front, back) or the far leg (side)
  double arm[2] = {0, 0};  // arm swing forward (-1 back .. 1 forward), per side like the legs
  double bob = 0;          // drop of the body (down +)
  double sway = 0;         // sideways shift of the body toward the standing leg (front, back)
  double tilt = 0;         // turn of the upper body about the hips (radians, clockwise +)
};

constexpr double kBobDepth = 1.9;  // figure units from the highest to the middle

Gait GaitFor(const Pose& p) {
  Gait g;
  if (p.placed) {
    g.sway = p.hipX - kCx;
    g.bob = p.hipY - 98;
    g.tilt = p.lean;
    return g;
  }
  if (!p.stride || p.sitting) {
    // standing at work: the body may still shift and dip over the planted feet
    if (!p.sitting && p.view != View::Side && (p.bob != 0 || p.sway != 0 || p.turn != 0)) {
      g.bob = p.bob;
      g.sway = p.sway;
      g.tilt = p.sway * 0.012 + p.turn;
    }
    return g;
  }
  g.on = true;
  const double k = p.strideScale;
  for (int i = 0; i < 2; ++i) {
    double q = p.phase + (i ? 0.5 : 0);
    LegGait lg = LegAt(q);
    g.leg[i] = {lg.z * k, lg.lift * k, lg.heel * k};
    // each arm swings forward while the leg on its side goes back
    g.arm[i] = -std::cos(2 * kPi * q) * k;
  }
  g.bob = p.bob + (p.gaitBob ? WalkBob(p.phase) * k : 0);
  if (p.view == View::Side) {
    g.tilt = 0.065 * std::min(1.0, k);  // leaning into the walk
  } else {
    g.sway = p.sway + WalkSway(p.phase) * k;
    g.tilt = g.sway * 0.012;
  }
  return g;
}

// The knee of a two-part leg from the hip to the ankle, bending forward (+x).
void KneeFor(double hx, double hy, double ax, double ay, double l1, double l2, double& kx, double& ky) {
  double dx = ax - hx, dy = ay - hy, d = std::hypot(dx, dy);
  d = std::max(d, 1e-6);
  double ux = dx / d, uy = dy / d;
  double reach = std::min(d, l1 + l2 - 0.3);
  double c = std::clamp((l1 * l1 + reach * reach - l2 * l2) / (2 * l1 * reach), -1.0, 1.0);
  double a = std::acos(c);
  // turn the hip-to-ankle direction toward the front by a (y is down: a negative turn)
  double rx = ux * std::cos(-a) - uy * std::sin(-a), ry = ux * std::sin(-a) + uy * std::cos(-a);
  if (rx < ux) {  // take the forward of the two solutions
    rx = ux * std::cos(a) - uy * std::sin(a);
    ry = ux * std::sin(a) + uy * std::cos(a);
  }
  kx = hx + l1 * rx;
  ky = hy + l1 * ry;
}

// ---- hair -------------------------------------------------------------------------------

void HairBack(cairo_t* cr, const Look& l, View v) {
  double cx = v == View::Side ? kCx + 1 : kCx;
  switch (l.hair_style) {
    case Hair::LongStraight:
      cairo_new_path(cr);
      cairo_move_to(cr, cx - 15, 22);
      cairo_curve_to(cr, cx - 17, 45, cx - 18, 58, cx - 12, 64);
      cairo_line_to(cr, cx + 12, 64);
      cairo_curve_to(cr, cx + 18, 58, cx + 17, 45, cx + 15, 22);
      cairo_close_path(cr);
      FillOutlined(cr, l.hair);
      break;
    case Hair::Bob:
      cairo_new_path(cr);
      cairo_move_to(cr, cx - 15, 20);
      cairo_curve_to(cr, cx - 18, 36, cx - 17, 44, cx - 12, 46);
      cairo_line_to(cr, cx + 12, 46);
      cairo_curve_to(cr, cx + 17, 44, cx + 18, 36, cx + 15, 20);
      cairo_close_path(cr);
      FillOutlined(cr, l.hair);
      break;
    case Hair::Ponytail:
      if (v == View::Back) break;  // seen from behind it hangs down the middle (HairFront)
      if (v == View::Side) {
        Ellipse(cr, cx - 16, 34, 5, 13);
      } else {
        Ellipse(cr, cx + 15, 36, 4.5, 12);
      }
      FillOutlined(cr, l.hair);
      break;
    case Hair::Bun:
      Ellipse(cr, cx, 10, 8, 7);
      FillOutlined(cr, l.hair);
      break;
    case Hair::Pigtails:
      if (v != View::Side) {
        Ellipse(cr, cx - 18, 38, 5, 11);
        FillOutlined(cr, l.hair);
        Ellipse(cr, cx + 18, 38, 5, 11);
        FillOutlined(cr, l.hair);
      } else {
        Ellipse(cr, cx - 12, 40, 5, 11);
        FillOutlined(cr, l.hair);
      }
      break;
    case Hair::AfroPuff:
      Ellipse(cr, cx, 12, 14, 11);
      FillOutlined(cr, l.hair);
      break;
    case Hair::Curly:
      for (int i = 0; i < 9; ++i) {
        double a = kPi * (0.95 + i * 0.14);
        Ellipse(cr, cx + 16 * std::cos(a) * 1.0, 30 + 19 * std::sin(a) * 0.9 + (i % 2) * 2, 7, 7);
        FillOutlined(cr, l.hair, 1.0);
      }
      cairo_new_path(cr);
      cairo_move_to(cr, cx - 18, 30);
      cairo_curve_to(cr, cx - 20, 48, cx - 14, 52, cx - 8, 50);
      cairo_line_to(cr, cx + 8, 50);
      cairo_curve_to(cr, cx + 14, 52, cx + 20, 48, cx + 18, 30);
      cairo_close_path(cr);
      FillOutlined(cr, l.hair, 1.0);
      break;
    default:
      break;
  }
}

// The hair over the top of the head. Back view covers the whole head.
// The outline of the hair seen from behind: over the crown and down the back of the head to
// the nape (y `nape`), `hem` half wide there; `straight` ends it in a level cut (a bob).
void BackHairPath(cairo_t* cr, double grow, double nape, double hem, bool straight) {
  const double rx = kHeadRx + grow, top = kHeadY - kHeadRy - grow;
  cairo_new_path(cr);
  cairo_move_to(cr, kCx - hem, nape);
  cairo_curve_to(cr, kCx - rx - 0.5, nape - 6, kCx - rx, top + 10, kCx - rx + 3, top + 5);
  cairo_curve_to(cr, kCx - 6, top - 1.5, kCx + 6, top - 1.5, kCx + rx - 3, top + 5);
  cairo_curve_to(cr, kCx + rx, top + 10, kCx + rx + 0.5, nape - 6, kCx + hem, nape);
  if (straight) {
    cairo_line_to(cr, kCx - hem, nape);
  } else {
    // the hairline at the nape dips to a soft point in the middle
    cairo_curve_to(cr, kCx + hem * 0.5, nape + 1.2, kCx + 2.5, nape + 3.2, kCx, nape + 3.4);
    cairo_curve_to(cr, kCx - 2.5, nape + 3.2, kCx - hem * 0.5, nape + 1.2, kCx - hem, nape);
  }
  cairo_close_path(cr);
}

// Light and strands on a hair shape (the current path is its outline): a soft sheen up on the
// left, and a few strands running from the crown down to the ends.
void HairSheen(cairo_t* cr, const Look& l, double crownX, double crownY, double endY, double spread) {
  cairo_save(cr);
  cairo_clip(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(kCx - 5, 15, 1, kCx - 3, 18, 14);
  const bool dark = l.hair.r + l.hair.g + l.hair.b < 0.6;
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, dark ? 0.3 : 0.26);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // strands: a dark one and a light one beside it, fanning out from the crown
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = -2; i <= 2; ++i) {
    const double ex = kCx + i * spread, bend = i * 2.5;
    for (int k = 0; k < 2; ++k) {
      Rgba c = k == 0 ? WithAlpha(Shade(l.hair, -0.45), 0.5) : WithAlpha(Shade(l.hair, dark ? 0.5 : 0.35), 0.45);
      SetRgba(cr, c);
      cairo_set_line_width(cr, k == 0 ? 0.9 : 0.7);
      double off = k == 0 ? 0 : 1.3;
      cairo_move_to(cr, crownX + i * 1.2 + off, crownY + 2);
      cairo_curve_to(cr, crownX + bend + off, crownY + 8, ex + off - bend * 0.3, endY - 8, ex + off, endY);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

// The head seen from behind: the ears at the sides, the hair over the back of the head in its
// style with its sheen and strands, the neck showing below the nape.
void HairFromBehind(cairo_t* cr, const Look& l) {
  const Hair h = l.hair_style;
  const bool shortHair = h == Hair::ShortMale || h == Hair::SidePart || h == Hair::Quiff || h == Hair::Spiky ||
                         h == Hair::Shaved || h == Hair::Grey || h == Hair::Cap;
  if (shortHair || h == Hair::Bun || h == Hair::Ponytail || h == Hair::AfroPuff) {
    for (int side : {-1, 1}) Blob(cr, kCx + side * 13.2, 29.5, 2.4, 3.6, l.skin, 1.0);
  }
  const double crownX = kCx + 1.5, crownY = 14;
  switch (h) {
    case Hair::Bob:
      BackHairPath(cr, 2.5, 44, 15.5, true);
      FillOutlined(cr, l.hair);
      BackHairPath(cr, 2.5, 44, 15.5, true);
      HairSheen(cr, l, crownX, crownY, 45, 5.5);
      break;
    case Hair::LongStraight:
    case Hair::Pigtails:
    case Hair::Curly: {
      const bool longHair = h == Hair::LongStraight;
      const double nape = longHair ? 62 : h == Hair::Curly ? 46 : 38;
      const double hem = longHair ? 13 : h == Hair::Curly ? 15 : 9;
      BackHairPath(cr, h == Hair::Curly ? 3.5 : 1.5, nape, hem, longHair);
      FillOutlined(cr, l.hair);
      if (h == Hair::Curly) {
        for (int i = 0; i < 5; ++i) Blob(cr, kCx - 12 + i * 6, nape - 1 + (i % 2) * 2, 4.2, 4, l.hair, 1.0);
      }
      BackHairPath(cr, h == Hair::Curly ? 3.5 : 1.5, nape, hem, longHair);
      HairSheen(cr, l, crownX, crownY, nape, longHair ? 5 : 4.5);
      if (h == Hair::Pigtails) {
        // the parting down the middle
        SetRgba(cr, WithAlpha(l.skin, 0.9));
        cairo_set_line_width(cr, 1.1);
        cairo_move_to(cr, kCx, 13.5);
        cairo_line_to(cr, kCx, 37);
        cairo_stroke(cr);
        for (int side : {-1, 1}) {
          Ellipse(cr, kCx + side * 16, 30, 2.5, 2.5);
          FillOutlined(cr, l.accent, 0.8);
        }
      }
      break;
    }
    default: {
      // short, pulled-back or tied hair: the nape shows under it
      const double grow = h == Hair::Shaved ? 0.4 : h == Hair::Quiff ? 2 : 1.5;
      const double nape = h == Hair::Shaved ? 36 : shortHair ? 38 : 37;
      Rgba hair = h == Hair::Shaved ? Mix(l.hair, l.skin, 0.35) : l.hair;
      Look tinted = l;
      tinted.hair = hair;
      BackHairPath(cr, grow, nape, 10.5, false);
      FillOutlined(cr, hair, h == Hair::Shaved ? 0.8 : 1.2);
      if (h == Hair::Spiky) {
        cairo_new_path(cr);
        for (int i = 0; i < 5; ++i) {
          double x = kCx - 10 + i * 5;
          cairo_move_to(cr, x - 3, 16 - std::abs(i - 2) * 0.5 + 4);
          cairo_line_to(cr, x, 5 + std::abs(i - 2) * 1.5);
          cairo_line_to(cr, x + 3, 16 - std::abs(i - 2) * 0.5 + 4);
        }
        FillOutlined(cr, hair);
      }
      BackHairPath(cr, grow, nape, 10.5, false);
      HairSheen(cr, tinted, crownX, crownY, nape + 2, h == Hair::Shaved ? 3 : 4);
      // the whorl at the crown
      if (shortHair && h != Hair::Cap) {
        cairo_new_path(cr);
        cairo_arc(cr, crownX, crownY + 1, 2.2, 0.3, 5.2);
        SetRgba(cr, WithAlpha(Shade(hair, -0.45), 0.5));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
      }
      if (h == Hair::Cap) {
        cairo_new_path(cr);
        Ellipse(cr, kCx, 18, 14.5, 9.5);
        FillOutlined(cr, l.accent);
        cairo_new_path(cr);
        cairo_rectangle(cr, kCx - 4, 24, 8, 3);  // the strap at the back
        FillOutlined(cr, Shade(l.accent, -0.15), 0.8);
      }
      if (h == Hair::Bun) {
        // the hair drawn up into a bun at the back of the crown, wrapped by a band
        Blob(cr, kCx, 16, 8, 7.2, l.hair);
        Ellipse(cr, kCx, 16, 8, 7.2);
        HairSheen(cr, l, kCx - 1, 10, 22, 2.5);
        cairo_new_path(cr);
        cairo_arc(cr, kCx, 16, 5, 0.6, 2.5);
        SetRgba(cr, WithAlpha(Shade(l.hair, -0.45), 0.55));
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
      }
      if (h == Hair::AfroPuff) {
        Blob(cr, kCx, 11, 13, 9.5, l.hair);
        Ellipse(cr, kCx, 11, 13, 9.5);
        HairSheen(cr, l, kCx - 1, 4, 18, 3);
        cairo_new_path(cr);
        cairo_rectangle(cr, kCx - 7, 18.5, 14, 2.6);
        FillOutlined(cr, l.accent, 0.8);
      }
      if (h == Hair::Ponytail) {
        // the tie, and the tail hanging down the back
        cairo_new_path(cr);
        cairo_move_to(cr, kCx - 4, 31);
        cairo_curve_to(cr, kCx - 7, 42, kCx - 5, 52, kCx - 1, 58);
        cairo_curve_to(cr, kCx + 1, 54, kCx + 5, 44, kCx + 4, 31);
        cairo_close_path(cr);
        FillOutlined(cr, l.hair);
        cairo_move_to(cr, kCx - 4, 31);
        cairo_curve_to(cr, kCx - 7, 42, kCx - 5, 52, kCx - 1, 58);
        cairo_curve_to(cr, kCx + 1, 54, kCx + 5, 44, kCx + 4, 31);
        cairo_close_path(cr);
        HairSheen(cr, l, kCx, 31, 58, 1.2);
        Blob(cr, kCx, 31, 4.2, 2.2, Hex(0xff7aa8), 0.8);
      }
      break;
    }
  }
}

void HairFront(cairo_t* cr, const Look& l, View v) {
  if (v == View::Back) {
    HairFromBehind(cr, l);
    return;
  }
  double cx = v == View::Side ? kCx + 2 : kCx;
  double top = 11.5;
  cairo_new_path(cr);
  if (v == View::Side && l.hair_style != Hair::Cap && l.hair_style != Hair::Spiky) {
    // profile: the hair covers the top and the back of the head, the face stays clear
    bool shortHair = l.male || l.hair_style == Hair::Bun || l.hair_style == Hair::AfroPuff;
    cairo_save(cr);
    // the hairline runs from the forehead back over the temple and behind the ear, so the
    // profile shows a whole cheek, the ear and the jaw
    cairo_move_to(cr, cx - 22, -4);
    cairo_line_to(cr, cx + 18, -4);
    cairo_line_to(cr, cx + 15, 15);
    cairo_curve_to(cr, cx + 10, 16, cx + 5, 17, cx + 2, 20);
    cairo_curve_to(cr, cx, 22, cx - 1, 24, cx - 1.5, 25);
    cairo_line_to(cr, cx - 6, 25.5);
    cairo_line_to(cr, cx - 6.5, shortHair ? 34 : 44);
    cairo_line_to(cr, cx - 22, shortHair ? 34 : 44);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    double grow = l.hair_style == Hair::Shaved ? 0.3 : (l.hair_style == Hair::Curly ? 3 : 1.5);
    Ellipse(cr, cx - 0.5, kHeadY - 1, kHeadRx + grow, kHeadRy + grow * 0.6);
    FillOutlined(cr, l.hair);
    cairo_restore(cr);
    if (l.hair_style == Hair::AfroPuff || l.hair_style == Hair::Bun) {
      Ellipse(cr, cx - 3, l.hair_style == Hair::Bun ? 10 : 12, l.hair_style == Hair::Bun ? 7 : 12,
              l.hair_style == Hair::Bun ? 6.5 : 10);
      FillOutlined(cr, l.hair);
    }
    if (l.hair_style == Hair::LongStraight && l.accent.a > 0) {
      cairo_new_path(cr);
      cairo_arc(cr, cx, 26, 14.5, kPi * 1.05, kPi * 1.62);
      SetRgba(cr, l.accent);
      cairo_set_line_width(cr, 2.4);
      cairo_stroke(cr);
    }
    return;
  }
  switch (l.hair_style) {
    case Hair::Shaved:
      // a close crop: a thin cap
      cairo_move_to(cr, cx - 13, 22);
      cairo_curve_to(cr, cx - 13, 9, cx + 13, 9, cx + 13, 22);
      cairo_curve_to(cr, cx + 6, 16, cx - 6, 16, cx - 13, 22);
      FillOutlined(cr, l.hair, 0.8);
      return;
    case Hair::Spiky: {
      cairo_move_to(cr, cx - 14, 25);
      double xs[] = {-14, -11, -8, -4, 0, 4, 8, 11, 14};
      for (int i = 0; i < 9; ++i) {
        double y = (i % 2 == 0) ? 14 : 4 + std::abs(i - 4) * 0.8;
        cairo_line_to(cr, cx + xs[i], y);
      }
      cairo_line_to(cr, cx + 14, 25);
      cairo_curve_to(cr, cx + 8, 18, cx - 8, 18, cx - 14, 25);
      FillOutlined(cr, l.hair);
      return;
    }
    case Hair::Quiff:
      cairo_move_to(cr, cx - 14, 25);
      cairo_curve_to(cr, cx - 15, 10, cx - 4, 2, cx + 8, 5);
      cairo_curve_to(cr, cx + 16, 8, cx + 15, 16, cx + 14, 25);
      cairo_curve_to(cr, cx + 6, 16, cx - 8, 18, cx - 14, 25);
      FillOutlined(cr, l.hair);
      return;
    case Hair::Cap:
      cairo_move_to(cr, cx - 14, 24);
      cairo_curve_to(cr, cx - 14, 6, cx + 14, 6, cx + 14, 24);
      cairo_close_path(cr);
      FillOutlined(cr, l.hair);
      cairo_new_path(cr);
      cairo_move_to(cr, cx - 14.5, 20);
      cairo_curve_to(cr, cx - 14, 4, cx + 14, 4, cx + 14.5, 20);
      cairo_close_path(cr);
      FillOutlined(cr, l.accent);
      cairo_new_path(cr);
      if (v == View::Side) {
        Ellipse(cr, cx + 16, 19.5, 9, 2.5);
      } else {
        Ellipse(cr, cx, 20, 15, 3.2);
      }
      FillOutlined(cr, Shade(l.accent, -0.15));
      return;
    case Hair::Grey:
      cairo_move_to(cr, cx - 14, 27);
      cairo_curve_to(cr, cx - 15, 12, cx - 6, 9, cx, 10);
      cairo_curve_to(cr, cx + 6, 9, cx + 15, 12, cx + 14, 27);
      cairo_curve_to(cr, cx + 12, 19, cx + 9, 15, cx + 5, 15);
      cairo_curve_to(cr, cx + 2, 13, cx - 2, 13, cx - 5, 15);
      cairo_curve_to(cr, cx - 9, 15, cx - 12, 19, cx - 14, 27);
      FillOutlined(cr, l.hair);
      return;
    case Hair::ShortMale:
    case Hair::SidePart:
      cairo_move_to(cr, cx - 14, 27);
      cairo_curve_to(cr, cx - 16, 8, cx + 16, 6, cx + 14, 26);
      cairo_curve_to(cr, cx + 10, 17, cx + 2, 16, cx - 4, 18);
      cairo_curve_to(cr, cx - 8, 19, cx - 11, 21, cx - 14, 27);
      FillOutlined(cr, l.hair);
      if (l.hair_style == Hair::SidePart) {
        cairo_move_to(cr, cx - 6, 11);
        cairo_curve_to(cr, cx - 3, 14, cx + 4, 14, cx + 10, 16);
        SetRgba(cr, Outline(l.hair));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
      }
      return;
    case Hair::Curly:
      for (int i = 0; i < 6; ++i) {
        Ellipse(cr, cx - 11 + i * 4.4, 14 + (i % 2) * 3 - (i > 1 && i < 4 ? 2 : 0), 5.5, 5.5);
        FillOutlined(cr, l.hair, 0.9);
      }
      return;
    case Hair::AfroPuff:
      cairo_move_to(cr, cx - 13.5, 25);
      cairo_curve_to(cr, cx - 14, 12, cx + 14, 12, cx + 13.5, 25);
      cairo_curve_to(cr, cx + 7, 19, cx - 7, 19, cx - 13.5, 25);
      FillOutlined(cr, l.hair);
      cairo_new_path(cr);
      cairo_rectangle(cr, cx - 6, 17.5, 12, 3);
      FillOutlined(cr, l.accent, 0.8);
      return;
    case Hair::Bob:
      // straight fringe
      cairo_move_to(cr, cx - 15, 30);
      cairo_curve_to(cr, cx - 17, 7, cx + 17, 7, cx + 15, 30);
      cairo_line_to(cr, cx + 13, 21);
      cairo_line_to(cr, cx - 13, 21);
      cairo_close_path(cr);
      FillOutlined(cr, l.hair);
      return;
    default:
      // side-swept fringe for the long styles
      cairo_move_to(cr, cx - 14.5, 32);
      cairo_curve_to(cr, cx - 17, top - 3, cx + 17, top - 4, cx + 14.5, 32);
      cairo_curve_to(cr, cx + 12, 22, cx + 8, 19, cx + 2, 20);
      cairo_curve_to(cr, cx - 4, 21, cx - 9, 18, cx - 11, 23);
      cairo_curve_to(cr, cx - 12.5, 26, cx - 13.5, 28, cx - 14.5, 32);
      FillOutlined(cr, l.hair);
      if (l.hair_style == Hair::Pigtails) {
        for (int s : {-1, 1}) {
          Ellipse(cr, cx + s * 16, 28, 2.5, 2.5);
          FillOutlined(cr, l.accent, 0.8);
        }
      }
      if (l.hair_style == Hair::LongStraight && l.accent.a > 0) {
        // a hair band
        cairo_new_path(cr);
        cairo_arc(cr, cx, 26, 15, kPi * 1.12, kPi * 1.88);
        SetRgba(cr, l.accent);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
      }
      return;
  }
}

// ---- body ---------------------------------------------------------------------------------

void Shoe(cairo_t* cr, double x, double y, Rgba c, bool side, double angle = 0, double scale = 1) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, scale, scale);
  if (side)
    Ellipse(cr, 3, 0, 6.5, 3.2);
  else
    Ellipse(cr, 0, 0, 5, 3.4);
  cairo_restore(cr);
  FillOutlined(cr, c, 1.0);
}

// The sole of a shoe seen from behind as the heel comes up.
void Sole(cairo_t* cr, double x, double y, Rgba shoes, double amount) {
  if (amount < 0.15) return;
  Ellipse(cr, x, y + 1.2, 4.4, 1.2 + 1.3 * amount);
  FillOutlined(cr, Shade(shoes, -0.35), 0.8);
}

struct LegPts {
  double hx, hy, kx, ky, ax, ay;
};

// One leg sitting, seen from the front. The thigh runs toward us, so it shows short and
// wide from the hip to a round knee, its top in the light and its underside in shadow; the
// shin hangs from the knee to a foot flat on the floor, the toe pointing at us.
void SeatedLeg(cairo_t* cr, const Look& l, const Frame& f, double side, double w) {
  Rgba legc = LegColour(l);
  const double kx = kCx + side * 10, ky = 106;  // knee: the knees apart over the seat
  const double ax = kCx + side * 7, ay = 137;   // ankle: the shins hang straight down
  const double half = w / 2 + 3.4;              // half width of the thigh at the knee
  // the shade under the lap, where the seat is: across the lap and between the shins
  if (side < 0) {
    cairo_new_path(cr);
    Ellipse(cr, kCx, ky + 6, f.hip + 8, 7);
    Ellipse(cr, kCx, ky + 14, 9, 13);
    SetRgba(cr, Hex(0x2a1a24, 0.24));
    cairo_fill(cr);
  }
  // shin first: the knee and thigh overlap its top
  Limb2(cr, kx, ky + 2, (kx + ax) / 2 + side * 0.6, (ky + ay) / 2, ax, ay, w - 1, legc);
  // the shin's top lies in the shadow of the lap (and of a skirt's hem)
  cairo_save(cr);
  cairo_rectangle(cr, kx - half - 2, ky, 2 * half + 4, 14);
  cairo_clip(cr);
  Ellipse(cr, kx, ky + 4, half + 0.5, 6);
  SetRgba(cr, Hex(0x2a1a24, 0.4));
  cairo_fill(cr);
  cairo_restore(cr);
  // the thigh, foreshortened as it comes toward us: wide at the hip, a round knee in front
  const double outer = kCx + side * (f.hip + 3), inner = kCx + side * 0.6;
  cairo_new_path(cr);
  cairo_move_to(cr, inner, 93);
  cairo_line_to(cr, outer, 93);
  cairo_curve_to(cr, outer + side * 1.2, 99, kx + side * (half + 1), ky - 5, kx + side * half, ky);
  cairo_curve_to(cr, kx + side * half, ky + 5.5, kx - side * half, ky + 5.5, kx - side * half, ky);
  cairo_curve_to(cr, kx - side * half, ky - 5, inner, 101, inner, 93);
  cairo_close_path(cr);
  FillOutlined(cr, legc, 1.0);
  // light on the top of the thigh, the knee cap catching it last
  Ellipse(cr, kx - side * 0.6, ky - 3.5, half * 0.7, 3.8);
  SetRgba(cr, Hex(0xffffff, 0.26));
  cairo_fill(cr);
  // the foot seen end-on, flat on the floor, the toe toward us
  cairo_new_path(cr);
  Ellipse(cr, ax + side * 0.5, ay + 3.8, 5.6, 3.6);
  FillOutlined(cr, l.shoes, 1.0);
  Ellipse(cr, ax + side * 0.5 - 0.8, ay + 2.8, 3.0, 1.2);
  SetRgba(cr, Hex(0xffffff, 0.24));
  cairo_fill(cr);
}

// A boot's shaft up the shin from the ankle, over the leg, with a lighter band at its top.
void BootShaft(cairo_t* cr, const Look& l, double ax, double ay, double kx, double ky, double w, bool far) {
  if (!l.boots) return;
  double dx = kx - ax, dy = ky - ay, d = std::max(1e-6, std::hypot(dx, dy));
  const double ux = dx / d, uy = dy / d, nx = -uy, ny = ux;
  const double len = std::min(10.0, d * 0.45), h = w / 2 + 0.8;
  Rgba c = far ? Shade(l.shoes, -0.15) : l.shoes;
  auto quad = [&](double from, double to, double half) {
    cairo_new_path(cr);
    cairo_move_to(cr, ax + ux * from + nx * half, ay + uy * from + ny * half);
    cairo_line_to(cr, ax + ux * to + nx * half, ay + uy * to + ny * half);
    cairo_line_to(cr, ax + ux * to - nx * half, ay + uy * to - ny * half);
    cairo_line_to(cr, ax + ux * from - nx * half, ay + uy * from - ny * half);
    cairo_close_path(cr);
  };
  quad(-1, len, h);
  FillOutlined(cr, c, 1.0);
  quad(len - 2.2, len, h + 0.4);
  FillOutlined(cr, Shade(c, 0.2), 0.8);
}

// The knee of a folded leg: of the two places, the one further forward (knees bend forward).
void HighKnee(double hx, double hy, double ax, double ay, double l1, double l2, double& kx, double& ky) {
  double dx = ax - hx, dy = ay - hy, d = std::max(1e-6, std::hypot(dx, dy));
  double reach = std::min(d, l1 + l2 - 0.3);
  double c = std::clamp((l1 * l1 + reach * reach - l2 * l2) / (2 * l1 * reach), -1.0, 1.0), a = std::acos(c);
  double ux = dx / d, uy = dy / d;
  double r1x = ux * std::cos(a) - uy * std::sin(a), r1y = ux * std::sin(a) + uy * std::cos(a);
  double r2x = ux * std::cos(-a) - uy * std::sin(-a), r2y = ux * std::sin(-a) + uy * std::cos(-a);
  bool first = r1x > r2x;
  kx = hx + l1 * (first ? r1x : r2x);
  ky = hy + l1 * (first ? r1y : r2y);
}

void PlacedLegs(cairo_t* cr, const Look& l, const Pose& p, double w) {
  Rgba legc = LegColour(l);
  const double hx = p.hipX, hy = p.hipY;
  // the far leg first, darker
  {
    Rgba c = Shade(legc, -0.12), shoes = Shade(l.shoes, -0.15);
    if (p.farKneel) {
      const double kx = p.farKneeX, ky = 159.5;
      const double ax = kx - 27, ay = 158.5;
      Limb2(cr, hx, hy, kx, ky, ax, ay, w, c);
      BootShaft(cr, l, ax, ay, kx, ky, w, true);
      // the toes on the ground behind, the sole turned up
      Shoe(cr, ax - 1.5, ay + 2.5, shoes, true, 2.35);
    } else {
      const double ax = p.farFootX, ay = p.farFootY - 2.5 * p.farHeel;
      double kx, ky;
      HighKnee(hx, hy, ax, ay, 33, 31, kx, ky);
      Limb2(cr, hx, hy, kx, ky, ax, ay, w, c);
      BootShaft(cr, l, ax, ay, kx, ky, w, true);
      Shoe(cr, ax + 1, ay + 2, shoes, true, 0.55 * p.farHeel);
    }
  }
  const double ax = p.nearFootX, ay = p.nearFootY;
  double kx, ky;
  HighKnee(hx, hy, ax, ay, 33, 31, kx, ky);
  Limb2(cr, hx, hy, kx, ky, ax, ay, w, legc);
  BootShaft(cr, l, ax, ay, kx, ky, w, false);
  Shoe(cr, ax + 1, ay + 2, l.shoes, true);
}

void Legs(cairo_t* cr, const Look& l, const Pose& p, const Frame& f, const Gait& g) {
  Rgba legc = LegColour(l);
  if (legc.a <= 0.01) return;  // a puppet's skirt piece: its legs are separate pictures
  double w = LongLegwear(l) ? f.legW + 1.5 : f.legW - 1;
  if (p.view == View::Side && p.placed) {
    PlacedLegs(cr, l, p, w);
    return;
  }
  if (p.view == View::Side) {
    // stride: each leg swings about the hip
    double s = p.stride ? std::sin(2 * kPi * p.phase) : 0;
    if (p.sitting && p.kneel) {
      // the far leg kneels with its shin on the ground, the near one is bent upright
      Limb2(cr, kCx, 98, kCx + 10, 130, kCx - 16, 134, w, Shade(legc, -0.12));
      Shoe(cr, kCx - 20, 134, Shade(l.shoes, -0.15), true);
      Limb2(cr, kCx, 98, kCx + 22, 106, kCx + 20, 134, w, legc);
      Shoe(cr, kCx + 21, 136, l.shoes, true);
      return;
    }
    if (p.sitting) {
      Limb2(cr, kCx, 98, kCx + 20, 100, kCx + 20, 138, w, legc);
      Shoe(cr, kCx + 21, 140, l.shoes, true);
      return;
    }
    if (g.on) {
      // planted feet: the ankle walks the floor line, the knee follows from the hip
      const double hx = kCx, hy = 98 + g.bob;
      for (int leg = 0; leg < 2; ++leg) {  // leg 0, the far one, first
        const LegGait& lg = g.leg[leg];
        double ax = kCx + 1 + 18 * lg.z, ay = 160.5 - 9 * lg.lift - 2.5 * lg.heel;
        double kx, ky;
        KneeFor(hx, hy, ax, ay, 33, 31, kx, ky);
        Rgba c = leg == 0 ? Shade(legc, -0.12) : legc;
        Limb2(cr, hx, hy, kx, ky, ax, ay, w, c);
        // the toe points down as the heel peels off and comes up as the foot reaches ahead
        double toe = 0.55 * lg.heel - 0.25 * Smooth(0.3, 0.9, lg.z) * (1 - lg.lift);
        Shoe(cr, ax + 1, ay + 2, leg == 0 ? Shade(l.shoes, -0.15) : l.shoes, true, toe);
      }
      return;
    }
    for (int leg = 0; leg < 2; ++leg) {
      double a = (leg == 0 ? -s : s) * 0.42;  // leg 0 drawn first (far leg)
      double bend = std::max(0.0, std::cos(2 * kPi * p.phase + (leg ? 0 : kPi))) * 0.35;
      double kx = kCx + 34 * std::sin(a), ky = 98 + 34 * std::cos(a);
      double a2 = a - bend;
      double ax = kx + 32 * std::sin(a2), ay = ky + 32 * std::cos(a2);
      Rgba c = leg == 0 ? Shade(legc, -0.12) : legc;
      Limb2(cr, kCx, 98, kx, ky, ax, ay, w, c);
      Shoe(cr, ax + 1, ay + 2, leg == 0 ? Shade(l.shoes, -0.15) : l.shoes, true);
    }
    return;
  }
  for (int side : {-1, 1}) {
    double hx = kCx + side * 6, hy = 96;
    if (p.sitting) {
      SeatedLeg(cr, l, f, side, w);
      continue;
    }
    // the feet stay put while the hips shift or dip over them
    const double fx = hx + side * p.stance, up = p.footLift[side < 0 ? 0 : 1];
    Limb2(cr, hx + g.sway, hy + g.bob,
          fx + side * 0.5 - side * p.stance * 0.5 + g.sway * 0.5 + side * up * 0.3, 130 + g.bob * 0.6 - up * 0.25,
          fx, 160 - up, w, legc);
    Shoe(cr, fx, 163.5 - up, l.shoes, false);
  }
}

// Front and back view legs in the walk cycle: the foot nearer to us lands lower on the
// screen and is drawn last; a lifted leg foreshortens its thigh and shin.
void WalkLegs(cairo_t* cr, const Look& l, const Pose& p, const Frame& f, const Gait& g) {
  Rgba legc = LegColour(l);
  if (legc.a <= 0.01) return;
  double w = LongLegwear(l) ? f.legW + 1.5 : f.legW - 1;
  const double toward = p.view == View::Front ? 1 : -1;  // + when ahead means nearer to us
  int order[2] = {0, 1};
  if (g.leg[0].z * toward > g.leg[1].z * toward) std::swap(order[0], order[1]);
  for (int i : order) {
    const LegGait& lg = g.leg[i];
    const double side = i == 0 ? -1 : 1;
    const double near = lg.z * toward;  // -1 far .. 1 near
    const double hx = kCx + side * 6 + g.sway, hy = 96 + g.bob;
    const double ky = hy + 34 - 7 * lg.lift + 1.2 * near;
    const double ay = ky + 30 - 3 * lg.lift + 2.0 * near - 1.5 * lg.heel;
    // a lifted leg bends: the knee comes out and forward, the shin folds back under it
    const double ax = kCx + side * (5.5 - 1.2 * lg.lift), kx = (hx + ax) / 2 + side * (0.8 + 2.2 * lg.lift);
    Rgba c = near < -0.2 ? Shade(legc, -0.06) : legc;
    const bool folded = lg.lift > 0.25;
    auto shoe = [&] {
      if (p.view == View::Back) {
        Shoe(cr, ax, ay + 3.5, l.shoes, false, 0, 1 + 0.05 * near);
        Sole(cr, ax, ay + 3.5, l.shoes, std::max(lg.heel, lg.lift));
      } else {
        // a foot coming at us shows its toe cap rounder, a lifted one tips down behind the shin
        Shoe(cr, ax, ay + 3.5, l.shoes, false, 0, 1 + 0.07 * near - 0.12 * lg.lift);
      }
    };
    if (folded && p.view == View::Front) shoe();
    Limb2(cr, hx, hy, kx, ky, ax, ay, w, c);
    if (!(folded && p.view == View::Front)) shoe();
    if (folded && p.view == View::Front) {
      // the knee cap, nearer to us than the rest of the leg
      Ellipse(cr, kx, ky, w / 2 + 0.9 * lg.lift, w / 2 + 0.5 * lg.lift);
      FillOutlined(cr, c, 0.9);
    }
  }
}

// Leaves the outline of the top as the current path. The profile uses fixed widths, so build and
// sex change the torso from the front and back but not from the side.
void TorsoPath(cairo_t* cr, const Frame& f, View v, double bottom) {
  cairo_new_path(cr);
  if (v == View::Side) {
    cairo_move_to(cr, kCx - 3, 45);
    cairo_curve_to(cr, kCx - 10, 46, kCx - 10, 52, kCx - 9, 60);
    cairo_line_to(cr, kCx - 8, 84);
    cairo_line_to(cr, kCx - 9, bottom);
    cairo_line_to(cr, kCx + 9, bottom);
    cairo_line_to(cr, kCx + 8, 84);
    cairo_curve_to(cr, kCx + 10, 70, kCx + 10, 56, kCx + 7, 48);
    cairo_curve_to(cr, kCx + 5, 46, kCx + 3, 45, kCx - 3, 45);
    cairo_close_path(cr);
    return;
  }
  cairo_move_to(cr, kCx - 4, 45);
  cairo_curve_to(cr, kCx - f.sw + 2, 46, kCx - f.sw, 47, kCx - f.sw, 53);
  cairo_line_to(cr, kCx - f.waist, 84);
  cairo_line_to(cr, kCx - f.hip, bottom);
  cairo_line_to(cr, kCx + f.hip, bottom);
  cairo_line_to(cr, kCx + f.waist, 84);
  cairo_line_to(cr, kCx + f.sw, 53);
  cairo_curve_to(cr, kCx + f.sw, 47, kCx + f.sw - 2, 46, kCx + 4, 45);
  cairo_close_path(cr);
}

void Torso(cairo_t* cr, const Look& l, const Pose& p, const Frame& f) {
  bool dress = l.legwear == Legwear::Dress;
  // skirt or dress hem
  if (l.legwear == Legwear::Skirt || dress) {
    Rgba c = dress ? l.top : l.bottom;
    cairo_new_path(cr);
    if (p.view == View::Side) {
      if (p.sitting) {
        cairo_move_to(cr, kCx - 9, 84);
        cairo_line_to(cr, kCx - 10, 104);
        cairo_line_to(cr, kCx + 24, 106);
        cairo_line_to(cr, kCx + 22, 96);
        cairo_line_to(cr, kCx + 8, 84);
      } else {
        double flare = p.stride ? 2 * std::sin(2 * kPi * p.phase) : 0;
        cairo_move_to(cr, kCx - 8, 84);
        cairo_line_to(cr, kCx - 14 - flare, 126);
        cairo_curve_to(cr, kCx - 4, 129, kCx + 6, 129, kCx + 15 + flare, 125);
        cairo_line_to(cr, kCx + 8, 84);
      }
    } else if (p.sitting) {
      // the skirt spreads over the lap and drapes over the knees, dipping between them
      cairo_move_to(cr, kCx - f.waist, 84);
      cairo_curve_to(cr, kCx - f.hip - 4, 89, kCx - f.hip - 8, 97, kCx - f.hip - 7.5, 108);
      cairo_curve_to(cr, kCx - 16, 113, kCx - 5, 112.5, kCx, 110);
      cairo_curve_to(cr, kCx + 5, 112.5, kCx + 16, 113, kCx + f.hip + 7.5, 108);
      cairo_curve_to(cr, kCx + f.hip + 8, 97, kCx + f.hip + 4, 89, kCx + f.waist, 84);
    } else {
      cairo_move_to(cr, kCx - f.waist, 84);
      cairo_line_to(cr, kCx - f.hip - 6, 124);
      cairo_curve_to(cr, kCx - 6, 128, kCx + 6, 128, kCx + f.hip + 6, 124);
      cairo_line_to(cr, kCx + f.waist, 84);
    }
    cairo_close_path(cr);
    FillOutlined(cr, c);
    if (p.sitting && p.view == View::Front) {
      // the lap: light on the skirt over the thighs, folds pulled in between the knees
      Ellipse(cr, kCx - 1.5, 99, f.hip + 4, 5.5);
      SetRgba(cr, Hex(0xffffff, 0.17));
      cairo_fill(cr);
      SetRgba(cr, WithAlpha(Outline(c), 0.5));
      cairo_set_line_width(cr, 0.9);
      for (int side : {-1, 1}) {
        cairo_move_to(cr, kCx + side * 1.5, 110);
        cairo_curve_to(cr, kCx + side * 2.5, 105, kCx + side * 4, 101, kCx + side * 6.5, 98);
      }
      cairo_stroke(cr);
    }
  } else {
    // trousers: a hip block joining the legs
    cairo_new_path(cr);
    if (p.view == View::Side)
      cairo_rectangle(cr, kCx - 9, 82, 18, 20);
    else
      cairo_rectangle(cr, kCx - f.hip, 82, 2 * f.hip, 18);
    FillOutlined(cr, l.bottom);
  }
  // upper body
  double bottom = (l.legwear == Legwear::Skirt || dress) ? 88 : 88;
  TorsoPath(cr, f, p.view, bottom);
  FillOutlined(cr, l.top);
  cairo_save(cr);
  TorsoPath(cr, f, p.view, bottom);
  cairo_clip(cr);
  // soft shading down one side
  cairo_pattern_t* g = cairo_pattern_create_linear(kCx - 16, 0, kCx + 16, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.18);
  cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.12);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  if (l.stripes) {
    SetRgba(cr, WithAlpha(l.accent, 0.9));
    for (double y = 54; y < 88; y += 7) cairo_rectangle(cr, 0, y, 70, 2.6);
    cairo_fill(cr);
  }
  if (l.vest.a > 0) {
    // a waistcoat over the shirt: the shirt's sleeves and a V at the neck stay white
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 40, 70, 60);
    if (p.view == View::Front) {
      cairo_move_to(cr, kCx - 5.5, 44);
      cairo_line_to(cr, kCx, 64);
      cairo_line_to(cr, kCx + 5.5, 44);
      cairo_close_path(cr);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetRgba(cr, l.vest);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (p.view == View::Front) {
      SetRgba(cr, Outline(l.vest));
      cairo_set_line_width(cr, 1);
      cairo_move_to(cr, kCx - 5.5, 44);
      cairo_line_to(cr, kCx, 64);
      cairo_line_to(cr, kCx + 5.5, 44);
      cairo_move_to(cr, kCx, 64);
      cairo_line_to(cr, kCx, 90);
      cairo_stroke(cr);
      for (double y : {70.0, 77.0, 84.0}) {
        Ellipse(cr, kCx + 2.2, y, 1.1, 1.1);
        SetRgba(cr, Hex(0xffe082));
        cairo_fill(cr);
      }
    }
  }
  if (l.jacket && p.view == View::Front) {
    // the shirt shows down the middle
    cairo_move_to(cr, kCx - 4, 45);
    cairo_line_to(cr, kCx + 4, 45);
    cairo_line_to(cr, kCx + 3, 90);
    cairo_line_to(cr, kCx - 3, 90);
    cairo_close_path(cr);
    SetRgba(cr, l.accent);
    cairo_fill(cr);
    SetRgba(cr, Outline(l.top));
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, kCx - 4, 46);
    cairo_line_to(cr, kCx - 6, 60);
    cairo_line_to(cr, kCx - 3, 90);
    cairo_move_to(cr, kCx + 4, 46);
    cairo_line_to(cr, kCx + 6, 60);
    cairo_line_to(cr, kCx + 3, 90);
    cairo_stroke(cr);
  }
  if (l.legwear == Legwear::Overalls && p.view != View::Back) {
    SetRgba(cr, l.bottom);
    double bx = p.view == View::Side ? kCx - 6 : kCx - 8;
    cairo_rectangle(cr, bx, 64, p.view == View::Side ? 14 : 16, 26);
    cairo_fill(cr);
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, bx + 1, 64);
    cairo_line_to(cr, kCx - 9, 46);
    cairo_move_to(cr, bx + 15, 64);
    cairo_line_to(cr, kCx + 9, 46);
    cairo_stroke(cr);
  }
  if (l.apron) {
    double aw = p.view == View::Side ? 8 : 10;
    if (p.view == View::Side) {
      // in profile the bib lies on the front of the chest and the ties run round the waist
      SetRgba(cr, Shade(l.accent, -0.08));
      cairo_set_line_width(cr, 2.2);
      cairo_move_to(cr, kCx - 9, 85);
      cairo_line_to(cr, kCx + 9, 86);
      cairo_stroke(cr);
      cairo_new_path(cr);
      cairo_move_to(cr, kCx + 2, 57);
      cairo_line_to(cr, kCx + 9.5, 57);
      cairo_curve_to(cr, kCx + 11, 68, kCx + 10, 78, kCx + 9, 88);
      cairo_line_to(cr, kCx + 1, 88);
      cairo_close_path(cr);
      FillOutlined(cr, l.accent, 1.0);
    } else if (p.view != View::Back) {
      cairo_new_path(cr);
      cairo_move_to(cr, kCx - aw, 58);
      cairo_line_to(cr, kCx + aw, 58);
      cairo_line_to(cr, kCx + aw + 3, 100);
      cairo_line_to(cr, kCx - aw - 3, 100);
      cairo_close_path(cr);
      FillOutlined(cr, l.accent, 1.0);
      if (l.badge) {
        // the name badge: a white tag with a line of writing
        double bx = kCx + (p.view == View::Side ? 6 : 3);
        cairo_new_path(cr);
        cairo_rectangle(cr, bx, 62, 6, 3.6);
        FillOutlined(cr, Hex(0xffffff), 0.7);
        SetRgba(cr, Shade(l.accent, -0.3));
        cairo_rectangle(cr, bx + 1.2, 63.3, 3.6, 0.9);
        cairo_fill(cr);
      }
    } else {
      // the apron's bow at the back
      SetRgba(cr, l.accent);
      cairo_set_line_width(cr, 3);
      cairo_move_to(cr, kCx - f.waist, 80);
      cairo_line_to(cr, kCx + f.waist, 80);
      cairo_stroke(cr);
      Ellipse(cr, kCx - 4, 82, 4, 2.5);
      Ellipse(cr, kCx + 4, 82, 4, 2.5);
      FillOutlined(cr, l.accent, 0.8);
    }
  }
  cairo_restore(cr);
  // the apron's skirt below the top, over the legwear
  if (l.apron && p.view != View::Back && !p.sitting) {
    double off = p.view == View::Side ? 4 : 0;
    cairo_new_path(cr);
    if (p.view == View::Side) {
      // a panel down the front of the skirt, swinging out a little with the stride
      double flare = p.stride ? 1.5 * std::sin(2 * kPi * p.phase) : 0;
      cairo_move_to(cr, kCx + 1, 86);
      cairo_line_to(cr, kCx + 9, 86);
      cairo_line_to(cr, kCx + 15 + flare, 118);
      cairo_curve_to(cr, kCx + 11, 120, kCx + 6, 120, kCx + 1, 119);
    } else {
      cairo_move_to(cr, kCx - 11, 86);
      cairo_line_to(cr, kCx + 11, 86);
      cairo_line_to(cr, kCx + 13, 118);
      cairo_curve_to(cr, kCx + 4, 121, kCx - 4, 121, kCx - 13, 118);
    }
    cairo_close_path(cr);
    FillOutlined(cr, l.accent, 1.0);
    if (l.badge) {
      // the staff apron's pocket
      cairo_new_path(cr);
      cairo_rectangle(cr, kCx + off * 1.4 - 5 + (off ? 2 : 0), 97, off ? 6 : 10, 7);
      FillOutlined(cr, Shade(l.accent, -0.12), 0.8);
    } else {
      Ellipse(cr, kCx + off * 1.8, 100, off ? 3 : 4, 3);  // the manager's flower pin
      FillOutlined(cr, Hex(0xff7aa8), 0.8);
    }
  }
  // collar
  if (p.view == View::Front) {
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - 6, 45);
    cairo_line_to(cr, kCx, 52);
    cairo_line_to(cr, kCx + 6, 45);
    SetRgba(cr, l.jacket ? Shade(l.accent, -0.1) : Shade(l.accent, 0.0));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  if (l.bowTie && p.view != View::Back) {
    double bx = p.view == View::Side ? kCx + 6 : kCx;
    Rgba ink = Hex(0x1e1e24);
    cairo_new_path(cr);
    cairo_move_to(cr, bx, 47.5);
    cairo_line_to(cr, bx - 4.5, 45);
    cairo_line_to(cr, bx - 4.5, 50);
    cairo_close_path(cr);
    cairo_move_to(cr, bx, 47.5);
    cairo_line_to(cr, bx + 4.5, 45);
    cairo_line_to(cr, bx + 4.5, 50);
    cairo_close_path(cr);
    FillOutlined(cr, ink, 0.6);
    Ellipse(cr, bx, 47.5, 1.3, 1.3);
    SetRgba(cr, ink);
    cairo_fill(cr);
  }
}

// Shoulder, elbow and hand of one arm, in that order. The brace lists in ArmFor depend on the
// order.
struct ArmPts {
  double sx, sy, ex, ey, hx, hy;
};

ArmPts ArmFor(const Pose& p, const Frame& f, int side, const Gait& g) {
  double sx = kCx + side * (f.sw - 2), sy = 50;
  ArmPts a{sx, sy, sx + side * 3, 74, sx + side * 2, 97};
  double sw = f.sw;
  switch (p.arms) {
    case Arms::Down:
      break;
    case Arms::Swing: {
      if (g.on) {
        // forward the forearm comes up and in across the body (toward us in the front view,
        // away and half hidden in the back view); back it trails out beside the hip
        double fwd = g.arm[side < 0 ? 0 : 1];
        double ahead = std::max(0.0, fwd), behind = std::max(0.0, -fwd);
        a.ex = sx + side * (3 + 0.6 * ahead + 1.6 * behind);
        a.ey = 74 - 3.5 * ahead - 1.5 * behind;
        a.hx = sx + side * (2 - 6.5 * ahead + 4.0 * behind);
        a.hy = 97 - 12 * ahead - 5 * behind;
        break;
      }
      double s = std::sin(2 * kPi * p.phase + (side > 0 ? 0 : kPi));
      a.ey = 74 - std::abs(s) * 1.5;
      a.hx = sx + side * 2 + s * 3;
      a.hy = 97 - std::abs(s) * 5;
      break;
    }
    case Arms::HoldFront:
      a = {sx, sy, kCx + side * (sw + 1), 74, kHoldX + side * 4, kHoldY};
      break;
    case Arms::Clasp:
      a = {sx, sy, kCx + side * (sw + 1), 76, kCx + side * 2.5, 95};
      break;
    case Arms::Lap:
      // sitting: the elbows bent out at the waist, the hands resting together on the lap
      a = {sx, sy, kCx + side * (sw + 6), 75, kCx + side * 10, 101.5};
      break;
    case Arms::Tray:
      a = {sx, sy, kCx + side * (sw + 1), 72, kCx + side * 11, 76};
      break;
    case Arms::Hips:
      a = {sx, sy, kCx + side * (sw + 8), 70, kCx + side * (sw - 3), 86};
      break;
    case Arms::Cheer:
      a = {sx, sy, kCx + side * (sw + 7), 34, kCx + side * (sw + 4), 15};
      break;
    case Arms::Reach: {
      double r = p.reach;
      a.ex = sx + side * (3 + 9 * r);
      a.ey = 74 - 12 * r;
      a.hx = sx + side * (2 + 18 * r);
      a.hy = 97 - 28 * r;
      break;
    }
    case Arms::Work: {
      // reach in (0, 1) lifts the arms from hanging to the working height
      double r = p.reach > 0 ? p.reach : 1.0;
      double s = r >= 1 ? std::sin(2 * kPi * p.phase + (side > 0 ? 0 : kPi)) : 0;
      ArmPts w{sx, sy, kCx + side * (sw + 5), 64 + s * 3, kCx + side * (sw - 1), 54 - s * 5};
      a.ex += (w.ex - a.ex) * r;
      a.ey += (w.ey - a.ey) * r;
      a.hx += (w.hx - a.hx) * r;
      a.hy += (w.hy - a.hy) * r;
      break;
    }
    case Arms::Stubs:
      a = {sx, sy, sx + side * 2, 60, sx + side * 2, 60};
      break;
    case Arms::Placed:  // a side view's arms; seen from the front they hang
      break;
    case Arms::TrayHigh:
      if (side > 0)
        a = {sx, sy, kCx + sw + 6, 50, kCx + sw + 2, 36};
      else
        a = {sx, sy, sx - 3, 74, sx - 2, 97};
      break;
  }
  return a;
}

void Arm(cairo_t* cr, const Look& l, const ArmPts& a, double w) {
  Limb2(cr, a.sx, a.sy, a.ex, a.ey, a.hx, a.hy, w, l.top);
  // An exact comparison is enough here, because stubs write the same expression to both points.
  // Arms in the other poses end in a hand.
  if (a.ex == a.hx && a.ey == a.hy) return;  // a sleeve stub without a hand
  // the forearm shows skin below a short sleeve for the summery looks
  Blob(cr, a.hx, a.hy, 3.2, 3.2, l.skin, 1.0);
}

void SideArm(cairo_t* cr, const Look& l, const Pose& p, bool far, const Gait& g) {
  // each arm swings against its leg: the far arm with the near leg
  double s = g.on ? g.arm[far ? 0 : 1] * (far ? 1 : -1) : (p.stride ? std::sin(2 * kPi * p.phase) : 0);
  Rgba c = far ? Shade(l.top, -0.15) : l.top;
  double sx = kCx + 1, sy = 52;
  double ex, ey, hx, hy;
  if (p.arms == Arms::Placed) {
    // the hand's place in the leaning body's units; the elbow bends back and down
    double tx = far ? p.farHandX : p.nearHandX, ty = far ? p.farHandY : p.nearHandY;
    double dx = tx - p.hipX, dy = ty - p.hipY;
    hx = kCx + dx * std::cos(p.lean) + dy * std::sin(p.lean);
    hy = 98 - dx * std::sin(p.lean) + dy * std::cos(p.lean);
    double d = std::max(1e-6, std::hypot(hx - sx, hy - sy));
    if (d > 44) {  // out of reach: the arm straight toward it
      hx = sx + (hx - sx) / d * 44;
      hy = sy + (hy - sy) / d * 44;
      d = 44;
    }
    double c2 = std::clamp((22.0 * 22 + d * d - 22.0 * 22) / (2 * 22 * d), -1.0, 1.0), a = std::acos(c2);
    double ux = (hx - sx) / d, uy = (hy - sy) / d;
    // turn the shoulder-to-hand line toward the back (+a is clockwise with y down)
    double rx = ux * std::cos(a) - uy * std::sin(a), ry = ux * std::sin(a) + uy * std::cos(a);
    double qx = ux * std::cos(-a) - uy * std::sin(-a), qy = ux * std::sin(-a) + uy * std::cos(-a);
    if (qy > ry || (std::abs(qy - ry) < 1e-9 && qx < rx)) rx = qx, ry = qy;  // the elbow lower
    ex = sx + 22 * rx, ey = sy + 22 * ry;
  } else if (p.arms == Arms::HoldFront && !far) {
    ex = kCx + 4, ey = 76, hx = kCx + 15, hy = 84;
  } else if (p.arms == Arms::Tray && !far) {
    ex = kCx + 6, ey = 74, hx = kCx + 18, hy = 72;
  } else if (p.arms == Arms::Lap) {
    ex = kCx + 5, ey = 76, hx = kCx + 16, hy = 96;
  } else {
    double a = (far ? s : -s) * (g.on ? 0.42 : 0.5);
    // the free arm of someone carrying with the other swings wider, so it shows past the body
    if (far && g.on && p.arms == Arms::HoldFront) a *= 1.6;
    ex = sx + 22 * std::sin(a), ey = sy + 22 * std::cos(a);
    // the elbow bends more on the forward swing
    double a2 = a + 0.25 + (far ? 0 : 0.1) + (g.on ? 0.35 * std::max(0.0, a) : 0);
    hx = ex + 21 * std::sin(a2), hy = ey + 21 * std::cos(a2);
  }
  Limb2(cr, sx, sy, ex, ey, hx, hy, 6.5, c);
  Rgba hand = l.gloves.a > 0 ? l.gloves : l.skin;
  if (l.gloves.a > 0) {
    // the glove's cuff over the sleeve's end
    double dx = hx - ex, dy = hy - ey, d = std::max(1e-6, std::hypot(dx, dy));
    Limb(cr, hx - dx / d * 4.5, hy - dy / d * 4.5, hx - dx / d * 2, hy - dy / d * 2, 7.2,
         far ? Shade(hand, -0.1) : hand);
  }
  Blob(cr, hx, hy, l.gloves.a > 0 ? 3.5 : 3, l.gloves.a > 0 ? 3.3 : 3, far ? Shade(hand, -0.1) : hand, 1.0);
}

void Head(cairo_t* cr, const Look& l, View v) {
  double cx = v == View::Side ? kCx + 2 : kCx;
  // neck
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - 4, 36, 8, 12);
  FillOutlined(cr, l.skin, 1.0);
  // ears
  if (v == View::Front) {
    Blob(cr, cx - 13, 29, 2.6, 3.6, l.skin, 1.0);
    Blob(cr, cx + 13, 29, 2.6, 3.6, l.skin, 1.0);
  }
  cairo_new_path(cr);
  Ellipse(cr, cx, kHeadY, kHeadRx, kHeadRy);
  FillOutlined(cr, l.skin);
  if (v == View::Side) {
    // the ear on the side of the head, in front of the hairline, with its inner curl
    Blob(cr, cx - 3, 29, 2.8, 3.8, l.skin, 1.0);
    cairo_new_path(cr);
    cairo_arc(cr, cx - 3.2, 29, 1.4, -1.2, 1.9);
    SetRgba(cr, WithAlpha(Outline(l.skin), 0.6));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  if (v == View::Side) {
    // a small nose on the profile
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 12.5, 26);
    cairo_curve_to(cr, cx + 16.5, 30, cx + 15, 31.5, cx + 12.5, 32);
    SetRgba(cr, l.skin);
    cairo_fill_preserve(cr);
    SetRgba(cr, Outline(l.skin));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
}

}  // namespace

Rgba Outline(Rgba c) {
  Rgba o = Shade(c, -0.55);
  // Even a see-through fill gets a strong outline. A caller that wants the outline to fade as well
  // has to set its alpha afterwards, as the hearts do.
  o.a = std::max(0.85, c.a);
  return o;
}

// The single-segment form of Limb2, for pieces drawn outside a figure. Coordinates and width are
// in whatever space is active on the context.
void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgba c) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  SetRgba(cr, Outline(c));
  cairo_set_line_width(cr, width + 2.2);
  cairo_stroke_preserve(cr);
  SetRgba(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Discards any path in progress, so it must not be called while another shape is being built.
void Blob(cairo_t* cr, double cx, double cy, double rx, double ry, Rgba c, double outline) {
  cairo_new_path(cr);
  Ellipse(cr, cx, cy, rx, ry);
  FillOutlined(cr, c, outline);
}

void DrawSweatDrop(cairo_t* cr, double dx, double dy) {
  cairo_new_path(cr);
  cairo_move_to(cr, dx, dy);
  cairo_curve_to(cr, dx + 3, dy + 4.5, dx + 3, dy + 7, dx, dy + 7);
  cairo_curve_to(cr, dx - 3, dy + 7, dx - 3, dy + 4.5, dx, dy);
  SetRgba(cr, Hex(0x7fd4ff, 0.95));
  cairo_fill_preserve(cr);
  SetRgba(cr, Hex(0x2d7fb0));
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
}

void DrawGrinMouth(cairo_t* cr, double mx, double my) {
  cairo_new_path(cr);
  cairo_move_to(cr, mx - 4.8, my - 1.2);
  cairo_curve_to(cr, mx - 3.6, my + 5.4, mx + 3.6, my + 5.4, mx + 4.8, my - 1.2);
  cairo_close_path(cr);
  SetRgba(cr, Hex(0x9c2b3a));
  cairo_fill_preserve(cr);
  SetRgba(cr, Hex(0x5a1620));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  SetRgba(cr, Hex(0xff8fa0));
  Ellipse(cr, mx, my + 2, 2, 1);
  cairo_fill(cr);
}

void DrawFaceFeatures(cairo_t* cr, const Look& l, View v, Mood mood) {
  if (v == View::Back) return;
  Rgba ink = Hex(0x2b1d1a);
  double ex[2] = {kCx - 5, kCx + 5};
  int eyes = 2;
  double mx = kCx, my = 35.5;
  if (v == View::Side) {
    ex[0] = kCx + 9;
    eyes = 1;
    mx = kCx + 11;
  }
  // cheeks
  SetRgba(cr, Hex(0xff6f7d, mood == Mood::Happy ? 0.42 : 0.25));
  for (int i = 0; i < eyes; ++i) {
    Ellipse(cr, ex[i] + (v == View::Side ? 0 : (i ? 1.5 : -1.5)), 33, 2.8, 1.8);
    cairo_fill(cr);
  }
  if (l.freckles) {
    SetRgba(cr, Hex(0xa0522d, 0.7));
    for (int i = 0; i < eyes; ++i)
      for (int k = 0; k < 3; ++k) {
        Ellipse(cr, ex[i] - 1.5 + k * 1.5, 32 + (k % 2), 0.5, 0.5);
        cairo_fill(cr);
      }
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < eyes; ++i) {
    double x = ex[i], y = 28;
    SetRgba(cr, ink);
    switch (mood) {
      case Mood::Happy:
        // eyes shut in a smile: bold arcs that read at floor size
        cairo_set_line_width(cr, 1.8);
        cairo_move_to(cr, x - 2.9, y + 1.0);
        cairo_curve_to(cr, x - 1.4, y - 2.6, x + 1.4, y - 2.6, x + 2.9, y + 1.0);
        cairo_stroke(cr);
        break;
      case Mood::Worried:
        // wide eyes with a catch-light, looking up at the worry
        Ellipse(cr, x, y + 0.3, 2.1, 2.7);
        cairo_fill(cr);
        SetRgba(cr, Hex(0xffffff, 0.95));
        Ellipse(cr, x + 0.7, y - 0.6, 0.8, 0.8);
        cairo_fill(cr);
        break;
      case Mood::Blink:
        cairo_set_line_width(cr, 1.4);
        cairo_move_to(cr, x - 2.6, y + 0.5);
        cairo_curve_to(cr, x - 1, y + 2, x + 1, y + 2, x + 2.6, y + 0.5);
        cairo_stroke(cr);
        break;
      case Mood::HalfBlink:
        Ellipse(cr, x, y + 0.8, 2.0, 1.1);
        cairo_fill(cr);
        cairo_set_line_width(cr, 1.2);
        cairo_move_to(cr, x - 2.5, y - 0.2);
        cairo_line_to(cr, x + 2.5, y - 0.2);
        cairo_stroke(cr);
        break;
      default:
        Ellipse(cr, x, y, 1.9, 2.5);
        cairo_fill(cr);
        SetRgba(cr, Hex(0xffffff, 0.9));
        Ellipse(cr, x + 0.6, y - 0.9, 0.65, 0.65);
        cairo_fill(cr);
        break;
    }
    // eyebrows
    SetRgba(cr, Shade(l.hair, -0.3));
    cairo_set_line_width(cr, 1.2);
    double inner = (v == View::Side) ? -1 : (i == 0 ? 1 : -1);
    if (mood == Mood::Worried) {
      // brows raised steeply at the middle
      cairo_set_line_width(cr, 1.5);
      cairo_move_to(cr, x - inner * 3.0, y - 3.8);
      cairo_line_to(cr, x + inner * 2.4, y - 6.6);
    } else {
      cairo_move_to(cr, x - 2.6, y - 4.6);
      cairo_curve_to(cr, x - 1, y - 5.6, x + 1, y - 5.6, x + 2.6, y - 4.6);
    }
    cairo_stroke(cr);
  }
  // mouth (in profile only its front half shows, narrower, inside the cheek)
  cairo_save(cr);
  if (v == View::Side) {
    mx -= 1.6;
    my -= 0.7;
    cairo_translate(cr, mx, 0);
    cairo_scale(cr, 0.62, 1);
    cairo_translate(cr, -mx, 0);
  }
  SetRgba(cr, Hex(0x8c2f39));
  cairo_set_line_width(cr, 1.3);
  switch (mood) {
    case Mood::Happy:
      DrawGrinMouth(cr, mx, my);
      break;
    case Mood::Worried: {
      // a wobbly, down-turned mouth
      cairo_set_line_width(cr, 1.5);
      cairo_move_to(cr, mx - 3.8, my + 2);
      cairo_curve_to(cr, mx - 2.6, my - 0.6, mx - 1.2, my - 0.6, mx, my + 0.4);
      cairo_curve_to(cr, mx + 1.2, my - 0.6, mx + 2.6, my - 0.6, mx + 3.8, my + 2);
      cairo_stroke(cr);
      cairo_restore(cr);
      cairo_save(cr);
      // a drop of sweat on the temple
      {
        const double dx = v == View::Front ? kCx + 11 : kCx + 5, dy = v == View::Front ? 18 : 19;
        DrawSweatDrop(cr, dx, dy);
      }
      break;
    }
    default:
      cairo_move_to(cr, mx - 2.6, my);
      cairo_curve_to(cr, mx - 1, my + 1.8, mx + 1, my + 1.8, mx + 2.6, my);
      cairo_stroke(cr);
      break;
  }
  cairo_restore(cr);
  if (l.glasses) {
    SetRgba(cr, Hex(0x3a2a20));
    cairo_set_line_width(cr, 1.1);
    for (int i = 0; i < eyes; ++i) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, ex[i], 28.5, 4.2, 0, 2 * kPi);
    }
    if (eyes == 2) {
      cairo_move_to(cr, ex[0] + 4.2, 28);
      cairo_line_to(cr, ex[1] - 4.2, 28);
    }
    cairo_stroke(cr);
  }
  if (l.hair_style == Hair::Shaved) {
    // beard along the jaw
    cairo_new_path(cr);
    double cx = v == View::Side ? kCx + 2 : kCx;
    if (v == View::Side) {
      cairo_move_to(cr, cx + 1, 31);
      cairo_curve_to(cr, cx + 2, 40, cx + 10, 43, cx + 12, 37);
      cairo_line_to(cr, cx + 9, 38.5);
      cairo_curve_to(cr, cx + 6, 39, cx + 4, 36, cx + 4, 31);
    } else {
      cairo_move_to(cr, cx - 12.5, 30);
      cairo_curve_to(cr, cx - 11, 44, cx + 11, 44, cx + 12.5, 30);
      cairo_curve_to(cr, cx + 9, 36, cx + 6, 37.5, cx + 3.5, 37.5);
      cairo_curve_to(cr, cx + 2, 34, cx - 2, 34, cx - 3.5, 37.5);
      cairo_curve_to(cr, cx - 6, 37.5, cx - 9, 36, cx - 12.5, 30);
    }
    cairo_close_path(cr);
    SetRgba(cr, WithAlpha(l.hair, 0.95));
    cairo_fill(cr);
  }
}

// Hides the old face under a patch of skin and then paints the new one. It expects the transform
// the figure was drawn with and no pending path, because a leftover path would become part of the
// clip.
void DrawFaceOverlay(cairo_t* cr, const Look& l, View v, Mood mood) {
  if (v == View::Back) return;
  cairo_save(cr);
  // clip the patch to the head so it never spills over the hair outline
  double cx = v == View::Side ? kCx + 2 : kCx;
  // The clip is 0.6 smaller than the head, which spares the head's outline.
  Ellipse(cr, cx, kHeadY, kHeadRx - 0.6, kHeadRy - 0.6);
  cairo_clip(cr);
  cairo_new_path(cr);
  if (v == View::Side)
    Ellipse(cr, kCx + 9.5, 30.5, 5.5, 8.5);
  else
    Ellipse(cr, kCx, 31, 10.8, 8.6);
  SetRgba(cr, l.skin);
  cairo_fill(cr);
  // Lifts the clip before the features are drawn, so parts near the edge of the head, such as the
  // drop of sweat, are not cut.
  cairo_restore(cr);
  DrawFaceFeatures(cr, l, v, mood);
}

double WalkBob(double phase) {
  // two steps a cycle: lowest just after each contact, highest a little past passing
  double t = 2 * phase - std::floor(2 * phase);
  return kBobDepth * std::cos(2 * kPi * (t - 1.0 / 6));
}

// the weight moves over the standing leg: leg 0 (the viewer's left) stands first
double WalkSway(double phase) { return -1.3 * std::sin(2 * kPi * phase); }

namespace {
// Everything above the hips rides the walk's bob and sway and turns about the hips.
void BodyShift(cairo_t* cr, const Gait& g, double pivotY) {
  cairo_translate(cr, g.sway, g.bob);
  cairo_translate(cr, kCx, pivotY);
  cairo_rotate(cr, g.tilt);
  cairo_translate(cr, -kCx, -pivotY);
}
}  // namespace

void DrawSideArm(cairo_t* cr, const Look& l, const Pose& p, bool far) {
  const Gait g = GaitFor(p);
  cairo_save(cr);
  BodyShift(cr, g, 98);
  SideArm(cr, l, p, far, g);
  cairo_restore(cr);
}

void UpperBodyTransform(cairo_t* cr, const Pose& p) { BodyShift(cr, GaitFor(p), p.view == View::Side ? 98 : 96); }

void DrawFigure(cairo_t* cr, const Look& l, const Pose& p) {
  Frame f = BodyFrame(l);
  const Gait g = GaitFor(p);
  auto body = [&](double pivotY) { BodyShift(cr, g, pivotY); };
  cairo_save(cr);
  cairo_new_path(cr);
  if (p.view == View::Side) {
    cairo_save(cr);
    body(98);
    HairBack(cr, l, p.view);
    if (!p.placed || p.farArm) SideArm(cr, l, p, true, g);  // behind the legs and the body
    cairo_restore(cr);
    Legs(cr, l, p, f, g);
    cairo_save(cr);
    body(98);
    Torso(cr, l, p, f);
    Head(cr, l, p.view);
    if (p.face) DrawFaceFeatures(cr, l, p.view, Mood::Neutral);
    HairFront(cr, l, p.view);
    if (p.arms != Arms::Stubs && (!p.placed || p.nearArm)) SideArm(cr, l, p, false, g);
    cairo_restore(cr);
    cairo_restore(cr);
    return;
  }
  cairo_save(cr);
  body(96);
  HairBack(cr, l, p.view);
  cairo_restore(cr);
  if (g.on)
    WalkLegs(cr, l, p, f, g);
  else
    Legs(cr, l, p, f, g);
  body(96);
  bool armsBehind =
      p.view == View::Back && (p.arms == Arms::HoldFront || p.arms == Arms::Tray || p.arms == Arms::Clasp);
  double aw = l.male ? 7.5 : 6.5;
  if (armsBehind) {
    // from behind, arms held in front are hidden but for the shoulders
    for (int side : {-1, 1}) {
      ArmPts a{kCx + side * (f.sw - 2), 50, kCx + side * (f.sw + 1), 70, kCx + side * (f.sw - 2), 78};
      Arm(cr, l, a, aw);
    }
  }
  bool armsOver =
      p.arms == Arms::HoldFront || p.arms == Arms::Lap || p.arms == Arms::Tray || p.arms == Arms::Clasp;
  // the arm swinging forward passes in front of the body: over it walking toward us,
  // behind it walking away
  auto swingsForward = [&](int side) {
    return g.on && p.arms == Arms::Swing && g.arm[side < 0 ? 0 : 1] > 0.2;
  };
  auto overBody = [&](int side) { return swingsForward(side) == (p.view == View::Front); };
  const bool free = p.view == View::Front ? !armsOver && !armsBehind : !armsBehind;
  if (free) {
    for (int side : {-1, 1})
      if (!overBody(side)) Arm(cr, l, ArmFor(p, f, side, g), aw);
  }
  Torso(cr, l, p, f);
  if (free) {
    for (int side : {-1, 1})
      if (overBody(side)) Arm(cr, l, ArmFor(p, f, side, g), aw);
  }
  Head(cr, l, p.view);
  if (p.face && p.view == View::Front) DrawFaceFeatures(cr, l, p.view, Mood::Neutral);
  HairFront(cr, l, p.view);
  if (armsOver && p.view == View::Front) {
    for (int side : {-1, 1}) Arm(cr, l, ArmFor(p, f, side, g), aw);
  }
  cairo_restore(cr);
}

}  // namespace artgen::floor
