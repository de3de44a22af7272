#pragma once
// TSplashLogo: the game's title sign on the main menu. The first time it is drawn it spins in
// as a growing badge ("SplashLogoSpin"), then hangs as the sign ("SplashLogo") and swings like a
// sign on ropes, forward, back and to rest, while its corners brighten one after another from
// grey to white. After that it sways gently about a far-away point to its left, so it rises and
// sinks by a few pixels, one cycle every 70 ticks, for as long as the menu shows. Nothing starts
// the intro again: one logo serves the whole run.
//
// Angles are degrees, clockwise on screen. Each Draw is one tick of the animation.
#include <array>

#include "common/ValueUpDown.h"
#include "render/OmegaImageList.h"
#include "ui/Point.h"

namespace karvo {

class TSplashLogo {
 public:
  TSplashLogo();

  TOmegaImageList* OmgImgList = nullptr;
  int Left = -16;
  int Top = -23;

  void Draw();
  // True from the tick the sign first reaches the front of its swing.
  bool Landed() const { return Landed_; }

  // For tests and the harness.
  bool Spinning() const { return Spinning_; }
  float Scale() const { return Scale_; }
  float SpinAngle() const { return SpinAngle_; }
  float SwingAngle() const { return SwingAngle_; }
  float SwingSpeed() const { return SwingSpeed_; }
  bool SwingOver() const { return SwingOver_; }
  bool BobStarted() const { return BobStarted_; }
  int CornerLight(int corner) const {  // 1 top left, 2 top right, 3 bottom left, 4 bottom right
    return corner >= 1 && corner <= 4 ? CornerLight_[corner - 1] : 0;
  }

 private:
  void StepSwing();
  void StepLights();

  float Scale_ = 0;
  float SpinAngle_ = 0;
  bool Spinning_ = true;
  TPoint SpinOffset_{-12, -30};  // the spin badge is larger than the sign; this shares their centre

  float SwingAngle_ = 0;
  int SwingDir_ = 1;    // 1 forward, 0 back
  int SwingPhase_ = 1;  // 1 speeding up, 2 slowing down
  float SwingSpeed_ = 10.0f;
  float SwingAccel_ = 0.2f;
  float SwingMax_ = 1.6f;
  bool SwingOver_ = false;
  bool Landed_ = false;

  std::array<int, 4> CornerLight_{80, 80, 80, 80};
  TValueUpDown BobPulser_;
  bool BobStarted_ = false;
};

}  // namespace karvo
