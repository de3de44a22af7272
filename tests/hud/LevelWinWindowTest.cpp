/*
 * Checks the window that closes a won day, and on its own the heart that is stamped, stays and
 * fades. The window drops in, counts money and tokens up, stamps a medal and lifts out after OK;
 * Draw drives all of it, and the callbacks record the order shown, hiding, gone. Dropping and
 * counting run side by side, so OK may come before the count is done. Show starts a new round on
 * the same window, while the served and lost counts are gathered before it and cleared by
 * ResetCounts.
 */
#include "hud/LevelWinWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../rules/LevelDayTestSupport.h"
#include "hud/PlusOneBigHeart.h"

namespace karvo {
namespace {

class LevelWin : public ::testing::Test {
 protected:
  void SetUp() override {
    s_.Images.AddBySize("LevelWinWindow", 648, 650);
    s_.Images.AddBySize("LevelWinMedal", 360, 180, 2, 1);
    s_.Images.AddBySize("WindowOKButton", 452, 50, 4, 1);
    window_.OmgImgList = &s_.Images;
    window_.BindPictures();
    window_.OnShown = [this](TLevelWinWindow&) { events_.push_back("shown"); };
    window_.OnStartHiding = [this](TLevelWinWindow&) { events_.push_back("hiding"); };
    window_.OnHidingComplete = [this](TLevelWinWindow&) { events_.push_back("gone"); };
  }
  // Returns the number of further draws; the limit of 100 keeps a window that never settles from
  // hanging the test.
  int DrawUntilShown() {
    int frames = 0;
    while (window_.State() != wsShown && frames < 100) {
      window_.Draw();
      ++frames;
    }
    return frames;
  }
  void ClickOk() {
    // The button travels with the window, so its corner is read at the moment of the click. Ten
    // pixels in lies well inside its 113 x 50 frame.
    const int x = window_.OkButton().Left + 10, y = window_.OkButton().Top + 10;
    window_.MouseMoveAt(x, y);
    window_.MouseDownAt(x, y);
    window_.MouseUpAt(x, y);
  }

