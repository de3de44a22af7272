#include "shell/PlaceholderScenes.h"

#include "shell/FormMain.h"

namespace karvo {

namespace {
// A calm backdrop colour per scene, so neighbouring placeholders are told apart at a glance.
uint32_t SceneColour(TGameSceneValue scene) {
  static constexpr uint32_t kColours[] = {0xFF2E5E4E, 0xFF3A4F7A, 0xFF6B3A5E, 0xFF7A5A2E, 0xFF2E6B7A,
                                          0xFF4E7A3A, 0xFF7A3A3A, 0xFF3A3A7A, 0xFF5E6B2E};
  return kColours[static_cast<int>(scene) % 9];
}

bool IsFullScene(TGameSceneValue scene) {
  switch (scene) {
    case gsMenu:
    case gsTrophies:
    case gsOpeningStory:
    case gsWorldMap:
    case gsMainGame:
    case gsHelp:
    case gsCutScene:
    case gsCityMap:
    case gsUpgradeShop:
    case gsFinalEnding:
    case gsCompanyLogos:
      return true;
    default:
      return false;
  }
}

// Windows over a scene that draw it undimmed.
bool DrawsBelowUndimmed(TGameSceneValue scene) {
  return scene == gsNewUnlockWindow || scene == gsCityVictoryPortrait;
}
}  // namespace

TGameSceneValue SceneBelow(const TFormMain& form, TGameSceneValue scene) {
  switch (scene) {
    case gsPlayerSelect:
    case gsOptions:
    case gsAddInitialPlayer:
      return gsMenu;
    case gsAddPlayer:
      return gsPlayerSelect;
    case gsInGameMenu:
    case gsInGameOptions:
      return form.InGameMenuReturnScene;
    case gsVaseMiniGame:
    case gsFlowerMiniGame:
    case gsAccessoriesMiniGame:
    case gsNewUnlockWindow:
    case gsNewModelInfo:
    case gsNewConceptInfo:
    case gsLevelWin:
      return gsMainGame;
    case gsCityVictoryPortrait:
      return gsCityMap;
    case gsCredits:
      return form.CreditsReturnScene;
    case gsUpgradeShopBuyWindow:
      return gsUpgradeShop;
    case gsConfirmWindow:
      switch (form.ConfirmWindow.ConfirmKind()) {
        case ckQuitLevelClosing:
          return form.CloseQueryReturnScene;
        case ckQuitGame:
        case ckScreenModeFromMenu:
          return gsMenu;
        case ckDeletePlayer:
        case ckProfileExists:
          return gsPlayerSelect;
        default:
          return gsMainGame;
      }
    default:
      return scene;
  }
}

void TPlaceholderScenes::Install() {
  for (TGameButton* b : {&PlayButton_, &QuitButton_}) {
    b->OmgImgList = &Form.OmegaImageList1;
    b->HandPointer = &Form.HandPointer;
  }
  PlayButton_.ImageName = "PlayButton";
  PlayButton_.Left = 148;
  PlayButton_.Top = 493;
  PlayButton_.SetHitAdjust({15, 14, -14, -14});
  PlayButton_.OnClick = [this](TGameButton&) { MenuClick(true); };
  QuitButton_.ImageName = "QuitButton";
  QuitButton_.Left = 884;
  QuitButton_.Top = 727;
  QuitButton_.OnClick = [this](TGameButton&) { MenuClick(false); };

  for (int i = 0; i < kGameSceneCount; ++i) {
    const auto scene = static_cast<TGameSceneValue>(i);
    auto& tick = Form.SceneTick(scene);
    auto& input = Form.SceneInput(scene);
    if (scene == gsCompanyLogos) {
      tick = [this] { LogosTick(); };
      input.MouseDown = [this](int, int, TMouseButton) { Form.CompanyLogos.SkipHold(); };
    } else if (scene == gsMenu) {
      tick = [this] { MenuTick(); };
      input.MouseDown = [this](int x, int y, TMouseButton b) { MenuMouseDown(x, y, b); };
      input.MouseMove = [this](int x, int y) { MenuMouseMove(x, y); };
      input.MouseUp = [this](int x, int y, TMouseButton b) { MenuMouseUp(x, y, b); };
    } else if (scene == gsConfirmWindow) {
      tick = [this] { ConfirmTick(); };
      input.MouseDown = [this](int x, int y, TMouseButton b) { Form.ConfirmWindow.MouseDown(x, y, b); };
      input.MouseMove = [this](int x, int y) { Form.ConfirmWindow.MouseMove(x, y); };
      input.MouseUp = [this](int x, int y, TMouseButton b) { Form.ConfirmWindow.MouseUp(x, y, b); };
    } else if (IsFullScene(scene)) {
      // A scene that is not built yet shows where the game is and takes no input.
      tick = [this, scene] { FullSceneTick(scene); };
      input = {};
    } else {
      tick = [this, scene] { LayeredSceneTick(scene); };
      input = {};
    }
  }
}

// Ready once the bar is full, or once the main set is in and only the last step is missing
// (its background picture could not be had).
bool TPlaceholderScenes::MenuReady() const {
  if (Form.LoadingBar.LoadingFinished()) return true;
  return Form.AssetLoader.MainSetLoaded() &&
         Form.LoadingBar.LoadedCount() >= Form.LoadingBar.ImageCountToLoad - 1;
}

void TPlaceholderScenes::HoverButtons(int x, int y, std::initializer_list<const TButton*> buttons) {
  for (const TButton* b : buttons)
    if (b->Hit(x, y)) Form.HandPointer.Request();
}

bool TPlaceholderScenes::FontReady() const {
  return Form.OmegaImageList1.Find(GameFontPicture(Form.GlobalGameText.FontKind)) != nullptr;
}

void TPlaceholderScenes::DrawTitle(std::string_view text, int y, double size) {
  if (!FontReady()) return;
  auto& font = Form.GlobalGameText;
  const int x = font.CenterOffset(1024, text, size, 0);
  font.DrawTextShadowed(x, y, text, size, 0, 0, 255, 255, 255, 255);
}

void TPlaceholderScenes::DrawButton(const TButton& b, bool enabled) {
  Form.FillRect(b.Left - 3, b.Top - 3, b.Width + 6, b.Height + 6, 0xFF1E2A38);
  Form.FillRect(b.Left, b.Top, b.Width, b.Height, enabled ? 0xFFF2A541 : 0xFF8A8A8A);
  if (!FontReady()) return;
  auto& font = Form.GlobalGameText;
  font.DrawText(b.Left + font.CenterOffset(b.Width, b.Caption, 1.0, 0), b.Top + b.Height / 2, b.Caption, 1.0,
                0, 0, 255, 255, 255, 255);
}

void TPlaceholderScenes::LogosTick() {
  Form.CompanyLogos.Draw();
  if (Form.CompanyLogos.Finished()) Form.GameScene.SetValue(gsMenu);
}

void TPlaceholderScenes::MenuTick() {
  Form.FillRect(0, 0, 1024, 768, SceneColour(gsMenu));
  // The menu's background is the first lazy picture and the bar's first step; the main
  // set follows once the menu has shown for a moment.
  Form.AssetLoader.DrawLazy("MenuBG", 0, 0, true);
  Form.SplashLogo.Draw();
  if (!Form.AssetLoader.MainSetLoaded() && ++MenuFrames_ > 32) {
    Form.AssetLoader.LoadMainSet();
    Form.BindMainSetPictures();
  }
  const bool ready = MenuReady();
  if (MenuPictures()) {
    if (!MenuButtonsBound_) {
      PlayButton_.BindPictures();
      QuitButton_.BindPictures();
      Form.LoadingBar.BindPictures();
      MenuButtonsBound_ = true;
    }
    PlayButton_.Enabled = QuitButton_.Enabled = ready;
    PlayButton_.DrawOpaque();
    QuitButton_.DrawOpaque();
  } else {
    DrawTitle("Karvo!", 200, 3.0);
    DrawButton(Play_, ready);
    DrawButton(Quit_, ready);
  }
  Form.LoadingBar.Draw();
}

bool TPlaceholderScenes::MenuPictures() const {
  return Form.OmegaImageList1.Find("PlayButton") && Form.OmegaImageList1.Find("QuitButton");
}

void TPlaceholderScenes::MenuClick(bool play) {
  if (play) {
    if (Form.LoadingBar.LoadingFinished() && !Form.LoadingBar.IsHidingOrHidden()) Form.LoadingBar.StartHide();
    Form.SwitchScene(gsWorldMap);
    return;
  }
  if (Form.FormCloseQuery()) {
    Form.FormClose();
    Form.Deps_.Window->Close();
  }
}

// The menu's buttons wake up only once the main set is in.
void TPlaceholderScenes::MenuMouseDown(int x, int y, TMouseButton button) {
  if (!MenuReady()) return;
  if (MenuPictures()) {
    PlayButton_.MouseDown(x, y, button);
    QuitButton_.MouseDown(x, y, button);
    return;
  }
  if (button != TMouseButton::mbLeft) return;
  if (Play_.Hit(x, y))
    MenuClick(true);
  else if (Quit_.Hit(x, y))
    MenuClick(false);
}

void TPlaceholderScenes::MenuMouseMove(int x, int y) {
  if (!MenuReady()) return;
  if (MenuPictures()) {
    PlayButton_.MouseMove(x, y);
    QuitButton_.MouseMove(x, y);
  } else {
    HoverButtons(x, y, {&Play_, &Quit_});
  }
}

void TPlaceholderScenes::MenuMouseUp(int x, int y, TMouseButton button) {
  if (!MenuReady() || !MenuPictures()) return;
  PlayButton_.MouseUp(x, y, button);
  QuitButton_.MouseUp(x, y, button);
}

void TPlaceholderScenes::FullSceneTick(TGameSceneValue scene) {
  Form.FillRect(0, 0, 1024, 768, SceneColour(scene));
  DrawTitle(GameSceneName(scene), 360, 1.5);
}

void TPlaceholderScenes::LayeredSceneTick(TGameSceneValue scene) {
  const TGameSceneValue below = SceneBelow(Form, scene);
  if (below != scene) Form.DrawScene(below);
  if (!DrawsBelowUndimmed(scene)) Form.DimScreen(128);
  Form.FillRect(262, 200, 500, 440, 0xE0202C3C);
  DrawTitle(GameSceneName(scene), 400, 1.2);
}

void TPlaceholderScenes::ConfirmTick() {
  const TGameSceneValue below = SceneBelow(Form, gsConfirmWindow);
  if (below != gsConfirmWindow) Form.DrawScene(below);
  Form.ScreenDarkener.UpdateAndDraw();
  Form.ConfirmWindow.UpdateAndDraw();
}

}  // namespace karvo
