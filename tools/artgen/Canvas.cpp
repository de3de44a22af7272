/*
 * Wraps a cairo image surface and its drawing context, and adds colour arithmetic, a deterministic
 * number generator, JPEG and PNG input and output, shapes, text and emoji. The Path methods add
 * outlines to the context's current path; a fill or stroke then paints that path and empties it,
 * unless asked to preserve it for another pass. Transform, clip and colour live in the shared
 * context, so the methods that change transform or clip for their own work bracket it with save
 * and restore. Failures in surfaces, files and the JPEG codec surface as std::runtime_error.
 */
#include "Canvas.h"

#include <jpeglib.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace artgen {
namespace fs = std::filesystem;

// Takes the colour as 0xRRGGBB and ignores bits above the low 24. For example 0xff8000 gives red
// 1.0, green 128/255 (about 0.502) and blue 0.
Rgba Hex(uint32_t rgb, double alpha) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

// Interpolates linearly in all four channels, alpha included: 0.2 towards 0.6 at t = 0.25 gives
// 0.3. t is not clamped, so values outside 0 to 1 extrapolate beyond the two colours.
Rgba Mix(Rgba a, Rgba b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba Shade(Rgba c, double amount) {
  Rgba target = amount >= 0 ? Rgba{1, 1, 1, c.a} : Rgba{0, 0, 0, c.a};
  return Mix(c, target, std::fabs(amount));
}

Rgba WithAlpha(Rgba c, double alpha) {
  c.a = alpha;
  return c;
}

// A SplitMix64 step: the state advances by a fixed odd constant, wrapping modulo 2^64, and the
// shifts and multiplies scramble a copy of it. Equal starting states therefore produce equal
// sequences, and changing any constant changes everything drawn from them.
uint64_t Rng::Next() {
  uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

double Rng::Uniform(double lo, double hi) {
  // Dropping 11 bits leaves 53, as many as a double holds exactly, and the divisor is 2^53. The
  // fraction is thus at least 0 and below 1.
  return lo + (hi - lo) * (static_cast<double>(Next() >> 11) / 9007199254740992.0);
}

// Both ends are included: for 3 to 7 the remainder modulo 5 is 0 to 4, giving 3 to 7. Requires hi
// >= lo, since hi = lo - 1 would make the divisor zero.
int Rng::Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0) throw std::runtime_error("Canvas: bad size");
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // Cairo reports a failed creation through the surface's status, not through a null pointer.
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("Canvas: cannot create surface");
  cr_ = cairo_create(surface_);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

// Takes over the caller's reference to the surface. That holds on failure too: the surface is
// released here before the throw, so the caller must not destroy it in either case.
Canvas::Canvas(cairo_surface_t* adopt) : surface_(adopt) {
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface_);
    throw std::runtime_error("Canvas: cannot adopt surface");
  }
  width_ = cairo_image_surface_get_width(surface_);
  height_ = cairo_image_surface_get_height(surface_);
  cr_ = cairo_create(surface_);
}

Canvas::Canvas(Canvas&& other) noexcept
    : width_(other.width_), height_(other.height_), surface_(other.surface_), cr_(other.cr_) {
  // Clearing the source's pointers leaves a single owner; otherwise both destructors would release
  // the same cairo objects.
  other.surface_ = nullptr;
  other.cr_ = nullptr;
}

Canvas::~Canvas() {
  // Both pointers are null after a move, hence the checks.
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
}

