#pragma once
// TModelSparkles: a few twinkles around a customer who has been served, while she waits in the
// exit queue and on her way out over the stage. Each twinkle fades in, turns, fades out and
// comes back at another spot of the area; the "Sparkling" picture is drawn white, additively.
#include <array>

#include "render/OmegaImageList.h"

namespace karvo {

class TModelSparkles {
 public:
  static constexpr int kCount = 4;

  int GridX = 14, GridY = 22;  // places snap to this grid inside the area
  int Jitter = 5;
  float Size = 0.45f;
  int FadeInStep = 30, FadeOutStep = 18;
  float TurnStep = 7;
  int OffsetX = -24, OffsetY = -24;  // the picture's centre on the place (48 x 48)

  // Every twinkle starts over, dark, spread over its cycle so they never flash together.
  void Restart();
  // Steps and draws them over the area (left, top, width, height) at alpha ratio 0..1.
  void Draw(TOmegaImageList* images, int left, int top, int width, int height, double ratio);

 private:
  struct TTwinkle {
    int X = -999, Y = -999;
    float Angle = 0;
    int Alpha = 0;
    bool Rising = true;
  };
  void Step(TTwinkle& t, int left, int top, int width, int height);

  std::array<TTwinkle, kCount> Twinkles_{};
  std::array<int, kCount> Delay_{};  // frames before a twinkle first shows
};

}  // namespace karvo
