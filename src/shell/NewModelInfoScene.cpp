/*
 * Stands between the city map's level start and the day. ShowFor asks the window whether this kind
 * needs introducing; if so it prepares what the current scene requires and enters gsNewModelInfo,
 * and closing the window calls NewModelInfoClosed.
 */
#include "shell/NewModelInfoScene.h"

#include <string>

#include "floor/MainGameScene.h"
#include "shell/CityMapScene.h"
#include "shell/FormMain.h"

namespace karvo {

void TNewModelInfoScene::Install() {
  Window.OmgImgList = &Form.OmegaImageList1;
  Window.HandPointer = &Form.HandPointer;
  Window.Left = kLeft;
  Window.Top = kTop;
  Window.OnNewModelImageLoad = [this](uint8_t kind) { LoadPicture(kind); };
  Window.OnStartHiding = [this] { Form.ScreenDarkener.Lighten(); };
  Window.OnClose = [this] { Form.CityMap->LevelStart.NewModelInfoClosed(); };
  Form.CityMap->LevelStart.OnShowNewModelInfo = [this](uint8_t kind) { ShowFor(kind); };

  Form.AddPictureBinder([this] { Window.BindPictures(); });
  Form.SceneTick(gsNewModelInfo) = [this] { Tick(); };
  TSceneInput& input = Form.SceneInput(gsNewModelInfo);
  input = {};
  input.MouseDown = [this](int x, int y, TMouseButton b) { Window.MouseDownAt(x, y, b); };
  input.MouseMove = [this](int x, int y) { Window.MouseMoveAt(x, y); };
  input.MouseUp = [this](int x, int y, TMouseButton b) {
    // A release during the scene transition is dropped, so OK cannot close the window before the
    // player has arrived.
    if (!Form.SceneTransition.Running()) Window.MouseUpAt(x, y, b);
  };
}

void TNewModelInfoScene::ShowFor(uint8_t kind) {
  TProgressRec& progress = Form.CurrentProgress;
  // The window works on a copy of the flags. They go in before Show, which reads or changes them,
  // and come back to the record only when the window really opens.
  Window.ModelKindIntroduced = progress.ModelKindIntroduced;
  if (!Window.Show(kind)) {
    // Nothing to show: the level start is told at once, just as if the window had been closed, or
    // it would wait for a close that never comes.
    Form.CityMap->LevelStart.NewModelInfoClosed();
    return;
  }
  progress.ModelKindIntroduced = Window.ModelKindIntroduced;
  switch (Form.GameScene.Value()) {
    case gsCityMap:
      Form.SwitchScene(gsNewModelInfo);
      break;
    case gsUpgradeShop:
      // What was bought stands on the floor under the window.
      if (Form.OnPrepareLevel) Form.OnPrepareLevel();
      Form.SwitchScene(gsNewModelInfo);
      break;
    default:
      // The scene is set only after both steps succeed; a TextureError leaves before that.
      try {
        Form.AssetLoader.SelectCity(Form.SelectedCity);
        if (Form.OnPrepareLevel) Form.OnPrepareLevel();
      } catch (const TextureError&) {
        return;  // told and ending already
      }
      Form.GameScene.SetValue(gsNewModelInfo);
      break;
  }
}

void TNewModelInfoScene::LoadPicture(uint8_t kind) {
  // With the whole folder loaded, the single picture need not be fetched.
  if (Form.AssetLoader.IsFolderLoaded(afNewCustomers)) return;
  try {
    Form.AssetLoader.LoadNamedPicturesIfEmpty(afNewCustomers, {"NewCustomer" + std::to_string(kind)});
  } catch (const TextureError&) {
    return;
  }
  Form.GlobalGameText.RefreshFontIndex();
}

void TNewModelInfoScene::Tick() {
  Form.DrawSceneBelow(gsMainGame);
  Form.ScreenDarkener.UpdateAndDraw();
  Window.Draw();
}

}  // namespace karvo
