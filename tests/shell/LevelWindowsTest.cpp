// The windows over a running level, driven through the form on the null surface with no content:
// the in-game menu, the result window, the replay question and a flower order's hand-back.
#include <gtest/gtest.h>

#include <functional>

#include "FakeClock.h"
#include "FormTestAccess.h"
#include "NullFormRig.h"
#include "floor/MainGameScene.h"
#include "render/NullGraphicsDevice.h"
#include "shell/FlowerMiniGameScene.h"
#include "shell/FormMain.h"
#include "shell/InGameMenuScene.h"
#include "shell/KeyCodes.h"
#include "shell/LevelEndScenes.h"

namespace karvo {
namespace {

struct LevelWindows : ::testing::Test, test::TNullFormRig {
  std::unique_ptr<TFormMain> form;
  TMainGameScene* floor = nullptr;

  void SetUp() override {
    form = StartForm();
    form->StartLevelDirectly(1, 1);
    floor = form->Floor();
  }

  // Ticks until `done` holds; false if it never did within `limit` ticks.
  bool TickUntil(const std::function<bool()>& done, int limit = 2000) {
    for (int i = 0; i < limit && !done(); ++i) form->OmegaTimer1Timer();
    return done();
  }
  TGameSceneValue Scene() const { return form->Scene(); }
  void Click(const TGameButton& b) {
    const int x = b.Left + b.Width / 2, y = b.Top + b.Height / 2;
    form->FormMouseMove(x, y);
    form->FormMouseDown(TMouseButton::mbLeft, x, y);
    form->FormMouseUp(TMouseButton::mbLeft, x, y);
  }
  TInGameMenuScene& Menu() { return TFormTestAccess::InGameMenu(*form); }
  bool MenuShown() { return Menu().Window.State() == TMenuWindowState::Shown; }
  bool ConfirmShown() { return form->Confirm().Window().State() == TMenuWindowState::Shown; }
  bool Running() { return floor->Day.Phase() == dpRunning; }
};

TEST_F(LevelWindows, EscapeOpensTheMenuOverThePausedFloorAndOnlyResumeClosesIt) {
  form->FormKeyPress(kCharEscape);
  EXPECT_EQ(Scene(), gsInGameMenu);
  EXPECT_TRUE(floor->IsPaused());
  ASSERT_TRUE(TickUntil([&] { return MenuShown(); }));
  form->FormKeyPress(kCharEscape);
  form->FormKeyPress(kCharReturn);
  for (int i = 0; i < 5; ++i) form->OmegaTimer1Timer();
  EXPECT_TRUE(MenuShown()) << "no key closes the window";
  EXPECT_TRUE(floor->IsPaused());
  Click(Menu().Buttons[TInGameMenuScene::biResume]);
  EXPECT_FALSE(floor->IsPaused()) << "the level runs again as the window starts to lift";
  EXPECT_EQ(Scene(), gsInGameMenu);
  ASSERT_TRUE(TickUntil([&] { return Scene() == gsMainGame; }, 50));
  EXPECT_EQ(Menu().Window.State(), TMenuWindowState::Hidden);

  // The floor's menu button opens it too.
  Click(floor->MenuButton);
  EXPECT_EQ(Scene(), gsInGameMenu);
  ASSERT_TRUE(TickUntil([&] { return MenuShown(); }));
  Click(Menu().Buttons[TInGameMenuScene::biResume]);
  ASSERT_TRUE(TickUntil([&] { return Scene() == gsMainGame; }, 50));
  EXPECT_FALSE(floor->IsPaused());
}

TEST_F(LevelWindows, AHeldEscapeOpensTheMenuOnceAndItsRepeatsDoNothing) {
  // The system's auto-repeat of a held key: a repeat on the floor does not open the menu, and
  // the repeats that follow the press do not touch it while it slides in or stands.
  form->FormKeyPress(kCharEscape, true);
  EXPECT_EQ(Scene(), gsMainGame);
  EXPECT_FALSE(floor->IsPaused());
  form->FormKeyPress(kCharEscape);
  ASSERT_EQ(Scene(), gsInGameMenu);
  for (int i = 0; i < 40; ++i) {
    form->FormKeyPress(kCharEscape, true);
    form->OmegaTimer1Timer();
  }
  EXPECT_TRUE(MenuShown());
  EXPECT_TRUE(floor->IsPaused());
}

TEST_F(LevelWindows, EscapeDuringADragLetsHerGoAsAReleaseWouldAndSheFollowsThePointerNoMore) {
  struct TCase {
    const char* What;
    bool OverHerStation;
  };
  for (const TCase c : {TCase{"held over the floor", false}, TCase{"held over her station", true}}) {
    SCOPED_TRACE(c.What);
    ASSERT_TRUE(
        TickUntil([&] { return floor->Model(1).IsActive() && floor->Model(1).IsWaitingPlacement(); }));
    TModel& m = floor->Model(1);
    const TPointReal picked = m.Position();
    const TRect& body = m.KindRec().StandingRect;
    const int x = static_cast<int>(picked.X) + (body.Left + body.Right) / 2;
    const int y = static_cast<int>(picked.Y) + (body.Top + body.Bottom) / 2;
    form->FormMouseMove(x, y);
    form->FormMouseDown(TMouseButton::mbLeft, x, y);
    ASSERT_TRUE(m.Dragging());
    const TSpot* station = floor->Spots.Find(m.WantedKind(), 1);
    ASSERT_NE(station, nullptr);
    const TRect& r = station->Clickable;
    const TPoint to =
        c.OverHerStation ? TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2} : TPoint{620, 560};
    form->FormMouseMove(to.X, to.Y);

    form->FormKeyPress(kCharEscape);
    ASSERT_EQ(Scene(), gsInGameMenu);
    EXPECT_FALSE(m.Dragging()) << "the floor lets her go as the menu opens";
    EXPECT_EQ(floor->DraggedModel, 0);
    // The button is let go of over the menu; the release goes to the menu alone.
    form->FormMouseUp(TMouseButton::mbLeft, 500, 400);
    ASSERT_TRUE(TickUntil([&] { return MenuShown(); }));
    Click(Menu().Buttons[TInGameMenuScene::biResume]);
    ASSERT_TRUE(TickUntil([&] { return Scene() == gsMainGame; }, 50));

    const TPointReal after = m.Position();
    form->FormMouseMove(300, 300);
    form->OmegaTimer1Timer();
    EXPECT_EQ(m.Position(), after) << "she no longer follows the pointer";
    if (c.OverHerStation) {
      // Seated: at a station she waits for the manager, on a chair for her drink or magazine.
      if (station->SpotKind == skChair) {
        EXPECT_TRUE(m.WantsDrink() || m.WantsMagazine()) << m.StateName();
      } else {
        EXPECT_EQ(m.State(), msWaitService);
      }
      EXPECT_EQ(station->Occupant(), 1);
    } else {
      EXPECT_EQ(after, picked) << "sent back to where she was picked up";
      EXPECT_TRUE(m.IsWaitingPlacement());
    }
  }
}

TEST_F(LevelWindows, RestartPlaysTheLevelAgainOnlyOnceTheMenuHasGone) {
  floor->AddMoney(300, true);
  TFormTestAccess::Music(*form).Request(
      TLevelEndScenes::kLevelCompleteMusic);  // as if the day had just been won
  form->FormKeyPress(kCharEscape);
  ASSERT_TRUE(TickUntil([&] { return MenuShown(); }));
  Click(Menu().Buttons[TInGameMenuScene::biRestart]);
  EXPECT_EQ(floor->Money(), 300) << "not while the window lifts";
  form->FormKeyPress(kCharEscape);  // no second answer while it lifts
  ASSERT_TRUE(TickUntil([&] { return Scene() == gsMainGame; }, 50));
  EXPECT_EQ(floor->Money(), 0);
  EXPECT_EQ(floor->Day.Phase(), dpDayTitle);
  EXPECT_FALSE(floor->IsPaused());
  EXPECT_EQ(form->Music().CurrentKind(), LevelMusicKind(1, 1));
}

TEST_F(LevelWindows, ToMenuAsksFirstCancelResumesOkLeavesForTheMenu) {
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    form->FormKeyPress(kCharEscape);
    ASSERT_TRUE(TickUntil([&] { return MenuShown(); }));
    Click(Menu().Buttons[TInGameMenuScene::biToMenu]);
    ASSERT_EQ(Scene(), gsConfirmWindow);
    EXPECT_EQ(form->Confirm().ConfirmKind(), ckQuitLevelToMenu);
    ASSERT_TRUE(TickUntil([&] { return ConfirmShown(); }));
    Click(ok ? form->Confirm().PositiveButton() : form->Confirm().NegativeButton());
    ASSERT_TRUE(TickUntil([&] { return Scene() != gsConfirmWindow; }, 50));
    EXPECT_EQ(Scene(), gsMainGame);
    EXPECT_EQ(form->Transition().Running(), ok);
    EXPECT_EQ(floor->IsPaused(), ok) << "Cancel gives the level back running";
  }
  EXPECT_TRUE(TickUntil([&] { return Scene() == gsMenu; }, 200));
}

