// The flower window played the way a player plays it: look at what the customer thinks of,
// click the slot showing that icon.
#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <utility>

#include "AllocationCounter.h"
#include "MiniGameTestSupport.h"
#include "common/GameTime.h"
#include "common/Random.h"
#include "minigames/FlowerBouquet.h"
#include "minigames/FlowerMiniGame.h"
#include "minigames/MiniGamePortrait.h"
#include "ui/HandPointer.h"

namespace karvo {
namespace {

// Customer model of every order here. The portrait pictures carry it at the end of their names, as
// in CustBodyLarge3.
constexpr int kKind = 3;

// Connects a real game, bouquet, frame and hand pointer to a recording surface and a sound log. A
// test calls Start(), plays through ClickSlot() and Frames(), and reads the outcome from the game,
// the bouquet or the lists that the callbacks fill.
class FlowerMiniGameTest : public testing::Test {
 protected:
  void SetUp() override {
    test::AddMiniGamePictures(Stage.Images, kKind);
    auto& set = (*Table)[0];
    // Numbers count from 1 and icon frames from 0, so leaf 5 appears as frame 4 of
    // ClickIcons_Leaf. Start() overwrites the first two steps.
    set.Steps = {{{ikFlower, 3}, {ikLeaf, 5}, {ikOrnament, 2}, {ikFlower, 7}}};
    // One part in each build group, so every click's share of the bouquet can be seen.
    for (int g = 1; g <= 4; ++g)
      set.Parts[static_cast<size_t>(g - 1)] =
          test::Part(pkFlower, static_cast<uint8_t>(g), 100 * g, 300, static_cast<uint8_t>(g));
    set.Vases[0] = test::Vase(1, 500, 300);
    Stage.Images.AddBySize("Vase01", 120, 160);
    Bouquet.OmgImgList = &Stage.Images;
    Frame.SetImages(&Stage.Images);
    Game.OmgImgList = &Stage.Images;
    Game.Bouquet = &Bouquet;
    Game.Frame = &Frame;
    Game.HandPointer = &Hand;
    Game.OnCorrectSlotClick = [this](int step) { Steps.push_back(step); };
    Game.OnStartHiding = [this] { ++Hidings; };
    // The window state is copied inside the callback, so a test can check how far the lift had
    // come at the moment of the hand-back.
    Game.OnDelayedCompleted = [this](TMiniGameServiceResult r) {
      Results.push_back(r);
      ClosedState = Game.Window();
    };
    RandomSeed(11);
  }

  // Opens a new order for set 1. The steps are written before the catalogue is handed over, and
  // the defaults put the usual flower and leaf back after a test that changed them. Sounds of the
  // opening are thrown away, so the log begins with the player's first move.
  void Start(int clicks, TFlowerStepRec a = {ikFlower, 3}, TFlowerStepRec b = {ikLeaf, 5}) {
    (*Table)[0].Steps[0] = a;
    (*Table)[0].Steps[1] = b;
    Bouquet.SetCatalogue(*Table);
    TFlowerOrder order;
    order.FlowerSetIdx = 1;
    order.ClickCount = clicks;
    order.ModelKindIdx = kKind;
    order.VaseId = 1;
    Game.StartOrder(order);
    Sounds.Take();
  }

  static std::pair<int, int> Centre(const TRect& r) {
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }

