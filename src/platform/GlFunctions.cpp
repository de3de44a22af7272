/*
 * Expands the function list into one lookup per row, so Load stops at the first absent function
 * and leaves the pointers after it as they were.
 */
#include "platform/GlFunctions.h"

#include <SDL.h>

namespace karvo {

bool GlFunctions::Load(const char*& missing) {
#define KARVO_GL_LOAD(type, name)                                   \
  name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name)); \
  if (name == nullptr) {                                            \
    missing = "gl" #name;                                           \
    return false;                                                   \
  }
  KARVO_GL_FUNCTIONS(KARVO_GL_LOAD)
#undef KARVO_GL_LOAD
  return true;
}

}  // namespace karvo
