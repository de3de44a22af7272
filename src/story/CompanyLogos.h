#pragma once
// TCompanyLogos: the start-up logos on a white screen. Each logo fades in, holds for its own
// time and then the next fades in over it while it fades out at twice the speed; once the last
// hold is over the logos are Finished and stay so. A press shortens only the hold of the logo
// being shown: a logo still fading in finishes its fade and then ends at once.
//
// Pictures: "WhiteRect" (drawn scaled by 2, which covers the screen) and "CompanyLogo1".."3",
// full-screen pictures drawn at (0, 0). LogoCount is how many of them run (0..3; the form sets it
// from the files the logos folder holds); values outside 0..3 are taken as the nearest of those.
#include <array>

#include "render/OmegaImageList.h"

namespace karvo {

class TCompanyLogos {
 public:
  static constexpr int kMaxLogos = 3;

  TOmegaImageList* OmgImgList = nullptr;
  int AlphaInc = 6;   // per tick while a logo fades in
  int AlphaDec = 12;  // per tick while a logo fades out
  int LogoCount = kMaxLogos;
  // Hold times of logos 1..3 once fully shown (ms).
  std::array<int, kMaxLogos> HoldTime{750, 500, 200};

  // One tick: advances the fades and the hold, then draws.
  void Draw();
  // A mouse press: the current logo ends as soon as it is fully shown.
  void SkipHold();
  bool Finished() const { return CurLogo_ > Count(); }

  // For tests and the harness. CurLogo is 1-based; LogoCount + 1 once all are done.
  int CurLogo() const { return CurLogo_; }
  int HoldTimer() const { return HoldTimer_; }
  int LogoAlpha(int n) const { return n >= 1 && n <= kMaxLogos ? LogoAlpha_[n - 1] : 0; }

 private:
  void DrawPicture(const char* name, float scale, int alpha);
  int Count() const { return LogoCount < 0 ? 0 : LogoCount > kMaxLogos ? kMaxLogos : LogoCount; }

  int CurLogo_ = 1;
  int HoldTimer_ = 0;
  std::array<int, kMaxLogos> LogoAlpha_{};
};

}  // namespace karvo