namespace {

struct JpegErrorExit {
  jpeg_error_mgr mgr;
};

// libjpeg requires that its error_exit handler does not return. Throwing meets that and hands
// control to the catch blocks in LoadJpeg and SaveJpeg, which destroy the codec state and rethrow.
[[noreturn]] void JpegFail(j_common_ptr info) {
  char message[JMSG_LENGTH_MAX];
  (*info->err->format_message)(info, message);
  throw std::runtime_error(std::string("jpeg: ") + message);
}

struct FileCloser {
  void operator()(FILE* f) const {
    if (f) std::fclose(f);
  }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

Canvas LoadJpeg(const fs::path& path) {
  // Declared outside the try block so that the stream is still open while the decoder is being
  // destroyed.
  FilePtr file(std::fopen(path.c_str(), "rb"));
  if (!file) throw std::runtime_error("cannot open " + path.string());
  jpeg_decompress_struct info{};
  jpeg_error_mgr err{};
  // The error manager must be attached before the decompressor is created, because creation can
  // already report errors through it. jpeg_std_error fills in the default handlers, so the
  // override has to follow it.
  info.err = jpeg_std_error(&err);
  err.error_exit = JpegFail;
  jpeg_create_decompress(&info);
  try {
    jpeg_stdio_src(&info, file.get());
    jpeg_read_header(&info, TRUE);
    // Set after the header is read, which picks a default output space, and before decompression
    // starts. It guarantees the three bytes per pixel that the row buffer and the packing loop
    // assume.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(info.output_width),
                                                    static_cast<int>(info.output_height));
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    std::vector<unsigned char> row(info.output_width * 3);
    while (info.output_scanline < info.output_height) {
      JSAMPROW rows[1] = {row.data()};
      // Read before decoding, because jpeg_read_scanlines advances output_scanline.
      int y = static_cast<int>(info.output_scanline);
      jpeg_read_scanlines(&info, rows, 1);
      auto* out = reinterpret_cast<uint32_t*>(data + y * stride);
      // Packs each pixel into one native-endian 32-bit word with the top byte set, so bytes 0x10,
      // 0x20, 0x30 become 0xff102030. SaveJpeg reads that top byte as alpha and so sees these
      // pixels as opaque.
      for (unsigned x = 0; x < info.output_width; ++x)
        out[x] = 0xff000000u | (row[x * 3] << 16) | (row[x * 3 + 1] << 8) | row[x * 3 + 2];
    }
    // The pixels were written behind cairo's back; this tells it to drop anything it has cached
    // about the surface.
    cairo_surface_mark_dirty(s);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return Canvas(s);
  } catch (...) {
    jpeg_destroy_decompress(&info);
    throw;
  }
}

void EnsureParent(const fs::path& path) {
  // A bare file name has no parent, and there is then nothing to create. Directories that already
  // exist are not an error.
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
}

}  // namespace

// The extension alone picks the decoder, ignoring case: .jpg and .jpeg go to LoadJpeg, and
// everything else is read as PNG.
Canvas Canvas::Load(const fs::path& path) {
  std::string ext = path.extension().string();
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == ".jpg" || ext == ".jpeg") return LoadJpeg(path);
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    throw std::runtime_error("cannot read PNG " + path.string());
  }
  return Canvas(s);
}

void Canvas::SavePng(const fs::path& path) const {
  EnsureParent(path);
  // Completes pending drawing before the pixels are read.
  cairo_surface_flush(surface_);
  if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + path.string());
}

// JPEG stores no alpha, so each pixel is composited over the background first. Only the
// background's red, green and blue are used; its alpha is not read.
void Canvas::SaveJpeg(const fs::path& path, int quality, Rgba background) const {
  EnsureParent(path);
  cairo_surface_flush(surface_);
  FilePtr file(std::fopen(path.c_str(), "wb"));
  if (!file) throw std::runtime_error("cannot write " + path.string());
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  err.error_exit = JpegFail;
  jpeg_create_compress(&info);
  try {
    jpeg_stdio_dest(&info, file.get());
    info.image_width = static_cast<JDIMENSION>(width_);
    info.image_height = static_cast<JDIMENSION>(height_);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that must be set already, and they reset the
    // quantisation tables, so the quality has to come after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    std::vector<unsigned char> row(static_cast<size_t>(width_) * 3);
    const double bg[3] = {background.r * 255, background.g * 255, background.b * 255};
    for (int y = 0; y < height_; ++y) {
      auto* in = reinterpret_cast<const uint32_t*>(data + y * stride);
      for (int x = 0; x < width_; ++x) {
        uint32_t p = in[x];
        double a = (p >> 24) / 255.0;
        // Premultiplied source over an opaque background.
        double c[3] = {static_cast<double>((p >> 16) & 0xff), static_cast<double>((p >> 8) & 0xff),
                       static_cast<double>(p & 0xff)};
        // The channels are already multiplied by alpha, so only the background needs weighting.
        // Half-transparent red 0x80800000 over white gives red 128 + 127 = 255 and green and blue
        // 0 + 127 = 127. The clamp keeps out-of-range background values from wrapping in the byte
        // cast.
        for (int k = 0; k < 3; ++k)
          row[x * 3 + k] =
              static_cast<unsigned char>(std::clamp(std::lround(c[k] + bg[k] * (1 - a)), 0L, 255L));
      }
      JSAMPROW rows[1] = {row.data()};
      jpeg_write_scanlines(&info, rows, 1);
    }
    // Writes out the remaining buffered data and the end marker, so it must run before the file
    // closes.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
  } catch (...) {
    jpeg_destroy_compress(&info);
    throw;
  }
}

