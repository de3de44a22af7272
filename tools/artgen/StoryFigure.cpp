/*
 * Paints a storybook person with cairo in a local space where the feet stand at (0, 0) and y grows
 * downwards, so body heights are negative. A Person gives looks and a Pose gives stance, turn and
 * expression; DrawPerson turns them into a Build of measurements and a sitting drop, then paints
 * layers from back to front. Paint order is the only depth there is, so moving a call changes what
 * covers what. EyesOf, FeetForEyes and HandOf repeat the same geometry without drawing, so they
 * have to change together with it.
 */
#include "StoryFigure.h"

#include <cmath>

namespace artgen::story {
namespace {

constexpr double kLine = 1.2;  // outline width in units, as on the floor's figures
const Rgba kInk = Hex(0x2b1d1a);

Rgba Dark(Rgba c) {
  Rgba o = Shade(c, -0.55);
  // Alpha is forced to 1 after shading, so an outline stays opaque even around a translucent fill.
  o.a = 1;
  return o;
}

void Set(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Adds an ellipse to the current path without painting it. The scale is undone before the caller
// strokes, so the outline keeps an even width instead of being stretched with the shape. Cairo
// does not save the path with the graphics state, so it survives the restore. Both radii must be
// non-zero, because a zero scale puts the cairo context into an error state.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_scale(cr, rx, ry);
  // Starts a separate subpath, so no line is drawn from an earlier point to the arc, and several
  // ellipses can be gathered and filled at once.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// Fills the current path and then strokes it in a darker tone. The stroke is centred on the edge,
// so half of the line lies outside the shape. The path is used up, leaving the next shape a clean
// start.
void FillOutlined(cairo_t* cr, Rgba fill, double line = kLine) {
  Set(cr, fill);
  cairo_fill_preserve(cr);
  Set(cr, Dark(fill));
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
}

// A two-segment limb, outlined, with round ends.
void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double w, Rgba c) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  Set(cr, Dark(c));
  // The outline is made by stroking the same path twice: a dark stroke wider by kLine on each
  // side, then the limb colour on top. A 6.2 wide leg gets an 8.6 wide dark stroke beneath it. The
  // round cap and join set above stay in force until DrawPerson restores the context.
  cairo_set_line_width(cr, w + 2 * kLine);
  cairo_stroke_preserve(cr);
  Set(cr, c);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

// Body measurements for a standing figure. The Y fields are heights relative to the feet, and sw,
// ww, hw and hemW are half widths measured from the centre line at x = 0. BuildOf fills the struct
// by position, so the field order must match its initialiser lists.
struct Build {
  double headY, rx, ry;
  double shY, sw, waistY, ww, hipY, hw, hemY, hemW;
  double legW, armW;
};

Build BuildOf(const Person& p) {
  // A child returns here, so the male and elder adjustments below never apply to it.
  if (p.age == Age::Child) return {-96, 15, 15.5, -75, 10, -58, 8.5, -52, 10.5, -30, 16.5, 5.2, 4.6};
  Build b{-132, 15, 16, -109, 13, -82, 9.5, -70, 13.5, -40, 19.5, 6.2, 5.6};
  if (p.male) {
    b.sw = 16.5, b.ww = 13, b.hw = 13, b.legW = 7.4, b.armW = 6.6, b.rx = 15.5;
  }
  // Runs after the male branch and overwrites its sw, ww and hw, while legW, armW and rx keep the
  // male values. An elderly man therefore has the elder trunk with the wider male limbs.
  if (p.age == Age::Elder) {
    b.headY = -126, b.shY = -104, b.sw = 14, b.waistY = -78, b.ww = 12.5, b.hipY = -68, b.hw = 15.5;
    b.hemY = -26, b.hemW = 20;
  }
  return b;
}

bool Seated(const Pose& q) { return q.stance == Stance::Sit || q.stance == Stance::Desk; }

// How far the upper body sinks when she sits down (hips onto a 44-unit seat).
double SitDrop(const Person& p, const Pose& q) {
  if (!Seated(q)) return 0;
  Build b = BuildOf(p);
  // The seat is 34 units high for a child and 44 for the others. The result is the distance from
  // standing hip to seat: 26 for an adult (-44 + 70), 24 for an elder and 18 for a child.
  double seat = p.age == Age::Child ? -34 : -44;
  return seat - b.hipY;
}

// Joint positions in local units, as x and y pairs for shoulder (s), elbow (e) and hand (h).
struct Arm {
  double sx, sy, ex, ey, hx, hy;
};

// Shoulder, elbow and hand of one arm (side -1: the arm on the picture's left).
Arm ArmOf(const Build& b, const Pose& q, int side) {
  double s = side;
  // The shoulder joint sits 2.5 units inside the shoulder edge, so the top of the arm overlaps the
  // torso. All positions are for a standing body; ArmDraw and HandOf add the sitting drop
  // themselves.
  Arm a{s * (b.sw - 2.5), b.shY + 4, 0, 0, 0, 0};
  auto set = [&](double ex, double ey, double hx, double hy) {
    a.ex = ex, a.ey = ey, a.hx = hx, a.hy = hy;
  };
  switch (q.stance) {
    case Stance::Hold:
      set(s * (b.sw + 2.5), b.shY + 22, s * 4, b.shY + 20);
      break;
    case Stance::Offer: {
      // Both hands go to the side faced. For an adult with facing 1, the near hand reaches (34,
      // -97) and the other arm crosses the chest to (25, -91). The facing value has to be 1 or -1
      // to match a side; with anything else both arms take the crossing branch.
      double f = q.facing;
      if (side == q.facing)
        set(f * (b.sw + 9), b.shY + 16, f * (b.sw + 21), b.shY + 12);
      else
        set(s * (b.sw + 1), b.shY + 22, f * (b.sw + 12), b.shY + 18);
      break;
    }
    case Stance::Cheer:
      // The raised arm is the one on the picture's right whatever q.facing says. The other hand
      // comes back in to rest between waist and hip.
      if (side > 0)
        set(b.sw + 9, b.shY - 12, b.sw + 8, b.shY - 36);
      else
        set(-(b.sw + 9), b.shY + 18, -(b.sw - 1.5), b.shY + 32);
      break;
    case Stance::Wave:
      if (side > 0)
        set(b.sw + 12, b.shY + 8, b.sw + 13, b.shY - 16);
      else
        set(-(b.sw + 3), b.shY + 24, -(b.sw + 3.5), b.shY + 45);
      break;
    case Stance::Sit:
      set(s * (b.sw + 2.5), b.shY + 22, s * 7, b.shY + 38);
      break;
    case Stance::Desk:
      set(s * (b.sw + 8), b.shY + 27, s * 6, b.shY + 33);
      break;
    default:
      set(s * (b.sw + 3), b.shY + 23, s * (b.sw + 3.5), b.shY + 45);
      break;
  }
  return a;
}

// ---- hair ------------------------------------------------------------------------------

void HairBack(cairo_t* cr, const Person& p, const Build& b) {
  double y = b.headY, rx = b.rx, ry = b.ry;
  Rgba h = p.hair;
  switch (p.hair_do) {
    case HairDo::Ponytail:
      cairo_new_path(cr);
      cairo_move_to(cr, rx * 0.5, y - ry * 0.6);
      cairo_curve_to(cr, rx + 12, y - 6, rx + 10, y + 22, rx + 4, y + 34);
      cairo_curve_to(cr, rx + 2, y + 22, rx - 2, y + 8, rx * 0.4, y + 2);
      cairo_close_path(cr);
      FillOutlined(cr, h);
      Ellipse(cr, 0, y - 1.5, rx + 2, ry + 1.5);
      FillOutlined(cr, h);
      break;
    case HairDo::Pigtails:
      for (int s : {-1, 1}) {
        // The opposite tilt on each side swings the lower end of both bunches away from the head.
        Ellipse(cr, s * (rx + 5), y + 8, 5.2, 11, s * -0.35);
        FillOutlined(cr, h);
      }
      Ellipse(cr, 0, y - 1.5, rx + 1.8, ry + 1.4);
      FillOutlined(cr, h);
      break;
    case HairDo::Bun:
      Ellipse(cr, 0, y - ry - 3, 8.5, 7.5);
      FillOutlined(cr, h);
      Ellipse(cr, 0, y - 1, rx + 1.6, ry + 1.2);
      FillOutlined(cr, h);
      break;
    case HairDo::Bob:
      cairo_new_path(cr);
      cairo_move_to(cr, -rx - 3.5, y - 2);
      cairo_curve_to(cr, -rx - 4, y + 10, -rx - 2, y + 14, -rx + 2, y + 15);
      cairo_line_to(cr, rx - 2, y + 15);
      cairo_curve_to(cr, rx + 2, y + 14, rx + 4, y + 10, rx + 3.5, y - 2);
      cairo_curve_to(cr, rx + 3, y - ry - 6, -rx - 3, y - ry - 6, -rx - 3.5, y - 2);
      cairo_close_path(cr);
      FillOutlined(cr, h);
      break;
    case HairDo::Long:
      cairo_new_path(cr);
      cairo_move_to(cr, -rx - 3, y - 4);
      cairo_curve_to(cr, -rx - 6, y + 20, -rx - 6, y + 38, -rx + 1, y + 48);
      cairo_line_to(cr, rx - 1, y + 48);
      cairo_curve_to(cr, rx + 6, y + 38, rx + 6, y + 20, rx + 3, y - 4);
      cairo_curve_to(cr, rx + 3, y - ry - 6, -rx - 3, y - ry - 6, -rx - 3, y - 4);
      cairo_close_path(cr);
      FillOutlined(cr, h);
      break;
    case HairDo::Short:
    case HairDo::Cap:
      Ellipse(cr, 0, y - 2.5, rx + 1.6, ry + 0.8);
      FillOutlined(cr, h);
      break;
  }
}

void Bow(cairo_t* cr, double x, double y, double s, Rgba c) {
  // Two triangles share the point (x, y), and the knot is painted last to cover where they meet.
  // The size s scales the shape but not the outline width.
  for (int k : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + k * 5 * s, y - 3.2 * s);
    cairo_line_to(cr, x + k * 5 * s, y + 3.2 * s);
    cairo_close_path(cr);
    FillOutlined(cr, c, 0.9);
  }
  Ellipse(cr, x, y, 1.6 * s, 1.6 * s);
  FillOutlined(cr, c, 0.9);
}

// Paints the hair that falls over the forehead, after the face. Each case traces a path up and
// around the outside of the head, then draws the visible lower edge from right to left. The
// parting follows tx, so it shifts as the head turns.
void HairFront(cairo_t* cr, const Person& p, const Build& b, double tx) {
  double y = b.headY, rx = b.rx, ry = b.ry;
  Rgba h = p.hair;
  cairo_save(cr);
  Ellipse(cr, 0, y, rx + 2.2, ry + 2.2);
  // The clip trims the fringe to an ellipse 2.2 units larger than the head. That lets the paths
  // below use rough square corners at rx + 3 without them showing.
  cairo_clip(cr);
  cairo_new_path(cr);
  double top = y - ry - 4;
  switch (p.hair_do) {
    case HairDo::Ponytail:  // a fringe swept across from a parting on her left
      cairo_move_to(cr, -rx - 3, y + 2);
      cairo_line_to(cr, -rx - 3, top);
      cairo_line_to(cr, rx + 3, top);
      cairo_line_to(cr, rx + 3, y + 1);
      cairo_curve_to(cr, rx - 3, y - 8, tx + 4, y - 6, tx - 3, y - 10);
      cairo_curve_to(cr, -6, y - 7, -rx + 2, y - 6, -rx + 1, y + 2);
      break;
    case HairDo::Pigtails:  // a blunt, slightly scalloped fringe
      cairo_move_to(cr, -rx - 3, y + 2);
      cairo_line_to(cr, -rx - 3, top);
      cairo_line_to(cr, rx + 3, top);
      cairo_line_to(cr, rx + 3, y + 2);
      cairo_line_to(cr, rx - 1, y - 3);
      for (int i = 0; i < 4; ++i) {
        // Four scallops share the width 2 * rx - 2. With rx = 15 that is 28, so each is 7 wide and
        // they end at 7, 0, -7 and -14.
        double x0 = rx - 1 - i * (2 * rx - 2) / 4.0, x1 = x0 - (2 * rx - 2) / 4.0;
        cairo_curve_to(cr, x0 - 1, y - 8, x1 + 1, y - 8, x1, y - 4);
      }
      cairo_line_to(cr, -rx - 1, y + 2);
      break;
    case HairDo::Bun:  // combed back from a middle parting
      cairo_move_to(cr, -rx - 3, y + 2);
      cairo_line_to(cr, -rx - 3, top);
      cairo_line_to(cr, rx + 3, top);
      cairo_line_to(cr, rx + 3, y + 2);
      cairo_curve_to(cr, rx - 1, y - 9, 4, y - ry + 2, tx, y - ry + 3);
      cairo_curve_to(cr, -4, y - ry + 2, -rx + 1, y - 9, -rx - 1, y + 2);
      break;
    case HairDo::Bob:
      cairo_move_to(cr, -rx - 3, y + 16);
      cairo_line_to(cr, -rx - 3, top);
      cairo_line_to(cr, rx + 3, top);
      cairo_line_to(cr, rx + 3, y + 16);
      cairo_line_to(cr, rx - 2.5, y + 14);
      cairo_curve_to(cr, rx - 1, y, rx - 2, y - 5, rx - 4, y - 6);
      cairo_curve_to(cr, 4, y - 4, -4, y - 4, -rx + 4, y - 6);
      cairo_curve_to(cr, -rx + 2, y - 5, -rx + 1, y, -rx + 2.5, y + 14);
      break;
    case HairDo::Long:  // middle parting, framing the face
      cairo_move_to(cr, -rx - 3, y + 20);
      cairo_line_to(cr, -rx - 3, top);
      cairo_line_to(cr, rx + 3, top);
      cairo_line_to(cr, rx + 3, y + 20);
      cairo_line_to(cr, rx - 2.5, y + 20);
      cairo_curve_to(cr, rx - 1, y - 2, rx - 4, y - 10, tx + 0.5, y - ry + 1.5);
      cairo_curve_to(cr, -rx + 4, y - 10, -rx + 1, y - 2, -rx + 2.5, y + 20);
      break;
    case HairDo::Short:
      cairo_move_to(cr, -rx - 3, y);
      cairo_line_to(cr, -rx - 3, top);
      cairo_line_to(cr, rx + 3, top);
      cairo_line_to(cr, rx + 3, y);
      cairo_line_to(cr, rx - 1, y - 2);
      cairo_curve_to(cr, rx - 3, y - 9, tx + 6, y - 11, tx - 2, y - 9);
      cairo_curve_to(cr, -6, y - 12, -rx + 1, y - 8, -rx + 1, y - 2);
      break;
    case HairDo::Cap:
      cairo_move_to(cr, -rx - 3, y - 1);
      cairo_line_to(cr, -rx - 3, top);
      cairo_line_to(cr, rx + 3, top);
      cairo_line_to(cr, rx + 3, y - 1);
      cairo_curve_to(cr, rx - 2, y - 4, -rx + 2, y - 4, -rx - 3, y - 1);
      break;
  }
  cairo_close_path(cr);
  FillOutlined(cr, h);
  // A soft sheen across the crown.
  cairo_new_path(cr);
  // With y pointing down, these angles run from about 202 to 274 degrees, from the upper left of
  // the head to just past the top.
  cairo_arc(cr, -2, y - 2, ry - 1, M_PI * 1.12, M_PI * 1.52);
  Set(cr, Hex(0xffffff, 0.28));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Cap and bows are painted after the restore because they stick out beyond the clip. The cap
  // takes its colour from p.bottom, and its brim moves with tx to show the turn.
  if (p.hair_do == HairDo::Cap) {
    Rgba cap = Shade(p.bottom, 0.1);
    cairo_new_path(cr);
    cairo_move_to(cr, -rx - 2, y - 6);
    cairo_curve_to(cr, -rx - 2, y - ry - 8, rx + 2, y - ry - 8, rx + 2, y - 6);
    cairo_close_path(cr);
    FillOutlined(cr, cap);
    Ellipse(cr, tx * 1.5, y - 6, rx + 4, 3.2);
    FillOutlined(cr, Shade(cap, -0.1));
  }
  if (p.hair_do == HairDo::Pigtails)
    for (int s : {-1, 1}) Bow(cr, s * (rx + 2.5), y - 1, 1.0, p.accent);
  if (p.hair_do == HairDo::Ponytail) Bow(cr, rx + 1.5, y - 7, 0.8, p.accent);
}

// ---- face ------------------------------------------------------------------------------

void Face(cairo_t* cr, const Person& p, const Build& b, Expr e, double tx) {
  // EyesOf repeats this offset of 2 units below the head centre, so a change here has to be made
  // there too.
  double y = b.headY + 2;  // eye line
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // cheeks
  Set(cr, Hex(0xff6f7d, e == Expr::Grin || e == Expr::Proud ? 0.42 : 0.3));
  for (int s : {-1, 1}) {
    Ellipse(cr, tx + s * 9.2, y + 7, 3.3, 2.1);
    cairo_fill(cr);
  }
  bool closed = e == Expr::Dreamy || e == Expr::Proud;
  for (int s : {-1, 1}) {
    double x = tx + s * kEyeHalfSpacing;
    Set(cr, kInk);
    if (closed) {
      cairo_new_path(cr);
      cairo_set_line_width(cr, 1.4);
      cairo_move_to(cr, x - 2.8, y + 0.8);
      cairo_curve_to(cr, x - 1.3, y - 2.4, x + 1.3, y - 2.4, x + 2.8, y + 0.8);
      cairo_stroke(cr);
    } else {
      double ry = e == Expr::Wonder ? 3.5 : 3.0;
      Ellipse(cr, x, y, 2.3, ry);
      cairo_fill(cr);
      if (e == Expr::Smirk) {  // heavy lids: a knowing look
        Set(cr, p.skin);
        // Skin paint covers the upper part of the eye, from y - 4 to y - 1 when ry is 3, and the
        // lid line is then drawn just below that edge.
        cairo_rectangle(cr, x - 3, y - ry - 1, 6, ry);
        cairo_fill(cr);
        Set(cr, kInk);
        cairo_set_line_width(cr, 1.1);
        cairo_move_to(cr, x - 2.8, y - 0.6);
        cairo_line_to(cr, x + 2.8, y - 0.6);
        cairo_stroke(cr);
      }
      Set(cr, Hex(0xffffff, 0.95));
      Ellipse(cr, x + 0.8, y - 1.1, 0.9, 0.9);
      cairo_fill(cr);
    }
    if (!p.male) {  // a lash at the outer corner
      Set(cr, kInk);
      cairo_set_line_width(cr, 0.9);
      cairo_move_to(cr, x + s * 2.0, y - 2.0);
      cairo_line_to(cr, x + s * 3.4, y - 3.0);
      cairo_stroke(cr);
    }
    // eyebrows
    double by = y - (e == Expr::Wonder ? 7.5 : 6.5);
    // An elder's brows use a fixed grey as their base, so they still stand out when the hair is
    // very pale.
    Set(cr, Shade(p.age == Age::Elder ? Hex(0x9a8f8a) : p.hair, -0.35));
    cairo_set_line_width(cr, 1.2);
    // The start point is the left end of each brow. For a smirk that raises the outer end of the
    // left brow and lowers the inner end of the right one, giving an uneven look.
    cairo_move_to(cr, x - 2.6, by + (e == Expr::Smirk ? s * 0.8 : 0.6));
    cairo_curve_to(cr, x - 1, by - 1, x + 1, by - 1, x + 2.6, by + 0.4);
    cairo_stroke(cr);
  }
  if (p.glasses) {
    Set(cr, Hex(0x6b3a2a));
    cairo_set_line_width(cr, 1.0);
    for (int s : {-1, 1}) {
      Ellipse(cr, tx + s * kEyeHalfSpacing, y, 4.2, 3.8);
      cairo_stroke(cr);
    }
    cairo_move_to(cr, tx - 1.6, y - 0.5);
    cairo_line_to(cr, tx + 1.6, y - 0.5);
    cairo_stroke(cr);
  }
  // nose
  Set(cr, Dark(p.skin));
  cairo_set_line_width(cr, 0.9);
  cairo_new_path(cr);
  // Features shift by different amounts to suggest a rounded head. At a turn of 1, tx is 4, so the
  // eyes move 4 units, the nose 5.2 and the mouth 4.8, while DrawPerson moves the ears only 0.8.
  cairo_move_to(cr, tx * 1.3 - 1, y + 5.6);
  cairo_curve_to(cr, tx * 1.3, y + 6.6, tx * 1.3 + 1, y + 6.4, tx * 1.3 + 1.4, y + 5.6);
  cairo_stroke(cr);
  // mouth
  double mx = tx * 1.2, my = y + 10;
  Rgba lip = Hex(0xa0304a);
  cairo_new_path(cr);
  switch (e) {
    case Expr::Grin:
    case Expr::Proud:
      cairo_move_to(cr, mx - 4.2, my - 0.8);
      cairo_curve_to(cr, mx - 2.5, my + 4.6, mx + 2.5, my + 4.6, mx + 4.2, my - 0.8);
      cairo_close_path(cr);
      Set(cr, Hex(0x8a2438));
      cairo_fill_preserve(cr);
      Set(cr, lip);
      cairo_set_line_width(cr, 0.9);
      cairo_stroke(cr);
      Ellipse(cr, mx, my + 2.2, 2.0, 1.0);
      Set(cr, Hex(0xff8f9c));
      cairo_fill(cr);
      break;
    case Expr::Wonder:
      Ellipse(cr, mx, my + 0.8, 1.7, 2.1);
      Set(cr, Hex(0x8a2438));
      cairo_fill(cr);
      break;
    case Expr::Smirk:
      Set(cr, lip);
      cairo_set_line_width(cr, 1.2);
      cairo_move_to(cr, mx - 3, my + 0.4);
      cairo_curve_to(cr, mx - 1, my + 1.6, mx + 2, my + 0.8, mx + 3.6, my - 1.4);
      cairo_stroke(cr);
      break;
    default:
      Set(cr, lip);
      cairo_set_line_width(cr, 1.2);
      cairo_move_to(cr, mx - 3.2, my);
      cairo_curve_to(cr, mx - 1.5, my + 2.4, mx + 1.5, my + 2.4, mx + 3.2, my);
      cairo_stroke(cr);
      break;
  }
}

// ---- body ------------------------------------------------------------------------------

void Legs(cairo_t* cr, const Person& p, const Build& b, const Pose& q, double drop) {
  // Only the hip end follows the drop. Shins and shoes use fixed heights near 0, so the feet stay
  // on the floor when the figure sits.
  double hip = b.hipY + drop;
  Rgba leg = p.skirt ? p.skin : p.bottom;
  // Trouser legs are drawn 2.4 units wider than bare ones to allow for the cloth.
  double w = p.skirt ? b.legW : b.legW + 2.4;
  for (int s : {-1, 1}) {
    double x = s * (b.hw * 0.36);
    if (Seated(q)) {
      // knees forward and a little apart, shins straight down to the floor
      Limb(cr, x, hip + 2, s * (b.hw * 0.45), hip + 8, s * (b.hw * 0.42), -4, w, leg);
    } else {
      // The knee lies halfway between hip and ankle: an adult hip at -70 gives a knee at -37.
      Limb(cr, x, hip + 2, x + s * 0.4, (hip - 4) / 2, x + s * 0.8, -5, w, leg);
    }
    Ellipse(cr, s * (b.hw * 0.42 + 1.6), -2.6, w * 0.6 + 2.2, 3.2);
    FillOutlined(cr, p.shoes);
  }
}

// Paints the clothes from the inside out: skirt or hips, top, blouse or collar, apron, belt. A
// non-zero drop is what marks a seated figure here, so no build may have its hips exactly at seat
// height.
void Torso(cairo_t* cr, const Person& p, const Build& b, double drop) {
  double sh = b.shY + drop, wa = b.waistY + drop, hi = b.hipY + drop;
  // skirt or hips first, under the top
  if (p.skirt) {
    // For a seated adult the hips are at -44, so the hem lands at -30 instead of -40.
    double hemY = drop != 0 ? hi + 14 : b.hemY;  // over the knees when she sits
    cairo_new_path(cr);
    cairo_move_to(cr, -b.ww - 0.5, wa - 1);
    cairo_line_to(cr, b.ww + 0.5, wa - 1);
    cairo_curve_to(cr, b.hw + 2, hi, b.hemW - 1, hemY - 6, b.hemW, hemY);
    cairo_curve_to(cr, b.hemW * 0.4, hemY + 2.5, -b.hemW * 0.4, hemY + 2.5, -b.hemW, hemY);
    cairo_curve_to(cr, -b.hemW + 1, hemY - 6, -b.hw - 2, hi, -b.ww - 0.5, wa - 1);
    cairo_close_path(cr);
    // A dress uses the colour of the top for its skirt, which makes the two pieces read as one
    // garment.
    FillOutlined(cr, p.dress ? p.top : p.bottom);
    // two soft folds
    Set(cr, WithAlpha(Dark(p.dress ? p.top : p.bottom), 0.35));
    cairo_set_line_width(cr, 0.9);
    for (int s : {-1, 1}) {
      cairo_move_to(cr, s * 4, hi + 2);
      cairo_curve_to(cr, s * 5, hemY - 8, s * 6, hemY - 4, s * 7, hemY + 1);
    }
    cairo_stroke(cr);
  } else {
    cairo_new_path(cr);
    cairo_move_to(cr, -b.ww, wa - 1);
    cairo_line_to(cr, b.ww, wa - 1);
    cairo_line_to(cr, b.hw, hi + 4);
    cairo_line_to(cr, -b.hw, hi + 4);
    cairo_close_path(cr);
    FillOutlined(cr, p.bottom);
    if (drop != 0) {
      // seated: the thighs come towards us as a lap over the knees
      for (int s : {-1, 1}) {
        Ellipse(cr, s * b.hw * 0.45, hi + 7, b.hw * 0.55 + 1.5, 6.5);
        FillOutlined(cr, p.bottom);
      }
    }
  }
  // the top: shoulders, chest, waist
  cairo_new_path(cr);
  cairo_move_to(cr, -4.5, sh - 2.5);
  cairo_curve_to(cr, -b.sw + 2, sh - 2.5, -b.sw - 0.5, sh - 1, -b.sw, sh + 5);
  // The top ends one unit below the waist while the skirt or hips start one unit above it, so the
  // overlap leaves no gap.
  cairo_curve_to(cr, -b.sw + 1, sh + 14, -b.ww - 1, wa - 8, -b.ww, wa + 1);
  cairo_line_to(cr, b.ww, wa + 1);
  cairo_curve_to(cr, b.ww + 1, wa - 8, b.sw - 1, sh + 14, b.sw, sh + 5);
  cairo_curve_to(cr, b.sw + 0.5, sh - 1, b.sw - 2, sh - 2.5, 4.5, sh - 2.5);
  cairo_close_path(cr);
  FillOutlined(cr, p.top);
  if (p.cardigan) {
    // the blouse showing between the open fronts
    cairo_new_path(cr);
    cairo_move_to(cr, -4, sh - 2);
    cairo_line_to(cr, 4, sh - 2);
    cairo_line_to(cr, 2.5, wa + 1);
    cairo_line_to(cr, -2.5, wa + 1);
    cairo_close_path(cr);
    FillOutlined(cr, p.accent, 0.9);
    Set(cr, Dark(p.top));
    for (int i = 0; i < 3; ++i) {
      // The buttons sit 8, 15 and 22 units below the shoulder line, which ends above the waist of
      // an adult, 27 units down.
      Ellipse(cr, -3.6, sh + 8 + i * 7, 0.8, 0.8);
      cairo_fill(cr);
    }
  } else {
    // collar
    for (int s : {-1, 1}) {
      cairo_new_path(cr);
      cairo_move_to(cr, 0, sh + 2.5);
      cairo_line_to(cr, s * 5.5, sh - 2.2);
      cairo_line_to(cr, s * 6.5, sh + 2.2);
      cairo_close_path(cr);
      FillOutlined(cr, p.accent, 0.8);
    }
  }
  if (p.apron) {
    cairo_new_path(cr);
    cairo_move_to(cr, -6, sh + 5);
    cairo_line_to(cr, 6, sh + 5);
    cairo_line_to(cr, 6.5, wa - 2);
    // Standing, the apron stops 4 units above hemY, so a strip of skirt shows below it. Seated, it
    // ends level with the skirt hem.
    cairo_curve_to(cr, b.hw, wa + 2, b.hw + 1, hi + 8, b.hw - 1, (drop != 0 ? hi + 14 : b.hemY - 4));
    cairo_line_to(cr, -b.hw + 1, (drop != 0 ? hi + 14 : b.hemY - 4));
    cairo_curve_to(cr, -b.hw - 1, hi + 8, -b.hw, wa + 2, -6.5, wa - 2);
    cairo_close_path(cr);
    FillOutlined(cr, p.accent, 1.0);
    // straps, pocket and a little flower stitched on it
    Set(cr, Dark(p.accent));
    cairo_set_line_width(cr, 0.8);
    cairo_rectangle(cr, -5, hi - 2, 10, 7);
    cairo_stroke(cr);
    for (int k = 0; k < 5; ++k) {
      double a = k * 2 * M_PI / 5;
      // Five petals, 72 degrees apart, are gathered in one path and filled together below. Since
      // the arcs all run the same way, their overlaps stay filled under cairo's default winding
      // rule.
      Ellipse(cr, 6.5 + std::cos(a) * 1.6, sh + 11 + std::sin(a) * 1.6, 1.2, 1.2);
    }
    Set(cr, Hex(0xec5b93));
    cairo_fill(cr);
  }
  // belt line on a dress
  if (p.dress) {
    Set(cr, p.accent);
    cairo_rectangle(cr, -b.ww, wa - 2, 2 * b.ww, 2.6);
    cairo_fill(cr);
  }
}

void ArmDraw(cairo_t* cr, const Person& p, const Build& b, const Pose& q, int side, double drop) {
  Arm a = ArmOf(b, q, side);
  // ArmOf gives standing positions, so all three joints sink by the same amount and the arm keeps
  // its shape.
  a.sy += drop, a.ey += drop, a.hy += drop;
  bool shortSleeves = p.age == Age::Child;
  if (shortSleeves) {
    Limb(cr, a.sx, a.sy, a.ex, a.ey, a.hx, a.hy, b.armW, p.skin);
    // A child's sleeve covers 55 percent of the upper arm and is painted over the bare arm. With
    // the shoulder at (7.5, -71) and the elbow at (13, -52) it ends near (10.5, -60.6). Limb needs
    // a middle point, so the halfway point is passed to keep the sleeve straight.
    double mx = a.sx + (a.ex - a.sx) * 0.55, my = a.sy + (a.ey - a.sy) * 0.55;
    Limb(cr, a.sx, a.sy, (a.sx + mx) / 2, (a.sy + my) / 2, mx, my, b.armW + 2.2, p.top);
  } else {
    Limb(cr, a.sx, a.sy, a.ex, a.ey, a.hx, a.hy, b.armW, p.top);
  }
  Ellipse(cr, a.hx, a.hy, b.armW * 0.62, b.armW * 0.62);
  FillOutlined(cr, p.skin, 1.0);
}

}  // namespace

