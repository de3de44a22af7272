/*
 * Follows the route from choosing a level to its day title, through the shop, the floor's
 * preparation and the introduction of a new customer kind. Each callback appends a word to one
 * shared list, so the tests compare the order of the steps as well as their presence. The day's
 * title comment lands in the same list and marks the end of the route. The tests play the other
 * screens' part by reporting that the shop was left or the introduction closed.
 */
#include "rules/LevelStart.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LevelDayTestSupport.h"

namespace karvo {
namespace {

class LevelStartRoute : public ::testing::Test {
 protected:
  void SetUp() override {
    day_.Clock = &clock_;
    day_.ProgressBar = &bar_;
    day_.OnShowComment = [this](TDayComment, std::string_view text) { steps_.push_back(std::string(text)); };
    start_.Levels = &levels_;
    start_.Day = &day_;
    start_.OnOpenShop = [this] { steps_.push_back("shop"); };
    start_.OnPrepareFloor = [this] { steps_.push_back("prepare"); };
    start_.OnShowNewModelInfo = [this](uint8_t kind) {
      steps_.push_back("new model " + std::to_string(kind));
    };
    start_.OnEnterMainGame = [this] { steps_.push_back("floor"); };
  }
  // Edits a copy of the current table and sets it back, so changes from earlier calls stay. The
  // goal of 420 is a marker that shows later whether this record reached the bar.
  void SetNewModel(int city, int level, uint8_t kind) {
    TLevelTable table = levels_.Table();
    table[LevelRecIndex(city, level)].NewModelKind = kind;
    table[LevelRecIndex(city, level)].NormalGoal = 420;
    levels_.SetTable(table);
  }
  // Empties the list as it returns it, so each comparison sees only the steps since the last one.
  std::vector<std::string> Take() { return std::exchange(steps_, {}); }

  // Declared first, so it is built before the objects under test and destroyed after them.
  test::TRulesSounds sounds_;
  TLevelManager levels_;
  TDayClock clock_;
  TLevelMoney bar_;
  TLevelDay day_;
  TLevelStart start_;
  std::vector<std::string> steps_;
};

// Without an introduction the floor is entered first and prepared afterwards, the reverse of the
// order with a new customer kind.
TEST_F(LevelStartRoute, TheFirstDayOfTheCampaignSkipsTheShop) {
  start_.Begin(1, 1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"floor", "prepare", "DAY #1"}));
  EXPECT_TRUE(levels_.LevelPrepared);
  EXPECT_EQ(day_.Phase(), dpDayTitle);
}

TEST_F(LevelStartRoute, OtherDaysGoThroughTheShopAndPrepareTheFloorOnEnteringIt) {
  start_.Begin(2, 5);
  EXPECT_EQ(Take(), (std::vector<std::string>{"shop"}));
  EXPECT_FALSE(levels_.LevelPrepared);
  start_.ShopLeft();
  EXPECT_EQ(Take(), (std::vector<std::string>{"floor", "prepare", "DAY #5: CHRISTMAS!"}));
  EXPECT_EQ(levels_.CityIdx, 2);
}

TEST_F(LevelStartRoute, ANewCustomerKindIsIntroducedOverTheAlreadyPreparedFloor) {
  SetNewModel(3, 4, 6);
  start_.Begin(3, 4);
  start_.ShopLeft();
  EXPECT_EQ(Take(), (std::vector<std::string>{"shop", "prepare", "new model 6"}));
  EXPECT_EQ(bar_.NormalGoal(), 420);  // the day was prepared with the level's own record
  start_.NewModelInfoClosed();
  EXPECT_EQ(Take(), (std::vector<std::string>{"floor", "DAY #4"}));  // prepared once only

  // The first day still skips the shop, but a new kind is introduced there too.
  SetNewModel(1, 1, 2);
  start_.Begin(1, 1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"prepare", "new model 2"}));
}

TEST_F(LevelStartRoute, AReplayIntroducesTheKindAgainAndAStepNotThereYetIsPassedStraightOn) {
  SetNewModel(2, 3, 4);
  for (int play = 0; play < 2; ++play) {
    start_.Begin(2, 3);
    start_.ShopLeft();
    EXPECT_EQ(Take(), (std::vector<std::string>{"shop", "prepare", "new model 4"})) << "play " << play;
    start_.NewModelInfoClosed();
    EXPECT_EQ(Take(), (std::vector<std::string>{"floor", "DAY #3"}));
  }

  // With no handlers the route cannot wait for an answer: a single Begin runs through to the
  // title, and the floor is prepared on entering it, as on a day without a new kind.
  start_.OnOpenShop = nullptr;
  start_.OnShowNewModelInfo = nullptr;
  SetNewModel(2, 4, 5);
  start_.Begin(2, 4);
  EXPECT_EQ(Take(), (std::vector<std::string>{"floor", "prepare", "DAY #4"}));
}

// The first start leaves the level marked as prepared, so the second must clear that mark or
// "prepare" would be missing here.
TEST_F(LevelStartRoute, ReplayingALevelPreparesItAgain) {
  start_.Begin(1, 1);
  Take();
  start_.Begin(1, 1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"floor", "prepare", "DAY #1"}));
}

}  // namespace
}  // namespace karvo
