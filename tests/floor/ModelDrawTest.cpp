// What a customer paints: her request balloon, the hearts row, her order in her hands and the
// drink she sips; and the voices she uses.
#include <gtest/gtest.h>

#include <regex>

#include "common/GameTime.h"

#include "ModelTestSupport.h"

namespace karvo::test {
namespace {

class ModelDrawTest : public ModelFixture {
 protected:
  // Frames come back in the order they were painted, and a name that was not painted gives an
  // empty list. Comparing the whole list therefore also checks how many times the image was drawn.
  std::vector<int> FramesOf(const std::string& name) {
    std::vector<int> out;
    // The balloon's second row of six frames (6 to 11) is the urgent look.
    for (const TDrawnQuad& q : Surface.Of(name)) out.push_back(q.Frame);
    return out;
  }

  // Earlier quads are thrown away first, so later checks see one frame. The painted frame also
  // moves her timers on by 30 ms, so a check sees the state one frame after the setup.
  void Paint() {
    Surface.Take();
    Frames();
  }
};

// One customer object is reused for the whole table, and an empty list means the image must be
// absent. Body frame 0 is standing, 2 seated and 3 her look in the exit queue. The urgent balloon
// 8 is the plain vase balloon 2 moved down one row of six.
TEST_F(ModelDrawTest, BalloonAndExpressionByState) {
  Surface.Images.AddBySize("Sparkling", 48, 48);
  const struct {
    const char* Name;
    std::function<void(TModel&)> Setup;
    std::vector<int> Balloon, Icons, Expression;
    bool Sparkles;
    int Body;
  } cases[] = {
      {"waiting for the vase station", [](TModel&) {}, {2}, {1, 11}, {}, false, 0},
      {"heart about to drop",
       [this](TModel&) { Frames(M.HeartInterval() * 3 / 4 / 30 + 1); },
       {8},
       {1, 11},
       {0},
       false,
       0},
      {"five hearts at the flower station",
       [this](TModel& m) {
         SeatAtStation(skFlower);
         m.ChangeHearts(2);
         m.ChangeHearts(2);
       },
       {0},
       {9},
       {1},
       false,
       2},
      {"assisted station",
       [this](TModel& m) {
         SeatAtStation(skFlower);
         m.AtAssistedSpot = true;
       },
       {0},
       {12},
       {},
       false,
       2},
      {"done, the queue full, still in her seat",
       [this](TModel& m) {
         // With no slot handed out she keeps her seat after the last service, so the body stays at
         // frame 2 while balloon and icon already match those of the exit queue.
         QueueFree = false;
         for (TSpotKind k : {skVase, skFlower, skAccessories}) {
           SeatAtStation(k);
           m.StartService(0);
           m.ServiceFinished();
         }
       },
       {5},
       {4},
       {},
       false,
       2},
      {"in the exit queue with five hearts",
       [this](TModel& m) {
         m.ChangeHearts(2);
         m.ChangeHearts(2);
         for (TSpotKind k : {skVase, skFlower, skAccessories}) {
           SeatAtStation(k);
           m.StartService(0);
           m.ServiceFinished();
         }
         Frames(30);
       },
       {5},
       {4},
       {3},
       true,
       3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // The queue-full case leaves this false, and without restoring it the following case could
    // never get a slot.
    QueueFree = true;
    Arrive();
    Frames(20);
    c.Setup(M);
    Paint();
    EXPECT_EQ(FramesOf("RequestBalloon"), c.Balloon);
    EXPECT_EQ(FramesOf("RequestIcons"), c.Icons);
    EXPECT_EQ(FramesOf("CustHead1"), c.Expression);
    EXPECT_EQ(!Surface.Of("Sparkling").empty(), c.Sparkles);
    EXPECT_EQ(FramesOf("CustBody1"), std::vector<int>{c.Body});
  }
}

// Stations are busy and drinks are on offer, so sitting on a chair leads to a drink. Magazine
// weights are zeroed for all kinds because her kind is drawn at random.
TEST_F(ModelDrawTest, DrinkingShowsTheClockAndASinkingDrink) {
  M.DrinksAvailable = true;
  StationsBusy = true;
  for (int k = 1; k <= kModelKindCount; ++k) M.KindTableEntry(k).MagazineWeight = 0;
  Arrive();
  M.SeatAt(skChair, StationPos, {280, 380, 380, 480}, mbSitting);
  M.StartService(1);
  Frames(20);
  Paint();
  EXPECT_TRUE(Surface.Of("RequestBalloon").empty());
  // Twenty frames plus the painted one make 21 * 30 = 630 ms. One clock step lasts 4000 / 8.5 =
  // 470.6 ms, and 630 / 470.6 = 1.34 is cut to frame 1.
  EXPECT_EQ(FramesOf("ProcessingClock"), std::vector<int>{1});  // 630 ms of 4000
  ASSERT_EQ(Surface.Of("DrinkContent").size(), 1u);
  const int firstTop = Surface.Of("DrinkContent")[0].Source.Top;
  Frames(60);
  Paint();
  // 2430 ms of 4000: the clock shows frame trunc(2430 / (4000 / 8.5)) and the juice has sunk.
  EXPECT_EQ(FramesOf("ProcessingClock"), std::vector<int>{5});
  ASSERT_EQ(Surface.Of("DrinkContent").size(), 1u);
  // The drink sinks by cutting its picture from the top: the source rectangle starts lower as time
  // passes, leaving less of it to paint.
  EXPECT_GT(Surface.Of("DrinkContent")[0].Source.Top, firstTop);
  EXPECT_EQ(FramesOf("AccompanyItemInUse"), std::vector<int>{0});
}

// The row has five slots, with frame 1 for a plain heart, 2 for a bonus heart and 0 for an empty
// slot. A bonus heart counts towards the total, so four hearts with one bonus show as 1, 1, 1, 2,
// 0.
TEST_F(ModelDrawTest, HeartsRowShowsEmptyPlainAndBonusHearts) {
  Arrive();
  SeatAtStation(skFlower);
  Frames(20);
  M.ChangeHearts(2);
  M.SprayBonusHearts = 1;
  Surface.Take();
  M.DrawHearts();
  EXPECT_EQ(FramesOf("ModelHeart"), (std::vector<int>{1, 1, 1, 2, 0}));
  EXPECT_TRUE(Surface.Of("BrokenHeart_Red").empty() && Surface.Of("BrokenHeart_Blue").empty())
      << "nothing has broken yet";
  const auto hearts = Surface.Of("ModelHeart");
  // The pictures are 12 px wide but stand 10 px apart, so neighbours overlap by 2 px.
  EXPECT_NEAR(hearts[1].X - hearts[0].X, 10, 0.01);

  // A lost heart breaks, blue while a bonus heart is held, at the lost heart's slot.
  M.ChangeHearts(0);
  Surface.Take();
  M.DrawHearts();
  // The loss comes out of the plain hearts: three become two, and the bonus heart moves one slot
  // to the left.
  EXPECT_EQ(FramesOf("ModelHeart"), (std::vector<int>{1, 1, 2, 0, 0}));
  EXPECT_TRUE(Surface.Of("BrokenHeart_Red").empty());
  ASSERT_EQ(Surface.Of("BrokenHeart_Blue").size(), 1u);
  Frames(30);
  Surface.Take();
  M.DrawHearts();
  EXPECT_TRUE(Surface.Of("BrokenHeart_Blue").empty()) << "the break plays once";

  // While a mini-game runs the row fades out.
  M.MainGameDoingMiniGame = true;
  Frames(8);
  Surface.Take();
  M.DrawHearts();
  EXPECT_TRUE(Surface.Of("ModelHeart").empty());
}

// The hook records where the order is painted and whether it is still the vase alone. She passes
// through the three stations in turn, because what she holds and who paints it depend on how far
// she has come.
TEST_F(ModelDrawTest, OrderIsCarriedInHerHands) {
  struct TCall {
    int X, Y;
    bool VaseOnly;
  };
  std::vector<TCall> calls;
  M.OnDrawOrder = [&](TModel&, int x, int y, double, bool vaseOnly) { calls.push_back({x, y, vaseOnly}); };
  M.FlipPayingModel = true;
  Arrive();
  SeatAtStation(skVase);
  M.StartService(0);
  Frames(20);
  calls.clear();
  Frames();
  EXPECT_TRUE(calls.empty()) << "at the vase station the vase is painted with the station's cover";
  M.DrawCarriedOrder(400, 500);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].X, 400);

