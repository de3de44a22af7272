// The upgrade shop through karvo-play: a purchase made by clicks reaches the next day's floor and
// the progress file, and the bot shops and leaves.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "PlayFixture.h"
#include "Process.h"
#include "SaveFolderSeed.h"
#include "common/BinaryIO.h"

namespace karvo::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Each test works in the same order: Save seeds the profile, Run plays karvo-play to its exit, and
// only then do State and Saved read what the run left behind. State gives the game as it stood at
// a scripted tick, whereas Saved gives the progress file as it stood when the program ended. The
// folders are fixed, so a second Run in one test writes over the script and adds to the same state
// files.
class ShopPlay : public TPlayTest {
 protected:
  // A returning player with `tokens` in her purse; the save folder.
  fs::path Save(int32_t tokens) {
    TProgressRec rec = NewProfileRec();
    rec.OpeningStoryTold = true;
    rec.Tokens = tokens;
    return SeedSaveFolder(Dir / "save", {"PLAYER"}, "PLAYER", rec);
  }
  // The temporary script stream closes at the end of its statement, so the text is on disk before
  // the child starts. A non-zero exit is recorded without stopping the test.
  json Run(std::vector<std::string> args, const std::string& script) {
    std::ofstream(Dir / "script.txt") << script;
    args.insert(args.end(), {"--script", (Dir / "script.txt").string(), "--out", (Dir / "out").string()});
    TChild child(GameProgram("karvo-play"), args, Dir, "play");
    EXPECT_EQ(child.Wait(std::chrono::seconds(120)), 0) << child.Err();
    const std::string out = child.Out();
    // json::parse rejects text after the value, so only the first output line is handed over; with
    // no newline, find gives npos and the whole output is parsed.
    return json::parse(out.substr(0, out.find('\n')));
  }
  json State(const std::string& name) { return json::parse(ReadAll(Dir / "out" / (name + ".json"))); }
  TProgressRec Saved() {
    const std::vector<uint8_t> bytes = ReadWholeFile((Dir / "save" / "PLAYER.sav").string());
    ByteReader r(bytes);
    TProgressRec rec;
    rec.Read(r);
    return rec;
  }
  static int VisibleChairs(const json& floor) {
    int n = 0;
    // The condition adds 0 or 1, and "visible" is read for chairs only.
    for (const json& s : floor["spots"]) n += s["kind"] == "skChair" && s["visible"].get<bool>();
    return n;
  }
  static void ExpectSavedAsShown(const TProgressRec& saved, const json& state) {
    EXPECT_EQ(saved.Tokens, state["shop"]["tokens"]);
    // Items are numbered from 1 but both arrays start at 0: item 7 is compared at index 6.
    for (int item = 1; item <= kShopItemCount; ++item)
      EXPECT_EQ(saved.ShopItems[static_cast<size_t>(item - 1)], state["shop"]["items"][item - 1]["level"])
          << "item " << item;
  }
};

// Chair 3 (item 7) bought with exactly its price: the purse is empty, the floor of the day has
// three chairs, and the file holds what the state showed.
TEST_F(ShopPlay, AChairBoughtByClicksStandsOnTheNextDaysFloorAndIsSaved) {
  const fs::path save = Save(5);
  // The tick count is one more than the last scripted tick, 301 for a state at 300, and the states
  // at 20 and 40 leave the window time to drop and to go.
  Run({"--level", "1:4", "--seed", "3", "--save-dir", save.string(), "--ticks", "301"},
      "4 state shop\n"
      "5 click ShopItem7\n"
      "20 state window\n"
      "21 click ShopBuyButton\n"
      "40 state bought\n"
      "41 click ShopFinishedButton\n"
      "300 state day\n");
  const json shop = State("shop");
  ASSERT_EQ(shop["scene"], "gsUpgradeShop");
  const json& chair3 = shop["shop"]["items"][6];
  EXPECT_EQ(chair3["kind"], 2);
  EXPECT_EQ(chair3["level"], 0);
  EXPECT_TRUE(chair3["offered"].get<bool>()) << "chair 2 is owned, so chair 3 is offered";
  EXPECT_EQ(chair3["price"], 5);
  EXPECT_EQ(chair3["title"], "Regular Chair");

  const json window = State("window");
  // Stops on a wrong scene, because the lookups below use operator[] on a const json, which
  // requires the key to exist.
  ASSERT_EQ(window["scene"], "gsUpgradeShopBuyWindow");
  EXPECT_TRUE(window["shop"]["buyWindow"]["resting"].get<bool>());
  EXPECT_TRUE(window["shop"]["buyWindow"]["buyEnabled"].get<bool>()) << "5 tokens buy a 5-token chair";
  EXPECT_FALSE(window["shop"]["buyWindow"]["short"].get<bool>());

  const json bought = State("bought");
  EXPECT_EQ(bought["scene"], "gsUpgradeShop");
  EXPECT_EQ(bought["shop"]["tokens"], 0);
  EXPECT_EQ(bought["progress"]["tokens"], 0);
  EXPECT_EQ(bought["shop"]["items"][6]["level"], 1);
  EXPECT_EQ(bought["shop"]["items"][7]["offered"], false) << "chair 4 is never offered in city 1";
  // The file dates from the end of the run and the state from tick 40, so this holds only while
  // nothing after the purchase changes tokens or item levels.
  ExpectSavedAsShown(Saved(), bought);

  const json day = State("day");
  ASSERT_EQ(day["scene"], "gsMainGame");
  EXPECT_EQ(day["level"], 4);
  EXPECT_EQ(VisibleChairs(day), 3);
  EXPECT_EQ(day["missingPictures"]["draws"], 0) << day["missingPictures"].dump();
}

