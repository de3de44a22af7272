/*
 * Steps a day clock frame by frame and checks when it signals the parts of the day and its end.
 * Each update adds 30 ms while the clock runs, so a signal falls on the first multiple of 30 at or
 * after its threshold. The callbacks write into a log, which the tests compare with the clock's
 * own state. A reset leaves the clock paused until it is started.
 */
#include "rules/DayClock.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace karvo {
namespace {

struct TClockLog {
  std::vector<std::pair<int, TTimerDayKind>> Changes;  // (elapsed, kind)
  int TimeUps = 0;
};

// The callbacks hold a reference to the log, so it must outlive the returned clock. They use the
// clock passed to them rather than the local one, which is gone after the return.
TDayClock RunningClock(int time, TClockLog& log) {
  TDayClock clock;
  clock.Time = time;
  clock.OnDayChange = [&log](TDayClock& c, TTimerDayKind k) { log.Changes.emplace_back(c.Elapsed(), k); };
  clock.OnTimeUp = [&log](TDayClock&) { ++log.TimeUps; };
  clock.Reset();
  clock.Start();
  return clock;
}

TEST(DayClock, AfternoonComesOnTheFirstFrameAtTwoThirdsOfTheDay) {
  struct TCase {
    int Time, AfternoonAt;
  };
  // 60 s: two thirds is 40000, between frames; 90 s: exactly on a frame.
  for (TCase c : {TCase{60000, 40020}, TCase{90000, 60000}, TCase{240000, 160020}}) {
    TClockLog log;
    TDayClock clock = RunningClock(c.Time, log);
    while (log.Changes.empty() && !clock.TimeUp()) clock.Update();
    ASSERT_EQ(log.Changes.size(), 1u) << c.Time;
    EXPECT_EQ(log.Changes[0], std::make_pair(c.AfternoonAt, tdAfternoon)) << c.Time;
  }
}

TEST(DayClock, TimeUpComesOnceAtTheEndOfTheDayAndTheClockStops) {
  TClockLog log;
  TDayClock clock = RunningClock(3000, log);
  // The day takes 100 frames; the other 200 must neither move the clock nor signal again.
  for (int i = 0; i < 300; ++i) clock.Update();
  ASSERT_EQ(log.Changes.size(), 2u);
  EXPECT_EQ(log.Changes[1], std::make_pair(3000, tdEvening));
  EXPECT_EQ(log.TimeUps, 1);
  EXPECT_TRUE(clock.TimeUp());
  EXPECT_EQ(clock.Elapsed(), 3000);
  EXPECT_DOUBLE_EQ(clock.ArrowAngle(), 360.0);
}

TEST(DayClock, StandsStillWhenPausedFrozenOrNotStartedAndResetRewindsIt) {
  TClockLog log;
  TDayClock clock = RunningClock(60000, log);
  clock.Reset();  // waits for Start
  clock.Update();
  EXPECT_EQ(clock.Elapsed(), 0);
  clock.Start();
  clock.Update();
  EXPECT_EQ(clock.Elapsed(), 30);
  clock.Paused = true;
  clock.Update();
  clock.Paused = false;
  clock.Frozen = true;
  clock.Update();
  EXPECT_EQ(clock.Elapsed(), 30);

  clock.Frozen = false;
  // From 30 ms the day needs 1999 more frames, so 3000 are ample.
  for (int i = 0; i < 3000; ++i) clock.Update();
  ASSERT_TRUE(clock.TimeUp());
  clock.Reset();
  EXPECT_FALSE(clock.TimeUp());
  EXPECT_FALSE(clock.AfternoonSignalled());
  EXPECT_TRUE(clock.Paused);
  clock.Start();
  for (int i = 0; i < 3000; ++i) clock.Update();
  EXPECT_EQ(log.TimeUps, 2);  // a new day signals again
  // Afternoon and evening, once for each of the two days.
  EXPECT_EQ(log.Changes.size(), 4u);
}

}  // namespace
}  // namespace karvo
