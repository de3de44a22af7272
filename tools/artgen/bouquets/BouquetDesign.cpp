/*
 * Turns a set number into a full bouquet layout and looks up the shapes and colours of its parts
 * by number. DesignSet makes its choices with one Dice seeded by the set number, so adding,
 * removing or moving a draw can change what is chosen after it. Parts hang on kGather, where the
 * stems meet, with y growing downwards: StemTips gives the tips in picture coordinates, TipInSet
 * moves them into the set, and Flower and Leaf turn a centre or a foot into a top-left corner. The
 * Small... functions restate such places at kSmallScale, relative to the carried point.
 */
#include "BouquetDesign.h"

#include <algorithm>
#include <cmath>

namespace bouquet {
namespace {

// splitmix64: the same numbers on every machine, seeded per set.
class Dice {
 public:
  // The seed goes through the mixer once, so neighbouring seeds give unrelated sequences.
  explicit Dice(uint64_t seed) : s_(seed * 0xD1B54A32D192ED03ull) { s_ = Next(); }
  // Steps the state by a constant and returns a scrambled copy of it. The sums and products rely
  // on uint64_t wrapping at 64 bits; another width would change the sequence and so the designs.
  uint64_t Next() {
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Both ends are included: Int(1, 3) takes a remainder of 0..2 and adds 1. hi must not be below
  // lo, since hi = lo - 1 would make the divisor zero.
  int Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }
  double Real(double lo, double hi) {
    // Dropping 11 bits leaves 53, which a double holds exactly; dividing by 2^53 gives a fraction
    // from 0 up to, but not including, 1.
    return lo + (hi - lo) * static_cast<double>(Next() >> 11) / 9007199254740992.0;
  }
  // `count` distinct numbers from lo..hi.
  std::vector<int> Distinct(int count, int lo, int hi) {
    std::vector<int> out;
    // Repeats are thrown away and drawn again, so count must not exceed hi - lo + 1 or the loop
    // never ends. The result keeps the order of drawing; it is not sorted.
    while (static_cast<int>(out.size()) < count) {
      int v = Int(lo, hi);
      if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
    }
    return out;
  }

