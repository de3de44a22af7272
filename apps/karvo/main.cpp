// The game.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>

#include "CommandLine.h"
#include "common/Log.h"
#include "common/Random.h"
#include "platform/GameLoop.h"
#include "platform/GameStartup.h"
#include "platform/GameWindow.h"
#include "platform/MemoryPolicy.h"
#include "platform/PosixSaveFs.h"
#include "platform/SdlClock.h"
#include "platform/SdlMixerAudioDevice.h"
#include "shell/FormMain.h"

int main(int argc, char** argv) {
  using namespace karvo;
  ReturnLargeBuffersToTheSystem();
  const TKarvoArgs args = ParseKarvoArgs(std::vector<std::string>(argv + 1, argv + argc));
  switch (args.Action) {
    case TKarvoArgs::TAction::ShowHelp:
      std::fputs(kKarvoUsage, stdout);
      return 0;
    case TKarvoArgs::TAction::ShowVersion:
      std::printf("Karvo! %s\n", KARVO_VERSION);
      return 0;
    case TKarvoArgs::TAction::Refuse:
      std::fprintf(stderr, "karvo: %s\n%s", args.Error.c_str(), kKarvoUsage);
      return 2;
    case TKarvoArgs::TAction::Play:
      break;
  }

  TStartupOptions startupOptions;
  if (args.SaveDir) {
    std::error_code ec;
    // A relative folder is resolved against the working directory at this point. The error_code
    // overload reports failure without throwing, as no try block surrounds it; the path is then
    // used as given.
    const std::filesystem::path absolute = std::filesystem::absolute(*args.SaveDir, ec);
    startupOptions.SaveDir = ec ? *args.SaveDir : absolute;
  }
  TGameStartup startup;
  // The test is whether a code is present, not its value, so an exit code of 0 also ends the
  // program here.
  if (auto exitCode = startup.Run(startupOptions)) return *exitCode;

  std::unique_ptr<TSdlGameWindow> window;
  try {
    window = std::make_unique<TSdlGameWindow>(TGameWindowOptions{});
  } catch (const std::exception& e) {
    // The message box belongs to startup, so it can report the failure although no window was
    // made.
    startup.MessageBox.Show(e.what(), "Karvo!");
    return 1;
  }
  SdlMixerAudioDevice audio;
  TSdlClock clock;
  RandomSeed(clock.TickCountMs());

  TFormDeps deps;
  // The form gets plain pointers to objects main owns. They are declared outside the form's block
  // and so outlive it.
  deps.Window = window.get();
  deps.MessageBox = &startup.MessageBox;
  deps.Clock = &clock;
  deps.Graphics = &window->Device();
  deps.Audio = &audio;
  TStderrLogSink logSink;
  deps.Log = &logSink;
  deps.Folders = startup.Folders;
  deps.FullScreenThisRun = args.FullScreen;
  TPosixSaveFs saveFs(startup.Folders.Save);
  deps.SaveFs = &saveFs;
  int exitCode = 0;
  {
    TFormMain form(deps);
    form.FormCreate();
    window->Show();
    form.FormShow();
    RunGameLoop(form, *window);
    // Copied out before the block ends, because the form is destroyed there, ahead of the window,
    // audio and save objects it was given.
    exitCode = form.ExitCode();
  }
  return exitCode;
}
