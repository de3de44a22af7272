/*
 * Plays whole days on a short clock and checks how they are titled, opened, judged and handed on.
 * The tests step the clock and the money bar, and the day reacts to both and asks the fixture who
 * is still on the floor. A verdict needs the end of the day, a floor without customers still to be
 * served, and money that is fully counted. Its comment must finish before the result or the replay
 * question follows. Callbacks record what the day asks for, so the tests can check both what
 * happened and what did not.
 */
#include "rules/LevelEnd.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LevelDayTestSupport.h"
#include "rules/LevelDay.h"

namespace karvo {
namespace {

// The holiday depends on city and day together: day 5 is Mother's Day in city 1, Christmas in city
// 2 and a plain day in city 6.
TEST(DayTitle, NamesTheDayAndItsHoliday) {
  const std::vector<std::pair<std::pair<int, int>, std::string>> cases = {
      {{1, 5}, "DAY #5: MOTHER'S DAY!"},
      {{4, 7}, "DAY #7: MOTHER'S DAY!"},
      {{1, 10}, "DAY #10: VALENTINE'S DAY!"},
      {{3, 7}, "DAY #7: VALENTINE'S DAY!"},
      {{6, 4}, "DAY #4: VALENTINE'S DAY!"},
      {{4, 1}, "DAY #1: EASTER!"},
      {{5, 7}, "DAY #7: EASTER!"},
      {{3, 1}, "DAY #1: THANKSGIVING!"},
      {{5, 1}, "DAY #1: THANKSGIVING!"},
      {{2, 5}, "DAY #5: CHRISTMAS!"},
      {{6, 7}, "DAY #7: CHRISTMAS!"},
      {{2, 8}, "DAY #8: NEW YEAR!"},
      {{6, 10}, "DAY #10: NEW YEAR!"},
      {{1, 1}, "DAY #1"},
      {{2, 10}, "DAY #10"},
      {{6, 5}, "DAY #5"},
  };
  for (const auto& [where, title] : cases) EXPECT_EQ(DayTitle(where.first, where.second), title);
}

// A day on a 3-second clock with goals 200 / 300 and a floor described by a headcount.
class LevelDayFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    day_.Clock = &clock_;
    day_.ProgressBar = &bar_;
    // The clock and the bar are in place before this call. Afterwards the tests step only those
    // two, and the day learns of the time running out and of counted money through them.
    day_.Attach();
    day_.OnShowComment = [this](TDayComment kind, std::string_view text) {
      comments_.emplace_back(kind, std::string(text));
    };
    // Answers with the value at the moment of asking, so a test must change the floor before the
    // event that makes the day judge it.
    day_.OnFloorHeadcountQuestion = [this] { return floor_; };
    day_.OnStartArrivals = [this] { arrivals_ = true; };
    day_.OnStopArrivals = [this] { arrivals_ = false; };
    day_.OnDisableFloor = [this] { ++disabled_; };
    day_.OnLevelWon = [this](int tokens) { wonTokens_.push_back(tokens); };
    day_.OnShowResult = [this](int money, int medal) { result_ = {money, medal}; };
    day_.OnReplayQuestion = [this] { ++replayQuestions_; };
    day_.OnResetCustomers = [this] { floor_ = {}; };
    TLevelRec rec;
    rec.NormalGoal = 200;
    rec.ExpertGoal = 300;
    // In seconds, while the clock counts milliseconds: 3 becomes 3000, which is 100 frames.
    rec.DayLength = 3;
    day_.PrepareLevel(1, 7, rec);
  }
  void StartAndGo() {
    day_.StartDay();
    day_.CommentFinished(TDayComment::DayTitle);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock_.Update();
      bar_.Update();
    }
  }
  // Needs a started clock; on a waiting one this loop would not end.
  void RunOutTheClock() {
    while (!clock_.TimeUp()) Frames(1);
  }
  // A payment of that many stars, the last one resyncing, then frames until it is counted in.
  void Pay(int stars) {
    // A star is worth 50, so 4 stars make 200. The 60 frames also take 1800 ms from a running 3000
    // ms day, so a second payment would run past its end.
    for (int i = 1; i <= stars; ++i) bar_.AddStarMoney(i == stars);
    Frames(60);
  }
  // Needs at least one recorded comment, as back() on an empty vector is undefined.
  TDayComment LastComment() const { return comments_.back().first; }

  test::TRulesSounds sounds_;
  TDayClock clock_;
  TLevelMoney bar_;
  TLevelDay day_;
  // In order: customers on the floor, how many of them are leaving angrily, and whether money is
  // still flying to the bar.
  TFloorHeadcount floor_;
  std::vector<std::pair<TDayComment, std::string>> comments_;
  bool arrivals_ = false;
  int disabled_ = 0;
  std::vector<int> wonTokens_;
  // Stays at -1 until a result is shown, which tells "not shown" from a result of 0 money.
  std::pair<int, int> result_{-1, -1};
  int replayQuestions_ = 0;
};

