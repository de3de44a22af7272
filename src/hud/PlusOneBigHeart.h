#pragma once
// A big picture stamped onto the screen: it falls from twice its size while fading in,
// lands with a thump and a shine ring, stays for a while (or for good) and fades out
// growing a little. The result window's medal and the floor's big "+1" heart are both one.
#include <string>

#include "render/OmegaImageList.h"

namespace karvo {

class TPlusOneBigHeart {
 public:
  enum TPhase { phNone, phStamping, phAttached, phEnding };

  TOmegaImageList* OmgImgList = nullptr;
  std::string PlusOneBigHeartImg = "PlusOneBigHeart";
  int Left = 0, Top = 0;  // top-left of the picture at size 1; it scales about its centre
  int MainFrameIdx = 0;
  int ShineFrameIdx = 0;
  int StartAlpha = 120;
  int StartAlphaStep = 25;
  int AttachedAlpha = 255;
  int EndAlpha = 30;
  int EndAlphaStep = 20;
  double StartSize = 2.0;
  double StartSizeStep = 0.15;
  double AttachedSize = 1.0;
  double EndSizeStep = 0.02;
  int ShineStartAlpha = 110;
  int ShineAlphaStep = 6;
  int ShineEndAlpha = 10;
  double ShineStartSize = 1.0;
  double ShineSizeStep = 0.05;
  int AttachedTime = 1000;  // ms on screen after landing; 0 keeps it until Reset

  void Reset();
  void Stamp();
  // One frame: advances and draws at alphaRatio (0..1) of its own alpha.
  void Draw(double alphaRatio = 1.0);
  void Update();

  TPhase Phase() const { return Phase_; }
  bool Visible() const { return Phase_ != phNone; }
  bool ShineActive() const { return ShineActive_; }
  int Alpha() const { return Alpha_; }
  double Size() const { return Size_; }

 private:
  void Paint(int frame, double size, int alpha, double alphaRatio);

  TPhase Phase_ = phNone;
  int Alpha_ = 0;
  double Size_ = 1.0;
  int AttachedTimer_ = 0;
  bool ShineActive_ = false;
  int ShineAlpha_ = 0;
  double ShineSize_ = 1.0;
};

}  // namespace karvo
