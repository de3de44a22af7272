#pragma once
// The bouquet catalogue's design, shared by artgen (which draws the part pictures and the
// small carried bouquets) and datagen (which writes flowersets.json from it), so that the
// set coordinates always place parts on the pictures as they are drawn.
//
// Picture sizes (one frame; the tile grids are those of the game's tile table):
//   Vase01..78       130 x 170, 2 x 1 (front, back). The mouth is centred at x 65, its
//                    rim at VaseMouth(id).y; the vase mini-game fits them into 139 x 195.
//   Base01           280 x 180, a fan of greenery whose foot is at (140, 176).
//   Stem01..13       200 x 200, a bundle whose stems meet at (100, 196); tips StemTips().
//   Flower01..36     64 x 64, 3 x 1: open bloom, turned bloom, half-open bloom.
//   Leaf01..22       96 x 48, pointing right, its foot at (4, 24).
//   Ornament01..09   64 x 64, a filler sprig centred in its picture.
//   Accss001..107    64 x 64, one decoration centred in its picture.
//   VaseSC01..78     26 x 34, 2 x 1: the vases at a fifth of their size.
//   FlowerSetSC01..91  64 x 64, 2 x 1: frame 0 the carried bouquet behind the small vase's
//                    front, frame 1 the blooms that hang over it, at a fifth of the size.
//
// Set coordinates: the stems of every set meet at kGather, which the flower and the
// accessories windows put at about (414, 485) on screen, over the window's bouquet area.
// A carried bouquet is drawn relative to the point where its stems enter the small vase.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bouquet {

inline constexpr int kVaseCount = 78;
inline constexpr int kBaseCount = 1;
inline constexpr int kStemCount = 13;
inline constexpr int kFlowerCount = 36;
inline constexpr int kLeafCount = 22;
inline constexpr int kOrnamentCount = 9;
inline constexpr int kAccssCount = 107;
inline constexpr int kSetCount = 91;
inline constexpr int kLeafIconCount = 24;  // "ClickIcons_Leaf" grid; frames 23, 24 spare

inline constexpr int kVaseW = 130, kVaseH = 170;
inline constexpr int kBaseW = 280, kBaseH = 180;
inline constexpr int kStemW = 200, kStemH = 200;
inline constexpr int kFlowerSize = 64;
inline constexpr int kLeafW = 96, kLeafH = 48;
inline constexpr int kOrnamentSize = 64;
inline constexpr int kAccssSize = 64;
inline constexpr double kSmallScale = 0.2;
inline constexpr int kSmallVaseW = 26, kSmallVaseH = 34;
inline constexpr int kSmallSetSize = 64;
// Where the stems meet in a FlowerSetSC frame (and the carried point in the frame).
inline constexpr int kSmallGatherX = 32, kSmallGatherY = 50;

struct Pt {
  double x = 0, y = 0;
};

inline constexpr Pt kGather{660, 400};

// ---- the pictures --------------------------------------------------------------------

enum class VaseShape {
  Cylinder,
  Bowl,
  Bottle,
  Amphora,
  Hourglass,
  Square,
  Cone,
  Urn,
  Fishbowl,
  BudVase,
  Trumpet,
  Basket,
  Jug
};
inline constexpr int kVaseShapeCount = 13;
struct VaseLook {
  VaseShape shape;
  int palette;  // 0..5
};
VaseLook VaseLookOf(int id);
// The vase outline from the rim down, centred at x = kVaseW / 2.
struct ProfilePt {
  double y = 0, halfWidth = 0;
};
std::vector<ProfilePt> VaseProfile(VaseShape shape);
// The rim of the mouth (in the vase picture): its y and half width.
ProfilePt VaseMouth(int id);

enum class FlowerShape {
  Rose,
  Tulip,
  Daisy,
  Sunflower,
  Lily,
  Carnation,
  Peony,
  Hydrangea,
  Poppy,
  Cosmos,
  Chrysanthemum
};
struct FlowerLook {
  FlowerShape shape;
  uint32_t petal, petalDark, centre;  // 0xRRGGBB
};
FlowerLook FlowerLookOf(int number);
std::string FlowerName(int number);  // "red rose", for notes in the sources

// Stem tips of a bundle, in the stem picture's coordinates, left to right.
std::vector<Pt> StemTips(int stem);
uint32_t StemColour(int stem);

// ---- the sets ------------------------------------------------------------------------

struct PartPlace {
  int kind = 0;  // 1 Base, 2 Stem, 3 Flower, 4 Leaf, 5 Ornament
  int number = 1;
  int frame = 1;  // counted from 1
  int x = 0, y = 0;
  int width = 100, height = 100;
  int angle = 0;
  bool mirrored = false;
  int group = 1;
};

struct AccssPlace {
  int id = 0;
  int x = 0, y = 0;
  int width = 100, height = 100;
  int angle = 0;
  bool mirrored = false;
  bool noSway = false;
};

struct VasePlace {
  int id = 0;
  int x = 0, y = 0;
};

struct SetDesign {
  int number = 0;
  std::string note;  // what the set is, for the sources
  std::vector<VasePlace> vases;
  std::vector<PartPlace> parts;  // drawing order: part i is layer i
  std::vector<AccssPlace> accessories;
  std::array<std::array<int, 2>, 4> steps{};  // icon kind (1 flower, 2 ornament, 3 leaf), frame from 1
};

// Set 1..kSetCount; deterministic.
SetDesign DesignSet(int n);

// Placements of a set's carried bouquet relative to the carried point.
Pt SmallSetPictureOffset();      // top-left of the FlowerSetSC picture
Pt SmallVaseOffset(int vaseId);  // top-left of the VaseSC picture
Pt SmallAccssOffset(const AccssPlace& a);

}  // namespace bouquet

namespace bouquet {

// What an accessory is: one of the drawn decorations, in a colour.
enum class AccssKind {
  Butterfly,  // a little butterfly on a wire pick
  Lace,       // a lace rosette with a satin heart
  Card,       // a greeting card in a pick's fork
  Glitter,    // a spray of glitter wires with twinkles
  Rosette,    // a pleated satin rosette with notched tails
  Bow,
  Tag,
  HeartPick,
  StarPick,
  Pearls,
  Streamer
};
struct AccssLook {
  AccssKind kind;
  uint32_t colour;
  bool onVase;  // sits on the vase (bows, tags...) rather than among the blooms
};
AccssLook AccssLookOf(int id);

}  // namespace bouquet