TEST_F(LevelDayFlow, TheDayOpensWithItsTitleAndGoStartsTheClockAndTheArrivals) {
  day_.StartDay();
  EXPECT_EQ(sounds_.Take(), (std::vector<std::string>{"levelstart"}));
  ASSERT_EQ(comments_.size(), 1u);
  EXPECT_EQ(comments_[0], std::make_pair(TDayComment::DayTitle, std::string("DAY #7")));
  Frames(5);
  EXPECT_EQ(clock_.Elapsed(), 0);  // the clock waits for "GO!"
  EXPECT_FALSE(arrivals_);

  day_.CommentFinished(TDayComment::DayTitle);
  EXPECT_EQ(comments_.back(), std::make_pair(TDayComment::Go, std::string("GO!")));
  EXPECT_TRUE(arrivals_);
  EXPECT_EQ(day_.Phase(), dpRunning);
  Frames(1);
  EXPECT_EQ(clock_.Elapsed(), 30);
}

TEST_F(LevelDayFlow, TimeUpStopsArrivalsButACustomerStillWaitingKeepsTheDayOpen) {
  StartAndGo();
  floor_ = {1, 0, false};  // one customer waiting at a station
  RunOutTheClock();
  EXPECT_FALSE(arrivals_);
  EXPECT_EQ(sounds_.CountOf("clocktimeup"), 1);
  EXPECT_EQ(day_.Outcome(), loNone);

  // Her payment brings the money over the goal; she is still on the stage when it syncs.
  Pay(5);
  EXPECT_TRUE(bar_.NormalReached());
  EXPECT_EQ(day_.Outcome(), loNone);
  floor_ = {};  // she leaves the stage
  // The bar finished counting while she was still there, so her leaving needs a check of its own
  // to bring the verdict.
  day_.CheckLevelEnd();
  EXPECT_EQ(day_.Outcome(), loWon);
  EXPECT_EQ(disabled_, 1);
}

TEST_F(LevelDayFlow, AnAngryLastLeaverWithMoneyExactlyAtTheGoalWins) {
  StartAndGo();
  Pay(4);  // 200, exactly the normal goal
  // The only customer left is an angry leaver, who does not hold the day open. Reaching the goal
  // exactly is enough to win.
  floor_ = {1, 1, false};
  RunOutTheClock();
  EXPECT_EQ(day_.Outcome(), loWon);
  EXPECT_EQ(comments_.back(), std::make_pair(TDayComment::LevelClear, std::string("LEVEL COMPLETE!")));
  EXPECT_EQ(wonTokens_, (std::vector<int>{22}));  // city 1, level 7, normal goal
  EXPECT_EQ(day_.BonusTokens(), 22);
  EXPECT_EQ(sounds_.CountOf("jasminehihi"), 1);
  EXPECT_EQ(sounds_.CountOf("levelcomplete"), 1);

  day_.CommentFinished(TDayComment::LevelClear);
  // The second number is the medal: 1 for the normal goal, 2 for the expert goal, as the cheat
  // test shows.
  EXPECT_EQ(result_, std::make_pair(200, 1));
  EXPECT_EQ(day_.Phase(), dpHandedOn);
}

