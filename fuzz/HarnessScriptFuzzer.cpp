// A harness script from outside bytes: parsed as karvo-play parses it, then played into a game
// on the null devices the way the harness plays it (mouse, keys and typed characters into the
// form, one tick after another, state pictures of the game on "state").
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "FuzzSupport.h"
#include "common/Random.h"
#include "render/NullGraphicsDevice.h"
#include "shell/FormMain.h"
#include "shell/GameWindow.h"
#include "shell/HarnessScript.h"
#include "shell/HarnessState.h"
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

}  // namespace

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
  // windows, small enough to stay fast.
  constexpr int64_t kTicksPlayed = 120;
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
  deps.Folders.Program = fuzz::ScratchFolder("script") / "empty-game";
  TFormMain form(deps);
  clock.Form = &form;
  form.FormCreate();
  form.FormShow();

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
  }
  (void)RunSummaryJson(form, first + kTicksPlayed).dump();
  return 0;
}
