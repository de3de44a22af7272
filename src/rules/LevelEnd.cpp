/*
 * Decides when a day ends, what a win pays and how the day is titled. Each answer depends only on
 * the arguments and the constant tables, so the functions can be called repeatedly and in any
 * order.
 */
#include "rules/LevelEnd.h"

#include <array>
#include <cstdint>

namespace karvo {
namespace {

// value x num / den to the nearest integer, exact halves to the even neighbour. Integer
// arithmetic keeps 20 x 0.925 = 18.5 an exact half.
int64_t RoundRatioHalfEven(int64_t value, int64_t num, int64_t den) {
  const int64_t p = value * num;
  int64_t q = p / den, r = p % den;
  // Division truncates toward zero, so a negative remainder is moved up to give the floor: -925 /
  // 1000 becomes q = -1, r = 75. den must be positive.
  if (r < 0) {
    r += den;
    --q;
  }
  if (2 * r > den || (2 * r == den && (q % 2 != 0))) ++q;
  return q;
}

struct THoliday {
  int City, Level;
  std::string_view Suffix;
};

constexpr std::array<THoliday, 13> kHolidays = {{
    {1, 10, ": VALENTINE'S DAY!"},
    {3, 7, ": VALENTINE'S DAY!"},
    {6, 4, ": VALENTINE'S DAY!"},
    {1, 5, ": MOTHER'S DAY!"},
    {4, 7, ": MOTHER'S DAY!"},
    {4, 1, ": EASTER!"},
    {5, 7, ": EASTER!"},
    {3, 1, ": THANKSGIVING!"},
    {5, 1, ": THANKSGIVING!"},
    {2, 5, ": CHRISTMAS!"},
    {6, 7, ": CHRISTMAS!"},
    {2, 8, ": NEW YEAR!"},
    {6, 10, ": NEW YEAR!"},
}};

constexpr std::array<int, 10> kTokenBase = {6, 6, 10, 10, 15, 15, 20, 20, 25, 25};

}  // namespace

bool IsLevelOver(bool forcedEnd, bool timeUp, const TFloorHeadcount& floor, bool moneySynced) {
  if (!moneySynced || floor.MoneyInFlight) return false;
  return forcedEnd || (timeUp && floor.Active - floor.LeavingAngrily <= 0);
}

int BonusTokensFor(int city, int level, bool expertReached) {
  if (city < 1 || level < 1 || level > static_cast<int>(kTokenBase.size())) return 0;
  int64_t t = static_cast<int64_t>(city) * kTokenBase[static_cast<size_t>(level - 1)];
  // Rounding after each factor matters: city 1, level 1 with the expert goal gives 6 x 1.275 =
  // 7.65, so 8, then 8 x 1.2 = 9.6, so 10. Rounding once, from 9.18, would give 9.
  t = expertReached ? RoundRatioHalfEven(t, 1275, 1000) : RoundRatioHalfEven(t, 925, 1000);
  if (city == 1) t = RoundRatioHalfEven(t, 12, 10);
  return static_cast<int>(t);
}

// The view points at a string literal and stays valid after the call.
std::string_view HolidaySuffix(int city, int level) {
  for (const THoliday& h : kHolidays)
    if (h.City == city && h.Level == level) return h.Suffix;
  return {};
}

std::string DayTitle(int city, int level) {
  std::string title = "DAY #" + std::to_string(level);
  title += HolidaySuffix(city, level);
  return title;
}

}  // namespace karvo
