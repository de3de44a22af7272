#pragma once
// TOmegaScreen: the drawing surface. Every picture reaches the screen as a textured quad in game
// pixels (SubmitQuad, from the image list); the screen applies the global colour and transform,
// drops quads that cannot change a pixel, cuts quads down to their frame's visible texels, and
// batches runs of equal texture, blend mode and filter into one device draw call each, keeping
// painter's order exactly. While a keep-out rectangle is set, quads are drawn around it.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "render/GraphicsDevice.h"
#include "render/Picture.h"

namespace karvo {

struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const TRect&) const = default;
};

// One corner of a quad as the image list builds it: game pixels, texture coordinates, 0xAARRGGBB.
struct TQuadCorner {
  float X = 0, Y = 0, U = 0, V = 0;
  uint32_t Color = 0xFFFFFFFF;
};

// Where a quad's texels come from; for statistics, quad dumps and tests (not needed for drawing).
struct TQuadSource {
  std::string_view Name;
  TRect Rect;  // picture pixels
};

// The part of a quad that holds all its visible texels, in the quad's own parameter space
// (s along top-left -> top-right, t along top-left -> bottom-left, both 0..1). Empty: nothing visible.
struct TQuadTrim {
  float S0 = 0, T0 = 0, S1 = 1, T1 = 1;
  bool Empty = false;
  bool IsFull() const { return !Empty && S0 <= 0 && T0 <= 0 && S1 >= 1 && T1 >= 1; }
};

struct TFrameStats {
  int QuadsSubmitted = 0;       // quads handed to SubmitQuad during the frame
  int QuadsSkipped = 0;         // of those, dropped because they could not change a pixel
  int DrawCalls = 0;            // device draw calls (batches)
  double PixelsRasterized = 0;  // summed area of the quads actually drawn (after trimming and skipping)
};

// A quad as it was submitted, after the global colour and transform (corners in device pixels,
// colours scaled), before trimming. Reported to OnQuadSubmitted for quad dumps. A quad cut around
// the keep-out is reported piece by piece, each piece with the whole quad's source.
struct TSubmittedQuad {
  TQuadSource Source;
  TVertex Corners[4];
  int BlendMode = 0;
  TTextureFilter Filter = TTextureFilter::Point;
  bool Skipped = false;
};

class TOmegaScreen {
 public:
  TOmegaScreen();

  // Size of the game surface (the shell widens it for wide full screen).
  int Width = 1024, Height = 768;
  // Global transform: scale and rotation (degrees, clockwise) about (CenterX, CenterY), then the offset.
  int OffsetX = 0, OffsetY = 0;
  float ScaleX = 1, ScaleY = 1, Rotation = 0;
  int CenterX = 0, CenterY = 0;
  // Global colour, multiplied into every vertex colour (channel * global div 256).
  uint8_t Red = 255, Green = 255, Blue = 255, Alpha = 255;
  // Benchmark switch: one draw call per quad, as an unbatched renderer would.
  bool OneCallPerQuad = false;
  // Drop quads that cannot change a pixel (transparent under modes 0, 2 and 8, or wholly off the
  // surface) and draw frames as their tight quads. Off only for comparisons; the picture is the
  // same either way.
  bool SkipInvisible = true;

  // A rectangle of the game picture (game pixels, before the global transform) that nothing is
  // drawn in while it is set, for a layer seen only around an opening. A quad whose edges run
  // along the axes (mirrored, flipped, scaled or quarter-turned) and that meets it is cut into
  // the up to four pieces around it, which draw exactly the pixels the whole quad would there;
  // any other turned quad that meets it is left out. Empty: nothing is kept out.
  TRect KeepOut;

  // Frames nobody will look at (headless runs between screenshots): quads are counted but
  // neither transformed nor batched, and the device sees only the frame's begin and end. Every
  // component still draws, so everything still advances as it does on screen.
  bool DiscardQuads = false;

