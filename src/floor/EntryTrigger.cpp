/*
 * Counts time towards the next arrival and lets the handler's answer decide how far the timer
 * restarts.
 */
#include "floor/EntryTrigger.h"

#include <algorithm>

#include "common/GameTime.h"

namespace karvo {

namespace {
constexpr int kMinInterval = 1000;
}  // namespace

void TEntryTrigger::Reset() {
  Phase_ = phStopped;
  Timer_ = 0;
  Paused = true;
  PausedByTutorial = false;
}

// The timer and PausedByTutorial keep their values here; only Reset clears both.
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
      // The phase changes before Fire so that a Stop made by the handler is not overwritten.
      Phase_ = phRegular;
      Fire();
    }
    return;
  }
  // A damaged level record must not bring a customer every frame.
  if (AdvanceTimer(Timer_, std::max(Interval, kMinInterval))) Fire();
}

void TEntryTrigger::Fire() {
  Timer_ = 0;
  bool freeEntry = false;
  if (OnTrigger) OnTrigger(*this, freeEntry);
  // At 9000 ms and 0.75 the timer resumes at 6750, leaving 2250 ms.
  if (!freeEntry) Timer_ = RoundHalfEven(Interval * NoFreeEntryIntervalJumpFactor);
}

}  // namespace karvo
