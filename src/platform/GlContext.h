#pragma once
// GlContext: an SDL window with an OpenGL 3.3 core context. The shell builds the game window and
// its event pump on top of it; tests and the harness make a hidden one (SDL_VIDEODRIVER=offscreen).
#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace karvo {

class TDrawableSizeProbe;

struct GlContextError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct GlContextOptions {
  std::string Title = "Karvo!";
  int Width = 1024, Height = 768;  // window size in screen coordinates
  bool Hidden = false;
  bool Resizable = false;
  bool HighDpi = true;
  bool FullScreenDesktop = false;
  bool VSync = false;
};

class GlContext {
 public:
  // Throws GlContextError (with SDL's reason) when no window or no 3.3 core context can be made.
  // Initializes SDL's video subsystem if nobody has.
  static std::unique_ptr<GlContext> Create(const GlContextOptions& options);
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  SDL_Window* Window() const { return window_; }
  void MakeCurrent();
  void Swap();
  // The size in pixels the window's drawable really has, as of the last RefreshDrawableSize:
  // asked of the window system, not taken from what SDL requested (see DrawableSize.h).
  void DrawableSize(int& width, int& height) const;
  // Asks again; the device does so every frame, so each resize and mode change is followed.
  void RefreshDrawableSize();
  // SDL's drawable pixels per window unit (the high-density scale), both taken from SDL so that
  // a size SDL has wrong cancels out.
  void PixelRatio(double& x, double& y) const;
  void SetVSync(bool on);

 private:
  GlContext();
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool ownsVideo_ = false;
  std::unique_ptr<TDrawableSizeProbe> probe_;
  int drawableWidth_ = 0, drawableHeight_ = 0;
};

}  // namespace karvo
