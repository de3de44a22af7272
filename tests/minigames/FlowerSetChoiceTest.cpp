// Which sets a level offers and which one each customer orders.
#include <gtest/gtest.h>

#include "common/Random.h"
#include "minigames/FlowerSetChoice.h"

namespace karvo {
namespace {

TByteSet DefaultPool() {
  TByteSet pool;
  for (int s = 1; s <= 23; ++s) pool.Add(s);
  for (int s = 54; s <= 91; ++s) pool.Add(s);
  return pool;
}

bool IsSubset(const TByteSet& part, const TByteSet& whole) {
  for (int v = 0; v < 256; ++v)
    if (part.Has(v) && !whole.Has(v)) return false;
  return true;
}

TEST(FlowerSetChoice, ThemedLevelsTakeTheirWholePoolOthersSevenOfTheDefault) {
  struct Case {
    int city, level;
    TByteSet pool;
  };
  const Case cases[] = {
      {1, 1, {19, 22, 66, 67, 68, 72, 74}}, {1, 5, {27, 28, 29, 41, 42}}, {1, 10, {30, 31, 32, 43, 44}},
      {2, 8, {33, 34, 35, 45, 46}},         {3, 7, {30, 31, 32, 43, 44}}, {5, 7, {49, 50, 51, 52, 53}},
      {6, 10, {33, 34, 35, 45, 46}},
  };
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    RandomSeed(seed);
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "city " << c.city << " level " << c.level << " seed " << seed);
      EXPECT_EQ(LevelFlowerSetPool(c.city, c.level), c.pool);
      EXPECT_EQ(ChooseLevelFlowerSets(c.city, c.level), c.pool);  // a pool of five or seven: all of it
    }
  }

  const TByteSet fallback = DefaultPool();
  TByteSet seen;
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    RandomSeed(seed);
    for (auto [city, level] : {std::pair{2, 1}, {1, 11}, {0, 1}, {7, 5}, {6, 9}}) {
      SCOPED_TRACE(testing::Message() << "city " << city << " level " << level << " seed " << seed);
      EXPECT_EQ(LevelFlowerSetPool(city, level), fallback);
      const TByteSet sets = ChooseLevelFlowerSets(city, level);
      EXPECT_EQ(sets.Count(), kLevelFlowerSetCount);
      EXPECT_TRUE(IsSubset(sets, fallback));
      seen |= sets;
    }
  }
  EXPECT_EQ(seen, fallback);  // every set of the default pool turns up sooner or later
}

TEST(FlowerSetChoice, ACustomerOrdersOneOfTheLevelsSets) {
  RandomSeed(7);
  const TByteSet level = {3, 6, 7, 9, 14, 16, 85};
  TByteSet seen;
  for (int i = 0; i < 500; ++i) {
    const int s = ChooseCustomerFlowerSet(level);
    ASSERT_TRUE(level.Has(s)) << s;
    seen.Add(s);
  }
  EXPECT_EQ(seen, level);

  // Sets no draw of 1..91 can hit fall back to the lowest; a level without sets orders set 1.
  EXPECT_EQ(ChooseCustomerFlowerSet(TByteSet{97, 95}), 95);
  EXPECT_EQ(ChooseCustomerFlowerSet(TByteSet{}), 1);
}

}  // namespace
}  // namespace karvo
