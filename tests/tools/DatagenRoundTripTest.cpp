// datagen's two directions must agree: dumping a table and building it again gives the
// same bytes, for the shipped content and for files with bytes the sources never set.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "Datagen.h"
#include "FlowerSetGenerator.h"
#include "FlowerSetsJson.h"
#include "LevelsJson.h"
#include "common/BinaryIO.h"

namespace datagen {
namespace {

namespace fs = std::filesystem;
const fs::path kContent = fs::path(KARVO_SOURCE_DIR) / "content";
const fs::path kData = fs::path(KARVO_GAME_DIR) / "Data";

struct Tables {
  karvo::TLevelTable levels;
  std::unique_ptr<karvo::TFlowerSetTable> sets;
  std::unique_ptr<karvo::TFlowerSetSCTable> small;
};

Tables FromSources() {
  Tables t;
  t.levels = LevelsFromJson(ParseFile((kContent / kLevelsSource).string()), kLevelsSource);
  t.sets = FlowerSetsFromJson(ParseFile((kContent / kFlowerSetsSource).string()), kFlowerSetsSource);
  t.small = FlowerSetsSCFromJson(ParseFile((kContent / kFlowerSetsSCSource).string()), kFlowerSetsSCSource,
                                 *t.sets);
  return t;
}

// Table -> bytes -> JSON text -> parsed -> table -> bytes.
void ExpectRoundTrip(const Tables& t) {
  const auto levelBytes = karvo::WriteLevelTable(t.levels);
  const auto setBytes = karvo::WriteFlowerSetTable(*t.sets);
  const auto smallBytes = karvo::WriteFlowerSetSCTable(*t.small);

  const json levelsJson = json::parse(FormatJson(LevelsToJson(karvo::ReadLevelTable(levelBytes))));
  EXPECT_EQ(karvo::WriteLevelTable(LevelsFromJson(levelsJson, "dump")), levelBytes);

  auto sets = std::make_unique<karvo::TFlowerSetTable>();
  karvo::ReadFlowerSetTable(setBytes, *sets);
  const auto rebuiltSets = FlowerSetsFromJson(json::parse(FormatJson(FlowerSetsToJson(*sets))), "dump");
  EXPECT_EQ(karvo::WriteFlowerSetTable(*rebuiltSets), setBytes);

  auto small = std::make_unique<karvo::TFlowerSetSCTable>();
  karvo::ReadFlowerSetSCTable(smallBytes, *small);
  const auto rebuiltSmall =
      FlowerSetsSCFromJson(json::parse(FormatJson(FlowerSetsSCToJson(*small))), "dump", *rebuiltSets);
  EXPECT_EQ(karvo::WriteFlowerSetSCTable(*rebuiltSmall), smallBytes);
}

TEST(DatagenRoundTrip, ShippedContentDumpsAndBuildsToTheSameBytes) { ExpectRoundTrip(FromSources()); }

TEST(DatagenRoundTrip, BytesTheSourcesNeverSetSurvive) {
  Tables t = FromSources();
  karvo::TLevelRec& lv = t.levels[7];
  lv.Padding21 = {1, 2, 3};
  lv.FlowerClickPool.Assign("23");
  lv.FlowerClickPool.chars[30] = 0xee;  // junk after the text
  lv.AccessoryCountPool.length = 99;    // longer than the field
  lv.RivalFactor = std::numeric_limits<double>::quiet_NaN();

  karvo::TFlowerSetRec& set = (*t.sets)[4];
  set.Vases[0].Unused37 = {9, 8, 7};
  set.Parts[2].Unused25 = {0, 5, 0};
  set.Accss[1].Slot = 2;
  set.Accss[1].PosY = -0.0;
  set.Accss[1].TargetScale = std::numeric_limits<double>::infinity();
  set.Parts[60].Kind = 9;  // not a kind the game knows: kept as a number
  set.Parts[60].Number = 200;
  (*t.sets)[97].Steps[2] = {7, 250};  // a set that is never ordered

  (*t.small)[4].Vases[1].Unused9 = {4, 4, 4};
  (*t.small)[99].X = 3;
  ExpectRoundTrip(t);
}

TEST(DatagenRoundTrip, BuildWritesTablesOfTheExactSizes) {
  const fs::path out = fs::temp_directory_path() / "karvo-datagen-build";
  fs::remove_all(out);
  Build(kContent, out);
  const struct {
    const char* name;
    std::size_t size;
  } files[] = {{"Levels.dat", 8640}, {"FlowerSets.dat", 544800}, {"FlowerSetsSC.dat", 48800}};
  for (const auto& f : files) {
    EXPECT_EQ(fs::file_size(out / f.name), f.size) << f.name;
    // The program folder's copy is the one the build made from the same sources.
    ASSERT_TRUE(fs::exists(kData / f.name)) << (kData / f.name) << " has not been built";
    EXPECT_EQ(karvo::ReadWholeFile((kData / f.name).string()), karvo::ReadWholeFile((out / f.name).string()))
        << f.name << " in the program folder is stale";
  }
  fs::remove_all(out);
}

TEST(DatagenRoundTrip, CommittedFlowerSetsMatchTheBouquetDesign) {
  // flowersets.json is generated from the design the pictures are drawn from; a hand
  // edit or a design change without regenerating would put parts off their pictures.
  const Tables t = FromSources();
  const auto designed = DesignedFlowerSets();
  EXPECT_EQ(karvo::WriteFlowerSetTable(*t.sets), karvo::WriteFlowerSetTable(*designed))
      << "run: datagen generate-flowersets content";
  const auto small = DesignedSmallBouquets(*designed);
  EXPECT_EQ(karvo::WriteFlowerSetSCTable(*t.small), karvo::WriteFlowerSetSCTable(*small));
}

}  // namespace
}  // namespace datagen