  // The slot (0-based, as on screen) showing this icon, -1 when none does.
  int SlotShowing(std::string_view name, int frame, int skip = -1) const {
    // Slots that are showing no icon are passed over. `skip` leaves out one slot already found,
    // which is how a second slot with the same icon can be reached.
    const TFlowerMiniGameView v = Game.View();
    for (int i = 0; i < v.SlotCount; ++i) {
      const TFlowerSlotView& s = v.Slots[static_cast<size_t>(i)];
      if (i != skip && s.IconShown && s.IconName == name && s.IconFrame == frame) return i;
    }
    return -1;
  }
  // Finds the slot by comparing pictures, as a player would. Ask before the order is complete:
  // with no matching slot the result is -1, which ClickSlot() cannot take as an index.
  int WantedSlot() const {
    const TFlowerMiniGameView v = Game.View();
    return SlotShowing(v.RequestIconName, v.RequestIconFrame);
  }
  // Moves the pointer there before pressing, so the hover sound precedes the sound of the click
  // itself.
  void ClickSlot(int slot, TMouseButton button = TMouseButton::mbLeft) {
    const auto [x, y] = Centre(Game.View().Slots[static_cast<size_t>(slot)].HitBox);
    Game.MouseMoveAt(x, y);
    Game.MouseDownAt(x, y, button);
  }
  // The animations advance by Draw calls, so n frames are n steps of every motion.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Game.Draw();
  }
  // Works because SetUp() puts the part of group g at index g - 1. It reads the target opacity,
  // which changes on the click, so no frames have to pass first.
  int32_t GroupTarget(int group) const {
    return Bouquet.SelectedSet().Parts[static_cast<size_t>(group - 1)].TargetAlpha;
  }
  // Counts the visible quads with this picture since the list was last cleared.
  int Drawn(const std::string& name) const {
    int n = 0;
    for (const auto& q : Stage.Quads) n += q.Name == name && !q.Skipped;
    return n;
  }

