/*
 * Runs karvo-play as a child process and judges it from outside, by its exit code, its two output
 * streams and the files it leaves. Each test works in a folder of its own, where the fixture
 * writes the script and Play runs the program to its end. The replay tests run the program twice
 * and compare the files whole, so a single differing byte fails them. The lock test holds its
 * first child directly instead, because two copies must be alive at the same time.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>

#include <nlohmann/json.hpp>

#include "Process.h"
#include "SaveFolderSeed.h"
#include "common/BinaryIO.h"
#include "render/Picture.h"

namespace karvo::e2e {
namespace {

namespace fs = std::filesystem;

struct HarnessFixture : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    // The process id and the test name keep tests that run side by side in separate processes out
    // of each other's files.
    dir = fs::path(::testing::TempDir()) / ("karvo-e2e-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids come round again, and a failed test leaves its folder behind, so an old one may
    // be in the way.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    // After a failure the folder stays, with the scripts, states and pictures needed to look into
    // it.
    if (!HasFailure()) fs::remove_all(dir);
  }
  fs::path Script(const std::string& name, const std::string& text) {
    const fs::path p = dir / name;
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // child can read it.
    std::ofstream(p) << text;
    return p;
  }
  // Blocks until the child has ended. The texts are handed over whatever the exit code, so
  // refusals can be checked as well as good runs.
  int Play(const std::vector<std::string>& args, const std::string& tag, std::string* out = nullptr,
           std::string* err = nullptr) {
    TChild child(GameProgram("karvo-play"), args, dir, tag);
    const int code = child.Wait();
    if (out) *out = child.Out();
    if (err) *err = child.Err();
    return code;
  }
};

// Through the logos (a click, of any button, ends each logo once it is fully shown: on ticks 43,
// 85 and 127), into the menu, a click on Play once it is ready.
constexpr const char* kTour =
    "0 shot logos\n"
    "3 down 10 10 right\n"
    "3 up 10 10 right\n"
    "44 down 10 10\n"
    "44 up 10 10\n"
    "86 down 10 10 middle\n"
    "86 up 10 10 middle\n"
    "128 state menu\n"
    "184 move 300 548\n"
    "185 down 300 548\n"
    "185 up 300 548\n"
    "186 state leaving\n"
    "244 shot world\n"
    "244 state world\n"
    "245 key Escape\n"
    "245 char x\n"
    "249 quit\n";

// A returning player who has been told the opening story: Play goes straight to the world map.
TProgressRec StoryTold() {
  TProgressRec rec = DefaultProgressRec();
  rec.OpeningStoryTold = true;
  return rec;
}

TEST_F(HarnessFixture, ScriptedRunWritesScreenshotsStatesAndASummary) {
  const fs::path script = Script("tour.txt", kTour);
  std::string out, err;
  ASSERT_EQ(Play({"--script", script.string(), "--out", (dir / "out").string(), "--seed", "7", "--save-dir",
                  SeedSaveFolder(dir / "save", {"PLAYER"}, "PLAYER", StoryTold()).string()},
                 "tour", &out, &err),
            0)
      << err;

  for (const char* shot : {"logos", "world"}) {
    const fs::path png = dir / "out" / (std::string(shot) + ".png");
    ASSERT_TRUE(fs::exists(png)) << shot;
    const auto bytes = ReadWholeFile(png.string());
    const TPicture picture = DecodePng(bytes);
    EXPECT_EQ(picture.Width, 1024);
    EXPECT_EQ(picture.Height, 768);
  }
  // The logos are drawn on white; the picture is really read back from the frame.
  const TPicture logos = DecodePng(ReadWholeFile((dir / "out" / "logos.png").string()));
  // The first byte is the red of the top left pixel. The next check takes the green of the pixel
  // at x 5 in row 384: (384 * 1024 + 5) * 4 + 1 = 1572885.
  EXPECT_GE(logos.Rgba[0], 250);
  EXPECT_GE(logos.Rgba[(768 / 2 * 1024 + 5) * 4 + 1], 250);

  const auto menu = nlohmann::json::parse(ReadAll(dir / "out" / "menu.json"));
  EXPECT_EQ(menu["tick"], 128);
  EXPECT_EQ(menu["scene"], "gsMenu");
  EXPECT_EQ(menu["seed"], 7);
  EXPECT_TRUE(menu.contains("transition"));
  EXPECT_TRUE(menu.contains("loadingBar"));
  const auto leaving = nlohmann::json::parse(ReadAll(dir / "out" / "leaving.json"));
  // Play is released on tick 185, so tick 186 falls within the change of scene; by tick 244 it
  // must be over.
  EXPECT_TRUE(leaving["transition"]["running"]);
  const auto world = nlohmann::json::parse(ReadAll(dir / "out" / "world.json"));
  EXPECT_EQ(world["scene"], "gsWorldMap");
  EXPECT_FALSE(world["transition"]["running"]);

  // One line of JSON on exit.
  ASSERT_FALSE(out.empty());
  // The first line break must also be the last character, which rules out a second line as well as
  // a missing end of line.
  EXPECT_EQ(out.find('\n'), out.size() - 1);
  const auto summary = nlohmann::json::parse(out);
  // No --ticks is passed: the script's quit on tick 249 ends the run.
  EXPECT_EQ(summary["ticks"], 249);
  EXPECT_EQ(summary["scene"], "gsWorldMap");
  for (const char* key :
       {"city", "level", "money", "normalReached", "expertReached", "served", "lost", "result"})
    EXPECT_TRUE(summary.contains(key)) << key;
  // The tour stops at the world map without entering a level, so there is no result to report.
  EXPECT_EQ(summary["result"], "none");
  EXPECT_EQ(summary["miniGames"]["vase"], 0);
}

TEST_F(HarnessFixture, TheSameSeedAndScriptReplayExactly) {
  const fs::path script = Script("tour.txt", kTour);
  // The run's name serves as output folder and as tag; seed, script and rendering are the same for
  // both.
  for (const char* run : {"a", "b"})
    ASSERT_EQ(
        Play({"--script", script.string(), "--out", (dir / run).string(), "--seed", "42", "--render", "all"},
             run),
        0);
  for (const char* state : {"menu.json", "leaving.json", "world.json"})
    EXPECT_EQ(ReadAll(dir / "a" / state), ReadAll(dir / "b" / state)) << state;
  EXPECT_EQ(ReadAll(dir / "a" / "world.png"), ReadAll(dir / "b" / "world.png"));
}

// Frames between screenshots are only counted, not built: the game must not notice.
TEST_F(HarnessFixture, FramesLeftUnbuiltBetweenShotsPlayExactlyAsDrawnOnes) {
  // The states at 400, 800 and 1200 narrow down where two runs part; only tick 1500 asks for a
  // picture.
  const fs::path script = Script("floor.txt",
                                 "400 state a\n"
                                 "800 state b\n"
                                 "1200 state c\n"
                                 "1500 state d\n"
                                 "1500 shot d\n");
  // Ticks count from 0, so 1501 of them are needed for the script's tick 1500 to be played.
  for (const char* render : {"all", "shots"})
    ASSERT_EQ(Play({"--level", "2:4", "--bot", "--seed", "8", "--ticks", "1501", "--script", script.string(),
                    "--render", render, "--out", (dir / render).string()},
                   render),
              0);
  for (const char* state : {"a.json", "b.json", "c.json", "d.json"})
    EXPECT_EQ(ReadAll(dir / "all" / state), ReadAll(dir / "shots" / state)) << state;
  // Also what no picture covers: every frame starts from black, however many came before.
  EXPECT_TRUE(ReadAll(dir / "all" / "d.png") == ReadAll(dir / "shots" / "d.png")) << "the shots differ";
}

TEST_F(HarnessFixture, ABadScriptIsRefusedWithItsLine) {
  const fs::path script = Script("bad.txt", "0 move 1 2\n1 jump 5 5\n");
  std::string err;
  EXPECT_EQ(Play({"--script", script.string(), "--out", dir.string()}, "bad", nullptr, &err), 2);
  EXPECT_NE(err.find("line 2"), std::string::npos) << err;
  EXPECT_NE(err.find("jump"), std::string::npos) << err;
  // A bad option value is refused with the same exit code 2, and the message names the option
  // instead of a line.
  EXPECT_EQ(Play({"--ticks", "many"}, "args", nullptr, &err), 2);
  EXPECT_NE(err.find("--ticks"), std::string::npos) << err;
}

TEST_F(HarnessFixture, ASecondCopyLeavesTheRunningOneAlone) {
  const fs::path save = dir / "save";
  // Real time stretches the 100 ticks, so this copy is still running while the second one starts
  // and ends.
  TChild first(
      GameProgram("karvo-play"),
      {"--save-dir", save.string(), "--realtime", "--ticks", "100", "--out", (dir / "first").string()}, dir,
      "first");
  // Wait until the first copy holds its lock.
  bool held = false;
  for (int i = 0; i < 500 && !held && first.Running(); ++i) {
    // Opened without O_CREAT, so the probe never makes the lock file itself; until the first copy
    // has made it, the open fails and the loop tries again.
    const int fd = ::open((save / "karvo.lock").c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0) {
      // A refused non-blocking lock means that another process holds it. If the probe gets the
      // lock instead, the close right after gives it back.
      held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
      ::close(fd);
    }
    if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(held) << first.Err();

  std::string err;
  // Being turned away counts as a normal end, with exit code 0, so only the message tells it from
  // a run that played.
  EXPECT_EQ(Play({"--save-dir", save.string(), "--ticks", "5"}, "second", nullptr, &err), 0);
  EXPECT_NE(err.find("Application is already running."), std::string::npos) << err;
  EXPECT_TRUE(first.Running()) << "the first copy must not be disturbed";

  EXPECT_EQ(first.Wait(), 0) << first.Err();
  // The full 100 ticks show that the second copy did not cut the first one short.
  EXPECT_EQ(nlohmann::json::parse(first.Out())["ticks"], 100);
  // Its lock died with it: a new copy starts.
  EXPECT_EQ(Play({"--save-dir", save.string(), "--ticks", "2"}, "third"), 0);
}

}  // namespace
}  // namespace karvo::e2e
