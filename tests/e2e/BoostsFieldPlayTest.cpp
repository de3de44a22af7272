// A bot day in city 2 with every boost at its best and the flower field with a trained
// gardener: each boost is clicked once, the field is harvested, and nothing is missing.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "PlayFixture.h"
#include "Process.h"
#include "SaveFolderSeed.h"
#include "shop/UpgradeItems.h"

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
  // A crowded day, so that every boost is called for.
  const fs::path game = BusyGame(Dir);
  TChild child(GameProgram("karvo-play"),
               {"--game-dir", game.string(), "--level", "2:5", "--bot", "--seed", "7", "--tables", "3,3,3",
                "--boosts", "2,2,2,2",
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

// A profile that has bought every item at its best, its progress file prepared: the shop puts all
// of it that the city offers on the floor of city 2 level 10, where the bot uses every boost, works the field and lets
// the staff serve, with nothing missing, and earns clearly more than a new profile's floor on the
// same seeds. The day is a crowded one: upgrades earn more only when customers come faster than
// the start floor serves them.
TEST_F(BoostsFieldPlay, EverythingBoughtAtItsBestServesAndEarnsMoreThanTheStartFloor) {
  TProgressRec best = NewProfileRec();
  for (int item = 1; item <= kShopItemCount; ++item)
    best.ShopItems[static_cast<size_t>(item - 1)] = UpgradeKindInfo(ItemKind(item)).MaxLevel;
  const fs::path script = Dir / "look.script";
  {
    std::ofstream lines(script);
    for (int tick = 200; tick <= 30000; tick += 200) lines << tick << " state s" << tick << "\n";
  }
  const fs::path game = BusyGame(Dir);
  auto play = [&](const std::string& name, const TProgressRec& rec, uint64_t seed) {
    const fs::path save = SeedSaveFolder(Dir / ("save-" + name), {"PLAYER"}, "PLAYER", rec);
    const fs::path out = Dir / ("out-" + name);
    TChild child(GameProgram("karvo-play"),
                 {"--game-dir", game.string(), "--level", "2:10", "--skip-shop", "--bot", "--seed", std::to_string(seed), "--save-dir",
                  save.string(), "--script", script.string(), "--out", out.string()},
                 Dir, name);
    EXPECT_EQ(child.Wait(std::chrono::seconds(90)), 0) << child.Err();
    return std::make_pair(json::parse(child.Out()), out);
  };
  int64_t moneyBest = 0, moneyStart = 0;
  for (const uint64_t seed : {3u, 7u, 11u}) {
    SCOPED_TRACE(seed);
    const auto [summary, out] = play("best" + std::to_string(seed), best, seed);
    EXPECT_EQ(summary["result"], "won");
    moneyBest += summary["money"].get<int64_t>();
    moneyStart += play("start" + std::to_string(seed), NewProfileRec(), seed).first["money"].get<int64_t>();
    if (seed != 7u) continue;
    // One day looked at closely.
    std::set<std::string> used;
    bool harvested = false;
    json last;
    for (int tick = 200; tick <= 30000; tick += 200) {
      std::ifstream in(out / ("s" + std::to_string(tick) + ".json"));
      if (!in) break;
      const json s = json::parse(in);
      EXPECT_EQ(s["missingPictures"]["draws"], 0) << tick << " " << s["missingPictures"].dump();
      for (const auto& [kind, count] : s["log"].items()) EXPECT_EQ(count, 0) << tick << " " << kind;
      if (s["scene"] != "gsMainGame") continue;
      for (const json& b : s["boosts"])
        if (b["used"].get<bool>()) used.insert(b["kind"].get<std::string>());
      harvested |= s["flowerField"].is_object() && s["flowerField"]["state"] == "harvesting";
      last = s;
    }
    EXPECT_EQ(used, (std::set<std::string>{"spray", "radio", "rain", "cage"}));
    EXPECT_TRUE(harvested);
    ASSERT_TRUE(last.is_object());
    // City 2 offers the vase and flower assistants; the accessories assistant and the gardener
    // come with later cities.
    int hired = 0;
    for (const json& a : last["assistants"])
      if (a["level"].get<int>() > 0) {
        ++hired;
        EXPECT_GT(a["served"].get<int>(), 0) << a["kind"];
      }
    EXPECT_GE(hired, 2);
    EXPECT_GT(last["officeBoy"]["delivered"].get<int>(), 0);
  }
  EXPECT_GT(moneyBest, moneyStart * 11 / 10) << "everything bought earns no more than the start floor";
}

}  // namespace
}  // namespace karvo::e2e
