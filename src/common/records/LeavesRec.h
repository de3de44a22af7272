#pragma once
// The leaf paths of "Leaves.dat": the tracks autumn leaves drift along over the city map. One
// record of 64000 bytes: 20 paths of 400 points, path after path, each point two little-endian
// signed 32-bit integers X and Y in screen pixels. A point with X or Y equal to kLeafPathEnd
// ends its path; a path without one runs all 400 points. Shared by the game and datagen.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "common/BinaryIO.h"

namespace karvo {

inline constexpr int kLeafPathCount = 20;
inline constexpr int kLeafPathPoints = 400;
inline constexpr int32_t kLeafPathEnd = -999;

struct TLeafPoint {
  int32_t X = kLeafPathEnd;
  int32_t Y = kLeafPathEnd;
  bool EndsPath() const { return X == kLeafPathEnd || Y == kLeafPathEnd; }
  bool operator==(const TLeafPoint&) const = default;
};

using TLeafPath = std::array<TLeafPoint, kLeafPathPoints>;

struct TLeavesRec {
  static constexpr std::size_t kSize = kLeafPathCount * kLeafPathPoints * 8;  // 64000

  std::array<TLeafPath, kLeafPathCount> Paths{};  // every point an end until read

  void Read(ByteReader& r);
  void Write(ByteWriter& w) const;
  bool operator==(const TLeavesRec&) const = default;
};

// The points of a path before its first end.
int LeafPathLength(const TLeafPath& path);

// Whole-file codec. Reading needs at least kSize bytes (more are ignored) and throws
// BinaryFormatError otherwise.
TLeavesRec ReadLeaves(std::span<const uint8_t> bytes);
std::vector<uint8_t> WriteLeaves(const TLeavesRec& rec);

}  // namespace karvo
