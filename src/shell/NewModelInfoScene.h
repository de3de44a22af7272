#pragma once
// The new-customer window over the floor (gsNewModelInfo). On the way into a level that brings a
// new kind of customer, the floor is prepared for the day first, the window drops in over it
// dimmed, and OK lets the day begin. The window's introduced flags are the progress record's.
//
// Rules:
// - From the city map the iris takes the player to the window (the scene table prepares the
//   floor as the map is left); from the shop the floor is prepared again with what was bought;
//   a level started directly gets its floor prepared at once and the window without the iris.
// - The window's picture group holds the one customer shown; it goes when the scene is left.
// - OK lightens the floor; when the window has gone the scene becomes gsMainGame and the day
//   starts.
#include "hud/NewModelInfo.h"
#include "shell/GameScene.h"

namespace karvo {

class TFormMain;

class TNewModelInfoScene {
 public:
  static constexpr int kLeft = 303, kTop = 144;

  explicit TNewModelInfoScene(TFormMain& form) : Form(form) {}
  TNewModelInfoScene(const TNewModelInfoScene&) = delete;
  TNewModelInfoScene& operator=(const TNewModelInfoScene&) = delete;

  TNewModelInfo Window;

  // Wires the window into the city map's level start and fills gsNewModelInfo's tick and input.
  // Once, after the city map and the floor are wired.
  void Install();

  // The level start's hand-over: the window for this kind over the prepared floor.
  void ShowFor(uint8_t kind);

 private:
  void Tick();
  void LoadPicture(uint8_t kind);

  TFormMain& Form;
};

}  // namespace karvo