 private:
  uint64_t s_;
};

constexpr double kPi = 3.14159265358979323846;
int Round(double v) { return static_cast<int>(std::lround(v)); }

// The rose sets of the rose-concept levels, by theme: each lists its sets.
struct RoseTheme {
  // The position in the list matters, as DesignSet picks the companion bloom by it. A set number
  // belongs in one theme only: the search runs on after a match, so a later theme would overwrite
  // an earlier one.
  std::array<int, 5> sets;
  int mainRose;   // Flower number of the main rose
  int companion;  // the second bloom
  const char* note;
};
const RoseTheme kRoseThemes[] = {
    {{24, 25, 26, 39, 40}, 1, 10, "rose theme: red roses"},
    {{27, 28, 29, 41, 42}, 2, 20, "rose theme: pink roses"},
    {{30, 31, 32, 43, 44}, 3, 16, "rose theme: white roses"},
    {{33, 34, 35, 45, 46}, 4, 34, "rose theme: yellow roses"},
    {{36, 37, 38, 47, 48}, 5, 17, "rose theme: peach roses"},
    {{49, 50, 51, 52, 53}, 6, 25, "rose theme: lavender roses"},
};

}  // namespace

// ---- vases ---------------------------------------------------------------------------

VaseLook VaseLookOf(int id) {
  // Shapes cycle fastest and the palette moves on after each round of 13: id 14 gives i = 13, so
  // Cylinder again in palette 1, and id 78 gives Jug in palette 5. Ids out of range fall to the
  // nearest end.
  const int i = std::clamp(id, 1, kVaseCount) - 1;
  return {static_cast<VaseShape>(i % kVaseShapeCount), i / kVaseShapeCount};
}

// Points run from the rim down as {y, half width}. The first must stay the rim, because VaseMouth
// takes it from there and the vase placements depend on it.
std::vector<ProfilePt> VaseProfile(VaseShape shape) {
  switch (shape) {
    case VaseShape::Cylinder:
      return {{30, 34}, {40, 36}, {158, 36}, {166, 33}};
    case VaseShape::Bowl:
      return {{70, 40}, {80, 48}, {108, 58}, {138, 54}, {158, 40}, {166, 30}};
    case VaseShape::Bottle:
      return {{14, 13}, {22, 11}, {58, 13}, {84, 40}, {118, 48}, {158, 46}, {166, 40}};
    case VaseShape::Amphora:
      return {{20, 24}, {28, 19}, {44, 18}, {70, 46}, {100, 54}, {130, 44}, {154, 26}, {166, 30}};
    case VaseShape::Hourglass:
      return {{28, 38}, {40, 34}, {96, 18}, {150, 40}, {166, 40}};
    case VaseShape::Square:
      return {{42, 46}, {50, 46}, {160, 46}, {166, 44}};
    case VaseShape::Cone:
      return {{22, 50}, {40, 44}, {160, 26}, {166, 24}};
    case VaseShape::Urn:
      return {{30, 36}, {40, 30}, {60, 44}, {100, 50}, {124, 36}, {136, 18}, {150, 18}, {166, 34}};
    case VaseShape::Fishbowl:
      return {{56, 26}, {62, 30}, {80, 54}, {110, 60}, {140, 52}, {160, 34}, {166, 28}};
    case VaseShape::BudVase:
      return {{20, 10}, {40, 9}, {100, 16}, {140, 30}, {160, 30}, {166, 26}};
    case VaseShape::Trumpet:
      return {{18, 52}, {40, 30}, {90, 16}, {140, 20}, {160, 34}, {166, 36}};
    case VaseShape::Basket:
      return {{50, 56}, {60, 56}, {160, 44}, {166, 42}};
    case VaseShape::Jug:
      return {{26, 30}, {36, 27}, {70, 44}, {120, 50}, {150, 44}, {166, 38}};
  }
  // Reached only by a value outside the enum; it keeps the result from being empty, which
  // VaseMouth's front() needs.
  return {{30, 34}, {166, 34}};
}

ProfilePt VaseMouth(int id) { return VaseProfile(VaseLookOf(id).shape).front(); }

// ---- flowers -------------------------------------------------------------------------

FlowerLook FlowerLookOf(int number) {
  // Row order is the flower number, and kNames in FlowerName follows the same order, so a row
  // moved here must move there too. Six roses come first, then three rows for each other shape.
  static const FlowerLook kLooks[kFlowerCount] = {
      {FlowerShape::Rose, 0xe0203a, 0x8e0f22, 0x6d0a18},
      {FlowerShape::Rose, 0xf58fb5, 0xd0507f, 0xb03a66},
      {FlowerShape::Rose, 0xfbf6ee, 0xd9cbb8, 0xe8dcc4},
      {FlowerShape::Rose, 0xffd84a, 0xe0a800, 0xc88a00},
      {FlowerShape::Rose, 0xffb38a, 0xe57a50, 0xd06438},
      {FlowerShape::Rose, 0xc7a4f0, 0x8c62c8, 0x7a50b0},
      {FlowerShape::Tulip, 0xff3b3b, 0xb81818, 0xffe066},
      {FlowerShape::Tulip, 0xffe14d, 0xd9a900, 0xff9a3c},
      {FlowerShape::Tulip, 0xa45be8, 0x6a2aa8, 0xffe066},
      {FlowerShape::Daisy, 0xffffff, 0xdfe6ee, 0xffc61a},
      {FlowerShape::Daisy, 0xfff27a, 0xe0c030, 0xe07a10},
      {FlowerShape::Daisy, 0xffc4dc, 0xe48ab0, 0xffd23a},
      {FlowerShape::Sunflower, 0xffcc1a, 0xe09a00, 0x6b3a12},
      {FlowerShape::Sunflower, 0xff8a2a, 0xd85a00, 0x5a2a10},
      {FlowerShape::Sunflower, 0xff6fa8, 0xd83c7c, 0x5a2a10},
      {FlowerShape::Lily, 0xfffdf6, 0xe0dccc, 0xf0b000},
      {FlowerShape::Lily, 0xff7fb0, 0xd0407a, 0xffe0ec},
      {FlowerShape::Lily, 0xff9a30, 0xd86a00, 0x7a3000},
      {FlowerShape::Carnation, 0xe8283c, 0xa01020, 0xc01830},
      {FlowerShape::Carnation, 0xff9ec4, 0xe0608c, 0xf080a8},
      {FlowerShape::Carnation, 0xfff8f4, 0xe0c8d0, 0xf8e8ee},
      {FlowerShape::Peony, 0xffa6c9, 0xe06a98, 0xffd0e2},
      {FlowerShape::Peony, 0xff8870, 0xe05a48, 0xffc0a8},
      {FlowerShape::Peony, 0xfff4f0, 0xe8d0d0, 0xfff0c0},
      {FlowerShape::Hydrangea, 0x7fb2ff, 0x4a78d8, 0xdfeaff},
      {FlowerShape::Hydrangea, 0xff9fd0, 0xd8609c, 0xffe0f0},
      {FlowerShape::Hydrangea, 0xb48cff, 0x7a50d8, 0xeadfff},
      {FlowerShape::Poppy, 0xff3a20, 0xc01a08, 0x201010},
      {FlowerShape::Poppy, 0xffffff, 0xdde4ee, 0x202040},
      {FlowerShape::Poppy, 0x9a5ae0, 0x6030a8, 0x201030},
      {FlowerShape::Cosmos, 0xff8ccf, 0xd8509c, 0xffd21a},
      {FlowerShape::Cosmos, 0xfffafc, 0xe0d4e0, 0xffd21a},
      {FlowerShape::Cosmos, 0xd8288c, 0x9a0c5c, 0xffd21a},
      {FlowerShape::Chrysanthemum, 0xffd23a, 0xd89a00, 0xc08000},
      {FlowerShape::Chrysanthemum, 0xff8a3a, 0xd05a10, 0xb04000},
      {FlowerShape::Chrysanthemum, 0xd0a8ff, 0x9a70d8, 0x8050c0},
  };
  return kLooks[std::clamp(number, 1, kFlowerCount) - 1];
}

std::string FlowerName(int number) {
  static const char* kNames[kFlowerCount] = {"red rose",
                                             "pink rose",
                                             "white rose",
                                             "yellow rose",
                                             "peach rose",
                                             "lavender rose",
                                             "red tulip",
                                             "yellow tulip",
                                             "purple tulip",
                                             "white daisy",
                                             "yellow daisy",
                                             "pink daisy",
                                             "sunflower",
                                             "orange gerbera",
                                             "pink gerbera",
                                             "white lily",
                                             "pink lily",
                                             "orange lily",
                                             "red carnation",
                                             "pink carnation",
                                             "white carnation",
                                             "pink peony",
                                             "coral peony",
                                             "white peony",
                                             "blue hydrangea",
                                             "pink hydrangea",
                                             "violet hydrangea",
                                             "red poppy",
                                             "white anemone",
                                             "purple anemone",
                                             "pink cosmos",
                                             "white cosmos",
                                             "magenta cosmos",
                                             "yellow chrysanthemum",
                                             "orange chrysanthemum",
                                             "lilac chrysanthemum"};
  return kNames[std::clamp(number, 1, kFlowerCount) - 1];
}

// ---- stems ---------------------------------------------------------------------------

std::vector<Pt> StemTips(int stem) {
  // The bundle has its own Dice, so a stem number gives the same tips to whoever asks, and calling
  // this from DesignSet uses up none of the set's draws.
  Dice d(1000 + static_cast<uint64_t>(stem));
  const int n = 5 + (stem * 3) % 5;           // 5..9 stems
  const double spread = 34 + (stem % 4) * 7;  // half fan angle in degrees
  const double len = 150 + (stem % 3) * 12;   // the middle stems' length
  std::vector<Pt> tips;
  for (int i = 0; i < n; ++i) {
    // t runs evenly from -1 at the left stem to 1 at the right one; with five stems it is -1,
    // -0.5, 0, 0.5, 1.
    const double t = n == 1 ? 0.0 : -1.0 + 2.0 * i / (n - 1);
    const double a = (t * spread + d.Real(-4, 4)) * kPi / 180.0;
    // The cosine is 1 in the middle and 0 at the edges, so the outer stems have 84% of the length
    // and the tips form a dome. For stem 1, len is 162 and the outer stems are about 136, give or
    // take 8.
    const double l = len * (0.84 + 0.16 * std::cos(t * kPi / 2)) + d.Real(-8, 8);
    // The angle is measured from straight up at the foot (100, 196), hence sine for x and a
    // subtracted cosine for y.
    tips.push_back({100 + l * std::sin(a), 196 - l * std::cos(a)});
  }
  return tips;
}

uint32_t StemColour(int stem) {
  static const uint32_t kGreens[] = {0x3f8f2f, 0x4a9a3a, 0x2f7a3a, 0x5aa040, 0x3a8a4a, 0x4f8a28};
  // Not clamped, unlike the flower and vase lookups: stem must be at least 1. Stem 7 starts the
  // six greens over.
  return kGreens[(stem - 1) % 6];
}

// ---- accessories ---------------------------------------------------------------------

AccssLook AccssLookOf(int id) {
  // 1..40: butterflies, lace rosettes, cards, glitter sprays and rosettes, eight of each;
  // then bows, tags, picks, pearls and streamers. Whether one sits on the vase is part of the sets' design.
  static const bool kOnVase[40] = {true,  false, false, false, true,  false, true,  false, false, true,
                                   false, false, true,  false, false, false, true,  true,  false, false,
                                   true,  true,  false, true,  true,  true,  false, false, false, true,
                                   true,  false, true,  true,  true,  true,  true,  true,  false, false};
  static const uint32_t kFirstColours[8] = {0xff8ac0, 0x5ac8ff, 0xffd23a, 0x9a6aff,
                                            0xff8a2a, 0x40c878, 0xff3b5c, 0x20b0a0};
  static const AccssKind kFirstKinds[5] = {AccssKind::Butterfly, AccssKind::Lace, AccssKind::Card,
                                           AccssKind::Glitter, AccssKind::Rosette};
  static const uint32_t kColours[16] = {0xff3b5c, 0xff8ac0, 0xffd23a, 0x5ac8ff, 0x9a6aff, 0x40c878,
                                        0xff8a2a, 0xffffff, 0xe0b040, 0x3050d0, 0xd02090, 0x20b0a0,
                                        0xc0c0d0, 0xff5a3a, 0x80d040, 0x705040};
  const int i = std::clamp(id, 1, kAccssCount);
  if (i <= 40) {
    // Neighbouring ids differ in kind, so a set's few accessories are seldom all alike.
    const int k = i - 1;
    // Within one kind k / 5 runs through 0..7, so its eight pieces get eight different colours;
    // the k % 5 * 3 shifts the start for each kind. Id 7 has k = 6: Lace, colour (1 + 3) % 8 = 4.
    return {kFirstKinds[k % 5], kFirstColours[(k / 5 + k % 5 * 3) % 8], kOnVase[k]};
  }
  // From here each block takes its ids and subtracts its length, so k restarts at 0 for the next
  // kind: bows 41..56, tags 57..68, heart picks 69..80, star picks 81..90, pearls 91..98,
  // streamers from 99. Changing one length shifts the kinds of the ids behind it.
  int k = i - 41;
  if (k < 16) return {AccssKind::Bow, kColours[k], true};
  k -= 16;
  if (k < 12) return {AccssKind::Tag, kColours[k], true};
  k -= 12;
  // The multipliers here and below are odd, so they share no factor with 16 and no colour repeats
  // within a kind. Id 70 arrives with k = 1 and gets colour 5.
  if (k < 12) return {AccssKind::HeartPick, kColours[(k * 5) % 16], false};
  k -= 12;
  if (k < 10) return {AccssKind::StarPick, kColours[(k * 3 + 2) % 16], false};
  k -= 10;
  if (k < 8) return {AccssKind::Pearls, kColours[(k * 7 + 1) % 16], true};
  k -= 8;
  return {AccssKind::Streamer, kColours[(k * 5 + 3) % 16], true};
}

// ---- sets ----------------------------------------------------------------------------

namespace {

// A stem tip in set coordinates.
Pt TipInSet(const Pt& tip, bool mirrored) {
  // The foot lies at x 100, the middle of the 200 wide picture, so mirroring moves the tips but
  // leaves the foot in place.
  const double x = mirrored ? kStemW - tip.x : tip.x;
  // Puts the picture's foot (100, 196) on kGather: a tip at (40, 60) lands at (600, 264), or at
  // (720, 264) when mirrored.
  return {kGather.x - 100 + x, kGather.y - 196 + tip.y};
}

PartPlace Flower(int number, int frame, Pt centre, int size, int angle, bool mirrored, int group) {
  PartPlace p;
  p.kind = 3;
  p.number = number;
  p.frame = frame;
  // x and y are the corner of the unscaled 64 px picture, whatever the size percent: centre (600,
  // 264) gives (568, 232).
  p.x = Round(centre.x - kFlowerSize / 2.0);
  p.y = Round(centre.y - kFlowerSize / 2.0);
  p.width = p.height = size;
  p.angle = angle;
  p.mirrored = mirrored;
  p.group = group;
  return p;
}

// A leaf whose foot is at `foot`, pointing right (or left when mirrored), turned by
// `angle` degrees clockwise and scaled by `size` percent about its centre.
PartPlace Leaf(int number, Pt foot, int angle, bool mirrored, int size, int group) {
  const double a = angle * kPi / 180.0, s = size / 100.0;
  const double dx = mirrored ? 44.0 : -44.0;  // foot from the centre in the picture
  // Works back from the foot to the centre by turning and scaling the 44 px between them. Foot
  // (652, 372), 30 degrees, mirrored, 100%: the centre is about (614, 350), up and to the left,
  // and the corner (566, 326).
  const Pt c{foot.x - s * std::cos(a) * dx, foot.y - s * std::sin(a) * dx};
  PartPlace p;
  p.kind = 4;
  p.number = number;
  p.x = Round(c.x - kLeafW / 2.0);
  p.y = Round(c.y - kLeafH / 2.0);
  p.width = p.height = size;
  p.angle = angle;
  p.mirrored = mirrored;
  p.group = group;
  return p;
}

}  // namespace

SetDesign DesignSet(int n) {
  Dice d(static_cast<uint64_t>(n));
  SetDesign s;
  s.number = n;

  // Zero means no flower yet; if no theme lists the set, it still stands after the search and the
  // blooms are drawn at random.
  int flowerA = 0, flowerB = 0;
  for (const auto& theme : kRoseThemes)
    for (int k = 0; k < 5; ++k)
      if (theme.sets[k] == n) {
        flowerA = theme.mainRose;
        // The five sets of a theme differ in their companion bloom.
        static const int kCompanions[5] = {0, 10, 32, 21, 26};
        // The first set of a theme uses the theme's own companion, so the 0 at the head of
        // kCompanions is a placeholder that is not used as a flower number.
        flowerB = k == 0 ? theme.companion : kCompanions[k];
        s.note = std::string(theme.note) + ", " + FlowerName(flowerB);
      }
  if (flowerA == 0) {
    flowerA = d.Int(1, kFlowerCount);
    // Drawn again until the shapes differ too, so a red rose is not paired with a pink one here.
    do flowerB = d.Int(1, kFlowerCount);
    while (flowerB == flowerA || FlowerLookOf(flowerB).shape == FlowerLookOf(flowerA).shape);
    s.note = FlowerName(flowerA) + ", " + FlowerName(flowerB);
  }

  const int stemA = d.Int(1, kStemCount);
  // May equal stemA; the second bundle is mirrored, so the two would still fan differently.
  int stemB = d.Int(1, kStemCount);
  const std::vector<int> leaves = d.Distinct(2, 1, kLeafCount);
  const int ornament = d.Int(1, kOrnamentCount);
  // Six of the ten values 0..9 pass, so about six sets in ten have the base.
  const bool withBase = d.Int(0, 9) < 6;

  // Vases: five to eight of them, so the vase window can show four different ones.
  for (int id : d.Distinct(d.Int(5, 8), 1, kVaseCount)) {
    // Subtracting the mouth's y brings each rim to the same height, 20 px above kGather, so vases
    // can be swapped without moving the flowers. For vase 1 that is 380 - 30 = 350.
    s.vases.push_back({id, Round(kGather.x - kVaseW / 2.0), Round(kGather.y - 20 - VaseMouth(id).y)});
  }

  // The order of these calls is the drawing order, so what is added later covers what came before.
  auto add = [&](PartPlace p) { s.parts.push_back(p); };
  if (withBase) {
    PartPlace b;
    b.kind = 1;
    b.number = 1;
    b.x = Round(kGather.x - kBaseW / 2.0);
    // kBaseH - 4 is the foot's y in the picture, 176, so the foot lands at y 370, 10 px above the
    // rims.
    b.y = Round(kGather.y - 30 - (kBaseH - 4));
    b.group = 1;
    add(b);
  }
  // Back leaves, fanning out above the rim.
  const int backLeaves = d.Int(2, 4);
  for (int i = 0; i < backLeaves; ++i) {
    const bool left = i % 2 == 0;
    // A left leaf is mirrored and turned clockwise, a right one is turned the other way; with
    // these signs both tips rise.
    const int angle = (left ? 1 : -1) * d.Int(25, 60);
    add(Leaf(leaves[i % 2], {kGather.x + (left ? -8 : 8), kGather.y - 28.0}, angle, left, d.Int(90, 115), 3));
  }
  // The second bloom on a mirrored bundle, then the main bloom on top of it.
  const std::vector<Pt> tipsB = StemTips(stemB);
  const std::vector<Pt> tipsA = StemTips(stemA);
  // One variable serves both bundles: add takes a copy, so changing it afterwards leaves the
  // stored part alone.
  PartPlace stem;
  stem.kind = 2;
  stem.x = Round(kGather.x - 100);
  stem.y = Round(kGather.y - 196);
  stem.number = stemB;
  stem.mirrored = true;
  stem.group = 2;
  add(stem);
  // The true given to TipInSet must match stem.mirrored above, or the blooms would leave their
  // stems. They are smaller than the main ones and may show any of the three frames.
  for (const Pt& t : tipsB)
    add(Flower(flowerB, d.Int(1, 3), TipInSet(t, true), d.Int(96, 112), d.Int(-20, 20), d.Int(0, 1) == 1, 2));
  stem.number = stemA;
  stem.mirrored = false;
  stem.group = 1;
  add(stem);
  // About one main bloom in four takes frame 2 and the rest frame 1; the half-open frame 3 is left
  // to the second bloom.
  for (const Pt& t : tipsA)
    add(Flower(flowerA, d.Int(0, 3) == 0 ? 2 : 1, TipInSet(t, false), d.Int(118, 136), d.Int(-15, 15),
               d.Int(0, 1) == 1, 1));
  // Filler sprigs in the gaps between the outer blooms.
  const int fillers = d.Int(3, 5);
  for (int i = 0; i < fillers; ++i) {
    const Pt& t = tipsA[d.Int(0, static_cast<int>(tipsA.size()) - 1)];
    const Pt c = TipInSet(t, false);
    // Pushes the sprig outwards by 12% of its tip's distance from the middle, then scatters it: a
    // tip 100 px to the right adds 12, plus or minus 18. The same tip may be picked more than
    // once.
    const double dx = (c.x - kGather.x) * 0.12 + d.Real(-18, 18);
    PartPlace o;
    o.kind = 5;
    o.number = ornament;
    o.x = Round(c.x + dx - kOrnamentSize / 2.0);
    o.y = Round(c.y + d.Real(-26, 10) - kOrnamentSize / 2.0);
    o.width = o.height = d.Int(70, 95);
    o.angle = d.Int(-25, 25);
    o.mirrored = d.Int(0, 1) == 1;
    o.group = 4;
    add(o);
  }
  // Two short leaves in front of the rim hide where the stems meet.
  add(Leaf(leaves[0], {kGather.x - 4, kGather.y - 22.0}, d.Int(10, 30), true, d.Int(70, 85), 3));
  // The angle is negated because this leaf is not mirrored; both leaves rise outwards from feet 8
  // px apart.
  add(Leaf(leaves[1], {kGather.x + 4, kGather.y - 22.0}, -d.Int(10, 30), false, d.Int(70, 85), 3));

  // Accessories: decorations on the vase sit at the rim or the side, the others on blooms.
  std::vector<int> ids;
  int onVase = 0, onBlooms = 0;
  const int want = d.Int(6, 9);
  while (static_cast<int>(ids.size()) < want) {
    const int id = d.Int(1, kAccssCount);
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) continue;
    const bool vase = AccssLookOf(id).onVase;
    // The limits add up to 9, the largest want, so the loop can always fill the list. The limit of
    // 4 also keeps vaseSpot inside kVaseSpots; raising it needs more spots there.
    if (vase ? onVase >= 4 : onBlooms >= 5) continue;
    (vase ? onVase : onBlooms)++;
    ids.push_back(id);
  }
  int vaseSpot = 0, bloomSpot = 0;
  for (int id : ids) {
    AccssPlace a;
    a.id = id;
    Pt c;
    if (AccssLookOf(id).onVase) {
      static const Pt kVaseSpots[4] = {{0, -8}, {-34, 12}, {34, 14}, {0, 30}};
      c = {kGather.x + kVaseSpots[vaseSpot].x, kGather.y + kVaseSpots[vaseSpot].y};
      // The piece at the rim never sways, and the short circuit means no number is drawn for it;
      // the others stay still about half the time.
      a.noSway = vaseSpot == 0 || d.Int(0, 1) == 1;
      ++vaseSpot;
      a.width = a.height = d.Int(75, 95);
    } else {
      // Takes every second tip and wraps round: five tips give 1, 3, 0, 2, 4. With six, the fourth
      // piece returns to tip 1 and only the random offsets set it apart from the first.
      const Pt& t = tipsA[(bloomSpot * 2 + 1) % tipsA.size()];
      c = TipInSet(t, false);
      c.x += d.Real(-10, 10);
      c.y += d.Real(-16, -6);
      ++bloomSpot;
      a.width = a.height = d.Int(60, 80);
      a.angle = d.Int(-20, 20);
    }
    a.mirrored = d.Int(0, 3) == 0;
    a.x = Round(c.x - kAccssSize / 2.0);
    a.y = Round(c.y - kAccssSize / 2.0);
    s.accessories.push_back(a);
  }

