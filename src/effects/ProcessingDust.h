#pragma once
// TProcessingDust: the busy little clouds over a station while it works. Once started it puffs
// every EmitInterval around its place until it is stopped; the clouds already out settle on
// their own. The floor owns one per station and draws it right after the station.
#include <array>
#include <string>

#include "effects/DustPuff.h"
#include "render/OmegaImageList.h"

namespace karvo {

class TProcessingDust {
 public:
  static constexpr int kPoolSize = 16;

  TOmegaImageList* OmgImgList = nullptr;
  std::string PictureName = "WalkDustEffect";
  int BlendMode = 0;  // plain: the clouds must show on the light floors as well  // 3 x 1 puffs
  // The middle of the work area and how far around it the clouds start.
  int Left = 0, Top = 0;
  int SpreadX = 28, SpreadY = 10;
  int EmitInterval = 150;  // ms between two clouds

  void Start(int x, int y);
  void Start() { Start(Left, Top); }
  void Stop() { On_ = false; }
  // Stops at once and clears the clouds (level preparation).
  void Reset();
  // One step and one draw of every cloud; also puffs while on.
  void Draw();

  bool On() const { return On_; }
  int ActiveCount() const;
  const TDustPuff& Puff(int idx) const { return Puffs_[idx]; }

 private:
  void Emit();

  std::array<TDustPuff, kPoolSize> Puffs_{};
  bool On_ = false;
  int EmitTimer_ = 0;
  // No cloud was out after the last draw: while off, there is nothing to step or draw.
  bool Settled_ = false;
};

}  // namespace karvo
