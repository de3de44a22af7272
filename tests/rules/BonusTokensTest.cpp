/*
 * Compares BonusTokensFor with two tables of expected tokens, one for levels won without the
 * expert goal and one for levels won with it. Separate cases pin down the order of rounding and
 * the zero for a city or level out of range.
 */
#include <gtest/gtest.h>

#include <array>

#include "rules/LevelEnd.h"

namespace karvo {
namespace {

using TRow = std::array<int, 10>;

// Tokens for a won level, by city, levels 1..10.
constexpr std::array<TRow, 6> kNormal = {{
    {7, 7, 11, 11, 17, 17, 22, 22, 28, 28},
    {11, 11, 18, 18, 28, 28, 37, 37, 46, 46},
    {17, 17, 28, 28, 42, 42, 56, 56, 69, 69},
    {22, 22, 37, 37, 56, 56, 74, 74, 92, 92},
    {28, 28, 46, 46, 69, 69, 92, 92, 116, 116},
    {33, 33, 56, 56, 83, 83, 111, 111, 139, 139},
}};
// Laid out like the table above: city 1, level 7 is at [0][6], 31 here against 22 there.
constexpr std::array<TRow, 6> kExpert = {{
    {10, 10, 16, 16, 23, 23, 31, 31, 38, 38},
    {15, 15, 26, 26, 38, 38, 51, 51, 64, 64},
    {23, 23, 38, 38, 57, 57, 76, 76, 96, 96},
    {31, 31, 51, 51, 76, 76, 102, 102, 128, 128},
    {38, 38, 64, 64, 96, 96, 128, 128, 159, 159},
    {46, 46, 76, 76, 115, 115, 153, 153, 191, 191},
}};

TEST(BonusTokens, EveryLevelOfTheCampaignWithAndWithoutTheExpertGoal) {
  for (int city = 1; city <= 6; ++city)
    for (int level = 1; level <= 10; ++level) {
      // Cities and levels count from 1, the tables from 0.
      EXPECT_EQ(BonusTokensFor(city, level, false), kNormal[city - 1][level - 1]) << city << ":" << level;
      EXPECT_EQ(BonusTokensFor(city, level, true), kExpert[city - 1][level - 1]) << city << ":" << level;
    }
}

TEST(BonusTokens, ExactHalvesRoundToEvenBeforeTheFirstCityBonus) {
  // 20 x 0.925 = 18.5 -> 18, then x 1.2 = 21.6 -> 22 (rounding 18.5 up would give 23).
  EXPECT_EQ(BonusTokensFor(1, 7, false), 22);
  // 20 x 1.275 = 25.5 -> 26 (even), x 1.2 = 31.2 -> 31.
  EXPECT_EQ(BonusTokensFor(1, 7, true), 31);
}

TEST(BonusTokens, LevelsOutsideTheCampaignEarnNothing) {
  // Covers a zero and a negative city, and the levels just below and just above 1..10. The expert
  // flag is set, so even the larger reward must come to 0.
  for (auto [city, level] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{1, 11}, std::pair{-3, 4}})
    EXPECT_EQ(BonusTokensFor(city, level, true), 0) << city << ":" << level;
}

}  // namespace
}  // namespace karvo
