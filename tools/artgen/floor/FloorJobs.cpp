/*
 * Collects the floor's picture jobs and supplies the drawing helpers they share. Jobs are only
 * queued here: AddSheet wraps a SaveSheet call in a closure, and the canvas is made, drawn frame
 * by frame and written as a PNG when that job runs. Toned and FloorShadow work on the caller's
 * cairo context inside such a drawing.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "floor/FloorCommon.h"

namespace artgen {

std::vector<ArtJob> FloorJobs(const OutputDirs& out) {
  std::vector<ArtJob> jobs;
  floor::AddCustomerJobs(out, jobs);
  floor::AddManagerJobs(out, jobs);
  floor::AddSpotJobs(out, jobs);
  floor::AddCityJobs(out, jobs);
  floor::AddEffectJobs(out, jobs);
  floor::AddStaffJobs(out, jobs);
  floor::AddGardenJobs(out, jobs);
  return jobs;
}

namespace floor {

void SaveSheet(const OutputDirs& out, const std::string& folder, const std::string& name, int columns,
               int rows, int fw, int fh, const std::function<void(Canvas& c, int frame)>& draw) {
  Canvas c(columns * fw, rows * fh);
  for (int i = 0; i < columns * rows; ++i) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Frames run left to right, then down: with 4 columns, frame 5 lands in column 1, row 1.
    double x = (i % columns) * fw, y = (i / columns) * fh;
    cairo_rectangle(cr, x, y, fw, fh);
    // The clip keeps a frame's overhang out of its neighbours, and the restore below lifts it
    // before the next cell.
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_new_path(cr);
    draw(c, i);
    cairo_restore(cr);
  }
  c.SavePng(PicturePath(out.images, folder, name));
}

void AddSheet(std::vector<ArtJob>& jobs, const OutputDirs& out, const std::string& folder,
              const std::string& name, int columns, int rows, int fw, int fh,
              std::function<void(Canvas& c, int frame)> draw) {
  std::string label = folder.empty() ? name : folder + "/" + name;
  // Everything is captured by value, since the job may run after the caller's strings and callback
  // are gone.
  jobs.push_back({label, [=]() { SaveSheet(out, folder, name, columns, rows, fw, fh, draw); }});
}

void FloorShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The unit circle becomes the oval here, so neither radius may be zero: cairo rejects a matrix
  // it can't invert.
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.1, 0.05, 0.1, alpha);
  cairo_pattern_add_color_stop_rgba(g, 0.7, 0.1, 0.05, 0.1, alpha * 0.6);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.05, 0.1, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

// Turns the pixels of a drawn group grey, keeping their lightness and alpha. A blend operator
// would do the same on opaque pixels but tints the soft edge of a floor shadow.
namespace {
// Returns false, with the pixels untouched, unless the group is an ARGB32 image; Toned then falls
// back to a blend.
bool GreyPixels(cairo_pattern_t* p) {
  cairo_surface_t* s = nullptr;
  if (cairo_pattern_get_surface(p, &s) != CAIRO_STATUS_SUCCESS || s == nullptr ||
      cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32)
    return false;
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      const uint32_t v = row[x];
      const uint32_t a = v >> 24, r = (v >> 16) & 255, g = (v >> 8) & 255, b = v & 255;
      // Colours are premultiplied, so none may exceed alpha. The weights sum to 100 and the 50
      // rounds: a half-clear red (a 128, r 128) gives 3890 / 100 = 38.
      const uint32_t l = std::min(a, (r * 30 + g * 59 + b * 11 + 50) / 100);
      row[x] = (a << 24) | (l << 16) | (l << 8) | l;
    }
  }
  cairo_surface_mark_dirty(s);
  return true;
}
}  // namespace

// Draws a look into a group and paints it plain, lit (the highlight frame) or grey (the
// not-bought look).
void Toned(cairo_t* cr, Tone tone, const std::function<void()>& draw) {
  // The group redirects this context only, so the callback must draw on the same one.
  cairo_push_group(cr);
  draw();
  cairo_pattern_t* p = cairo_pop_group(cr);
  // Greying edits the group in place, so it has to come before the paint.
  const bool greyed = tone == Tone::Grey && GreyPixels(p);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  if (tone == Tone::Lit) {
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_source_rgba(cr, 0.17, 0.15, 0.05, 1);
    // The group's alpha limits the glow to what was drawn; an opaque red of 0.50 becomes 0.67.
    cairo_mask(cr, p);
  } else if (tone == Tone::Grey && !greyed) {
    cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
    cairo_set_source_rgba(cr, 0.5, 0.5, 0.5, 1);
    cairo_mask(cr, p);
  }
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pattern_destroy(p);
}

}  // namespace floor
}  // namespace artgen