// Places the feet at (x, y) on the canvas and scales all local units by scale, line widths
// included. Graphics state is put back at the end, but a path the caller had begun is lost,
// because it is cleared here and cairo does not save it.
void DrawPerson(const Canvas& c, const Person& p, const Pose& q, double x, double y, double scale) {
  cairo_t* cr = c.cr();
  Build b = BuildOf(p);
  double drop = SitDrop(p, q);
  // EyesOf uses the same factor of 4 for the turn, so the two must stay equal.
  double tx = q.turn * 4.0;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_new_path(cr);
  if (q.stance != Stance::Desk) {
    // her shadow on the ground, soft-edged
    for (int k = 0; k < 3; ++k) {
      // Three shrinking ellipses build up the soft edge. Each has alpha 0.08, so the centre, where
      // all three overlap, reaches about 0.22.
      Ellipse(cr, 0, -1.5, b.hw * (2.0 - k * 0.35), 4.8 - k * 0.9);
      Set(cr, Hex(0x000000, 0.08));
      cairo_fill(cr);
    }
  }
  // The head moves down with the body when she sits.
  Build hb = b;
  // Hair, face and head must be given hb, since they read headY and take no drop. Torso, legs and
  // arms get the unshifted b together with drop; adding the drop to b as well would lower them
  // twice.
  hb.headY += drop;
  HairBack(cr, p, hb);
  // At a desk neither the legs nor the ground shadow are painted.
  if (q.stance != Stance::Desk) Legs(cr, p, b, q, drop);
  Torso(cr, p, b, drop);
  // neck
  cairo_new_path(cr);
  // The height is worked out so that the neck ends 2 units below the shoulder line. For a standing
  // adult it runs from -120 to -107, and the head, whose chin is at -116, later covers its upper
  // end.
  cairo_rectangle(cr, -3.6, hb.headY + 12, 7.2, b.shY + drop - hb.headY - 10);
  FillOutlined(cr, p.skin, 1.0);
  Set(cr, WithAlpha(Dark(p.skin), 0.25));
  cairo_rectangle(cr, -3.6, b.shY + drop - 6, 7.2, 3);
  cairo_fill(cr);
  // ears
  for (int s : {-1, 1}) {
    // The ears come before the head, which hides their inner halves.
    Ellipse(cr, s * (hb.rx - 0.3) + tx * 0.2, hb.headY + 3, 2.8, 3.8);
    FillOutlined(cr, p.skin, 1.0);
  }
  Ellipse(cr, 0, hb.headY, hb.rx, hb.ry);
  FillOutlined(cr, p.skin);
  Face(cr, p, hb, q.expr, tx);
  HairFront(cr, p, hb, tx);
  // The arms are painted last, so hands pass in front of clothes, face and hair.
  for (int side : {-1, 1}) ArmDraw(cr, p, b, q, side, drop);
  cairo_restore(cr);
}

