#pragma once
// The recording surface every drawing test stands on: an image list on the null surface, in a
// begun frame, that writes down every quad the screen is handed, skipped ones included, in
// submission order. A drawn quad keeps what was submitted (picture, source rectangle, the four
// corners, blend mode, filter, skipped) and what the tests read off it: the frame of the picture,
// the first corner, alpha, smoothing, mirroring and the horizontal scale. Pictures are registered
// by the test (Images.AddBySize, usually at the sizes of the art) before the quads that use them
// are drawn; a picture the list does not know reads as frame 0 with a one-pixel tile.
// The frame ends when the surface goes; NextFrame ends it early and begins the next one.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "render/NullGraphicsDevice.h"
#include "render/OmegaImageList.h"
#include "render/OmegaScreen.h"
#include "ui/Point.h"

namespace karvo::test {

struct TDrawnQuad {
  std::string Name;
  TRect Source;
  TVertex Corners[4];
  int BlendMode = 0;
  TTextureFilter Filter = TTextureFilter::Point;
  bool Skipped = false;
  // Read off the submission.
  int Frame = 0;       // the tile of the source rectangle, row by row over the picture's grid
  float X = 0, Y = 0;  // the first corner as submitted (the screen shifts quads by half a pixel)
  int Alpha = 0;       // of the first corner
  bool Smooth = false;
  bool Mirrored = false;  // the texture runs right to left along the top edge
  float Scale = 1;        // horizontal, from the drawn width (a frame spans its tile width + half a pixel)
  float CentreX = 0;      // middle of the top edge

  // The game pixel of the first corner (unrotated quads).
  TPoint Pos() const {
    return {static_cast<int>(std::floor(X + 0.5f)), static_cast<int>(std::floor(Y + 0.5f))};
  }
  float CenterX() const { return (Corners[0].X + Corners[1].X + Corners[2].X + Corners[3].X) / 4; }
  float CenterY() const { return (Corners[0].Y + Corners[1].Y + Corners[2].Y + Corners[3].Y) / 4; }
  float Width() const { return Corners[1].X - Corners[0].X; }  // of an unturned quad
  bool Black() const { return Corners[0].R == 0 && Corners[0].G == 0 && Corners[0].B == 0; }
};

// The alpha a vertex shows for a colour alpha at full screen alpha (the screen scales every
// colour by its global colour, 255, div 256).
inline int ShownAlpha(int alpha) { return alpha * 255 / 256; }

class TRecordingSurface {
 public:
  // record == false: nothing is written down (for counting the allocations of the drawing itself).
  explicit TRecordingSurface(bool record = true) {
    Screen.SetDevice(&Device);
    Images.OmegaScreen = &Screen;
    if (record) Screen.OnQuadSubmitted = [this](const TSubmittedQuad& q) { Quads.push_back(Drawn(q)); };
    Screen.BeginFrame();
  }
  ~TRecordingSurface() { Screen.EndFrame(); }
  TRecordingSurface(const TRecordingSurface&) = delete;
  TRecordingSurface& operator=(const TRecordingSurface&) = delete;

  // Ends the frame and begins the next one (the screen's buffers stay small over long runs).
  void NextFrame() {
    Screen.EndFrame();
    Screen.BeginFrame();
  }
  // The quads so far, leaving none.
  std::vector<TDrawnQuad> Take() { return std::exchange(Quads, {}); }
  // Quads of one picture, in submission order.
  std::vector<TDrawnQuad> Of(const std::string& name) const {
    std::vector<TDrawnQuad> out;
    for (const TDrawnQuad& q : Quads)
      if (q.Name == name) out.push_back(q);
    return out;
  }
  // Names of the quads in submission order, visible ones only.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const TDrawnQuad& q : Quads)
      if (!q.Skipped) names.push_back(q.Name);
    return names;
  }
  // The last quad of a picture, nullptr when it was not drawn.
  const TDrawnQuad* Last(const std::string& name) const {
    for (auto it = Quads.rbegin(); it != Quads.rend(); ++it)
      if (it->Name == name) return &*it;
    return nullptr;
  }

  NullGraphicsDevice Device;
  TOmegaScreen Screen;
  TOmegaImageList Images;
  std::vector<TDrawnQuad> Quads;

 private:
  TDrawnQuad Drawn(const TSubmittedQuad& q) const {
    TDrawnQuad d;
    d.Name = std::string(q.Source.Name);
    d.Source = q.Source.Rect;
    for (int i = 0; i < 4; ++i) d.Corners[i] = q.Corners[i];
    d.BlendMode = q.BlendMode;
    d.Filter = q.Filter;
    d.Skipped = q.Skipped;
    const TVertex& a = q.Corners[0];
    const TVertex& b = q.Corners[1];
    const TImageListItem* item = Images.Find(q.Source.Name);
    if (item != nullptr)
      d.Frame = q.Source.Rect.Top / item->TileHeight * item->Columns + q.Source.Rect.Left / item->TileWidth;
    d.X = a.X;
    d.Y = a.Y;
    d.Alpha = a.A;
    d.Smooth = q.Filter == TTextureFilter::Linear;
    d.Mirrored = a.U > b.U;
    const float tile = item != nullptr ? static_cast<float>(item->TileWidth) : 1.f;
    d.Scale = std::hypot(b.X - a.X, b.Y - a.Y) / (tile + 0.5f);
    d.CentreX = (a.X + b.X) / 2;
    return d;
  }
};

}  // namespace karvo::test
