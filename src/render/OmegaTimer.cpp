/*
 * Turns readings of a monotonic counter into paced calls of OnTimer. The setters convert frame
 * rates into counter periods, which Idle compares with the time since the last tick before handing
 * a due one to Fire. CountsUntilDue applies the same periods without firing, so a loop can sleep
 * between passes. Nothing fires until SetEnabled(true) has set the starting point.
 */
#include "render/OmegaTimer.h"

#include <chrono>

namespace karvo {

int64_t TSteadyClock::Counter() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

TOmegaTimer::TOmegaTimer(IClock* clock) : Clock_(clock ? clock : &OwnClock_) {
  Frequency_ = Clock_->Frequency();
  // The setters below divide this value into periods, so it must be settled first; a clock
  // reporting 0 or less counts as 1000 per second.
  if (Frequency_ <= 0) Frequency_ = 1000;
  SetMinFPS(10);
  SetMaxFPS(120);
  SetFPSWarningFrames(10);
}

void TOmegaTimer::SetEnabled(bool on) {
  Enabled_ = on;
  if (on) {
    LastTick_ = SecondStart_ = Clock_->Counter();
    FramesThisSecond_ = 0;
    FrameRate_ = 0;
  }
}

void TOmegaTimer::SetTargetFPS(int fps) {
  TargetFPS_ = fps;
  if (fps > 0) {
    TicksPerFrame_ = Frequency_ / fps;
    // Whole milliseconds, truncated: at 60 FPS on a nanosecond clock this is 16,000,000 counts,
    // against 16,666,666 in TicksPerFrame_.
    LossyIntervalCounts_ = (1000 / fps) * Frequency_ / 1000;
  }
}

void TOmegaTimer::SetMinFPS(int fps) {
  MinFPS_ = fps;
  if (fps > 0) TicksPerMinFrame_ = Frequency_ / fps;
}

void TOmegaTimer::SetMaxFPS(int fps) {
  MaxFPS_ = fps;
  if (fps > 0) TicksPerMaxFrame_ = Frequency_ / fps;
}

void TOmegaTimer::SetFPSWarningFrames(int frames) {
  FPSWarningFrames = frames;
  SlowFrames_ = 0;
  SlowRate_ = false;
}

void TOmegaTimer::Fire(int64_t now, double ratio, double seconds) {
  // Stored before OnTimer runs, so the callback reads the values of its own tick.
  FrameRatio_ = ratio;
  FrameSeconds_ = seconds;
  // The period restarts from the moment the tick fired, before the tick runs: a tick that
  // takes longer than a period is followed at once by the next one, never by two.
  LastTick_ = now;
  ++FramesThisSecond_;
  if (OnTimer) OnTimer();
}

bool TOmegaTimer::Idle() {
  if (!Enabled_) return false;
  const int64_t now = Clock_->Counter();
  if (now - SecondStart_ >= Frequency_) {
    FrameRate_ = FramesThisSecond_;
    FramesThisSecond_ = 0;
    SecondStart_ = now;
  }
  int64_t elapsed = now - LastTick_;
  const double freq = static_cast<double>(Frequency_);

  if (LossyMode) {
    if (TargetFPS_ <= 0 || elapsed < LossyIntervalCounts_) return false;
    Fire(now, TicksPerFrame_ > 0 ? elapsed / static_cast<double>(TicksPerFrame_) : 0.0, elapsed / freq);
    return true;
  }

  if (MinFPS_ > 0 && elapsed > TicksPerMinFrame_) {
    ++SlowFrames_;
    // With a minimum of 10 FPS and a target of 60, a 250 ms gap is reported as 100 ms, a ratio of
    // about 6 instead of 15.
    elapsed = TicksPerMinFrame_;
    if (SlowFrames_ >= FPSWarningFrames) {
      SlowRate_ = true;
      SlowFrames_ = FPSWarningFrames - 1;
    }
  } else {
    SlowRate_ = false;
    SlowFrames_ = 0;
  }

  // The due tests use the real elapsed time: the slow-frame cap above only shapes the
  // reported ratio, it must not hold back a tick that is overdue.
  const int64_t real = now - LastTick_;
  if (MaxFPS_ != 0 && real < TicksPerMaxFrame_) return false;
  if (TargetFPS_ <= 0) {
    Fire(now, elapsed / freq, elapsed / freq);
    return true;
  }
  if (real < TicksPerFrame_) return false;
  Fire(now, elapsed / static_cast<double>(TicksPerFrame_), elapsed / freq);
  return true;
}

int64_t TOmegaTimer::CountsUntilDue() {
  if (!Enabled_) return -1;
  int64_t period = 0;
  if (LossyMode) {
    if (TargetFPS_ <= 0) return -1;
    period = LossyIntervalCounts_;
  } else {
    if (TargetFPS_ > 0) period = TicksPerFrame_;
    // Both limits must have passed in Idle, so the longer period decides.
    if (MaxFPS_ != 0 && TicksPerMaxFrame_ > period) period = TicksPerMaxFrame_;
  }
  const int64_t left = LastTick_ + period - Clock_->Counter();
  return left > 0 ? left : 0;
}

int TOmegaTimer::MsUntilDue() {
  const int64_t counts = CountsUntilDue();
  if (counts <= 0) return static_cast<int>(counts);
  // 16,666,666 nanosecond counts give 17 ms.
  return static_cast<int>((counts * 1000 + Frequency_ - 1) / Frequency_);
}

}  // namespace karvo
