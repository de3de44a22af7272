// The pieces every mini-game window shares: the large portrait, the circling hearts, the "+1"
// heart, the star ring and its burst, and the customer's happy voice.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "MiniGameTestSupport.h"
#include "common/Random.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGamePortrait.h"

namespace karvo {
namespace {

// Runs the shared mini-game pieces against a recording surface and a sound log, without a screen
// or audio device. Pictures are registered by size first, then a piece is started and drawn frame
// by frame, and the recorded quads, state and sound ids are compared with fixed expectations.
// Placed condenses the recorded quads into name, frame and rounded top-left corner, so a whole
// drawing can be compared as one list, order included. Time passes only through the draw and
// update calls, so delays are counted in frames, at 30 ms each.
struct TPlaced {
  std::string Name;
  int Frame, X, Y;
  bool operator==(const TPlaced&) const = default;
};
// Lets a failed comparison print readable entries such as CustBodyLarge2#0@(113,129).
std::ostream& operator<<(std::ostream& os, const TPlaced& p) {
  return os << p.Name << "#" << p.Frame << "@(" << p.X << "," << p.Y << ")";
}

// Keeps the order of drawing, so a comparison also checks which picture lies over which.
std::vector<TPlaced> Placed(const test::TRecordingSurface& stage) {
  std::vector<TPlaced> out;
  for (const auto& q : stage.Quads) {
    const TImageListItem* item = stage.Images.Find(q.Name);
    // The frame is the column alone: a source starting at 120 in tiles 120 wide is frame 1. A
    // picture that was never registered gives -1, which matches no expected entry.
    const int frame = item != nullptr ? q.Source.Left / item->TileWidth : -1;
    // Adding a half before the cast rounds to the nearest pixel for positions from zero up, so
    // 462.16 becomes 462.
    out.push_back(
        {q.Name, frame, static_cast<int>(q.Corners[0].X + 0.5f), static_cast<int>(q.Corners[0].Y + 0.5f)});
  }
  return out;
}

// Head and hands are placed from the body, not from the customer's own position. The body lands at
// 100 + 13 = 113 and 200 - 21 - 50 = 129, the head then at 113 + 19 = 132 and 129 + 78 = 207. A
// calm face has no head entry at all; head frame 0 is unhappy and frame 1 happy.
TEST(MiniGamePortrait, PartsByExpressionAndCheer) {
  // Kind 2 at (100, 200) in a window 50 pixels above its place: body (13, -21), head (19, 78),
  // resting hands (-10, 209) and (110, 207), raised hands (-60, 62) and (92, 61).
  struct TCase {
    int Expression;
    bool Cheering;
    std::vector<TPlaced> Expected;
  };
  const TCase cases[] = {
      {peCalm,
       false,
       {{"CustBodyLarge2", 0, 113, 129},
        {"CustHandsLargeA2", 0, 103, 338},
        {"CustHandsLargeA2", 1, 223, 336}}},
      {peUnhappy,
       false,
       {{"CustBodyLarge2", 0, 113, 129},
        {"CustHeadLarge2", 0, 132, 207},
        {"CustHandsLargeA2", 0, 103, 338},
        {"CustHandsLargeA2", 1, 223, 336}}},
      {peHappy,
       false,
       {{"CustBodyLarge2", 0, 113, 129},
        {"CustHeadLarge2", 1, 132, 207},
        {"CustHandsLargeA2", 0, 103, 338},
        {"CustHandsLargeA2", 1, 223, 336}}},
      // Cheering forces the happy face, lifts her 20 pixels and raises her arms.
      {peCalm,
       true,
       {{"CustBodyLarge2", 0, 113, 109},
        {"CustHeadLarge2", 1, 132, 187},
        {"CustHandsLargeB2", 0, 53, 171},
        {"CustHandsLargeB2", 1, 205, 170}}},
  };
  for (const TCase& c : cases) {
    test::TRecordingSurface stage;
    test::AddMiniGamePictures(stage.Images, 2);
    // The 50 is the window's lift, taken off every y but no x.
    DrawCustomerPortrait(&stage.Images, 2, 100, 200, 255, c.Expression, c.Cheering, 50);
    EXPECT_EQ(Placed(stage), c.Expected) << "expression " << c.Expression << ", cheering " << c.Cheering;
  }
  // A kind without a row has every offset at zero.
  const TPortraitLayout none = PortraitLayoutOf(18);
  EXPECT_EQ(std::tie(none.Body.X, none.Head.Y, none.HandsB2.X), std::make_tuple(0, 0, 0));
}

TEST(MiniGameCirclingHearts, EightHeartsOneEveryIntervalThenFade) {
  test::TRecordingSurface stage;
  test::AddMiniGamePictures(stage.Images, 1);
  TCirclingHearts hearts;
  hearts.OmgImgList = &stage.Images;
  hearts.Start(true);
  std::vector<int> liveByFrame;
  // Sixty frames outlast the whole show: the eighth heart appears on the 16th draw and has faded
  // well before the last.
  for (int f = 0; f < 60; ++f) {
    hearts.Draw();
    liveByFrame.push_back(hearts.LiveCount());
  }
  // One heart every 60 ms, two frames apart; the first one 26 frames before it has faded.
  EXPECT_EQ(liveByFrame[0], 0);
  EXPECT_EQ(liveByFrame[1], 1);
  // Index 15 is the 16th draw: with a heart on every second draw, 16 / 2 = 8 are live, and the
  // first has not yet faded.
  EXPECT_EQ(liveByFrame[15], 8);
  EXPECT_FALSE(hearts.Emitting());
  EXPECT_EQ(liveByFrame[59], 0);
  const auto placed = Placed(stage);
  ASSERT_FALSE(placed.empty());
  EXPECT_EQ(placed[0], (TPlaced{"CirclingHeart", 0, 462, 170}));  // (372, 104) x 1.28 + (-14, 37)
  for (const auto& p : placed) EXPECT_EQ(p.Frame, 0) << "a happy heart stays whole";
}

TEST(MiniGameCirclingHearts, UnhappyHeartsBreakApartAndSoundWrong) {
  // The log must exist before Start, which plays the sound at once.
  test::TSoundLog sounds;
  test::TRecordingSurface stage;
  test::AddMiniGamePictures(stage.Images, 1);
  TCirclingHearts hearts;
  hearts.OmgImgList = &stage.Images;
  hearts.Start(false);
  EXPECT_EQ(sounds.Take(), std::vector<std::string>{"wrongchoice"});
  for (int f = 0; f < 12; ++f) hearts.Draw();
  // The first heart, at (462, 170), is the one whose centre stays at (486, 192) as it grows.
  std::vector<int> frames;
  // Growth moves a heart's corners but not its centre, so the centre picks the first heart out of
  // the others: 462 + 48 / 2 = 486 and 170 + 44 / 2 = 192. The sheet has four columns and two
  // rows, so a source at (144, 44) is frame 3 + 4 = 7. Twelve draws give eleven entries because
  // the first draw shows no heart.
  for (const auto& q : stage.Quads)
    if (std::abs(q.CenterX() - 486) < 1 && std::abs(q.CenterY() - 192) < 1)
      frames.push_back(q.Source.Left / 48 + 4 * (q.Source.Top / 44));
  // Frames 1..7, then the picture's last frame stands in for the eighth.
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7}));
}

