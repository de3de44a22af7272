#pragma once
// The message loop of the game: events are handled as they come, and between them the
// frame timer's idle step runs. The loop sleeps until the next tick is due (or an event
// comes) instead of spinning, and a minimized window does not tick at all.

namespace karvo {

class TFormMain;
class TSdlGameWindow;

// Runs until the window is closed. Exceptions that reach the loop are swallowed.
void RunGameLoop(TFormMain& form, TSdlGameWindow& window);

// The loop of a game driven one tick at a time (the headless harness). SDL turns SIGINT and
// SIGTERM into a quit event; both steps answer whether one came.
//
// Paced: waits as the game's frame timer does until the form's idle step has done its next
// work (or the timer is off, or the window closes). Events that come meanwhile are taken off
// the queue and dropped. True when a quit event came; the tick it interrupted has run or not.
bool RunPacedTick(TFormMain& form, TSdlGameWindow& window);

// Unpaced: reads no event but the quit and drops everything else in the queue. The caller runs
// the tick itself when this is false.
bool TakeQuitEvent();

}  // namespace karvo
