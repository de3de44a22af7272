// From the first tick on, on the built content: what every frame draws over its scene (the
// screen shine, the side borders of a wide screen) is there before the menu loads the main set.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "FakeClock.h"
#include "FormTestAccess.h"
#include "render/NullGraphicsDevice.h"
#include "shell/FormMain.h"

namespace karvo {
namespace {

namespace fs = std::filesystem;

TEST(StartupPictures, TheLogosAndTheMenuFindEveryPictureOnAWideScreen) {
  const fs::path program = KARVO_GAME_DIR;
  if (!fs::exists(program / "Images" / "Logos")) GTEST_SKIP() << "the content is not built";
  const fs::path save = fs::path(::testing::TempDir()) / ("karvo-startup-" + std::to_string(::getpid()));
  fs::remove_all(save);
  test::TFakeClock clock;
  TNullGameWindow window;
  window.WidestWidth = 1366;
  TRecordingMessageBox messages;
  NullGraphicsDevice device;
  TFormDeps deps;
  deps.Window = &window;
  deps.MessageBox = &messages;
  deps.Clock = &clock;
  deps.Graphics = &device;
  deps.Folders = {program, save};
  auto form = std::make_unique<TFormMain>(deps);
  form->FormCreate();
  form->FormShow();
  form->Images().RecordMissedNames = true;

  // The logos, then the menu up to the tick before it loads the main set.
  int menuTicks = 0;
  for (int tick = 0; tick < 400 && menuTicks < 30; ++tick) {
    clock.Now += 30'000;
    form->OmegaTimer1Timer();
    if (form->Scene() == gsMenu) ++menuTicks;
  }
  ASSERT_EQ(menuTicks, 30) << "the logos never gave way to the menu";
  ASSERT_GT(form->Screen().OffsetX, 0) << "the wide surface, with its side borders";
  ASSERT_FALSE(TFormTestAccess::Assets(*form).MainSetLoaded());
  EXPECT_EQ(form->Images().MissedDraws(), 0);
  EXPECT_TRUE(form->Images().MissedNames().empty())
      << form->Images().MissedNames().front() << " was not there";
  form.reset();
  fs::remove_all(save);
}

// The logos run from the first tick until they are done, two of them or three when the third
// picture is in the logos folder; a press ends only the hold of the logo being shown.
TEST(StartupPictures, TheLogosGiveWayToTheMenuAfterTheirHolds) {
  const fs::path logos = fs::path(KARVO_GAME_DIR) / "Images" / "Logos";
  if (!fs::exists(logos / "CompanyLogo3.jpg")) GTEST_SKIP() << "the content is not built";
  struct TCase {
    bool ThirdLogo;
    int PressAt;  // 0: none
    int MenuAt;   // the tick that shows the menu first
  };
  const TCase cases[] = {
      {true, 0, 174},
      {false, 0, 126},  // the menu follows the second logo's hold
      {true, 3, 150},   // the first logo ends as soon as it is fully shown (tick 43)
  };
  for (const TCase& c : cases) {
    const fs::path root = fs::path(::testing::TempDir()) / ("karvo-logos-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "program" / "Images" / "Logos");
    for (const auto& entry : fs::directory_iterator(logos))
      if (c.ThirdLogo || entry.path().filename() != "CompanyLogo3.jpg")
        fs::copy_file(entry.path(), root / "program" / "Images" / "Logos" / entry.path().filename());
    test::TFakeClock clock;
    TNullGameWindow window;
    TRecordingMessageBox messages;
    NullGraphicsDevice device;
    TFormDeps deps;
    deps.Window = &window;
    deps.MessageBox = &messages;
    deps.Clock = &clock;
    deps.Graphics = &device;
    deps.Folders = {root / "program", root / "save"};
    auto form = std::make_unique<TFormMain>(deps);
    form->FormCreate();
    form->FormShow();
    EXPECT_EQ(TFormTestAccess::CompanyLogos(*form).LogoCount, c.ThirdLogo ? 3 : 2);
    int menuAt = -1;
    for (int tick = 1; tick <= 400 && menuAt < 0; ++tick) {
      if (tick == c.PressAt) {
        form->FormMouseDown(TMouseButton::mbRight, 10, 10);
        form->FormMouseUp(TMouseButton::mbRight, 10, 10);
        EXPECT_EQ(form->Scene(), gsCompanyLogos) << "a press does not skip the logos at once";
      }
      clock.Now += 30'000;
      form->OmegaTimer1Timer();
      if (form->Scene() == gsMenu) menuAt = tick + 1;
    }
    EXPECT_EQ(menuAt, c.MenuAt) << "third logo " << c.ThirdLogo << ", press at " << c.PressAt;
    EXPECT_EQ(form->Images().MissedDraws(), 0);
    form.reset();
    fs::remove_all(root);
  }
}

}  // namespace
}  // namespace karvo
