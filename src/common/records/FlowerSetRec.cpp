/*
 * Converts the bouquet tables between file bytes and structs, one field at a time in file order.
 * The whole-table functions hand a single reader or writer from record to record, and each record
 * passes it on to its entries, so the running position alone decides which field a byte lands in.
 * Each Read therefore has a Write that mirrors it call for call, and a change to one side has to
 * be made in the other and in kSize. CopyIdsFromCatalogue works apart from the bytes, on records
 * already in memory.
 */
#include "common/records/FlowerSetRec.h"

namespace karvo {

void TFlowerSetVaseRec::Read(ByteReader& r) {
  VaseId = r.U8();
  X = r.I32();
  Y = r.I32();
  BackX = r.I32();
  BackY = r.I32();
  // The number in an Unused name is the field's byte offset: 1 + 4 * 4 = 17 bytes come before this
  // one, and its three bytes bring WidthPercent to offset 20.
  ReadArray(r, Unused17);
  WidthPercent = r.I32();
  HeightPercent = r.I32();
  Alpha = r.I32();
  TargetAlpha = r.I32();
  Layer = r.U8();
  ReadArray(r, Unused37);
}

void TFlowerSetVaseRec::Write(ByteWriter& w) const {
  w.U8(VaseId);
  w.I32(X);
  w.I32(Y);
  w.I32(BackX);
  w.I32(BackY);
  WriteArray(w, Unused17);
  w.I32(WidthPercent);
  w.I32(HeightPercent);
  w.I32(Alpha);
  w.I32(TargetAlpha);
  w.U8(Layer);
  WriteArray(w, Unused37);
}

void TFlowerSetPartRec::Read(ByteReader& r) {
  Kind = r.U8();
  Number = r.U8();
  FramePlus1 = r.U8();
  X = r.I32();
  Y = r.I32();
  ReadArray(r, Unused11);
  WidthPercent = r.I32();
  HeightPercent = r.I32();
  Angle = r.I32();
  Mirrored = r.U8();
  ReadArray(r, Unused25);
  Alpha = r.I32();
  TargetAlpha = r.I32();
  BuildGroup = r.U8();
  ReadArray(r, Unused37);
}

void TFlowerSetPartRec::Write(ByteWriter& w) const {
  w.U8(Kind);
  w.U8(Number);
  w.U8(FramePlus1);
  w.I32(X);
  w.I32(Y);
  WriteArray(w, Unused11);
  w.I32(WidthPercent);
  w.I32(HeightPercent);
  w.I32(Angle);
  w.U8(Mirrored);
  WriteArray(w, Unused25);
  w.I32(Alpha);
  w.I32(TargetAlpha);
  w.U8(BuildGroup);
  WriteArray(w, Unused37);
}

void TFlowerSetAccssRec::Read(ByteReader& r) {
  AccssId = r.U8();
  X = r.I32();
  Y = r.I32();
  ReadArray(r, Unused9);
  WidthPercent = r.I32();
  HeightPercent = r.I32();
  Angle = r.I32();
  Mirrored = r.U8();
  NoSway = r.U8();
  ReadArray(r, Unused26);
  Alpha = r.I32();
  TargetAlpha = r.I32();
  Layer = r.U8();
  Slot = r.U8();
  Placed = r.U8();
  // This filler byte ends at offset 40, and the eight doubles after it take the record to 104
  // bytes.
  ReadArray(r, Unused39);
  PosX = r.F64();
  PosY = r.F64();
  VelX = r.F64();
  VelY = r.F64();
  DestX = r.F64();
  DestY = r.F64();
  Scale = r.F64();
  TargetScale = r.F64();
}

void TFlowerSetAccssRec::Write(ByteWriter& w) const {
  w.U8(AccssId);
  w.I32(X);
  w.I32(Y);
  WriteArray(w, Unused9);
  w.I32(WidthPercent);
  w.I32(HeightPercent);
  w.I32(Angle);
  w.U8(Mirrored);
  w.U8(NoSway);
  WriteArray(w, Unused26);
  w.I32(Alpha);
  w.I32(TargetAlpha);
  w.U8(Layer);
  w.U8(Slot);
  w.U8(Placed);
  WriteArray(w, Unused39);
  w.F64(PosX);
  w.F64(PosY);
  w.F64(VelX);
  w.F64(VelY);
  w.F64(DestX);
  w.F64(DestY);
  w.F64(Scale);
  w.F64(TargetScale);
}

// Entries with id 0 are read like the others, since each block has a fixed size: 10 * 40 + 100 *
// 40 + 10 * 104 + 4 * 2 gives the 5448 bytes of a set.
void TFlowerSetRec::Read(ByteReader& r) {
  for (auto& v : Vases) v.Read(r);
  for (auto& p : Parts) p.Read(r);
  for (auto& a : Accss) a.Read(r);
  for (auto& s : Steps) {
    s.IconKind = r.U8();
    s.IconFramePlus1 = r.U8();
  }
}

void TFlowerSetRec::Write(ByteWriter& w) const {
  for (const auto& v : Vases) v.Write(w);
  for (const auto& p : Parts) p.Write(w);
  for (const auto& a : Accss) a.Write(w);
  for (const auto& s : Steps) {
    w.U8(s.IconKind);
    w.U8(s.IconFramePlus1);
  }
}

// The small vase and accessory entries have no Read of their own and are decoded here: 8 + 10 * 20
// + 10 * 28 = 488 bytes.
void TFlowerSetSCRec::Read(ByteReader& r) {
  X = r.I32();
  Y = r.I32();
  for (auto& v : Vases) {
    v.VaseId = r.U8();
    v.X = r.I32();
    v.Y = r.I32();
    ReadArray(r, v.Unused9);
    v.WidthPercent = r.I32();
    v.HeightPercent = r.I32();
  }
  for (auto& a : Accss) {
    a.AccssId = r.U8();
    a.X = r.I32();
    a.Y = r.I32();
    ReadArray(r, a.Unused9);
    a.WidthPercent = r.I32();
    a.HeightPercent = r.I32();
    a.Angle = r.I32();
    a.Mirrored = r.U8();
    ReadArray(r, a.Unused25);
  }
}

void TFlowerSetSCRec::Write(ByteWriter& w) const {
  w.I32(X);
  w.I32(Y);
  for (const auto& v : Vases) {
    w.U8(v.VaseId);
    w.I32(v.X);
    w.I32(v.Y);
    WriteArray(w, v.Unused9);
    w.I32(v.WidthPercent);
    w.I32(v.HeightPercent);
  }
  for (const auto& a : Accss) {
    w.U8(a.AccssId);
    w.I32(a.X);
    w.I32(a.Y);
    WriteArray(w, a.Unused9);
    w.I32(a.WidthPercent);
    w.I32(a.HeightPercent);
    w.I32(a.Angle);
    w.U8(a.Mirrored);
    WriteArray(w, a.Unused25);
  }
}

void ReadFlowerSetTable(std::span<const uint8_t> bytes, TFlowerSetTable& out) {
  // The check has to come first, because span::first with a count above the span's size is
  // undefined. As it throws before any record is read, a short buffer leaves the table as it was.
  NeedBytes(bytes, kFlowerSetsFileSize, "flower set table");
  ByteReader r(bytes.first(kFlowerSetsFileSize));
  for (auto& rec : out) rec.Read(r);
}

std::vector<uint8_t> WriteFlowerSetTable(const TFlowerSetTable& table) {
  ByteWriter w;
  for (const auto& rec : table) rec.Write(w);
  return w.Take();
}

void ReadFlowerSetSCTable(std::span<const uint8_t> bytes, TFlowerSetSCTable& out) {
  NeedBytes(bytes, kFlowerSetsSCFileSize, "small bouquet table");
  ByteReader r(bytes.first(kFlowerSetsSCFileSize));
  for (auto& rec : out) rec.Read(r);
}

std::vector<uint8_t> WriteFlowerSetSCTable(const TFlowerSetSCTable& table) {
  ByteWriter w;
  for (const auto& rec : table) rec.Write(w);
  return w.Take();
}

// Entry j takes from entry j, so both records must belong to the same set. The small record keeps
// its own X, Y and unused bytes; writing it out afterwards stores the copied values, not those it
// was loaded with.
void CopyIdsFromCatalogue(const TFlowerSetRec& set, TFlowerSetSCRec& small) {
  for (int j = 0; j < kSetVaseCount; ++j) {
    small.Vases[j].VaseId = set.Vases[j].VaseId;
    small.Vases[j].WidthPercent = set.Vases[j].WidthPercent;
    small.Vases[j].HeightPercent = set.Vases[j].HeightPercent;
  }
  for (int j = 0; j < kSetAccssCount; ++j) {
    small.Accss[j].AccssId = set.Accss[j].AccssId;
    small.Accss[j].WidthPercent = set.Accss[j].WidthPercent;
    small.Accss[j].HeightPercent = set.Accss[j].HeightPercent;
    small.Accss[j].Angle = set.Accss[j].Angle;
    small.Accss[j].Mirrored = set.Accss[j].Mirrored;
  }
}

}  // namespace karvo
