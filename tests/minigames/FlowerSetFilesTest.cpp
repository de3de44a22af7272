// Loading the two bouquet files: missing, short, long and damaged files keep what is valid and
// never let a value from the file index, scale or offset anything out of range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "BouquetTestSupport.h"
#include "common/Log.h"
#include "minigames/FlowerBouquet.h"
#include "minigames/FlowerBouquetSC.h"
#include "minigames/FlowerSetFiles.h"

namespace karvo {
namespace {

using test::TTempFolder;

// Set n gets a stem numbered n (mod 13) and a vase n, so every record is recognisable.
std::unique_ptr<TFlowerSetTable> NumberedCatalogue() {
  auto table = test::FreshCatalogue();
  for (int n = 1; n <= kFlowerSetCount; ++n) {
    auto& set = (*table)[static_cast<size_t>(n - 1)];
    set.Parts[0] = test::Part(pkStem, static_cast<uint8_t>(1 + n % 13), n, -n);
    set.Vases[0] = test::Vase(static_cast<uint8_t>(1 + n % 78), 10 * n, 0);
  }
  return table;
}

TEST(FlowerSetFiles, KeepsTheWholeRecordsOfAFileOfAnyLength) {
  const auto table = NumberedCatalogue();
  const std::vector<uint8_t> full = WriteFlowerSetTable(*table);
  ASSERT_EQ(full.size(), kFlowerSetsFileSize);

  struct Case {
    const char* what;
    std::size_t bytes;
    int expectRead;
  };
  const Case cases[] = {
      {"empty", 0, 0},
      {"less than one record", TFlowerSetRec::kSize - 1, 0},
      {"two and a half records", TFlowerSetRec::kSize * 5 / 2, 2},
      {"one byte short", kFlowerSetsFileSize - 1, 99},
      {"exact", kFlowerSetsFileSize, 100},
      {"trailing bytes", kFlowerSetsFileSize + 3000, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> bytes(full.begin(),
                               full.begin() + static_cast<long>(std::min(c.bytes, full.size())));
    bytes.resize(c.bytes, 0xEE);  // garbage after the block must be ignored
    TTempFolder folder;
    folder.Write(kFlowerSetsFileName, bytes);

    TFlowerBouquet bouquet;
    bouquet.DataFilePath = folder.Path;
    EXPECT_EQ(bouquet.LoadFlowerSets(), c.expectRead);
    for (int n = 1; n <= kFlowerSetCount; ++n) {
      const auto& part = bouquet.Set(n).Parts[0];
      if (n <= c.expectRead) {
        EXPECT_EQ(part.Kind, pkStem) << "set " << n;
        EXPECT_EQ(part.X, n);
        EXPECT_EQ(bouquet.VaseIdsOfSet(n), TByteSet({1 + n % 78}));
      } else {
        EXPECT_EQ(part.Kind, pkNone) << "set " << n;  // a fresh, empty set
        EXPECT_TRUE(bouquet.VaseIdsOfSet(n).Empty());
      }
    }
  }
}

TEST(FlowerSetFiles, MissingFilesLeaveEmptyBouquetsSilently) {
  TTempFolder folder;
  TFlowerBouquet bouquet;
  bouquet.DataFilePath = folder.Path / "nowhere";
  EXPECT_EQ(bouquet.LoadFlowerSets(), 0);
  EXPECT_TRUE(bouquet.VaseIdsOfSet(1).Empty());
  EXPECT_TRUE(bouquet.AccssIdsOfSet(1).Empty());

  // A folder where the file should be is no file either.
  std::filesystem::create_directories(folder.Path / kFlowerSetsFileName);
  bouquet.DataFilePath = folder.Path;
  EXPECT_EQ(bouquet.LoadFlowerSets(), 0);

  TFlowerBouquetSC small;
  small.DataFilePath = folder.Path / "nowhere";
  small.LoadSmallBouquets();
  EXPECT_EQ(small.Small(1).X, 0);
  EXPECT_EQ(small.Small(1).Vases[0].VaseId, 0);
  EXPECT_EQ(small.Small(1).Vases[0].WidthPercent, 100);
}

// A bouquet file that is missing or shorter than its hundred records is logged, once per load;
// a whole file, with or without bytes after it, is not.
TEST(FlowerSetFiles, AMissingOrShortFileIsLogged) {
  const std::vector<uint8_t> sets = WriteFlowerSetTable(*test::FreshCatalogue());
  const std::vector<uint8_t> small(kFlowerSetsSCFileSize, 0);
  struct Case {
    const char* what;
    long sizeChange;  // bytes added to (or taken from) both files
    bool missing;     // neither file is there
    // Three loads: the catalogue for the bouquet, then the small file and the catalogue again
    // for the carried bouquets.
    int logged;
  };
  const Case cases[] = {
      {"missing", 0, true, 3},
      {"one byte short", -1, false, 3},
      {"exact", 0, false, 0},
      {"trailing bytes", 517, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TTempFolder folder;
    if (!c.missing) {
      for (const auto& [name, bytes] :
           {std::pair{kFlowerSetsFileName, sets}, std::pair{kFlowerSetsSCFileName, small}}) {
        std::vector<uint8_t> changed = bytes;
        changed.resize(static_cast<std::size_t>(static_cast<long>(bytes.size()) + c.sizeChange), 0);
        folder.Write(name, changed);
      }
    }
    TRecordingLogSink sink;
    TLog log;
    log.Sink = &sink;
    TFlowerBouquet bouquet;
    bouquet.DataFilePath = folder.Path;
    bouquet.Log = &log;
    bouquet.LoadFlowerSets();
    TFlowerBouquetSC carried;
    carried.DataFilePath = folder.Path;
    carried.Log = &log;
    carried.LoadSmallBouquets();
    EXPECT_EQ(log.Count(lkData), c.logged);
    EXPECT_EQ(log.Total(), c.logged);
    for (const auto& e : sink.Events)
      EXPECT_NE(e.What.find(folder.Path.string()), std::string::npos) << e.What;
  }
}

TEST(FlowerSetFiles, CleansValuesThatWouldReachOutsideTheirRange) {
  auto table = test::FreshCatalogue();
  auto& set = (*table)[4];
  set.Parts[0] = test::Part(9, 1, 0, 0);          // unknown kind
  set.Parts[1] = test::Part(pkStem, 0, 0, 0);     // no picture 0
  set.Parts[2] = test::Part(pkStem, 14, 0, 0);    // past the last stem picture
  set.Parts[3] = test::Part(pkBase, 2, 0, 0);     // only Base01 exists
  set.Parts[4] = test::Part(pkFlower, 36, 0, 0);  // the last flower: kept
  set.Parts[4].FramePlus1 = 0;                    // would be the whole strip
  set.Parts[4].Alpha = 9999;
  set.Parts[4].TargetAlpha = -5;
  set.Parts[4].WidthPercent = -50;
  set.Parts[4].HeightPercent = 1 << 30;
  set.Parts[4].X = std::numeric_limits<int32_t>::max();
  set.Parts[4].Y = std::numeric_limits<int32_t>::min();
  set.Vases[0] = test::Vase(200, 0, 0);
  set.Vases[1] = test::Vase(78, 0, 0);
  set.Accss[0] = test::Accss(250, 0, 0);
  set.Accss[1] = test::Accss(107, 0, 0);
  set.Accss[1].Slot = 3;
  set.Accss[1].Placed = 1;
  set.Accss[1].PosX = std::numeric_limits<double>::quiet_NaN();
  set.Accss[1].Scale = std::numeric_limits<double>::infinity();
  set.Steps[0] = {7, 3};
  set.Steps[1] = {ikLeaf, 22};
  set.Steps[2] = {ikFlower, 0};  // would be the whole icon sheet
  set.Steps[3] = {ikNone, 5};

  TTempFolder folder;
  folder.Write(kFlowerSetsFileName, WriteFlowerSetTable(*table));
  TFlowerBouquet bouquet;
  bouquet.DataFilePath = folder.Path;
  ASSERT_EQ(bouquet.LoadFlowerSets(), 100);
  const auto& got = bouquet.Set(5);

  for (int i = 0; i < 4; ++i) EXPECT_EQ(got.Parts[static_cast<size_t>(i)].Kind, pkNone) << "part " << i + 1;
  const auto& kept = got.Parts[4];
  EXPECT_EQ(kept.Kind, pkFlower);
  EXPECT_EQ(kept.FramePlus1, 1);
  EXPECT_EQ(kept.Alpha, 255);
  EXPECT_EQ(kept.TargetAlpha, 0);
  EXPECT_EQ(kept.WidthPercent, 0);
  EXPECT_EQ(kept.HeightPercent, kBouquetPercentLimit);
  EXPECT_EQ(kept.X, kBouquetCoordLimit);
  EXPECT_EQ(kept.Y, -kBouquetCoordLimit);
  EXPECT_EQ(bouquet.VaseIdsOfSet(5), TByteSet({78}));
  EXPECT_EQ(bouquet.AccssIdsOfSet(5), TByteSet({107}));
  const auto& a = got.Accss[1];
  EXPECT_EQ(a.Slot, 0);
  EXPECT_EQ(a.Placed, 0);
  EXPECT_EQ(a.PosX, 0);
  EXPECT_EQ(a.Scale, 1.0);
  EXPECT_EQ(got.Steps[0], TFlowerStepRec{});
  EXPECT_EQ(got.Steps[1], (TFlowerStepRec{ikLeaf, 22}));
  EXPECT_EQ(got.Steps[2], (TFlowerStepRec{ikFlower, 1}));
  EXPECT_EQ(got.Steps[3], TFlowerStepRec{});

  // Drawing the cleaned set with every picture present: the zero-width flower draws nothing
  // (a zero scale must not fall back to full size) and no part is drawn as a whole strip.
  test::TRecordingSurface stage;
  stage.Images.AddBySize("Flower36", 192, 64, 3, 1);
  stage.Images.AddBySize("Vase78", 260, 170, 2, 1);
  bouquet.OmgImgList = &stage.Images;
  bouquet.SetSelFlowerSetIdx(5);
  bouquet.SelectVase(78);
  bouquet.Draw(1.0);
  EXPECT_EQ(stage.Names(), (std::vector<std::string>{"Vase78", "Vase78"}));
}

TEST(FlowerSetFiles, SmallBouquetsTakePlacesFromTheirFileAndIdsFromTheCatalogue) {
  auto table = test::FreshCatalogue();
  auto& set = (*table)[1];
  set.Vases[0] = test::Vase(12, 0, 0);
  set.Vases[1] = test::Vase(13, 0, 0);
  set.Vases[1].WidthPercent = 80;
  set.Accss[0] = test::Accss(5, 0, 0);
  set.Accss[0].Angle = 30;
  set.Accss[0].Mirrored = 1;

  auto small = std::make_unique<TFlowerSetSCTable>();
  for (int n = 1; n <= kFlowerSetCount; ++n) {
    auto& s = (*small)[static_cast<size_t>(n - 1)];
    s.X = -n;
    s.Y = -2 * n;
    s.Vases[0].VaseId = 99;  // ids in the small file never count
    s.Vases[1].X = 7;
    s.Vases[1].Y = std::numeric_limits<int32_t>::max();
  }
  std::vector<uint8_t> smallBytes = WriteFlowerSetSCTable(*small);
  smallBytes.resize(TFlowerSetSCRec::kSize * 3 + 100);  // three whole records

  TTempFolder folder;
  folder.Write(kFlowerSetsSCFileName, smallBytes);
  folder.Write(kFlowerSetsFileName, WriteFlowerSetTable(*table));
  TFlowerBouquetSC bouquets;
  bouquets.DataFilePath = folder.Path;
  bouquets.LoadSmallBouquets();

  const auto& two = bouquets.Small(2);
  EXPECT_EQ(two.X, -2);
  EXPECT_EQ(two.Y, -4);
  EXPECT_EQ(two.Vases[0].VaseId, 12);
  EXPECT_EQ(two.Vases[1].VaseId, 13);
  EXPECT_EQ(two.Vases[1].WidthPercent, 80);
  EXPECT_EQ(two.Vases[1].X, 7);
  EXPECT_EQ(two.Vases[1].Y, kBouquetCoordLimit);
  EXPECT_EQ(two.Accss[0].AccssId, 5);
  EXPECT_EQ(two.Accss[0].Angle, 30);
  EXPECT_EQ(two.Accss[0].Mirrored, 1);
  EXPECT_EQ(bouquets.Small(1).Vases[0].VaseId, 0);  // set 1 of the catalogue lists no vase
  EXPECT_EQ(bouquets.Small(3).X, -3);
  EXPECT_EQ(bouquets.Small(4).X, 0);  // past the short file
}

}  // namespace
}  // namespace karvo
