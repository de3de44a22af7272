#pragma once
// TDayClock: the length of the working day and how much of it has gone. It tells the floor
// when the afternoon and the evening begin (the sky changes) and when the shop closes (no
// more customers come in). The clock in the top right corner (TLevelTimer) is this drawn.
#include <functional>

namespace karvo {

enum TTimerDayKind { tdMorning, tdAfternoon, tdEvening };

// The top background's sky frame for a part of the day: 1 in the morning, 2 in the
// afternoon, 3 in the evening.
int SkyIndexFor(TTimerDayKind kind);

class TDayClock {
 public:
  int Time = 240000;   // length of the day in ms; each level sets its own
  bool Paused = true;  // a fresh or reset clock waits for Start
  // The clock stands still while the tutorial's scripted level plays, but is still drawn.
  bool Frozen = false;
  double AfternoonRatio = 2.0 / 3.0;

  std::function<void(TDayClock&, TTimerDayKind)> OnDayChange;
  std::function<void(TDayClock&)> OnTimeUp;

  void Reset();
  void Start() { Paused = false; }
  // One frame: advances the clock (unless paused, frozen or up).
  void Update();

  int Elapsed() const { return Elapsed_; }
  // The shop has closed: arrivals stop, the customers still inside are served.
  bool TimeUp() const { return TimeUp_; }
  bool AfternoonSignalled() const { return AfternoonSignalled_; }
  // The hand's angle in degrees, 0 at the start of the day and 360 at its end.
  double ArrowAngle() const;

 private:
  int Elapsed_ = 0;
  bool TimeUp_ = false;
  bool AfternoonSignalled_ = false;
  bool EveningSignalled_ = false;
};

}  // namespace karvo
