#pragma once
// The null surface: accepts everything, draws nothing, but hands out textures and counts draw
// calls so logic tests and the harness's screenshot-less frames run the very same code.
#include "render/GraphicsDevice.h"

namespace karvo {

class NullGraphicsDevice : public IGraphicsDevice {
 public:
  void SetSurfaceSize(int width, int height) override {
    SurfaceWidth = width;
    SurfaceHeight = height;
  }
  TTextureHandle CreateTexture(int width, int height, std::span<const uint8_t> rgba, int& textureWidth,
                               int& textureHeight) override;
  void DestroyTexture(TTextureHandle texture) override;
  void BeginFrame() override { drawCalls_ = 0; }
  void Clear(uint8_t, uint8_t, uint8_t, uint8_t) override {}
  void Draw(const TDrawBatch& batch) override;
  void EndFrame() override {}
  bool ReadPixels(int, int, int, int, std::vector<uint8_t>&) override { return false; }
  void SetRasterize(bool on) override { rasterize_ = on; }
  bool Rasterize() const override { return rasterize_; }
  int DrawCallsThisFrame() const override { return drawCalls_; }

  int SurfaceWidth = 1024, SurfaceHeight = 768;
  // Refuses every texture creation from now on (tests of the "Error creating texture" path).
  bool FailTextureCreation = false;
  // Every texture asked for, refused or not.
  int TextureRequests = 0;
  int LiveTextures() const { return liveTextures_; }

 private:
  TTextureHandle nextTexture_ = 1;
  int liveTextures_ = 0;
  int drawCalls_ = 0;
  bool rasterize_ = true;
};

}  // namespace karvo
