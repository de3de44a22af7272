/*
 * Pins down where everything stands on the shop floor: the points and areas derived from a single
 * spot, and the places each of the six cities gives its spots and furniture. The geometry tests
 * take a spot through SetupKind, an optional SetUpgradeLevel and then ApplyLayout, and compare the
 * results with offsets from its own corner. The city tests lay out a whole TFloorSpots and look
 * spots up by kind and tag, both counted as the game numbers them, from 1. The last tests tie the
 * two together through slot numbers, starting values and the lines on which task badges are
 * painted.
 */
#include <gtest/gtest.h>

#include <vector>

#include "floor/CityLayout.h"
#include "floor/FloorSpots.h"
#include "floor/Spot.h"
#include "floor/SpotGeometry.h"
#include "floor/TaskBadges.h"

namespace karvo {
namespace {

// Turns an offset and a size into the left, top, right, bottom form of a TRect. It reads the
// spot's own corner, so call it after ApplyLayout. With the corner at (300, 200), the level 1
// chair row 11, 2, 80, 83 becomes {311, 202, 391, 285}.
TRect Rel(const TSpot& s, int x, int y, int w, int h) {
  return {s.Left + x, s.Top + y, s.Left + x + w, s.Top + y + h};
}
TPoint At(const TSpot& s, int x, int y) { return {s.Left + x, s.Top + y}; }

TEST(SpotGeometry, ClickAreaDepthAndBadgeFollowTheUpgradeLevel) {
  struct Case {
    TSpotKind Kind;
    int Level;
    int X, Y, W, H, Foot, BadgeX, BadgeY;
  };
  // Level 0 chairs share the level 1 figures. Foot is a column of its own because it can't be
  // worked out from the area: for chairs it equals Y + H (2 + 83 = 85), but for a level 3 vase
  // station 2 + 127 gives 129 while the foot is 128.
  const std::vector<Case> cases{
      {skChair, 0, 11, 2, 80, 83, 85, 71, 35},
      {skChair, 1, 11, 2, 80, 83, 85, 71, 35},
      {skChair, 2, 11, 1, 79, 84, 85, 72, 34},
      {skChair, 3, 9, 0, 82, 85, 85, 74, 33},
      {skVase, 1, 26, 14, 126, 113, 127, 145, 88},
      {skVase, 2, 21, 10, 134, 115, 125, 145, 88},
      {skVase, 3, 16, 2, 142, 127, 128, 147, 91},
      {skFlower, 1, 24, 17, 94, 163, 181, 105, 151},
      {skFlower, 2, 16, 12, 111, 170, 182, 110, 151},
      {skFlower, 3, 9, 2, 124, 183, 185, 117, 152},
      {skAccessories, 0, 22, 33, 112, 109, 134, 114, 108},
      {skAccessories, 2, 19, 31, 118, 125, 132, 123, 113},
      {skAccessories, 3, 15, 2, 123, 160, 127, 124, 111},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int(c.Kind) << " level " << c.Level);
    TSpot s;
    s.SetupKind(c.Kind, 2);
    s.SetUpgradeLevel(c.Level);
    s.ApplyLayout(300, 200, 1);
    EXPECT_EQ(s.Clickable, Rel(s, c.X, c.Y, c.W, c.H));
    EXPECT_EQ(s.FootStepYAdj, c.Foot);
    EXPECT_EQ(s.TaskOrderPos, At(s, c.BadgeX, c.BadgeY));
    // The badge is painted 3 px up and left of the order point: for a level 1 chair 71, 35 becomes
    // 68, 32.
    EXPECT_EQ(s.TaskBadgePos(), At(s, c.BadgeX - 3, c.BadgeY - 3));
  }
}

// Covers the points that depend on the kind of spot. The places for people are stored as floor
// coordinates by ApplyLayout, while the clock, cover, cup and refill sign keep offsets from the
// corner. The two sorts must not be mixed when drawing.
TEST(SpotGeometry, ServicePointsByKind) {
  struct Case {
    TSpotKind Kind;
    TPoint Model, Manager, Assist, Combo, Clock;
    int ClockFoot, BadgeDepth;
  };
  const std::vector<Case> cases{
      {skChair, {18, -56}, {-5, -48}, {-7, -46}, {kNoPos, kNoPos}, {0, 0}, 0, 8},
      {skVase, {82, -32}, {115, 0}, {152, -12}, {65, -90}, {78, -38}, 131, 9},
      {skFlower, {40, 38}, {74, 72}, {128, 58}, {14, -20}, {29, 22}, 202, 3},
      {skAccessories, {46, -19}, {80, 24}, {133, 9}, {24, -75}, {43, -25}, 145, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.Kind));
    TSpot s;
    s.SetupKind(c.Kind, 4);  // chair 4 is never shifted
    s.ApplyLayout(300, 200, 1);
    EXPECT_EQ(s.ModelPos, At(s, c.Model.X, c.Model.Y));
    EXPECT_EQ(s.ManagerPos, At(s, c.Manager.X, c.Manager.Y));
    EXPECT_EQ(s.AssistPos, At(s, c.Assist.X, c.Assist.Y));
    // kNoPos marks a missing point and is stored as it is. Adding the corner to it would turn the
    // marker into an ordinary position, so chairs are compared without At().
    if (c.Combo.X == kNoPos)
      EXPECT_EQ(s.ComboPos, c.Combo);
    else
      EXPECT_EQ(s.ComboPos, At(s, c.Combo.X, c.Combo.Y));
    EXPECT_EQ(s.ClockOffset, c.Clock);
    EXPECT_EQ(s.ProcClockFootStepYAdj, c.ClockFoot);
    // The badge line lies a few pixels below the spot's own depth line, 8 for chairs, 9 for vases
    // and 3 for the other two kinds.
    EXPECT_EQ(s.TaskBadgeLine(), s.DepthLine() + c.BadgeDepth);
  }