TEST(MiniGameBigHeart, WaitsThenStampsOnceWithAShineAndFades) {
  test::TSoundLog sounds;
  test::TRecordingSurface stage;
  test::AddMiniGamePictures(stage.Images, 1);
  TMiniGameBigHeart heart;
  heart.OmgImgList = &stage.Images;
  heart.StartDelayed(450);
  // Each of these keeps -1 until its event first happens, then holds that frame's number.
  int firstDrawn = -1, stampedAt = -1, gone = -1;
  bool shineSeen = false;
  for (int f = 1; f <= 80; ++f) {
    // The heart counts as drawn once a call adds quads, which separates waiting from showing.
    const size_t before = stage.Quads.size();
    heart.Draw(1.0);
    if (firstDrawn < 0 && stage.Quads.size() > before) {
      firstDrawn = f;
      EXPECT_DOUBLE_EQ(heart.Scale(), 2.0);
      EXPECT_EQ(heart.Alpha(), 120);
    }
    if (stampedAt < 0 && sounds.CountOf("bigheartstamped") > 0) stampedAt = f;
    shineSeen = shineSeen || heart.ShineVisible();
    // Visibility is only judged after the first drawing, so the waiting time cannot be mistaken
    // for the end.
    if (firstDrawn > 0 && gone < 0 && !heart.Visible()) gone = f;
  }
  EXPECT_EQ(firstDrawn, 15);  // 450 ms
  EXPECT_EQ(stampedAt, firstDrawn + 7);
  EXPECT_EQ(sounds.CountOf("bigheartstamped"), 1);
  EXPECT_TRUE(shineSeen);
  ASSERT_GT(gone, stampedAt);
  // One more call after the fade must add no quad.
  const size_t drawnWhenGone = stage.Quads.size();
  heart.Draw(1.0);
  EXPECT_EQ(stage.Quads.size(), drawnWhenGone);
}

