// The tables (drink dispenser, magazine table, souvenir table and its souvenirs) and the
// staff the shop can hire: the office boy and the vase, flower and accessories assistants.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "floor/FloorCommon.h"
#include "floor/FloorSizes.h"
#include "VectorIcons.h"

namespace artgen::floor {
namespace {

// Draws the tables and the hired staff and queues them as sheets, with AddStaffJobs as the way in.
// Tables are drawn from a level and a tone worked out from the frame number. Staff pictures
// combine a Look, which fixes the person, with a Pose chosen per frame, and PlaceStaff scales the
// shared figure to that person's eye and foot heights. The idle, eye, turn and work pictures of an
// assistant start from the same AssistantSpec numbers, so the figure keeps its place when one
// picture takes over from another.
constexpr double kPi = 3.14159265358979323846;

void Src(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// A rounded box with a gradient from lighter to darker. The radius is limited to half the shorter
// side, so a leg 6 wide cannot get corners above 3.
void Panel(cairo_t* cr, double x, double y, double w, double h, Rgba c, double r = 4, double outline = 1.4) {
  cairo_new_path(cr);
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  Rgba a = Shade(c, 0.2), b = Shade(c, -0.1);
  cairo_pattern_add_color_stop_rgba(g, 0, a.r, a.g, a.b, c.a);
  cairo_pattern_add_color_stop_rgba(g, 1, b.r, b.g, b.b, c.a);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  Src(cr, Outline(c));
  cairo_set_line_width(cr, outline);
  cairo_stroke(cr);
}

// ---- tables -------------------------------------------------------------------------------

void TableTop(cairo_t* cr, double x0, double x1, double top, double foot, Rgba wood, Rgba cloth) {
  FloorShadow(cr, (x0 + x1) / 2, foot, (x1 - x0) / 2 + 4, 6, 0.28);
  for (double x : {x0 + 8, x1 - 14}) Panel(cr, x, top + 10, 6, foot - top - 10, Shade(wood, -0.2), 2, 1.2);
  Panel(cr, x0, top, x1 - x0, 14, cloth, 5, 1.4);
  // a scalloped cloth edge, its last scallop inside the cloth
  const int scallops = int((x1 - x0 - 6) / 12);
  for (int i = 0; i < scallops; ++i) {
    const double x = (x0 + x1) / 2 - scallops * 6 + i * 12;
    cairo_new_path(cr);
    cairo_arc(cr, x + 6, top + 14, 6, 0, kPi);
    Src(cr, Shade(cloth, -0.08));
    cairo_fill(cr);
  }
}

// A round slice of citrus seen from the front: rind, pith and segments.
void CitrusSlice(cairo_t* cr, double cx, double cy, double r, Rgba rind) {
  Blob(cr, cx, cy, r, r, rind, 0.9);
  Blob(cr, cx, cy, r * 0.8, r * 0.8, Hex(0xfffbe6), 0);
  Blob(cr, cx, cy, r * 0.68, r * 0.68, Shade(rind, 0.35), 0);
  Src(cr, Hex(0xfffbe6));
  cairo_set_line_width(cr, std::max(0.6, r * 0.12));
  for (int i = 0; i < 6; ++i) {
    double a = i * kPi / 3;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.68 * std::cos(a), cy + r * 0.68 * std::sin(a));
  }
  cairo_stroke(cr);
}

// A whole fruit with a leaf: oranges and lemons in the bowl beside the jar.
void Fruit(cairo_t* cr, double cx, double cy, double r, Rgba skin) {
  Blob(cr, cx, cy, r, r * 0.92, skin, 1.0);
  Blob(cr, cx - r * 0.35, cy - r * 0.35, r * 0.28, r * 0.2, Hex(0xffffff, 0.6), 0);
  Blob(cr, cx + r * 0.4, cy - r * 0.9, r * 0.45, r * 0.22, Hex(0x5fae4a), 0.8);
}

// A small chalk sign on a stand: "JUICE" with a slice of orange.
void JuiceSign(cairo_t* cr, double x, double y, double w, double h, Rgba frame) {
  Panel(cr, x, y, w, h, frame, 4, 1.2);
  Panel(cr, x + 3, y + 3, w - 6, h - 6, Hex(0x3d5a4a), 3, 0.8);
  CitrusSlice(cr, x + 9, y + h / 2, h * 0.28, Hex(0xff9f1c));
  Src(cr, Hex(0xfff6e8));
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, h * 0.5);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "JUICE", &e);
  double tx = x + 16 + (w - 19 - e.width) / 2 - e.x_bearing;
  cairo_move_to(cr, tx, y + h / 2 - e.y_bearing - e.height / 2);
  cairo_show_text(cr, "JUICE");
}

void DispenserContent(cairo_t* cr, int frame);