TEST_F(LevelDayFlow, MoneyStillOnItsWayIsCountedBeforeTheDayIsJudged) {
  StartAndGo();
  Pay(3);
  // Nobody is left on the floor, yet the 150 so far would lose the day; the flag holds the verdict
  // back until the two stars worth 100 arrive.
  floor_ = {0, 0, true};  // the last customer has left, her stars are flying to the bar
  RunOutTheClock();
  EXPECT_EQ(day_.Outcome(), loNone);
  floor_ = {};
  bar_.AddStarMoney(false);
  bar_.AddStarMoney(true);  // 250
  Frames(1);
  day_.CheckLevelEnd();  // someone else leaves the stage while the bar still counts
  EXPECT_EQ(day_.Outcome(), loNone);
  // No check is called here: the bar finishing its count is what brings the verdict.
  Frames(20);
  EXPECT_EQ(day_.Outcome(), loWon);
}

TEST_F(LevelDayFlow, ShortOfTheGoalTheDayIsLostAndAsksToReplay) {
  StartAndGo();
  Pay(3);
  RunOutTheClock();
  EXPECT_EQ(day_.Outcome(), loLost);
  EXPECT_EQ(comments_.back(), std::make_pair(TDayComment::LevelLost, std::string("YOU LOST")));
  EXPECT_EQ(sounds_.CountOf("levelloss"), 1);
  EXPECT_EQ(sounds_.CountOf("jasmineough"), 1);
  EXPECT_TRUE(wonTokens_.empty());
  // The question waits for the "YOU LOST" comment to finish and must not appear together with it.
  EXPECT_EQ(replayQuestions_, 0);
  day_.CommentFinished(TDayComment::LevelLost);
  EXPECT_EQ(replayQuestions_, 1);
  EXPECT_EQ(result_.first, -1);
}

TEST_F(LevelDayFlow, TheDayIsJudgedOnceWhateverChecksFollow) {
  StartAndGo();
  Pay(4);
  RunOutTheClock();
  ASSERT_EQ(day_.Outcome(), loWon);
  const size_t comments = comments_.size();
  day_.CheckLevelEnd();  // a customer lost after the verdict
  // Brings the money to 400, past the expert goal of 300, after the day has already been won.
  Pay(4);                // stars still arriving: the expert goal is reached but not announced
  EXPECT_TRUE(bar_.ExpertReached());
  EXPECT_EQ(disabled_, 1);
  EXPECT_EQ(wonTokens_.size(), 1u);
  EXPECT_EQ(comments_.size(), comments);
  EXPECT_EQ(LastComment(), TDayComment::LevelClear);
}

TEST_F(LevelDayFlow, BothGoalsInOnePaymentAreAnnouncedInOrderWithinOneFrame) {
  StartAndGo();
  comments_.clear();
  bar_.AddMoney(300, true);
  // The bar counts 7.5 a frame and passes the normal goal of 200 on frame 27, but goals are
  // announced only when the count is complete, on frame 40.
  for (int i = 0; i < 39; ++i) Frames(1);  // 292.5
  EXPECT_TRUE(comments_.empty());
  Frames(1);
  ASSERT_EQ(comments_.size(), 2u);
  EXPECT_EQ(comments_[0], std::make_pair(TDayComment::NormalGoal, std::string("NORMAL GOAL REACHED!")));
  EXPECT_EQ(comments_[1], std::make_pair(TDayComment::ExpertGoal, std::string("EXPERT GOAL REACHED!")));
  auto played = sounds_.Take();
  // Only the last two sounds matter, since the start of the day has already played its own.
  EXPECT_EQ(std::vector<std::string>(played.end() - 2, played.end()),
            (std::vector<std::string>{"normalgoal", "expertgoal"}));
  EXPECT_EQ(day_.Outcome(), loNone);  // the day goes on until the clock runs out
}

