/*
 * Checks the loading of a fixed-size record of point paths and the pass that tidies its points.
 * The fixture gives a test its own folder, points the loader at it and collects the loader's
 * messages; the tests put bytes there, call LoadFromFile and then ask for lengths and points by
 * one-based numbers. The last test needs no file and works on a record in memory.
 */
#include "campaign/LeafPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace karvo {
namespace {

namespace fs = std::filesystem;

class LeafPathsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name is part of the folder's name, so different tests of this fixture can
    // run at the same time without touching each other's Leaves.dat.
    dir_ = fs::temp_directory_path() /
           ("karvo-leaves-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    paths_.Path = dir_;
    paths_.OnMessage = [this](const std::string& m) { messages_.push_back(m); };
  }
  void TearDown() override { fs::remove_all(dir_); }
  void WriteFile(const std::vector<uint8_t>& bytes) {
    std::ofstream out(dir_ / TLeafPaths::kFileName, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void ExpectAllEmpty() const {
    for (int p = 1; p <= kLeafPathCount; ++p) EXPECT_EQ(paths_.Length(p), 0) << "path " << p;
    EXPECT_TRUE(paths_.Point(1, 1).EndsPath());
  }

  fs::path dir_;
  TLeafPaths paths_;
  std::vector<std::string> messages_;
};

// Path 1: three points; path 2: runs all 400 points; path 3: ended by a Y of -999 alone.
TLeavesRec ThreePaths() {
  // Points not set here keep their default, which ends a path, so paths 4 to 20 come out with
  // length 0.
  TLeavesRec rec;
  rec.Paths[0][0] = {1000, 40};
  rec.Paths[0][1] = {997, 41};
  rec.Paths[0][2] = {994, 43};
  // The last point, at i = 399, is {222, 499}; no end point fits in the path, so its length has to
  // stop at the array's size.
  for (int i = 0; i < kLeafPathPoints; ++i) rec.Paths[1][i] = {1020 - 2 * i, 100 + i};
  rec.Paths[2][0] = {500, 10};
  rec.Paths[2][1] = {498, kLeafPathEnd};
  return rec;
}

TEST_F(LeafPathsFile, ReadsEachPathToItsEndPointAndNoFurther) {
  std::vector<uint8_t> bytes = WriteLeaves(ThreePaths());
  // 20 paths of 400 points, with two 4-byte coordinates to a point: 20 * 400 * 8 = 64000.
  ASSERT_EQ(bytes.size(), 64000u);
  // Bytes after the record are never read.
  bytes.insert(bytes.end(), 5000, 0x7f);
  WriteFile(bytes);
  paths_.LoadFromFile();
  EXPECT_TRUE(messages_.empty());
  struct Case {
    int path, length;
  };
  for (const Case c :
       {Case{1, 3}, Case{2, 400}, Case{3, 1}, Case{4, 0}, Case{20, 0}, Case{0, 0}, Case{21, 0}})
    EXPECT_EQ(paths_.Length(c.path), c.length) << "path " << c.path;
  EXPECT_EQ(paths_.Point(1, 1), (TLeafPoint{1000, 40}));
  EXPECT_EQ(paths_.Point(1, 3), (TLeafPoint{994, 43}));
  EXPECT_EQ(paths_.Point(2, 400), (TLeafPoint{1020 - 2 * 399, 100 + 399}));
  // Reading outside a path gives an end point instead of failing: {1, 4} is the stored end, {2,
  // 401} lies past a full path, and paths 0 and 21 do not exist.
  for (const auto& [path, point] : {std::pair{1, 4}, {1, 0}, {2, 401}, {3, 2}, {0, 1}, {21, 1}})
    EXPECT_TRUE(paths_.Point(path, point).EndsPath()) << path << ":" << point;
}

TEST_F(LeafPathsFile, AMissingFileNamesItsFullPathAndLeavesEveryPathEmpty) {
  paths_.LoadFromFile();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "File " + (dir_ / "Leaves.dat").string() + " not found.");
  ExpectAllEmpty();
}

TEST_F(LeafPathsFile, AShortFileIsNotHalfUsed) {
  std::vector<uint8_t> bytes = WriteLeaves(ThreePaths());
  bytes.pop_back();
  WriteFile(bytes);
  paths_.LoadFromFile();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("63999 of 64000 bytes"), std::string::npos) << messages_[0];
  ExpectAllEmpty();
  // A second load of a good file after it reads as usual; a bad one after a good one empties the paths.
  WriteFile(WriteLeaves(ThreePaths()));
  paths_.LoadFromFile();
  EXPECT_EQ(paths_.Length(2), 400);
  WriteFile({});
  paths_.LoadFromFile();
  ExpectAllEmpty();
}

TEST(CleanLeaves, HoldsPointsToTheBandAndEndsEachPathAtItsFirstEnd) {
  TLeavesRec rec;
  rec.Paths[0][0] = {INT32_MAX, INT32_MIN};  // a leaf moved from here would leave int's range
  rec.Paths[0][1] = {-5000, 900};
  rec.Paths[0][2] = {kLeafPathEnd, 10};
  rec.Paths[0][3] = {300, 300};  // after the end: never a point of the path
  EXPECT_TRUE(CleanLeaves(rec));
  EXPECT_EQ(rec.Paths[0][0], (TLeafPoint{kLeafMaxX, kLeafMinY}));
  EXPECT_EQ(rec.Paths[0][1], (TLeafPoint{kLeafMinX, 900}));
  EXPECT_EQ(rec.Paths[0][2], TLeafPoint{});
  EXPECT_EQ(rec.Paths[0][3], TLeafPoint{});
  EXPECT_EQ(LeafPathLength(rec.Paths[0]), 2);
  // The result tells whether anything was changed, so a second pass over the same record finds
  // nothing to do.
  EXPECT_FALSE(CleanLeaves(rec));
  TLeavesRec shipped = ThreePaths();
  // An end marked in one coordinate alone is rewritten as TLeafPoint{}, which would count as a
  // change; with the full end point in place the record passes untouched.
  shipped.Paths[2][1] = TLeafPoint{};
  EXPECT_FALSE(CleanLeaves(shipped));
}

}  // namespace
}  // namespace karvo
