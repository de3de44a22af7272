#include "effects/ModelHeadHeart.h"

#include <algorithm>

#include "common/GameTime.h"

namespace karvo {

void TModelHeadHeart::Add(bool lost, int x, int y) {
  for (THeart& h : Hearts_) {
    if (h.Kind != hkFree) continue;
    h = THeart{lost ? hkLost : hkGained, x, y, 0, StartSize, StartAlpha, 0};
    return;
  }
}

void TModelHeadHeart::Reset() { Hearts_.fill(THeart{}); }

int TModelHeadHeart::ActiveCount() const {
  return static_cast<int>(
      std::count_if(Hearts_.begin(), Hearts_.end(), [](const THeart& h) { return h.Kind != hkFree; }));
}

int TModelHeadHeart::FrameOf(const THeart& heart) {
  if (heart.Kind != hkLost) return 0;
  return std::clamp(heart.FrameCounter, 1, kBrokenLastFrame);
}

void TModelHeadHeart::DrawAll() {
  for (THeart& h : Hearts_) {
    if (h.Kind == hkFree) continue;
    // Shrinks from its pop size; a start size below the normal one grows instead, so the heart
    // always reaches its still phase and its slot is freed again.
    if (h.Size != NormalSize) {
      if (SizeStep <= 0)
        h.Size = NormalSize;
      else
        StepTowardsReal(h.Size, NormalSize, SizeStep);
    }
    if (h.Size == NormalSize) {
      if (AdvanceTimer(h.Timer, StillTime)) {
        --h.Y;
        h.Alpha -= AlphaStep;
        // A non-positive step would leave the heart hanging for ever.
        if (h.Alpha <= EndAlpha || AlphaStep <= 0) {
          h.Alpha = EndAlpha;
          h.Kind = hkFree;
        }
      }
      if (h.Kind == hkLost) h.FrameCounter = std::min(h.FrameCounter + 1, 10);
    }
    if (h.Kind == hkFree || OmgImgList == nullptr) continue;
    const float size = static_cast<float>(h.Size);
    OmgImgList->DrawImageSmooth("ModelHeadHeart", h.X, h.Y, 0, 0.5f, 0.5f, size, size, 255, 255, 255,
                                static_cast<uint8_t>(std::clamp(h.Alpha, 0, 255)), FrameOf(h));
  }
}

}  // namespace karvo
