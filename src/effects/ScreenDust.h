#pragma once
// Motes of dust drifting in the light over a whole scene (the world map, the menu): a fixed
// set of soft specks, each rising slowly on a gentle sway while it glows up and fades away, then
// starting again somewhere else. Pure decoration: drawn additively over everything but the
// panels, and nothing at all until its picture ("ScreenDustEffect", three sizes of speck) is in.
#include <array>

#include "render/OmegaImageList.h"

namespace karvo {

class TScreenDust {
 public:
  static constexpr int kMotes = 28;
  TOmegaImageList* OmgImgList = nullptr;
  // The area the motes live in.
  int Width = 1024, Height = 768;

  // Scatters every mote, each at a random point of its life, so the screen starts full.
  void Reset();
  // One step and one draw of every mote.
  void Draw();

  struct TMote {
    double X = 0, Y = 0;
    double Rise = 0.2;      // pixels per frame, upwards
    double Drift = 0.1;     // pixels per frame, sideways
    double Phase = 0;       // of the sway
    int Life = 0, Age = 0;  // frames
    int Frame = 0;
    double Scale = 1;
  };
  const std::array<TMote, kMotes>& Motes() const { return Motes_; }

 private:
  void Start(TMote& m, bool anywhereInLife);
  std::array<TMote, kMotes> Motes_{};
  bool Started_ = false;
};

}  // namespace karvo
