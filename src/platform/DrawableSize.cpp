/*
 * Finds the real pixel size of a window through functions looked up at run time with dlopen and
 * dlsym. The constructor picks one route by the name of SDL's video driver, X11 for "x11" and EGL
 * otherwise, and keeps it only when each function and handle it needs is there. Query then follows
 * whichever pointer is set, and an Impl with none set answers false.
 */
#include "platform/DrawableSize.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <cstdint>
#include <cstring>

namespace karvo {

// The few window-system calls are looked up in the libraries SDL has already loaded, so the game
// links none of them and a system without one simply has no probe of that kind.
struct TDrawableSizeProbe::Impl {
  // X11 (Xlib's own types, spelled plainly).
  using XGetGeometryFn = int (*)(void* display, unsigned long drawable, unsigned long* root, int* x, int* y,
                                 unsigned* width, unsigned* height, unsigned* border, unsigned* depth);
  // EGL.
  using EglGetCurrentFn = void* (*)();
  using EglGetCurrentSurfaceFn = void* (*)(int32_t readdraw);
  using EglQuerySurfaceFn = unsigned (*)(void* display, void* surface, int32_t attribute, int32_t* value);
  static constexpr int32_t kEglDraw = 0x3059, kEglWidth = 0x3057, kEglHeight = 0x3056;

  void* library = nullptr;
  // X11
  XGetGeometryFn getGeometry = nullptr;
  void* display = nullptr;
  unsigned long window = 0;
  // EGL
  EglGetCurrentFn getCurrentDisplay = nullptr;
  EglGetCurrentSurfaceFn getCurrentSurface = nullptr;
  EglQuerySurfaceFn querySurface = nullptr;

  ~Impl() {
    // RTLD_NOLOAD still adds a reference to the library, so this gives back the one Open took and
    // no other.
    if (library) dlclose(library);
  }

  // Already loaded by SDL, or not there at all.
  bool Open(const char* name) {
    library = dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
    return library != nullptr;
  }

  bool OpenX11(SDL_Window* sdlWindow) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo reads the version to learn the struct's layout and fails when it is not
    // filled in first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(sdlWindow, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    if (!Open("libX11.so.6")) return false;
    getGeometry = reinterpret_cast<XGetGeometryFn>(dlsym(library, "XGetGeometry"));
    display = info.info.x11.display;
    window = info.info.x11.window;
    return getGeometry != nullptr && display != nullptr && window != 0;
#else
    (void)sdlWindow;
    return false;
#endif
  }

  bool OpenEgl() {
    if (!Open("libEGL.so.1")) return false;
    auto getCurrentContext = reinterpret_cast<EglGetCurrentFn>(dlsym(library, "eglGetCurrentContext"));
    getCurrentDisplay = reinterpret_cast<EglGetCurrentFn>(dlsym(library, "eglGetCurrentDisplay"));
    getCurrentSurface = reinterpret_cast<EglGetCurrentSurfaceFn>(dlsym(library, "eglGetCurrentSurface"));
    querySurface = reinterpret_cast<EglQuerySurfaceFn>(dlsym(library, "eglQuerySurface"));
    // Loaded is not enough: the window's context must be an EGL one.
    return getCurrentContext != nullptr && getCurrentDisplay != nullptr && getCurrentSurface != nullptr &&
           querySurface != nullptr && getCurrentContext() != nullptr;
  }

  // Both numbers may be written before the last check, so after false the caller must replace
  // them, as GlContext::RefreshDrawableSize does.
  bool Query(int& width, int& height) const {
    if (getGeometry) {
      unsigned long root = 0;
      int x = 0, y = 0;
      unsigned w = 0, h = 0, border = 0, depth = 0;
      if (getGeometry(display, window, &root, &x, &y, &w, &h, &border, &depth) == 0) return false;
      width = static_cast<int>(w);
      height = static_cast<int>(h);
      return width > 0 && height > 0;
    }
    if (querySurface) {
      // Asked on each call, because both answers depend on the context current on this thread at
      // that moment.
      void* eglDisplay = getCurrentDisplay();
      void* surface = getCurrentSurface(kEglDraw);
      int32_t w = 0, h = 0;
      if (!eglDisplay || !surface || !querySurface(eglDisplay, surface, kEglWidth, &w) ||
          !querySurface(eglDisplay, surface, kEglHeight, &h))
        return false;
      width = w;
      height = h;
      return width > 0 && height > 0;
    }
    return false;
  }
};

TDrawableSizeProbe::TDrawableSizeProbe(SDL_Window* window) : impl_(std::make_unique<Impl>()) {
  const char* driver = SDL_GetCurrentVideoDriver();
  // An x11 driver whose route fails does not go on to try EGL.
  if (driver && std::strcmp(driver, "x11") == 0) {
    if (impl_->OpenX11(window)) return;
  } else if (impl_->OpenEgl()) {
    return;
  }
  // A route that failed half-way may have left a library open or querySurface set, which Query
  // would follow. The fresh Impl has neither, and the old one's destructor closes the library.
  impl_ = std::make_unique<Impl>();  // nothing to ask: SDL's figure stands
}

// Defined here because unique_ptr can delete Impl only where the type is complete.
TDrawableSizeProbe::~TDrawableSizeProbe() = default;

bool TDrawableSizeProbe::Query(int& width, int& height) const { return impl_->Query(width, height); }

}  // namespace karvo
