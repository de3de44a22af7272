#pragma once
// Fixture of the effects tests: the recording surface with the effects' pictures registered by
// size (the sizes of the art), and the heights of the six cities' streets.
#include <string>

#include "RecordingSurface.h"
#include "render/OmegaImageList.h"

namespace karvo::test {

// The street picture of each city (1..6), one frame high.
inline constexpr int kStreetHeight[7] = {0, 247, 256, 262, 269, 272, 261};

// The effects' pictures at the sizes of the art.
inline void AddEffectsPictures(TOmegaImageList& images) {
  for (int c = 1; c <= 6; ++c) {
    images.AddBySize("MainBGTopTiming" + std::to_string(c), 1024, 3 * kStreetHeight[c], 1, 3);
    images.AddBySize("MainBGTopGlass" + std::to_string(c), 1024, kStreetHeight[c]);
  }
  images.AddBySize("MainBGCar1", 240, 4 * 86, 1, 4);
  images.AddBySize("MainBGCar2", 260, 4 * 100, 1, 4);
  images.AddBySize("MainBGCar3", 275, 3 * 118, 1, 3);
  images.AddBySize("LCDTV", 260, 78, 2, 1);
  images.AddBySize("LCDTVDisplay", 330, 290, 3, 5);
  images.AddBySize("ModelHeadHeart", 24, 240, 1, 10);
  images.AddBySize("WalkDustEffect", 72, 24, 3, 1);
  images.AddBySize("CasheerStar", 48, 24, 2, 1);
  images.AddBySize("Sparkling", 48, 48);
}

// The recording surface with the effects' pictures registered.
class TEffectsSurface : public TRecordingSurface {
 public:
  explicit TEffectsSurface(bool record = true) : TRecordingSurface(record) { AddEffectsPictures(Images); }
};

}  // namespace karvo::test
