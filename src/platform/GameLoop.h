#pragma once
// The message loop of the game: events are handled as they come, and between them the
// frame timer's idle step runs. The loop sleeps until the next tick is due (or an event
// comes) instead of spinning, and a minimized window does not tick at all.

namespace karvo {

class TFormMain;
class TSdlGameWindow;

// Runs until the window is closed. Exceptions that reach the loop are swallowed.
void RunGameLoop(TFormMain& form, TSdlGameWindow& window);

}  // namespace karvo
