/*
 * Connects the flower order window to the floor: an order comes in through the floor's start
 * callback, the window runs on this scene's ticks and mouse input, and its delayed completion
 * hands the heart change back to the form.
 */
#include "shell/FlowerMiniGameScene.h"

#include "floor/MainGameScene.h"
#include "shell/FormMain.h"

namespace karvo {

void TFlowerMiniGameScene::Install() {
  TMainGameScene& floor = *Form.MainGame;
  Flower.OmgImgList = &Form.OmegaImageList1;
  Flower.Bouquet = &floor.Bouquet;
  Flower.Frame = &Form.MiniGameFrame;
  Flower.HandPointer = &Form.HandPointer;
  Flower.OnStartHiding = [this] { Form.ScreenDarkener.Lighten(); };
  Flower.OnDelayedCompleted = [this](TMiniGameServiceResult r) {
    // A completion that arrives when the floor no longer has the flower game as its current one is
    // dropped, so no result is handed back for it.
    if (Form.MainGame->MiniGame != mgFlower) return;
    TMiniGameResult result;
    result.HeartChange = r;
    Form.HandBackMiniGame(gsFlowerMiniGame, result);
  };
  floor.OnStartMiniGame[mgFlower] = [this](const TMiniGameOrder& order) { StartOrder(order); };

  Form.SceneTick(gsFlowerMiniGame) = [this] { Tick(); };
  TSceneInput& input = Form.SceneInput(gsFlowerMiniGame);
  // Clears handlers wired earlier; with KeyPress left empty, typed keys do nothing here.
  input = {};
  input.MouseDown = [this](int x, int y, TMouseButton b) { Flower.MouseDownAt(x, y, b); };
  input.MouseMove = [this](int x, int y) { Flower.MouseMoveAt(x, y); };
  input.MouseUp = [this](int x, int y, TMouseButton b) { Flower.MouseUp(x, y, b); };
}

void TFlowerMiniGameScene::StartOrder(const TMiniGameOrder& order) {
  TFlowerOrder f;
  f.FlowerSetIdx = order.FlowerSetIdx;
  f.VaseId = order.VaseId;
  f.ClickCount = order.ClickCount;
  f.ModelKindIdx = order.ModelKind;
  f.MaleVoice = order.MaleVoice;
  // An order without a station falls back to spot 1.
  f.SpotIdx = order.Station != nullptr ? order.Station->Tag : 1;
  f.ModelIdx = order.ModelIdx;
  Flower.StartOrder(f);
  // The floor has sounded "popupappear" already; entering the scene darkens the floor.
  Form.GameScene.SetValue(gsFlowerMiniGame);
}

void TFlowerMiniGameScene::Tick() {
  // The floor goes on underneath (the customers know a mini-game is running).
  Form.DrawSceneBelow(gsMainGame);
  // Drawn between floor and window, so the dimming covers only the floor.
  Form.ScreenDarkener.UpdateAndDraw();
  Flower.Draw();
}

}  // namespace karvo
