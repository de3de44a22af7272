#pragma once
// One level of the campaign as stored in "Levels.dat": 60 records of 144 bytes, city-major
// (city 1 levels 1..10, then city 2, ...). Shared by the game's level table and datagen.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "common/BinaryIO.h"
#include "common/FloorTypes.h"
#include "common/records/RawShortString.h"

namespace karvo {

inline constexpr int kLevelsPerCity = 10;
inline constexpr int kPatienceProfileCount = 12;
inline constexpr int kModelKindCount = 17;
inline constexpr std::size_t kPoolCapacity = 40;

struct TLevelRec {
  static constexpr std::size_t kSize = 144;

  int32_t NormalGoal = 250;
  int32_t ExpertGoal = 300;
  double RivalFactor = 0.85;
  int32_t DayLength = 60;     // seconds
  uint8_t FlowerConcept = 0;  // TFlowerConcept ordinal
  std::array<uint8_t, 3> Padding21{};
  int32_t ArrivalInterval = 8000;                                // ms
  std::array<uint8_t, kPatienceProfileCount> PatienceWeights{};  // index 0 is profile 1
  std::array<uint8_t, kModelKindCount> ModelKindWeights{};       // index 0 is kind 1
  uint8_t NewModelKind = 0;
  TRawShortString<kPoolCapacity> FlowerClickPool{"2"};
  TRawShortString<kPoolCapacity> AccessoryCountPool{"1"};
  int32_t RivalryScale = 5000;  // only level 1 of a city counts

  void Read(ByteReader& r);
  void Write(ByteWriter& w) const;
  bool operator==(const TLevelRec&) const = default;
};

inline constexpr int kLevelRecCount = kCityCount * kLevelsPerCity;
inline constexpr std::size_t kLevelsFileSize = kLevelRecCount * TLevelRec::kSize;  // 8640

// Index of (city 1..6, level 1..10) in the file's record order.
constexpr int LevelRecIndex(int city, int level) { return (city - 1) * kLevelsPerCity + (level - 1); }

using TLevelTable = std::array<TLevelRec, kLevelRecCount>;

// The draws of an order from the level's pools, held to what the windows can play: 2..4 flower
// clicks, 1..2 wished accessories (see PoolDraws.h).
int FlowerClicksFromPool(const TLevelRec& level);
int AccessoryCountFromPool(const TLevelRec& level);

// Whole-file codec. Reading needs at least kLevelsFileSize bytes (more are ignored) and
// throws BinaryFormatError otherwise.
TLevelTable ReadLevelTable(std::span<const uint8_t> bytes);
std::vector<uint8_t> WriteLevelTable(const TLevelTable& table);

}  // namespace karvo
