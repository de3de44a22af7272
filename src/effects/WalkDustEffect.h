#pragma once
// TWalkDustEffect: little dust clouds kicked up at the feet of walking customers. The floor adds
// puffs as they walk and calls DrawAll once for every customer it draws, so the dust settles
// faster on a busy floor.
#include <array>

#include "render/OmegaImageList.h"

namespace karvo {

class TWalkDustEffect {
 public:
  TOmegaImageList* OmgImgList = nullptr;

  static constexpr int kSlotCount = 50;

  struct TParticle {
    bool Active = false;
    int Frame = 0;  // 0..2 of "WalkDustEffect"
    double X = 0, Y = 0, VX = 0, VY = 0;
    int Angle = 0, Spin = 0;  // degrees
    double Scale = 1, ScaleStep = 0;
    int Alpha = 0, AlphaStep = 0;
  };

  // One puff near (x, y); dropped when every slot is in use.
  void AddPuff(int x, int y);
  // Advances every particle by one step and draws it.
  void DrawAll();
  void Reset();

  const TParticle& Particle(int idx) const { return Particles_[idx]; }  // 0..kSlotCount-1
  int ActiveCount() const;

 private:
  std::array<TParticle, kSlotCount> Particles_{};
};

}  // namespace karvo
