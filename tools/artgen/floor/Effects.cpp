// Floor effects: request balloons and their icons, patience hearts and their breaking,
// head hearts, walk dust, combo and payment digits, praise labels, the comment ribbon.
#include <cmath>
#include <string>

#include "floor/FloorCommon.h"
#include "floor/FloorSizes.h"
#include "Props.h"

namespace artgen::floor {
namespace {

constexpr double kPi = 3.14159265358979323846;

void Src(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Starts at the lower tip, goes up round the left lobe to the notch 0.22 h below the top, then
// mirrors back on the right. The closed path is left on the context for the caller to fill, after
// clearing whatever path was there.
void HeartPath(cairo_t* cr, double cx, double cy, double w, double h) {
  cairo_new_path(cr);
  double top = cy - h / 2, bottom = cy + h / 2;
  cairo_move_to(cr, cx, bottom);
  cairo_curve_to(cr, cx - w * 0.55, cy + h * 0.05, cx - w * 0.6, top - h * 0.05, cx - w * 0.25, top);
  cairo_curve_to(cr, cx - w * 0.08, top, cx, top + h * 0.15, cx, top + h * 0.22);
  cairo_curve_to(cr, cx, top + h * 0.15, cx + w * 0.08, top, cx + w * 0.25, top);
  cairo_curve_to(cr, cx + w * 0.6, top - h * 0.05, cx + w * 0.55, cy + h * 0.05, cx, bottom);
  cairo_close_path(cr);
}

void Heart(cairo_t* cr, double cx, double cy, double w, double h, Rgba c, double outline = 1.0) {
  HeartPath(cr, cx, cy, w, h);
  // The light centre sits up and to the left of the middle, which makes the heart look rounded.
  // Both stops carry the alpha of c so that a fading heart fades evenly.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - w * 0.2, cy - h * 0.25, 0.5, cx, cy, w * 0.7);
  Rgba a = Shade(c, 0.45);
  cairo_pattern_add_color_stop_rgba(g, 0, a.r, a.g, a.b, c.a);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, c.a);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  // Can be released here although it is still the current source, because the context holds its
  // own reference.
  cairo_pattern_destroy(g);
  // Outline never goes below alpha 0.85, so the alpha of c is put back. Without this a fading
  // heart would leave a nearly solid rim.
  Src(cr, WithAlpha(Outline(c), c.a));
  cairo_set_line_width(cr, outline);
  cairo_stroke(cr);
}

// One half of a heart split along a zigzag, for the breaking animation.
void HalfHeart(cairo_t* cr, double cx, double cy, double w, double h, Rgba c, bool left, double dx, double dy,
               double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx + dx, cy + dy);
  cairo_rotate(cr, angle);
  cairo_translate(cr, -cx, -cy);
  cairo_new_path(cr);
  double s = left ? -1 : 1;
  cairo_move_to(cr, cx, cy - h / 2 + h * 0.2);
  cairo_line_to(cr, cx - s * w * 0.08, cy - h * 0.05);
  cairo_line_to(cr, cx + s * w * 0.08, cy + h * 0.12);
  cairo_line_to(cr, cx, cy + h / 2 + 1);
  // The outer edges lie well beyond the heart, so the clip cuts along the zigzag and does not trim
  // the curve or its outline on the far side.
  cairo_line_to(cr, cx + s * w, cy + h / 2 + 1);
  cairo_line_to(cr, cx + s * w, cy - h);
  cairo_line_to(cr, cx, cy - h);
  cairo_close_path(cr);
  cairo_clip(cr);
  Heart(cr, cx, cy, w, h, c);
  cairo_restore(cr);
}

// Time t runs from 0 on the first frame to 1 on the last. The halves part evenly with t but fall
// with t squared, like something dropped. For frame 4 of 8 at size 24, t is 0.57: each half has
// moved about 2.5 sideways and 2.4 down and has turned 0.34 radians.
void BrokenHeartFrame(cairo_t* cr, double size, int frame, int frames, Rgba c) {
  double cx = size / 2, cy = size / 2 - 1, w = size * 0.7, h = size * 0.62;
  double t = frame / double(frames - 1);
  if (frame == 0) {
    Heart(cr, cx, cy, w, h, c);
    return;
  }
  // Opacity stays full until t reaches 0.45 and then falls in a straight line to 0, so the last
  // frame is empty. Frame 4 of 8 has about 0.78 left.
  double fade = 1 - std::max(0.0, t - 0.45) / 0.55;
  Rgba f = WithAlpha(c, fade);
  HalfHeart(cr, cx, cy, w, h, f, true, -t * size * 0.18, t * t * size * 0.3, -t * 0.6);
  HalfHeart(cr, cx, cy, w, h, f, false, t * size * 0.18, t * t * size * 0.3, t * 0.6);
}

void NumberStyle(TextStyle& ts, double size, Rgba fill, Rgba outline) {
  ts.size = size;
  ts.color = fill;
  // The outline grows with the size, for example 3.36 at size 24, so large and small numbers look
  // alike. Alignment and italics are left alone for the caller to set.
  ts.outline = size * 0.14;
  ts.outlineColor = outline;
  ts.shadowDx = 1;
  ts.shadowDy = 1.5;
  ts.shadowColor = Hex(0x000000, 0.35);
}

// Balloon bodies: frame 0 plain (waiting for service, drinks, queue states), 1..5 the
// places she wants to be dragged to, with their colours; row 2 is the urgent look.
// The game draws the balloon at her position + (-3, -46) and the icon at + (13, -29), so the
// icon fills this frame's (16..40, 17..41). The bubble hugs it and keeps to the frame's rows
// 12 and below: at the door of city 3 (customers at y 142) and in the exit queue of city 4
// (y 147) that keeps every balloon under the money and goal texts of the head-up panel,
// whose lowest ink is on screen row 107.
// Its right edge (column 44) keeps it off the day number as far as the door's last place
// allows.
constexpr double kBubbleX = 12, kBubbleY = 13.5, kBubbleW = 32, kBubbleH = 30.5, kBubbleR = 11;

void Balloon(cairo_t* cr, int frame) {
  int kind = frame % 6;
  bool urgent = frame >= 6;
  // plain, chair, vase, flowers, accessories, the queue to the cash desk
  Rgba fills[6] = {Hex(0xffffff), Hex(0xd6ecff), Hex(0xdff7e3), Hex(0xffe0ef), Hex(0xfff3c4), Hex(0xece3ff)};
  Rgba edge[6] = {Hex(0x8aa0b4), Hex(0x4a90d9), Hex(0x43a047), Hex(0xe05a8f), Hex(0xe0a21b), Hex(0x7c5cc4)};
  Rgba fill = fills[kind], line = urgent ? Hex(0xe53935) : edge[kind];
  // the urgent look (her next heart is about to drop) keeps the kind's colour as an inner
  // ring inside a red rim, so it still says where she wants to go
  if (urgent) fill = Mix(fill, Hex(0xffd0d0), 0.3);
  const double x = kBubbleX, y = kBubbleY, w = kBubbleW, h = kBubbleH, r = kBubbleR;
  auto path = [&](double in) {
    cairo_new_path(cr);
    const double xx = x + in, yy = y + in, ww = w - 2 * in, hh = h - 2 * in, rr = r - in;
    cairo_new_sub_path(cr);
    cairo_arc(cr, xx + ww - rr, yy + rr, rr, -kPi / 2, 0);
    cairo_arc(cr, xx + ww - rr, yy + hh - rr, rr, 0, kPi / 2);
    if (in == 0) {
      cairo_line_to(cr, 33, y + h);
      cairo_line_to(cr, 30, 47);  // the tail points down at her head
      cairo_line_to(cr, 25, y + h);
    }
    cairo_arc(cr, xx + rr, yy + hh - rr, rr, kPi / 2, kPi);
    cairo_arc(cr, xx + rr, yy + rr, rr, kPi, 1.5 * kPi);
    cairo_close_path(cr);
  };
  path(0);
  Src(cr, fill);
  cairo_fill_preserve(cr);
  Src(cr, line);
  cairo_set_line_width(cr, urgent ? 2.4 : 1.6);
  cairo_stroke(cr);
  if (urgent) {
    path(2.6);
    Src(cr, edge[kind]);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
  }
  Src(cr, Hex(0xffffff, 0.7));
  cairo_new_path(cr);
  cairo_arc(cr, x + 8, y + 8, 4, kPi, 1.5 * kPi);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
}

void QuestionBadge(Canvas& c) {
  cairo_t* cr = c.cr();
  Blob(cr, 19, 6, 5, 5, Hex(0xff7a1a), 1.0);
  TextStyle ts;
  ts.size = 8;
  ts.color = Hex(0xffffff);
  // The text box is centred on the badge at (19, 6), so moving one means moving the other.
  c.Text("?", artgen::Box{14, 1, 10, 10}, ts);
}

void RequestIcon(Canvas& c, int frame) {
  cairo_t* cr = c.cr();
  using props::Prop;
  // chair, vase, flowers, accessories, cash desk, drink, magazine, service; then the custom
  // orders at the vase, flower and accessories stations
  static const Prop kIcons[11] = {Prop::Chair, Prop::Vase,  Prop::Bouquet, Prop::Bow,  Prop::Purse, Prop::Drink,
                                  Prop::Magazine, Prop::Bell, Prop::Vase,   Prop::Bouquet, Prop::Bow};
  if (frame == 11) {
    // the little arrow that swings beside a placement balloon: "drag me there"
    cairo_save(cr);
    cairo_translate(cr, 12, 12);
    cairo_new_path(cr);
    cairo_move_to(cr, -10, 0);
    cairo_line_to(cr, -2, -7);
    cairo_line_to(cr, -2, -3);
    cairo_line_to(cr, 9, -3);
    cairo_line_to(cr, 9, 3);
    cairo_line_to(cr, -2, 3);
    cairo_line_to(cr, -2, 7);
    cairo_close_path(cr);
    Src(cr, Hex(0xff7a1a));
    cairo_fill_preserve(cr);
    Src(cr, Hex(0x8a3b00));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
    return;
  }
  if (frame == 12) {
    // the last frame is a tick: "taken care of" (an assistant at work, a wish placed on the
    // bouquet in the accessories window)
    cairo_new_path(cr);
    cairo_arc(cr, 12, 12, 10, 0, 2 * kPi);
    Src(cr, Hex(0x3cb34a));
    cairo_fill_preserve(cr);
    Src(cr, Hex(0x1d6a2a));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_move_to(cr, 6.5, 12.5);
    cairo_line_to(cr, 10.5, 16.5);
    cairo_line_to(cr, 17.5, 7.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Src(cr, Hex(0xffffff));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    return;
  }
  props::Draw(c, kIcons[frame], artgen::Box{2, 2, 20, 20});
  if (frame >= 8 && frame <= 10) QuestionBadge(c);
}

void Puff(cairo_t* cr, double size, int frame) {
  // Seeding from the frame number gives the same puff on every run and a different one for each
  // frame. The numbers are drawn in the order x, y, r, so an extra draw would change the blobs
  // after it.
  Rng rng(40 + frame);
  // Later frames have more blobs, 4, 5 and 6. Each fades to nothing at its own radius, so they
  // melt together without edges.
  for (int i = 0; i < 4 + frame; ++i) {
    double x = size / 2 + rng.Uniform(-size * 0.22, size * 0.22),
           y = size / 2 + rng.Uniform(-size * 0.15, size * 0.15);
    double r = rng.Uniform(size * 0.14, size * 0.26);
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.97, 0.9, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.97, 0.9, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

}  // namespace

void AddEffectJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  AddSheet(jobs, out, "", "RequestBalloon", 6, 2, 52, 48, [](Canvas& c, int f) { Balloon(c.cr(), f); });
  AddSheet(jobs, out, "", "RequestIcons", 13, 1, 24, 24, [](Canvas& c, int f) { RequestIcon(c, f); });
  AddSheet(jobs, out, "", "ModelHeart", 3, 1, 12, 12, [](Canvas& c, int f) {
    cairo_t* cr = c.cr();
    // Frame 0 is a pale, slightly see-through heart, 1 is red and 2 is blue.
    if (f == 0)
      Heart(cr, 6, 6, 10, 9, Hex(0xd7d2d8, 0.9), 0.9);
    else
      Heart(cr, 6, 6, 10, 9, f == 1 ? Hex(0xf0284a) : Hex(0x2f8cff), 0.9);
  });
  for (int blue = 0; blue < 2; ++blue) {
    AddSheet(jobs, out, "", blue ? "BrokenHeart_Blue" : "BrokenHeart_Red", 1, 8, 24, 24,
             [blue](Canvas& c, int f) {
               BrokenHeartFrame(c.cr(), 24, f, 8, blue ? Hex(0x2f8cff) : Hex(0xf0284a));
             });
  }
  AddSheet(jobs, out, "", "ModelHeadHeart", 1, 10, 24, 24, [](Canvas& c, int f) {
    // frame 0: a heart gained; 1..9: a heart breaking apart
    if (f == 0) {
      cairo_t* cr = c.cr();
      Heart(cr, 12, 12, 19, 17, Hex(0xff3d6e));
      Src(cr, Hex(0xffffff, 0.8));
      cairo_new_path(cr);
      cairo_arc(cr, 8, 8.5, 2.2, 0, 2 * kPi);
      cairo_fill(cr);
    } else {
      // Frames 1 to 9 become steps 0 to 8 of a nine-step break, so frame 1 is still a whole heart,
      // without the white glint of frame 0.
      BrokenHeartFrame(c.cr(), 24, f - 1, 9, Hex(0xff3d6e));
    }
  });
  AddSheet(jobs, out, "", "WalkDustEffect", 3, 1, 24, 24, [](Canvas& c, int f) { Puff(c.cr(), 24, f); });

  AddSheet(jobs, out, "", "ComboNumber", 10, 1, 20, 28, [](Canvas& c, int f) {
    TextStyle ts;
    NumberStyle(ts, 24, Hex(0xffe45c), Hex(0xb5480f));
    // The frame index is the digit itself, so a number can be built by picking frame 7 for a 7.
    c.Text(std::to_string(f), artgen::Box{0, 0, 20, 28}, ts);
  });
  AddSheet(jobs, out, "", "DollarSign", 1, 1, 18, 28, [](Canvas& c, int) {
    TextStyle ts;
    NumberStyle(ts, 22, Hex(0x9cf06a), Hex(0x2e6b12));
    c.Text("$", artgen::Box{0, 0, 18, 28}, ts);
  });
  AddSheet(jobs, out, "", "ComboText", 1, 3, 120, 34, [](Canvas& c, int f) {
    static const char* kText[3] = {"VASE COMBO!", "FLOWER COMBO!", "RIBBON COMBO!"};
    Rgba fills[3] = {Hex(0x7fd6ff), Hex(0xff8fc0), Hex(0xffd45c)};
    TextStyle ts;
    NumberStyle(ts, 15, fills[f], Hex(0x3a2a5a));
    ts.align = Align::Left;
    c.Text(kText[f], artgen::Box{2, 0, 116, 34}, ts);
  });
  AddSheet(jobs, out, "", "CustomerPraise", 1, 8, 200, 44, [](Canvas& c, int f) {
    // the label stays inside x 20..130 so it is seen whole beside either register place
    static const char* kText[8] = {"Okay",   "Fine",    "Good",       "Nice!",
                                   "Great!", "Lovely!", "Excellent!", "Superb!!"};
    Rgba fills[8] = {Hex(0xd7e3ea), Hex(0xd7e3ea), Hex(0xb9f0a8), Hex(0xb9f0a8),
                     Hex(0x9fe0ff), Hex(0x9fe0ff), Hex(0xffd45c), Hex(0xff8fc0)};
    TextStyle ts;
    // Integer division raises the size every second label: 20, 20, 22, 22, 24, 24, 26, 26, so
    // better praise is larger.
    NumberStyle(ts, 20 + (f / 2) * 2, fills[f], Hex(0x4a2a4a));
    ts.italic = true;
    c.Text(kText[f], artgen::Box{20, 2, 110, 40}, ts);
  });
  AddSheet(jobs, out, "", "CommentRibbon", 1, 1, 1024, 84, [](Canvas& c, int) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 1024, 0);
    // The band is clear at both ends and reaches its full 0.82 opacity between about x 184 and x
    // 840, so it has no hard side edges.
    cairo_pattern_add_color_stop_rgba(g, 0, 0.95, 0.3, 0.55, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.18, 0.95, 0.3, 0.55, 0.82);
    cairo_pattern_add_color_stop_rgba(g, 0.82, 0.95, 0.3, 0.55, 0.82);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.95, 0.3, 0.55, 0);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, 12, 1024, 60);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The gold lines, 4 high at y 10 and 70, straddle the band's edges at 12 and 72 and hide them.
    for (double y : {10.0, 70.0}) {
      g = cairo_pattern_create_linear(0, 0, 1024, 0);
      cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.85, 0.35, 0);
      cairo_pattern_add_color_stop_rgba(g, 0.2, 1, 0.85, 0.35, 1);
      cairo_pattern_add_color_stop_rgba(g, 0.8, 1, 0.85, 0.35, 1);
      cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.85, 0.35, 0);
      cairo_set_source(cr, g);
      cairo_rectangle(cr, 0, y, 1024, 4);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
    }
  });
}

}  // namespace artgen::floor
