// The boutique floor as a whole: customers dragged to the stations, the manager sent to serve,
// payment at the register, hearts running out, the pause, and a frame that allocates nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "FloorSceneFixture.h"
#include "common/GameTime.h"
#include "common/Random.h"
#include "floor/CityLayout.h"
#include "floor/MainGameScene.h"

namespace karvo {
namespace {

using test::TAllocationCount;

// Drives the whole floor scene through its mouse events, the way a player would, on top of the
// scene, the pictures and the waiting helpers that the base fixture supplies. StartLevel brings a
// day to the point where customer 1 is on the floor, Drag and Click act on her, and Serve strings
// these into one complete service. The helpers read positions and wishes at the moment of the
// call, so a test has to fetch a station or a heart count before the step that changes it.
class MainGameSceneTest : public test::TFloorSceneFixture {
 protected:
  void SetUp() override { StartScene(11); }

  // City `city`, level 1, the day running and the first customer in.
  void StartLevel(int city = 1) {
    // The level is prepared before the day starts, and the title is ended by hand so that the day
    // goes on. Hooks such as OnApplyPurchases or OnFloorUpgrades are set by the tests before this
    // call, so that they are in place when the level is prepared.
    Scene->PrepareLevel(city, 1);
    Scene->StartDay();
    // The day title and "GO!" need the comment's pictures; these tests start the floor directly.
    Scene->Day.CommentFinished(TDayComment::DayTitle);
    // On return slot 1 holds an active customer, which is why the tests can use Model(1) straight
    // away.
    RunUntil([&] { return Scene->Model(1).IsActive(); });
  }

