// The campaign bot played through karvo-play: from an empty save folder through the first start,
// the menu, the story and the maps to the floor, a line of days.jsonl per finished day, a lost
// day played again, and a won city's victory on to the next city.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "Process.h"
#include "SaveFolderSeed.h"
#include "common/BinaryIO.h"
#include "common/records/LevelRec.h"
#include "profiles/PlayersFileRec.h"
#include "rules/LevelManager.h"

namespace karvo::e2e {
namespace {

namespace fs = std::filesystem;
// Ordered, so a line's fields are read in the order written.
using json = nlohmann::ordered_json;

class CampaignPlay : public TPlayTest {
 protected:
  // karvo-play --bot --campaign with these arguments; its summary line. The days land in
  // out/<name>/days.jsonl.
  json Run(const std::string& name, std::vector<std::string> args, int expectedCode = 0) {
    const fs::path out = Dir / "out" / name;
    args.insert(args.begin(), {"--bot", "--campaign", "--out", out.string()});
    TChild child(GameProgram("karvo-play"), args, Dir, name);
    const int code = child.Wait(std::chrono::seconds(240));
    EXPECT_EQ(code, expectedCode) << child.Err();
    Err = child.Err();
    const std::string text = child.Out();
    return text.empty() ? json() : json::parse(text.substr(0, text.find('\n')));
  }
  std::vector<json> Days(const std::string& name) {
    std::vector<json> days;
    std::istringstream in(ReadAll(Dir / "out" / name / "days.jsonl"));
    for (std::string line; std::getline(in, line);) days.push_back(json::parse(line));
    return days;
  }
  static TProgressRec Saved(const fs::path& save, const std::string& name) {
    const std::string bytes = ReadAll(save / (name + ".sav"));
    return DecodeProgress(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  }
  std::string Err;
};

// Every line holds exactly the fields the balance tools read, in this order and of these types.
void ExpectWellFormed(const json& day, uint64_t seed) {
  static const char* const kKeys[] = {"city",         "level",  "seed",   "money",  "normalGoal",
                                      "expertGoal",   "result", "medal",  "served", "lost",
                                      "tokensEarned", "tokens", "bought", "ticks"};
  std::vector<std::string> keys;
  for (auto it = day.begin(); it != day.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, std::vector<std::string>(std::begin(kKeys), std::end(kKeys))) << day.dump();
  EXPECT_EQ(day["seed"], seed);
  for (const char* k : {"city", "level", "money", "normalGoal", "expertGoal", "served", "lost",
                        "tokensEarned", "tokens", "ticks"})
    EXPECT_TRUE(day[k].is_number_integer()) << k << ": " << day.dump();
  EXPECT_TRUE(day["bought"].is_array());
  const bool won = day["result"] == "won";
  EXPECT_TRUE(won || day["result"] == "lost") << day.dump();
  EXPECT_EQ(won, day["money"].get<int>() >= day["normalGoal"].get<int>()) << day.dump();
  const std::string medal = day["medal"];
  EXPECT_EQ(medal, !won                                                      ? "none"
                   : day["money"].get<int>() >= day["expertGoal"].get<int>() ? "expert"
                                                                             : "normal")
      << day.dump();
  EXPECT_EQ(won, day["tokensEarned"].get<int>() > 0) << day.dump();
  EXPECT_GT(day["ticks"].get<int>(), 1000) << "a working day runs for minutes";
  EXPECT_GE(day["tokens"].get<int>(), 0);
}

TEST_F(CampaignPlay, FromAnEmptyFolderItPlaysThroughTheFrontEndAndWritesADayPerLine) {
  const fs::path save = Dir / "new-save";  // does not exist yet
  const json summary = Run("new", {"--seed", "7", "--days", "3", "--save-dir", save.string()});
  ASSERT_TRUE(summary.contains("campaign")) << summary.dump();
  EXPECT_EQ(summary["campaign"]["days"], 3);
  EXPECT_FALSE(summary["campaign"]["stalled"].get<bool>());
  const std::vector<json> days = Days("new");
  ASSERT_EQ(days.size(), 3u);
  int tokens = 0;
  for (size_t i = 0; i < days.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectWellFormed(days[i], 7);
    EXPECT_EQ(days[i]["city"], 1);
    EXPECT_EQ(days[i]["level"], static_cast<int>(i) + 1) << "the city map's next dot each day";
    EXPECT_EQ(days[i]["result"], "won");
    // The purse: what it held, the shop's spending, the day's bonus.
    EXPECT_LE(days[i]["tokens"].get<int>(), tokens + days[i]["tokensEarned"].get<int>());
    EXPECT_EQ(days[i]["bought"].empty(),
              days[i]["tokens"].get<int>() == tokens + days[i]["tokensEarned"].get<int>());
    tokens = days[i]["tokens"];
  }
  EXPECT_EQ(days[0]["bought"], json::array()) << "the first day has no shop";
  // Room first: what the second day's shop bought is chairs and stations.
  ASSERT_FALSE(days[1]["bought"].empty());
  for (const json& item : days[1]["bought"]) {
    const std::string s = item;
    EXPECT_TRUE(s.starts_with("chair") || s.find("Station") != std::string::npos) << s;
  }

  // The first start's name went in, the story was told, and the days are in the profile.
  const std::string list = ReadAll(save / "Players.dat");
  const TPlayersFileRec players =
      DecodePlayers(std::span(reinterpret_cast<const uint8_t*>(list.data()), list.size()));
  EXPECT_EQ(players.SelName.Text(), "ROBIN");
  const TProgressRec rec = Saved(save, "ROBIN");
  EXPECT_TRUE(rec.OpeningStoryTold);
  for (int level = 1; level <= 3; ++level)
    EXPECT_EQ(rec.BestEarnings[0][static_cast<size_t>(level - 1)],
              days[static_cast<size_t>(level - 1)]["money"])
        << "level " << level;
  EXPECT_EQ(rec.Tokens, days.back()["tokens"]);
}

TEST_F(CampaignPlay, ALostDayIsPlayedAgain) {
  // The first day the bot keeps its hands off the floor: nobody is served.
  const json summary = Run("lost", {"--seed", "4", "--days", "2", "--idle-days", "1"});
  const std::vector<json> days = Days("lost");
  ASSERT_EQ(days.size(), 2u) << summary.dump();
  for (const json& day : days) ExpectWellFormed(day, 4);
  EXPECT_EQ(days[0]["result"], "lost");
  EXPECT_EQ(days[0]["served"], 0);
  EXPECT_EQ(days[1]["result"], "won") << "the replay";
  for (const json& day : days) {
    EXPECT_EQ(day["city"], 1);
    EXPECT_EQ(day["level"], 1);
    EXPECT_EQ(day["bought"], json::array());
  }
}

TEST_F(CampaignPlay, WinningTheLastLevelOfACityGoesOnThroughTheVictoryToTheNextCity) {
  TLevelManager levels;
  levels.SetTable(
      ReadLevelTable(ReadWholeFile((fs::path(KARVO_GAME_DIR) / "Data" / TLevelManager::kFileName).string())));
  TProgressRec rec = NewProfileRec();
  rec.OpeningStoryTold = true;
  for (int level = 1; level <= 9; ++level)
    rec.BestEarnings[0][static_cast<size_t>(level - 1)] = levels.Level(1, level).ExpertGoal + 100;
  const fs::path save = SeedSaveFolder(Dir / "save", {"ANNA"}, "ANNA", rec);
  const json summary = Run("city", {"--seed", "3", "--days", "2", "--save-dir", save.string()});
  const std::vector<json> days = Days("city");
  ASSERT_EQ(days.size(), 2u) << summary.dump();
  ExpectWellFormed(days[0], 3);
  EXPECT_EQ(days[0]["city"], 1);
  EXPECT_EQ(days[0]["level"], 10);
  ASSERT_EQ(days[0]["result"], "won");
  EXPECT_EQ(days[1]["city"], 2) << "past the banner, the portrait and the world map";
  EXPECT_EQ(days[1]["level"], 1);
  const TProgressRec saved = Saved(save, "ANNA");
  EXPECT_TRUE(saved.CityWon[0]);
  EXPECT_GT(saved.BestEarnings[1][0], 0);
}

TEST_F(CampaignPlay, ACityWhoseRivalStaysAheadIsReplayedAtItsWeakestLevelsThenLeftForTheNext) {
  TLevelManager levels;
  levels.SetTable(
      ReadLevelTable(ReadWholeFile((fs::path(KARVO_GAME_DIR) / "Data" / TLevelManager::kFileName).string())));
  TProgressRec rec = NewProfileRec();
  rec.OpeningStoryTold = true;
  // Levels 1..9 won at their normal goal; the rival's boutiques far ahead whatever the days bring.
  for (int level = 1; level <= 9; ++level)
    rec.BestEarnings[0][static_cast<size_t>(level - 1)] = levels.Level(1, level).NormalGoal;
  rec.RivalSales[0] = 10'000'000;
  const fs::path save = SeedSaveFolder(Dir / "save", {"ANNA"}, "ANNA", rec);
  const json summary = Run("rival", {"--seed", "3", "--days", "5", "--save-dir", save.string()});
  const std::vector<json> days = Days("rival");
  ASSERT_EQ(days.size(), 5u) << summary.dump();
  // Level 10, then three replays, each of the weakest medal on the map (the earliest among
  // equals; a day's medal replaces the dot's), then on to the next city.
  std::array<int, 10> medals;
  medals.fill(1);
  std::vector<std::pair<int, int>> played, expected = {{1, 10}};
  for (const json& day : days) {
    played.emplace_back(day["city"], day["level"]);
    ASSERT_EQ(day["result"], "won") << day.dump();
    if (day["city"] == 1) medals[day["level"].get<size_t>() - 1] = day["medal"] == "expert" ? 2 : 1;
    if (expected.size() < 4) {
      const auto weakest = std::min_element(medals.begin(), medals.end());
      expected.emplace_back(1, static_cast<int>(weakest - medals.begin()) + 1);
    }
  }
  expected.emplace_back(2, 1);
  EXPECT_EQ(played, expected);
  EXPECT_FALSE(Saved(save, "ANNA").CityWon[0]);
}

TEST_F(CampaignPlay, AProfileThatHasWonEveryCityHasNothingLeftToPlay) {
  TProgressRec rec = NewProfileRec();
  rec.OpeningStoryTold = true;
  for (auto& city : rec.BestEarnings) city.fill(100'000);
  rec.CityWon.fill(true);
  const fs::path save = SeedSaveFolder(Dir / "save", {"ANNA"}, "ANNA", rec);
  const json summary = Run("done", {"--seed", "3", "--save-dir", save.string()});
  ASSERT_TRUE(summary.contains("campaign")) << Err;
  EXPECT_EQ(summary["campaign"]["days"], 0);
  EXPECT_TRUE(summary["campaign"]["gaveUp"].get<bool>()) << summary.dump();
  EXPECT_EQ(summary["scene"], "gsCityMap");
  EXPECT_EQ(summary["campaign"]["stalled"], false);
}

TEST_F(CampaignPlay, AtTheHumanPaceASeedReplaysExactly) {
  const fs::path a = Dir / "save-a", b = Dir / "save-b";
  const json humanRun = Run("human-a", {"--seed", "9", "--days", "1", "--pace", "human", "--save-dir", a.string()});
  Run("human-b", {"--seed", "9", "--days", "1", "--pace", "human", "--save-dir", b.string()});
  const json fastRun = Run("fast", {"--seed", "9", "--days", "1"});
  const std::vector<json> human = Days("human-a"), again = Days("human-b"), fast = Days("fast");
  ASSERT_EQ(human.size(), 1u);
  ExpectWellFormed(human[0], 9);
  EXPECT_EQ(human, again);
  ASSERT_EQ(fast.size(), 1u);
  // A quiet first day may end with the clock at either pace; the way there through the name,
  // the menus and the story may not.
  EXPECT_NE(humanRun["ticks"], fastRun["ticks"]) << "the human hand is not the fast one";
}

TEST_F(CampaignPlay, AWrongCommandLineIsRefused) {
  const std::vector<std::vector<std::string>> cases = {
      {"--campaign"},                             // no bot
      {"--bot", "--campaign", "--level", "1:2"},  // the campaign starts at the start screen
      {"--bot", "--pace", "slow"},
      {"--pace", "human"},            // no bot
      {"--bot", "--idle-days", "1"},  // only in a campaign
  };
  for (const auto& args : cases) {
    TChild child(GameProgram("karvo-play"), args, Dir, "refused");
    EXPECT_EQ(child.Wait(std::chrono::seconds(30)), 2) << args.back();
    EXPECT_NE(child.Err().find("usage"), std::string::npos) << child.Err();
  }
}

}  // namespace
}  // namespace karvo::e2e
