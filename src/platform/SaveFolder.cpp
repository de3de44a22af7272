/*
 * Picks a base folder from the environment, then creates the save folder in it and settles on one
 * whose Players.dat can be opened. FromProcess gathers the candidates, BaseSaveFolder ranks them,
 * and PrepareSaveFolder makes the base before handing over to PrepareSaveFolderAt. A folder that
 * cannot be created leads to a message, and a path is still returned.
 */
#include "platform/SaveFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace karvo {

namespace fs = std::filesystem;

namespace {
std::optional<fs::path> AbsoluteEnv(const char* name) {
  const char* v = std::getenv(name);
  if (!v || !*v) return std::nullopt;
  fs::path p(v);
  if (!p.is_absolute()) return std::nullopt;  // XDG says relative values are to be ignored
  return p;
}

bool IsFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}
}  // namespace

TSaveFolderEnv TSaveFolderEnv::FromProcess() {
  TSaveFolderEnv env;
  env.XdgDataHome = AbsoluteEnv("XDG_DATA_HOME");
  env.Home = AbsoluteEnv("HOME");
  if (!env.Home) {
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
      env.Home = fs::path(pw->pw_dir);
  }
  env.XdgDocuments = AbsoluteEnv("XDG_DOCUMENTS_DIR");
  return env;
}

std::optional<fs::path> BaseSaveFolder(const TSaveFolderEnv& env) {
  if (env.XdgDataHome) return *env.XdgDataHome;
  if (env.Home) return *env.Home / ".local" / "share";
  if (env.XdgDocuments) return *env.XdgDocuments;
  return std::nullopt;
}

bool CreatePrivateFolder(const fs::path& folder) {
  if (IsFolder(folder)) return true;
  if (::mkdir(folder.c_str(), 0700) == 0) return true;
  // Another process may create the folder between the check and mkdir. EEXIST alone is not enough,
  // since a plain file may have the name.
  return errno == EEXIST && IsFolder(folder);
}

bool SaveFolderUsable(const fs::path& folder) {
  const fs::path players = folder / "Players.dat";
  std::error_code ec;
  // symlink_status does not follow links, so a dangling Players.dat link counts as present and has
  // to pass the open below, which fails without O_CREAT.
  if (!fs::exists(fs::symlink_status(players, ec))) return true;
  const int fd = ::open(players.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

fs::path PrepareSaveFolder(const fs::path& base, const TSaveFolderRules& rules) {
  auto show = [&](const char* text) {
    if (rules.Messages) rules.Messages->Show(text, "Message");
  };
  if (!IsFolder(base)) {
    // The base is a standard folder of the desktop; make its parents too, like the desktop would.
    std::error_code ec;
    fs::create_directories(base.parent_path(), ec);
    if (!CreatePrivateFolder(base)) show(kMsgCannotCreateBaseFolder);
  }
  return PrepareSaveFolderAt(base / kSaveFolderName, rules);
}

fs::path PrepareSaveFolderAt(const fs::path& save, const TSaveFolderRules& rules) {
  auto show = [&](const char* text) {
    if (rules.Messages) rules.Messages->Show(text, "Message");
  };
  auto usable = [&](const fs::path& p) { return rules.Usable ? rules.Usable(p) : SaveFolderUsable(p); };
  if (!CreatePrivateFolder(save)) show(kMsgCannotCreateSaveFolder);

  if (usable(save)) return save;
  // A missing number is created and returned without a usable check, as it is empty. If 1 exists
  // but its Players.dat cannot be opened, 2 is tried next.
  for (int n = 1; n <= rules.MaxNumbered; ++n) {
    const fs::path numbered = save / std::to_string(n);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(numbered, ec))) {
      if (CreatePrivateFolder(numbered)) return numbered;
      continue;
    }
    if (IsFolder(numbered) && usable(numbered)) return numbered;
  }
  // With no number left the caller gets the original folder, although it failed the check.
  return save;
}

}  // namespace karvo