// Drink dispenser: a glass juice jar with a tap on its stand (the jar's juice and glass front
// are the content picture, drawn over it at + (31, 20) or + (28, 20)), and a two-step glass
// riser to its right where the game stands the glasses: the upper row's feet on y 72.5 at
// level 1 (69.5 at levels 2 and 3), the lower row's on the table top. Level 1 a plain jar on
// a wooden stand, level 2 a bigger stand with a bowl of fruit and a sign, level 3 a chrome
// juicer with a canopy.
void DrinkDispenser(cairo_t* cr, int level) {
  const bool chrome = level == 3;
  Rgba wood = Hex(0xa8744a), cloth = chrome ? Hex(0xcdeefa) : level == 2 ? Hex(0xffe3b8) : Hex(0xfff1d6);
  const double x0 = level == 1 ? 14 : 6, x1 = level == 1 ? 110 : 120, top = 88;
  TableTop(cr, x0, x1, top, level == 1 ? 122 : 126, wood, cloth);
  const double jx = level == 1 ? 31 : 28;  // the jar's picture: jx..jx + 40, 20..72
  const double shelf = level == 1 ? 72.5 : 69.5, gx = level == 1 ? 60 : 58;
  Rgba standC = chrome ? Hex(0xb7c6ce) : Hex(0xd9965e);
  if (chrome) {
    // the machine's back column and canopy over the jar
    Panel(cr, jx + 36, 12, 9, 66, Hex(0x9fb2bc), 3, 1.2);
    Panel(cr, jx - 8, 4, 56, 16, Hex(0xe8505b), 6, 1.3);
    for (double x = jx - 4; x < jx + 46; x += 8) Blob(cr, x + 2, 20, 3.4, 3, Hex(0xfff6e8), 0.7);
    Src(cr, Hex(0xfff6e8));
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 9);
    cairo_move_to(cr, jx + 1, 15.5);
    cairo_show_text(cr, "FRESH");
    Blob(cr, jx + 41, 12, 3, 3, Hex(0x69f0ae), 0.8);
  }
  // the stand under the jar, with the tap's drip tray
  Panel(cr, jx - 4, 70, 48, 18, standC, 4, 1.3);
  Panel(cr, jx - 1, 73, 42, 3, Shade(standC, 0.35), 1.5, 0);
  Panel(cr, jx + 12, 82, 16, 5, Shade(standC, -0.25), 2, 1.0);
  if (level >= 2) {
    // a fruit bowl at the front left and a sign behind the glasses
    if (!chrome) {
      Panel(cr, gx + 30, 30, 3, shelf - 30, Hex(0x7a4a2a), 1, 0.8);
      JuiceSign(cr, gx + 6, 14, 50, 20, Hex(0xa8744a));
    }
    Fruit(cr, x0 + 10, top - 4, 6, Hex(0xff9f1c));
    Fruit(cr, x0 + 19, top - 5, 5.5, Hex(0xffe14d));
  }
  // the glass riser: a clear shelf on two legs behind the lower glasses
  Panel(cr, gx + 4, shelf, 2.5, top - shelf, Hex(0xc9dde8), 1, 0.8);
  Panel(cr, gx + (level == 1 ? 44 : 46), shelf, 2.5, top - shelf, Hex(0xc9dde8), 1, 0.8);
  Panel(cr, gx, shelf - 1, level == 1 ? 52 : 54, 4, Hex(0xe3f3fb), 2, 1.0);
  Blob(cr, gx + 8, shelf, 5, 0.8, Hex(0xffffff, 0.9), 0);
}

// The empty jar on the dispenser, so it reads where the game shows no juice (the shop): its
// back wall and its glass front, exactly where the content picture lays them again. Drawn
// outside the lit tone, which would grey its see-through glass.
void JarOnDispenser(cairo_t* cr, int level) {
  cairo_save(cr);
  cairo_translate(cr, level == 1 ? 31 : 28, 20);
  cairo_rectangle(cr, 5, 10, 30, 36);
  Src(cr, Hex(0xcfe8f5, 0.3));
  cairo_fill(cr);
  DispenserContent(cr, 3);
  cairo_restore(cr);
}

void DispenserContent(cairo_t* cr, int frame) {
  // 40 x 52: 0..2 the juice at a third, two thirds and full; 3 the jar's glass front with its
  // lid and tap
  double x0 = 3, x1 = 37, top = 4, bottom = 48;
  if (frame < 3) {
    double level = (frame + 1) / 3.0;
    double y = bottom - (bottom - top - 8) * level;
    cairo_new_path(cr);
    cairo_rectangle(cr, x0 + 2, y, x1 - x0 - 4, bottom - y - 2);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, bottom);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.78, 0.3);
    cairo_pattern_add_color_stop_rgb(g, 1, 1.0, 0.52, 0.18);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // the surface, slices of orange and lemon floating in it, and a few bubbles
    Blob(cr, 20, y + 1, 15, 1.6, Hex(0xffe08a), 0);
    CitrusSlice(cr, 12, y + 5, 5, Hex(0xff9f1c));
    CitrusSlice(cr, 27, y + 6, 4.5, Hex(0xffd21c));
    for (int i = 0; i < 3 + frame; ++i)
      Blob(cr, 9 + i * 7 % 22, bottom - 6 - (i * 5) % int(bottom - y - 8 + 1), 1.1, 1.1, Hex(0xffffff, 0.7), 0);
    return;
  }
  cairo_new_path(cr);
  cairo_move_to(cr, x0 + 3, top + 2);
  cairo_line_to(cr, x1 - 3, top + 2);
  cairo_curve_to(cr, x1 + 1, top + 10, x1, top + 14, x1, top + 18);
  cairo_line_to(cr, x1, bottom - 3);
  cairo_curve_to(cr, x1, bottom, x1 - 3, bottom, x1 - 5, bottom);
  cairo_line_to(cr, x0 + 5, bottom);
  cairo_curve_to(cr, x0 + 3, bottom, x0, bottom, x0, bottom - 3);
  cairo_line_to(cr, x0, top + 18);
  cairo_curve_to(cr, x0, top + 14, x0 - 1, top + 10, x0 + 3, top + 2);
  cairo_close_path(cr);
  Src(cr, Hex(0xe1f5fe, 0.2));
  cairo_fill_preserve(cr);
  Src(cr, Hex(0x4f7f9c));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  Src(cr, Hex(0xffffff, 0.7));
  cairo_rectangle(cr, x0 + 4, top + 12, 2.5, bottom - top - 18);
  cairo_fill(cr);
  Src(cr, Hex(0xffffff, 0.35));
  cairo_rectangle(cr, x1 - 8, top + 14, 1.5, bottom - top - 24);
  cairo_fill(cr);
  // the lid with its knob
  Panel(cr, x0 + 1, top - 2, x1 - x0 - 2, 6, Hex(0xff8a3d), 3, 1.0);
  Blob(cr, 20, top - 3, 3.5, 2.2, Hex(0xff8a3d), 1.0);
  // the tap at the jar's foot
  Panel(cr, 16, bottom - 2, 8, 4, Hex(0xdfe6ea), 1.5, 0.9);
  Panel(cr, 18, bottom + 1, 4, 3, Hex(0xff8a3d), 1, 0.8);
}

