/*
 * Shows a message in an SDL box, or writes it to standard error when boxes are turned off, the
 * video driver has no visible screen or SDL fails to show the box.
 */
#include "platform/SdlMessageBox.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace karvo {

void TSdlMessageBox::Show(std::string_view text, std::string_view caption) {
  // SDL and fprintf need terminated strings, which a string_view does not promise.
  const std::string t(text), c(caption);
  if (!StandardErrorOnly) {
    // Null while video is not initialised; that does not count as headless, so the box is still
    // tried.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool headless =
        driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    // The game's fatal errors are captioned "Error"; they get the error icon.
    const Uint32 icon = caption == "Error" ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    if (!headless && SDL_ShowSimpleMessageBox(icon, c.c_str(), t.c_str(), nullptr) == 0) return;
  }
  std::fprintf(stderr, "%s: %s\n", c.c_str(), t.c_str());
  std::fflush(stderr);
}

}  // namespace karvo
