// The 17 customer kinds: floor bodies and expressions, the large mini-game portraits, the
// new-customer pictures, the small city-map shoppers and the cut-scene puppets.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "floor/FloorCommon.h"
#include "floor/FloorSizes.h"
#include "floor/NewCustomers.h"

namespace artgen::floor {
namespace {

// Fields that are not parameters (build, freckles, glasses, jacket, stripes) keep the defaults of
// Look. BuildLooks has to set them after the call, because the assignment from MakeLook replaces
// the whole entry and would wipe anything set earlier.
Look MakeLook(uint32_t skin, uint32_t hair, uint32_t top, uint32_t accent, uint32_t bottom, uint32_t shoes,
              Hair h, Legwear lw, bool male) {
  Look l;
  l.skin = Hex(skin);
  l.hair = Hex(hair);
  l.top = Hex(top);
  l.accent = Hex(accent);
  l.bottom = Hex(bottom);
  l.shoes = Hex(shoes);
  l.hair_style = h;
  l.legwear = lw;
  l.male = male;
  return l;
}

std::array<Look, 18> BuildLooks() {
  std::array<Look, 18> k{};
  // Kinds 2, 4, 6, 8, 9, 11, 13 and 15 are the men.
  k[1] = MakeLook(0xfde0c8, 0xf4c95d, 0xff7eb3, 0xffffff, 0xff7eb3, 0xc2185b, Hair::LongStraight,
                  Legwear::Dress, false);
  k[1].accent = Hex(0xff3d7f);
  k[2] = MakeLook(0xe8b48f, 0x6b4226, 0x3d8bd9, 0xffffff, 0x5f6673, 0x3b2a20, Hair::ShortMale,
                  Legwear::Trousers, true);
  // not green over white: that is the manager's
  k[3] = MakeLook(0xffe6d5, 0xc8462b, 0x4caf50, 0xfff59d, 0xf4b942, 0x795548, Hair::Curly, Legwear::Skirt,
                  false);
  k[3].freckles = true;
  k[4] =
      MakeLook(0xd9a273, 0x1d1d1f, 0xff8c1a, 0xffe0b2, 0x3f5f9a, 0xeeeeee, Hair::Spiky, Legwear::Jeans, true);
  k[5] =
      MakeLook(0x8d5a3b, 0x1b1212, 0xffd23f, 0xff8f00, 0xffd23f, 0x6d4c41, Hair::Bun, Legwear::Dress, false);
  k[6] = MakeLook(0x6e4630, 0x1a1110, 0x8e44ad, 0xe1bee7, 0x2b2b30, 0x1a1a1a, Hair::Shaved, Legwear::Trousers,
                  true);
  k[6].build = 1.08;
  k[7] = MakeLook(0xf6d2b8, 0x7a4a23, 0x1abc9c, 0xffffff, 0x2c3e70, 0x222222, Hair::Ponytail,
                  Legwear::Trousers, false);
  k[8] = MakeLook(0xf1c9a8, 0xb0b0b0, 0x8d6e63, 0xf5f5dc, 0xd7c8a0, 0x4e342e, Hair::Grey, Legwear::Trousers,
                  true);
  k[8].glasses = true;
  k[8].jacket = true;
  k[9] = MakeLook(0xffe3cc, 0xf0d060, 0xe53935, 0xffffff, 0x283593, 0x111111, Hair::SidePart,
                  Legwear::Trousers, true);
  k[10] =
      MakeLook(0xfbe1cf, 0x8e5ad8, 0xe8e0ff, 0xb388ff, 0xb39ddb, 0x7e57c2, Hair::Bob, Legwear::Dress, false);
  k[11] = MakeLook(0x5c3a24, 0x151010, 0x2e7d32, 0xc8e6c9, 0xc2a878, 0x3e2723, Hair::Curly, Legwear::Trousers,
                   true);
  k[11].jacket = true;
  k[12] =
      MakeLook(0xf7dccb, 0xe6e6ee, 0xc39bd3, 0xf3e5f5, 0x8a8a99, 0x5d4037, Hair::Bun, Legwear::Skirt, false);
  k[12].glasses = true;
  k[13] =
      MakeLook(0xffe0cc, 0xd35400, 0xfff176, 0xff7043, 0x3f6ab5, 0xffffff, Hair::Cap, Legwear::Jeans, true);
  k[13].stripes = true;
  k[13].freckles = true;
  k[13].accent = Hex(0x1e88e5);
  k[14] = MakeLook(0xf9dcc0, 0x16161c, 0xe0283b, 0xffd54f, 0xe0283b, 0x212121, Hair::LongStraight,
                   Legwear::Dress, false);
  k[14].accent = Hex(0xffd54f);
  k[15] =
      MakeLook(0xc68c64, 0x5a3418, 0x2a2a2e, 0xff5252, 0x37474f, 0x6d4c41, Hair::Quiff, Legwear::Jeans, true);
  k[15].jacket = true;
  // a yellow tee under her bib: a white shirt under a bib is the staff's uniform
  k[16] = MakeLook(0xffe4d2, 0xff8a3d, 0xffe27a, 0xff4081, 0x64b5f6, 0xff4081, Hair::Pigtails,
                   Legwear::Overalls, false);
  k[16].freckles = true;
  k[17] = MakeLook(0x7b4a2e, 0x2b1a12, 0xff7f6e, 0xffd180, 0x5c8fd6, 0xffffff, Hair::AfroPuff, Legwear::Skirt,
                   false);
  // kinds 2..17 without an explicit hair band keep accent as their trim colour; a
  // transparent accent would drop the band of the long-haired kinds
  k[3].accent = Hex(0xfff59d);
  return k;
}

// The table is built on the first call and then shared. C++ runs the initialiser of a local static
// once even when several threads arrive together, which matters because the shopper jobs call this
// while they draw. References into it stay valid until the program ends.
const std::array<Look, 18>& Looks() {
  static const std::array<Look, 18> looks = BuildLooks();
  return looks;
}

// Places the figure unit box into a cell: scale s, unit point (35, 166) at (fx, fy).
void PlaceFeet(cairo_t* cr, double fx, double fy, double s) {
  cairo_translate(cr, fx, fy);
  cairo_scale(cr, s, s);
  cairo_translate(cr, -35, -166);
}

// The bouquet a paying customer carries in her arms, in figure units (side view).
void SmallBouquet(cairo_t* cr, double x, double y) {
  // The narrow end of the wrapping sits at (x, y), where the hands are, and the paper opens
  // upwards to y - 14. The local translate lets the shapes below use small numbers round that
  // point.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_move_to(cr, -3, 0);
  cairo_line_to(cr, 3, 0);
  cairo_line_to(cr, 7, -14);
  cairo_line_to(cr, -7, -14);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.55, 0.85, 0.45, 1);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0.2, 0.4, 0.2, 1);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  double cols[4][3] = {{1, 0.35, 0.55}, {1, 0.85, 0.3}, {0.95, 0.3, 0.3}, {0.8, 0.5, 1}};
  // Five blooms fan over the top of the wrapping. The angle runs from -2.4 to -0.72, where the
  // sine is negative, so they arch upwards: the first lands near (-5.3, -20) and the last near
  // (5.4, -20). With four colours, i % 4 gives the fifth bloom the first colour again.
  for (int i = 0; i < 5; ++i) {
    double a = -2.4 + i * 0.42;
    Blob(cr, 8 * std::cos(a) * 0.9, -16 + 6 * std::sin(a), 3.4, 3.4,
         Rgba{cols[i % 4][0], cols[i % 4][1], cols[i % 4][2], 1}, 0.8);
  }
  cairo_restore(cr);
}

