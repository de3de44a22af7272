// The vase window played the way a player plays it: point at each vase, watch the customer's
// face, click the one she smiles at (or, to see what a wrong choice does, one she frowns at).
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "MiniGameTestSupport.h"
#include "common/Random.h"
#include "minigames/VaseMiniGame.h"
#include "ui/HandPointer.h"

namespace karvo {
namespace {

constexpr int kKind = 2;

class VaseMiniGameTest : public testing::Test {
 protected:
  void SetUp() override {
    test::AddMiniGamePictures(Stage.Images, kKind);
    for (int id : {3, 5, 8, 11, 12, 20}) Stage.Images.AddBySize(VaseName(id), 200, 300, 2, 1);
    Frame.SetImages(&Stage.Images);
    Game.OmgImgList = &Stage.Images;
    Game.Frame = &Frame;
    Game.HandPointer = &Hand;
    Game.OnChoiceChange = [this](bool right) { Changes.push_back(right); };
    Game.OnStartHiding = [this] { ++Hidings; };
    Game.OnDelayedCompleted = [this](uint8_t vase, bool right) { Results.push_back({vase, right}); };
    RandomSeed(5);
  }
  static std::string VaseName(int id) { return (id < 10 ? "Vase0" : "Vase") + std::to_string(id); }

