#pragma once
// Where the game keeps its saves: $XDG_DATA_HOME/Karvo!/ (by default ~/.local/share/Karvo!/),
// else the documents folder followed by Karvo!/. Folders are created owner-only (0700).
#include <filesystem>
#include <functional>
#include <optional>

#include "shell/MessageBox.h"

namespace karvo {

inline constexpr const char* kSaveFolderName = "Karvo!";
inline constexpr const char* kMsgCannotAccessSaveFolder = "Error: could not access game save folder.";
inline constexpr const char* kMsgCannotCreateBaseFolder = "Error: could not create game save folder. (#1)";
inline constexpr const char* kMsgCannotCreateSaveFolder = "Error: could not create game save folder. (#2)";

struct TSaveFolderEnv {
  std::optional<std::filesystem::path> XdgDataHome;   // $XDG_DATA_HOME when set and absolute
  std::optional<std::filesystem::path> Home;          // $HOME, else the password database
  std::optional<std::filesystem::path> XdgDocuments;  // $XDG_DOCUMENTS_DIR when set and absolute
  static TSaveFolderEnv FromProcess();
};

// The base folder the save folder goes into; nullopt when the system reports none.
std::optional<std::filesystem::path> BaseSaveFolder(const TSaveFolderEnv& env);

// True when the folder can hold the profile list: its Players.dat is missing, or it can be
// opened for reading and writing.
bool SaveFolderUsable(const std::filesystem::path& folder);

struct TSaveFolderRules {
  IMessageBox* Messages = nullptr;
  // Injected in tests; SaveFolderUsable by default.
  std::function<bool(const std::filesystem::path&)> Usable;
  int MaxNumbered = 9999;
};

// Creates the base and save folders when missing (a failure shows its message and start-up
// goes on), then moves to the first usable numbered sub-folder 1, 2, ... when the save
// folder's Players.dat cannot be opened. Returns the save folder to use.
std::filesystem::path PrepareSaveFolder(const std::filesystem::path& base, const TSaveFolderRules& rules);

// The same for a save folder given directly (the harness's --save-dir): created when missing
// (message #2 on failure), then the numbered sub-folder rule.
std::filesystem::path PrepareSaveFolderAt(const std::filesystem::path& save, const TSaveFolderRules& rules);

// Creates one folder (not its parents) with mode 0700; true when it exists afterwards.
bool CreatePrivateFolder(const std::filesystem::path& folder);

}  // namespace karvo