Pose BodyPose(int frame) {
  Pose p;
  switch (frame) {
    case 0:
      p.arms = Arms::Down;
      break;
    case 1:
      p.arms = Arms::HoldFront;
      break;
    case 2:
      p.sitting = true;
      p.arms = Arms::Lap;
      break;
    default:
      // queue and street: side view in mid stride, the far leg reaching ahead to its heel,
      // the near one pushing off behind, the free far arm swinging back against it; the near
      // hand stays forward, where the game puts her bouquet
      p.view = View::Side;
      p.arms = Arms::HoldFront;
      p.stride = true;
      p.phase = 0.97;
      p.strideScale = 0.9;
      break;
  }
  return p;
}

void DrawBodyFrame(Canvas& c, const Look& look, int frame) {
  cairo_t* cr = c.cr();
  Pose p = BodyPose(frame);
  double foot = p.sitting ? kCustSitFootY : kCustFootY;
  // The shadow goes down before the figure so that the shoes cover it. It follows the foot line,
  // which differs for the seated frame, and moves 2 to the right for the walking one.
  FloorShadow(cr, kCustFrameW / 2.0 + (frame == 3 ? 2 : 0), foot + 1, 19, 4.5, 0.22);
  cairo_save(cr);
  // the figure's unit box equals the body frame: feet on y 166 standing
  // frame 3's hands are empty: the game draws her own bouquet into them
  DrawFigure(cr, look, p);
  cairo_restore(cr);
}

