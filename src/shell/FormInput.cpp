// Mouse and keys of the main form: translated into game pixels and handed to the current
// scene through the routing table. Nothing gets through while the scene transition blocks
// input: from its start until the opening iris has passed most of its size.
#include "shell/FormMain.h"
#include "shell/KeyCodes.h"

namespace karvo {

namespace {
// The scenes that take typed text: there a held key types on.
bool TypesText(TGameSceneValue scene) { return scene == gsAddPlayer || scene == gsAddInitialPlayer; }
}  // namespace

void TFormMain::FormMouseDown(TMouseButton button, int x, int y) {
  if (SceneTransition.IsBlockingInput()) return;
  PointerX_ = x - OmegaScreen1.OffsetX;
  PointerY_ = y;
  const auto& route = SceneInputs_[static_cast<size_t>(GameScene.Value())];
  if (route.MouseDown) route.MouseDown(x - OmegaScreen1.OffsetX, y, button);
}

void TFormMain::FormMouseMove(int x, int y) {
  // The cursor keeps its shape while input is blocked.
  if (SceneTransition.IsBlockingInput()) return;
  PointerX_ = x - OmegaScreen1.OffsetX;
  PointerY_ = y;
  HandPointer.Reset();
  const auto& route = SceneInputs_[static_cast<size_t>(GameScene.Value())];
  if (route.MouseMove) route.MouseMove(x - OmegaScreen1.OffsetX, y);
  Deps_.Window->SetCursorShape(HandPointer.Wanted() ? TCursorShape::HandPoint : TCursorShape::Arrow);
}

void TFormMain::FormMouseUp(TMouseButton button, int x, int y) {
  if (SceneTransition.IsBlockingInput()) return;
  PointerX_ = x - OmegaScreen1.OffsetX;
  PointerY_ = y;
  const auto& route = SceneInputs_[static_cast<size_t>(GameScene.Value())];
  if (route.MouseUp) route.MouseUp(x - OmegaScreen1.OffsetX, y, button);
}

bool TFormMain::FormKeyDown(int key, bool repeat) {
  switch (key) {
    case vkF10:
      return true;  // would open the window's menu
    case vkF2:
    case vkF3:
      if (!repeat && OnCheatKey) OnCheatKey(key);
      return true;
    default:
      return false;
  }
}

void TFormMain::FormKeyPress(char key, bool repeat) {
  if (SceneTransition.IsBlockingInput()) return;
  if (repeat && !TypesText(GameScene.Value())) return;
  const auto& route = SceneInputs_[static_cast<size_t>(GameScene.Value())];
  if (route.KeyPress) route.KeyPress(key);
}

}  // namespace karvo
