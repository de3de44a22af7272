/*
 * Runs a level clock through its whole time by Draw calls and checks the hand, the glass and the
 * sign that appears at the end.
 */
#include "hud/LevelTimer.h"

#include <gtest/gtest.h>

#include "../ui/UiTestSupport.h"

namespace karvo {
namespace {

TEST(LevelTimer, DrawsTheClosedSignOnlyAfterTimeUpAndTurnsTheHandWithTheDay) {
  test::TRecordingSurface s;
  for (const char* name : {"TimerArrow", "TimerGlass", "TimerClosed"}) s.Images.AddBySize(name, 23, 65);
  TLevelTimer clock;
  clock.Time = 600;
  clock.Reset();
  clock.Start();
  clock.OmgImgList = &s.Images;
  clock.Left = 947;
  clock.Top = 6;
  for (int i = 0; i < 10; ++i) clock.Draw();
  // Ten frames of 30 ms are half of the 600, so the hand has made half a turn.
  EXPECT_DOUBLE_EQ(clock.ArrowAngle(), 180.0);
  EXPECT_TRUE(s.Of("TimerClosed").empty());
  ASSERT_FALSE(s.Of("TimerGlass").empty());
  EXPECT_FLOAT_EQ(s.Of("TimerGlass").back().X, 946.5f);
  EXPECT_TRUE(s.Of("TimerArrow").back().Smooth);
  for (int i = 0; i < 10; ++i) clock.Draw();
  // The quads are not cleared in this test, so a single sign means that one frame of the twenty
  // drew it: the last, when the 600 ms ran out.
  ASSERT_EQ(s.Of("TimerClosed").size(), 1u);
  EXPECT_FLOAT_EQ(s.Of("TimerClosed")[0].Y, 20.5f);
}

}  // namespace
}  // namespace karvo
