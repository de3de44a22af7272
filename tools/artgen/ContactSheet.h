#pragma once
#include <filesystem>
#include <functional>
#include <string_view>
#include <utility>

namespace artgen {

// Writes one PNG showing every picture below imagesDir with its name, grouped by folder;
// big pictures are scaled down so the whole set reads at a glance.
void WriteContactSheet(const std::filesystem::path& imagesDir, const std::filesystem::path& sheet);

// The (columns, rows) a picture of this name is cut into; (1, 1) for a single picture.
using GridOf = std::function<std::pair<int, int>(std::string_view name)>;

// Writes, for every picture below imagesDir cut into more than one frame, a strip of its
// frames side by side in frame order, numbered, enlarged with square pixels (small frames
// up to 4x) or shrunk to fit a wide strip, as stripsDir/<folder>/<name>.png. Returns how
// many strips it wrote; `threads` decode and draw at once.
int WriteAnimationStrips(const std::filesystem::path& imagesDir, const std::filesystem::path& stripsDir,
                         const GridOf& grid, unsigned threads);

}  // namespace artgen
