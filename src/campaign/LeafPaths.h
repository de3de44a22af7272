#pragma once
// The leaf paths the autumn leaves of the city map drift along, read once at start-up from
// "Leaves.dat" in the data folder. Paths and points are numbered from 1, as the season effect
// picks them. Until a file is read every path is empty.
//
// Only the record is read: bytes after it are never looked at. A missing file tells the player
// "File <full path> not found." and leaves every path empty; a file that cannot be read or is
// shorter than the record does the same with its own message, so nothing half read is ever used.
// A loaded path ends at its first end point (everything after it is an end too), and its points
// are held to a band around the screen, so moving a leaf along one never leaves int's range.
#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "common/Log.h"
#include "common/records/LeavesRec.h"

namespace karvo {

// The band a leaf point is held to: the screen and as much again on every side.
inline constexpr int32_t kLeafMinX = -1024, kLeafMaxX = 2048;
inline constexpr int32_t kLeafMinY = -768, kLeafMaxY = 1536;

// Ends every path at its first end point and holds its points to the band; true when anything
// changed.
bool CleanLeaves(TLeavesRec& rec);

class TLeafPaths {
 public:
  static constexpr const char* kFileName = "Leaves.dat";

  std::filesystem::path Path;  // the data folder
  // Shown to the player as a message box by the shell.
  std::function<void(const std::string&)> OnMessage;
  // Told of a file that is missing, unreadable or short.
  TLog* Log = nullptr;

  void LoadFromFile();
  // Replaces the paths (tests, tools), cleaned as when loaded.
  void SetRec(const TLeavesRec& rec);

  const TLeavesRec& Rec() const { return rec_; }
  // The points of path 1..kLeafPathCount; 0 for any other number.
  int Length(int path) const;
  // Point 1..Length(path) of a path; an end point for any other pair.
  TLeafPoint Point(int path, int index) const;

 private:
  void Report(const std::string& text) const;

  TLeavesRec rec_{};
  std::array<int, kLeafPathCount> lengths_{};
};

}  // namespace karvo
