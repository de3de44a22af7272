/*
 * Shows a message in an SDL box, or writes it to standard error when boxes are turned off, the
 * video driver has no screen or the box fails.
 */
#include "platform/SdlMessageBox.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace karvo {

void TSdlMessageBox::Show(std::string_view text, std::string_view caption) {
  // SDL needs null-terminated strings, which a string_view does not promise.
  const std::string t(text), c(caption);
  if (!StandardErrorOnly) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool headless =
        driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    if (!headless && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, c.c_str(), t.c_str(), nullptr) == 0)
      return;
  }
  std::fprintf(stderr, "%s: %s\n", c.c_str(), t.c_str());
  std::fflush(stderr);
}

}  // namespace karvo
