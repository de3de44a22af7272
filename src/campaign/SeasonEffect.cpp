/*
 * Moves and draws one season's layer over the map, one frame per Draw call. Leaves and flakes sit
 * in fixed pools: an advance may start one in a free entry, then moves the active ones and draws
 * them if asked. Reset runs the same advance functions undrawn, so it needs the leaf paths
 * assigned beforehand. The rays have fixed places, and only their angle and opacity swing. If Draw
 * comes before Reset, spring resets itself on its first frame, while autumn and winter start from
 * empty pools.
 */
#include "campaign/SeasonEffect.h"

#include <algorithm>
#include <cmath>

#include "campaign/LeafPaths.h"
#include "common/GameTime.h"
#include "common/Random.h"
#include "render/OmegaImageList.h"

namespace karvo {

namespace {

// The first five fields go to the draw call and the rest set up the oscillators. BaseAngle is
// added to the swing when drawing, so a swing of 1.2 turns the first ray to 51.2 degrees.
struct TRayLook {
  int X, Y;
  float ScaleX, ScaleY;
  double BaseAngle;
  double AngleMin, AngleMax, AngleInc, AngleDec;
  double AlphaMin, AlphaMax, AlphaInc, AlphaDec;
};
constexpr TRayLook kRays[2] = {
    {820, 10, 2.85f, 2.85f, 50, 0, 2.4, 0.01, 0.011, 25, 100, 2.3, 0.5},
    {890, 15, 2.35f, 2.1f, 25, 0, 2.5, 0.011, 0.009, 20, 110, 2.5, 0.45},
};
// The drawn opacity is clamped to these two, so the wider alpha limits in kRays cannot show beyond
// 40..64.
constexpr double kRayAlphaLow = 40, kRayAlphaHigh = 64;

// fmod keeps the sign of its input, hence the second step: 365 gives 5, and -10 stays -10 and
// becomes 350.
double WrapAngle(double a) {
  a = std::fmod(a, 360.0);
  return a < 0 ? a + 360.0 : a;
}

double RandomDirection(double spin) { return Random(2) == 0 ? spin : -spin; }

}  // namespace

TSeasonType SeasonOfLevel(int level) {
  level = std::clamp(level, 1, 10);
  if (level <= 3) return ssSpring;
  if (level <= 5) return ssSummer;
  if (level <= 7) return ssAutumn;
  return ssWinter;
}

int SeasonNumber(TSeasonType season) {
  switch (season) {
    case ssAutumn:
      return 2;
    case ssWinter:
      return 3;
    default:
      return 1;
  }
}

void TSeasonEffect::Reset() {
  for (size_t i = 0; i < Rays_.size(); ++i) {
    const TRayLook& s = kRays[i];
    Rays_[i].Angle.Setup(s.AngleMin, s.AngleMax, s.AngleInc, s.AngleDec);
    Rays_[i].Alpha.Setup(s.AlphaMin, s.AlphaMax, s.AlphaInc, s.AlphaDec);
    Rays_[i].Alpha.SetRangeMin(kRayAlphaLow);
    Rays_[i].Alpha.SetRangeMax(kRayAlphaHigh);
  }
  // Set so that DrawRays does not reset again, which would also restart the leaves and flakes.
  RaysSet_ = true;
  for (TLeaf& l : Leaves_) l.Active = false;
  for (TFlake& f : Flakes_) f.Active = false;
  for (int i = 0; i < kLeafWarmup; ++i) AdvanceLeaves(false);
  // With one chance in six per frame, about 21 flakes start here, and the oldest get at most 243
  // pixels down.
  for (int i = 0; i < kFlakeWarmup; ++i) AdvanceFlakes(false);
}

int TSeasonEffect::LeafCount() const {
  return static_cast<int>(
      std::count_if(Leaves_.begin(), Leaves_.end(), [](const TLeaf& l) { return l.Active; }));
}

int TSeasonEffect::FlakeCount() const {
  return static_cast<int>(
      std::count_if(Flakes_.begin(), Flakes_.end(), [](const TFlake& f) { return f.Active; }));
}

void TSeasonEffect::Draw() {
  switch (SeasonType) {
    case ssSpring:
      DrawRays();
      break;
    case ssAutumn:
      AdvanceLeaves(true);
      break;
    case ssWinter:
      AdvanceFlakes(true);
      break;
    default:
      break;
  }
}

void TSeasonEffect::DrawRays() {
  if (!RaysSet_) Reset();
  TImageListItem* shine = OmgImgList ? OmgImgList->Find("Season_Shine") : nullptr;
  for (size_t i = 0; i < Rays_.size(); ++i) {
    TRay& ray = Rays_[i];
    ray.Angle.Step();
    ray.Alpha.Step();
    if (!OmgImgList) continue;
    const TRayLook& s = kRays[i];
    const double alpha = std::clamp(ray.Alpha.Value, kRayAlphaLow, kRayAlphaHigh);
    OmgImgList->DrawImageSmoothBlend(shine, s.X, s.Y, static_cast<float>(s.BaseAngle + ray.Angle.Value), 0.5f,
                                     0, s.ScaleX, s.ScaleY, 255, 255, 255,
                                     static_cast<uint8_t>(RoundHalfEven(alpha)), 0, 0);
  }
}

void TSeasonEffect::AdvanceLeaves(bool draw) {
  const int paths = Leaves ? kLeafPathsUsed : 0;
  // A leaf starts on about one frame in fifty. When all ten entries are taken, the chance lapses.
  if (paths > 0 && Random(50) == 0) {
    for (TLeaf& l : Leaves_) {
      if (l.Active) continue;
      l.Active = true;
      l.Frame = Random(3);
      l.Scale = 0.65 + 0.05 * Random(4);
      l.Angle = 10.0 * Random(9);
      l.Spin = RandomDirection(3 + 0.5 * Random(9));
      l.Path = 1 + Random(paths);
      l.Point = 1;
      break;
    }
  }
  TImageListItem* picture = draw && OmgImgList ? OmgImgList->Find("Season_Leaf") : nullptr;
  for (TLeaf& l : Leaves_) {
    if (!l.Active) continue;
    const TLeafPoint at = Leaves ? Leaves->Point(l.Path, l.Point) : TLeafPoint{};
    if (at.EndsPath()) {
      l.Active = false;
      continue;
    }
    l.Angle = WrapAngle(l.Angle + l.Spin);
    if (draw && OmgImgList) {
      const float scale = static_cast<float>(l.Scale);
      OmgImgList->DrawImageSmoothBlend(picture, at.X, at.Y + LeavesYAdj, static_cast<float>(l.Angle), 0.45f,
                                       0.55f, scale, scale, 255, 255, 255, 255, l.Frame, 0);
    }
    ++l.Point;
    // Looks one point ahead, so the entry is free for the next call's start. The length is tested
    // first, so no point past the path's end is asked for.
    if (l.Point > kLeafPathPoints || Leaves->Point(l.Path, l.Point).EndsPath()) l.Active = false;
  }
}

void TSeasonEffect::AdvanceFlakes(bool draw) {
  if (Random(6) == 0) {
    for (TFlake& f : Flakes_) {
      if (f.Active) continue;
      f.Active = true;
      // Gives -190 to 962. Flakes only drift right, so some must start left of the screen to reach
      // its left side later.
      f.X = 64.0 * Random(19) - 190;
      f.Y = -12;
      f.VX = 0.5 + 0.23 * Random(3);
      f.VY = 1 + 0.48 * Random(3);
      f.Scale = 0.7 + 0.05 * Random(4);
      f.Angle = 10.0 * Random(9);
      f.Spin = RandomDirection(1 + 0.15 * Random(9));
      break;
    }
  }
  TImageListItem* picture = draw && OmgImgList ? OmgImgList->Find("Season_Snow") : nullptr;
  for (TFlake& f : Flakes_) {
    if (!f.Active) continue;
    f.X += f.VX;
    f.Y += f.VY;
    f.Angle = WrapAngle(f.Angle + f.Spin);
    // Both speeds are positive, so a flake can leave only by the right or bottom edge.
    if (f.X > 1024 || f.Y > 768) {
      f.Active = false;
      continue;
    }
    if (draw && OmgImgList) {
      const float scale = static_cast<float>(f.Scale);
      // Rounded for drawing only; the stored position keeps its fraction, or a drift of 0.5 pixels
      // a frame would be lost.
      OmgImgList->DrawImageSmoothBlend(picture, RoundHalfEven(f.X), RoundHalfEven(f.Y),
                                       static_cast<float>(f.Angle), 0.45f, 0.55f, scale, scale, 255, 255, 255,
                                       255, 0, 0);
    }
  }
}

}  // namespace karvo