// With too few tokens the buy button stays disabled; only Cancel closes the window.
TEST_F(ShopPlay, ShortOfTokensTheBuyButtonIsDisabledAndCancelLeavesEverythingAsItWas) {
  const fs::path save = Save(4);
  // Four tokens are one short of the price of 5. The press at tick 21 goes by screen position, so
  // 420 585 has to stay on the buy button if the window's layout changes; a press that misses
  // would leave the window open too.
  Run({"--level", "1:4", "--seed", "3", "--save-dir", save.string(), "--ticks", "61"},
      "5 click ShopItem7\n"
      "20 state window\n"
      "21 down 420 585\n"
      "22 up 420 585\n"
      "40 state still\n"
      "41 click WindowCancelButton\n"
      "60 state back\n");
  const json window = State("window");
  EXPECT_FALSE(window["shop"]["buyWindow"]["buyEnabled"].get<bool>());
  EXPECT_TRUE(window["shop"]["buyWindow"]["short"].get<bool>());
  EXPECT_EQ(State("still")["scene"], "gsUpgradeShopBuyWindow") << "a disabled buy does not close it";
  const json back = State("back");
  EXPECT_EQ(back["scene"], "gsUpgradeShop");
  EXPECT_EQ(back["shop"]["tokens"], 4);
  EXPECT_EQ(back["shop"]["items"][6]["level"], 0);
}

// The bot buys what its purse allows, stations first, and starts the day; the file agrees.
TEST_F(ShopPlay, TheBotShopsAndStartsTheDay) {
  for (const int purse : {60, 400}) {
  SCOPED_TRACE("purse " + std::to_string(purse));
  fs::remove_all(Dir / "save");
  // SetUp runs once for both purses, so states of the 60-token run would otherwise still be there
  // to be read for the 400-token one.
  fs::remove_all(Dir / "out");
  fs::create_directories(Dir / "out");
  const fs::path save = Save(purse);
  constexpr int kLast = 900;
  std::ostringstream script;
  for (int t = 10; t <= kLast; t += 10) script << t << " state s" << t << "\n";
  Run({"--level", "3:4", "--bot", "--seed", "1", "--save-dir", save.string(), "--ticks", std::to_string(kLast + 1)},
      script.str());
  json first;
  // Takes the earliest sampled state with the day's floor up and its transition over, at most 10
  // ticks after that point; if there is none, first stays null and the assertion below ends the
  // test.
  for (int t = 10; t <= kLast; t += 10) {
    json s = State("s" + std::to_string(t));
    if (s["scene"] == "gsMainGame" && !s["transition"]["running"].get<bool>()) {
      first = std::move(s);
      break;
    }
  }
  ASSERT_FALSE(first.is_null()) << "the bot never left the shop";
  const int tokens = first["shop"]["tokens"];
  EXPECT_LT(tokens, purse) << "the bot bought something";
  EXPECT_GE(tokens, 0);
  ExpectSavedAsShown(Saved(), first);
  }
}

}  // namespace
}  // namespace karvo::e2e
