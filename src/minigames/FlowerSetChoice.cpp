/*
 * Picks flower sets by drawing random numbers and rejecting those that do not fit.
 * LevelFlowerSetPool gives the sets allowed on a level, ChooseLevelFlowerSets draws a few
 * different ones from that pool, and ChooseCustomerFlowerSet takes one of these for a customer.
 */
#include "minigames/FlowerSetChoice.h"

#include <array>
#include <initializer_list>

#include "common/Random.h"
#include "common/records/FlowerSetRec.h"

namespace karvo {
namespace {

struct TLevelPool {
  int City, Level;
  std::initializer_list<int> Sets;
};

// The themed levels; every other level draws from the default pool.
const TLevelPool kLevelPools[] = {
    {1, 1, {19, 22, 66, 67, 68, 72, 74}}, {1, 2, {13, 55, 63, 78, 84, 90, 91}},
    {1, 3, {20, 24, 69, 70, 77, 81, 89}}, {1, 4, {21, 54, 57, 61, 71, 76, 86}},
    {1, 5, {27, 28, 29, 41, 42}},         {1, 6, {10, 59, 62, 65, 75, 79, 82}},
    {1, 7, {3, 6, 7, 9, 14, 16, 85}},     {1, 8, {2, 12, 18, 58, 64, 80, 87}},
    {1, 9, {8, 15, 23, 56, 60, 73, 83}},  {1, 10, {30, 31, 32, 43, 44}},
    {2, 5, {24, 25, 26, 39, 40}},         {2, 8, {33, 34, 35, 45, 46}},
    {3, 1, {36, 37, 38, 47, 48}},         {3, 7, {30, 31, 32, 43, 44}},
    {4, 1, {49, 50, 51, 52, 53}},         {4, 7, {27, 28, 29, 41, 42}},
    {5, 1, {36, 37, 38, 47, 48}},         {5, 7, {49, 50, 51, 52, 53}},
    {6, 4, {30, 31, 32, 43, 44}},         {6, 7, {24, 25, 26, 39, 40}},
    {6, 10, {33, 34, 35, 45, 46}},
};

// Bounds each rejection loop, so a run of misses ends instead of hanging the game.
constexpr int kMaxDraws = 9999;

}  // namespace

TByteSet LevelFlowerSetPool(int city, int level) {
  TByteSet pool;
  for (const auto& row : kLevelPools) {
    if (row.City != city || row.Level != level) continue;
    for (int s : row.Sets) pool.Add(s);
    return pool;
  }
  // Sets 24 to 53 are left out here, so they come up only through rows of the table above.
  for (int s = 1; s <= 23; ++s) pool.Add(s);
  for (int s = 54; s <= kOrderedFlowerSets; ++s) pool.Add(s);
  return pool;
}

TByteSet ChooseLevelFlowerSets(int city, int level) {
  const TByteSet pool = LevelFlowerSetPool(city, level);
  TByteSet taken;
  for (int i = 0; i < kLevelFlowerSetCount; ++i) {
    // A pool of five stops the sixth round here; without this it would spend its full number of
    // draws finding nothing.
    if (taken.Count() == pool.Count()) break;  // a small pool is used up
    for (int draw = 0; draw < kMaxDraws; ++draw) {
      const int s = Random(kOrderedFlowerSets) + 1;
      // A round that misses on all its draws adds nothing, so the result can be smaller than the
      // count asked for.
      if (pool.Has(s) && !taken.Has(s)) {
        taken.Add(s);
        break;
      }
    }
  }
  return taken;
}

int ChooseCustomerFlowerSet(const TByteSet& levelSets) {
  if (levelSets.Empty()) return 1;
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    const int s = Random(kOrderedFlowerSets) + 1;
    if (levelSets.Has(s)) return s;
  }
  return levelSets.Lowest();
}

}  // namespace karvo
