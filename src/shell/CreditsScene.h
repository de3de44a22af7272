#pragma once
// The credits (gsCredits), opened by the options window's Credits button: the credit roll in its
// own window over the scene the options stood on (the menu, or the level under the in-game
// menu), dimmed. The options window does not come back: Done lifts the credits and returns to
// the menu, or straight to the level, which runs on as the window lifts unless it was paused
// before the in-game menu opened.
#include "shell/GameScene.h"
#include "story/CreditLines.h"
#include "ui/GameButton.h"
#include "ui/GameMenuWindow.h"

namespace karvo {

class TFormMain;

class TCreditsScene {
 public:
  explicit TCreditsScene(TFormMain& form) : Form(form) {}
  TCreditsScene(const TCreditsScene&) = delete;
  TCreditsScene& operator=(const TCreditsScene&) = delete;

  TGameMenuWindow Window;
  TCreditLines Lines;
  TGameButton DoneButton;

  // Wires the window, the roll and the Done button and fills the scene's tick and input.
  void Install();
  // From the options window (gsOptions or gsInGameOptions, the scene current now).
  void Open();
  bool TakesInput() const;

 private:
  void Tick();
  void Place(TPoint pos);
  void Done();
  void WindowGone();
  bool FromLevel() const;

  TFormMain& Form;
};

}  // namespace karvo