TEST_F(LevelWindows, TheF2CheatWinsTheDayOnlyInCheatModeOnTheRunningFloor) {
  ASSERT_TRUE(TickUntil([&] { return Running(); })) << "the day title never gave way to GO!";
  form->FormKeyDown(vkF2);
  EXPECT_FALSE(floor->Day.LevelForcedEnd()) << "cheat mode is off by default";
  floor->Day.CheatMode = true;
  floor->SetPaused(true);
  form->FormKeyDown(vkF2);
  EXPECT_FALSE(floor->Day.LevelForcedEnd()) << "not on a paused floor";
  floor->SetPaused(false);
  form->FormKeyDown(vkF2);
  EXPECT_TRUE(floor->Day.LevelForcedEnd());

  // Won with the expert goal; once the day is decided the menu stays shut.
  ASSERT_TRUE(TickUntil([&] { return floor->Day.Outcome() != loNone; }));
  form->FormKeyPress(kCharEscape);
  Click(floor->MenuButton);
  EXPECT_EQ(Scene(), gsMainGame);
  // The result window takes over once "LEVEL COMPLETE!" has gone.
  ASSERT_TRUE(TickUntil([&] { return Scene() == gsLevelWin; }));
  TLevelWinWindow& win = TFormTestAccess::LevelEnd(*form).WinWindow;
  EXPECT_EQ(floor->Day.Outcome(), loWon);
  EXPECT_EQ(form->Music().CurrentKind(), TLevelEndScenes::kLevelCompleteMusic);
  EXPECT_GT(win.BonusTokens, 0);
  EXPECT_EQ(win.BonusTokens, floor->Day.BonusTokens());
  EXPECT_EQ(win.MoneyTotal(), floor->Money());
  EXPECT_TRUE(TFormTestAccess::Darkener(*form).Active());

  // OK answers only once the window stands; then it lifts and the game moves to the city map.
  Click(win.OkButton());
  EXPECT_NE(win.State(), wsHiding);
  ASSERT_TRUE(TickUntil([&] { return win.State() == wsShown; }, 100));
  Click(win.OkButton());
  EXPECT_EQ(win.State(), wsHiding);
  ASSERT_TRUE(TickUntil([&] { return form->Transition().Running(); }, 100));
  EXPECT_TRUE(TickUntil([&] { return Scene() == gsCityMap; }, 200));
}