  test::TRulesSounds sounds_;
  test::TRecordingSurface s_;
  TLevelWinWindow window_;
  std::vector<std::string> events_;
};

TEST_F(LevelWin, CountsTheMoneyInFiftyTickingStepsAndStampsTheMedalOnTheLast) {
  window_.Show(1250, 1);
  EXPECT_EQ(window_.MoneyStep(), 25);
  sounds_.Take();
  for (int frame = 1; frame <= 50; ++frame) {
    window_.Draw();
    ASSERT_EQ(window_.MoneyCounted(), frame * 25) << frame;
    ASSERT_EQ(sounds_.CountOf("scorecount"), frame) << frame;
    // The medal has to appear on the very frame of the last step, 50 * 25 = 1250, and not before.
    EXPECT_EQ(window_.MedalStamp().Visible(), frame == 50) << frame;
  }
  window_.Draw();
  EXPECT_EQ(window_.MoneyCounted(), 1250);
  EXPECT_EQ(sounds_.CountOf("scorecount"), 50);  // silent once counted
}

TEST_F(LevelWin, TokensCountByAtLeastOneAndApartFromTheMoney) {
  window_.BonusTokens = 7;  // 7 / 50 rounds to 0
  window_.Show(1250, 1);
  EXPECT_EQ(window_.TokenStep(), 1);
  for (int frame = 1; frame <= 10; ++frame) {
    window_.Draw();
    EXPECT_EQ(window_.TokensCounted(), std::min(frame, 7)) << frame;
  }
  EXPECT_EQ(window_.MoneyCounted(), 250);

  window_.BonusTokens = 191;
  window_.Show(300, 2);
  // 191 / 50 is 3.82, rounded to 4. As 48 * 4 = 192 would pass the total, the last step is cut
  // short at 191.
  EXPECT_EQ(window_.TokenStep(), 4);
  for (int frame = 0; frame < 48; ++frame) window_.Draw();
  EXPECT_EQ(window_.TokensCounted(), 191);
}

TEST_F(LevelWin, ATinyOrEmptyDayStillFinishesCountingAndGetsItsMedal) {
  // Each of these amounts rounds to a step of 0 (24 / 50 is 0.48), so the least step of 1 applies,
  // and 24 is reached within the 30 frames drawn. With 0 there is nothing to count, and the medal
  // must come all the same.
  for (int money : {0, 10, 24}) {
    window_.Show(money, 1);
    EXPECT_GE(window_.MoneyStep(), 1);
    for (int frame = 0; frame < 30; ++frame) window_.Draw();
    EXPECT_EQ(window_.MoneyCounted(), money) << money;
    EXPECT_TRUE(window_.MedalStamp().Visible()) << money;
  }
}

TEST_F(LevelWin, DropsInFadingUpThenLiftsOutOnOk) {
  window_.Show(500, 1);
  EXPECT_EQ(sounds_.Take(), (std::vector<std::string>{"popupappear"}));
  EXPECT_EQ(window_.State(), wsShowing);
  EXPECT_EQ(window_.Y(), -300);
  window_.Draw();
  EXPECT_EQ(window_.Y(), -265);
  EXPECT_DOUBLE_EQ(window_.Opacity(), 0.1);
  EXPECT_EQ(DrawUntilShown(), 10);  // 356 pixels at 35 a frame: 11 frames in all
  // Ten steps give -300 + 350 = 50; the eleventh stops at 56 instead of going on to 85.
  EXPECT_EQ(window_.Y(), 56);
  EXPECT_EQ(events_, (std::vector<std::string>{"shown"}));
  EXPECT_EQ(window_.OkButton().Left, 188 + 268);
  EXPECT_EQ(window_.OkButton().Top, 56 + 581);

  sounds_.Take();
  ClickOk();
  EXPECT_EQ(window_.State(), wsHiding);
  EXPECT_EQ(events_.back(), "hiding");
  EXPECT_EQ(sounds_.CountOf("popupdisappear"), 1);
  int frames = 0;
  while (window_.State() != wsHidden && frames < 100) {
    window_.Draw();
    ++frames;
  }
  EXPECT_EQ(frames, 11);
  EXPECT_EQ(events_, (std::vector<std::string>{"shown", "hiding", "gone"}));
  s_.Quads.clear();
  window_.Draw();
  EXPECT_TRUE(s_.Quads.empty());
}

TEST_F(LevelWin, ClicksAreIgnoredWhileDroppingButOkWorksWhileTheMoneyStillCounts) {
  window_.Show(5000, 2);  // a step of 100
  for (int frame = 0; frame < 5; ++frame) {
    window_.Draw();
    ClickOk();
  }
  EXPECT_EQ(window_.State(), wsShowing);
  EXPECT_TRUE(events_.empty());
  DrawUntilShown();
  // The drop takes 11 frames, which at 100 a frame is far short of 5000, so the click below falls
  // in the middle of the count.
  ASSERT_LT(window_.MoneyCounted(), 5000);
  ClickOk();
  EXPECT_EQ(window_.State(), wsHiding);
}

TEST_F(LevelWin, TheExpertMedalStampsAndShinesWithTheSecondFrame) {
  for (int medal : {1, 2}) {
    window_.Show(500, medal);
    s_.Quads.clear();
    for (int frame = 0; frame < 60; ++frame) window_.Draw();  // stamped on the 50th
    const auto quads = s_.Of("LevelWinMedal");
    ASSERT_FALSE(quads.empty());
    // The picture is 360 wide in two columns, so the second medal's frame starts at 180.
    const int left = medal == 2 ? 180 : 0;
    for (const auto& q : quads) EXPECT_EQ(q.Source.Left, left) << medal;
    EXPECT_TRUE(window_.MedalStamp().ShineActive());
  }
}

TEST_F(LevelWin, ShowsServedLostMoneyAndTokensAsTheyCount) {
  TGlobalGameText text;
  test::AddNormalFont(s_, text);
  window_.GlobGameText = &text;
  for (int i = 0; i < 12; ++i) window_.CountServed();
  window_.CountLost();
  window_.BonusTokens = 31;
  window_.Show(1250, 2);
  window_.Draw();
  // The texts run together in drawing order: 12 served, 1 lost, $25 and 1 token, as 31 / 50 rounds
  // to a step of 1.
  EXPECT_EQ(test::GlyphsDrawn(s_), "121$251");
  for (int frame = 0; frame < 60; ++frame) window_.Draw();
  s_.Quads.clear();
  window_.Draw();
  EXPECT_EQ(test::GlyphsDrawn(s_), "121$125031");
  EXPECT_EQ(window_.ModelsPerformed(), 12);
  EXPECT_EQ(window_.ModelsLost(), 1);
  window_.ResetCounts();
  EXPECT_EQ(window_.ModelsPerformed(), 0);
  EXPECT_EQ(window_.ModelsLost(), 0);
}

TEST(PlusOneBigHeart, FallsLandsWithAThumpStaysItsTimeAndFadesOut) {
  test::TRulesSounds sounds;
  // No image list is set here: the phases advance with Draw even when there is no picture to show.
  TPlusOneBigHeart heart;
  heart.AttachedTime = 300;
  heart.Stamp();
  int frames = 0;
  while (heart.Phase() == TPlusOneBigHeart::phStamping) {
    heart.Draw();
    ++frames;
  }
  EXPECT_EQ(frames, 7);  // 2.0 down by 0.15 a frame passes 1.0 on the seventh
  EXPECT_DOUBLE_EQ(heart.Size(), 1.0);
  EXPECT_EQ(sounds.CountOf("bigheartstamped"), 1);
  EXPECT_TRUE(heart.ShineActive());

  frames = 0;
  while (heart.Phase() == TPlusOneBigHeart::phAttached) {
    heart.Draw();
    ++frames;
  }
  EXPECT_EQ(frames, 10);  // 300 ms
  EXPECT_EQ(heart.Alpha(), 255);
  frames = 0;
  while (heart.Visible()) {
    heart.Draw();
    ++frames;
  }
  // Eleven steps leave 35, still above 30; the twelfth leaves 15 and ends it.
  EXPECT_EQ(frames, 12);  // 255 down by 20 to 30 or below

  heart.AttachedTime = 0;  // stays until reset
  heart.Stamp();
  for (int i = 0; i < 500; ++i) heart.Draw();
  EXPECT_EQ(heart.Phase(), TPlusOneBigHeart::phAttached);
  // The shine has run out by now, although the heart itself stays.
  EXPECT_FALSE(heart.ShineActive());
}

}  // namespace
}  // namespace karvo
