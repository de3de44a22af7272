#include "hud/PaymentStars.h"

#include <algorithm>

#include "common/GameTime.h"
#include "render/OmegaImageList.h"

namespace karvo {

namespace {
// A small pop: up past full size, then settling back.
double PopScale(int ms) {
  if (ms < 120) return 1.35 * ms / 120.0;
  if (ms < 240) return 1.35 - 0.35 * (ms - 120) / 120.0;
  return 1.0;
}
// The cage's butterfly on its star: perched on the upper right, small, its wings beating
// through the four frames of the pink butterfly.
constexpr int kButterflyDX = 11, kButterflyDY = -12;
constexpr float kButterflyScale = 0.7f;
constexpr int kWingBeatMs = 60;
constexpr int kWingFrames = 4;
}  // namespace

void TPaymentStars::Pop(int count, int centerX, int y, int cageStars) {
  count = std::clamp(count, 0, kMaxPaymentStars);
  cageStars = std::clamp(cageStars, 0, count);
  int placed = 0;
  for (TStar& s : Stars_) {
    if (placed == count) break;
    if (s.Phase != spNone) continue;
    s = TStar{};
    s.Phase = spWaiting;
    s.Delay = placed * PopInterval;
    s.X = centerX + (placed - (count - 1) / 2.0) * kStarSpacing;
    s.Y = y;
    s.Last = placed == count - 1;
    s.Cage = placed >= count - cageStars;
    ++placed;
  }
  // With every star of the pool in the air the rest of the money must still arrive: pay it at
  // once rather than lose it.
  for (; placed < count; ++placed)
    if (OnStarArrived) OnStarArrived(*this, kMoneyPerStar, placed == count - 1);
}

void TPaymentStars::Draw() {
  for (TStar& s : Stars_) {
    if (s.Phase == spNone) continue;
    if (!Paused) Advance(s);
    if (Visible && s.Phase != spNone) DrawStar(s);
  }
}

void TPaymentStars::Advance(TStar& s) {
  if (s.Phase != spWaiting) s.WingsTimer += kFrameStepMs;
  switch (s.Phase) {
    case spWaiting:
      if (s.Timer >= s.Delay || AdvanceTimer(s.Timer, s.Delay)) {
        s.Phase = spPopped;
        s.Timer = 0;
      }
      break;
    case spPopped:
      if (AdvanceTimer(s.Timer, HoldTime)) {
        s.Phase = spFlying;
        s.Timer = 0;
        s.FromX = s.X;
        s.FromY = s.Y;
      }
      break;
    case spFlying: {
      const bool arrived = AdvanceTimer(s.Timer, FlightTime);
      // An arc: out sideways and up, easing in toward the bar.
      const double t = FlightTime > 0 ? static_cast<double>(s.Timer) / FlightTime : 1.0;
      const double e = t * t * (3 - 2 * t);
      const double ctrlX = (s.FromX + Target.X) / 2 + 60, ctrlY = std::min(s.FromY, 1.0 * Target.Y) - 40;
      s.X = (1 - e) * (1 - e) * s.FromX + 2 * (1 - e) * e * ctrlX + e * e * Target.X;
      s.Y = (1 - e) * (1 - e) * s.FromY + 2 * (1 - e) * e * ctrlY + e * e * Target.Y;
      if (arrived) {
        s.Phase = spNone;
        if (OnStarArrived) OnStarArrived(*this, kMoneyPerStar, s.Last);
      }
      break;
    }
    case spNone:
      break;
  }
}

void TPaymentStars::DrawStar(const TStar& s) {
  if (OmgImgList == nullptr || s.Phase == spWaiting) return;
  const TImageListItem* item = OmgImgList->Find("CasheerStar");
  if (item == nullptr) return;
  const float scale = s.Phase == spPopped ? static_cast<float>(PopScale(s.Timer)) : 0.8f;
  // (X, Y) is the star's centre; it scales about it.
  OmgImgList->DrawImageSmooth("CasheerStar", RoundHalfEven(s.X) - item->TileWidth / 2,
                              RoundHalfEven(s.Y) - item->TileHeight / 2, 0, 0.5f, 0.5f, scale, scale, 255,
                              255, 255, 255, 0);
  if (!s.Cage) return;
  const TImageListItem* butterfly = OmgImgList->Find("CageButterflies");
  if (butterfly == nullptr) return;
  const int frame = (s.WingsTimer / kWingBeatMs) % kWingFrames;
  const float bs = kButterflyScale * scale;
  OmgImgList->DrawImageSmooth("CageButterflies",
                              RoundHalfEven(s.X + kButterflyDX * scale) - butterfly->TileWidth / 2,
                              RoundHalfEven(s.Y + kButterflyDY * scale) - butterfly->TileHeight / 2, 0, 0.5f,
                              0.5f, bs, bs, 255, 255, 255, 255, frame);
}

int TPaymentStars::ActiveCount() const {
  return static_cast<int>(
      std::count_if(Stars_.begin(), Stars_.end(), [](const TStar& s) { return s.Phase != spNone; }));
}

int TPaymentStars::CageCount() const {
  return static_cast<int>(std::count_if(Stars_.begin(), Stars_.end(),
                                        [](const TStar& s) { return s.Phase != spNone && s.Cage; }));
}

void TPaymentStars::Reset() {
  for (TStar& s : Stars_) s = TStar{};
}

}  // namespace karvo
