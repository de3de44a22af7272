// The front end on the null surface with no content: the menu's buttons, the options window's
// controls and what OK makes of them, and the answers of the confirmation window. Clicks go
// through the form's mouse handlers at the widgets the last frame drew, as a player's would.
#include <gtest/gtest.h>

#include <functional>

#include "FakeClock.h"
#include "FormTestAccess.h"
#include "NullFormRig.h"
#include "render/NullGraphicsDevice.h"
#include "shell/ConfirmAnswers.h"
#include "shell/FormMain.h"
#include "shell/KeyCodes.h"

namespace karvo {
namespace {

struct FrontEnd : ::testing::Test, test::TNullFormRig {
  std::unique_ptr<TFormMain> form;
  int saves = 0;

  void SetUp() override {
    form = StartForm();
    // Installed before the menu is reached, so a save on the way there would count too. Tests
    // should compare with an earlier value of `saves`, not with zero.
    TFormTestAccess::OnSaveProgress(*form) = [this] { ++saves; };
    // Past the logos onto the menu, with the defaults loaded and the main set (nothing) in.
    form->SetScene(gsMenu);
    // A fatal failure in SetUp makes gtest skip the test body, so no test clicks on a menu that
    // never became ready.
    ASSERT_TRUE(TickUntil([this] { return TFormTestAccess::Menu(*form).Ready(); }));
    // The lower bar has slid up.
    ASSERT_TRUE(
        TickUntil([this] { return TFormTestAccess::Menu(*form).LowerBar.State() == TPanelState::Shown; }));
  }

