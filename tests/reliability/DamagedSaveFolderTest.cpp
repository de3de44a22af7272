// The game started headless on a save folder whose list of players or whose profile's progress
// file is damaged or missing. Every case must end its run normally, land where a player would
// (the menu with the profile, or the first start's question for a name when no usable profile is
// left), keep the progress it could read, and touch nothing outside the save folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>

#include "../e2e/Process.h"
#include "../e2e/SaveFolderSeed.h"

namespace karvo {
namespace {

namespace fs = std::filesystem;
using e2e::WriteBytes;

enum class TDamage { Missing, Empty, Short, Padded, Random, Directory, Unreadable };

struct TCase {
  const char* Name;
  const char* File;  // "Players.dat" or "ANNA.sav"
  TDamage Damage;
  const char* Scene;  // where the game stands after the logos and the loading
  int Tokens;         // ANNA's progress as loaded; -1: not looked at
};

void PrintTo(const TCase& c, std::ostream* os) { *os << c.Name; }

// What every file and folder under `root` is, by path: its kind, size and modification time.
std::map<std::string, std::string> Snapshot(const fs::path& root, const fs::path& skip) {
  std::map<std::string, std::string> out;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
    const auto [end, rest] = std::mismatch(skip.begin(), skip.end(), e.path().begin(), e.path().end());
    if (end == skip.end()) continue;  // the save folder and what is in it
    struct stat st {};
    ::lstat(e.path().c_str(), &st);
    out[e.path().string()] = std::to_string(st.st_mode) + " " + std::to_string(st.st_size) + " " +
                             std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
  }
  return out;
}

class DamagedSaveFolder : public ::testing::TestWithParam<TCase> {};

TEST_P(DamagedSaveFolder, StartsWhereAPlayerWouldAndTouchesNothingOutside) {
  const TCase& c = GetParam();
  if (c.Damage == TDamage::Unreadable && ::geteuid() == 0) GTEST_SKIP() << "the superuser reads anything";
  const fs::path dir =
      fs::path(::testing::TempDir()) / ("karvo-damaged-save-" + std::to_string(::getpid()) + "-" + c.Name);
  fs::remove_all(dir);
  const fs::path save = dir / "home" / "save";
  TProgressRec anna = DefaultProgressRec();
  anna.Tokens = 77;
  e2e::SeedSaveFolder(save, {"ANNA"}, "ANNA", anna);
  // Neighbours of the save folder, which must stay exactly as they are.
  std::ofstream(dir / "home" / "neighbour.sav") << "not the game's";
  fs::create_directories(dir / "home" / "other");
  std::ofstream(dir / "home" / "other" / "Players.dat") << "someone else's";

  const fs::path file = save / c.File;
  const std::string text = e2e::ReadAll(file);
  std::vector<uint8_t> good(text.begin(), text.end());
  fs::remove(file);
  switch (c.Damage) {
    case TDamage::Missing:
      break;
    case TDamage::Empty:
      WriteBytes(file, {});
      break;
    case TDamage::Short:
      good.pop_back();
      WriteBytes(file, good);
      break;
    case TDamage::Padded:
      good.insert(good.end(), 300, 0xA5);
      WriteBytes(file, good);
      break;
    case TDamage::Random: {
      std::mt19937 random(20260102);
      for (auto& b : good) b = static_cast<uint8_t>(random());
      WriteBytes(file, good);
      break;
    }
    case TDamage::Directory:
      fs::create_directories(file / "inside");
      break;
    case TDamage::Unreadable:
      WriteBytes(file, good);
      fs::permissions(file, fs::perms::none);
      break;
  }
  const fs::path home = dir / "home", run = dir / "run";
  const auto outside = Snapshot(home, save);

  fs::create_directories(run);
  std::ofstream(run / "script") << "330 state asked\n";
  e2e::TChild child(e2e::GameProgram("karvo-play"),
                    {"--save-dir", save.string(), "--seed", "4", "--ticks", "340", "--script",
                     (run / "script").string(), "--out", run.string()},
                    run, c.Name);
  ASSERT_EQ(child.Wait(std::chrono::seconds(60)), 0) << child.Err();
  const nlohmann::json state = nlohmann::json::parse(e2e::ReadAll(run / "asked.json"));
  EXPECT_EQ(state["scene"], c.Scene);
  if (std::string(c.Scene) == "gsMenu") {
    EXPECT_EQ(state["profiles"]["selected"], "ANNA");
  }
  if (c.Tokens >= 0) {
    EXPECT_EQ(state["progress"]["tokens"], c.Tokens);
  }
  EXPECT_EQ(state["log"]["save"], 0) << child.Err();
  EXPECT_EQ(Snapshot(home, save), outside) << "something outside the save folder changed";

  std::error_code ec;
  fs::permissions(file, fs::perms::owner_all, ec);
  if (!HasFailure()) fs::remove_all(dir);
}

constexpr const char* kAsk = "gsAddInitialPlayer";
constexpr const char* kMenu = "gsMenu";

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSaveFolder,
    ::testing::Values(
        // A list that cannot be read is started afresh: no profile, so the name is asked for.
        TCase{"ListMissing", "Players.dat", TDamage::Missing, kAsk, -1},
        TCase{"ListEmpty", "Players.dat", TDamage::Empty, kAsk, -1},
        TCase{"ListShort", "Players.dat", TDamage::Short, kAsk, -1},
        TCase{"ListPadded", "Players.dat", TDamage::Padded, kMenu, 77},
        TCase{"ListRandom", "Players.dat", TDamage::Random, kAsk, -1},
        // A folder in its place makes the save folder unusable: the game moves on to its first
        // numbered sub-folder, which starts empty.
        TCase{"ListDirectory", "Players.dat", TDamage::Directory, kAsk, -1},
        TCase{"ListUnreadable", "Players.dat", TDamage::Unreadable, kAsk, -1},
        // A profile without its file is gone; one whose file is there but unreadable plays on
        // the defaults.
        TCase{"ProgressMissing", "ANNA.sav", TDamage::Missing, kAsk, -1},
        TCase{"ProgressEmpty", "ANNA.sav", TDamage::Empty, kMenu, 0},
        TCase{"ProgressShort", "ANNA.sav", TDamage::Short, kMenu, 0},
        TCase{"ProgressPadded", "ANNA.sav", TDamage::Padded, kMenu, 77},
        TCase{"ProgressRandom", "ANNA.sav", TDamage::Random, kMenu, -1},
        TCase{"ProgressDirectory", "ANNA.sav", TDamage::Directory, kAsk, -1},
        TCase{"ProgressUnreadable", "ANNA.sav", TDamage::Unreadable, kMenu, 0}),
    [](const ::testing::TestParamInfo<TCase>& param) { return std::string(param.param.Name); });

}  // namespace
}  // namespace karvo
