#include "effects/DustPuff.h"

#include <algorithm>

#include "common/GameTime.h"

namespace karvo {

void StepDustPuff(TDustPuff& p) {
  if (!p.Active) return;
  p.X += p.VX;
  p.Y += p.VY;
  p.VX *= p.Drag;
  p.VY *= p.Drag;
  p.Angle += p.Spin;
  if (p.Angle >= 360) p.Angle -= 360;
  if (p.Angle < 0) p.Angle += 360;
  p.Scale += p.ScaleStep;
  if (p.FadingIn) {
    p.Alpha = std::min(p.Alpha + std::max(p.AlphaInc, 1), p.PeakAlpha);
    if (p.Alpha >= p.PeakAlpha) p.FadingIn = false;
  } else {
    // At least one step per tick, so every puff ends.
    p.Alpha -= std::max(p.AlphaDec, 1);
  }
  if (p.Alpha <= 0 || p.Scale <= 0.05) p.Active = false;
}

void DrawDustPuff(TOmegaImageList* images, TImageListItem* picture, const TDustPuff& p, int blendMode) {
  if (!p.Active || images == nullptr || picture == nullptr || p.Alpha <= 0) return;
  const float scale = static_cast<float>(p.Scale);
  // The puff's place is its middle; the picture is drawn from its corner.
  const int x = RoundHalfEven(p.X - picture->TileWidth / 2.0);
  const int y = RoundHalfEven(p.Y - picture->TileHeight / 2.0);
  images->DrawColor(picture, x, y, static_cast<float>(p.Angle), 0.5f, 0.5f, scale, scale, 255, 255, 255,
                    static_cast<uint8_t>(std::min(p.Alpha, 255)), p.Frame, blendMode);
}

}  // namespace karvo
