// A bot day in city 2 with every boost at its best and the flower field with a trained
// gardener: each boost is clicked once, the field is harvested, and nothing is missing.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "PlayFixture.h"
#include "Process.h"

namespace karvo::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class BoostsFieldPlay : public TPlayTest {};

TEST_F(BoostsFieldPlay, TheBotUsesEveryBoostOnceAndHarvestsWithNothingMissing) {
  const fs::path script = Dir / "look.script", out = Dir / "out";
  fs::create_directories(out);
  {
    std::ofstream lines(script);
    for (int tick = 100; tick <= 14000; tick += 100) lines << tick << " state s" << tick << "\n";
  }
  TChild child(GameProgram("karvo-play"),
               {"--level", "2:5", "--bot", "--seed", "7", "--tables", "3,3,3", "--boosts", "2,2,2,2",
                "--field", "1,2", "--script", script.string(), "--out", out.string()},
               Dir, "play");
  ASSERT_EQ(child.Wait(std::chrono::seconds(90)), 0) << child.Err();
  const json summary = json::parse(child.Out());
  EXPECT_EQ(summary["result"], "won");

  std::set<std::string> used, seen;
  std::set<std::string> fieldStates;
  int floorStates = 0;
  for (int tick = 100; tick <= 14000; tick += 100) {
    std::ifstream in(out / ("s" + std::to_string(tick) + ".json"));
    if (!in) break;
    const json s = json::parse(in);
    SCOPED_TRACE(tick);
    EXPECT_EQ(s["missingPictures"]["draws"], 0) << s["missingPictures"].dump();
    for (const auto& [kind, count] : s["log"].items()) EXPECT_EQ(count, 0) << kind;
    if (s["scene"] != "gsMainGame") continue;
    ++floorStates;
    ASSERT_EQ(s["boosts"].size(), 4u);
    for (const json& b : s["boosts"]) {
      seen.insert(b["kind"].get<std::string>());
      EXPECT_EQ(b["level"], 2);
      if (b["used"].get<bool>()) used.insert(b["kind"].get<std::string>());
      if (!b["used"].get<bool>()) EXPECT_FALSE(b["running"].get<bool>());
    }
    ASSERT_TRUE(s["flowerField"].is_object());
    EXPECT_EQ(s["flowerField"]["gardener"], 2);
    fieldStates.insert(s["flowerField"]["state"].get<std::string>());
  }
  EXPECT_GT(floorStates, 50);
  EXPECT_EQ(seen, (std::set<std::string>{"spray", "radio", "rain", "cage"}));
  EXPECT_EQ(used, seen);
  EXPECT_TRUE(fieldStates.count("harvesting")) << "the field was never harvested";
  EXPECT_TRUE(fieldStates.count("seeding") && fieldStates.count("watering"));
}

}  // namespace
}  // namespace karvo::e2e
