// The campaign's city map played through karvo-play: days won one after another come back to the
// map with their medals, tokens and rivalry money, and the last day of a city wins it.
#include <algorithm>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "Process.h"
#include "SaveFolderSeed.h"
#include "campaign/CampaignRules.h"
#include "common/BinaryIO.h"
#include "common/GameTime.h"
#include "profiles/ProgressFile.h"
#include "rules/LevelManager.h"

namespace karvo::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const char* MedalName(TMedalKind medal) {
  return medal == mkGold ? "mkGold" : medal == mkSilver ? "mkSilver" : "mkNone";
}

class CityMapPlay : public TPlayTest {
 protected:
  void SetUp() override {
    TPlayTest::SetUp();
    const fs::path shipped = fs::path(KARVO_GAME_DIR) / "Data" / TLevelManager::kFileName;
    Levels.SetTable(ReadLevelTable(ReadWholeFile(shipped.string())));
  }
  // karvo-play with a state file every `every` ticks up to `last`; the summary line.
  json Run(const std::string& name, std::vector<std::string> args, int every, int last,
           const std::string& extra = "") {
    std::ostringstream script;
    script << extra;
    for (int t = every; t <= last; t += every) script << t << " state " << name << t << "\n";
    std::ofstream(Dir / (name + ".script")) << script.str();
    args.insert(args.end(),
                {"--script", (Dir / (name + ".script")).string(), "--out", (Dir / "out").string()});
    TChild child(GameProgram("karvo-play"), args, Dir, name);
    EXPECT_EQ(child.Wait(std::chrono::seconds(240)), 0) << child.Err();
    const std::string out = child.Out();
    return json::parse(out.substr(0, out.find('\n')));
  }
  // The states written, in tick order.
  std::vector<json> States(const std::string& name, int every, int last) {
    std::vector<json> states;
    for (int t = every; t <= last; t += every) {
      const fs::path file = Dir / "out" / (name + std::to_string(t) + ".json");
      if (fs::exists(file)) states.push_back(json::parse(ReadAll(file)));
    }
    return states;
  }
  TProgressRec SavedProgress(const fs::path& save) {
    const std::vector<uint8_t> bytes = ReadWholeFile((save / "PLAYER.sav").string());
    TProgressRec rec;
    ByteReader r(bytes);
    rec.Read(r);
    return rec;
  }
  static bool WidgetEnabled(const json& state, const std::string& name) {
    for (const json& w : state["widgets"])
      if (w["name"] == name) return w["enabled"].get<bool>();
    return false;
  }
  static bool HasWidget(const json& state, const std::string& name) {
    for (const json& w : state["widgets"])
      if (w["name"] == name) return true;
    return false;
  }
  // What the map must show after `days` won days of city 1 from a new profile.
  void ExpectTheMapAfter(const json& summary, const std::vector<json>& states, const TProgressRec& saved) {
    const json& days = summary["dayResults"];
    ASSERT_EQ(days.size(), 3u) << summary.dump();
    TProgressRec rec = DefaultProgressRec();
    int tokens = 0;
    size_t from = 0;
    for (int d = 1; d <= 3; ++d) {
      SCOPED_TRACE("day " + std::to_string(d));
      const json& day = days[static_cast<size_t>(d - 1)];
      ASSERT_EQ(day["result"], "won") << "the bot is expected to win city 1's first days on this seed";
      EXPECT_EQ(day["level"], d);
      const int money = day["money"].get<int>();
      RecordLevelEarning(rec, 1, d, money);
      // The purse the day began with: what the shop left (the bot shops from day 2 on).
      for (size_t i = from; i < states.size(); ++i)
        if (states[i]["scene"] == "gsMainGame" && states[i]["level"] == d) {
          tokens = states[i]["shop"]["tokens"].get<int>();
          EXPECT_EQ(states[i]["progress"]["tokens"], tokens) << "the shop and the record agree";
          break;
        }
      // The first state on the map after the day, once the panels are in.
      const json* map = nullptr;
      for (; from < states.size(); ++from) {
        const json& s = states[from];
        if (s["scene"] == "gsCityMap" && s["cityMap"]["dots"][d - 1]["completed"]) {
          map = &s;
          break;
        }
      }
      ASSERT_NE(map, nullptr) << "never back on the city map";
      const json& c = (*map)["cityMap"];
      const TMedalKind medal = Levels.MedalFor(1, static_cast<uint8_t>(d), money);
      tokens += BonusTokensFor(1, d, medal == mkGold);
      EXPECT_EQ(c["dots"][d - 1]["medal"], MedalName(medal));
      EXPECT_EQ(c["dots"][d - 1]["bestEarning"], money);
      EXPECT_EQ(c["dots"][d]["locked"], false);
      EXPECT_EQ(c["selectedDot"], d + 1);
      // The bars' targets are the arithmetic of the record: best earnings and, once the
      // boutiques sell, their sales.
      const json& p = (*map)["progress"];
      rec.JasmineSales[0] = p["jasmineSales"][0].get<int32_t>();
      rec.RivalSales[0] = p["rivalSales"][0].get<int32_t>();
      const TRivalryTotals totals = RivalryTotals(rec, Levels.Table(), 1);
      EXPECT_EQ(c["jasmineTotal"], totals.Jasmine);
      EXPECT_EQ(c["rivalTotal"], totals.Rival);
      // The day's money is on the bar at once; only sales count up.
      EXPECT_GE(c["jasmineShown"].get<int64_t>(), totals.Jasmine - rec.JasmineSales[0]);
      EXPECT_EQ((*map)["progress"]["tokens"], tokens);
      EXPECT_EQ((*map)["progress"]["bestEarnings"][0][d - 1], money);
      EXPECT_EQ(c["cityWon"], false);
      EXPECT_EQ((*map)["missingPictures"]["draws"], 0) << (*map)["missingPictures"].dump();
      EXPECT_EQ(saved.BestEarnings[0][static_cast<size_t>(d - 1)], money) << "the progress file";
    }
    EXPECT_EQ(saved.Tokens, tokens);
    // The progress file holds the items the last state showed.
    const json& last = states.back();
    for (int item = 1; item <= kShopItemCount; ++item)
      EXPECT_EQ(saved.ShopItems[static_cast<size_t>(item - 1)], last["shop"]["items"][item - 1]["level"])
          << "item " << item;
  }
  // The map's totals agree with the record the state shows.
  void ExpectTotalsOfTheRecord(const json& state) {
    TProgressRec rec;
    for (int l = 0; l < 10; ++l)
      rec.BestEarnings[0][static_cast<size_t>(l)] = state["progress"]["bestEarnings"][0][l];
    rec.JasmineSales[0] = state["progress"]["jasmineSales"][0];
    rec.RivalSales[0] = state["progress"]["rivalSales"][0];
    const TRivalryTotals t = RivalryTotals(rec, Levels.Table(), 1);
    EXPECT_EQ(state["cityMap"]["jasmineTotal"], t.Jasmine);
    EXPECT_EQ(state["cityMap"]["rivalTotal"], t.Rival);
  }