  // The icon kinds here are not PartPlace's kinds: a flower is 1 here but 3 there, an ornament 2
  // rather than 5, a leaf 3 rather than 4. Only the first of the two leaves gets a step.
  s.steps = {{{1, flowerA}, {1, flowerB}, {3, leaves[0]}, {2, ornament}}};
  return s;
}

Pt SmallSetPictureOffset() { return {-kSmallGatherX, -kSmallGatherY}; }

Pt SmallVaseOffset(int vaseId) {
  // Repeats the vase placement of DesignSet, so its 20 must change together with the one there.
  // Vase 1 gives (-13, -10).
  return {std::round(-kVaseW / 2.0 * kSmallScale), std::round((-20 - VaseMouth(vaseId).y) * kSmallScale)};
}

Pt SmallAccssOffset(const AccssPlace& a) {
  // The centre is scaled, not the corner, and half the small picture is then taken off. A piece 34
  // left of and 12 below kGather gives (-13, -4); its own width and height percent do not enter.
  const double cx = a.x + kAccssSize / 2.0 - kGather.x, cy = a.y + kAccssSize / 2.0 - kGather.y;
  return {std::round(cx * kSmallScale - kAccssSize * kSmallScale / 2),
          std::round(cy * kSmallScale - kAccssSize * kSmallScale / 2)};
}

}  // namespace bouquet
