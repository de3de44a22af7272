/*
 * Covers the customers who walk off along the street after paying, and the per-frame cost of the
 * street, register, door and entry trigger together. StreetFixture seeds the generator and records
 * each bouquet instead of drawing it. AddWalker fills a free place with randomly chosen direction,
 * pace and bob, and each DrawAll both moves and draws the walkers, freeing a place once its walker
 * passes the edge. Tests therefore read a walker's state right after DrawAll.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "FloorTestSupport.h"
#include "common/Random.h"
#include "floor/Casheer.h"
#include "floor/EntryTrigger.h"
#include "floor/ExitDoor.h"
#include "floor/ModelKinds.h"
#include "floor/WalkingCustomers.h"

namespace karvo {
namespace {

struct StreetFixture {
  StreetFixture() {
    // A fixed seed makes the random directions and paces repeat, so the share checked with a
    // tolerance below gives the same result on every run.
    RandomSeed(42);
    for (int k = 1; k <= kModelKindCount; ++k) {
      const std::string n = std::to_string(k);
      surface.Images.AddBySize("CustBody" + n, 70 * 4, 175, 4, 1);
      surface.Images.AddBySize("CustHead" + n, 70 * 4, 175, 4, 1);
    }
    street.OmgImgList = &surface.Images;
    street.OnDrawBouquet = [this](const TWalker& w, int x, int y, double ratio) {
      bouquets.push_back({w.FlowerSetIdx, x, y, ratio});
    };
  }
  struct Bouquet {
    int Set, X, Y;
    double Ratio;
  };
  test::TFloorSurface surface;
  TWalkingCustomers street;
  std::vector<Bouquet> bouquets;
};

TEST(ExitQueuePassersByTest, PaidCustomersStepOutOfTheDoorMostlyAwayFromIt) {
  const struct {
    TDoorOrientation Door;
    int City;
    double DoorX;
    int StreetY;
  } cases[] = {{doRight, 1, 870, 81}, {doLeft, 4, 120, 106}, {doLeft, 6, 120, 99}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.City);
    StreetFixture f;
    f.street.DoorOrientation = c.Door;
    f.street.CityIdx = c.City;
    int towardFarSide = 0;
    std::set<double> speeds;
    std::set<int> bobs;
    for (int round = 0; round < 30; ++round) {
      // Empties all twenty places; without it the second round's walkers would find no room.
      // Thirty rounds of twenty make the 600 samples.
      f.street.Reset();
      for (int i = 0; i < TWalkingCustomers::kWalkerCount; ++i) f.street.AddWalker(3, 12, {}, 2);
      for (int i = 0; i < TWalkingCustomers::kWalkerCount; ++i) {
        const TWalker& w = f.street.Walker(i);
        ASSERT_TRUE(w.Active);
        EXPECT_EQ(w.X, c.DoorX);
        EXPECT_EQ(w.Y, c.StreetY);
        EXPECT_EQ(w.TargetX, w.WalksLeft ? -63 : 1024);
        // The far side is left for a right-hand door and right for a left-hand one, so the two
        // flags agree exactly when she walks away from the door's edge.
        towardFarSide += (c.Door == doRight) == w.WalksLeft;
        speeds.insert(std::abs(w.Step));
        bobs.insert(w.BobPulse);
      }
    }
    // 600 walkers, two in three of them away from the door's edge.
    EXPECT_NEAR(towardFarSide / 600.0, 2.0 / 3.0, 0.06);
    // Compared as exact doubles: the paces are 3, 4, 5 and 6 thirds of a pixel per frame, and all
    // four must turn up.
    EXPECT_EQ(speeds, (std::set<double>{1, 4 / 3.0, 5 / 3.0, 2}));
    EXPECT_EQ(bobs.size(), 5u);
  }
}

TEST(ExitQueuePassersByTest, AWalkerFadesInBobsAlongAndIsGoneAtTheEdge) {
  StreetFixture f;
  f.street.AddWalker(5, 17, {}, 4);
  // The street was empty, so she has place 0. The reference follows her live state, while
  // direction and speed are copied before she is gone.
  const TWalker& w = f.street.Walker(0);
  const bool left = w.WalksLeft;
  const double speed = std::abs(w.Step);

  std::set<int> heights;
  int frames = 0;
  // The longest walk is 933 pixels at 1 a frame, so 2000 frames only stops a walker who never
  // leaves.
  for (; w.Active && frames < 2000; ++frames) {
    f.surface.Quads.clear();
    f.bouquets.clear();
    f.street.DrawAll();
    // The call that takes her past the edge clears Active, so the picture checks and the frame
    // count stop before it.
    if (!w.Active) break;
    const auto body = f.surface.Of("CustBody5");
    const auto face = f.surface.Of("CustHead5");
    ASSERT_EQ(body.size(), 1u);
    ASSERT_EQ(face.size(), 1u);
    EXPECT_EQ(body[0].Frame, 3);
    EXPECT_EQ(face[0].Frame, 3);
    EXPECT_EQ(w.Alpha, std::min(255, 25 * (frames + 1))) << frames;
    // With the door settings left at their defaults the street line is 81, so this is how far the
    // bob lifts her above it.
    heights.insert(81 - body[0].Pos().Y);
    ASSERT_EQ(f.bouquets.size(), 1u);
    EXPECT_EQ(f.bouquets[0].Set, 17);
    const TModelPictureOffsets& o = ModelPictureOffsets(5);
    const TPoint hand = left ? o.HandSideMirrored : o.HandSide;
    EXPECT_EQ(f.bouquets[0].X, body[0].Pos().X + hand.X);
  }
  EXPECT_FALSE(w.Active);
  // From the door to past the edge at her own pace, bobbing up to her pulse's height.
  const double distance = left ? 870 + 63 : 1024 - 870;
  // Leftward at 4/3 a frame, for example, 933 pixels take 700 frames; rightward at 2, 154 pixels
  // take 77.
  EXPECT_NEAR(frames, distance / speed, 1.0);
  // The set is sorted, so its ends are the lowest and highest lift: she touches the ground line
  // and rises 2 or 3 pixels.
  EXPECT_EQ(*heights.begin(), 0);
  EXPECT_GE(*heights.rbegin(), 2);
  EXPECT_LE(*heights.rbegin(), 3);
}

TEST(ExitQueuePassersByTest, TwentyAtMostAndWithoutAnOrderNothingInHand) {
  StreetFixture f;
  // The last five calls find the street full and add nobody.
  for (int i = 0; i < 25; ++i) f.street.AddWalker(1, 0, {}, 0);
  EXPECT_EQ(f.street.ActiveCount(), 20);
  f.street.DrawAll();
  EXPECT_TRUE(f.bouquets.empty());
  f.street.Reset();
  EXPECT_EQ(f.street.ActiveCount(), 0);
}

TEST(ExitQueuePassersByTest, TheStreetAndTheRegisterAllocateNothingPerFrame) {
  NullGraphicsDevice device;
  TOmegaScreen screen;
  screen.SetDevice(&device);
  TOmegaImageList images;
  images.OmegaScreen = &screen;
  for (int k = 1; k <= kModelKindCount; ++k) {
    images.AddBySize("CustBody" + std::to_string(k), 70 * 4, 175, 4, 1);
    images.AddBySize("CustHead" + std::to_string(k), 70 * 4, 175, 4, 1);
  }
  images.AddBySize("Casheer", 2 * 84, 130, 2, 1);
  TWalkingCustomers street;
  street.OmgImgList = &images;
  TCasheer reg;
  reg.OmgImgList = &images;
  reg.ApplyLayout(922, 217);
  TExitDoor door;
  TEntryTrigger trigger;
  trigger.Interval = 600;
  trigger.Reset();
  trigger.Start();
  int arrivals = 0;
  trigger.OnTrigger = [&](TEntryTrigger&, bool& free) {
    free = arrivals % 2 == 0;
    ++arrivals;
    // Runs after the increment, so the kinds go 2, 3 and on to 17, then 1, and every walker is
    // empty-handed.
    street.AddWalker(1 + arrivals % 17, 0, {}, 0);
  };
  auto frame = [&](int i) {
    screen.BeginFrame();
    trigger.Update();
    street.DrawAll();
    door.Update();
    // Twenty frames between the calls exceed the twelve the door needs, so it gets fully open and
    // fully shut.
    if (i % 40 == 0) door.Open();
    if (i % 40 == 20) door.Close();
    if (i % 50 == 0) reg.CallAttention();
    // The pointer sweeps from 930 to 1129 and leaves the register at its right edge, so the
    // highlight both rises and fades.
    reg.MouseMoveAt(930 + i % 200, 250);
    for (int y = -130; y <= 900; ++y) reg.DrawAtLine(y);
    screen.EndFrame();
  };
  // Allocations made on first use fall in these five frames, before the counter exists.
  for (int i = 0; i < 5; ++i) frame(i);
  test::TAllocationCount count;
  for (int i = 5; i < 600; ++i) frame(i);
  EXPECT_EQ(count.Allocations(), 0);
  // Shows that the counted frames had real work in them, as an idle street would also allocate
  // nothing.
  EXPECT_GT(arrivals, 20);
  EXPECT_GT(street.ActiveCount(), 0);
}

}  // namespace
}  // namespace karvo