  TLevelManager Levels;
};

TEST_F(CityMapPlay, ThreeDaysWonComeBackToTheMapWithMedalsTokensAndRivalry) {
  const fs::path save = SeedSaveFolder(Dir / "save");
  constexpr int kEvery = 20, kLast = 30000;
  const json summary =
      Run("days", {"--level", "1:1", "--bot", "--days", "3", "--seed", "3", "--save-dir", save.string()},
          kEvery, kLast);
  ExpectTheMapAfter(summary, States("days", kEvery, kLast), SavedProgress(save));
}

TEST_F(CityMapPlay, FromAnEmptySaveFolderThroughTheFrontEnd) {
  // The name entry of the first start, Play, the opening story skipped, the world map's Go.
  const fs::path save = Dir / "empty";
  fs::create_directories(save);
  const std::string front =
      "520 click WindowOKButton\n600 click PlayButton\n700 click SkipLink\n780 state world\n";
  Run("front", {"--save-dir", save.string(), "--seed", "3", "--ticks", "781"}, 100000, 0, front);
  const json world = json::parse(ReadAll(Dir / "out" / "world.json"));
  ASSERT_EQ(world["scene"], "gsWorldMap");
  ASSERT_TRUE(HasWidget(world, "MapGoButton"));
  fs::remove_all(save);
  fs::create_directories(save);
  constexpr int kEvery = 20, kLast = 30000;
  const json summary = Run("campaign", {"--save-dir", save.string(), "--seed", "3", "--bot", "--days", "3"},
                           kEvery, kLast, front + "840 click MapGoButton\n");
  ExpectTheMapAfter(summary, States("campaign", kEvery, kLast), SavedProgress(save));
}