// Gives the canvas point midway between the eyes, using the same turn and sitting offsets as
// DrawPerson. A standing adult looking straight ahead at scale 2 has it 260 units above the feet.
Point EyesOf(const Person& p, const Pose& q, double x, double y, double scale) {
  Build b = BuildOf(p);
  return {x + q.turn * 4.0 * scale, y + (b.headY + 2 + SitDrop(p, q)) * scale};
}

Point FeetForEyes(const Person& p, const Pose& q, double ex, double ey, double scale) {
  // The eyes sit at a fixed offset from the feet for a given pose and scale, so measuring them
  // from (0, 0) and subtracting is enough. To put a standing adult's eyes at (300, 200) at scale
  // 1, the offset is (0, -130) and the feet go to (300, 330).
  Point e = EyesOf(p, q, 0, 0, scale);
  return {ex - e.x, ey - e.y};
}

// Returns the centre of the hand as ArmDraw paints it, so a prop can be placed there. Here left
// means the picture's left, not the person's own left hand.
Point HandOf(const Person& p, const Pose& q, bool left, double x, double y, double scale) {
  Build b = BuildOf(p);
  Arm a = ArmOf(b, q, left ? -1 : 1);
  return {x + a.hx * scale, y + (a.hy + SitDrop(p, q)) * scale};
}

