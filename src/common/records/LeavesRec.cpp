/*
 * Reads and writes all 400 points of each path, those behind an end marker included, so a round
 * trip keeps them.
 */
#include "common/records/LeavesRec.h"

namespace karvo {

void TLeavesRec::Read(ByteReader& r) {
  for (auto& path : Paths)
    for (auto& p : path) {
      p.X = r.I32();
      p.Y = r.I32();
    }
}

void TLeavesRec::Write(ByteWriter& w) const {
  for (const auto& path : Paths)
    for (const auto& p : path) {
      w.I32(p.X);
      w.I32(p.Y);
    }
}

int LeafPathLength(const TLeafPath& path) {
  // The index is tested before the point, so a full path gives 400 without reading past the array.
  int n = 0;
  while (n < kLeafPathPoints && !path[n].EndsPath()) ++n;
  return n;
}

TLeavesRec ReadLeaves(std::span<const uint8_t> bytes) { return ReadRecord<TLeavesRec>(bytes, "leaf paths"); }

std::vector<uint8_t> WriteLeaves(const TLeavesRec& rec) { return WriteRecord(rec); }

}  // namespace karvo
