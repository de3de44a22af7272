#include "shell/PlaceholderScenes.h"

#include "shell/FormMain.h"

namespace karvo {

namespace {
// A calm backdrop colour per scene, so neighbouring placeholders are told apart at a glance.
uint32_t SceneColour(TGameSceneValue scene) {
  // The 9 in the modulus below must match the number of colours. Scenes whose numbers differ by 9,
  // such as 2 and 11, share one.
  static constexpr uint32_t kColours[] = {0xFF2E5E4E, 0xFF3A4F7A, 0xFF6B3A5E, 0xFF7A5A2E, 0xFF2E6B7A,
                                          0xFF4E7A3A, 0xFF7A3A3A, 0xFF3A3A7A, 0xFF5E6B2E};
  return kColours[static_cast<int>(scene) % 9];
}

bool IsFullScene(TGameSceneValue scene) {
  switch (scene) {
    case gsMenu:
    case gsTrophies:
    case gsOpeningStory:
    case gsMainGame:
    case gsHelp:
    case gsCutScene:
    case gsCityMap:
    case gsFinalEnding:
    case gsCompanyLogos:
      return true;
    default:
      return false;
  }
}

// Windows over a scene that draw it undimmed.
bool DrawsBelowUndimmed(TGameSceneValue scene) { return scene == gsNewUnlockWindow; }

constexpr int kSkipX = 911, kSkipY = 722;
}  // namespace

// Goes down one layer per call: gsAddPlayer gives gsPlayerSelect, and that gives gsMenu. A scene
// with nothing beneath it gets itself back, and callers must test for that before drawing, or the
// scene would be asked to draw itself.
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
    case gsNewConceptInfo:
    case gsLevelWin:
      return gsMainGame;
    case gsCityVictoryPortrait:
      return gsCityMap;
    case gsCredits:
      // Opened from the options window, which makes way: what stood under the options.
      return form.CreditsReturnScene == gsOptions ? gsMenu : form.InGameMenuReturnScene;
    case gsUpgradeShopBuyWindow:
      return gsUpgradeShop;
    case gsConfirmWindow:
      // The confirm window has no fixed place, so the kind of question tells what it covers. Kinds
      // not named here, such as ckReplayLevel and ckScreenModeInGame, lie over the floor.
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
  SkipLink_.OmgImgList = &Form.OmegaImageList1;
  SkipLink_.HandPointer = &Form.HandPointer;
  SkipLink_.ImageName = "SkipLink";
  SkipLink_.Left = kSkipX;
  SkipLink_.Top = kSkipY;
  SkipLink_.OnClick = [this](TGameButton&) { StoryDone(); };
  Form.AddPictureBinder([this] { SkipLink_.BindPictures(); });
  for (int i = 0; i < kGameSceneCount; ++i) {
    const auto scene = static_cast<TGameSceneValue>(i);
    auto& tick = Form.SceneTick(scene);
    auto& input = Form.SceneInput(scene);
    if (scene == gsCompanyLogos) {
      tick = [this] { LogosTick(); };
      input.MouseDown = [this](int, int, TMouseButton) { Form.CompanyLogos.SkipHold(); };
    } else if (scene == gsConfirmWindow) {
      tick = [this] { ConfirmTick(); };
      input.MouseDown = [this](int x, int y, TMouseButton b) { Form.ConfirmWindow.MouseDown(x, y, b); };
      input.MouseMove = [this](int x, int y) { Form.ConfirmWindow.MouseMove(x, y); };
      input.MouseUp = [this](int x, int y, TMouseButton b) { Form.ConfirmWindow.MouseUp(x, y, b); };
    } else if (scene == gsOpeningStory) {
      // Until the story is told, its stand-in leads on to the world map as the story would.
      tick = [this] { StoryTick(); };
      input = {};
      input.MouseDown = [this](int x, int y, TMouseButton b) { SkipLink_.MouseDown(x, y, b); };
      input.MouseMove = [this](int x, int y) { SkipLink_.MouseMove(x, y); };
      input.MouseUp = [this](int x, int y, TMouseButton b) {
        if (!Form.SceneTransition.Running()) SkipLink_.MouseUp(x, y, b);
      };
      // Needed for a second visit: StoryDone leaves the link disabled and the count where it
      // stopped, so without this reset the story could neither run out nor be skipped.
      Form.SceneHooks(scene).OnEnter = [this](TGameSceneValue) {
        StoryTicks_ = 0;
        SkipLink_.Enabled = true;
      };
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

void TPlaceholderScenes::StoryTick() {
  FullSceneTick(gsOpeningStory);
  // The link's Enabled doubles as the mark that the story is still running. Once StoryDone clears
  // it, ticks that come during the transition neither count nor switch the scene again.
  if (SkipLink_.Enabled && ++StoryTicks_ >= kStoryTicks) StoryDone();
  SkipLink_.DrawOpaque();
}

// Reached from the Skip click and from the timeout; disabling the link first closes both ways.
void TPlaceholderScenes::StoryDone() {
  SkipLink_.Enabled = false;
  Form.SwitchScene(gsWorldMap);
}

bool TPlaceholderScenes::FontReady() const {
  return Form.OmegaImageList1.Find(GameFontPicture(Form.GlobalGameText.FontKind)) != nullptr;
}

void TPlaceholderScenes::DrawTitle(std::string_view text, int y, double size) {
  if (!FontReady()) return;
  auto& font = Form.GlobalGameText;
  // Centred across the full 1024 pixel width, which also centres it on the panel of the layered
  // scenes.
  const int x = font.CenterOffset(1024, text, size, 0);
  font.DrawTextShadowed(x, y, text, size, 0, 0, 255, 255, 255, 255);
}

void TPlaceholderScenes::LogosTick() {
  Form.CompanyLogos.Draw();
  if (Form.CompanyLogos.Finished()) Form.GameScene.SetValue(gsMenu);
}

void TPlaceholderScenes::FullSceneTick(TGameSceneValue scene) {
  Form.FillRect(0, 0, 1024, 768, SceneColour(scene));
  DrawTitle(GameSceneName(scene), 360, 1.5);
}

// Draws from the bottom up: the scene below, the dimming, then the panel and its title. The panel
// spans x from 262 to 762, leaving 262 pixels on either side of it.
void TPlaceholderScenes::LayeredSceneTick(TGameSceneValue scene) {
  const TGameSceneValue below = SceneBelow(Form, scene);
  if (below != scene) Form.DrawSceneBelow(below);
  if (!DrawsBelowUndimmed(scene)) Form.DimScreen(128);
  Form.FillRect(262, 200, 500, 440, 0xE0202C3C);
  DrawTitle(GameSceneName(scene), 400, 1.2);
}

void TPlaceholderScenes::ConfirmTick() {
  // Asked afresh in each tick, since the answer follows the kind of question that is open. The
  // darkener comes between that scene and the window, so the window itself stays bright.
  const TGameSceneValue below = SceneBelow(Form, gsConfirmWindow);
  if (below != gsConfirmWindow) Form.DrawSceneBelow(below);
  Form.ScreenDarkener.UpdateAndDraw();
  Form.ConfirmWindow.UpdateAndDraw();
}

}  // namespace karvo
