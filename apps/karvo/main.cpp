// The game.
#include <cstdio>
#include <exception>
#include <memory>

#include "common/Log.h"
#include "common/Random.h"
#include "platform/GameLoop.h"
#include "platform/GameStartup.h"
#include "platform/GameWindow.h"
#include "platform/PosixSaveFs.h"
#include "platform/SdlClock.h"
#include "platform/SdlMixerAudioDevice.h"
#include "shell/FormMain.h"

int main(int, char**) {
  using namespace karvo;
  TGameStartup startup;
  if (auto exitCode = startup.Run({})) return *exitCode;

  std::unique_ptr<TSdlGameWindow> window;
  try {
    window = std::make_unique<TSdlGameWindow>(TGameWindowOptions{});
  } catch (const std::exception& e) {
    startup.MessageBox.Show(e.what(), "Karvo!");
    return 1;
  }
  SdlMixerAudioDevice audio;
  TSdlClock clock;
  RandomSeed(clock.TickCountMs());

  TFormDeps deps;
  deps.Window = window.get();
  deps.MessageBox = &startup.MessageBox;
  deps.Clock = &clock;
  deps.Graphics = &window->Device();
  deps.Audio = &audio;
  TStderrLogSink logSink;
  deps.Log = &logSink;
  deps.Folders = startup.Folders;
  TPosixSaveFs saveFs(startup.Folders.Save);
  deps.SaveFs = &saveFs;
  int exitCode = 0;
  {
    TFormMain form(deps);
    form.FormCreate();
    window->Show();
    form.FormShow();
    RunGameLoop(form, *window);
    exitCode = form.ExitCode();
  }
  return exitCode;
}