void DrawHeadFrame(Canvas& c, const Look& look, int frame) {
  cairo_t* cr = c.cr();
  View v = frame >= 2 ? View::Side : View::Front;
  Mood m = (frame % 2 == 0) ? Mood::Worried : Mood::Happy;
  // the side face sits on the walking body's head, which leans into the stride
  if (v == View::Side) UpperBodyTransform(cr, BodyPose(3));
  DrawFaceOverlay(cr, look, v, m);
}

// Large portraits: the figure at kLargeScale with its face centre on the kind's head offset.
void LargeFigureOrigin(cairo_t* cr, int kind) {
  // Puts the unit point (kFaceCx, kFaceCy) in the middle of a kLargeHeadFrame square whose corner
  // is at (headX, headY). CustHeadLarge centres the same point in its own frame, so drawing that
  // frame at the offset covers this face exactly. Changing the scale or centre in one place breaks
  // the match.
  const LargePortraitOffsets& o = kLargePortrait[kind];
  cairo_translate(cr, o.headX + kLargeHeadFrame / 2.0 - kLargeScale * kFaceCx,
                  o.headY + kLargeHeadFrame / 2.0 - kLargeScale * kFaceCy);
  cairo_scale(cr, kLargeScale, kLargeScale);
}

// A resting hand of the portrait (CustHandsLargeA): the cuff of the sleeve under the palm.
void LargeHand(cairo_t* cr, const Look& l, double cx, double cy, double s, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_scale(cr, s, s);
  Blob(cr, 0, 9, 10, 5, l.top, 1.2);
  // palm and fingers
  Blob(cr, 0, 0, 8, 8.5, l.skin, 1.2);
  for (int i = 0; i < 4; ++i)
    Blob(cr, -5.2 + i * 3.5, -7.5 - (i == 1 || i == 2 ? 1.2 : 0), 1.9, 3.3, l.skin, 0.8);
  Blob(cr, 8, -1, 2.2, 3.6, l.skin, 0.8);
  cairo_restore(cr);
}

