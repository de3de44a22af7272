#pragma once
// The people of the boutique floor: one parametric figure drawer shared by the customers,
// the manager, the passers-by, the cut-scene puppets and the large portraits.
//
// A figure is drawn in "figure units": a front-facing customer 70 wide with her feet on
// y = 166 and the top of her hair near y = 8, head centre (35, 27). Callers place and
// scale that unit box with the cairo matrix, so every size of person shares one design.
#include "Canvas.h"

namespace artgen::floor {

enum class Hair {
  LongStraight,  // down to the shoulders and beyond
  Bob,           // chin length with a fringe
  Ponytail,
  Bun,
  Curly,
  Pigtails,
  AfroPuff,
  ShortMale,
  Spiky,
  Shaved,  // very short, with a beard
  SidePart,
  Quiff,
  Cap,  // short hair under a cap
  Grey  // short grey hair, receding
};

enum class Legwear { Skirt, Dress, Trousers, Jeans, Overalls };

struct Look {
  Rgba skin;
  Rgba hair;
  Rgba top;     // shirt, blouse or the bodice of a dress
  Rgba accent;  // collar, belt, stripes, buttons
  Rgba bottom;  // skirt, trousers
  Rgba shoes;
  Hair hair_style = Hair::LongStraight;
  Legwear legwear = Legwear::Skirt;
  bool male = false;
  bool glasses = false;
  bool stripes = false;  // stripes across the top
  bool jacket = false;   // an open jacket over the top (accent is the shirt below)
  bool apron = false;    // the manager's shop apron
  bool freckles = false;
  double build = 1.0;  // shoulder and hip width factor
  // Staff uniform pieces: a sleeveless waistcoat over the top (alpha 0: none), a bow tie
  // at the collar, a name badge on the apron's bib.
  Rgba vest{0, 0, 0, 0};
  bool bowTie = false;
  bool badge = false;
  // Outdoor work: gloves over the hands and boots over the ankles (alpha 0: none).
  Rgba gloves{0, 0, 0, 0};
  bool boots = false;
};

enum class View { Front, Back, Side };  // Side faces to the right

enum class Arms {
  Down,       // hanging at the sides
  Swing,      // walking, swinging with `phase`
  HoldFront,  // both hands together in front of the waist (holding a vase or bouquet)
  Lap,        // sitting, hands on the knees
  Tray,       // carrying a tray in front at waist height
  TrayHigh,   // back view: tray raised beside the head
  Work,       // back view: both hands raised in front, moving with `phase`
  Reach,      // reaching forward / outward by `reach` (0..1)
  Clasp,      // hands clasped in front (idle)
  Hips,       // hands on hips
  Cheer,      // both arms up
  Stubs,      // short sleeves only; separate hand pictures supply the arms
  Placed      // side view: the hands at Pose::nearHand / farHand (see Pose::placed)
};

struct Pose {
  View view = View::Front;
  Arms arms = Arms::Down;
  bool sitting = false;
  double phase = 0;        // walk phase in turns (0..1); also the work motion
  double reach = 0;        // for Arms::Reach
  bool stride = false;     // walking: legs, arms and body follow the walk cycle at `phase`
  double strideScale = 1;  // length of the stride (1 a full walking step, 0.5 half of it)
  bool gaitBob = true;     // the walk's own rise and fall of the body over the planted feet
  double bob = 0;          // an extra drop of the body over the feet, figure units (down +)
  double sway = 0;         // a sideways shift of the body over the feet (front and back views)
  bool face = true;        // draw the neutral face (front and side views)
  double stance = 0;       // front and back views standing: each foot this far out from its usual place
  double turn = 0;         // front and back views standing: an extra turn of the upper body about the
                           // hips (radians, clockwise +), as in a lean on a cane or a tilt of curiosity
  double footLift[2] = {0, 0};  // front and back views standing: each foot (the viewer's left first)
                                // lifted this far off the floor, its knee bending (a hop, a foot popped)
  bool kneel = false;      // side view: kneeling on one knee (with sitting)
  // Side view posed by hand, for getting up and down and working the ground: the hips at
  // `hip`, the upper body leaning forward about them by `lean` (radians), the feet planted
  // with their ankles at `nearFoot` / `farFoot`, the knees following; with `farKneel` the far
  // knee rests on the ground at `farKneeX` and its shin lies back along it. With Arms::Placed
  // the hands reach for `nearHand` / `farHand` (all in figure units of the picture), the
  // elbows bending back; `nearArm` / `farArm` false leave an arm out.
  bool placed = false;
  double hipX = 35, hipY = 98, lean = 0;
  double nearFootX = 35, nearFootY = 160.5, farFootX = 35, farFootY = 160.5;
  double farHeel = 0;  // the far heel raised (0..1) over its planted toe
  bool farKneel = false;
  double farKneeX = 60;
  double nearHandX = 50, nearHandY = 96, farHandX = 50, farHandY = 96;
  bool nearArm = true, farArm = true;
};

// Draws the figure with the current cairo matrix (figure units, see above).
//
// The walk cycle (`stride`): phase 0 is the contact of the first leg (the viewer's left
// leg in front and back views, the far leg in the side view) reaching forward; each step
// then runs contact, down (the body at its lowest), passing (the swing foot lifted past
// the planted one), up (the body at its highest) over its half of the cycle, and phase 0.5
// is the other leg's contact. The feet stay planted on the floor line while the body rises
// and falls over them, sways toward the standing leg (front and back) or leans into the
// walk (side), and the arms swing against the legs.
void DrawFigure(cairo_t* cr, const Look& look, const Pose& pose);

// Applies the walk's (or the work's) bob, sway and lean of the upper body for `pose` to the
// cairo matrix, so a face or a prop drawn after it lands where the figure drew its head.
void UpperBodyTransform(cairo_t* cr, const Pose& pose);

// One arm of a side-view figure alone, where DrawFigure puts it for `pose` (a separate piece
// the game turns about the shoulder).
void DrawSideArm(cairo_t* cr, const Look& look, const Pose& pose, bool far);

// The drop of the body over the feet in the walk cycle at `phase`, in figure units (down
// positive), so carried things can move with the hands.
double WalkBob(double phase);
// The sideways shift of the body in the front and back views' walk cycle at `phase`.
double WalkSway(double phase);

// Face features over the face only, for the expression overlays.
enum class Mood { Neutral, Worried, Happy, Blink, HalfBlink };
// A skin patch covering the neutral features and new features drawn on it.
void DrawFaceOverlay(cairo_t* cr, const Look& look, View view, Mood mood);
// The figure's face features only (used by DrawFigure and the large portraits).
void DrawFaceFeatures(cairo_t* cr, const Look& look, View view, Mood mood);

// Where the front-view hands meet for Arms::HoldFront, in figure units.
constexpr double kHoldX = 35, kHoldY = 92;

// Helpers shared by the floor's pictures.
void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgba c);
void Blob(cairo_t* cr, double cx, double cy, double rx, double ry, Rgba c, double outline = 1.2);
// The open, laughing mouth of a face, centred on (mx, my) in figure units.
void DrawGrinMouth(cairo_t* cr, double mx, double my);
// A drop of sweat hanging from (dx, dy), in figure units.
void DrawSweatDrop(cairo_t* cr, double dx, double dy);
Rgba Outline(Rgba c);

}  // namespace artgen::floor
