#pragma once
// A null device that keeps every batch it is given, for checking what reaches the device.
#include <vector>

#include "render/NullGraphicsDevice.h"
#include "render/OmegaImageList.h"
#include "render/OmegaScreen.h"

namespace karvo::test {

struct RecordedBatch {
  TTextureHandle Texture;
  int BlendMode;
  TTextureFilter Filter;
  std::vector<TVertex> Vertices;
};

class RecordingDevice : public NullGraphicsDevice {
 public:
  void Draw(const TDrawBatch& batch) override {
    NullGraphicsDevice::Draw(batch);
    Batches.push_back(
        {batch.Texture, batch.BlendMode, batch.Filter, {batch.Vertices.begin(), batch.Vertices.end()}});
  }
  std::vector<RecordedBatch> Batches;
};

// A screen on a recording device with an image list, in a begun frame.
struct Stage {
  RecordingDevice Device;
  TOmegaScreen Screen;
  TOmegaImageList List;
  Stage() {
    Screen.SetDevice(&Device);
    List.OmegaScreen = &Screen;
    Screen.BeginFrame();
  }
  // Ends the frame and returns every vertex drawn, in order.
  std::vector<TVertex> Finish() {
    Screen.EndFrame();
    std::vector<TVertex> all;
    for (const auto& b : Device.Batches) all.insert(all.end(), b.Vertices.begin(), b.Vertices.end());
    return all;
  }
};

// A picture of the given size, every pixel opaque white unless `fill` says otherwise.
inline TPicture SolidPicture(int width, int height, uint32_t rgba = 0xFFFFFFFF) {
  TPicture p;
  p.Width = width;
  p.Height = height;
  p.Rgba.resize(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < p.Rgba.size(); i += 4) {
    p.Rgba[i] = static_cast<uint8_t>(rgba >> 24);
    p.Rgba[i + 1] = static_cast<uint8_t>(rgba >> 16);
    p.Rgba[i + 2] = static_cast<uint8_t>(rgba >> 8);
    p.Rgba[i + 3] = static_cast<uint8_t>(rgba);
  }
  return p;
}

}  // namespace karvo::test
