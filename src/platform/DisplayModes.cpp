/*
 * Works out the surface width for a display, fits that surface into the drawable, and maps mouse
 * positions back through the same rectangle. Sizes that are zero or negative give the normal width
 * or an empty box instead of a division by zero.
 */
#include "platform/DisplayModes.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace karvo {

int WidestWidthFor(int displayWidth, int displayHeight) {
  if (displayWidth <= 0 || displayHeight <= 0) return kGameWidth;
  // Rounded up so 16:9 (1365.33) reaches the full 1366 and the picture fills the display.
  const int64_t w = (static_cast<int64_t>(kGameHeight) * displayWidth + displayHeight - 1) / displayHeight;
  // A 1280x800 display gives 1229, while 2560x1080 would give 1821 and is held at 1366.
  return static_cast<int>(std::clamp<int64_t>(w, kGameWidth, kMaxWideWidth));
}

int DesktopWidestModeWidth() {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return kGameWidth;
  return WidestWidthFor(mode.w, mode.h);
}

TLetterbox FitSurface(int surfaceWidth, int surfaceHeight, int drawableWidth, int drawableHeight) {
  TLetterbox box;
  if (surfaceWidth <= 0 || surfaceHeight <= 0 || drawableWidth <= 0 || drawableHeight <= 0) return box;
  // The smaller scale lets both sides fit. A 1366x768 surface in 1920x1200 becomes 1920x1079 with
  // Y 60, the odd spare pixel going below.
  const double scale = std::min(static_cast<double>(drawableWidth) / surfaceWidth,
                                static_cast<double>(drawableHeight) / surfaceHeight);
  box.Width = std::max(1, static_cast<int>(std::lround(surfaceWidth * scale)));
  box.Height = std::max(1, static_cast<int>(std::lround(surfaceHeight * scale)));
  box.X = (drawableWidth - box.Width) / 2;
  box.Y = (drawableHeight - box.Height) / 2;
  return box;
}

void TLetterbox::WindowToSurface(double windowX, double windowY, double pixelRatioX, double pixelRatioY,
                                 int surfaceWidth, int surfaceHeight, int& surfaceX, int& surfaceY) const {
  if (Width <= 0 || Height <= 0) {
    surfaceX = static_cast<int>(windowX);
    surfaceY = static_cast<int>(windowY);
    return;
  }
  const double dx = windowX * pixelRatioX - X, dy = windowY * pixelRatioY - Y;
  // Floor, not a plain cast: a point just left of the picture must become -1, where truncation
  // would give 0 and hit the edge.
  surfaceX = static_cast<int>(std::floor(dx * surfaceWidth / Width));
  surfaceY = static_cast<int>(std::floor(dy * surfaceHeight / Height));
}

}  // namespace karvo