  // The middle of her body, where a click takes hold of her.
  static TPoint BodyPoint(const TModel& m) {
    // The rectangles are relative to her position, and every pose but sitting uses the standing
    // one. With X at 200.7 and a rectangle from 10 to 60, the click lands at 200 + 35 = 235.
    const TRect& r = m.Pose() == mbSitting ? m.KindRec().SittingRect : m.KindRec().StandingRect;
    return {static_cast<int>(m.Position().X) + (r.Left + r.Right) / 2,
            static_cast<int>(m.Position().Y) + (r.Top + r.Bottom) / 2};
  }
  void Drag(int slot, TPoint to) {
    // The grip point is worked out once, before the press, because her position and pose may
    // change during the drag. A frame runs after the press and after the move, so the scene is
    // also painted and stepped with her in hand; the release is handled without a frame, and
    // callers can check its result at once.
    const TPoint from = BodyPoint(Scene->Model(slot));
    Scene->MouseMove(from.X, from.Y);
    Scene->MouseDown(from.X, from.Y, TMouseButton::mbLeft);
    Frame();
    Scene->MouseMove(to.X, to.Y);
    Frame();
    Scene->MouseUp(to.X, to.Y, TMouseButton::mbLeft);
  }
  void Frame() { Scene->Frame(); }
  // The visible station of the kind she wants next.
  TSpot& WantedStation(int slot) {
    // The result follows her current wish. Callers that go on past the service keep the reference,
    // since after it the same call may name another station.
    TSpot* spot = Scene->Spots.Find(Scene->Model(slot).WantedKind(), 1);
    EXPECT_NE(spot, nullptr);
    return *spot;
  }
  // Seats her where she wants to go, sends the manager, and waits until the work is over.
  void Serve(int slot) {
    TModel& m = Scene->Model(slot);
    TSpot& spot = WantedStation(slot);
    // An ASSERT that fails here only leaves this helper; the calling test carries on after it.
    Drag(slot, Centre(spot));
    ASSERT_EQ(spot.Occupant(), slot);
    Click(BodyPoint(m));
    // Waiting for the work to begin comes first: the station is idle until the manager arrives, so
    // a lone wait for it to be idle would end at once.
    RunUntil([&] { return spot.Processing(); });
    RunUntil([&] { return !spot.Processing(); });
  }
};

TEST_F(MainGameSceneTest, ADropSeatsHerOnlyOnAFreeSpotOfTheKindSheWants) {
  StartLevel();
  TModel& m = Scene->Model(1);
  ASSERT_TRUE(m.IsWaitingPlacement());
  const TSpotKind wanted = m.WantedKind();
  // Picks a station whose kind surely differs from her wish: a chair if she wants flowers,
  // otherwise the flowers.
  const TSpot& other = wanted == skFlower ? Scene->Spots.Chairs[0] : Scene->Spots.Flowers[0];
  struct TCase {
    const char* What;
    TPoint Drop;
    bool Seated;
  };
  // The order matters, because all three drops use the same customer. The two refused drops leave
  // her waiting at the entry place, ready for the next case, and the one that seats her has to
  // come last.
  const TCase cases[] = {{"between the spots", {620, 560}, false},
                         {"on a spot of another kind", Centre(other), false},
                         {"on the station she wants", Centre(WantedStation(1)), true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    const TPointReal before = m.Position();
    // Read before the drag, because a successful drop changes her place and the test must still
    // find the entry place she left.
    const int entryTag = Scene->PlaceTagOf(1);
    Frames(40);  // her patience runs meanwhile
    // The timer has to be well above 1000 before the drop so that a value below 100 afterwards can
    // only mean a restart, not a timer that simply ran on.
    ASSERT_GT(m.PatienceTimer(), 1000);
    Drag(1, c.Drop);
    EXPECT_EQ(Scene->DraggedModel, 0);
    EXPECT_FALSE(m.Dragging());
    if (c.Seated) {
      EXPECT_EQ(m.State(), msWaitService);
      EXPECT_EQ(Scene->PlaceKindOf(1), wanted);
      EXPECT_EQ(WantedStation(1).Occupant(), 1);
      EXPECT_FALSE(Scene->Spots.Entry(entryTag)->Occupied()) << "the entry place is free again";
    } else {
      EXPECT_EQ(m.Position(), before) << "back where she was picked up";
      EXPECT_TRUE(m.IsWaitingPlacement());
      EXPECT_LT(m.PatienceTimer(), 100) << "her patience starts over";
      EXPECT_EQ(Scene->Spots.Entry(entryTag)->Occupant(), 1);
    }
  }
}

TEST_F(MainGameSceneTest, WhileDraggedOverAStationThatTakesHerSheIsShownSeatedThere) {
  StartLevel();
  TModel& m = Scene->Model(1);
  const TSpot& station = WantedStation(1);
  const TPoint from = BodyPoint(m);
  Scene->MouseDown(from.X, from.Y, TMouseButton::mbLeft);
  ASSERT_EQ(Scene->DraggedModel, 1);
  // No frame runs between the move and the checks, so the preview has to be switched on and off by
  // the pointer event itself. DrawnPosition is compared here because it is where she is shown
  // while the preview lasts.
  Scene->MouseMove(Centre(station).X, Centre(station).Y);
  EXPECT_TRUE(m.SnapPreviewActive());
  EXPECT_EQ(m.DrawnPosition(), (TPointReal{double(station.ModelPos.X), double(station.ModelPos.Y)}));
  Scene->MouseMove(620, 560);
  EXPECT_FALSE(m.SnapPreviewActive());
  Scene->MouseUp(620, 560, TMouseButton::mbLeft);
}

TEST_F(MainGameSceneTest, AClickSendsTheManagerWhoServesAndStaysUntilHerWorkIsDone) {
  StartLevel();
  TModel& m = Scene->Model(1);
  TSpot& station = WantedStation(1);
  Drag(1, Centre(station));
  // Counted after she is seated and before the click, so that the later difference of one heart
  // comes from the service.
  const int hearts = m.Hearts();
  Click(BodyPoint(m));
  ASSERT_EQ(Scene->Manager.Tasks().Count(), 1);
  // Tasks are numbered from 1, so with a count of 1 this is the whole list.
  EXPECT_EQ(Scene->Manager.Tasks().Task(1).ModelIdx, 1);

  // The work starts when the manager has reached the station, so the first frame with Processing
  // set must find her exactly on ManagerPos. HoldWalking then keeps her there until the work ends.
  RunUntil([&] { return station.Processing(); });
  EXPECT_EQ(Scene->Manager.Position(),
            (TPointReal{double(station.ManagerPos.X), double(station.ManagerPos.Y)}));
  EXPECT_EQ(m.Hearts(), hearts + 1) << "a served customer gains a heart";
  EXPECT_TRUE(Scene->Manager.HoldWalking);
  RunUntil([&] { return !Scene->Manager.HoldWalking; });
  EXPECT_FALSE(station.Processing());
  EXPECT_NE(m.State(), msWaitService) << "on to her next wish";
}

TEST_F(MainGameSceneTest, AFlowerOrderWaitsForStockThenGoesToTheMiniGameAndBackToTheStation) {
  // Without a vase station the customers go to the flowers first.
  Scene->OnApplyPurchases = [](TMainGameScene& s) {
    for (TSpot& v : s.Spots.Vases) v.Visible = false;
    for (TSpot& a : s.Spots.Accessories) a.Visible = false;
  };
  std::vector<TMiniGameOrder> opened;
  Scene->OnStartMiniGame[mgFlower] = [&](const TMiniGameOrder& order) { opened.push_back(order); };
  // Long enough that the station stays empty through the manager's whole first visit; an early
  // restock would open the window and defeat the first half of the test.
  Scene->FlowerRestockMs = 60000;
  StartLevel();
  TModel& m = Scene->Model(1);
  ASSERT_EQ(m.WantedKind(), skFlower);
  TSpot& station = Scene->Spots.Flowers[0];
  while (!station.FlowersEmpty()) station.TakeFlowers();
  Drag(1, Centre(station));
  Click(BodyPoint(m));
  // An empty task list means the visit is over, and the extra frames give a window that should not
  // open the time to do so.
  RunUntil([&] { return Scene->Manager.Tasks().Empty(); });
  Frames(5);
  EXPECT_TRUE(opened.empty()) << "no bouquet to work with";
  EXPECT_TRUE(m.IsWaitingService());
  EXPECT_FALSE(Scene->Manager.HoldWalking);

  // Until the flower field is on the floor, an empty station is restocked after a while.
  RunUntil([&] { return !station.FlowersEmpty(); });
  EXPECT_TRUE(m.IsWaitingService());
  // The first visit used up its task without serving her, so the new stock alone brings nobody; a
  // second click has to send the manager again.
  Click(BodyPoint(m));
  RunUntil([&] { return !opened.empty(); });
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].ModelIdx, 1);
  EXPECT_EQ(opened[0].Station, &station);
  EXPECT_EQ(opened[0].MaleVoice, !m.IsFemale()) << "the window speaks with her voice";
  EXPECT_GE(opened[0].ClickCount, 2);
  EXPECT_LE(opened[0].ClickCount, 4);
  EXPECT_EQ(Scene->MiniGame, mgFlower);
  // One bouquet is taken when the window opens, not when it closes. Counting from full capacity
  // also shows that the restock filled the station completely.
  EXPECT_EQ(station.FlowersRemaining(), station.FlowerCapacity() - 1);
  EXPECT_TRUE(m.MainGameDoingMiniGame);
  EXPECT_TRUE(Scene->Manager.HoldWalking);

