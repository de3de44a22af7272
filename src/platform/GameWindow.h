#pragma once
// The game's window on SDL: a resizable, HiDPI-aware GL window that shows the game surface
// scaled into its drawable with the picture's aspect kept (bars around it), in a window or
// in desktop full screen.
#include <memory>

#include "platform/GlContext.h"
#include "platform/GlGraphicsDevice.h"
#include "shell/GameWindow.h"

struct SDL_Cursor;

namespace karvo {

struct TGameWindowOptions {
  // The harness's window: it never really goes full screen and keeps a 1024 x 768 surface,
  // so every run draws the same picture whatever the display. Hidden: not shown at all.
  bool Fixed = false;
  bool Hidden = false;
  bool VSync = false;
};

class TSdlGameWindow final : public IGameWindow {
 public:
  // Throws GlContextError when no GL 3.3 window can be made.
  explicit TSdlGameWindow(const TGameWindowOptions& options);
  ~TSdlGameWindow() override;
  TSdlGameWindow(const TSdlGameWindow&) = delete;
  TSdlGameWindow& operator=(const TSdlGameWindow&) = delete;

  bool IsFullScreen() const override { return FullScreen_; }
  void SetFullScreen(bool on) override;
  void Minimize() override;
  bool IsMinimized() const override;
  void SetSurfaceSize(int width, int height) override;
  void SetCursorShape(TCursorShape shape) override;
  int WidestModeWidth() override;
  bool DesktopFitsWindow() override { return FitsWindow_; }
  void Close() override { CloseRequested_ = true; }

  bool CloseRequested() const { return CloseRequested_; }
  // Shows and raises the window; the game does so once its form is created.
  void Show();
  GlGraphicsDevice& Device() { return *Device_; }
  GlContext& Context() { return *Context_; }
  SDL_Window* Window() const { return Context_->Window(); }
  // Window coordinates (mouse events) to surface pixels; bars map outside the surface.
  void WindowToSurface(int windowX, int windowY, int& surfaceX, int& surfaceY) const;

 private:
  TGameWindowOptions Options_;
  std::unique_ptr<GlContext> Context_;
  std::unique_ptr<GlGraphicsDevice> Device_;
  SDL_Cursor* Arrow_ = nullptr;
  SDL_Cursor* Hand_ = nullptr;
  TCursorShape Cursor_ = TCursorShape::Arrow;
  bool FullScreen_ = false;
  bool FitsWindow_ = true;
  bool CloseRequested_ = false;
  int SurfaceWidth_ = 1024, SurfaceHeight_ = 768;
};

}  // namespace karvo
