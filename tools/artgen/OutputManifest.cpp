/*
 * Finds fresh output by modification time, then deletes what the previous manifest lists but the
 * new set lacks. Both sides are compared as canonical path strings.
 */
#include "OutputManifest.h"

#include <fstream>

namespace artgen {
namespace fs = std::filesystem;

std::set<std::string> FilesWrittenSince(const std::vector<fs::path>& roots, fs::file_time_type start) {
  std::set<std::string> written;
  for (const fs::path& root : roots) {
    if (!fs::exists(root)) continue;
    for (const auto& e : fs::recursive_directory_iterator(root))
      if (e.is_regular_file() && e.last_write_time() >= start)
        written.insert(fs::weakly_canonical(e.path()).string());
  }
  return written;
}

std::vector<std::string> RemoveStaleFiles(const fs::path& manifest, const std::set<std::string>& written) {
  std::vector<std::string> removed;
  {
    // The inner block closes this stream before the same file is truncated below; a missing
    // manifest simply yields no lines.
    std::ifstream in(manifest);
    for (std::string line; std::getline(in, line);) {
      // Only canonical paths are ever listed; anything else did not come from us.
      if (line.empty() || !fs::path(line).is_absolute()) continue;
      if (written.count(fs::weakly_canonical(line).string())) continue;
      std::error_code ec;
      // With the error_code overload a failed removal does not throw, and a file already gone
      // returns false, so neither is reported.
      if (fs::remove(line, ec)) removed.push_back(line);
    }
  }
  std::ofstream out(manifest, std::ios::trunc);
  for (const auto& f : written) out << f << '\n';
  if (!out) throw std::runtime_error("cannot write " + manifest.string());
  return removed;
}

}  // namespace artgen
