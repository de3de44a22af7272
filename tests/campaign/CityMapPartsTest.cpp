// The city map's own parts: the level dots, the rivalry bars and the season over the map.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "RecordingSurface.h"
#include "campaign/LeafPaths.h"
#include "campaign/LevelDots.h"
#include "campaign/RivalryBars.h"
#include "campaign/SeasonEffect.h"
#include "common/Random.h"

namespace karvo {
namespace {

// Every level of the default table: silver from 250, gold from 300, rival at 0.85, full at 5000.
struct DotsFixture : ::testing::Test {
  // The unlock handler only counts its calls, so a test can tell one unlocking from several.
  void SetUp() override {
    dots.CreateDots();
    dots.OnUnlockRivalBoutique = [this] { ++rivalUnlocks; };
  }
  // Wins the selected level with this day's medal and money, then selects the next playable.
  bool Win(int level, TMedalKind medal, int money) {
    // RecordWin takes no level number: it writes to the selected dot, so Select has to come first.
    dots.Select(level);
    const bool first = dots.RecordWin(medal, money);
    // The dots and the progress record are separate stores. The earning is written to the record
    // here as well, because LoadFromBestEarnings later rebuilds the dots from it.
    RecordLevelEarning(rec, dots.CityIdx(), level, money);
    return first;
  }
  TLevelManager levels;
  TLevelDots dots;
  TProgressRec rec;
  int rivalUnlocks = 0;
};

// A dot keeps two things that can disagree: the medal of the latest win and the best money so far.
// After 320 (gold from 300) and then 260 (silver from 250), the medal drops to silver while the
// best stays 320. Loading works the medal out from the best earning, so 320 gives gold again.
TEST_F(DotsFixture, AWeakerReplayShowsItsOwnMedalUntilTheProfileIsLoadedAgain) {
  EXPECT_TRUE(Win(1, mkGold, 320));
  EXPECT_FALSE(Win(1, mkSilver, 260));
  const TLevelDot& dot = dots.Dots()[0];
  EXPECT_EQ(dot.Medal, mkSilver);
  EXPECT_EQ(dot.BestEarning, 320);
  EXPECT_EQ(rec.BestEarnings[0][0], 320);
  // Dots() counts from 0 and Box() from 1, so Dots()[1] and Box(2) are the same level.
  EXPECT_FALSE(dots.Dots()[1].Locked);
  EXPECT_TRUE(dots.Box(2).Enabled());
  EXPECT_FALSE(dots.Box(3).Enabled());

  dots.LoadFromBestEarnings(rec, levels);
  EXPECT_EQ(dots.Dots()[0].Medal, mkGold);
  EXPECT_EQ(dots.CopyMedals()[0][0], mkGold);
}

// RecordWin returns true only for a level's first win, and the rival's unlocking follows that same
// condition. Replaying level 5 for a better medal, 400 instead of 250, must not fire the handler
// again.
TEST_F(DotsFixture, OnlyTheFirstWinOfLevelFiveOpensTheRivalsBoutique) {
  for (int level = 1; level <= 4; ++level) Win(level, mkSilver, 250);
  EXPECT_EQ(rivalUnlocks, 0);
  EXPECT_TRUE(Win(5, mkSilver, 250));
  EXPECT_EQ(rivalUnlocks, 1);
  EXPECT_FALSE(Win(5, mkGold, 400));
  EXPECT_EQ(rivalUnlocks, 1);
}

TEST_F(DotsFixture, TheNextPlayableLevelIsSelectedAndItsBoxAloneIsChecked) {
  Win(1, mkSilver, 250);
  Win(2, mkSilver, 250);
  // Going back to a level already won gives SelectNextPlayable something to do: 1 and 2 are won,
  // so it has to land on 3, the first open level without a win.
  dots.Select(1);
  dots.SelectNextPlayable();
  EXPECT_EQ(dots.SelDotIdx(), 3);
  for (int level = 1; level <= 10; ++level) EXPECT_EQ(dots.Box(level).Checked, level == 3) << level;
  // Everything won: the selection stays where the player left it.
  for (int level = 3; level <= 10; ++level) Win(level, mkSilver, 250);
  dots.Select(4);
  dots.SelectNextPlayable();
  EXPECT_EQ(dots.SelDotIdx(), 4);
  EXPECT_TRUE(dots.AllCompleted());
  // A level won without its dot being open (started directly) is open from then on.
  dots.SetCity(3);
  // The win opens level 6 itself and the one after it. Nothing is filled in backwards, so level 5
  // stays locked.
  Win(6, mkSilver, 250);
  EXPECT_TRUE(dots.Box(6).Enabled());
  EXPECT_TRUE(dots.Box(7).Enabled());
  EXPECT_FALSE(dots.Box(5).Enabled());
  // Another city starts at its first level, which is all it has open.
  dots.SetCity(2);
  EXPECT_EQ(dots.SelDotIdx(), 1);
  EXPECT_TRUE(dots.NoneCompleted());
  EXPECT_FALSE(dots.Box(2).Enabled());
}

TEST_F(DotsFixture, AClickOnAnOpenDotSelectsItAndALockedOneDoesNothing) {
  Win(1, mkSilver, 250);
  dots.Draw();  // places the boxes
  // Level n's dot starts at DotsLeft + (n - 1) * DotsGap; 20 pixels in from its left and top is
  // inside the box.
  const int y = dots.DotsTop + 20;
  dots.MouseMove(dots.DotsLeft + 20, y);
  dots.MouseDown(TMouseButton::mbLeft);
  EXPECT_EQ(dots.SelDotIdx(), 1);
  dots.MouseMove(dots.DotsLeft + 2 * dots.DotsGap + 20, y);  // level 3, locked
  dots.MouseDown(TMouseButton::mbLeft);
  EXPECT_EQ(dots.SelDotIdx(), 1);
  dots.MouseMove(dots.DotsLeft + dots.DotsGap + 43, y);  // just past level 2's hit rectangle
  dots.MouseDown(TMouseButton::mbLeft);
  EXPECT_EQ(dots.SelDotIdx(), 1);
  // The edge is tested from both sides: 43 pixels from the dot's left misses and leaves level 1
  // selected, 42 still hits and selects level 2.
  dots.MouseMove(dots.DotsLeft + dots.DotsGap + 42, y);
  dots.MouseDown(TMouseButton::mbLeft);
  EXPECT_EQ(dots.SelDotIdx(), 2);
  EXPECT_TRUE(dots.Box(2).Checked);
  EXPECT_FALSE(dots.Box(1).Checked);
}

TEST_F(DotsFixture, EachDotShowsThePictureOfItsMedal) {
  test::TRecordingSurface surface;
  for (const char* name : {"LevelDot", "LevelDotSilver", "LevelDotGold"})
    surface.Images.AddBySize(name, 220, 45, 5);
  dots.OmgImgList = &surface.Images;
  // The dots are created a second time because SetUp created them before there was an image list.
  // The wins come after this call.
  dots.CreateDots();
  Win(1, mkGold, 300);
  Win(2, mkSilver, 250);
  dots.Draw();
  const std::vector<std::string> names = surface.Names();
  // One quad for each dot, in level order. Level 3 is open but has no win yet, so it shows the
  // plain picture.
  ASSERT_EQ(names.size(), 10u);
  EXPECT_EQ(names[0], "LevelDotGold");
  EXPECT_EQ(names[1], "LevelDotSilver");
  EXPECT_EQ(names[2], "LevelDot");
}

// The bars read the record and the level table through pointers. Both are declared before the
// bars, so they are destroyed after them. Tests write to the record directly and then call SetCity
// to have the totals taken from it.
struct BarsFixture : ::testing::Test {
  void SetUp() override {
    bars.Progress = &rec;
    bars.Levels = &levels.Table();
  }
  TLevelManager levels;
  TProgressRec rec;
  TRivalryBars bars;
};

TEST_F(BarsFixture, ShownMoneyCountsByOnePerFrameToTheTotalsAndTellsWhenSynced) {
  rec.BestEarnings[0][0] = 400;  // the rival's share: 340
  // SetCity puts the shown sums straight at the totals, without counting up: 400 for the player
  // and 400 * 0.85 = 340 for the rival.
  bars.SetCity(1);
  EXPECT_TRUE(bars.IsSynced());
  EXPECT_EQ(bars.JasmineShown, 400);
  EXPECT_EQ(bars.RivalShown, 340);

  std::vector<int64_t> updates;
  int jasmineSynced = 0, rivalSynced = 0;
  bars.OnMoneyCountingUpdate = [&](TRivalBarKind bar, int64_t shown) {
    if (bar == rbJasmine) updates.push_back(shown);
  };
  bars.OnMoneyCountingSynced = [&](TRivalBarKind bar) { ++(bar == rbJasmine ? jasmineSynced : rivalSynced); };
  bars.RecordLevelEarning(2, 3);
  bars.AddSales(rbRival, -2);
  EXPECT_EQ(rec.BestEarnings[0][1], 3);
  EXPECT_EQ(rec.RivalSales[0], -2);
  EXPECT_EQ(bars.JasmineTotal, 403);
  EXPECT_EQ(bars.RivalTotal, 340 + 3 - 2);  // round(2.55) = 3

  // The player's bar goes 401, 402, 403 and then stays, so it is in step on frames 3 and 4. The
  // synced handler fires on every frame in step, not just on arrival, which makes 2 calls here and
  // 4 for the rival.
  for (int frame = 0; frame < 4; ++frame) bars.Draw();
  EXPECT_EQ(updates, (std::vector<int64_t>{401, 402, 403, 403}));
  EXPECT_EQ(jasmineSynced, 2);
  EXPECT_EQ(rivalSynced, 4);  // 341 at once: shown and total agree from the first frame
  EXPECT_TRUE(bars.IsSynced());
}

TEST_F(BarsFixture, ABarBeyondItsScaleIsDrawnAtFullWidth) {
  test::TRecordingSurface surface;
  surface.Images.AddBySize("RivalryBarGreen", 150, 20);
  surface.Images.AddBySize("RivalryBarGlass", 150, 20);
  bars.OmgImgList = &surface.Images;
  bars.BindPictures();
  rec.BestEarnings[0].fill(1000);  // 10000 against a scale of 5000; the rival's 8500
  rec.RivalSales[0] = -6000;       // the rival at 2500: half
  bars.SetCity(1);
  bars.Draw();
  const std::vector<test::TDrawnQuad> green = surface.Of("RivalryBarGreen");
  ASSERT_EQ(green.size(), 2u);
  // Width is the total's share of the scale: 2500 / 5000 of 150 pixels is 75. The player's 10000 /
  // 5000 would give 300, more than the picture has, so it is cut to 150.
  EXPECT_EQ(green[0].Source.Width(), 75);   // the rival's, drawn first
  EXPECT_EQ(green[1].Source.Width(), 150);  // the player's, held to the picture
  EXPECT_EQ(green[1].Pos(), (TPoint{bars.JulBarLeft, bars.JulBarTop}));
  EXPECT_EQ(surface.Of("RivalryBarGlass").size(), 2u);
}

// The season changes at levels 4, 6 and 8. Spring and summer share number 1, so the four seasons
// give only three different numbers.
TEST(SeasonEffect, TheLevelChoosesTheSeasonAndItsBackground) {
  const std::array<TSeasonType, 10> seasons{ssSpring, ssSpring, ssSpring, ssSummer, ssSummer,
                                            ssAutumn, ssAutumn, ssWinter, ssWinter, ssWinter};
  const std::array<int, 10> numbers{1, 1, 1, 1, 1, 2, 2, 3, 3, 3};
  for (int level = 1; level <= 10; ++level) {
    EXPECT_EQ(SeasonOfLevel(level), seasons[static_cast<size_t>(level - 1)]) << level;
    EXPECT_EQ(SeasonNumber(SeasonOfLevel(level)), numbers[static_cast<size_t>(level - 1)]) << level;
  }
}

TEST(SeasonEffect, AResetMapStartsFullOfLeavesOrSnowAndLeavesFollowTheirPaths) {
  // A fixed seed makes the random filling the same on each run.
  RandomSeed(11);
  TLeavesRec paths{};
  for (int p = 0; p < TSeasonEffect::kLeafPathsUsed; ++p)
    for (int i = 0; i < 300; ++i)
      paths.Paths[static_cast<size_t>(p)][static_cast<size_t>(i)] = {100 + i, 50 + p};
  TLeafPaths leaves;
  leaves.SetRec(paths);
  TSeasonEffect season;
  season.Leaves = &leaves;
  // Reset fills both leaves and flakes, whatever season is drawn later; SeasonType is set only
  // after the counts are checked.
  season.Reset();
  EXPECT_GT(season.LeafCount(), 0);
  EXPECT_GT(season.FlakeCount(), 5);

  test::TRecordingSurface surface;
  surface.Images.AddBySize("Season_Leaf", 84, 28, 3);
  season.OmgImgList = &surface.Images;
  season.SeasonType = ssAutumn;
  season.Draw();
  const std::vector<test::TDrawnQuad> drawn = surface.Of("Season_Leaf");
  ASSERT_FALSE(drawn.empty());
  for (const test::TDrawnQuad& q : drawn) EXPECT_TRUE(q.Smooth);
  // This one never gets a path table, so even 300 autumn frames must not produce a leaf.
  TSeasonEffect empty;
  empty.Reset();
  empty.SeasonType = ssAutumn;
  for (int i = 0; i < 300; ++i) empty.Draw();
  EXPECT_EQ(empty.LeafCount(), 0) << "no paths, no leaves";
}

}  // namespace
}  // namespace karvo
