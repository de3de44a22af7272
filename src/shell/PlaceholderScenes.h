#pragma once
// Stand-ins for the scenes whose own objects are not written yet. Each follows the scene's
// layering (a window over a scene draws that scene, dims it, then itself) and names itself in
// the game font, so a screenshot always shows where the game is. A scene object replaces its
// entries in the form's tables when it is wired.
#include <string_view>

#include "shell/GameScene.h"
#include "ui/GameButton.h"

namespace karvo {

class TFormMain;

// The scene a window-like scene is drawn over; the scene itself for full scenes.
TGameSceneValue SceneBelow(const TFormMain& form, TGameSceneValue scene);

class TPlaceholderScenes {
 public:
  explicit TPlaceholderScenes(TFormMain& form) : Form(form) {}
  // Fills every tick and input entry of the form's tables.
  void Install();
  // The opening story's stand-in moves on to the world map by itself after this many ticks
  // (about five seconds), or at once by its skip link.
  static constexpr int kStoryTicks = 165;

 private:
  void LogosTick();
  void FullSceneTick(TGameSceneValue scene);
  void LayeredSceneTick(TGameSceneValue scene);
  void ConfirmTick();
  void DrawTitle(std::string_view text, int y, double size);
  bool FontReady() const;
  void StoryTick();
  void StoryDone();

  TGameButton SkipLink_;
  int StoryTicks_ = 0;

  TFormMain& Form;
};

}  // namespace karvo
