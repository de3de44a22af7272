/*
 * Checks how the level's progress bar counts money in and draws it: the shown amount catches up
 * with the real one over successive Draw calls, while the fill and the label follow the two goals.
 */
#include "hud/LevelProgressBar.h"

#include <gtest/gtest.h>

#include "../rules/LevelDayTestSupport.h"

namespace karvo {
namespace {

class ProgressBar : public ::testing::Test {
 protected:
  void SetUp() override {
    bar_.SetGoals(200, 300);
    bar_.Reset();
  }
  // Frames until the shown amount has caught up.
  void CountIn() {
    // The cap turns an amount that never catches up into a failed check instead of an endless
    // loop.
    for (int frames = 0; bar_.ShownMoney() != bar_.Money() && frames < 10000; ++frames) bar_.Draw();
  }
  TLevelProgressBar bar_;
};

TEST_F(ProgressBar, FillsTheBarByTheNormalGoalAndNoFurther) {
  test::TRecordingSurface s;
  s.Images.AddBySize("LevelProgressBar", 143, 22);
  bar_.OmgImgList = &s.Images;
  struct TCase {
    int Money, Width;
  };
  int total = 0;
  for (TCase c : {TCase{0, 0}, TCase{100, 72}, TCase{200, 143}, TCase{290, 143}}) {
    // AddMoney takes an increase, so the difference to the previous total goes in: 0, 100, 100,
    // then 90.
    bar_.AddMoney(c.Money - total, false);
    total = c.Money;
    CountIn();
    s.Quads.clear();
    bar_.Draw();
    // 100 of 200 fills 71.5 of the 143 pixels, rounded to 72; 290 is past the goal and stays at
    // 143.
    EXPECT_EQ(bar_.FilledWidth(), c.Width) << c.Money;
    const auto quads = s.Of("LevelProgressBar");
    if (c.Width == 0) {
      EXPECT_TRUE(quads.empty());
    } else {
      ASSERT_EQ(quads.size(), 1u);
      EXPECT_EQ(quads[0].Source, (TRect{0, 0, c.Width, 22})) << c.Money;
    }
  }
}

TEST_F(ProgressBar, ShowsTheCountedAmountAndTheNextGoalToReach) {
  test::TRecordingSurface s;
  TGlobalGameText text;
  test::AddNormalFont(s, text);
  bar_.OmgImgList = &s.Images;
  bar_.GlobGameText = &text;
  bar_.Draw();
  EXPECT_EQ(test::GlyphsDrawn(s), "$0Goal:$200");
  bar_.AddMoney(215, true);
  CountIn();
  s.Quads.clear();
  bar_.Draw();
  EXPECT_EQ(test::GlyphsDrawn(s), "$215Expert:$300");
}

}  // namespace
}  // namespace karvo
