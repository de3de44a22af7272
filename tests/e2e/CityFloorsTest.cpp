// Every city's floor, played by the bot on the real content, draws with no picture missing:
// every name the floor draws by is in the generated set, and no component is handed a
// picture that was never loaded.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "Process.h"

namespace karvo::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST(CityFloors, EveryCityDrawsItsBusyFloorWithNoMissingPicture) {
  const fs::path dir = fs::path(::testing::TempDir()) / ("karvo-cities-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "script") << "1200 state floor\n";

  std::vector<std::unique_ptr<TChild>> runs;
  for (int city = 1; city <= 6; ++city) {
    const fs::path out = dir / ("city" + std::to_string(city));
    fs::create_directories(out);
    runs.push_back(std::make_unique<TChild>(
        GameProgram("karvo-play"),
        std::vector<std::string>{"--level", std::to_string(city) + ":3", "--bot", "--ticks", "1210",
                                 "--script", (dir / "script").string(), "--out", out.string()},
        dir, "city" + std::to_string(city)));
  }
  for (int city = 1; city <= 6; ++city) {
    SCOPED_TRACE("city " + std::to_string(city));
    TChild& run = *runs[static_cast<size_t>(city - 1)];
    ASSERT_EQ(run.Wait(std::chrono::seconds(60)), 0) << run.Err();
    std::ifstream in(dir / ("city" + std::to_string(city)) / "floor.json");
    const json state = json::parse(in);
    // The floor, or a flower order over it: both draw the floor.
    EXPECT_TRUE(state["scene"] == "gsMainGame" || state["scene"] == "gsFlowerMiniGame") << state["scene"];
    EXPECT_EQ(state["city"], city);
    EXPECT_GE(state["customers"].size(), 2u) << "the floor should be busy by now";
    EXPECT_EQ(state["missingPictures"]["draws"], 0) << state["missingPictures"].dump();
    EXPECT_TRUE(state["missingPictures"]["names"].empty()) << state["missingPictures"].dump();
  }
  if (!::testing::Test::HasFailure()) fs::remove_all(dir);
}

}  // namespace
}  // namespace karvo::e2e
