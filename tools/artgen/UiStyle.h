#pragma once
// The look shared by the UI pictures: palette, buttons, window panels, bars.
#include <string>

#include "Canvas.h"
#include "VectorIcons.h"

namespace artgen::ui {

// Palette: a flower shop in spring — rose and leaf green on warm cream, plum outlines.
inline const Rgba kPlum = Hex(0x5b2352);
inline const Rgba kPlumDark = Hex(0x3a1434);
inline const Rgba kRose = Hex(0xec5b93);
inline const Rgba kRoseLight = Hex(0xffa3c6);
inline const Rgba kLeaf = Hex(0x4fb548);
inline const Rgba kLeafLight = Hex(0x9be36b);
inline const Rgba kSky = Hex(0x49a8e8);
inline const Rgba kSkyLight = Hex(0x9fdcff);
inline const Rgba kSun = Hex(0xffc93c);
inline const Rgba kCream = Hex(0xfff6e8);
inline const Rgba kCreamDark = Hex(0xf5dcc0);
inline const Rgba kGrey = Hex(0xa9a3ab);

enum class ButtonColor { Green, Rose, Violet, Blue, Orange };
enum class ButtonState { Normal, Highlighted, Pushed, Disabled };

struct ButtonLook {
  ButtonColor color = ButtonColor::Green;
  double radius = -1;    // corner radius; < 0 means a pill (half the height)
  double textSize = 22;  // pixels, shrunk to fit
  double margin = 4;     // transparent space around the button body (room for the glow)
  bool hasIcon = false;  // an icon at the left of the label
  icons::Icon icon = icons::Icon::Heart;
};

// One button state into a cell (the cell is (0, 0, w, h) in the current origin).
void DrawButton(const Canvas& c, const Box& cell, const std::string& label, ButtonState state,
                const ButtonLook& look);
// A 1 x frames sheet of button states: 3 frames = normal, highlighted, pushed;
// 4 frames add the disabled look.
void DrawButtonSheet(Canvas& c, int frames, const std::string& label, const ButtonLook& look);
// A text link: plain text, brighter with an underline when highlighted, pressed lower.
void DrawLinkSheet(Canvas& c, int frames, const std::string& label, double textSize, Rgba color);

struct PanelLook {
  Rgba body = kCream;
  Rgba bodyBottom = kCreamDark;
  Rgba border = kPlum;
  Rgba ribbon = kRose;
  double radius = 26;
  double shadow = 10;   // transparent margin holding the drop shadow
  bool flowers = true;  // corner flowers
};

// A window panel filling the canvas: shadow, body, border, optional title ribbon.
// Returns the inner box (inside border and shadow margin).
Box DrawPanel(const Canvas& c, const std::string& title, const PanelLook& look, double titleHeight = 56);
// A recessed area inside a panel (text fields, list backgrounds).
void DrawInset(const Canvas& c, const Box& b, double radius, Rgba fill = Hex(0xffffff, 0.75));

// Text helpers with the UI's outlined look.
TextStyle TitleText(double size);
TextStyle LabelText(double size, Rgba color = kPlum);

}  // namespace artgen::ui
