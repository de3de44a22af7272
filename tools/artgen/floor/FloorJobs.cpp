/*
 * Gathers the floor module's picture jobs in one list and supplies drawing helpers its groups
 * share. FloorJobs hands the same vector to each group, so the order of calls is the order of
 * jobs. AddSheet draws nothing itself: it stores a closure, and running that calls SaveSheet,
 * which draws frame by frame and writes one PNG.
 */
#include <cmath>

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
    // Frames fill row by row: with 5 columns, frame 7 goes to column 2, row 1. The clip keeps it
    // out of neighbouring cells.
    double x = (i % columns) * fw, y = (i / columns) * fh;
    cairo_rectangle(cr, x, y, fw, fh);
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
  // Captures by value, because the job may run after the caller's arguments are gone.
  jobs.push_back({label, [=]() { SaveSheet(out, folder, name, columns, rows, fw, fh, draw); }});
}

void FloorShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Gradient and arc are a unit circle stretched to rx by ry, so neither radius may be zero.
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

}  // namespace floor
}  // namespace artgen