  TSpot chair;
  chair.SetupKind(skChair, 1);
  chair.ApplyLayout(300, 200, 1);
  // The score position is a floor point and the cup position an offset, although both belong to
  // the same cup.
  EXPECT_EQ(chair.CleanupScorePos, At(chair, 41, 15));
  EXPECT_EQ(chair.CleanupOffset, (TPoint{22, 20}));
  TSpot vase;
  vase.SetupKind(skVase, 1);
  vase.ApplyLayout(300, 200, 1);
  EXPECT_EQ(vase.CoverOffset, (TPoint{73, 56}));
  // The cover's line is its offset plus this foot, 56 + 74 = 130 below the top of the spot. That
  // is just past the level 1 vase foot of 127, so the cover comes after the station itself.
  EXPECT_EQ(vase.SpotCoverFootStepYAdj, 74);
  // The refill sign is the one offset here that differs between stations of the same kind, so each
  // flower tag is checked by itself.
  for (int tag : {1, 2, 3}) {
    TSpot flower;
    flower.SetupKind(skFlower, tag);
    flower.ApplyLayout(300, 200, 1);
    const TPoint expected[] = {{96, 26}, {99, 22}, {98, 14}};
    EXPECT_EQ(flower.RefillWarnOffset, expected[tag - 1]) << "flower station " << tag;
  }
}

TEST(SpotGeometry, ChairsBesideAWallHaveTheirServicePlaceShifted) {
  // Chair 1 in the first three cities, chairs 1..3 in the others.
  for (int city = 1; city <= 6; ++city) {
    for (int tag = 1; tag <= 4; ++tag) {
      // City 3 gives true for chair 1 and false for chair 2, while city 4 gives true for chairs 1
      // to 3. Chair 4 stays false everywhere.
      const bool shifted = tag == 1 || (city >= 4 && tag <= 3);
      TSpot chair;
      chair.SetupKind(skChair, tag);
      chair.ApplyLayout(300, 200, city);
      // The 53 px move both helpers to the other side by the same amount: -5 becomes 48 and -7
      // becomes 46.
      const int shift = shifted ? 53 : 0;
      EXPECT_EQ(chair.ManagerPos, At(chair, -5 + shift, -48)) << "city " << city << " chair " << tag;
      EXPECT_EQ(chair.AssistPos, At(chair, -7 + shift, -46)) << "city " << city << " chair " << tag;
      // The seated customer keeps her place whether or not the service side is shifted.
      EXPECT_EQ(chair.ModelPos, At(chair, 18, -56));
    }
  }
}

