#pragma once
// The two directions of datagen: content sources to the game's binary tables, and any
// table back to the JSON the sources use.
#include <filesystem>
#include <string>

#include "JsonUtil.h"

namespace datagen {

inline constexpr const char* kLevelsSource = "levels.json";
inline constexpr const char* kFlowerSetsSource = "flowersets.json";
inline constexpr const char* kFlowerSetsSCSource = "flowersets_sc.json";
inline constexpr const char* kLeavesSource = "leaves.json";

// Compiles contentDir/{levels,flowersets,flowersets_sc,leaves}.json into outDir/Levels.dat,
// FlowerSets.dat, FlowerSetsSC.dat and Leaves.dat. All sources are checked before anything is
// written; a ContentError names the file, record and field at fault.
void Build(const std::filesystem::path& contentDir, const std::filesystem::path& outDir);

// The JSON of one table file, chosen by its name (Levels.dat, FlowerSets.dat,
// FlowerSetsSC.dat, Leaves.dat, any case) or else by its size.
json Dump(const std::filesystem::path& file);

// Pretty JSON text as written by dump: two-space indent, short lists of numbers and
// small objects kept on one line so tables stay readable.
std::string FormatJson(const json& doc);

}  // namespace datagen
