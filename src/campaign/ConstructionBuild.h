#pragma once
// TConstructionBuild: the building site of one boutique while it rises. Started, it fades in
// with its crane swinging and its dust puffing, and every BuildStepInterval the building grows
// by one stage; at the last stage it fades out again and tells OnDone (the boutique then
// opens). Stop takes it away at once without OnDone.
#include <functional>

#include "effects/ProcessingDust.h"

namespace karvo {

class TOmegaImageList;
class TSFXPlayer;

class TConstructionBuild {
 public:
  TConstructionBuild();

  TOmegaImageList* OmgImgList = nullptr;
  TSFXPlayer* Sounds = nullptr;
  int Tag = 3;  // the boutique slot
  int MaxBuildStep = 4;
  int BuildStepInterval = 3750;  // ms
  double GlobalAlphaStep = 0.05;
  int Left = 0, Top = 0;  // the site
  std::function<void(TConstructionBuild&)> OnDone;

  void SetSite(int x, int y);
  void Start();
  void Stop();
  // One frame while active.
  void Draw();

  bool Active() const { return Active_; }
  int BuildStep() const { return BuildStep_; }
  double GlobalAlpha() const { return Alpha_; }

 private:
  bool Active_ = false;
  int BuildStep_ = 1;
  int StepTimer_ = 0;
  double Alpha_ = 0, AlphaTarget_ = 0;
  int CranePos_ = 0;
  TProcessingDust Dust_;
};

}  // namespace karvo
