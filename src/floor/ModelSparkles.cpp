/*
 * Animates a fixed set of twinkles and paints them in the same call, so their speed follows the
 * number of Draw calls. Restart sets staggered delays; Draw counts these down, then lets Step
 * turn, fade and move each twinkle before painting it.
 */
#include "floor/ModelSparkles.h"

#include <algorithm>

#include "common/GameTime.h"
#include "common/Random.h"

namespace karvo {

void TModelSparkles::Restart() {
  for (int i = 0; i < kCount; ++i) {
    Twinkles_[static_cast<size_t>(i)] = TTwinkle{};
    // The starts are 0, 6, 12 and 18 Draw calls apart from the restart.
    Delay_[static_cast<size_t>(i)] = i * 6;
  }
}

void TModelSparkles::Step(TTwinkle& t, int left, int top, int width, int height) {
  t.Angle += TurnStep;
  if (t.Angle > 360) t.Angle -= 360;
  if (t.Rising) {
    if (StepTowards(t.Alpha, 255, FadeInStep)) t.Rising = false;
    return;
  }
  // A twinkle changes place only when fully dark, so the jump is not seen.
  if (!StepTowards(t.Alpha, 0, FadeOutStep)) return;
  t.Rising = true;
  // Keeps a grid setting of zero from causing a division by zero.
  const int gx = std::max(GridX, 1), gy = std::max(GridY, 1);
  t.X = left + gx * Random(width / gx + 1) + Random(Jitter) - Random(Jitter);
  t.Y = top + gy * Random(height / gy + 1) + Random(Jitter) - Random(Jitter);
}

void TModelSparkles::Draw(TOmegaImageList* images, int left, int top, int width, int height, double ratio) {
  ratio = std::clamp(ratio, 0.0, 1.0);
  TImageListItem* picture = images ? images->Find("Sparkling") : nullptr;
  for (int i = 0; i < kCount; ++i) {
    TTwinkle& t = Twinkles_[static_cast<size_t>(i)];
    int& delay = Delay_[static_cast<size_t>(i)];
    if (delay > 0) {
      --delay;
      continue;
    }
    // A fresh twinkle has no place yet: it takes one as it first goes dark.
    if (t.X == -999) {
      // Already dark and falling, it gets its place in the Step call below.
      t.Rising = false;
      t.Alpha = 0;
    }
    Step(t, left, top, width, height);
    if (!picture || t.X == -999) continue;
    const auto a = static_cast<uint8_t>(RoundHalfEven(t.Alpha * ratio));
    if (a == 0) continue;
    images->DrawColor(picture, t.X + OffsetX, t.Y + OffsetY, t.Angle, 0.5f, 0.5f, Size, Size, 255, 255, 255,
                      a, 0, 2);
  }
}

}  // namespace karvo
