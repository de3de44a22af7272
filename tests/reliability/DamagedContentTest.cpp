// The game started headless on a program folder with one thing damaged or missing. Every case
// must end its run normally (exit 0, all ticks played, no sanitizer report), say exactly what the
// game says about it (message boxes go to standard error without a display), keep its defaults
// and keep the day running. The bouquet data is only read when a bouquet is built, so those cases
// have the bot play the day until a flower mini-game has been played through.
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

// Writes `original` damaged at `to`; a folder is rebuilt with every file in it damaged.
void WriteDamaged(const fs::path& original, const fs::path& to, TDamage damage) {
  if (!fs::is_directory(original)) {
    WriteFile(to, Damaged(ReadWholeFile(original.string()), damage));
    if (damage == TDamage::Huge) fs::resize_file(to, uintmax_t{1} << 30);
    return;
  }
  fs::create_directories(to);
  for (const fs::directory_entry& e : fs::directory_iterator(original))
    WriteDamaged(e.path(), to / e.path().filename(), damage);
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
  bool PlaysFlowerGame = false;       // the bot plays until a flower mini-game is over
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
// Through the menu: the three logos take 173 ticks, then the menu loads its main set.
constexpr int kMenuTicks = 320;
// Long enough for the bot's first flower order in level 1 of city 1 to open, be played and end
// (it opens near tick 800, after the vase windows of the first customers, and is over some 80
// ticks later; the rest is room for the day to go differently).
constexpr int kFlowerGameTicks = 1500;
constexpr int kLookEvery = 10;  // ticks; a flower window stays open for about 80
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
    ASSERT_TRUE(fs::exists(original)) << original << " is not in the built program folder";
    WriteDamaged(original, folder / c.Path, c.Damage);
  }
  if (!c.AudioDriver.empty()) ::setenv("SDL_AUDIODRIVER", c.AudioDriver.c_str(), 1);

  const int ticks = c.PlaysFlowerGame ? kFlowerGameTicks : c.ThroughTheMenu ? kMenuTicks : kTicks;
  {
    // The bot's days are looked at every few ticks, to see a flower window open and close again.
    std::ofstream script(dir / "script.txt");
    if (c.PlaysFlowerGame)
      for (int t = kLookEvery; t < ticks - 1; t += kLookEvery) script << t << " state t" << t << "\n";
    script << (ticks - 1) << " state end\n";
  }
  std::vector<std::string> args = {"--game-dir", folder.string(),
                                   "--ticks",    std::to_string(ticks),
                                   "--script",   (dir / "script.txt").string(),
                                   "--out",      (dir / "out").string()};
  if (!c.ThroughTheMenu) args.insert(args.end(), {"--level", "1:1"});
  if (c.PlaysFlowerGame) args.push_back("--bot");
  e2e::TChild child(e2e::GameProgram("karvo-play"), args, dir, "run");
  const int code = child.Wait(std::chrono::seconds(240));
  const std::string out = child.Out(), err = child.Err();

  ASSERT_EQ(code, 0) << err;
  EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
  EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
  EXPECT_EQ(MessageLines(err), c.Messages) << err;
  const auto summary = nlohmann::json::parse(out.substr(0, out.find('\n')));
  EXPECT_EQ(summary["ticks"], ticks);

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
  if (c.PlaysFlowerGame) {
    bool opened = false, played = false;
    for (int t = kLookEvery; t < ticks - 1 && !played; t += kLookEvery) {
      std::ifstream look(dir / "out" / ("t" + std::to_string(t) + ".json"));
      ASSERT_TRUE(look) << "no state at tick " << t;
      const auto seen = nlohmann::json::parse(look);
      if (seen["scene"] == "gsFlowerMiniGame") {
        opened = true;
        EXPECT_EQ(seen["miniGame"], "flower");
      } else if (opened) {
        played = seen["scene"] == "gsMainGame" && seen["miniGame"] == "none";
      }
    }
    EXPECT_TRUE(opened) << "the bot never reached a flower mini-game";
    EXPECT_TRUE(played) << "the flower mini-game did not end back on the floor";
    // Damaged bouquet data leaves less to show, never a draw of a picture that is not there.
    if (c.Path.rfind("Data/", 0) == 0) {
      EXPECT_EQ(state["missingPictures"]["draws"], 0) << state["missingPictures"].dump();
    }
  } else {
    EXPECT_EQ(state["scene"], "gsMainGame");
  }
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
  cases.push_back(Case("Data/Levels.dat", TDamage::Huge));
  // The bouquet files and the bouquet pictures are silent whatever happens to them.
  for (const char* file : {"Data/FlowerSets.dat", "Data/FlowerSetsSC.dat"})
    for (TDamage d : {TDamage::Missing, TDamage::Empty, TDamage::TruncatedByOne, TDamage::Padded,
                      TDamage::RandomBytes, TDamage::Huge}) {
      cases.push_back(Case(file, d));
      cases.back().PlaysFlowerGame = true;
    }
  for (TDamage d : {TDamage::Missing, TDamage::Empty, TDamage::NotAPicture}) {
    cases.push_back(Case("Images/FlowerBouquets", d));
    cases.back().PlaysFlowerGame = true;
  }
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
