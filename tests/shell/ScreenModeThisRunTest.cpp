// A screen mode given on the command line (--windowed / --fullscreen): the run starts in it
// whatever the profile stored, and the profile's stored mode survives the run unless the player
// switches the mode herself.
#include <gtest/gtest.h>

#include <optional>

#include "NullFormRig.h"
#include "profiles/MemorySaveFs.h"
#include "profiles/ProgressFile.h"
#include "shell/FormMain.h"

namespace karvo {
namespace {

struct TScreenModeCase {
  const char* Name;
  std::optional<bool> ThisRun;  // the command line's mode; nullopt: none given
  bool Stored;                  // the profile's mode on disk before the run
  int PlayerToggles;            // Alt+Enter presses during the run
  bool RunsFullScreen;          // the mode after those presses
  bool SavedFullScreen;         // the profile's mode on disk after the run
};

const TScreenModeCase kCases[] = {
    {"no option: the stored full screen", std::nullopt, true, 0, true, true},
    {"no option: the stored window", std::nullopt, false, 0, false, false},
    {"windowed over a stored full screen", false, true, 0, false, true},
    {"full screen over a stored window", true, false, 0, true, false},
    {"the option asks for what is stored", false, false, 0, false, false},
    {"the player switches once: hers is kept", false, true, 1, true, true},
    {"the player switches there and back: hers is kept", false, true, 2, false, false},
};

TEST(ScreenModeThisRun, StartsInTheAskedModeAndKeepsTheStoredOneUnlessThePlayerSwitches) {
  for (const TScreenModeCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    test::TNullFormRig rig;
    TMemorySaveFs fs;
    TPlayersFileRec list;
    list.Names[0].Assign("ANNA");
    list.SelName.Assign("ANNA");
    fs.Files["Players.dat"] = EncodePlayers(list);
    TProgressRec stored = DefaultProgressRec();
    stored.FullScreen = c.Stored;
    fs.Files["ANNA.sav"] = EncodeProgress(stored);

    TFormDeps deps;
    deps.Window = &rig.window;
    deps.MessageBox = &rig.messages;
    deps.Clock = &rig.clock;
    deps.Graphics = &rig.device;
    deps.SaveFs = &fs;
    deps.Folders.Program = std::filesystem::path(::testing::TempDir()) / "karvo-no-content";
    deps.FullScreenThisRun = c.ThisRun;
    TFormMain form(deps);
    form.FormCreate();
    form.FormShow();
    form.OmegaTimer1Timer();  // the logos' first frame settles the start-up mode
    EXPECT_EQ(rig.window.FullScreen, c.ThisRun.value_or(c.Stored));
    form.SetScene(gsMenu);  // loads the profile
    for (int i = 0; i < c.PlayerToggles; ++i) form.ToggleFullScreen();
    EXPECT_EQ(rig.window.FullScreen, c.RunsFullScreen);
    EXPECT_EQ(form.Progress().FullScreen, c.RunsFullScreen) << "the options show the mode in use";
    form.FormClose();
    EXPECT_EQ(DecodeProgress(fs.Files.at("ANNA.sav")).FullScreen, c.SavedFullScreen);
  }
}

}  // namespace
}  // namespace karvo
