#include "render/OmegaScreen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace karvo {

namespace {

uint8_t Scale(uint32_t color, int shift, uint8_t global) {
  return static_cast<uint8_t>(((color >> shift) & 0xFF) * global / 256);
}

TVertex Lerp(const TVertex& origin, const TVertex& alongS, const TVertex& alongT, float s, float t) {
  TVertex v = origin;
  v.X = origin.X + s * (alongS.X - origin.X) + t * (alongT.X - origin.X);
  v.Y = origin.Y + s * (alongS.Y - origin.Y) + t * (alongT.Y - origin.Y);
  v.U = origin.U + s * (alongS.U - origin.U) + t * (alongT.U - origin.U);
  v.V = origin.V + s * (alongS.V - origin.V) + t * (alongT.V - origin.V);
  return v;
}

bool SameColor(const TVertex& a, const TVertex& b) {
  return a.R == b.R && a.G == b.G && a.B == b.B && a.A == b.A;
}

}  // namespace

TOmegaScreen::TOmegaScreen() { vertices_.reserve(4 * 4096); }

void TOmegaScreen::SetDevice(IGraphicsDevice* device) {
  if (device_ == device) return;
  vertices_.clear();
  inFrame_ = false;
  device_ = device;
  surfaceWidth_ = surfaceHeight_ = 0;
}

void TOmegaScreen::BeginFrame() {
  if (!device_) return;
  if (inFrame_) EndFrame();
  if (Width != surfaceWidth_ || Height != surfaceHeight_) {
    device_->SetSurfaceSize(Width, Height);
    surfaceWidth_ = Width;
    surfaceHeight_ = Height;
  }
  stats_ = {};
  vertices_.clear();
  device_->BeginFrame();
  inFrame_ = true;
}

void TOmegaScreen::Clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  if (!device_ || !inFrame_) return;
  Flush();
  device_->Clear(r, g, b, a);
}

void TOmegaScreen::EndFrame() {
  if (!device_ || !inFrame_) return;
  Flush();
  inFrame_ = false;
  lastStats_ = stats_;
  device_->EndFrame();
}

void TOmegaScreen::SetSmoothFilter(bool on) { filter_ = on ? TTextureFilter::Linear : TTextureFilter::Point; }

