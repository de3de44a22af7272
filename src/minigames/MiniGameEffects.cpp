/*
 * Keeps a fixed pool of stars and one burst, both placed relative to the emitter. Update spawns,
 * moves and draws the stars, while DrawBlast steps and draws the burst separately, so each needs
 * its own call per frame. SetMood changes the pace of the stars and can start the burst. Stars
 * hold absolute positions, which is why a new emitter means refilling the pool.
 */
#include "minigames/MiniGameEffects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/GameTime.h"
#include "common/Random.h"
#include "render/OmegaImageList.h"

namespace karvo {

namespace {

struct TRingPoint {
  int X, Y;
};

// The ring as drawn on the window's art, scaled up to the screen and moved so that it surrounds
// the bouquet; each star flies from the emitter towards its own point of it.
constexpr std::array<TRingPoint, TMiniGameEffects::kRingCount> kRing = {{
    {396, 8},   {467, 19},  {533, 45},  {591, 89},  {634, 140}, {666, 214}, {677, 287}, {671, 354},
    {641, 430}, {592, 493}, {536, 534}, {464, 567}, {395, 571}, {317, 564}, {250, 535}, {191, 489},
    {145, 431}, {116, 359}, {109, 284}, {119, 216}, {145, 149}, {186, 96},  {241, 59},  {317, 20},
}};
constexpr double kRingScale = 1.28;
constexpr double kRingShiftX = 396, kRingShiftY = 292;

constexpr double kStarSpeed = 1.2;
constexpr double kStarStartAlpha = 45, kStarAlphaStep = 0.35, kStarGoneAlpha = 10;
constexpr double kStarStartScale = 0.22, kStarMaxScale = 1.5, kStarScaleStep = 0.0032;
constexpr double kHappyBrightness = 2.35;

uint8_t ToByte(double v) { return static_cast<uint8_t>(std::clamp(RoundHalfEven(v), 0, 255)); }

}  // namespace

int TMiniGameEffects::ActiveCount() const {
  return static_cast<int>(
      std::count_if(Particles_.begin(), Particles_.end(), [](const TParticle& p) { return p.Active; }));
}

void TMiniGameEffects::Spawn() {
  auto it = std::find_if(Particles_.begin(), Particles_.end(), [](const TParticle& p) { return !p.Active; });
  // With the pool full the new star is dropped, and the ring point is kept for the next spawn.
  if (it == Particles_.end()) return;
  TParticle& p = *it;
  p = TParticle{};
  p.Active = true;
  // Random(5) gives 0..4, so a star starts 26 to 6 pixels left of the emitter, and likewise above
  // it.
  p.X = EmitterX_ - 26 + 5 * Random(5);
  p.Y = EmitterY_ - 26 + 5 * Random(5);
  const TRingPoint& ring = kRing[static_cast<size_t>(NextRingPoint_)];
  NextRingPoint_ = (NextRingPoint_ + 1) % kRingCount;
  // The target is relative to the star's own start. Ring point 0 (396, 8) becomes an offset of
  // (110.88, -281.76).
  p.TargetX = p.X + ring.X * kRingScale - kRingShiftX;
  p.TargetY = p.Y + ring.Y * kRingScale - kRingShiftY;
  const double dx = p.TargetX - p.X, dy = p.TargetY - p.Y;
  // Dividing by the longer axis gives that axis a speed of 1.2 per move and the other its share:
  // for ring point 0 about 0.47 across and 1.2 up. The check below avoids dividing by zero.
  const double longer = std::max(std::fabs(dx), std::fabs(dy));
  if (longer > 0) {
    p.VelX = dx / longer * kStarSpeed;
    p.VelY = dy / longer * kStarSpeed;
  }
  p.Alpha = kStarStartAlpha;
  p.Scale = kStarStartScale;
  constexpr float kPivots[3] = {0.4f, 0.5f, 0.6f};
  p.PivotX = kPivots[Random(3)];
  p.PivotY = kPivots[Random(3)];
  const double direction = Random(2) == 0 ? 1.0 : -1.0;
  p.Angle = 5.0 * Random(11);
  p.Turn = direction * (2.25 + Random(4));
  // Steps of 50 from 0 to 250, so the product fits a byte.
  p.R = static_cast<unsigned char>(50 * Random(6));
  p.G = static_cast<unsigned char>(50 * Random(6));
  p.B = static_cast<unsigned char>(50 * Random(6));
}

bool TMiniGameEffects::Move(TParticle& p) {
  StepTowardsReal(p.X, p.TargetX, p.VelX);
  StepTowardsReal(p.Y, p.TargetY, p.VelY);
  StepTowardsReal(p.Alpha, 0, kStarAlphaStep);
  StepTowardsReal(p.Scale, kStarMaxScale, kStarScaleStep);
  p.Angle += p.Turn;
  // Fading decides a star's life: from 45 down to 10 by 0.35 is about 100 moves, or some 120
  // pixels along the longer axis, so it is gone before it reaches its target.
  if (p.Alpha <= kStarGoneAlpha) {
    p.Active = false;
    return false;
  }
  return true;
}

void TMiniGameEffects::Prewarm() {
  for (TParticle& p : Particles_) p.Active = false;
  // One spawn and one move per round, as in a calm Update. The 100 rounds match a star's life, so
  // the pool ends up holding stars of every age.
  for (int round = 0; round < kPrewarmRounds; ++round) {
    Spawn();
    for (TParticle& p : Particles_)
      if (p.Active) Move(p);
  }
}

void TMiniGameEffects::Reset() {
  Happy_ = false;
  Prewarm();
  Blast_ = TBlast{};
}

void TMiniGameEffects::SetEmitter(int x, int y) {
  EmitterX_ = x;
  EmitterY_ = y;
  Prewarm();
}

void TMiniGameEffects::SetMood(bool happy, bool blast) {
  Happy_ = happy;
  // Restarts the burst from nothing, even if one is running, but keeps its angle. Other calls
  // leave a running burst alone.
  if (happy && blast) Blast_ = TBlast{true, 0, 0, Blast_.Angle, 0};
}

void TMiniGameEffects::Update(double alphaRatio) {
  // Spawns and moves double together, so about 100 stars stay active in either mood, within the
  // pool of 140.
  const int moves = Happy_ ? 2 : 1;
  for (int i = 0; i < moves; ++i) Spawn();
  TImageListItem* star = OmgImgList != nullptr ? OmgImgList->Find("StarEffect") : nullptr;
  const double brightness = alphaRatio * (Happy_ ? kHappyBrightness : 1.0);
  for (TParticle& p : Particles_) {
    if (!p.Active) continue;
    bool alive = true;
    for (int i = 0; i < moves && alive; ++i) alive = Move(p);
    // Stars go on moving when the picture is missing; only the drawing is skipped.
    if (!alive || star == nullptr) continue;
    const uint8_t a = ToByte(p.Alpha * brightness);
    if (a == 0) continue;
    OmgImgList->DrawImageSmoothBlend(
        star, RoundHalfEven(p.X), RoundHalfEven(p.Y), static_cast<float>(p.Angle), p.PivotX, p.PivotY,
        static_cast<float>(p.Scale), static_cast<float>(p.Scale), p.R, p.G, p.B, a, 0, 2);
  }
}

void TMiniGameEffects::DrawBlast() {
  if (!Blast_.Running) return;
  TBlast& b = Blast_;
  // The burst speeds up until its size passes 2.1, which takes 16 calls, and alpha reaches 120 on
  // the way. After that growth slows and alpha falls, faster once the size reaches 2.8, so it ends
  // on the 25th call.
  if (b.Size < 0.6 * kBlastMaxSize) {
    b.Growth += 0.017;
    StepTowards(b.Alpha, kBlastMaxAlpha, 15);
  } else {
    b.Growth = std::max(0.0, b.Growth - 0.01);
    StepTowards(b.Alpha, 0, b.Size < 0.8 * kBlastMaxSize ? 10 : 15);
  }
  StepTowardsReal(b.Size, kBlastMaxSize, b.Growth);
  b.Angle += 25;
  // Once it has grown out and faded there is nothing left to show.
  if (b.Alpha == 0 && b.Size >= 0.6 * kBlastMaxSize) {
    b.Running = false;
    return;
  }
  if (b.Size <= 0 || OmgImgList == nullptr) return;
  const int x = EmitterX_ + kBlastOffsetX, y = EmitterY_ + kBlastOffsetY;
  struct TLayer {
    double Share;
    uint8_t R, G, B;
  };
  // The share scales both size and alpha: at alpha 120 the layers get 84, 102 and 120.
  constexpr TLayer kLayers[3] = {{0.7, 0, 0, 255}, {0.85, 0, 255, 0}, {1.0, 0, 0, 255}};
  for (const TLayer& l : kLayers) {
    const float size = static_cast<float>(b.Size * l.Share);
    OmgImgList->DrawImageSmoothBlend("MiniGameBlast", x, y, static_cast<float>(b.Angle), 0.51f, 0.51f, size,
                                     size, l.R, l.G, l.B, ToByte(b.Alpha * l.Share), 0, 2);
  }
}

}  // namespace karvo
