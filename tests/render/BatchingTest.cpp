// Batching, skipping and tight quads: fewer draw calls and fewer pixels, the same picture.
#include <gtest/gtest.h>

#include "RecordingDevice.h"

namespace karvo {
namespace {

using test::SolidPicture;
using test::Stage;

TEST(BatchingTest, OneDrawCallPerRunOfEqualState) {
  Stage s;
  TImageListItem* a = s.List.Add("A", SolidPicture(4, 4));
  TImageListItem* b = s.List.Add("B", SolidPicture(4, 4));
  s.List.Draw(a, 0, 0, 0);
  s.List.Draw(a, 5, 0, 0);                                               // same run
  s.List.Draw(b, 10, 0, 0);                                              // texture changes
  s.List.DrawColor(b, 15, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0, 2);   // blend changes
  s.List.DrawColor(b, 20, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0, -1);  // keeps 2: same run
  s.Screen.SetSmoothFilter(true);  // applies from here on, never to the queued quads
  s.List.DrawColor(b, 25, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0, -1);
  s.Screen.SetSmoothFilter(false);
  s.List.Draw(a, 30, 0, 0);
  s.Finish();

  struct Expected {
    TTextureHandle Texture;
    int Blend;
    TTextureFilter Filter;
    size_t Quads;
  };
  const Expected expected[] = {{a->Texture, 0, TTextureFilter::Point, 2},
                               {b->Texture, 0, TTextureFilter::Point, 1},
                               {b->Texture, 2, TTextureFilter::Point, 2},
                               {b->Texture, 2, TTextureFilter::Linear, 1},
                               {a->Texture, 0, TTextureFilter::Point, 1}};
  ASSERT_EQ(s.Device.Batches.size(), std::size(expected));
  float lastX = -1;
  for (size_t i = 0; i < std::size(expected); ++i) {
    const auto& batch = s.Device.Batches[i];
    EXPECT_EQ(batch.Texture, expected[i].Texture) << i;
    EXPECT_EQ(batch.BlendMode, expected[i].Blend) << i;
    EXPECT_EQ(batch.Filter, expected[i].Filter) << i;
    EXPECT_EQ(batch.Vertices.size(), expected[i].Quads * 4) << i;
    for (size_t q = 0; q < batch.Vertices.size(); q += 4) {  // painter's order kept
      EXPECT_GT(batch.Vertices[q].X, lastX);
      lastX = batch.Vertices[q].X;
    }
  }
  EXPECT_EQ(s.Screen.LastFrameStats().DrawCalls, 5);
  EXPECT_EQ(s.Screen.LastFrameStats().QuadsSubmitted, 7);
}

TEST(BatchingTest, ClearAndOneCallPerQuadFlush) {
  Stage s;
  TImageListItem* a = s.List.Add("A", SolidPicture(4, 4));
  s.List.Draw(a, 0, 0, 0);
  s.Screen.Clear(0, 0, 0, 255);  // the quad before the clear is drawn before it
  s.List.Draw(a, 0, 0, 0);
  s.Screen.OneCallPerQuad = true;
  s.List.Draw(a, 0, 0, 0);
  s.List.Draw(a, 0, 0, 0);
  s.Finish();
  // The quad queued before the switch shares the first flushed call; from then on one call each.
  ASSERT_EQ(s.Device.Batches.size(), 3u);
  EXPECT_EQ(s.Device.Batches[0].Vertices.size(), 4u);
  EXPECT_EQ(s.Device.Batches[1].Vertices.size(), 8u);
  EXPECT_EQ(s.Device.Batches[2].Vertices.size(), 4u);
  EXPECT_EQ(s.Device.DrawCallsThisFrame(), 3);
}

TEST(BatchingTest, DiscardedFramesCountTheirQuadsAndDrawNone) {
  Stage s;
  TImageListItem* a = s.List.Add("A", SolidPicture(4, 4));
  s.Screen.DiscardQuads = true;
  s.List.Draw(a, 0, 0, 0);
  s.List.DrawColor(a, 5, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0, 2);
  EXPECT_EQ(s.Screen.BlendMode(), 2) << "the screen's state is what drawing would leave";
  s.Finish();
  EXPECT_TRUE(s.Device.Batches.empty());
  EXPECT_EQ(s.Screen.LastFrameStats().QuadsSubmitted, 2);

  // Someone listening for quads (a quad dump) gets them all, built as usual.
  int heard = 0;
  s.Screen.OnQuadSubmitted = [&heard](const TSubmittedQuad&) { ++heard; };
  s.Screen.BeginFrame();
  s.List.Draw(a, 0, 0, 0);
  s.Finish();
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(s.Device.Batches.size(), 1u);
}

TEST(BatchingTest, QuadsOffTheSurfaceAreSkippedInAnyMode) {
  struct Case {
    int X, Y;
    float Angle;
    bool Skipped;
  };
  const Case
      cases[] = {{-40, 10, 0, true},   {-31, 10, 0, false}, {1030, 10, 0, true},
                 {1020, 10, 0, false}, {10, -40, 0, true},  {10, 775, 0, true},
                 {10, 760, 0, false},  {-35, 10, 45, false}};  // turned about its middle, a corner reaches in
  for (const Case& c : cases) {
    Stage s;
    s.List.DrawColor(s.List.Add("P", SolidPicture(32, 32)), c.X, c.Y, c.Angle, 0.5f, 0.5f, 1, 1, 255, 255,
                     255, 255, 0, 1);
    s.Finish();
    EXPECT_EQ(s.Screen.LastFrameStats().QuadsSkipped, c.Skipped ? 1 : 0) << c.X << "," << c.Y;
  }
}

TEST(BatchingTest, QuadsThatCannotChangeAPixelAreSkipped) {
  struct Case {
    const char* What;
    bool TransparentPicture;
    uint8_t Alpha;
    int Blend;
    bool Skipped;
  };
  const Case cases[] = {
      {"alpha 0, normal", false, 0, 0, true},
      {"alpha 0, alpha-weighted additive", false, 0, 2, true},
      {"alpha 0, mode 8", false, 0, 8, true},
      {"alpha 0, unlisted mode draws as 0", false, 0, 77, true},
      {"alpha 0, additive still adds colour", false, 0, 1, false},
      {"alpha 0, mode 6 clears the destination", false, 0, 6, false},
      {"alpha 0, multiply", false, 0, 5, false},
      {"alpha 1 scales down to 0", false, 1, 0, true},
      {"alpha 2, normal", false, 2, 0, false},
      {"empty frame, normal", true, 255, 0, true},
      {"empty frame, additive", true, 255, 1, false},
  };
  for (const Case& c : cases) {
    Stage s;
    TImageListItem* item =
        s.List.Add("P", SolidPicture(4, 4, c.TransparentPicture ? 0xFFFFFF00 : 0xFFFFFFFF));
    s.List.DrawColor(item, 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, c.Alpha, 0, c.Blend);
    s.Finish();
    EXPECT_EQ(s.Screen.LastFrameStats().QuadsSkipped, c.Skipped ? 1 : 0) << c.What;
    EXPECT_EQ(s.Device.Batches.size(), c.Skipped ? 0u : 1u) << c.What;
    EXPECT_EQ(s.Screen.LastFrameStats().QuadsSubmitted, 1) << c.What;
  }
}

// A 20 x 10 frame whose only visible texels are columns 6..8 of rows 3..4 (second frame of two).
TPicture SpeckPicture() {
  TPicture p = SolidPicture(40, 10, 0x00000000);
  for (int y = 3; y <= 4; ++y)
    for (int x = 26; x <= 28; ++x) p.Rgba[(y * 40 + x) * 4 + 3] = 200;
  return p;
}

// Maps a screen point back to texture coordinates through the quad's corners (a parallelogram).
std::pair<double, double> UvAt(const std::vector<TVertex>& q, double x, double y) {
  const double ax = q[1].X - q[0].X, ay = q[1].Y - q[0].Y, bx = q[3].X - q[0].X, by = q[3].Y - q[0].Y;
  const double det = ax * by - ay * bx;
  const double s = ((x - q[0].X) * by - (y - q[0].Y) * bx) / det;
  const double t = (ax * (y - q[0].Y) - ay * (x - q[0].X)) / det;
  return {q[0].U + s * (q[1].U - q[0].U) + t * (q[3].U - q[0].U),
          q[0].V + s * (q[1].V - q[0].V) + t * (q[3].V - q[0].V)};
}

TEST(BatchingTest, TightQuadKeepsTheTexelMappingOfTheFullQuad) {
  struct Case {
    float Angle, Scale;
    bool Flip, Mirror;
  };
  for (const Case& c : {Case{0, 1, false, false}, Case{30, 1.5f, false, true}, Case{-75, 0.7f, true, false},
                        Case{180, 2, true, true}}) {
    Stage tight, full;
    full.Screen.SkipInvisible = false;
    for (Stage* s : {&tight, &full})
      s->List.DrawEx(s->List.Add("Speck", SpeckPicture(), 2, 1), 300, 200, c.Angle, 0.5f, 0.5f, c.Scale,
                     c.Scale, 0xFFFFFFFF, c.Flip, c.Mirror, 1, 0);
    const auto t = tight.Finish(), f = full.Finish();
    ASSERT_EQ(t.size(), 4u);
    ASSERT_EQ(f.size(), 4u);
    // Same mapping from screen to texture wherever the tight quad lies.
    for (const TVertex& corner : t) {
      const auto [u, v] = UvAt(f, corner.X, corner.Y);
      EXPECT_NEAR(corner.U, u, 1e-4) << c.Angle;
      EXPECT_NEAR(corner.V, v, 1e-4) << c.Angle;
    }
    // It covers the visible texels 26..28 x 3..4 with a texel to spare, and no more.
    float u0 = 1, u1 = 0, v0 = 1, v1 = 0;
    for (const TVertex& corner : t) {
      u0 = std::min(u0, corner.U), u1 = std::max(u1, corner.U);
      v0 = std::min(v0, corner.V), v1 = std::max(v1, corner.V);
    }
    EXPECT_NEAR(u0 * 40, 25, 1e-3);
    EXPECT_NEAR(u1 * 40, 30, 1e-3);
    EXPECT_NEAR(v0 * 10, 2, 1e-3);
    EXPECT_NEAR(v1 * 10, 6, 1e-3);
    EXPECT_LT(tight.Screen.LastFrameStats().PixelsRasterized,
              full.Screen.LastFrameStats().PixelsRasterized / 8);
  }
}

TEST(BatchingTest, TrimLooksOneTexelIntoTheNeighbourFrame) {
  // Frame 0 is empty, but frame 1's first column touches it: linear filtering at frame 0's right
  // edge reads that column, so frame 0 is not invisible and keeps its right edge.
  TPicture p = SolidPicture(20, 10, 0x00000000);
  for (int y = 0; y < 10; ++y) p.Rgba[(y * 20 + 10) * 4 + 3] = 255;
  Stage s;
  s.List.Draw(s.List.Add("Pair", std::move(p), 2, 1), 0, 0, 0);
  const auto v = s.Finish();
  ASSERT_EQ(v.size(), 4u);
  EXPECT_NEAR(v[1].U * 20, 10, 1e-4);
  EXPECT_NEAR(v[0].U * 20, 9, 1e-4);
}

TEST(BatchingTest, GradientQuadsAreNeverTrimmed) {
  Stage s;
  s.List.DrawGradient(s.List.Add("Speck", SpeckPicture(), 2, 1), 0, 0, 0, 0, 0, 1, 1, 0xFFFF0000, 0xFF00FF00,
                      0xFF0000FF, 0xFFFFFFFF, false, false, 1, 0);
  const auto v = s.Finish();
  ASSERT_EQ(v.size(), 4u);
  EXPECT_FLOAT_EQ(v[0].U, 0.5f);
  EXPECT_FLOAT_EQ(v[2].U, 1.0f);
  EXPECT_FLOAT_EQ(s.Screen.LastFrameStats().PixelsRasterized, 20.5f * 10.5f);
}

TEST(BatchingTest, NothingIsDrawnOutsideAFrameOrWithoutADevice) {
  TOmegaScreen screen;
  TOmegaImageList list;
  list.OmegaScreen = &screen;
  TImageListItem* item = list.AddBySize("P", 4, 4);
  screen.BeginFrame();
  list.Draw(item, 0, 0, 0);  // not ready: dropped, no crash
  screen.EndFrame();
  test::RecordingDevice device;
  screen.SetDevice(&device);
  list.Draw(item, 0, 0, 0);  // between frames: dropped
  EXPECT_EQ(screen.Stats().QuadsSubmitted, 0);
  EXPECT_TRUE(device.Batches.empty());
}

}  // namespace
}  // namespace karvo
