#pragma once
// TModelHeadHeart: the hearts that pop above customers' heads when they gain or lose one. A heart
// pops up large, shrinks to its normal size, stays still for a moment and then rises while it
// fades out; a lost heart plays its breaking frames once it has shrunk.
#include <array>

#include "render/OmegaImageList.h"

namespace karvo {

class TModelHeadHeart {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  int StillTime = 650;  // ms at normal size before the heart starts to rise
  int StartAlpha = 255;
  int EndAlpha = 25;
  int AlphaStep = 10;
  double StartSize = 2.5;
  double NormalSize = 1.0;
  double SizeStep = 0.25;

  static constexpr int kSlotCount = 20;
  static constexpr int kBrokenLastFrame = 9;  // "ModelHeadHeart" is 1 x 10: 0 whole, 1..9 breaking

  enum TKind { hkFree = 0, hkGained = 1, hkLost = 2 };
  struct THeart {
    int Kind = hkFree;
    int X = 0, Y = 0;
    int Timer = 0;
    double Size = 1;
    int Alpha = 0;
    int FrameCounter = 0;
  };

  // A new heart at (x, y), the top-left of its picture; dropped when all slots are in use.
  void Add(bool lost, int x, int y);
  // Steps and draws every heart; once per floor frame, after the depth pass.
  void DrawAll();
  void Reset();

  const THeart& Heart(int idx) const { return Hearts_[idx]; }  // 0..kSlotCount-1
  int ActiveCount() const;
  // The frame a heart shows now.
  static int FrameOf(const THeart& heart);

 private:
  std::array<THeart, kSlotCount> Hearts_{};
};

}  // namespace karvo