// Hair colour and skin keep the Person defaults, as they do in the two adult Jasmine figures, so
// changing those defaults alters all three.
Person JasmineGirl() {
  Person p;
  p.age = Age::Child;
  p.hair_do = HairDo::Pigtails;
  p.top = Hex(0xf06b9a);
  p.accent = Hex(0xfff4c2);
  p.dress = true;
  p.shoes = Hex(0xc2364f);
  return p;
}

Person Jasmine() {
  Person p;  // the floor's manager: auburn ponytail, shop green, white apron
  p.apron = true;
  return p;
}

Person JasmineCasual() {
  Person p;
  p.top = Hex(0xf29a5c);
  p.accent = Hex(0xfff6e8);
  p.bottom = Hex(0x3d5a8a);
  p.skirt = false;
  return p;
}

Person Grandma() {
  Person p;
  p.age = Age::Elder;
  p.hair_do = HairDo::Bun;
  p.hair = Hex(0xdcd8e0);
  p.skin = Hex(0xf7d2b8);
  p.top = Hex(0x8a6aa8);
  // With a cardigan, top colours the knitwear and accent the blouse between its open fronts.
  p.cardigan = true;
  p.accent = Hex(0xf3e9f6);
  p.bottom = Hex(0x5b4a6e);
  p.shoes = Hex(0x4a3040);
  p.glasses = true;
  return p;
}