  test::TRecordingSurface Stage;
  test::TSoundLog Sounds;
  std::unique_ptr<TFlowerSetTable> Table = test::FreshCatalogue();
  TFlowerBouquet Bouquet;
  TMiniGameFrame Frame;
  THandPointer Hand;
  // Declared after the surface, bouquet, frame and hand it points to, and therefore destroyed
  // before them.
  TFlowerMiniGame Game;
  std::vector<int> Steps;
  int Hidings = 0;
  std::vector<TMiniGameServiceResult> Results;
  TMiniGameWindowMotion ClosedState;
};

TEST_F(FlowerMiniGameTest, OnlyTheFirstClickCountPlacesAreUsedInShuffledOrder) {
  // Places P1 to P4 in the order they come into use. The topmost one, at y 157, is the last and
  // takes part with four clicks only.
  const std::pair<int, int> places[4] = {{696, 279}, {696, 401}, {696, 522}, {696, 157}};
  for (int clicks : {2, 3, 4}) {
    std::set<std::vector<int>> orders;
    // Forty seeds give the shuffle ample chance to show more than one order, even with two clicks,
    // where just two orders exist.
    for (int seed = 1; seed <= 40; ++seed) {
      RandomSeed(static_cast<uint64_t>(seed));
      Start(clicks);
      std::vector<int> order;
      for (int k = 1; k <= 4; ++k) {
        const auto& s = Game.Slot(k);
        // Slots beyond the click count are parked at kNoPos and take no part in the comparison of
        // places.
        if (k > clicks) {
          EXPECT_EQ(s.X, kNoPos) << clicks << " clicks, slot " << k;
          continue;
        }
        // Slot k holds step k's icon, in its box.
        EXPECT_EQ(s.IconKind, Game.StepIcon(k).IconKind);
        EXPECT_EQ(s.IconX, s.X + 15);
        EXPECT_EQ(s.IconY, s.Y + 14);
        // Turns the slot's position back into a place number, 0 for P1. A position outside the
        // list ends the test.
        const auto it = std::find(std::begin(places), std::end(places), std::pair{s.X, s.Y});
        ASSERT_NE(it, std::end(places));
        order.push_back(static_cast<int>(it - std::begin(places)));
      }
      std::vector<int> sorted = order;
      std::sort(sorted.begin(), sorted.end());
      std::vector<int> expected(static_cast<size_t>(clicks));
      std::iota(expected.begin(), expected.end(), 0);
      // Sorting removes the shuffle. With three clicks an order such as 2, 0, 1 becomes 0, 1, 2,
      // so a place that is missing, doubled or beyond P3 would show.
      EXPECT_EQ(sorted, expected) << clicks << " clicks use P1..P" << clicks << " once each";
      orders.insert(order);
    }
    EXPECT_GT(orders.size(), 1u) << clicks << " clicks: the places are shuffled";
    Stage.Quads.clear();
    Frames(1);
    EXPECT_EQ(Drawn("FlowerSlot"), clicks);
    EXPECT_EQ(Game.View().SlotCount, clicks);
  }
}

TEST_F(FlowerMiniGameTest, FrameIsLayeredAndTheWindowDropsButNotItsHitBoxes) {
  Start(3);
  Frames(2);
  Stage.Quads.clear();
  Frames(1);  // 135 pixels above its place
  // The names in order of first appearance. Several slots share one picture, and repeats would
  // blur the layer order.
  std::vector<std::string> firsts;
  for (const std::string& name : Stage.Names())
    if (std::find(firsts.begin(), firsts.end(), name) == firsts.end()) firsts.push_back(name);
  const std::vector<std::string> layers = {"MiniGameWindow_Flower", "StarEffect", "CustBodyLarge3",
                                           "FlowerThoughtBalloon",  "Vase01",     "FlowerSlot"};
  // Keeps just the pictures under test, so other quads drawn between these layers do not matter.
  std::vector<std::string> seen;
  for (const std::string& name : firsts)
    if (std::find(layers.begin(), layers.end(), name) != layers.end()) seen.push_back(name);
  EXPECT_EQ(seen, layers);

  // The window starts 300 pixels up and falls 55 a frame, so after three frames 300 - 165 = 135
  // remain.
  const int offset = 300 - 3 * 55;
  // Adding 0.5 undoes the half pixel by which an unscaled quad starts early.
  EXPECT_FLOAT_EQ(Stage.Last("MiniGameWindow_Flower")->Corners[0].Y + 0.5f,
                  static_cast<float>(Game.Top - offset));
  EXPECT_FLOAT_EQ(Stage.Last("FlowerThoughtBalloon")->Corners[0].Y + 0.5f,
                  static_cast<float>(Game.Top + 51 - offset));
  const auto& first = Game.Slot(1);
  // All the slots share one picture, so each such quad is tried until one lies at the height of
  // slot 1.
  bool slotAtOffset = false;
  for (const auto& q : Stage.Quads)
    slotAtOffset |= q.Name == "FlowerSlot" && q.Corners[0].Y + 0.5f == static_cast<float>(first.Y - offset);
  EXPECT_TRUE(slotAtOffset);
  // The hit boxes do not move with the window: clicks count from the first frame on.
  EXPECT_EQ(Game.View().Slots[0].HitBox.Top, first.Y);
}

// Only the window picture, the bouquet and the sparkles follow the window's opacity; the customer,
// her balloon and the slots are drawn at their own alpha while the window fades in and out.
TEST_F(FlowerMiniGameTest, PortraitBalloonAndSlotsDoNotFadeWithTheWindow) {
  // The alphas of the visible quads of `name` in the last frame.
  auto alphas = [this](std::string_view name) {
    // A set is enough here: quads of one picture with the same opacity collapse into one entry,
    // and a deviating one adds a second.
    std::set<int> seen;
    for (const auto& q : Stage.Quads)
      if (q.Name == name && !q.Skipped) seen.insert(q.Alpha);
    return seen;
  };
  // Draws a single frame into an empty list and returns the opacity expected of the window. The
  // ratio is read after drawing, when it is the one the frame used.
  auto frame = [&] {
    Stage.Quads.clear();
    Frames(1);
    return test::ShownAlpha(RoundHalfEven(255 * Game.Window().Ratio));
  };
  const std::set<int> opaque = {test::ShownAlpha(255)};

  Start(3);
  const std::string wanted(Game.View().RequestIconName);
  Frames(2);  // the balloon is still above the screen
  // In these frames the window is still 135, 80 and 25 pixels above its place. On the sixth it
  // lands fully opaque, and the two kinds of opacity could no longer be told apart.
  for (int drop = 3; drop <= 5; ++drop) {
    const int windowAlpha = frame();
    SCOPED_TRACE("drop frame " + std::to_string(drop));
    ASSERT_LT(Game.Window().Ratio, 1.0);
    EXPECT_EQ(alphas("MiniGameWindow_Flower"), std::set<int>{windowAlpha});
    EXPECT_EQ(alphas("Vase01"), std::set<int>{windowAlpha});
    for (const char* name : {"CustBodyLarge3", "CustHandsLargeA3", "FlowerSlot"})
      EXPECT_EQ(alphas(name), opaque) << name;
    // The balloon has a fixed opacity of its own, 190, whatever the window's ratio.
    EXPECT_EQ(alphas("FlowerThoughtBalloon"), std::set<int>{test::ShownAlpha(190)});
    // The wished icon in the balloon, and the same picture in its slot.
    EXPECT_EQ(alphas(wanted), (std::set<int>{test::ShownAlpha(190), test::ShownAlpha(255)}));
  }

  for (int i = 0; i < 3; ++i) ClickSlot(WantedSlot());
  ASSERT_TRUE(Game.Completed());
  while (Hidings == 0) Frames(1);
  // The lift lasts six frames. The first three lie well inside it, with the ratio strictly between
  // 0 and 1.
  for (int lift = 1; lift <= 3; ++lift) {
    const int windowAlpha = frame();
    SCOPED_TRACE("lift frame " + std::to_string(lift));
    ASSERT_GT(Game.Window().Ratio, 0.0);
    ASSERT_LT(Game.Window().Ratio, 1.0);
    EXPECT_EQ(alphas("MiniGameWindow_Flower"), std::set<int>{windowAlpha});
    for (const char* name : {"CustBodyLarge3", "CustHeadLarge3", "CustHandsLargeB3", "FlowerSlot"})
      EXPECT_EQ(alphas(name), opaque) << name;
  }
}

// Three moves inside one box make one sound, and leaving and coming back makes another.
TEST_F(FlowerMiniGameTest, HoverClicksOnceOnEnteringAndAsksForTheHand) {
  Start(3);
  const TRect box = Game.View().Slots[0].HitBox;
  Hand.Reset();
  Game.MouseMoveAt(box.Left, box.Top);  // the edges belong to the box
  EXPECT_TRUE(Hand.Wanted());
  Game.MouseMoveAt(box.Left + 10, box.Top + 10);
  // The right and bottom edges count as inside as well, and one pixel further is outside.
  Game.MouseMoveAt(box.Right, box.Bottom);
  EXPECT_EQ(Sounds.Take(), std::vector<std::string>{"click"});
  EXPECT_DOUBLE_EQ(Game.Slot(1).TargetScale, Game.HighlightedIconSize);

  // The request for the hand comes from a move over a slot, so it is reset first to show that a
  // move outside does not renew it.
  Hand.Reset();
  Game.MouseMoveAt(box.Right + 1, box.Bottom);
  EXPECT_FALSE(Hand.Wanted());
  EXPECT_FALSE(Game.Slot(1).Highlighted);
  EXPECT_DOUBLE_EQ(Game.Slot(1).TargetScale, 1.0);
  Game.MouseMoveAt(box.Right, box.Bottom);
  EXPECT_EQ(Sounds.Take(), std::vector<std::string>{"click"});
}

TEST_F(FlowerMiniGameTest, RightClickRevealsItsBuildGroupsAndWrongClickOnlyPops) {
  Start(4);
  for (int g = 1; g <= 4; ++g) ASSERT_EQ(GroupTarget(g), 0) << "the bouquet starts empty";

  // A wrong icon: its sound and a pop, nothing else.
  const int wrong = SlotShowing("ClickIcons_Leaf", 4);
  ASSERT_GE(wrong, 0);
  // The leaf belongs to step 2 while the customer still wants the flower of step 1, so this click
  // is wrong although the icon is part of the order.
  ClickSlot(wrong);
  EXPECT_EQ(Sounds.Take(), (std::vector<std::string>{"click", "wrongchoice"}));
  EXPECT_EQ(Game.CurrentStep(), 1);
  EXPECT_TRUE(Steps.empty());
  for (int g = 1; g <= 4; ++g) EXPECT_EQ(GroupTarget(g), 0);
  // Finds the number of the clicked slot by its icon. The order holds a single leaf, so the match
  // is unambiguous.
  int slotK = 0;
  for (int k = 1; k <= 4; ++k)
    if (Game.Slot(k).IconKind == ikLeaf) slotK = k;
  std::vector<double> ratios;
  for (int i = 0; i < 6; ++i) {
    Frames(1);
    ratios.push_back(Game.Slot(slotK).Pop.Ratio());
  }
  // The pop grows by 0.08 in each of two frames, then shrinks by 0.055 in the third, and has
  // settled at exactly 1 by the sixth.
  EXPECT_NEAR(ratios[0], 1.08, 1e-9);
  EXPECT_NEAR(ratios[1], 1.16, 1e-9);
  EXPECT_NEAR(ratios[2], 1.105, 1e-9);
  EXPECT_DOUBLE_EQ(ratios[5], 1.0);

  // Neither the right button nor a click beside the slots does anything.
  const int right = WantedSlot();
  // The slot is the wanted one, so the mouse button alone can be the reason that the step does not
  // advance.
  ClickSlot(right, TMouseButton::mbRight);
  Game.MouseDownAt(10, 10, TMouseButton::mbLeft);
  EXPECT_EQ(Game.CurrentStep(), 1);

  // With four clicks each one reveals one group, and earlier groups stay: after click 2, groups 1
  // and 2 have the target 255 and groups 3 and 4 still 0.
  for (int step = 1; step <= 4; ++step) {
    ClickSlot(WantedSlot());
    for (int g = 1; g <= 4; ++g) EXPECT_EQ(GroupTarget(g), g <= step ? 255 : 0) << "after click " << step;
  }
  EXPECT_EQ(Steps, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(Sounds.CountOf("flowercut"), 4);
}

// Two clicks split the four groups into 1 and 2, then 3 and 4. Groups 2 and 3 lie on either side
// of that split, so they show where the first half ends.
TEST_F(FlowerMiniGameTest, TwoClicksRevealTheWholeBouquetInTwoHalves) {
  Start(2);
  ClickSlot(WantedSlot());
  EXPECT_EQ(GroupTarget(2), 255);
  EXPECT_EQ(GroupTarget(3), 0);
  ClickSlot(WantedSlot());
  EXPECT_EQ(GroupTarget(4), 255);
  EXPECT_TRUE(Game.Completed());
}

TEST_F(FlowerMiniGameTest, UsedSlotStillLightsUpButTakesNoClickAndTheIconFliesIntoTheBouquet) {
  Start(3);
  const int first = WantedSlot();
  // The place is remembered because the slot will be pointed at again once it is used up.
  const auto [x, y] = Centre(Game.View().Slots[static_cast<size_t>(first)].HitBox);
  ClickSlot(first);
  // Looks up the number of the slot by its Used flag, which the correct click has just set.
  int used = 0;
  for (int k = 1; k <= 3; ++k)
    if (Game.Slot(k).Used) used = k;
  ASSERT_NE(used, 0);
  Sounds.Take();
  Game.MouseMoveAt(x + 1, y);  // still over it: it stays lit, no second "click"
  EXPECT_TRUE(Sounds.Take().empty());
  EXPECT_TRUE(Game.Slot(used).Highlighted);

  // Pointed at again: the hover of any slot, but its click does nothing.
  Game.MouseMoveAt(10, 10);
  EXPECT_FALSE(Game.Slot(used).Highlighted);
  Hand.Reset();
  // This includes moving back in, which explains the single "click". Neither "flowercut" nor
  // "wrongchoice" follows, so the press itself was ignored.
  ClickSlot(first);
  EXPECT_EQ(Sounds.Take(), std::vector<std::string>{"click"});
  EXPECT_TRUE(Hand.Wanted());
  EXPECT_TRUE(Game.Slot(used).Highlighted);
  EXPECT_DOUBLE_EQ(Game.Slot(used).TargetScale, Game.HighlightedIconSize);
  EXPECT_EQ(Game.CurrentStep(), 2);
  EXPECT_EQ(Steps, std::vector<int>{1});

  // A reference, so the values below are those after the flight.
  const auto& s = Game.Slot(used);
  // Thirty frames are enough for the icon to arrive at its target in the window and fade out
  // completely.
  Frames(30);
  EXPECT_EQ(s.IconX, Game.Left + 265);
  EXPECT_EQ(s.IconY, Game.Top + 400);
  EXPECT_EQ(s.Alpha, 0);
}

TEST_F(FlowerMiniGameTest, SameIconOnTwoStepsCountsInEitherSlot) {
  Start(2, {ikFlower, 3}, {ikFlower, 3});
  // Both steps want flower 3, shown as frame 2. The first search returns one of the two slots and
  // the next skips it to find the other. Either slot must satisfy either step, because the player
  // cannot tell them apart.
  const int second = SlotShowing("ClickIcons_Flower", 2);
  const int first = SlotShowing("ClickIcons_Flower", 2, second);
  ASSERT_GE(first, 0);
  ClickSlot(second);
  ClickSlot(first);
  EXPECT_TRUE(Game.Completed());
}

TEST_F(FlowerMiniGameTest, CompletionCheersAndThenIgnoresInput) {
  Start(3);
  for (int i = 0; i < 3; ++i) ClickSlot(WantedSlot());
  ASSERT_TRUE(Game.Completed());
  const auto played = Sounds.Take();
  EXPECT_EQ(std::count(played.begin(), played.end(), "minigameperfect"), 1);
  // The cheer's name varies in the middle, so it is recognised by its beginning and end, and there
  // must be exactly one.
  EXPECT_EQ(std::count_if(
                played.begin(), played.end(),
                [](const std::string& id) { return id.rfind("custfemale", 0) == 0 && id.ends_with("hihi"); }),
            1);
  // The step stays at the last one, 3, after completion and does not run on to 4.
  EXPECT_EQ(Game.CurrentStep(), 3);
  EXPECT_FALSE(Game.View().AcceptsClicks);
  EXPECT_FALSE(Game.View().RequestShown);

  // Any further move or click changes nothing and sounds nothing.
  for (int k = 0; k < 3; ++k) {
    const auto [x, y] = Centre(Game.View().Slots[static_cast<size_t>(k)].HitBox);
    Game.MouseMoveAt(x, y);
    Game.MouseDownAt(x, y, TMouseButton::mbLeft);
  }
  EXPECT_TRUE(Sounds.Take().empty());
  EXPECT_TRUE(Frame.Effects.Happy());
  EXPECT_TRUE(Frame.Hearts.Emitting());

  // No balloon any more, and she raises both arms 20 pixels higher.
  Stage.Quads.clear();
  // The drop takes six frames, so after seven the window is at rest and its offset no longer
  // enters the positions below.
  Frames(7);  // the window has dropped
  Stage.Quads.clear();
  Frames(1);
  EXPECT_EQ(Drawn("FlowerThoughtBalloon"), 0);
  EXPECT_EQ(Drawn("CustHandsLargeA3"), 0);
  EXPECT_EQ(Drawn("CustHandsLargeB3"), 2);
  const auto* body = Stage.Last("CustBodyLarge3");
  ASSERT_NE(body, nullptr);
  const TPortraitLayout l = PortraitLayoutOf(kKind);
  // Body.Y is measured from 51 pixels below the window's top, and the cheering customer stands 20
  // pixels higher than that.
  EXPECT_FLOAT_EQ(body->Corners[0].Y + 0.5f, static_cast<float>(Game.Top + 51 + l.Body.Y - 20));
}

TEST_F(FlowerMiniGameTest, HandBackComesOnceAndOnlyAfterTheLiftHasEnded) {
  Start(2);
  int frame = 0;
  // Five frames cover 275 of the 300 pixels and the sixth covers the rest, without overshooting
  // the zero that ends this loop.
  while (Game.Window().Offset > 0) {
    Frames(1);
    ++frame;
  }
  EXPECT_EQ(frame, 6) << "300 pixels at 55 a frame";
  EXPECT_DOUBLE_EQ(Game.Window().Ratio, 1.0);

  ClickSlot(WantedSlot());
  ClickSlot(WantedSlot());
  Sounds.Take();
  int framesToLift = 0;
  // The limit of 200 turns a window that does not close into a failed expectation instead of an
  // endless loop.
  while (Hidings == 0 && framesToLift < 200) {
    Frames(1);
    ++framesToLift;
  }
  // The wait is 1650 counted down by 30 a frame, which makes 55 frames between the last click and
  // the start of the lift.
  EXPECT_EQ(framesToLift, 1650 / 30);
  EXPECT_EQ(Sounds.CountOf("popupdisappear"), 1);
  // Hiding has begun, but the result is held back until the window is gone.
  EXPECT_TRUE(Results.empty());

  int framesToGone = 0;
  while (Results.empty() && framesToGone < 200) {
    EXPECT_FALSE(Game.Closed());
    Frames(1);
    ++framesToGone;
  }
  ASSERT_EQ(Results.size(), 1u);
  EXPECT_EQ(Results[0], srGood);
  // Taken in the callback: the window was fully up and fully transparent when the customer was
  // handed back.
  EXPECT_EQ(ClosedState.Offset, 300);
  EXPECT_EQ(ClosedState.Ratio, 0.0);
  EXPECT_EQ(framesToGone, 6);

  // A scene that draws the closed window once more must not hand her back twice.
  Frames(5);
  EXPECT_EQ(Results.size(), 1u);
  EXPECT_EQ(Hidings, 1);
}

// Counts below 2 become 2 and those above 4 become 4. The bouquet has to receive the clamped count
// as well, because for 1 or 5 clicks GroupsOfStep() reveals no group at all.
TEST_F(FlowerMiniGameTest, ClickCountOutsideTheSlotsIsClamped) {
  for (auto [asked, used] : {std::pair{0, 2}, {1, 2}, {9, 4}}) {
    Start(asked);
    EXPECT_EQ(Game.View().SlotCount, used) << asked;
    EXPECT_EQ(Bouquet.ClickCount, used) << asked;
  }
}

TEST_F(FlowerMiniGameTest, FramesAndPointerMovesAllocateNothing) {
  Stage.Screen.OnQuadSubmitted = nullptr;  // the recorder itself allocates
  SetSoundPlayer(nullptr);
  Game.OnCorrectSlotClick = nullptr;  // the test's own records allocate
  Game.OnDelayedCompleted = nullptr;
  // Plays one whole order. The pointer sweeps over the slots, and the clicks at frames 0, 20, 40
  // and 60 fulfil the four steps. The 55 frames of waiting and six of lifting then fit within the
  // 140.
  auto play = [&] {
    for (int i = 0; i < 140; ++i) {
      Game.MouseMoveAt(700 + i % 100, 160 + 3 * i);
      // Checked for completion first, because no icon is wanted afterwards and WantedSlot() would
      // have nothing to find.
      if (i % 20 == 0 && !Game.Completed()) ClickSlot(WantedSlot());
      Game.Draw();
      Stage.Screen.EndFrame();
      Stage.Screen.BeginFrame();
    }
  };
  Start(4);
  play();  // the screen's batch buffers grow to the busiest frame once
  // The second order is opened before counting begins, so what is measured is frames, moves and
  // clicks, not the start of an order.
  Start(4);
  test::TAllocationCount count;
  play();
  // Confirms that the counted run went through to the closed window, with cheer and lift included.
  EXPECT_TRUE(Game.Closed());
  EXPECT_EQ(count.Allocations(), 0);
}

}  // namespace
}  // namespace karvo
