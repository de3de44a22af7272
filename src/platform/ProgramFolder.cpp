#include "platform/ProgramFolder.h"

#include <system_error>

namespace karvo {

namespace fs = std::filesystem;

fs::path ExecutableFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return fs::current_path(ec);
  return exe.parent_path();
}

fs::path ProgramFolderFor(const fs::path& exeFolder) {
  std::error_code ec;
  auto hasContent = [&](const fs::path& p) {
    return fs::is_directory(p / "Data", ec) || fs::is_directory(p / "Images", ec);
  };
  if (hasContent(exeFolder)) return exeFolder;
  const fs::path installed = exeFolder.parent_path() / "share" / "karvo";
  if (exeFolder.filename() == "bin" && fs::is_directory(installed, ec)) return installed;
  // A program folder whose content is not generated yet: the game still starts and simply
  // finds nothing to show or play.
  return exeFolder;
}

}  // namespace karvo
