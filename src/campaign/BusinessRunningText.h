#pragma once
// TBusinessRunningText: the banner across the city map that tells the boutiques are open for
// business (frame 0, pulsing) and, once every wave is done, that they have closed again
// (frame 1). The two frames fade into each other; the banner sways a little about a point far
// to its left.
#include <functional>

#include "common/ValueUpDown.h"

namespace karvo {

class TOmegaImageList;
class TSFXPlayer;

class TBusinessRunningText {
 public:
  TBusinessRunningText();

  TOmegaImageList* OmgImgList = nullptr;
  TSFXPlayer* Sounds = nullptr;
  int Left = 371, Top = 294;
  double FadeStep = 0.065;  // per frame
  // Sales are under way or a boutique is being built (the city map's wiring keeps it).
  bool IsSalesRunningOrBuilding = false;
  std::function<void()> OnStart;
  std::function<void()> OnStop;

  // Shows "open": frame 0 fades in, frame 1 out; "businessopen" plays.
  void Start();
  // Only while open: frame 0 fades out, frame 1 ("closed") in; "businessclose" plays. Stopping a
  // banner that was never opened, or is already closing, changes and plays nothing.
  void Stop();
  // Hidden at once.
  void Reset();
  // One frame while visible.
  void Draw();

  bool Visible() const { return Visible_; }
  bool Open() const { return Visible_ && Open_; }
  double OpenFade() const { return Fade_[0]; }
  double ClosedFade() const { return Fade_[1]; }

 private:
  bool Visible_ = false;
  bool Open_ = false;
  double Fade_[2] = {0, 0};
  double Target_[2] = {0, 0};
  TValueUpDown Pulse_, Sway_;
};

}  // namespace karvo
