#pragma once
// What both programs do before the main form exists: SDL, the folders, the single-instance
// guard. Keeps the order the game needs: the save folder first (the guard's lock file lives
// in it), then the guard, and only then any window.
#include <filesystem>
#include <optional>

#include "platform/InstanceLock.h"
#include "platform/SdlMessageBox.h"
#include "shell/GameFolders.h"

namespace karvo {

struct TStartupOptions {
  std::optional<std::filesystem::path> GameDir;  // default: beside the executable
  std::optional<std::filesystem::path> SaveDir;  // default: the desktop's data folder + Karvo!
  bool Headless = false;                         // messages to standard error only
};

class TGameStartup {
 public:
  TSdlMessageBox MessageBox;
  TGameFolders Folders;
  TInstanceLock Lock;

  // Initialises SDL's video and event parts. When it returns a value, the program ends with
  // that exit code (the reason has been shown); nullopt: go on and make the form.
  std::optional<int> Run(const TStartupOptions& options);
  ~TGameStartup();

 private:
  bool SdlStarted_ = false;
};

}  // namespace karvo
