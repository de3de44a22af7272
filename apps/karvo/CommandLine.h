#pragma once
// The game's command line: what `karvo` was asked to do, worked out before anything starts, so
// a bad option ends the program before SDL or a window exists. Parsing is a pure function of the
// arguments; main acts on its result.
//
// Rules:
// - Every argument is an option; an unknown option, a stray word or a missing value refuses the
//   whole command line (main prints the usage to standard error and exits 2).
// - The first --help (-h) or --version decides what is shown, but only once everything parsed.
// - --fullscreen and --windowed: the last one given counts (so an alias can be overridden).
// - --save-dir takes its folder as the next argument or after '='; it may not be empty, and a
//   next argument starting with '-' is taken for a forgotten folder, not as one.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace karvo {

struct TKarvoArgs {
  enum class TAction { Play, ShowHelp, ShowVersion, Refuse };
  TAction Action = TAction::Play;
  // This run's screen mode; the profile's stored option is left as it is. nullopt: the profile's.
  std::optional<bool> FullScreen;
  // The save folder instead of the desktop's data folder + Karvo!.
  std::optional<std::filesystem::path> SaveDir;
  // With Refuse: what was wrong, as one line for the user.
  std::string Error;
};

// The arguments after the program's name.
TKarvoArgs ParseKarvoArgs(const std::vector<std::string>& args);

extern const char* const kKarvoUsage;

}  // namespace karvo
