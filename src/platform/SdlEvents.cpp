/*
 * Turns SDL events into calls of the form's handlers, converting mouse positions from window to
 * surface coordinates on the way. One key press can produce two calls, a key code through
 * FormKeyDown and then a control character through FormKeyPress, while printable ASCII comes from
 * text input events alone. Quitting and closing the window share one path, on which the form may
 * refuse.
 */
#include "platform/SdlEvents.h"

#include "platform/GameWindow.h"
#include "shell/FormMain.h"
#include "shell/KeyCodes.h"

namespace karvo {

namespace {
// Returns false for a button other than left, right or middle and leaves `button` unset, so test
// the result before reading it.
bool ToButton(uint8_t sdlButton, TMouseButton& button) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      button = TMouseButton::mbLeft;
      return true;
    case SDL_BUTTON_RIGHT:
      button = TMouseButton::mbRight;
      return true;
    case SDL_BUTTON_MIDDLE:
      button = TMouseButton::mbMiddle;
      return true;
    default:
      return false;
  }
}

// The form is asked first; when it refuses, neither FormClose nor the window's Close runs.
void CloseRequest(TFormMain& form, TSdlGameWindow& window) {
  if (!form.FormCloseQuery()) return;
  form.FormClose();
  window.Close();
}
}  // namespace

int KeyCodeOf(SDL_Keycode key) {
  // Works by offset, as SDL numbers F1 to F12 consecutively: SDLK_F3 gives vkF1 + 2.
  if (key >= SDLK_F1 && key <= SDLK_F12) return vkF1 + (key - SDLK_F1);
  // SDL names letter keys by their lowercase code whether or not Shift is held, so SDLK_c becomes
  // 'A' + 2 = 'C'.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return key;
  switch (key) {
    case SDLK_ESCAPE:
      return vkEscape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return vkReturn;
    case SDLK_BACKSPACE:
      return vkBack;
    case SDLK_TAB:
      return vkTab;
    case SDLK_SPACE:
      return vkSpace;
    default:
      return 0;
  }
}

char ControlCharOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
      return kCharEscape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return kCharReturn;
    case SDLK_BACKSPACE:
      return kCharBackSpace;
    default:
      return 0;
  }
}

void DispatchSdlEvent(const SDL_Event& e, TFormMain& form, TSdlGameWindow& window) {
  switch (e.type) {
    case SDL_QUIT:
      CloseRequest(form, window);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      TMouseButton button;
      if (!ToButton(e.button.button, button)) break;
      int x = 0, y = 0;
      window.WindowToSurface(e.button.x, e.button.y, x, y);
      if (e.type == SDL_MOUSEBUTTONDOWN)
        form.FormMouseDown(button, x, y);
      else
        form.FormMouseUp(button, x, y);
      break;
    }
    case SDL_MOUSEMOTION: {
      int x = 0, y = 0;
      window.WindowToSurface(e.motion.x, e.motion.y, x, y);
      form.FormMouseMove(x, y);
      break;
    }
    case SDL_KEYDOWN: {
      const SDL_Keycode key = e.key.keysym.sym;
      // Alt+Enter is used up here, so the form gets neither the key code nor the return character.
      // Repeats are ignored, or holding the keys would flip the mode back and forth.
      if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT)) {
        if (!e.key.repeat) form.ToggleFullScreen();
        break;
      }
      // A held key repeats; the form decides what a repeat may do.
      const bool repeat = e.key.repeat != 0;
      // Zero means the key has no code. Escape passes both this test and the next one and makes
      // two calls; Tab has a code but no control character and makes one.
      if (const int code = KeyCodeOf(key)) form.FormKeyDown(code, repeat);
      // Printable characters arrive as text input; the control characters come from here.
      if (const char c = ControlCharOf(key)) form.FormKeyPress(c, repeat);
      break;
    }
    case SDL_TEXTINPUT:
      // The text is UTF-8. Bytes of multi-byte characters are 128 or more and fail the range test,
      // so an accented letter is dropped whole.
      for (const char* p = e.text.text; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 32 && c < 127) form.FormKeyPress(static_cast<char>(c));
      }
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          CloseRequest(form, window);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          form.ApplicationDeactivate();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          form.ApplicationActivate();
          break;
        case SDL_WINDOWEVENT_RESTORED:
          form.ApplicationRestore();
          break;
        // SDL sends this for size changes made by the program as well as by the user, unlike
        // SDL_WINDOWEVENT_RESIZED.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          window.Context().RefreshDrawableSize();
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

}  // namespace karvo