  // Called for every submitted quad (quad dumps of the harness); unset costs nothing, and a set
  // one keeps quads from being discarded.
  std::function<void(const TSubmittedQuad&)> OnQuadSubmitted;

  void SetDevice(IGraphicsDevice* device);  // nullptr: not ready, nothing is drawn
  IGraphicsDevice* Device() const { return device_; }
  bool IsReady() const { return device_ != nullptr; }
  bool InFrame() const { return inFrame_; }

  void BeginFrame();
  void Clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
  void EndFrame();  // flushes and presents

  void SetSmoothFilter(bool on);  // linear when on, point when off; for quads submitted afterwards
  bool SmoothFilter() const { return filter_ == TTextureFilter::Linear; }
  void SetBlendMode(int mode) {  // -1 keeps; values outside 0..13 are mode 0
    if (mode != -1) blendMode_ = NormalizeBlendMode(mode);
  }
  int BlendMode() const { return blendMode_; }

  // Draws a quad (corners top-left, top-right, bottom-right, bottom-left) with the current blend
  // mode and filter. Outside BeginFrame/EndFrame, or without a device, it is dropped.
  void SubmitQuad(TTextureHandle texture, const TQuadCorner (&corners)[4], const TQuadSource& source = {},
                  const TQuadTrim& trim = {});
  // Whether quads of this frame are only counted (DiscardQuads, nobody listening); callers may
  // then leave out the work of building them and call CountDiscardedQuad instead.
  bool Discarding() const { return DiscardQuads && inFrame_ && device_ && !OnQuadSubmitted; }
  void CountDiscardedQuad() { ++stats_.QuadsSubmitted; }
  // Hands the queued quads to the device (done automatically on any state the device must see).
  void Flush();

  const TFrameStats& Stats() const { return stats_; }               // the frame being drawn
  const TFrameStats& LastFrameStats() const { return lastStats_; }  // the last finished frame

  // Reads back a rectangle of the surface (device pixels), rows top to bottom; empty picture when
  // the device cannot. Call after EndFrame (or after Flush).
  TPicture ReadPixels(int x, int y, int width, int height);
  // The 1024 x 768 game picture, i.e. the surface from (OffsetX, OffsetY).
  TPicture ReadGamePicture();

 private:
  // A quad or a piece of one past the keep-out: transformed, reported, then skipped (always when
  // kept out) or trimmed and queued. False when it was skipped.
  bool SubmitPiece(TTextureHandle texture, const TQuadCorner (&corners)[4], const TQuadSource& source,
                   const TQuadTrim& trim, bool keptOut);
  void FlushIfKeyChanges(TTextureHandle texture);

  IGraphicsDevice* device_ = nullptr;
  bool inFrame_ = false;
  int blendMode_ = 0;
  TTextureFilter filter_ = TTextureFilter::Point;
  int surfaceWidth_ = 0, surfaceHeight_ = 0;

  // The open batch.
  std::vector<TVertex> vertices_;
  TTextureHandle batchTexture_ = kNoTexture;
  int batchBlend_ = 0;
  TTextureFilter batchFilter_ = TTextureFilter::Point;

  TFrameStats stats_, lastStats_;
};

// Sets a screen's keep-out for its own lifetime and then puts back the one before; a null screen
// is left alone.
class TKeepOutScope {
 public:
  TKeepOutScope(TOmegaScreen* screen, const TRect& keepOut) : screen_(screen) {
    if (!screen_) return;
    before_ = screen_->KeepOut;
    screen_->KeepOut = keepOut;
  }
  ~TKeepOutScope() {
    if (screen_) screen_->KeepOut = before_;
  }
  TKeepOutScope(const TKeepOutScope&) = delete;
  TKeepOutScope& operator=(const TKeepOutScope&) = delete;

 private:
  TOmegaScreen* screen_ = nullptr;
  TRect before_;
};

}  // namespace karvo
