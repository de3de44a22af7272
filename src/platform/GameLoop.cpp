/*
 * Feeds SDL events to the form and runs its idle step between them, either until the window closes
 * or one tick at a time.
 */
#include "platform/GameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <exception>

#include "platform/GameWindow.h"
#include "platform/SdlEvents.h"
#include "shell/FormMain.h"

namespace karvo {

void RunGameLoop(TFormMain& form, TSdlGameWindow& window) {
  SDL_Event event;
  while (!window.CloseRequested()) {
    // The try stands inside the loop, so an exception costs only the rest of this pass.
    try {
      const bool minimized = window.IsMinimized();
      // Negative sleeps until an event comes, 0 only looks, and more is the longest wait in
      // milliseconds.
      const int wait = minimized ? -1 : form.MsUntilNextWork();
      bool got = false;
      if (wait < 0)
        got = SDL_WaitEvent(&event) != 0;
      else if (wait == 0)
        got = SDL_PollEvent(&event) != 0;
      else
        got = SDL_WaitEventTimeout(&event, wait) != 0;
      if (got) {
        DispatchSdlEvent(event, form, window);
        while (!window.CloseRequested() && SDL_PollEvent(&event)) DispatchSdlEvent(event, form, window);
      }
      if (!window.CloseRequested() && !window.IsMinimized()) form.Idle();
    } catch (const std::exception& e) {
      // The game's last line: an exception that got this far is dropped and the game goes on.
      form.Failures().Note(lkException, e.what());
    } catch (...) {
      form.Failures().Note(lkException, "an exception of no standard kind reached the event loop");
    }
  }
}

bool RunPacedTick(TFormMain& form, TSdlGameWindow& window) {
  while (!window.CloseRequested() && form.FrameTimerEnabled() && !form.Idle()) {
    SDL_Event e;
    const int wait = form.MsUntilNextWork();
    // Waiting at least 1 ms keeps a wait of 0 from spinning; a negative one becomes 10 ms.
    if (SDL_WaitEventTimeout(&e, wait < 0 ? 10 : std::max(1, wait)) && e.type == SDL_QUIT) return true;
  }
  return false;
}

bool TakeQuitEvent() {
  // SDL_HasEvent looks only at the queue, so it must be filled first.
  SDL_PumpEvents();
  const bool quit = SDL_HasEvent(SDL_QUIT);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  return quit;
}

}  // namespace karvo