Person Mum() {
  Person p;
  p.hair_do = HairDo::Bob;
  p.hair = Hex(0x5a3a22);
  p.top = Hex(0x49a8e8);
  p.accent = Hex(0xffffff);
  p.bottom = Hex(0x2f4a6a);
  p.shoes = Hex(0x3a2a2a);
  return p;
}

Person Rival() {
  Person p;
  p.hair_do = HairDo::Long;
  p.hair = Hex(0x1f1a2e);
  p.skin = Hex(0xf3cfb3);
  p.top = Hex(0x6b2a8a);
  // With this hair and outfit the accent colour appears only on the collar.
  p.accent = Hex(0xffd36b);
  p.bottom = Hex(0x2a1a3a);
  p.shoes = Hex(0x1a1020);
  return p;
}

Person MarketMan() {
  Person p;
  p.male = true;
  p.hair_do = HairDo::Cap;
  p.hair = Hex(0x6a4a2a);
  p.skin = Hex(0xe8b894);
  p.top = Hex(0xd9803a);
  p.accent = Hex(0xfff0d8);
  // This colour also sets the cap, since HairFront derives it from p.bottom.
  p.bottom = Hex(0x4a5a3a);
  p.shoes = Hex(0x3a2a1a);
  p.skirt = false;
  p.apron = true;
  return p;
}

Person Teacher() {
  Person p;
  p.male = true;
  p.hair_do = HairDo::Short;
  p.hair = Hex(0x3a2a20);
  p.skin = Hex(0xc98a64);
  p.top = Hex(0x5a7a4a);
  p.accent = Hex(0xfffdf6);
  p.bottom = Hex(0x3a3a4a);
  p.shoes = Hex(0x2a1a1a);
  p.skirt = false;
  p.glasses = true;
  return p;
}

}  // namespace artgen::story
