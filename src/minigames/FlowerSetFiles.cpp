/*
 * Turns the raw bytes of the two flower set files into table records with values held in fixed
 * ranges. A load reads at most the layout's size from disk and passes the bytes to the matching
 * record reader, which fills one table entry at a time and cleans it at once. The cleaning helpers
 * work in place and report whether they altered something, so their answers can be or-ed together
 * up to a whole set. No state is kept between calls; results go into the caller's table, where
 * entries beyond the records read stay untouched.
 */
#include "minigames/FlowerSetFiles.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "common/BinaryIO.h"
#include "minigames/BouquetPictureNames.h"

namespace karvo {
namespace {

// Tells whether the value had to move: within 0..255, 300 becomes 255 and gives true, while 255
// itself gives false.
template <typename T>
bool Clamp(T& value, T lo, T hi) {
  const T held = std::clamp(value, lo, hi);
  if (held == value) return false;
  value = held;
  return true;
}

bool CleanCoord(int32_t& v) { return Clamp(v, -kBouquetCoordLimit, kBouquetCoordLimit); }
bool CleanPercent(int32_t& v) { return Clamp(v, 0, kBouquetPercentLimit); }
bool CleanAlpha(int32_t& v) { return Clamp(v, 0, 255); }

// Unused entries (id or kind 0) are never drawn or chosen; they are left as they are.
bool CleanVase(TFlowerSetVaseRec& v) {
  if (v.VaseId == 0) return false;
  // An id past the last vase is not pulled back to a valid one; the entry becomes unused, and its
  // other values no longer need cleaning.
  if (v.VaseId > kBouquetVaseCount) {
    v.VaseId = 0;
    return true;
  }
  // The results are gathered with |= because it still runs every call; a short-circuiting || would
  // skip the remaining fields after the first change.
  bool changed = false;
  changed |= CleanCoord(v.X);
  changed |= CleanCoord(v.Y);
  changed |= CleanCoord(v.BackX);
  changed |= CleanCoord(v.BackY);
  changed |= CleanPercent(v.WidthPercent);
  changed |= CleanPercent(v.HeightPercent);
  changed |= CleanAlpha(v.Alpha);
  changed |= CleanAlpha(v.TargetAlpha);
  return changed;
}

bool CleanPart(TFlowerSetPartRec& p) {
  if (p.Kind == pkNone) return false;
  // Numbers count from 1 up to the picture count of the part's own kind, so the same number can be
  // valid for one kind and not for another.
  if (p.Number < 1 || p.Number > BouquetPartCount(p.Kind)) {
    p.Kind = pkNone;
    return true;
  }
  bool changed = false;
  // Frame 0 in the file would mean the whole picture strip; frames past the last draw the last.
  if (p.FramePlus1 == 0) {
    p.FramePlus1 = 1;
    changed = true;
  }
  changed |= CleanCoord(p.X);
  changed |= CleanCoord(p.Y);
  changed |= CleanPercent(p.WidthPercent);
  changed |= CleanPercent(p.HeightPercent);
  // Angles are cut off at the limit, not wrapped: 4000 becomes 3600.
  changed |= Clamp(p.Angle, -3600, 3600);
  changed |= CleanAlpha(p.Alpha);
  changed |= CleanAlpha(p.TargetAlpha);
  return changed;
}

bool CleanEntryValues(TFlowerSetAccssRec& a) {
  bool changed = CleanCoord(a.X);
  changed |= CleanCoord(a.Y);
  changed |= CleanPercent(a.WidthPercent);
  changed |= CleanPercent(a.HeightPercent);
  changed |= Clamp(a.Angle, -3600, 3600);
  changed |= CleanAlpha(a.Alpha);
  changed |= CleanAlpha(a.TargetAlpha);
  return changed;
}

bool CleanAccss(TFlowerSetAccssRec& a) {
  bool changed = false;
  if (a.AccssId > kBouquetAccssCount) {
    a.AccssId = 0;
    changed = true;
  }
  // Tested after the id check, so an entry just made unused skips this too. There is no early
  // return as for vases and parts, because the working fields below are reset for unused entries
  // as well.
  if (a.AccssId != 0) changed |= CleanEntryValues(a);
  // The working fields are stored in the file but mean nothing there.
  TFlowerSetAccssRec rest = a;
  // Only the copy is reset here; the record keeps the file's values until the comparison below has
  // looked at them.
  rest.Slot = 0;
  rest.Placed = 0;
  rest.PosX = rest.PosY = rest.VelX = rest.VelY = rest.DestX = rest.DestY = 0;
  rest.Scale = rest.TargetScale = 1.0;
  // Compare field by field: NaN working doubles must count as a change too.
  const bool working = a.Slot != 0 || a.Placed != 0 ||
                       !(a.PosX == 0 && a.PosY == 0 && a.VelX == 0 && a.VelY == 0 && a.DestX == 0 &&
                         a.DestY == 0 && a.Scale == 1.0 && a.TargetScale == 1.0);
  a = rest;
  return changed || working;
}

}  // namespace

bool CleanFlowerSet(TFlowerSetRec& set) {
  bool changed = false;
  for (auto& v : set.Vases) changed |= CleanVase(v);
  for (auto& p : set.Parts) changed |= CleanPart(p);
  for (auto& a : set.Accss) changed |= CleanAccss(a);
  for (auto& s : set.Steps) {
    // An unknown icon asks for nothing; a known one shows a frame counted from 1.
    const TFlowerStepRec held = s.IconKind == ikNone || s.IconKind > ikLeaf
                                    ? TFlowerStepRec{}
                                    : TFlowerStepRec{s.IconKind, std::max<uint8_t>(s.IconFramePlus1, 1)};
    // The comparison has to come before the overwrite. A known icon with frame 0 becomes frame 1
    // and counts as a change; with frame 3 it stays as it is.
    changed |= !(held == s);
    s = held;
  }
  return changed;
}

// Limits positions and sizes only. No ids are checked and no entry is skipped as unused.
bool CleanSmallBouquet(TFlowerSetSCRec& small) {
  bool changed = CleanCoord(small.X);
  changed |= CleanCoord(small.Y);
  for (auto& v : small.Vases) {
    changed |= CleanCoord(v.X);
    changed |= CleanCoord(v.Y);
    changed |= CleanPercent(v.WidthPercent);
    changed |= CleanPercent(v.HeightPercent);
  }
  for (auto& a : small.Accss) {
    changed |= CleanCoord(a.X);
    changed |= CleanCoord(a.Y);
    changed |= CleanPercent(a.WidthPercent);
    changed |= CleanPercent(a.HeightPercent);
  }
  return changed;
}

int ReadFlowerSetRecords(std::span<const uint8_t> bytes, TFlowerSetTable& table) {
  const int whole =
      static_cast<int>(std::min<std::size_t>(bytes.size() / TFlowerSetRec::kSize, kFlowerSetCount));
  // The reader gets exactly the whole records: a buffer of two and a half gives whole = 2, and the
  // half record at the end is never reached.
  ByteReader r(bytes.first(static_cast<std::size_t>(whole) * TFlowerSetRec::kSize));
  for (int i = 0; i < whole; ++i) {
    auto& set = table[static_cast<size_t>(i)];
    set.Read(r);
    // Cleaned before the next record is read, so no entry is left in the table with raw values;
    // whether something changed is not passed on.
    CleanFlowerSet(set);
  }
  return whole;
}

int ReadSmallBouquetRecords(std::span<const uint8_t> bytes, TFlowerSetSCTable& table) {
  const int whole =
      static_cast<int>(std::min<std::size_t>(bytes.size() / TFlowerSetSCRec::kSize, kFlowerSetCount));
  ByteReader r(bytes.first(static_cast<std::size_t>(whole) * TFlowerSetSCRec::kSize));
  for (int i = 0; i < whole; ++i) {
    auto& small = table[static_cast<size_t>(i)];
    small.Read(r);
    CleanSmallBouquet(small);
  }
  return whole;
}

namespace {

// Only the bytes of the file's hundred records are read; whatever follows them is not.
template <typename Table, typename Reader>
int LoadFile(const std::filesystem::path& file, std::size_t layoutBytes, Table& table, Reader read,
             TLog* log) {
  // The error_code form does not throw when the path cannot be queried. This call stands outside
  // the try block, so such a failure ends up as "not found" instead of an exception.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    NoteTo(log, lkData, "not found: " + file.string());
    return 0;
  }
  std::vector<uint8_t> bytes;
  try {
    bytes = ReadFileHead(file.string(), layoutBytes);
  } catch (const std::exception& e) {
    NoteTo(log, lkData, file.string() + ": " + e.what());
    return 0;  // unreadable, or no memory for it: the bouquets stay as they were, like a missing file
  }
  // A short file is only noted; the whole records it does have are still read below.
  if (bytes.size() < layoutBytes)
    NoteTo(log, lkData,
           file.string() + " is short: " + std::to_string(bytes.size()) + " of " +
               std::to_string(layoutBytes) + " bytes");
  return read(bytes, table);
}

}  // namespace

// The byte count and the reader passed on must belong to the same layout, as the count decides how
// much of the file the reader gets to see.
int LoadFlowerSetFile(const std::filesystem::path& file, TFlowerSetTable& table, TLog* log) {
  return LoadFile(file, kFlowerSetsFileSize, table, ReadFlowerSetRecords, log);
}

int LoadSmallBouquetFile(const std::filesystem::path& file, TFlowerSetSCTable& table, TLog* log) {
  return LoadFile(file, kFlowerSetsSCFileSize, table, ReadSmallBouquetRecords, log);
}

}  // namespace karvo
