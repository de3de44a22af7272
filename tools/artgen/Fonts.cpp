// The two bitmap fonts. The game draws text glyph by glyph from a tile grid and advances
// by a fixed width per character, so every glyph here is squeezed or stretched to the
// advance the game will use for it.
//
//   GlobalFontWhite  28 x 3 tiles of 64 x 32 (1792 x 96). The game draws a glyph's tile
//                    with its top-left at (X + Pos - tile width / 2, Y - tile height / 2),
//                    so each glyph starts at the tile's horizontal middle: the ink then
//                    begins exactly at X + Pos at every size, and Y is the text's middle
//                    line (cap height ~17.5 px, descenders included the line is 24 px).
//   CommentFont      14 x 3 tiles of 48 x 48 (672 x 144), capitals drawn from the tile's
//                    left edge (the comment lays letters out by their widths from their
//                    top-left corners), white with a soft dark outline.
//
// Both are white: the game tints them.
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "FontTables.h"
#include "UiJobs.h"

namespace artgen {
namespace {

struct GlyphLayout {
  double originX;   // where the glyph's advance box starts inside its tile
  double baseline;  // baseline y inside the tile
  double fontPx;
  double outline;  // 0 for none
};

struct PangoGlyph {
  PangoLayout* layout;
  double advance;  // natural logical width in pixels
  double baseline;
  double inkX, inkW;
};

PangoGlyph Shape(cairo_t* cr, const std::string& text, double px) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* fd = pango_font_description_from_string("DejaVu Sans Bold");
  pango_font_description_set_absolute_size(fd, px * PANGO_SCALE);
  pango_layout_set_font_description(layout, fd);
  pango_font_description_free(fd);
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(pango_layout_get_context(layout), fo);
  cairo_font_options_destroy(fo);
  pango_layout_context_changed(layout);
  pango_layout_set_text(layout, text.c_str(), -1);
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout, &ink, &logical);
  return {layout, logical.width / double(PANGO_SCALE),
          pango_layout_get_baseline(layout) / double(PANGO_SCALE), ink.x / double(PANGO_SCALE),
          ink.width / double(PANGO_SCALE)};
}

// Draws one glyph into the tile at the origin, fitted to `width` pixels of advance.
void DrawGlyph(const Canvas& c, const std::string& text, int width, const GlyphLayout& g) {
  if (text == " ") return;
  PangoGlyph pg = Shape(c.cr(), text, g.fontPx);
  // Scale the glyph so its ink fills its advance less a small gap on both sides; narrow
  // glyphs are stretched at most a little and centred instead.
  // The outline's soft halo reaches outline + 1.25 px past the glyph, so it counts too.
  double pad = g.outline > 0 ? g.outline + 1.5 : 1.0;
  double room = std::max(2.0, width - 2 * pad);
  double sx = std::min(1.32, room / std::max(1.0, pg.inkW));
  double inkW = pg.inkW * sx;
  double left = g.originX + pad + std::max(0.0, (room - inkW) / 2);
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, left, g.baseline);
  cairo_scale(cr, sx, 1.0);
  cairo_translate(cr, -pg.inkX, -pg.baseline);
  if (g.outline > 0) {
    pango_cairo_layout_path(cr, pg.layout);
    // Stroke with the horizontal squeeze undone so the rim is even: a soft halo first,
    // then a tighter dark rim.
    cairo_save(cr);
    cairo_scale(cr, 1.0 / sx, 1.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 0.16, 0.05, 0.18, 0.35);
    cairo_set_line_width(cr, g.outline * 2 + 2.5);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 0.16, 0.05, 0.18, 0.9);
    cairo_set_line_width(cr, g.outline * 2);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  pango_cairo_show_layout(cr, pg.layout);
  cairo_restore(cr);
  g_object_unref(pg.layout);
}

void DrawFont(Canvas& c, int columns, int rows, const GlyphLayout& g,
              bool (*glyphOf)(int, std::string&, int&)) {
  c.Tiles(columns, rows, [&](int frame, const Box&) {
    std::string text;
    int width = 0;
    if (glyphOf(frame, text, width)) DrawGlyph(c, text, width, g);
  });
}

bool NormalGlyph(int frame, std::string& text, int& width) {
  for (const auto& e : kNormalFontGlyphs)
    if (e.frame == frame) {
      text = std::string(1, e.ch);
      width = e.width;
      return true;
    }
  return false;
}

bool CommentGlyph(int frame, std::string& text, int& width) {
  for (const auto& e : kCommentFontGlyphs)
    if (e.frame == frame) {
      text = std::string(1, e.ch);
      width = e.width;
      return true;
    }
  return false;
}

}  // namespace

void AddFontJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  AddPicture(jobs, out, "", "GlobalFontWhite", 28 * kNormalFontTileW, 3 * kNormalFontTileH, [](Canvas& c) {
    // Cap height 17.5 px at 24 px per em; the 24 px line (cap top to descender) is centred.
    DrawFont(c, 28, 3, {kNormalFontTileW / 2.0, 16 - 12 + 17.5 + 0.5, 24, 0}, NormalGlyph);
  });
  AddPicture(jobs, out, "", "CommentFont", 14 * kCommentFontTileW, 3 * kCommentFontTileH, [](Canvas& c) {
    DrawFont(c, 14, 3, {0, 39, 40, 2.5}, CommentGlyph);
  });
}

}  // namespace artgen
