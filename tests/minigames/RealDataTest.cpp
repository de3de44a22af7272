// The generated tables of the program folder: every orderable set loads clean and, when the
// bouquet pictures are built, draws every part, vase and accessory it names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BouquetTestSupport.h"
#include "minigames/BouquetPictureNames.h"
#include "minigames/FlowerBouquet.h"
#include "minigames/FlowerBouquetSC.h"
#include "minigames/FlowerSetFiles.h"
#include "render/SpriteTileCount.h"

namespace karvo {
namespace {

namespace fs = std::filesystem;

// Checks the built data and pictures in the folder that KARVO_GAME_DIR names at compile time. One
// test reads the catalogue and verifies that cleaning changes nothing; the other registers the
// real PNG sizes, draws the orderable sets with each of their vases and counts the quads. Only
// picture sizes are read, never pixels. The fixture skips both tests when the catalogue has not
// been built, and the drawing test also skips when no full-size picture is found.
const fs::path kGameDir = KARVO_GAME_DIR;

// Width and height from a PNG's header; (0, 0) when it is none.
std::pair<int, int> PngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char h[24] = {};
  // A file that cannot be opened or holds fewer than 24 bytes fails the read and also ends here.
  if (!in.read(reinterpret_cast<char*>(h), sizeof h) || h[1] != 'P' || h[2] != 'N' || h[3] != 'G')
    return {0, 0};
  // PNG stores its numbers with the highest byte first, width at byte 16 and height at byte 20.
  // The bytes 0, 0, 1, 4 give 256 + 4 = 260.
  auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
  return {be(16), be(20)};
}

// Registers every PNG of the folder by size, cut as the game's tile table cuts it.
int RegisterFolder(TOmegaImageList& list, const fs::path& folder) {
  static const TSpriteTileCount tiles;
  int count = 0;
  // With an error code, a missing folder yields an empty walk instead of an exception, so the
  // count stays 0 and the caller can skip.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.path().extension() != ".png") continue;
    const auto [w, h] = PngSize(entry.path());
    if (w <= 0 || h <= 0) continue;
    // The name without its extension is the key that drawing looks up, so Vase78.png registers as
    // Vase78.
    const std::string name = entry.path().stem().string();
    const auto [columns, rows] = tiles.TileCountOf(name);
    list.AddBySize(name, w, h, columns, rows);
    ++count;
  }
  return count;
}

struct RealData : testing::Test {
  void SetUp() override {
    if (!fs::exists(kGameDir / "Data" / kFlowerSetsFileName)) GTEST_SKIP() << "Data/FlowerSets.dat not built";
  }
};

TEST_F(RealData, EveryOrderedSetLoadsCleanWithVasesPartsAndSteps) {
  const auto bytes = ReadWholeFile((kGameDir / "Data" / kFlowerSetsFileName).string());
  ASSERT_EQ(bytes.size(), kFlowerSetsFileSize);
  auto table = test::FreshCatalogue();
  // Reads the table directly because LoadFlowerSets repairs bad values while loading, which would
  // hide them from this test.
  ReadFlowerSetTable(bytes, *table);
  for (int n = 1; n <= kFlowerSetCount; ++n) {
    SCOPED_TRACE(testing::Message() << "set " << n);
    // A copy, so resetting the working fields below leaves the table given to SetCatalogue as it
    // was read.
    TFlowerSetRec set = (*table)[static_cast<size_t>(n - 1)];
    for (auto& a : set.Accss) {  // working fields are not the data's business
      a.Slot = a.Placed = 0;
      a.PosX = a.PosY = a.VelX = a.VelY = a.DestX = a.DestY = 0;
      a.Scale = a.TargetScale = 1.0;
    }
    const TFlowerSetRec before = set;
    EXPECT_FALSE(CleanFlowerSet(set)) << "the file holds values the game has to repair";
    EXPECT_EQ(set, before);
    // Sets past the orderable ones must be clean but may be empty.
    if (n > kOrderedFlowerSets) continue;
    TFlowerBouquet bouquet;
    bouquet.SetCatalogue(*table);
    EXPECT_FALSE(bouquet.VaseIdsOfSet(n).Empty());
    int parts = 0;
    for (const auto& p : set.Parts) parts += p.Kind != pkNone;
    EXPECT_GT(parts, 0);
    for (const auto& s : set.Steps) EXPECT_NE(s.IconKind, ikNone);  // four clicks may be asked for
  }
}

TEST_F(RealData, EverySetDrawsWithoutAMissingPicture) {
  const fs::path full = kGameDir / "Images" / "FlowerBouquets", small = full / "SmallCustomer";
  test::TRecordingSurface stage;
  if (RegisterFolder(stage.Images, full) == 0) GTEST_SKIP() << "Images/FlowerBouquets not built";
  // Both sizes share one list, since the full and the carried bouquet draw from the same surface.
  RegisterFolder(stage.Images, small);

  TFlowerBouquet bouquet;
  bouquet.OmgImgList = &stage.Images;
  bouquet.DataFilePath = kGameDir / "Data";
  ASSERT_EQ(bouquet.LoadFlowerSets(), kFlowerSetCount);
  TFlowerBouquetSC carried;
  carried.OmgImgList = &stage.Images;
  carried.DataFilePath = kGameDir / "Data";
  carried.LoadSmallBouquets();

  // Treating every orderable set as one level makes LevelPictures return all the pictures they
  // need together.
  TByteSet all;
  for (int n = 1; n <= kOrderedFlowerSets; ++n) all.Add(n);
  bouquet.SetLevelFlowerSets(all);
  const TBouquetPictureList needed = bouquet.LevelPictures();
  for (const auto& name : needed.FullSize) EXPECT_TRUE(fs::exists(full / (name + ".png"))) << name;
  for (const auto& name : needed.Small) EXPECT_TRUE(fs::exists(small / (name + ".png"))) << name;

  bouquet.Mode = bmEdit;  // draws every accessory entry too
  bouquet.SetOrigin(-246, 95);
  for (int n = 1; n <= kOrderedFlowerSets; ++n) {
    SCOPED_TRACE(testing::Message() << "set " << n);
    bouquet.SetSelFlowerSetIdx(n);
    const auto& set = bouquet.SelectedSet();
    // Each used part and accessory adds one quad: six parts and two accessories make 2 + 6 + 2 =
    // 10. A picture that is not registered leaves the count short.
    int expected = 2;  // the vase's back and front
    for (const auto& p : set.Parts) expected += p.Kind != pkNone;
    for (const auto& a : set.Accss) expected += a.AccssId != 0;
    for (int id = 1; id <= kBouquetVaseCount; ++id) {
      if (!bouquet.SetVaseIds().Has(id)) continue;
      bouquet.SelectVase(static_cast<uint8_t>(id));
      stage.Quads.clear();
      bouquet.Draw(1.0);
      EXPECT_EQ(static_cast<int>(stage.Quads.size()), expected) << "vase " << id;
      // Cleared again so the carried bouquet is counted alone; its count is four whatever the set
      // holds.
      stage.Quads.clear();
      carried.DrawSmallBouquet(500, 400, 1.0, false, {}, static_cast<uint8_t>(id), n);
      EXPECT_EQ(stage.Quads.size(), 4u) << "carried, vase " << id;
    }
  }
}

}  // namespace
}  // namespace karvo
