#pragma once
// TEntryTrigger: the clock that brings new customers into the shop. It fires once after a short
// first wait and then every Interval; each time it asks the scene for a new customer. When every
// entry place is taken the next attempt comes early, after a quarter of the interval, so the shop
// fills up again soon after a place frees.
#include <functional>

namespace karvo {

class TEntryTrigger {
 public:
  // freeEntrySpotAvail arrives false; the scene sets it when it found a free entry place (whether
  // or not a customer slot was free for her).
  using TTrigger = std::function<void(TEntryTrigger&, bool& freeEntrySpotAvail)>;

  enum TPhase { phStopped, phFirst, phRegular };

  int FirstInterval = 500;  // ms from Start to the first arrival
  int Interval = 9000;      // ms between arrivals; each level sets its own
  // After a failed attempt the timer restarts at this fraction of the interval.
  double NoFreeEntryIntervalJumpFactor = 0.75;
  bool Paused = true;
  bool PausedByTutorial = false;
  TTrigger OnTrigger;

  // Stopped, timer 0, Paused, not paused by the tutorial.
  void Reset();
  void Start();
  void Stop();
  // Timer := round(Interval * fraction): moves the next arrival closer (skipping the tutorial).
  void SetTimerFraction(double fraction);
  // One frame: advances the timer and fires when it is due.
  void Update();

  TPhase Phase() const { return Phase_; }
  int Timer() const { return Timer_; }
  bool Running() const { return Phase_ != phStopped && !Paused && !PausedByTutorial; }

 private:
  void Fire();

  TPhase Phase_ = phStopped;
  int Timer_ = 0;
};

}  // namespace karvo
