#pragma once
// Where the game's menu windows and edge panels stand and how they move, in one table each, so
// the form and the scenes set them up from data instead of repeating the numbers.
#include "ui/GameMenuWindow.h"
#include "ui/PanelMover.h"

namespace karvo {

enum class TMenuWindowKind { ProfileList, Credits, NameEntry, Options, InGameMenu, Confirmation };

struct TMenuWindowPreset {
  const char* WindowImg;
  int Left, Top;
  int Hidden;  // the hidden x for horizontal windows, y for vertical ones
  TShowDir ShowDir;
  int MoveStep;
};

const TMenuWindowPreset& MenuWindowPreset(TMenuWindowKind kind);
// Sets picture, shown and hidden position, direction and step; the window starts hidden there.
void ApplyMenuWindowPreset(TGameMenuWindow& window, TMenuWindowKind kind);

enum class TPanelKind { CityMapTop, CityMapBottom, MenuLowerBar, WorldMapPanel };

struct TPanelPreset {
  int Top, HideTop;
};

const TPanelPreset& PanelPreset(TPanelKind kind);
// The game's panels slide vertically, one pixel per frame, at x 0.
void ApplyPanelPreset(TPanelMover& panel, TPanelKind kind);

}  // namespace karvo