// The cover of a flower catalogue: a coloured cover, a white title band with two lines of
// print, a big bloom in the middle and a price corner.
void CatalogueCover(cairo_t* cr, double x, double y, double w, double h, Rgba cover, Rgba bloom,
                    double angle = 0) {
  cairo_save(cr);
  cairo_translate(cr, x + w / 2, y + h);
  cairo_rotate(cr, angle);
  cairo_translate(cr, -w / 2, -h);
  Panel(cr, 0, 0, w, h, cover, 1.5, 1.1);
  Panel(cr, 1.5, 2, w - 3, h * 0.2, Hex(0xfffdf6), 0.8, 0);
  Src(cr, WithAlpha(Outline(cover), 0.85));
  cairo_rectangle(cr, 3, 2 + h * 0.05, w * 0.6, std::max(1.0, h * 0.06));
  cairo_fill(cr);
  const double r = std::min(w, h) * 0.2, cx = w / 2, cy = h * 0.6;
  for (int i = 0; i < 5; ++i) {
    double a = i * 2 * kPi / 5 - kPi / 2;
    Blob(cr, cx + r * 0.75 * std::cos(a), cy + r * 0.75 * std::sin(a), r * 0.55, r * 0.55, bloom, 0.6);
  }
  Blob(cr, cx, cy, r * 0.4, r * 0.4, Hex(0xffd54f), 0.5);
  Blob(cr, cx + r * 1.1, cy + r * 1.0, r * 0.5, r * 0.25, Hex(0x5fae4a), 0.5);
  Blob(cr, w - 3, h - 3, 2.2, 2.2, Hex(0xffd54f), 0.5);
  cairo_restore(cr);
}

const Rgba kCovers[][2] = {{Hex(0x7fc8e8), Hex(0xff6f9f)},
                           {Hex(0xff8fb8), Hex(0xfff6e8)},
                           {Hex(0x9be36b), Hex(0xc77dff)},
                           {Hex(0xffc93c), Hex(0xe8505b)},
                           {Hex(0xc9a8ff), Hex(0xffe14d)}};

// Magazine table: the catalogues the game puts on it lie on the top (y 40 at level 1, 36 at
// levels 2 and 3); under it a shelf holds a stack of back issues. Level 1 adds a little
// holder with two catalogues at the right end, levels 2 and 3 a display rack behind with
// four covers facing the room.
void MagazineTable(cairo_t* cr, int level) {
  Rgba wood = level == 1 ? Hex(0xc8925e) : Hex(0x8d6e63), cloth = level == 1 ? Hex(0xfff3e0) : Hex(0xf8bbd0);
  double x0 = level == 1 ? 17 : 7, x1 = level == 1 ? 110 : 119;
  double top = level == 1 ? 40 : 36, foot = level == 1 ? 81 : 85;
  if (level >= 2) {
    // the rack behind the table: a board with a lip for each row of covers
    Panel(cr, x0 + 6, 2, x1 - x0 - 12, top + 2, Shade(wood, 0.1), 5, 1.2);
    for (int i = 0; i < 4; ++i)
      CatalogueCover(cr, x0 + 11 + i * 25.5, 5, 21, 27, kCovers[i][0], kCovers[i][1], (i % 2 ? 0.04 : -0.04));
    Panel(cr, x0 + 8, 29, x1 - x0 - 16, 4, Shade(wood, -0.15), 1.5, 0.9);
  }
  TableTop(cr, x0, x1, top, foot, wood, cloth);
  // the lower shelf between the legs, a stack of catalogues on it
  const double shelfY = foot - 14;
  Panel(cr, x0 + 10, shelfY, x1 - x0 - 22, 4, Shade(wood, -0.05), 1.5, 1.0);
  for (int i = 0; i < 3; ++i) {
    double w = 26 - i * 2, x = x0 + 18 + i * 1.5;
    Panel(cr, x, shelfY - 3.5 * (i + 1), w, 3.5, kCovers[(i + level) % 5][0], 0.8, 0.8);
  }
  Panel(cr, x1 - 46, shelfY - 7, 22, 7, kCovers[(level + 3) % 5][0], 1, 0.8);
  if (level == 1) {
    // a wire holder with two catalogues standing in it at the right end of the top
    CatalogueCover(cr, 84, top - 22, 17, 23, kCovers[3][0], kCovers[3][1], 0.12);
    CatalogueCover(cr, 79, top - 24, 17, 23, kCovers[0][0], kCovers[0][1], -0.08);
    Panel(cr, 78, top - 8, 26, 8, Hex(0xb0bec5), 2, 1.0);
  }
}

