/*
 * Forwards to SDL: a Counter difference divided by Frequency gives seconds, while TickCountMs is
 * in milliseconds.
 */
#include "platform/SdlClock.h"

#include <SDL.h>

namespace karvo {

int64_t TSdlClock::Counter() { return static_cast<int64_t>(SDL_GetPerformanceCounter()); }
int64_t TSdlClock::Frequency() { return static_cast<int64_t>(SDL_GetPerformanceFrequency()); }
uint32_t TSdlClock::TickCountMs() { return SDL_GetTicks(); }

}  // namespace karvo
