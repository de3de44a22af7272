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

// A rectangle of a quad's parameters (s along top-left -> top-right, t along top-left ->
// bottom-left).
struct TParamRect {
  float S0 = 0, T0 = 0, S1 = 1, T1 = 1;
  bool Empty() const { return S1 <= S0 || T1 <= T0; }
};

// The point of a quad at (s, t): place and texture are affine over the parallelogram; differing
// corner colours are blended bilinearly.
TQuadCorner QuadPoint(const TQuadCorner (&c)[4], float s, float t) {
  TQuadCorner p = c[0];
  p.X = c[0].X + s * (c[1].X - c[0].X) + t * (c[3].X - c[0].X);
  p.Y = c[0].Y + s * (c[1].Y - c[0].Y) + t * (c[3].Y - c[0].Y);
  p.U = c[0].U + s * (c[1].U - c[0].U) + t * (c[3].U - c[0].U);
  p.V = c[0].V + s * (c[1].V - c[0].V) + t * (c[3].V - c[0].V);
  if (c[0].Color == c[1].Color && c[0].Color == c[2].Color && c[0].Color == c[3].Color) return p;
  p.Color = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    auto channel = [&](int i) { return static_cast<float>((c[i].Color >> shift) & 0xFF); };
    const float top = channel(0) + s * (channel(1) - channel(0));
    const float bottom = channel(3) + s * (channel(2) - channel(3));
    const auto value = static_cast<uint32_t>(std::clamp(std::lround(top + t * (bottom - top)), 0L, 255L));
    p.Color |= value << shift;
  }
  return p;
}

// The part of a quad's trim that falls in one of its pieces, in the piece's own parameters.
TQuadTrim TrimOfPiece(const TQuadTrim& trim, const TParamRect& piece) {
  const float ws = piece.S1 - piece.S0, wt = piece.T1 - piece.T0;
  TQuadTrim out;
  out.S0 = std::clamp((trim.S0 - piece.S0) / ws, 0.0f, 1.0f);
  out.S1 = std::clamp((trim.S1 - piece.S0) / ws, 0.0f, 1.0f);
  out.T0 = std::clamp((trim.T0 - piece.T0) / wt, 0.0f, 1.0f);
  out.T1 = std::clamp((trim.T1 - piece.T0) / wt, 0.0f, 1.0f);
  out.Empty = trim.Empty || out.S1 <= out.S0 || out.T1 <= out.T0;
  return out;
}

// The span of parameters, clamped to 0..1, over which a quad edge running from `origin` by
// `extent` lies between lo and hi.
void ParamSpan(float lo, float hi, float origin, float extent, float& from, float& to) {
  float a = (lo - origin) / extent, b = (hi - origin) / extent;
  if (a > b) std::swap(a, b);
  from = std::clamp(a, 0.0f, 1.0f);
  to = std::clamp(b, 0.0f, 1.0f);
}

// An edge that runs along an axis, allowing for the rounding of a quarter turn.
bool Along(float across, float along) { return std::abs(across) <= 1e-3f && std::abs(along) > 1e-3f; }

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

  float minX = corners[0].X, maxX = corners[0].X, minY = corners[0].Y, maxY = corners[0].Y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, corners[i].X), maxX = std::max(maxX, corners[i].X);
    minY = std::min(minY, corners[i].Y), maxY = std::max(maxY, corners[i].Y);
  }
  const TRect& k = KeepOut;
  const bool meetsKeepOut =
      k.Width() > 0 && k.Height() > 0 && minX < k.Right && maxX > k.Left && minY < k.Bottom && maxY > k.Top;
  if (!meetsKeepOut) {
    if (!SubmitPiece(texture, corners, source, trim, false)) ++stats_.QuadsSkipped;
    return;
  }

  // The keep-out in the quad's parameters, then the pieces around it: the strip before it along
  // s, what lies before and after it along t, the strip after it along s.
  const TQuadCorner& o = corners[0];
  const float ax = corners[1].X - o.X, ay = corners[1].Y - o.Y;
  const float bx = corners[3].X - o.X, by = corners[3].Y - o.Y;
  TParamRect hole;
  bool cut = true;
  if (Along(ay, ax) && Along(bx, by)) {
    ParamSpan(static_cast<float>(k.Left), static_cast<float>(k.Right), o.X, ax, hole.S0, hole.S1);
    ParamSpan(static_cast<float>(k.Top), static_cast<float>(k.Bottom), o.Y, by, hole.T0, hole.T1);
  } else if (Along(ax, ay) && Along(by, bx)) {
    ParamSpan(static_cast<float>(k.Top), static_cast<float>(k.Bottom), o.Y, ay, hole.S0, hole.S1);
    ParamSpan(static_cast<float>(k.Left), static_cast<float>(k.Right), o.X, bx, hole.T0, hole.T1);
  } else {
    cut = false;  // turned: left out
  }
  bool drawn = false, any = false;
  if (cut) {
    const TParamRect pieces[4] = {{0, 0, hole.S0, 1},
                                  {hole.S0, 0, hole.S1, hole.T0},
                                  {hole.S0, hole.T1, hole.S1, 1},
                                  {hole.S1, 0, 1, 1}};
    for (const TParamRect& p : pieces) {
      if (p.Empty()) continue;
      const TQuadCorner piece[4] = {QuadPoint(corners, p.S0, p.T0), QuadPoint(corners, p.S1, p.T0),
                                    QuadPoint(corners, p.S1, p.T1), QuadPoint(corners, p.S0, p.T1)};
      any = true;
      drawn = SubmitPiece(texture, piece, source, TrimOfPiece(trim, p), false) || drawn;
    }
  }
  // A quad wholly kept out is still reported, as skipped.
  if (!any) SubmitPiece(texture, corners, source, trim, true);
  if (!drawn) ++stats_.QuadsSkipped;
}

bool TOmegaScreen::SubmitPiece(TTextureHandle texture, const TQuadCorner (&corners)[4],
                               const TQuadSource& source, const TQuadTrim& trim, bool keptOut) {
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
  bool invisible =
      keptOut || (canCut && (trim.Empty || (v[0].A == 0 && v[1].A == 0 && v[2].A == 0 && v[3].A == 0)));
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
  if (invisible) return false;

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
  return true;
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
