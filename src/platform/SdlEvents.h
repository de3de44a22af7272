#pragma once
// The one place where SDL's events become calls of the form's handlers. Tests and the
// harness call the same handlers with events of their own.
#include <SDL.h>

namespace karvo {

class TFormMain;
class TSdlGameWindow;

void DispatchSdlEvent(const SDL_Event& event, TFormMain& form, TSdlGameWindow& window);

// The form's key code of an SDL key (0 for keys the game has no code for), and the character
// the key types for the keys that type a control character (0 otherwise).
int KeyCodeOf(SDL_Keycode key);
char ControlCharOf(SDL_Keycode key);

}  // namespace karvo
