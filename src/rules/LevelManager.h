#pragma once
// The level table: all 60 level records, read once at start-up from "Levels.dat", the
// record of the level about to be played, and the medal and flower-concept questions the
// city map asks about any level.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "common/FloorTypes.h"
#include "common/Log.h"
#include "common/records/LevelRec.h"

namespace karvo {

class TLevelManager {
 public:
  static constexpr const char* kFileName = "Levels.dat";
  static constexpr const char* kMissingMessage = "Level file not found.";

  // Folder of the table file (the program's data folder).
  std::filesystem::path Path;
  uint8_t CityIdx = 1;  // 1..6, the city SelectLevel and FlowerConceptOf address
  bool LevelPrepared = false;

  // Shown to the player as a message box by the shell.
  std::function<void(const std::string&)> OnMessage;
  // Told of a table file that is missing, unreadable or short.
  TLog* Log = nullptr;

  TLevelManager();

  // Reads the table from the start of Path / "Levels.dat"; bytes after it are never read. A
  // missing file reports kMissingMessage and keeps the defaults; a file that cannot be read (or
  // finds no memory) or is shorter than the table reports that and keeps the defaults too, so
  // the game still starts.
  void LoadFromFile();

  void SelectLevel(uint8_t level);
  const TLevelRec& CurrentLevel() const { return current_; }

  // The record of (city 1..6, level 1..10); out-of-range numbers are clamped.
  const TLevelRec& Level(int city, int level) const;
  const TLevelTable& Table() const { return table_; }

  TMedalKind MedalFor(uint8_t city, uint8_t level, int32_t money) const;
  TFlowerConcept FlowerConceptOf(uint8_t level) const;

  // Replaces the table (tests, tools); records are cleaned as when loaded.
  void SetTable(const TLevelTable& table);

 private:
  void Report(const std::string& text) const;

  TLevelTable table_{};
  TLevelRec current_{};
};

// The ranges a playable level record keeps to.
inline constexpr int32_t kMinDayLength = 30, kMaxDayLength = 1800;                 // seconds
inline constexpr int32_t kMinArrivalInterval = 500, kMaxArrivalInterval = 60'000;  // ms
inline constexpr int32_t kMaxGoal = 10'000'000;

// Makes a record safe to play: a digit pool keeps only its digits (at most 40) and falls
// back to its default when none is left; flower click counts are held to 2..4 and
// accessory counts to 1..2, the ranges the mini-games can finish with. The day length and
// the arrival interval are held to the ranges above, the normal goal to 1..kMaxGoal and the
// expert goal to the normal goal..kMaxGoal. Returns true when anything changed.
bool CleanLevelRec(TLevelRec& rec);

}  // namespace karvo
