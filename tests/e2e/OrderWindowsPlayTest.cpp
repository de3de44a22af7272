// The bot's days in the first three cities: every kind of custom order opens its window (flower,
// vase, accessories), the bot plays each by what the screen shows (the vase by the customer's
// face as it points at each vase, the accessories by her thought balloon), and the summary
// counts the windows and how they ended.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "PlayFixture.h"
#include "Process.h"

namespace karvo::e2e {
namespace {

using nlohmann::json;

class OrderWindowsPlay : public TPlayTest {};

TEST_F(OrderWindowsPlay, BotDaysInTheFirstCitiesOpenAllThreeWindowsAndPlayThemWell) {
  // Accessories stations stand from level 4 of city 1 on.
  const char* starts[] = {"1:4", "2:1", "3:1"};
  std::vector<std::unique_ptr<TChild>> runs;
  for (const char* level : starts)
    runs.push_back(std::make_unique<TChild>(
        GameProgram("karvo-play"),
        std::vector<std::string>{"--level", level, "--bot", "--seed", "5", "--days", "2"}, Dir,
        std::string("city") + level[0]));
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(starts[i]);
    ASSERT_EQ(runs[i]->Wait(std::chrono::seconds(120)), 0) << runs[i]->Err();
    const json s = json::parse(runs[i]->Out());
    EXPECT_EQ(s["days"], 2);
    for (const json& day : s["dayResults"]) EXPECT_EQ(day["result"], "won") << day.dump();
    for (const char* kind : {"flower", "vase", "accessories"}) {
      SCOPED_TRACE(kind);
      const int played = s["miniGames"][kind];
      const json& ended = s["miniGameOutcomes"][kind];
      EXPECT_GE(played, 3) << s.dump();
      // Every window the bot opened was closed again, each counted once.
      const int right = ended["right"], neutral = ended["neutral"], wrong = ended["wrong"];
      EXPECT_LE(right + neutral + wrong, played);
      EXPECT_GE(right + neutral + wrong, played - 1) << "at most the window open at the day's end";
      // It reads the face and the balloon, so it chooses well nearly always.
      EXPECT_GE(right * 10, played * 9) << ended.dump();
    }
  }
}

}  // namespace
}  // namespace karvo::e2e
