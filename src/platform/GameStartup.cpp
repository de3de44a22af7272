/*
 * Starts SDL, settles the program and save folders and then takes the lock in the save folder; an
 * exit code from Run ends the program early. The destructor gives back the lock first, then shuts
 * SDL down if it was started.
 */
#include "platform/GameStartup.h"

#include <SDL.h>

#include <string>

#include "platform/ProgramFolder.h"
#include "platform/SaveFolder.h"

namespace karvo {

TGameStartup::~TGameStartup() {
  Lock.Release();
  if (SdlStarted_) SDL_Quit();
}

std::optional<int> TGameStartup::Run(const TStartupOptions& options) {
  // Set before SDL_Init, so that even its failure message obeys Headless.
  MessageBox.StandardErrorOnly = options.Headless;
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    MessageBox.Show(std::string("Error: could not start the display. ") + SDL_GetError(), "Karvo!");
    return 1;
  }
  SdlStarted_ = true;

  Folders.Program = options.GameDir ? *options.GameDir : ProgramFolderFor(ExecutableFolder());

  TSaveFolderRules rules;
  rules.Messages = &MessageBox;
  if (options.SaveDir) {
    Folders.Save = PrepareSaveFolderAt(*options.SaveDir, rules);
  } else {
    const auto base = BaseSaveFolder(TSaveFolderEnv::FromProcess());
    if (!base) {
      MessageBox.Show(kMsgCannotAccessSaveFolder, "Message");
      return 1;
    }
    Folders.Save = PrepareSaveFolder(*base, rules);
  }

  // A lock file that could not be opened lets the game go on; a failure of another kind counts as
  // a second copy running and ends with exit code 0.
  if (!Lock.Acquire(Folders.Save) && !Lock.OpenFailed()) {
    MessageBox.Show(kMsgAlreadyRunning, "Message");
    return 0;
  }
  return std::nullopt;
}

}  // namespace karvo
