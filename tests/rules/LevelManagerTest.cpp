/*
 * Exercises how a level table gets from a Levels.dat file, or straight from memory, into a level
 * manager, and what is read back out of it. The fixture's tests write bytes into a directory of
 * their own, load them, then inspect the records and the messages the manager reported. A missing
 * or short file must leave the default records in place, while damaged values in a full-sized one
 * are repaired. The remaining tests skip the fixture: they hand a table to the manager or clean
 * single records to pin down medal limits, allowed ranges and the flower concept lookup.
 */
#include "rules/LevelManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <vector>

#include "AddressSpaceLimit.h"
#include "common/BinaryIO.h"
#include "common/Log.h"

namespace karvo {
namespace {

namespace fs = std::filesystem;

class LevelManagerFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name is part of the path, so tests of this fixture run in parallel
    // processes do not overwrite each other's file. Leftovers of an aborted run are removed before
    // the directory is made.
    dir_ = fs::temp_directory_path() /
           ("karvo-levels-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    mgr_.Path = dir_;
    mgr_.OnMessage = [this](const std::string& m) { messages_.push_back(m); };
  }
  void TearDown() override { fs::remove_all(dir_); }
  void WriteFile(const std::vector<uint8_t>& bytes) {
    // The stream is a temporary, destroyed at the end of this statement, so the bytes are flushed
    // and the file closed before a test loads it.
    std::ofstream(dir_ / "Levels.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // Checks the records through the manager's one-based city and level numbers. A table that was
  // only partly taken over would show up here as well as one taken over whole.
  void ExpectDefaultsEverywhere() {
    for (int c = 1; c <= kCityCount; ++c)
      for (int l = 1; l <= kLevelsPerCity; ++l) {
        const TLevelRec& r = mgr_.Level(c, l);
        EXPECT_EQ(r.NormalGoal, 250);
        EXPECT_EQ(r.ExpertGoal, 300);
        EXPECT_EQ(r.DayLength, 60);
        EXPECT_EQ(r.ArrivalInterval, 8000);
        EXPECT_EQ(r.FlowerClickPool.Text(), "2");
        EXPECT_EQ(r.AccessoryCountPool.Text(), "1");
        EXPECT_EQ(r.RivalFactor, 0.85);
        EXPECT_EQ(r.RivalryScale, 5000);
        for (auto w : r.ModelKindWeights) EXPECT_EQ(w, 0);
        for (auto w : r.PatienceWeights) EXPECT_EQ(w, 0);
      }
  }
  fs::path dir_;
  TLevelManager mgr_;
  std::vector<std::string> messages_;
};

TEST_F(LevelManagerFile, MissingFileReportsOnceAndKeepsDefaults) {
  mgr_.LoadFromFile();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "Level file not found.");
  ExpectDefaultsEverywhere();
}

TEST_F(LevelManagerFile, ShortFileKeepsDefaultsWithAMessage) {
  TLevelTable table;
  // 999 differs from the default goal of 250, so a single record kept from the short file would
  // fail the check below.
  for (auto& r : table) r.NormalGoal = 999;
  auto bytes = WriteLevelTable(table);
  bytes.resize(kLevelsFileSize - 1);
  WriteFile(bytes);
  EXPECT_NO_THROW(mgr_.LoadFromFile());
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("damaged"), std::string::npos);
  ExpectDefaultsEverywhere();
}

// Beside its message, a table file the levels cannot use is logged; one they can use is not.
TEST_F(LevelManagerFile, AMissingOrShortFileIsLogged) {
  const std::vector<uint8_t> whole = WriteLevelTable(TLevelTable{});
  const struct {
    const char* What;
    // Bytes added to or cut from a whole table; the sum is done in signed long because the change
    // can be negative.
    long SizeChange;
    bool Missing;
    int Logged;
  } cases[] = {{"missing", 0, true, 1},
               {"empty", -static_cast<long>(kLevelsFileSize), false, 1},
               {"one byte short", -1, false, 1},
               {"exact", 0, false, 0},
               {"trailing bytes", 517, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // Clears the previous case's file; on the first pass there is none, which fs::remove does not
    // treat as an error.
    fs::remove(dir_ / "Levels.dat");
    if (!c.Missing) {
      std::vector<uint8_t> bytes = whole;
      bytes.resize(static_cast<std::size_t>(static_cast<long>(whole.size()) + c.SizeChange), 0);
      WriteFile(bytes);
    }
    // A fresh log for each case keeps the counts from adding up, and the manager is pointed at it
    // before the load.
    TLog log;
    mgr_.Log = &log;
    mgr_.LoadFromFile();
    EXPECT_EQ(log.Count(lkData), c.Logged);
    // The total equals the lkData count, so nothing may be logged under another kind either.
    EXPECT_EQ(log.Total(), c.Logged);
  }
}

// A gigabyte of table file (sparse: it costs no disk) holds the table in its first bytes. Only
// those are read: the load fits in a quarter of a gigabyte of memory and keeps the records.
TEST_F(LevelManagerFile, AHugeFileLoadsItsTableWithoutBeingReadWhole) {
  // AddressSanitizer reserves a vast range of address space for its shadow memory, which a limit
  // like this cannot accommodate.
  if (!test::kAddressSpaceLimitWorks) GTEST_SKIP() << "no address-space limit under AddressSanitizer";
  TLevelTable table;
  for (int i = 0; i < kLevelRecCount; ++i) table[i].NormalGoal = 1000 + i;
  WriteFile(WriteLevelTable(table));
  fs::resize_file(dir_ / "Levels.dat", uintmax_t{1} << 30);
  // The statement runs in a child process, so the memory limit does not affect the other tests.
  // What the load changes is lost with the child, so the result is judged there and returned as
  // the exit code: 2 when the limit could not be set, 3 when the load went wrong.
  EXPECT_EXIT(
      {
        if (!test::LimitAddressSpace(size_t{256} << 20)) std::_Exit(2);
        mgr_.LoadFromFile();
        std::_Exit(messages_.empty() && mgr_.Level(6, 10).NormalGoal == 1059 ? 0 : 3);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(LevelManagerFile, LoadsEveryRecordCityMajor) {
  TLevelTable table;
  for (int i = 0; i < kLevelRecCount; ++i) table[i].NormalGoal = 1000 + i;
  WriteFile(WriteLevelTable(table));
  mgr_.LoadFromFile();
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(mgr_.Level(1, 1).NormalGoal, 1000);
  // Ten levels to a city: (3 - 1) * 10 + (7 - 1) = 26.
  EXPECT_EQ(mgr_.Level(3, 7).NormalGoal, 1000 + 26);
  EXPECT_EQ(mgr_.Level(6, 10).NormalGoal, 1059);
  // SelectLevel takes only a level number, the city comes from CityIdx: (4 - 1) * 10 + (2 - 1) =
  // 31.
  mgr_.CityIdx = 4;
  mgr_.SelectLevel(2);
  EXPECT_EQ(mgr_.CurrentLevel().NormalGoal, 1000 + 31);
}

TEST_F(LevelManagerFile, DamagedPoolsAreCleanedOnLoad) {
  TLevelTable table;
  table[0].FlowerClickPool.length = 250;  // runs past its field
  table[0].FlowerClickPool.chars.fill('3');
  table[1].FlowerClickPool.Assign("2x9;1");  // junk, and digits no flower window can use
  table[2].AccessoryCountPool.Assign("??");
  table[3].AccessoryCountPool.Assign("0135");
  WriteFile(WriteLevelTable(table));
  mgr_.LoadFromFile();
  // The length of 250 is cut to the 40 characters the field holds.
  EXPECT_EQ(mgr_.Level(1, 1).FlowerClickPool.Text(), std::string(40, '3'));
  EXPECT_TRUE(mgr_.Level(1, 1).FlowerClickPool.LengthValid());
  // The x and the semicolon are dropped, 9 comes down to 4 and 1 goes up to 2.
  EXPECT_EQ(mgr_.Level(1, 2).FlowerClickPool.Text(), "242");
  // Nothing usable remains of the question marks, so the pool falls back to its default.
  EXPECT_EQ(mgr_.Level(1, 3).AccessoryCountPool.Text(), "1");
  // Accessory counts are held to 1 and 2: 0 becomes 1, while 3 and 5 become 2.
  EXPECT_EQ(mgr_.Level(1, 4).AccessoryCountPool.Text(), "1122");
}

TEST(LevelManager, MedalBoundaries) {
  TLevelTable table;
  table[LevelRecIndex(2, 3)].NormalGoal = 500;
  table[LevelRecIndex(2, 3)].ExpertGoal = 800;
  table[LevelRecIndex(2, 4)].NormalGoal = 900;  // expert goal below the normal one: raised to it
  table[LevelRecIndex(2, 4)].ExpertGoal = 700;
  TLevelManager mgr;
  mgr.SetTable(table);
  // Reaching a goal exactly earns its medal. With both goals of level 4 at 900 there is no silver
  // band: 899 earns nothing and 900 gold.
  struct Case {
    uint8_t level;
    int32_t money;
    TMedalKind medal;
  } cases[] = {{3, 499, mkNone},    {3, 500, mkSilver}, {3, 799, mkSilver}, {3, 800, mkGold},
               {3, 100000, mkGold}, {4, 700, mkNone},   {4, 899, mkNone},   {4, 900, mkGold}};
  for (const auto& c : cases)
    EXPECT_EQ(mgr.MedalFor(2, c.level, c.money), c.medal) << "level " << int(c.level) << " money " << c.money;
}

// Damaged numbers are held to what a day can be played with; sound ones, the shipped
// levels' among them, are left exactly as they are.
TEST(LevelManager, CleaningHoldsDayLengthArrivalsAndGoalsToPlayableRanges) {
  struct Case {
    const char* what;
    int32_t dayLength, arrival, normal, expert;
    int32_t wantDayLength, wantArrival, wantNormal, wantExpert;
    // What CleanLevelRec returns: true as soon as it had to alter a value, so the rows at the
    // range ends expect false.
    bool changed;
  } cases[] = {
      {"shipped level", 120, 12000, 650, 850, 120, 12000, 650, 850, false},
      {"range ends", 30, 500, 1, 1, 30, 500, 1, 1, false},
      {"far range ends", 1800, 60000, 10'000'000, 10'000'000, 1800, 60000, 10'000'000, 10'000'000, false},
      {"no day", 0, 8000, 250, 300, 30, 8000, 250, 300, true},
      {"negative day", -5, 8000, 250, 300, 30, 8000, 250, 300, true},
      {"endless day", INT32_MAX, 8000, 250, 300, 1800, 8000, 250, 300, true},
      {"arrivals at once", 60, 0, 250, 300, 60, 500, 250, 300, true},
      {"arrivals never", 60, INT32_MAX, 250, 300, 60, 60000, 250, 300, true},
      {"negative arrivals", 60, INT32_MIN, 250, 300, 60, 500, 250, 300, true},
      {"goal of nothing", 60, 8000, 0, 0, 60, 8000, 1, 1, true},
      {"negative goals", 60, 8000, INT32_MIN, -7, 60, 8000, 1, 1, true},
      {"expert below normal", 60, 8000, 900, 700, 60, 8000, 900, 900, true},
      {"goals past reach", 60, 8000, INT32_MAX, INT32_MAX, 60, 8000, 10'000'000, 10'000'000, true},
  };
  for (const auto& c : cases) {
    TLevelRec rec;
    rec.DayLength = c.dayLength;
    rec.ArrivalInterval = c.arrival;
    rec.NormalGoal = c.normal;
    rec.ExpertGoal = c.expert;
    EXPECT_EQ(CleanLevelRec(rec), c.changed) << c.what;
    EXPECT_EQ(rec.DayLength, c.wantDayLength) << c.what;
    EXPECT_EQ(rec.ArrivalInterval, c.wantArrival) << c.what;
    EXPECT_EQ(rec.NormalGoal, c.wantNormal) << c.what;
    EXPECT_EQ(rec.ExpertGoal, c.wantExpert) << c.what;
  }
}

// The ranges are a guard against damage only: the levels the game ships with keep every value.
TEST(LevelManager, CleaningLeavesTheShippedLevelsAlone) {
  const fs::path file = fs::path(KARVO_GAME_DIR) / "Data" / TLevelManager::kFileName;
  if (!fs::is_regular_file(file)) GTEST_SKIP() << file << " is not built";
  const TLevelTable shipped = ReadLevelTable(ReadWholeFile(file.string()));
  for (int i = 0; i < kLevelRecCount; ++i) {
    // Cleaning works in place, so it gets a copy of the record.
    TLevelRec rec = shipped[static_cast<size_t>(i)];
    EXPECT_FALSE(CleanLevelRec(rec)) << "city " << i / kLevelsPerCity + 1 << " level "
                                     << i % kLevelsPerCity + 1;
  }
}

TEST(LevelManager, FlowerConceptFollowsTheSelectedCity) {
  TLevelTable table;
  table[LevelRecIndex(5, 6)].FlowerConcept = fcRose;
  TLevelManager mgr;
  mgr.SetTable(table);
  // The lookup takes only a level and uses the manager's current city, which is not yet city 5
  // here.
  EXPECT_EQ(mgr.FlowerConceptOf(6), fcNone);
  mgr.CityIdx = 5;
  EXPECT_EQ(mgr.FlowerConceptOf(6), fcRose);
  EXPECT_EQ(mgr.FlowerConceptOf(5), fcNone);
}

}  // namespace
}  // namespace karvo
