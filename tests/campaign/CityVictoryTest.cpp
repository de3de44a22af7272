#include "campaign/CityVictory.h"

#include <gtest/gtest.h>

#include <vector>

#include "RecordingSurface.h"

namespace karvo {
namespace {

using test::TRecordingSurface;

// Eight seconds of 30 ms frames: the banner ends on the 267th, once.
TEST(CityWinText, EndsAfterItsTimeAndSaysSoOnce) {
  TRecordingSurface surface;
  surface.Images.AddBySize("CityWinText", 760, 540, 1, 6);
  TCityWinText banner(surface.Images, surface.Screen);
  banner.BindPictures();
  int ends = 0, endedAt = 0, frame = 0;
  banner.OnAppearanceEnds = [&] {
    ++ends;
    endedAt = frame;
  };
  banner.Start(2);
  while (frame < 400) {
    ++frame;
    banner.Draw(30);
  }
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(endedAt, 267);
  EXPECT_FALSE(banner.Active());

  // Started again it runs its whole time again; reset, it stops without a word.
  banner.Start(2);
  for (int i = 0; i < 100; ++i) banner.Draw(30);
  banner.Reset();
  for (int i = 0; i < 400; ++i) banner.Draw(30);
  EXPECT_EQ(ends, 1);
}

// The city's row of the banner, revealed 9 pixels a frame from the row's offset; the shine
// starts once the whole row shows.
TEST(CityWinText, RevealsTheCitysRowFromItsOffset) {
  struct Case {
    int City, Rows, Row, Offset;
  };
  for (const Case& c : std::vector<Case>{{1, 6, 0, 17}, {3, 6, 2, 33}, {6, 6, 5, 0}, {4, 1, 0, 28}}) {
    TRecordingSurface surface;
    surface.Images.AddBySize("CityWinText", 760, 90 * c.Rows, 1, c.Rows);
    surface.Images.AddBySize("CityWinTextShine", 60, 80);
    TCityWinText banner(surface.Images, surface.Screen);
    banner.BindPictures();
    banner.Start(c.City);
    banner.Draw(30);
    const auto all = surface.Of("CityWinText");
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all[0].Source, (TRect{0, 90 * c.Row, 9, 90 * (c.Row + 1)})) << c.City;
    EXPECT_NEAR(all[0].X, 90 + c.Offset - 0.5f, 0.5f) << c.City;
    EXPECT_EQ(all[0].BlendMode, 0);
    // The glowing edge: 41 one-pixel columns just past the revealed part, fading.
    ASSERT_EQ(all.size(), 42u) << c.City;
    EXPECT_EQ(all[1].Source, (TRect{9, 90 * c.Row, 10, 90 * (c.Row + 1)}));
    EXPECT_EQ(all[1].BlendMode, 2);
    EXPECT_GT(all[1].Alpha, all[41].Alpha);

    EXPECT_FALSE(banner.ShineSweeping());
    for (int i = 1; i < 85; ++i) banner.Draw(30);  // 760 / 9: whole on the 85th frame
    EXPECT_EQ(banner.RevealedWidth(), 760);
    EXPECT_TRUE(banner.ShineSweeping());
    surface.Quads.clear();
    banner.Draw(30);
    EXPECT_EQ(surface.Of("CityWinText").size(), 1u);  // no edge once whole
    ASSERT_EQ(surface.Of("CityWinTextShine").size(), 1u);
    EXPECT_EQ(surface.Of("CityWinTextShine")[0].BlendMode, 2);
  }
}

TEST(CityVictoryPortrait, FadesInOverAScreenAlreadyFullOfFlowers) {
  TRecordingSurface surface;
  surface.Images.AddBySize("CityVictorySmallFlowers", 120, 40, 3, 1);
  surface.Images.AddBySize("CityVictoryPortrait", 580, 580);
  surface.Images.AddBySize("CityVictoryEyes", 211, 231, 1, 3);
  surface.Images.AddBySize("CityVictoryText", 820, 480, 1, 6);
  TCityVictoryPortrait portrait(surface.Images, surface.Screen);
  portrait.Start(4);
  EXPECT_EQ(portrait.City(), 4);
  EXPECT_GT(portrait.RainCount(), 15);  // 300 steps at one flower in eight
  EXPECT_EQ(portrait.AlphaRatio(), 0);

  bool eyes = false;
  for (int i = 0; i < 130; ++i) {
    surface.Quads.clear();
    portrait.Draw();
    ASSERT_GE(portrait.TextScale(), 1.0);
    ASSERT_LE(portrait.TextScale(), 1.016);
    eyes = eyes || !surface.Of("CityVictoryEyes").empty();
  }
  EXPECT_TRUE(eyes);  // she blinks within a loop of her eyes
  EXPECT_DOUBLE_EQ(portrait.AlphaRatio(), 1.0);
  const auto* face = surface.Last("CityVictoryPortrait");
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->Pos(), (TPoint{274, 35}));
  EXPECT_EQ(face->Alpha, test::ShownAlpha(255));
  ASSERT_NE(surface.Last("CityVictoryText"), nullptr);
  EXPECT_EQ(surface.Last("CityVictoryText")->Frame, 3);
  EXPECT_FALSE(surface.Of("CityVictorySmallFlowers").empty());
}

}  // namespace
}  // namespace karvo
