#pragma once
// The null surface in a frame, with every quad the image list submits written down as the
// picture, frame and top-left position it was drawn at.
#include <cmath>
#include <string>
#include <vector>

#include "render/NullGraphicsDevice.h"
#include "render/OmegaImageList.h"
#include "render/OmegaScreen.h"

namespace karvo::test {

struct TDrawnGlyph {
  std::string Picture;
  int Frame = 0;
  int X = 0, Y = 0;  // where the frame's top-left corner was placed
  bool Smooth = false;
  TVertex Color;
};

class TextQuadRecorder {
 public:
  TextQuadRecorder() {
    Screen.SetDevice(&Device);
    Screen.OnQuadSubmitted = [this](const TSubmittedQuad& q) {
      const TImageListItem* item = Images.Find(q.Source.Name);
      TDrawnGlyph g;
      g.Picture = std::string(q.Source.Name);
      g.Frame = (q.Source.Rect.Top / item->TileHeight) * item->Columns + q.Source.Rect.Left / item->TileWidth;
      // Quads start half a (scaled) pixel out of their position; scaling is about the
      // top-left corner, so the corner's distance to the next corner recovers the scale.
      const float scale = (q.Corners[1].X - q.Corners[0].X) / (item->TileWidth + 0.5f);
      g.X = static_cast<int>(std::lround(q.Corners[0].X + 0.5f * scale));
      g.Y = static_cast<int>(std::lround(q.Corners[0].Y + 0.5f * scale));
      g.Smooth = q.Filter == TTextureFilter::Linear;
      g.Color = q.Corners[0];
      Drawn.push_back(g);
    };
    Images.OmegaScreen = &Screen;
    Screen.BeginFrame();
  }
  ~TextQuadRecorder() { Screen.EndFrame(); }

  std::vector<int> Xs() const {
    std::vector<int> xs;
    for (const auto& g : Drawn) xs.push_back(g.X);
    return xs;
  }
  std::vector<int> Frames() const {
    std::vector<int> frames;
    for (const auto& g : Drawn) frames.push_back(g.Frame);
    return frames;
  }

  NullGraphicsDevice Device;
  TOmegaScreen Screen;
  TOmegaImageList Images;
  std::vector<TDrawnGlyph> Drawn;
};

}  // namespace karvo::test
