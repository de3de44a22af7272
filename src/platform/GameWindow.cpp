#include "platform/GameWindow.h"

#include <SDL.h>

#include <algorithm>

#include "platform/DisplayModes.h"

namespace karvo {

namespace {
// The window's first size: 1024 x 768 screen units, doubled on high-density screens when
// that fits, shrunk (aspect kept) when the usable desktop is smaller.
void InitialWindowSize(int& width, int& height, bool& fits) {
  // Set first, so a failed or empty bounds query leaves the default size and counts as fitting.
  width = kGameWidth;
  height = kGameHeight;
  fits = true;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  // Leave room for the window's title bar.
  const int availW = usable.w, availH = usable.h - 40;
  fits = availW >= kGameWidth && availH >= kGameHeight;
  float ddpi = 0;
  // A usable desktop of 2560 x 1600 leaves 1560 rows, enough for 2048 x 1536, so at 200 dpi the
  // size doubles.
  if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi >= 190 && availW >= 2 * kGameWidth &&
      availH >= 2 * kGameHeight) {
    width *= 2;
    height *= 2;
  }
  if (!fits) {
    // With 1000 x 700 usable, 660 rows remain and the scale is min(0.977, 0.859), giving 880 x
    // 660. On very small desktops the lower limits win over the aspect.
    const double scale =
        std::min(static_cast<double>(availW) / kGameWidth, static_cast<double>(availH) / kGameHeight);
    width = std::max(320, static_cast<int>(kGameWidth * scale));
    height = std::max(240, static_cast<int>(kGameHeight * scale));
  }
}
}  // namespace

TSdlGameWindow::TSdlGameWindow(const TGameWindowOptions& options) : Options_(options) {
  GlContextOptions gl;
  gl.Title = "Karvo!";
  gl.Hidden = options.Hidden;
  gl.Resizable = !options.Hidden && !options.Fixed;
  gl.HighDpi = true;
  gl.VSync = options.VSync;
  if (!options.Hidden && !options.Fixed) InitialWindowSize(gl.Width, gl.Height, FitsWindow_);
  Context_ = GlContext::Create(gl);
  Device_ = std::make_unique<GlGraphicsDevice>(*Context_);
  Device_->PresentToWindow = !options.Hidden;
  if (!options.Hidden) {
    SDL_SetWindowMinimumSize(Context_->Window(), 320, 240);
    Arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    Hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  }
}

TSdlGameWindow::~TSdlGameWindow() {
  // The device's destructor still makes GL calls through the context, so it has to go first.
  Device_.reset();
  if (Arrow_) SDL_FreeCursor(Arrow_);
  if (Hand_) SDL_FreeCursor(Hand_);
  Context_.reset();
}

void TSdlGameWindow::SetFullScreen(bool on) {
  if (on == FullScreen_) return;
  if (Options_.Hidden || Options_.Fixed) {
    FullScreen_ = on;
    return;
  }
  // A window manager that refuses leaves the mode as it was; the form asks IsFullScreen.
  if (SDL_SetWindowFullscreen(Context_->Window(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
    FullScreen_ = on;
  // SDL now believes the size it asked for; the picture goes where the window really is.
  Context_->RefreshDrawableSize();
}

void TSdlGameWindow::Minimize() {
  if (!Options_.Hidden && !Options_.Fixed) SDL_MinimizeWindow(Context_->Window());
}

void TSdlGameWindow::Show() { SDL_ShowWindow(Context_->Window()); }

bool TSdlGameWindow::IsMinimized() const {
  if (Options_.Hidden) return false;
  return (SDL_GetWindowFlags(Context_->Window()) & SDL_WINDOW_MINIMIZED) != 0;
}

void TSdlGameWindow::SetSurfaceSize(int width, int height) {
  SurfaceWidth_ = width;
  SurfaceHeight_ = height;
}

void TSdlGameWindow::SetCursorShape(TCursorShape shape) {
  SDL_Cursor* cursor = shape == TCursorShape::HandPoint ? Hand_ : Arrow_;
  Cursor_ = shape;
  if (cursor) SDL_SetCursor(cursor);
}

int TSdlGameWindow::WidestModeWidth() {
  if (Options_.Hidden || Options_.Fixed) return kGameWidth;
  // A negative index means SDL could not tell the display; the first one is used then.
  const int display = std::max(0, SDL_GetWindowDisplayIndex(Context_->Window()));
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(display, &mode) != 0) return kGameWidth;
  return WidestWidthFor(mode.w, mode.h);
}

void TSdlGameWindow::WindowToSurface(int windowX, int windowY, int& surfaceX, int& surfaceY) const {
  // Mouse positions are window units of the window as it really is; the picture lies where the
  // device put it in the real drawable.
  int dw = 0, dh = 0;
  Context_->DrawableSize(dw, dh);
  double ratioX = 1, ratioY = 1;
  Context_->PixelRatio(ratioX, ratioY);
  const GlGraphicsDevice::Viewport v = Device_->OutputViewport();
  TLetterbox box{v.X, v.Y, v.Width, v.Height};
  if (box.Width <= 0 || box.Height <= 0) box = FitSurface(SurfaceWidth_, SurfaceHeight_, dw, dh);
  box.WindowToSurface(windowX, windowY, ratioX, ratioY, SurfaceWidth_, SurfaceHeight_, surfaceX, surfaceY);
}

}  // namespace karvo
