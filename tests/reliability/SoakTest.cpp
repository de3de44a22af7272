// The bot plays thirty days in a row in one process, from the last levels of the first city
// into the fourth, once for each of two seeds (the two runs at the same time). Every day must
// end with a result and lead on to the next level, the run must end normally with nothing from
// the sanitizers, and the process must not keep growing from one day to the next.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../e2e/Process.h"
#include "common/BinaryIO.h"
#include "common/records/LevelRec.h"

namespace karvo {
namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

constexpr int kDays = 30;
constexpr int kFirstCity = 1, kFirstLevel = 8;
const uint64_t kSeeds[] = {7, 20261218};
// Day 30 may be resident in at most this multiple of day 2 (day 1 still warms caches up).
constexpr double kMaxGrowth = 1.3;

// Links every entry of the program folder into `to`, except "Data", which is copied so its
// level table can be changed.
void MirrorWithOwnData(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const fs::directory_entry& e : fs::directory_iterator(from)) {
    const fs::path name = e.path().filename();
    if (name == "Data")
      fs::copy(e.path(), to / name, fs::copy_options::recursive);
    else
      fs::create_symlink(e.path(), to / name);
  }
}

// Under the sanitizers a tick costs ten times as much, so there every day lasts 40 seconds;
// the goals of odd levels shrink with their days and the even ones keep theirs, so the run
// has days won and days lost (answered No on the replay question) in turn. The release build
// plays the shipped days in full.
constexpr int32_t kShortDay = 40;

void ShortenDays(const fs::path& levelsFile) {
  TLevelTable table = ReadLevelTable(ReadWholeFile(levelsFile.string()));
  for (int i = 0; i < kLevelRecCount; ++i) {
    TLevelRec& rec = table[static_cast<size_t>(i)];
    if (i % 2 == 0) {  // level 1, 3, 5, ...
      rec.NormalGoal = rec.NormalGoal * kShortDay / rec.DayLength;
      rec.ExpertGoal = rec.ExpertGoal * kShortDay / rec.DayLength;
    }
    rec.DayLength = kShortDay;
  }
  const std::vector<uint8_t> bytes = WriteLevelTable(table);
  std::ofstream(levelsFile, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(Soak, ThirtyDaysInOneProcessStayCleanAndSteady) {
  const fs::path dir = fs::path(::testing::TempDir()) / ("karvo-soak-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path game(KARVO_GAME_DIR);
  if (kSanitized) {
    MirrorWithOwnData(game, dir / "game");
    ShortenDays(dir / "game" / "Data" / "Levels.dat");
    game = dir / "game";
  }

  if (kSanitized) {
    // Freed memory waits in the sanitizer's quarantine (256 MB by default) before it is used
    // again, which would read as growth day after day; a small one lets the game's own show.
    const char* given = std::getenv("ASAN_OPTIONS");
    const std::string options = std::string(given != nullptr ? given : "") + ":quarantine_size_mb=16";
    ::setenv("ASAN_OPTIONS", options.c_str(), 1);
  }

  const auto started = std::chrono::steady_clock::now();
  // The days pass the upgrade shop by, so every day loads and draws the same and any growth is
  // a leak: with the shop, its pictures and what the bot buys step the resident set up once
  // (one more picture page, somewhere in the run), which is no leak but reads as growth.
  std::vector<std::unique_ptr<e2e::TChild>> runs;
  for (uint64_t seed : kSeeds) {
    const std::string tag = "seed" + std::to_string(seed);
    runs.push_back(std::make_unique<e2e::TChild>(
        e2e::GameProgram("karvo-play"),
        std::vector<std::string>{"--game-dir", game.string(), "--level",
                                 std::to_string(kFirstCity) + ":" + std::to_string(kFirstLevel), "--days",
                                 std::to_string(kDays), "--bot", "--skip-shop", "--seed", std::to_string(seed), "--out",
                                 (dir / tag).string()},
        dir, tag));
  }

  for (size_t r = 0; r < runs.size(); ++r) {
    SCOPED_TRACE("seed " + std::to_string(kSeeds[r]));
    e2e::TChild& child = *runs[r];
    const int code = child.Wait(std::chrono::seconds(800));
    const std::string out = child.Out(), err = child.Err();
    ASSERT_EQ(code, 0) << err;
    EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
    EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;

    const auto summary = nlohmann::json::parse(out.substr(0, out.find('\n')));
    ASSERT_EQ(summary["days"], kDays) << out;
    const auto& days = summary["dayResults"];
    ASSERT_EQ(days.size(), static_cast<size_t>(kDays)) << out;
    int city = kFirstCity, level = kFirstLevel, won = 0, lost = 0;
    for (int d = 0; d < kDays; ++d) {
      const auto& day = days[static_cast<size_t>(d)];
      EXPECT_EQ(day["city"], city) << "day " << d + 1;
      EXPECT_EQ(day["level"], level) << "day " << d + 1;
      const std::string result = day["result"];
      EXPECT_TRUE(result == "won" || result == "lost") << "day " << d + 1 << ": " << result;
      won += result == "won";
      lost += result == "lost";
      EXPECT_GT(day["rssKb"].get<int64_t>(), 0) << "day " << d + 1;
      if (++level > kLevelsPerCity) {
        level = 1;
        if (++city > kCityCount) city = 1;
      }
    }
    if (kSanitized) {
      EXPECT_GT(won, 0) << "no day was won";
      EXPECT_GT(lost, 0) << "no day was lost";
    }
    const int64_t rss2 = days[1]["rssKb"], rss30 = days[kDays - 1]["rssKb"];
    EXPECT_LE(static_cast<double>(rss30), kMaxGrowth * static_cast<double>(rss2))
        << "resident memory grows from day to day";
    std::cout << "seed " << kSeeds[r] << ": " << kDays << " days, " << won << " won, " << lost
              << " lost; resident " << days[0]["rssKb"] << " kB after day 1 (peak " << days[0]["peakRssKb"]
              << "), " << rss2 << " after day 2, " << rss30 << " after day 30 (peak "
              << days[kDays - 1]["peakRssKb"] << ")\n";
  }
  std::cout
      << "wall time "
      << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count()
      << " s" << (kSanitized ? " (short days under the sanitizers)" : "") << "\n";
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
}  // namespace karvo
