#pragma once
// The end of a level as the shell shows it: the result window over the floor after a won day
// (gsLevelWin), the replay question after a lost one, the level-complete music and the hidden
// F2 cheat that ends the day at once.
#include "hud/LevelWinWindow.h"

namespace karvo {

class TFormMain;

class TLevelEndScenes {
 public:
  static constexpr int kLevelCompleteMusic = 7;

  explicit TLevelEndScenes(TFormMain& form) : Form(form) {}
  TLevelEndScenes(const TLevelEndScenes&) = delete;
  TLevelEndScenes& operator=(const TLevelEndScenes&) = delete;

  TLevelWinWindow WinWindow;

  // Wires the window, the floor's day and the replay answers, and fills gsLevelWin's tick and
  // input entries. Once, after the floor has been created.
  void Install();

 private:
  void Tick();

  TFormMain& Form;
};

}  // namespace karvo
