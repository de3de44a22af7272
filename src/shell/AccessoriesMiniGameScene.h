#pragma once
// The accessories order's window over the floor (gsAccessoriesMiniGame): takes the order from
// the floor, runs the window over the dimmed floor and hands the customer back, with what was
// placed on her bouquet, once it has lifted away.
#include "minigames/AccessoriesMiniGame.h"

namespace karvo {

class TFormMain;
struct TMiniGameOrder;

class TAccessoriesMiniGameScene {
 public:
  explicit TAccessoriesMiniGameScene(TFormMain& form) : Form(form) {}
  TAccessoriesMiniGameScene(const TAccessoriesMiniGameScene&) = delete;
  TAccessoriesMiniGameScene& operator=(const TAccessoriesMiniGameScene&) = delete;

  TAccessoriesMiniGame Accessories;

  // Wires the window to the form's shared pieces and the floor, and fills the scene's tick and
  // input entries. Once, after the floor has been created.
  void Install();

  // The floor's hand-over of an accessories order.
  void StartOrder(const TMiniGameOrder& order);

 private:
  void Tick();

  TFormMain& Form;
};

}  // namespace karvo
