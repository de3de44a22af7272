/*
 * Codes the campaign's level records and draws an order's numbers from their digit pools. Reading
 * takes the fields as they stand, without range checks; the two draw functions hold their result
 * to the playable range instead. Read and Write go through the fields in the same order, which is
 * the file layout.
 */
#include "common/records/LevelRec.h"

#include "common/records/PoolDraws.h"

namespace karvo {

// A pool without digits draws 0, which the clamp lifts to 2.
int FlowerClicksFromPool(const TLevelRec& level) {
  return RandomDigitInRange(level.FlowerClickPool.View(), kMinFlowerClicks, kMaxFlowerClicks);
}

int AccessoryCountFromPool(const TLevelRec& level) {
  return RandomDigitInRange(level.AccessoryCountPool.View(), kMinAccessoryCount, kMaxAccessoryCount);
}

void TLevelRec::Read(ByteReader& r) {
  NormalGoal = r.I32();
  ExpertGoal = r.I32();
  RivalFactor = r.F64();
  DayLength = r.I32();
  FlowerConcept = r.U8();
  // These bytes are kept instead of skipped so that writing restores them; they bring
  // ArrivalInterval to offset 24.
  for (auto& b : Padding21) b = r.U8();
  ArrivalInterval = r.I32();
  for (auto& b : PatienceWeights) b = r.U8();
  for (auto& b : ModelKindWeights) b = r.U8();
  NewModelKind = r.U8();
  FlowerClickPool.Read(r);
  AccessoryCountPool.Read(r);
  RivalryScale = r.I32();
}

void TLevelRec::Write(ByteWriter& w) const {
  w.I32(NormalGoal);
  w.I32(ExpertGoal);
  w.F64(RivalFactor);
  w.I32(DayLength);
  w.U8(FlowerConcept);
  for (auto b : Padding21) w.U8(b);
  w.I32(ArrivalInterval);
  for (auto b : PatienceWeights) w.U8(b);
  for (auto b : ModelKindWeights) w.U8(b);
  w.U8(NewModelKind);
  FlowerClickPool.Write(w);
  AccessoryCountPool.Write(w);
  w.I32(RivalryScale);
}

TLevelTable ReadLevelTable(std::span<const uint8_t> bytes) {
  NeedBytes(bytes, kLevelsFileSize, "level table");
  ByteReader r(bytes.first(kLevelsFileSize));
  TLevelTable table;
  for (auto& rec : table) rec.Read(r);
  return table;
}

std::vector<uint8_t> WriteLevelTable(const TLevelTable& table) {
  ByteWriter w;
  for (const auto& rec : table) rec.Write(w);
  return w.Take();
}

}  // namespace karvo
