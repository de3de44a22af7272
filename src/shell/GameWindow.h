#pragma once
// What the shell needs of the game's window. The platform implements it on SDL; tests and
// the harness use their own. Every size here is in game pixels: the surface is the picture
// the game draws (1024 x 768, widened in wide full screen), and the window scales it.

namespace karvo {

enum class TCursorShape { Arrow, HandPoint };

class IGameWindow {
 public:
  virtual ~IGameWindow() = default;

  virtual bool IsFullScreen() const = 0;
  // Desktop full screen or a window; never a change of the display mode.
  virtual void SetFullScreen(bool on) = 0;
  virtual void Minimize() = 0;
  virtual bool IsMinimized() const = 0;
  // The size of the game surface (the window keeps this aspect when it scales it).
  virtual void SetSurfaceSize(int width, int height) = 0;
  virtual void SetCursorShape(TCursorShape shape) = 0;
  // The widest surface that fills the display in full screen: 1024..1366 game pixels.
  virtual int WidestModeWidth() = 0;
  // False when the usable desktop cannot hold a 1024 x 768 window, so the game must start
  // in full screen.
  virtual bool DesktopFitsWindow() = 0;
  // Ends the message loop after the current pass.
  virtual void Close() = 0;
};

// A window that only remembers what it was told; for tests and the null surface.
class TNullGameWindow : public IGameWindow {
 public:
  bool FullScreen = false;
  bool Minimized = false;
  bool Closed = false;
  int SurfaceWidth = 1024, SurfaceHeight = 768;
  int WidestWidth = 1024;
  bool FitsWindow = true;
  TCursorShape Cursor = TCursorShape::Arrow;
  int CursorSets = 0;

  bool IsFullScreen() const override { return FullScreen; }
  void SetFullScreen(bool on) override { FullScreen = on; }
  void Minimize() override { Minimized = true; }
  bool IsMinimized() const override { return Minimized; }
  void SetSurfaceSize(int width, int height) override {
    SurfaceWidth = width;
    SurfaceHeight = height;
  }
  void SetCursorShape(TCursorShape shape) override {
    Cursor = shape;
    ++CursorSets;
  }
  int WidestModeWidth() override { return WidestWidth; }
  bool DesktopFitsWindow() override { return FitsWindow; }
  void Close() override { Closed = true; }
};

}  // namespace karvo
