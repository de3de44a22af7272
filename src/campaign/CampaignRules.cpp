/*
 * Derives totals, dots, objectives, medals and open cities from the progress record afresh on
 * every call and keeps nothing in between. DotsOf turns best earnings into dots, and the
 * objectives, the city-won check and the medals build on it; RivalryTotals supplies the money that
 * is compared. RecordWin changes only the dots in memory and RecordLevelEarning only the profile's
 * record, so a won day needs both to keep them in step.
 */
#include "campaign/CampaignRules.h"

#include <algorithm>

#include "common/GameTime.h"

namespace karvo {
namespace {

int HoldCity(int city) { return std::clamp(city, 1, kCityCount); }
int HoldLevel(int level) { return std::clamp(level, 1, kLevelsPerCity); }

}  // namespace

int32_t RivalShare(int32_t bestEarning, double rivalFactor) {
  return RoundHalfEven(static_cast<double>(bestEarning) * rivalFactor);
}

TRivalryTotals RivalryTotals(const TProgressRec& rec, const TLevelTable& levels, int city) {
  city = HoldCity(city);
  TRivalryTotals t;
  for (int level = 1; level <= kLevelsPerCity; ++level) {
    const int32_t best = rec.BestEarnings[city - 1][level - 1];
    t.Jasmine += best;
    // Each level is rounded before it is added: two levels with a best of 1001 and a factor of 0.5
    // give 500 each, so 1000 together and not 1001.
    if (best > 0) t.Rival += RivalShare(best, levels[LevelRecIndex(city, level)].RivalFactor);
  }
  t.Jasmine += rec.JasmineSales[city - 1];
  t.Rival += rec.RivalSales[city - 1];
  return t;
}

int32_t RivalryScale(const TLevelTable& levels, int city) {
  return levels[LevelRecIndex(HoldCity(city), 1)].RivalryScale;
}

int RivalryBarLength(int64_t shown, int32_t scale, int fullWidth) {
  if (shown <= 0 || fullWidth <= 0) return 0;
  // Tested after the check for no money, so an empty bar stays empty, and before the division,
  // which must not see a zero scale.
  if (scale <= 0) return fullWidth;
  const double length = static_cast<double>(shown) / scale * fullWidth;
  // With a scale of 10000 and a width of 300, 2500 gives 75, while 12000 gives 360 and is held to
  // 300.
  return std::clamp(RoundHalfEven(length), 0, fullWidth);
}

int64_t TotalEarned(const TProgressRec& rec) {
  int64_t total = 0;
  for (int c = 0; c < kCityCount; ++c) {
    for (int32_t best : rec.BestEarnings[c]) total += best;
    total += rec.JasmineSales[c];
  }
  return total;
}

TCityDots DotsOf(const TProgressRec& rec, const TLevelManager& levels, int city) {
  city = HoldCity(city);
  TCityDots dots;
  dots[0].Locked = false;
  for (int level = 1; level <= kLevelsPerCity; ++level) {
    const int32_t best = rec.BestEarnings[city - 1][level - 1];
    // A gap in the record does not end the loop: if level 4 has earnings and level 3 none, 4 still
    // shows as won and opens 5.
    if (best <= 0) continue;
    TLevelDot& dot = dots[level - 1];
    dot.Locked = false;
    dot.Completed = true;
    dot.BestEarning = best;
    dot.Medal = levels.MedalFor(static_cast<uint8_t>(city), static_cast<uint8_t>(level), best);
    // The array counts from 0, so dots[level] is the next level's dot; the test keeps the last
    // level from writing past the end.
    if (level < kLevelsPerCity) dots[level].Locked = false;
  }
  return dots;
}

bool AllCompleted(const TCityDots& dots) {
  return std::all_of(dots.begin(), dots.end(), [](const TLevelDot& d) { return d.Completed; });
}

bool NoneCompleted(const TCityDots& dots) {
  return std::none_of(dots.begin(), dots.end(), [](const TLevelDot& d) { return d.Completed; });
}

TWinResult RecordWin(TCityDots& dots, int level, TMedalKind medal, int32_t money) {
  level = HoldLevel(level);
  TLevelDot& dot = dots[level - 1];
  TWinResult result;
  // Must be read before Completed is set below, or no win would ever count as the first.
  result.FirstWin = !dot.Completed;
  result.UnlocksRivalBoutique = result.FirstWin && level == kRivalBoutiqueLevel;
  dot.Completed = true;
  // Taken from this day even if it is worse, so the dot can differ from what DotsOf gives for the
  // same record, where the medal follows the best earning.
  dot.Medal = medal;
  dot.BestEarning = std::max(dot.BestEarning, money);
  if (level < kLevelsPerCity) dots[level].Locked = false;
  return result;
}

void RecordLevelEarning(TProgressRec& rec, int city, int level, int32_t money) {
  int32_t& best = rec.BestEarnings[HoldCity(city) - 1][HoldLevel(level) - 1];
  best = std::max(best, money);
}

int SelectNextPlayable(const TCityDots& dots, int current) {
  for (int level = kLevelsPerCity; level >= 1; --level)
    if (!dots[level - 1].Locked && !dots[level - 1].Completed) return level;
  return current;
}

bool BoutiquesObjectiveMet(const TProgressRec& rec, int city) {
  const auto& open = rec.BoutiqueOpen[HoldCity(city) - 1];  // slots 3, 4, 5
  // Index 1, the rival's slot 4, is left out on purpose of the rule: it is not the player's to
  // buy.
  return open[0] && open[2];
}

TCityObjectives CityObjectivesOf(const TProgressRec& rec, const TLevelManager& levels, int city) {
  TCityObjectives o;
  o.Levels = AllCompleted(DotsOf(rec, levels, city));
  o.Boutiques = BoutiquesObjectiveMet(rec, city);
  const TRivalryTotals t = RivalryTotals(rec, levels.Table(), city);
  // Strictly less: with equal money the objective is not met.
  o.Rival = o.Boutiques && o.Levels && t.Rival < t.Jasmine;
  return o;
}

bool CityWinsNow(const TProgressRec& rec, const TLevelManager& levels, int city,
                 const TCityMapActivity& map) {
  city = HoldCity(city);
  if (rec.CityWon[city - 1] || !map.BarsSynced || map.BoutiqueBuilding || map.SalesUnderWay) return false;
  if (!AllCompleted(DotsOf(rec, levels, city))) return false;
  const TRivalryTotals t = RivalryTotals(rec, levels.Table(), city);
  return t.Jasmine > t.Rival;
}

TCampaignMedals MedalsOf(const TProgressRec& rec, const TLevelManager& levels) {
  TCampaignMedals medals{};
  for (int city = 1; city <= kCityCount; ++city) {
    const TCityDots dots = DotsOf(rec, levels, city);
    for (int level = 1; level <= kLevelsPerCity; ++level) medals[city - 1][level - 1] = dots[level - 1].Medal;
  }
  return medals;
}

std::array<bool, kCityCount> UnlockedCities(const TCampaignMedals& medals) {
  std::array<bool, kCityCount> unlocked{};
  for (int c = 0; c < kCityCount; ++c) {
    // Set before the city's own medals are tested, so the first unfinished city is still open and
    // the loop ends behind it. Full medals in city 3 open nothing while city 2 lacks one.
    unlocked[c] = true;
    const bool completed =
        std::all_of(medals[c].begin(), medals[c].end(), [](TMedalKind m) { return m != mkNone; });
    if (!completed) break;
  }
  return unlocked;
}

int LastUnlockedCity(const std::array<bool, kCityCount>& unlocked) {
  for (int c = kCityCount; c >= 1; --c)
    if (unlocked[c - 1]) return c;
  return 1;
}

}  // namespace karvo
