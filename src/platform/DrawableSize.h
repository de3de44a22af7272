#pragma once
// The size a window's drawable really has, asked of the window system itself. SDL answers from
// what it last asked for: after a full-screen request that the window manager refused (or a
// resize it did not grant), SDL reports the display's size while the window kept its own, and a
// picture fitted to SDL's figure comes out cut off or zoomed. On X11 the answer is the window's
// geometry; on EGL (Wayland, the offscreen driver) the current draw surface's size.
#include <memory>

struct SDL_Window;

namespace karvo {

class TDrawableSizeProbe {
 public:
  // The window's GL context must be current. A window system that cannot be asked leaves the
  // probe empty: Query then answers false.
  explicit TDrawableSizeProbe(SDL_Window* window);
  ~TDrawableSizeProbe();
  TDrawableSizeProbe(const TDrawableSizeProbe&) = delete;
  TDrawableSizeProbe& operator=(const TDrawableSizeProbe&) = delete;

  // The drawable's size in pixels; false when it cannot be had (the caller keeps SDL's figure).
  bool Query(int& width, int& height) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace karvo
