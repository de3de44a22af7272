#pragma once
// TSparklingEffect: a group of little twinkles over a rectangle. Each sparkle fades in while it
// turns, fades out again and then jumps to a new place on a grid over the area, moved a little
// off the grid so the group never looks regular. Used by the mini-game windows, the level result
// window, the announcement windows, the help pages and the floor's side panels.
#include <array>

#include "render/OmegaImageList.h"

namespace karvo {

class TSparklingEffect {
 public:
  static constexpr int kMaxSparkles = 32;

  TOmegaImageList* OmgImgList = nullptr;
  // Where the sparkles may appear: x = AreaLeft + GridX * k for k = 0..AreaWidth div GridX,
  // likewise y, each then moved by up to Jitter - 1 pixels either way.
  int AreaLeft = 0, AreaTop = 0, AreaWidth = 0, AreaHeight = 0;
  int GridX = 54, GridY = 54;
  int Jitter = 8;
  double SizeRatio = 0.75;
  int AlphaInc = 45;                 // fading in, per tick
  int AlphaDec = 30;                 // fading out, per tick
  int AngleStep = 7;                 // degrees per tick
  int OffsetX = -18, OffsetY = -18;  // from a sparkle's place to the picture's corner

  struct TSparkle {
    int X = -999, Y = -999;  // -999: not placed yet
    int Angle = 0;
    int Alpha = 0;
    bool Rising = true;
  };

  // Sets the area and starts `count` sparkles (at most kMaxSparkles), each advanced a random
  // 0..49 steps so they twinkle out of step.
  void Start(int count);
  void SetArea(int left, int top, int width, int height, int gridX, int gridY);
  // One step and one draw of every sparkle; ratio (0..1) scales their alpha (a window's fade).
  void Draw(double ratio);
  // Draws nothing from now on.
  void Clear() { Count_ = 0; }

  int Count() const { return Count_; }
  const TSparkle& Sparkle(int idx) const { return Sparkles_[idx]; }

 private:
  void Step(TSparkle& s);

  std::array<TSparkle, kMaxSparkles> Sparkles_{};
  int Count_ = 0;
};

}  // namespace karvo
