#pragma once
// The main menu (gsMenu): the background with the title sign, "Welcome," and the player's name
// over the change-player link, the Play button, and a lower bar sliding up with Help, Options,
// Trophies and Quit. The main picture set loads behind the loading bar once the menu has shown
// for a moment; the menu takes no input until it is in.
#include <array>
#include <functional>
#include <string>

#include "effects/ScreenDust.h"
#include "shell/GameScene.h"
#include "ui/GameButton.h"
#include "ui/PanelMover.h"

namespace karvo {

class TFormMain;

class TMenuScene {
 public:
  enum TButtonIdx { biPlay, biOptions, biHelp, biTrophies, biQuit, kButtonCount };
  // The frames the menu shows before the main set starts loading.
  static constexpr int kFramesBeforeMainSet = 32;

  explicit TMenuScene(TFormMain& form) : Form(form) {}
  TMenuScene(const TMenuScene&) = delete;
  TMenuScene& operator=(const TMenuScene&) = delete;

  std::array<TGameButton, kButtonCount> Buttons;
  TGameButton ChangePlayerLink;
  TPanelMover LowerBar;
  TScreenDust Dust;
  // The title sign over the garden; unset, it hangs still.
  std::function<void()> OnDrawSplashLogo;

  // Wires the buttons and the bar, and fills the menu's tick, input and entry.
  void Install();
  void BindPictures();
  // True once the main set is in (the bar full, or all but the step its background owes).
  bool Ready() const;

 private:
  void Tick();
  void Entered(TGameSceneValue previous);
  void PlaceLowerButtons(TPoint pos);
  void Play();
  void ChangePlayer();
  void DrawWelcome();

  TFormMain& Form;
  int Frames_ = 0;
  bool Bound_ = false;
};

}  // namespace karvo
