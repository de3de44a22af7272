#pragma once
// The rules of the campaign, as plain functions over a profile's progress record and the level
// table: the money of the two rivalry bars, the three objectives
// of a city and the moment a city is won, which level dots are open, which cities of the world
// map are open. The city map and the world map keep no rule of their own: they ask these.
//
// Cities are numbered 1..6 and levels 1..10, as the player sees them; a number out of range is
// held to the nearest valid one. Money is summed wide, so no progress file, however damaged,
// makes a total overflow. Every rounding goes to the nearest integer, halves to the even one.
#include <array>
#include <cstdint>

#include "common/FloorTypes.h"
#include "common/records/LevelRec.h"
#include "profiles/ProgressRec.h"
#include "rules/LevelEnd.h"  // BonusTokensFor: the tokens a won level grants
#include "rules/LevelManager.h"

namespace karvo {

// The level whose first win opens the rival's second boutique (slot 4) in every city.
inline constexpr int kRivalBoutiqueLevel = 5;

// The two bars of the rivalry panel: the player's (the heroine's) and the rival's.
enum TRivalBarKind : uint8_t { rbJasmine, rbRival };

// The rival's money from one level: the player's best earning there times the level's factor.
int32_t RivalShare(int32_t bestEarning, double rivalFactor);

// The targets of the two bars of a city.
struct TRivalryTotals {
  int64_t Jasmine = 0;  // the best earnings of the city's ten levels + the player's boutique sales
  int64_t Rival = 0;    // the rival's shares of the levels won so far + the rival's boutique sales
  bool operator==(const TRivalryTotals&) const = default;
};
TRivalryTotals RivalryTotals(const TProgressRec& rec, const TLevelTable& levels, int city);

// The money at which a bar of the city is full: level 1's scale (the other levels' are ignored).
int32_t RivalryScale(const TLevelTable& levels, int city);
// The drawn length of a bar showing `shown` money: shown / scale of the full width, rounded,
// between 0 and the full width. A scale of nothing or less fills the bar for any money at all.
int RivalryBarLength(int64_t shown, int32_t scale, int fullWidth);

// The player's money over the whole campaign: every best earning and every boutique sale of the
// player, in all cities.
int64_t TotalEarned(const TProgressRec& rec);

// One level dot of the city map.
struct TLevelDot {
  bool Locked = true;
  bool Completed = false;  // won at least once
  TMedalKind Medal = mkNone;
  int32_t BestEarning = 0;  // 0 when never won
  bool operator==(const TLevelDot&) const = default;
};
using TCityDots = std::array<TLevelDot, kLevelsPerCity>;

// The dots of a city as a loaded profile shows them: level 1 always open; a level with a best
// earning above 0 is open and completed, with the medal that earning gives, and opens the next.
TCityDots DotsOf(const TProgressRec& rec, const TLevelManager& levels, int city);

bool AllCompleted(const TCityDots& dots);
bool NoneCompleted(const TCityDots& dots);

// What a won day changes on its dot.
struct TWinResult {
  bool FirstWin = false;
  bool UnlocksRivalBoutique = false;  // the first win of the rival's boutique level
};
// The dot shows the day's medal (even below an earlier better one) and keeps the best earning;
// the next level opens.
TWinResult RecordWin(TCityDots& dots, int level, TMedalKind medal, int32_t money);

// The day's money on the record: a level keeps the larger of its best earning and the day's.
void RecordLevelEarning(TProgressRec& rec, int city, int level, int32_t money);

// The level the city map selects: the highest one neither locked nor completed; `current` when
// every open level has been won.
int SelectNextPlayable(const TCityDots& dots, int current);

// The three objectives of a city as the city map shows them on entry. The rival objective counts
// only once the other two are met.
struct TCityObjectives {
  bool Boutiques = false;  // the player's buyable boutiques (slots 3 and 5) are open
  bool Levels = false;     // all ten levels completed
  bool Rival = false;      // the player's bar is ahead of the rival's
  bool operator==(const TCityObjectives&) const = default;
};
bool BoutiquesObjectiveMet(const TProgressRec& rec, int city);
TCityObjectives CityObjectivesOf(const TProgressRec& rec, const TLevelManager& levels, int city);

// What the city map itself knows at the moment the city-won check runs.
struct TCityMapActivity {
  bool BarsSynced = true;         // both bars show their totals
  bool BoutiqueBuilding = false;  // a boutique of the city is being built
  bool SalesUnderWay = false;     // shoppers are still buying
};
// The city is won now: the map is still, every level is completed, the player's money is strictly
// ahead of the rival's and the city was not won before. The boutiques objective is not needed.
bool CityWinsNow(const TProgressRec& rec, const TLevelManager& levels, int city, const TCityMapActivity& map);

// The world map: each city's medals, city-major.
using TCampaignMedals = std::array<std::array<TMedalKind, kLevelsPerCity>, kCityCount>;
TCampaignMedals MedalsOf(const TProgressRec& rec, const TLevelManager& levels);
// City 1 is open; each further city opens once every level of the city before it has a medal.
std::array<bool, kCityCount> UnlockedCities(const TCampaignMedals& medals);
// The highest-numbered open city (the world map's selection on entry).
int LastUnlockedCity(const std::array<bool, kCityCount>& unlocked);

}  // namespace karvo
