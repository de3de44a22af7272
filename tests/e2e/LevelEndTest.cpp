// The end of a day through karvo-play: a day won by the bot shows the result window and its OK
// leads on to the city map; a day nobody serves is lost, asks whether to play again, and Yes
// starts the same level afresh.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "PlayFixture.h"
#include "Process.h"

namespace karvo::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class LevelEndPlay : public TPlayTest {
 protected:
  // One run of level 1:1 on seed 3 with the script; the summary line.
  json Run(std::vector<std::string> args, const std::string& script) {
    std::ofstream(Dir / "script.txt") << script;
    std::vector<std::string> all{"--level",  "1:1",
                                 "--seed",   "3",
                                 "--script", (Dir / "script.txt").string(),
                                 "--out",    (Dir / "out").string()};
    all.insert(all.end(), args.begin(), args.end());
    TChild child(GameProgram("karvo-play"), all, Dir, "play");
    EXPECT_EQ(child.Wait(), 0) << child.Err();
    try {
      return json::parse(child.Out());
    } catch (const std::exception&) {
      ADD_FAILURE() << "no summary: " << child.Out() << child.Err();
      return json::object();
    }
  }
  // States every `step` ticks from `from` to `to` (a run replays exactly, so they can be asked
  // for after a first run told when things happen).
  static std::string States(int from, int to, int step) {
    std::ostringstream lines;
    for (int t = from; t <= to; t += step) lines << t << " state s" << t << "\n";
    return lines.str();
  }
  json State(int tick) { return json::parse(ReadAll(Dir / "out" / ("s" + std::to_string(tick) + ".json"))); }
};

TEST_F(LevelEndPlay, AWonDayShowsTheResultWindowAndOkLeadsToTheCityMap) {
  const json first = Run({"--bot"}, "");
  ASSERT_EQ(first["result"], "won");
  ASSERT_EQ(first["scene"], "gsCityMap") << "the bot's OK leads on and the run ends there";
  EXPECT_GT(first["tokens"].get<int>(), 0);
  const int end = first["ticks"];

  const int from = std::max(0, end - 200);
  Run({"--bot", "--ticks", std::to_string(end)}, States(from, end - 1, 2));
  bool sawWindow = false, sawShown = false;
  std::string lastScene;
  for (int t = from; t < end; t += 2) {
    const json s = State(t);
    lastScene = s["scene"];
    if (s["scene"] != "gsLevelWin") continue;
    EXPECT_EQ(s["result"], "won");
    const json& w = s["resultWindow"];
    if (!sawWindow) {
      sawWindow = true;
      // The window's tallies are the day's.
      EXPECT_EQ(w["served"], first["served"]);
      EXPECT_EQ(w["lost"], first["lost"]);
      EXPECT_EQ(w["bonusTokens"], first["tokens"]);
      EXPECT_EQ(w["moneyTotal"], first["money"]);
    }
    sawShown |= w["state"] == "wsShown";
  }
  EXPECT_TRUE(sawWindow) << "no result window before the city map";
  EXPECT_TRUE(sawShown) << "the window never stood still for its OK";
  EXPECT_EQ(lastScene, "gsCityMap");
}

TEST_F(LevelEndPlay, ALostDayAsksToReplayAndYesStartsTheLevelAgain) {
  // Nobody serves anyone: every customer runs out of patience and the day is lost.
  const json lost = Run({}, "");
  ASSERT_EQ(lost["result"], "lost");
  ASSERT_EQ(lost["scene"], "gsConfirmWindow");
  ASSERT_GT(lost["lost"].get<int>(), 0);
  const int asked = lost["ticks"];

  Run({"--ticks", std::to_string(asked + 41)}, States(asked, asked + 40, 2));
  json shown;
  for (int t = asked; t <= asked + 40 && shown.is_null(); t += 2) {
    const json s = State(t);
    ASSERT_EQ(s["scene"], "gsConfirmWindow");
    EXPECT_EQ(s["confirmWindow"]["kind"], 1);
    if (s["confirmWindow"]["state"] == "shown") shown = s;
  }
  ASSERT_FALSE(shown.is_null()) << "the question never came down";
  EXPECT_EQ(shown["confirmWindow"]["title"], "     Replay Level");
  EXPECT_EQ(shown["resultWindow"]["lost"], lost["lost"]);

  const json& yes = shown["confirmWindow"]["positive"];
  const int x = yes[0].get<int>() + yes[2].get<int>() / 2, y = yes[1].get<int>() + yes[3].get<int>() / 2;
  const int t = shown["tick"].get<int>() + 1;
  std::ostringstream script;
  script << t << " move " << x << " " << y << "\n"
         << t << " down " << x << " " << y << "\n"
         << t + 1 << " up " << x << " " << y << "\n"
         << States(t + 2, t + 60, 2);
  const json after = Run({"--ticks", std::to_string(t + 61)}, script.str());
  json again;
  for (int u = t + 2; u <= t + 60 && again.is_null(); u += 2) {
    const json s = State(u);
    if (s["scene"] == "gsMainGame") again = s;
  }
  ASSERT_FALSE(again.is_null()) << "Yes did not bring the floor back";
  EXPECT_EQ(again["result"], "none");
  EXPECT_EQ(again["dayPhase"], 1) << "the day title of a new day";
  EXPECT_EQ(again["city"], 1);
  EXPECT_EQ(again["level"], 1);
  EXPECT_EQ(again["money"], 0);
  EXPECT_EQ(again["lost"], 0);
  EXPECT_EQ(again["resultWindow"]["lost"], 0);
  EXPECT_TRUE(again["customers"].empty());
  EXPECT_FALSE(again["paused"].get<bool>());
  EXPECT_EQ(after["scene"], "gsMainGame");
}

}  // namespace
}  // namespace karvo::e2e
