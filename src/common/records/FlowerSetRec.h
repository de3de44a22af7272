#pragma once
// The bouquet catalogue of "FlowerSets.dat" (100 sets of 5448 bytes) and the carried
// small bouquets of "FlowerSetsSC.dat" (100 records of 488 bytes). Shared by the bouquet
// components and datagen. Every byte of a record is a field here, the unused ones too,
// so reading and writing a file gives it back byte for byte.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "common/BinaryIO.h"

namespace karvo {

inline constexpr int kFlowerSetCount = 100;    // records in the files
inline constexpr int kOrderedFlowerSets = 91;  // sets 1..91 are ever ordered
inline constexpr int kSetVaseCount = 10;
inline constexpr int kSetPartCount = 100;  // part i is also drawing layer i
inline constexpr int kSetAccssCount = 10;
inline constexpr int kFlowerStepCount = 4;

// Part kinds; the picture is the kind word plus the number in two digits ("Stem04").
enum TFlowerPartKind : uint8_t {
  pkNone = 0,
  pkBase = 1,
  pkStem = 2,
  pkFlower = 3,
  pkLeaf = 4,
  pkOrnament = 5
};
// Icon kinds of a flower step: 1 "ClickIcons_Flower", 2 "ClickIcons_Ornament", 3 "ClickIcons_Leaf".
enum TFlowerIconKind : uint8_t { ikNone = 0, ikFlower = 1, ikOrnament = 2, ikLeaf = 3 };

// One vase that may hold the set. Defaults are those of a freshly made entry; an entry
// with id 0 is unused (an unused entry in the file is all zeros).
struct TFlowerSetVaseRec {
  static constexpr std::size_t kSize = 40;
  uint8_t VaseId = 0;            // "Vase" + %02d
  int32_t X = 0, Y = 0;          // top-left of the front frame
  int32_t BackX = 0, BackY = 0;  // back frame drawn at (X + BackX, Y + BackY)
  std::array<uint8_t, 3> Unused17{};
  int32_t WidthPercent = 100, HeightPercent = 100;
  int32_t Alpha = 255, TargetAlpha = 255;
  uint8_t Layer = 101;  // layer of the front frame; the back is always layer 0
  std::array<uint8_t, 3> Unused37{};

  void Read(ByteReader& r);
  void Write(ByteWriter& w) const;
  bool operator==(const TFlowerSetVaseRec&) const = default;
};

struct TFlowerSetPartRec {
  static constexpr std::size_t kSize = 40;
  uint8_t Kind = pkNone;
  uint8_t Number = 1;
  uint8_t FramePlus1 = 1;
  int32_t X = 0, Y = 0;
  std::array<uint8_t, 1> Unused11{};
  int32_t WidthPercent = 100, HeightPercent = 100;
  int32_t Angle = 0;  // degrees, clockwise
  uint8_t Mirrored = 0;
  std::array<uint8_t, 3> Unused25{};
  int32_t Alpha = 255, TargetAlpha = 255;
  uint8_t BuildGroup = 0;  // 1..4: the flower mini-game click that reveals it
  std::array<uint8_t, 3> Unused37{};

  void Read(ByteReader& r);
  void Write(ByteWriter& w) const;
  bool operator==(const TFlowerSetPartRec&) const = default;
};

struct TFlowerSetAccssRec {
  static constexpr std::size_t kSize = 104;
  uint8_t AccssId = 0;  // "Accss" + %03d
  int32_t X = 0, Y = 0;
  std::array<uint8_t, 3> Unused9{};
  int32_t WidthPercent = 100, HeightPercent = 100;
  int32_t Angle = 0;
  uint8_t Mirrored = 0;
  uint8_t NoSway = 0;
  std::array<uint8_t, 2> Unused26{};
  int32_t Alpha = 255, TargetAlpha = 255;
  uint8_t Layer = 102;
  // Working fields of the accessories mini-game; stored in the file, set before use.
  uint8_t Slot = 0;
  uint8_t Placed = 0;
  std::array<uint8_t, 1> Unused39{};
  double PosX = 0, PosY = 0;
  double VelX = 0, VelY = 0;
  double DestX = 0, DestY = 0;
  double Scale = 0, TargetScale = 0;

