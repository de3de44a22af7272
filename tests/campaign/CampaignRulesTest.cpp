/*
 * Checks the rules that turn a player's stored progress into money totals, bar lengths, medals and
 * open levels or cities. Each test fills a progress record or level table by hand, passes it to
 * the rule and compares the result, with no game running. Medals and the rival's share are not
 * stored in the record but worked out from the best earnings and the level table, so a change to a
 * goal or factor changes what old progress is worth. Cities and levels count from 1 in the calls
 * but from 0 in the record's arrays and in the dots.
 */
#include "campaign/CampaignRules.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace karvo {
namespace {

// Every level: silver from 250, gold from 300, the rival at 0.85 of the player, bars full at 5000.
TLevelManager DefaultLevels() { return TLevelManager(); }

TEST(RivalryTotals, AddBestEarningsSalesAndTheRivalsEvenRoundedShares) {
  TLevelTable table{};
  for (auto& rec : table) rec.RivalFactor = 0.5;
  TProgressRec rec;
  // A half goes to the even neighbour, so 212.5 falls and 213.5 rises. Each share is rounded
  // before it is added: always rounding halves up would give 640 for the three instead of 639.
  rec.BestEarnings[1] = {425, 427, 426, 0, 0, 0, 0, 0, 0, 0};  // shares 212 (212.5), 214 (213.5), 213
  rec.JasmineSales[1] = 100;
  rec.RivalSales[1] = 30;
  rec.BestEarnings[0][0] = 999;  // another city's money stays there
  rec.RivalSales[2] = 999;
  EXPECT_EQ(RivalryTotals(rec, table, 2), (TRivalryTotals{425 + 427 + 426 + 100, 212 + 214 + 213 + 30}));
  EXPECT_EQ(RivalShare(425, 0.5), 212);
  EXPECT_EQ(RivalShare(427, 0.5), 214);

  // Only levels won so far count for the rival, whatever their factor.
  table[LevelRecIndex(2, 4)].RivalFactor = 3.0;
  // Level 4 has no earnings yet, so its factor of 3.0 adds nothing.
  EXPECT_EQ(RivalryTotals(rec, table, 2).Rival, 212 + 214 + 213 + 30);
  // Sums never overflow, however large the stored money.
  rec.BestEarnings[1].fill(INT32_MAX);
  // The LL makes the expected value 64 bits wide as well; ten times INT32_MAX would overflow an
  // int.
  EXPECT_EQ(RivalryTotals(rec, table, 2).Jasmine, 10LL * INT32_MAX + 100);
}

TEST(RivalryBar, ScaleComesFromLevelOneAndTheBarStopsAtFullWidth) {
  TLevelTable table{};
  table[LevelRecIndex(4, 1)].RivalryScale = 8000;
  // A different scale on level 2, to show that only level 1's record is read.
  table[LevelRecIndex(4, 2)].RivalryScale = 10;
  EXPECT_EQ(RivalryScale(table, 4), 8000);

  struct Case {
    int64_t shown;
    int32_t scale;
    int length;
  };
  // The length is shown / scale * 80, held within 0..80, with halves going to the even neighbour:
  // 1/160 gives 0.5 and so 0, 3/160 gives 1.5 and so 2. A scale of 0 fills the bar for a positive
  // amount.
  const std::array<Case, 9> cases{{{2500, 5000, 40},
                                   {5000, 5000, 80},
                                   {6000, 5000, 80},
                                   {0, 5000, 0},
                                   {-50, 5000, 0},
                                   {1, 160, 0},    // 0.5
                                   {3, 160, 2},    // 1.5
                                   {32, 5000, 1},  // 0.512
                                   {1, 0, 80}}};
  for (const auto& c : cases)
    EXPECT_EQ(RivalryBarLength(c.shown, c.scale, 80), c.length) << c.shown << "/" << c.scale;
}

TEST(TotalEarned, SumsEveryCitysBestEarningsAndPlayerSales) {
  TProgressRec rec;
  rec.BestEarnings[0][0] = 300;
  rec.BestEarnings[5][9] = 700;
  rec.JasmineSales[2] = 50;
  rec.RivalSales[2] = 10000;
  // 300 + 700 + 50; the rival's 10000 stays out.
  EXPECT_EQ(TotalEarned(rec), 1050);
}

TEST(LevelDots, LoadedProgressOpensEachWonLevelAndTheOneAfter) {
  const TLevelManager levels = DefaultLevels();
  TProgressRec rec;
  rec.BestEarnings[1][2] = 500;  // city 2, level 3 only
  const TCityDots dots = DotsOf(rec, levels, 2);
  // Level 1 is open from the start, level 3 because it was won and level 4 because it follows a
  // win. Level 2 stays locked: a win opens nothing before it.
  const std::array<bool, 10> locked{false, true, false, false, true, true, true, true, true, true};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(dots[i].Locked, locked[i]) << "level " << i + 1;
    EXPECT_EQ(dots[i].Completed, i == 2) << "level " << i + 1;
  }
  EXPECT_EQ(dots[2].Medal, levels.MedalFor(2, 3, 500));
  EXPECT_EQ(dots[2].BestEarning, 500);
  for (int city : {1, 3, 6}) {
    const TCityDots other = DotsOf(rec, levels, city);
    EXPECT_FALSE(other[0].Locked);
    EXPECT_TRUE(other[1].Locked);
    EXPECT_TRUE(NoneCompleted(other));
  }
}

