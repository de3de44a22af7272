#pragma once
// Fixture of the effects tests: an image list on the null surface with the effects' pictures
// registered by size (the sizes of the art), recording every quad submitted with its picture,
// frame, placement, alpha, blend mode, filter and mirroring.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "render/NullGraphicsDevice.h"
#include "render/OmegaImageList.h"
#include "render/OmegaScreen.h"

namespace karvo::test {

struct TDrawnQuad {
  std::string Name;
  int Frame = 0;
  int X = 0, Y = 0;   // game pixel of the top-left corner (unrotated quads)
  float Scale = 1;    // horizontal, from the drawn width (a frame spans its tile width + half a pixel)
  float CentreX = 0;  // middle of the top edge
  int Alpha = 0;
  int BlendMode = 0;
  bool Smooth = false;
  bool Mirrored = false;
};

// The alpha a quad reaches the device with: the screen scales every colour by its global colour
// (255) div 256.
inline int Shown(int alpha) { return alpha * 255 / 256; }

inline constexpr int kStreetHeight[7] = {0, 247, 256, 262, 269, 272, 261};

class TRecordingSurface {
 public:
  explicit TRecordingSurface(bool record = true) {
    Screen.SetDevice(&Device);
    Images.OmegaScreen = &Screen;
    if (record) {
      Screen.OnQuadSubmitted = [this](const TSubmittedQuad& q) {
        const TImageListItem* item = Images.Find(q.Source.Name);
        int frame = 0;
        if (item != nullptr)
          frame = q.Source.Rect.Top / item->TileHeight * item->Columns + q.Source.Rect.Left / item->TileWidth;
        const TVertex& a = q.Corners[0];
        const TVertex& b = q.Corners[1];
        const float tile = item != nullptr ? static_cast<float>(item->TileWidth) : 1.f;
        Quads.push_back(TDrawnQuad{
            std::string(q.Source.Name), frame, static_cast<int>(std::floor(a.X + 0.5f)),
            static_cast<int>(std::floor(a.Y + 0.5f)), std::hypot(b.X - a.X, b.Y - a.Y) / (tile + 0.5f),
            (a.X + b.X) / 2, a.A, q.BlendMode, q.Filter == TTextureFilter::Linear, a.U > b.U});
      };
    }
    Screen.BeginFrame();
    for (int c = 1; c <= 6; ++c) {
      Images.AddBySize("MainBGTopTiming" + std::to_string(c), 1024, 3 * kStreetHeight[c], 1, 3);
      Images.AddBySize("MainBGTopGlass" + std::to_string(c), 1024, kStreetHeight[c]);
    }
    Images.AddBySize("MainBGCar1", 240, 4 * 86, 1, 4);
    Images.AddBySize("MainBGCar2", 260, 4 * 100, 1, 4);
    Images.AddBySize("MainBGCar3", 275, 3 * 118, 1, 3);
    Images.AddBySize("LCDTV", 260, 78, 2, 1);
    Images.AddBySize("LCDTVDisplay", 330, 290, 3, 5);
    Images.AddBySize("ModelHeadHeart", 24, 240, 1, 10);
    Images.AddBySize("WalkDustEffect", 72, 24, 3, 1);
    Images.AddBySize("CasheerStar", 48, 24, 2, 1);
    Images.AddBySize("Sparkling", 48, 48);
  }
  ~TRecordingSurface() { Screen.EndFrame(); }

  // Ends the frame and starts the next one (the screen's buffers stay small over long runs).
  void NextFrame() {
    Screen.EndFrame();
    Screen.BeginFrame();
  }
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

}  // namespace karvo::test
