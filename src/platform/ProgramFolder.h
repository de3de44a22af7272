#pragma once
// The read-only program folder: the executable's own folder in the build tree (it holds
// Data/, Images/, Sounds/, Music/), or <prefix>/share/karvo/ once installed to <prefix>/bin.
#include <filesystem>

namespace karvo {

std::filesystem::path ExecutableFolder();
// The program folder for an executable living in exeFolder.
std::filesystem::path ProgramFolderFor(const std::filesystem::path& exeFolder);

}  // namespace karvo