  // Ticks until `done` holds. The condition is tested before each tick, so nothing runs if it
  // already holds, and once more at the end, so the effect of the last tick counts. The limit
  // turns an animation that never ends into a failed test instead of a hang.
  bool TickUntil(const std::function<bool()>& done, int limit = 500) {
    for (int i = 0; i < limit && !done(); ++i) form->OmegaTimer1Timer();
    return done();
  }
  // Presses and releases on the k-th clickable widget of that name the last frame drew.
  void Click(std::string_view name, int k = 1) {
    // Draws a frame first, so that the search sees the widgets of the current state and not those
    // from before the last click. `k` counts from 1. If the widget is missing, the assertion
    // leaves only this helper and the calling test goes on.
    form->OmegaTimer1Timer();
    const TDrawnWidget* w = form->Widgets().FindClickable(name, k);
    ASSERT_NE(w, nullptr) << name << " " << k << " is not on the screen in " << GameSceneName(form->Scene());
    form->FormMouseMove(w->CentreX(), w->CentreY());
    form->FormMouseDown(TMouseButton::mbLeft, w->CentreX(), w->CentreY());
    form->FormMouseUp(TMouseButton::mbLeft, w->CentreX(), w->CentreY());
  }
  // Both conditions are needed, because the scene can already be the wanted one while its
  // transition still runs and blocks the mouse.
  bool SceneSettled(TGameSceneValue scene) {
    return TickUntil([&] { return form->Scene() == scene && !form->Transition().Running(); });
  }
  TOptionsScene& Options() { return TFormTestAccess::Options(*form); }
  // Must be called on the menu. It waits until the window stands, so that the clicks that follow
  // land on controls that have stopped moving.
  void OpenOptions() {
    Click("OptionsButton");
    ASSERT_EQ(form->Scene(), gsOptions);
    ASSERT_TRUE(TickUntil([this] { return Options().Window.State() == TMenuWindowState::Shown; }));
  }
};

TEST_F(FrontEnd, EveryMenuButtonLeadsWhereItShould) {
  const struct {
    const char* Widget;
    TGameSceneValue Scene;
  } cases[] = {
      {"PlayButton", gsOpeningStory}, {"OptionsButton", gsOptions},    {"HelpButton", gsHelp},
      {"TrophiesButton", gsTrophies}, {"QuitButton", gsConfirmWindow}, {"ChangePlayerLink", gsPlayerSelect},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Widget);
    // Each round starts from the menu again, whichever scene the previous button led to.
    form->SetScene(gsMenu);
    Click(c.Widget);
    EXPECT_TRUE(SceneSettled(c.Scene)) << GameSceneName(form->Scene());
  }
  // The quit question was opened in the fifth round and the sixth does not open the window again,
  // so the kind still shows what the quit button asked.
  EXPECT_EQ(form->Confirm().ConfirmKind(), ckQuitGame);
}

TEST_F(FrontEnd, TheWelcomeAsksTheProfilesForTheName) {
  // Out of the box the welcome is the selected profile's name.
  ASSERT_TRUE(TFormTestAccess::OnCurrentPlayerName(*form));
  EXPECT_EQ(TFormTestAccess::OnCurrentPlayerName(*form)(), form->CurrentPlayerName());
  int asked = 0;
  TFormTestAccess::OnCurrentPlayerName(*form) = [&] {
    ++asked;
    return std::string("ANNA");
  };
  form->OmegaTimer1Timer();
  // One tick asks exactly once: the name is fetched anew for the frame, so a change of player
  // shows without telling the menu.
  EXPECT_EQ(asked, 1);
  // Under the options window the menu's own widgets are not the player's to click.
  OpenOptions();
  form->OmegaTimer1Timer();
  EXPECT_EQ(form->Widgets().FindClickable("PlayButton", 1), nullptr);
  EXPECT_NE(form->Widgets().FindClickable("WindowOKButton", 1), nullptr);
}

TEST_F(FrontEnd, EachOptionControlActsAtOnceOrOnOkAsItShould) {
  struct TCase {
    const char* Name;
    std::function<void(FrontEnd&)> Act;
    int SoundNow, MusicNow;                   // the volumes heard before OK
    std::function<void(TProgressRec&)> Want;  // the defaults as OK leaves them
  };
  const TCase cases[] = {
      {"sound off", [](FrontEnd& t) { t.Click("CheckBoxSound"); }, 0, 50,
       [](TProgressRec& o) { o.SoundOn = false; }},
      {"music off", [](FrontEnd& t) { t.Click("CheckBoxMusic"); }, 70, 0,
       [](TProgressRec& o) { o.MusicOn = false; }},
      {"sound down to 40",
       [](FrontEnd& t) {
         // Each click is a step of 10, so 70 goes to 40. Both volume rows use the same widget
         // names: the first is the sound's, the second the music's.
         for (int i = 0; i < 3; ++i) t.Click("VolumeMinusButton", 1);
       },
       40, 50, [](TProgressRec& o) { o.SoundVolume = 40; }},
      {"music up past the top",
       [](FrontEnd& t) {
         // Six steps from 50 would give 110, so the last one must stop at 100. The button also has
         // to stay clickable at the top, or the sixth Click would fail.
         for (int i = 0; i < 6; ++i) t.Click("VolumePlusButton", 2);
       },
       70, 100, [](TProgressRec& o) { o.MusicVolume = 100; }},
      {"a volume step switches its sound back on",
       [](FrontEnd& t) {
         // Switched off, the music keeps its 50 in the background. The step raises that to 60 and
         // turns the music on again, which is why MusicOn stays true in the expected options.
         t.Click("CheckBoxMusic");
         t.Click("VolumePlusButton", 2);
       },
       70, 60, [](TProgressRec& o) { o.MusicVolume = 60; }},
      {"sound off and on again keeps its volume",
       [](FrontEnd& t) {
         t.Click("VolumeMinusButton", 1);
         t.Click("CheckBoxSound");
         t.Click("CheckBoxSound");
       },
       60, 50, [](TProgressRec& o) { o.SoundVolume = 60; }},
      {"borders wait for OK", [](FrontEnd& t) { t.Click("CheckBoxWideScreenBorders"); }, 70, 50,
       [](TProgressRec& o) { o.WideScreenBorders = false; }},
      {"tutorial waits for OK", [](FrontEnd& t) { t.Click("CheckBoxTutorial"); }, 70, 50,
       [](TProgressRec& o) { o.TutorialOn = false; }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Rebuilds the options for each case, so nothing that OK stored in the case before carries
    // over.
    form->Progress() = TProgressRec{};
    SetDefaultOptions(form->Progress());
    form->Progress().FullScreen = false;  // the screen's mode: no question after OK
    // Brings the volumes heard back to 70 and 50. Without it the last case's volumes would still
    // be playing when the window opens.
    TFormTestAccess::ApplyOptions(*form);
    // Copied after the defaults are set, so a case names only the field it changes and the checks
    // below also catch changes to the others.
    TProgressRec want = form->Progress();
    c.Want(want);
    OpenOptions();
    c.Act(*this);
    EXPECT_EQ(form->Sounds().Volume(), c.SoundNow);
    EXPECT_EQ(form->Music().Volume(), c.MusicNow);
    EXPECT_EQ(form->Progress().SoundVolume, 70) << "nothing is stored before OK";
    const int savesBefore = saves;
    Click("WindowOKButton");
    EXPECT_TRUE(SceneSettled(gsMenu)) << GameSceneName(form->Scene());
    const TProgressRec& got = form->Progress();
    EXPECT_EQ(got.SoundOn, want.SoundOn);
    EXPECT_EQ(got.MusicOn, want.MusicOn);
    EXPECT_EQ(got.FullScreen, want.FullScreen);
    EXPECT_EQ(got.WideScreenBorders, want.WideScreenBorders);
    EXPECT_EQ(got.TutorialOn, want.TutorialOn);
    EXPECT_EQ(got.SoundVolume, want.SoundVolume);
    EXPECT_EQ(got.MusicVolume, want.MusicVolume);
    // Applied: what is heard follows the options.
    EXPECT_EQ(form->Sounds().Volume(), want.SoundOn ? want.SoundVolume : 0);
    EXPECT_EQ(form->Music().Volume(), want.MusicOn ? want.MusicVolume : 0);
    EXPECT_EQ(saves, savesBefore + 1) << "the options are kept once the window has gone";
  }
}

TEST_F(FrontEnd, AChangedScreenModeIsAskedAboutAndOkOrCancelDecides) {
  // The OK round comes first and ends in full screen, so it has to restore the window itself. The
  // Cancel round changes nothing that would need undoing.
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    ASSERT_FALSE(window.FullScreen);
    OpenOptions();
    Click("CheckBoxFullScreen");
    EXPECT_FALSE(window.FullScreen) << "the box acts on OK only";
    Click("WindowOKButton");
    // The options window has to leave before the question comes in, so the test waits for the
    // scene and for the standing window.
    ASSERT_TRUE(TickUntil([this] {
      return form->Scene() == gsConfirmWindow && form->Confirm().Window().State() == TMenuWindowState::Shown;
    }));
    EXPECT_EQ(form->Confirm().ConfirmKind(), ckScreenModeFromMenu);
    Click(ok ? "WindowOKButton" : "WindowCancelButton");
    EXPECT_EQ(window.FullScreen, ok) << "the mode changes at the click";
    EXPECT_EQ(form->Progress().FullScreen, ok) << "the option follows the screen";
    EXPECT_TRUE(SceneSettled(gsMenu));
    if (ok) {
      // Back to a window for the Cancel round.
      OpenOptions();
      Click("CheckBoxFullScreen");
      Click("WindowOKButton");
      ASSERT_TRUE(TickUntil([this] { return form->Confirm().Window().State() == TMenuWindowState::Shown; }));
      // Going back to a window is a change of mode as well and raises the same question; Cancel
      // here would leave the form in full screen.
      Click("WindowOKButton");
      ASSERT_TRUE(SceneSettled(gsMenu));
    }
  }
}

TEST_F(FrontEnd, EveryConfirmationAnswerDoesWhatItsKindSays) {
  bool paused = true;
  TFormTestAccess::IsLevelPaused(*form) = [&] { return paused; };
  TFormTestAccess::SetLevelPaused(*form) = [&](bool p) { paused = p; };
  int deleted = 0, reopened = 0;
  TFormTestAccess::OnDeleteSelectedPlayer(*form) = [&] { ++deleted; };
  // The name entry opens itself as its scene.
  TFormTestAccess::OnReopenNameEntry(*form) = [&] {
    ++reopened;
    form->SetScene(gsAddPlayer);
  };
  // One answer to one question: the scene it leads to, then the side effects expected. Both
  // answers of a kind are listed where they share a scene but differ in effect, as with closing
  // the game.
  struct TCase {
    int Kind;
    bool Positive;
    TGameSceneValue Then;
    bool Closes, Unpauses, FullDark;
    int Deleted, Reopened;
  };
  const TCase cases[] = {
      {ckQuitGame, true, gsMenu, true, false, false, 0, 0},
      {ckQuitGame, false, gsMenu, false, false, false, 0, 0},
      {ckScreenModeInGame, true, gsMainGame, false, true, false, 0, 0},
      {ckScreenModeInGame, false, gsMainGame, false, true, false, 0, 0},
      {ckDeletePlayer, true, gsPlayerSelect, false, false, true, 1, 0},
      {ckDeletePlayer, false, gsPlayerSelect, false, false, true, 0, 0},
      {ckProfileExists, true, gsAddPlayer, false, false, true, 0, 1},
      {ckProfileExists, false, gsPlayerSelect, false, false, true, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.Kind << (c.Positive ? " yes" : " no"));
    deleted = reopened = 0;
    paused = true;
    window.Closed = false;
    TFormTestAccess::InGameMenuReturnScene(*form) = gsMainGame;
    // Says that the level was running before the menu opened, so the way back to the floor may
    // lift the pause.
    TFormTestAccess::InGameMenu(*form).PausedBeforeMenu = false;
    // The tag records where the options window was opened from. The screen mode question uses it
    // to choose between the floor and the menu.
    TFormTestAccess::Options(*form).Window.Tag =
        c.Kind == ckScreenModeInGame ? TOptionsScene::kInGameTag : TOptionsScene::kMenuTag;
    form->SetScene(gsConfirmWindow);
    // Deleting a player is asked with Yes and No, the other kinds with OK and Cancel. The widget
    // names clicked below have to match this choice.
    const bool yesNo = c.Kind == ckDeletePlayer;
    TFormTestAccess::Confirm(*form).Open(c.Kind, yesNo ? pbYes : pbOK, yesNo ? nbNo : nbCancel);
    ASSERT_TRUE(TickUntil([this] { return form->Confirm().Window().State() == TMenuWindowState::Shown; }));
    Click(c.Positive ? (yesNo ? "WindowYesButton" : "WindowOKButton")
                     : (yesNo ? "WindowNoButton" : "WindowCancelButton"));
    // The scene change and its side effects may come only once the window has gone, so nothing is
    // checked before it is hidden.
    ASSERT_TRUE(TickUntil([this] { return form->Confirm().Window().State() == TMenuWindowState::Hidden; }));
    EXPECT_EQ(form->Scene(), c.Then) << GameSceneName(form->Scene());
    EXPECT_EQ(window.Closed, c.Closes);
    // `paused` was set to true at the start of the round, so it is false here only if the answer
    // resumed the level through the hook.
    EXPECT_EQ(!paused, c.Unpauses);
    EXPECT_EQ(deleted, c.Deleted);
    EXPECT_EQ(reopened, c.Reopened);
    if (c.FullDark) {
      // These answers lead back to another window, so the darkness behind it must be at full
      // strength and not fading out with the question.
      EXPECT_EQ(TFormTestAccess::Darkener(*form).DarkAlpha(), TFormTestAccess::Darkener(*form).MaxAlpha);
    }
  }
}

}  // namespace
}  // namespace karvo