// A snow globe on its wooden foot: the shop's own little town under glass.
void SnowGlobe(cairo_t* cr, double cx, double base, double r) {
  Panel(cr, cx - r * 0.95, base - r * 0.55, r * 1.9, r * 0.55, Hex(0xa8744a), 2, 1.0);
  const double cy = base - r * 0.5 - r * 0.85;
  Blob(cr, cx, cy, r, r, Hex(0xd6f0ff), 1.1);
  Panel(cr, cx - r * 0.45, cy + r * 0.05, r * 0.9, r * 0.6, Hex(0xff8fab), 1, 0.8);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r * 0.55, cy + r * 0.08);
  cairo_line_to(cr, cx, cy - r * 0.45);
  cairo_line_to(cr, cx + r * 0.55, cy + r * 0.08);
  cairo_close_path(cr);
  Src(cr, Hex(0xc62f4b));
  cairo_fill(cr);
  for (int i = 0; i < 5; ++i) Blob(cr, cx - r * 0.6 + i * r * 0.3, cy - r * 0.55 + (i % 2) * r * 0.3, 0.8, 0.8, Hex(0xffffff), 0);
  Blob(cr, cx - r * 0.4, cy - r * 0.45, r * 0.22, r * 0.14, Hex(0xffffff, 0.75), 0);
}

// A picture postcard: a sky, a hill and a sun.
void Postcard(cairo_t* cr, double x, double y, double w, double h, Rgba sky, double tilt) {
  cairo_save(cr);
  cairo_translate(cr, x + w / 2, y + h / 2);
  cairo_rotate(cr, tilt);
  Panel(cr, -w / 2, -h / 2, w, h, Hex(0xffffff), 1, 0.9);
  Panel(cr, -w / 2 + 1.8, -h / 2 + 1.8, w - 3.6, h - 3.6, sky, 0.5, 0);
  Blob(cr, -w * 0.05, h * 0.3, w * 0.5, h * 0.22, Hex(0x6cbf6a), 0);
  Blob(cr, w * 0.2, -h * 0.15, w * 0.12, w * 0.12, Hex(0xffd166), 0);
  cairo_restore(cr);
}

// Souvenir table: a glass-fronted counter with a keychain pegboard on its back. The heart
// keychains hang on the board's pegs: the game draws each "Souvenir" (30 x 42, its ring at
// (15, 7)) at the table's items origin + 30 per place, y 26, so the pegs stand at x 95
// (level 1), x 80, 110 (level 2) and x 66, 96, 126 (level 3), on y 29.5 inside the rings'
// tops. Levels 2 and 3 share a picture, so it carries all five pegs. The refill warning sits
// over the board's top middle (83..117, 6..40) and the task badge at its right end, so the
// sign, the snow globe and the price tag stand at the left, the postcards at the right.
void SouvenirTable(cairo_t* cr, int level) {
  const bool fine = level >= 2;
  Rgba wood = fine ? Hex(0xf5f0e6) : Hex(0xd7a86e), trim = fine ? Hex(0xe2b23c) : Hex(0x8d5a2b);
  Rgba board = fine ? Hex(0xf8bbd0) : Hex(0xe9c99a);
  const double x0 = fine ? 22 : 33, x1 = fine ? 154 : 143;
  FloorShadow(cr, (x0 + x1) / 2, 90, (x1 - x0) / 2 + 4, 6, 0.28);
  // the pegboard on two posts, its holes in a grid
  const double bx0 = fine ? x0 + 5 : x0 + 14, bx1 = fine ? x1 - 3 : x1 - 12, by0 = 16, by1 = 56;
  for (double x : {bx0 + 4, bx1 - 9}) Panel(cr, x, by1 - 4, 5, 8, Shade(trim, -0.1), 1.5, 1.0);
  Panel(cr, bx0, by0, bx1 - bx0, by1 - by0, board, 4, 1.4);
  for (double y = by0 + 6; y < by1 - 3; y += 7)
    for (double x = bx0 + 6; x < bx1 - 3; x += 7) Blob(cr, x, y, 0.9, 0.9, Shade(board, -0.3), 0);
  Panel(cr, bx0 - 2, by0 - 3, bx1 - bx0 + 4, 5, trim, 2, 1.0);
  const double pegs1[] = {95}, pegs2[] = {66, 80, 96, 110, 126};
  const double* pegs = fine ? pegs2 : pegs1;
  for (int i = 0; i < (fine ? 5 : 1); ++i) {
    // a peg: a round plate on the board and a short brass pin pointing at the room
    Blob(cr, pegs[i], 29.5, 3.2, 3.2, Shade(board, -0.2), 0.8);
    Blob(cr, pegs[i], 29.5, 1.9, 1.9, Hex(0xf2c94c), 0.8);
  }
  // the sign on the left of the board: a red heart on a cream plate
  const double sx = bx0 + 3, sy = by0 + 4;
  const double sw = fine ? 20 : 22;
  Panel(cr, sx, sy, sw, 18, Hex(0xfff6e8), 3, 1.0);
  {
    const double cx = sx + sw / 2, cy = sy + 9.5, w = 12, h = 10;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + h / 2);
    cairo_curve_to(cr, cx - w * 0.55, cy, cx - w * 0.55, cy - h * 0.6, cx, cy - h * 0.25);
    cairo_curve_to(cr, cx + w * 0.55, cy - h * 0.6, cx + w * 0.55, cy, cx, cy + h / 2);
    cairo_close_path(cr);
    Src(cr, Hex(0xe8505b));
    cairo_fill_preserve(cr);
    Src(cr, Outline(Hex(0xe8505b)));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  }
  // postcards pinned to the right end of the board
  if (fine) {
    Postcard(cr, bx1 - 15, by0 + 4, 12, 9, Hex(0x9fdcff), 0.08);
    Postcard(cr, bx1 - 15, by0 + 16, 12, 9, Hex(0xffd7a8), -0.1);
    Postcard(cr, bx1 - 15, by0 + 28, 12, 9, Hex(0xc3f0c8), 0.06);
  } else {
    Postcard(cr, bx1 - 22, by0 + 5, 16, 11, Hex(0x9fdcff), 0.08);
    Postcard(cr, bx1 - 21, by0 + 19, 16, 11, Hex(0xffd7a8), -0.1);
  }
  // the counter: a glass front with gift boxes and little figures inside
  Panel(cr, x0, 58, x1 - x0, 32, wood, 4, 1.4);
  Panel(cr, x0 + 6, 64, x1 - x0 - 12, 20, Hex(0xe8f6fb), 3, 1.0);
  Rgba gifts[] = {Hex(0x7fc8e8), Hex(0xff8fb8), Hex(0xffd166), Hex(0xb39ddb)};
  const int n = fine ? 5 : 3;
  for (int i = 0; i < n; ++i) {
    const double gx = x0 + 14 + i * (x1 - x0 - 34) / (n - 0.4);
    Rgba g = gifts[i % 4];
    if (i % 2) {
      Blob(cr, gx + 5, 78, 5, 4.5, g, 0.8);  // a little mug
      Panel(cr, gx + 1, 72, 8, 10, g, 1.5, 0.8);
    } else {
      Panel(cr, gx, 72, 11, 10, g, 1.5, 0.8);
      Panel(cr, gx + 4.5, 72, 2, 10, Hex(0xffffff, 0.8), 0, 0);
      Blob(cr, gx + 5.5, 71.5, 2.4, 1.4, Hex(0xffffff), 0.6);
    }
  }
  Src(cr, Hex(0xffffff, 0.55));
  cairo_move_to(cr, x0 + 10, 82);
  cairo_line_to(cr, x0 + 18, 67);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  Panel(cr, x0 - 3, 54, x1 - x0 + 6, 8, trim, 3, 1.2);
  // on the counter top: a snow globe at the left end
  SnowGlobe(cr, x0 + 9, 55, 7);
  // a price tag on a string from the counter's left end (the task badge sits at its right end)
  Src(cr, Hex(0x8d6e63));
  cairo_set_line_width(cr, 0.9);
  cairo_move_to(cr, x0 + 4, 58);
  cairo_line_to(cr, x0 + 8, 64);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, x0 + 8, 64);
  cairo_rotate(cr, -0.2);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 6, 3);
  cairo_line_to(cr, 6, 17);
  cairo_line_to(cr, -6, 17);
  cairo_line_to(cr, -6, 3);
  cairo_close_path(cr);
  Src(cr, Hex(0xfff2c4));
  cairo_fill_preserve(cr);
  Src(cr, Hex(0x8d4a0a));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  Blob(cr, 0, 3.5, 1, 1, Hex(0x8d4a0a), 0);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 8);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "$", &e);
  cairo_move_to(cr, -e.width / 2 - e.x_bearing, 14);
  Src(cr, Hex(0xc62f4b));
  cairo_show_text(cr, "$");
  cairo_restore(cr);
}

