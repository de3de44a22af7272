/*
 * Follows money through TLevelProgressBar: additions raise the total at once, while each Draw
 * moves the shown amount towards it. Goals are judged only when the shown amount has caught up
 * after an addition that asked for a resync. The callbacks write their names into one list, so the
 * tests can check their order as well as their number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelDayTestSupport.h"
#include "rules/LevelProgressBar.h"

namespace karvo {
namespace {

class ProgressBar : public ::testing::Test {
 protected:
  void SetUp() override {
    bar_.SetGoals(200, 300);
    // Reset clears the money but keeps the goals set just before it.
    bar_.Reset();
    bar_.OnNormalGoalReached = [this](TLevelProgressBar&) { events_.push_back("normal"); };
    bar_.OnExpertGoalReached = [this](TLevelProgressBar&) { events_.push_back("expert"); };
    bar_.OnCountingSynced = [this](TLevelProgressBar&) { events_.push_back("synced"); };
  }
  // Frames until the shown amount has caught up.
  int CountIn() {
    int frames = 0;
    // The loop can test for equality because the count stops exactly on the total. The cap turns a
    // bar that never arrives into a failed check, not a hang.
    while (bar_.ShownMoney() != bar_.Money() && frames < 10000) {
      bar_.Draw();
      ++frames;
    }
    return frames;
  }
  TLevelProgressBar bar_;
  std::vector<std::string> events_;
};

TEST_F(ProgressBar, CountsAtItsPaceAndStopsExactlyOnTheMoney) {
  bar_.AddMoney(20, false);
  std::vector<double> shown;
  for (int i = 0; i < 4; ++i) {
    bar_.Draw();
    shown.push_back(bar_.ShownMoney());
  }
  // The third step would reach 22.5 and is cut to 20.
  EXPECT_EQ(shown, (std::vector<double>{7.5, 15, 20, 20}));
  EXPECT_TRUE(events_.empty());  // no resync was asked for
}

TEST_F(ProgressBar, JudgesGoalsOnlyAfterAResyncingAdditionHasBeenCountedIn) {
  // Four stars of 50 make 200, already the normal goal, but without a resync nothing is announced.
  for (int star = 0; star < 4; ++star) bar_.AddStarMoney(false);
  CountIn();
  bar_.Draw();
  EXPECT_TRUE(events_.empty());
  EXPECT_FALSE(bar_.NormalReached());

  bar_.AddStarMoney(true);  // 250
  EXPECT_FALSE(bar_.Synced());
  const int frames = CountIn();
  // 200 is already shown, so only the new 50 is counted: 50 / 7.5 = 6.7, hence 7 frames.
  EXPECT_EQ(frames, 7);  // 50 at 7.5 a frame
  EXPECT_EQ(events_, (std::vector<std::string>{"normal", "synced"}));
  EXPECT_EQ(bar_.Medal(), 1);
  bar_.Draw();
  EXPECT_EQ(events_.size(), 2u);  // nothing more until the next resync
}

TEST_F(ProgressBar, OnePaymentPastBothGoalsAnnouncesNormalThenExpertInOneFrame) {
  bar_.AddMoney(350, true);
  for (int i = 0; i < 46; ++i) bar_.Draw();  // 46 x 7.5 = 345
  EXPECT_TRUE(events_.empty());
  // The 47th frame covers the last 5, and all three events fall within it.
  bar_.Draw();
  EXPECT_EQ(events_, (std::vector<std::string>{"normal", "expert", "synced"}));
  EXPECT_EQ(bar_.Medal(), 2);
  EXPECT_TRUE(bar_.ExpertReached());
}

TEST_F(ProgressBar, MoneyExactlyAtTheGoalReachesIt) {
  bar_.AddMoney(200, true);
  CountIn();
  EXPECT_TRUE(bar_.NormalReached());
  EXPECT_FALSE(bar_.ExpertReached());
}

TEST_F(ProgressBar, PausedBarNeitherCountsNorJudges) {
  bar_.AddMoney(300, true);
  bar_.Paused = true;
  for (int i = 0; i < 100; ++i) bar_.Draw();
  EXPECT_EQ(bar_.ShownMoney(), 0);
  EXPECT_TRUE(events_.empty());
  // Also drops the addition still waiting to be judged, which is why the bar counts as synced
  // again.
  bar_.Reset();  // a new level unpauses
  EXPECT_FALSE(bar_.Paused);
  EXPECT_EQ(bar_.Money(), 0);
  EXPECT_TRUE(bar_.Synced());
}

TEST_F(ProgressBar, FillsTheBarByTheNormalGoalAndNoFurther) {
  test::TRecordingSurface s;
  s.Images.AddBySize("LevelProgressBar", 143, 22);
  bar_.OmgImgList = &s.Images;
  struct TCase {
    int Money, Width;
  };
  int total = 0;
  for (TCase c : {TCase{0, 0}, TCase{100, 72}, TCase{200, 143}, TCase{290, 143}}) {
    // AddMoney takes an increase, so each case adds only the difference from the one before.
    bar_.AddMoney(c.Money - total, false);
    total = c.Money;
    CountIn();
    s.Quads.clear();
    bar_.Draw();
    // 100 of 200 fills 143 / 2 = 71.5, rounded to 72 pixels; 290 is held at the full 143.
    EXPECT_EQ(bar_.FilledWidth(), c.Width) << c.Money;
    const auto quads = s.Of("LevelProgressBar");
    if (c.Width == 0) {
      EXPECT_TRUE(quads.empty());
    } else {
      ASSERT_EQ(quads.size(), 1u);
      // The picture is cropped to the filled width, not squeezed into it.
      EXPECT_EQ(quads[0].Source, (TRect{0, 0, c.Width, 22})) << c.Money;
    }
  }
}

TEST_F(ProgressBar, ShowsTheCountedAmountAndTheNextGoalToReach) {
  test::TRecordingSurface s;
  TGlobalGameText text;
  test::AddNormalFont(s, text);
  bar_.OmgImgList = &s.Images;
  bar_.GlobGameText = &text;
  bar_.Draw();
  EXPECT_EQ(test::GlyphsDrawn(s), "$0Goal:$200");
  // The resync is needed here: the label moves on to the expert goal once the normal one has been
  // judged as reached.
  bar_.AddMoney(215, true);
  CountIn();
  s.Quads.clear();
  bar_.Draw();
  EXPECT_EQ(test::GlyphsDrawn(s), "$215Expert:$300");
}

}  // namespace
}  // namespace karvo
