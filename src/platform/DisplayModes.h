#pragma once
// Full-screen geometry: how wide the game surface is on a display, and where the surface
// lands in the window's drawable (scaled, aspect kept, bars around it).

namespace karvo {

inline constexpr int kGameWidth = 1024, kGameHeight = 768, kMaxWideWidth = 1366;

// The surface width that fills a display of this size at 768 game pixels high: 1024 on
// 4:3 and narrower, 1366 on 16:9 and wider.
int WidestWidthFor(int displayWidth, int displayHeight);

// The desktop display's widest surface width (1024 when unknown).
int DesktopWidestModeWidth();

struct TLetterbox {
  int X = 0, Y = 0, Width = 0, Height = 0;  // the picture's rectangle in drawable pixels
  // Window pixels (mouse coordinates) to surface pixels. A point on a bar maps outside the
  // surface, so it hits nothing.
  void WindowToSurface(double windowX, double windowY, double pixelRatioX, double pixelRatioY,
                       int surfaceWidth, int surfaceHeight, int& surfaceX, int& surfaceY) const;
};

TLetterbox FitSurface(int surfaceWidth, int surfaceHeight, int drawableWidth, int drawableHeight);

}  // namespace karvo