TEST_F(LevelWindows, ALostDayAsksToReplayYesRestartsAndNoLeavesForTheMenu) {
  for (bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    // A day of a moment with nobody served is lost.
    floor->Clock.Time = 300;
    ASSERT_TRUE(TickUntil([&] { return Scene() == gsConfirmWindow; }));
    EXPECT_EQ(floor->Day.Outcome(), loLost);
    EXPECT_EQ(form->Confirm().ConfirmKind(), ckReplayLevel);
    ASSERT_TRUE(TickUntil([&] { return ConfirmShown(); }));
    Click(yes ? form->Confirm().PositiveButton() : form->Confirm().NegativeButton());
    ASSERT_TRUE(TickUntil([&] { return Scene() != gsConfirmWindow; }, 50));
    EXPECT_EQ(Scene(), gsMainGame);
    if (yes) {
      EXPECT_EQ(floor->Day.Outcome(), loNone);
      EXPECT_EQ(floor->Day.Phase(), dpDayTitle);
      EXPECT_FALSE(form->Transition().Running());
    } else {
      EXPECT_TRUE(TickUntil([&] { return Scene() == gsMenu; }, 200));
    }
  }
}

TEST_F(LevelWindows, AFlowerOrderThatEndsUnderTheQuitQuestionReturnsToTheFloor) {
  // The window is lifting away when the player asks to close the game; it hands the customer
  // back underneath, so "No" must return to the floor rather than to a window that has gone.
  floor->MiniGame = mgFlower;
  form->SetScene(gsFlowerMiniGame);
  ASSERT_FALSE(form->FormCloseQuery());
  ASSERT_EQ(form->CloseQueryReturn(), gsFlowerMiniGame);
  TFormTestAccess::FlowerMiniGame(*form).Flower.OnDelayedCompleted(srGood);
  EXPECT_EQ(floor->MiniGame, mgNone);
  EXPECT_EQ(Scene(), gsConfirmWindow);
  TFormTestAccess::Confirm(*form).OnHidingComplete(TFormTestAccess::Confirm(*form), false);
  EXPECT_EQ(Scene(), gsMainGame);

  // Without the question the hand-back itself returns to the floor, once.
  floor->MiniGame = mgFlower;
  form->SetScene(gsFlowerMiniGame);
  TFormTestAccess::FlowerMiniGame(*form).Flower.OnDelayedCompleted(srGood);
  EXPECT_EQ(Scene(), gsMainGame);
  form->SetScene(gsInGameMenu);
  TFormTestAccess::FlowerMiniGame(*form).Flower.OnDelayedCompleted(srGood);
  EXPECT_EQ(Scene(), gsInGameMenu) << "a late report changes nothing";
}

}  // namespace
}  // namespace karvo