// A heart keychain: a key ring, a short chain and a glossy heart hanging from it; frame 1 is its
// glow while the pointer is on it.
void Souvenir(cairo_t* cr, int frame) {
  if (frame == 1) {
    cairo_pattern_t* g = cairo_pattern_create_radial(15, 24, 2, 15, 24, 20);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.6, 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.6, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    return;
  }
  // the ring
  cairo_new_path(cr);
  cairo_arc(cr, 15, 7, 5, 0, 2 * kPi);
  Src(cr, Hex(0x8d6e63));
  cairo_set_line_width(cr, 3.2);
  cairo_stroke_preserve(cr);
  Src(cr, Hex(0xffe082));
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  // the chain: three little links
  for (int i = 0; i < 3; ++i) Blob(cr, 15, 14 + i * 3.2, 1.6, 2.0, Hex(0xffe082), 0.8);
  // the heart, with a shine and a tiny key-hole charm stamped on it
  const double cx = 15, cy = 31, w = 24, h = 20;
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy + h / 2);
  cairo_curve_to(cr, cx - w * 0.55, cy + h * 0.05, cx - w * 0.6, cy - h * 0.55, cx - w * 0.25, cy - h / 2);
  cairo_curve_to(cr, cx - w * 0.08, cy - h / 2, cx, cy - h * 0.35, cx, cy - h * 0.28);
  cairo_curve_to(cr, cx, cy - h * 0.35, cx + w * 0.08, cy - h / 2, cx + w * 0.25, cy - h / 2);
  cairo_curve_to(cr, cx + w * 0.6, cy - h * 0.55, cx + w * 0.55, cy + h * 0.05, cx, cy + h / 2);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - 5, cy - 5, 1, cx, cy, 16);
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.62, 0.72);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.88, 0.16, 0.38);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  Src(cr, Hex(0x8e1e45));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  Blob(cr, cx - 5, cy - 4, 2.6, 1.8, Hex(0xffffff, 0.75), 0);
  Blob(cr, cx + 4, cy + 1, 1.4, 1.4, Hex(0xfff176), 0.6);
}

// ---- staff ---------------------------------------------------------------------------------

// The staff wear the shop's uniform, the manager's colours turned round: white shirt
// sleeves under a full bib apron in the colour of the job, with a name badge (the manager
// alone wears the house green under a white apron, and customers wear no apron at all).
// The office boy is the shop's waiter: white shirt, red waistcoat, black bow tie.
constexpr uint32_t kShirt = 0xf8f5ef;

