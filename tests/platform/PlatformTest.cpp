/*
 * Checks the small platform helpers with plain values and without opening a window: the width of
 * the game surface, the letterbox and its mouse mapping, the choice of program folder, and the
 * translation of SDL keys. The tests share no state and can run in any order. Only the program
 * folder test touches the disk, in a fresh folder under the test temp directory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/DisplayModes.h"
#include "platform/ProgramFolder.h"
#include "platform/SdlEvents.h"
#include "shell/KeyCodes.h"

namespace karvo {
namespace {

namespace fs = std::filesystem;

fs::path FreshFolder(const char* name) {
  fs::path p = fs::path(::testing::TempDir()) / (std::string(name) + "-" + std::to_string(::getpid()));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

TEST(DisplayModes, WideSurfaceFillsTheDisplayUpTo1366) {
  struct Case {
    int W, H, Width;
  };
  // The width is the display's shape at height 768, held between 1024 and 1366. 1280x800 gives
  // 1228.8, so 1229; 1280x1024 gives 960, raised to 1024; 3440x1440 gives about 1835, cut to 1366.
  // A display of 0x0 falls back to 1024.
  for (auto c : {Case{1024, 768, 1024}, Case{1280, 1024, 1024}, Case{1920, 1080, 1366}, Case{1366, 768, 1366},
                 Case{1280, 768, 1280}, Case{1280, 800, 1229}, Case{3440, 1440, 1366}, Case{0, 0, 1024}}) {
    EXPECT_EQ(WidestWidthFor(c.W, c.H), c.Width) << c.W << "x" << c.H;
    EXPECT_EQ((WidestWidthFor(c.W, c.H) - 1024) / 2, (c.Width - 1024) / 2);
  }
  EXPECT_EQ((WidestWidthFor(1920, 1080) - 1024) / 2, 171);
}

TEST(DisplayModes, MouseMapsThroughTheLetterboxAndBarsHitNothing) {
  // 1366 x 768 surface on a 1920 x 1200 drawable: bars above and below.
  const TLetterbox box = FitSurface(1366, 768, 1920, 1200);
  // The width limits the scale: 1920 / 1366 is about 1.406, which makes the height 1079.5, cut to
  // 1079. The 121 rows left over put the top bar at 60.
  EXPECT_EQ(box.Width, 1920);
  EXPECT_EQ(box.Height, 1079);
  EXPECT_EQ(box.Y, 60);
  int x = 0, y = 0;
  box.WindowToSurface(0, 60, 1, 1, 1366, 768, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  // The last picture pixel must reach the last surface pixel, not one past it.
  box.WindowToSurface(1919, 60 + 1078, 1, 1, 1366, 768, x, y);
  EXPECT_EQ(x, 1365);
  EXPECT_EQ(y, 767);
  box.WindowToSurface(500, 30, 1, 1, 1366, 768, x, y);
  EXPECT_LT(y, 0) << "a click on the top bar lands above the picture";

  // A HiDPI window: mouse in window units, drawable twice as large.
  const TLetterbox hi = FitSurface(1024, 768, 2048, 1536);
  // The two factors turn window units into drawable pixels: 512 becomes 1024, half of 2048, and so
  // surface column 512.
  hi.WindowToSurface(512, 384, 2, 2, 1024, 768, x, y);
  EXPECT_EQ(x, 512);
  EXPECT_EQ(y, 384);
  // Side bars of a 4:3 picture on a wide window.
  const TLetterbox side = FitSurface(1024, 768, 1600, 768);
  // (1600 - 1024) / 2 = 288, so the click at 100 below falls in the left bar.
  EXPECT_EQ(side.X, 288);
  side.WindowToSurface(100, 100, 1, 1, 1024, 768, x, y);
  EXPECT_LT(x, 0);
}

TEST(ProgramFolder, BesideTheExecutableOrInstalledShare) {
  const fs::path root = FreshFolder("karvo-progfolder");
  fs::create_directories(root / "build" / "game" / "Data");
  EXPECT_EQ(ProgramFolderFor(root / "build" / "game"), root / "build" / "game");
  fs::create_directories(root / "usr" / "bin");
  fs::create_directories(root / "usr" / "share" / "karvo");
  // There is no Data folder beside this "bin", so the share folder next to it is chosen.
  EXPECT_EQ(ProgramFolderFor(root / "usr" / "bin"), root / "usr" / "share" / "karvo");
  fs::create_directories(root / "empty");
  EXPECT_EQ(ProgramFolderFor(root / "empty"), root / "empty")
      << "no content yet: still beside the executable";
}

TEST(SdlEvents, KeysTheGameKnows) {
  struct Case {
    SDL_Keycode Key;
    int Code;
    char Typed;
  };
  // Both Enter keys give the same code and character. Function keys and letters have a code but no
  // control character, and a key the game does not know gives 0 for both.
  for (auto c : {Case{SDLK_ESCAPE, vkEscape, kCharEscape}, Case{SDLK_RETURN, vkReturn, kCharReturn},
                 Case{SDLK_KP_ENTER, vkReturn, kCharReturn}, Case{SDLK_BACKSPACE, vkBack, kCharBackSpace},
                 Case{SDLK_F2, vkF2, 0}, Case{SDLK_F3, vkF3, 0}, Case{SDLK_F10, vkF10, 0},
                 Case{SDLK_a, 'A', 0}, Case{SDLK_LSHIFT, 0, 0}}) {
    EXPECT_EQ(KeyCodeOf(c.Key), c.Code) << SDL_GetKeyName(c.Key);
    EXPECT_EQ(ControlCharOf(c.Key), c.Typed) << SDL_GetKeyName(c.Key);
  }
}

}  // namespace
}  // namespace karvo
