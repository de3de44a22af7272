// Every scene a player can reach draws with every picture it asks for, from the first tick on:
// the logos, the menu while its pictures load and once they are in, the world map; a day with
// the in-game menu, its question, the flower window, the result window and the city map; a day
// left for the menu; a lost day and its question. Each run writes its state every few ticks and
// none of them may have missed a picture.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "PlayFixture.h"
#include "Process.h"
#include "SaveFolderSeed.h"

namespace karvo::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The menu's Play button: its picture at (148, 493), 300 x 110 a frame.
constexpr TXY kPlay{148 + 150, 493 + 55};
// The opening story's skip link: its picture at (911, 722), 140 x 30 a frame.
constexpr TXY kSkip{911 + 70, 722 + 15};

class SceneWalk : public TPlayTest {
 protected:
  // Runs karvo-play with `args` and the script, a state every `step` ticks up to `last`; returns
  // the summary line.
  json Run(const std::string& name, std::vector<std::string> args, const std::string& script, int last,
           int step = 5) {
    std::ostringstream lines;
    lines << script;
    for (int t = 1; t <= last; t += step) lines << t << " state s" << t << "\n";
    std::ofstream(Dir / (name + ".script")) << lines.str();
    fs::create_directories(Dir / name);
    args.insert(args.end(), {"--seed", "3", "--script", (Dir / (name + ".script")).string(), "--out",
                             (Dir / name).string()});
    TChild child(GameProgram("karvo-play"), args, Dir, name);
    EXPECT_EQ(child.Wait(std::chrono::seconds(120)), 0) << child.Err();
    json summary = json::object();
    try {
      summary = json::parse(child.Out());
    } catch (const std::exception&) {
      ADD_FAILURE() << "no summary: " << child.Out() << child.Err();
    }
    // Every state written: the scene it shows, and no picture missed up to it (the counts run
    // from the start, so the first state that has one tells where).
    bool missed = false;
    for (int t = 1; t <= last; t += step) {
      const fs::path file = Dir / name / ("s" + std::to_string(t) + ".json");
      if (!fs::exists(file)) break;
      const json s = json::parse(ReadAll(file));
      Seen.insert(s["scene"].get<std::string>());
      if (missed) continue;
      missed = s["missingPictures"]["draws"] != 0 || !s["missingPictures"]["names"].empty();
      EXPECT_FALSE(missed) << name << ", tick " << t << " in " << s["scene"] << ": "
                           << s["missingPictures"].dump();
    }
    return summary;
  }
  json State(const std::string& name, int tick) {
    return json::parse(ReadAll(Dir / name / ("s" + std::to_string(tick) + ".json")));
  }
  static std::string Click(int tick, TXY at) {
    std::ostringstream s;
    s << tick << " move " << at.X << " " << at.Y << "\n"
      << tick << " down " << at.X << " " << at.Y << "\n"
      << tick + 1 << " up " << at.X << " " << at.Y << "\n";
    return s.str();
  }

  std::set<std::string> Seen;
};

TEST_F(SceneWalk, EveryReachableSceneFindsEveryPictureItDraws) {
  // The front end: logos, the menu before and after its main set, Play to the opening story
  // (a new profile), skipped to the world map.
  const int play = 450, skip = play + 80;
  Run("front", {"--ticks", "640", "--save-dir", SeedSaveFolder(Dir / "save").string()},
      Click(play, kPlay) + Click(skip, kSkip), 635);
  EXPECT_EQ(State("front", play - 4)["scene"], "gsMenu");
  EXPECT_TRUE(State("front", play - 4)["loadingBar"]["finished"].get<bool>());
  EXPECT_EQ(State("front", skip - 4)["scene"], "gsOpeningStory");
  EXPECT_EQ(State("front", 631)["scene"], "gsWorldMap");

  // A day: the in-game menu opens over the floor and its "to the menu" question is declined;
  // later the menu opens again and is resumed; the bot plays the day through its flower orders
  // to the city map. The buttons' places are read from a first look at the windows (a run
  // replays exactly).
  const int menu = 300;
  const std::string open = std::to_string(menu) + " key Escape\n";
  Run("look", {"--level", "1:1", "--bot", "--ticks", std::to_string(menu + 90)}, open, menu + 86);
  const json menuShown = State("look", menu + 41);
  ASSERT_EQ(menuShown["scene"], "gsInGameMenu");
  ASSERT_EQ(menuShown["inGameMenu"]["state"], "shown");
  const TXY toMenu = Centre(menuShown["inGameMenu"]["buttons"]["toMenu"]);
  const TXY resume = Centre(menuShown["inGameMenu"]["buttons"]["resume"]);
  const std::string ask = open + Click(menu + 42, toMenu);
  Run("ask", {"--level", "1:1", "--bot", "--ticks", std::to_string(menu + 130)}, ask, menu + 126);
  const json asked = State("ask", menu + 86);
  ASSERT_EQ(asked["scene"], "gsConfirmWindow");
  ASSERT_EQ(asked["confirmWindow"]["state"], "shown");
  const TXY no = Centre(asked["confirmWindow"]["negative"]), yes = Centre(asked["confirmWindow"]["positive"]);

  const std::string day =
      ask + Click(menu + 87, no) + std::to_string(menu + 120) + " key Escape\n" + Click(menu + 161, resume);
  const json played = Run("day", {"--level", "1:1", "--bot"}, day, 12000, 10);
  EXPECT_EQ(played["scene"], "gsCityMap");
  EXPECT_GT(played["miniGames"]["flower"].get<int>(), 0);

  // A day left through the in-game menu for the main menu, and Play again (the profile has not
  // been told the story yet).
  const std::string leave = ask + Click(menu + 87, yes) + Click(menu + 300, kPlay);
  Run("leave", {"--level", "1:1", "--ticks", std::to_string(menu + 420)}, leave, menu + 415);
  EXPECT_EQ(State("leave", menu + 291)["scene"], "gsMenu");
  EXPECT_EQ(State("leave", menu + 411)["scene"], "gsOpeningStory");

  // A day nobody serves: lost, and its replay question.
  const json lost = Run("lost", {"--level", "1:1"}, "", 12000, 10);
  EXPECT_EQ(lost["result"], "lost");
  EXPECT_EQ(lost["scene"], "gsConfirmWindow");

  for (const char* scene : {"gsCompanyLogos", "gsMenu", "gsOpeningStory", "gsWorldMap", "gsMainGame",
                            "gsInGameMenu", "gsConfirmWindow", "gsFlowerMiniGame", "gsLevelWin", "gsCityMap"})
    EXPECT_EQ(Seen.count(scene), 1u) << scene << " was not reached";
}

}  // namespace
}  // namespace karvo::e2e
