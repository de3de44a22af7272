#pragma once
// GlGraphicsDevice: IGraphicsDevice on an OpenGL 3.3 core context. The game surface is drawn into
// an offscreen framebuffer of the surface size; EndFrame scales it into the window's drawable
// (smooth filtering, black bars keeping the aspect) and swaps. Where the window shows the surface
// unscaled and GL can put the window's origin at its upper left, frames are drawn straight into
// the window instead, with the same pixels.
#include <memory>

#include "render/GraphicsDevice.h"

namespace karvo {

class GlContext;
struct GlFunctions;

class GlGraphicsDevice : public IGraphicsDevice {
 public:
  // The context must stay current and outlive the device. Throws GlContextError when GL functions
  // or resources cannot be had.
  explicit GlGraphicsDevice(GlContext& context);
  ~GlGraphicsDevice() override;

  void SetSurfaceSize(int width, int height) override;
  TTextureHandle CreateTexture(int width, int height, std::span<const uint8_t> rgba, int& textureWidth,
                               int& textureHeight) override;
  void DestroyTexture(TTextureHandle texture) override;
  bool UpdateTexture(TTextureHandle texture, int x, int y, int width, int height,
                     std::span<const uint8_t> rgba) override;
  void BeginFrame() override;
  void Clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a) override;
  void Draw(const TDrawBatch& batch) override;
  void EndFrame() override;
  bool ReadPixels(int x, int y, int width, int height, std::vector<uint8_t>& rgba) override;
  void SetRasterize(bool on) override { rasterize_ = on; }
  bool Rasterize() const override { return rasterize_; }
  int DrawCallsThisFrame() const override { return drawCalls_; }

  // Size of the window's drawable the surface is presented into (the shell passes it on resize).
  // 0 x 0 (the default) follows the context's drawable size each frame.
  void SetOutputSize(int drawableWidth, int drawableHeight);
  // Where the surface lands in the drawable (for mapping mouse positions back into game pixels).
  struct Viewport {
    int X = 0, Y = 0, Width = 0, Height = 0;
  };
  Viewport OutputViewport() const;
  // Presenting into the window can be turned off (benchmarks and tests read the surface only).
  bool PresentToWindow = true;
  // When the window shows the surface unscaled, frames are drawn straight into it (no copy at
  // present). The pixels are then readable only until EndFrame: whoever reads frames back after
  // they end (the harness's screenshots) turns this off.
  bool PresentDirect = true;
  // Whether this GL can (it needs clip control: GL 4.5 or ARB_clip_control).
  bool CanPresentDirect() const;
  // Wait at present until the previous frame's GL work has finished, so frames are paced honestly
  // even where a swap does not wait for the GPU (the offscreen driver on llvmpipe).
  bool WaitForPreviousFrame = true;
  // Blocks until every GL command issued so far has finished.
  void Finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool rasterize_ = true;
  int drawCalls_ = 0;
};

}  // namespace karvo
