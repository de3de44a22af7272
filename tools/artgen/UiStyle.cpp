/*
 * Paints the UI's buttons, text links, insets and window panels with cairo paths, and builds the
 * text styles used on them. The two sheet functions hand Canvas::Tiles a callback in which the
 * frame index selects the look of a cell. DrawButton turns colour and state into one three-colour
 * ramp, then layers glow, ledge, body, gloss, icon and label from back to front. DrawPanel paints
 * its layers the same way and returns the box left for content, so it has to run before that
 * content is drawn.
 */
#include "UiStyle.h"

#include <algorithm>
#include <cmath>

namespace artgen::ui {
namespace {

struct Ramp {
  Rgba top, bottom, rim;
};

Ramp RampOf(ButtonColor color) {
  switch (color) {
    case ButtonColor::Green:
      return {Hex(0x8fe05a), Hex(0x2f9a3c), Hex(0x1d5e28)};
    case ButtonColor::Rose:
      return {Hex(0xff9cc4), Hex(0xd83b7a), Hex(0x8a1f4d)};
    case ButtonColor::Violet:
      return {Hex(0xc6a0ff), Hex(0x7a4ad0), Hex(0x43237f)};
    case ButtonColor::Blue:
      return {Hex(0x8fd8ff), Hex(0x2d86d6), Hex(0x17497f)};
    case ButtonColor::Orange:
      return {Hex(0xffd66b), Hex(0xf08a1c), Hex(0x8d4a0a)};
  }
  return {};
}

// The weights add up to 1, so a neutral grey keeps its brightness. Blending at 0.85 instead of
// replacing leaves a trace of the hue, and both inputs carry the same alpha.
Rgba Grey(Rgba c) {
  double l = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
  return Mix(c, {l, l, l, c.a}, 0.85);
}

}  // namespace

void DrawButton(const Canvas& c, const Box& cell, const std::string& label, ButtonState state,
                const ButtonLook& look) {
  Ramp ramp = RampOf(look.color);
  if (state == ButtonState::Disabled) ramp = {Grey(ramp.top), Grey(ramp.bottom), Grey(ramp.rim)};
  if (state == ButtonState::Highlighted) ramp = {Shade(ramp.top, 0.25), Shade(ramp.bottom, 0.18), ramp.rim};
  if (state == ButtonState::Pushed) ramp = {Shade(ramp.top, -0.08), Shade(ramp.bottom, -0.12), ramp.rim};
  double press = state == ButtonState::Pushed ? 2 : 0;
  Box b = cell.Inset(look.margin);
  b.h -= 3;  // room for the base ledge under the body
  // A radius of 0 is a real value and gives square corners; a negative one asks for the pill. A 40
  // px cell with margin 4 leaves 32 - 3 = 29 px of body, so r = 14.5.
  double r = look.radius < 0 ? b.h / 2 : look.radius;

  if (state == ButtonState::Highlighted) c.SoftShadow(b, r, std::max(3.0, look.margin), Hex(0xfff3a0, 0.9));
  // Ledge: the darker base the body sits on; pressing pushes the body onto it.
  c.PathRoundedRect(b.x, b.y + 3, b.w, b.h, r);
  c.Fill(Shade(ramp.rim, -0.2));
  // A pushed body moves down 2 and grows by 1, so its bottom lands on b.y + b.h + 3, exactly the
  // ledge's bottom edge. In the other states 3 px of ledge stay visible.
  Box body{b.x, b.y + press, b.w, b.h + (press > 0 ? 1 : 0)};
  c.PathRoundedRect(body, r);
  c.FillVertical(body.y, body.y + body.h, {{0, ramp.top}, {1, ramp.bottom}}, true);
  c.Stroke(ramp.rim, 2.2);
  c.PathRoundedRect(body.Inset(2.5), std::max(0.0, r - 2.5));
  c.Stroke(WithAlpha(Shade(ramp.top, 0.5), 0.6), 1.2);
  c.Gloss(body.Inset(1.5), std::max(0.0, r - 1.5), state == ButtonState::Disabled ? 0.2 : 0.42);

  Box textBox = body.Inset(std::max(4.0, r * 0.45));
  // The inset is meant for the sides, to clear the round ends; the full height is put back so the
  // label stays centred on the body.
  textBox.y = body.y;
  textBox.h = body.h;
  if (look.hasIcon) {
    double s = body.h * 0.68;
    icons::DrawIcon(c, look.icon, {textBox.x, body.cy() - s / 2, s, s}, state == ButtonState::Disabled ? 0.45 : 1.0);
    textBox.x += s + 4;
    textBox.w -= s + 4;
  }
  TextStyle t;
  t.size = look.textSize;
  t.color = state == ButtonState::Disabled ? Hex(0xeeeeee) : Rgba{1, 1, 1, 1};
  t.outline = 2.2;
  t.outlineColor = WithAlpha(ramp.rim, 0.95);
  t.shadowDy = 1.5;
  t.shadowColor = Hex(0x000000, 0.3);
  c.Text(label, textBox, t);
}

void DrawButtonSheet(Canvas& c, int frames, const std::string& label, const ButtonLook& look) {
  // The frame index reads this array directly, so the order is the sheet's frame order and
  // `frames` must not exceed 4.
  const ButtonState states[] = {ButtonState::Normal, ButtonState::Highlighted, ButtonState::Pushed,
                                ButtonState::Disabled};
  c.Tiles(1, frames, [&](int f, const Box& cell) { DrawButton(c, cell, label, states[f], look); });
}

void DrawLinkSheet(Canvas& c, int frames, const std::string& label, double textSize, Rgba color) {
  c.Tiles(1, frames, [&](int f, const Box& cell) {
    bool lit = f == 1 || f == 2;
    double dy = f == 2 ? 1.5 : 0;
    TextStyle t;
    t.size = textSize;
    t.color = f == 3 ? kGrey : lit ? Shade(color, 0.45) : color;
    t.outline = 2;
    t.outlineColor = Hex(0x2a0f28, 0.85);
    Box box = cell.Inset(3);
    box.y += dy;
    c.Text(label, box, t);
    if (lit) {
      TextExtents e = c.MeasureText(label, t);
      // The measurement knows nothing of the box, while the label may be shrunk to fit it, so the
      // underline is limited to the box width.
      double w = std::min(e.width, box.w);
      double y = box.cy() + std::min(e.height, box.h) / 2 - 2;
      cairo_move_to(c.cr(), box.cx() - w / 2, y);
      cairo_line_to(c.cr(), box.cx() + w / 2, y);
      c.Stroke(t.color, 2);
    }
  });
}

TextStyle TitleText(double size) {
  TextStyle t;
  t.size = size;
  t.color = {1, 1, 1, 1};
  t.outline = std::max(2.0, size * 0.1);
  t.outlineColor = kPlumDark;
  t.shadowDy = 2;
  t.shadowColor = Hex(0x000000, 0.35);
  return t;
}

TextStyle LabelText(double size, Rgba color) {
  TextStyle t;
  t.size = size;
  t.color = color;
  t.align = Align::Left;
  return t;
}

void DrawInset(const Canvas& c, const Box& b, double radius, Rgba fill) {
  c.PathRoundedRect(b, radius);
  c.Fill(fill, true);
  c.Stroke(WithAlpha(kPlum, 0.35), 2);
  // A darker top edge reads as depth.
  c.Save();
  c.PathRoundedRect(b, radius);
  cairo_clip(c.cr());
  // The band runs from 6 px above the box to 4 px inside it and is 4 px wider at both sides. The
  // clip cuts that excess away, leaving a 4 px strip along the top.
  c.PathRoundedRect(b.x - 4, b.y - 6, b.w + 8, 10, radius);
  c.Fill(Hex(0x5b2352, 0.12));
  c.Restore();
}

Box DrawPanel(const Canvas& c, const std::string& title, const PanelLook& look, double titleHeight) {
  double m = look.shadow;
  // The margin is smaller above than below because the shadow falls downwards. With shadow 10 on a
  // 400 x 300 canvas the panel is 380 x 284 at (10, 6).
  Box outer{m, m * 0.6, c.width() - 2 * m, c.height() - 1.6 * m};
  c.SoftShadow({outer.x + 2, outer.y + 6, outer.w - 4, outer.h - 4}, look.radius, m * 0.9,
               Hex(0x000000, 0.35));
  c.PathRoundedRect(outer, look.radius);
  c.FillVertical(outer.y, outer.y + outer.h, {{0, look.body}, {1, look.bodyBottom}}, true);
  c.Stroke(look.border, 4);
  Box inner = outer.Inset(9);
  c.PathRoundedRect(inner, look.radius - 7);
  const double dash[] = {7, 6};
  cairo_set_dash(c.cr(), dash, 2, 0);
  c.Stroke(WithAlpha(look.border, 0.28), 2);
  // The dash pattern is cairo state and would carry over into the strokes that follow.
  cairo_set_dash(c.cr(), nullptr, 0, 0);

  if (look.flowers) {
    // Small daisies in the corners; drawn, not emoji, so they stay crisp at any size.
    auto daisy = [&](double x, double y, double r, Rgba petal) {
      for (int i = 0; i < 6; ++i) {
        double a = i * M_PI / 3;
        c.PathEllipse(x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * 0.42, r * 0.42);
        c.Fill(petal);
      }
      c.PathCircle(x, y, r * 0.38);
      c.Fill(kSun);
    };
    double r = 13;
    daisy(outer.x + 18, outer.y + outer.h - 18, r, kRoseLight);
    daisy(outer.x + outer.w - 18, outer.y + outer.h - 18, r, Hex(0xffffff));
    daisy(outer.x + 40, outer.y + outer.h - 12, r * 0.7, Hex(0xffffff));
    daisy(outer.x + outer.w - 40, outer.y + outer.h - 12, r * 0.7, kRoseLight);
  }

  if (!title.empty()) {
    // The outer min wins over the 200 px minimum: a panel 380 wide gets a 273.6 px ribbon, one 230
    // wide gets 190.
    double rw = std::min(outer.w - 40, std::max(200.0, outer.w * 0.72));
    Box rb{outer.cx() - rw / 2, outer.y + 10, rw, titleHeight - 8};
    // Ribbon tails.
    for (int side : {-1, 1}) {
      double x = side < 0 ? rb.x + 6 : rb.x + rb.w - 6;
      double dx = side * 26;
      c.PathPolygon({{x, rb.y + 10},
                     {x + dx, rb.y + 14},
                     {x + dx * 0.7, rb.y + rb.h * 0.5 + 8},
                     {x + dx, rb.y + rb.h + 4},
                     {x, rb.y + rb.h}});
      c.Fill(Shade(look.ribbon, -0.25), true);
      c.Stroke(look.border, 2.5);
    }
    c.PathRoundedRect(rb, 14);
    c.FillVertical(rb.y, rb.y + rb.h, {{0, Shade(look.ribbon, 0.25)}, {1, look.ribbon}}, true);
    c.Stroke(look.border, 3);
    c.Gloss(rb, 14, 0.3);
    c.Text(title, rb.Inset(6), TitleText(titleHeight * 0.52));
    // Content starts 6 px under the ribbon, and the height is worked out again so the bottom edge
    // stays 9 px inside the panel.
    inner.y = rb.y + rb.h + 6;
    inner.h = outer.y + outer.h - 9 - inner.y;
  }
  return inner;
}

}  // namespace artgen::ui