// One raised arm of the cheering portrait (CustHandsLargeB), drawn from her shoulder in the
// portrait to an open hand waving beside her head: the upper arm out and up, the forearm
// upright, the fingers spread. `side` -1 is the arm on the viewer's left (frame 0). Everything
// stays inside the frame and clear of its top rows, which lie under the window's title ribbon.
void RaisedArm(cairo_t* cr, const Look& l, int kind, int side) {
  const LargePortraitOffsets& o = kLargePortrait[kind];
  const LargeHandsOffsets& h = kLargeHandsB[kind];
  const double sw = (l.male ? 14.5 : 12.5) * l.build;
  // the shoulder in the body picture, then in this frame
  double sx = o.headX + kLargeHeadFrame / 2.0 + kLargeScale * (side * (sw - 2));
  double sy = o.headY + kLargeHeadFrame / 2.0 + kLargeScale * (50 - kFaceCy);
  sx -= side < 0 ? h.x0 : h.x1;
  sy -= side < 0 ? h.y0 : h.y1;
  // the hand's place, kept inside the frame (figure units from the shoulder)
  const double s = kLargeScale;
  const double handX = std::clamp(sx + s * side * 10, 18.0, kHandsBW - 18.0);
  const double handY = std::max(sy - s * 33, 38.0);
  const double hx = (handX - sx) / s, hy = (handY - sy) / s;
  // the elbow out beside the line from the shoulder to the hand
  const double ex = hx / 2 + side * 5, ey = std::min(hy / 2 + 3, -8.0);
  cairo_save(cr);
  cairo_translate(cr, sx, sy);
  cairo_scale(cr, s, s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // the sleeve, up to the wrist
  const double wx = hx - side * 0.3, wy = hy + 3.2;
  auto sleeve = [&] {
    cairo_move_to(cr, 0, 2);
    cairo_line_to(cr, ex, ey);
    cairo_line_to(cr, wx, wy);
  };
  sleeve();
  Rgba o2 = Outline(l.top);
  cairo_set_source_rgba(cr, o2.r, o2.g, o2.b, o2.a);
  cairo_set_line_width(cr, 6.5 + 1.0);
  cairo_stroke(cr);
  sleeve();
  cairo_set_source_rgba(cr, l.top.r, l.top.g, l.top.b, 1);
  cairo_set_line_width(cr, 6.5);
  cairo_stroke(cr);
  // light down the upper side of the sleeve
  cairo_move_to(cr, side * -1.2, 0.5);
  cairo_line_to(cr, ex - side * 1.6, ey - 0.6);
  cairo_line_to(cr, wx - side * 1.6, wy);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // the cuff
  Rgba cuff = Shade(l.top, -0.12);
  cairo_move_to(cr, wx - 3.2, wy + 0.3);
  cairo_line_to(cr, wx + 3.2, wy - 0.3);
  cairo_set_source_rgba(cr, cuff.r, cuff.g, cuff.b, 1);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // the open hand, tipped out a little as she waves: four spread fingers and the thumb in
  cairo_translate(cr, hx, hy);
  cairo_rotate(cr, side * 0.18);
  const Rgba skin = l.skin, line = Outline(l.skin);
  auto digits = [&] {
    for (int i = 0; i < 4; ++i) {
      double a = (-0.45 + i * 0.3), len = i == 1 || i == 2 ? 5.0 : 4.3;
      cairo_move_to(cr, 1.8 * std::sin(a), -1.0);
      cairo_line_to(cr, (2.0 + len) * std::sin(a), -1.6 - len * std::cos(a) - 1.4);
    }
    // the thumb, out toward her head
    cairo_move_to(cr, -side * 1.6, 0.9);
    cairo_line_to(cr, -side * 5.0, -1.2);
  };
  auto palm = [&] {
    cairo_save(cr);
    cairo_translate(cr, 0, 0.3);
    cairo_scale(cr, 3.5, 3.7);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 6.283185307179586);
    cairo_restore(cr);
  };
  // one outline round palm and fingers: the outlines first, then the skin over them
  digits();
  cairo_set_source_rgba(cr, line.r, line.g, line.b, line.a);
  cairo_set_line_width(cr, 1.9 + 0.75);
  cairo_stroke(cr);
  palm();
  cairo_set_line_width(cr, 0.75);
  cairo_stroke_preserve(cr);
  cairo_set_source_rgba(cr, skin.r, skin.g, skin.b, 1);
  cairo_fill(cr);
  digits();
  cairo_set_line_width(cr, 1.9);
  cairo_stroke(cr);
  // the creases at the finger roots
  cairo_set_source_rgba(cr, line.r, line.g, line.b, 0.45);
  cairo_set_line_width(cr, 0.35);
  cairo_arc(cr, 0, 0.6, 2.2, -2.5, -0.65);
  cairo_stroke(cr);
  // a soft light on the palm
  Blob(cr, -0.8, -0.4, 1.4, 1.1, Hex(0xffffff, 0.25), 0);
  cairo_restore(cr);
}

