/*
 * Issues texture handles from a running counter, stores no pixels, and keeps the tallies of
 * texture requests, live textures and non-empty draws.
 */
#include "render/NullGraphicsDevice.h"

#include <algorithm>

namespace karvo {

TTextureHandle NullGraphicsDevice::CreateTexture(int width, int height, std::span<const uint8_t>,
                                                 int& textureWidth, int& textureHeight) {
  ++TextureRequests;
  // The request is already counted here, and a refusal leaves both size outputs untouched.
  if (FailTextureCreation || width <= 0 || height <= 0) return kNoTexture;
  textureWidth = std::max(width, 2);
  textureHeight = std::max(height, 2);
  ++liveTextures_;
  return nextTexture_++;
}

void NullGraphicsDevice::DestroyTexture(TTextureHandle texture) {
  if (texture != kNoTexture) --liveTextures_;
}

void NullGraphicsDevice::Draw(const TDrawBatch& batch) {
  if (!batch.Vertices.empty()) ++drawCalls_;
}

}  // namespace karvo
