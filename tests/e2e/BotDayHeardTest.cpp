// A bot's day on the first level, followed through its state file every few ticks: where each
// newcomer stands at the door, and what the day let the player hear ("soundsPlayed") - above all
// the praise of the customers who paid with five hearts, each in her own voice.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "Process.h"
#include "audio/CustomerVoices.h"
#include "floor/ModelKinds.h"

namespace karvo::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class BotDayHeard : public TPlayTest {};

TEST_F(BotDayHeard, NewcomersStandAtTheLastFreePlaceAndFiveHeartPayersSpeakTheirPraise) {
  constexpr int kEvery = 5, kLastTick = 12000;
  {
    std::ofstream script(Dir / "script.txt");
    for (int t = 0; t <= kLastTick; t += kEvery) script << t << " state s" << t << "\n";
  }
  TChild run(GameProgram("karvo-play"),
             {"--level", "1:1", "--bot", "--seed", "3", "--script", (Dir / "script.txt").string(), "--out",
              (Dir / "out").string()},
             Dir, "day");
  ASSERT_EQ(run.Wait(std::chrono::seconds(120)), 0) << run.Err();
  const json summary = json::parse(run.Out());
  ASSERT_EQ(summary["result"], "won");

  std::map<int, json> previous;  // customers of the last state, by slot
  std::set<int> freeBefore;      // visible entry places nobody stood at
  int arrivals = 0;
  int paid = 0;
  std::map<bool, int> fiveHeartPayers;  // by female
  json last;
  for (int t = 0; t <= kLastTick; t += kEvery) {
    std::ifstream in(Dir / "out" / ("s" + std::to_string(t) + ".json"));
    if (!in) break;  // the run is over
    const json state = json::parse(in);
    if (!state.contains("customers")) continue;
    std::map<int, json> now;
    for (const json& c : state["customers"]) now[c["slot"].get<int>()] = c;

    for (const auto& [slot, c] : now) {
      const auto before = previous.find(slot);
      // Nobody comes back to the door once she has moved on.
      const bool isNew = before == previous.end() || before->second["place"] != "skEntry";
      if (isNew && c["place"] == "skEntry") {
        // Only one customer arrives between two looks, and no place fills up meanwhile but
        // hers: she took a place at least as high as every one free before.
        ++arrivals;
        SCOPED_TRACE("tick " + std::to_string(t) + ", slot " + std::to_string(slot));
        if (!freeBefore.empty()) {
          EXPECT_GE(c["tag"].get<int>(), *freeBefore.rbegin());
        }
      }
      const bool startsPaying = c["state"] == "msStagingOut" &&
                                (before == previous.end() || before->second["state"] != "msStagingOut");
      if (startsPaying) {
        ++paid;
        if (c["hearts"] == 5) ++fiveHeartPayers[!IsMaleModelKind(c["kind"].get<int>())];
      }
    }
    freeBefore.clear();
    for (const json& s : state["spots"])
      if (s["kind"] == "skEntry" && s["visible"] == true && s["occupant"] == 0)
        freeBefore.insert(s["tag"].get<int>());
    previous = std::move(now);
    last = state;
  }
  ASSERT_FALSE(last.is_null());
  EXPECT_GE(arrivals, summary["served"].get<int>());
  EXPECT_EQ(paid, summary["served"].get<int>()) << "every payment was seen";

  // What was heard: the register for every trip, and the praise, by voice.
  const json& heard = last["soundsPlayed"];
  ASSERT_TRUE(heard.is_object());
  EXPECT_GE(heard.value("casheer", 0), 1);
  EXPECT_GE(heard.value("customercoming", 0), arrivals);
  std::map<bool, int> praise;  // by female
  for (const auto& [id, count] : heard.items()) {
    for (const bool female : {true, false}) {
      const std::string prefix = female ? "custfemale_" : "custmale_";
      if (id.rfind(prefix, 0) != 0) continue;
      const std::string phrase = id.substr(prefix.size());
      EXPECT_NE(std::find(TCustomerVoices::kPhrases.begin(), TCustomerVoices::kPhrases.end(), phrase),
                TCustomerVoices::kPhrases.end())
          << id;
      praise[female] += count.get<int>();
    }
  }
  ASSERT_GT(fiveHeartPayers[true] + fiveHeartPayers[false], 0) << "the day had five-heart payments";
  EXPECT_GT(praise[true] + praise[false], 0) << "and some of them were heard";
  // Only five-heart payers speak, each at most once, in her own voice.
  EXPECT_LE(praise[true], fiveHeartPayers[true]);
  EXPECT_LE(praise[false], fiveHeartPayers[false]);
}

}  // namespace
}  // namespace karvo::e2e
