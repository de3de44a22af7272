// The boutique floor as a whole: customers dragged to the stations, the manager sent to serve,
// payment at the register, hearts running out, the pause, and a frame that allocates nothing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "common/GameTime.h"
#include "common/Random.h"
#include "floor/CityLayout.h"
#include "floor/MainGameScene.h"
#include "render/NullGraphicsDevice.h"
#include "render/OmegaImageList.h"
#include "render/OmegaScreen.h"

namespace karvo {
namespace {

using test::TAllocationCount;

// Builds a scene on a null device and drives it with mouse calls and single frames. The scene is
// given pointers to the image list and the hand pointer, so it is declared last and destroyed
// before them. One screen frame is opened in SetUp and closed in TearDown, and all the scene's
// frames run inside it.
class MainGameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Seeded before the scene is created, so whatever the scene draws from the shared generator
    // comes out the same on each run.
    RandomSeed(11);
    Screen.SetDevice(&Device);
    Images.OmegaScreen = &Screen;
    Screen.BeginFrame();
    Scene = std::make_unique<TMainGameScene>();
    TMainGameDeps deps;
    deps.Images = &Images;
    deps.HandPointer = &Hand;
    Scene->Create(deps);
  }
  void TearDown() override { Screen.EndFrame(); }

  // City `city`, level 1, the day running and the first customer in.
  void StartLevel(int city = 1) {
    Scene->PrepareLevel(city, 1);
    Scene->StartDay();
    // The day title and "GO!" need the comment's pictures; these tests start the floor directly.
    Scene->Day.CommentFinished(TDayComment::DayTitle);
    // The tests address the customer in slot 1 right after this call, so it returns once that slot
    // is filled.
    RunUntil([&] { return Scene->Model(1).IsActive(); });
  }

  // The condition is tested before each frame, so one that already holds costs no frames and
  // returns 0. Running out of frames records a failure without ending the test, and the caller
  // carries on with the next statement.
  template <typename F>
  int RunUntil(F&& done, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return i;
      Scene->Frame();
    }
    ADD_FAILURE() << "the floor never got there";
    return maxFrames;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Scene->Frame();
  }

  // The middle of her body, where a click takes hold of her.
  static TPoint BodyPoint(const TModel& m) {
    // The rectangles are relative to her position and differ by pose, so a seated customer has to
    // be clicked through the sitting one. With a position of 100 and edges 10 and 50, the middle
    // is 100 + 60 / 2 = 130.
    const TRect& r = m.Pose() == mbSitting ? m.KindRec().SittingRect : m.KindRec().StandingRect;
    return {static_cast<int>(m.Position().X) + (r.Left + r.Right) / 2,
            static_cast<int>(m.Position().Y) + (r.Top + r.Bottom) / 2};
  }
  static TPoint Centre(const TSpot& s) {
    return {(s.Clickable.Left + s.Clickable.Right) / 2, (s.Clickable.Top + s.Clickable.Bottom) / 2};
  }
  void Click(TPoint p) {
    Scene->MouseMove(p.X, p.Y);
    Scene->MouseDown(p.X, p.Y, TMouseButton::mbLeft);
    Scene->MouseUp(p.X, p.Y, TMouseButton::mbLeft);
  }
  void Drag(int slot, TPoint to) {
    // The grab point is taken before the press, because her position changes once she is held. A
    // frame runs after the press and another after the move, so the scene also updates with her in
    // hand. None runs after the release, so callers see what the drop itself did.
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
    TSpot* spot = Scene->Spots.Find(Scene->Model(slot).WantedKind(), 1);
    EXPECT_NE(spot, nullptr);
    return *spot;
  }
  // Seats her where she wants to go, sends the manager, and waits until the work is over.
  void Serve(int slot) {
    TModel& m = Scene->Model(slot);
    TSpot& spot = WantedStation(slot);
    Drag(slot, Centre(spot));
    ASSERT_EQ(spot.Occupant(), slot);
    Click(BodyPoint(m));
    // The manager has to walk over first, so the start of the work is awaited before its end.
    // Waiting for the end alone would succeed at once, since the station is not processing yet.
    RunUntil([&] { return spot.Processing(); });
    RunUntil([&] { return !spot.Processing(); });
  }

  NullGraphicsDevice Device;
  TOmegaScreen Screen;
  TOmegaImageList Images;
  THandPointer Hand;
  std::unique_ptr<TMainGameScene> Scene;
};

