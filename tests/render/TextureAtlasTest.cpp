// Atlas packing: pictures of mixed sizes share a page without leaving most of it empty, since
// on a software rasterizer every row a picture reaches costs memory.
#include "render/TextureAtlas.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace karvo
