#pragma once
// One soft dust cloud of the floor's dust effects: it drifts, slows, turns, grows and fades in
// and out again. The processing dust and the bounce dust are pools of these.
#include <string_view>

#include "effects/SmoothFilterScope.h"
#include "render/OmegaImageList.h"

namespace karvo {

struct TDustPuff {
  bool Active = false;
  int Frame = 0;
  double X = 0, Y = 0, VX = 0, VY = 0;
  double Drag = 1;  // velocity factor per tick
  double Angle = 0, Spin = 0;
  double Scale = 1, ScaleStep = 0;
  int Alpha = 0, PeakAlpha = 0;
  int AlphaInc = 255, AlphaDec = 0;  // fading in until PeakAlpha, then out
  bool FadingIn = false;
};

// Advances a puff by one tick; it ends once faded out or shrunk away.
void StepDustPuff(TDustPuff& puff);
// Rotated about the middle of the frame. The caller switches to smooth filtering around its
// whole pool (TSmoothFilterScope).
void DrawDustPuff(TOmegaImageList* images, TImageListItem* picture, const TDustPuff& puff, int blendMode);

}  // namespace karvo