// The first city all through from an empty save folder: the menus, the map and the shop before
// every day but the first, ten levels in order, items bought with the tokens won; the progress
// file holds what the last state showed.
TEST_F(CityMapPlay, TheFirstCityFromAnEmptySaveFolderThroughMapAndShop) {
  const fs::path save = Dir / "first-city";
  fs::create_directories(save);
  const std::string front = "520 click WindowOKButton\n600 click PlayButton\n700 click SkipLink\n840 click MapGoButton\n";
  constexpr int kEvery = 500, kLast = 200000;
  // One day more than the city: its start saves what the tenth day and the shop before it left.
  const json summary = Run("city", {"--save-dir", save.string(), "--seed", "5", "--bot", "--days", "11"},
                           kEvery, kLast, front);
  const json& days = summary["dayResults"];
  ASSERT_FALSE(days.empty()) << summary.dump();
  // Every level of the city won, in order (a lost day is played again).
  int next = 1;
  for (const json& day : days) {
    if (next > kLevelsPerCity) break;
    ASSERT_EQ(day["city"], 1);
    ASSERT_EQ(day["level"], next) << summary.dump();
    if (day["result"] == "won") ++next;
  }
  EXPECT_GT(next, kLevelsPerCity) << "city 1 not finished in " << days.size() << " days";
  const std::vector<json> states = States("city", kEvery, kLast);
  ASSERT_FALSE(states.empty());
  // Something was bought: the purse only ever shrinks in the shop.
  bool bought = false;
  for (size_t i = 1; i < states.size(); ++i)
    bought |= states[i]["shop"]["tokens"].get<int>() < states[i - 1]["shop"]["tokens"].get<int>();
  EXPECT_TRUE(bought) << "nothing bought";
  // The last day's start saved the record; on its floor, before its win, nothing changes it. The
  // file holds the items and tokens the states showed there.
  const TProgressRec saved = SavedProgress(save);
  const int64_t lastWin = days.back()["tick"];
  const auto onFloor = std::find_if(states.rbegin(), states.rend(), [&](const json& st) {
    return st["scene"] == "gsMainGame" && st["tick"].get<int64_t>() < lastWin && st["city"] == 2 &&
           st["result"] == "none";
  });
  ASSERT_NE(onFloor, states.rend()) << "no state on the last day's floor";
  for (int item = 1; item <= kShopItemCount; ++item)
    EXPECT_EQ(saved.ShopItems[static_cast<size_t>(item - 1)], (*onFloor)["shop"]["items"][item - 1]["level"])
        << "item " << item;
  // Unless the last day's win was saved too (its result window opened before the run ended).
  const json& lastDay = days.back();
  const int lastCity = lastDay["city"], lastLevel = lastDay["level"];
  int tokens = (*onFloor)["shop"]["tokens"];
  if (saved.BestEarnings[static_cast<size_t>(lastCity - 1)][static_cast<size_t>(lastLevel - 1)] > 0)
    tokens += BonusTokensFor(lastCity, lastLevel,
                             Levels.MedalFor(static_cast<uint8_t>(lastCity), static_cast<uint8_t>(lastLevel),
                                             lastDay["money"]) == mkGold);
  EXPECT_EQ(saved.Tokens, tokens);
  for (int level = 1; level <= kLevelsPerCity; ++level)
    EXPECT_GT(saved.BestEarnings[0][static_cast<size_t>(level - 1)], 0) << "level " << level;
}

