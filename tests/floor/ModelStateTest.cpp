// A customer's way through the boutique: wishes, seating, service, the exit queue and the
// stage, and how her patience hearts run out.
#include <gtest/gtest.h>

#include <map>

#include "ModelTestSupport.h"

namespace karvo::test {
namespace {

using ModelStateTest = ModelFixture;

// Follows one customer through her whole visit without a chair stop. Painted frames are the clock
// here: each call of Frames() moves game time on by 30 ms, so every frame count below is a time in
// disguise.
TEST_F(ModelStateTest, StationPathFromArrivalToTheStage) {
  // Weight index 0 stands for patience profile 1, and as the one weight above zero it makes the
  // draw certain.
  Level.PatienceWeights[0] = 1;
  Arrive();
  ASSERT_TRUE(M.IsActive());
  EXPECT_EQ(M.StateName(), "msWaitPlacement");
  EXPECT_EQ(M.WantedKindForDrop(), skVase);
  EXPECT_EQ(M.Place(), skEntry);

  // Each station in turn: seated, served, finished, and the next wish appears.
  const struct {
    TSpotKind Station;
    const char* Served;
    TSpotKind Next;
  } stations[] = {{skVase, "msServedVase", skFlower},
                  {skFlower, "msServedFlower", skAccessories},
                  {skAccessories, "msServedAccessories", skNone}};
  // The three passes build on each other: finishing one service creates the wish the next pass
  // seats her for, so the rows can't be reordered or run alone.
  for (const auto& s : stations) {
    SCOPED_TRACE(s.Served);
    SeatAtStation(s.Station);
    EXPECT_EQ(M.StateName(), "msWaitService");
    EXPECT_FALSE(M.PatienceStopped());
    M.StartService(0);
    EXPECT_EQ(M.StateName(), s.Served);
    EXPECT_TRUE(M.PatienceStopped());
    EXPECT_EQ(M.Visits(s.Station), 1);
    // Ten frames would add 300 ms to a running patience timer.
    Frames(10);
    EXPECT_EQ(M.Hearts(), 3) << "no patience is lost while she is served";
    M.ServiceFinished();
    // The last row has no next wish. Finishing it sends her straight to the queue, so the
    // placement checks would fail there.
    if (s.Next != skNone) {
      EXPECT_EQ(M.StateName(), "msWaitPlacement");
      EXPECT_EQ(M.WantedKindForDrop(), s.Next);
    }
  }
  // All wishes served: off to the exit queue.
  EXPECT_EQ(M.StateName(), "msWalkToQueue");
  EXPECT_EQ(M.Place(), skQueue);
  EXPECT_EQ(M.WantedKindForDrop(), skNone);
  EXPECT_DOUBLE_EQ(M.SpotPatienceFactor, 1.0);
  EXPECT_TRUE(Logged("SpotChangedToExitQueue"));
  // 400 px along x at 20 px per frame.
  Frames(19);
  EXPECT_EQ(M.StateName(), "msWalkToQueue");
  // The twentieth step covers the last 20 of the 400 px from x 300 to x 700 and changes the state
  // in the same frame. Dust is counted 19 times for those 20 frames.
  Frames(1);
  EXPECT_EQ(M.StateName(), "msInQueue");
  EXPECT_EQ(M.Position(), QueueSlot);
  EXPECT_EQ(DustUpdates, 19);

  // The fade that follows is counted from full strength: 14 steps of 18 take off 252 and leave 3,
  // and the fifteenth reaches zero. Starting dimmer would shorten it.
  Frames(20);  // fully faded in
  Log.clear();
  M.StartStaging();
  EXPECT_EQ(M.StateName(), "msStagingOut");
  EXPECT_EQ(Log, std::vector<std::string>{"StartStaging"});
  Frames(15);  // 255 at 18 a frame
  EXPECT_EQ(M.StateName(), "msOnStage");
  EXPECT_EQ(M.Position(), TModel::kStagePos);
  EXPECT_EQ(M.Brightness(), 0);
  // 1250 ms on the stage: lit up after 32 frames, fading from 1000 ms, gone at 1250 ms.
  int frames = 0;
  // The fixture's StagingFinished handler resets her, which ends the loop. The limit of 100 turns
  // a stage that never finishes into a failed count instead of a hang. 41 frames make 1230 ms and
  // 42 make 1260, the first at or past 1250.
  while (M.IsActive() && frames < 100) {
    Frames();
    ++frames;
  }
  EXPECT_EQ(frames, 42);
  EXPECT_EQ(Log, (std::vector<std::string>{"StartStaging", "FullyStaging", "StagingAboutToFinish",
                                           "StagingFinished"}));
}

// The wish for a drink or a magazine is drawn at random, so the test reads ChairPurpose() and
// follows either branch. Item 1 is the drink and item 2 the magazine.
TEST_F(ModelStateTest, ChairWishDrinkAndWhatComesAfter) {
  // With every station she wants taken she settles for a chair first.
  M.DrinksAvailable = M.MagazinesAvailable = true;
  StationsBusy = true;
  const struct {
    int MaxItems;
    bool SecondItem;
  } cases[] = {{1, false}, {2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.MaxItems);
    // The settings go into every kind, since the kind she arrives as is drawn too.
    for (int k = 1; k <= kModelKindCount; ++k) {
      M.KindTableEntry(k).MaxAccompanyItems = c.MaxItems;
      M.KindTableEntry(k).SecondItemOdds = 1;
    }
    Log.clear();
    Arrive();
    ASSERT_EQ(M.StateName(), "msWaitPlacement");
    ASSERT_EQ(M.WantedKindForDrop(), skChair);
    const bool drink = M.ChairPurpose() == aiDrink;
    EXPECT_TRUE(Logged(drink ? "WantDrink" : "WantMagazine"));

    M.SeatAt(skChair, StationPos, {280, 380, 380, 480}, mbSitting);
    EXPECT_EQ(M.StateName(), drink ? "msWantDrink" : "msWantMagazine");
    M.StartService(drink ? 2 : 1);  // the wrong item changes nothing
    EXPECT_EQ(M.StateName(), drink ? "msWantDrink" : "msWantMagazine");
    M.StartService(drink ? 1 : 2);
    EXPECT_EQ(M.StateName(), drink ? "msDrinking" : "msReading");

    // Rounds the time up to whole frames: a time of 100 ms would give (100 + 29) / 30 = 4 frames.
    // The item must still be unfinished one frame before that.
    const int ticks = ((drink ? M.DrinkTime : M.MagazineTime) + 29) / 30;
    Frames(ticks - 1);
    EXPECT_FALSE(Logged(drink ? "FinishedDrinking" : "FinishedMagazine"));
    Frames(1);
    EXPECT_TRUE(Logged(drink ? "FinishedDrinking" : "FinishedMagazine"));
    if (c.SecondItem) {
      EXPECT_EQ(M.StateName(), drink ? "msWantMagazine" : "msWantDrink") << "she stays for the other item";
      EXPECT_EQ(M.Place(), skChair);
    } else {
      // The stations are still reported busy here. That sent her to a chair on arrival, but after
      // her last item she waits for the vase station all the same.
      EXPECT_EQ(M.StateName(), "msWaitPlacement");
      EXPECT_EQ(M.WantedKindForDrop(), skVase);
    }
    M.Reset();
  }
}

// Drinks and magazines are already off in the fixture. With vases and accessories unavailable and
// the flower chance at zero for every kind, no wish is left and Arrive() itself puts her on the
// way to the queue.
TEST_F(ModelStateTest, WithNothingToWantSheGoesToPay) {
  M.VaseSpotsAvailable = M.AccessoriesSpotsAvailable = false;
  for (int k = 1; k <= kModelKindCount; ++k) M.KindTableEntry(k).FlowerChance = 0;
  Arrive();
  EXPECT_EQ(M.StateName(), "msWalkToQueue");
  EXPECT_FALSE(M.WantsVase() || M.WantsFlowers() || M.WantsAccessories());
}

// When the last wish is served and no slot is free, she waits where the patience timer still runs.
// RetryQueue() is the way out of that state.
TEST_F(ModelStateTest, FullQueueKeepsHerWaitingWithPatienceUntilASlotFrees) {
  Arrive();
  SeatAtStation(skVase);
  M.VaseSpotsAvailable = true;
  for (TSpotKind k : {skVase, skFlower, skAccessories}) {
    // She was seated at the vase station before the loop, so the first pass goes straight to
    // service.
    if (k != skVase) SeatAtStation(k);
    M.StartService(0);
    // The slot is asked for inside ServiceFinished(), so the queue has to be full before that
    // call. It matters in the last pass, when no wish remains.
    QueueFree = false;
    M.ServiceFinished();
  }
  EXPECT_EQ(M.StateName(), "msWaitQueueSlot");
  EXPECT_TRUE(Logged("BookExitQueue"));
  EXPECT_EQ(M.WantedKind(), skQueue);
  // No frame was painted earlier in this test, so the timer starts from 0 and ten frames give
  // exactly 300 ms.
  Frames(10);
  EXPECT_EQ(M.PatienceTimer(), 300);

  Log.clear();
  EXPECT_FALSE(M.RetryQueue());
  EXPECT_TRUE(Log.empty()) << "a retry without a slot books nothing twice";
  QueueFree = true;
  EXPECT_TRUE(M.RetryQueue());
  EXPECT_EQ(M.StateName(), "msWalkToQueue");
  // She is already walking, so another retry is refused even though the queue still has a slot.
  EXPECT_FALSE(M.RetryQueue());

  // Moving up the queue: a delay of slot x 250 + 200 ms, then 3 px a frame.
  Frames(40);
  ASSERT_EQ(M.StateName(), "msInQueue");
  M.SetQueueTarget({640, 150}, 1);
  // Slot 1 waits 1 x 250 + 200 = 450 ms, which is exactly 15 frames. She stands still through all
  // of them and takes her first 3 px in the sixteenth.
  Frames(15);  // 450 ms
  EXPECT_EQ(M.Position().X, 700);
  Frames(1);
  EXPECT_EQ(M.Position().X, 697);
}

// The interval is the profile's base time multiplied by the spot factor and, with slowing on, by
// 1.5. For profile 1 that is 45050 x 1.36 = 61268, and 61268 x 1.5 = 91902.
TEST_F(ModelStateTest, HeartIntervalWithSpotFactorAndSlowing) {
  const struct {
    const char* Name;
    int Profile;
    double SpotFactor;
    bool Slowed;
    int Interval;
  } cases[] = {
      {"entry place", 1, 1.0, false, 45050},
      {"upgraded chair", 1, 1.36, false, 61268},
      {"upgraded chair with the spray", 1, 1.36, true, 91902},
      {"spray alone", 12, 1.0, true, 44175},
      {"half rounds to even", 3, 1.1, false, 43478},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Clearing the old weights leaves one profile to draw. Arrive() also starts her afresh with
    // three hearts, although the previous case ended on two.
    Level.PatienceWeights.fill(0);
    Level.PatienceWeights[static_cast<size_t>(c.Profile - 1)] = 1;
    Arrive();
    SeatAtStation(skFlower);
    M.SpotPatienceFactor = c.SpotFactor;
    M.HeartPatienceSlowed = c.Slowed;
    EXPECT_EQ(M.HeartInterval(), c.Interval);

    // The heart drops on the frame the timer reaches the interval.
    const int frames = (c.Interval + 29) / 30;
    Frames(frames - 1);
    EXPECT_EQ(M.Hearts(), 3);
    EXPECT_EQ(M.HeartAboutToDrop(), true);
    Frames(1);
    EXPECT_EQ(M.Hearts(), 2);
    EXPECT_EQ(M.PatienceTimer(), 0);
    M.HeartPatienceSlowed = false;
  }
}

TEST_F(ModelStateTest, PatienceHoldsWhileSomethingElseHasTheFloor) {
  Arrive();
  SeatAtStation(skVase);
  bool TModel::*flags[] = {&TModel::Paused, &TModel::MainGameDoingMiniGame, &TModel::HeartPatiencePaused,
                           &TModel::TutorialScripted};
  // Each flag is raised alone and cleared again, so each must hold the timer by itself. The timer
  // keeps its value across the loop, and the 150 ms afterwards come from the last five frames
  // alone.
  for (bool TModel::*flag : flags) {
    M.*flag = true;
    Frames(5);
    EXPECT_EQ(M.PatienceTimer(), 0);
    M.*flag = false;
  }
  Frames(5);
  EXPECT_EQ(M.PatienceTimer(), 150);
}

// The argument of ChangeHearts() is a code and not an amount: 0 takes one heart, 2 adds one, and 1
// leaves the count at three.
TEST_F(ModelStateTest, LosingEveryHeartSendsHerAwayWithTheByeByeSign) {
  Arrive();
  SeatAtStation(skVase);
  // The leaving fade is counted down from 255 in steps of 5, so she has to be fully visible first.
  Frames(20);  // fully faded in
  M.SpotBonusHearts = 1;
  M.ChangeHearts(1);
  EXPECT_EQ(M.Hearts(), 3);
  for (int i = 0; i < 3; ++i) M.ChangeHearts(0);
  EXPECT_EQ(M.StateName(), "msLeaving");
  EXPECT_TRUE(M.IsLeaving());
  EXPECT_EQ(M.SpotBonusHearts, 0);
  EXPECT_EQ(std::count(Log.begin(), Log.end(), "HeartDec"), 3);
  M.ChangeHearts(0);
  M.ChangeHearts(2);
  EXPECT_EQ(M.Hearts(), 0) << "a leaving customer's hearts are settled";

  Log.clear();
  EXPECT_FALSE(M.MouseDownAt(300, 450, false, false));
  EXPECT_TRUE(Log.empty());

  Surface.Take();
  Frames(1);
  EXPECT_EQ(M.Alpha(), 250);
  EXPECT_EQ(Surface.Of("ByeByeSign").size(), 1u);
  // With the frame above this makes 50 steps, leaving 255 - 250 = 5. The next frame reaches zero,
  // fires the event and resets her, which is why she has three hearts again at the end.
  Frames(49);
  EXPECT_TRUE(M.IsActive());
  EXPECT_FALSE(Logged("Fired"));
  Frames(1);
  EXPECT_TRUE(Logged("Fired"));
  EXPECT_FALSE(M.IsActive());
  EXPECT_EQ(M.Hearts(), 3);
}

TEST_F(ModelStateTest, GainingAHeartStopsAtFive) {
  Arrive();
  SeatAtStation(skVase);
  Frames(10);
  M.ChangeHearts(2);
  EXPECT_EQ(M.PatienceTimer(), 0) << "a gained heart gives a full interval";
  M.ChangeHearts(2);
  EXPECT_EQ(M.Hearts(), 5);
  // At the limit the call does nothing at all, so no HeartInc event may appear in the log either.
  Log.clear();
  M.ChangeHearts(2);
  EXPECT_EQ(M.Hearts(), 5);
  EXPECT_TRUE(Log.empty());
}

TEST_F(ModelStateTest, PatienceProfileDrawsFromTheLevelWeights) {
  // No weights at all: profile 1.
  Arrive();
  EXPECT_EQ(M.PatienceProfile(), 1);
  EXPECT_EQ(M.RatingScale(), 3);
  EXPECT_EQ(M.KindRec().HeartInterval, 45050);

  Level.PatienceWeights[7] = 5;
  Arrive();
  EXPECT_EQ(M.PatienceProfile(), 8);
  EXPECT_EQ(M.RatingScale(), 4);
  EXPECT_EQ(M.KindRec().HeartInterval, 31950);

  Level.PatienceWeights.fill(0);
  Level.PatienceWeights[2] = 1;
  Level.PatienceWeights[11] = 3;
  // Reseeding at the start makes each call replay the same random sequence. The order of arrivals
  // is kept beside the counts because equal counts alone would not prove a replay.
  auto draw = [this](uint64_t seed) {
    RandomSeed(seed);
    std::map<int, int> counts;
    std::vector<int> order;
    for (int i = 0; i < 400; ++i) {
      Arrive();
      ++counts[M.PatienceProfile()];
      order.push_back(M.PatienceProfile());
    }
    return std::pair{counts, order};
  };
  const auto [counts, order] = draw(99);
  EXPECT_EQ(counts.size(), 2u);
  // Weights 1 and 3 share 400 arrivals as 100 and 300. The spread of such a count is about 9, so a
  // margin of 30 is wide but still tells the two weights apart.
  EXPECT_NEAR(counts.at(3), 100, 30);
  EXPECT_NEAR(counts.at(12), 300, 30);
  EXPECT_EQ(draw(99).second, order) << "a seed replays the same customers";
  // The record has to follow the profile drawn last. Profiles count from 1 and the table from 0.
  EXPECT_EQ(M.KindRec().HeartInterval,
            kPatienceProfiles[static_cast<size_t>(M.PatienceProfile() - 1)].HeartInterval);
}

TEST_F(ModelStateTest, KindAndVoiceComeWithTheLevelsKindWeights) {
  Level.ModelKindWeights[3] = 1;  // kind 4, a man
  Arrive();
  EXPECT_EQ(M.Kind(), 4);
  EXPECT_FALSE(M.IsFemale());
  EXPECT_EQ(M.KindRec().BodyImage, "CustBody4");
  // Without clearing, kind 4 would keep its weight and could be drawn again. As with the profiles,
  // index 16 means kind 17.
  Level.ModelKindWeights.fill(0);
  Level.ModelKindWeights[16] = 1;
  Arrive();
  EXPECT_EQ(M.Kind(), 17);
  EXPECT_TRUE(M.IsFemale());
  EXPECT_EQ(ModelStateName(msWaitQueueSlot), "msWaitQueueSlot");
}

}  // namespace
}  // namespace karvo::test