void Canvas::Clear(Rgba c) {
  cairo_save(cr_);
  // SOURCE replaces pixels instead of blending, which lets a transparent colour really erase.
  // Under the default operator, painting with alpha 0 would change nothing. A clip in force still
  // limits the area.
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  SetColor(c);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

void Canvas::SetColor(Rgba c) const { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

// Colour, clip and transform changes made inside draw are undone afterwards, but the current path
// is not part of cairo's saved state, so an outline left unpainted by draw carries over.
void Canvas::With(double dx, double dy, const std::function<void()>& draw) const {
  cairo_save(cr_);
  cairo_translate(cr_, dx, dy);
  draw();
  cairo_restore(cr_);
}

// Intersects with the clip already in force and stays until an enclosing restore. The rectangle
// joins the current path, so an unpainted outline would become part of the clip.
void Canvas::ClipBox(const Box& b) const {
  cairo_rectangle(cr_, b.x, b.y, b.w, b.h);
  cairo_clip(cr_);
}

void Canvas::PathRoundedRect(double x, double y, double w, double h, double r) const {
  // Limits the radius to half the shorter side, so opposite corners cannot overlap: a 100 by 20
  // box with r = 30 uses 10 and becomes a pill. Negative radii become 0.
  r = std::max(0.0, std::min(r, std::min(w, h) / 2));
  // Starting a new sub-path prevents a stray line from an earlier point. After that, cairo_arc
  // joins each arc to the previous end point, which is what draws the straight sides.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr_);
}

void Canvas::PathEllipse(double cx, double cy, double rx, double ry) const {
  // A zero scale is not invertible and would put the cairo context into a lasting error state.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr_);
  cairo_translate(cr_, cx, cy);
  cairo_scale(cr_, rx, ry);
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr_);
  // The path survives the restore while the scale does not, so a later stroke has an even width
  // around the ellipse instead of a stretched one.
  cairo_restore(cr_);
}

void Canvas::PathStar(double cx, double cy, double r, int points, double inner, double rotation) const {
  cairo_new_sub_path(cr_);
  for (int i = 0; i < points * 2; ++i) {
    // With y pointing down, subtracting a quarter turn puts the first tip straight up at rotation
    // 0; rotation is in radians. Five points give ten vertices 36 degrees apart, alternating
    // between r and r * inner.
    double a = rotation - M_PI / 2 + i * M_PI / points;
    double rr = (i % 2 == 0) ? r : r * inner;
    double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
    if (i == 0)
      cairo_move_to(cr_, x, y);
    else
      cairo_line_to(cr_, x, y);
  }
  cairo_close_path(cr_);
}

void Canvas::PathHeart(double cx, double cy, double w, double h) const {
  // Two lobes and a point; the control points keep the outline round at any aspect.
  double x = cx - w / 2, y = cy - h / 2;
  cairo_new_sub_path(cr_);
  // Runs from the bottom tip up the left side to the notch, then mirrors back down the right. With
  // h = 100 the notch lies 22 below the top of the box.
  cairo_move_to(cr_, cx, y + h);
  cairo_curve_to(cr_, x + w * 0.30, y + h * 0.78, x, y + h * 0.58, x, y + h * 0.30);
  cairo_curve_to(cr_, x, y + h * 0.06, x + w * 0.22, y - h * 0.02, x + w * 0.30, y);
  cairo_curve_to(cr_, x + w * 0.40, y, cx, y + h * 0.08, cx, y + h * 0.22);
  cairo_curve_to(cr_, cx, y + h * 0.08, x + w * 0.60, y, x + w * 0.70, y);
  cairo_curve_to(cr_, x + w * 0.78, y - h * 0.02, x + w, y + h * 0.06, x + w, y + h * 0.30);
  cairo_curve_to(cr_, x + w, y + h * 0.58, x + w * 0.70, y + h * 0.78, cx, y + h);
  cairo_close_path(cr_);
}

void Canvas::PathPolygon(std::initializer_list<std::pair<double, double>> points) const {
  cairo_new_sub_path(cr_);
  bool first = true;
  for (auto [x, y] : points) {
    if (first)
      cairo_move_to(cr_, x, y);
    else
      cairo_line_to(cr_, x, y);
    first = false;
  }
  cairo_close_path(cr_);
}

namespace {
void AddStops(cairo_pattern_t* p, const Stops& stops) {
  for (const auto& s : stops)
    cairo_pattern_add_color_stop_rgba(p, s.offset, s.color.r, s.color.g, s.color.b, s.color.a);
}
}  // namespace

// Pass preserve to keep the outline for a following Stroke; otherwise the path is consumed.
void Canvas::Fill(Rgba c, bool preserve) const {
  SetColor(c);
  preserve ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
}

void Canvas::FillLinear(double x0, double y0, double x1, double y1, const Stops& stops, bool preserve) const {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  AddStops(p, stops);
  cairo_set_source(cr_, p);
  preserve ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
  // The context holds its own reference to the pattern, so dropping this one leaves the source
  // valid.
  cairo_pattern_destroy(p);
}

// Both circles share one centre, so the first stop lies at radius r0 and the last at r1 when the
// offsets run from 0 to 1.
void Canvas::FillRadial(double cx, double cy, double r0, double r1, const Stops& stops, bool preserve) const {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
  AddStops(p, stops);
  cairo_set_source(cr_, p);
  preserve ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
  cairo_pattern_destroy(p);
}

// The line is centred on the path, so half the width falls outside the shape. Round joins and caps
// stay set in the context afterwards.
void Canvas::Stroke(Rgba c, double width, bool preserve) const {
  SetColor(c);
  cairo_set_line_width(cr_, width);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  preserve ? cairo_stroke_preserve(cr_) : cairo_stroke(cr_);
}

void Canvas::StrokeLinear(double x0, double y0, double x1, double y1, const Stops& stops, double width,
                          bool preserve) const {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  AddStops(p, stops);
  cairo_set_source(cr_, p);
  cairo_set_line_width(cr_, width);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  preserve ? cairo_stroke_preserve(cr_) : cairo_stroke(cr_);
  cairo_pattern_destroy(p);
}

void Canvas::FillRoundedRect(const Box& b, double r, Rgba c) const {
  PathRoundedRect(b, r);
  Fill(c);
}

void Canvas::SoftShadow(const Box& b, double r, double spread, Rgba c) const {
  const int steps = 6;
  for (int i = steps; i >= 1; --i) {
    double d = spread * i / steps;
    PathRoundedRect(b.x - d, b.y - d, b.w + 2 * d, b.h + 2 * d, r + d);
    Fill(WithAlpha(c, c.a / steps));
  }
}

// Clips to the rounded shape, then lays a white highlight over its upper part, fading to 15% of
// strength. A 200 by 100 box has an inset of 6, so the highlight is 188 by 48; its corner radius
// shrinks by the same inset to stay parallel to the outer edge.
void Canvas::Gloss(const Box& b, double r, double strength) const {
  cairo_save(cr_);
  PathRoundedRect(b, r);
  cairo_clip(cr_);
  double inset = std::max(1.0, std::min(b.w, b.h) * 0.06);
  PathRoundedRect(b.x + inset, b.y + inset, b.w - 2 * inset, b.h * 0.48, std::max(0.0, r - inset));
  FillVertical(b.y, b.y + b.h * 0.5, {{0, {1, 1, 1, strength}}, {1, {1, 1, 1, strength * 0.15}}});
  cairo_restore(cr_);
}

namespace {

// One layout per call from this thread's default font map; pango's default font map is
// per thread, so concurrent jobs never share one.
struct Layout {
  PangoLayout* layout = nullptr;
  explicit Layout(cairo_t* cr) : layout(pango_cairo_create_layout(cr)) {}
  ~Layout() { g_object_unref(layout); }
  // A copy would unref the same PangoLayout twice.
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;
};

void Configure(PangoLayout* layout, const std::string& text, const TextStyle& st, double wrapWidth) {
  PangoFontDescription* fd = pango_font_description_new();
  pango_font_description_set_family(fd, st.family.c_str());
  // Absolute size is in device units rather than points, so no screen resolution enters into it.
  // Pango counts in fixed point, hence the PANGO_SCALE factor.
  pango_font_description_set_absolute_size(fd, st.size * PANGO_SCALE);
  pango_font_description_set_weight(fd, st.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(fd, st.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  if (st.condensed) pango_font_description_set_stretch(fd, PANGO_STRETCH_CONDENSED);
  pango_layout_set_font_description(layout, fd);
  pango_font_description_free(fd);
  pango_layout_set_text(layout, text.c_str(), -1);
  // A width of 0 means no wrapping and leaves the layout's width unset. WORD_CHAR breaks inside a
  // word only when the word does not fit on a line by itself.
  if (wrapWidth > 0) {
    pango_layout_set_width(layout, static_cast<int>(wrapWidth * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }
  pango_layout_set_alignment(layout, st.align == Align::Left    ? PANGO_ALIGN_LEFT
                                     : st.align == Align::Right ? PANGO_ALIGN_RIGHT
                                                                : PANGO_ALIGN_CENTER);
  if (st.lineSpacing != 1.0) pango_layout_set_line_spacing(layout, static_cast<float>(st.lineSpacing));
  // Hinting off keeps glyph shapes identical whatever the size, and output deterministic.
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(pango_layout_get_context(layout), fo);
  cairo_font_options_destroy(fo);
  // The layout does not notice changes to its context's font options by itself and must be told to
  // lay out again.
  pango_layout_context_changed(layout);
}

}  // namespace

// Returns the natural size, converted from Pango units: outline, shadow and shrinking, which Text
// applies itself, are not included. The logical size covers line height and advances, while the
// ink values bound the marks actually drawn, relative to the layout's origin.
TextExtents Canvas::MeasureText(const std::string& text, const TextStyle& style, double wrapWidth) const {
  Layout l(cr_);
  Configure(l.layout, text, style, wrapWidth);
  PangoRectangle ink, logical;
  pango_layout_get_extents(l.layout, &ink, &logical);
  TextExtents e;
  e.width = logical.width / double(PANGO_SCALE);
  e.height = logical.height / double(PANGO_SCALE);
  e.inkX = ink.x / double(PANGO_SCALE);
  e.inkY = ink.y / double(PANGO_SCALE);
  e.inkWidth = ink.width / double(PANGO_SCALE);
  e.inkHeight = ink.height / double(PANGO_SCALE);
  return e;
}

void Canvas::Text(const std::string& text, const Box& box, const TextStyle& st) const {
  if (text.empty()) return;
  Layout l(cr_);
  // The outline extends this far beyond the glyphs on every side, so it is reserved in both the
  // wrap width and the measured size.
  double pad = st.outline;
  double wrapWidth = st.wrap ? std::max(1.0, box.w - 2 * pad) : 0;
  Configure(l.layout, text, st, wrapWidth);
  PangoRectangle logical;
  pango_layout_get_extents(l.layout, nullptr, &logical);
  double lw = logical.width / double(PANGO_SCALE) + 2 * pad;
  double lh = logical.height / double(PANGO_SCALE) + 2 * pad;
  double scale = 1.0;
  // Only ever shrinks. Text measuring 200 by 50 in a 100 by 40 box gets min(1, 0.5, 0.8) = 0.5.
  if (st.shrinkToFit && lw > 0 && lh > 0) scale = std::min({1.0, box.w / lw, box.h / lh});
  double w = lw * scale, h = lh * scale;
  double x = st.align == Align::Left    ? box.x
             : st.align == Align::Right ? box.x + box.w - w
                                        : box.cx() - w / 2;
  double y = st.valign == VAlign::Top      ? box.y
             : st.valign == VAlign::Bottom ? box.y + box.h - h
                                           : box.cy() - h / 2;
  // With wrapping, pango aligns lines inside wrapWidth; position the layout box itself.
  if (st.wrap) x = box.cx() - (wrapWidth + 2 * pad) * scale / 2;

  cairo_save(cr_);
  cairo_translate(cr_, x, y);
  cairo_scale(cr_, scale, scale);
  cairo_translate(cr_, pad - logical.x / double(PANGO_SCALE), pad);
  if (st.shadowDx != 0 || st.shadowDy != 0) {
    cairo_save(cr_);
    // Dividing by scale cancels the scaling above, so the shadow offset stays in the caller's
    // units however much the text shrank.
    cairo_translate(cr_, st.shadowDx / scale, st.shadowDy / scale);
    pango_cairo_layout_path(cr_, l.layout);
    // The shadow gets the same stroke as the outlined text, so its silhouette matches. The path is
    // preserved here because the fill below still needs it.
    if (st.outline > 0) {
      SetColor(st.shadowColor);
      cairo_set_line_width(cr_, st.outline * 2);
      cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(cr_);
    }
    SetColor(st.shadowColor);
    cairo_fill(cr_);
    cairo_restore(cr_);
  }
  if (st.outline > 0) {
    pango_cairo_layout_path(cr_, l.layout);
    SetColor(st.outlineColor);
    // Half of a stroke lies inside the glyph, so the width is doubled to show the full outline
    // outside. The text is painted afterwards and covers the inner half.
    cairo_set_line_width(cr_, st.outline * 2);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr_);
  }
  SetColor(st.color);
  pango_cairo_show_layout(cr_, l.layout);
  cairo_restore(cr_);
}

void Canvas::Emoji(const std::string& utf8, const Box& box, double alpha) const {
  // Render the glyph at a large size onto a scratch surface, then scale the ink box in.
  // Noto Color Emoji is a bitmap font (136 px strikes); rendering it large and scaling
  // down gives clean edges.
  const int scratch = 160;
  // A new image surface starts fully transparent, which the alpha scan below relies on.
  Canvas tmp(scratch * 2, scratch * 2);
  Layout l(tmp.cr());
  TextStyle st;
  st.family = "Noto Color Emoji";
  st.size = scratch * 0.75;
  st.bold = false;
  Configure(l.layout, utf8, st, 0);
  // Starting 32 pixels in from the top left leaves room for ink that reaches beyond the layout's
  // origin.
  cairo_move_to(tmp.cr(), scratch * 0.2, scratch * 0.2);
  pango_cairo_show_layout(tmp.cr(), l.layout);
  cairo_surface_flush(tmp.surface());
  // Find the opaque bounds (the logical extents of bitmap emoji are unreliable).
  const unsigned char* data = cairo_image_surface_get_data(tmp.surface());
  int stride = cairo_image_surface_get_stride(tmp.surface());
  // The bounds start inverted, so the first visible pixel sets all four, and x1 still being -1
  // afterwards means nothing was drawn.
  int x0 = tmp.width(), y0 = tmp.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < tmp.height(); ++y) {
    auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < tmp.width(); ++x) {
      // The threshold ignores nearly invisible edge pixels that would otherwise enlarge the box.
      if ((row[x] >> 24) > 8) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
    }
  }
  if (x1 < 0) throw std::runtime_error("emoji renders empty: " + utf8);
  // Both bounds are inclusive, hence the + 1: columns 40 to 159 are 120 wide.
  double iw = x1 - x0 + 1, ih = y1 - y0 + 1;
  // The smaller ratio fits both sides: 120 by 100 ink in a 60 by 30 box scales by 0.3 to 36 by 30,
  // then is centred.
  double s = std::min(box.w / iw, box.h / ih);
  cairo_save(cr_);
  cairo_translate(cr_, box.cx() - iw * s / 2, box.cy() - ih * s / 2);
  cairo_scale(cr_, s, s);
  // Moves the top left of the ink to the origin; the clip below then leaves out the rest of the
  // scratch surface.
  cairo_set_source_surface(cr_, tmp.surface(), -x0, -y0);
  cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
  cairo_rectangle(cr_, 0, 0, iw, ih);
  cairo_clip(cr_);
  cairo_paint_with_alpha(cr_, alpha);
  cairo_restore(cr_);
}

// With keepAspect the smaller scale applies to both axes and the image is centred: 200 by 100 in a
// 100 by 100 box becomes 100 by 50 with 25 free above and below. Without it, the image is
// stretched to fill the box.
void Canvas::Blit(const Canvas& src, const Box& box, bool keepAspect, double alpha) const {
  double sx = box.w / src.width(), sy = box.h / src.height();
  double ox = box.x, oy = box.y;
  if (keepAspect) {
    double s = std::min(sx, sy);
    ox = box.cx() - src.width() * s / 2;
    oy = box.cy() - src.height() * s / 2;
    sx = sy = s;
  }
  cairo_save(cr_);
  cairo_translate(cr_, ox, oy);
  cairo_scale(cr_, sx, sy);
  cairo_set_source_surface(cr_, src.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
  cairo_rectangle(cr_, 0, 0, src.width(), src.height());
  cairo_clip(cr_);
  cairo_paint_with_alpha(cr_, alpha);
  cairo_restore(cr_);
}

// Frames count from 0, left to right and then down. On a 512 by 256 canvas with 4 columns and 2
// rows, frame 5 is column 1, row 1, at (128, 128).
Box Canvas::Cell(int frame, int columns, int rows) const {
  double cw = double(width_) / columns, ch = double(height_) / rows;
  return {(frame % columns) * cw, (frame / columns) * ch, cw, ch};
}

void Canvas::Tiles(int columns, int rows, const std::function<void(int, const Box&)>& draw) const {
  // Requiring an exact division keeps cell edges on whole pixels, so the clips do not cut through
  // a pixel shared by two tiles.
  if (width_ % columns != 0 || height_ % rows != 0)
    throw std::runtime_error("Tiles: " + std::to_string(width_) + "x" + std::to_string(height_) +
                             " does not divide into " + std::to_string(columns) + "x" + std::to_string(rows));
  for (int i = 0; i < columns * rows; ++i) {
    Box c = Cell(i, columns, rows);
    cairo_save(cr_);
    cairo_rectangle(cr_, c.x, c.y, c.w, c.h);
    cairo_clip(cr_);
    cairo_translate(cr_, c.x, c.y);
    // The callback draws in cell-local coordinates starting at (0, 0), and the clip keeps it from
    // painting into neighbouring tiles.
    draw(i, Box{0, 0, c.w, c.h});
    cairo_restore(cr_);
  }
}

fs::path PicturePath(const fs::path& imagesDir, const std::string& folder, const std::string& name,
                     const char* extension) {
  fs::path p = imagesDir;
  if (!folder.empty()) p /= folder;
  // The extension is appended as given, so it must include its own dot.
  return p / (name + extension);
}

}  // namespace artgen
