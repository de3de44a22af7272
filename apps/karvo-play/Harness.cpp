/*
 * Runs the game from command-line options: ParseHarnessArgs turns the arguments into
 * THarnessOptions, and RunHarness builds the window, clock, audio and form and then loops one game
 * tick at a time. Each pass feeds the script's commands, lets the bot act, settles what a finished
 * day leads to, runs one frame and then writes the captures asked for. The clock and the random
 * generator both start from the seed, so the order of steps within a tick is part of what makes a
 * run repeatable. A one-line JSON summary goes to standard output at the end, while messages go to
 * standard error.
 */
#include "Harness.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "Bot.h"
#include "CampaignRun.h"
#include "common/Log.h"
#include "common/Random.h"
#include "common/records/LevelRec.h"
#include "floor/MainGameScene.h"
#include "harness/HarnessScript.h"
#include "harness/HarnessState.h"
#include "platform/GameLoop.h"
#include "platform/GameStartup.h"
#include "platform/GameWindow.h"
#include "platform/PosixSaveFs.h"
#include "platform/SdlClock.h"
#include "platform/SdlMixerAudioDevice.h"
#include "render/Picture.h"
#include "shell/AccessoriesMiniGameScene.h"
#include "shell/CityMapScene.h"
#include "shell/FlowerMiniGameScene.h"
#include "shell/FormMain.h"
#include "shell/LevelEndScenes.h"
#include "shell/ProfileScenes.h"
#include "shell/UpgradeShopScene.h"
#include "shell/VaseMiniGameScene.h"

namespace karvo {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// The same option names are spelled again in ParseHarnessArgs and nothing ties the two together,
// so a new option has to be added in both places.
const char* const kHarnessUsage =
    "usage: karvo-play [--game-dir DIR] [--save-dir DIR] [--seed N] [--level CITY:LEVEL] [--days N]\n"
    "                  [--script FILE] [--bot] [--cheats] [--skip-shop] [--ticks N] [--tables D,M,S]\n"
    "                  [--staff V,F,A,O] [--boosts S,R,B,C] [--field F,G]\n"
    "                  [--campaign] [--pace human|fast] [--idle-days N]\n"
    "                  [--out DIR] [--render shots|all] [--window] [--realtime]\n";

namespace {

// Accepts a value only if the whole of it is a number in lo..hi. std::from_chars skips no blanks
// and takes no plus sign, so " 5" and "+5" fail, and an empty value fails too. For "12x" it reads
// 12 but stops before the x, which the ptr test catches; a number too big for 64 bits comes back
// as an error in ec.
int64_t ParseCount(const std::string& flag, const std::string& value, int64_t lo, int64_t hi) {
  int64_t v = 0;
  const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
  if (ec != std::errc() || ptr != value.data() + value.size() || v < lo || v > hi)
    throw std::invalid_argument(flag + " wants a whole number " + std::to_string(lo) + ".." +
                                std::to_string(hi) + ", not \"" + value + "\"");
  return v;
}

// The harness's clock. The game's "random from the clock" reads the tick count, which here
// follows the seed and the tick, so a seed plus a script replays exactly; the counter that
// paces frames is the real one only with --realtime.
class THarnessClock final : public IClock {
 public:
  // Form_ is a reference to the caller's pointer, not a copy of it. The form needs a clock to be
  // built and the clock needs the form's tick, so the clock is made first and sees the form as
  // soon as the caller sets the pointer.
  THarnessClock(uint64_t seed, const TFormMain* const& form, bool realtime)
      : Seed_(seed), Form_(form), Realtime_(realtime) {}
  // Without --realtime each form tick moves the counter by exactly one frame's share of
  // Frequency(), so the game sees a steady frame rate however fast the loop really runs. Counter
  // and Frequency must both switch on Realtime_, or elapsed times would mix two units.
  int64_t Counter() override {
    if (Realtime_) return Real_.Counter();
    return Ticks() * (Frequency() / TFormMain::kTargetFPS);
  }
  int64_t Frequency() override { return Realtime_ ? Real_.Frequency() : 1'000'000; }
  // Stays a function of seed and tick even with --realtime. The unsigned 64-bit products wrap
  // around by design, and the shift folds high bits into the low 32 that are returned. The result
  // is a scrambled number and not a time: later ticks may give smaller values, so differences
  // between two calls mean nothing.
  uint32_t TickCountMs() override {
    uint64_t x = Seed_ * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(Ticks()) * 0xBF58476D1CE4E5B9ull;
    x ^= x >> 31;
    return static_cast<uint32_t>(x);
  }