// The three drops are made in turn with the same customer. The one that seats her comes last,
// because the other two need her still waiting at her entry place.
TEST_F(MainGameSceneTest, ADropSeatsHerOnlyOnAFreeSpotOfTheKindSheWants) {
  StartLevel();
  TModel& m = Scene->Model(1);
  ASSERT_TRUE(m.IsWaitingPlacement());
  const TSpotKind wanted = m.WantedKind();
  // Picks a station that can't match her wish: a chair if she wants flowers, a flower station for
  // any other wish.
  const TSpot& other = wanted == skFlower ? Scene->Spots.Chairs[0] : Scene->Spots.Flowers[0];
  struct TCase {
    const char* What;
    TPoint Drop;
    bool Seated;
  };
  const TCase cases[] = {{"between the spots", {620, 560}, false},
                         {"on a spot of another kind", Centre(other), false},
                         {"on the station she wants", Centre(WantedStation(1)), true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    const TPointReal before = m.Position();
    const int entryTag = Scene->PlaceTagOf(1);
    Frames(40);  // her patience runs meanwhile
    // Her patience must be well above 1000 here, so that a value below 100 after a refused drop
    // can only come from a reset. The drag's own two frames come before the release and don't
    // count towards the new value.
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
  // Pressed and moved by hand instead of through Drag, so the state can be checked while she is
  // still held. No frame runs between the calls, which shows that the mouse move alone turns the
  // preview on and off.
  Scene->MouseDown(from.X, from.Y, TMouseButton::mbLeft);
  ASSERT_EQ(Scene->DraggedModel, 1);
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
  // Read after the drop and before the click, so the gain checked below belongs to the service and
  // not to the seating.
  const int hearts = m.Hearts();
  Click(BodyPoint(m));
  ASSERT_EQ(Scene->Manager.Tasks().Count(), 1);
  EXPECT_EQ(Scene->Manager.Tasks().Task(1).ModelIdx, 1);

  RunUntil([&] { return station.Processing(); });
  EXPECT_EQ(Scene->Manager.Position(),
            (TPointReal{double(station.ManagerPos.X), double(station.ManagerPos.Y)}));
  EXPECT_EQ(m.Hearts(), hearts + 1) << "a served customer gains a heart";
  // She is held at the station while the work goes on. Once the hold is released the station must
  // have stopped processing, which ties the two together.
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
  // The restock time has to be longer than the manager's first walk. With a short one the station
  // could fill up before she arrives, and the order would open instead of being turned down.
  Scene->FlowerRestockMs = 60000;
  StartLevel();
  TModel& m = Scene->Model(1);
  ASSERT_EQ(m.WantedKind(), skFlower);
  TSpot& station = Scene->Spots.Flowers[0];
  while (!station.FlowersEmpty()) station.TakeFlowers();
  Drag(1, Centre(station));
  Click(BodyPoint(m));
  // The task is used up even though nothing could be made. The customer stays in her waiting
  // state, so a second click is needed once there are flowers; restocking alone doesn't start the
  // order.
  RunUntil([&] { return Scene->Manager.Tasks().Empty(); });
  Frames(5);
  EXPECT_TRUE(opened.empty()) << "no bouquet to work with";
  EXPECT_TRUE(m.IsWaitingService());
  EXPECT_FALSE(Scene->Manager.HoldWalking);

  // Until the flower field is on the floor, an empty station is restocked after a while.
  RunUntil([&] { return !station.FlowersEmpty(); });
  EXPECT_TRUE(m.IsWaitingService());
  Click(BodyPoint(m));
  RunUntil([&] { return !opened.empty(); });
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].ModelIdx, 1);
  EXPECT_EQ(opened[0].Station, &station);
  EXPECT_GE(opened[0].ClickCount, 2);
  EXPECT_LE(opened[0].ClickCount, 4);
  EXPECT_EQ(Scene->MiniGame, mgFlower);
  // The restock fills the station to its capacity and the order takes one bunch. With a capacity
  // of 3, for example, 2 would be left.
  EXPECT_EQ(station.FlowersRemaining(), station.FlowerCapacity() - 1);
  EXPECT_TRUE(m.MainGameDoingMiniGame);
  EXPECT_TRUE(Scene->Manager.HoldWalking);

  // Read while the mini-game is open, so the heart counted below is the one that comes with
  // finishing it. The same call also starts the processing at the station.
  const int hearts = m.Hearts();
  Scene->MiniGameFinished({});
  EXPECT_EQ(Scene->MiniGame, mgNone);
  EXPECT_FALSE(m.MainGameDoingMiniGame);
  EXPECT_TRUE(station.Processing());
  EXPECT_EQ(m.Hearts(), hearts + 1);
  EXPECT_EQ(m.State(), msServedFlower);
}

