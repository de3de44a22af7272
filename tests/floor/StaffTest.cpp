// The hired staff: an assistant serving her station without a click (her time by level, her
// heart, no mini-game), the office boy's errands (order, blocks, the balloon, the refill) and
// the tables he locks, and the whole floor with the staff at work allocating nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "FloorSceneFixture.h"
#include "RecordingSurface.h"
#include "common/GameTime.h"
#include "common/Random.h"
#include "floor/Assistant.h"
#include "floor/MainGameScene.h"
#include "floor/OfficeBoy.h"

namespace karvo {
namespace {

// ---- the office boy on his own -------------------------------------------------------------

// The boy with a dispenser and a magazine table the test fills and empties, and a log of what
// he told the floor.
struct TBoyRig {
  static constexpr TPoint kHome{86, 433}, kDrink{400, 200}, kMagazine{300, 150};
  TOfficeBoy Boy;
  int Drinks = 2, Magazines = 1;
  std::vector<std::string> Log;

  explicit TBoyRig(int level = 1) {
    Boy.UpgradeLevel = level;
    Boy.SetHome(kHome);
    Boy.Reset();
    Boy.OnTableAssistantPosRequest = [](TOfficeBoy& b) { b.SetTablePoints(kDrink, kMagazine); };
    Boy.OnTableDrinkEmptyQuestion = [this](TOfficeBoy&, bool& e) { e = Drinks == 0; };
    Boy.OnTableMagazineEmptyQuestion = [this](TOfficeBoy&, bool& e) { e = Magazines == 0; };
    Boy.OnDestTableReached = [this](TOfficeBoy& b, TSpotKind kind) {
      int& stock = kind == skTableDrink ? Drinks : Magazines;
      if (stock == 0) return;
      --stock;
      b.SetCarried(kind == skTableDrink ? aiDrink : aiMagazine);
      Log.push_back(kind == skTableDrink ? "took drink" : "took magazine");
    };
    Boy.OnDestModelReached = [this](TOfficeBoy& b, int spot, int model) {
      Log.push_back("gave " + std::string(b.Carried() == aiDrink ? "drink" : "magazine") + " to " +
                    std::to_string(model) + " at " + std::to_string(spot));
      b.SetCarried(aiNone);
    };
    // The dispenser fills a while after he starts it; the test fills it.
    Boy.OnRefillDrink = [this](TOfficeBoy&) { Log.push_back("refilled"); };
  }
  void Frame() {
    Boy.NewFrame();
    Boy.DrawAtLine(Boy.DepthLine());
  }
  template <typename F>
  int RunUntil(F&& done, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return i;
      Frame();
    }
    ADD_FAILURE() << "the office boy never got there";
    return limit;
  }
  bool AtHome() const { return Boy.Position().X == kHome.X && Boy.Position().Y == kHome.Y; }
};

TEST(OfficeBoy, FetchesEachItemFromItsTableAndCarriesItToTheCustomerInTheOrderAsked) {
  TBoyRig rig;
  rig.Boy.AddDelivery({600, 300}, skChair, aiMagazine, 7, 2);
  rig.Boy.AddDelivery({650, 500}, skVase, aiDrink, 4, 1);
  EXPECT_EQ(rig.Boy.Phase(), obpToTable);
  EXPECT_EQ(rig.Boy.Pose(), obWalkBack) << "the magazine table is up the floor";
  const TPointReal step0 = rig.Boy.Position();
  rig.Frame();
  // Speed 4 on the larger axis.
  EXPECT_DOUBLE_EQ(
      std::max(std::abs(rig.Boy.Position().X - step0.X), std::abs(rig.Boy.Position().Y - step0.Y)), 4.0);
  rig.RunUntil([&] { return rig.Boy.Phase() == obpToCustomer; });
  EXPECT_EQ(rig.Boy.Carried(), aiMagazine);
  EXPECT_EQ(rig.Boy.Pose(), obWalkFrontTray);
  rig.RunUntil([&] { return rig.Log.size() == 4; });
  EXPECT_EQ(rig.Log, (std::vector<std::string>{"took magazine", "gave magazine to 7 at 2", "took drink",
                                               "gave drink to 4 at 1"}));
  // With nothing left he waits 800 ms where he stands (the hand-over's frame is the first),
  // then walks home facing us.
  const int waited = rig.RunUntil([&] { return rig.Boy.Destination().X == TBoyRig::kHome.X; });
  EXPECT_EQ(waited + 1, 27);
  EXPECT_EQ(rig.Boy.Pose(), obWalkFront);
  rig.RunUntil([&] { return rig.AtHome(); });
  rig.Frame();
  EXPECT_EQ(rig.Boy.Pose(), obStandby);
  EXPECT_EQ(rig.Boy.PendingCount(), 0);
}

TEST(OfficeBoy, AnErrandForAnEmptyTableWaitsUntilTheItemIsBack) {
  struct TCase {
    int Level;
    bool Balloon;       // he shows the balloon at home while the drink errand waits
    bool RefillsFirst;  // trained: the refill the floor added when it emptied comes first
  };
  for (const TCase c : {TCase{1, true, false}, TCase{2, true, false}, TCase{3, false, true}}) {
    SCOPED_TRACE("level " + std::to_string(c.Level));
    TBoyRig rig(c.Level);
    rig.Drinks = 0;
    if (c.RefillsFirst) rig.Boy.AddRefill();
    rig.Boy.AddDelivery({600, 300}, skChair, aiDrink, 3, 1);
    rig.Boy.AddDelivery({620, 300}, skChair, aiMagazine, 5, 2);
    if (c.RefillsFirst) {
      // The refill, then the drink errand it unblocks (the floor unblocks on the refill's end),
      // then the magazine.
      rig.RunUntil([&] { return !rig.Log.empty(); });
      EXPECT_EQ(rig.Log[0], "refilled");
      rig.Drinks = 2;
      rig.Boy.UnblockTasks(aiDrink);
      rig.RunUntil([&] { return rig.Log.size() == 5; });
      EXPECT_EQ(rig.Log[1], "took magazine") << "the freed errand queues behind the pending one";
      EXPECT_EQ(rig.Log[3], "took drink");
      continue;
    }
    // The magazine goes; the drink errand is blocked and he comes back home to wait.
    rig.RunUntil([&] { return rig.Log.size() == 2; });
    EXPECT_EQ(rig.Log[1], "gave magazine to 5 at 2");
    EXPECT_EQ(rig.Boy.Task(1).BlockedBy, 1);
    rig.RunUntil([&] { return rig.AtHome(); });
    rig.Frame();
    EXPECT_EQ(rig.Boy.BalloonShown(), c.Balloon);
    for (int i = 0; i < 100; ++i) rig.Frame();
    EXPECT_TRUE(rig.AtHome()) << "nothing moves him while the dispenser is empty";
    // The manager refills it: the floor unblocks the drink errands.
    rig.Drinks = 2;
    rig.Boy.UnblockTasks(aiDrink);
    EXPECT_EQ(rig.Boy.Phase(), obpToTable);
    rig.RunUntil([&] { return rig.Log.size() == 4; });
    EXPECT_EQ(rig.Log[3], "gave drink to 3 at 1");
  }
}

TEST(OfficeBoy, WaitsAtATableThatEmptiedOnHisWayAndTakesNoMoreThanTwentyErrands) {
  TBoyRig rig;
  rig.Boy.AddDelivery({600, 300}, skChair, aiMagazine, 2, 1);
  rig.Magazines = 0;  // taken while he walks there
  rig.RunUntil([&] { return rig.Boy.Position().X == TBoyRig::kMagazine.X; });
  for (int i = 0; i < 60; ++i) rig.Frame();
  EXPECT_EQ(rig.Boy.Phase(), obpToTable);
  EXPECT_EQ(rig.Boy.Position().Y, TBoyRig::kMagazine.Y) << "he waits at the table";
  rig.Magazines = 1;
  rig.RunUntil([&] { return rig.Log.size() == 2; });

  TBoyRig full;
  full.Drinks = 0;  // all of them wait
  for (int i = 0; i < 21; ++i) full.Boy.AddDelivery({600, 300}, skChair, aiDrink, 1 + i % 20, 1);
  EXPECT_EQ(full.Boy.PendingCount(), 20);
  // Not bought: he takes nothing.
  TBoyRig away;
  away.Boy.Visible = false;
  away.Boy.AddDelivery({600, 300}, skChair, aiDrink, 1, 1);
  away.Boy.AddRefill();
  EXPECT_EQ(away.Boy.PendingCount(), 0);
}

TEST(OfficeBoy, AnErrandGivenOnHisWayHomeEndsAtTheTableWhereverHeStood) {
  // On his slanted walk home one coordinate is off the pixel grid. An errand to a table on the
  // line he is drawn on leaves that axis no step: he must still get there.
  struct TCase {
    const char* What;
    TPoint Customer;  // where the first errand leaves him: his walk home slants from there
    bool AlongX;      // the table lies along the x axis from him (his y is the fraction)
  };
  for (const TCase c :
       {TCase{"a fraction in y", {600, 300}, true}, TCase{"a fraction in x", {150, 700}, false}}) {
    SCOPED_TRACE(c.What);
    TBoyRig rig;
    TPoint table = TBoyRig::kDrink;
    rig.Boy.OnTableAssistantPosRequest = [&](TOfficeBoy& b) { b.SetTablePoints(table, TBoyRig::kMagazine); };
    rig.Boy.AddDelivery(c.Customer, skChair, aiDrink, 1, 1);
    rig.RunUntil([&] { return rig.Log.size() == 2 && rig.Boy.Destination().X == TBoyRig::kHome.X; });
    auto off = [&] {
      const double v = c.AlongX ? rig.Boy.Position().Y : rig.Boy.Position().X;
      return v != std::round(v);
    };
    rig.RunUntil([&] { return rig.Boy.Phase() == obpNone && !rig.AtHome() && off(); });
    const TPoint drawn{RoundHalfEven(rig.Boy.Position().X), RoundHalfEven(rig.Boy.Position().Y)};
    table = c.AlongX ? TPoint{drawn.X + 120, drawn.Y} : TPoint{drawn.X, drawn.Y - 90};
    rig.Boy.AddDelivery({700, 350}, skChair, aiDrink, 2, 3);
    rig.RunUntil([&] { return rig.Log.size() == 3; }, 200);
    if (rig.Log.size() < 3) continue;  // stuck short of the table
    EXPECT_EQ(rig.Log[2], "took drink");
    EXPECT_EQ(rig.Boy.Position().X, table.X);
    EXPECT_EQ(rig.Boy.Position().Y, table.Y);
    rig.RunUntil([&] { return rig.Log.size() == 4; });
    EXPECT_EQ(rig.Log.back(), "gave drink to 2 at 3");
  }
}

TEST(OfficeBoy, DrawsTheTrayItemInFrontOfHimComingAndBehindHimGoing) {
  struct TCase {
    const char* What;
    TPoint Target;  // from the magazine table, up or down the floor
    TAccompanyItem Item;
    std::vector<std::string> Names;
    TPoint ItemOffset;
  };
  const TCase cases[] = {
      {"a magazine down the floor",
       {300, 400},
       aiMagazine,
       {"OfficeBoy_WalkFront_Tray", "AccompanyItem"},
       {9, 54}},
      {"a magazine up the floor",
       {300, 60},
       aiMagazine,
       {"AccompanyItem", "OfficeBoy_WalkBack_Tray"},
       {11, 40}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    test::TRecordingSurface surface;
    for (const char* n : {"OfficeBoy_WalkFront_Tray", "OfficeBoy_WalkBack", "OfficeBoy_WalkBack_Tray"})
      surface.Images.AddBySize(n, 5 * 64, 156, 5, 1);
    surface.Images.AddBySize("OfficeBoy_WalkFront", 7 * 64, 156, 7, 1);
    surface.Images.AddBySize("OfficeBoy_Eyes", 36, 90, 1, 3);
    surface.Images.AddBySize("AccompanyItem", 64, 28, 2, 1);
    surface.Images.AddBySize("OfficeBoyBalloon", 40, 36);
    TBoyRig rig;
    rig.Boy.OmgImgList = &surface.Images;
    rig.Boy.AddDelivery(c.Target, skChair, c.Item, 1, 1);
    rig.RunUntil([&] { return rig.Boy.Phase() == obpToCustomer; });
    surface.Take();
    rig.Frame();
    EXPECT_EQ(surface.Names(), c.Names);
    const TPoint at{RoundHalfEven(rig.Boy.Position().X), RoundHalfEven(rig.Boy.Position().Y)};
    ASSERT_NE(surface.Last("AccompanyItem"), nullptr);
    EXPECT_EQ(surface.Last("AccompanyItem")->Pos(), (TPoint{at.X + c.ItemOffset.X, at.Y + c.ItemOffset.Y}));
    EXPECT_EQ(surface.Last("AccompanyItem")->Frame, 1);
  }

  // Waiting at home for the empty dispenser, below full training, he shows the balloon.
  test::TRecordingSurface surface;
  surface.Images.AddBySize("OfficeBoy_WalkFront", 7 * 64, 156, 7, 1);
  surface.Images.AddBySize("OfficeBoy_Eyes", 36, 90, 1, 3);
  surface.Images.AddBySize("OfficeBoyBalloon", 40, 36);
  TBoyRig rig;
  rig.Boy.OmgImgList = &surface.Images;
  rig.Drinks = 0;
  rig.Boy.AddDelivery({600, 300}, skChair, aiDrink, 1, 1);
  surface.Take();
  rig.Frame();
  EXPECT_EQ(surface.Names(),
            (std::vector<std::string>{"OfficeBoy_WalkFront", "OfficeBoy_Eyes", "OfficeBoyBalloon"}));
  EXPECT_EQ(surface.Last("OfficeBoyBalloon")->Pos(), (TPoint{TBoyRig::kHome.X + 44, TBoyRig::kHome.Y - 13}));
}

// ---- the assistants on their own -----------------------------------------------------------

TEST(Assistant, HerLevelSetsTheStationsTimeAndLetsHerGiveAHeart) {
  struct TCase {
    TAssistantKind Kind;
    int Level, Ms;
    bool Heart;
  };
  const TCase cases[] = {
      {akVase, 1, 10000, true},        {akVase, 2, 8500, true},         {akVase, 3, 7000, true},
      {akFlower, 1, 12500, true},      {akFlower, 2, 10625, true},      {akFlower, 3, 8750, true},
      {akAccessories, 1, 15000, true}, {akAccessories, 2, 12750, true}, {akAccessories, 3, 10500, true},
      {akVase, 0, 7500, false},        {akFlower, 4, 7500, false}};
  for (const TCase& c : cases) {
    TAssistant a;
    a.SetupKind(c.Kind);
    a.SetUpgradeLevel(c.Level);
    EXPECT_EQ(a.AssistantProcTime(), c.Ms) << AssistantKindName(c.Kind) << " level " << c.Level;
    EXPECT_EQ(a.AssistantCanGiveHeart(), c.Heart) << AssistantKindName(c.Kind) << " level " << c.Level;
  }
}

TEST(Assistant, TurnsInStartsTheWorkLoopsUntilFinishedAndTurnsBack) {
  TAssistant a;
  a.SetupKind(akAccessories);
  a.Reset();
  int started = 0;
  a.OnStartPerformingAction = [&](TAssistant&) { ++started; };
  auto frame = [&] {
    a.NewFrame();
    a.DrawAtLine(a.DepthLine());
  };
  a.BeginJob();
  for (int i = 0; i < 17; ++i) frame();
  EXPECT_EQ(a.State(), asTurningIn);
  EXPECT_EQ(a.DrawnPicture(), "AccessoriesAsst_Turn1");
  frame();  // the 18th frame of the turn
  EXPECT_EQ(a.State(), asWorking);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(a.TurnShift(), a.TurnShiftMax) << "she leans to her counter";
  for (int i = 0; i < 200; ++i) frame();
  EXPECT_EQ(a.JobPhase(), 2) << "the work loops until the station is done";
  EXPECT_EQ(a.DrawnPicture(), "AccessoriesAsst_Act");
  a.FinishJob();
  for (int i = 0; i < 9; ++i) frame();
  EXPECT_EQ(a.State(), asTurningOut);
  for (int i = 0; i < 18; ++i) frame();
  EXPECT_EQ(a.State(), asIdle);
  EXPECT_EQ(a.TurnShift(), 0);
  EXPECT_EQ(started, 1);
}

// ---- the staff on the floor ----------------------------------------------------------------

class StaffFloorTest : public test::TFloorSceneFixture {
 protected:
  void SetUp() override {
    StartScene(5);
    Scene->OnStartMiniGame.fill([this](const TMiniGameOrder&) { ++MiniGamesOpened; });
  }

  void StartLevel(const TFloorUpgrades& staff, int city = 2, int level = 1) {
    Scene->OnFloorUpgrades = [staff](int, int, TFloorUpgrades& u) {
      u.VaseAssistant = staff.VaseAssistant;
      u.FlowerAssistant = staff.FlowerAssistant;
      u.AccessoriesAssistant = staff.AccessoriesAssistant;
      u.OfficeBoy = staff.OfficeBoy;
      if (staff.Vases[0] > 0) u.Vases = staff.Vases;
      u.MagazineTable = 1;
    };
    Scene->PrepareLevel(city, level);
    Scene->StartDay();
    Scene->Day.CommentFinished(TDayComment::DayTitle);
    RunUntil([&] { return Scene->Model(1).IsActive() && Scene->Model(1).Alpha() == 255; });
  }
  // Seats customer `slot` on `spot` as a drop there would.
  void Seat(int slot, TSpot& spot) {
    const TPoint at = Centre(spot.Clickable);
    ASSERT_TRUE(spot.TryOccupy(at.X, at.Y, spot.SpotKind, slot, false));
  }

  int MiniGamesOpened = 0;
};

TEST_F(StaffFloorTest, AnAssistantServesHerStationWithoutAClickOrAMiniGameAndGivesAHeart) {
  struct TCase {
    TAssistantKind Kind;
    int AssistantLevel, StationLevel, Ms;
  };
  // The station's own upgrade shortens her time as it shortens the manager's.
  const TCase cases[] = {
      {akVase, 2, 1, 8500}, {akVase, 2, 3, 6375}, {akFlower, 1, 1, 12500}, {akAccessories, 3, 1, 10500}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(AssistantKindName(c.Kind)) + " level " + std::to_string(c.AssistantLevel) +
                 " at a level " + std::to_string(c.StationLevel) + " station");
    TFloorUpgrades staff;
    staff.VaseAssistant = c.Kind == akVase ? c.AssistantLevel : 0;
    staff.FlowerAssistant = c.Kind == akFlower ? c.AssistantLevel : 0;
    staff.AccessoriesAssistant = c.Kind == akAccessories ? c.AssistantLevel : 0;
    staff.Vases = {1, static_cast<uint8_t>(c.StationLevel), 0};
    StartLevel(staff);
    TAssistant& a = Scene->Assistants[c.Kind];
    ASSERT_TRUE(a.Visible);
    TSpot* spot = Scene->Spots.Find(a.SpotKind, a.SpotIdx);
    ASSERT_NE(spot, nullptr);
    // The highest-numbered bought station of her kind, and she stands at its assistant's place.
    EXPECT_EQ(a.SpotIdx, c.Kind == akVase ? 2 : c.Kind == akFlower ? 2 : 1);
    EXPECT_EQ(TPoint(a.Left, a.Top), spot->AssistPos);
    EXPECT_TRUE(spot->Assisted);
    if (c.Kind == akVase) {
      EXPECT_FALSE(Scene->Spots.Vases[0].Assisted) << "the others stay the manager's";
    }

    TModel& m = Scene->Model(1);
    m.ChangeHearts(0);
    const int hearts = m.Hearts();
    Seat(1, *spot);
    EXPECT_TRUE(m.AtAssistedSpot);
    Click(Centre(spot->Clickable));
    EXPECT_EQ(Scene->Manager.Tasks().Count(), 0) << "a click on an assisted station sends nobody";
    EXPECT_EQ(a.State(), asTurningIn);
    RunUntil([&] { return spot->Processing(); });
    EXPECT_EQ(a.State(), asWorking);
    EXPECT_EQ(m.Hearts(), hearts + 1);
    EXPECT_EQ(spot->ProcessingDuration(), c.Ms);
    EXPECT_EQ(MiniGamesOpened, 0);
    for (int played : Scene->MiniGamesPlayed) EXPECT_EQ(played, 0);
    EXPECT_EQ(Scene->AssistedServices[c.Kind], 1);
    const int frames = RunUntil([&] { return !spot->Processing(); });
    EXPECT_NEAR(frames * 30, c.Ms, 60);
    EXPECT_EQ(a.JobPhase(), 3);
    RunUntil([&] { return a.State() == asIdle; });
    EXPECT_EQ(Scene->Manager.Tasks().Count(), 0);
  }
}

TEST_F(StaffFloorTest, AnAssistantWhoseCustomerLeftBeforeSheTurnedServesNobodyAndTurnsBack) {
  TFloorUpgrades staff;
  staff.VaseAssistant = 1;
  staff.Vases = {1, 1, 0};
  StartLevel(staff);
  TAssistant& a = Scene->Assistants[akVase];
  TSpot& spot = *Scene->Spots.Find(skVase, a.SpotIdx);
  Seat(1, spot);
  ASSERT_EQ(a.State(), asTurningIn);
  // Her last heart goes while the assistant turns to the counter.
  TModel& m = Scene->Model(1);
  while (m.Hearts() > 0) m.ChangeHearts(0);
  RunUntil([&] { return a.State() != asTurningIn; });
  EXPECT_FALSE(spot.Processing());
  EXPECT_EQ(Scene->AssistedServices[akVase], 0);
  RunUntil([&] { return a.State() == asIdle; }, 100);
}

TEST_F(StaffFloorTest, AnAssistedFlowerStationWithoutBouquetsWaitsForTheRefill) {
  TFloorUpgrades staff;
  staff.FlowerAssistant = 1;
  StartLevel(staff);
  TAssistant& a = Scene->Assistants[akFlower];
  TSpot& spot = *Scene->Spots.Find(skFlower, a.SpotIdx);
  while (!spot.FlowersEmpty()) spot.TakeFlowers();
  Scene->FlowerRestockMs = 1000000;
  Seat(1, spot);
  for (int i = 0; i < 100; ++i) Scene->Frame();
  EXPECT_EQ(a.State(), asIdle);
  EXPECT_FALSE(spot.Processing());
  spot.RefillFlowers();
  EXPECT_EQ(a.State(), asTurningIn);
  RunUntil([&] { return spot.Processing(); });
  EXPECT_EQ(spot.FlowersRemaining(), spot.FlowerCapacity() - 1);
}

TEST_F(StaffFloorTest, TheOfficeBoyServesTheChairsAndLocksTheTablesWhileTheyHoldItems) {
  TFloorUpgrades staff;
  staff.OfficeBoy = 1;
  StartLevel(staff);
  TTable& dispenser = Scene->DrinkTable;
  ASSERT_TRUE(Scene->OfficeBoy.Visible);
  EXPECT_TRUE(dispenser.Assisted);
  EXPECT_TRUE(Scene->MagazineTable.Assisted);
  for (const TSpot& c : Scene->Spots.Chairs)
    if (c.Visible) {
      EXPECT_TRUE(c.Assisted);
    }
  Click(Centre(dispenser.Clickable));
  Click(Centre(Scene->MagazineTable.Clickable));
  EXPECT_EQ(Scene->Manager.Tasks().Count(), 0) << "tables holding items are his";

  // Customers on the chairs ask for drinks and magazines: he fetches them, the manager does
  // nothing.
  for (int served = 1; served <= 2; ++served) {
    TModel* wisher = nullptr;
    RunUntil([&] {
      for (TModel& m : Scene->Models)
        if (m.IsWaitingPlacement() && m.WantedKind() == skChair && m.Alpha() == 255) wisher = &m;
      return wisher != nullptr;
    });
    ASSERT_NE(wisher, nullptr);
    TSpot& chair = Scene->Spots.Chairs[static_cast<size_t>(served - 1)];
    Seat(wisher->Tag, chair);
    ASSERT_TRUE(wisher->WantsDrink() || wisher->WantsMagazine());
    EXPECT_TRUE(wisher->AtAssistedSpot);
    EXPECT_GE(Scene->OfficeBoy.PendingCount(), 1);
    RunUntil([&] { return Scene->OfficeBoyDeliveries == served; });
    EXPECT_TRUE(wisher->State() == msDrinking || wisher->State() == msReading);
    EXPECT_EQ(Scene->Manager.Tasks().Count(), 0);
  }
  EXPECT_EQ(Scene->DrinksServed + Scene->MagazinesServed, 2);

  // Emptied, the dispenser takes the manager's click again: someone must refill it.
  while (!dispenser.Empty()) dispenser.TakeItem();
  Click(Centre(dispenser.Clickable));
  EXPECT_EQ(Scene->Manager.Tasks().Count(), 1);
}

TEST_F(StaffFloorTest, ATrainedOfficeBoyRefillsTheEmptyDispenserHimself) {
  TFloorUpgrades staff;
  staff.OfficeBoy = 3;
  StartLevel(staff);
  TTable& dispenser = Scene->DrinkTable;
  while (!dispenser.Empty()) dispenser.TakeItem();
  EXPECT_EQ(Scene->OfficeBoy.PendingCount(), 1);
  EXPECT_EQ(Scene->OfficeBoy.Phase(), obpToRefill);
  RunUntil([&] { return dispenser.Refilling(); });
  RunUntil([&] { return !dispenser.Refilling(); });
  EXPECT_EQ(dispenser.ItemCount(), dispenser.MaxItemCount());
  EXPECT_EQ(Scene->Manager.Tasks().Count(), 0);
}

TEST_F(StaffFloorTest, AFrameWithTheStaffAtWorkAllocatesNothing) {
  for (const char* p : {"VaseAsst", "FlowerAsst", "AccessoriesAsst"}) {
    const std::string n = p;
    Images.AddBySize(n + "_Idle", 3 * 60, 160, 3, 1);
    Images.AddBySize(n + "_Eyes", 36, 90, 1, 3);
    Images.AddBySize(n + "_Turn1", 6 * 90, 160, 6, 1);
    Images.AddBySize(n + "_Turn2", 6 * 90, 160, 6, 1);
    Images.AddBySize(n + "_Act", 11 * 90, 160, 11, 1);
  }
  for (const char* n : {"OfficeBoy_WalkFront_Tray", "OfficeBoy_WalkBack", "OfficeBoy_WalkBack_Tray"})
    Images.AddBySize(n, 5 * 64, 156, 5, 1);
  Images.AddBySize("OfficeBoy_WalkFront", 7 * 64, 156, 7, 1);
  Images.AddBySize("OfficeBoy_Eyes", 36, 90, 1, 3);
  Images.AddBySize("AccompanyItem", 64, 28, 2, 1);
  TFloorUpgrades staff;
  staff.VaseAssistant = 1;
  staff.FlowerAssistant = staff.AccessoriesAssistant = 2;
  staff.OfficeBoy = 2;
  StartLevel(staff);
  TSpot& vase = *Scene->Spots.Find(skVase, Scene->Assistants[akVase].SpotIdx);
  Seat(1, vase);
  // Errands enough to keep him walking through the count.
  // (a magazine nobody takes goes back to its table, so they never run out).
  for (int i = 0; i < 5; ++i) Scene->OfficeBoy.AddDelivery({700, 300 + 40 * i}, skChair, aiMagazine, 0, 1);
  for (int i = 0; i < 30; ++i) Scene->Frame();
  ASSERT_TRUE(Scene->Assistants[akVase].Busy());
  const test::TAllocationCount count;
  for (int i = 0; i < 200; ++i) {
    Scene->MouseMove(300 + i, 400);
    Scene->Frame();
  }
  EXPECT_EQ(count.Allocations(), 0);
  EXPECT_TRUE(Scene->Assistants[akVase].Busy());
  EXPECT_NE(Scene->OfficeBoy.Phase(), obpNone);
}

}  // namespace
}  // namespace karvo
