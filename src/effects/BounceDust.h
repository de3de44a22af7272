#pragma once
// TBounceDust: a ring of dust thrown up where something lands: a dropped customer who bounces
// back to her place, a harvest landing on the flower field. Each Spawn is one burst; bursts may
// overlap until the pool is full, and later clouds are then left out.
#include <array>
#include <string>

#include "effects/DustPuff.h"
#include "render/OmegaImageList.h"

namespace karvo {

class TBounceDust {
 public:
  static constexpr int kPoolSize = 48;

  TOmegaImageList* OmgImgList = nullptr;
  std::string PictureName = "WalkDustEffect";
  int BlendMode = 0;  // plain: the clouds must show on the light floors as well
  int PuffsPerBurst = 8;
  double Speed = 2.2;  // pixels per tick at the burst

  void Spawn(int x, int y);
  void Draw();
  void Reset() { Puffs_.fill(TDustPuff{}); }

  int ActiveCount() const;
  const TDustPuff& Puff(int idx) const { return Puffs_[idx]; }

 private:
  std::array<TDustPuff, kPoolSize> Puffs_{};
};

}  // namespace karvo
