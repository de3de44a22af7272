/*
 * Runs each sparkle as a small loop of fade in, fade out and relocate. Start gives the sparkles
 * different ages by running Step in advance, and Draw then steps each one once per call before
 * painting it. Step reads the area and grid at each relocation, so SetArea belongs before Start; a
 * later change reaches a sparkle only when it next fades out.
 */
#include "effects/SparklingEffect.h"

#include <algorithm>

#include "common/GameTime.h"
#include "common/Random.h"

namespace karvo {

void TSparklingEffect::SetArea(int left, int top, int width, int height, int gridX, int gridY) {
  AreaLeft = left;
  AreaTop = top;
  AreaWidth = width;
  AreaHeight = height;
  GridX = gridX;
  GridY = gridY;
}

void TSparklingEffect::Start(int count) {
  Count_ = std::clamp(count, 0, kMaxSparkles);
  for (int i = 0; i < Count_; ++i) {
    TSparkle& s = Sparkles_[i];
    s = TSparkle{};
    for (int n = Random(50); n > 0; --n) Step(s);
  }
}

void TSparklingEffect::Step(TSparkle& s) {
  s.Angle += AngleStep;
  if (s.Angle > 360) s.Angle -= 360;
  if (s.Rising) {
    if (StepTowards(s.Alpha, 255, AlphaInc)) s.Rising = false;
    return;
  }
  if (!StepTowards(s.Alpha, 0, AlphaDec)) return;
  // Faded out: rise again somewhere else. A grid step below 1 counts as 1.
  const int gx = std::max(GridX, 1), gy = std::max(GridY, 1);
  // With AreaWidth 100 and GridX 54, 100 / 54 + 1 = 2 columns, at AreaLeft and AreaLeft + 54.
  s.X = AreaLeft + gx * Random(std::max(AreaWidth, 0) / gx + 1);
  s.Y = AreaTop + gy * Random(std::max(AreaHeight, 0) / gy + 1);
  s.X += Random(Jitter);
  s.X -= Random(Jitter);
  s.Y += Random(Jitter);
  s.Y -= Random(Jitter);
  s.Rising = true;
}

void TSparklingEffect::Draw(double ratio) {
  ratio = std::clamp(ratio, 0.0, 1.0);
  TImageListItem* picture = OmgImgList != nullptr ? OmgImgList->Find("Sparkling") : nullptr;
  for (int i = 0; i < Count_; ++i) {
    TSparkle& s = Sparkles_[i];
    Step(s);
    // A new sparkle stays hidden through its first fade, until Step has given it a place.
    if (picture == nullptr || s.X == -999) continue;
    const int alpha = RoundHalfEven(s.Alpha * ratio);
    if (alpha <= 0) continue;
    const float size = static_cast<float>(SizeRatio);
    OmgImgList->DrawImageSmoothBlend(picture, s.X + OffsetX, s.Y + OffsetY, static_cast<float>(s.Angle), 0.5f,
                                     0.5f, size, size, 255, 255, 255,
                                     static_cast<uint8_t>(std::min(alpha, 255)), 0, 0);
  }
}

}  // namespace karvo
