/*
 * Links the accessories window to the floor and the form. Install fills the callbacks once; an
 * order from the floor then goes through StartOrder, which copies it and switches the scene, after
 * which Tick and the input handlers drive the window. The result returns by the window's delayed
 * completion event, which passes the bouquet's accessories and the heart change to the form.
 */
#include "shell/AccessoriesMiniGameScene.h"

#include "floor/MainGameScene.h"
#include "shell/FormMain.h"

namespace karvo {

void TAccessoriesMiniGameScene::Install() {
  TMainGameScene& floor = *Form.MainGame;
  Accessories.OmgImgList = &Form.OmegaImageList1;
  Accessories.Bouquet = &floor.Bouquet;
  Accessories.Frame = &Form.MiniGameFrame;
  Accessories.HandPointer = &Form.HandPointer;
  Accessories.OnStartHiding = [this] { Form.ScreenDarkener.Lighten(); };
  Accessories.OnDelayedCompleted = [this](TAccssMiniGameResult r) {
    // A completion that arrives when the floor is no longer on an accessories order is dropped, so
    // it cannot hand back another mini-game.
    if (Form.MainGame->MiniGame != mgAccessories) return;
    TMiniGameResult result;
    // She keeps every accessory placed on her bouquet, right or wrong.
    result.Arrangement = Form.MainGame->Bouquet.PlacedAccss();
    result.HeartChange = ServiceResultOf(r);
    Form.HandBackMiniGame(gsAccessoriesMiniGame, result);
  };
  floor.OnStartMiniGame[mgAccessories] = [this](const TMiniGameOrder& order) { StartOrder(order); };

  Form.SceneTick(gsAccessoriesMiniGame) = [this] { Tick(); };
  TSceneInput& input = Form.SceneInput(gsAccessoriesMiniGame);
  // Clears handlers set earlier, so events not assigned below stay empty.
  input = {};
  input.MouseDown = [this](int x, int y, TMouseButton b) { Accessories.MouseDownAt(x, y, b); };
  input.MouseMove = [this](int x, int y) { Accessories.MouseMoveAt(x, y); };
  input.MouseUp = [this](int x, int y, TMouseButton b) { Accessories.MouseUp(x, y, b); };
}

void TAccessoriesMiniGameScene::StartOrder(const TMiniGameOrder& order) {
  TAccessoriesOrder a;
  a.FlowerSetIdx = order.FlowerSetIdx;
  a.VaseId = order.VaseId;
  a.ItemsCount = order.ItemCount;
  a.ModelKindIdx = order.ModelKind;
  a.MaleVoice = order.MaleVoice;
  // An order without a station falls back to spot 1.
  a.SpotIdx = order.Station != nullptr ? order.Station->Tag : 1;
  a.ModelIdx = order.ModelIdx;
  Accessories.StartOrder(a);
  Form.GameScene.SetValue(gsAccessoriesMiniGame);
}

void TAccessoriesMiniGameScene::Tick() {
  // Back to front: the floor, the darkening over it, then the window, which so stays undimmed.
  Form.DrawSceneBelow(gsMainGame);
  Form.ScreenDarkener.UpdateAndDraw();
  Accessories.Draw();
}

}  // namespace karvo
