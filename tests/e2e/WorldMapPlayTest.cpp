// The way from the menu's Play to the world map, played through karvo-play: a returning player
// with two cities finished finds the third open and selected; a new profile is told the opening
// story first (once: that is saved at once), which leads on to the map by itself; the map's
// menu button goes back.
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

class WorldMapPlay : public TPlayTest {
 protected:
  int Run(const std::string& name, const fs::path& save, int ticks, const std::string& script,
          std::string* err) {
    std::ofstream(Dir / (name + ".script")) << script;
    TChild child(GameProgram("karvo-play"),
                 {"--seed", "11", "--ticks", std::to_string(ticks), "--save-dir", save.string(), "--script",
                  (Dir / (name + ".script")).string(), "--out", (Dir / "out").string()},
                 Dir, name);
    const int code = child.Wait(std::chrono::seconds(120));
    *err = child.Err();
    return code;
  }
  json State(const std::string& name) { return json::parse(ReadAll(Dir / "out" / (name + ".json"))); }
};

TEST_F(WorldMapPlay, TwoCitiesWonOpenTheThirdAndSelectIt) {
  TProgressRec rec = DefaultProgressRec();
  rec.OpeningStoryTold = true;
  for (int city = 0; city < 2; ++city) rec.BestEarnings[city].fill(100000);  // gold everywhere
  rec.BestEarnings[2][0] = 0;
  const fs::path save = SeedSaveFolder(Dir / "save", {"PLAYER"}, "PLAYER", rec);
  const std::string script =
      "450 click PlayButton\n"
      "540 state map\n"
      "540 shot map\n";
  std::string err;
  ASSERT_EQ(Run("won", save, 541, script, &err), 0) << err;
  const json map = State("map");
  EXPECT_EQ(map["scene"], "gsWorldMap") << "a profile told the story goes straight to the map";
  const json& w = map["worldMap"];
  EXPECT_EQ(w["unlocked"], json::array({true, true, true, false, false, false}));
  EXPECT_EQ(w["selected"], 3);
  for (int city = 0; city < 6; ++city)
    for (const json& medal : w["medals"][city]) EXPECT_EQ(medal, city < 2 ? "mkGold" : "mkNone") << city + 1;
  EXPECT_EQ(map["soundsPlayed"].value("newcountry", 0), 1) << "city 3 has just opened";
  EXPECT_EQ(map["missingPictures"]["draws"], 0) << map["missingPictures"].dump();
}

TEST_F(WorldMapPlay, ANewProfileHearsTheStoryOnceThenTheMapAndBackToTheMenu) {
  const fs::path save = SeedSaveFolder(Dir / "save");
  // The story's stand-in moves on by itself; nobody clicks its skip link.
  const std::string script =
      "450 click PlayButton\n"
      "520 state story\n"
      "720 state map\n"
      "720 shot newmap\n"
      "721 click MapToMenuButton\n"
      "800 state menu\n"
      "801 click PlayButton\n"
      "880 state again\n";
  std::string err;
  ASSERT_EQ(Run("fresh", save, 881, script, &err), 0) << err;
  const json story = State("story");
  EXPECT_EQ(story["scene"], "gsOpeningStory");
  EXPECT_TRUE(story["progress"]["openingStoryTold"].get<bool>());
  // Saved as it started: quitting the story now would not bring it back.
  const std::string file = ReadAll(save / "PLAYER.sav");
  EXPECT_TRUE(DecodeProgress({reinterpret_cast<const uint8_t*>(file.data()), file.size()}).OpeningStoryTold);

  const json map = State("map");
  EXPECT_EQ(map["scene"], "gsWorldMap");
  EXPECT_EQ(map["worldMap"]["unlocked"], json::array({true, false, false, false, false, false}));
  EXPECT_EQ(map["worldMap"]["selected"], 1);
  EXPECT_EQ(map["soundsPlayed"].value("newcountry", 0), 1) << "city 1 pops up: it has no medal yet";
  EXPECT_EQ(State("menu")["scene"], "gsMenu");
  EXPECT_EQ(State("again")["scene"], "gsWorldMap") << "the story is told once";
}

}  // namespace
}  // namespace karvo::e2e
