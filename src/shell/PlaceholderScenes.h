#pragma once
// Stand-ins for the scenes whose own objects are not written yet. Each follows the scene's
// layering (a window over a scene draws that scene, dims it, then itself) and names itself in
// the game font, so a screenshot always shows where the game is. A scene object replaces its
// entries in the form's tables when it is wired.
#include <array>
#include <string_view>

#include "shell/GameScene.h"
#include "ui/GameButton.h"
#include "ui/MouseButton.h"

namespace karvo {

class TFormMain;

// The scene a window-like scene is drawn over; the scene itself for full scenes.
TGameSceneValue SceneBelow(const TFormMain& form, TGameSceneValue scene);

class TPlaceholderScenes {
 public:
  explicit TPlaceholderScenes(TFormMain& form) : Form(form) {}
  // Fills every tick and input entry of the form's tables.
  void Install();

 private:
  struct TButton {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::string_view Caption;
    bool Hit(int x, int y) const { return x >= Left && x < Left + Width && y >= Top && y < Top + Height; }
  };

  void LogosTick();
  void MenuTick();
  void FullSceneTick(TGameSceneValue scene);
  void LayeredSceneTick(TGameSceneValue scene);
  void ConfirmTick();
  void DrawTitle(std::string_view text, int y, double size);
  void DrawButton(const TButton& button, bool enabled);
  void MenuMouseDown(int x, int y, TMouseButton button);
  void MenuMouseMove(int x, int y);
  void MenuMouseUp(int x, int y, TMouseButton button);
  void HoverButtons(int x, int y, std::initializer_list<const TButton*> buttons);
  bool MenuReady() const;
  bool FontReady() const;

  TFormMain& Form;
  int MenuFrames_ = 0;
  // Where the menu's picture buttons stand, so a click lands the same with or without them.
  TButton Play_{163, 507, 271, 82, "Play"};
  TButton Quit_{884, 727, 140, 40, "Quit"};
  TGameButton PlayButton_, QuitButton_;
  bool MenuButtonsBound_ = false;
  bool MenuPictures() const;
  void MenuClick(bool play);
};

}  // namespace karvo
