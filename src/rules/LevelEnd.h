#pragma once
// When a working day is over and what winning it is worth.
#include <string>
#include <string_view>

namespace karvo {

// What the end-of-day check needs to know about the floor, answered by the main-game scene.
struct TFloorHeadcount {
  int Active = 0;          // customers on the floor, those walking out in anger included
  int LeavingAngrily = 0;  // of those, the ones walking out having run out of patience
  // Payment stars that have popped at the register but not reached the bar yet: the day
  // is not judged while a payment is still on its way.
  bool MoneyInFlight = false;
};

// The day is over when it was ended by force, or when the shop has closed and nobody is
// left to serve. Either way it waits until the money bar has counted everything in, so a
// payment that crosses the goal is always part of the verdict.
bool IsLevelOver(bool forcedEnd, bool timeUp, const TFloorHeadcount& floor, bool moneySynced);

// The shop tokens a won level earns: city x (6, 6, 10, 10, 15, 15, 20, 20, 25, 25 by level),
// times 1.275 with the expert goal or 0.925 without, times 1.2 more in the first city;
// each product rounded to the nearest integer, exact halves to even.
int BonusTokensFor(int city, int level, bool expertReached);

// ": MOTHER'S DAY!" and the like for the holidays of the campaign, empty on other days.
std::string_view HolidaySuffix(int city, int level);
// "DAY #" + level + the holiday suffix: the comment that opens the day.
std::string DayTitle(int city, int level);

}  // namespace karvo
