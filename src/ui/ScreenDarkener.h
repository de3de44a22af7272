#pragma once
// Dims the whole screen behind a window: "BlackRect" stretched over the picture with an alpha
// that fades in (Darken) or out (Lighten) by AlphaStep per frame.
#include "render/OmegaImageList.h"

namespace karvo {

class TScreenDarkener {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  int AlphaStep = 20;
  int MinAlpha = 20;
  int MaxAlpha = 140;

  // Fades in from MinAlpha, unless it is already fully dark.
  void Darken();
  void DarkenFull();
  // Fades out to 0 and stays active (drawing nothing visible) until Off or another call.
  void Lighten();
  void Off();
  void UpdateAndDraw();

  bool Active() const { return Active_; }
  bool Lightening() const { return Lightening_; }
  int DarkAlpha() const { return DarkAlpha_; }

 private:
  bool Active_ = false;
  bool Lightening_ = false;
  int DarkAlpha_ = 0;
};

}  // namespace karvo
