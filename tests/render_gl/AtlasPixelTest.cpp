// Pictures sharing atlas pages must draw exactly as pictures with textures of their own: at the
// edges under linear filtering, turned, scaled, mirrored, as tile frames and as rectangles.
#include <gtest/gtest.h>

#include "GlFixture.h"

namespace karvo::test {
namespace {

// A picture whose every texel differs from its neighbours, opaque in the middle and fading to
// transparent at two edges, so any sample that strays past an edge or into a neighbour shows.
TPicture Pattern(int w, int h, int seed) {
  TPicture p;
  p.Width = w;
  p.Height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const auto v = static_cast<uint8_t>((x * 37 + y * 91 + seed * 53) & 0xFF);
      const auto a = static_cast<uint8_t>(x == 0 || y == h - 1 ? 96 : 255);
      p.Rgba.insert(p.Rgba.end(), {v, static_cast<uint8_t>(255 - v), static_cast<uint8_t>(seed * 70), a});
    }
  return p;
}

class AtlasPixelTest : public GlTest {
 protected:
  // The same frame with the pictures in the atlas or not.
  TPicture Draw(bool atlas) {
    list.Clear();
    list.UseAtlas = atlas;
    TImageListItem* a = list.Add("A", Pattern(13, 9, 1));
    TImageListItem* b = list.Add("B", Pattern(24, 8, 2), 3, 1);  // three 8 x 8 frames
    TImageListItem* c = list.Add("C", Pattern(1, 1, 3));
    EXPECT_EQ(list.AtlasPageCount() > 0, atlas);
    EXPECT_EQ(c->Texture != a->Texture, true);  // too small to share: a texture of its own
    screen.BeginFrame();
    screen.Clear(20, 40, 60, 255);
    list.Draw(a, 2, 2, 0);
    screen.SetSmoothFilter(true);
    list.DrawColor(a, 20, 4, 33, 0.5f, 0.5f, 1.7f, 1.3f, 255, 200, 100, 230, 0, 0);
    list.DrawEx(b, 4, 30, 0, 0, 0, 2.5f, 2.5f, 0xFFFFFFFF, true, true, 1, 0);
    list.DrawColor(b, 40, 30, -20, 0.3f, 0.7f, 3, 2, 255, 255, 255, 255, 2, 2);
    list.DrawRect(a, {3, 2, 11, 8}, 30, 48, 10, 0.5f, 0.5f, 1.5f, 1.5f, 255, 255, 255, 255, false, true, 0,
                  0);
    list.DrawColor(c, 52, 4, 0, 0, 0, 6, 6, 255, 255, 255, 255, 0, 0);
    screen.SetSmoothFilter(false);
    list.DrawEx(b, 50, 50, 0, 0, 0, 1, 1, 0xC0FFFFFF, false, true, 0, 0);
    screen.EndFrame();
    return Surface();
  }
};

TEST_F(AtlasPixelTest, AtlasPicturesDrawExactlyAsPicturesOfTheirOwn) {
  const TPicture own = Draw(false);
  const TPicture shared = Draw(true);
  const PictureDifference d = Compare(own, shared);
  EXPECT_EQ(d.Pixels, 0) << "largest difference " << d.MaxChannel;
}

TEST_F(AtlasPixelTest, PicturesOfOnePageBatchTogetherAndReleasedSpaceIsReused) {
  list.UseAtlas = true;
  TImageListItem* a = list.Add("A", Pattern(10, 10, 1));
  TImageListItem* b = list.Add("B", Pattern(10, 10, 2));
  ASSERT_EQ(a->Texture, b->Texture);
  screen.BeginFrame();
  list.Draw(a, 0, 0, 0);
  list.Draw(b, 10, 0, 0);
  list.Draw(a, 20, 0, 0);
  screen.EndFrame();
  EXPECT_EQ(screen.LastFrameStats().DrawCalls, 1);

  // A picture added after another was released takes its place and shows its own texels.
  const int pages = list.AtlasPageCount();
  list.Release("A");
  TImageListItem* c = list.Add("C", Solid(10, 10, 255, 0, 0, 255));
  EXPECT_EQ(list.AtlasPageCount(), pages);
  screen.BeginFrame();
  screen.Clear(0, 0, 0, 255);
  list.Draw(c, 0, 0, 0);
  screen.EndFrame();
  const TPicture s = Surface();
  for (int x : {0, 5, 9}) EXPECT_GT(PixelAt(s, x, 5)[0], 250) << x;

  // The page goes with its last picture.
  list.Release("B");
  list.Release("C");
  EXPECT_EQ(list.AtlasPageCount(), 0);
}

}  // namespace
}  // namespace karvo::test
