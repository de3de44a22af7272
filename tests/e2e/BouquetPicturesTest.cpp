// The bouquets of a level are the level's own, whatever way the day before it ended: after a
// lost day (which never passes the result window) the next level, with other flower sets, still
// finds every bouquet picture it draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "Process.h"
#include "common/BinaryIO.h"
#include "common/records/LevelRec.h"
#include "rules/LevelManager.h"

namespace karvo::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class BouquetPictures : public TPlayTest {};

TEST_F(BouquetPictures, AfterALostDayTheNextLevelDrawsEveryBouquet) {
  TLevelTable table = ShippedLevels();
  // The bot plays the first day, with bouquets of its own sets, and cannot win it.
  TLevelRec& first = table[LevelRecIndex(1, 1)];
  first.NormalGoal = first.ExpertGoal = kMaxGoal;
  first.DayLength = kMinDayLength;
  const fs::path game = GameWithLevels(Dir, table);

  std::ostringstream script;
  for (int t = 100; t <= 30000; t += 100) script << t << " state s" << t << "\n";
  std::ofstream(Dir / "script.txt") << script.str();
  TChild child(GameProgram("karvo-play"),
               {"--game-dir", game.string(), "--level", "1:1", "--days", "2", "--bot", "--seed", "5",
                "--script", (Dir / "script.txt").string(), "--out", (Dir / "out").string()},
               Dir, "play");
  ASSERT_EQ(child.Wait(std::chrono::seconds(240)), 0) << child.Err();
  const json summary = json::parse(child.Out());
  ASSERT_EQ(summary["dayResults"].size(), 2u) << summary.dump();
  EXPECT_EQ(summary["dayResults"][0]["result"], "lost");
  EXPECT_EQ(summary["dayResults"][1]["level"], 2);
  EXPECT_GT(summary["dayResults"][1]["served"].get<int>(), 0) << "the second day must carry bouquets";

  // The count runs from the start of the run; the last state holds both days.
  const int last = (summary["ticks"].get<int>() - 1) / 100 * 100;
  const json state = json::parse(ReadAll(Dir / "out" / ("s" + std::to_string(last) + ".json")));
  EXPECT_EQ(state["level"], 2);
  EXPECT_EQ(state["missingPictures"]["draws"], 0) << state["missingPictures"].dump();
}

}  // namespace
}  // namespace karvo::e2e
