#pragma once
// Reading "FlowerSets.dat" and "FlowerSetsSC.dat" defensively. The files hold whole records
// one after another; a short or damaged file keeps every whole record it has and the defaults
// for the rest, and every value that drawing or the order choices index or scale with is
// brought into range, so nothing in a file can make the game read or write out of bounds.
#include <filesystem>
#include <span>

#include "common/Log.h"
#include "common/records/FlowerSetRec.h"

namespace karvo {

inline constexpr const char* kFlowerSetsFileName = "FlowerSets.dat";
inline constexpr const char* kFlowerSetsSCFileName = "FlowerSetsSC.dat";

// Coordinates and size percents are held to these; larger values cannot be meant and would
// overflow when added to a drawing position.
inline constexpr int32_t kBouquetCoordLimit = 100000;
inline constexpr int32_t kBouquetPercentLimit = 1000;

// Makes one set safe to use: entries naming a kind or a picture number the game has no
// picture for become unused, frames of parts and step icons count from 1, alphas are 0..255, percents
// 0..1000, coordinates within +-100000, flower steps with an unknown icon kind are cleared, and the
// accessories' working fields start at rest. Returns true when anything changed.
bool CleanFlowerSet(TFlowerSetRec& set);
bool CleanSmallBouquet(TFlowerSetSCRec& small);

// Reads the whole records present in `bytes` (at most 100) into `table` and cleans them;
// records past the end of a short buffer keep what the table held. Returns how many were read.
int ReadFlowerSetRecords(std::span<const uint8_t> bytes, TFlowerSetTable& table);
int ReadSmallBouquetRecords(std::span<const uint8_t> bytes, TFlowerSetSCTable& table);

// The same from a file; a missing or unreadable file reads nothing and returns 0. A file that is
// missing, unreadable or shorter than its hundred records is told to `log`.
int LoadFlowerSetFile(const std::filesystem::path& file, TFlowerSetTable& table, TLog* log = nullptr);
int LoadSmallBouquetFile(const std::filesystem::path& file, TFlowerSetSCTable& table, TLog* log = nullptr);

}  // namespace karvo
