#pragma once
// The people of the story pictures: Jasmine (as a girl and grown up), her grandma, her mum,
// the rival and a few townspeople, drawn large for the comic strips and the final ending.
//
// A person is drawn in "story units" with the feet at the origin and y growing downwards:
// a grown-up is 160 units tall (head centre at y -132, head 30 x 32), a child 116 (the same
// head on a shorter body). Line weight and colouring follow the floor's figures: every shape
// is outlined in a darker shade of its own fill (1.2 units), flat fills with one soft
// highlight, pink cheeks. Callers place a person by her feet and a scale in pixels per unit,
// or by her eyes (`EyesAt`), which is how the strips line their blinking eyes up.
#include "Canvas.h"

namespace artgen::story {

enum class HairDo {
  Ponytail,  // grown-up Jasmine: auburn, gathered at the back, a side-swept fringe
  Pigtails,  // Jasmine as a girl, with ribbons
  Bun,       // grandma: grey, on top
  Bob,       // mum: chin length
  Long,      // the rival: long and straight, parted in the middle
  Short,     // men
  Cap        // short hair under a flat cap (the market man)
};

enum class Age { Child, Adult, Elder };

struct Person {
  Rgba skin = Hex(0xfcd9bf);
  Rgba hair = Hex(0x9a3f1c);
  Rgba top = Hex(0x2fa36f);
  Rgba accent = Hex(0xfffdf6);  // collar, cuffs, apron, ribbons
  Rgba bottom = Hex(0x2f3b4a);  // skirt or trousers
  Rgba shoes = Hex(0x7b3f2a);
  HairDo hair_do = HairDo::Ponytail;
  Age age = Age::Adult;
  bool skirt = true;     // a skirt (or the lower half of a dress); otherwise trousers
  bool dress = false;    // top and skirt are one piece in the top colour
  bool glasses = false;
  bool apron = false;    // a shop apron over the top, in the accent colour
  bool cardigan = false; // an open cardigan (the accent is the blouse under it)
  bool male = false;
};

enum class Expr { Smile, Grin, Wonder, Dreamy, Proud, Smirk };

enum class Stance {
  Stand,    // arms relaxed at the sides
  Hold,     // both hands together in front of the chest (a book, a bouquet)
  Offer,    // both arms reaching out towards `facing`
  Cheer,    // the right arm raised high (a trophy), the left holding in front
  Wave,     // the right hand waving beside the head
  Sit,      // sitting on a seat 44 units high, hands in the lap
  Desk      // sitting at a table: forearms resting in front at y -62
};

struct Pose {
  Stance stance = Stance::Stand;
  Expr expr = Expr::Smile;
  double turn = 0;  // -1..1: the face turned towards the left or right
  int facing = 1;   // for Offer: -1 reaches to the left, 1 to the right
};

// Draws the person with her feet at (x, y), `scale` pixels per unit.
void DrawPerson(const Canvas& c, const Person& p, const Pose& pose, double x, double y, double scale);

// Where the eyes' midpoint lands for a person drawn at (x, y) with `scale`, and the feet for
// eyes wanted at (ex, ey): so a face can be put under a fixed blink overlay.
struct Point {
  double x = 0, y = 0;
};
Point EyesOf(const Person& p, const Pose& pose, double x, double y, double scale);
Point FeetForEyes(const Person& p, const Pose& pose, double ex, double ey, double scale);
// Half the distance between the eyes, in units; the eyes are ellipses of 2.3 x 3.0 units.
constexpr double kEyeHalfSpacing = 5.6;
// A hand's position (left = the person's right hand as seen on the picture's left).
Point HandOf(const Person& p, const Pose& pose, bool left, double x, double y, double scale);

// The cast, one look each, the same in every picture.
Person JasmineGirl();
Person Jasmine();        // grown up: her shop green and the apron of the floor's manager
Person JasmineCasual();  // at home: a cosy jumper
Person Grandma();
Person Mum();
Person Rival();
Person MarketMan();
Person Teacher();

}  // namespace artgen::story
