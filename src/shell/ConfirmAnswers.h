#pragma once
// What the main form does with the answers of its one confirmation window, as a table: for
// every kind, what happens at the click of either button (what must happen at once) and what
// happens once the window has gone (where the game goes next). The darkener has been told to
// lighten before any of it. The form runs the table; it holds no per-kind code of its own.
#include <cstdint>
#include <span>

namespace karvo {

class TFormMain;

enum class TConfirmAction : uint8_t {
  None,
  CloseForm,           // the main form closes (the loaded profile is saved on close)
  ApplyScreenMode,     // the screen takes the full-screen option (the mode is stored)
  KeepScreenMode,      // the full-screen option takes the screen's mode back
  DeletePlayer,        // the selected profile's save file and name go
  RestartLevel,        // over the floor: the level once more from its start
  LevelToMenu,         // over the floor: a transition to the menu
  QuitLevelToMenu,     // over the floor, the in-game menu put away: a transition to the menu
  BackToLevel,         // over the floor, the in-game menu put away; unpaused unless it was before
  BackToClosingScene,  // back where the close was asked; unpaused unless it was before
  MenuAndClose,        // the menu, then the main form closes
  BackToMenu,          // the menu
  ReturnFromOptions,   // where the options window returns to; from the level, unpaused as before
  ToPlayerSelect,      // the profile window, the darkener at full dark
  ReopenNameEntry,     // the name entry once more, the darkener at full dark
};

struct TConfirmAnswerRow {
  int Kind = 0;
  TConfirmAction PositiveAtClick = TConfirmAction::None;
  TConfirmAction NegativeAtClick = TConfirmAction::None;
  TConfirmAction PositiveWhenGone = TConfirmAction::None;
  TConfirmAction NegativeWhenGone = TConfirmAction::None;
};

// Every kind the game opens the window with, in kind order.
std::span<const TConfirmAnswerRow> ConfirmAnswerTable();
// The row of a kind; a row of nothing but None for a kind the game does not have.
const TConfirmAnswerRow& ConfirmAnswersOf(int kind);

class TConfirmAnswers {
 public:
  // Wires the confirmation window's answer events to the table. Once, after every scene object
  // the actions reach has been made.
  static void Wire(TFormMain& form);
  // One action of the table, for the window's current kind.
  static void Run(TFormMain& form, TConfirmAction action, int kind);
};

}  // namespace karvo
