// The bouquet pictures as drawn: every name the module lists is written with the game's
// tile grid and the frame size the flower sets are laid out for, and no frame is blank.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <thread>

#include "ArtJob.h"
#include "BouquetNames.h"
#include "common/BinaryIO.h"
#include "render/Picture.h"
#include "render/SpriteTileCount.h"

namespace {

namespace fs = std::filesystem;
using namespace bouquet;

class ArtBouquetPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = fs::temp_directory_path() / ("karvo-artbouquet-" + std::to_string(getpid()));
    artgen::OutputDirs dirs{root_ / "Images", root_ / "Sounds", root_ / "Music"};
    jobs_ = artgen::BouquetJobs(dirs);
    errors_.assign(jobs_.size(), "");
    std::vector<std::thread> pool;
    const unsigned n = std::max(2u, std::thread::hardware_concurrency());
    for (unsigned t = 0; t < n; ++t)
      pool.emplace_back([t, n] {
        for (size_t i = t; i < jobs_.size(); i += n) try {
            jobs_[i].run();
          } catch (const std::exception& e) {
            errors_[i] = jobs_[i].name + ": " + e.what();
          }
      });
    for (auto& th : pool) th.join();
    std::erase(errors_, std::string());
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }

  static inline fs::path root_;
  static inline std::vector<artgen::ArtJob> jobs_;
  static inline std::vector<std::string> errors_;
};

// The frame size each family is laid out for (BouquetDesign.h).
std::pair<int, int> FrameSizeOf(const std::string& name) {
  auto starts = [&](const char* p) { return name.rfind(p, 0) == 0; };
  if (starts("VaseSC")) return {kSmallVaseW, kSmallVaseH};
  if (starts("Vase")) return {kVaseW, kVaseH};
  if (starts("FlowerSetSC")) return {kSmallSetSize, kSmallSetSize};
  if (starts("Base")) return {kBaseW, kBaseH};
  if (starts("Stem")) return {kStemW, kStemH};
  if (starts("Flower")) return {kFlowerSize, kFlowerSize};
  if (starts("Leaf")) return {kLeafW, kLeafH};
  if (starts("Ornament")) return {kOrnamentSize, kOrnamentSize};
  if (starts("Accss")) return {kAccssSize, kAccssSize};
  return {64, 64};  // click icons
}

TEST_F(ArtBouquetPictures, EveryListedPictureIsDrawnOnTheGameGrid) {
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  const karvo::TSpriteTileCount table;
  std::set<std::string> listed;
  for (const auto& p : BouquetPictures()) {
    SCOPED_TRACE(p.name);
    listed.insert(p.name);
    EXPECT_EQ(table.TileCountOf(p.name), std::make_pair(p.columns, p.rows));
    const fs::path file = root_ / "Images" / p.folder / (p.name + ".png");
    ASSERT_TRUE(fs::exists(file));
    const karvo::TPicture pic = karvo::DecodePicture(karvo::ReadWholeFile(file.string()));
    const auto [fw, fh] = FrameSizeOf(p.name);
    EXPECT_EQ(pic.Width, fw * p.columns);
    EXPECT_EQ(pic.Height, fh * p.rows);
    for (int f = 0; f < p.columns * p.rows; ++f) {
      const int x0 = (f % p.columns) * fw, y0 = (f / p.columns) * fh;
      int opaque = 0;
      for (int y = y0; y < y0 + fh && y < pic.Height; ++y)
        for (int x = x0; x < x0 + fw && x < pic.Width; ++x) opaque += pic.AlphaAt(x, y) > 128;
      EXPECT_GT(opaque, 4) << "frame " << f << " is blank";
    }
  }
  // The module draws nothing it does not list.
  for (const auto& job : jobs_) EXPECT_TRUE(listed.count(job.name)) << job.name;
  EXPECT_EQ(jobs_.size(), listed.size());
}

TEST_F(ArtBouquetPictures, VaseMouthIsOpenInTheFrontFrame) {
  // Stems go into the vase between its back and front frames: above the near rim the
  // front frame must let them show, and the back frame must fill the mouth.
  for (int id : {1, 2, 3, 12, 40, 78}) {
    const fs::path file = root_ / "Images" / "FlowerBouquets" / (VaseName(id) + ".png");
    const karvo::TPicture pic = karvo::DecodePicture(karvo::ReadWholeFile(file.string()));
    const ProfilePt mouth = VaseMouth(id);
    const int x = kVaseW / 2, y = static_cast<int>(mouth.y) - 1;
    EXPECT_LT(pic.AlphaAt(x, y), 40) << VaseName(id) << " front covers its mouth";
    EXPECT_GT(pic.AlphaAt(kVaseW + x, y), 200) << VaseName(id) << " back leaves the mouth empty";
  }
}

TEST_F(ArtBouquetPictures, AccessoriesStayInsideTheirPictureAndAreAllDifferent) {
  // The game scales an accessory picture onto the bouquet: anything cut off at the top or the
  // sides shows as a hard edge there. Only the bottom may be reached, by the sticks of picks
  // that go down into the bouquet. And no two ids may come out the same picture.
  std::map<std::vector<uint8_t>, int> seen;
  for (int id = 1; id <= kAccssCount; ++id) {
    SCOPED_TRACE(AccssName(id));
    const fs::path file = root_ / "Images" / "FlowerBouquets" / (AccssName(id) + ".png");
    const karvo::TPicture pic = karvo::DecodePicture(karvo::ReadWholeFile(file.string()));
    ASSERT_EQ(pic.Width, kAccssSize);
    int edge = 0;
    for (int k = 0; k < kAccssSize; ++k)
      edge = std::max({edge, int(pic.AlphaAt(k, 0)), int(pic.AlphaAt(0, k)), int(pic.AlphaAt(kAccssSize - 1, k))});
    EXPECT_LT(edge, 64) << "drawn up to the edge";
    const auto [it, fresh] = seen.emplace(pic.Rgba, id);
    EXPECT_TRUE(fresh) << "same picture as " << AccssName(it->second);
  }
}

}  // namespace