  void Start(const TByteSet& ids, int upgradeLevel = 0) {
    TVaseOrder order;
    order.VaseIds = ids;
    order.UpgradeLevel = upgradeLevel;
    order.ModelKindIdx = kKind;
    Game.StartOrder(order);
    Sounds.Take();
  }
  struct TXY {
    int X, Y;
  };
  TXY Centre(int slot) const {
    const TRect r = Game.SlotBox(slot);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  void Point(int slot) { Game.MouseMoveAt(Centre(slot).X, Centre(slot).Y); }
  void Click(int slot) { Game.MouseDownAt(Centre(slot).X, Centre(slot).Y, TMouseButton::mbLeft); }
  // The first slot whose vase makes her smile (found by looking, as the bot does); 0 if none.
  int SlotSheSmilesAt(bool smile = true) {
    for (int i = 1; i <= 4; ++i) {
      Point(i);
      if ((Game.View().Face == peHappy) == smile) return i;
    }
    return 0;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Game.Draw();
  }
  std::set<int> Shown() const {
    std::set<int> ids;
    for (int i = 1; i <= 4; ++i) ids.insert(Game.Slot(i).VaseId);
    return ids;
  }

  struct TResult {
    uint8_t Vase;
    bool Right;
  };
  test::TRecordingSurface Stage;
  test::TSoundLog Sounds;
  TMiniGameFrame Frame;
  THandPointer Hand;
  TVaseMiniGame Game;
  std::vector<bool> Changes;
  int Hidings = 0;
  std::vector<TResult> Results;
};

// Four vases of the set, distinct while the set has enough; one right, two on a fully upgraded
// station (when two different ones are shown); the right ones are always among those shown.
TEST_F(VaseMiniGameTest, ShowsFourVasesOfTheSetWithOneRightOrTwoAtTheTopUpgrade) {
  struct TCase {
    TByteSet Ids;
    int Level;
    int Distinct, Right;
  } cases[] = {
      {{3, 5, 8, 11, 12, 20}, 0, 4, 1},
      {{3, 5, 8, 11, 12, 20}, 2, 4, 1},
      {{3, 5, 8, 11, 12, 20}, 3, 4, 2},
      {{3, 5}, 0, 2, 1},
      {{3, 5}, 3, 2, 2},
      {{8}, 3, 1, 1},
  };
  for (const TCase& c : cases) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
      RandomSeed(seed);
      Start(c.Ids, c.Level);
      SCOPED_TRACE("level " + std::to_string(c.Level) + ", " + std::to_string(c.Ids.Count()) + " ids, seed " +
                   std::to_string(seed));
      const std::set<int> shown = Shown();
      ASSERT_EQ(static_cast<int>(shown.size()), c.Distinct);
      for (int id : shown) EXPECT_TRUE(c.Ids.Has(id));
      EXPECT_EQ(Game.CorrectVases().Count(), c.Right);
      for (int v = 0; v < 256; ++v)
        if (Game.CorrectVases().Has(v)) {
          EXPECT_TRUE(shown.count(v)) << "right vase " << v << " is shown";
        }
      // Centred in its slot, at rest small and faint.
      EXPECT_EQ(Game.Slot(1).OffsetX, (139 - 100) / 2);
      EXPECT_EQ(Game.Slot(1).OffsetY, (195 - 300) / 2);
      EXPECT_DOUBLE_EQ(Game.Slot(1).Scale, 0.75);
      EXPECT_EQ(Game.Slot(1).Alpha, 100);
    }
  }
}

// Her face answers the vase last entered: happy and "correctchoice" on a right one, unhappy and
// "click" on a wrong one; leaving every vase keeps it, moving within one plays nothing more.
// Nothing on the screen gives the right vase away, not even its place: over many orders it
// stands in every slot, about as often.
TEST_F(VaseMiniGameTest, TheRightVaseMayStandInAnySlot) {
  for (const TByteSet& ids : {TByteSet{3, 5, 8, 11}, TByteSet{3, 5, 8, 11, 12, 20}}) {
    std::array<int, 4> rightIn{};
    for (uint64_t seed = 1; seed <= 400; ++seed) {
      RandomSeed(seed * 7919);
      Start(ids);
      for (int i = 1; i <= 4; ++i)
        rightIn[static_cast<size_t>(i - 1)] += Game.CorrectVases().Has(Game.Slot(i).VaseId);
    }
    for (int n : rightIn) EXPECT_GT(n, 60) << ids.Count() << " ids";
  }
}

TEST_F(VaseMiniGameTest, HerFaceAndTheSoundAnswerEachVaseEntered) {
  Start({3, 5, 8, 11, 12, 20});
  EXPECT_EQ(Game.View().Face, peCalm);
  for (int i = 1; i <= 4; ++i) {
    Hand.Reset();
    Point(i);
    EXPECT_TRUE(Hand.Wanted());
    const bool right = Game.CorrectVases().Has(Game.Slot(i).VaseId);
    EXPECT_EQ(Game.View().HighlightedSlot, i);
    EXPECT_EQ(Game.View().Face, right ? peHappy : peUnhappy) << "slot " << i;
    EXPECT_EQ(Sounds.Take(), std::vector<std::string>{right ? "correctchoice" : "click"});
    EXPECT_EQ(Frame.Effects.Happy(), right);
    Game.MouseMoveAt(Centre(i).X + 5, Centre(i).Y + 5);
    EXPECT_TRUE(Sounds.Take().empty());
  }
  EXPECT_EQ(Changes.size(), 4u);
  const int face = Game.View().Face;
  Hand.Reset();
  Game.MouseMoveAt(100, 100);
  EXPECT_FALSE(Hand.Wanted());
  EXPECT_EQ(Game.View().HighlightedSlot, 4);
  EXPECT_EQ(Game.View().Face, face);
  // The lit vase grows to full size and opacity; the others stay back.
  Frames(8);
  EXPECT_DOUBLE_EQ(Game.Slot(4).Scale, 1.0);
  EXPECT_EQ(Game.Slot(4).Alpha, 255);
  EXPECT_DOUBLE_EQ(Game.Slot(1).Scale, 0.75);
  EXPECT_EQ(Game.Slot(1).Alpha, 100);
}

TEST_F(VaseMiniGameTest, BoxesAreEdgeInclusiveAndTheFirstMatchWins) {
  Start({3, 5, 8, 11});
  Game.MouseMoveAt(234 + 139, 500);
  EXPECT_EQ(Game.HighlightedSlot(), 1);
  Game.MouseMoveAt(234 + 139 + 1, 500);
  EXPECT_EQ(Game.HighlightedSlot(), 2);
  Game.MouseMoveAt(234 + 4 * 139 + 1, 500);
  EXPECT_EQ(Game.HighlightedSlot(), 2);
  Game.MouseMoveAt(300, 435 - 1);
  EXPECT_EQ(Game.HighlightedSlot(), 2);
}

// One click decides. A right vase: her voice, the cheer, the sparkles, the happy ring and the
// "+1"; a wrong one: the broken hearts with "wrongchoice" and no "+1". Either way she leaves
// with the vase clicked once the window has lifted away, and only the first click counts.
TEST_F(VaseMiniGameTest, OneClickDecidesTheHeartAndTheVaseSheTakes) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "right vase" : "wrong vase");
    Results.clear();
    Hidings = 0;
    Start({3, 5, 8, 11, 12, 20});
    Frames(6);
    const int slot = SlotSheSmilesAt(right);
    ASSERT_GT(slot, 0);
    Sounds.Take();
    Click(slot);
    const uint8_t vase = Game.Slot(slot).VaseId;
    EXPECT_TRUE(Game.Confirmed());
    std::vector<std::string> sounds = Sounds.Take();
    if (right) {
      EXPECT_EQ(sounds.size(), 3u);
      EXPECT_TRUE(sounds[0].find("hihi") != std::string::npos) << sounds[0];
      EXPECT_EQ(std::vector<std::string>(sounds.begin() + 1, sounds.end()),
                (std::vector<std::string>{"correctchoice", "minigameperfect"}));
      EXPECT_TRUE(Frame.BigHeart.Waiting());
      EXPECT_TRUE(Game.View().Cheering);
    } else {
      EXPECT_EQ(sounds, std::vector<std::string>{"wrongchoice"});
      EXPECT_FALSE(Frame.BigHeart.Waiting());
      EXPECT_FALSE(Game.View().Cheering);
      EXPECT_EQ(Game.View().Face, peUnhappy);
    }
    EXPECT_EQ(Frame.Effects.BlastRunning(), right);
    EXPECT_FALSE(Game.View().AcceptsClicks);
    // Later clicks and moves change nothing.
    const int other = slot == 1 ? 2 : 1;
    Point(other);
    Click(other);
    EXPECT_EQ(Game.SelectedVase(), vase);
    // 1250 ms is 42 frames, then six frames of lift.
    Frames(41);
    EXPECT_EQ(Hidings, 0);
    Frames(1);
    EXPECT_EQ(Hidings, 1);
    Frames(5);
    EXPECT_TRUE(Results.empty());
    Frames(3);
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_EQ(Results[0].Vase, vase);
    EXPECT_EQ(Results[0].Right, right);
  }
}

