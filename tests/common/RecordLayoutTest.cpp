// The record files are read by offset in the game and written by datagen; these tests pin
// the byte layout and check that every byte, unused ones included, survives a round trip.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "common/records/FlowerSetRec.h"
#include "common/records/LevelRec.h"

namespace karvo {
namespace {

// Puts the bytes together lowest first, whatever the machine's own byte order. The top byte is
// made unsigned before the shift because a value of 128 or more would otherwise run into the sign
// bit of an int. Bytes FD FF FF FF give -3.
int32_t I32At(const std::vector<uint8_t>& b, std::size_t off) {
  return static_cast<int32_t>(b[off] | b[off + 1] << 8 | b[off + 2] << 16 |
                              static_cast<uint32_t>(b[off + 3]) << 24);
}

double F64At(const std::vector<uint8_t>& b, std::size_t off) {
  uint64_t bits = 0;
  // Starts at the highest byte, so the byte at the offset itself ends up lowest. The bits are then
  // copied into the double, as a pointer cast would break the aliasing rules.
  for (int i = 7; i >= 0; --i) bits = bits << 8 | b[off + i];
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

// Takes any record with a Write method for a ByteWriter, so the large and small records share one
// path to their bytes.
template <class Rec>
std::vector<uint8_t> Encode(const Rec& rec) {
  ByteWriter w;
  rec.Write(w);
  return w.Take();
}

std::vector<uint8_t> RandomBytes(std::size_t n, unsigned seed) {
  // The standard fixes the output of mt19937, so a seed gives the same bytes on every platform.
  std::mt19937 gen(seed);
  std::vector<uint8_t> v(n);
  for (auto& b : v) b = static_cast<uint8_t>(gen());
  return v;
}

TEST(RecordLayout, LevelRecordFieldsSitAtTheirOffsets) {
  TLevelRec rec;
  rec.NormalGoal = 1111;
  rec.ExpertGoal = 2222;
  rec.RivalFactor = 0.75;
  rec.DayLength = 95;
  rec.FlowerConcept = 1;
  rec.ArrivalInterval = 6500;
  rec.PatienceWeights[0] = 7;
  // Setting the first and last entry of an array pins its length as well: 12 weights fill bytes 28
  // to 39, and the 17 model weights fill 40 to 56.
  rec.PatienceWeights[11] = 8;
  rec.ModelKindWeights[0] = 9;
  rec.ModelKindWeights[16] = 10;
  rec.NewModelKind = 17;
  rec.FlowerClickPool.Assign("234");
  rec.AccessoryCountPool.Assign("12");
  rec.RivalryScale = 9000;
  const auto b = Encode(rec);
  ASSERT_EQ(b.size(), TLevelRec::kSize);
  EXPECT_EQ(I32At(b, 0), 1111);
  EXPECT_EQ(I32At(b, 4), 2222);
  EXPECT_EQ(F64At(b, 8), 0.75);
  EXPECT_EQ(I32At(b, 16), 95);
  EXPECT_EQ(b[20], 1);
  // The single byte at 20 is followed by three more before this field, so the gap belongs to the
  // layout and must stay.
  EXPECT_EQ(I32At(b, 24), 6500);
  EXPECT_EQ(b[28], 7);
  EXPECT_EQ(b[39], 8);
  EXPECT_EQ(b[40], 9);
  EXPECT_EQ(b[56], 10);
  EXPECT_EQ(b[57], 17);
  // A short string is a length byte followed by room for 40 characters. This one starts at 58, so
  // the next starts at 58 + 41 = 99, and the number after that at 140.
  EXPECT_EQ(b[58], 3);
  EXPECT_EQ(std::string(b.begin() + 59, b.begin() + 62), "234");
  EXPECT_EQ(b[99], 2);
  EXPECT_EQ(std::string(b.begin() + 100, b.begin() + 102), "12");
  EXPECT_EQ(I32At(b, 140), 9000);
}

TEST(RecordLayout, FlowerSetEntriesSitAtTheirOffsets) {
  TFlowerSetRec set{};
  set.Vases[1].VaseId = 7;
  set.Vases[1].BackY = -3;
  set.Vases[1].Layer = 101;
  set.Parts[0].Kind = pkStem;
  set.Parts[0].Number = 4;
  set.Parts[0].FramePlus1 = 2;
  set.Parts[0].Y = 321;
  set.Parts[0].Angle = -15;
  set.Parts[0].BuildGroup = 3;
  set.Accss[2].AccssId = 12;
  set.Accss[2].NoSway = 1;
  set.Accss[2].Layer = 102;
  set.Accss[2].TargetScale = 1.5;
  set.Steps[3] = {ikLeaf, 6};
  const auto b = Encode(set);
  ASSERT_EQ(b.size(), TFlowerSetRec::kSize);
  EXPECT_EQ(b[40], 7);
  // Vase entries are 40 bytes long and packed: this int sits at offset 13, which is not a multiple
  // of four, so a plain struct copy would not match.
  EXPECT_EQ(I32At(b, 40 + 13), -3);
  EXPECT_EQ(b[40 + 36], 101);
  EXPECT_EQ(b[400], pkStem);
  EXPECT_EQ(b[401], 4);
  EXPECT_EQ(b[402], 2);
  EXPECT_EQ(I32At(b, 400 + 7), 321);
  EXPECT_EQ(I32At(b, 400 + 20), -15);
  EXPECT_EQ(b[400 + 36], 3);
  // Accessory entries are 104 bytes long from 4400 on, so entry 2 starts at 4608.
  const std::size_t acc = 4400 + 2 * 104;
  EXPECT_EQ(b[acc], 12);
  EXPECT_EQ(b[acc + 25], 1);
  EXPECT_EQ(b[acc + 36], 102);
  EXPECT_EQ(F64At(b, acc + 96), 1.5);
  // Steps take two bytes each, kind then number. Entry 3 at 5446 puts the start of the list at
  // 5440.
  EXPECT_EQ(b[5446], ikLeaf);
  EXPECT_EQ(b[5447], 6);

  TFlowerSetSCRec small{};
  small.Y = -44;
  small.Vases[9].VaseId = 78;
  small.Accss[0].AccssId = 107;
  small.Accss[0].Mirrored = 1;
  const auto s = Encode(small);
  ASSERT_EQ(s.size(), TFlowerSetSCRec::kSize);
  EXPECT_EQ(I32At(s, 4), -44);
  // The small record has an 8-byte head and 20-byte vase entries. The tenth starts at 188 and ends
  // where the accessories begin, at 208.
  EXPECT_EQ(s[8 + 9 * 20], 78);
  EXPECT_EQ(s[208], 107);
  EXPECT_EQ(s[208 + 24], 1);
}

// Random bytes stand for a file written by any tool: unused bytes, string tails and odd
// double bit patterns must all come back unchanged.
TEST(RecordLayout, WholeFilesRoundTripByteForByte) {
  const auto levels = RandomBytes(kLevelsFileSize, 1);
  // Bytes are compared instead of fields because random doubles may be NaN, which never equals
  // itself.
  EXPECT_EQ(WriteLevelTable(ReadLevelTable(levels)), levels);

  const auto sets = RandomBytes(kFlowerSetsFileSize, 2);
  auto table = std::make_unique<TFlowerSetTable>();
  ReadFlowerSetTable(sets, *table);
  EXPECT_EQ(WriteFlowerSetTable(*table), sets);

  const auto smalls = RandomBytes(kFlowerSetsSCFileSize, 3);
  auto scTable = std::make_unique<TFlowerSetSCTable>();
  ReadFlowerSetSCTable(smalls, *scTable);
  EXPECT_EQ(WriteFlowerSetSCTable(*scTable), smalls);
}

TEST(RecordLayout, ShortBuffersAreRejectedAndLongOnesCut) {
  // One byte too few is the tightest case: a reader that checked only the start of each record
  // would run past the end here.
  std::vector<uint8_t> levels(kLevelsFileSize - 1);
  EXPECT_THROW(ReadLevelTable(levels), BinaryFormatError);
  auto table = std::make_unique<TFlowerSetTable>();
  std::vector<uint8_t> sets(kFlowerSetsFileSize - 1);
  EXPECT_THROW(ReadFlowerSetTable(sets, *table), BinaryFormatError);
  auto scTable = std::make_unique<TFlowerSetSCTable>();
  std::vector<uint8_t> smalls(kFlowerSetsSCFileSize - 1);
  EXPECT_THROW(ReadFlowerSetSCTable(smalls, *scTable), BinaryFormatError);

  auto longer = RandomBytes(kLevelsFileSize + 100, 4);
  const auto written = WriteLevelTable(ReadLevelTable(longer));
  // The surplus 100 bytes are ignored on reading and do not come back on writing, so the input is
  // cut before comparing.
  longer.resize(kLevelsFileSize);
  EXPECT_EQ(written, longer);
}

TEST(RecordLayout, ShortStringWithOversizedLengthReadsWithinItsField) {
  TRawShortString<40> s;
  // The length byte can hold up to 255 but the field has only 40 characters. Text must cut the
  // length, or it would read into whatever follows.
  s.length = 200;
  s.chars.fill('7');
  EXPECT_FALSE(s.LengthValid());
  EXPECT_EQ(s.Text().size(), 40u);
}

TEST(RecordLayout, SmallBouquetTakesIdsAndSizesFromTheCatalogue) {
  TFlowerSetRec set{};
  set.Vases[0] = {};
  set.Vases[0].VaseId = 5;
  set.Vases[0].WidthPercent = 90;
  set.Accss[1].AccssId = 33;
  set.Accss[1].Angle = 20;
  set.Accss[1].Mirrored = 1;
  TFlowerSetSCRec small{};
  small.Vases[0].X = 4;
  // X and the id are both filled beforehand, so the test can tell a field that is kept from one
  // that is overwritten.
  small.Vases[0].VaseId = 99;
  CopyIdsFromCatalogue(set, small);
  EXPECT_EQ(small.Vases[0].VaseId, 5);
  EXPECT_EQ(small.Vases[0].WidthPercent, 90);
  EXPECT_EQ(small.Vases[0].X, 4);  // positions stay the small file's own
  EXPECT_EQ(small.Accss[1].AccssId, 33);
  EXPECT_EQ(small.Accss[1].Angle, 20);
  EXPECT_EQ(small.Accss[1].Mirrored, 1);
}

}  // namespace
}  // namespace karvo
