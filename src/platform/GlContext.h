#pragma once
// GlContext: an SDL window with an OpenGL 3.3 core context. The shell builds the game window and
// its event pump on top of it; tests and the harness make a hidden one (SDL_VIDEODRIVER=offscreen).
#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace karvo {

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
  void DrawableSize(int& width, int& height) const;
  void SetVSync(bool on);

 private:
  GlContext() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool ownsVideo_ = false;
};

}  // namespace karvo
