// Atlas packing: pictures of mixed sizes share a page without leaving most of it empty, since
// on a software rasterizer every row a picture reaches costs memory.
#include "render/TextureAtlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "render/NullGraphicsDevice.h"

namespace karvo {
namespace {

// Pages are written but nothing is drawn.
class UpdatableDevice final : public NullGraphicsDevice {
 public:
  bool UpdateTexture(TTextureHandle, int, int, int, int, std::span<const uint8_t>) override { return true; }
};

TEST(TextureAtlas, MixedHeightsPackIntoFewRowsAndReleasedSpaceIsReused) {
  UpdatableDevice device;
  TTextureAtlas atlas;
  // Sprites as the game loads them: sorted by name, so tall and short ones alternate.
  struct Size {
    int W, H;
  };
  const Size sizes[] = {{70, 175}, {30, 30}, {146, 40}, {98, 98}, {12, 12}, {200, 60}, {48, 120}};
  int64_t area = 0;
  std::vector<TAtlasSlot> slots;
  for (int i = 0; i < 700; ++i) {
    const Size s = sizes[i % std::size(sizes)];
    const std::vector<uint8_t> rgba(static_cast<size_t>(s.W) * s.H * 4, 0xFF);
    TAtlasSlot slot;
    ASSERT_TRUE(atlas.Place(device, s.W, s.H, rgba, slot)) << i;
    area += static_cast<int64_t>(s.W + 2) * (s.H + 2);
    slots.push_back(slot);
  }
  EXPECT_EQ(atlas.PageCount(), 1);
  const double leastRows = static_cast<double>(area) / atlas.PageSize;
  EXPECT_LT(atlas.UsedRows(), 1.2 * leastRows) << "rows used for " << leastRows << " rows of pictures";

  // A picture placed after others were released goes into their space, not onto new rows.
  const int64_t rows = atlas.UsedRows();
  for (size_t i = 0; i < slots.size(); i += 7) atlas.Release(device, slots[i]);
  const std::vector<uint8_t> rgba(70 * 175 * 4, 0xFF);
  for (size_t i = 0; i < slots.size(); i += 7) {
    TAtlasSlot slot;
    ASSERT_TRUE(atlas.Place(device, 70, 175, rgba, slot));
  }
  EXPECT_EQ(atlas.UsedRows(), rows);
}

std::vector<uint8_t> Texels(int w, int h) { return std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 0xFF); }

// Levels load and release groups of different sizes over and over: the space comes back.
TEST(TextureAtlas, ReleasedSpaceServesSmallerPicturesAndTheTopGoesBackToTheSkyline) {
  UpdatableDevice device;
  TTextureAtlas atlas;
  // Two full rows of cells 400 square (ten to a row; the last 96 columns hold nothing of them).
  std::vector<TAtlasSlot> cells(20);
  for (TAtlasSlot& c : cells) ASSERT_TRUE(atlas.Place(device, 398, 398, Texels(398, 398), c));
  const int64_t rows = atlas.UsedRows();
  ASSERT_EQ(rows, 800);
  // A cell of the bottom row, released, holds four pictures half its size.
  const TAtlasSlot bottom = *std::min_element(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
    return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
  });
  atlas.Release(device, bottom);
  for (int i = 0; i < 4; ++i) {
    TAtlasSlot small;
    ASSERT_TRUE(atlas.Place(device, 198, 198, Texels(198, 198), small)) << i;
  }
  EXPECT_EQ(atlas.UsedRows(), rows) << "the four went into the released cell";

  // A released picture with nothing above it lowers the page's top again.
  TAtlasSlot tall;
  ASSERT_TRUE(atlas.Place(device, 198, 898, Texels(198, 898), tall));
  EXPECT_EQ(atlas.UsedRows(), rows + 900);
  atlas.Release(device, tall);
  EXPECT_EQ(atlas.UsedRows(), rows);
}

// A page opened beside a full one is half as wide and high: memory is taken as a page is made.
TEST(TextureAtlas, APageBesideAFullOneIsSmaller) {
  UpdatableDevice device;
  TTextureAtlas atlas;
  std::vector<TAtlasSlot> slots;
  TAtlasSlot slot;
  while (atlas.PageCount() < 2) {
    ASSERT_TRUE(atlas.Place(device, 998, 190, Texels(998, 190), slot));
    ASSERT_LT(slots.size(), 200u);
    slots.push_back(slot);
  }
  EXPECT_EQ(slots.front().PageWidth, atlas.PageSize);
  EXPECT_EQ(slot.PageWidth, atlas.PageSize / 2);
  EXPECT_EQ(slot.PageHeight, atlas.PageSize / 2);
  // A picture wider than the smaller page goes elsewhere (a texture of its own).
  EXPECT_FALSE(atlas.Place(device, 2100, 90, Texels(2100, 90), slot));
}

}  // namespace
}  // namespace karvo
