// The accessories window played as a player plays it: look at the balloon, click the boxes
// holding what she wants (or others, to see a wrong or partly right choice).
#include <gtest/gtest.h>

#include <vector>

#include "MiniGameTestSupport.h"
#include "common/Random.h"
#include "common/records/LevelRec.h"
#include "minigames/AccessoriesMiniGame.h"
#include "minigames/BouquetPictureNames.h"
#include "minigames/FlowerBouquet.h"
#include "ui/HandPointer.h"

namespace karvo {
namespace {

constexpr int kKind = 4;

class AccessoriesMiniGameTest : public testing::Test {
 protected:
  void SetUp() override {
    test::AddMiniGamePictures(Stage.Images, kKind);
    for (int id : {7, 21, 40}) Stage.Images.AddBySize(AccssPictureName(id), 80, 60);
    Stage.Images.AddBySize("RequestIcons", 24 * 13, 24, 13, 1);
    Bouquet.OmgImgList = &Stage.Images;
    Frame.SetImages(&Stage.Images);
    Game.OmgImgList = &Stage.Images;
    Game.Bouquet = &Bouquet;
    Game.Frame = &Frame;
    Game.HandPointer = &Hand;
    Game.OnSlotClick = [this](int box) { Clicks.push_back(box); };
    Game.OnDelayedCompleted = [this](TAccssMiniGameResult r) { Results.push_back(r); };
    RandomSeed(9);
  }

  // Her set 1 offers the accessories `ids` (fewer than three leave empty boxes).
  void Start(int items, std::vector<uint8_t> ids = {7, 21, 40}) {
    auto table = test::FreshCatalogue();
    for (size_t i = 0; i < ids.size(); ++i)
      (*table)[0].Accss[i] = test::Accss(ids[i], 400 + 30 * static_cast<int>(i), 200);
    Bouquet.SetCatalogue(*table);
    TAccessoriesOrder order;
    order.FlowerSetIdx = 1;
    order.ItemsCount = items;
    order.ModelKindIdx = kKind;
    Game.StartOrder(order);
    Sounds.Take();
  }
  void Pick(int box) {
    const TRect r = Game.BoxRect(box);
    Game.MouseMoveAt(r.Left + 50, r.Top + 50);
    Game.MouseDownAt(r.Left + 50, r.Top + 50, TMouseButton::mbLeft);
  }
  // The boxes holding a wished accessory, or the other boxes, as the screen shows them.
  std::vector<int> Boxes(bool wanted) const {
    const TAccessoriesMiniGameView v = Game.View();
    std::vector<int> boxes;
    for (int b = 1; b <= 3; ++b) {
      const uint8_t id = v.Boxes[static_cast<size_t>(b - 1)].AccssId;
      const bool isWanted = id != 0 && (v.Wanted[0] == id || v.Wanted[1] == id);
      if (isWanted == wanted) boxes.push_back(b);
    }
    return boxes;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Game.Draw();
  }

  test::TRecordingSurface Stage;
  test::TSoundLog Sounds;
  TFlowerBouquet Bouquet;
  TMiniGameFrame Frame;
  THandPointer Hand;
  TAccessoriesMiniGame Game;
  std::vector<int> Clicks;
  std::vector<TAccssMiniGameResult> Results;
};

// How many of the wished items were picked decides: all of them a heart won with the cheer and
// the "+1", one of two no change and no hearts ring, none a heart lost to the broken hearts.
TEST_F(AccessoriesMiniGameTest, TheRightPicksDecideTheResult) {
  struct TCase {
    int Items, Right;
    TAccssMiniGameResult Result;
    int Face;
  } cases[] = {
      {1, 1, arCorrectChoices, peHappy},
      {1, 0, arWrongChoices, peUnhappy},
      {2, 2, arCorrectChoices, peHappy},
      {2, 1, arNeutral, peCalm},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Items) + " wished, " + std::to_string(c.Right) + " right");
    Results.clear();
    Start(c.Items);
    const TAccessoriesMiniGameView before = Game.View();
    EXPECT_EQ(before.WishCount, c.Items);
    std::vector<int> right = Boxes(true), wrong = Boxes(false);
    ASSERT_EQ(static_cast<int>(right.size()), c.Items);
    std::vector<int> picks(right.begin(), right.begin() + c.Right);
    picks.insert(picks.end(), wrong.begin(), wrong.begin() + (c.Items - c.Right));
    for (size_t i = 0; i < picks.size(); ++i) {
      EXPECT_FALSE(Game.Finished()) << "after " << i << " picks";
      Pick(picks[i]);
    }
    ASSERT_TRUE(Game.Finished());
    EXPECT_EQ(Game.Result(), c.Result);
    EXPECT_EQ(Game.View().Face, c.Face);
    EXPECT_FALSE(Game.View().AcceptsClicks);
    const std::vector<std::string> sounds = Sounds.Take();
    const bool cheered = std::find(sounds.begin(), sounds.end(), "minigameperfect") != sounds.end();
    EXPECT_EQ(cheered, c.Result == arCorrectChoices);
    EXPECT_EQ(Frame.BigHeart.Waiting(), c.Result == arCorrectChoices);
    EXPECT_EQ(Frame.Hearts.Emitting(), c.Result != arNeutral);
    // Whatever was picked flies onto her bouquet and is hers.
    for (int box : picks) EXPECT_TRUE(Bouquet.PlacedAccss().Has(Game.View().Boxes[box - 1].AccssId));
    EXPECT_EQ(Bouquet.PlacedAccss().Count(), c.Items);
    // Further clicks change nothing; 1800 ms later the window lifts, then it has gone.
    Pick(wrong.empty() ? right.back() : wrong.back());
    EXPECT_EQ(Game.Picks(), c.Items);
    Frames(60 + 6);
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_EQ(Results[0], c.Result);
    EXPECT_EQ(ServiceResultOf(c.Result), c.Result == arCorrectChoices ? srGood
                                         : c.Result == arNeutral      ? srNeutral
                                                                      : srBad);
  }
}

