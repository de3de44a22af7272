// The game started headless on a program folder with one thing damaged or missing. Every case
// must end its run normally (exit 0, all ticks played, no sanitizer report), say exactly what the
// game says about it (message boxes go to standard error without a display), keep its defaults
// and keep the day running.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../e2e/Process.h"
#include "common/BinaryIO.h"
#include "common/records/LevelRec.h"

namespace karvo {
namespace {

namespace fs = std::filesystem;

// Huge: the file followed by nothing up to a gigabyte (sparse, so it costs no disk). Read whole it
// would take a gigabyte of memory; a table's reader takes only its layout's bytes, and a picture
// that large is refused unread.
enum class TDamage { Missing, Empty, TruncatedByOne, Padded, RandomBytes, NotAPicture, Huge };

const char* DamageName(TDamage d) {
  switch (d) {
    case TDamage::Missing:
      return "Missing";
    case TDamage::Empty:
      return "Empty";
    case TDamage::TruncatedByOne:
      return "TruncatedByOne";
    case TDamage::Padded:
      return "Padded";
    case TDamage::RandomBytes:
      return "RandomBytes";
    case TDamage::NotAPicture:
      return "NotAPicture";
    case TDamage::Huge:
      return "Huge";
  }
  return "?";
}

// Rebuilds the program folder at `to` out of symbolic links, with real folders only along the
// way to `damaged` (relative to the program folder), which is left out for the caller to write.
// Linking instead of copying keeps a case at a few milliseconds.
void MirrorExcept(const fs::path& from, const fs::path& to, const fs::path& damaged) {
  fs::create_directories(to);
  const auto first = damaged.begin();
  for (const fs::directory_entry& e : fs::directory_iterator(from)) {
    const fs::path name = e.path().filename();
    if (first == damaged.end() || name != *first) {
      fs::create_symlink(e.path(), to / name);
      continue;
    }
    fs::path rest;
    for (auto it = std::next(first); it != damaged.end(); ++it) rest /= *it;
    if (!rest.empty()) MirrorExcept(e.path(), to / name, rest);
  }
}

void WriteFile(const fs::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> Damaged(const std::vector<uint8_t>& good, TDamage damage) {
  std::vector<uint8_t> bytes = good;
  switch (damage) {
    case TDamage::Missing:
    case TDamage::Empty:
      return {};
    case TDamage::TruncatedByOne:
      bytes.pop_back();
      return bytes;
    case TDamage::Padded:
      bytes.insert(bytes.end(), 517, 0xA5);
      return bytes;
    case TDamage::RandomBytes: {
      std::mt19937 random(20261218);
      for (auto& b : bytes) b = static_cast<uint8_t>(random());
      return bytes;
    }
    case TDamage::NotAPicture: {
      const std::string text = "this is not a picture\n";
      return {text.begin(), text.end()};
    }
    case TDamage::Huge:
      return bytes;  // grown to its size once written
  }
  return bytes;
}

// Lines a message box wrote to standard error ("Caption: text").
std::vector<std::string> MessageLines(const std::string& err) {
  std::vector<std::string> lines;
  std::istringstream in(err);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("Message: ", 0) == 0 || line.rfind("Karvo!: ", 0) == 0) lines.push_back(line);
  return lines;
}

struct TCase {
  std::string Path;  // relative to the program folder
  TDamage Damage;
  std::vector<std::string> Messages;  // exactly these message boxes, in this order
  bool DefaultLevels = false;         // the level table keeps its defaults
  bool AnyDay = false;                // the level's own values are garbage: its day may end at once
  bool ThroughTheMenu = false;        // start at the logos instead of a level
  std::string AudioDriver;            // SDL_AUDIODRIVER for the run, when set
};

void PrintTo(const TCase& c, std::ostream* os) {
  *os << (c.Path.empty() ? "(nothing)" : c.Path) << " " << DamageName(c.Damage);
}

std::string CaseName(const ::testing::TestParamInfo<TCase>& info) {
  std::string name = info.param.Path.empty() ? "NoAudioDevice" : info.param.Path;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name + "_" + DamageName(info.param.Damage);
}

struct DamagedContent : ::testing::TestWithParam<TCase> {
  fs::path dir;
  void SetUp() override {
    dir = fs::path(::testing::TempDir()) /
          ("karvo-reliability-" + std::to_string(::getpid()) + "-" + CaseName({GetParam(), 0}));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir);
  }
};

constexpr int kTicks = 200;
const std::string kLevelFileDamaged =
    "Message: Level file is damaged (%d of 8640 bytes); the levels keep their default settings.";

std::string Damage(int bytes) {
  std::string s = kLevelFileDamaged;
  s.replace(s.find("%d"), 2, std::to_string(bytes));
  return s;
}

TEST_P(DamagedContent, TheGameKeepsRunningAndSaysWhatItShould) {
  const TCase& c = GetParam();
  const fs::path game(KARVO_GAME_DIR);
  const fs::path folder = dir / "game";
  MirrorExcept(game, folder, c.Path);
  if (!c.Path.empty() && c.Damage != TDamage::Missing) {
    const fs::path original = game / c.Path;
    ASSERT_TRUE(fs::is_regular_file(original)) << original << " is not in the built program folder";
    WriteFile(folder / c.Path, Damaged(ReadWholeFile(original.string()), c.Damage));
    if (c.Damage == TDamage::Huge) fs::resize_file(folder / c.Path, uintmax_t{1} << 30);
  }
  if (!c.AudioDriver.empty()) ::setenv("SDL_AUDIODRIVER", c.AudioDriver.c_str(), 1);

  std::ofstream(dir / "script.txt") << (kTicks - 1) << " state end\n";
  std::vector<std::string> args = {"--game-dir", folder.string(),
                                   "--ticks",    std::to_string(kTicks),
                                   "--script",   (dir / "script.txt").string(),
                                   "--out",      (dir / "out").string()};
  if (!c.ThroughTheMenu) args.insert(args.end(), {"--level", "1:1"});
  e2e::TChild child(e2e::GameProgram("karvo-play"), args, dir, "run");
  const int code = child.Wait(std::chrono::seconds(240));
  const std::string out = child.Out(), err = child.Err();

  ASSERT_EQ(code, 0) << err;
  EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
  EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
  EXPECT_EQ(MessageLines(err), c.Messages) << err;
  const auto summary = nlohmann::json::parse(out.substr(0, out.find('\n')));
  EXPECT_EQ(summary["ticks"], kTicks);

  std::ifstream stateFile(dir / "out" / "end.json");
  ASSERT_TRUE(stateFile) << "no state was written";
  const auto state = nlohmann::json::parse(stateFile);
  if (c.ThroughTheMenu) {
    // The menu offers Play once the main set is in: every step of the bar but MenuBG's own.
    EXPECT_EQ(state["scene"], "gsMenu");
    EXPECT_GE(state["loadingBar"]["loaded"].get<int>(), state["loadingBar"]["toLoad"].get<int>() - 1);
    return;
  }
  if (c.AnyDay) return;
  EXPECT_EQ(state["scene"], "gsMainGame");
  EXPECT_GT(state["clock"]["elapsedMs"].get<int>(), 0) << "the day does not run";
  const auto& rec = state["levelRecord"];
  if (c.DefaultLevels) {
    EXPECT_EQ(rec["NormalGoal"], 250);
    EXPECT_EQ(rec["ExpertGoal"], 300);
    EXPECT_EQ(rec["DayLength"], 60);
    EXPECT_EQ(rec["ArrivalInterval"], 8000);
  } else if (c.Path == "Data/Levels.dat" && (c.Damage == TDamage::Padded || c.Damage == TDamage::Huge)) {
    const TLevelTable table = ReadLevelTable(ReadWholeFile((game / c.Path).string()));
    const TLevelRec& good = table[LevelRecIndex(1, 1)];
    EXPECT_EQ(rec["NormalGoal"], good.NormalGoal) << "bytes after the table are ignored";
    EXPECT_EQ(rec["DayLength"], good.DayLength);
  }
}

TCase Case(std::string path, TDamage damage, std::vector<std::string> messages = {}) {
  TCase c;
  c.Path = std::move(path);
  c.Damage = damage;
  c.Messages = std::move(messages);
  return c;
}

std::vector<TCase> Cases() {
  std::vector<TCase> cases = {
      Case("Data/Levels.dat", TDamage::Missing, {"Message: Level file not found."}),
      Case("Data/Levels.dat", TDamage::Empty, {Damage(0)}),
      Case("Data/Levels.dat", TDamage::TruncatedByOne, {Damage(8639)}),
  };
  for (TCase& c : cases) c.DefaultLevels = true;
  cases.push_back(Case("Data/Levels.dat", TDamage::Padded));
  cases.push_back(Case("Data/Levels.dat", TDamage::RandomBytes));
  cases.back().AnyDay = true;
  // The bouquet files are silent whatever happens to them.
  cases.push_back(Case("Data/Levels.dat", TDamage::Huge));
  for (const char* file : {"Data/FlowerSets.dat", "Data/FlowerSetsSC.dat"})
    for (TDamage d : {TDamage::Missing, TDamage::Empty, TDamage::TruncatedByOne, TDamage::Padded,
                      TDamage::RandomBytes, TDamage::Huge})
      cases.push_back(Case(file, d));
  // Pictures: one of the main set, one of the level's customer group, the floor's lazily loaded
  // background, and the menu's background on the way through the menu. A picture that is not
  // there or cannot be decoded draws nothing.
  for (const char* file :
       {"Images/SpotChair.png", "Images/Customers/1/CustBody1.png", "Images/LateLoad/MainBG1.jpg"})
    for (TDamage d : {TDamage::Missing, TDamage::Empty, TDamage::NotAPicture, TDamage::Huge})
      cases.push_back(Case(file, d));
  for (TDamage d : {TDamage::Missing, TDamage::Empty, TDamage::NotAPicture, TDamage::Huge}) {
    cases.push_back(Case("Images/LateLoad/MenuBG.jpg", d));
    cases.back().ThroughTheMenu = true;
  }
  // Sound and music folders, and no audio device at all: the game is silent.
  cases.push_back(Case("Sounds", TDamage::Missing));
  cases.push_back(Case("Music", TDamage::Missing));
  cases.push_back(Case("", TDamage::Missing));
  cases.back().AudioDriver = "karvo-no-such-driver";
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Reliability, DamagedContent, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace karvo
