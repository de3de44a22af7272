/*
 * Drives the frame timer with a fake clock counted in microseconds, so pacing is checked exactly
 * and without real waiting. Idle is polled while the tests move the clock by hand; it returns true
 * when it ran OnTimer. Between them the tests pin down the spacing of ticks, what happens after
 * slow frames and pauses, the rate limits, the slow-rate flag and a throwing callback. With the
 * target of 33 the period is 1'000'000 / 33 = 30'303 counts, rounded down.
 */
#include "render/OmegaTimer.h"

#include <gtest/gtest.h>

#include "FakeClock.h"

namespace karvo {
namespace {

struct TimerFixture : ::testing::Test {
  test::TFakeClock clock{5'000'000};
  TOmegaTimer timer{&clock};
  int ticks = 0;

  void SetUp() override {
    timer.SetTargetFPS(33);
    timer.SetMaxFPS(0);
    // A test that installs its own OnTimer replaces this counter and must raise ticks itself if it
    // checks them.
    timer.OnTimer = [this] { ++ticks; };
  }
  // Idle passes every `stepUs` for `totalUs`, each fired tick costing `tickCostUs`.
  void Run(int64_t totalUs, int64_t stepUs, int64_t tickCostUs) {
    const int64_t end = clock.Now + totalUs;
    // The clock has to advance on passes without a tick too, so stepUs must be positive or the
    // loop may never end.
    while (clock.Now < end) {
      if (timer.Idle()) clock.Now += tickCostUs;
      clock.Now += stepUs;
    }
  }
};

TEST_F(TimerFixture, PacesAtTheTargetRateAndNeverSooner) {
  timer.SetEnabled(true);
  int64_t lastFire = -1;
  // With fewer than two ticks this stays at its maximum and the gap check passes vacuously; the
  // tick count below rules that out.
  int64_t minGap = INT64_MAX;
  timer.OnTimer = [&] {
    ++ticks;
    if (lastFire >= 0) minGap = std::min(minGap, clock.Now - lastFire);
    lastFire = clock.Now;
  };
  // Polling every 100 counts first sees the 30'303 period exceeded at 30'400, hence 32 or 33 ticks
  // in a second.
  Run(1'000'000, 100, 0);
  EXPECT_GE(ticks, 32);
  EXPECT_LE(ticks, 33);
  EXPECT_GE(minGap, 1'000'000 / 33);
}

TEST_F(TimerFixture, ASlowTickSlowsTheGameInsteadOfCatchingUp) {
  // 50 ms per tick: one tick per idle pass right after the previous one, never two in a row
  // to make up for lost time.
  timer.SetEnabled(true);
  int64_t lastFire = -1, minGap = INT64_MAX;
  timer.OnTimer = [&] {
    ++ticks;
    if (lastFire >= 0) minGap = std::min(minGap, clock.Now - lastFire);
    lastFire = clock.Now;
  };
  Run(2'000'000, 100, 50'000);
  EXPECT_NEAR(ticks, 40, 1);
  EXPECT_GE(minGap, 50'000) << "a late tick is never followed by a make-up tick";
  EXPECT_TRUE(!timer.SlowRate());
}

TEST_F(TimerFixture, TimeLostToOneSlowFrameIsDroppedNotMadeUp) {
  timer.SetEnabled(true);
  std::vector<int64_t> fires;
  timer.OnTimer = [&] {
    fires.push_back(clock.Now);
    // Moving the clock inside the callback, after the push, puts the delay between the second and
    // third entries.
    if (fires.size() == 2) clock.Now += 300'000;  // one frame takes 300 ms
  };
  Run(1'000'000, 100, 0);
  ASSERT_GT(fires.size(), 5u);
  for (size_t i = 1; i < fires.size(); ++i)
    EXPECT_GE(fires[i] - fires[i - 1], 1'000'000 / 33) << "tick " << i << " came early to catch up";
  // 1 s minus the lost 300 ms leaves room for about 23 ticks, not 33.
  EXPECT_NEAR(static_cast<double>(fires.size()), 24, 1.5);
}

TEST_F(TimerFixture, ReEnablingRestartsThePeriod) {
  timer.SetEnabled(true);
  Run(100'000, 100, 0);
  const int before = ticks;
  timer.SetEnabled(false);
  clock.Now += 500'000;
  EXPECT_FALSE(timer.Idle());
  EXPECT_EQ(timer.CountsUntilDue(), -1);
  timer.SetEnabled(true);
  // This first pass comes with no time elapsed since enabling, so the full period is due again.
  EXPECT_FALSE(timer.Idle()) << "an overdue tick from before the pause must not fire at once";
  EXPECT_EQ(timer.CountsUntilDue(), 1'000'000 / 33);
  clock.Now += 1'000'000 / 33 - 1;
  EXPECT_FALSE(timer.Idle());
  clock.Now += 1;
  EXPECT_TRUE(timer.Idle());
  EXPECT_EQ(ticks, before + 1);
}

TEST_F(TimerFixture, TargetZeroFiresOnEveryIdlePassUnlessCapped) {
  timer.SetTargetFPS(0);
  timer.SetEnabled(true);
  for (int i = 0; i < 10; ++i) {
    clock.Now += 1;
    EXPECT_TRUE(timer.Idle());
  }
  EXPECT_EQ(ticks, 10);
  EXPECT_EQ(timer.CountsUntilDue(), 0);

  timer.SetMaxFPS(100);  // at most one tick per 10 ms
  clock.Now += 10'000;
  EXPECT_TRUE(timer.Idle());
  clock.Now += 9'999;
  EXPECT_FALSE(timer.Idle());
  EXPECT_EQ(timer.CountsUntilDue(), 1);
  // The single remaining count is reported as a whole millisecond, rounded up and not down to 0.
  EXPECT_EQ(timer.MsUntilDue(), 1);
}

TEST_F(TimerFixture, SlowFramesRaiseTheFlagAndCapTheRatio) {
  timer.SetEnabled(true);
  // Nine slow frames in a row leave the flag down; the tenth raises it.
  for (int i = 0; i < 9; ++i) {
    clock.Now += 200'000;
    ASSERT_TRUE(timer.Idle());
    EXPECT_FALSE(timer.SlowRate()) << i;
  }
  clock.Now += 200'000;
  ASSERT_TRUE(timer.Idle());
  EXPECT_TRUE(timer.SlowRate());
  // Elapsed is capped at one MinFPS frame (100 ms) = 3.3 target frames.
  EXPECT_NEAR(timer.FrameRatio(), 100'000.0 / (1'000'000 / 33), 1e-9);
  // One count over the period makes a normal frame, which clears the flag and restarts the run of
  // slow frames, as the two-frame limit below shows.
  clock.Now += 30'304;
  ASSERT_TRUE(timer.Idle());
  EXPECT_FALSE(timer.SlowRate());
  timer.SetFPSWarningFrames(2);
  clock.Now += 200'000;
  timer.Idle();
  EXPECT_FALSE(timer.SlowRate());
  clock.Now += 200'000;
  timer.Idle();
  EXPECT_TRUE(timer.SlowRate());
}

TEST_F(TimerFixture, NonPositiveRatesKeepTheDerivedCounts) {
  timer.SetEnabled(true);
  timer.SetMinFPS(0);  // no slow-frame accounting at all
  clock.Now += 500'000;
  ASSERT_TRUE(timer.Idle());
  // Without the minimum rate the ratio is uncapped: 500'000 / 30'303 is about 16.5 target frames.
  EXPECT_NEAR(timer.FrameRatio(), 500'000.0 / (1'000'000 / 33), 1e-9);
  EXPECT_FALSE(timer.SlowRate());
}

TEST_F(TimerFixture, CountsFramesPerSecond) {
  timer.SetEnabled(true);
  Run(2'100'000, 500, 0);
  EXPECT_NEAR(timer.FrameRate(), 33, 1);
}

TEST(OmegaTimer, ExceptionsFromTheTickPropagateAndTheNextTickRuns) {
  test::TFakeClock clock{5'000'000};
  TOmegaTimer timer(&clock);
  timer.SetTargetFPS(33);
  int calls = 0;
  timer.OnTimer = [&] {
    if (++calls == 1) throw std::runtime_error("boom");
  };
  timer.SetEnabled(true);
  clock.Now += 40'000;
  EXPECT_THROW(timer.Idle(), std::runtime_error);
  // The throwing tick must leave the timer enabled and able to fire again after another period.
  clock.Now += 40'000;
  EXPECT_TRUE(timer.Idle());
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace karvo
