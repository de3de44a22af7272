/*
 * Start puts a payment's stars into free pool slots with staggered pop times. Draw then advances
 * each timer by a fixed step per call, sizes the star with PopScale and hands it over through
 * OnStarVanish once its time is up. While Visible is false the timers stand still, so hand-overs
 * wait too.
 */
#include "effects/CasheerStars.h"

#include <algorithm>
#include <cmath>

#include "common/GameTime.h"
#include "effects/SmoothFilterScope.h"

namespace karvo {

void TCasheerStars::Start(int stars, int bonusStars, int centreX, int y) {
  stars = std::clamp(stars, 0, kPlaces);
  bonusStars = std::clamp(bonusStars, 0, stars);
  // The row is measured for all six places, so fewer stars fill it from the left: with Spacing 21
  // it starts 105 / 2 = 52 pixels left of centreX.
  const int rowLeft = centreX - Spacing * (kPlaces - 1) / 2;
  // A payment that does not fit whole hands over at once, so its last star still comes last.
  const bool fits = kPoolSize - ActiveCount() >= stars;
  auto slot = Stars_.begin();
  for (int i = 0; i < stars; ++i) {
    const int x = rowLeft + Spacing * i;
    const int frame = i >= stars - bonusStars ? 1 : 0;
    const bool last = i == stars - 1;
    if (!fits) {
      if (OnStarVanish) OnStarVanish(x, y, frame, last);
      continue;
    }
    // The fit check guarantees a free slot here, so the result is never end().
    slot = std::find_if(slot, Stars_.end(), [](const TStar& s) { return !s.Active; });
    *slot = TStar{true, x, y, frame, last, 0, PopInterval * i};
  }
}

void TCasheerStars::Reset() { Stars_.fill(TStar{}); }

int TCasheerStars::ActiveCount() const {
  return static_cast<int>(
      std::count_if(Stars_.begin(), Stars_.end(), [](const TStar& s) { return s.Active; }));
}

double TCasheerStars::PopScale(int msSincePop) {
  if (msSincePop < 0) return 0;
  // Up to 1.35 in 120 ms, back to 0.9 and settled on 1 by 300 ms.
  constexpr double kKeys[][2] = {{0, 0.2}, {120, 1.35}, {210, 0.9}, {300, 1.0}};
  for (int i = 1; i < 4; ++i) {
    if (msSincePop <= kKeys[i][0]) {
      // At 165 ms, halfway between the keys at 120 and 210, t is 0.5 and the scale 1.125.
      const double t = (msSincePop - kKeys[i - 1][0]) / (kKeys[i][0] - kKeys[i - 1][0]);
      return kKeys[i - 1][1] + (kKeys[i][1] - kKeys[i - 1][1]) * t;
    }
  }
  return 1.0;
}

void TCasheerStars::Draw() {
  if (!Visible) return;
  TImageListItem* picture = OmgImgList != nullptr ? OmgImgList->Find("CasheerStar") : nullptr;
  for (TStar& s : Stars_) {
    if (!s.Active) continue;
    s.Timer += kFrameStepMs;
    const int sincePop = s.Timer - s.PopAt;
    if (sincePop >= VanishDelay) {
      s.Active = false;
      // The callback may start another payment, which only takes free slots.
      if (OnStarVanish) OnStarVanish(s.X, s.Y, s.Frame, s.Last);
      continue;
    }
    // Checked after the hand-over, so a missing picture hides the stars but still delivers them.
    if (sincePop < 0 || picture == nullptr) continue;
    const float scale = static_cast<float>(PopScale(sincePop));
    TSmoothFilterScope smooth(OmgImgList);
    OmgImgList->DrawColor(picture, s.X - picture->TileWidth / 2, s.Y - picture->TileHeight / 2, 0, 0.5f, 0.5f,
                          scale, scale, 255, 255, 255, 255, s.Frame, 0);
  }
}

}  // namespace karvo
