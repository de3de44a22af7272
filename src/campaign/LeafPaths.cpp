/*
 * Loads the leaf paths and answers lookups by numbers counted from 1. Both loading and direct
 * replacement go through SetRec, which cleans its own copy and then measures each path, so
 * lengths_ always matches rec_. Point relies on Length for its bounds.
 */
#include "campaign/LeafPaths.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "common/BinaryIO.h"

namespace karvo {

bool CleanLeaves(TLeavesRec& rec) {
  bool changed = false;
  for (auto& path : rec.Paths) {
    const int length = LeafPathLength(path);
    for (int i = 0; i < length; ++i) {
      TLeafPoint& p = path[i];
      // Both bands include 0, so holding a coordinate moves it to a band edge and never turns a
      // nonzero one into 0.
      const TLeafPoint held{std::clamp(p.X, kLeafMinX, kLeafMaxX), std::clamp(p.Y, kLeafMinY, kLeafMaxY)};
      changed |= held != p;
      p = held;
    }
    for (int i = length; i < kLeafPathPoints; ++i) {
      changed |= path[i] != TLeafPoint{};
      path[i] = TLeafPoint{};
    }
  }
  return changed;
}

void TLeafPaths::Report(const std::string& text) const {
  if (OnMessage) OnMessage(text);
}

void TLeafPaths::SetRec(const TLeavesRec& rec) {
  rec_ = rec;
  CleanLeaves(rec_);
  // Measured after cleaning, as Length and Point must describe the stored points.
  for (int i = 0; i < kLeafPathCount; ++i) lengths_[i] = LeafPathLength(rec_.Paths[i]);
}

void TLeafPaths::LoadFromFile() {
  // Emptied first, so each early return below leaves no paths from an earlier load.
  SetRec(TLeavesRec{});
  const std::filesystem::path file = Path / kFileName;
  std::error_code ec;
  // The error_code overload reports a failed lookup as not a regular file instead of throwing.
  if (!std::filesystem::is_regular_file(file, ec)) {
    NoteTo(Log, lkData, "not found: " + file.string());
    Report("File " + file.string() + " not found.");
    return;
  }
  std::vector<uint8_t> bytes;
  bool read = false;
  try {
    bytes = ReadFileHead(file.string(), TLeavesRec::kSize);
    read = true;
  } catch (const std::runtime_error& e) {
    NoteTo(Log, lkData, e.what());
  } catch (const std::bad_alloc&) {
    NoteTo(Log, lkData, "no memory left for " + file.string());
  }
  if (!read) {
    Report("Leaf path file cannot be read; no leaves will fall on the city maps.");
    return;
  }
  if (bytes.size() < TLeavesRec::kSize) {
    const std::string counts =
        std::to_string(bytes.size()) + " of " + std::to_string(TLeavesRec::kSize) + " bytes";
    NoteTo(Log, lkData, file.string() + " is short: " + counts);
    Report("Leaf path file is damaged (" + counts + "); no leaves will fall on the city maps.");
    return;
  }
  SetRec(ReadLeaves(bytes));
}

int TLeafPaths::Length(int path) const {
  if (path < 1 || path > kLeafPathCount) return 0;
  return lengths_[path - 1];
}

TLeafPoint TLeafPaths::Point(int path, int index) const {
  // Length is 0 for a bad path number, so this one test also keeps path - 1 inside the array.
  if (index < 1 || index > Length(path)) return TLeafPoint{};
  return rec_.Paths[path - 1][index - 1];
}

}  // namespace karvo