Look StaffLook(int who) {
  Look l;
  l.shoes = Hex(0x4e342e);
  l.top = Hex(kShirt);
  l.badge = true;
  switch (who) {
    case 0:  // the office boy
      l.skin = Hex(0xf2c6a0), l.hair = Hex(0x3b2a20), l.accent = Hex(0xffffff);
      l.bottom = Hex(0x263238), l.hair_style = Hair::ShortMale, l.legwear = Legwear::Trousers, l.male = true;
      l.vest = Hex(0xd23b3b);
      l.bowTie = true;
      l.badge = false;
      break;
    case 1:  // vase assistant: cornflower blue, like the glass she shapes
      l.skin = Hex(0xdca57a), l.hair = Hex(0x33261f), l.accent = Hex(0x3f7fd1);
      l.bottom = Hex(0x37474f), l.hair_style = Hair::Quiff, l.legwear = Legwear::Trousers, l.male = true;
      l.apron = true;
      break;
    case 2:  // flower assistant: marigold
      l.skin = Hex(0xfde3d0), l.hair = Hex(0xb5652a), l.accent = Hex(0xf29a1f);
      l.bottom = Hex(0x5d4037), l.hair_style = Hair::Bun, l.legwear = Legwear::Skirt;
      l.apron = true;
      break;
    default:  // accessories assistant: ribbon pink
      l.skin = Hex(0x8d5a3b), l.hair = Hex(0x2b1a12), l.accent = Hex(0xe0559a);
      l.bottom = Hex(0x3e3550), l.hair_style = Hair::Bob, l.legwear = Legwear::Skirt;
      l.apron = true;
      break;
  }
  return l;
}

// Places the figure so that its eyes land on eyeY and its feet on (cx, feetY).
void PlaceStaff(cairo_t* cr, double cx, double feetY, double eyeY, bool mirror = false, double frameW = 0) {
  // The figure is drawn in its own units with the eyes at y 28, the feet at 166 and the middle at
  // x 35. The office boy, with eyes at 29 and feet at 151, gets 122 / 138, a scale of about 0.88.
  double s = (feetY - eyeY) / (166.0 - 28.0);
  if (mirror) {
    // The flip turns x into frameW - x. cx is turned round as well, so the figure looks the other
    // way but still stands at the place asked for.
    cairo_translate(cr, frameW, 0);
    cairo_scale(cr, -1, 1);
    cx = frameW - cx;
  }
  // Cairo applies the last transform to the points first: the figure's foot point moves to the
  // origin, is scaled there and is then carried to (cx, feetY). The change stays on cr, so callers
  // that draw more afterwards must save and restore around it.
  cairo_translate(cr, cx, feetY);
  cairo_scale(cr, s, s);
  cairo_translate(cr, -35, -166);
}

void StaffFigure(Canvas& c, const Look& l, const Pose& p, double cx, double feetY, double eyeY,
                 double bob = 0) {
  cairo_t* cr = c.cr();
  // The shadow is drawn before the bob is applied, so it stays on the floor while the body moves.
  FloorShadow(cr, cx, feetY + 1, 16, 4, 0.24);
  cairo_save(cr);
  cairo_translate(cr, 0, bob);
  PlaceStaff(cr, cx, feetY, eyeY);
  DrawFigure(cr, l, p);
  cairo_restore(cr);
}

void Eyes(Canvas& c, const Look& l, double cx, double feetY, double eyeY, double offX, double offY,
          int frame) {
  cairo_t* cr = c.cr();
  // The eye picture is a small cut-out whose corner lies at (offX, offY) in the body picture.
  // Shifting back by that amount and then placing the figure with the same numbers as the body
  // makes the two line up.
  cairo_translate(cr, -offX, -offY);
  PlaceStaff(cr, cx, feetY, eyeY);
  // A patch of skin goes down first to hide the open eyes of the body picture; without it they
  // would show around a closed lid.
  Blob(cr, 35, 28.4, 9.6, 4.0, l.skin, 0);
  DrawFaceFeatures(cr, l, View::Front,
                   frame == 0   ? Mood::Neutral
                   : frame == 1 ? Mood::HalfBlink
                                : Mood::Blink);
}

void Tray(cairo_t* cr, double cx, double cy, double rx) {
  Blob(cr, cx, cy, rx, 3.6, Hex(0xc9ced6), 1.0);
  Blob(cr, cx, cy - 0.8, rx - 3, 2.0, Hex(0xeef1f5), 0.0);
}

// hitCx and feetY place the figure in the idle picture. The turn, act and eyes pairs are positions
// of the other pictures relative to it, and the drawing code subtracts them so that the figure
// does not jump.
struct AssistantSpec {
  const char* prefix;
  int who;
  double hitCx, feetY;
  double turnInX, turnInY, turnOutX, turnOutY, actX, actY, eyesX, eyesY;
};

constexpr AssistantSpec kAssistants[] = {
    {"VaseAsst", 1, 29.5, 152, -20, 3, -18, 2, -9, 6, 16, 30},
    {"FlowerAsst", 2, 28.5, 148, -24, 4, -16, 2, -13, 6, 13, 26},
    {"AccessoriesAsst", 3, 29, 155, -26, 1, -22, 1, -6, 1, 14, 27},
};

// Turning from facing us to facing the station on our left (back view) in six steps: each
// frame a little further round, the in-between ones narrowed as the body turns edge-on.
Pose TurnPose(int step) {
  Pose p;
  if (step <= 1) {
    p.view = View::Front;
    p.arms = step == 0 ? Arms::Clasp : Arms::Down;
  } else if (step <= 3) {
    p.view = View::Side;
    p.arms = step == 2 ? Arms::HoldFront : Arms::Reach;
    p.reach = 0.35;
  } else {
    p.view = View::Back;
    p.arms = Arms::Work;
    p.reach = step == 4 ? 0.3 : 0.6;
  }
  return p;
}

// How wide the figure is drawn at each turning step.
double TurnWidth(int step) {
  static constexpr double kWidth[6] = {1.0, 0.84, 1.0, 0.92, 0.86, 1.0};
  return kWidth[step];
}