TEST(LevelDots, AReplayKeepsTheBestEarningAndShowsTheDaysMedal) {
  TCityDots dots = DotsOf(TProgressRec{}, DefaultLevels(), 1);
  EXPECT_TRUE(RecordWin(dots, 1, mkGold, 400).FirstWin);
  EXPECT_FALSE(dots[1].Locked);
  const TWinResult again = RecordWin(dots, 1, mkSilver, 260);
  EXPECT_FALSE(again.FirstWin);
  EXPECT_EQ(dots[0].BestEarning, 400);
  // The dot takes the medal of the latest win even when it is the lower one, while its best
  // earning only rises.
  EXPECT_EQ(dots[0].Medal, mkSilver);

  TProgressRec rec;
  RecordLevelEarning(rec, 1, 1, 400);
  RecordLevelEarning(rec, 1, 1, 260);
  EXPECT_EQ(rec.BestEarnings[0][0], 400);
  // Reloaded, the dot shows the medal of its best day again.
  EXPECT_EQ(DotsOf(rec, DefaultLevels(), 1)[0].Medal, mkGold);
}

TEST(LevelDots, OnlyTheFirstWinOfLevelFiveRaisesTheRivalsBoutique) {
  TCityDots dots = DotsOf(TProgressRec{}, DefaultLevels(), 3);
  for (int level = 1; level <= 4; ++level)
    EXPECT_FALSE(RecordWin(dots, level, mkSilver, 260).UnlocksRivalBoutique);
  EXPECT_TRUE(RecordWin(dots, 5, mkSilver, 260).UnlocksRivalBoutique);
  EXPECT_FALSE(RecordWin(dots, 5, mkGold, 300).UnlocksRivalBoutique);
  for (int level = 6; level <= 10; ++level)
    EXPECT_FALSE(RecordWin(dots, level, mkSilver, 260).UnlocksRivalBoutique);
  EXPECT_TRUE(AllCompleted(dots));
}

TEST(LevelDots, SelectNextPlayableTakesTheHighestOpenUnwonLevel) {
  struct Case {
    int won;  // levels 1..won won, in order
    int current, selected;
  };
  // The current level differs from the expected one in the first three cases, so leaving it
  // unchanged would fail. With all ten won there is nothing to pick and level 7 stays selected.
  const std::array<Case, 4> cases{{{0, 4, 1}, {3, 1, 4}, {9, 2, 10}, {10, 7, 7}}};
  for (const auto& c : cases) {
    TCityDots dots = DotsOf(TProgressRec{}, DefaultLevels(), 1);
    for (int level = 1; level <= c.won; ++level) RecordWin(dots, level, mkSilver, 260);
    EXPECT_EQ(SelectNextPlayable(dots, c.current), c.selected) << c.won << " won";
  }
}

// City 1 with every level won at 300 (rival share 255 each) unless a case says otherwise.
TProgressRec CityOneWon() {
  TProgressRec rec;
  rec.BestEarnings[0].fill(300);
  return rec;
}

