// The profiles as a player meets them, through karvo-play and a save folder of its own: the very
// first start asks for a name after the logos and keeps it; the next start in the same folder
// greets that profile with her progress, and so does a level started directly.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "PlayFixture.h"
#include "Process.h"
#include "SaveFolderSeed.h"
#include "common/BinaryIO.h"

namespace karvo::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class ProfilesPlay : public TPlayTest {
 protected:
  // Runs karvo-play on the save folder with the script; the summary line.
  json Run(const std::string& name, std::vector<std::string> args, const std::string& script) {
    std::ofstream(Dir / (name + ".script")) << script;
    fs::create_directories(Dir / name);
    args.insert(args.end(), {"--save-dir", Save().string(), "--seed", "5", "--script",
                             (Dir / (name + ".script")).string(), "--out", (Dir / name).string()});
    TChild child(GameProgram("karvo-play"), args, Dir, name);
    EXPECT_EQ(child.Wait(std::chrono::seconds(120)), 0) << child.Err();
    return json::parse(child.Out());
  }
  json State(const std::string& run, const std::string& name) {
    return json::parse(ReadAll(Dir / run / (name + ".json")));
  }
  fs::path Save() const { return Dir / "save"; }
};

// The name entry holds "PLAYER" at first: six backspaces, then the name, then Return.
std::string TypeName(int tick, const std::string& name) {
  std::ostringstream s;
  for (int i = 0; i < 6; ++i) s << tick << " key BackSpace\n";
  for (char c : name) s << tick << " char " << c << "\n";
  s << tick << " key Return\n";
  return s.str();
}

TEST_F(ProfilesPlay, TheFirstStartAsksForANameAndTheNextStartGreetsHerWithHerProgress) {
  fs::create_directories(Save());
  Run("first", {"--ticks", "420"}, "330 state asked\n" + TypeName(340, "anna") + "400 state menu\n");
  const json asked = State("first", "asked");
  EXPECT_EQ(asked["scene"], "gsAddInitialPlayer");
  EXPECT_TRUE(asked["profiles"]["names"].empty());
  const json menu = State("first", "menu");
  EXPECT_EQ(menu["scene"], "gsMenu");
  EXPECT_EQ(menu["profiles"]["names"], json::array({"ANNA"}));
  EXPECT_EQ(menu["profiles"]["selected"], "ANNA");
  EXPECT_EQ(menu["log"]["save"], 0);
  // Both files are whole records, owner-only.
  EXPECT_EQ(fs::file_size(Save() / "Players.dat"), 334u);
  EXPECT_EQ(fs::file_size(Save() / "ANNA.sav"), 440u);
  EXPECT_EQ(fs::status(Save() / "ANNA.sav").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  // What she has won since (written as a later version would have).
  TProgressRec won = DecodeProgress(ReadWholeFile((Save() / "ANNA.sav").string()));
  won.Tokens = 77;
  won.BestEarnings[1][2] = 500;
  won.ShopItems[4] = 3;
  WriteBytes(Save() / "ANNA.sav", EncodeProgress(won));

  Run("second", {"--ticks", "300"}, "290 state menu\n");
  const json again = State("second", "menu");
  EXPECT_EQ(again["scene"], "gsMenu") << "a known profile is not asked for again";
  EXPECT_EQ(again["profiles"]["selected"], "ANNA");
  EXPECT_EQ(again["progress"]["tokens"], 77);
  EXPECT_EQ(again["progress"]["bestEarnings"][1][2], 500);
  EXPECT_EQ(again["progress"]["shopItems"][4], 3);

  // A level started directly plays on the same profile, without a question.
  Run("level", {"--level", "1:1", "--ticks", "20"}, "10 state floor\n");
  const json floor = State("level", "floor");
  EXPECT_EQ(floor["scene"], "gsMainGame");
  EXPECT_EQ(floor["profiles"]["selected"], "ANNA");
  EXPECT_EQ(floor["progress"]["tokens"], 77);
}

// A player's whole round through the front end, as she would click it: her name on the first
// start, the music off and the sound down to 40, Quit; the next start greets her with her
// options; deleting her, the only profile, and OK leaves the game with "PLAYER".
TEST_F(ProfilesPlay, NameOptionsQuitThenBackAndDeleteLeavesPlayer) {
  fs::create_directories(Save());
  const json first = Run("first", {"--ticks", "700"},
                         TypeName(340, "anna") +
                             "400 state menu\n"
                             "401 click OptionsButton\n"
                             "430 click CheckBoxMusic\n"
                             "432 click VolumeMinusButton 1\n"
                             "434 click VolumeMinusButton 1\n"
                             "436 click VolumeMinusButton 1\n"
                             "440 click WindowOKButton\n"
                             "480 state options\n"
                             "481 click QuitButton\n"
                             "520 click WindowOKButton\n");
  EXPECT_LT(first["ticks"].get<int>(), 700) << "Quit and OK end the game";
  const json menu = State("first", "menu");
  EXPECT_EQ(menu["profiles"]["selected"], "ANNA");
  const json options = State("first", "options");
  EXPECT_EQ(options["scene"], "gsMenu");
  EXPECT_EQ(options["options"]["MusicOn"], false);
  EXPECT_EQ(options["options"]["SoundVolume"], 40);

  Run("second", {"--ticks", "560"},
      "290 state menu\n"
      "291 click ChangePlayerLink\n"
      "340 state list\n"
      "341 click NameListDeleteButton\n"
      "380 click WindowYesButton\n"
      "430 state deleted\n"
      "431 click WindowOKButton\n"
      "500 state after\n");
  const json again = State("second", "menu");
  EXPECT_EQ(again["scene"], "gsMenu");
  EXPECT_EQ(again["profiles"]["selected"], "ANNA");
  EXPECT_EQ(again["options"]["MusicOn"], false) << "her options are kept with her";
  EXPECT_EQ(again["options"]["SoundVolume"], 40);
  EXPECT_EQ(State("second", "list")["scene"], "gsPlayerSelect");
  EXPECT_TRUE(State("second", "deleted")["profiles"]["names"].empty());
  EXPECT_FALSE(fs::exists(Save() / "ANNA.sav"));
  const json after = State("second", "after");
  EXPECT_EQ(after["profiles"]["names"], json::array({"PLAYER"}));
  EXPECT_EQ(after["profiles"]["selected"], "PLAYER");
  EXPECT_EQ(after["log"]["save"], 0);
}

}  // namespace
}  // namespace karvo::e2e
