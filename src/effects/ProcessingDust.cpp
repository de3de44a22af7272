#include "effects/ProcessingDust.h"

#include <algorithm>

#include "common/GameTime.h"
#include "common/Random.h"

namespace karvo {

void TProcessingDust::Start(int x, int y) {
  Left = x;
  Top = y;
  if (!On_) {
    // The first cloud comes at once, so a short service still shows its dust.
    On_ = true;
    EmitTimer_ = 0;
    Emit();
  }
}

void TProcessingDust::Reset() {
  On_ = false;
  EmitTimer_ = 0;
  Puffs_.fill(TDustPuff{});
}

int TProcessingDust::ActiveCount() const {
  return static_cast<int>(
      std::count_if(Puffs_.begin(), Puffs_.end(), [](const TDustPuff& p) { return p.Active; }));
}

void TProcessingDust::Emit() {
  auto free = std::find_if(Puffs_.begin(), Puffs_.end(), [](const TDustPuff& p) { return !p.Active; });
  if (free == Puffs_.end()) return;
  TDustPuff& p = *free;
  Settled_ = false;
  p = TDustPuff{};
  p.Active = true;
  p.Frame = Random(3);
  const int sx = std::max(SpreadX, 0), sy = std::max(SpreadY, 0);
  p.X = Left + Random(2 * sx + 1) - sx;
  p.Y = Top + Random(2 * sy + 1) - sy;
  // Clouds puff outward from the middle and rise a little, slowing down as they spread.
  p.VX = (p.X - Left) * 0.04 + 0.1 * (Random(5) - 2);
  p.VY = -(0.5 + 0.1 * Random(5));
  p.Drag = 0.96;
  p.Angle = 15 * Random(24);
  p.Spin = Random(2) == 0 ? 2 + Random(3) : -(2 + Random(3));
  p.Scale = 1.1 + 0.15 * Random(4);
  p.ScaleStep = 0.02 + 0.004 * Random(4);
  p.PeakAlpha = 170 + 15 * Random(4);
  p.AlphaInc = 60;
  p.AlphaDec = 7 + Random(4);
  p.FadingIn = true;
}

void TProcessingDust::Draw() {
  if (On_ && AdvanceTimer(EmitTimer_, EmitInterval)) {
    EmitTimer_ = 0;
    Emit();
  }
  TImageListItem* picture = OmgImgList != nullptr ? OmgImgList->Find(PictureName) : nullptr;
  if (!On_ && Settled_) {
    // The filter ends as the clouds' drawing leaves it.
    if (picture != nullptr && OmgImgList->OmegaScreen != nullptr)
      OmgImgList->OmegaScreen->SetSmoothFilter(false);
    return;
  }
  TSmoothFilterScope smooth(picture != nullptr ? OmgImgList : nullptr);
  bool anyOut = false;
  for (TDustPuff& p : Puffs_) {
    StepDustPuff(p);
    DrawDustPuff(OmgImgList, picture, p, BlendMode);
    anyOut = anyOut || p.Active;
  }
  Settled_ = !anyOut;
}

}  // namespace karvo
