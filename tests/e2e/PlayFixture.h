#pragma once
// What the karvo-play tests share: a folder of their own per test (kept when the test fails, to
// look at), and a few reads of the state file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/BinaryIO.h"
#include "common/records/LevelRec.h"
#include "rules/LevelManager.h"

namespace karvo::e2e {

class TPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dir =
        std::filesystem::path(::testing::TempDir()) / ("karvo-" + std::string(test->test_suite_name()) + "-" +
                                                       std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::remove_all(Dir);
    std::filesystem::create_directories(Dir / "out");
  }
  void TearDown() override {
    if (!HasFailure()) std::filesystem::remove_all(Dir);
  }

  std::filesystem::path Dir;
};

// The built program folder, linked into `dir`/game, with a level table of the test's own.
inline std::filesystem::path GameWithLevels(const std::filesystem::path& dir, const TLevelTable& table) {
  namespace fs = std::filesystem;
  const fs::path game(KARVO_GAME_DIR), copy = dir / "game";
  fs::create_directories(copy / "Data");
  for (const fs::directory_entry& e : fs::directory_iterator(game))
    if (e.path().filename() != "Data") fs::create_symlink(e.path(), copy / e.path().filename());
  for (const fs::directory_entry& e : fs::directory_iterator(game / "Data"))
    if (e.path().filename() != TLevelManager::kFileName)
      fs::create_symlink(e.path(), copy / "Data" / e.path().filename());
  const std::vector<uint8_t> bytes = WriteLevelTable(table);
  std::ofstream(copy / "Data" / TLevelManager::kFileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return copy;
}

inline TLevelTable ShippedLevels() {
  return ReadLevelTable(ReadWholeFile((std::filesystem::path(KARVO_GAME_DIR) / "Data" / TLevelManager::kFileName).string()));
}

// The shipped game with crowded days: a customer every 8 s, so chairs, tables, boosts and
// staff all have work early in every day, whatever pace the shipped table sets.
inline std::filesystem::path BusyGame(const std::filesystem::path& dir) {
  TLevelTable table = ShippedLevels();
  for (TLevelRec& r : table) r.ArrivalInterval = 8000;
  return GameWithLevels(dir, table);
}

struct TXY {
  int X = 0, Y = 0;
};

// The middle of a state file's [x, y, width, height].
inline TXY Centre(const nlohmann::json& rect) {
  return {rect[0].get<int>() + rect[2].get<int>() / 2, rect[1].get<int>() + rect[3].get<int>() / 2};
}

inline const nlohmann::json* Customer(const nlohmann::json& state, int slot) {
  for (const nlohmann::json& c : state["customers"])
    if (c["slot"] == slot) return &c;
  return nullptr;
}

// A player's next gesture in the vase or accessories window shown in this state: in the vase
// window, point at each vase in turn and click the one she smiles at; in the accessories
// window, click a box holding what her balloon shows (any box once it shows nothing more).
// False when no such window takes a gesture now (it waits for the window to drop into place).
struct TWindowGesture {
  bool Click = false;  // else only point there
  TXY At;
};
inline bool NextOrderWindowGesture(const nlohmann::json& s, TWindowGesture& g) {
  if (!s.contains("miniGameView")) return false;
  const nlohmann::json& view = s["miniGameView"];
  if (!view["acceptsClicks"].get<bool>() || !view.value("resting", false)) return false;
  if (view["kind"] == "vase") {
    const int lit = view["litSlot"];
    g.Click = lit >= 1 && (view["face"] == "happy" || lit == 4);
    g.At = Centre(view["slots"][g.Click ? lit - 1 : lit]["rect"]);
    return true;
  }
  if (view["kind"] != "accessories") return false;
  g.Click = true;
  for (const nlohmann::json& want : view["wanted"])
    for (const nlohmann::json& box : view["boxes"])
      if (!want["ticked"].get<bool>() && !box["picked"].get<bool>() && box["accssId"] == want["accssId"]) {
        g.At = Centre(box["rect"]);
        return true;
      }
  for (const nlohmann::json& box : view["boxes"])
    if (!box["picked"].get<bool>()) {
      g.At = Centre(box["rect"]);
      return true;
    }
  return false;
}

}  // namespace karvo::e2e
