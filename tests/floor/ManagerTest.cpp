/*
 * Exercises TManager with recorded drawing and scripted answers in place of a running floor. The
 * tests build a ManagerFixture, queue work through AddTask and, where time matters, advance her
 * with Tick, which starts a frame and draws her on her depth line. Queue and tray rules show at
 * once in AddTask's result, while walking, arriving and the station animations need ticks, because
 * she moves as part of being drawn. Expected frame counts and pixel positions therefore depend on
 * one such draw per frame. Table-driven tests make a new fixture for each row, so queue, tray and
 * hold flags never carry over.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ManagerTestSupport.h"

namespace karvo {
namespace {

using test::ManagerFixture;
using test::TDrawnQuad;
using test::TSpotReport;

struct Click {
  TSpotKind Kind;
  int SpotIdx;
};

// Flattens the queue into pairs that a vector comparison can check in one go. Task numbers start
// at 1 and run up to and including Count().
std::vector<std::pair<TSpotKind, int>> OrderOf(const TManager& m) {
  std::vector<std::pair<TSpotKind, int>> order;
  for (int i = 1; i <= m.Tasks().Count(); ++i)
    order.emplace_back(m.Tasks().Task(i).SpotKind, m.Tasks().Task(i).SpotIdx);
  return order;
}

// All clicks share one target point, so acceptance here turns on kind and index alone. A chair,
// the souvenir table or the register is refused while it is still queued anywhere, but the drink
// and magazine tables are refused only directly after themselves, so a drink table, chair, drink
// table round trip stays possible.
TEST(ManagerTaskOrder, WhichClicksAreQueued) {
  struct Case {
    const char* What;
    std::vector<Click> Clicks;
    // Runs parallel to Clicks: entry i is the result AddTask must give for click i.
    std::vector<bool> Accepted;
  };
  const std::vector<Case> cases{
      {"the same chair twice", {{skChair, 1}, {skChair, 1}}, {true, false}},
      {"the same chair again later", {{skChair, 1}, {skVase, 1}, {skChair, 1}}, {true, true, false}},
      {"two chairs", {{skChair, 1}, {skChair, 2}}, {true, true}},
      {"the drink table twice in a row", {{skTableDrink, 0}, {skTableDrink, 0}}, {true, false}},
      {"drink table, chair, drink table",
       {{skTableDrink, 0}, {skChair, 1}, {skTableDrink, 0}},
       {true, true, true}},
      {"magazine table, chair, magazine table",
       {{skTableMagazine, 0}, {skChair, 2}, {skTableMagazine, 0}},
       {true, true, true}},
      {"the souvenir table comes once",
       {{skTableSouvenir, 0}, {skChair, 1}, {skTableSouvenir, 0}},
       {true, true, false}},
      {"the cash register comes once", {{skQueue, 1}, {skVase, 2}, {skQueue, 1}}, {true, true, false}},
      {"places she never walks to", {{skEntry, 1}, {skOnStage, 0}, {skNone, 0}}, {false, false, false}},
      {"a tenth task",
       {{skChair, 1},
        {skChair, 2},
        {skChair, 3},
        {skChair, 4},
        {skVase, 1},
        {skVase, 2},
        {skVase, 3},
        {skFlower, 1},
        {skFlower, 2},
        {skFlower, 3}},
       {true, true, true, true, true, true, true, true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    ManagerFixture f;
    std::vector<std::pair<TSpotKind, int>> expected;
    for (size_t i = 0; i < c.Clicks.size(); ++i) {
      EXPECT_EQ(f.m.AddTask({500, 500}, c.Clicks[i].Kind, 0, c.Clicks[i].SpotIdx), c.Accepted[i])
          << "click " << i + 1;
      // Refused clicks are left out of the expected list, so the comparison below also proves that
      // they neither add a task nor disturb the order.
      if (c.Accepted[i]) expected.emplace_back(c.Clicks[i].Kind, c.Clicks[i].SpotIdx);
    }
    EXPECT_EQ(OrderOf(f.m), expected);
    // The queue holds nine tasks. In the last case the ninth click fills it and the tenth, though
    // for a new spot, is refused; the shorter cases must not report a full queue.
    EXPECT_EQ(f.m.IsOrderFull(), expected.size() == 9);
  }
}

// A drink stays on the tray for a chair or the drink table, and a magazine for a chair or the
// magazine table. The other kinds listed send it back through OnAccompanyItemReturn, and the tray
// then reads aiNone.
TEST(ManagerTaskOrder, ACarriedItemGoesBackUnlessTheTaskCanUseIt) {
  struct Case {
    TAccompanyItem Carried;
    TSpotKind Kind;
    bool Returned;
  };
  const std::vector<Case> cases{
      {aiDrink, skVase, true},          {aiDrink, skQueue, true},
      {aiDrink, skTableMagazine, true}, {aiDrink, skChair, false},
      {aiDrink, skTableDrink, false},   {aiMagazine, skFlower, true},
      {aiMagazine, skTableDrink, true}, {aiMagazine, skTableSouvenir, true},
      {aiMagazine, skChair, false},     {aiMagazine, skTableMagazine, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "item " << int(c.Carried) << " kind " << int(c.Kind));
    ManagerFixture f;
    f.m.SetCarriedItem(c.Carried);
    // The return hangs on the click being accepted, so the checks below would mean nothing after a
    // refusal.
    ASSERT_TRUE(f.m.AddTask({500, 500}, c.Kind, 0, 1));
    // At once, before she takes a step.
    EXPECT_EQ(f.returned,
              c.Returned ? std::vector<TAccompanyItem>{c.Carried} : std::vector<TAccompanyItem>{});
    EXPECT_EQ(f.m.CarriedItem(), c.Returned ? aiNone : c.Carried);
  }
  // A refused click changes nothing on the tray.
  ManagerFixture f;
  // The vase is queued while the tray is empty, so nothing goes back yet. With the drink added
  // afterwards, the second vase click would return it if accepted, but as a duplicate it is
  // refused first.
  f.m.AddTask({500, 500}, skVase, 0, 1);
  f.m.SetCarriedItem(aiDrink);
  EXPECT_FALSE(f.m.AddTask({500, 500}, skVase, 0, 1));
  EXPECT_TRUE(f.returned.empty());
  EXPECT_EQ(f.m.CarriedItem(), aiDrink);
}

// The first table checks how a direction picks a pose, the second how many frames a walk takes at
// each upgrade level.
TEST(ManagerWalking, StraightWalkPoseAndSpeed) {
  // City 1: she starts in zone 4, where the flower stations are, so she walks straight.
  struct Case {
    double Dx, Dy;
    TManagerPose Pose;
  };
  // The sideways poses need a clear horizontal lead. At 160 across and 100 down, a ratio of 1.6,
  // she faces right, but at 150 across and 100 up, a ratio of 1.5, she still shows her back. A
  // target equal to her position leaves her on standby.
  const std::vector<Case> poses{{0, 100, mpWalkFront},    {0, -100, mpWalkBack},   {-100, 0, mpWalkLeft},
                                {100, 0, mpWalkRight},    {100, 80, mpWalkFront},  {160, 100, mpWalkRight},
                                {-160, -100, mpWalkLeft}, {-100, -80, mpWalkBack}, {150, -100, mpWalkBack},
                                {0, 0, mpStandby}};
  for (const Case& c : poses) {
    SCOPED_TRACE(testing::Message() << c.Dx << ", " << c.Dy);
    ManagerFixture f;
    f.m.AddTask({400 + c.Dx, 300 + c.Dy}, skFlower, 0, 1);
    EXPECT_FALSE(f.m.Routing());
    // No tick has run: AddTask itself sets off an idle manager and chooses the pose.
    EXPECT_EQ(f.m.Pose(), c.Pose);
  }

  // Pairs of upgrade level and frames for the same walk. Levels 0 to 3 get steadily faster, but
  // level 4 takes 20 frames and is slower than level 0, so speed must not be assumed to rise with
  // the level.
  const std::vector<std::pair<int, int>> speeds{{0, 15}, {1, 13}, {2, 12}, {3, 10}, {4, 20}};
  for (auto [level, frames] : speeds) {
    SCOPED_TRACE(level);
    ManagerFixture f;
    f.m.UpgradeLevel = level;
    f.m.AddTask({300, 240}, skFlower, 2, 1);  // 100 across, 60 up: x leads
    int n = 0;
    // The limit of 100 ends the loop if she never arrives, so a broken walk fails the count below
    // and does not hang the run.
    while (f.reached.empty() && n < 100) {
      f.Tick();
      ++n;
    }
    EXPECT_EQ(n, frames);
    // She stops exactly on the target, without overshooting by part of a step.
    EXPECT_EQ(f.m.Position(), (TPointReal{300, 240}));
    // AddTask takes the model before the spot, while the report lists the spot first: model 2 and
    // spot 1 go in, and {skFlower, 1, 2} comes out.
    EXPECT_EQ(f.reached, (std::vector<TSpotReport>{{skFlower, 1, 2}}));
    EXPECT_TRUE(f.m.Tasks().Empty());
    EXPECT_EQ(f.m.Pose(), mpStandby);
  }
}

// Each flag is tried alone for 50 frames, so either one must be enough to stop her.
TEST(ManagerWalking, HeldOrPausedSheStandsStill) {
  ManagerFixture f;
  f.m.AddTask({600, 300}, skFlower, 0, 1);
  f.m.HoldWalking = true;
  for (int i = 0; i < 50; ++i) f.Tick();
  f.m.HoldWalking = false;
  f.m.Paused = true;
  for (int i = 0; i < 50; ++i) f.Tick();
  EXPECT_EQ(f.m.Position(), (TPointReal{400, 300}));
  f.m.Paused = false;
  f.Tick();
  // One frame after release she has made a single 8 px step, from 400 to 408. The frames spent
  // waiting are not made up.
  EXPECT_EQ(f.m.Position(), (TPointReal{408, 300}));
}

// She waits only if something is being dragged, the model wants a mini-game and the model does not
// want an item. Each of the other rows changes one of these three and must let her report at once.
TEST(ManagerArrival, SheWaitsForTheDragToEndBeforeAMiniGame) {
  struct Case {
    bool Dragging, MiniGame, WantsItem;
    bool Waits;
  };
  const std::vector<Case> cases{{true, true, false, true},
                                {true, true, true, false},
                                {false, true, false, false},
                                {true, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Dragging << c.MiniGame << c.WantsItem);
    ManagerFixture f;
    f.dragging = c.Dragging;
    f.wantsMiniGame = c.MiniGame;
    f.wantsItem = c.WantsItem;
    // The station is just 40 px away, so most of the 30 ticks below are spent standing there and
    // the question is asked more than 20 times.
    f.m.AddTask({400, 340}, skFlower, 6, 2);
    for (int i = 0; i < 30; ++i) f.Tick();
    EXPECT_EQ(f.reached.empty(), c.Waits);
    if (!c.Waits) continue;
    EXPECT_GT(f.draggingAsked, 20);  // asked again every frame
    EXPECT_EQ(f.m.Pose(), mpStandby);
    // Ending the drag is enough: the pending arrival goes through on the next frame without
    // another click.
    f.dragging = false;
    f.Tick();
    EXPECT_EQ(f.reached, (std::vector<TSpotReport>{{skFlower, 2, 6}}));
  }
  // The tables never wait.
  ManagerFixture f;
  // Both answers would hold her at a station. At a table the drag question is not even asked, as
  // the zero count shows.
  f.dragging = f.wantsMiniGame = true;
  f.m.AddTask({400, 300}, skTableMagazine, 0, 0);
  f.RunUntilIdle();
  EXPECT_EQ(f.reached.size(), 1u);
  EXPECT_EQ(f.draggingAsked, 0);
}

// Each row sends her to one spot with a chair queued behind it. The chair shows whether she leaves
// at once or stays for the activate move.
TEST(ManagerArrival, TheRegisterAndTheTablesPlayTheActivateMove) {
  struct Case {
    const char* What;
    TSpotKind Kind;
    int SpotIdx;
    bool DrinkTableEmpty;
    // Answers OnActivatingDirQuestion, and the souvenir rows follow it. The empty drink table
    // plays the front move although the answer is adBack, so its direction does not come from
    // here.
    TManagerActionDir SouvenirDir;
    TManagerPose Pose;  // right after arriving; mpStandby: done at once, off to the next task
  };
  const std::vector<Case> cases{
      {"cash register", skQueue, 1, false, adBack, mpActivateBack},
      {"empty drink table", skTableDrink, 0, true, adBack, mpActivateFront},
      {"drink table with drinks", skTableDrink, 0, false, adBack, mpStandby},
      {"souvenir table, front", skTableSouvenir, 0, false, adFront, mpActivateFront},
      {"souvenir table, back", skTableSouvenir, 0, false, adBack, mpActivateBack},
      {"magazine table", skTableMagazine, 0, true, adBack, mpStandby},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    ManagerFixture f(2);  // in city 2 the register and the tables lie in different zones
    f.drinkTableEmpty = c.DrinkTableEmpty;
    f.souvenirDir = c.SouvenirDir;
    f.m.AddTask({450, 280}, c.Kind, 4, c.SpotIdx);
    f.m.AddTask({480, 290}, skChair, 0, 2);
    while (f.reached.empty()) f.Tick();
    if (c.Pose != mpStandby) {
      EXPECT_EQ(f.m.Pose(), c.Pose);
    }
    if (c.Pose == mpStandby) {
      // The finished task has already left the queue, so the current task is the chair and it is
      // in use.
      EXPECT_TRUE(f.m.Tasks().Current().Used);
      EXPECT_EQ(f.m.Tasks().Count(), 1);  // finished at once, off to the chair
      EXPECT_TRUE(f.activated.empty());
      continue;
    }
    // The move starts on the frame she arrives, acts on its 8th frame and ends after its 15th;
    // then she sets off for the chair.
    EXPECT_EQ(f.m.Tasks().Count(), 2);
    // Counting starts at 2 because the tick that ended the loop above was frame 1 of the move.
    for (int frame = 2; frame <= 15; ++frame) {
      f.Tick();
      EXPECT_EQ(f.activated.size(), frame >= 8 ? 1u : 0u) << frame;
      EXPECT_EQ(f.m.Pose(), c.Pose) << frame;
    }
    EXPECT_EQ(f.activated, (std::vector<TSpotReport>{{c.Kind, c.SpotIdx, 4}}));
    // This is the 16th frame: the first task is dropped and the chair becomes current.
    f.Tick();
    EXPECT_EQ(f.m.Tasks().Count(), 1);
    EXPECT_NE(f.m.Pose(), c.Pose);
    EXPECT_TRUE(f.m.Tasks().Current().Used);
  }
}

// Follows one job at a flower station from arrival, through the looping work animation, to the
// walk to the next station.
TEST(ManagerArrival, WorkAtAStationHoldsTheNextTaskUntilTheAnimationEnds) {
  ManagerFixture f;
  // Replaces the fixture's recorder with a handler that starts work. HoldWalking is raised inside
  // the callback, before she can set off for the second station, and the fixture's
  // OnActionAnimFinished handler lowers it again.
  f.m.OnWalkingDestReached = [&f](TManager& m, TSpotKind kind, int, int) {
    f.reached.push_back({kind, 0, 0});
    if (kind == skFlower) {
      m.HoldWalking = true;
      m.StartAction(adBack);
    }
  };
  f.m.AddTask({400, 320}, skFlower, 3, 1);
  f.m.AddTask({500, 320}, skFlower, 0, 2);
  while (f.reached.empty()) f.Tick();
  EXPECT_EQ(f.m.Pose(), mpActionBack);
  EXPECT_EQ(f.m.Tasks().Count(), 1);  // the station's task is done; its badge goes
  const TPointReal workedAt = f.m.Position();

  // Turns n frames into a string, one character per tick: A for picture 0, B for picture 1 and so
  // on, and a dot when no work picture was drawn. Clearing the quads after each tick keeps an
  // earlier picture from being read twice.
  auto frames = [&f](int n) {
    std::string seq;
    for (int i = 0; i < n; ++i) {
      f.Tick();
      const std::vector<TDrawnQuad> quads = f.surface.Of("ManagerActionBack");
      f.surface.Quads.clear();
      seq += quads.empty() ? '.' : static_cast<char>('A' + quads.back().Frame);
    }
    return seq;
  };
  // Pictures A to C lead in once, then D to K repeat. Each stays for three frames except K, which
  // gets two, so a loop lasts 7 * 3 + 2 = 23 frames. A shows only twice here because the arrival
  // tick came before the count.
  EXPECT_EQ(frames(9 + 30),
            "AABBBCCC"
            "DDDEEEFFFGGGHHHIIIJJJKK"
            "DDDEEEFF");
  // Called in the middle of the loop, on picture F. The loop is not played out: the lead-in runs
  // backwards from C to A in nine frames, and the tenth has no work picture.
  f.m.ProcessingComplete();
  EXPECT_EQ(f.m.ActionPhase(), apFinishing);
  EXPECT_EQ(frames(10), "CCCBBBAAA.");
  EXPECT_EQ(f.actionFinished, 1);
  // On that tenth frame she has turned towards the next station but not yet moved.
  EXPECT_EQ(f.m.Position(), workedAt);
  EXPECT_EQ(f.m.Pose(), mpWalkRight);  // off to the next station
  f.RunUntilIdle();
  EXPECT_EQ(f.m.Position(), (TPointReal{500, 320}));

  // Facing the front she does not play the work animation.
  ManagerFixture g;
  g.m.StartAction(adFront);
  EXPECT_EQ(g.m.Pose(), mpStandby);
}

// Cancelling must clear the route, the step and the queue together, or she would drift on. The
// tray is kept: the drink stays in her hand.
TEST(ManagerTaskOrder, ARightClickStopsHerWhereSheStands) {
  ManagerFixture f(4);
  f.m.SetCarriedItem(aiDrink);
  f.m.AddTask({700, 260}, skChair, 0, 3);
  f.m.AddTask({300, 200}, skChair, 0, 1);
  for (int i = 0; i < 5; ++i) f.Tick();
  // Makes sure she is in the middle of a routed walk, since a straight one would leave the route
  // clearing untested.
  ASSERT_TRUE(f.m.Routing());
  const TPointReal stopped = f.m.Position();
  f.m.CancelAllTasks();
  EXPECT_EQ(f.m.Pose(), mpStandby);
  EXPECT_EQ(f.m.WalkStep(), (TPointReal{0, 0}));
  EXPECT_FALSE(f.m.Routing());
  EXPECT_TRUE(f.m.Tasks().Empty());
  EXPECT_EQ(f.m.CarriedItem(), aiDrink);
  for (int i = 0; i < 20; ++i) f.Tick();
  EXPECT_EQ(f.m.Position(), stopped);
  f.surface.Quads.clear();
  for (int y = -130; y <= 900; ++y) f.m.DrawTaskBadgesAtLine(y);
  EXPECT_TRUE(f.surface.Of("SpotOrder").empty());
}

// Cancelling empties the queue but not a move already begun. The register's activation still
// fires, once, within the 20 frames, which outlast the 15-frame move.
TEST(ManagerTaskOrder, AClickOnTheRegisterWhilePayingStillEndsThePayment) {
  ManagerFixture f(2);
  f.m.AddTask({450, 280}, skQueue, 2, 1);
  while (f.reached.empty()) f.Tick();
  f.m.CancelAllTasks();
  for (int i = 0; i < 20; ++i) f.Tick();
  EXPECT_EQ(f.activated.size(), 1u);
  EXPECT_EQ(f.m.Pose(), mpStandby);
  EXPECT_TRUE(f.m.Tasks().Empty());
  // With the payment over, the rule that the register is queued only once no longer stands in the
  // way.
  EXPECT_TRUE(f.m.AddTask({400, 300}, skQueue, 2, 1));
}

TEST(ManagerBadges, EachPendingTaskShowsItsNumberOnItsLineOncePerFrame) {
  ManagerFixture f;
  f.m.OnTaskOrderPosRequest = [](TManager&, TSpotKind kind, int idx, TPoint& pos) {
    pos = kind == skTableMagazine ? TPoint{} : TPoint{100 * idx, 50 + 10 * idx};  // the table: nowhere
  };
  f.m.OnTaskOrderVirtualHeightRequest = [](TManager&, TSpotKind, int idx, int& h) { h = 100 - idx; };
  f.m.HoldWalking = true;
  // The chairs are queued out of numeric order, so a badge number taken from the chair index and
  // not from the queue position would be caught.
  for (int idx : {3, 1, 2}) f.m.AddTask({500, 500}, skChair, 0, idx);
  f.m.AddTask({500, 500}, skTableMagazine, 0, 0);

  // The second round proves that NewFrame lets each badge be drawn again after the once-per-frame
  // limit has stopped it.
  for (int frame = 0; frame < 2; ++frame) {
    f.m.NewFrame();
    f.surface.Quads.clear();
    std::vector<std::pair<int, int>> lines;  // (badge frame, line)
    for (int y = -130; y <= 900; ++y) {
      const size_t before = f.surface.Quads.size();
      f.m.DrawTaskBadgesAtLine(y);
      f.m.DrawTaskBadgesAtLine(y);  // a second call on the line adds nothing
      for (size_t i = before; i < f.surface.Quads.size(); ++i)
        lines.emplace_back(f.surface.Quads[i].Frame, y);
    }
    // Badge i shows frame i - 1; line = badge Y + virtual height.
    EXPECT_EQ(lines, (std::vector<std::pair<int, int>>{{1, 60 + 99}, {2, 70 + 98}, {0, 80 + 97}}));
    const std::vector<TDrawnQuad> badges = f.surface.Of("SpotOrder");
    ASSERT_EQ(badges.size(), 3u);
    // The virtual height decides only the line on which a badge is drawn. The picture itself stays
    // at the requested Y of 80.
    EXPECT_EQ(badges[2].Pos(), (TPoint{300, 80}));
  }
}

TEST(ManagerDrawing, PicturesAndTrayByPose) {
  struct Case {
    const char* What;
    TAccompanyItem Item;
    double Dx, Dy;  // walk direction, (0, 0): standing
    const char* Picture;
    TPoint Offset;
    TPoint ItemAt;  // (kNoPos): no item drawn
  };
  const std::vector<Case> cases{
      {"standing", aiNone, 0, 0, "ManagerStandby", {0, 0}, {kNoPos, kNoPos}},
      {"standing with a drink", aiDrink, 0, 0, "ManagerWalkFront_Tray", {0, 0}, {9, 48}},
      {"front", aiNone, 0, 200, "ManagerWalkFront", {-1, 1}, {kNoPos, kNoPos}},
      {"front, magazine", aiMagazine, 0, 200, "ManagerWalkFront_Tray", {0, 1}, {8, 45}},
      {"back, drink", aiDrink, 0, -200, "ManagerWalkBack_Tray", {0, 1}, {9, 34}},
      {"left", aiNone, -200, 0, "ManagerWalkSide", {3, 4}, {kNoPos, kNoPos}},
      {"left, drink", aiDrink, -200, 0, "ManagerWalkSide_Tray", {-9, 4}, {-13, 36}},
      {"right", aiNone, 200, 0, "ManagerWalkSide", {-3, 4}, {kNoPos, kNoPos}},
      {"right, magazine", aiMagazine, 200, 0, "ManagerWalkSide_Tray", {-1, 4}, {33, 43}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    ManagerFixture f;
    if (c.Dx != 0 || c.Dy != 0) f.m.AddTask({400 + c.Dx, 300 + c.Dy}, skFlower, 0, 1);
    // Set after AddTask on purpose: accepting a flower task would send a carried magazine straight
    // back and leave the tray empty.
    f.m.SetCarriedItem(c.Item);
    f.surface.Quads.clear();
    f.Tick();
    // Read after the tick, because she steps before she is painted and the offsets count from the
    // new position.
    const TPoint at{static_cast<int>(f.m.Position().X), static_cast<int>(f.m.Position().Y)};
    const std::vector<TDrawnQuad> body = f.surface.Of(c.Picture);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0].Pos(), (TPoint{at.X + c.Offset.X, at.Y + c.Offset.Y}));
    EXPECT_EQ(body[0].Mirrored, c.Dx > 0);  // the side pictures face left
    const std::vector<TDrawnQuad> item = f.surface.Of("AccompanyItem");
    if (c.ItemAt.X == kNoPos) {
      EXPECT_TRUE(item.empty());
    } else {
      ASSERT_EQ(item.size(), 1u);
      EXPECT_EQ(item[0].Pos(), (TPoint{at.X + c.ItemAt.X, at.Y + c.ItemAt.Y}));
      EXPECT_EQ(item[0].Frame, c.Item == aiDrink ? 0 : 1);
    }
    // The eyes belong to the empty-handed standing picture alone. Standing with an item uses the
    // front tray picture, which gets none.
    EXPECT_EQ(f.surface.Of("ManagerEyes").size(), c.Picture == std::string("ManagerStandby") ? 1u : 0u);
  }
}

TEST(ManagerDrawing, DrawnOnceAFrameOnHerOwnLine) {
  ManagerFixture f;
  f.m.FootStepYAdj = 149;
  f.m.AddTask({400, 600}, skFlower, 0, 1);  // walking down, 8 px a frame
  f.m.NewFrame();
  int draws = 0;
  for (int y = -130; y <= 900; ++y) {
    f.m.DrawAtLine(y);
    draws += static_cast<int>(f.surface.Of("ManagerWalkFront").size());
    f.surface.Quads.clear();
  }
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(f.m.Position(), (TPointReal{400, 308}));
  EXPECT_EQ(f.m.DepthLine(), 308 + 149);
}

// Reset has to undo everything a game in progress can leave behind, including the public Paused
// and HoldWalking flags, which would otherwise freeze her in the next game.
TEST(ManagerReset, BackHomeEmptyHandedInTheCitysStartingZone) {
  ManagerFixture f(5, {341, 345});
  f.m.SetCarriedItem(aiMagazine);
  f.m.AddTask({700, 300}, skVase, 1, 1);
  f.m.Paused = true;
  f.m.HoldWalking = true;
  f.m.Reset();
  EXPECT_EQ(f.m.Position(), (TPointReal{341, 345}));
  EXPECT_EQ(f.m.CurrentZone(), 3);
  EXPECT_EQ(f.m.CarriedItem(), aiNone);
  EXPECT_TRUE(f.m.Tasks().Empty());
  EXPECT_FALSE(f.m.Paused);
  EXPECT_FALSE(f.m.HoldWalking);
  EXPECT_EQ(f.m.Pose(), mpStandby);
}

}  // namespace
}  // namespace karvo
