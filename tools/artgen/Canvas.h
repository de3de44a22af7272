#pragma once
// Shared drawing helpers of artgen: a cairo ARGB32 surface with the shapes, gradients,
// text and emoji every picture module needs, and PNG/JPEG writers.
//
// Thread safety: one Canvas belongs to one job (one thread). Text and emoji go through a
// pango context created per call from the thread's own default font map, so jobs on
// different threads never share pango state.
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace artgen {

// A colour with straight (non-premultiplied) components in 0..1.
struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with a separate alpha: Hex(0xff8040), Hex(0x000000, 0.5).
Rgba Hex(uint32_t rgb, double alpha = 1.0);
// Mix of two colours, t = 0 gives a, t = 1 gives b (alpha mixed too).
Rgba Mix(Rgba a, Rgba b, double t);
// Brighter (amount > 0, towards white) or darker (amount < 0, towards black).
Rgba Shade(Rgba c, double amount);
Rgba WithAlpha(Rgba c, double alpha);

struct GradientStop {
  double offset;
  Rgba color;
};
using Stops = std::vector<GradientStop>;

// A deterministic random source for artwork (splitmix64); seed it per picture so the
// result does not depend on the order the jobs run in.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  double Uniform(double lo = 0.0, double hi = 1.0);  // [lo, hi)
  int Int(int lo, int hi);                           // [lo, hi]

 private:
  uint64_t state_;
};

enum class Align { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  std::string family = "DejaVu Sans";
  double size = 20;  // pixels (font em size)
  bool bold = true;
  bool italic = false;
  bool condensed = false;
  Rgba color = {1, 1, 1, 1};
  double outline = 0;  // stroke width in pixels around the glyphs, drawn below the fill
  Rgba outlineColor = {0, 0, 0, 1};
  double shadowDx = 0, shadowDy = 0;  // drop shadow offset; none when both are 0
  Rgba shadowColor = {0, 0, 0, 0.45};
  Align align = Align::Center;
  VAlign valign = VAlign::Middle;
  bool shrinkToFit = true;  // scale the text down (never up) to fit the box
  bool wrap = false;        // wrap words at the box width instead of one line
  double lineSpacing = 1.0;
};

struct TextExtents {
  double width = 0, height = 0;  // logical extents in pixels
  double inkX = 0, inkY = 0, inkWidth = 0, inkHeight = 0;
};

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  double cx() const { return x + w / 2; }
  double cy() const { return y + h / 2; }
  Box Inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
};

class Canvas {
 public:
  Canvas(int width, int height);  // cleared to transparent
  // Wraps a loaded surface (takes ownership).
  explicit Canvas(cairo_surface_t* adopt);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  Canvas(Canvas&& other) noexcept;
  Canvas& operator=(Canvas&&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }

  // Reads a PNG or JPEG written by artgen (for the contact sheet and tests).
  static Canvas Load(const std::filesystem::path& path);

  // Writers create the parent folder. PNGs carry straight alpha; JPEGs are flattened
  // onto `background` first.
  void SavePng(const std::filesystem::path& path) const;
  void SaveJpeg(const std::filesystem::path& path, int quality = 90, Rgba background = {1, 1, 1, 1}) const;

  // --- state -----------------------------------------------------------------------
  void Clear(Rgba c = {0, 0, 0, 0});
  void Save() const { cairo_save(cr_); }
  void Restore() const { cairo_restore(cr_); }
  void SetColor(Rgba c) const;
  // Runs `draw` with the state saved and the origin moved, restoring afterwards.
  void With(double dx, double dy, const std::function<void()>& draw) const;
  void ClipBox(const Box& b) const;

  // --- paths (they leave the path in the context for Fill/Stroke) ------------------
  void PathRoundedRect(double x, double y, double w, double h, double r) const;
  void PathRoundedRect(const Box& b, double r) const { PathRoundedRect(b.x, b.y, b.w, b.h, r); }
  void PathEllipse(double cx, double cy, double rx, double ry) const;
  void PathCircle(double cx, double cy, double r) const { PathEllipse(cx, cy, r, r); }
  // A five-or-more pointed star; inner is the ratio of inner to outer radius.
  void PathStar(double cx, double cy, double r, int points = 5, double inner = 0.45,
                double rotation = 0) const;
  // A heart fitted into the box (point at the bottom).
  void PathHeart(double cx, double cy, double w, double h) const;
  void PathPolygon(std::initializer_list<std::pair<double, double>> points) const;

  // Fill/stroke the current path. `preserve` keeps it for a following call.
  void Fill(Rgba c, bool preserve = false) const;
  void FillLinear(double x0, double y0, double x1, double y1, const Stops& stops,
                  bool preserve = false) const;
  // Vertical gradient over [y0, y1]: the common case for buttons and panels.
  void FillVertical(double y0, double y1, const Stops& stops, bool preserve = false) const {
    FillLinear(0, y0, 0, y1, stops, preserve);
  }
  void FillRadial(double cx, double cy, double r0, double r1, const Stops& stops,
                  bool preserve = false) const;
  void Stroke(Rgba c, double width, bool preserve = false) const;
  void StrokeLinear(double x0, double y0, double x1, double y1, const Stops& stops, double width,
                    bool preserve = false) const;

  // --- shortcuts ---------------------------------------------------------------------
  void FillRoundedRect(const Box& b, double r, Rgba c) const;
  // A soft blurred-looking shadow made of stacked translucent rounded rects.
  void SoftShadow(const Box& b, double r, double spread, Rgba c) const;
  // A glossy highlight over the top half of a rounded box.
  void Gloss(const Box& b, double r, double strength = 0.35) const;

  // --- text --------------------------------------------------------------------------
  // Draws UTF-8 text (pango markup not interpreted) into the box.
  void Text(const std::string& text, const Box& box, const TextStyle& style) const;
  TextExtents MeasureText(const std::string& text, const TextStyle& style, double wrapWidth = 0) const;

  // Draws one colour emoji (from Noto Color Emoji) scaled to fit the box, centred,
  // keeping its aspect. `alpha` fades it.
  void Emoji(const std::string& utf8, const Box& box, double alpha = 1.0) const;

  // Paints another canvas scaled into the box (aspect kept when `keepAspect`).
  void Blit(const Canvas& src, const Box& box, bool keepAspect = true, double alpha = 1.0) const;

  // --- tiles -------------------------------------------------------------------------
  // Frame i of a columns x rows sheet sits in column i % columns, row i / columns.
  Box Cell(int frame, int columns, int rows) const;
  // Calls draw(frame, cellBox) for every frame with the origin moved to the cell and
  // drawing clipped to it; the box passed is (0, 0, cellW, cellH).
  void Tiles(int columns, int rows, const std::function<void(int frame, const Box& cell)>& draw) const;

 private:
  int width_ = 0, height_ = 0;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

// Path helpers for modules: "<images>/<folder>/<name>.png".
std::filesystem::path PicturePath(const std::filesystem::path& imagesDir, const std::string& folder,
                                  const std::string& name, const char* extension = ".png");

}  // namespace artgen
