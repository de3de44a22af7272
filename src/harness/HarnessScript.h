#pragma once
// The input scripts of the headless harness: one event per line, "TICK COMMAND ARGS", run
// before that tick. Commands: move X Y, down X Y [left|right|middle], up X Y [...],
// key NAME (Escape, Return, BackSpace, F2, F3, F10), char C, click NAME [K], shot NAME,
// state NAME, dumpquads NAME, quit. "#" starts a comment. Scripts come from outside, so every token is
// checked and a bad line is rejected with its number.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/MouseButton.h"

namespace karvo {

struct THarnessScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class THarnessCommandKind { Move, Down, Up, Key, Char, Click, Shot, State, DumpQuads, Quit };

struct THarnessCommand {
  int64_t Tick = 0;
  THarnessCommandKind Kind = THarnessCommandKind::Quit;
  int X = 0, Y = 0;
  TMouseButton Button = TMouseButton::mbLeft;
  int KeyCode = 0;     // the form's key code (Key)
  char Character = 0;  // the typed character (Char; also Key for the keys that type one)
  std::string Name;    // Shot, State, DumpQuads: a plain file name without extension; Click: a picture name
  int Index = 1;       // Click: which of the widgets of that name, from 1 in drawing order
  int Line = 0;        // 1-based line of the script
  bool operator==(const THarnessCommand&) const = default;
};

inline constexpr int64_t kMaxScriptTick = 100'000'000;
inline constexpr int kMaxScriptCoordinate = 100'000;
inline constexpr int kMaxClickIndex = 1000;

// Parses a whole script. The result is ordered by tick; commands of one tick keep their
// order in the file. Throws THarnessScriptError("line N: ...") on the first bad line.
std::vector<THarnessCommand> ParseHarnessScript(std::string_view text);

// The key names a script may use and their key codes; false for any other name.
bool HarnessKeyCode(std::string_view name, int& keyCode, char& typed);

class TFormMain;

// Feeds one input command (move, down, up, key, char) to the form's handlers, as the window's
// events would, with the mouse in game pixels. Returns false for the other commands, which
// the caller handles.
bool FeedInputCommand(TFormMain& form, const THarnessCommand& command);

// A click command: the mouse moves to the centre of the K-th visible, enabled widget of that
// picture name among those the last frame drew, presses and releases there. Throws
// THarnessScriptError("line N: ...") when the frame drew no such widget.
void ClickWidget(TFormMain& form, const THarnessCommand& command);

}  // namespace karvo
