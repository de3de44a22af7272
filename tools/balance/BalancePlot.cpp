// balance-plot: the campaign's difficulty curve as a picture. Reads the plot data of
// tools/balance/report.py (one line per level: index, city, level, expert ÷ normal goal, then
// the median money ÷ normal goal of the human-pace campaign, the fast-pace campaign and the
// starting-items-only days at human pace, then the same runs' median seconds the day runs on
// after the clock, "-" where a run kind did not play the level) and draws the three curves over the 60 levels,
// with the normal goal at 1.0, each level's expert goal, the band the human pace is tuned into
// and the six cities as bands; under them, the seconds after the clock with the 30 s mark.
//
// usage: balance-plot DATA OUT.png
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1200, kHeight = 820;
constexpr double kLeft = 70, kRight = 30, kTop = 60;
constexpr double kRatioH = 440, kGap = 58, kAfterH = 190;  // the two panels' heights
constexpr double kBandLow = 1.1, kBandHigh = 1.4, kAfterMark = 30;

struct TLevelPoint {
  int Index = 0, City = 0, Level = 0;
  double ExpertRatio = 0;
  double Series[3] = {NAN, NAN, NAN};  // human, fast, items
  double After[3] = {NAN, NAN, NAN};   // seconds after the clock, the same runs
};

struct TSeriesStyle {
  const char* Name;
  double R, G, B;
  double Width;
  bool Dashed;
};

constexpr TSeriesStyle kSeries[3] = {
    {"campaign bot, human pace, with its shop", 0.13, 0.40, 0.80, 2.6, false},
    {"campaign bot, fast pace, with its shop", 0.90, 0.50, 0.10, 1.8, false},
    {"starting items only, human pace (fresh profile, no shop)", 0.45, 0.45, 0.45, 1.8, true},
};

bool ReadData(const char* path, std::vector<TLevelPoint>& out) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    TLevelPoint p;
    words >> p.Index >> p.City >> p.Level >> p.ExpertRatio;
    for (double* v : {&p.Series[0], &p.Series[1], &p.Series[2], &p.After[0], &p.After[1], &p.After[2]}) {
      std::string w;
      words >> w;
      *v = (w.empty() || w == "-") ? NAN : std::atof(w.c_str());
    }
    if (words.fail() && !words.eof()) return false;
    out.push_back(p);
  }
  return !out.empty();
}