  M.ServiceFinished();
  calls.clear();
  Frames();
  EXPECT_TRUE(calls.empty()) << "still seated there";
  // Once the vase is done she waits for her next place, so she can be lifted again. The press must
  // fall inside the station's click area, which is hers while she sits there.
  ASSERT_TRUE(M.MouseDownAt(290, 390, false, false));
  Frames();
  ASSERT_EQ(calls.size(), 1u);
  // Standing, holding her vase in front, wherever the grip has carried her this frame.
  EXPECT_EQ(calls[0].X, RoundHalfEven(M.DrawnPosition().X) + 35);
  EXPECT_EQ(calls[0].Y, RoundHalfEven(M.DrawnPosition().Y) + 92);
  EXPECT_TRUE(calls[0].VaseOnly);
  M.MouseUp(false);

  SeatAtStation(skFlower);
  M.StartService(0);
  M.ServiceFinished();
  SeatAtStation(skAccessories);
  M.StartService(0);
  M.ServiceFinished();
  ASSERT_TRUE(M.IsInQueueStates());
  calls.clear();
  Frames();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FALSE(calls[0].VaseOnly);
  // FlipPayingModel was set at the start, so in the queue the order sits 20 px from her left edge,
  // in place of the 35 px used when she is held upright.
  EXPECT_EQ(calls[0].X - static_cast<int>(M.Position().X), 20) << "mirrored side view";
}

class ModelVoiceTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    Folder = std::filesystem::temp_directory_path() / ("karvo-model-voices-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Folder);
    std::vector<std::string> ids = {"customercoming", "bounceback",    "spotclicked",
                                    "customerseated", "custmaledrink", "custfemaledrink"};
    for (int i = 1; i <= 7; ++i)
      for (const char* s : {"hm", "hihi", "ough"}) {
        ids.push_back("custfemale" + std::to_string(i) + s);
        if (i <= 5) ids.push_back("custmale" + std::to_string(i) + s);
      }
    // The files hold a single letter instead of sound, which is enough because the player sits on
    // a fake audio device.
    for (const std::string& id : ids) std::ofstream(Folder / (id + ".ogg")) << "x";
    Player.Path = Folder;
    Player.LoadAll();
    SetSoundPlayer(&Player);
  }
  void TearDown() override {
    // The global pointer must be cleared before the fixture goes, since the player it points to is
    // one of its members.
    SetSoundPlayer(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(Folder, ec);
  }
  std::vector<std::string> Take() { return std::exchange(Audio.Played, {}); }

  // Player takes a reference to Audio, so Audio has to be declared first: it is then built earlier
  // and destroyed later.
  TFakeAudio Audio;
  TSFXPlayer Player{Audio};
  std::filesystem::path Folder;
};

TEST_F(ModelVoiceTest, VoicesFollowHerKind) {
  const struct {
    int Kind;
    const char* Voice;
  } cases[] = {{2, "custmale[1-5]"}, {9, "custmale[1-5]"}, {1, "custfemale[1-7]"}, {17, "custfemale[1-7]"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Kind);
    // With a single non-zero weight the random choice can only give the wanted kind. Kinds count
    // from 1 and the array from 0, so kind 9 is entry 8.
    Level.ModelKindWeights.fill(0);
    Level.ModelKindWeights[static_cast<size_t>(c.Kind - 1)] = 1;
    Arrive();
    // Taking the list also empties it, so the next check holds just the pick-up voice and the
    // bounce.
    EXPECT_EQ(Take(), std::vector<std::string>{"customercoming"});
    ASSERT_TRUE(M.MouseDownAt(120, 260, false, false));
    M.BounceBack();
    M.MouseUp(false);
    auto played = Take();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_TRUE(std::regex_match(played[0], std::regex(std::string(c.Voice) + "hm"))) << played[0];
    EXPECT_EQ(played[1], "bounceback");
    M.ChangeHearts(0);
    played = Take();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(std::regex_match(played[0], std::regex(std::string(c.Voice) + "ough"))) << played[0];
  }
}

}  // namespace
}  // namespace karvo::test
