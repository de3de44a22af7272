// The game's command line, case by case: what each one asks for, or why it is refused.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"

namespace karvo {
namespace {

using A = TKarvoArgs::TAction;

// One command line with the complete result it must give. A case names only the fields that leave
// their defaults, yet the omitted ones are compared too: nullopt demands that the option stays
// unset, and an empty Error that no message comes back.
struct TArgsCase {
  std::vector<std::string> Args;
  A Action;
  std::optional<bool> FullScreen = std::nullopt;
  std::optional<std::string> SaveDir = std::nullopt;
  std::string Error = "";
};

// Order matters in several rows. The first of --version and --help decides the action, but the
// last of two window switches or two folders wins. An unknown option after --help still refuses
// the line, so parsing cannot stop at the help request. A folder that begins with a dash is
// accepted only in the "=" form; as a separate word it counts as a missing folder.
const TArgsCase kCases[] = {
    {{}, A::Play},
    {{"--help"}, A::ShowHelp},
    {{"-h"}, A::ShowHelp},
    {{"--version"}, A::ShowVersion},
    {{"--version", "--help"}, A::ShowVersion},
    {{"--windowed", "--help"}, A::ShowHelp, false},
    {{"--windowed"}, A::Play, false},
    {{"--fullscreen"}, A::Play, true},
    {{"--fullscreen", "--windowed"}, A::Play, false},
    {{"--windowed", "--fullscreen"}, A::Play, true},
    {{"--save-dir", "/tmp/k"}, A::Play, std::nullopt, "/tmp/k"},
    {{"--save-dir=/tmp/k", "--windowed"}, A::Play, false, "/tmp/k"},
    {{"--save-dir=-odd"}, A::Play, std::nullopt, "-odd"},
    {{"--save-dir", "a", "--save-dir", "b"}, A::Play, std::nullopt, "b"},
    // Refused, with nothing else of the line kept.
    {{"--bogus"}, A::Refuse, std::nullopt, std::nullopt, "unknown option '--bogus'"},
    {{"--help", "--bogus"}, A::Refuse, std::nullopt, std::nullopt, "unknown option '--bogus'"},
    {{"--windowed", "-x"}, A::Refuse, std::nullopt, std::nullopt, "unknown option '-x'"},
    {{"--Windowed"}, A::Refuse, std::nullopt, std::nullopt, "unknown option '--Windowed'"},
    {{"--fullscreen=yes"}, A::Refuse, std::nullopt, std::nullopt, "unknown option '--fullscreen=yes'"},
    {{"level1"}, A::Refuse, std::nullopt, std::nullopt, "unexpected argument 'level1'"},
    {{"--save-dir"}, A::Refuse, std::nullopt, std::nullopt, "option '--save-dir' needs a folder"},
    {{"--save-dir="}, A::Refuse, std::nullopt, std::nullopt, "option '--save-dir' needs a folder"},
    {{"--save-dir", "--windowed"}, A::Refuse, std::nullopt, std::nullopt, "option '--save-dir' needs a folder"},
};

TEST(KarvoArgs, EachCommandLineGivesItsOptionsOrItsError) {
  for (const TArgsCase& c : kCases) {
    std::string line;
    for (const std::string& a : c.Args) line += " " + a;
    SCOPED_TRACE("karvo" + line);
    const TKarvoArgs got = ParseKarvoArgs(c.Args);
    EXPECT_EQ(got.Action, c.Action);
    EXPECT_EQ(got.FullScreen, c.FullScreen);
    // Compared as optionals, so an unset folder cannot pass for an empty one.
    EXPECT_EQ(got.SaveDir ? std::optional<std::string>(got.SaveDir->string()) : std::nullopt, c.SaveDir);
    EXPECT_EQ(got.Error, c.Error);
  }
}

}  // namespace
}  // namespace karvo