void AddKind(const OutputDirs& out, std::vector<ArtJob>& jobs, int kind) {
  const Look& look = Looks()[kind];
  std::string folder = "Customers/" + std::to_string(kind);
  std::string k = std::to_string(kind);
  AddSheet(jobs, out, folder, "CustBody" + k, 4, 1, kCustFrameW, kCustFrameH,
           [look](Canvas& c, int f) { DrawBodyFrame(c, look, f); });
  AddSheet(jobs, out, folder, "CustHead" + k, 4, 1, kCustFrameW, kCustFrameH,
           [look](Canvas& c, int f) { DrawHeadFrame(c, look, f); });

  // Mini-game portrait: a bust with the calm face, the two moods, resting and cheering hands.
  AddSheet(jobs, out, folder, "CustBodyLarge" + k, 1, 1, kLargeBodyW, kLargeBodyH,
           [look, kind](Canvas& c, int) {
             cairo_t* cr = c.cr();
             cairo_save(cr);
             LargeFigureOrigin(cr, kind);
             Pose p;
             p.arms = Arms::Stubs;
             DrawFigure(cr, look, p);
             cairo_restore(cr);
             // fade the bust out at the bottom edge so it sits on the window frame softly
             cairo_pattern_t* g = cairo_pattern_create_linear(0, kLargeBodyH - 40, 0, kLargeBodyH);
             cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 1);
             cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
             cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
             cairo_set_source(cr, g);
             cairo_paint(cr);
             cairo_pattern_destroy(g);
           });
  AddSheet(jobs, out, folder, "CustHeadLarge" + k, 2, 1, kLargeHeadFrame, kLargeHeadFrame,
           [look](Canvas& c, int f) {
             cairo_t* cr = c.cr();
             cairo_translate(cr, kLargeHeadFrame / 2.0 - kLargeScale * kFaceCx,
                             kLargeHeadFrame / 2.0 - kLargeScale * kFaceCy);
             cairo_scale(cr, kLargeScale, kLargeScale);
             DrawFaceOverlay(cr, look, View::Front, f == 0 ? Mood::Worried : Mood::Happy);
           });
  AddSheet(jobs, out, folder, "CustHandsLargeA" + k, 2, 1, kHandsAW, kHandsAH, [look](Canvas& c, int f) {
    LargeHand(c.cr(), look, kHandsAW / 2.0, kHandsAH / 2.0 + 4, 2.0, f == 0 ? 0.25 : -0.25);
  });
  AddSheet(jobs, out, folder, "CustHandsLargeB" + k, 2, 1, kHandsBW, kHandsBH,
           [look, kind](Canvas& c, int f) { RaisedArm(c.cr(), look, kind, f == 0 ? -1 : 1); });

  // The new-customer window shows her large, standing in a pose of her own.
  jobs.push_back({"NewCustomers/NewCustomer" + k, [out, look, k, kind]() {
                    Canvas c(kNewCustW, kNewCustH);
                    DrawNewCustomer(c, look, kind);
                    c.SavePng(PicturePath(out.images, "NewCustomers", "NewCustomer" + k));
                  }});
}