 private:
  // Zero until the caller's pointer is set, which covers calls made while the form is still being
  // constructed.
  int64_t Ticks() const { return Form_ ? Form_->TickCount() : 0; }
  uint64_t Seed_;
  const TFormMain* const& Form_;
  bool Realtime_;
  TSdlClock Real_;
};

// Replaces an existing file. The stream is tested after opening and again after writing, since
// ofstream reports failure through its state and does not throw by default.
void WriteFile(const fs::path& file, const void* data, size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + file.string());
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Binary mode keeps the bytes as they are. With the error code overload is_directory does not
// throw, so a missing file falls through to the open and gets the "cannot read" message.
std::string ReadText(const fs::path& file) {
  // A folder opens like a file here and reads as nothing at all.
  std::error_code ec;
  if (fs::is_directory(file, ec)) throw std::runtime_error("the script " + file.string() + " is a folder");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the script " + file.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Owns a save folder for one run. Path_ is set only once the folder exists, so the destructor does
// nothing when Make was not called or failed.
class TTempFolder {
 public:
  fs::path Make() {
    std::string pattern = (fs::temp_directory_path() / "karvo-play-XXXXXX").string();
    // mkdtemp overwrites the six X's in place with a unique ending, which is why the pattern is a
    // writable string and is what becomes the path afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary save folder");
    Path_ = pattern;
    return Path_;
  }
  ~TTempFolder() {
    if (Path_.empty()) return;
    std::error_code ec;
    // The error code overload matters here: a throw from a destructor would end the process, so a
    // folder that cannot be removed is left behind silently.
    fs::remove_all(Path_, ec);
  }

 private:
  fs::path Path_;
};

// The day is decided and its result window (or the replay question) has taken over the floor.
bool LevelResultShown(const TFormMain& form) {
  // An outcome alone is not enough: the day can be decided while the floor is still the scene, or
  // while the change to the result window is still running.
  if (!form.Floor() || form.Floor()->Day.Outcome() == loNone) return false;
  const TGameSceneValue scene = form.Scene();
  return scene != gsMainGame && !form.Transition().Running();
}

// The result has been answered and the game has moved on from the level (to the city map, or
// to the menu from the replay question).
bool LevelLeft(const TFormMain& form) {
  if (!form.Floor() || form.Floor()->Day.Outcome() == loNone || form.Transition().Running()) return false;
  const TGameSceneValue scene = form.Scene();
  return scene == gsCityMap || scene == gsCutScene || scene == gsMenu;
}

// After a won day the bot plays on through the city map when the map offers the level after
// the day's (its selected dot, Start enabled); a replay, the next city or a won city's map the
// harness starts directly.
bool BotPlaysOnFromTheMap(const TFormMain& form, bool bot, int city, int level) {
  // city and level are copies, so NextLevelOf changes nothing for the caller. After 2:4 it gives
  // 2:5, and the map must show city 2 with dot 5 selected. After 2:10 it gives 3:1, so a map still
  // showing city 2 does not match and the function answers false.
  const TCityMapScene* map = form.CityMapScene();
  if (!bot || form.Scene() != gsCityMap || map == nullptr || !map->StartButton.Enabled) return false;
  NextLevelOf(city, level);
  return map->City() == city && map->Dots.SelDotIdx() == level;
}

// Resident and peak resident memory of this process in kB, from /proc/self/status.
struct TMemoryUse {
  int64_t RssKb = 0, PeakKb = 0;
};

// Reads by line prefix: strtoll skips the blanks after the colon and stops at the unit. A field
// that is not found keeps its 0, and so do both where /proc does not exist.
TMemoryUse ReadMemoryUse() {
  TMemoryUse m;
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    auto field = [&line](const char* name, int64_t& to) {
      const size_t n = std::strlen(name);
      if (line.compare(0, n, name) == 0) to = std::strtoll(line.c_str() + n, nullptr, 10);
    };
    field("VmRSS:", m.RssKb);
    field("VmHWM:", m.PeakKb);
  }
  return m;
}

}  // namespace

// Changes both arguments in place. With ten levels and six cities 3:9 becomes 3:10, 3:10 becomes
// 4:1 and 6:10 wraps to 1:1.
void NextLevelOf(int& city, int& level) {
  if (++level <= kLevelsPerCity) return;
  level = 1;
  if (++city > kCityCount) city = 1;
}

// Goes through the arguments once, left to right, so a repeated option takes its last value. Rules
// that involve two options are checked after the loop, which lets them come in either order.
THarnessOptions ParseHarnessArgs(const std::vector<std::string>& args) {
  THarnessOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves i onto it, so the loop's own step then passes it by. The
    // reference a was bound before that and still names the option in messages. Anything counts as
    // a value, even text beginning with dashes.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
      return args[++i];
    };
    if (a == "--game-dir")
      o.GameDir = fs::path(value());
    else if (a == "--save-dir")
      o.SaveDir = fs::path(value());
    else if (a == "--seed")
      o.Seed = static_cast<uint64_t>(ParseCount(a, value(), 0, INT64_MAX));
    else if (a == "--level") {
      const std::string& v = value();
      const size_t colon = v.find(':');
      if (colon == std::string::npos)
        throw std::invalid_argument("--level wants CITY:LEVEL, not \"" + v + "\"");
      // Both numbers start at 1, which leaves City 0 free to mean that no --level was given. For
      // "3:7" the pieces are "3" and "7"; a second colon stays in the level part and ParseCount
      // refuses it.
      o.City = static_cast<int>(ParseCount("--level's city", v.substr(0, colon), 1, 6));
      o.Level = static_cast<int>(ParseCount("--level's level", v.substr(colon + 1), 1, 10));
    } else if (a == "--days") {
      o.Days = static_cast<int>(ParseCount(a, value(), 1, 10'000));
      o.DaysGiven = true;
    } else if (a == "--campaign")
      o.Campaign = true;
    else if (a == "--pace") {
      const std::string& v = value();
      if (v != "human" && v != "fast")
        throw std::invalid_argument("--pace is human or fast, not \"" + v + "\"");
      o.HumanPace = v == "human";
    } else if (a == "--idle-days")
      o.IdleDays = static_cast<int>(ParseCount(a, value(), 0, 10'000));
    else if (a == "--script")
      o.Script = fs::path(value());
    else if (a == "--ticks") {
      o.Ticks = ParseCount(a, value(), 0, kMaxScriptTick);
      o.TicksGiven = true;
    } else if (a == "--bot")
      o.Bot = true;
    else if (a == "--cheats")
      o.Cheats = true;
    else if (a == "--tables") {
      const std::string& v = value();
      // The second search runs only if the first comma was found, so one test on c2 covers both
      // being missing. For "1,2,3" c1 is 1 and c2 is 3, and the pieces are "1", "2" and "3". A
      // fourth number stays in the last piece, where ParseCount refuses the comma.
      const size_t c1 = v.find(','), c2 = c1 == std::string::npos ? c1 : v.find(',', c1 + 1);
      if (c2 == std::string::npos)
        throw std::invalid_argument("--tables wants DRINK,MAGAZINE,SOUVENIR levels, not \"" + v + "\"");
      o.TableLevels[0] = static_cast<int>(ParseCount("--tables' drink dispenser", v.substr(0, c1), 0, 3));
      o.TableLevels[1] =
          static_cast<int>(ParseCount("--tables' magazine table", v.substr(c1 + 1, c2 - c1 - 1), 0, 3));
      o.TableLevels[2] = static_cast<int>(ParseCount("--tables' souvenir table", v.substr(c2 + 1), 0, 3));
      o.TablesGiven = true;
    } else if (a == "--staff") {
      const std::string& v = value();
      static constexpr const char* kWho[4] = {"vase assistant", "flower assistant", "accessories assistant",
                                              "office boy"};
      size_t from = 0;
      for (int k = 0; k < 4; ++k) {
        // The first three levels end at a comma and the last at the end of the text. For "1,0,2,3"
        // the pieces start at 0, 2, 4 and 6. The extra search at k == 3 turns a fifth value away
        // with the message about the whole option.
        const size_t comma = k < 3 ? v.find(',', from) : v.size();
        if (comma == std::string::npos || (k == 3 && v.find(',', from) != std::string::npos))
          throw std::invalid_argument("--staff wants VASE,FLOWER,ACCESSORIES,OFFICEBOY levels, not \"" + v +
                                      "\"");
        o.StaffLevels[k] = static_cast<int>(
            ParseCount(std::string("--staff' ") + kWho[k], v.substr(from, comma - from), 0, 3));
        from = comma + 1;
      }
      o.StaffGiven = true;
    } else if (a == "--skip-shop") {
      o.SkipShop = true;
    } else if (a == "--boosts" || a == "--field") {
      const bool boosts = a == "--boosts";
      const std::string& v = value();
      const size_t want = boosts ? 4 : 2;
      // Starts with one empty piece and adds another at each comma, so the number of pieces is the
      // number of commas plus one. An empty piece, as in "1,,2,0", passes the count but is refused
      // by ParseCount.
      std::vector<std::string> parts(1);
      for (char ch : v)
        if (ch == ',')
          parts.emplace_back();
        else
          parts.back().push_back(ch);
      if (parts.size() != want)
        throw std::invalid_argument(boosts ? "--boosts wants SPRAY,RADIO,RAIN,CAGE levels, not \"" + v + "\""
                                           : "--field wants FIELD,GARDENER levels, not \"" + v + "\"");
      for (size_t p = 0; p < want; ++p) {
        // Each boost goes up to 2; for --field the first number is 0 or 1 and the second, the
        // gardener, 0 to 2.
        const int hi = boosts ? 2 : (p == 0 ? 1 : 2);
        const int n = static_cast<int>(ParseCount(a, parts[p], 0, hi));
        (boosts ? o.BoostLevels : o.FieldLevels)[p] = n;
      }
      (boosts ? o.BoostsGiven : o.FieldGiven) = true;
    } else if (a == "--out")
      o.Out = fs::path(value());
    else if (a == "--render") {
      const std::string& v = value();
      if (v != "shots" && v != "all")
        throw std::invalid_argument("--render is shots or all, not \"" + v + "\"");
      o.RenderAll = v == "all";
    } else if (a == "--window")
      o.Window = true;
    else if (a == "--realtime")
      o.Realtime = true;
    else
      throw std::invalid_argument("unknown option \"" + a + "\"");
  }
  // These checks also protect RunHarness, which uses the bot without testing for it wherever a
  // campaign is running.
  if (o.Campaign && !o.Bot) throw std::invalid_argument("--campaign needs --bot");
  if (o.Campaign && o.City != 0)
    throw std::invalid_argument("--campaign starts at the start screen; it takes no --level");
  if (o.HumanPace && !o.Bot) throw std::invalid_argument("--pace needs --bot");
  if (o.IdleDays > 0 && !o.Campaign) throw std::invalid_argument("--idle-days needs --campaign");
  // The bot plays on from a first day reached through the front end; otherwise --level gives it.
  if (o.Days > 1 && o.City == 0 && !o.Bot)
    throw std::invalid_argument("--days needs --level (or --bot) for its first day");
  return o;
}

// Returns 2 when the script cannot be read, parsed or clicked through or the campaign's day log
// cannot be opened, the startup's own code if it ends the run, 1 for a stalled campaign, and
// otherwise the form's exit code. Failures to write or read back a capture leave as exceptions.
int RunHarness(const THarnessOptions& o) {
  // Headless unless asked otherwise; a driver the caller chose is left alone.
  if (!o.Window) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // The last argument 0 keeps a value already in the environment. SDL reads these variables when
  // its drivers start, so they must be set before the window and the audio device are created.
  setenv("SDL_AUDIODRIVER", "dummy", 0);

  std::vector<THarnessCommand> script;
  if (o.Script) {
    try {
      // The script is parsed before anything of the game starts, so a mistake in it costs no
      // startup and leaves no save folder behind.
      script = ParseHarnessScript(ReadText(*o.Script));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "karvo-play: %s: %s\n", o.Script->string().c_str(), e.what());
      return 2;
    }
  }
  std::error_code ec;
  // An output folder that already exists is no error, and the code is not looked at: if the folder
  // cannot be made, the first write into it reports that.
  fs::create_directories(o.Out, ec);

  // Declared before the startup, the save file system and the form, so it is destroyed after them
  // and the folder outlives whatever still uses it.
  TTempFolder temp;
  if (o.Campaign && o.SaveDir) {
    // A new campaign's folder may not exist yet; one holding a profile goes on with it.
    fs::create_directories(*o.SaveDir, ec);
  }
  TStartupOptions startupOptions;
  startupOptions.GameDir = o.GameDir;
  // Make is called only without --save-dir, so a folder the caller named is never the one deleted
  // at the end.
  startupOptions.SaveDir = o.SaveDir ? *o.SaveDir : temp.Make();
  startupOptions.Headless = !o.Window;
  TGameStartup startup;
  // A code here means startup has ended the run; an empty result means carry on.
  if (auto code = startup.Run(startupOptions)) return *code;

  TGameWindowOptions windowOptions;
  windowOptions.Fixed = true;
  windowOptions.Hidden = !o.Window;
  TSdlGameWindow window(windowOptions);
  GlGraphicsDevice& device = window.Device();
  device.PresentDirect = false;  // any frame may be read back for a screenshot after it ends
  SdlMixerAudioDevice audio;

  const TFormMain* formRef = nullptr;
  THarnessClock clock(o.Seed, formRef, o.Realtime);
  // Seeded before the form exists, so that random numbers drawn while it is built or shown repeat
  // as well.
  RandomSeed(o.Seed);

  // The form gets plain pointers to locals of this function. They are all declared before it and
  // are therefore destroyed after it; keep that order when adding a dependency.
  TFormDeps deps;
  deps.Window = &window;
  deps.MessageBox = &startup.MessageBox;
  deps.Clock = &clock;
  deps.Graphics = &device;
  deps.Audio = &audio;
  TStderrLogSink logSink;
  deps.Log = &logSink;
  deps.Folders = startup.Folders;
  TPosixSaveFs saveFs(startup.Folders.Save);
  deps.SaveFs = &saveFs;
  TFormMain form(deps);
  // From here on the clock follows the form's tick count; until now it stood at tick 0.
  formRef = &form;
  form.Images().RecordMissedNames = true;  // the state file names what could not be drawn

  const bool rasterizeAll = o.RenderAll || o.Window;
  device.SetRasterize(rasterizeAll);
  form.FormCreate();
  form.FormShow();
  if (o.TablesGiven && form.Floor()) {
    // The tables asked for, over whatever the shop puts on the floor.
    TMainGameScene& floor = *form.Floor();
    // The old hook is copied before the member is overwritten, and the new one calls that copy
    // first, so the levels asked for win over the shop's. The staff and boost blocks below wrap
    // the result in the same way, each setting only its own fields.
    auto shop = floor.OnFloorUpgrades;
    floor.OnFloorUpgrades = [shop, levels = o.TableLevels](int city, int level, TFloorUpgrades& u) {
      if (shop) shop(city, level, u);
      u.DrinkDispenser = static_cast<uint8_t>(levels[0]);
      u.MagazineTable = static_cast<uint8_t>(levels[1]);
      u.SouvenirTable = static_cast<uint8_t>(levels[2]);
    };
  }
  if (o.SkipShop && form.UpgradeShopScene()) form.UpgradeShopScene()->SkipShop = true;
  if (o.StaffGiven && form.Floor()) {
    // The staff asked for, over whatever the shop hires.
    TMainGameScene& floor = *form.Floor();
    auto shop = floor.OnFloorUpgrades;
    floor.OnFloorUpgrades = [shop, levels = o.StaffLevels](int city, int level, TFloorUpgrades& u) {
      if (shop) shop(city, level, u);
      u.VaseAssistant = static_cast<uint8_t>(levels[0]);
      u.FlowerAssistant = static_cast<uint8_t>(levels[1]);
      u.AccessoriesAssistant = static_cast<uint8_t>(levels[2]);
      u.OfficeBoy = static_cast<uint8_t>(levels[3]);
    };
  }
  if ((o.BoostsGiven || o.FieldGiven) && form.Floor()) {
    // The boosts and the field asked for, over whatever the shop puts on the floor.
    TMainGameScene& floor = *form.Floor();
    auto shop = floor.OnFloorUpgrades;
    floor.OnFloorUpgrades = [shop, o](int city, int level, TFloorUpgrades& u) {
      if (shop) shop(city, level, u);
      // An option that was not given leaves the shop's values alone, so --boosts by itself does
      // not clear the field.
      if (o.BoostsGiven)
        for (size_t k = 0; k < 4; ++k) u.Boosts[k] = static_cast<uint8_t>(o.BoostLevels[k]);
      if (o.FieldGiven) {
        u.FlowerField = static_cast<uint8_t>(o.FieldLevels[0]);
        // A gardener needs a field: "--field 0,2" gives neither, whatever second number was typed.
        u.Gardener = static_cast<uint8_t>(o.FieldLevels[0] > 0 ? o.FieldLevels[1] : 0);
      }
    };
  }
  // Comes after the hooks are installed, so they are already in place when the first level starts.
  if (o.City != 0) form.StartLevelDirectly(o.City, o.Level);

  if (o.Cheats && form.Floor()) form.Floor()->Day.CheatMode = true;

  std::optional<TBot> bot;
  // A fresh bot for every day: what it remembers of a floor belongs to that day. The campaign's
  // one bot forgets the floor at every day's start instead.
  auto newBot = [&](uint64_t seed) {
    // emplace destroys the old bot together with its callbacks, which is why every hook and
    // setting is assigned again here. The callbacks hold a reference to the form, which is
    // declared earlier and so outlives the bot.
    bot.emplace(seed);
    if (o.HumanPace) bot->SetPace(TBotPace::Human);
    bot->Campaign = o.Campaign;
    // A widget the last frame drew, as `click NAME` finds it, once the scene takes clicks.
    bot->OnWidget = [&form](std::string_view name, TRect& rect) {
      if (form.Transition().Running()) return false;
      const TDrawnWidgets& drawn = form.Widgets();
      // Looks for the first drawn widget that has the name and can be used; one of the same name
      // that is hidden or disabled is passed over and does not end the search.
      for (int i = 0; i < drawn.Count(); ++i) {
        const TDrawnWidget& w = drawn.At(i);
        if (w.Name() != name || !w.Visible || !w.Enabled) continue;
        rect = w.Rect;
        return true;
      }
      return false;
    };
    bot->OnNameEntryView = [&form](TBotNameEntryView& view) {
      const TProfileScenes* profiles = form.ProfileScenes();
      if (form.Scene() != gsAddInitialPlayer || !profiles ||
          profiles->NameWindow.State() != TMenuWindowState::Shown || form.Transition().Running())
        return false;
      const std::string& text = profiles->Input.Text();
      // Cuts the text so that at least one place of view.Text stays free. Length says how many
      // characters count, as no terminator is written here.
      view.Length = static_cast<int>(std::min(text.size(), view.Text.size() - 1));
      std::copy_n(text.begin(), view.Length, view.Text.begin());
      const TDrawnWidgets& drawn = form.Widgets();
      for (int i = 0; i < drawn.Count(); ++i) {
        const TDrawnWidget& w = drawn.At(i);
        // Unlike OnWidget this accepts a disabled button and reports the fact in OkEnabled, so the
        // bot still gets the typed text while OK cannot be pressed yet.
        if (w.Name() != "WindowOKButton" || !w.Visible) continue;
        view.Ok = w.Rect;
        view.OkEnabled = w.Enabled;
        return true;
      }
      return false;
    };
    // The bot sees the windows over the floor as the player does: what they show, no more.
    bot->OnFlowerView = [&form](TFlowerMiniGameView& view) {
      if (form.Scene() != gsFlowerMiniGame || !form.FlowerScene()) return false;
      view = form.FlowerScene()->Flower.View();
      return true;
    };
    bot->OnVaseView = [&form](TVaseMiniGameView& view) {
      if (form.Scene() != gsVaseMiniGame || !form.VaseScene()) return false;
      view = form.VaseScene()->Vase.View();
      return true;
    };
    bot->OnAccessoriesView = [&form](TAccessoriesMiniGameView& view) {
      if (form.Scene() != gsAccessoriesMiniGame || !form.AccessoriesScene()) return false;
      view = form.AccessoriesScene()->Accessories.View();
      return true;
    };
    bot->OnResultOkButton = [&form](TRect& button) {
      if (form.Scene() != gsLevelWin || !form.LevelEndScene()) return false;
      TLevelWinWindow& w = form.LevelEndScene()->WinWindow;
      if (w.State() != wsShown) return false;
      const TGameButton& ok = w.OkButton();
      // The button keeps a corner and a size while TRect holds edges: Left 400 and Width 100 give
      // a right edge of 500.
      button = {ok.Left, ok.Top, ok.Left + ok.Width, ok.Top + ok.Height};
      return true;
    };
    // The new customer's OK button as the last frame drew it, once it takes clicks.
    bot->OnNewModelOkButton = [&form](TRect& button) {
      if (form.Scene() != gsNewModelInfo) return false;
      const TDrawnWidgets& drawn = form.Widgets();
      for (int i = 0; i < drawn.Count(); ++i) {
        const TDrawnWidget& w = drawn.At(i);
        if (w.Name() != "WindowOKButton" || !w.Visible || !w.Enabled) continue;
        button = w.Rect;
        return true;
      }
      return false;
    };
    // The dots and Start as the last frame drew them, once the level panel has slid in.
    bot->OnCityMapView = [&form](TBotCityMapView& view) {
      const TCityMapScene* map = form.CityMapScene();
      if (form.Scene() != gsCityMap || !map || map->LevelsPanel.State() != TPanelState::Shown) return false;
      const TDrawnWidgets& drawn = form.Widgets();
      int dot = 0;
      for (int i = 0; i < drawn.Count(); ++i) {
        const TDrawnWidget& w = drawn.At(i);
        // Dots are stored in the order they were drawn. Fewer than ten make the hook return false
        // below, by which time the view may be partly filled, so it counts only after a true
        // result.
        if (w.Name().starts_with("LevelDot") && dot < 10) view.Dots[static_cast<size_t>(dot++)] = w.Rect;
        if (w.Name() == "CityStartButton") {
          view.Start = w.Rect;
          view.StartEnabled = w.Visible && w.Enabled;
        }
      }
      if (dot != 10) return false;
      view.SelectedDot = map->Dots.SelDotIdx();
      // What the dots' medals, the banner and the boutiques show.
      view.City = map->City();
      for (size_t d = 0; d < view.Medals.size() && d < map->Dots.Dots().size(); ++d) {
        const TLevelDot& ld = map->Dots.Dots()[d];
        // -1 marks a level not completed yet, which keeps it apart from every medal value a
        // completed one can report.
        view.Medals[d] = ld.Completed ? static_cast<int>(ld.Medal) : -1;
      }
      for (int i = 0; i < drawn.Count(); ++i) {
        const TDrawnWidget& w = drawn.At(i);
        if (w.Name() != "CityToMapButton") continue;
        view.ToMap = w.Rect;
        view.ToMapEnabled = w.Visible && w.Enabled;
      }
      view.CityWon = map->Objectives.IsCityWon();
      view.BannerActive = map->WinText.Active();
      view.BarsCounting = !map->Bars.IsSynced();
      view.BusinessRunning = map->Sales.SalesRunningOrBuilding();
      return true;
    };
    // The shop as the last frame drew it: the items that take the pointer (with the kind their
    // picture shows and the price their card shows), the purse, Finished and the buy window.
    bot->OnShopView = [&form](TBotShopView& view) {
      const TUpgradeShopScene* shop = form.UpgradeShopScene();
      const TGameSceneValue scene = form.Scene();
      if (!shop || (scene != gsUpgradeShop && scene != gsUpgradeShopBuyWindow) || form.Transition().Running())
        return false;
      // Items are appended at view.ItemCount, so the caller has to pass a view whose count is 0.
      view.Tokens = shop->Shop.Tokens();
      view.BuyWindowResting = scene == gsUpgradeShopBuyWindow && shop->BuyWindow.Resting();
      view.WindowKind = shop->BuyWindow.Kind();
      const TDrawnWidgets& drawn = form.Widgets();
      for (int i = 0; i < drawn.Count(); ++i) {
        const TDrawnWidget& w = drawn.At(i);
        if (w.Name() == "ShopFinishedButton") {
          view.Finished = w.Rect;
          view.FinishedEnabled = w.Visible && w.Enabled;
        } else if (w.Name() == "ShopBuyButton") {
          view.Buy = w.Rect;
          view.BuyEnabled = w.Visible && w.Enabled;
        } else if (w.Name() == "WindowCancelButton") {
          view.Cancel = w.Rect;
        } else if (w.Name().starts_with("ShopItem") && view.ItemCount < static_cast<int>(view.Items.size())) {
          int item = 0;
          // "ShopItem" has eight letters, so "ShopItem12" leaves "12". A name without digits
          // leaves item at 0, and the range test then skips it before ItemView is asked.
          const std::string_view digits = w.Name().substr(8);
          std::from_chars(digits.data(), digits.data() + digits.size(), item);
          if (item < 1 || item > kUpgradeItemCount) continue;
          const TUpgradeItemView v = shop->Shop.ItemView(item);
          view.Items[static_cast<size_t>(view.ItemCount++)] = {w.Rect, static_cast<int>(v.Kind),
                                                               static_cast<int>(v.NextPrice), v.NextLevel};
        }
      }
      // The same view serves two scenes with different tests for being ready: the buy window must
      // have come to rest, while the shop itself must have its Finished button enabled.
      return scene == gsUpgradeShopBuyWindow ? view.BuyWindowResting : view.FinishedEnabled;
    };
  };
  if (o.Bot) newBot(o.Seed);

  // The campaign's record of its days, and why it ended.
  std::optional<TCampaignRun> campaign;
  if (o.Campaign) {
    // Needs the output folder made above. The log is opened before the first tick, so an
    // unwritable one is found at once and not after the first day has been played.
    campaign.emplace(o.Out / "days.jsonl", o.Seed);
    if (!campaign->Good()) {
      std::fprintf(stderr, "karvo-play: cannot write %s\n", (o.Out / "days.jsonl").string().c_str());
      return 2;
    }
  }
  // Game time without a day starting or ending, after which a campaign is taken as stuck.
  constexpr int64_t kCampaignStallTicks = 40'000;
  // The stall count starts at tick 0, so a campaign that never gets through the front end to its
  // first day is caught as well. A campaignStopTick of -1 means that the last day asked for has
  // not been recorded yet.
  int64_t campaignProgressTick = 0, campaignStopTick = -1;
  bool campaignFinished = false, campaignStalled = false;

  // Multi-day runs: each day's result once it is known, and where the game stands then.
  ordered_json dayResults = ordered_json::array();
  int day = 1, dayCity = o.City, dayLevel = o.Level;
  bool dayRecorded = false;
  // Far enough in the past that the 30-tick wait between answers cannot hold back the first one.
  int64_t lastAnswerTick = -1000;
  // A --ticks value limits the whole run, however many days it has. Without it each day brings its
  // own allowance: 3 days at the default 100,000 make 300,000.
  const int64_t tickLimit = o.TicksGiven ? o.Ticks : o.Campaign ? kMaxScriptTick : o.Ticks * o.Days;

  size_t next = 0;
  int64_t tick = 0;
  bool quit = false;
  std::vector<const THarnessCommand*> capture;
  while (tick < tickLimit && !quit && !window.CloseRequested()) {
    // This tick's input, in script order.
    capture.clear();
    // Relies on the script being in rising tick order, since a command waits behind any
    // later-timed one before it. next keeps its place between ticks, so each command is handled
    // once.
    for (; next < script.size() && script[next].Tick <= tick; ++next) {
      const THarnessCommand& c = script[next];
      if (FeedInputCommand(form, c)) continue;
      switch (c.Kind) {
        case THarnessCommandKind::Click:
          try {
            ClickWidget(form, c);
          } catch (const THarnessScriptError& e) {
            std::fprintf(stderr, "karvo-play: %s: %s\n", o.Script->string().c_str(), e.what());
            return 2;
          }
          break;
        case THarnessCommandKind::Shot:
        case THarnessCommandKind::State:
        case THarnessCommandKind::DumpQuads:
          // Captures are only noted here and written after the frame, so they show the effect of
          // this tick's input. The pointers stay valid because the script is not changed after
          // parsing.
          capture.push_back(&c);
          break;
        case THarnessCommandKind::Quit:
          quit = true;
          break;
        default:  // input, fed above
          break;
      }
      if (quit) break;
    }
    // The break above leaves only the command loop; this one leaves the run. It does so before the
    // frame, so a shot or state listed for the same tick as Quit is not written.
    if (quit) break;
    // Comes after the script's input, so when both use the mouse in one tick the bot has the last
    // word.
    if (bot) bot->BeforeTick(form, tick);
    if (campaign) {
      switch (campaign->Observe(form, tick)) {
        case TCampaignRun::ceDayStarted:
          bot->BeginDay();
          // With --idle-days 2 the first two days started are left alone and the third is played;
          // with 0 the comparison is false from the first day on.
          bot->IdleFloor = campaign->DaysStarted() <= o.IdleDays;
          campaignProgressTick = tick;
          break;
        case TCampaignRun::ceDayRecorded:
          campaignProgressTick = tick;
          if (o.DaysGiven && campaign->DaysRecorded() >= o.Days) campaignStopTick = tick;
          break;
        case TCampaignRun::ceNone:
          break;
      }
      const TGameSceneValue scene = form.Scene();
      const bool settled = !form.Transition().Running() && scene != gsLevelWin && scene != gsConfirmWindow;
      // The last day's result answered (or a while after it), the final ending, or nothing left.
      if (campaignStopTick >= 0 && (settled || tick - campaignStopTick > 600)) break;
      if (scene == gsFinalEnding && !form.Transition().Running()) {
        campaignFinished = true;
        break;
      }
      if (bot->GaveUp()) break;
      // Both a day starting and a day being recorded reset this count, so it measures the time
      // since the last such event and not the length of the campaign.
      if (tick - campaignProgressTick > kCampaignStallTicks) {
        campaignStalled = true;
        break;
      }
    }
    // Without a bot the result being on show is enough. With one, the run waits until the bot says
    // it has finished or the game has left the level, so the bot gets to answer the result.
    const bool dayDone =
        !o.Campaign && LevelResultShown(form) && (!bot || bot->FinishedLevel() || LevelLeft(form));
    // dayDone can stay true for many ticks, and dayRecorded lets just the first of them add a row.
    // It is cleared when the next day is counted.
    if (o.Days > 1 && dayDone && !dayRecorded) {
      const ordered_json now = RunSummaryJson(form, tick);
      const TMemoryUse memory = ReadMemoryUse();
      dayResults.push_back({{"city", now["city"]},
                            {"level", now["level"]},
                            {"result", now["result"]},
                            {"money", now["money"]},
                            {"served", now["served"]},
                            {"lost", now["lost"]},
                            {"tick", tick},
                            {"rssKb", memory.RssKb},
                            {"peakRssKb", memory.PeakKb}});
      dayRecorded = true;
      // Taken from the summary because without --level the options hold 0:0, and NextLevelOf needs
      // the level that was really played.
      dayCity = now["city"].get<int>();
      dayLevel = now["level"].get<int>();
    }
    // With --ticks the run goes on to its limit even after the last day's result.
    if (!o.TicksGiven && dayDone && day >= o.Days) break;
    if (!o.Campaign && o.Days > 1 && dayRecorded && day < o.Days) {
      // An undecided outcome on the floor can only belong to a new day here, because the recorded
      // one had to be decided first.
      if (bot && form.Scene() == gsMainGame && form.Floor() && form.Floor()->Day.Outcome() == loNone &&
          !form.Transition().Running()) {
        // The bot has started the next day from the city map.
        dayCity = form.Floor()->CityIdx;
        dayLevel = form.Floor()->LevelIdx;
        if (o.Cheats) form.Floor()->Day.CheatMode = true;
        ++day;
        dayRecorded = false;
        // Each day's bot gets its own repeatable seed: with --seed 7, day 1 uses 7, day 2 uses 8
        // and day 3 uses 9.
        newBot(o.Seed + static_cast<uint64_t>(day - 1));
      } else if (LevelLeft(form) && !BotPlaysOnFromTheMap(form, bot.has_value(), dayCity, dayLevel)) {
        // The result has been answered: on to the next level the way the city map starts one.
        NextLevelOf(dayCity, dayLevel);
        form.StartLevelDirectly(dayCity, dayLevel);
        if (o.Cheats && form.Floor()) form.Floor()->Day.CheatMode = true;
        ++day;
        dayRecorded = false;
        if (o.Bot) newBot(o.Seed + static_cast<uint64_t>(day - 1));
      } else if (form.Scene() == gsConfirmWindow && form.Confirm().ConfirmKind() == ckReplayLevel &&
                 !form.Transition().Running() && tick - lastAnswerTick > 30) {
        // The bot leaves the replay question of a lost day alone; the harness answers No, which
        // takes the game to the menu.
        const TGameButton& no = form.Confirm().NegativeButton();
        // Aims at the middle of the button. Left 400 and Width 100 give 450, to which the screen's
        // horizontal offset is added; the vertical position takes no offset.
        const int x = no.Left + no.Width / 2 + form.Screen().OffsetX, y = no.Top + no.Height / 2;
        form.FormMouseMove(x, y);
        form.FormMouseDown(TMouseButton::mbLeft, x, y);
        form.FormMouseUp(TMouseButton::mbLeft, x, y);
        // Holds back another click for 30 ticks, so that the question has time to close and is not
        // answered again on the very next tick.
        lastAnswerTick = tick;
      }
    }

    bool wantsPicture = false;
    for (const auto* c : capture) wantsPicture |= c->Kind == THarnessCommandKind::Shot;
    // Drawing pixels is switched on just for ticks that need a picture. State and quad dumps do
    // without it, which keeps headless runs quick.
    device.SetRasterize(rasterizeAll || wantsPicture);

    std::vector<std::string> quads;
    const bool dumping = std::any_of(capture.begin(), capture.end(),
                                     [](const auto* c) { return c->Kind == THarnessCommandKind::DumpQuads; });
    // A frame that is neither shown, shot nor dumped need not be built at all.
    form.Screen().DiscardQuads = !(rasterizeAll || wantsPicture || dumping);
    if (dumping) {
      // Writes one line per quad in submission order: source name or "-", source rectangle, then
      // position and colour of each corner, blend mode and filter. The int casts make the colours
      // print as numbers, where byte-sized values would come out as characters.
      form.Screen().OnQuadSubmitted = [&quads](const TSubmittedQuad& q) {
        std::ostringstream line;
        line << (q.Source.Name.empty() ? "-" : std::string(q.Source.Name)) << ' ' << q.Source.Rect.Left << ' '
             << q.Source.Rect.Top << ' ' << q.Source.Rect.Right << ' ' << q.Source.Rect.Bottom;
        for (const TVertex& v : q.Corners)
          line << ' ' << v.X << ' ' << v.Y << ' ' << int(v.R) << ' ' << int(v.G) << ' ' << int(v.B) << ' '
               << int(v.A);
        line << ' ' << q.BlendMode << ' ' << (q.Filter == TTextureFilter::Linear ? "linear" : "point")
             << (q.Skipped ? " skipped" : "");
        quads.push_back(line.str());
      };
    }

    // A quit reported by the paced tick ends the loop at its next test, after this tick's captures
    // are written. The unpaced branch looks for a quit event first and leaves before running the
    // frame.
    if (o.Realtime) {
      // The frame timer paces, as in the game.
      quit = RunPacedTick(form, window);
    } else {
      if (TakeQuitEvent()) break;
      form.OmegaTimer1Timer();
    }
    // The hook holds a reference to this pass's quads, so it is taken off before that vector goes
    // out of scope.
    form.Screen().OnQuadSubmitted = nullptr;

    for (const auto* c : capture) {
      const fs::path base = o.Out / c->Name;
      if (c->Kind == THarnessCommandKind::Shot) {
        TPicture picture = form.Screen().ReadGamePicture();
        // A picture of any other size means the read-back failed, and throwing keeps a broken
        // image from being written as if it were a good shot.
        if (picture.Width != 1024 || picture.Height != 768)
          throw std::runtime_error("the frame of tick " + std::to_string(tick) + " could not be read back");
        const std::vector<uint8_t> png = EncodePng(picture);
        // Appends the ending and does not replace one: a shot named "shop.v2" becomes
        // "shop.v2.png", where replace_extension would make it "shop.png".
        WriteFile(fs::path(base) += ".png", png.data(), png.size());
      } else if (c->Kind == THarnessCommandKind::State) {
        // Labelled with the tick whose frame has just run, since the counter goes up only after
        // the captures.
        const std::string text = GameStateJson(form, tick, o.Seed).dump(2) + "\n";
        WriteFile(fs::path(base) += ".json", text.data(), text.size());
      } else {
        std::string text;
        for (const auto& q : quads) text += q + "\n";
        WriteFile(fs::path(base) += ".quads", text.data(), text.size());
      }
    }
    ++tick;
  }

  ordered_json summary = RunSummaryJson(form, tick);
  if (campaign) {
    // The three flags tell why a campaign ended; if all are false it reached its day count or tick
    // limit, or was quit or closed.
    summary["campaign"] = {{"days", campaign->DaysRecorded()},
                           {"finished", campaignFinished},
                           {"gaveUp", bot->GaveUp()},
                           {"stalled", campaignStalled},
                           {"actions", bot->ActionsTaken()}};
    std::cout << summary.dump() << std::endl;
    if (campaignStalled) {
      std::fprintf(stderr, "karvo-play: the campaign has not moved on for %lld ticks in %s\n",
                   static_cast<long long>(kCampaignStallTicks),
                   std::string(GameSceneName(form.Scene())).c_str());
      return 1;
    }
    return form.ExitCode();
  }
  if (o.Days > 1) {
    // The count is taken before the array is moved away on the next line. It is the number of days
    // recorded, which is below --days when the run ended early.
    summary["days"] = dayResults.size();
    summary["dayResults"] = std::move(dayResults);
  }
  std::cout << summary.dump() << std::endl;
  return form.ExitCode();
}

}  // namespace karvo
