#pragma once
// The two folders of a run: the read-only program folder (Data/, Images/, Sounds/, Music/)
// and the per-user save folder (Players.dat and one progress file per profile).
#include <filesystem>

namespace karvo {

struct TGameFolders {
  std::filesystem::path Program;
  std::filesystem::path Save;
};

}  // namespace karvo