// A set of fewer than four vases shows repeats, and the right vase is right wherever it shows;
// a set with no vases shows four empty slots of vase 0, any of which is right.
TEST_F(VaseMiniGameTest, RepeatedAndMissingVasesAreRightWhereverTheRightOneShows) {
  Start({8});
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(Game.Slot(i).VaseId, 8);
    Point(i);
    EXPECT_EQ(Game.View().Face, peHappy) << "slot " << i;
  }
  Start({3, 5});
  for (int i = 1; i <= 4; ++i) {
    Point(i);
    EXPECT_EQ(Game.View().Face == peHappy, Game.CorrectVases().Has(Game.Slot(i).VaseId));
  }

  Start({});
  Stage.Quads.clear();
  Frames(1);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(Game.Slot(i).VaseId, 0);
  for (int id : {3, 5, 8}) EXPECT_EQ(Stage.Last(VaseName(id)), nullptr);
  Point(3);
  EXPECT_EQ(Game.View().Face, peHappy);
  EXPECT_TRUE(Game.View().Slots[2].PictureName.empty());
  Click(3);
  Frames(60);
  ASSERT_EQ(Results.size(), 1u);
  EXPECT_EQ(Results[0].Vase, 0);
  EXPECT_TRUE(Results[0].Right);
}

TEST_F(VaseMiniGameTest, OnlyTheLeftButtonOnAVaseCounts) {
  Start({3, 5, 8, 11});
  Game.MouseDownAt(Centre(1).X, Centre(1).Y, TMouseButton::mbRight);
  Game.MouseDownAt(100, 100, TMouseButton::mbLeft);
  EXPECT_FALSE(Game.Confirmed());
  Click(2);
  EXPECT_TRUE(Game.Confirmed());
  EXPECT_EQ(Game.HighlightedSlot(), 2);
}

}  // namespace
}  // namespace karvo