// What each assistant holds up at her counter while she works, drawn in figure units over her
// back: the vase assistant polishes with a cloth, the flower assistant lifts the stems she
// binds, the accessories assistant loops a ribbon. `lift` 0..1 raises it from the waist to the
// working height; `phase` (turns) moves it.
void WorkProp(cairo_t* cr, int who, double lift, double phase) {
  const double a = 2 * kPi * phase;
  const double y0 = 74 - 26 * lift;
  if (who == 1) {
    double x = 35 + 17 * std::cos(a), y = y0 + 4 * std::sin(a);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, 0.5 * std::sin(a));
    Panel(cr, -8, -5, 16, 10, Hex(0xe3f2fd), 3, 1.2);
    Src(cr, Hex(0x90caf9));
    cairo_set_line_width(cr, 1.2);
    for (double k : {-3.0, 1.0}) {
      cairo_move_to(cr, -6, k);
      cairo_line_to(cr, 6, k + 1.5);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
  } else if (who == 2) {
    double x = 35 + 15 * std::sin(a), y = y0 - 3 * std::fabs(std::cos(a));
    Src(cr, Hex(0x2e7d32));
    cairo_set_line_width(cr, 1.6);
    const Rgba petals[3] = {Hex(0xef5350), Hex(0xffca28), Hex(0xec407a)};
    for (int i = 0; i < 3; ++i) {
      double fx = x + (i - 1) * 5 + 2 * std::sin(a + i), fy = y - 10 - (i == 1 ? 4 : 0);
      Src(cr, Hex(0x2e7d32));
      cairo_move_to(cr, x, y + 6);
      cairo_line_to(cr, fx, fy);
      cairo_stroke(cr);
      Blob(cr, fx, fy, 4, 4, petals[i], 1.0);
      Blob(cr, fx, fy, 1.4, 1.4, Hex(0xfff59d), 0);
    }
  } else {
    double x = 35 + 16 * std::sin(a), y = y0;
    Rgba ribbon = Hex(0xec407a);
    // two loops and two streamers that flutter
    for (int side : {-1, 1}) {
      cairo_new_path(cr);
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + side * 9, y - 8, x + side * 11, y + 3, x, y);
      Src(cr, ribbon);
      cairo_fill_preserve(cr);
      Src(cr, Outline(ribbon));
      cairo_set_line_width(cr, 1.0);
      cairo_stroke(cr);
      double flap = 3 * std::sin(a * 2 + side);
      Limb(cr, x, y, x + side * 5 + flap, y + 11, 2.4, Shade(ribbon, -0.1));
    }
    Blob(cr, x, y, 2.2, 2.2, Shade(ribbon, -0.2), 0.8);
  }
}

void AddAssistant(const OutputDirs& out, std::vector<ArtJob>& jobs, const AssistantSpec& a) {
  std::string folder = std::string("Assistants/") + (a.who == 1   ? "Vase"
                                                     : a.who == 2 ? "Flower"
                                                                  : "Accessories");
  std::string P = a.prefix;
  Look l = StaffLook(a.who);
  double eyeY = a.eyesY + 4;
  // frame 0 on the floor; 1 and 2 are the upgrade shop's not-hired and highlighted looks
  AddSheet(jobs, out, folder, P + "_Idle", 3, 1, kStaffW, kStaffH, [a, l, eyeY](Canvas& c, int f) {
    Toned(c.cr(),
          f == 1   ? Tone::Grey
          : f == 2 ? Tone::Lit
                   : Tone::Plain,
          [&] {
            Pose p;
            p.arms = Arms::Clasp;
            StaffFigure(c, l, p, a.hitCx, a.feetY, eyeY);
          });
  });
  AddSheet(jobs, out, folder, P + "_Eyes", 1, 3, kMgrEyesW, kMgrEyesH,
           [a, l, eyeY](Canvas& c, int f) { Eyes(c, l, a.hitCx, a.feetY, eyeY, a.eyesX, a.eyesY, f); });
  for (int out2 = 0; out2 < 2; ++out2) {
    double ox = out2 ? a.turnOutX : a.turnInX, oy = out2 ? a.turnOutY : a.turnInY;
    AddSheet(jobs, out, folder, P + (out2 ? "_Turn2" : "_Turn1"), 6, 1, kStaffWideW, kStaffH,
             [a, l, eyeY, ox, oy, out2](Canvas& c, int f) {
               int step = out2 ? 5 - f : f;
               Pose p = TurnPose(step);
               bool side = p.view == View::Side;
               cairo_t* cr = c.cr();
               double cx = a.hitCx - ox, feet = a.feetY - oy, eye = eyeY - oy;
               FloorShadow(cr, cx, feet + 1, 16 * TurnWidth(step), 4, 0.24);
               cairo_save(cr);
               // narrowed about her middle while she is edge-on
               cairo_translate(cr, cx, 0);
               cairo_scale(cr, TurnWidth(step), 1);
               cairo_translate(cr, -cx, 0);
               // the side view faces left, towards the station
               PlaceStaff(cr, cx, feet, eye, side, kStaffWideW);
               DrawFigure(cr, l, p);
               if (step >= 4) WorkProp(cr, a.who, step == 4 ? 0.2 : 0.45, 0);
               cairo_restore(cr);
             });
  }
  // 0..2 her hands rise to the counter, 3..10 one turn of her work, leaning into it.
  AddSheet(jobs, out, folder, P + "_Act", 11, 1, kStaffWideW, kStaffH, [a, l, eyeY](Canvas& c, int f) {
    Pose p;
    p.view = View::Back;
    p.arms = Arms::Work;
    double lift = 1, phase = 0;
    if (f < 3) {
      p.reach = 0.6 + f * 0.13;
      lift = 0.45 + f * 0.2;
    } else {
      p.phase = phase = (f - 3) / 8.0;
    }
    const double cx = a.hitCx - a.actX, feet = a.feetY - a.actY, eye = eyeY - a.actY;
    // leaning into the work over planted feet: a sway and a dip with each stroke
    p.sway = f < 3 ? 0 : 1.8 * std::sin(2 * kPi * phase);
    p.bob = f < 3 ? 0 : 1.4 * std::fabs(std::cos(2 * kPi * phase));
    cairo_t* cr = c.cr();
    FloorShadow(cr, cx, feet + 1, 16, 4, 0.24);
    cairo_save(cr);
    PlaceStaff(cr, cx, feet, eye);
    DrawFigure(cr, l, p);
    cairo_translate(cr, p.sway, p.bob);  // the prop is in her hands
    WorkProp(cr, a.who, lift, phase);
    cairo_restore(cr);
  });
}

