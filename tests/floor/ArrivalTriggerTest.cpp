#include <gtest/gtest.h>

#include <vector>

#include "floor/EntryTrigger.h"

namespace karvo {
namespace {

// A trigger on the level's schedule whose scene answers from a script of free-place answers
// (true when the scripted answers run out), recording the frame of every firing.
struct TriggerRun {
  explicit TriggerRun(int interval, std::vector<bool> answers = {}) : Answers(std::move(answers)) {
    T.Interval = interval;
    T.Reset();
    T.OnTrigger = [this](TEntryTrigger&, bool& free) {
      Fired.push_back(Frame);
      free = Next < Answers.size() ? Answers[Next++] : true;
    };
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      ++Frame;
      T.Update();
    }
  }
  TEntryTrigger T;
  std::vector<bool> Answers;
  size_t Next = 0;
  int Frame = 0;
  std::vector<int> Fired;
};

TEST(ArrivalTriggerTest, FiresOnTheLevelScheduleAndComesBackEarlyWhenTheEntryIsFull) {
  // Frames of 30 ms: the first arrival after 500 ms (frame 17), then one every 9000 ms (300
  // frames); an attempt with every entry place taken retries after a quarter interval (75 frames).
  const struct {
    const char* Name;
    int Interval;
    std::vector<bool> Answers;
    std::vector<int> Fired;
  } cases[] = {
      {"regular", 9000, {}, {17, 317, 617}},
      {"level interval", 6000, {}, {17, 217, 417, 617}},
      {"entry full at first", 9000, {false}, {17, 92, 392}},
      {"full twice in a row", 9000, {true, false, false}, {17, 317, 392, 467}},
      // Customers all busy but a place free: the scene still answers true, so a full interval.
      {"place free, no customer slot", 9000, {true, true}, {17, 317, 617}},
      // A broken level record: still no more than one arrival a second.
      {"zero interval", 0, {}, {17, 51, 85, 119}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TriggerRun run(c.Interval, c.Answers);
    run.Frames(20);
    EXPECT_TRUE(run.Fired.empty()) << "a reset trigger waits stopped for the opening comment";
    run.Frame = 0;
    run.T.Start();
    run.Frames(c.Interval > 0 ? 620 : 130);
    EXPECT_EQ(run.Fired, c.Fired);
  }
}

TEST(ArrivalTriggerTest, PausesHoldTheTimerAndStopEndsArrivals) {
  TriggerRun run(9000);
  run.T.Start();
  run.Frames(17);
  ASSERT_EQ(run.Fired.size(), 1u);

  run.Frames(100);
  const int timer = run.T.Timer();
  EXPECT_EQ(timer, 3000);
  for (bool* flag : {&run.T.Paused, &run.T.PausedByTutorial}) {
    *flag = true;
    run.Frames(400);
    EXPECT_EQ(run.T.Timer(), timer);
    *flag = false;
  }
  EXPECT_EQ(run.Fired.size(), 1u);
  run.Frames(200);
  EXPECT_EQ(run.Fired.size(), 2u) << "the paused stretches were not counted";

  // Time is up: no arrival ever again, even once unpaused.
  run.T.Stop();
  run.T.Paused = false;
  run.Frames(1000);
  EXPECT_EQ(run.Fired.size(), 2u);
  EXPECT_EQ(run.T.Phase(), TEntryTrigger::phStopped);
}

TEST(ArrivalTriggerTest, TimerFractionBringsTheNextArrivalCloser) {
  TriggerRun run(9000);
  run.T.Start();
  run.Frames(17);
  // Skipping the tutorial: the next customer 20 % of an interval later.
  run.T.SetTimerFraction(0.8);
  EXPECT_EQ(run.T.Timer(), 7200);
  run.Frames(59);
  EXPECT_EQ(run.Fired.size(), 1u);
  run.Frames(1);
  EXPECT_EQ(run.Fired.size(), 2u);
}

}  // namespace
}  // namespace karvo
