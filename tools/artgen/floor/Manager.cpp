// The shop manager, our heroine: standby, blinking eyes, walking in four directions with
// and without the tray, working at a station and reaching for the register or a table.
#include <cmath>

#include "floor/FloorCommon.h"
#include "floor/FloorSizes.h"

namespace artgen::floor {
namespace {

constexpr double kPi = 3.14159265358979323846;
// The manager is drawn a little smaller than the customers so that she reads as the one
// busy person among them; her eyes then land on the overlay's place at (14, 23).
constexpr double kMgrScale = 0.862;

Look BuildManager() {
  Look l;
  l.skin = Hex(0xfcd9bf);
  l.hair = Hex(0x9a3f1c);
  l.top = Hex(0x2fa36f);
  l.accent = Hex(0xfffdf6);
  l.bottom = Hex(0x2f3b4a);
  l.shoes = Hex(0x7b3f2a);
  l.hair_style = Hair::Ponytail;
  l.legwear = Legwear::Skirt;
  l.apron = true;
  return l;
}

void Place(cairo_t* cr, double footX, double footY, bool mirror, double frameW) {
  if (mirror) {
    cairo_translate(cr, frameW, 0);
    cairo_scale(cr, -1, 1);
    footX = frameW - footX;
  }
  cairo_translate(cr, footX, footY);
  cairo_scale(cr, kMgrScale, kMgrScale);
  cairo_translate(cr, -35, -166);
}

// The walk's rise and fall in pixels, for the tray carried in her hands.
double Bob(double phase) { return WalkBob(phase) * kMgrScale; }

void Tray(cairo_t* cr, double cx, double cy, double rx) {
  FloorShadow(cr, cx, cy + 2, rx, 3, 0.2);
  Blob(cr, cx, cy, rx, 3.6, Hex(0xc9ced6), 1.0);
  Blob(cr, cx, cy - 0.8, rx - 3, 2.0, Hex(0xeef1f5), 0.0);
}

// A front or back view frame of the 64 x 156 cell.
void Body(Canvas& c, const Pose& p, double footY, double bob = 0, double footX = kMgrFootX,
          double frameW = kMgrW) {
  cairo_t* cr = c.cr();
  FloorShadow(cr, footX, footY + 1, 17, 4, 0.24);
  cairo_save(cr);
  cairo_translate(cr, 0, bob);
  Place(cr, footX, footY, false, frameW);
  DrawFigure(cr, ManagerLook(), p);
  cairo_restore(cr);
}

void Side(Canvas& c, double phase, bool tray) {
  cairo_t* cr = c.cr();
  double w = tray ? kMgrSideTrayW : kMgrSideW;
  double bx = tray ? kMgrSideTrayBodyX : kMgrSideBodyX;
  double footY = kMgrFootY - 4;
  FloorShadow(cr, bx, footY + 1, 17, 4, 0.24);
  cairo_save(cr);
  // drawn facing right and mirrored: the plain picture walks to the left
  Place(cr, bx, footY, true, w);
  Pose p;
  p.view = View::Side;
  p.stride = true;
  p.phase = phase;
  p.arms = tray ? Arms::Tray : Arms::Swing;
  DrawFigure(cr, ManagerLook(), p);
  cairo_restore(cr);
  // the tray rides her hands, a little forward with her lean
  if (tray) Tray(cr, 12.5, 61 + Bob(phase), 16);
}

}  // namespace

const Look& ManagerLook() {
  static const Look look = BuildManager();
  return look;
}

void AddManagerJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  AddSheet(jobs, out, "", "ManagerStandby", 2, 1, kMgrW, kMgrH, [](Canvas& c, int f) {
    Pose p;
    p.arms = f == 0 ? Arms::Clasp : Arms::Hips;
    Body(c, p, kMgrFootY);
  });
  AddSheet(jobs, out, "", "ManagerEyes", 1, 3, kMgrEyesW, kMgrEyesH, [](Canvas& c, int f) {
    cairo_t* cr = c.cr();
    cairo_translate(cr, -kMgrEyesX, -kMgrEyesY);
    Place(cr, kMgrFootX, kMgrFootY, false, kMgrW);
    const Look& l = ManagerLook();
    Blob(cr, 35, 28.4, 9.6, 4.0, l.skin, 0);
    DrawFaceFeatures(cr, l, View::Front, f == 0 ? Mood::Neutral : f == 1 ? Mood::HalfBlink : Mood::Blink);
  });
  for (bool back : {false, true})
    for (bool tray : {false, true}) {
      std::string name = std::string(back ? "ManagerWalkBack" : "ManagerWalkFront") + (tray ? "_Tray" : "");
      AddSheet(jobs, out, "", name, 12, 1, kMgrW, kMgrH, [back, tray](Canvas& c, int f) {
        double phase = f / 12.0;
        Pose p;
        p.view = back ? View::Back : View::Front;
        p.stride = true;
        p.phase = phase;
        p.arms = tray ? Arms::Tray : Arms::Swing;
        Body(c, p, kMgrFootY - 1);
        if (tray)
          Tray(c.cr(), 25 + WalkSway(phase) * kMgrScale, (back ? 61 : 75) + Bob(phase), back ? 21 : 19);
      });
    }
  AddSheet(jobs, out, "", "ManagerWalkSide", 10, 1, kMgrSideW, kMgrH,
           [](Canvas& c, int f) { Side(c, f / 10.0, false); });
  AddSheet(jobs, out, "", "ManagerWalkSide_Tray", 10, 1, kMgrSideTrayW, kMgrH,
           [](Canvas& c, int f) { Side(c, f / 10.0, true); });
  AddSheet(jobs, out, "", "ManagerActionBack", 11, 1, kMgrW, kMgrH, [](Canvas& c, int f) {
    // 0..2 the arms come up, 3..10 she works at the counter in front of her
    Pose p;
    p.view = View::Back;
    p.arms = Arms::Work;
    if (f < 3) {
      p.reach = (f + 1) / 3.5;
    } else {
      // she works with her whole body: a sway from side to side and a dip on each stroke
      p.phase = (f - 3) / 8.0;
      p.sway = 1.6 * std::sin(2 * kPi * p.phase);
      p.bob = 1.2 * std::fabs(std::cos(2 * kPi * p.phase));
    }
    Body(c, p, kMgrFootY - 1);
  });
  AddSheet(jobs, out, "", "ManagerActivateFront", 3, 1, kMgrActFrontW, kMgrH, [](Canvas& c, int f) {
    Pose p;
    p.arms = Arms::Reach;
    p.reach = 0.35 + 0.325 * f;
    Body(c, p, kMgrFootY - 1, 0, kMgrActFrontW / 2.0, kMgrActFrontW);
  });
  AddSheet(jobs, out, "", "ManagerActivateBack", 3, 1, kMgrW, kMgrH, [](Canvas& c, int f) {
    Pose p;
    p.view = View::Back;
    p.arms = Arms::Reach;
    p.reach = 0.35 + 0.325 * f;
    Body(c, p, kMgrFootY - 1);
  });
}

}  // namespace artgen::floor
