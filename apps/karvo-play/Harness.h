#pragma once
// karvo-play: the game driven by a script instead of a person, headless by default.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace karvo {

struct THarnessOptions {
  std::optional<std::filesystem::path> GameDir;
  std::optional<std::filesystem::path> SaveDir;  // default: a fresh temporary folder
  uint64_t Seed = 1;
  std::optional<std::filesystem::path> Script;
  int64_t Ticks = 100'000;
  // Without --ticks a run that plays a level ends once its result has been shown.
  bool TicksGiven = false;
  // --bot: a sensible player takes the mouse (after the script's events of a tick).
  bool Bot = false;
  // --cheats: the hidden cheat keys work (F2 on the floor ends the day, won with the expert goal).
  bool Cheats = false;
  // --skip-shop: every level start passes the upgrade shop by, as if its Finished button had been
  // pressed at once, so a script about the floor runs on the same ticks whatever level it starts.
  // Without it a level other than city 1 level 1 meets the shop, as a player does.
  bool SkipShop = false;
  std::filesystem::path Out = ".";
  bool Window = false;
  bool Realtime = false;
  bool RenderAll = false;
  // --level C:L: straight into city C, level L (0: the front end as usual).
  int City = 0, Level = 0;
  // --days N (with --level): N days in a row. With --bot, a won day goes on through the city
  // map: OK on the result, the selected (next playable) dot, Start. Otherwise, and after a lost
  // day (the harness answers No to the replay question), the next level starts directly,
  // wrapping to the next city after level 10 and back to city 1 after city 6.
  int Days = 1;
  bool DaysGiven = false;
  // --campaign (with --bot): the whole game from the start screen, as a player plays it: the
  // name entry, the menu, the story, the maps, the shop before every day, every city's ten
  // levels in order, a lost day played again, each won city's victory, until the final ending
  // (or --days N finished days). Every finished day appends a line to OUT/days.jsonl. A save
  // folder that already holds a profile goes on with that profile's campaign.
  bool Campaign = false;
  // --pace human|fast: the bot's pace (fast, the default, is the quick one).
  bool HumanPace = false;
  // --idle-days N (with --campaign; for tests): the bot leaves the floor alone on its first N
  // days, which are lost.
  int IdleDays = 0;
  // --tables D,M,S: every day's floor has the drink dispenser, the magazine table and the
  // souvenir table at these upgrade levels (0: not there), over what the shop gives.
  bool TablesGiven = false;
  int TableLevels[3] = {0, 0, 0};
  // --staff V,F,A,O: every day's floor has the vase, flower and accessories assistants and the
  // office boy at these upgrade levels (0: not hired), over what the shop gives.
  bool StaffGiven = false;
  int StaffLevels[4] = {0, 0, 0, 0};
  // --boosts S,R,B,C: the fragrance spray, jazz radio, bouquet rain and butterfly cage at these
  // levels (0: not there, 1 or 2). --field F,G: the flower field (0 or 1) and its gardener
  // (0 none, 1 hired, 2 trained).
  bool BoostsGiven = false;
  int BoostLevels[4] = {0, 0, 0, 0};
  bool FieldGiven = false;
  int FieldLevels[2] = {0, 0};
};

// The level played the day after (city, level) in a multi-day run.
void NextLevelOf(int& city, int& level);

// Parses the command line; throws std::invalid_argument with a message for the user.
THarnessOptions ParseHarnessArgs(const std::vector<std::string>& args);
extern const char* const kHarnessUsage;

// Runs the game; returns the process exit code.
int RunHarness(const THarnessOptions& options);

}  // namespace karvo
