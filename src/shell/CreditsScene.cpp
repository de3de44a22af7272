/*
 * Shows the rolling credits in a menu window opened from either options window. Open records the
 * calling scene, puts the options away and shows the window; Tick then moves and draws it, while
 * position updates carry the text and button along. Done only starts the hiding, and the scene
 * changes when the window reports that it has gone. The recorded return scene decides what is
 * drawn beneath, whether the level is unpaused and where the player ends up.
 */
#include "shell/CreditsScene.h"

#include "shell/FormMain.h"
#include "shell/InGameMenuScene.h"
#include "shell/OptionsScene.h"
#include "ui/GameWindowPresets.h"

namespace karvo {

namespace {
// Inside the window: the title ribbon, the roll's top left and the Done button.
constexpr int kTitleX = 98, kTitleY = 11;
// Offsets from the window's top left: with the window at (100, 50) the roll starts at (157, 139).
constexpr int kLinesX = 57, kLinesY = 89;
constexpr int kDoneX = 155, kDoneY = 405;
}  // namespace

void TCreditsScene::Install() {
  Window.OmgImgList = &Form.OmegaImageList1;
  ApplyMenuWindowPreset(Window, TMenuWindowKind::Credits);
  Window.OnPosUpdate = [this](TGameMenuWindow&, TPoint pos) { Place(pos); };
  Window.OnStartShowing = [this](TGameMenuWindow&) { Form.ScreenDarkener.Darken(); };
  // The level resumes as the window starts to leave, not once it has gone, and only if it was
  // running before the in-game menu opened.
  Window.OnStartHiding = [this](TGameMenuWindow&) {
    Form.ScreenDarkener.Lighten();
    if (FromLevel() && !Form.InGameMenu->PausedBeforeMenu && Form.SetLevelPaused) Form.SetLevelPaused(false);
  };
  Window.OnHidingComplete = [this](TGameMenuWindow&) { WindowGone(); };
  Window.ResetHidden();

  Lines.OmgImgList = &Form.OmegaImageList1;
  Lines.GlobGameText = &Form.GlobalGameText;

  DoneButton.OmgImgList = &Form.OmegaImageList1;
  DoneButton.HandPointer = &Form.HandPointer;
  DoneButton.ImageName = "WindowDoneButton";
  DoneButton.OnClick = [this](TGameButton&) { Done(); };

  Form.SceneTick(gsCredits) = [this] { Tick(); };
  TSceneInput& input = Form.SceneInput(gsCredits);
  input = {};
  input.MouseMove = [this](int x, int y) {
    if (TakesInput()) DoneButton.MouseMove(x, y);
  };
  input.MouseDown = [this](int x, int y, TMouseButton button) {
    if (TakesInput()) DoneButton.MouseDown(x, y, button);
  };
  input.MouseUp = [this](int x, int y, TMouseButton button) {
    if (TakesInput()) DoneButton.MouseUp(x, y, button);
  };

  Form.AddPictureBinder([this] { DoneButton.BindPictures(); });
}

// The current scene must be read before it is replaced, or the credits would record themselves as
// the place to return to.
void TCreditsScene::Open() {
  Form.CreditsReturnScene = Form.GameScene.Value();
  Form.GameScene.SetValue(gsCredits);
  // The options window makes way for good, at once and without its own leaving (which would
  // lighten the screen and let the level run on); it is shown afresh when it opens next.
  Form.Options->Window.ResetHidden();
  Window.Show();
  // Places the text and button at once, so they do not depend on a first position update.
  Place(Window.Position());
  Lines.Restart();
}

// Input is accepted while the window is still arriving, but no longer once it is leaving, so Done
// cannot hide it twice.
bool TCreditsScene::TakesInput() const {
  return Window.State() == TMenuWindowState::Showing || Window.State() == TMenuWindowState::Shown;
}

// Both records are needed: the in-game options alone do not tell whether the menu beneath was
// opened over the floor.
bool TCreditsScene::FromLevel() const {
  return Form.CreditsReturnScene == gsInGameOptions && Form.InGameMenuReturnScene == gsMainGame;
}

void TCreditsScene::Place(TPoint pos) {
  Lines.Left = pos.X + kLinesX;
  Lines.Top = pos.Y + kLinesY;
  DoneButton.Left = pos.X + kDoneX;
  DoneButton.Top = pos.Y + kDoneY;
}

void TCreditsScene::Done() {
  if (TakesInput()) Window.Hide();
}

// The options window was already put away by Open, so the way back skips it: to the main menu, to
// the floor, or to wherever the in-game menu was opened.
void TCreditsScene::WindowGone() {
  if (Form.CreditsReturnScene == gsOptions)
    Form.GameScene.SetValue(gsMenu);
  else if (FromLevel())
    Form.GameScene.SetValue(gsMainGame);
  else
    Form.GameScene.SetValue(Form.InGameMenuReturnScene);
}

void TCreditsScene::Tick() {
  if (Form.CreditsReturnScene == gsOptions)
    Form.DrawSceneBelow(gsMenu);
  else if (FromLevel())
    Form.DrawSceneBelow(gsMainGame);
  Form.ScreenDarkener.UpdateAndDraw();
  // Updated before drawing, so the text and button are drawn at this frame's position.
  Window.Update();
  // The window may have gone in its update, and the scene with it.
  if (Window.State() == TMenuWindowState::Hidden) return;
  Window.Draw();
  const TPoint pos = Window.Position();
  Form.OmegaImageList1.Draw(Form.OmegaImageList1.Find("CreditsTitle"), pos.X + kTitleX, pos.Y + kTitleY, 0);
  Lines.Draw();
  DoneButton.DrawOpaque();
}

}  // namespace karvo