// City 1 with levels 1..9 won; level 10 won at once with the cheat key gives round(expert x 1.05).
class LastDayOfTheCity : public CityMapPlay {
 protected:
  // A record where, after level 10, the player is `lead` ahead of the rival.
  TProgressRec Record(int lead) {
    TProgressRec rec = NewProfileRec();
    for (int level = 1; level <= 9; ++level)
      rec.BestEarnings[0][static_cast<size_t>(level - 1)] = Levels.Level(1, level).NormalGoal + 10 * level;
    TProgressRec after = rec;
    RecordLevelEarning(after, 1, 10, DayMoney());
    const TRivalryTotals t = RivalryTotals(after, Levels.Table(), 1);
    rec.RivalSales[0] = static_cast<int32_t>(t.Jasmine - t.Rival - lead);
    return rec;
  }
  int DayMoney() const { return RoundHalfEven(Levels.Level(1, 10).ExpertGoal * 1.05); }
  // Level 10 won with the cheat key early in the day and its result answered; the states, and `map` at the
  // first one back on the city map standing still (bars counted, no sales or building under way).
  // `after`: more script lines, and `ticks` how long the run goes on.
  const std::vector<json>& Play(const std::string& name, const TProgressRec& rec, const json*& map,
                                const std::string& after = "", int ticks = 2400) {
    const fs::path save = SeedSaveFolder(Dir / ("save-" + name), {"PLAYER"}, "PLAYER", rec);
    // No bot: nobody presses Start, so the map stands as long as its business runs.
    Run(name,
        {"--level", "1:10", "--skip-shop", "--cheats", "--seed", "3", "--save-dir", save.string(), "--ticks",
         std::to_string(ticks)},
        20, ticks, "200 key F2\n600 click WindowOKButton\n" + after);
    States_ = States(name, 20, ticks);
    map = nullptr;
    for (const json& s : States_)
      if (s["scene"] == "gsCityMap" && !s["transition"]["running"] && s["cityMap"]["dots"][9]["completed"] &&
          s["cityMap"]["jasmineShown"] == s["cityMap"]["jasmineTotal"] &&
          s["cityMap"]["rivalShown"] == s["cityMap"]["rivalTotal"] && !s["cityMap"]["businessRunning"]) {
        map = &s;
        break;
      }
    return States_;
  }
  std::vector<json> States_;
};