// Cut-scene puppets: head, body, lower body and limbs as separate pieces at 2.5x, each
// piece centred in its frame so the scene data can turn it about its middle.
void AddPuppet(const OutputDirs& out, std::vector<ArtJob>& jobs, int kind) {
  const Look& look = Looks()[kind];
  const std::string name = PuppetName(kind);
  const double s = kPuppetScale;
  AddSheet(jobs, out, "CutScenes", name + "_Head", 2, 1, kPuppetHeadW, kPuppetHeadH,
           [look, s](Canvas& c, int f) {
             cairo_t* cr = c.cr();
             cairo_translate(cr, kPuppetHeadW / 2.0 - s * 35, 4);
             cairo_scale(cr, s, s);
             Look l = look;
             cairo_save(cr);
             // only the head: clip away the body
             cairo_rectangle(cr, -20, -20, 110, 64);
             cairo_clip(cr);
             Pose p;
             p.arms = Arms::Down;
             cairo_push_group(cr);
             DrawFigure(cr, l, p);
             cairo_pop_group_to_source(cr);
             cairo_paint(cr);
             cairo_restore(cr);
             // Drawn after the restore, so the clip is gone, while the scale set before the save
             // still holds and keeps the new face on the head.
             DrawFaceOverlay(cr, l, View::Front, f == 0 ? Mood::Neutral : Mood::Happy);
           });
  AddSheet(jobs, out, "CutScenes", name + "_Body", 2, 1, kPuppetBodyW, kPuppetBodyH,
           [look, s](Canvas& c, int f) {
             cairo_t* cr = c.cr();
             cairo_translate(cr, kPuppetBodyW / 2.0 - s * 35, 4 - s * 44);
             cairo_scale(cr, s, s);
             Look l = look;
             if (l.legwear == Legwear::Dress) l.legwear = Legwear::Skirt, l.bottom = l.top;
             // torso only: no head, no limbs (they are separate pieces)
             cairo_rectangle(cr, 0, 44, 70, 47);
             // Cairo fixes the clip in place when it is set, so the narrowing below squeezes the
             // figure but not the window from 44 to 91.
             cairo_clip(cr);
             if (f == 1) {
               cairo_translate(cr, 35, 60);
               // Pose 1 is the same torso squeezed to 90 percent of its width about the axis at x
               // 35, which reads as a slight turn and keeps the neck centred.
               cairo_scale(cr, 0.9, 1);
               cairo_translate(cr, -35, -60);
             }
             // pose 1 turns a little; the sleeves stop at the shoulders where the arm pieces join
             Pose torso;
             torso.arms = Arms::Stubs;
             torso.face = false;
             Look bodyOnly = l;
             cairo_push_group(cr);
             DrawFigure(cr, bodyOnly, torso);
             cairo_pop_group_to_source(cr);
             cairo_paint(cr);
           });
  if (kPuppetHasLower[kind]) {
    AddSheet(jobs, out, "CutScenes", name + "_BodyLow", 4, 1, kPuppetBodyW, kPuppetLowH,
             [look, s](Canvas& c, int f) {
               cairo_t* cr = c.cr();
               // Four frames are two poses in two shades: frame 3 gives pose 1 and variant 1, the
               // tilted piece in the darker colour.
               int pose = f % 2, variant = f / 2;
               cairo_translate(cr, kPuppetBodyW / 2.0 - s * 35, 2 - s * 84);
               cairo_scale(cr, s, s);
               Look l = look;
               // A dress hem is painted in the top colour. Turning it into a skirt with that same
               // colour lets the darker variant below change the hem through l.bottom.
               if (l.legwear == Legwear::Dress) l.legwear = Legwear::Skirt, l.bottom = l.top;
               if (variant == 1) l.bottom = Shade(l.bottom, -0.18);
               cairo_rectangle(cr, 0, 84, 70, 44.5);
               cairo_clip(cr);
               if (pose == 1) {
                 cairo_translate(cr, 35, 84);
                 cairo_rotate(cr, 0.08);
                 cairo_translate(cr, -35, -84);
               }
               Pose p;
               p.face = false;
               p.arms = Arms::Stubs;
               Look noLegs = l;
               // Bare legs take the skin colour, and Legs returns early when that is transparent,
               // so a skirt is drawn without legs. In long legwear the legs use the bottom colour
               // and are still drawn down to the clip.
               noLegs.skin = WithAlpha(l.skin, 0);
               noLegs.shoes = WithAlpha(l.shoes, 0);
               cairo_push_group(cr);
               DrawFigure(cr, noLegs, p);
               cairo_pop_group_to_source(cr);
               cairo_paint(cr);
             });
  }
  // Limbs: 0..1 forearm with hand, 2..3 upper arm, 4..5 shin with shoe, 6..7 thigh.
  AddSheet(jobs, out, "CutScenes", name + "_Limbs", 8, 1, kPuppetLimbW, kPuppetLimbH,
           [look, s](Canvas& c, int f) {
             cairo_t* cr = c.cr();
             int part = f / 2, pose = f % 2;
             double cx = kPuppetLimbW / 2.0;
             // Turns the limb about its top end: the point (cx, 0) lands on pixel (cx, 6) in both
             // poses, so the joint stays put while the far end swings by 0.12 radians.
             cairo_translate(cr, cx, 6);
             cairo_rotate(cr, pose == 1 ? 0.12 : 0);
             cairo_translate(cr, -cx, 0);
             // The same test as LongLegwear in Figure.cpp, which is local to that file. A new kind
             // of long legwear has to be added in both places, or the puppet's legs and the
             // figure's will differ in colour.
             bool longLegs = look.legwear == Legwear::Trousers || look.legwear == Legwear::Jeans ||
                             look.legwear == Legwear::Overalls;
             Rgba leg = longLegs ? look.bottom : look.skin;
             double len = kPuppetLimbH - 16;
             switch (part) {
               case 0:
                 // These pieces are drawn in pixels without the figure's scale, so the widths are
                 // figure units multiplied by s. The length leaves 16 pixels of the cell for the
                 // top offset and for the hand or shoe at the end.
                 Limb(cr, cx, 4, cx, len - 4, 6.5 * s, look.top);
                 Blob(cr, cx, len + 2, 3.4 * s, 3.6 * s, look.skin, 1.4);
                 break;
               case 1:
                 Limb(cr, cx, 6, cx, len, 7 * s, look.top);
                 break;
               case 2:
                 Limb(cr, cx, 4, cx, len - 2, 7 * s, leg);
                 Blob(cr, cx + 4, len + 4, 6.5 * s * 0.8, 3.4 * s * 0.8, look.shoes, 1.4);
                 break;
               default:
                 Limb(cr, cx, 6, cx, len, 8.5 * s, leg);
                 break;
             }
           });
}

