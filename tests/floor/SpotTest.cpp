/*
 * Drives single spots without a scene: the tests send drops, clicks and pointer moves, then read
 * back events, sounds and painted quads. SpotFixture wires a spot to recorders and counters, and
 * tests that need just its numbers or stock build a bare TSpot. Animation and service time move on
 * when the spot is painted, 30 ms a frame, so durations are checked by counting calls to Frame.
 * Sounds pile up until they are taken, which is why several tests empty the recorder before the
 * step they measure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FloorTestSupport.h"
#include "floor/Spot.h"
#include "ui/HandPointer.h"

namespace karvo {
namespace {

using test::TDrawnQuad;
using test::TFloorSurface;
using test::TSoundRecorder;

// One spot of the given kind at (300, 200) in city 1, counting its events.
struct SpotFixture {
  // The level is set before ResetForLevel, which fills a flower station to the capacity of its
  // level. The counters are hooked up last, so nothing done during setup is counted.
  explicit SpotFixture(TSpotKind kind, int level = 1, int tag = 1) {
    spot.SetupKind(kind, tag);
    spot.OmgImgList = &surface.Images;
    spot.HandPointer = &hand;
    spot.SetUpgradeLevel(level);
    spot.ApplyLayout(300, 200, 1);
    spot.ResetForLevel();
    spot.OnSpotOccupy = [this](TSpot&) { ++occupied; };
    spot.OnSpotOccupyAttemptFails = [this](TSpot&) { ++fails; };
    spot.OnManagerGoTo = [this](TSpot&) { ++goTo; };
    spot.OnCleanUpDoneByPlayer = [this](TSpot&) { ++cleaned; };
    spot.OnProcessingComplete = [this](TSpot&) { ++completed; };
    spot.OnFlowersContentRefilled = [this](TSpot&) { ++refilled; };
  }
  // Taken from the click area rather than from fixed numbers, so the point stays inside whatever
  // kind of spot is built.
  int InsideX() const { return spot.Clickable.Left + 5; }
  int InsideY() const { return spot.Clickable.Top + 5; }
  // One frame: the spot's own line and its clock line.
  std::vector<TDrawnQuad> Frame() {
    // The spot and its clock are painted on two different lines, so both calls are needed for a
    // full picture. The vase cover is not part of it and has its own call.
    surface.Quads.clear();
    spot.DrawAtLine(spot.DepthLine());
    spot.DrawProcessingClockAtLine(spot.Top + spot.ProcClockFootStepYAdj);
    return surface.Take();
  }
  // A failed assertion here leaves this helper but not the test that called it. Seating also
  // raises the occupied counter, so a test that counts drops must set it back.
  void Seat(int model = 3) { ASSERT_TRUE(spot.TryOccupy(InsideX(), InsideY(), spot.SpotKind, model, false)); }

  // The spot keeps pointers to surface and hand. Both are declared before it and are therefore
  // destroyed after it.
  TFloorSurface surface;
  TSoundRecorder sound;
  THandPointer hand;
  TSpot spot;
  int occupied = 0, fails = 0, goTo = 0, cleaned = 0, completed = 0, refilled = 0;
};

// Alphas as the screen submits them (times its global alpha 255 div 256).
std::vector<int> Scaled(std::vector<int> alphas) {
  // Integer division drops the fraction, as in 230 * 255 / 256 = 229, and even a full 255 arrives
  // as 254.
  for (int& a : alphas) a = a * 255 / 256;
  return alphas;
}

int CountBlend(const std::vector<TDrawnQuad>& quads, const std::string& name, int blend) {
  int n = 0;
  for (const TDrawnQuad& q : quads) n += q.Name == name && q.BlendMode == blend;
  return n;
}

// A refusal is reported only when an enabled, unblocked spot is hit with a real customer. Misses,
// disabled or blocked spots and customer number 0 are ignored without an event.
TEST(Spot, DropSeatsOnlyAFittingCustomerOnAFreeCleanSpot) {
  struct Case {
    const char* What;
    bool Occupied, Cup, Enabled, Blocked, Inside;
    TSpotKind Dropped;
    int Model;
    bool Seated;
    int Fails;
  };
  const std::vector<Case> cases{
      {"free, her kind", false, false, true, false, true, skChair, 4, true, 0},
      {"free, any kind (skNone)", false, false, true, false, true, skNone, 4, true, 0},
      {"free, another kind", false, false, true, false, true, skVase, 4, false, 1},
      {"used cup on the chair", false, true, true, false, true, skChair, 4, false, 1},
      {"already taken", true, false, true, false, true, skChair, 4, false, 1},
      {"outside the click area", false, false, true, false, false, skChair, 4, false, 0},
      {"disabled", false, false, false, false, true, skChair, 4, false, 0},
      {"blocked by the tutorial", false, false, true, true, true, skChair, 4, false, 0},
      {"no customer", false, false, true, false, true, skChair, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    SpotFixture f(skChair);
    if (c.Occupied) f.Seat(7);
    if (c.Cup) f.spot.AddCleanupObject();
    f.spot.Enabled = c.Enabled;
    // Seating customer 7 above has already fired the event once.
    f.occupied = 0;
    const int x = c.Inside ? f.InsideX() : f.spot.Clickable.Right + 1;
    // The drag preview agrees with the drop for the customer's own kind.
    if (c.Dropped == skChair && c.Model > 0 && !c.Blocked) {
      // CanAccept knows neither the block nor the customer number, and it is asked about a chair
      // here, so rows that differ in those points are left out.
      EXPECT_EQ(f.spot.CanAccept(x, f.InsideY(), skChair), c.Seated);
    }
    EXPECT_EQ(f.spot.TryOccupy(x, f.InsideY(), c.Dropped, c.Model, c.Blocked), c.Seated);
    EXPECT_EQ(f.occupied, c.Seated ? 1 : 0);
    EXPECT_EQ(f.fails, c.Fails);
    // A refused drop must not push out the customer who was there: number 7 stays.
    EXPECT_EQ(f.spot.Occupant(), c.Seated ? c.Model : (c.Occupied ? 7 : 0));
  }
}

TEST(Spot, ACupThatRefusesADropFlashesYellowForThreeAndAHalfSeconds) {
  SpotFixture f(skChair);
  f.spot.AddCleanupObject();
  f.spot.TryOccupy(f.InsideX(), f.InsideY(), skChair, 2, false);
  std::string flashes;
  for (int frame = 0; frame < 130; ++frame)
    flashes += CountBlend(f.Frame(), "AccompanyItemInUse", 2) ? '#' : '.';
  // 350 ms on, 350 ms off at 30 ms a frame, five times.
  EXPECT_EQ(flashes.substr(0, 26), "###########............###");
  // The frame at index i is painted at 30 * (i + 1) ms. Index 103 is 3120 ms, still inside the
  // fifth on phase, while index 104 is 3150 ms and already off. Running on to 3900 ms shows that
  // no sixth flash follows.
  EXPECT_EQ(flashes.find_last_of('#'), 103u);  // the last on phase ends at 3150 ms
  EXPECT_EQ(f.spot.CleanupAlpha(), 255);       // the cup itself stays
}

// A cup is dealt with before anything else, so it can be cleaned even at an assisted chair, where
// a click would not send the manager. The click that cleans it does not send her either.
TEST(Spot, ClicksCleanTheCupOrSendTheManager) {
  struct Case {
    const char* What;
    bool Occupied, Cup, Assisted, Inside, Blocked;
    std::vector<std::string> Sounds;
    int GoTo, Cleaned;
  };
  const std::vector<Case> cases{
      {"free spot", false, false, false, true, false, {"spotclicked"}, 1, 0},
      {"right and bottom edges count", false, false, false, true, false, {"spotclicked"}, 1, 0},
      {"outside", false, false, false, false, false, {}, 0, 0},
      {"assisted station", false, false, true, true, false, {}, 0, 0},
      {"cup is cleaned instead", false, true, false, true, false, {"junkclean"}, 0, 1},
      {"cup at an assisted chair", false, true, true, true, false, {"junkclean"}, 0, 1},
      {"seated customer takes the click", true, false, false, true, false, {}, 0, 0},
      {"blocked", false, false, false, true, true, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    SpotFixture f(skChair);
    if (c.Occupied) f.Seat();
    if (c.Cup) f.spot.AddCleanupObject();
    f.spot.Assisted = c.Assisted;
    f.sound.Take();
    // The edge row is recognised by the word "edges" in its description, so rewording that text
    // would quietly turn it into a second plain click.
    const bool edges = std::string(c.What).find("edges") != std::string::npos;
    const int x = !c.Inside ? f.spot.Clickable.Left - 1 : edges ? f.spot.Clickable.Right : f.InsideX();
    const int y = edges ? f.spot.Clickable.Bottom : f.InsideY();
    f.spot.MouseDownAt(x, y, c.Blocked);
    EXPECT_EQ(f.sound.Take(), c.Sounds);
    EXPECT_EQ(f.goTo, c.GoTo);
    EXPECT_EQ(f.cleaned, c.Cleaned);
    EXPECT_EQ(f.spot.IsClean(), !c.Cup || c.Cleaned == 1);
  }
}

TEST(Spot, ACleanedCupSpinsGrowsAndFadesAway) {
  SpotFixture f(skChair);
  f.spot.AddCleanupObject();
  f.spot.MouseDownAt(f.InsideX(), f.InsideY(), false);
  std::vector<int> alphas;
  for (int i = 0; i < 12; ++i) {
    std::vector<TDrawnQuad> cup;
    for (const TDrawnQuad& q : f.Frame())
      if (q.Name == "AccompanyItemInUse") cup.push_back(q);
    alphas.push_back(cup.empty() ? 0 : cup.front().Alpha);
    if (!cup.empty()) {
      EXPECT_EQ(cup.front().Frame, 2);
      EXPECT_TRUE(cup.front().Smooth);
    }
  }
  // The fade takes 25 off per frame: 255 gives 230, the tenth frame shows 5, and the eleventh
  // stops at 0 instead of going below. A cup that is not painted was noted as 0.
  EXPECT_EQ(alphas, Scaled({230, 205, 180, 155, 130, 105, 80, 55, 30, 5, 0, 0}));
  // A fresh cup right away is not left half faded.
  f.spot.AddCleanupObject();
  EXPECT_EQ(f.spot.CleanupAlpha(), 255);
  EXPECT_FALSE(f.spot.IsClean());
}

// Highlight and hand are separate answers. A taken spot still lights up but does not ask for the
// hand, and a cup takes the hover for itself, leaving the spot unlit.
TEST(Spot, HoverHighlightsFreeSpotsAndCupsWithTheHand) {
  struct Case {
    const char* What;
    bool Occupied, Cup, Inside;
    bool Hand, Highlighted, CupHovered;
  };
  const std::vector<Case> cases{
      {"free, inside", false, false, true, true, true, false},
      {"free, outside", false, false, false, false, false, false},
      {"seated customer", true, false, true, false, true, false},
      {"cup", false, true, true, true, false, true},
      {"gated by the tutorial (nowhere)", false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    SpotFixture f(skChair);
    if (c.Occupied) f.Seat();
    if (c.Cup) f.spot.AddCleanupObject();
    f.hand.Reset();
    f.spot.MouseMoveAt(c.Inside ? f.InsideX() : kNoPos, c.Inside ? f.InsideY() : kNoPos);
    EXPECT_EQ(f.hand.Wanted(), c.Hand);
    EXPECT_EQ(f.spot.Highlighted(), c.Highlighted);
    EXPECT_EQ(f.spot.CleanupHovered(), c.CupHovered);
  }
}

TEST(Spot, DrawsItsLevelLookAndFadesTheHighlightIn) {
  for (int level : {1, 2, 3}) {
    SCOPED_TRACE(level);
    SpotFixture f(skVase, level);
    // Every level owns two neighbouring frames, the plain look and then its highlight, so level 3
    // uses 4 and 5.
    const int base = level == 1 ? 0 : level == 2 ? 2 : 4;
    std::vector<TDrawnQuad> quads = f.Frame();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].Name, "SpotVase");
    EXPECT_EQ(quads[0].Frame, base);

    f.spot.MouseMoveAt(f.InsideX(), f.InsideY());
    std::vector<int> alphas;
    for (int i = 0; i < 9; ++i) {
      quads = f.Frame();
      ASSERT_EQ(quads.size(), 2u);
      EXPECT_EQ(quads[1].Frame, base + 1);
      alphas.push_back(quads[1].Alpha);
    }
    // The highlight gains 35 a frame: seven frames reach 245 and the eighth is held at 255. It is
    // painted as a second quad over the plain look.
    EXPECT_EQ(alphas, Scaled({35, 70, 105, 140, 175, 210, 245, 255, 255}));
  }
  // Only on its own depth line.
  SpotFixture f(skVase);
  f.spot.DrawAtLine(f.spot.DepthLine() - 1);
  f.spot.DrawAtLine(f.spot.DepthLine() + 1);
  EXPECT_TRUE(f.surface.Quads.empty());
  f.spot.Visible = false;
  EXPECT_TRUE(f.Frame().empty());
}

TEST(Spot, ServiceTimeAndPatienceByUpgradeLevel) {
  struct Case {
    TSpotKind Kind;
    int Level;
    bool Assisted;
    int Duration;
    double Patience;
  };
  const std::vector<Case> cases{
      {skChair, 1, false, 2500, 1.0},      {skChair, 2, false, 2500, 1.18},
      {skChair, 3, true, 5000, 1.36},      {skVase, 1, false, 3000, 1.0},
      {skVase, 2, false, 2625, 1.15},      {skVase, 3, false, 2250, 1.3},
      {skVase, 3, true, 5625, 1.3},        {skFlower, 2, true, 6562, 1.15},  // 6562.5 rounds to even
      {skAccessories, 1, true, 7500, 1.0}, {skAccessories, 3, false, 2250, 1.3},
      {skFlower, 0, false, 3000, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int(c.Kind) << " level " << c.Level);
    TSpot s;
    s.SetupKind(c.Kind, 1);
    s.SetUpgradeLevel(c.Level);
    s.Assisted = c.Assisted;
    EXPECT_EQ(s.ProcessingDuration(), c.Duration);
    EXPECT_DOUBLE_EQ(s.PatienceFactor(), c.Patience);
  }
}

TEST(Spot, ProcessingRunsOnGameTimeWithItsClock) {
  SpotFixture f(skVase);  // 3000 ms
  f.Seat();
  EXPECT_TRUE(f.spot.IsReadyForService());
  f.sound.Take();
  f.spot.StartProcessing();
  EXPECT_EQ(f.sound.Take(), (std::vector<std::string>{"proc-vase"}));
  EXPECT_FALSE(f.spot.IsReadyForService());

  std::vector<int> clock;
  int frames = 0;
  while (f.completed == 0 && frames < 200) {
    // Forty frames have run by now, which is 1200 ms. The fifty paused frames are neither counted
    // nor searched for clock quads, so the totals below cover running time alone.
    if (frames == 40) {  // a pause freezes the timer, however long
      f.spot.Paused = true;
      for (int i = 0; i < 50; ++i) f.Frame();
      EXPECT_EQ(f.spot.ProcessingElapsed(), 1200);
      f.spot.Paused = false;
    }
    for (const TDrawnQuad& q : f.Frame())
      if (q.Name == "ProcessingClock") clock.push_back(q.Frame);
    ++frames;
  }
  EXPECT_EQ(frames, 100);  // 3000 ms at 30 ms a frame
  EXPECT_TRUE(f.spot.ProcessingDone());
  EXPECT_FALSE(f.spot.Processing());
  EXPECT_FALSE(f.spot.IsReadyForService());
  // Nine frames; the last from 8/8.5 of the duration (2823.5 ms) to the end.
  ASSERT_EQ(clock.size(), 99u);
  EXPECT_EQ(clock.front(), 0);
  EXPECT_EQ(clock[93], 7);  // 2820 ms
  EXPECT_EQ(clock[94], 8);  // 2850 ms
  EXPECT_EQ(clock.back(), 8);
}

TEST(Spot, FlowerStockEmptiesAndBeatsTheRefillSign) {
  struct Case {
    int Level, Capacity;
    std::vector<int> Drops;  // shown drop once settled after each bouquet taken
  };
  const std::vector<Case> cases{{1, 2, {30, 60}}, {2, 2, {32, 64}}, {3, 3, {25, 51, 66}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Level);
    SpotFixture f(skFlower, c.Level);
    EXPECT_EQ(f.spot.FlowerCapacity(), c.Capacity);
    EXPECT_EQ(f.spot.FlowersRemaining(), c.Capacity);
    for (int taken = 1; taken <= c.Capacity; ++taken) {
      const int before = f.spot.ShownFlowerDrop();
      f.spot.TakeFlowers();
      f.Frame();
      EXPECT_EQ(f.spot.ShownFlowerDrop(), before + 1) << "sinks one pixel a frame";
      // The largest drop for one bouquet is 32 px, so at one pixel a frame eighty more frames are
      // plenty for it to settle.
      for (int i = 0; i < 80; ++i) f.Frame();
      EXPECT_EQ(f.spot.ShownFlowerDrop(), c.Drops[taken - 1]);
    }
    EXPECT_TRUE(f.spot.FlowersEmpty());
    // Taking from an empty stock is allowed and leaves it at zero rather than below.
    f.spot.TakeFlowers();
    EXPECT_EQ(f.spot.FlowersRemaining(), 0);

    // Empty: the stock's flowers (frame 1) are gone and the refill sign beats between 1 and 1.12.
    double low = 9, high = 0;
    for (int i = 0; i < 60; ++i) {
      const std::vector<TDrawnQuad> quads = f.Frame();
      int stock = 0, warn = 0;
      for (const TDrawnQuad& q : quads) {
        // Searching backwards from position 0 is a test for a prefix, so stock pictures count
        // whatever follows that part of their name.
        stock += q.Name.rfind("SpotFlowerContent", 0) == 0;
        warn += q.Name == "RefillWarnIcon";
      }
      EXPECT_EQ(stock, 2);
      EXPECT_EQ(warn, 1);
      low = std::min(low, f.spot.PulseValue());
      high = std::max(high, f.spot.PulseValue());
    }
    EXPECT_DOUBLE_EQ(low, 1.0);
    EXPECT_NEAR(high, 1.12, 1e-9);

    f.spot.RefillFlowers();
    EXPECT_EQ(f.refilled, 1);
    EXPECT_EQ(f.spot.FlowersRemaining(), c.Capacity);
    int warn = 0;
    for (const TDrawnQuad& q : f.Frame()) warn += q.Name == "RefillWarnIcon";
    EXPECT_EQ(warn, 0);
  }
}

// A higher level brings more room, and the reset then fills it up. Going back down cuts the stock
// at once: three bouquets become two without a reset.
TEST(Spot, RaisingAFlowerStationToTheTopLevelAddsABouquet) {
  TSpot s;
  s.SetupKind(skFlower, 1);
  s.SetUpgradeLevel(3);
  s.ResetForLevel();
  EXPECT_EQ(s.FlowersRemaining(), 3);
  s.SetUpgradeLevel(1);
  EXPECT_EQ(s.FlowerCapacity(), 2);
  EXPECT_EQ(s.FlowersRemaining(), 2);  // never more than it holds
  TSpot vase;
  vase.SetupKind(skVase, 1);
  vase.RefillFlowers();
  vase.TakeFlowers();
  EXPECT_EQ(vase.FlowersRemaining(), 2);  // stock calls mean nothing elsewhere
}

TEST(Spot, TheVaseCoverGoesInFrontOfASeatedCustomer) {
  SpotFixture f(skVase, 2);
  // The cover is painted 56 px below the spot's top, and its depth line lies another 74 px down:
  // 200 + 56 + 74 = 330.
  const int coverLine = f.spot.Top + 56 + 74;
  EXPECT_FALSE(f.spot.DrawCoverAtLine(coverLine));  // nobody there
  f.Seat();
  EXPECT_FALSE(f.spot.DrawCoverAtLine(coverLine - 1));
  f.surface.Quads.clear();
  EXPECT_TRUE(f.spot.DrawCoverAtLine(coverLine));
  ASSERT_EQ(f.surface.Quads.size(), 1u);
  EXPECT_EQ(f.surface.Quads[0].Name, "SpotVaseCover");
  EXPECT_EQ(f.surface.Quads[0].Frame, 2);
  EXPECT_EQ(f.surface.Quads[0].Pos(), (TPoint{300 + 73, 200 + 56}));
}

TEST(Spot, ResetForLevelClearsEverythingButTheLayout) {
  SpotFixture f(skFlower, 3);
  f.Seat();
  f.spot.StartProcessing();
  f.spot.TakeFlowers();
  f.spot.Enabled = false;
  f.spot.AddCleanupObject();
  // These frames let the flowers start to sink, so the later check for a drop of 0 shows that the
  // picture is reset along with the count.
  for (int i = 0; i < 5; ++i) f.Frame();
  const TRect area = f.spot.Clickable;
  f.spot.ResetForLevel();
  EXPECT_TRUE(f.spot.Enabled);
  EXPECT_FALSE(f.spot.Occupied());
  EXPECT_EQ(f.spot.Occupant(), 0);
  EXPECT_FALSE(f.spot.Processing());
  EXPECT_TRUE(f.spot.IsClean());
  EXPECT_EQ(f.spot.CleanupAlpha(), 0);
  EXPECT_EQ(f.spot.FlowersRemaining(), 3);
  EXPECT_EQ(f.spot.ShownFlowerDrop(), 0);
  EXPECT_EQ(f.spot.Clickable, area);
}

// The customer stands at the very corner given to ApplyLayout, while the depth line lies 20 px
// below it: 150 + 20 = 170. Painting on the line above must give nothing.
TEST(EntrySpot, DrawsOnItsLineAndHoldsOneCustomer) {
  TFloorSurface surface;
  TEntrySpot e;
  e.OmgImgList = &surface.Images;
  e.ApplyLayout(230, 150);
  EXPECT_EQ(e.ModelPos(), (TPoint{230, 150}));
  e.DrawAtLine(170 - 1);
  EXPECT_TRUE(surface.Quads.empty());
  e.DrawAtLine(170);
  ASSERT_EQ(surface.Quads.size(), 1u);
  EXPECT_EQ(surface.Quads[0].Name, "SpotEntry");
  EXPECT_EQ(surface.Quads[0].Source.Top, 0);
  e.Occupy(5);
  EXPECT_TRUE(e.Occupied());
  EXPECT_EQ(e.Occupant(), 5);
  e.Free();
  EXPECT_FALSE(e.Occupied());
  e.Visible = false;
  surface.Quads.clear();
  e.DrawAtLine(170);
  EXPECT_TRUE(surface.Quads.empty());
}

}  // namespace
}  // namespace karvo
