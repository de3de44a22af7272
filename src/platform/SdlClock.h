#pragma once
#include "render/OmegaTimer.h"

namespace karvo {

// SDL's performance counter.
class TSdlClock final : public IClock {
 public:
  int64_t Counter() override;
  int64_t Frequency() override;
  uint32_t TickCountMs() override;
};

}  // namespace karvo