// Entry places run leftwards from tag 1 in cities 1 to 3 and rightwards in cities 4 to 6, 198 px
// from first to last in each. Spots of one kind need not share a height: in city 4 the first vase
// station is at y 571 and the last at 511.
TEST(CityLayout, SpotsStandWhereEachCityPutsThem) {
  struct Case {
    int City;
    TSpotKind Kind;
    int Tag;
    TPoint Pos;
  };
  // The first and the last spot of each kind.
  const std::vector<Case> cases{
      {1, skEntry, 1, {230, 150}},       {1, skEntry, 4, {32, 150}},        {1, skChair, 1, {145, 368}},
      {1, skChair, 4, {430, 368}},       {1, skVase, 1, {101, 598}},        {1, skVase, 3, {437, 598}},
      {1, skFlower, 1, {677, 308}},      {1, skFlower, 3, {971, 308}},      {1, skAccessories, 1, {452, 142}},
      {1, skAccessories, 2, {592, 142}}, {2, skEntry, 1, {257, 169}},       {2, skEntry, 4, {59, 169}},
      {2, skChair, 1, {333, 193}},       {2, skChair, 4, {588, 193}},       {2, skVase, 1, {-2, 407}},
      {2, skVase, 3, {298, 407}},        {2, skFlower, 1, {279, 541}},      {2, skFlower, 3, {539, 541}},
      {2, skAccessories, 1, {691, 348}}, {2, skAccessories, 2, {817, 348}}, {3, skEntry, 1, {222, 142}},
      {3, skEntry, 4, {24, 142}},        {3, skChair, 1, {68, 367}},        {3, skChair, 4, {323, 367}},
      {3, skVase, 1, {516, 343}},        {3, skVase, 3, {816, 343}},        {3, skFlower, 1, {278, 507}},
      {3, skFlower, 3, {538, 507}},      {3, skAccessories, 1, {382, 148}}, {3, skAccessories, 2, {508, 148}},
      {4, skEntry, 1, {756, 138}},       {4, skEntry, 4, {954, 138}},       {4, skChair, 1, {588, 372}},
      {4, skChair, 4, {843, 372}},       {4, skVase, 1, {302, 571}},        {4, skVase, 3, {602, 511}},
      {4, skFlower, 1, {7, 317}},        {4, skFlower, 3, {267, 317}},      {4, skAccessories, 1, {336, 148}},
      {4, skAccessories, 2, {462, 148}}, {5, skEntry, 1, {768, 137}},       {5, skEntry, 4, {966, 137}},
      {5, skChair, 1, {364, 215}},       {5, skChair, 4, {619, 215}},       {5, skVase, 1, {509, 613}},
      {5, skVase, 3, {809, 613}},        {5, skFlower, 1, {408, 344}},      {5, skFlower, 3, {668, 344}},
      {5, skAccessories, 1, {2, 339}},   {5, skAccessories, 2, {128, 339}}, {6, skEntry, 1, {752, 133}},
      {6, skEntry, 4, {950, 133}},       {6, skChair, 1, {353, 196}},       {6, skChair, 4, {608, 196}},
      {6, skVase, 1, {523, 427}},        {6, skVase, 3, {823, 427}},        {6, skFlower, 1, {7, 298}},
      {6, skFlower, 3, {267, 298}},      {6, skAccessories, 1, {465, 581}}, {6, skAccessories, 2, {591, 581}},
  };
  TFloorSpots floor;
  int city = 0;
  for (const Case& c : cases) {
    // Rows are grouped by city, so the floor is laid out again just when the number changes. The
    // same floor object is reused throughout, which also shows that a new layout replaces the one
    // before it.
    if (c.City != city) floor.ApplyCityLayout(city = c.City);
    SCOPED_TRACE(testing::Message() << "city " << c.City << " kind " << int(c.Kind) << " #" << c.Tag);
    // Entry places are a type of their own, with a separate lookup and no click area to compare.
    if (c.Kind == skEntry) {
      const TEntrySpot* e = floor.Entry(c.Tag);
      EXPECT_EQ((TPoint{e->Left, e->Top}), c.Pos);
      EXPECT_EQ(e->ModelPos(), c.Pos);  // a waiting customer stands on the entry's own point
    } else {
      const TSpot* s = floor.Find(c.Kind, c.Tag);
      EXPECT_EQ((TPoint{s->Left, s->Top}), c.Pos);
      // The click area must move along with the spot. The first chair of city 1 stands at x 145
      // and its area starts 11 px further right, at 156.
      EXPECT_EQ(s->Clickable.Left, c.Pos.X + SpotGeometryOf(c.Kind)->Levels[1].Clickable.X);
    }
  }
}

