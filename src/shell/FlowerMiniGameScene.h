#pragma once
// The flower order's window over the floor (gsFlowerMiniGame): takes the order from the floor,
// runs the window over the dimmed floor and hands the customer back once it has lifted away.
#include "minigames/FlowerMiniGame.h"

namespace karvo {

class TFormMain;
struct TMiniGameOrder;

class TFlowerMiniGameScene {
 public:
  explicit TFlowerMiniGameScene(TFormMain& form) : Form(form) {}
  TFlowerMiniGameScene(const TFlowerMiniGameScene&) = delete;
  TFlowerMiniGameScene& operator=(const TFlowerMiniGameScene&) = delete;

  TFlowerMiniGame Flower;

  // Wires the window to the form's shared pieces and the floor, and fills the scene's tick and
  // input entries. Once, after the floor has been created.
  void Install();

  // The floor's hand-over of a flower order.
  void StartOrder(const TMiniGameOrder& order);

 private:
  void Tick();

  TFormMain& Form;
};

}  // namespace karvo
