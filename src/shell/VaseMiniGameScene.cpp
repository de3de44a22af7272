/*
 * Wires the vase window to the form's shared pieces and carries one order through it. StartOrder
 * copies the floor's order into the window and switches the scene, Tick then draws the window over
 * the floor, and the delayed completion callback packs the vase and its correctness into a result
 * for the floor.
 */
#include "shell/VaseMiniGameScene.h"

#include "floor/MainGameScene.h"
#include "shell/FormMain.h"

namespace karvo {

void TVaseMiniGameScene::Install() {
  TMainGameScene& floor = *Form.MainGame;
  Vase.OmgImgList = &Form.OmegaImageList1;
  Vase.Frame = &Form.MiniGameFrame;
  Vase.HandPointer = &Form.HandPointer;
  Vase.OnStartHiding = [this] { Form.ScreenDarkener.Lighten(); };
  Vase.OnDelayedCompleted = [this](uint8_t vaseId, bool correct) {
    // A completion that arrives when the floor's current mini game is not the vase one is dropped,
    // so no result is handed back for it.
    if (Form.MainGame->MiniGame != mgVase) return;
    TMiniGameResult result;
    result.ChosenVase = vaseId;
    result.VaseRight = correct;
    Form.HandBackMiniGame(gsVaseMiniGame, result);
  };
  floor.OnStartMiniGame[mgVase] = [this](const TMiniGameOrder& order) { StartOrder(order); };

  Form.SceneTick(gsVaseMiniGame) = [this] { Tick(); };
  TSceneInput& input = Form.SceneInput(gsVaseMiniGame);
  input = {};
  input.MouseDown = [this](int x, int y, TMouseButton b) { Vase.MouseDownAt(x, y, b); };
  input.MouseMove = [this](int x, int y) { Vase.MouseMoveAt(x, y); };
  input.MouseUp = [this](int x, int y, TMouseButton b) { Vase.MouseUp(x, y, b); };
}

void TVaseMiniGameScene::StartOrder(const TMiniGameOrder& order) {
  const TMainGameScene& floor = *Form.MainGame;
  TVaseOrder v;
  v.VaseIds = floor.Bouquet.VaseIdsOfSet(order.FlowerSetIdx);
  v.UpgradeLevel = order.UpgradeLevel;
  v.ModelKindIdx = order.ModelKind;
  v.MaleVoice = order.MaleVoice;
  // An order without a station counts as spot 1.
  v.SpotIdx = order.Station != nullptr ? order.Station->Tag : 1;
  v.ModelIdx = order.ModelIdx;
  Vase.StartOrder(v);
  // The floor has sounded "popupappear" already; entering the scene darkens the floor.
  Form.GameScene.SetValue(gsVaseMiniGame);
}

void TVaseMiniGameScene::Tick() {
  // Drawn back to front: the darkener must follow the floor to dim it, and the window comes last
  // to stay bright.
  Form.DrawSceneBelow(gsMainGame);
  Form.ScreenDarkener.UpdateAndDraw();
  Vase.Draw();
}

}  // namespace karvo
