/*
 * Holds the placement tables for menu windows and edge panels and copies a chosen row into a live
 * object. The enum value is the row index, so enum and table must change together.
 */
#include "ui/GameWindowPresets.h"

#include <array>

namespace karvo {

namespace {

const std::array<TMenuWindowPreset, 6> kMenuWindows{{
    {"NameListWindow", 315, 172, -310, sdToRight, 90},
    {"NewUnlockWindow", 303, 144, -430, sdToDown, 65},
    {"AddNameWindow", 281, 256, -210, sdToDown, 60},
    {"OptionsWindow", 261, 182, -415, sdToRight, 90},
    {"InGameMenuWindow", 364, 168, -350, sdToDown, 90},
    {"ConfirmWindow", 281, 230, -150, sdToDown, 50},
}};

const std::array<TPanelPreset, 4> kPanels{{
    {0, -35},
    {665, 695},
    {719, 757},
    {664, 694},
}};

}  // namespace

const TMenuWindowPreset& MenuWindowPreset(TMenuWindowKind kind) {
  return kMenuWindows[static_cast<size_t>(kind)];
}

void ApplyMenuWindowPreset(TGameMenuWindow& window, TMenuWindowKind kind) {
  const TMenuWindowPreset& p = MenuWindowPreset(kind);
  window.WindowImg = p.WindowImg;
  window.Left = p.Left;
  window.Top = p.Top;
  window.ShowDir = p.ShowDir;
  window.MoveStep = p.MoveStep;
  // The options window moves sideways and is parked at (-415, 182) for its shown (261, 182); the
  // confirmation moves down and is parked at (281, -150) for (281, 230).
  const bool horizontal = p.ShowDir == sdToRight || p.ShowDir == sdToLeft;
  // The other coordinate of the hidden position is the shown one, so ResetHidden parks the
  // window straight off screen along its path.
  window.HidingXPos = horizontal ? p.Hidden : p.Left;
  window.HidingYPos = horizontal ? p.Top : p.Hidden;
  // Must come last: it takes the position from the fields set above and reports it through
  // OnPosUpdate.
  window.ResetHidden();
}

const TPanelPreset& PanelPreset(TPanelKind kind) { return kPanels[static_cast<size_t>(kind)]; }

void ApplyPanelPreset(TPanelMover& panel, TPanelKind kind) {
  const TPanelPreset& p = PanelPreset(kind);
  panel.Left = panel.HideLeft = 0;
  panel.Top = p.Top;
  panel.HideTop = p.HideTop;
  panel.HorzStep = 0;
  panel.VertStep = 1;
}

}  // namespace karvo