TEST(MiniGameEffects, RingIsFullOnResetAndTheBurstNeedsAHappyWin) {
  test::TRecordingSurface stage;
  test::AddMiniGamePictures(stage.Images, 1);
  // A fixed seed makes the star count the same on every run.
  RandomSeed(5);
  TMiniGameEffects fx;
  fx.OmgImgList = &stage.Images;
  fx.Reset();
  fx.SetEmitter(442, 371);
  const int calm = fx.ActiveCount();
  EXPECT_GT(calm, 50);
  EXPECT_LE(calm, TMiniGameEffects::kParticleCount);

  // A happy mood without the second flag must not start the burst, however many frames pass, while
  // the stars are still drawn.
  fx.SetMood(true, false);
  for (int f = 0; f < 60; ++f) {
    fx.Update(1.0);
    fx.DrawBlast();
  }
  EXPECT_FALSE(fx.BlastRunning());
  EXPECT_EQ(stage.Last("MiniGameBlast"), nullptr);
  EXPECT_NE(stage.Last("StarEffect"), nullptr);

  fx.SetMood(true, true);
  // Dropping the earlier star quads leaves only the burst's three layers to count.
  stage.Quads.clear();
  fx.DrawBlast();
  ASSERT_EQ(stage.Quads.size(), 3u);
  // Blue, green, blue (the screen scales 255 to 254).
  const auto& blue = stage.Quads[0].Corners[0];
  const auto& green = stage.Quads[1].Corners[0];
  EXPECT_EQ(std::tie(blue.R, blue.G, blue.B), std::make_tuple(0, 0, 254));
  EXPECT_EQ(std::tie(green.R, green.G, green.B), std::make_tuple(0, 254, 0));
  double biggest = 0;
  // Starts at 1 for the burst frame drawn above. The limit of 200 ends the loop if the burst never
  // stops, and the check after it then fails.
  int frames = 1;
  while (fx.BlastRunning() && frames < 200) {
    fx.DrawBlast();
    biggest = std::max(biggest, fx.BlastSize());
    ++frames;
  }
  EXPECT_FALSE(fx.BlastRunning()) << "the burst fades out";
  EXPECT_DOUBLE_EQ(biggest, TMiniGameEffects::kBlastMaxSize);
}

TEST(MiniGameFrame, HappyVoiceUsesEveryVoiceOfTheGender) {
  test::TSoundLog sounds;
  RandomSeed(3);
  // With at most seven voices to choose from, 200 draws for each gender leave practically no
  // chance of missing one.
  for (int i = 0; i < 200; ++i) {
    PlayHappyCustomerVoice(true);
    PlayHappyCustomerVoice(false);
  }
  const auto played = sounds.Take();
  // The set folds repeats together, so equality demands each of the 5 + 7 = 12 ids and rejects any
  // other.
  const std::set<std::string> ids(played.begin(), played.end());
  std::set<std::string> expected;
  for (int n = 1; n <= 5; ++n) expected.insert("custmale" + std::to_string(n) + "hihi");
  for (int n = 1; n <= 7; ++n) expected.insert("custfemale" + std::to_string(n) + "hihi");
  EXPECT_EQ(ids, expected);
}

}  // namespace
}  // namespace karvo
