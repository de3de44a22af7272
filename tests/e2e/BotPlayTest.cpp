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

TEST_F(BotPlay, OnADayWithTablesItFetchesDrinksAndMagazinesAndGivesKeychains) {
  struct TCase {
    const char* What;
    std::vector<std::string> Tables;  // extra arguments
    std::vector<std::string> Kinds;   // the tables on the floor, in order
    int Capacity0;                    // of the dispenser
  };
  // City 1 level 3 brings the magazine table beside the dispenser; the keychains are bought.
  const TCase cases[] = {{"as the game gives them", {}, {"skTableDrink", "skTableMagazine"}, 2},
                         {"all three upgraded",
                          {"--tables", "2,3,2"},
                          {"skTableDrink", "skTableMagazine", "skTableSouvenir"},
                          4}};
  // A crowded day, so that customers wait on the chairs.
  const fs::path game = BusyGame(Dir);
  const fs::path script = Dir / "tables.script";
  {
    std::ofstream out(script);
    for (int tick = 1000; tick <= 12000; tick += 1000) out << tick << " state t" << tick << "\n";
  }
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    const fs::path out = Dir / "out" / std::to_string(c.Tables.size());
    fs::create_directories(out);
    std::vector<std::string> args = {"--game-dir", game.string(), "--level", "1:3", "--bot", "--seed", "7",
                                     "--script", script.string(), "--out", out.string()};
    args.insert(args.end(), c.Tables.begin(), c.Tables.end());
    auto run = Start(std::string("tables") + std::to_string(c.Tables.size()), args);
    const json s = Summary(*run);
    EXPECT_EQ(s["result"], "won");
    json last;
    bool wishShown = false;
    for (int tick = 1000; tick <= 12000; tick += 1000) {
      std::ifstream in(out / ("t" + std::to_string(tick) + ".json"));
      if (!in) break;
      last = json::parse(in);
      ASSERT_EQ(last["tables"].size(), c.Kinds.size());
      for (size_t i = 0; i < c.Kinds.size(); ++i) EXPECT_EQ(last["tables"][i]["kind"], c.Kinds[i]);
      EXPECT_EQ(last["tables"][0]["capacity"], c.Capacity0);
      const int items = last["tables"][0]["items"].get<int>();
      EXPECT_TRUE(items >= 0 && items <= c.Capacity0) << items;
      EXPECT_LE(last["souvenirs"].get<int>(), c.Kinds.size() == 3 ? 2 : 0);
      for (const json& m : last["customers"]) {
        wishShown |= m["wanted"] == "aiDrink" || m["wanted"] == "aiMagazine";
        EXPECT_LE(m["hearts"].get<int>(), 5);
      }
    }
    ASSERT_FALSE(last.is_null()) << "no state written";
    EXPECT_TRUE(wishShown) << "a customer on a chair names the item she wants";
    EXPECT_GE(last["accompanyServed"]["drinks"].get<int>(), 1);
    EXPECT_GE(last["accompanyServed"]["magazines"].get<int>(), 1);
    EXPECT_EQ(last["accompanyServed"]["souvenirs"].get<int>() > 0, c.Kinds.size() == 3);
  }
}

TEST_F(BotPlay, WithEveryHandHiredTheStaffServeAndTheDayEarnsMore) {
  const fs::path script = Dir / "staff.script";
  {
    std::ofstream out(script);
    for (int tick = 500; tick <= 12000; tick += 500) out << tick << " state s" << tick << "\n";
  }
  const fs::path out = Dir / "staff";
  fs::create_directories(out);
  // A crowded day: the staff earn more only when customers come faster than the manager alone
  // serves them.
  const fs::path game = BusyGame(Dir);
  auto hired = Start("staff", {"--game-dir", game.string(), "--level", "2:1", "--bot", "--seed", "7", "--staff",
                               "3,3,3,3", "--script", script.string(), "--out", out.string()});
  auto alone = Start("alone", {"--game-dir", game.string(), "--level", "2:1", "--bot", "--seed", "7"});
  const json s = Summary(*hired);
  const json without = Summary(*alone);
  EXPECT_EQ(s["result"], "won");
  EXPECT_GT(s["money"].get<int>(), without["money"].get<int>());
  // Only the manager's stations open mini-games; the assisted ones serve without, so fewer of
  // the customers served open one (the staff also serve more of them in the day).
  EXPECT_LT(s["miniGames"]["flower"].get<int>() * without["served"].get<int>(),
            without["miniGames"]["flower"].get<int>() * s["served"].get<int>());

  json last;
  bool busySeen = false;
  for (int tick = 500; tick <= 12000; tick += 500) {
    std::ifstream in(out / ("s" + std::to_string(tick) + ".json"));
    if (!in) break;
    last = json::parse(in);
    ASSERT_EQ(last["assistants"].size(), 3u);
    for (const json& a : last["assistants"]) {
      EXPECT_EQ(a["level"], 3);
      busySeen |= a["busy"].get<bool>();
    }
    EXPECT_EQ(last["officeBoy"]["level"], 3);
    // Nobody at an assisted station waits for the manager.
    for (const json& t : last["manager"]["tasks"]) {
      for (const json& a : last["assistants"])
        EXPECT_FALSE(t["kind"] == ("sk" + a["kind"].get<std::string>().substr(2)) && t["spot"] == a["spot"]);
    }
  }
  ASSERT_FALSE(last.is_null()) << "no state written";
  EXPECT_TRUE(busySeen);
  for (const json& a : last["assistants"]) EXPECT_GE(a["served"].get<int>(), 3) << a["kind"];
  EXPECT_GE(last["officeBoy"]["delivered"].get<int>(), 3);
  EXPECT_EQ(last["missingPictures"]["draws"], 0) << last["missingPictures"]["names"];
  for (const auto& [kind, count] : last["log"].items()) EXPECT_EQ(count, 0) << kind;
}

TEST_F(BotPlay, AGivenTickCountStillBoundsTheRun) {
  auto run = Start("short", {"--level", "1:1", "--bot", "--ticks", "400"});
  const json s = Summary(*run);
  EXPECT_EQ(s["ticks"], 400);
  EXPECT_EQ(s["result"], "none");
}

}  // namespace
}  // namespace karvo::e2e
