// What the image list hands to the device: frames, geometry, flips, colours and state.
#include <gtest/gtest.h>

#include <cmath>

#include "RecordingDevice.h"

namespace karvo {
namespace {

using test::SolidPicture;
using test::Stage;

// One expected vertex: its screen position and the texture coordinates that go with it.
struct Corner {
  float X, Y, U, V;
};
struct Point {
  float X, Y;
};

// Expects exactly one quad, its corners running clockwise from the top left. The ASSERT leaves
// only this helper, not the calling test, and keeps the loop from reading past a short vector.
void ExpectCorners(const std::vector<TVertex>& v, const Corner (&expected)[4], float tolerance = 1e-4f) {
  ASSERT_EQ(v.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(v[i].X, expected[i].X, tolerance) << "corner " << i;
    EXPECT_NEAR(v[i].Y, expected[i].Y, tolerance) << "corner " << i;
    EXPECT_NEAR(v[i].U, expected[i].U, tolerance) << "corner " << i;
    EXPECT_NEAR(v[i].V, expected[i].V, tolerance) << "corner " << i;
  }
}

TEST(ImageListFrameTest, TilesAreCutByIntegerDivision) {
  Stage s;
  const TImageListItem* button = s.List.Add("PlayButton", SolidPicture(300, 150), 1, 3);
  EXPECT_EQ(button->TileWidth, 300);
  EXPECT_EQ(button->TileHeight, 50);
  EXPECT_EQ(button->FrameCount(), 3);
  // 250 / 3 is 83 in integers, so the last pixel column belongs to no tile.
  const TImageListItem* strip = s.List.Add("Strip", SolidPicture(250, 100), 3, 1);
  EXPECT_EQ(strip->TileWidth, 83);
  EXPECT_EQ(strip->Columns, 3);
  // More tiles than pixels: the side stays one tile.
  const TImageListItem* thin = s.List.AddBySize("Thin", 2, 10, 5, 1);
  // 2 / 5 would make tiles zero pixels wide, so the split is given up on that side and Columns
  // becomes 1 instead of the 5 asked for.
  EXPECT_EQ(thin->TileWidth, 2);
  EXPECT_EQ(thin->Columns, 1);
}

// Frames run row by row: with 3 columns, frame 4 is column 4 % 3 = 1 in row 4 / 3 = 1, so U starts
// at 1/3 and V at 1/2. Numbers past the end, here 6 and 1000, show the last frame, 5.
TEST(ImageListFrameTest, FrameSelectsTileTextureRectangle) {
  struct Case {
    int Frame;
    float U0, V0, U1, V1;
  };
  // A 3 x 2 grid of 40 x 30 tiles on a 120 x 60 picture.
  const Case cases[] = {
      {0, 0, 0, 1 / 3.f, 0.5f},    {1, 1 / 3.f, 0, 2 / 3.f, 0.5f}, {4, 1 / 3.f, 0.5f, 2 / 3.f, 1},
      {5, 2 / 3.f, 0.5f, 1, 1},    {6, 2 / 3.f, 0.5f, 1, 1},       {1000, 2 / 3.f, 0.5f, 1, 1},
      {kWholePicture, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    // A new stage for each case, so Finish returns the vertices of this one draw.
    Stage s;
    TImageListItem* item = s.List.Add("Grid", SolidPicture(120, 60), 3, 2);
    s.List.Draw(item, 10, 20, c.Frame);
    // The quad is a tile whatever the frame; the half-pixel shift moves its left and top edges.
    ExpectCorners(
        s.Finish(),
        {{9.5f, 19.5f, c.U0, c.V0}, {50, 19.5f, c.U1, c.V0}, {50, 50, c.U1, c.V1}, {9.5f, 50, c.U0, c.V1}});
  }
}

TEST(ImageListFrameTest, NoFrameDrawsNothingAndKeepsState) {
  Stage s;
  TImageListItem* item = s.List.Add("Pic", SolidPicture(8, 8));
  // Differs from the modes 5 and 7 passed below, so a skipped draw that still set its blend mode
  // would be noticed.
  s.Screen.SetBlendMode(2);
  s.List.DrawColor(item, 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, kNoFrame, 5);
  s.List.DrawEx(item, 0, 0, 0, 0, 0, 1, 1, 0xFFFFFFFF, false, false, kNoFrame, 7);
  s.List.Draw(item, 0, 0, -2);
  s.List.Draw(nullptr, 0, 0, 0);
  s.List.DrawByName("NotLoaded", 0, 0, 0);
  EXPECT_EQ(s.Screen.BlendMode(), 2);
  EXPECT_EQ(s.Screen.Stats().QuadsSubmitted, 0);
  EXPECT_TRUE(s.Finish().empty());
}

// The centre is a fraction of the frame: 0.5, 0.5 of 20 x 10 at (100, 50) is (110, 55). In the
// quarter turn the top-left offset (-10.5, -5.5) becomes (5.5, -10.5), since y grows downward,
// which gives (115.5, 44.5). The half-pixel shift comes before the scaling, so scale 2 about the
// corner takes the left edge from 99.5 to 99.
TEST(ImageListGeometryTest, RotationAndScaleAboutRelativeCentre) {
  struct Case {
    const char* What;
    float Angle, CenterX, CenterY, ScaleX, ScaleY;
    Point Expected[4];
  };
  // A 20 x 10 frame at (100, 50): corners (99.5, 49.5) (120, 49.5) (120, 60) (99.5, 60).
  const Case cases[] = {
      {"scale 0 is 1", 0, 0.5f, 0.5f, 0, 0, {{99.5f, 49.5f}, {120, 49.5f}, {120, 60}, {99.5f, 60}}},
      // Quarter turn clockwise about the middle (110, 55): top-left goes to the top-right side.
      {"angle 90", 90, 0.5f, 0.5f, 1, 1, {{115.5f, 44.5f}, {115.5f, 65}, {105, 65}, {105, 44.5f}}},
      {"scale 2 about the corner", 0, 0, 0, 2, 2, {{99, 49}, {140, 49}, {140, 70}, {99, 70}}},
      {"scale x only about the middle",
       0,
       0.5f,
       0.5f,
       2,
       1,
       {{89, 49.5f}, {130, 49.5f}, {130, 60}, {89, 60}}},
      {"angle 180 about the corner", 180, 0, 0, 1, 1, {{100.5f, 50.5f}, {80, 50.5f}, {80, 40}, {100.5f, 40}}},
  };
  for (const Case& c : cases) {
    Stage s;
    s.List.DrawColor(s.List.AddBySize("Pic", 20, 10), 100, 50, c.Angle, c.CenterX, c.CenterY, c.ScaleX,
                     c.ScaleY, 255, 255, 255, 255, 0, 0);
    const auto v = s.Finish();
    ASSERT_EQ(v.size(), 4u) << c.What;
    for (int i = 0; i < 4; ++i) {
      // Sine and cosine of a float angle miss 0 and 1 by a little, so the corners are compared
      // with a tolerance.
      EXPECT_NEAR(v[i].X, c.Expected[i].X, 1e-3f) << c.What << " corner " << i;
      EXPECT_NEAR(v[i].Y, c.Expected[i].Y, 1e-3f) << c.What << " corner " << i;
    }
  }
}

// Only texture coordinates are compared; the zeros for X and Y are fillers. A vertical flip
// exchanges V between top and bottom, a horizontal mirror exchanges U between left and right, and
// both together exchange opposite corners.
TEST(ImageListGeometryTest, FlipsExchangeCornerTexels) {
  struct Case {
    bool FlipVert, MirrorHorz;
    Corner Expected[4];  // U, V per corner (top-left, top-right, bottom-right, bottom-left)
  };
  const Case cases[] = {
      {false, false, {{0, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 1, 1}, {0, 0, 0, 1}}},
      {false, true, {{0, 0, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 1}}},
      {true, false, {{0, 0, 0, 1}, {0, 0, 1, 1}, {0, 0, 1, 0}, {0, 0, 0, 0}}},
      {true, true, {{0, 0, 1, 1}, {0, 0, 0, 1}, {0, 0, 0, 0}, {0, 0, 1, 0}}},
  };
  for (const Case& c : cases) {
    Stage s;
    s.List.DrawEx(s.List.Add("Pic", SolidPicture(16, 16)), 0, 0, 0, 0, 0, 1, 1, 0xFFFFFFFF, c.FlipVert,
                  c.MirrorHorz, 0, 0);
    const auto v = s.Finish();
    ASSERT_EQ(v.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_FLOAT_EQ(v[i].U, c.Expected[i].U) << c.FlipVert << c.MirrorHorz << " corner " << i;
      EXPECT_FLOAT_EQ(v[i].V, c.Expected[i].V) << c.FlipVert << c.MirrorHorz << " corner " << i;
    }
  }
}

TEST(ImageListGeometryTest, DrawRectUsesTheSourceRectangle) {
  Stage s;
  TImageListItem* bar = s.List.Add("Bar", SolidPicture(100, 20));
  // The rectangle is left, top, right, bottom in pixels. On a 100 x 20 picture it gives U from 10
  // / 100 to 60 / 100, V from 5 / 20 to 15 / 20, and a quad of 50 x 10.
  s.List.DrawRect(bar, {10, 5, 60, 15}, 200, 300, 0, 0, 0, 1, 1, 255, 255, 255, 255, false, false, 0, 0);
  // Left equals right, so the rectangle is empty and must add no quad; otherwise ExpectCorners
  // would get eight vertices.
  s.List.DrawRect(bar, {10, 5, 10, 15}, 200, 300, 0, 0, 0, 1, 1, 255, 255, 255, 255, false, false, 0, 0);
  ExpectCorners(s.Finish(), {{199.5f, 299.5f, 0.1f, 0.25f},
                             {250, 299.5f, 0.6f, 0.25f},
                             {250, 310, 0.6f, 0.75f},
                             {199.5f, 310, 0.1f, 0.75f}});
}

TEST(ScreenTest, ColoursAreScaledByTheGlobalColour) {
  Stage s;
  TImageListItem* item = s.List.AddBySize("Pic", 4, 4);
  s.List.Draw(item, 0, 0, 0);  // opaque white reaches the device as 254
  // Changed after the first draw but before Finish. The first quad must still show 254, so colours
  // are scaled when a quad is drawn and not when it reaches the device.
  s.Screen.Red = 128;
  s.Screen.Alpha = 0;
  // Each colour holds alpha, red, green and blue from the high byte down. They are given as
  // top-left, top-right, bottom-left, bottom-right, while the vertices run round the quad, so the
  // last two change places.
  s.List.DrawGradient(item, 0, 0, 0, 0, 0, 1, 1, 0x80FF0000, 0xFF00FF00, 0x400000FF, 0x01010101, false, false,
                      0, 1);
  const auto v = s.Finish();
  ASSERT_EQ(v.size(), 8u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(v[i].R, 254);
    EXPECT_EQ(v[i].A, 254);
  }
  // Corners top-left, top-right, bottom-right, bottom-left: the gradient's bottom-right is its 4th colour.
  EXPECT_EQ(v[4].R, 255 * 128 / 256);
  // The global alpha of 0 overrides the corner's own 128: 128 x 0 / 256 = 0.
  EXPECT_EQ(v[4].A, 0);
  EXPECT_EQ(v[5].G, 254);
  EXPECT_EQ(v[6].R, 1 * 128 / 256);
  EXPECT_EQ(v[6].G, 0);
  EXPECT_EQ(v[7].B, 254);
}

TEST(ScreenTest, GlobalTransformAppliesAfterTheSprite) {
  Stage s;
  // Added last, after scale and rotation. Added earlier, the 171 would be doubled and turned along
  // with the corner.
  s.Screen.OffsetX = 171;
  s.Screen.ScaleX = s.Screen.ScaleY = 2;
  s.Screen.Rotation = 90;
  s.Screen.CenterX = 10;
  s.Screen.CenterY = 20;
  s.List.Draw(s.List.AddBySize("Pic", 4, 4), 10, 20, 0);
  const auto v = s.Finish();
  ASSERT_EQ(v.size(), 4u);
  // Top-left (9.5, 19.5): (-0.5, -0.5) from the centre, scaled to (-1, -1), turned to (1, -1), then offset.
  EXPECT_NEAR(v[0].X, 171 + 10 + 1, 1e-4);
  EXPECT_NEAR(v[0].Y, 20 - 1, 1e-4);
  // Top-right (14, 19.5): (4, -0.5) -> (8, -1) -> (1, 8).
  EXPECT_NEAR(v[1].X, 171 + 10 + 1, 1e-4);
  EXPECT_NEAR(v[1].Y, 20 + 8, 1e-4);
}

// The table pairs source and destination factors by mode number. At source alpha 0, modes 0 and 2
// weigh the source by 0 and the destination by 1, and mode 8 keeps the destination at 1 - 0. Mode
// 6 multiplies it by 0 and so blackens it, while the modes that use source colour depend on that
// colour whatever the alpha.
TEST(ScreenTest, BlendModeTable) {
  using F = TBlendFactor;
  const TBlendFactors expected[kBlendModeCount] = {
      {F::SrcAlpha, F::OneMinusSrcAlpha},
      {F::One, F::One},
      {F::SrcAlpha, F::One},
      {F::SrcColor, F::OneMinusSrcColor},
      {F::SrcColor, F::One},
      {F::Zero, F::SrcColor},
      {F::Zero, F::SrcAlpha},
      {F::Zero, F::OneMinusSrcColor},
      {F::Zero, F::OneMinusSrcAlpha},
      {F::OneMinusDstColor, F::One},
      {F::SrcColor, F::SrcColor},
      {F::DstColor, F::DstColor},
      {F::OneMinusSrcColor, F::OneMinusSrcColor},
      {F::OneMinusDstColor, F::OneMinusDstColor},
  };
  for (int mode = 0; mode < kBlendModeCount; ++mode) EXPECT_EQ(BlendFactorsOf(mode), expected[mode]) << mode;
  // Numbers outside the table get the factors of mode 0; 14 is the first one past its end.
  for (int mode : {14, 99, -2, -999}) EXPECT_EQ(BlendFactorsOf(mode), expected[0]) << mode;
  // Only these keep the destination for a transparent source of any colour.
  for (int mode = 0; mode < kBlendModeCount; ++mode)
    EXPECT_EQ(BlendModeIgnoresTransparent(mode), mode == 0 || mode == 2 || mode == 8) << mode;

  Stage s;
  s.Screen.SetBlendMode(4);
  // -1 keeps the current mode, unlike 42, which is out of range and selects mode 0.
  s.Screen.SetBlendMode(-1);
  EXPECT_EQ(s.Screen.BlendMode(), 4);
  s.Screen.SetBlendMode(42);
  EXPECT_EQ(s.Screen.BlendMode(), 0);
}

// The smooth helpers switch filtering on for one quad and back off, so the plain draws before and
// after stay on point sampling. Quads with different filters cannot share a batch. The two smooth
// ones in the middle are both linear, and the second asks for blend mode 2, so four draws end in
// four batches.
TEST(ScreenTest, SmoothHelpersFilterOnlyTheirOwnQuad) {
  Stage s;
  s.List.AddBySize("Pic", 4, 4);
  s.List.DrawByName("Pic", 0, 0, 0);
  s.List.DrawImageSmooth("Pic", 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
  s.List.DrawImageSmoothBlend("Pic", 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0, 2);
  s.List.DrawByName("Pic", 0, 0, 0);
  s.Finish();
  ASSERT_EQ(s.Device.Batches.size(), 4u);
  EXPECT_EQ(s.Device.Batches[0].Filter, TTextureFilter::Point);
  EXPECT_EQ(s.Device.Batches[1].Filter, TTextureFilter::Linear);
  EXPECT_EQ(s.Device.Batches[2].Filter, TTextureFilter::Linear);
  EXPECT_EQ(s.Device.Batches[2].BlendMode, 2);
  EXPECT_EQ(s.Device.Batches[3].Filter, TTextureFilter::Point);
  // The filter must also be off on the screen itself, not just in the last batch.
  EXPECT_FALSE(s.Screen.SmoothFilter());
}

}  // namespace
}  // namespace karvo