// A count the balloon has no frame for is not drawn by the floor (the count guard below); the
// window still ends it, wrongly, once three boxes are picked.
TEST_F(AccessoriesMiniGameTest, ThreeWishedItemsEndWrongAfterTheThirdPick) {
  Start(1);
  Game.ItemsCount = 3;
  Game.SetRequestedSlots({1, 2, 3});
  Pick(1);
  Pick(2);
  EXPECT_FALSE(Game.Finished());
  Pick(3);
  ASSERT_TRUE(Game.Finished());
  EXPECT_EQ(Game.RightPicks(), 3);
  EXPECT_EQ(Game.Result(), arWrongChoices);
}

TEST_F(AccessoriesMiniGameTest, AUsedBoxTakesNoHighlightNorSecondPick) {
  Start(2);
  const TRect box = Game.BoxRect(2);
  Hand.Reset();
  Game.MouseMoveAt(box.Left, box.Top);  // the edges belong to the box
  EXPECT_TRUE(Hand.Wanted());
  Game.MouseMoveAt(box.Right, box.Bottom);
  EXPECT_EQ(Sounds.Take(), std::vector<std::string>{"click"});
  Game.MouseDownAt(box.Right, box.Bottom, TMouseButton::mbRight);
  EXPECT_EQ(Game.Picks(), 0);
  Pick(2);
  EXPECT_EQ(Clicks, std::vector<int>{2});
  Sounds.Take();
  Hand.Reset();
  Game.MouseMoveAt(box.Left + 10, box.Top + 10);
  EXPECT_FALSE(Hand.Wanted());
  EXPECT_FALSE(Game.BoxHighlighted(2));
  EXPECT_TRUE(Sounds.Take().empty());
  Game.MouseDownAt(box.Left + 10, box.Top + 10, TMouseButton::mbLeft);
  EXPECT_EQ(Game.Picks(), 1);
}

// A set of one accessory leaves two boxes empty: she wishes only for what is there, and an empty
// box picked still counts (wrongly). A set of none shows three empty boxes and wishes for
// nothing that can be seen: the first pick ends it well, and the window never waits for ever.
TEST_F(AccessoriesMiniGameTest, EmptyBoxesCountAsPicksAndNeverKeepTheWindowOpen) {
  Start(2, {21});
  TAccessoriesMiniGameView v = Game.View();
  EXPECT_EQ(v.WishCount, 1);
  EXPECT_EQ(v.Wanted[0], 21);
  const std::vector<int> empty = Boxes(false);
  ASSERT_EQ(empty.size(), 2u);
  Pick(empty[0]);
  ASSERT_TRUE(Game.Finished());
  EXPECT_EQ(Game.Result(), arWrongChoices);

  Start(2, {});
  v = Game.View();
  for (const TAccessoryBoxView& b : v.Boxes) EXPECT_EQ(b.AccssId, 0);
  EXPECT_EQ(v.Wanted[0], 0);
  Pick(2);
  ASSERT_TRUE(Game.Finished());
  EXPECT_EQ(Game.Result(), arCorrectChoices);
  EXPECT_TRUE(Bouquet.PlacedAccss().Empty());
}

// The balloon has room for one or two wishes: whatever a damaged level pool holds, an order's
// count is drawn within 1..2 (and a flower order's clicks within 2..4).
TEST(AccessoryCountGuard, APoolDrawIsHeldToWhatTheWindowsCanPlay) {
  struct TCase {
    const char* Pool;
    int Lo, Hi;
  } cases[] = {{"0", 1, 1}, {"9", 2, 2}, {"", 1, 1}, {"x", 1, 1}, {"0399", 1, 2}, {"12", 1, 2}};
  for (const TCase& c : cases) {
    TLevelRec level;
    level.AccessoryCountPool.Assign(c.Pool);
    level.FlowerClickPool.Assign(c.Pool);
    std::vector<int> seen(10);
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      RandomSeed(seed);
      const int n = AccessoryCountFromPool(level);
      ASSERT_GE(n, c.Lo) << '"' << c.Pool << '"';
      ASSERT_LE(n, c.Hi) << '"' << c.Pool << '"';
      ++seen[static_cast<size_t>(n)];
      const int clicks = FlowerClicksFromPool(level);
      EXPECT_GE(clicks, 2);
      EXPECT_LE(clicks, 4);
    }
    if (c.Lo != c.Hi) {
      EXPECT_GT(seen[1] * seen[2], 0) << '"' << c.Pool << "\" gives both";
    }
  }
}

}  // namespace
}  // namespace karvo
