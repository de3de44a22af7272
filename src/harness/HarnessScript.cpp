/*
 * Turns a text script of timed commands into a list ordered by tick, and plays the input commands
 * on the main form. ParseHarnessScript checks each line in full and throws THarnessScriptError
 * with the line number at the first mistake, so a script with an error yields no commands at all.
 * FeedInputCommand then passes mouse and key commands to the form's own event handlers.
 * ClickWidget is separate because a click names a picture, whose place is looked up among the
 * form's widgets only when the click is played.
 */
#include "harness/HarnessScript.h"

#include "shell/FormMain.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "shell/KeyCodes.h"
#include "ui/DrawnWidgets.h"

namespace karvo {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Splits at runs of blanks; a blank line gives an empty list. The tokens are views into the line,
// so the script text must outlive them.
std::vector<std::string_view> Tokens(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i >= line.size()) break;
    size_t j = i;
    while (j < line.size() && !IsBlank(line[j])) ++j;
    out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

[[noreturn]] void Fail(int line, const std::string& why) {
  throw THarnessScriptError("line " + std::to_string(line) + ": " + why);
}

// The whole token has to be consumed: "12x" stops at the x and is refused, as is "+5", since
// from_chars takes no plus sign. Both limits are inclusive.
int64_t Integer(std::string_view token, int64_t lo, int64_t hi, int line, const char* what) {
  int64_t v = 0;
  const char* end = token.data() + token.size();
  const auto [ptr, ec] = std::from_chars(token.data(), end, v);
  if (ec != std::errc() || ptr != end)
    Fail(line, std::string(what) + " must be a whole number, not \"" + std::string(token) + "\"");
  if (v < lo || v > hi)
    Fail(line, std::string(what) + " " + std::string(token) + " is out of range " + std::to_string(lo) +
                   ".." + std::to_string(hi));
  return v;
}

// With no slash, backslash or colon allowed, and "." and ".." refused, a name stays a single path
// component.
bool SafeFileName(std::string_view name) {
  if (name.empty() || name.size() > 100 || name == "." || name == "..") return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
  });
}

bool PictureName(std::string_view name) {
  if (name.empty() || name.size() > TDrawnWidget::kNameCapacity) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// Needs at least two tokens, tick and command, or the unsigned subtraction would wrap; the parser
// checks this before calling. The message names only lo and hi, which fits ranges at most one
// wide.
void ExpectArgs(const std::vector<std::string_view>& t, size_t lo, size_t hi, int line) {
  const size_t args = t.size() - 2;
  if (args < lo || args > hi) {
    std::string want = lo == hi ? std::to_string(lo) : std::to_string(lo) + " or " + std::to_string(hi);
    Fail(line, "\"" + std::string(t[1]) + "\" takes " + want + " argument" + (hi == 1 ? "" : "s") + ", got " +
                   std::to_string(args));
  }
}

}  // namespace

// On an unknown name it returns false and leaves both outputs untouched. A typed value of 0 marks
// a key that produces no character.
bool HarnessKeyCode(std::string_view name, int& keyCode, char& typed) {
  struct TKeyName {
    std::string_view Name;
    int Code;
    char Typed;
  };
  static constexpr std::array<TKeyName, 6> kKeys = {{
      {"Escape", vkEscape, kCharEscape},
      {"Return", vkReturn, kCharReturn},
      {"BackSpace", vkBack, kCharBackSpace},
      {"F2", vkF2, 0},
      {"F3", vkF3, 0},
      {"F10", vkF10, 0},
  }};
  for (const auto& k : kKeys) {
    if (k.Name == name) {
      keyCode = k.Code;
      typed = k.Typed;
      return true;
    }
  }
  return false;
}