TEST_F(LastDayOfTheCity, OneMoneyAheadWinsTheCityAndEvenIsNotEnough) {
  struct Case {
    int lead;
    bool won;
  };
  for (const Case c : {Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE("lead " + std::to_string(c.lead));
    const std::string name = "lead" + std::to_string(c.lead);
    const json* map = nullptr;
    Play(name, Record(c.lead), map);
    ASSERT_NE(map, nullptr) << "never back on the city map";
    const json& m = (*map)["cityMap"];
    ASSERT_EQ(m["dots"][9]["bestEarning"], DayMoney()) << "the cheat's day";
    ExpectTotalsOfTheRecord(*map);
    const int64_t lead = m["jasmineTotal"].get<int64_t>() - m["rivalTotal"].get<int64_t>();
    // The day's first win starts the boutiques' sales; the check waits until the map is still,
    // and then only a lead wins. Before any sale the player stands exactly `lead` ahead.
    EXPECT_EQ(m["cityWon"], lead > 0);
    if ((*map)["progress"]["jasmineSales"][0] == 0 &&
        (*map)["progress"]["rivalSales"][0] == Record(c.lead).RivalSales[0]) {
      EXPECT_EQ(lead, c.lead);
      EXPECT_EQ(m["cityWon"], c.won);
    }
    const bool won = m["cityWon"].get<bool>();
    EXPECT_EQ(m["bannerActive"], won);
    EXPECT_EQ(m["objectives"]["levels"], true);
    EXPECT_EQ((*map)["progress"]["cityWon"][0], won);
    EXPECT_EQ(WidgetEnabled(*map, "CityStartButton"), !won);
    EXPECT_EQ(WidgetEnabled(*map, "CityToMapButton"), !won);
    EXPECT_EQ((*map)["missingPictures"]["draws"], 0) << (*map)["missingPictures"].dump();
  }
}

TEST_F(LastDayOfTheCity, TheBannerHandsOverToThePortraitOverTheMap) {
  const json* map = nullptr;
  // Far enough ahead that the boutiques' sales after the day cannot turn the city.
  const std::vector<json>& states = Play("won", Record(1000), map, "2500 click NextLink\n", 2700);
  ASSERT_NE(map, nullptr) << "never back on the city map";
  ASSERT_EQ((*map)["cityMap"]["bannerActive"], true);
  // Eight seconds (267 frames) of banner, then the portrait with the map still underneath.
  // The portrait stays until its link is clicked; the link leads to the world map, where the
  // next city is open and selected.
  const auto portrait = std::find_if(states.begin(), states.end(),
                                     [](const json& s) { return s["scene"] == "gsCityVictoryPortrait"; });
  ASSERT_NE(portrait, states.end()) << "no portrait after the banner";
  EXPECT_EQ((*portrait)["cityMap"]["cityWon"], true);
  EXPECT_EQ((*portrait)["victory"]["city"], 1);
  EXPECT_TRUE(std::all_of(portrait, states.begin() + static_cast<std::ptrdiff_t>(states.size() - 10),
                          [](const json& s) { return s["scene"] == "gsCityVictoryPortrait"; }))
      << "the portrait waits for its link";
  const json& last = states.back();
  EXPECT_EQ(last["scene"], "gsWorldMap");
  EXPECT_EQ(last["worldMap"]["unlocked"], json::parse("[true, true, false, false, false, false]"));
  EXPECT_EQ(last["worldMap"]["selected"], 2);
  // The record holds the won city; the file gets it at the next save (a level's start, closing).
  EXPECT_EQ(last["progress"]["cityWon"][0], true);
}

// Start pressed while the bars still count towards a won city: the map has been left, so the
// city is not won behind the iris; it is won, with its banner and portrait, when the map is
// next shown, after the day.
TEST_F(LastDayOfTheCity, StartWhileTheBarsCountWinsTheCityOnTheNextVisitWithItsBanner) {
  const TProgressRec rec = Record(1000);
  const std::string win = "200 key F2\n600 click WindowOKButton\n";
  auto run = [&](const std::string& name, const std::string& script, int ticks) {
    const fs::path save = SeedSaveFolder(Dir / ("save-" + name), {"PLAYER"}, "PLAYER", rec);
    Run(name,
        {"--level", "1:10", "--skip-shop", "--cheats", "--seed", "3", "--save-dir", save.string(), "--ticks",
         std::to_string(ticks + 1)},
        1, ticks, script);
    return States(name, 1, ticks);
  };
  // Nobody presses Start: the first frame on the map whose business is over but whose bars
  // still count.
  const std::vector<json> still = run("still", win, 1600);
  int click = 0;
  for (const json& s : still) {
    const json& m = s["cityMap"];
    if (s["scene"] == "gsCityMap" && !s["transition"]["running"] && !m["businessRunning"] &&
        m["jasmineShown"] != m["jasmineTotal"]) {
      click = s["tick"].get<int>() + 1;
      break;
    }
  }
  ASSERT_NE(click, 0) << "the bars never counted after the sales";
  ASSERT_FALSE(still[static_cast<size_t>(click - 1)]["cityMap"]["cityWon"]);

  // Start, the day won at once, its result answered.
  const int f2 = click + 300, ok = f2 + 400, ticks = ok + 600;
  const std::vector<json> states =
      run("start",
          win + std::to_string(click) + " click CityStartButton\n" + std::to_string(f2) + " key F2\n" +
              std::to_string(ok) + " click WindowOKButton\n",
          ticks);
  ASSERT_EQ(states.size(), static_cast<size_t>(ticks));
  const auto at = [&](int tick) -> const json& { return states[static_cast<size_t>(tick - 1)]; };
  // The iris closes on the floor while the bars finish counting; behind it nothing is won.
  int floor = 0, wonAt = 0;
  for (int t = click; t < f2 && floor == 0; ++t) {
    if (wonAt == 0 && at(t)["cityMap"]["cityWon"]) wonAt = t;
    if (at(t)["scene"] == "gsMainGame") floor = t;
  }
  ASSERT_NE(floor, 0) << "Start did not lead to the day";
  EXPECT_EQ(wonAt, 0) << "won behind the iris, on its way to the day";
  EXPECT_EQ(at(floor)["progress"]["cityWon"][0], false);
  EXPECT_EQ(at(floor - 1)["cityMap"]["jasmineShown"], at(floor - 1)["cityMap"]["jasmineTotal"])
      << "the bars were meant to finish counting behind the iris";
  // Back on the map after the day: the city is won there, the banner runs and hands over to
  // the portrait.
  int back = 0;
  for (int t = ok; t <= ticks && back == 0; ++t)
    if (at(t)["scene"] == "gsCityMap" && at(t)["cityMap"]["cityWon"]) back = t;
  ASSERT_NE(back, 0) << "the city was not won on the next visit";
  EXPECT_TRUE(at(back)["cityMap"]["bannerActive"]);
  EXPECT_FALSE(WidgetEnabled(at(back), "CityStartButton"));
  EXPECT_EQ(at(back)["progress"]["cityWon"][0], true);
  EXPECT_EQ(states.back()["scene"], "gsCityVictoryPortrait");
}

}  // namespace
}  // namespace karvo::e2e
