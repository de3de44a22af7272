/*
 * Spawn fills free slots of a fixed pool with one ring of puffs, and Draw moves each puff one tick
 * before painting it, so the dust advances once per Draw call, even when its picture is missing.
 */
#include "effects/BounceDust.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/Random.h"

namespace karvo {

int TBounceDust::ActiveCount() const {
  return static_cast<int>(
      std::count_if(Puffs_.begin(), Puffs_.end(), [](const TDustPuff& p) { return p.Active; }));
}

void TBounceDust::Spawn(int x, int y) {
  const int count = std::max(PuffsPerBurst, 0);
  // Counts puffs placed, not slots visited, so busy slots leave no gap in the ring. With 8 puffs
  // they stand 45 degrees apart, each shifted by 0 to 36.
  int made = 0;
  for (TDustPuff& p : Puffs_) {
    if (made == count) break;
    if (p.Active) continue;
    // Evenly round the ring with a little wobble, flattened: the dust runs along the floor.
    const double angle = 2 * std::numbers::pi * (made + 0.2 * Random(5)) / count;
    const double speed = Speed * (0.8 + 0.1 * Random(5));
    p = TDustPuff{};
    p.Active = true;
    p.Frame = Random(3);
    p.X = x + 4 * std::cos(angle);
    p.Y = y + 2 * std::sin(angle);
    p.VX = speed * std::cos(angle);
    p.VY = 0.45 * speed * std::sin(angle) - 0.3;
    p.Drag = 0.9;
    p.Angle = 30 * Random(12);
    p.Spin = Random(2) == 0 ? 3 : -3;
    p.Scale = 0.9 + 0.1 * Random(4);
    p.ScaleStep = 0.025;
    p.Alpha = 200;
    p.PeakAlpha = 200;
    // Losing 8 to 10 of 200 per tick, a puff lasts 20 to 25 ticks.
    p.AlphaDec = 8 + Random(3);
    ++made;
  }
}

void TBounceDust::Draw() {
  TImageListItem* picture = OmgImgList != nullptr ? OmgImgList->Find(PictureName) : nullptr;
  TSmoothFilterScope smooth(picture != nullptr ? OmgImgList : nullptr);
  for (TDustPuff& p : Puffs_) {
    StepDustPuff(p);
    DrawDustPuff(OmgImgList, picture, p, BlendMode);
  }
}

}  // namespace karvo
