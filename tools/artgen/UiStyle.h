#pragma once
// The look shared by the UI pictures: palette, buttons, window panels, bars. This is the code
// form of tools/artgen/STYLE.md: the colours named there live here, so a generator that
// follows the house style takes them from this header rather than writing its own hex.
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
// Gold of medals, trophies, coins and window rims; its outline is the dark brown.
inline const Rgba kGold = Hex(0xf0b020);
inline const Rgba kGoldLight = Hex(0xfff2a8);
inline const Rgba kGoldRim = Hex(0xffd36b);
inline const Rgba kGoldInk = Hex(0x8d4a0a);
// Warm wood of furniture, shelves and frames.
inline const Rgba kWood = Hex(0xd9965e);
inline const Rgba kWoodDark = Hex(0x7a4a2a);
// Skin and hair of the manager, shared by her portraits and icons.
inline const Rgba kSkin = Hex(0xfcd9bf);
inline const Rgba kHair = Hex(0x9a3f1c);
// Areas the game writes light text on: deep plum, slightly see-through.
inline const Rgba kTextArea = Hex(0x5b2352, 0.88);

// One city's colours: `key` names the city everywhere (its map badge, trophy, boutique
// sign, day-title ribbon), `accent` is its second colour (flowers, signs, trims), `wall`
// and `floor` the boutique's light wall and floor tones. Cities 1..6 are index 0..5.
struct CityPalette {
  const char* country;
  Rgba key, accent, wall, floor;
};
inline const CityPalette kCities[6] = {
    {"USA", Hex(0xc62f4b), Hex(0xff6f91), Hex(0xfbe3e8), Hex(0xd9a066)},
    {"France", Hex(0x6b4f9e), Hex(0xb388ff), Hex(0xefe7fb), Hex(0xf5f2ec)},
    {"Netherlands", Hex(0xf28a2e), Hex(0x2f8a5b), Hex(0xe2f5ea), Hex(0xc9693f)},
    {"Denmark", Hex(0x2f6ea5), Hex(0xffc93c), Hex(0xe3f1fb), Hex(0xeed9b6)},
    {"Japan", Hex(0xa8322d), Hex(0xff8fb1), Hex(0xf8efe0), Hex(0xd8c990)},
    {"New Zealand", Hex(0x1f8a86), Hex(0xe8743b), Hex(0xe0f4f1), Hex(0xb9b2a5)},
};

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
