/*
 * Checks the day clock frame by frame: its signals, its standing still and its drawing. Each Draw
 * of a running clock adds 30 ms, so expected times are multiples of 30 and the loops count frames.
 * Reset rewinds the clock and leaves it paused, and Start must follow before it moves again.
 */
#include "rules/LevelTimer.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "LevelDayTestSupport.h"

namespace karvo {
namespace {

struct TClockLog {
  std::vector<std::pair<int, TTimerDayKind>> Changes;  // (elapsed, kind)
  int TimeUps = 0;
};

// Returns a clock already going. The callbacks hold a reference to the log, which must outlive the
// clock, but use the clock passed to them, so they stay valid after the return by value.
TLevelTimer RunningClock(int time, TClockLog& log) {
  TLevelTimer clock;
  clock.Time = time;
  clock.OnDayChange = [&log](TLevelTimer& c, TTimerDayKind k) { log.Changes.emplace_back(c.Elapsed(), k); };
  clock.OnTimeUp = [&log](TLevelTimer&) { ++log.TimeUps; };
  clock.Reset();
  clock.Start();
  return clock;
}

TEST(LevelTimer, AfternoonComesOnTheFirstFrameAtTwoThirdsOfTheDay) {
  struct TCase {
    int Time, AfternoonAt;
  };
  // 60 s: two thirds is 40000, between frames; 90 s: exactly on a frame.
  for (TCase c : {TCase{60000, 40020}, TCase{90000, 60000}, TCase{240000, 160020}}) {
    TClockLog log;
    // For 60 s, frame 1333 stands at 39990 and frame 1334 at 40020, the first at or past 40000.
    TLevelTimer clock = RunningClock(c.Time, log);
    while (log.Changes.empty() && !clock.TimeUp()) clock.Draw();
    ASSERT_EQ(log.Changes.size(), 1u) << c.Time;
    EXPECT_EQ(log.Changes[0], std::make_pair(c.AfternoonAt, tdAfternoon)) << c.Time;
  }
}

TEST(LevelTimer, TimeUpComesOnceAtTheEndOfTheDayAndTheClockStops) {
  TClockLog log;
  TLevelTimer clock = RunningClock(3000, log);
  // The day ends on frame 100; the other 200 must neither move the clock nor signal again.
  for (int i = 0; i < 300; ++i) clock.Draw();
  ASSERT_EQ(log.Changes.size(), 2u);
  EXPECT_EQ(log.Changes[1], std::make_pair(3000, tdEvening));
  EXPECT_EQ(log.TimeUps, 1);
  EXPECT_TRUE(clock.TimeUp());
  EXPECT_EQ(clock.Elapsed(), 3000);
  EXPECT_DOUBLE_EQ(clock.ArrowAngle(), 360.0);
}

TEST(LevelTimer, StandsStillWhenPausedFrozenOrNotStartedAndResetRewindsIt) {
  TClockLog log;
  TLevelTimer clock = RunningClock(60000, log);
  clock.Reset();  // waits for Start
  clock.Draw();
  EXPECT_EQ(clock.Elapsed(), 0);
  clock.Start();
  clock.Draw();
  EXPECT_EQ(clock.Elapsed(), 30);
  clock.Paused = true;
  clock.Draw();
  clock.Paused = false;
  clock.Frozen = true;
  clock.Draw();
  EXPECT_EQ(clock.Elapsed(), 30);

  clock.Frozen = false;
  // A 60-second day takes 2000 frames, so 3000 run well past its end.
  for (int i = 0; i < 3000; ++i) clock.Draw();
  ASSERT_TRUE(clock.TimeUp());
  clock.Reset();
  EXPECT_FALSE(clock.TimeUp());
  EXPECT_FALSE(clock.AfternoonSignalled());
  EXPECT_TRUE(clock.Paused);
  clock.Start();
  for (int i = 0; i < 3000; ++i) clock.Draw();
  EXPECT_EQ(log.TimeUps, 2);  // a new day signals again
  // Afternoon and evening are signalled on each of the two days.
  EXPECT_EQ(log.Changes.size(), 4u);
}

TEST(LevelTimer, DrawsTheClosedSignOnlyAfterTimeUpAndTurnsTheHandWithTheDay) {
  test::TRecordingSurface s;
  for (const char* name : {"TimerArrow", "TimerGlass", "TimerClosed"}) s.Images.AddBySize(name, 23, 65);
  TClockLog log;
  TLevelTimer clock = RunningClock(600, log);
  clock.OmgImgList = &s.Images;
  clock.Left = 947;
  clock.Top = 6;
  // Ten frames are 300 of 600 ms, half a turn of the hand.
  for (int i = 0; i < 10; ++i) clock.Draw();
  EXPECT_DOUBLE_EQ(clock.ArrowAngle(), 180.0);
  EXPECT_TRUE(s.Of("TimerClosed").empty());
  ASSERT_FALSE(s.Of("TimerGlass").empty());
  // The picture is placed half a pixel before Left.
  EXPECT_FLOAT_EQ(s.Of("TimerGlass").back().X, 946.5f);
  EXPECT_TRUE(s.Of("TimerArrow").back().Smooth);
  for (int i = 0; i < 10; ++i) clock.Draw();
  // The sign is drawn already on the twentieth frame, the one that brings time up.
  ASSERT_EQ(s.Of("TimerClosed").size(), 1u);
  EXPECT_FLOAT_EQ(s.Of("TimerClosed")[0].Y, 20.5f);
}

}  // namespace
}  // namespace karvo
