#pragma once
// The frame timer. It paces the game loop from idle processing: a tick fires on the first
// idle pass at or after one target period since the previous tick, and time lost to a slow
// frame is dropped rather than caught up, so a slow machine runs the game slower instead of
// skipping ticks.
#include <cstdint>
#include <functional>

namespace karvo {

// A monotonic counter and its frequency (counts per second). The platform supplies the
// performance counter; tests supply a hand-driven one.
class IClock {
 public:
  virtual ~IClock() = default;
  virtual int64_t Counter() = 0;
  virtual int64_t Frequency() = 0;
  // Milliseconds since some fixed moment; the game reseeds its random generator from it.
  virtual uint32_t TickCountMs() { return static_cast<uint32_t>(Counter() * 1000 / Frequency()); }
};

// std::chrono::steady_clock in nanoseconds; the timer's clock when none is given.
class TSteadyClock final : public IClock {
 public:
  int64_t Counter() override;
  int64_t Frequency() override { return 1'000'000'000; }
};

class TOmegaTimer {
 public:
  // clock == nullptr: a steady clock of its own.
  explicit TOmegaTimer(IClock* clock = nullptr);

  // Consecutive slow frames after which SlowRate is raised. Use SetFPSWarningFrames to also
  // clear the running count.
  int FPSWarningFrames = 10;
  // Without a window-system timer, lossy mode fires once per 1000 div TargetFPS ms with no
  // slow-frame bookkeeping.
  bool LossyMode = false;
  std::function<void()> OnTimer;

  bool Enabled() const { return Enabled_; }
  // Enabling starts a fresh period from now: the first tick comes one period later.
  void SetEnabled(bool on);

  int TargetFPS() const { return TargetFPS_; }
  int MinFPS() const { return MinFPS_; }
  int MaxFPS() const { return MaxFPS_; }
  // A value of 0 or less keeps the previous derived count (and so the previous pacing for
  // that limit) but is stored: TargetFPS 0 fires on every idle pass, MaxFPS 0 has no cap.
  void SetTargetFPS(int fps);
  void SetMinFPS(int fps);
  void SetMaxFPS(int fps);
  void SetFPSWarningFrames(int frames);

  // One idle pass. Returns true when OnTimer fired. Exceptions from OnTimer propagate.
  bool Idle();

  // Counts until the next tick may fire: 0 when it is due now, -1 when the timer is
  // disabled (nothing will fire until something enables it). The loop sleeps this long
  // instead of spinning.
  int64_t CountsUntilDue();
  // The same in whole milliseconds, rounded up so a sleep never wakes early.
  int MsUntilDue();

  IClock& Clock() { return *Clock_; }
  int64_t Frequency() const { return Frequency_; }
  int FrameRate() const { return FrameRate_; }
  bool SlowRate() const { return SlowRate_; }
  double FrameRatio() const { return FrameRatio_; }
  double FrameSeconds() const { return FrameSeconds_; }

 private:
  void Fire(int64_t now, double ratio, double seconds);

  TSteadyClock OwnClock_;
  IClock* Clock_;
  bool Enabled_ = false;
  int TargetFPS_ = 0, MinFPS_ = 10, MaxFPS_ = 120;
  int64_t Frequency_ = 1;
  int64_t TicksPerFrame_ = 0, TicksPerMinFrame_ = 0, TicksPerMaxFrame_ = 0;
  int64_t LossyIntervalCounts_ = 0;
  int64_t LastTick_ = 0, SecondStart_ = 0;
  int FramesThisSecond_ = 0, FrameRate_ = 0, SlowFrames_ = 0;
  bool SlowRate_ = false;
  double FrameRatio_ = 0, FrameSeconds_ = 0;
};

}  // namespace karvo
