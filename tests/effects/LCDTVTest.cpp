// The wall television: drawn on its own depth line when bought, changing pictures with a
// cross-fade every DisplayInterval, never showing a shop picture or the same picture twice.
#include <gtest/gtest.h>

#include "EffectsTestSupport.h"
#include "common/Random.h"
#include "effects/LCDTV.h"

namespace karvo {
namespace {

// Hangs a television at a fixed place and plays floor frames against it, each frame being a pass
// over 1031 depth lines of which one draws the set and moves its clock. Tests call Reset first,
// which puts a picture in slot 1 and leaves slot 2 empty, then run frames and read the slots or
// the recorded quads. At each change the two slots swap roles, one fading in while the other fades
// out.
struct TWall {
  TWall() {
    Tv.OmgImgList = &Surface.Images;
    Tv.Left = 395;
    Tv.Top = 0;
    Tv.FootStepYAdj = 74;
  }
  // One floor frame: the whole depth pass.
  void Frame() {
    for (int y = -130; y <= 900; ++y) Tv.DrawAtLine(y);
  }
  test::TEffectsSurface Surface;
  TLCDTV Tv;
};

TEST(LCDTV, NotBoughtDrawsNothingAndDoesNotCount) {
  TWall w;
  w.Tv.Reset();
  // Level 0 means not bought. The other tests leave the level at its default, at which the set
  // draws.
  w.Tv.UpgradeLevel = 0;
  for (int i = 0; i < 50; ++i) w.Frame();
  EXPECT_TRUE(w.Surface.Quads.empty());
  EXPECT_EQ(w.Tv.DisplayTimer(), 0);
}

TEST(LCDTV, DrawsOnlyOnItsDepthLine) {
  TWall w;
  w.Tv.Reset();
  for (int y = -130; y <= 900; ++y) {
    w.Surface.Take();
    w.Tv.DrawAtLine(y);
    const auto tv = w.Surface.Of("LCDTV");
    // With Top at 0 the depth line is FootStepYAdj itself, 74.
    if (y != 74) {
      EXPECT_TRUE(w.Surface.Quads.empty()) << y;
      continue;
    }
    ASSERT_EQ(tv.size(), 1u);
    EXPECT_EQ(tv[0].Pos().X, 395);
    EXPECT_EQ(tv[0].Pos().Y, 0);
    EXPECT_EQ(tv[0].Frame, 0);
    const auto display = w.Surface.Of("LCDTVDisplay");
    ASSERT_EQ(display.size(), 1u) << "one picture after the reset, the empty slot draws nothing";
    // The picture sits 10 pixels in from the set's left and top: 395 + 10 and 0 + 10.
    EXPECT_EQ(display[0].Pos().X, 405);
    EXPECT_EQ(display[0].Pos().Y, 10);
    // Pictures count from 1 and frames from 0; a Display of 0 marks an empty slot.
    EXPECT_EQ(display[0].Frame, w.Tv.Slot(1).Display - 1);
    EXPECT_EQ(display[0].Alpha, test::ShownAlpha(255));
  }
  // The pass makes 1031 calls but only the one on the depth line adds its 30 ms, so the clock does
  // not depend on how many lines are walked.
  EXPECT_EQ(w.Tv.DisplayTimer(), 30) << "counted once per frame";
}

TEST(LCDTV, ChangesPictureEveryIntervalWithACrossFade) {
  RandomSeed(11);
  TWall w;
  w.Tv.DisplayInterval = 3000;  // 100 ticks
  w.Tv.Reset();
  const int first = w.Tv.Slot(1).Display;
  for (int i = 0; i < 99; ++i) w.Frame();
  EXPECT_EQ(w.Tv.CurrentSlot(), 1);
  EXPECT_EQ(w.Tv.Slot(1).Display, first);
  w.Frame();  // the 100th tick changes
  ASSERT_EQ(w.Tv.CurrentSlot(), 2);
  const int second = w.Tv.Slot(2).Display;
  EXPECT_NE(second, first);
  // The fade takes its first step of 8 on the very tick of the change.
  EXPECT_EQ(w.Tv.Slot(1).Alpha, 255 - 8);
  EXPECT_EQ(w.Tv.Slot(2).Alpha, 8);
  // Both pictures show while they cross, the old one in the first slot drawn first.
  w.Surface.Take();
  w.Frame();
  const auto display = w.Surface.Of("LCDTVDisplay");
  ASSERT_EQ(display.size(), 2u);
  EXPECT_EQ(display[0].Frame, first - 1);
  EXPECT_EQ(display[0].Alpha, test::ShownAlpha(255 - 16));
  EXPECT_EQ(display[1].Frame, second - 1);
  EXPECT_EQ(display[1].Alpha, test::ShownAlpha(16));
  // A fade of 255 in steps of 8 needs 32 ticks, the last one cut short, so after 40 more both
  // alphas must rest at exactly 0 and 255.
  for (int i = 0; i < 40; ++i) w.Frame();
  EXPECT_EQ(w.Tv.Slot(1).Alpha, 0);
  EXPECT_EQ(w.Tv.Slot(2).Alpha, 255);
  w.Surface.Take();
  w.Frame();
  EXPECT_EQ(w.Surface.Of("LCDTVDisplay").size(), 1u) << "a faded-out picture is not drawn";
}

// Over many changes, for the normal range and ranges too small for the retries to be sure.
TEST(LCDTV, NeverShowsAShopPictureOrTheSamePictureTwice) {
  // Pictures 6 up to the maximum may show. A maximum of 7 leaves just two to alternate, while 6
  // and 3 leave only picture 6, so the checks for differing pictures start at 7.
  for (int maxIdx : {15, 8, 7, 6, 3}) {
    RandomSeed(static_cast<uint64_t>(maxIdx));
    TWall w;
    w.Tv.MaxDisplayKindIdx = static_cast<uint8_t>(maxIdx);
    // 300 ms is 10 ticks, giving 300 changes in 3000 ticks. That is shorter than the 32-tick fade,
    // so pictures also change in mid-fade.
    w.Tv.DisplayInterval = 300;
    w.Tv.Reset();
    int changes = 0, previous = w.Tv.Slot(1).Display;
    for (int tick = 0; tick < 3000; ++tick) {
      w.Surface.Take();
      w.Frame();
      for (const auto& q : w.Surface.Of("LCDTVDisplay")) EXPECT_GE(q.Frame, 5) << "max " << maxIdx;
      const int a = w.Tv.Slot(1).Display, b = w.Tv.Slot(2).Display;
      for (int d : {a, b}) EXPECT_TRUE(d == 0 || (d >= 6 && d <= std::max(maxIdx, 6))) << d;
      if (maxIdx >= 7) {
        EXPECT_TRUE(a != b || a == 0);
      }
      const int shown = w.Tv.Slot(w.Tv.CurrentSlot()).Display;
      if (shown != previous) ++changes;
      previous = shown;
    }
    if (maxIdx >= 7) {
      EXPECT_EQ(changes, 300) << "every change brings a new picture, max " << maxIdx;
    }
  }
}

TEST(LCDTV, ResetAsksForAFreshSeedAndRestartsTheWait) {
  TWall w;
  int asked = 0;
  w.Tv.OnReseedRandom = [&] { ++asked; };
  w.Tv.Reset();
  for (int i = 0; i < 500; ++i) w.Frame();
  w.Tv.Reset();
  // One call for each Reset; the 500 frames between them add none.
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(w.Tv.DisplayTimer(), 0);
  EXPECT_EQ(w.Tv.CurrentSlot(), 1);
  EXPECT_EQ(w.Tv.Slot(1).Alpha, 255);
  EXPECT_EQ(w.Tv.Slot(2).Display, 0);
  EXPECT_EQ(w.Tv.Slot(2).Alpha, 0);
}

}  // namespace
}  // namespace karvo
