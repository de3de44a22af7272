// Every city's floor, played by the bot on the real content, draws with no picture missing:
// every name the floor draws by is in the generated set, and no component is handed a
// picture that was never loaded, from a busy floor through the whole day to its result. And
// nothing failed on the way: the day's log is empty, in the state file and on standard error.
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

TEST(CityFloors, EveryCityDrawsItsBusyFloorWithNoMissingPicture) {
  const fs::path dir = fs::path(::testing::TempDir()) / ("karvo-cities-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The floor when it is busy, and then every 200 ticks to the end of the day (the run stops
  // once the bot has answered the result).
  constexpr int kDayStep = 200, kDayEnd = 30000;
  {
    std::ofstream script(dir / "script");
    script << "1200 state floor\n";
    for (int t = kDayStep; t <= kDayEnd; t += kDayStep) script << t << " state day" << t << "\n";
  }

  // Crowded days, so the floor is busy early.
  const fs::path game = BusyGame(dir);
  std::vector<std::unique_ptr<TChild>> runs;
  for (int city = 1; city <= 6; ++city) {
    const fs::path out = dir / ("city" + std::to_string(city));
    fs::create_directories(out);
    runs.push_back(std::make_unique<TChild>(
        GameProgram("karvo-play"),
        std::vector<std::string>{"--game-dir", game.string(), "--level", std::to_string(city) + ":3", "--bot",
                                 "--script",
                                 (dir / "script").string(), "--out", out.string()},
        dir, "city" + std::to_string(city)));
  }
  for (int city = 1; city <= 6; ++city) {
    SCOPED_TRACE("city " + std::to_string(city));
    TChild& run = *runs[static_cast<size_t>(city - 1)];
    ASSERT_EQ(run.Wait(std::chrono::seconds(120)), 0) << run.Err();
    const json summary = json::parse(run.Out());
    EXPECT_NE(summary["result"], "none") << "the day should have been played to its end";
    std::ifstream in(dir / ("city" + std::to_string(city)) / "floor.json");
    const json state = json::parse(in);
    // The floor, or an order's window over it: all draw the floor.
    EXPECT_TRUE(state["scene"] == "gsMainGame" || state["scene"] == "gsFlowerMiniGame" ||
                state["scene"] == "gsVaseMiniGame" || state["scene"] == "gsAccessoriesMiniGame")
        << state["scene"];
    EXPECT_EQ(state["city"], city);
    EXPECT_GE(state["customers"].size(), 2u) << "the floor should be busy by now";
    EXPECT_EQ(state["missingPictures"]["draws"], 0) << state["missingPictures"].dump();
    EXPECT_TRUE(state["missingPictures"]["names"].empty()) << state["missingPictures"].dump();
    // The counts run from the start: the last state of the day holds every miss of the day.
    int last = 0;
    for (int t = kDayStep; t <= kDayEnd && fs::exists(dir / ("city" + std::to_string(city)) /
                                                      ("day" + std::to_string(t) + ".json"));
         t += kDayStep)
      last = t;
    ASSERT_GT(last, 1200);
    const json end = json::parse(
        std::ifstream(dir / ("city" + std::to_string(city)) / ("day" + std::to_string(last) + ".json")));
    EXPECT_EQ(end["missingPictures"]["draws"], 0)
        << "by tick " << last << ": " << end["missingPictures"].dump();
    EXPECT_TRUE(end["missingPictures"]["names"].empty()) << end["missingPictures"].dump();
    const json noFailures = {{"exception", 0}, {"picture", 0}, {"sound", 0}, {"data", 0}, {"save", 0}};
    EXPECT_EQ(end["log"], noFailures) << "by tick " << last;
    EXPECT_EQ(run.Err().find("karvo: "), std::string::npos) << run.Err();
  }
  if (!::testing::Test::HasFailure()) fs::remove_all(dir);
}

}  // namespace
}  // namespace karvo::e2e
