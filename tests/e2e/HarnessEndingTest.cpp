// How a karvo-play run ends when it does not end by itself: stopped by a signal, refused for
// its script, or crashed.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "PlayFixture.h"
#include "Process.h"

namespace karvo::e2e {
namespace {

namespace fs = std::filesystem;

// The temporary folder the harness makes its save folder in, for the children started meanwhile.
class TTempDirForChildren {
 public:
  // Keeps the caller's TMPDIR before replacing it. The environment belongs to the whole process,
  // so a child has to be started while this object lives to inherit the new value.
  explicit TTempDirForChildren(const fs::path& folder) {
    if (const char* old = std::getenv("TMPDIR")) Old_ = old;
    // Made even if no child ever writes there, since is_empty in the signal test throws on a
    // folder that does not exist.
    fs::create_directories(folder);
    ::setenv("TMPDIR", folder.c_str(), 1);
  }
  // An empty Old_ means TMPDIR was not set at all, so it is removed again rather than left as an
  // empty string.
  ~TTempDirForChildren() {
    if (Old_)
      ::setenv("TMPDIR", Old_->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }

 private:
  std::optional<std::string> Old_;
};

// Waits until the file appears, while the child runs.
bool WaitFor(TChild& child, const std::function<bool()>& there) {
  // At most 2000 rounds of 10 ms, about 20 seconds; a child that dies early ends the wait at once.
  for (int i = 0; i < 2000 && child.Running(); ++i) {
    if (there()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // One last look, as the child may have written the file and ended between the check and the loop
  // condition.
  return there();
}

using HarnessEnding = TPlayTest;

TEST_F(HarnessEnding, SigtermAndCtrlCEndTheRunWithItsSummaryAndRemoveItsSaveFolder) {
  struct TCase {
    const char* What;
    int Signal;
    bool Realtime;
  };
  for (const TCase c : {TCase{"SIGTERM, fast", SIGTERM, false}, TCase{"Ctrl-C, fast", SIGINT, false},
                        TCase{"SIGTERM, real time", SIGTERM, true}}) {
    SCOPED_TRACE(c.What);
    // Each case gets its own folder, such as tmp-15f and tmp-15r for SIGTERM on Linux, so
    // leftovers of one case cannot fail another.
    const fs::path tmp = Dir / (std::string("tmp-") + std::to_string(c.Signal) + (c.Realtime ? "r" : "f"));
    TTempDirForChildren tmpDir(tmp);
    // The state file of tick 1 says the ticks are running.
    const fs::path started = Dir / "out" / "started.json";
    // The cases share the out folder. A state file from the round before would end the wait before
    // this child had run a tick.
    fs::remove(started);
    std::ofstream(Dir / "script.txt") << "1 state started\n";
    // A million ticks keep the run from ending by itself before the signal comes. No --save-dir is
    // given, so the harness has to make its save folder under TMPDIR.
    std::vector<std::string> args{"--level",
                                  "1:1",
                                  "--bot",
                                  "--ticks",
                                  "1000000",
                                  "--script",
                                  (Dir / "script.txt").string(),
                                  "--out",
                                  (Dir / "out").string()};
    if (c.Realtime) args.push_back("--realtime");
    TChild child(GameProgram("karvo-play"), args, Dir, "run");
    ASSERT_TRUE(WaitFor(child, [&] { return fs::exists(started); })) << child.Err();
    ::kill(child.Pid, c.Signal);
    ASSERT_EQ(child.Wait(std::chrono::seconds(20)), 0) << child.Err();
    const std::string out = child.Out();
    ASSERT_FALSE(out.empty());
    const auto summary = nlohmann::json::parse(out);
    EXPECT_GT(summary["ticks"].get<int>(), 0);
    // Fewer ticks than asked for shows that the signal, not the tick limit, ended the run.
    EXPECT_LT(summary["ticks"].get<int>(), 1000000);
    EXPECT_TRUE(fs::is_empty(tmp)) << "the temporary save folder is left behind";
  }
}

TEST_F(HarnessEnding, AScriptThatIsAFolderOrMissingIsRefused) {
  fs::create_directories(Dir / "folder");
  // A folder can be opened for reading on Linux and fails only when read, so it is a different
  // case from a missing path.
  for (const fs::path& script : {Dir / "folder", Dir / "missing.txt"}) {
    SCOPED_TRACE(script.string());
    TChild child(GameProgram("karvo-play"), {"--script", script.string(), "--ticks", "3"}, Dir, "script");
    EXPECT_EQ(child.Wait(), 2);
    EXPECT_TRUE(child.Out().empty()) << "no run took place";
    EXPECT_NE(child.Err().find(script.string()), std::string::npos) << child.Err();
  }
}

// SIGSEGV sent from outside stands in for a real crash, once the state file shows that the ticks
// are running.
TEST_F(HarnessEnding, ACrashIsExitOneAndUnderTheSanitizersTheirReportIsKept) {
  const fs::path tmp = Dir / "tmp";
  TTempDirForChildren tmpDir(tmp);
  std::ofstream(Dir / "script.txt") << "1 state started\n";
  TChild child(
      GameProgram("karvo-play"),
      {"--ticks", "1000000", "--script", (Dir / "script.txt").string(), "--out", (Dir / "out").string()}, Dir,
      "crash");
  ASSERT_TRUE(WaitFor(child, [&] { return fs::exists(Dir / "out" / "started.json"); })) << child.Err();
  ::kill(child.Pid, SIGSEGV);
  const int code = child.Wait(std::chrono::seconds(60));
  const std::string err = child.Err();
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer's report must come through, without the harness's own crash line in its place;
  // the exit code only has to be non-zero here.
  EXPECT_NE(err.find("AddressSanitizer"), std::string::npos) << err;
  EXPECT_EQ(err.find("karvo-play: crashed"), std::string::npos) << err;
  EXPECT_NE(code, 0);
#else
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.find("karvo-play: crashed"), std::string::npos) << err;
#endif
}

}  // namespace
}  // namespace karvo::e2e