  const int hearts = m.Hearts();
  // The order is finished only by this call, which releases the customer from the window, starts
  // the work at the station and gives the heart in one go, so no frame is needed before the
  // checks.
  Scene->MiniGameFinished({});
  EXPECT_EQ(Scene->MiniGame, mgNone);
  EXPECT_FALSE(m.MainGameDoingMiniGame);
  EXPECT_TRUE(station.Processing());
  EXPECT_EQ(m.Hearts(), hearts + 1);
  EXPECT_EQ(m.State(), msServedFlower);
}

// A vase order's window hands her back with the vase clicked, right or wrong: a right one wins
// a heart, a wrong one costs one, and a wrong one that takes her last heart leaves the station
// idle and only lets the manager go.
TEST_F(MainGameSceneTest, AVaseOrderComesBackWithTheClickedVaseAndTheHeartItEarned) {
  // Traced through: a right vase takes 3 hearts to 4, a wrong one takes 3 to 2 and the station
  // still works, and a wrong one at 1 leaves 0, so no work starts.
  struct TCase {
    bool Right;
    int HeartsBefore;
    bool Works;
  } cases[] = {{true, 3, true}, {false, 3, true}, {false, 1, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Right ? "right" : "wrong") + " vase, " + std::to_string(c.HeartsBefore) +
                 " hearts");
    // Each case gets a newly built scene, so hearts, tasks and outcome counts from the case before
    // cannot leak in. The hook has to be set again after this, and references into the old scene
    // must not be kept.
    TearDown();
    SetUp();
    std::vector<TMiniGameOrder> opened;
    Scene->OnStartMiniGame[mgVase] = [&](const TMiniGameOrder& order) { opened.push_back(order); };
    StartLevel();
    TModel& m = Scene->Model(1);
    ASSERT_EQ(m.WantedKind(), skVase);
    m.TutorialScripted = true;  // she wants to choose her vase herself
    TSpot& station = WantedStation(1);
    Drag(1, Centre(station));
    Click(BodyPoint(m));
    RunUntil([&] { return !opened.empty(); });
    EXPECT_EQ(Scene->MiniGame, mgVase);
    EXPECT_EQ(opened[0].UpgradeLevel, station.UpgradeLevel());
    while (m.Hearts() > c.HeartsBefore) m.ChangeHearts(0);
    while (m.Hearts() < c.HeartsBefore) m.ChangeHearts(2);

    // Her hearts now stand exactly at HeartsBefore, whatever the wait cost her, so the checks
    // below depend on the result alone.
    TMiniGameResult result;
    result.ChosenVase = 7;
    result.VaseRight = c.Right;
    Scene->MiniGameFinished(result);
    EXPECT_EQ(Scene->MiniGame, mgNone);
    EXPECT_EQ(m.VaseId, 7);
    EXPECT_EQ(m.Hearts(), c.HeartsBefore + (c.Right ? 1 : -1));
    EXPECT_EQ(station.Processing(), c.Works);
    if (!c.Works) EXPECT_FALSE(Scene->Manager.HoldWalking);
    // The second index is the outcome: 2 for a right vase and 0 for a wrong one.
    EXPECT_EQ(Scene->MiniGameOutcomes[mgVase][c.Right ? 2 : 0], 1);
  }
}

