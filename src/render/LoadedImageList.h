#pragma once
// Which pictures each releasable folder group (indices 2..39) has loaded, so a group can be
// released again by name. A group counts as loaded while its list is not empty.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace karvo {

inline constexpr int kFirstListedFolder = 2;
inline constexpr int kFolderCount = 40;

class TLoadedImageList {
 public:
  // Indices outside 2..39 are not listed (the main set and the logos are never released as groups).
  static bool Listed(int index) { return index >= kFirstListedFolder && index < kFolderCount; }

  void Add(int index, std::string name);
  bool IsLoaded(int index) const;
  const std::vector<std::string>& Names(int index) const;
  // Empties the list and hands back its names (the caller releases the pictures).
  std::vector<std::string> Take(int index);
  void Clear();

 private:
  std::array<std::vector<std::string>, kFolderCount> Lists_;
};

}  // namespace karvo
