// A harness script from outside bytes: parsed as karvo-play parses it, then played into a game
// on the null devices the way the harness plays it (mouse, keys and typed characters into the
// form, one tick after another, state pictures of the game on "state"). The game runs on the
// real program folder, KARVO_FUZZ_GAME_DIR (the release build's by default), so the scripts play
// the real menu and floor. A script whose first line is "# level CITY:LEVEL" starts on that
// level's floor, as `karvo-play --level CITY:LEVEL --script` does; any other starts at the logos.
//
// With KARVO_FUZZ_SCENES set in the environment, every run prints the scenes it went through to
// standard error ("scenes: gsMainGame gsFlowerMiniGame ..."), to check what the seeds reach.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "FuzzSupport.h"
#include "common/Random.h"
#include "harness/HarnessScript.h"
#include "harness/HarnessState.h"
#include "render/NullGraphicsDevice.h"
#include "shell/FormMain.h"
#include "shell/GameScene.h"
#include "shell/GameWindow.h"
#include "shell/MessageBox.h"

using namespace karvo;

namespace {

class TTickClock final : public IClock {
 public:
  const TFormMain* Form = nullptr;
  int64_t Counter() override { return (Form ? Form->TickCount() : 0) * (1'000'000 / TFormMain::kTargetFPS); }
  int64_t Frequency() override { return 1'000'000; }
};

// The harness writes OUT/NAME.png and OUT/NAME.json: a name must stay a plain name in OUT.
bool PlainName(const std::string& name) {
  const std::filesystem::path p(name);
  return !name.empty() && p.filename() == p && name != "." && name != ".." &&
         name.find('/') == std::string::npos;
}

// "# level C:L" as the script's first line, C 1..6 and L 1..10.
bool LevelOfScript(std::string_view text, int& city, int& level) {
  constexpr std::string_view kTag = "# level ";
  if (!text.starts_with(kTag)) return false;
  const std::string_view rest = text.substr(kTag.size(), text.find('\n') - kTag.size());
  const char* end = rest.data() + rest.size();
  const std::from_chars_result c = std::from_chars(rest.data(), end, city);
  if (c.ec != std::errc() || c.ptr == end || *c.ptr != ':') return false;
  if (std::from_chars(c.ptr + 1, end, level).ec != std::errc()) return false;
  return city >= 1 && city <= 6 && level >= 1 && level <= 10;
}

const std::filesystem::path& ProgramFolder() {
  static const std::filesystem::path folder = KARVO_FUZZ_GAME_DIR;
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(ProgramFolder() / "Data" / "Levels.dat", ec) ||
      !std::filesystem::is_directory(ProgramFolder() / "Images", ec)) {
    std::fprintf(stderr,
                 "fuzz_harness_script: no program folder at %s; build it first (scripts/build.sh release) "
                 "or configure the fuzz build with -DKARVO_FUZZ_GAME_DIR=<program folder>\n",
                 ProgramFolder().c_str());
    std::exit(1);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<THarnessCommand> script;
  try {
    script = ParseHarnessScript(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const THarnessScriptError&) {
    return 0;
  }
  for (size_t i = 0; i < script.size(); ++i) {
    const THarnessCommand& c = script[i];
    if (i > 0 && script[i - 1].Tick > c.Tick) __builtin_trap();  // the harness plays them in order
    if (c.Tick < 0 || c.Tick > kMaxScriptTick) __builtin_trap();
    const bool named = c.Kind == THarnessCommandKind::Shot || c.Kind == THarnessCommandKind::State ||
                       c.Kind == THarnessCommandKind::DumpQuads;
    if (named && !PlainName(c.Name)) __builtin_trap();
  }

  // Played for at most this many ticks past the first command: enough to reach scenes and
  // windows, or to serve the first customer of a level, small enough to stay fast.
  constexpr int64_t kTicksPlayed = 240;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int city = 0, level = 0;
  const bool onFloor = LevelOfScript(text, city, level);

  // Every run starts on an empty save folder: nothing one input saved reaches the next.
  const std::filesystem::path save = fuzz::ScratchFolder("script") / "save";
  std::error_code ec;
  std::filesystem::remove_all(save, ec);
  std::filesystem::create_directories(save, ec);
  RandomSeed(1);
  TTickClock clock;
  TNullGameWindow window;
  TRecordingMessageBox messages;
  NullGraphicsDevice device;
  TFormDeps deps;
  deps.Window = &window;
  deps.MessageBox = &messages;
  deps.Clock = &clock;
  deps.Graphics = &device;
  deps.Folders.Program = ProgramFolder();
  deps.Folders.Save = save;
  TFormMain form(deps);
  clock.Form = &form;
  form.FormCreate();
  form.FormShow();
  if (onFloor) form.StartLevelDirectly(city, level);
  uint32_t scenesSeen = 0;

  const int64_t first = script.empty() ? 0 : script.front().Tick;
  size_t next = 0;
  for (int64_t tick = first; tick < first + kTicksPlayed; ++tick) {
    bool quit = false;
    for (; next < script.size() && script[next].Tick <= tick; ++next) {
      const THarnessCommand& c = script[next];
      if (FeedInputCommand(form, c)) continue;
      switch (c.Kind) {
        case THarnessCommandKind::State:
          (void)GameStateJson(form, tick, 1).dump();
          break;
        case THarnessCommandKind::Shot:
        case THarnessCommandKind::DumpQuads:
          break;
        case THarnessCommandKind::Click:
          // A click on nothing ends a real run with its line; here the script just goes on.
          try {
            ClickWidget(form, c);
          } catch (const THarnessScriptError&) {
          }
          break;
        case THarnessCommandKind::Quit:
          quit = true;
          break;
        default:  // input, fed above
          break;
      }
      if (quit) break;
    }
    if (quit) break;
    form.OmegaTimer1Timer();
    scenesSeen |= 1u << static_cast<unsigned>(form.Scene());
  }
  (void)RunSummaryJson(form, first + kTicksPlayed).dump();
  if (std::getenv("KARVO_FUZZ_SCENES") != nullptr) {
    std::fprintf(stderr, "scenes:");
    for (unsigned s = 0; s < 32; ++s)
      if (scenesSeen & (1u << s)) {
        const std::string_view name = GameSceneName(static_cast<TGameSceneValue>(s));
        std::fprintf(stderr, " %.*s", static_cast<int>(name.size()), name.data());
      }
    std::fprintf(stderr, "\n");
  }
  return 0;
}