// Cities 4 to 6 are mirrored against the first three: the queue is flipped, its head is near the
// left edge, passers-by use the left door and the cash register stands at x 12.
TEST(CityLayout, OtherFloorPlaces) {
  struct Case {
    int City;
    TPoint Home, QueueHead;
    bool Flip;
    TDoorOrientation Door;
    TPoint Register, OfficeBoy, Drink, Magazine, Souvenir;
  };
  const std::vector<Case> cases{
      {1, {621, 397}, {677, 143}, false, doRight, {922, 217}, {124, 455}, {-3, 404}, {-3, 522}, {571, 566}},
      {2, {651, 415}, {678, 146}, false, doRight, {890, 217}, {481, 224}, {321, 260}, {530, 302}, {-3, 670}},
      {3, {478, 362}, {687, 143}, false, doRight, {922, 217}, {163, 440}, {-4, 431}, {-4, 551}, {3, 674}},
      {4, {483, 387}, {65, 147}, true, doLeft, {12, 220}, {796, 452}, {904, 444}, {904, 562}, {837, 673}},
      {5, {341, 345}, {66, 158}, true, doLeft, {12, 231}, {720, 190}, {896, 348}, {888, 306}, {863, 501}},
      {6, {470, 423}, {90, 157}, true, doLeft, {12, 229}, {502, 201}, {727, 272}, {610, 313}, {863, 666}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.City);
    const TCityLayout& l = CityLayout(c.City);
    EXPECT_EQ(l.ManagerHome, c.Home);
    EXPECT_EQ(l.ExitQueueHead, c.QueueHead);
    EXPECT_EQ(l.FlipQueue, c.Flip);
    EXPECT_EQ(l.PassersByDoor, c.Door);
    EXPECT_EQ(l.CashRegister, c.Register);
    EXPECT_EQ(l.OfficeBoyHome, c.OfficeBoy);
    EXPECT_EQ(l.DrinkTable, c.Drink);
    EXPECT_EQ(l.MagazineTable, c.Magazine);
    EXPECT_EQ(l.SouvenirTable, c.Souvenir);
  }
  // City numbers outside 1 to 6 fall back to city 1. Comparing addresses shows that the very same
  // table is returned and not an equal copy.
  EXPECT_EQ(&CityLayout(0), &CityLayout(1));
  EXPECT_EQ(&CityLayout(7), &CityLayout(1));
}

// Slots number all spots in one run: entries 1 to 4, chairs 5 to 8, vases 9 to 11, flowers 12 to
// 14 and accessories 15 and 16. Slot 0 stands for no spot, and a number past the end gives a null
// pointer.
TEST(FloorSpots, SlotsNameEachSpotOnce) {
  TFloorSpots floor;
  EXPECT_EQ(SpotKindOfSlot(0), skNone);
  EXPECT_EQ(floor.AtSlot(0), nullptr);
  EXPECT_EQ(floor.AtSlot(17), nullptr);
  const TSpotKind kinds[17] = {skNone,   skEntry,  skEntry,  skEntry,       skEntry,      skChair,
                               skChair,  skChair,  skChair,  skVase,        skVase,       skVase,
                               skFlower, skFlower, skFlower, skAccessories, skAccessories};
  for (int slot = 1; slot < kSpotSlotCount; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(SpotKindOfSlot(slot), kinds[slot]);
    // Going from slot to kind and tag and back has to return the same number, so slot 10 is vase
    // station 2 and nothing else.
    EXPECT_EQ(SpotSlotOf(SpotKindOfSlot(slot), SpotTagOfSlot(slot)), slot);
    // AtSlot() hands out TSpot pointers, and entry places are not of that type.
    if (kinds[slot] == skEntry) continue;
    TSpot* s = floor.AtSlot(slot);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->SpotKind, kinds[slot]);
    EXPECT_EQ(s->Tag, SpotTagOfSlot(slot));
  }
  // A tag beyond the kind's range must not spill into the next kind: counting on from the vases,
  // tag 4 would land on slot 12, which is flower station 1.
  EXPECT_EQ(SpotSlotOf(skVase, 4), 0);
  EXPECT_EQ(SpotSlotOf(skQueue, 1), 0);
}

