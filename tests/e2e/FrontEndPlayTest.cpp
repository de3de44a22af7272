// The front end played through karvo-play's click command, as a player would: the options from
// the menu and from a running level, and what the state file then says of them.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "PlayFixture.h"
#include "Process.h"
#include "SaveFolderSeed.h"

namespace karvo::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class FrontEndPlay : public TPlayTest {
 protected:
  // Runs karvo-play with the script; the exit code, and the error text in `err`.
  int Run(const std::string& name, std::vector<std::string> args, const std::string& script,
          std::string* err = nullptr) {
    std::ofstream(Dir / (name + ".script")) << script;
    // A returning player's folder: the menu comes straight after the logos.
    const fs::path save = SeedSaveFolder(Dir / ("save-" + name));
    args.insert(args.end(), {"--seed", "5", "--save-dir", save.string(), "--script",
                             (Dir / (name + ".script")).string(), "--out", (Dir / "out").string()});
    TChild child(GameProgram("karvo-play"), args, Dir, name);
    const int code = child.Wait(std::chrono::seconds(120));
    if (err) *err = child.Err();
    return code;
  }
  json State(const std::string& name) { return json::parse(ReadAll(Dir / "out" / (name + ".json"))); }
  static bool HasWidget(const json& state, const std::string& name) {
    for (const json& w : state["widgets"])
      if (w["name"] == name) return true;
    return false;
  }
};

TEST_F(FrontEndPlay, MusicOffAndSoundAtFortyFromTheMenuStick) {
  // The menu takes clicks once its main set is in (well before tick 450).
  const std::string script =
      "450 state menu\n"
      "451 click OptionsButton\n"
      "480 state options\n"
      "481 click CheckBoxMusic\n"
      "482 click VolumeMinusButton 1\n"
      "484 click VolumeMinusButton 1\n"
      "486 click VolumeMinusButton 1\n"
      "490 click WindowOKButton\n"
      "530 state after\n";
  std::string err;
  ASSERT_EQ(Run("menu", {"--ticks", "531"}, script, &err), 0) << err;
  const json menu = State("menu"), options = State("options"), after = State("after");
  EXPECT_EQ(menu["scene"], "gsMenu");
  for (const char* name :
       {"PlayButton", "OptionsButton", "HelpButton", "TrophiesButton", "QuitButton", "ChangePlayerLink"})
    EXPECT_TRUE(HasWidget(menu, name)) << name;
  EXPECT_EQ(menu["options"]["SoundVolume"], 70);
  EXPECT_EQ(menu["cheatMode"], false);
  EXPECT_EQ(options["scene"], "gsOptions");
  EXPECT_FALSE(HasWidget(options, "PlayButton")) << "the menu under the window takes no clicks";
  EXPECT_TRUE(HasWidget(options, "CheckBoxWideScreenBorders"));

  EXPECT_EQ(after["scene"], "gsMenu") << "no screen-mode question: the full-screen box was left alone";
  const json& o = after["options"];
  EXPECT_EQ(o["MusicOn"], false);
  EXPECT_EQ(o["SoundOn"], true);
  EXPECT_EQ(o["SoundVolume"], 40);
  EXPECT_EQ(o["MusicVolume"], 50);
  EXPECT_EQ(after["volumes"]["sound"], 40);
  EXPECT_EQ(after["volumes"]["music"], 0);
}

TEST_F(FrontEndPlay, TheInGameOptionsOpenOverTheLevelAndReturnToIt) {
  const std::string script =
      "60 key Escape\n"
      "80 click InGameOptionsButton\n"
      "100 state options\n"
      "101 click VolumePlusButton 2\n"
      "103 click WindowOKButton\n"
      "140 state back\n";
  std::string err;
  ASSERT_EQ(Run("level", {"--level", "1:1", "--ticks", "141"}, script, &err), 0) << err;
  const json options = State("options"), back = State("back");
  EXPECT_EQ(options["scene"], "gsInGameOptions");
  EXPECT_TRUE(options["paused"].get<bool>());
  EXPECT_EQ(back["scene"], "gsMainGame");
  EXPECT_FALSE(back["paused"].get<bool>()) << "the level runs on after OK";
  EXPECT_EQ(back["options"]["MusicVolume"], 60);
  EXPECT_TRUE(HasWidget(back, "MainGameMenuButton"));
}

// The credits roll over the scene the options stood on; Done goes back past the options: to the
// menu, or straight to the running level.
TEST_F(FrontEndPlay, TheCreditsRollAndDoneLeadsBackPastTheOptions) {
  struct TCase {
    const char* Name;
    std::vector<std::string> Args;
    const char* Open;  // the lines that open the options
    const char* Back;  // where Done leads
  };
  const TCase cases[] = {
      {"menu", {"--ticks", "621"}, "450 click OptionsButton\n", "gsMenu"},
      {"level",
       {"--level", "1:1", "--ticks", "621"},
       "60 key Escape\n80 click InGameOptionsButton\n",
       "gsMainGame"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string script = std::string(c.Open) +
                               "500 click CreditsButton\n"
                               "540 state early\n"
                               "560 state later\n"
                               "561 click WindowDoneButton\n"
                               "620 state back\n";
    std::string err;
    ASSERT_EQ(Run(c.Name, c.Args, script, &err), 0) << err;
    const json early = State("early"), later = State("later"), back = State("back");
    EXPECT_EQ(early["scene"], "gsCredits");
    EXPECT_TRUE(HasWidget(early, "WindowDoneButton"));
    EXPECT_FALSE(HasWidget(early, "WindowOKButton")) << "the options window makes way";
    EXPECT_EQ(back["scene"], c.Back);
    EXPECT_EQ(back["missingPictures"]["draws"], 0) << back["missingPictures"].dump();
    if (std::string(c.Back) == "gsMainGame") {
      EXPECT_TRUE(later["paused"].get<bool>());
      EXPECT_FALSE(back["paused"].get<bool>()) << "the level runs on once the credits have gone";
    }
  }
}

TEST_F(FrontEndPlay, AClickOnNothingIsRefusedWithItsLine) {
  std::string err;
  EXPECT_EQ(Run("nothing", {"--ticks", "200"}, "10 move 5 5\n100 click PlayButton 2\n", &err), 2);
  EXPECT_NE(err.find("line 2"), std::string::npos) << err;
  EXPECT_NE(err.find("PlayButton"), std::string::npos) << err;
}

}  // namespace
}  // namespace karvo::e2e