TEST_F(MainGameSceneTest, AServedCustomerPaysAtTheRegisterAndTheMoneyRises) {
  StartLevel();
  TModel& m = Scene->Model(1);
  // Each pass fulfils one wish, however many she has. Between wishes she must be waiting to be
  // placed again; the assertion stops the test if she is in any other state instead of dragging
  // her in vain.
  while (!m.IsInQueueStates()) {
    ASSERT_TRUE(m.IsWaitingPlacement()) << m.StateName();
    Serve(1);
  }
  // The loop ends as soon as she is in one of the queue states, which may be before she stands in
  // line, so msInQueue is awaited separately.
  RunUntil([&] { return m.State() == msInQueue; });
  EXPECT_EQ(Scene->ExitQueue.Head(), 1);
  EXPECT_TRUE(Scene->Casheer.CallingAttention());

  const TRect r = Scene->Casheer.ClickRect();
  Click({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  ASSERT_EQ(Scene->Manager.Tasks().Count(), 1);
  EXPECT_EQ(Scene->Manager.Tasks().Task(1).SpotKind, skQueue);
  RunUntil([&] { return m.IsStaging(); });
  // Both conditions are needed: the money must have arrived, and the progress bar must have caught
  // up with it.
  RunUntil([&] { return Scene->Money() > 0 && Scene->ProgressBar.Synced(); });
  EXPECT_EQ(Scene->Money() % kMoneyPerStar, 0);
  EXPECT_GE(Scene->Money(), kMoneyPerStar);
  RunUntil([&] { return !m.IsActive(); });
  EXPECT_EQ(Scene->Served, 1);
  EXPECT_EQ(Scene->ExitQueue.Head(), 0);
  EXPECT_EQ(Scene->WalkingCustomers.ActiveCount(), 1) << "she walks past the window with her bouquet";
}

TEST_F(MainGameSceneTest, ACustomerWhoLosesHerLastHeartLeavesAndFreesHerPlace) {
  StartLevel();
  TModel& m = Scene->Model(1);
  TSpot& station = WantedStation(1);
  Drag(1, Centre(station));
  ASSERT_EQ(station.Occupant(), 1);
  // She is seated but never clicked, so her hearts run out by themselves. Leaving and being gone
  // are awaited in turn, because the loss and the freed places are checked once her slot is
  // inactive.
  RunUntil([&] { return m.IsLeaving(); });
  RunUntil([&] { return !m.IsActive(); });
  EXPECT_EQ(Scene->Lost, 1);
  EXPECT_FALSE(station.Occupied());
  EXPECT_EQ(Scene->PlaceKindOf(1), skNone);
}

TEST_F(MainGameSceneTest, PauseHidesTheCustomersAndHoldsEveryTimer) {
  StartLevel();
  Frames(30);
  TModel& m = Scene->Model(1);
  const int patience = m.PatienceTimer(), clock = Scene->Clock.Elapsed();
  Scene->SetPaused(true);
  Frames(50);
  EXPECT_FALSE(m.Visible);
  EXPECT_EQ(m.PatienceTimer(), patience);
  EXPECT_EQ(Scene->Clock.Elapsed(), clock);
  const TPoint p = BodyPoint(m);
  Scene->MouseDown(p.X, p.Y, TMouseButton::mbLeft);
  EXPECT_EQ(Scene->DraggedModel, 0) << "a hidden customer cannot be picked up";
  // Releases the button pressed above, so that the resumed scene does not start with it still
  // down.
  Scene->MouseUp(p.X, p.Y, TMouseButton::mbLeft);

  Scene->SetPaused(false);
  Frame();
  EXPECT_TRUE(m.Visible);
  // Exactly one step more than before the pause: the 50 paused frames are neither counted nor made
  // up for on resuming.
  EXPECT_EQ(m.PatienceTimer(), patience + kFrameStepMs);
  EXPECT_EQ(Scene->Clock.Elapsed(), clock + kFrameStepMs);
}

TEST_F(MainGameSceneTest, PreparingTheNextLevelClearsTheFloor) {
  StartLevel();
  TModel& m = Scene->Model(1);
  TSpot& station = WantedStation(1);
  Drag(1, Centre(station));
  Click(BodyPoint(m));
  // Short enough that the manager's task is still open, as asserted below, so the next level has a
  // customer, a task and money to clear away.
  Frames(10);
  Scene->AddMoney(120, true);
  ASSERT_TRUE(station.Occupied());
  ASSERT_FALSE(Scene->Manager.Tasks().Empty());

  Scene->PrepareLevel(4, 2);
  EXPECT_EQ(Scene->ActiveCount(), 0);
  EXPECT_EQ(Scene->Money(), 0);
  EXPECT_EQ(Scene->DraggedModel, 0);
  EXPECT_TRUE(Scene->Manager.Tasks().Empty());
  EXPECT_EQ(Scene->Manager.Position(),
            (TPointReal{double(CityLayout(4).ManagerHome.X), double(CityLayout(4).ManagerHome.Y)}));
  Scene->Spots.ForEachSpot([](TSpot& s) {
    EXPECT_FALSE(s.Occupied());
    EXPECT_FALSE(s.Processing());
  });
  // The entry places are a separate type held in their own list, so they are checked apart from
  // the stations.
  for (const TEntrySpot& e : Scene->Spots.Entries) EXPECT_FALSE(e.Occupied());
  EXPECT_TRUE(Scene->Spots.Accessories[0].Visible) << "cities after the first give the accessories station";
  EXPECT_EQ(Scene->Day.Phase(), dpIdle);
}

TEST_F(MainGameSceneTest, AFrameOfAFullFloorAllocatesNothing) {
  // Every table bought and drawn, the dispenser filling, a magazine and a keychain in the air
  // and another keychain in the hand while the pointer moves.
  Images.AddBySize("DrinkDispenser", 6 * 130, 130, 6, 1);
  Images.AddBySize("DrinkDispenserContent", 4 * 40, 52, 4, 1);
  Images.AddBySize("MagazineTable", 4 * 125, 90, 4, 1);
  Images.AddBySize("SouvenirTable", 5 * 165, 96, 5, 1);
  Images.AddBySize("Souvenir", 60, 42, 2, 1);
  Images.AddBySize("AccompanyItem", 64, 28, 2, 1);
  Images.AddBySize("ProcessingClock", 288, 32, 9, 1);
  Images.AddBySize("RefillWarnIcon", 34, 34);
  Scene->OnFloorUpgrades = [](int, int, TFloorUpgrades& u) {
    u.DrinkDispenser = 2;
    u.MagazineTable = 3;
    u.SouvenirTable = 3;
  };
  StartLevel(4);
  while (!Scene->DrinkTable.Empty()) Scene->DrinkTable.TakeItem();
  // Far longer than the test runs, so the dispenser is still filling at the end.
  Scene->DrinkTable.RefillTime = 1000000;
  Scene->DrinkTable.StartRefill();
  // One magazine has to be off the table before one can fly back to it.
  Scene->MagazineTable.TakeItem();
  Scene->MagazineTable.FlyBackMagazine(900, 100);
  // Twenty customers: four at the entry places, the rest about the floor and in the queue.
  for (int slot = 1; slot <= TMainGameScene::kModelCount; ++slot) {
    // Only free slots are filled, which leaves those who came in by themselves at their entry
    // places. The others are spread out by slot: slot 20 arrives at (900, 400).
    TModel& m = Scene->Model(slot);
    if (!m.IsActive()) m.Arrive({100.0 + 40 * slot, 200.0 + 10 * slot}, Scene->Levels.CurrentLevel());
  }
  Drag(1, Centre(WantedStation(1)));
  Click(BodyPoint(Scene->Model(1)));
  Frames(5);
  // Slows the returning keychain so that it stays in the air through all the measured frames.
  Scene->Souvenirs.MoveSpeed = 1;
  auto grab = [&](int i) {
    // The position is the picture's corner, so the press is moved a little inward to land on the
    // keychain.
    const TPointReal p = Scene->Souvenirs.Position(i);
    Scene->MouseMove(int(p.X) + 10, int(p.Y) + 20);
    Scene->MouseDown(int(p.X) + 10, int(p.Y) + 20, TMouseButton::mbLeft);
  };
  grab(1);
  Scene->MouseMove(200, 150);
  Scene->MouseUp(200, 150, TMouseButton::mbLeft);
  ASSERT_EQ(Scene->Souvenirs.State(1), svFlyingBack);
  grab(2);
  ASSERT_TRUE(Scene->Souvenirs.IsDragging());
  // Created after all the preparation, so that only the loop is measured. The checks stay outside
  // the loop, since a test message could allocate memory itself.
  const TAllocationCount count;
  for (int i = 0; i < 200; ++i) {
    Scene->MouseMove(300 + i, 400);
    Frame();
  }
  EXPECT_EQ(count.Allocations(), 0);
  // These confirm that the floor was still busy after the last frame; had the refill or the flight
  // ended early, a count of zero would prove less.
  EXPECT_TRUE(Scene->DrinkTable.Refilling());
  EXPECT_EQ(Scene->Souvenirs.State(1), svFlyingBack);
  EXPECT_TRUE(Scene->Souvenirs.IsDragging());
}

// ---- tables and keychains ----------------------------------------------------------------

// The first customer who asks for a chair, seated on chair 1.
TModel& SeatChairWisher(MainGameSceneTest& t, TMainGameScene& scene) {
  // Only finds her: she is returned still waiting at her entry place, and the caller drags her to
  // the chair. The search steps the scene for at most 20000 frames and wants her fully opaque, so
  // one who is still fading in is passed over. If several match in the same frame, the last in
  // Models is taken.
  TModel* wisher = nullptr;
  for (int frame = 0; frame < 20000 && wisher == nullptr; ++frame) {
    for (TModel& m : scene.Models)
      if (m.IsWaitingPlacement() && m.WantedKind() == skChair && m.Alpha() == 255) wisher = &m;
    if (wisher == nullptr) scene.Frame();
  }
  EXPECT_NE(wisher, nullptr) << "nobody asked for a chair";
  (void)t;
  return *wisher;
}

TEST_F(MainGameSceneTest, ADrinkFromTheDispenserIsHandedToHerAndLeavesAUsedGlassOnTheChair) {
  StartLevel();  // city 1 level 1: the dispenser, no magazines yet
  TModel& m = SeatChairWisher(*this, *Scene);
  ASSERT_EQ(m.ChairPurpose(), aiDrink);
  TSpot& chair = Scene->Spots.Chairs[0];
  Drag(m.Tag, Centre(chair));
  ASSERT_TRUE(m.WantsDrink());
  TTable& dispenser = Scene->DrinkTable;
  const TPoint table{(dispenser.Clickable.Left + dispenser.Clickable.Right) / 2,
                     (dispenser.Clickable.Top + dispenser.Clickable.Bottom) / 2};
  Click(table);
  Click(table);
  EXPECT_EQ(Scene->Manager.Tasks().Count(), 1) << "twice in a row queues it once";
  // The order of the clicks is the order of the work: the table first, so that the manager has the
  // drink in hand when she reaches the customer.
  Click(BodyPoint(m));
  ASSERT_EQ(Scene->Manager.Tasks().Count(), 2);
  RunUntil([&] { return Scene->Manager.CarriedItem() == aiDrink; });
  EXPECT_EQ(dispenser.ItemCount(), 1);
  RunUntil([&] { return m.State() == msDrinking; });
  EXPECT_EQ(Scene->Manager.CarriedItem(), aiNone);
  EXPECT_EQ(Scene->DrinksServed, 1);
  // The used glass appears when she has finished drinking, so the chair turning unclean marks the
  // end of that state.
  RunUntil([&] { return !chair.IsClean(); });
  EXPECT_NE(m.State(), msDrinking);

  // The second glass empties the dispenser; an empty one is refilled by the manager's visit.
  dispenser.TakeItem();
  ASSERT_TRUE(dispenser.Empty());
  Click(table);
  // The refill takes time, so its start is awaited before its end; the dispenser is not refilling
  // until the manager gets there.
  RunUntil([&] { return dispenser.Refilling(); });
  RunUntil([&] { return !dispenser.Refilling(); });
  EXPECT_EQ(dispenser.ItemCount(), 2);
}

TEST_F(MainGameSceneTest, AReadMagazineFliesBackToItsTable) {
  // With the dispenser hidden, a chair customer can only be there for a magazine, which the
  // assertion on ChairPurpose confirms.
  Scene->OnApplyPurchases = [](TMainGameScene& s) { s.DrinkTable.Visible = false; };
  Scene->PrepareLevel(1, 3);
  Scene->StartDay();
  Scene->Day.CommentFinished(TDayComment::DayTitle);
  TModel& m = SeatChairWisher(*this, *Scene);
  ASSERT_EQ(m.ChairPurpose(), aiMagazine);
  TSpot& chair = Scene->Spots.Chairs[0];
  Drag(m.Tag, Centre(chair));
  TTable& table = Scene->MagazineTable;
  Click({(table.Clickable.Left + table.Clickable.Right) / 2,
         (table.Clickable.Top + table.Clickable.Bottom) / 2});
  Click(BodyPoint(m));
  RunUntil([&] { return m.State() == msReading; });
  EXPECT_EQ(table.ItemCount(), 0);
  RunUntil([&] { return table.FlyingMagazineCount() == 1; });
  const TPointReal flying = table.FlyingMagazinePos(0);  // one step on from the chair
  // Takes the larger of the two axis distances from the flight's start on the chair. For a chair
  // at (300, 400) the start is (331, 422), and a magazine at (365, 440) is 34 away, within the
  // limit.
  EXPECT_LE(std::max(std::fabs(flying.X - (chair.Left + 31)), std::fabs(flying.Y - (chair.Top + 22))), 38.0);
  EXPECT_TRUE(chair.IsClean()) << "a magazine leaves nothing behind";
  RunUntil([&] { return table.FlyingMagazineCount() == 0; });
  EXPECT_EQ(table.ItemCount(), 1);
}

TEST_F(MainGameSceneTest, AKeychainGivesAHeartUnlessSheHasFiveAndNoneIsAboutToDrop) {
  struct TCase {
    const char* What;
    int Hearts;
    bool AboutToDrop, OnHer, Given;
  };
  // A full row of five refuses the keychain unless a heart is about to drop. Then it is accepted
  // and the count stays at five, as min(5 + 1, 5) shows; with three hearts it rises to four.
  const TCase cases[] = {{"three hearts", 3, false, true, true},
                         {"five hearts", 5, false, true, false},
                         {"five hearts, one about to drop", 5, true, true, true},
                         {"dropped beside her", 3, false, false, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    Scene->OnFloorUpgrades = [](int, int, TFloorUpgrades& u) { u.SouvenirTable = 1; };
    // The same scene serves all the cases; preparing the level anew restocks the shelf and sets
    // SouvenirsGiven back to zero.
    StartLevel();
    TModel& m = Scene->Model(1);
    while (m.Hearts() < c.Hearts) m.ChangeHearts(2);
    // The wait must stop before the heart is really lost, which the next assertion checks by still
    // expecting all five.
    if (c.AboutToDrop) RunUntil([&] { return m.HeartAboutToDrop(); });
    ASSERT_EQ(m.Hearts(), c.Hearts);
    ASSERT_EQ(Scene->Souvenirs.OnShelfCount(), 1);
    const TPointReal p = Scene->Souvenirs.Position(1);
    Scene->MouseMove(int(p.X) + 10, int(p.Y) + 20);
    Scene->MouseDown(int(p.X) + 10, int(p.Y) + 20, TMouseButton::mbLeft);
    ASSERT_TRUE(Scene->Souvenirs.IsDragging());
    const TPoint to = c.OnHer ? BodyPoint(m) : TPoint{620, 420};
    Scene->MouseMove(to.X, to.Y);
    Scene->MouseUp(to.X, to.Y, TMouseButton::mbLeft);
    EXPECT_EQ(m.Hearts(), std::min(c.Hearts + (c.Given ? 1 : 0), 5));
    EXPECT_EQ(Scene->SouvenirsGiven, c.Given ? 1 : 0);
    EXPECT_EQ(Scene->SouvenirTable.ItemCount(), c.Given ? 0 : 1);
    EXPECT_EQ(Scene->Souvenirs.State(1), c.Given ? svGone : svFlyingBack);
    if (!c.Given) {
      // A refused keychain is not used up: it flies back and has to reach the shelf before the
      // case ends.
      RunUntil([&] { return Scene->Souvenirs.State(1) == svOnShelf; });
      continue;
    }
    // The empty table calls the manager; her visit refills it and the keychain is back.
    const TRect& r = Scene->SouvenirTable.Clickable;
    Click({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    ASSERT_EQ(Scene->Manager.Tasks().Count(), 1);
    RunUntil([&] { return Scene->Souvenirs.OnShelfCount() == 1; });
    EXPECT_EQ(Scene->SouvenirTable.ItemCount(), 1);
  }
}

}  // namespace
}  // namespace karvo
