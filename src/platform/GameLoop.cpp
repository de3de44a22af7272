#include "platform/GameLoop.h"

#include <SDL.h>

#include <exception>

#include "platform/GameWindow.h"
#include "platform/SdlEvents.h"
#include "shell/FormMain.h"

namespace karvo {

void RunGameLoop(TFormMain& form, TSdlGameWindow& window) {
  SDL_Event event;
  while (!window.CloseRequested()) {
    try {
      const bool minimized = window.IsMinimized();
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
      form.Log.Note(lkException, e.what());
    } catch (...) {
      form.Log.Note(lkException, "an exception of no standard kind reached the event loop");
    }
  }
}

}  // namespace karvo
