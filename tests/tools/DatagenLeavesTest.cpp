// The leaf paths: the shipped source builds to the program folder's Leaves.dat, its paths are
// flights a leaf can make across the city map, any file dumps and builds back to the same bytes,
// and mistakes in the source are named.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "Datagen.h"
#include "LeavesJson.h"
#include "common/BinaryIO.h"

namespace datagen {
namespace {

namespace fs = std::filesystem;
const fs::path kContent = fs::path(KARVO_SOURCE_DIR) / "content";
const fs::path kData = fs::path(KARVO_GAME_DIR) / "Data";

karvo::TLeavesRec Shipped() {
  return LeavesFromJson(ParseFile((kContent / kLeavesSource).string()), kLeavesSource);
}

TEST(DatagenLeaves, TheProgramFolderHoldsTheShippedPaths) {
  const fs::path file = kData / "Leaves.dat";
  ASSERT_TRUE(fs::exists(file)) << file << " has not been built";
  const auto bytes = karvo::ReadWholeFile(file.string());
  EXPECT_EQ(bytes.size(), 64000u);
  EXPECT_EQ(bytes, karvo::WriteLeaves(Shipped())) << file << " is stale";
}

TEST(DatagenLeaves, ThePathsTheSeasonPicksAreLeavesDriftingAcrossTheMap) {
  const karvo::TLeavesRec rec = Shipped();
  // The autumn leaves take paths 1..5.
  for (int i = 0; i < 5; ++i) {
    const auto& path = rec.Paths[i];
    const int n = karvo::LeafPathLength(path);
    // Several seconds of flight that cross most of the screen...
    EXPECT_GE(n, 300) << "path " << i + 1;
    EXPECT_GE(std::hypot(path[0].X - path[n - 1].X, path[0].Y - path[n - 1].Y), 600) << "path " << i + 1;
    // ...coming in high and on the right, leaving low or on the left...
    EXPECT_TRUE(path[0].Y < 400 && path[0].X > 400) << "path " << i + 1;
    EXPECT_TRUE(path[n - 1].X < path[0].X && path[n - 1].Y > path[0].Y) << "path " << i + 1;
    // ...without a jump a leaf could not make in a tick.
    for (int k = 1; k < n; ++k)
      ASSERT_LE(std::hypot(path[k].X - path[k - 1].X, path[k].Y - path[k - 1].Y), 8.0)
          << "path " << i + 1 << " point " << k + 1;
  }
}

TEST(DatagenLeaves, AnyFileDumpsAndBuildsToTheSameBytes) {
  karvo::TLeavesRec foreign = Shipped();
  foreign.Paths[1][2] = {-30, 5000};                      // off the screen
  foreign.Paths[3][karvo::kLeafPathPoints - 1] = {7, 7};  // after the path's end
  foreign.Paths[12][0] = {5, 6};                          // a path among empty ones
  for (const karvo::TLeavesRec& rec : {Shipped(), foreign, karvo::TLeavesRec{}}) {
    const auto bytes = karvo::WriteLeaves(rec);
    const fs::path file = fs::temp_directory_path() / "karvo-leaves-dump" / "Leaves.dat";
    fs::create_directories(file.parent_path());
    WriteFileAtomic(file.string(), bytes);
    const json dumped = json::parse(FormatJson(Dump(file)));
    fs::remove_all(file.parent_path());
    EXPECT_EQ(karvo::WriteLeaves(LeavesFromJson(dumped, "dump")), bytes);
  }
}

std::string LeavesError(const std::function<void(json&)>& damage) {
  json doc = ParseFile((kContent / kLeavesSource).string());
  damage(doc);
  try {
    LeavesFromJson(doc, kLeavesSource);
  } catch (const ContentError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(DatagenLeaves, SourceMistakesAreNamed) {
  struct Case {
    std::function<void(json&)> damage;
    const char* message;
  };
  const std::vector<Case> cases{
      {[](json& d) {
         d["paths"][1]["points"][4] = {1024, 10};
       },
       "leaves.json: path 2: points[5]: [1024, 10] is off the 1024 x 768 screen"},
      {[](json& d) {
         d["paths"][0]["points"][0] = {3, -1};
       },
       "path 1: points[1]: [3, -1] is off"},
      {[](json& d) { d["paths"][2]["points"][0] = {3}; }, "path 3: points[1]: must be a point [x, y]"},
      {[](json& d) {
         for (int i = 0; i < 401; ++i) d["paths"][0]["points"][i] = {5, 5};
       },
       "path 1: points: may list at most 400 points, lists 401"},
      {[](json& d) {
         while (d["paths"].size() < 21) d["paths"].push_back(d["paths"][0]);
       },
       "document: paths: may list at most 20 paths, lists 21"},
      {[](json& d) { d["paths"][0]["speed"] = 2; }, "path 1: speed"},
      {[](json& d) { d["paths"][0]["raw"] = "00"; }, "path 1: raw: a path gives either points or raw bytes"},
  };
  for (const auto& c : cases) {
    const std::string error = LeavesError(c.damage);
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  EXPECT_EQ(LeavesError([](json&) {}), "(no error)");
}

}  // namespace
}  // namespace datagen
