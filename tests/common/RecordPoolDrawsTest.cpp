/*
 * Checks the weighted draws made from digit strings and weight tables. Each test seeds the
 * generator, draws many times and compares the counts with the shares the pool should give, or
 * checks that only one result is possible.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "common/Random.h"
#include "common/records/PoolDraws.h"

namespace karvo {
namespace {

TEST(RecordPoolDraws, DigitPoolFollowsCharacterFrequency) {
  RandomSeed(7);
  std::map<int, int> seen;
  const int n = 30000;
  for (int i = 0; i < n; ++i) ++seen[RandomDigitFromPool("223")];
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen[2] / double(n), 2.0 / 3.0, 0.015);
  EXPECT_NEAR(seen[3] / double(n), 1.0 / 3.0, 0.015);
}

TEST(RecordPoolDraws, DigitPoolIgnoresNonDigits) {
  RandomSeed(8);
  // The other characters take no share, so 4 is certain. A pool without digits gives 0.
  for (int i = 0; i < 200; ++i) EXPECT_EQ(RandomDigitFromPool("x4?"), 4);
  EXPECT_EQ(RandomDigitFromPool(""), 0);
  EXPECT_EQ(RandomDigitFromPool("ab"), 0);
}

TEST(RecordPoolDraws, WeightPoolIsCutAfter255Entries) {
  RandomSeed(1234);
  std::array<uint8_t, 12> w{};
  w[0] = 200;
  w[1] = 100;
  const int n = 51000;
  int second = 0;
  for (int i = 0; i < n; ++i) {
    int idx = RandomWeightedIndex(w);
    ASSERT_TRUE(idx == 1 || idx == 2);
    second += idx == 2;
  }
  // The first index takes 200 of the 255 places, leaving 55 of the second one's 100. Without the
  // cut its share would be 100/300.
  EXPECT_NEAR(second / double(n), 55.0 / 255.0, 0.01);
}

TEST(RecordPoolDraws, WeightPoolEdgeCases) {
  RandomSeed(9);
  std::array<uint8_t, 17> zero{};
  // Indexes count from 1, and a table without any weight still gives 1.
  EXPECT_EQ(RandomWeightedIndex(zero), 1);
  std::array<uint8_t, 17> last{};
  last[16] = 3;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(RandomWeightedIndex(last), 17);
  // Six full tables: only the first index fits into the pool.
  std::array<uint8_t, 6> full{255, 255, 255, 255, 255, 255};
  // The first weight of 255 fills the pool by itself.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(RandomWeightedIndex(full), 1);
}

}  // namespace
}  // namespace karvo