TEST(CityWon, NeedsAStillMapEveryLevelAndStrictlyMoreMoneyThanTheRival) {
  const TLevelManager levels = DefaultLevels();
  struct Case {
    const char* what;
    int32_t rivalSales;
    int32_t level10;
    TCityMapActivity map;
    bool alreadyWon, wins;
  };
  // 3000 against 2550 + sales.
  const std::vector<Case> cases{
      {"ahead, still", 0, 300, {}, false, true},
      {"one money ahead", 449, 300, {}, false, true},
      {"level", 450, 300, {}, false, false},
      {"a level not won", 0, 0, {}, false, false},
      {"bars counting", 0, 300, {false, false, false}, false, false},
      {"a boutique building", 0, 300, {true, true, false}, false, false},
      {"shoppers buying", 0, 300, {true, false, true}, false, false},
      {"won before", 0, 300, {}, true, false},
  };
  for (const auto& c : cases) {
    TProgressRec rec = CityOneWon();
    rec.RivalSales[0] = c.rivalSales;
    rec.BestEarnings[0][9] = c.level10;
    // A city already marked as won does not win again, so the win is reported once.
    rec.CityWon[0] = c.alreadyWon;
    EXPECT_EQ(CityWinsNow(rec, levels, 1, c.map), c.wins) << c.what;
  }
}

TEST(CityObjectives, RivalCountsOnlyWithBoutiquesAndLevelsMet) {
  const TLevelManager levels = DefaultLevels();
  struct Case {
    bool allLevels, slot3, slot5;
    int32_t rivalSales;
    TCityObjectives objectives;
  };
  // The expected values stand for boutiques, levels and rival, in that order. In the rows with a
  // slot closed or a level missing the player still has more money, yet the rival objective stays
  // unmet.
  const std::array<Case, 6> cases{{
      {true, true, true, 0, {true, true, true}},
      {true, true, true, 450, {true, true, false}},  // level with the rival is not ahead
      {true, true, false, 0, {false, true, false}},
      {true, false, true, 0, {false, true, false}},
      {false, true, true, 0, {true, false, false}},
      {false, false, false, 0, {false, false, false}},
  }};
  for (const auto& c : cases) {
    TProgressRec rec = CityOneWon();
    if (!c.allLevels) rec.BestEarnings[0][9] = 0;
    // The middle boutique is open in every case, so only the two outer slots decide.
    rec.BoutiqueOpen[0] = {c.slot3, true, c.slot5};
    rec.RivalSales[0] = c.rivalSales;
    EXPECT_EQ(CityObjectivesOf(rec, levels, 1), c.objectives)
        << c.allLevels << c.slot3 << c.slot5 << " rival " << c.rivalSales;
  }
  // The city is won without its boutiques.
  TProgressRec rec = CityOneWon();
  // CityOneWon opens no boutique, so this objective fails while the win below still holds.
  EXPECT_FALSE(CityObjectivesOf(rec, levels, 1).Boutiques);
  EXPECT_TRUE(CityWinsNow(rec, levels, 1, {}));
}

TEST(WorldMap, ACityOpensOnceEveryLevelBeforeItHasAMedal) {
  const TLevelManager levels = DefaultLevels();
  struct Case {
    const char* what;
    std::array<int, kCityCount> levelsWon;  // levels 1..n of each city won at 300
    int lastOpen;
  };
  // The chain breaks at the first unfinished city: with city 2 skipped, the wins in cities 3 and 4
  // open nothing, and city 2 is the last one open.
  const std::array<Case, 5> cases{{
      {"new profile", {0, 0, 0, 0, 0, 0}, 1},
      {"city 1 nearly done", {9, 0, 0, 0, 0, 0}, 1},
      {"cities 1 and 2 done", {10, 10, 0, 0, 0, 0}, 3},
      {"city 2 skipped", {10, 0, 10, 10, 0, 0}, 2},
      {"all done", {10, 10, 10, 10, 10, 10}, 6},
  }};
  for (const auto& c : cases) {
    TProgressRec rec;
    for (int city = 0; city < kCityCount; ++city)
      for (int level = 0; level < c.levelsWon[city]; ++level) rec.BestEarnings[city][level] = 300;
    const auto unlocked = UnlockedCities(MedalsOf(rec, levels));
    for (int city = 1; city <= kCityCount; ++city)
      EXPECT_EQ(unlocked[city - 1], city <= c.lastOpen) << c.what << " city " << city;
    EXPECT_EQ(LastUnlockedCity(unlocked), c.lastOpen) << c.what;
  }
  // A level whose best day fell short of its goal has no medal, so it opens nothing further.
  TProgressRec rec;
  rec.BestEarnings[0].fill(300);
  // 100 is below the silver goal of 250, so this one level keeps city 2 shut although the other
  // nine have medals.
  rec.BestEarnings[0][4] = 100;
  EXPECT_FALSE(UnlockedCities(MedalsOf(rec, levels))[1]);
}

}  // namespace
}  // namespace karvo