  void Read(ByteReader& r);
  void Write(ByteWriter& w) const;
  bool operator==(const TFlowerSetAccssRec&) const = default;
};

struct TFlowerStepRec {
  static constexpr std::size_t kSize = 2;
  uint8_t IconKind = ikNone;
  uint8_t IconFramePlus1 = 0;
  bool operator==(const TFlowerStepRec&) const = default;
};

struct TFlowerSetRec {
  static constexpr std::size_t kSize = 5448;
  std::array<TFlowerSetVaseRec, kSetVaseCount> Vases{};
  std::array<TFlowerSetPartRec, kSetPartCount> Parts{};
  std::array<TFlowerSetAccssRec, kSetAccssCount> Accss{};
  std::array<TFlowerStepRec, kFlowerStepCount> Steps{};

  void Read(ByteReader& r);
  void Write(ByteWriter& w) const;
  bool operator==(const TFlowerSetRec&) const = default;
};

struct TFlowerSetSCVaseRec {
  static constexpr std::size_t kSize = 20;
  uint8_t VaseId = 0;
  int32_t X = 0, Y = 0;
  std::array<uint8_t, 3> Unused9{};
  int32_t WidthPercent = 0, HeightPercent = 0;
  bool operator==(const TFlowerSetSCVaseRec&) const = default;
};

struct TFlowerSetSCAccssRec {
  static constexpr std::size_t kSize = 28;
  uint8_t AccssId = 0;
  int32_t X = 0, Y = 0;
  std::array<uint8_t, 3> Unused9{};
  int32_t WidthPercent = 0, HeightPercent = 0;
  int32_t Angle = 0;
  uint8_t Mirrored = 0;
  std::array<uint8_t, 3> Unused25{};
  bool operator==(const TFlowerSetSCAccssRec&) const = default;
};

// A carried bouquet: the "FlowerSetSC" picture's place and the places of the small
// vases and accessories. Ids and sizes are overwritten from the catalogue after loading.
struct TFlowerSetSCRec {
  static constexpr std::size_t kSize = 488;
  int32_t X = 0, Y = 0;
  std::array<TFlowerSetSCVaseRec, kSetVaseCount> Vases{};
  std::array<TFlowerSetSCAccssRec, kSetAccssCount> Accss{};

  void Read(ByteReader& r);
  void Write(ByteWriter& w) const;
  bool operator==(const TFlowerSetSCRec&) const = default;
};

inline constexpr std::size_t kFlowerSetsFileSize = kFlowerSetCount * TFlowerSetRec::kSize;      // 544800
inline constexpr std::size_t kFlowerSetsSCFileSize = kFlowerSetCount * TFlowerSetSCRec::kSize;  // 48800

using TFlowerSetTable = std::array<TFlowerSetRec, kFlowerSetCount>;
using TFlowerSetSCTable = std::array<TFlowerSetSCRec, kFlowerSetCount>;

// Whole-file codecs. A buffer shorter than the block throws BinaryFormatError; bytes
// after the block are ignored. The tables are large: keep them on the heap.
void ReadFlowerSetTable(std::span<const uint8_t> bytes, TFlowerSetTable& out);
std::vector<uint8_t> WriteFlowerSetTable(const TFlowerSetTable& table);
void ReadFlowerSetSCTable(std::span<const uint8_t> bytes, TFlowerSetSCTable& out);
std::vector<uint8_t> WriteFlowerSetSCTable(const TFlowerSetSCTable& table);

// Takes ids, sizes, angles and mirror flags of the small entries from the catalogue,
// entry by entry, as the carried bouquet does after loading both files.
void CopyIdsFromCatalogue(const TFlowerSetRec& set, TFlowerSetSCRec& small);

}  // namespace karvo