// Small shoppers on the city map and the bigger one of the purchase pop-up.
void AddShoppers(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  AddSheet(jobs, out, "", "BoutiqueShoppers", 17, 1, kShopperW, kShopperH, [](Canvas& c, int f) {
    cairo_t* cr = c.cr();
    FloorShadow(cr, kShopperW / 2.0, kShopperH - 3, 9, 2.5, 0.25);
    PlaceFeet(cr, kShopperW / 2.0, kShopperH - 4, (kShopperH - 6) / 160.0);
    Pose p;
    p.view = View::Side;
    p.stride = true;
    p.phase = 0.02;
    p.arms = Arms::Swing;
    DrawFigure(cr, Looks()[f + 1], p);
  });
  AddSheet(jobs, out, "", "BoutiqueShoppersL", 17, 1, kShopperLW, kShopperLH, [](Canvas& c, int f) {
    cairo_t* cr = c.cr();
    PlaceFeet(cr, kShopperLW / 2.0, kShopperLH - 4, (kShopperLH - 6) / 160.0);
    Pose p;
    p.arms = Arms::HoldFront;
    DrawFigure(cr, Looks()[f + 1], p);
    DrawFaceOverlay(cr, Looks()[f + 1], View::Front, Mood::Happy);
    SmallBouquet(cr, kHoldX, kHoldY + 2);
  });
}

}  // namespace

// The index is not checked: kind must be within 0 to 17, and 0 gives the blank entry. The
// reference points into the shared table, so callers need not copy it.
const Look& CustomerLook(int kind) { return Looks()[kind]; }

void AddCustomerJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  for (int kind = 1; kind <= 17; ++kind) {
    AddKind(out, jobs, kind);
    AddPuppet(out, jobs, kind);
  }
  AddShoppers(out, jobs);
}

}  // namespace artgen::floor
