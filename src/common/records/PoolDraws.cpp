/*
 * Turns digit pools and weight tables into draws from the game's shared generator, counting the
 * entries first and then walking to the picked one.
 */
#include "common/records/PoolDraws.h"

#include <algorithm>

#include "common/Random.h"

namespace karvo {

int RandomDigitFromPool(std::string_view pool) {
  int digits = 0;
  for (char c : pool) digits += (c >= '0' && c <= '9') ? 1 : 0;
  if (digits == 0) return 0;
  int pick = Random(digits);
  for (char c : pool) {
    if (c < '0' || c > '9') continue;
    if (pick-- == 0) return c - '0';
  }
  return 0;  // not reached
}

int RandomDigitInRange(std::string_view pool, int lo, int hi) {
  return std::clamp(RandomDigitFromPool(pool), lo, hi);
}

int RandomWeightedIndex(std::span<const uint8_t> weights) {
  int total = 0;
  for (uint8_t w : weights) total += w;
  // Weights 200 and 100 are cut to 255 entries, so index 2 keeps 55 of them.
  total = std::min(total, kWeightPoolCap);
  if (total == 0) return 1;
  int pick = Random(total);
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // A weight of 0 can't pass this test, so its index is never drawn.
    if (pick < weights[i]) return static_cast<int>(i) + 1;
    pick -= weights[i];
  }
  return static_cast<int>(weights.size());  // not reached: pick < total
}

}  // namespace karvo
