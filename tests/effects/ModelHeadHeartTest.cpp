// Head hearts: the pop, the still moment, the rise and fade, the breaking frames of a lost
// heart, and the fixed number of hearts on screen.
#include <gtest/gtest.h>

#include "EffectsTestSupport.h"
#include "effects/ModelHeadHeart.h"

namespace karvo {
namespace {

struct THearts {
  THearts() { Hearts.OmgImgList = &Surface.Images; }
  test::TEffectsSurface Surface;
  TModelHeadHeart Hearts;
};

// What a heart added at (100, 200) shows on each tick with the default tuning: six ticks of
// shrinking from 2.5 to 1, still until the 22nd tick at full size, then 23 rising ticks.
struct TExpected {
  int Tick;
  float Size;
  int Y;
  int Alpha;
};

TEST(ModelHeadHeart, PopsShrinksWaitsThenRisesAndFades) {
  THearts h;
  h.Hearts.Add(false, 100, 200);
  const TExpected table[] = {
      {1, 2.25f, 200, 255}, {5, 1.25f, 200, 255}, {6, 1.f, 200, 255},  // full size on the 6th tick
      {26, 1.f, 200, 255},                                             // the 21st still tick
      {27, 1.f, 199, 245},                                             // the 22nd: it rises
      {28, 1.f, 198, 235},  {48, 1.f, 178, 35},                        // 22 rising ticks
  };
  int row = 0;
  for (int tick = 1; tick <= 60; ++tick) {
    h.Surface.Take();
    h.Hearts.DrawAll();
    const auto quads = h.Surface.Of("ModelHeadHeart");
    if (tick >= 49) {
      EXPECT_TRUE(quads.empty()) << "freed on the 23rd rising tick, at alpha 25; tick " << tick;
      EXPECT_EQ(h.Hearts.ActiveCount(), 0);
      continue;
    }
    ASSERT_EQ(quads.size(), 1u) << tick;
    EXPECT_EQ(quads[0].Frame, 0);
    EXPECT_TRUE(quads[0].Smooth);
    if (row < static_cast<int>(std::size(table)) && table[row].Tick == tick) {
      const TExpected& e = table[row++];
      EXPECT_NEAR(quads[0].Scale, e.Size, 0.001) << tick;
      EXPECT_EQ(h.Hearts.Heart(0).Y, e.Y) << tick;
      EXPECT_EQ(quads[0].Alpha, test::ShownAlpha(e.Alpha)) << tick;
      // Scaled about its middle: the middle stays over (112, Y + 12).
      EXPECT_NEAR(quads[0].CentreX, 112, 0.75) << tick;
    }
  }
  EXPECT_EQ(row, static_cast<int>(std::size(table)));
}

TEST(ModelHeadHeart, ALostHeartBreaksOnceAtFullSizeAndHoldsTheLastPiece) {
  THearts h;
  h.Hearts.Add(true, 100, 200);
  std::string frames;
  for (int tick = 1; tick <= 20; ++tick) {
    h.Surface.Take();
    h.Hearts.DrawAll();
    frames += static_cast<char>('0' + h.Surface.Of("ModelHeadHeart").at(0).Frame);
  }
  // Ticks 1..5 shrinking: the whole heart of the broken set; from tick 6 one piece per tick.
  EXPECT_EQ(frames, "11111123456789999999");
}

TEST(ModelHeadHeart, TwentyHeartsAtOnceAndTheTwentyFirstIsDropped) {
  THearts h;
  for (int i = 0; i < 21; ++i) h.Hearts.Add(i % 2 == 0, 10 * i, 100);
  EXPECT_EQ(h.Hearts.ActiveCount(), 20);
  h.Hearts.DrawAll();
  EXPECT_EQ(h.Surface.Of("ModelHeadHeart").size(), 20u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(h.Hearts.Heart(i).X, 10 * i);
  // Once they have gone, the slots take new hearts again.
  for (int i = 0; i < 60; ++i) h.Hearts.DrawAll();
  EXPECT_EQ(h.Hearts.ActiveCount(), 0);
  h.Hearts.Add(false, 1, 2);
  EXPECT_EQ(h.Hearts.ActiveCount(), 1);
  h.Hearts.Reset();
  EXPECT_EQ(h.Hearts.ActiveCount(), 0);
}

// Tunings that would otherwise leave a heart on screen for ever, holding its slot.
TEST(ModelHeadHeart, EveryTuningLetsTheHeartGo) {
  struct TCase {
    double StartSize, SizeStep;
    int AlphaStep;
  } cases[] = {{0.5, 0.25, 10}, {2.5, 0.0, 10}, {2.5, 0.3, 10}, {2.5, 0.25, 0}};
  for (const TCase& c : cases) {
    THearts h;
    h.Hearts.StartSize = c.StartSize;
    h.Hearts.SizeStep = c.SizeStep;
    h.Hearts.AlphaStep = c.AlphaStep;
    h.Hearts.Add(true, 0, 0);
    for (int i = 0; i < 200; ++i) h.Hearts.DrawAll();
    EXPECT_EQ(h.Hearts.ActiveCount(), 0) << c.StartSize << " " << c.SizeStep << " " << c.AlphaStep;
  }
}

}  // namespace
}  // namespace karvo
