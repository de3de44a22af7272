#pragma once
// Test fixtures for widgets and windows: an image list on the null surface that records every
// quad submitted, and an effect player on a fake audio device that records the ids played.
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include "SoundRecorder.h"

#include "audio/SFXPlayer.h"
#include "audio/Sound.h"
#include "render/NullGraphicsDevice.h"
#include "render/OmegaImageList.h"
#include "render/OmegaScreen.h"

namespace karvo::test {

struct TDrawnQuad {
  std::string Name;
  TRect Source;
  float X = 0, Y = 0;  // top-left corner as submitted (with the half-pixel shift)
  int Alpha = 0;
  int BlendMode = 0;
  bool Smooth = false;
};

class TRecordingSurface {
 public:
  TRecordingSurface() {
    Screen.SetDevice(&Device);
    Images.OmegaScreen = &Screen;
    Screen.OnQuadSubmitted = [this](const TSubmittedQuad& q) {
      Quads.push_back(TDrawnQuad{std::string(q.Source.Name), q.Source.Rect, q.Corners[0].X, q.Corners[0].Y,
                                 q.Corners[0].A, q.BlendMode, q.Filter == TTextureFilter::Linear});
    };
    Screen.BeginFrame();
  }
  ~TRecordingSurface() { Screen.EndFrame(); }

  // Quads of one picture, in submission order.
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

// Installs an effect player for the ui sounds for the lifetime of the object.
class TSoundRecorder : public TEffectRecorder {
 public:
  TSoundRecorder()
      : TEffectRecorder("ui", {"buttonclick", "buttonhighlight", "click", "popupappear", "popupdisappear"}) {}
};

}  // namespace karvo::test
