// karvo-play --bot plays the first level of city 1 with the real content by mouse events alone.
// A few seeds run side by side; each must win the day, make the flower orders in their window,
// press OK on the result window and stop by itself once the game has moved on.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "PlayFixture.h"
#include "Process.h"

namespace karvo::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class BotPlay : public TPlayTest {
 protected:
  std::unique_ptr<TChild> Start(const std::string& tag, std::vector<std::string> args) {
    return std::make_unique<TChild>(GameProgram("karvo-play"), args, Dir, tag);
  }

  // The summary line of a finished run.
  json Summary(TChild& child) {
    const int code = child.Wait(std::chrono::seconds(60));
    EXPECT_EQ(code, 0) << child.Err();
    try {
      return json::parse(child.Out());
    } catch (const std::exception&) {
      ADD_FAILURE() << "no summary line: " << child.Out() << child.Err();
      return json::object();
    }
  }
};

TEST_F(BotPlay, WinsTheFirstLevelOnSeveralSeedsAndStopsAtTheResult) {
  const std::vector<int> seeds = {3, 7, 11};
  std::vector<std::unique_ptr<TChild>> runs;
  for (int seed : seeds)
    runs.push_back(
        Start("seed" + std::to_string(seed), {"--level", "1:1", "--bot", "--seed", std::to_string(seed)}));
  // The same seed once more: the bot's thinking must replay exactly.
  auto again = Start("again", {"--level", "1:1", "--bot", "--seed", "3"});

  std::vector<json> results;
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE("seed " + std::to_string(seeds[i]));
    const json s = Summary(*runs[i]);
    results.push_back(s);
    if (!s.contains("result")) continue;
    EXPECT_EQ(s["result"], "won");
    EXPECT_TRUE(s["normalReached"].get<bool>());
    EXPECT_GE(s["miniGames"]["flower"].get<int>(), 1);
    EXPECT_GT(s["served"].get<int>(), 0);
    // Ended once the bot had pressed OK on the result window, not by the tick limit.
    EXPECT_EQ(s["scene"], "gsCityMap");
    EXPECT_LT(s["ticks"].get<int>(), 100000);
  }
  EXPECT_EQ(Summary(*again), results[0]);
}

TEST_F(BotPlay, OnADayWithTablesItFetchesDrinksAndMagazinesForTheChairs) {
  // City 1 level 3 brings the magazine table beside the dispenser.
  const fs::path script = Dir / "tables.script";
  {
    std::ofstream out(script);
    for (int tick = 1000; tick <= 12000; tick += 1000) out << tick << " state t" << tick << "\n";
  }
  auto run = Start("tables", {"--level", "1:3", "--bot", "--seed", "7", "--script", script.string(), "--out",
                              (Dir / "out").string()});
  const json s = Summary(*run);
  EXPECT_EQ(s["result"], "won");
  json last;
  bool wishShown = false;
  for (int tick = 1000; tick <= 12000; tick += 1000) {
    std::ifstream in(Dir / "out" / ("t" + std::to_string(tick) + ".json"));
    if (!in) break;
    last = json::parse(in);
    // Both tables stand on the floor at their first level.
    ASSERT_EQ(last["tables"].size(), 2u);
    EXPECT_EQ(last["tables"][0]["kind"], "skTableDrink");
    EXPECT_EQ(last["tables"][0]["capacity"], 2);
    EXPECT_EQ(last["tables"][1]["kind"], "skTableMagazine");
    EXPECT_EQ(last["tables"][1]["upgradeLevel"], 1);
    EXPECT_EQ(last["souvenirs"], 0) << "no souvenir table bought";
    for (const json& c : last["customers"]) wishShown |= c["wanted"] == "aiDrink" || c["wanted"] == "aiMagazine";
  }
  EXPECT_TRUE(wishShown) << "a customer on a chair names the item she wants";
  ASSERT_FALSE(last.is_null()) << "no state written";
  EXPECT_GE(last["accompanyServed"]["drinks"].get<int>(), 1);
  EXPECT_GE(last["accompanyServed"]["magazines"].get<int>(), 1);
}

TEST_F(BotPlay, AGivenTickCountStillBoundsTheRun) {
  auto run = Start("short", {"--level", "1:1", "--bot", "--ticks", "400"});
  const json s = Summary(*run);
  EXPECT_EQ(s["ticks"], 400);
  EXPECT_EQ(s["result"], "none");
}

}  // namespace
}  // namespace karvo::e2e