// The office boy's walk plays "1122332211445544": out to a full stride and back through the
// same frames, then the other leg. Frame 0 stands with his feet together (it is also his
// standby), 1 and 3 are half strides, 2 and 4 full strides with the body at its lowest.
struct BoyStep {
  bool stride;
  double phase, scale, drop;
};
constexpr BoyStep kBoySteps[5] = {
    {false, 0, 0, 0}, {true, 0, 0.5, 0.8}, {true, 0, 1, 1.9}, {true, 0.5, 0.5, 0.8}, {true, 0.5, 1, 1.9}};

void AddOfficeBoy(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  const std::string folder = "Assistants/OfficeBoy";
  Look l = StaffLook(0);
  static constexpr double cx = 32, feet = 151, eye = 29;
  struct Walk {
    const char* name;
    int frames;
    bool back, tray;
  };
  for (Walk w :
       {Walk{"OfficeBoy_WalkFront", 7, false, false}, Walk{"OfficeBoy_WalkFront_Tray", 5, false, true},
        Walk{"OfficeBoy_WalkBack", 5, true, false}, Walk{"OfficeBoy_WalkBack_Tray", 5, true, true}}) {
    AddSheet(jobs, out, folder, w.name, w.frames, 1, kMgrW, kMgrH, [w, l](Canvas& c, int f) {
      if (f >= 5) {
        // the upgrade shop's not-hired (5) and highlighted (6) looks of the standing boy
        Toned(c.cr(), f == 5 ? Tone::Grey : Tone::Lit, [&] {
          Pose p;
          StaffFigure(c, l, p, cx, feet, eye);
        });
        return;
      }
      const BoyStep& st = kBoySteps[f];
      Pose p;
      p.view = w.back ? View::Back : View::Front;
      p.stride = st.stride;
      p.phase = st.phase;
      p.strideScale = st.scale;
      p.gaitBob = false;
      p.bob = st.drop;
      p.arms = w.tray ? Arms::Tray : (f == 0 ? Arms::Down : Arms::Swing);
      StaffFigure(c, l, p, cx, feet, eye);
      // the carried item stands on the tray at the game's item offsets, riding his hands
      const double drop = st.drop * (feet - eye) / (166.0 - 28.0);
      if (w.tray) Tray(c.cr(), 27, (w.back ? 72 : 85) + drop, w.back ? 21 : 19);
    });
  }
  AddSheet(jobs, out, folder, "OfficeBoy_Eyes", 1, 3, kMgrEyesW, kMgrEyesH,
           [l](Canvas& c, int f) { Eyes(c, l, cx, feet, eye, 14, 25, f); });
  AddSheet(jobs, out, folder, "OfficeBoyBalloon", 1, 1, 40, 36, [](Canvas& c, int) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_arc(cr, 20, 16, 14, 0, 2 * kPi);
    Src(cr, Hex(0xffffff));
    cairo_fill_preserve(cr);
    Src(cr, Hex(0xe53935));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < 2; ++i)
      Blob(cr, 8 - i * 4, 32 - i * 2, 2.5 - i * 0.8, 2.5 - i * 0.8, Hex(0xffffff), 1.0);
    icons::DrawIcon(c, icons::Icon::Drink, artgen::Box{10, 5, 20, 22});
    Src(cr, Hex(0xe53935));
    cairo_set_line_width(cr, 2.4);
    cairo_move_to(cr, 10, 26);
    cairo_line_to(cr, 30, 6);
    cairo_stroke(cr);
  });
}

}  // namespace

void AddStaffJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  AddSheet(jobs, out, "", "DrinkDispenser", 6, 1, kDispenserW, kDispenserH, [](Canvas& c, int f) {
    Toned(c.cr(), f % 2 ? Tone::Lit : Tone::Plain, [&] { DrinkDispenser(c.cr(), f / 2 + 1); });
    JarOnDispenser(c.cr(), f / 2 + 1);
  });
  AddSheet(jobs, out, "", "DrinkDispenserContent", 4, 1, 40, 52,
           [](Canvas& c, int f) { DispenserContent(c.cr(), f); });
  AddSheet(jobs, out, "", "MagazineTable", 4, 1, kMagazineTableW, kMagazineTableH, [](Canvas& c, int f) {
    Toned(c.cr(), f % 2 ? Tone::Lit : Tone::Plain, [&] { MagazineTable(c.cr(), f / 2 + 1); });
  });
  AddSheet(jobs, out, "", "SouvenirTable", 5, 1, kSouvenirTableW, kSouvenirTableH, [](Canvas& c, int f) {
    Tone t = f == 4 ? Tone::Grey : (f % 2 ? Tone::Lit : Tone::Plain);
    Toned(c.cr(), t, [&] { SouvenirTable(c.cr(), f >= 4 ? 1 : f / 2 + 1); });
  });
  AddSheet(jobs, out, "", "Souvenir", 2, 1, 30, 42, [](Canvas& c, int f) { Souvenir(c.cr(), f); });
  for (const AssistantSpec& a : kAssistants) AddAssistant(out, jobs, a);
  AddOfficeBoy(out, jobs);
}

}  // namespace artgen::floor
