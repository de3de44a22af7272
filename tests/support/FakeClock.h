#pragma once
// The clock of the tests: a counter that stands still until the test moves it, by default in
// microseconds from one second. The form and the timer read it where the game reads its
// performance counter; TickCountMs, the random seed's source, follows from Now and Hz.
#include <cstdint>

#include "render/OmegaTimer.h"

namespace karvo::test {

class TFakeClock final : public IClock {
 public:
  explicit TFakeClock(int64_t now = 1'000'000, int64_t hz = 1'000'000) : Now(now), Hz(hz) {}

  int64_t Counter() override { return Now; }
  int64_t Frequency() override { return Hz; }
  void AdvanceMs(int ms) { Now += ms * Hz / 1000; }

  int64_t Now = 1'000'000;  // counts
  int64_t Hz = 1'000'000;   // counts a second
};

}  // namespace karvo::test
