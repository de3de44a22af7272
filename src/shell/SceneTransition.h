#pragma once
// The change between full scenes: a dark iris closes around a spinning emblem, the scene is
// switched while the screen is covered, and the iris opens on the new scene. Input is blocked
// from the start until the opening iris has passed 65 % of its size.
#include <functional>

#include "shell/GameScene.h"

namespace karvo {

class TOmegaImageList;
class TGlobalGameText;

class TSceneTransition {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  TGlobalGameText* GlobGameText = nullptr;
  int BaseAlphaStep = 10;
  float MaxSizeRatioAdd = 26.0f;
  float AngleAdd = 3.0f;  // degrees per frame

  // Fired by Start, with the scene being left; the form hides that scene's panels.
  std::function<void(TSceneTransition&, TGameSceneValue oldScene, TGameSceneValue newScene)> OnStartToSwitch;
  // Fired at the midpoint, while the screen is covered; the form writes the scene.
  std::function<void(TSceneTransition&, TGameSceneValue newScene)> OnSceneSwitch;

  // Starting again while running restarts the closing half from the current size and alpha.
  void Start(TGameSceneValue oldScene, TGameSceneValue newScene);
  // Every tick after the scene; does nothing while idle.
  void UpdateAndDraw();

  bool Running() const { return Running_; }
  bool Opening() const { return Opening_; }
  bool IsBlockingInput() const;
  int IrisAlpha() const { return IrisAlpha_; }
  float IrisSize() const { return IrisSize_; }
  float IrisAngle() const { return IrisAngle_; }
  TGameSceneValue TargetScene() const { return TargetScene_; }

 private:
  void Update();
  void Draw();

  bool Running_ = false;
  bool Opening_ = false;
  int IrisAlpha_ = 0;
  float IrisSize_ = 26.0f;
  float IrisAngle_ = 0;
  TGameSceneValue TargetScene_ = gsCompanyLogos;
};

}  // namespace karvo
