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

}  // namespace
}  // namespace karvo