std::vector<THarnessCommand> ParseHarnessScript(std::string_view text) {
  std::vector<THarnessCommand> out;
  int lineNo = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t eol = text.find('\n', pos);
    if (eol == std::string_view::npos) eol = text.size();
    std::string_view line = text.substr(pos, eol - pos);
    pos = eol + 1;
    ++lineNo;
    // The comment is cut off before the line is split, so "#" can't be an argument: "3 char #" is
    // left with two tokens and fails the argument count.
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    if (line.find('\0') != std::string_view::npos) Fail(lineNo, "contains a NUL byte");
    const auto t = Tokens(line);
    if (t.empty()) {
      if (eol == text.size()) break;
      continue;
    }
    if (t.size() < 2) Fail(lineNo, "expected \"TICK COMMAND ARGS\", got \"" + std::string(t[0]) + "\" alone");

    THarnessCommand c;
    c.Line = lineNo;
    c.Tick = Integer(t[0], 0, kMaxScriptTick, lineNo, "the tick");
    const std::string_view cmd = t[1];
    if (cmd == "move" || cmd == "down" || cmd == "up") {
      c.Kind = cmd == "move"   ? THarnessCommandKind::Move
               : cmd == "down" ? THarnessCommandKind::Down
                               : THarnessCommandKind::Up;
      // The button is optional for down and up; when it is left out, c.Button keeps its default. A
      // move takes none.
      ExpectArgs(t, 2, c.Kind == THarnessCommandKind::Move ? 2 : 3, lineNo);
      c.X = static_cast<int>(Integer(t[2], -kMaxScriptCoordinate, kMaxScriptCoordinate, lineNo, "x"));
      c.Y = static_cast<int>(Integer(t[3], -kMaxScriptCoordinate, kMaxScriptCoordinate, lineNo, "y"));
      if (t.size() == 5) {
        if (t[4] == "left")
          c.Button = TMouseButton::mbLeft;
        else if (t[4] == "right")
          c.Button = TMouseButton::mbRight;
        else if (t[4] == "middle")
          c.Button = TMouseButton::mbMiddle;
        else
          Fail(lineNo, "unknown mouse button \"" + std::string(t[4]) + "\" (left, right or middle)");
      }
    } else if (cmd == "key") {
      c.Kind = THarnessCommandKind::Key;
      ExpectArgs(t, 1, 1, lineNo);
      if (!HarnessKeyCode(t[2], c.KeyCode, c.Character))
        Fail(lineNo, "unknown key \"" + std::string(t[2]) + "\" (Escape, Return, BackSpace, F2, F3 or F10)");
    } else if (cmd == "char") {
      c.Kind = THarnessCommandKind::Char;
      ExpectArgs(t, 1, 1, lineNo);
      // A blank can't survive the splitting as a token, so the space character has to be spelled
      // as a word.
      if (t[2] == "space") {
        c.Character = ' ';
      } else if (t[2].size() == 1 && t[2][0] > 32 && t[2][0] < 127) {
        c.Character = t[2][0];
      } else {
        Fail(lineNo,
             "\"char\" takes one printable character (or \"space\"), got \"" + std::string(t[2]) + "\"");
      }
    } else if (cmd == "click") {
      c.Kind = THarnessCommandKind::Click;
      ExpectArgs(t, 1, 2, lineNo);
      if (!PictureName(t[2]))
        Fail(lineNo, "\"" + std::string(t[2]) + "\" is not a picture name (letters, digits and _ only)");
      c.Name = std::string(t[2]);
      // Widget numbers count from 1; without one, c.Index keeps its default.
      if (t.size() == 4)
        c.Index = static_cast<int>(Integer(t[3], 1, kMaxClickIndex, lineNo, "the widget number"));
    } else if (cmd == "shot" || cmd == "state" || cmd == "dumpquads") {
      c.Kind = cmd == "shot"    ? THarnessCommandKind::Shot
               : cmd == "state" ? THarnessCommandKind::State
                                : THarnessCommandKind::DumpQuads;
      ExpectArgs(t, 1, 1, lineNo);
      if (!SafeFileName(t[2]))
        Fail(lineNo, "\"" + std::string(t[2]) + "\" is not a plain file name (letters, digits, _ - . only)");
      c.Name = std::string(t[2]);
    } else if (cmd == "quit") {
      c.Kind = THarnessCommandKind::Quit;
      ExpectArgs(t, 0, 0, lineNo);
    } else {
      Fail(lineNo, "unknown command \"" + std::string(cmd) + "\"");
    }
    out.push_back(std::move(c));
    if (eol == text.size()) break;
  }
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.Tick < b.Tick; });
  return out;
}

// Returns false, having done nothing, for kinds that aren't plain input, click included, so the
// caller can tell that it must handle them itself. Script x values don't include the screen's
// horizontal offset, which is added here; y is passed on unchanged.
bool FeedInputCommand(TFormMain& form, const THarnessCommand& c) {
  const int sx = c.X + form.Screen().OffsetX;
  switch (c.Kind) {
    case THarnessCommandKind::Move:
      form.FormMouseMove(sx, c.Y);
      return true;
    case THarnessCommandKind::Down:
      form.FormMouseDown(c.Button, sx, c.Y);
      return true;
    case THarnessCommandKind::Up:
      form.FormMouseUp(c.Button, sx, c.Y);
      return true;
    case THarnessCommandKind::Key:
      form.FormKeyDown(c.KeyCode);
      // Key down comes first, then the character, if the key has one; F2, F3 and F10 carry 0 and
      // send no key press.
      if (c.Character) form.FormKeyPress(c.Character);
      return true;
    case THarnessCommandKind::Char:
      form.FormKeyPress(c.Character);
      return true;
    default:
      return false;
  }
}

}  // namespace karvo

namespace karvo {

// Throws with the script's line number when no clickable widget matches at this moment. The centre
// is worked out before the first event, so the widget pointer isn't read again once the form's
// handlers have run. The move precedes the press so that the form sees the pointer arrive on the
// widget first.
void ClickWidget(TFormMain& form, const THarnessCommand& c) {
  const TDrawnWidget* w = form.Widgets().FindClickable(c.Name, c.Index);
  if (w == nullptr)
    Fail(c.Line, "no visible, enabled widget \"" + c.Name + "\"" +
                     (c.Index > 1 ? " number " + std::to_string(c.Index) : std::string()) + " on the screen");
  const int x = w->CentreX() + form.Screen().OffsetX, y = w->CentreY();
  form.FormMouseMove(x, y);
  form.FormMouseDown(TMouseButton::mbLeft, x, y);
  form.FormMouseUp(TMouseButton::mbLeft, x, y);
}

}  // namespace karvo
