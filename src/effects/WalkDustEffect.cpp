/*
 * Keeps the dust puffs in a fixed pool that needs no allocation. AddPuff fills the first inactive
 * slot, and DrawAll moves, fades and paints the active ones until they expire. Ageing happens only
 * in DrawAll, so a slot frees up only through those calls or Reset.
 */
#include "effects/WalkDustEffect.h"

#include <algorithm>

#include "common/GameTime.h"
#include "common/Random.h"

namespace karvo {

namespace {

// A small symmetric random velocity component: -0.2..0.2 in steps of 0.1.
double RandomDrift() {
  // The two draws stay in separate statements because C++ does not fix the order in which operands
  // of a subtraction are evaluated.
  const double a = 0.1 * Random(3);
  return a - 0.1 * Random(3);
}

}  // namespace

void TWalkDustEffect::AddPuff(int x, int y) {
  for (TParticle& p : Particles_) {
    if (p.Active) continue;
    // Every draw in its own statement: the order of the draws is part of a replay.
    p.Active = true;
    // Every field is assigned from here on, so nothing of the slot's previous puff survives.
    p.Frame = Random(3);
    p.X = x + 2 * Random(4);
    p.Y = y + 2 * Random(4);
    p.VX = RandomDrift();
    p.VY = RandomDrift();
    p.Angle = 50 + 7 * Random(20);
    p.Angle -= 8 * Random(20);
    p.Spin = 2 * Random(6);
    p.Spin -= 2 * Random(4);
    p.Scale = 0.65 + 0.08 * Random(5);
    p.ScaleStep = -(0.007 + 0.0006 * Random(4));
    p.Alpha = 100 + 5 * Random(5);
    p.AlphaStep = -(3 + Random(3));
    return;
  }
}

void TWalkDustEffect::Reset() { Particles_.fill(TParticle{}); }

int TWalkDustEffect::ActiveCount() const {
  return static_cast<int>(
      std::count_if(Particles_.begin(), Particles_.end(), [](const TParticle& p) { return p.Active; }));
}

void TWalkDustEffect::DrawAll() {
  for (TParticle& p : Particles_) {
    if (!p.Active) continue;
    p.X += p.VX;
    p.Y += p.VY;
    p.Angle += p.Spin;
    if (p.Angle > 360) p.Angle -= 360;
    if (p.Angle < 0) p.Angle += 360;
    p.Scale += p.ScaleStep;
    if (p.Scale <= 0.1) p.Active = false;
    p.Alpha += p.AlphaStep;
    // Alpha ends a puff before its scale can: 100 falling by 5 lasts 19 steps, 120 falling by 3
    // lasts 39.
    if (p.Alpha <= 5) p.Active = false;
    if (!p.Active || OmgImgList == nullptr) continue;
    const float scale = static_cast<float>(p.Scale);
    OmgImgList->DrawImageSmoothBlend("WalkDustEffect", RoundHalfEven(p.X), RoundHalfEven(p.Y),
                                     static_cast<float>(p.Angle), 0.6f, 0.45f, scale, scale, 255, 255, 255,
                                     static_cast<uint8_t>(std::min(p.Alpha, 255)), p.Frame, 2);
  }
}

}  // namespace karvo
