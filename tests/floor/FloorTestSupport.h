#pragma once
// Fixtures for the floor tests: the recording surface with the floor's pictures registered by
// size, and an effect player on a fake audio device that records the ids played.
#include "RecordingSurface.h"
#include "SoundRecorder.h"
#include "render/OmegaImageList.h"

namespace karvo::test {

// The floor's pictures at the sizes of the art (frame sizes, one row of frames).
inline void AddFloorPictures(TOmegaImageList& images) {
  const struct {
    const char* Name;
    int W, H, Frames;
  } pictures[] = {{"SpotChair", 100, 92, 7},
                  {"SpotVase", 170, 140, 7},
                  {"SpotVaseCover", 96, 76, 6},
                  {"SpotFlower", 145, 195, 7},
                  {"SpotAccessories", 150, 170, 7},
                  {"SpotFlowerContent1", 80, 60, 3},
                  {"SpotFlowerContent2", 84, 64, 3},
                  {"SpotFlowerContent3", 92, 76, 3},
                  {"SpotOrder", 26, 26, 9},
                  {"ProcessingClock", 32, 32, 9},
                  {"RefillWarnIcon", 34, 34, 1},
                  {"AccompanyItemInUse", 40, 40, 3},
                  {"AccompanyItem", 32, 28, 2},
                  {"ManagerStandby", 64, 156, 2},
                  {"ManagerWalkFront", 64, 156, 12},
                  {"ManagerWalkFront_Tray", 64, 156, 12},
                  {"ManagerWalkBack", 64, 156, 12},
                  {"ManagerWalkBack_Tray", 64, 156, 12},
                  {"ManagerWalkSide", 64, 156, 10},
                  {"ManagerWalkSide_Tray", 72, 156, 10},
                  {"ManagerActivateFront", 88, 156, 3},
                  {"ManagerActivateBack", 64, 156, 3},
                  {"ManagerActionBack", 64, 156, 11}};
  for (const auto& p : pictures) images.AddBySize(p.Name, p.W * p.Frames, p.H, p.Frames, 1);
  images.AddBySize("ManagerEyes", 36, 30, 1, 3);
  images.AddBySize("SpotEntry", 66, 360, 1, 2);
}

// The recording surface with the floor's pictures registered.
class TFloorSurface : public TRecordingSurface {
 public:
  TFloorSurface() { AddFloorPictures(Images); }
};

// Installs an effect player with the floor's sounds for the lifetime of the object.
class TSoundRecorder : public TEffectRecorder {
 public:
  TSoundRecorder()
      : TEffectRecorder("floor",
                        {"spotclicked", "junkclean", "proc-vase", "proc-flower", "proc-accessories"}) {}
};

}  // namespace karvo::test
