/*
 * Runs the pause menu through the window's callbacks. Opening remembers the scene to return to and
 * pauses the level; a closing button only stores a tag and starts the lift, and the tag is acted
 * on once the window has gone. Until then the scene stays gsInGameMenu, with the floor drawn
 * beneath. Mouse input counts only while the window is coming down or fully shown.
 */
#include "shell/InGameMenuScene.h"

#include "floor/MainGameScene.h"
#include "shell/FormMain.h"
#include "shell/KeyCodes.h"
#include "shell/OptionsScene.h"
#include "ui/GameWindowPresets.h"

namespace karvo {

namespace {
constexpr const char* kButtonImages[TInGameMenuScene::kButtonCount] = {
    "InGameResumeButton", "InGameRestartButton", "InGameOptionsButton", "InGameHelpButton",
    "InGameToMenuButton"};
// Offsets from the window's position. The first four buttons sit at 85, 145, 205 and 265; To menu
// has its own y, 334, outside the 60-pixel step.
constexpr int kButtonX = 83, kButtonY = 85, kButtonGap = 60, kToMenuY = 334;
}  // namespace

void TInGameMenuScene::Install() {
  Window.OmgImgList = &Form.OmegaImageList1;
  ApplyMenuWindowPreset(Window, TMenuWindowKind::InGameMenu);
  Window.OnPosUpdate = [this](TGameMenuWindow&, TPoint pos) { PlaceButtons(pos); };
  Window.OnStartShowing = [this](TGameMenuWindow&) { Form.ScreenDarkener.Darken(); };
  Window.OnStartHiding = [this](TGameMenuWindow&) {
    Form.ScreenDarkener.Lighten();
    // The level runs again as soon as the lift starts, unless it was paused before the menu
    // opened.
    if (Form.GameScene.Value() == gsInGameMenu && !PausedBeforeMenu) SetLevelPaused(false);
  };
  Window.OnHidingComplete = [this](TGameMenuWindow& w) {
    // Read before SetValue, which runs the scene-change handlers. The restart comes last, with the
    // return scene already current.
    const bool restart = w.Tag == kRestartTag;
    Form.GameScene.SetValue(Form.InGameMenuReturnScene);
    if (restart) Form.RestartLevel();
  };
  Window.ResetHidden();

  for (size_t i = 0; i < Buttons.size(); ++i) {
    TGameButton& b = Buttons[i];
    b.OmgImgList = &Form.OmegaImageList1;
    b.HandPointer = &Form.HandPointer;
    b.ImageName = kButtonImages[i];
  }
  Buttons[biResume].OnClick = [this](TGameButton&) { Close(kResumeTag); };
  Buttons[biRestart].OnClick = [this](TGameButton&) { Close(kRestartTag); };
  Buttons[biOptions].OnClick = [this](TGameButton&) {
    if (TakesInput()) Form.Options->OpenFromInGameMenu();
  };
  // Help has no action of its own.
  Buttons[biToMenu].OnClick = [this](TGameButton&) {
    Form.GameScene.SetValue(gsConfirmWindow);
    Form.ConfirmWindow.Open(ckQuitLevelToMenu, pbOK, nbCancel);
  };

  Form.MainGame->OnMenuButtonClick = [this] { Open(); };
  Form.SceneInput(gsMainGame).KeyPress = [this](char key) {
    if (key == kCharEscape && Form.MainGame->MenuAvailable()) Open();
  };
  Form.SceneTick(gsInGameMenu) = [this] { Tick(); };
  TSceneInput& input = Form.SceneInput(gsInGameMenu);
  input = {};
  input.MouseDown = [this](int x, int y, TMouseButton button) {
    if (!TakesInput()) return;
    for (TGameButton& b : Buttons) b.MouseDown(x, y, button);
  };
  input.MouseMove = [this](int x, int y) {
    if (!TakesInput()) return;
    for (TGameButton& b : Buttons) b.MouseMove(x, y);
  };
  input.MouseUp = [this](int x, int y, TMouseButton button) {
    // A click may start the lift; the buttons after it then stay quiet.
    for (TGameButton& b : Buttons)
      if (TakesInput()) b.MouseUp(x, y, button);
  };
  // No key closes the window: only its buttons do.

  Form.AddPictureBinder([this] { BindPictures(); });
}

void TInGameMenuScene::BindPictures() {
  for (TGameButton& b : Buttons) b.BindPictures();
}

void TInGameMenuScene::Open() {
  // The release of a customer held by the pointer would reach the menu, not the floor.
  if (Form.GameScene.Value() == gsMainGame && Form.MainGame)
    Form.MainGame->EndDrag(Form.PointerX(), Form.PointerY());
  // Must be read before the switch below, or the menu would return to itself.
  Form.InGameMenuReturnScene = Form.GameScene.Value();
  Buttons[biRestart].Enabled = true;
  // Sampled before the menu's own pause; taken later, it could read true and closing would leave
  // the level paused.
  PausedBeforeMenu = Form.IsLevelPaused && Form.IsLevelPaused();
  if (Form.GameScene.Value() == gsMainGame) SetLevelPaused(true);
  Form.GameScene.SetValue(gsInGameMenu);
  // Drops the tag of the previous closing, so an old RESTART_GAME cannot restart the level.
  Window.Tag.clear();
  Window.Show();
  PlaceButtons(Window.Position());
}

void TInGameMenuScene::Close(std::string_view tag) {
  // During the lift a further click is ignored, so Resume cannot turn into Restart halfway.
  if (!TakesInput()) return;
  Window.Tag = tag;
  Window.Hide();
}

bool TInGameMenuScene::TakesInput() const {
  return Window.State() == TMenuWindowState::Showing || Window.State() == TMenuWindowState::Shown;
}

void TInGameMenuScene::PlaceButtons(TPoint pos) {
  // Relies on the enum order from biResume to biHelp; biOptions, index 2, lands at pos.Y + 85 +
  // 120.
  for (int i = biResume; i <= biHelp; ++i) {
    Buttons[static_cast<size_t>(i)].Left = pos.X + kButtonX;
    Buttons[static_cast<size_t>(i)].Top = pos.Y + kButtonY + kButtonGap * i;
  }
  Buttons[biToMenu].Left = pos.X + kButtonX;
  Buttons[biToMenu].Top = pos.Y + kToMenuY;
}

void TInGameMenuScene::SetLevelPaused(bool paused) {
  if (Form.SetLevelPaused) Form.SetLevelPaused(paused);
}

void TInGameMenuScene::Tick() {
  // Back to front: floor, dimming, window, buttons. DrawSceneBelow keeps the floor's widgets from
  // being noted as clickable.
  if (Form.InGameMenuReturnScene == gsMainGame) Form.DrawSceneBelow(gsMainGame);
  Form.ScreenDarkener.UpdateAndDraw();
  Window.Update();
  Window.Draw();
  if (Window.State() == TMenuWindowState::Hidden) return;
  for (TGameButton& b : Buttons) b.DrawOpaque();
}

}  // namespace karvo
