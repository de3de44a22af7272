#include "effects/FlowingStars.h"

#include <algorithm>

#include "audio/Sound.h"
#include "common/GameTime.h"
#include "effects/SmoothFilterScope.h"

namespace karvo {

namespace {

constexpr int kTrailCount = 2;
constexpr int kTrailGapMs = 60;

}  // namespace

void TFlowingStars::Launch(int x, int y, int frame, bool last) {
  auto free = std::find_if(Stars_.begin(), Stars_.end(), [](const TStar& s) { return !s.Active; });
  if (free == Stars_.end()) {
    // No room: the star longest in flight arrives now and hands its slot over, so stars still
    // arrive in the order they were launched.
    auto oldest = std::min_element(Stars_.begin(), Stars_.end(),
                                   [](const TStar& a, const TStar& b) { return a.Launched < b.Launched; });
    oldest->Active = false;
    Arrive(oldest->Last);
    Launch(x, y, frame, last);  // the arrival's handler may have taken the slot again
    return;
  }
  *free = TStar{true, static_cast<double>(x), static_cast<double>(y), frame, last, 0, NextLaunch_++};
}

void TFlowingStars::Reset() { Stars_.fill(TStar{}); }

int TFlowingStars::ActiveCount() const {
  return static_cast<int>(
      std::count_if(Stars_.begin(), Stars_.end(), [](const TStar& s) { return s.Active; }));
}

void TFlowingStars::Arrive(bool last) {
  if (!ArriveSound.empty()) PlaySound(ArriveSound);
  if (OnStarArrives) OnStarArrives(last);
}

void TFlowingStars::PositionAt(double startX, double startY, int ms, double& x, double& y) const {
  const double flight = std::max(FlightTime, 1);
  const double u = std::clamp(ms / flight, 0.0, 1.0);
  // Slow away from the register, quick into the counter.
  const double t = u * u * (3 - 2 * u) * 0.5 + u * u * 0.5;
  // A quadratic curve whose middle point lies ArcHeight above the straight line's middle.
  const double cx = (startX + TargetX) / 2, cy = std::min(startY, static_cast<double>(TargetY)) - ArcHeight;
  const double a = (1 - t) * (1 - t), b = 2 * (1 - t) * t, c = t * t;
  x = a * startX + b * cx + c * TargetX;
  y = a * startY + b * cy + c * TargetY;
}

void TFlowingStars::Draw() {
  if (!Paused) {
    // Landings of one frame are reported in launch order, whatever slots the stars fly in, so a
    // payment's last star is always reported after its others.
    struct TLanding {
      uint64_t Launched;
      bool Last;
    };
    std::array<TLanding, kPoolSize> landings;
    int count = 0;
    for (TStar& s : Stars_) {
      if (!s.Active) continue;
      s.Timer += kFrameStepMs;
      if (s.Timer < FlightTime) continue;
      s.Active = false;
      TLanding landing{s.Launched, s.Last};
      int k = count++;
      for (; k > 0 && landings[k - 1].Launched > landing.Launched; --k) landings[k] = landings[k - 1];
      landings[k] = landing;
    }
    // The handler may launch more stars; they take free slots only.
    for (int k = 0; k < count; ++k) Arrive(landings[k].Last);
  }

  TImageListItem* picture = OmgImgList != nullptr ? OmgImgList->Find("CasheerStar") : nullptr;
  if (picture == nullptr) return;
  TSmoothFilterScope smooth(OmgImgList);
  for (const TStar& s : Stars_) {
    if (!s.Active) continue;
    const double progress = static_cast<double>(s.Timer) / std::max(FlightTime, 1);
    const float scale = static_cast<float>(1.0 - 0.35 * progress);
    const float angle = static_cast<float>(s.Timer % 720) / 2.0f;
    // A fading trail of smaller copies along the path behind the star, added on top.
    for (int k = kTrailCount; k >= 0; --k) {
      double x = 0, y = 0;
      PositionAt(s.StartX, s.StartY, std::max(s.Timer - k * kTrailGapMs, 0), x, y);
      const float ks = scale * (1.0f - 0.2f * k);
      const uint8_t alpha = static_cast<uint8_t>(k == 0 ? 255 : 90 / k);
      OmgImgList->DrawColor(picture, RoundHalfEven(x - picture->TileWidth / 2.0),
                            RoundHalfEven(y - picture->TileHeight / 2.0), angle, 0.5f, 0.5f, ks, ks, 255, 255,
                            255, alpha, s.Frame, k == 0 ? 0 : 2);
    }
  }
}

}  // namespace karvo
