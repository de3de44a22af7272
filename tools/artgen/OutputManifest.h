#pragma once
// artgen's record of the files it wrote, so a full run can remove what an earlier run wrote
// and this one did not (a picture that was renamed or moved) without ever touching a file
// artgen did not write.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace artgen {

// Every regular file below `roots` modified at or after `start`, as canonical paths.
std::set<std::string> FilesWrittenSince(const std::vector<std::filesystem::path>& roots,
                                        std::filesystem::file_time_type start);

// Removes the files the manifest lists that are not in `written`, then rewrites the manifest
// as `written`. Entries that are not absolute paths are ignored. Returns the removed paths.
std::vector<std::string> RemoveStaleFiles(const std::filesystem::path& manifest,
                                          const std::set<std::string>& written);

}  // namespace artgen