void Text(cairo_t* cr, const std::string& text, double x, double y, double size, bool bold = false,
          double alignX = 0.0, double alignY = 0.0) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string(bold ? "Sans Bold" : "Sans");
  pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, text.c_str(), -1);
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout, &w, &h);
  cairo_move_to(cr, x - alignX * w, y - alignY * h);
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(font);
  g_object_unref(layout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: balance-plot DATA OUT.png\n");
    return 2;
  }
  std::vector<TLevelPoint> points;
  if (!ReadData(argv[1], points)) {
    std::fprintf(stderr, "balance-plot: %s: no plot data\n", argv[1]);
    return 1;
  }
  const int count = static_cast<int>(points.size());

  double top = 2.0;
  for (const TLevelPoint& p : points) {
    top = std::max(top, p.ExpertRatio + 0.2);
    for (double v : p.Series)
      if (!std::isnan(v)) top = std::max(top, v + 0.1);
  }
  top = std::ceil(top * 2) / 2;

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);

  double afterTop = 60;
  for (const TLevelPoint& p : points)
    for (double v : p.After)
      if (!std::isnan(v)) afterTop = std::max(afterTop, v + 10);
  afterTop = std::ceil(afterTop / 30) * 30;

  const double plotW = kWidth - kLeft - kRight, plotH = kRatioH;
  const double afterY0 = kTop + kRatioH + kGap;  // top of the lower panel
  auto X = [&](double index) { return kLeft + (index - 0.5) / count * plotW; };
  auto Y = [&](double ratio) { return kTop + plotH - ratio / top * plotH; };
  auto YA = [&](double s) { return afterY0 + kAfterH - std::min(s, afterTop) / afterTop * kAfterH; };

  // The cities as alternating bands, named under the axis.
  for (int i = 0; i < count;) {
    int j = i;
    while (j < count && points[static_cast<size_t>(j)].City == points[static_cast<size_t>(i)].City) ++j;
    const double x0 = X(points[static_cast<size_t>(i)].Index - 0.5), x1 = X(points[static_cast<size_t>(j - 1)].Index + 0.5);
    if (points[static_cast<size_t>(i)].City % 2 == 0) {
      cairo_set_source_rgb(cr, 0.95, 0.95, 0.97);
      cairo_rectangle(cr, x0, kTop, x1 - x0, plotH);
      cairo_rectangle(cr, x0, afterY0, x1 - x0, kAfterH);
      cairo_fill(cr);
    }
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    Text(cr, "City " + std::to_string(points[static_cast<size_t>(i)].City), (x0 + x1) / 2,
         afterY0 + kAfterH + 26, 14, true, 0.5);
    i = j;
  }

  // The band the human pace is tuned into.
  cairo_set_source_rgba(cr, 0.13, 0.40, 0.80, 0.10);
  cairo_rectangle(cr, kLeft, Y(kBandHigh), plotW, Y(kBandLow) - Y(kBandHigh));
  cairo_fill(cr);

  // Grid and axis labels.
  cairo_set_line_width(cr, 1);
  for (double r = 0; r <= top + 1e-9; r += 0.5) {
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
    cairo_move_to(cr, kLeft, Y(r));
    cairo_line_to(cr, kLeft + plotW, Y(r));
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    char label[16];
    std::snprintf(label, sizeof label, "%.1f", r);
    Text(cr, label, kLeft - 8, Y(r), 12, false, 1.0, 0.5);
  }
  for (const TLevelPoint& p : points) {
    if (p.Level != 1 && p.Level != 5 && p.Level != 10) continue;
    cairo_set_source_rgb(cr, 0.4, 0.4, 0.4);
    Text(cr, std::to_string(p.Level), X(p.Index), kTop + plotH + 6, 10, false, 0.5);
    Text(cr, std::to_string(p.Level), X(p.Index), afterY0 + kAfterH + 6, 10, false, 0.5);
  }
  cairo_save(cr);
  cairo_translate(cr, 18, kTop + plotH / 2);
  cairo_rotate(cr, -M_PI / 2);
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
  Text(cr, "median money ÷ normal goal", 0, 0, 14, false, 0.5, 0.5);
  cairo_restore(cr);

  // The goals: normal at 1.0, each level's expert goal as steps.
  cairo_set_source_rgb(cr, 0.10, 0.55, 0.20);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, kLeft, Y(1.0));
  cairo_line_to(cr, kLeft + plotW, Y(1.0));
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0.80, 0.62, 0.05);
  cairo_set_line_width(cr, 2);
  for (size_t i = 0; i < points.size(); ++i) {
    const double y = Y(points[i].ExpertRatio);
    if (i == 0)
      cairo_move_to(cr, X(points[i].Index - 0.5), y);
    else
      cairo_line_to(cr, X(points[i].Index - 0.5), y);
    cairo_line_to(cr, X(points[i].Index + 0.5), y);
  }
  cairo_stroke(cr);

  // The curves; a gap where a run did not play the level.
  for (int s = 2; s >= 0; --s) {
    const TSeriesStyle& st = kSeries[s];
    cairo_set_source_rgb(cr, st.R, st.G, st.B);
    cairo_set_line_width(cr, st.Width);
    const double dash[] = {6, 4};
    cairo_set_dash(cr, dash, st.Dashed ? 2 : 0, 0);
    bool open = false;
    for (const TLevelPoint& p : points) {
      const double v = p.Series[s];
      if (std::isnan(v)) {
        open = false;
        continue;
      }
      if (open)
        cairo_line_to(cr, X(p.Index), Y(std::min(v, top)));
      else
        cairo_move_to(cr, X(p.Index), Y(std::min(v, top)));
      open = true;
    }
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    for (const TLevelPoint& p : points) {
      if (std::isnan(p.Series[s])) continue;
      cairo_arc(cr, X(p.Index), Y(std::min(p.Series[s], top)), st.Width + 0.6, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }

  // The lower panel: how long the day runs on after the clock.
  cairo_set_line_width(cr, 1);
  for (double v = 0; v <= afterTop + 1e-9; v += 30) {
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
    cairo_move_to(cr, kLeft, YA(v));
    cairo_line_to(cr, kLeft + plotW, YA(v));
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    Text(cr, std::to_string(static_cast<int>(v)), kLeft - 8, YA(v), 12, false, 1.0, 0.5);
  }
  cairo_set_source_rgb(cr, 0.75, 0.15, 0.15);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, kLeft, YA(kAfterMark));
  cairo_line_to(cr, kLeft + plotW, YA(kAfterMark));
  cairo_stroke(cr);
  for (int s = 2; s >= 0; --s) {
    const TSeriesStyle& st = kSeries[s];
    cairo_set_source_rgb(cr, st.R, st.G, st.B);
    cairo_set_line_width(cr, st.Width);
    const double dash[] = {6, 4};
    cairo_set_dash(cr, dash, st.Dashed ? 2 : 0, 0);
    bool open = false;
    for (const TLevelPoint& p : points) {
      if (std::isnan(p.After[s])) {
        open = false;
        continue;
      }
      if (open)
        cairo_line_to(cr, X(p.Index), YA(p.After[s]));
      else
        cairo_move_to(cr, X(p.Index), YA(p.After[s]));
      open = true;
    }
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, kLeft, afterY0, plotW, kAfterH);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  Text(cr, "median seconds the day runs on after the clock (30 s marked)", kLeft, afterY0 - 22, 14, true);

  // Frame, title and legend.
  cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, kLeft, kTop, plotW, plotH);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  Text(cr, "Karvo! balance: median money ÷ normal goal, level by level", kLeft, 14, 18, true);

  // The legend in the plot's lower left, where the curves run only when a level is far short.
  double lx = kLeft + 10, ly = kTop + plotH - 18 * 6 - 10;
  auto legend = [&](const char* name, double r, double g, double b, double width, bool dashed, bool band) {
    if (band) {
      cairo_set_source_rgba(cr, 0.13, 0.40, 0.80, 0.18);
      cairo_rectangle(cr, lx, ly + 2, 28, 12);
      cairo_fill(cr);
    } else {
      cairo_set_source_rgb(cr, r, g, b);
      cairo_set_line_width(cr, width);
      const double dash[] = {6, 4};
      cairo_set_dash(cr, dash, dashed ? 2 : 0, 0);
      cairo_move_to(cr, lx, ly + 8);
      cairo_line_to(cr, lx + 28, ly + 8);
      cairo_stroke(cr);
      cairo_set_dash(cr, nullptr, 0, 0);
    }
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
    Text(cr, name, lx + 36, ly, 12);
    ly += 18;
  };
  cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
  cairo_rectangle(cr, lx - 6, ly - 4, 330, 18 * 6 + 6);
  cairo_fill(cr);
  for (const TSeriesStyle& st : kSeries) legend(st.Name, st.R, st.G, st.B, st.Width, st.Dashed, false);
  legend("normal goal", 0.10, 0.55, 0.20, 2, false, false);
  legend("expert goal", 0.80, 0.62, 0.05, 2, false, false);
  legend("human pace target, 1.1–1.4 × normal", 0, 0, 0, 0, false, true);

  cairo_destroy(cr);
  const cairo_status_t status = cairo_surface_write_to_png(surface, argv[2]);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "balance-plot: %s: %s\n", argv[2], cairo_status_to_string(status));
    return 1;
  }
  return 0;
}
