#include "rules/DayClock.h"

#include <algorithm>
#include <cstdint>

#include "common/GameTime.h"

namespace karvo {

int SkyIndexFor(TTimerDayKind kind) {
  switch (kind) {
    case tdAfternoon:
      return 2;
    case tdEvening:
      return 3;
    case tdMorning:
      break;
  }
  return 1;
}

void TDayClock::Reset() {
  Elapsed_ = 0;
  TimeUp_ = false;
  Paused = true;
  AfternoonSignalled_ = false;
  EveningSignalled_ = false;
}

void TDayClock::Update() {
  if (Paused || Frozen || TimeUp_) return;
  const int length = std::max(Time, 0);
  Elapsed_ = static_cast<int>(std::min<int64_t>(int64_t{Elapsed_} + kFrameStepMs, length));
  // A millionth of a millisecond of slack: 60000 x 2/3 must still turn at 40000 ms even
  // when the product lands a hair above it.
  if (!AfternoonSignalled_ && Elapsed_ + 1e-6 >= length * AfternoonRatio) {
    AfternoonSignalled_ = true;
    if (OnDayChange) OnDayChange(*this, tdAfternoon);
  }
  if (Elapsed_ >= length) {
    TimeUp_ = true;
    if (!EveningSignalled_) {
      EveningSignalled_ = true;
      if (OnDayChange) OnDayChange(*this, tdEvening);
    }
    if (OnTimeUp) OnTimeUp(*this);
  }
}

double TDayClock::ArrowAngle() const {
  if (Time <= 0) return TimeUp_ ? 360.0 : 0.0;
  return static_cast<double>(Elapsed_) / Time * 360.0;
}

}  // namespace karvo
