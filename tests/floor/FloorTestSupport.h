#pragma once
// Fixtures for the floor tests: an image list on the null surface that records every quad with
// its picture, frame and placement, the floor's pictures registered by size, and an effect
// player on a fake audio device that records the ids played.
#include <unistd.h>
#include "SoundRecorder.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "audio/SFXPlayer.h"
#include "audio/Sound.h"
#include "render/NullGraphicsDevice.h"
#include "render/OmegaImageList.h"
#include "render/OmegaScreen.h"
#include "ui/Point.h"

namespace karvo::test {

struct TDrawnQuad {
  std::string Name;
  int Frame = 0;  // from the source rectangle (one-row pictures)
  int SourceTop = 0;
  float X = 0, Y = 0;  // first corner as submitted
  int Alpha = 0;
  int BlendMode = 0;
  bool Smooth = false;
  bool Mirrored = false;
  // The game pixel of the first corner (the screen shifts quads by half a pixel).
  TPoint Pos() const {
    return {static_cast<int>(std::floor(X + 0.5f)), static_cast<int>(std::floor(Y + 0.5f))};
  }
};

class TRecordingSurface {
 public:
  TRecordingSurface() {
    Screen.SetDevice(&Device);
    Images.OmegaScreen = &Screen;
    Screen.OnQuadSubmitted = [this](const TSubmittedQuad& q) {
      const TImageListItem* item = Images.Find(q.Source.Name);
      const int frame = item != nullptr ? q.Source.Rect.Left / item->TileWidth : 0;
      Quads.push_back(TDrawnQuad{std::string(q.Source.Name), frame, q.Source.Rect.Top, q.Corners[0].X,
                                 q.Corners[0].Y, q.Corners[0].A, q.BlendMode,
                                 q.Filter == TTextureFilter::Linear, q.Corners[0].U > q.Corners[1].U});
    };
    Screen.BeginFrame();
    // The floor's pictures at the sizes of the art (frame sizes, one row of frames).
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
    for (const auto& p : pictures) Images.AddBySize(p.Name, p.W * p.Frames, p.H, p.Frames, 1);
    Images.AddBySize("ManagerEyes", 36, 30, 1, 3);
    Images.AddBySize("SpotEntry", 66, 360, 1, 2);
  }
  ~TRecordingSurface() { Screen.EndFrame(); }

  std::vector<TDrawnQuad> Take() { return std::exchange(Quads, {}); }
  std::vector<TDrawnQuad> Of(const std::string& name) const {
    std::vector<TDrawnQuad> out;
    for (const TDrawnQuad& q : Quads)
      if (q.Name == name) out.push_back(q);
    return out;
  }

  NullGraphicsDevice Device;
  TOmegaScreen Screen;
  TOmegaImageList Images;
  std::vector<TDrawnQuad> Quads;
};

// Installs an effect player with the floor's sounds for the lifetime of the object.
class TSoundRecorder : public TEffectRecorder {
 public:
  TSoundRecorder()
      : TEffectRecorder("floor",
                        {"spotclicked", "junkclean", "proc-vase", "proc-flower", "proc-accessories"}) {}
};

}  // namespace karvo::test
