#include "floor/EntryTrigger.h"

#include "common/GameTime.h"

namespace karvo {

void TEntryTrigger::Reset() {
  Phase_ = phStopped;
  Timer_ = 0;
  Paused = true;
  PausedByTutorial = false;
}

void TEntryTrigger::Start() {
  Phase_ = phFirst;
  Paused = false;
}

void TEntryTrigger::Stop() {
  Paused = true;
  Phase_ = phStopped;
}

void TEntryTrigger::SetTimerFraction(double fraction) { Timer_ = RoundHalfEven(Interval * fraction); }

void TEntryTrigger::Update() {
  if (!Running()) return;
  if (Phase_ == phFirst) {
    if (AdvanceTimer(Timer_, FirstInterval)) {
      Phase_ = phRegular;
      Fire();
    }
    return;
  }
  if (AdvanceTimer(Timer_, Interval)) Fire();
}

void TEntryTrigger::Fire() {
  Timer_ = 0;
  bool freeEntry = false;
  if (OnTrigger) OnTrigger(*this, freeEntry);
  if (!freeEntry) Timer_ = RoundHalfEven(Interval * NoFreeEntryIntervalJumpFactor);
}

}  // namespace karvo
