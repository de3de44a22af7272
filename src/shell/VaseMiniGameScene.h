#pragma once
// The vase order's window over the floor (gsVaseMiniGame): takes the order from the floor, runs
// the window over the dimmed floor and hands the customer back, with the vase she was given,
// once it has lifted away.
#include "minigames/VaseMiniGame.h"

namespace karvo {

class TFormMain;
struct TMiniGameOrder;

class TVaseMiniGameScene {
 public:
  explicit TVaseMiniGameScene(TFormMain& form) : Form(form) {}
  TVaseMiniGameScene(const TVaseMiniGameScene&) = delete;
  TVaseMiniGameScene& operator=(const TVaseMiniGameScene&) = delete;

  TVaseMiniGame Vase;

  // Wires the window to the form's shared pieces and the floor, and fills the scene's tick and
  // input entries. Once, after the floor has been created.
  void Install();

  // The floor's hand-over of a vase order.
  void StartOrder(const TMiniGameOrder& order);

 private:
  void Tick();

  TFormMain& Form;
};

}  // namespace karvo
