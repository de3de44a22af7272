/*
 * Turns an answer in the shared confirmation window into actions in two stages, at the click and
 * after the window has hidden. Wire installs three handlers that look up the row of the window's
 * current kind and pass one of its cells to Run. Run keeps no state of its own; it works on the
 * form, its scene objects and its optional hooks.
 */
#include "shell/ConfirmAnswers.h"

#include "shell/FormMain.h"
#include "shell/InGameMenuScene.h"
#include "shell/OptionsScene.h"

namespace karvo {

namespace {

using A = TConfirmAction;

// The first value is the lookup key; the other four must keep the column order, since all share
// one type and a swap would still compile.
constexpr TConfirmAnswerRow kTable[] = {
    // kind, positive at click, negative at click, positive when gone, negative when gone
    {ckReplayLevel, A::None, A::None, A::RestartLevel, A::LevelToMenu},
    {ckQuitLevelToMenu, A::None, A::None, A::QuitLevelToMenu, A::BackToLevel},
    {ckQuitLevelClosing, A::CloseForm, A::None, A::None, A::BackToClosingScene},
    {ckQuitGame, A::None, A::None, A::MenuAndClose, A::BackToMenu},
    {ckScreenModeFromMenu, A::ApplyScreenMode, A::KeepScreenMode, A::ReturnFromOptions, A::ReturnFromOptions},
    {ckScreenModeInGame, A::ApplyScreenMode, A::KeepScreenMode, A::ReturnFromOptions, A::ReturnFromOptions},
    {ckDeletePlayer, A::DeletePlayer, A::None, A::ToPlayerSelect, A::ToPlayerSelect},
    {ckProfileExists, A::None, A::None, A::ReopenNameEntry, A::ToPlayerSelect},
};

}  // namespace

std::span<const TConfirmAnswerRow> ConfirmAnswerTable() { return kTable; }

// The result refers to static storage, so callers may keep it. An unknown kind gets the all-None
// row, which makes Run do nothing.
const TConfirmAnswerRow& ConfirmAnswersOf(int kind) {
  static constexpr TConfirmAnswerRow kNothing{};
  for (const TConfirmAnswerRow& row : kTable)
    if (row.Kind == kind) return row;
  return kNothing;
}

// The handlers hold the form by reference, so it must outlive the window's use of them.
void TConfirmAnswers::Wire(TFormMain& form) {
  TGameConfirmWindow& w = form.ConfirmWindow;
  w.OnPositiveButtonClick = [&form](TGameConfirmWindow& c) {
    Run(form, ConfirmAnswersOf(c.ConfirmKind()).PositiveAtClick, c.ConfirmKind());
  };
  w.OnNegativeButtonClick = [&form](TGameConfirmWindow& c) {
    Run(form, ConfirmAnswersOf(c.ConfirmKind()).NegativeAtClick, c.ConfirmKind());
  };
  // For ckDeletePlayer, a positive answer runs DeletePlayer at the click and ToPlayerSelect here;
  // a negative one runs nothing at the click but still ends in ToPlayerSelect.
  w.OnHidingComplete = [&form](TGameConfirmWindow& c, bool positive) {
    const TConfirmAnswerRow& row = ConfirmAnswersOf(c.ConfirmKind());
    Run(form, positive ? row.PositiveWhenGone : row.NegativeWhenGone, c.ConfirmKind());
  };
}

void TConfirmAnswers::Run(TFormMain& form, TConfirmAction action, int kind) {
  // Lets the level run on only if it was not already paused beforehand; without a pause hook it
  // does nothing.
  auto unpause = [&form](bool wasPaused) {
    if (!wasPaused && form.SetLevelPaused) form.SetLevelPaused(false);
  };
  switch (action) {
    case A::None:
      break;
    case A::CloseForm:
      form.CloseNow();
      break;
    // The option already holds the requested mode here, and the screen follows it. KeepScreenMode
    // goes the other way and overwrites the option with the screen's actual mode.
    case A::ApplyScreenMode:
      form.ResumeOnActivate = true;
      form.KeepStoredFullScreen = false;  // the player's own choice from now on
      form.SetFullScreen(form.CurrentProgress.FullScreen, true);
      break;
    case A::KeepScreenMode:
      form.CurrentProgress.FullScreen = form.IsFullScreen();
      break;
    case A::DeletePlayer:
      if (form.OnDeleteSelectedPlayer) form.OnDeleteSelectedPlayer();
      break;
    // The floor becomes the current scene before the restart, replacing the confirmation's scene.
    case A::RestartLevel:
      form.GameScene.SetValue(gsMainGame);
      form.RestartLevel();
      break;
    case A::LevelToMenu:
      form.GameScene.SetValue(gsMainGame);
      form.SwitchScene(gsMenu);
      break;
    case A::QuitLevelToMenu:
      // The level is left as it is; its progress is not saved.
      form.GameScene.SetValue(gsMainGame);
      form.InGameMenu->Window.ResetHidden();
      form.SwitchScene(gsMenu);
      break;
    case A::BackToLevel:
      form.GameScene.SetValue(gsMainGame);
      form.InGameMenu->Window.ResetHidden();
      unpause(form.InGameMenu->PausedBeforeMenu);
      break;
    // The scene and the pause state come from what was stored for the close query, not from the
    // in-game menu's own record.
    case A::BackToClosingScene:
      form.GameScene.SetValue(form.CloseQueryReturnScene);
      unpause(form.CloseQueryWasPaused);
      break;
    case A::MenuAndClose:
      form.GameScene.SetValue(gsMenu);
      form.CloseNow();
      break;
    case A::BackToMenu:
      form.GameScene.SetValue(gsMenu);
      break;
    // Both screen mode kinds share this action, so the kind decides whether a level may need
    // unpausing.
    case A::ReturnFromOptions:
      form.Options->ReturnToOwner();
      if (kind == ckScreenModeInGame) unpause(form.InGameMenu->PausedBeforeMenu);
      break;
    case A::ToPlayerSelect:
      form.GameScene.SetValue(gsPlayerSelect);
      form.ScreenDarkener.DarkenFull();
      break;
    // Sets no scene itself, unlike ToPlayerSelect; the hook is called first, then the screen goes
    // fully dark.
    case A::ReopenNameEntry:
      if (form.OnReopenNameEntry) form.OnReopenNameEntry();
      form.ScreenDarkener.DarkenFull();
      break;
  }
}

}  // namespace karvo
