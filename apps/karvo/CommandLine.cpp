/*
 * Reads the arguments once from left to right into a TKarvoArgs, leaving early only through the
 * refuse lambda. What to show is kept apart from the result until the loop ends, so "--help
 * --bogus" is refused rather than answered with the help.
 */
#include "CommandLine.h"

#include <string_view>

namespace karvo {

const char* const kKarvoUsage =
    "Usage: karvo [OPTION]...\n"
    "Run Karvo!, the flower boutique game.\n"
    "\n"
    "  --fullscreen      start in full screen this time (the player's option is kept)\n"
    "  --windowed        start in a window this time (the player's option is kept)\n"
    "  --save-dir DIR    keep the players and their saves in DIR\n"
    "  -h, --help        show this help and exit\n"
    "  --version         show the version and exit\n"
    "\n"
    "Saves go to $XDG_DATA_HOME/Karvo!/ (by default ~/.local/share/Karvo!/).\n"
    "See karvo(6) for more.\n";

TKarvoArgs ParseKarvoArgs(const std::vector<std::string>& args) {
  using A = TKarvoArgs::TAction;
  TKarvoArgs out;
  A shown = A::Play;
  auto refuse = [&](std::string why) {
    // Starting afresh drops a screen mode or folder parsed earlier, so a refusal carries nothing
    // but its error.
    out = TKarvoArgs{};
    out.Action = A::Refuse;
    out.Error = std::move(why);
    return out;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    if (a == "--help" || a == "-h") {
      if (shown == A::Play) shown = A::ShowHelp;
    } else if (a == "--version") {
      if (shown == A::Play) shown = A::ShowVersion;
    } else if (a == "--fullscreen") {
      out.FullScreen = true;
    } else if (a == "--windowed") {
      out.FullScreen = false;
    } else if (a == "--save-dir" || a.starts_with("--save-dir=")) {
      std::string dir;
      if (a == "--save-dir") {
        // "--save-dir --windowed" forgot the folder; "--save-dir=-x" or "./-x" name one.
        if (i + 1 >= args.size() || args[i + 1].starts_with("-"))
          return refuse("option '--save-dir' needs a folder");
        // Stepping i here keeps the loop from meeting the folder again as a stray word: with
        // "--save-dir saves", i goes from 0 to 1 and the loop ends at 2.
        dir = args[++i];
      } else {
        dir = std::string(a.substr(std::string_view("--save-dir=").size()));
      }
      // Catches "--save-dir=" as well as an empty next argument, which passes the check for a
      // leading '-'.
      if (dir.empty()) return refuse("option '--save-dir' needs a folder");
      out.SaveDir = std::filesystem::path(dir);
    } else if (a.starts_with("-")) {
      return refuse("unknown option '" + std::string(a) + "'");
    } else {
      return refuse("unexpected argument '" + std::string(a) + "'");
    }
  }
  out.Action = shown;
  return out;
}

}  // namespace karvo