TEST_F(MainGameSceneTest, AServedCustomerPaysAtTheRegisterAndTheMoneyRises) {
  StartLevel();
  TModel& m = Scene->Model(1);
  // She may have several wishes, and each pass serves one of them. The assertion ends the test if
  // she is in some other state, such as leaving, where Serve would have no station to drag her to.
  while (!m.IsInQueueStates()) {
    ASSERT_TRUE(m.IsWaitingPlacement()) << m.StateName();
    Serve(1);
  }
  RunUntil([&] { return m.State() == msInQueue; });
  EXPECT_EQ(Scene->ExitQueue.Head(), 1);
  EXPECT_TRUE(Scene->Casheer.CallingAttention());

  const TRect r = Scene->Casheer.ClickRect();
  Click({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  ASSERT_EQ(Scene->Manager.Tasks().Count(), 1);
  EXPECT_EQ(Scene->Manager.Tasks().Task(1).SpotKind, skQueue);
  RunUntil([&] { return m.IsStaging(); });
  // The amount is checked only after the progress bar has caught up with it. It must be a whole
  // number of stars and at least one, since a remainder of zero alone would also hold for no
  // money.
  RunUntil([&] { return Scene->Money() > 0 && Scene->ProgressBar.Synced(); });
  EXPECT_EQ(Scene->Money() % kMoneyPerStar, 0);
  EXPECT_GE(Scene->Money(), kMoneyPerStar);
  // She stays active for a while after paying, so the served count, the empty queue and the walker
  // outside are checked only once her slot is free.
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
  // Nobody clicks her after she is seated, so her hearts run out while she waits for service. Her
  // leaving and her slot becoming free are separate moments, and the place and the count are
  // checked after the second.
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
  // Both timers are noted before the pause and compared again after it. Exactly one frame runs
  // after resuming, so a rise of one step shows that the 50 paused frames were neither counted nor
  // made up for later.
  const int patience = m.PatienceTimer(), clock = Scene->Clock.Elapsed();
  Scene->SetPaused(true);
  Frames(50);
  EXPECT_FALSE(m.Visible);
  EXPECT_EQ(m.PatienceTimer(), patience);
  EXPECT_EQ(Scene->Clock.Elapsed(), clock);
  const TPoint p = BodyPoint(m);
  Scene->MouseDown(p.X, p.Y, TMouseButton::mbLeft);
  EXPECT_EQ(Scene->DraggedModel, 0) << "a hidden customer cannot be picked up";
  Scene->MouseUp(p.X, p.Y, TMouseButton::mbLeft);

  Scene->SetPaused(false);
  Frame();
  EXPECT_TRUE(m.Visible);
  EXPECT_EQ(m.PatienceTimer(), patience + kFrameStepMs);
  EXPECT_EQ(Scene->Clock.Elapsed(), clock + kFrameStepMs);
}

TEST_F(MainGameSceneTest, PreparingTheNextLevelClearsTheFloor) {
  StartLevel();
  TModel& m = Scene->Model(1);
  TSpot& station = WantedStation(1);
  Drag(1, Centre(station));
  Click(BodyPoint(m));
  Frames(10);
  Scene->AddMoney(120, true);
  // These two make sure there is something to clear. On an empty floor the checks after
  // PrepareLevel would pass without proving anything.
  ASSERT_TRUE(station.Occupied());
  ASSERT_FALSE(Scene->Manager.Tasks().Empty());

  // A different city is prepared, so the manager has to stand at the home of the new layout and
  // not merely return to her old one.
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
  for (const TEntrySpot& e : Scene->Spots.Entries) EXPECT_FALSE(e.Occupied());
  EXPECT_TRUE(Scene->Spots.Accessories[0].Visible) << "cities after the first give the accessories station";
  EXPECT_EQ(Scene->Day.Phase(), dpIdle);
}

TEST_F(MainGameSceneTest, AFrameOfAFullFloorAllocatesNothing) {
  StartLevel(4);
  // Twenty customers: four at the entry places, the rest about the floor and in the queue.
  for (int slot = 1; slot <= TMainGameScene::kModelCount; ++slot) {
    TModel& m = Scene->Model(slot);
    // Slots the scene has already filled are left alone. The others are spread out by slot number:
    // slot 2 stands at (180, 220) and slot 20 at (900, 400).
    if (!m.IsActive()) m.Arrive({100.0 + 40 * slot, 200.0 + 10 * slot}, Scene->Levels.CurrentLevel());
  }
  Drag(1, Centre(WantedStation(1)));
  Click(BodyPoint(Scene->Model(1)));
  Frames(5);
  const TAllocationCount count;
  for (int i = 0; i < 200; ++i) {
    // The pointer moves one pixel to the right before each frame, from 300 to 499, so the handling
    // of mouse moves is counted along with the frame.
    Scene->MouseMove(300 + i, 400);
    Frame();
  }
  EXPECT_EQ(count.Allocations(), 0);
}

}  // namespace
}  // namespace karvo