void TOmegaScreen::SubmitQuad(TTextureHandle texture, const TQuadCorner (&corners)[4],
                              const TQuadSource& source, const TQuadTrim& trim) {
  if (!device_ || !inFrame_) return;
  ++stats_.QuadsSubmitted;
  if (Discarding()) return;

  TVertex v[4];
  const bool transformed = ScaleX != 1 || ScaleY != 1 || Rotation != 0;
  float cosR = 1, sinR = 0;
  if (transformed) {
    const double r = Rotation * std::numbers::pi / 180.0;
    cosR = static_cast<float>(std::cos(r));
    sinR = static_cast<float>(std::sin(r));
  }
  for (int i = 0; i < 4; ++i) {
    const TQuadCorner& c = corners[i];
    TVertex& out = v[i];
    if (transformed) {
      const float dx = c.X - CenterX, dy = c.Y - CenterY;
      out.X = OffsetX + CenterX + ScaleX * cosR * dx - ScaleY * sinR * dy;
      out.Y = OffsetY + CenterY + ScaleX * sinR * dx + ScaleY * cosR * dy;
    } else {
      out.X = c.X + OffsetX;
      out.Y = c.Y + OffsetY;
    }
    out.U = c.U;
    out.V = c.V;
    out.A = Scale(c.Color, 24, Alpha);
    out.R = Scale(c.Color, 16, Red);
    out.G = Scale(c.Color, 8, Green);
    out.B = Scale(c.Color, 0, Blue);
  }

  // Quads that cannot change a pixel: no visible texel, or no alpha, under a mode that keeps the
  // destination for a transparent source.
  const bool canCut = SkipInvisible && BlendModeIgnoresTransparent(blendMode_);
  bool invisible = canCut && (trim.Empty || (v[0].A == 0 && v[1].A == 0 && v[2].A == 0 && v[3].A == 0));
  // Quads wholly off the surface reach no pixel centre whatever the mode (a pixel of margin for
  // the edge rules).
  if (SkipInvisible && !invisible) {
    float minX = v[0].X, maxX = v[0].X, minY = v[0].Y, maxY = v[0].Y;
    for (int i = 1; i < 4; ++i) {
      minX = std::min(minX, v[i].X), maxX = std::max(maxX, v[i].X);
      minY = std::min(minY, v[i].Y), maxY = std::max(maxY, v[i].Y);
    }
    invisible = maxX < -1 || maxY < -1 || minX > surfaceWidth_ + 1 || minY > surfaceHeight_ + 1;
  }

  if (OnQuadSubmitted) {
    TSubmittedQuad quad;
    quad.Source = source;
    std::copy(v, v + 4, quad.Corners);
    quad.BlendMode = blendMode_;
    quad.Filter = filter_;
    quad.Skipped = invisible;
    OnQuadSubmitted(quad);
  }
  if (invisible) {
    ++stats_.QuadsSkipped;
    return;
  }

  // The tight quad: the part of the quad that holds every visible texel (plus a texel of margin,
  // added by the image list). The quad is a parallelogram with texture coordinates affine over it,
  // so its corners are exact linear blends. With differing corner colours the diagonal of the two
  // triangles would move and the colour blend with it, so those quads stay whole.
  if (canCut && !trim.IsFull() && SameColor(v[0], v[1]) && SameColor(v[0], v[2]) && SameColor(v[0], v[3])) {
    const TVertex tl = v[0], tr = v[1], bl = v[3];
    v[0] = Lerp(tl, tr, bl, trim.S0, trim.T0);
    v[1] = Lerp(tl, tr, bl, trim.S1, trim.T0);
    v[2] = Lerp(tl, tr, bl, trim.S1, trim.T1);
    v[3] = Lerp(tl, tr, bl, trim.S0, trim.T1);
  }
  const double ax = v[1].X - v[0].X, ay = v[1].Y - v[0].Y;
  const double bx = v[3].X - v[0].X, by = v[3].Y - v[0].Y;
  stats_.PixelsRasterized += std::abs(ax * by - ay * bx);

  FlushIfKeyChanges(texture);
  vertices_.insert(vertices_.end(), v, v + 4);
  if (OneCallPerQuad) Flush();
}

void TOmegaScreen::FlushIfKeyChanges(TTextureHandle texture) {
  if (!vertices_.empty() &&
      (texture != batchTexture_ || blendMode_ != batchBlend_ || filter_ != batchFilter_))
    Flush();
  batchTexture_ = texture;
  batchBlend_ = blendMode_;
  batchFilter_ = filter_;
}

void TOmegaScreen::Flush() {
  if (!device_ || vertices_.empty()) return;
  TDrawBatch batch;
  batch.Texture = batchTexture_;
  batch.BlendMode = batchBlend_;
  batch.Filter = batchFilter_;
  batch.Vertices = vertices_;
  device_->Draw(batch);
  ++stats_.DrawCalls;
  vertices_.clear();
}

TPicture TOmegaScreen::ReadPixels(int x, int y, int width, int height) {
  TPicture picture;
  if (!device_ || width <= 0 || height <= 0) return picture;
  Flush();
  picture.Width = width;
  picture.Height = height;
  picture.Rgba.assign(static_cast<size_t>(width) * height * 4, 0);
  // Only the part inside the surface is read; the rest stays transparent black.
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + width, Width), y1 = std::min(y + height, Height);
  if (x1 <= x0 || y1 <= y0) return picture;
  std::vector<uint8_t> part;
  if (!device_->ReadPixels(x0, y0, x1 - x0, y1 - y0, part) ||
      part.size() != static_cast<size_t>(x1 - x0) * (y1 - y0) * 4)
    return {};
  for (int row = y0; row < y1; ++row)
    std::copy_n(part.begin() + static_cast<ptrdiff_t>(row - y0) * (x1 - x0) * 4, (x1 - x0) * 4,
                picture.Rgba.begin() + (static_cast<ptrdiff_t>(row - y) * width + (x0 - x)) * 4);
  return picture;
}

TPicture TOmegaScreen::ReadGamePicture() { return ReadPixels(OffsetX, OffsetY, 1024, 768); }

}  // namespace karvo
