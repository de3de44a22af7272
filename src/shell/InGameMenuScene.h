#pragma once
// The in-game menu (gsInGameMenu): opened from the floor by Escape, it pauses the level and
// slides its window down over the dimmed floor. Only its buttons close it: Resume goes back to
// the level, Restart plays it again from its start once the window has gone, To menu asks first
// whether the level's progress may be lost. A customer held by the pointer is let go of first.
#include <array>
#include <string_view>

#include "shell/GameScene.h"
#include "ui/GameButton.h"
#include "ui/GameMenuWindow.h"

namespace karvo {

class TFormMain;

class TInGameMenuScene {
 public:
  enum TButtonIdx { biResume, biRestart, biOptions, biHelp, biToMenu, kButtonCount };
  static constexpr std::string_view kResumeTag = "RESUME_GAME";
  static constexpr std::string_view kRestartTag = "RESTART_GAME";

  explicit TInGameMenuScene(TFormMain& form) : Form(form) {}
  TInGameMenuScene(const TInGameMenuScene&) = delete;
  TInGameMenuScene& operator=(const TInGameMenuScene&) = delete;

  TGameMenuWindow Window;
  std::array<TGameButton, kButtonCount> Buttons;
  // Whether the level was paused already when the menu opened; then closing it leaves it so.
  bool PausedBeforeMenu = false;

  // Wires the window, its buttons and the quit question, Escape on the floor, and fills the
  // scene's tick and input entries. Once, after the floor has been created.
  void Install();
  void BindPictures();

  // Escape on the floor (and the floor's menu button once it is there).
  void Open();
  // Resume and Restart: the window lifts; what the tag says happens once it has gone.
  void Close(std::string_view tag);
  bool TakesInput() const;

 private:
  void Tick();
  void PlaceButtons(TPoint pos);
  void SetLevelPaused(bool paused);

  TFormMain& Form;
};

}  // namespace karvo
