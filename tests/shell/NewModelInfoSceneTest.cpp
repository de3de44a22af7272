// The new customer's window on the way into a level, through the form on the null surface with
// no content: level 1:3 is given a new kind (the default table brings none).
#include <gtest/gtest.h>

#include <string>

#include "FormTestAccess.h"
#include "NullFormRig.h"
#include "floor/MainGameScene.h"
#include "shell/UpgradeShopScene.h"

namespace karvo {
namespace {

constexpr uint8_t kNewKind = 6;

struct NewModelInfoScene : ::testing::Test, test::TNullFormRig {
  std::unique_ptr<TFormMain> form;

  void SetUp() override {
    form = StartForm();
    TLevelTable table = form->Floor()->Levels.Table();
    table[LevelRecIndex(1, 3)].NewModelKind = kNewKind;
    form->Floor()->Levels.SetTable(table);
    // The null content has no pictures; the button needs its size to be clicked.
    form->Images().AddBySize("WindowOKButton", 452, 50, 4, 1);
    Window().BindPictures();
    TFormTestAccess::DefaultProgress(*form) = DefaultProgressRec();
    TFormTestAccess::Profiles(*form).LoadProgress();
    // The shop stands before every level but the first; most cases here pass it by.
    Shop().SkipShop = true;
  }
  TUpgradeShopScene& Shop() { return *form->UpgradeShopScene(); }
  TNewModelInfo& Window() { return TFormTestAccess::NewModelInfo(*form).Window; }
  void EnterMap() {
    form->SetScene(gsWorldMap);
    form->SetScene(gsCityMap);
  }
  template <typename Done>
  void TickUntil(Done done, int limit = 300) {
    for (int i = 0; i < limit && !done(); ++i) form->OmegaTimer1Timer();
  }
  void ClickOk() {
    const TGameButton& ok = Window().OkButton();
    const int x = ok.Left + ok.Width / 2, y = ok.Top + ok.Height / 2;
    form->FormMouseMove(x, y);
    form->FormMouseDown(TMouseButton::mbLeft, x, y);
    form->FormMouseUp(TMouseButton::mbLeft, x, y);
  }
  enum TRoute { rFromTheMap, rDirectly, rThroughTheShop };
  // Into level 1:3 from the map (through the iris), directly (as the harness starts a level), or
  // from the map through the shop, left with its Finished button.
  void Begin(TRoute route) {
    if (route == rDirectly) {
      form->StartLevelDirectly(1, 3);
      EXPECT_FALSE(form->Transition().Running());
      return;
    }
    Shop().SkipShop = route != rThroughTheShop;
    EnterMap();
    TFormTestAccess::CityMap(*form).BeginLevel(1, 3);
    EXPECT_TRUE(form->Transition().Running());
    if (route != rThroughTheShop) return;
    TickUntil([&] { return form->Scene() == gsUpgradeShop && !form->Transition().Running(); });
    ASSERT_EQ(form->Scene(), gsUpgradeShop);
    Shop().FinishedButton.OnClick(Shop().FinishedButton);
  }
};

TEST_F(NewModelInfoScene, TheWindowComesOverThePreparedFloorAndOkStartsTheDay) {
  for (const TRoute route : {rFromTheMap, rDirectly, rThroughTheShop}) {
    SCOPED_TRACE(route == rFromTheMap ? "from the map" : route == rDirectly ? "directly" : "through the shop");
    SetUp();
    Begin(route);
    TickUntil([&] { return form->Scene() == gsNewModelInfo && !form->Transition().Running(); });
    ASSERT_EQ(form->Scene(), gsNewModelInfo);
    EXPECT_EQ(Window().Kind(), kNewKind);
    EXPECT_TRUE(form->Progress().ModelKindIntroduced[kNewKind - 1]);
    EXPECT_EQ(form->Floor()->LevelIdx, 3) << "the floor under the window is the new level's";
    EXPECT_EQ(form->Floor()->Day.Phase(), dpIdle) << "the day waits for OK";

    TickUntil([&] { return Window().OkEnabled(); });
    for (int i = 0; i < 30; ++i) form->OmegaTimer1Timer();
    EXPECT_EQ(form->Scene(), gsNewModelInfo) << "the window waits for OK";
    EXPECT_EQ(form->Floor()->Day.Phase(), dpIdle);
    ClickOk();
    EXPECT_EQ(Window().State(), nmLifting);
    EXPECT_TRUE(TFormTestAccess::Darkener(*form).Lightening());
    TickUntil([&] { return form->Scene() != gsNewModelInfo; });
    EXPECT_EQ(form->Scene(), gsMainGame);
    EXPECT_FALSE(form->Transition().Running()) << "the window gives way without the iris";
    EXPECT_NE(form->Floor()->Day.Phase(), dpIdle) << "the day has begun";
    EXPECT_EQ(form->Floor()->LevelIdx, 3);
  }
}

TEST_F(NewModelInfoScene, AReplayShowsTheWindowAgainAndALevelWithoutANewKindGoesStraightToTheDay) {
  for (int play = 1; play <= 2; ++play) {
    SCOPED_TRACE(play);
    Begin(rFromTheMap);
    TickUntil([&] { return Window().OkEnabled() && !form->Transition().Running(); });
    ASSERT_EQ(form->Scene(), gsNewModelInfo);
    ClickOk();
    TickUntil([&] { return form->Scene() == gsMainGame; });
    ASSERT_EQ(form->Scene(), gsMainGame);
  }
  // Level 2 brings no new kind.
  EnterMap();
  TFormTestAccess::CityMap(*form).BeginLevel(1, 2);
  TickUntil([&] { return form->Scene() != gsCityMap && !form->Transition().Running(); });
  EXPECT_EQ(form->Scene(), gsMainGame);
  EXPECT_EQ(Window().State(), nmHidden);
}

}  // namespace
}  // namespace karvo