TEST(FloorSpots, KindsStartWithTheirLookAndServiceTimes) {
  TFloorSpots floor;
  struct Case {
    // The rows refer to spots inside the floor, so the floor has to be declared first and outlive
    // them.
    const TSpot& Spot;
    const char* Image;
    const char* Cover;
    TManagerActionDir Dir;
    TModelBodyStyle Body;
    int Time, TimeAsst;
  };
  // These are the times before any upgrade. An assistant needs twice as long at a chair and two
  // and a half times as long at the other kinds. The arrays count from 0, so Flowers[2] is station
  // 3.
  const Case cases[] = {
      {floor.Chairs[0], "SpotChair", "", adFront, mbSitting, 2500, 5000},
      {floor.Vases[0], "SpotVase", "SpotVaseCover", adBack, mbSitting, 3000, 7500},
      {floor.Flowers[2], "SpotFlower", "", adBack, mbStanding, 3000, 7500},
      {floor.Accessories[1], "SpotAccessories", "", adBack, mbStanding, 3000, 7500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Image);
    EXPECT_EQ(c.Spot.ImageName, c.Image);
    EXPECT_EQ(c.Spot.CoverImageName, c.Cover);
    EXPECT_EQ(c.Spot.ManagerActionDir, c.Dir);
    EXPECT_EQ(c.Spot.ModelBodyStyle, c.Body);
    EXPECT_EQ(c.Spot.ProcessingTime, c.Time);
    EXPECT_EQ(c.Spot.ProcessingTime_Asst, c.TimeAsst);
  }
  EXPECT_EQ(floor.Entries[3].ImageName, "SpotEntry");
  EXPECT_EQ(floor.Entries[3].FootStepYAdj, 20);
  EXPECT_EQ(floor.Entries[3].Tag, 4);
}

TEST(TaskBadges, EachBadgeIsPaintedJustAfterItsSpot) {
  // Line of the badge = the spot's depth line plus a little, so the badge covers the spot.
  struct Case {
    TSpotKind Kind;
    int Tag, Level;
    int LineBelowSpot;
  };
  const std::vector<Case> cases{{skChair, 2, 1, 8},
                                {skChair, 1, 3, 8},
                                {skVase, 3, 2, 9},
                                {skFlower, 1, 3, 3},
                                {skAccessories, 2, 1, 3}};
  TFloorSpots floor;
  // Levels are set before the layout, because the order point and the foot both depend on the
  // level.
  for (const Case& c : cases) floor.Find(c.Kind, c.Tag)->SetUpgradeLevel(c.Level);
  floor.ApplyCityLayout(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int(c.Kind) << " #" << c.Tag);
    const TSpot& s = *floor.Find(c.Kind, c.Tag);
    const TTaskBadgePlace badge = TaskBadgeOf(floor, c.Kind, c.Tag);
    EXPECT_EQ(badge.Pos, (TPoint{s.TaskOrderPos.X - 3, s.TaskOrderPos.Y - 3}));
    // Pos.Y plus VirtualHeight is the line on which the badge is painted. Chair 1 in city 3 has
    // its top at 367 and level 3, so its badge sits at 367 + 33 - 3 = 397, its line is 367 + 85 +
    // 8 = 460 and the height comes to 63.
    EXPECT_EQ(badge.Pos.Y + badge.VirtualHeight, s.Top + s.FootStepYAdj + c.LineBelowSpot);
  }
  // A place that isn't one of the floor's spots gets the kNoPos marker in both coordinates.
  EXPECT_EQ(TaskBadgeOf(floor, skTableDrink, 0).Pos, (TPoint{kNoPos, kNoPos}));
  const TTaskBadgePlace reg = TaskBadgeOfCashRegister(922, 217);
  // The register badge lies 67 px right of and 47 px below the given corner, and its line is 264 +
  // 148 = 412.
  EXPECT_EQ(reg.Pos, (TPoint{989, 264}));
  EXPECT_EQ(reg.VirtualHeight, 148);
}

}  // namespace
}  // namespace karvo
