#pragma once
// The small device interface the renderer draws through. The platform implements it on
// OpenGL 3.3 (GlGraphicsDevice); NullGraphicsDevice accepts everything and draws nothing.
//
// The device never sees single quads: TOmegaScreen batches them and hands over runs that share
// texture, blend mode and filter, in painter's order.
#include <cstdint>
#include <span>
#include <vector>

namespace karvo {

using TTextureHandle = uint32_t;  // 0 = no texture
inline constexpr TTextureHandle kNoTexture = 0;

enum class TTextureFilter : uint8_t { Point, Linear };

enum class TBlendFactor : uint8_t {
  Zero,
  One,
  SrcColor,
  OneMinusSrcColor,
  SrcAlpha,
  OneMinusSrcAlpha,
  DstColor,
  OneMinusDstColor,
};

struct TBlendFactors {
  TBlendFactor Source = TBlendFactor::SrcAlpha;
  TBlendFactor Destination = TBlendFactor::OneMinusSrcAlpha;
  bool operator==(const TBlendFactors&) const = default;
};

inline constexpr int kBlendModeCount = 14;  // modes 0..13; any other value draws as 0, -1 keeps

// Source and destination factors of a blend mode; values outside 0..13 give mode 0's.
TBlendFactors BlendFactorsOf(int mode);
// The mode a requested value stands for: 0..13 unchanged, anything else 0 (-1 is handled by the caller).
inline int NormalizeBlendMode(int mode) { return mode >= 0 && mode < kBlendModeCount ? mode : 0; }
// True when a source pixel of alpha 0 leaves every channel of the destination (alpha included)
// unchanged, whatever its colour: such quads and texels can be skipped without changing a pixel.
bool BlendModeIgnoresTransparent(int mode);

// One vertex as the device takes it: screen pixels of the game surface, texture coordinates
// 0..1, colour as 8-bit RGBA (multiplied with the texel in the shader).
struct TVertex {
  float X = 0, Y = 0;
  float U = 0, V = 0;
  uint8_t R = 255, G = 255, B = 255, A = 255;
};
static_assert(sizeof(TVertex) == 20);

// A run of quads, four vertices each in the order top-left, top-right, bottom-right, bottom-left.
struct TDrawBatch {
  TTextureHandle Texture = kNoTexture;
  int BlendMode = 0;  // 0..13
  TTextureFilter Filter = TTextureFilter::Point;
  std::span<const TVertex> Vertices;
};

class IGraphicsDevice {
 public:
  virtual ~IGraphicsDevice() = default;

  // Size of the game surface everything is drawn into (1024..1366 x 768 in the game).
  virtual void SetSurfaceSize(int width, int height) = 0;

  // Builds a texture from straight RGBA8 rows (top to bottom). Returns kNoTexture when the device
  // refuses it; textureWidth/Height receive the real size (at least the picture's, at least 2).
  // Empty rgba: contents left undefined, to be filled by UpdateTexture (atlas pages); a device
  // that cannot update textures may refuse it.
  virtual TTextureHandle CreateTexture(int width, int height, std::span<const uint8_t> rgba,
                                       int& textureWidth, int& textureHeight) = 0;
  virtual void DestroyTexture(TTextureHandle texture) = 0;
  // Overwrites a rectangle of an existing texture with straight RGBA8 rows (top to bottom). False
  // when the device cannot; the image list then gives every picture a texture of its own
  // instead of sharing atlas pages.
  virtual bool UpdateTexture(TTextureHandle /*texture*/, int /*x*/, int /*y*/, int /*width*/, int /*height*/,
                             std::span<const uint8_t> /*rgba*/) {
    return false;
  }

  virtual void BeginFrame() = 0;
  virtual void Clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a) = 0;
  // One draw call for the whole run.
  virtual void Draw(const TDrawBatch& batch) = 0;
  // Finishes the frame and shows it.
  virtual void EndFrame() = 0;

  // Reads a rectangle of the game surface as RGBA8, rows top to bottom. False when unavailable.
  virtual bool ReadPixels(int x, int y, int width, int height, std::vector<uint8_t>& rgba) = 0;

  // With rasterizing off, every call is still accepted and counted, but clears and draws do no
  // GPU work (the harness turns it on only for frames it takes a screenshot of).
  virtual void SetRasterize(bool on) = 0;
  virtual bool Rasterize() const = 0;

  // Draw calls issued since BeginFrame.
  virtual int DrawCallsThisFrame() const = 0;
};

}  // namespace karvo
