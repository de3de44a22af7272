/*
 * Drives a money bar frame by frame and records the order of its goal and sync events. Added money
 * counts at once in the total, while the shown amount climbs by 7.5 per Update. Goals are judged
 * only when the shown amount catches up after an addition that asked for a resync, so the tests
 * run the updates before looking at events or medals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/LevelMoney.h"

namespace karvo {
namespace {

class LevelMoney : public ::testing::Test {
 protected:
  void SetUp() override {
    bar_.SetGoals(200, 300);
    bar_.Reset();
    bar_.OnNormalGoalReached = [this](TLevelMoney&) { events_.push_back("normal"); };
    bar_.OnExpertGoalReached = [this](TLevelMoney&) { events_.push_back("expert"); };
    bar_.OnCountingSynced = [this](TLevelMoney&) { events_.push_back("synced"); };
  }
  // Frames until the shown amount has caught up.
  int CountIn() {
    int frames = 0;
    // The cap ends the loop if the bar never catches up, as a paused one would not.
    while (bar_.ShownMoney() != bar_.Money() && frames < 10000) {
      bar_.Update();
      ++frames;
    }
    return frames;
  }
  TLevelMoney bar_;
  std::vector<std::string> events_;
};

TEST_F(LevelMoney, CountsAtItsPaceAndStopsExactlyOnTheMoney) {
  // The third step would reach 22.5 and is held at 20.
  bar_.AddMoney(20, false);
  std::vector<double> shown;
  for (int i = 0; i < 4; ++i) {
    bar_.Update();
    shown.push_back(bar_.ShownMoney());
  }
  EXPECT_EQ(shown, (std::vector<double>{7.5, 15, 20, 20}));
  EXPECT_TRUE(events_.empty());  // no resync was asked for
}

TEST_F(LevelMoney, JudgesGoalsOnlyAfterAResyncingAdditionHasBeenCountedIn) {
  // Four stars at 50 each reach the normal goal of 200 exactly, yet without a resync nothing is
  // announced.
  for (int star = 0; star < 4; ++star) bar_.AddStarMoney(false);
  CountIn();
  bar_.Update();
  EXPECT_TRUE(events_.empty());
  EXPECT_FALSE(bar_.NormalReached());

  bar_.AddStarMoney(true);  // 250
  EXPECT_FALSE(bar_.Synced());
  const int frames = CountIn();
  EXPECT_EQ(frames, 7);  // 50 at 7.5 a frame
  EXPECT_EQ(events_, (std::vector<std::string>{"normal", "synced"}));
  EXPECT_EQ(bar_.Medal(), 1);
  bar_.Update();
  EXPECT_EQ(events_.size(), 2u);  // nothing more until the next resync
}

TEST_F(LevelMoney, OnePaymentPastBothGoalsAnnouncesNormalThenExpertInOneFrame) {
  bar_.AddMoney(350, true);
  for (int i = 0; i < 46; ++i) bar_.Update();  // 46 x 7.5 = 345
  EXPECT_TRUE(events_.empty());
  // The 47th step would show 352.5, so it stops at 350 and the goals are judged in that same
  // frame.
  bar_.Update();
  EXPECT_EQ(events_, (std::vector<std::string>{"normal", "expert", "synced"}));
  EXPECT_EQ(bar_.Medal(), 2);
  EXPECT_TRUE(bar_.ExpertReached());
}

TEST_F(LevelMoney, MoneyExactlyAtTheGoalReachesIt) {
  bar_.AddMoney(200, true);
  CountIn();
  EXPECT_TRUE(bar_.NormalReached());
  EXPECT_FALSE(bar_.ExpertReached());
}

TEST_F(LevelMoney, PausedBarNeitherCountsNorJudges) {
  bar_.AddMoney(300, true);
  bar_.Paused = true;
  for (int i = 0; i < 100; ++i) bar_.Update();
  EXPECT_EQ(bar_.ShownMoney(), 0);
  EXPECT_TRUE(events_.empty());
  // Reset also drops the 300 still waiting to be counted and its pending resync.
  bar_.Reset();  // a new level unpauses
  EXPECT_FALSE(bar_.Paused);
  EXPECT_EQ(bar_.Money(), 0);
  EXPECT_TRUE(bar_.Synced());
}

}  // namespace
}  // namespace karvo
