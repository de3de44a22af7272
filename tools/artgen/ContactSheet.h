#pragma once
#include <filesystem>

namespace artgen {

// Writes one PNG showing every picture below imagesDir with its name, grouped by folder;
// big pictures are scaled down so the whole set reads at a glance.
void WriteContactSheet(const std::filesystem::path& imagesDir, const std::filesystem::path& sheet);

}  // namespace artgen