TEST_F(LevelDayFlow, TheCheatEndsTheDayWonWithTheExpertGoalOnlyInCheatModeOnARunningFloor) {
  StartAndGo();
  // Four customers still to be served would keep an ordinary day open; a forced end does not wait
  // for them.
  floor_ = {4, 0, false};
  EXPECT_FALSE(day_.CheatEndLevel(false));  // cheat mode off
  day_.CheatMode = true;
  EXPECT_FALSE(day_.CheatEndLevel(true));  // floor paused
  EXPECT_FALSE(day_.LevelForcedEnd());

  EXPECT_TRUE(day_.CheatEndLevel(false));
  EXPECT_TRUE(day_.LevelForcedEnd());
  EXPECT_EQ(bar_.Money(), 315);  // 300 x 1.05
  // A second cheat is refused, so the money is not raised again.
  EXPECT_FALSE(day_.CheatEndLevel(false));
  EXPECT_EQ(bar_.Money(), 315);
  EXPECT_EQ(day_.Outcome(), loNone);  // judged once the bar has counted it in

  Frames(60);
  EXPECT_EQ(day_.Outcome(), loWon);
  // Only 60 of the 100 frames have passed, so it was the cheat and not the clock that ended the
  // day.
  EXPECT_FALSE(clock_.TimeUp());
  EXPECT_EQ(wonTokens_, (std::vector<int>{31}));
  day_.CommentFinished(TDayComment::LevelClear);
  EXPECT_EQ(result_, std::make_pair(315, 2));
}

TEST_F(LevelDayFlow, PreparingTheNextLevelClearsTheVerdictTheClockAndTheBar) {
  StartAndGo();
  // 250 lies between the two goals, so the day ends won and leaves a verdict, tokens and money to
  // be cleared.
  Pay(5);
  RunOutTheClock();
  ASSERT_EQ(day_.Outcome(), loWon);
  TLevelRec rec;
  rec.NormalGoal = 400;
  rec.ExpertGoal = 500;
  rec.DayLength = 90;
  day_.PrepareLevel(2, 5, rec);
  EXPECT_EQ(day_.Outcome(), loNone);
  EXPECT_EQ(day_.Phase(), dpIdle);
  EXPECT_EQ(day_.BonusTokens(), 0);
  EXPECT_EQ(clock_.Time, 90000);
  EXPECT_FALSE(clock_.TimeUp());
  EXPECT_EQ(bar_.Money(), 0);
  EXPECT_EQ(bar_.NormalGoal(), 400);
  EXPECT_EQ(bar_.ExpertGoal(), 500);
  comments_.clear();
  day_.StartDay();
  EXPECT_EQ(comments_.back().second, "DAY #5: CHRISTMAS!");
}

// Checks the bare rule without a day around it. A forced end ignores the customers, while an end
// by the clock needs every active one to be leaving angrily: 2 of 2 is over, 1 of 2 is not. Even a
// forced end waits for the bar to finish counting.
TEST(LevelEndCheck, OverWhenForcedOrWhenClosedAndOnlyAngryLeaversRemain) {
  struct TCase {
    bool Forced, TimeUp;
    TFloorHeadcount Floor;
    bool Synced, Over;
  };
  const TCase cases[] = {
      {false, false, {0, 0, false}, true, false},  // the day goes on
      {false, true, {0, 0, false}, true, true},
      {false, true, {2, 2, false}, true, true},   // only angry leavers
      {false, true, {2, 1, false}, true, false},  // one still being served
      {true, false, {3, 0, false}, true, true},
      {true, true, {0, 0, false}, false, false},  // counting
      {false, true, {0, 0, true}, true, false},   // stars in flight
  };
  for (const TCase& c : cases)
    EXPECT_EQ(IsLevelOver(c.Forced, c.TimeUp, c.Floor, c.Synced), c.Over)
        << c.Forced << c.TimeUp << c.Floor.Active << c.Floor.LeavingAngrily << c.Synced
        << c.Floor.MoneyInFlight;
}

}  // namespace
}  // namespace karvo
