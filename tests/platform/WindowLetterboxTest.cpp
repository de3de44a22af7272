// Where the game window puts its picture, and how it maps the mouse back, when SDL believes a
// window size the window does not have: what a window manager leaves behind when it refuses a
// full-screen request (or a resize). The offscreen driver shows the same fault: told a new size,
// SDL reports it while the window's drawable keeps the size it was made with.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/DisplayModes.h"
#include "platform/GameWindow.h"

namespace karvo {
namespace {

struct WindowLetterbox : ::testing::Test {
  static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError(); }
  static void TearDownTestSuite() { SDL_Quit(); }
};

TEST_F(WindowLetterbox, ThePictureFitsTheDrawableTheWindowReallyHasAndTheMouseMapsTheSameWay) {
  TSdlGameWindow window(TGameWindowOptions{.Fixed = true, .Hidden = true});
  GlGraphicsDevice& device = window.Device();
  int realW = 0, realH = 0;
  SDL_GL_GetDrawableSize(window.Window(), &realW, &realH);
  ASSERT_GT(realW, 0);

  struct TCase {
    int BelievedW, BelievedH;  // what SDL reports after the refused request
    int SurfaceW;              // the game surface, widened as in full screen
  };
  for (const TCase c : {TCase{1280, 800, 1229}, TCase{1600, 1000, 1024}, TCase{1600, 1000, 1366},
                        TCase{800, 600, 1024}, TCase{realW, realH, 1229}}) {
    SCOPED_TRACE(std::to_string(c.BelievedW) + "x" + std::to_string(c.BelievedH) + ", surface " +
                 std::to_string(c.SurfaceW));
    SDL_SetWindowSize(window.Window(), c.BelievedW, c.BelievedH);
    int believedW = 0, believedH = 0;
    SDL_GL_GetDrawableSize(window.Window(), &believedW, &believedH);
    ASSERT_EQ(believedW, c.BelievedW) << "SDL believes what it was told";
    window.SetSurfaceSize(c.SurfaceW, kGameHeight);
    device.SetSurfaceSize(c.SurfaceW, kGameHeight);
    device.BeginFrame();
    device.EndFrame();

    const TLetterbox fit = FitSurface(c.SurfaceW, kGameHeight, realW, realH);
    const GlGraphicsDevice::Viewport v = device.OutputViewport();
    EXPECT_EQ(v.X, fit.X);
    EXPECT_EQ(v.Y, fit.Y);
    EXPECT_EQ(v.Width, fit.Width);
    EXPECT_EQ(v.Height, fit.Height);
    ASSERT_LE(v.X + v.Width, realW) << "the picture is cut off";
    ASSERT_LE(v.Y + v.Height, realH) << "the picture is cut off";

    // The picture's corners in the real window reach the surface's corners; a bar hits nothing.
    int x = 0, y = 0;
    window.WindowToSurface(v.X, v.Y, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // A window pixel shrunk onto the surface spans more than one surface pixel.
    const int slackX = (c.SurfaceW + v.Width - 1) / v.Width, slackY = (kGameHeight + v.Height - 1) / v.Height;
    window.WindowToSurface(v.X + v.Width - 1, v.Y + v.Height - 1, x, y);
    EXPECT_GE(x, c.SurfaceW - slackX);
    EXPECT_LT(x, c.SurfaceW);
    EXPECT_GE(y, kGameHeight - slackY);
    EXPECT_LT(y, kGameHeight);
    window.WindowToSurface(v.X + v.Width, v.Y + v.Height, x, y);
    EXPECT_GE(x, c.SurfaceW);
    EXPECT_GE(y, kGameHeight);
    if (v.Y > 0) {
      window.WindowToSurface(realW / 2, v.Y / 2, x, y);
      EXPECT_LT(y, 0);
    }
  }
}

}  // namespace
}  // namespace karvo
