#pragma once
// Which flower sets a level's customers order, and the set each customer gets.
#include "minigames/ByteSet.h"

namespace karvo {

inline constexpr int kLevelFlowerSetCount = 7;  // sets chosen per level (fewer when the pool is smaller)

// The pool a level draws its sets from: a few levels have their own (city 1..6, level 1..10),
// every other level the sets 1..23 and 54..91.
TByteSet LevelFlowerSetPool(int city, int level);

// Seven draws of a set 1..91, each taking the first number in the pool not yet taken (up to
// 9999 tries): a pool of five gives those five, the default pool seven random sets.
TByteSet ChooseLevelFlowerSets(int city, int level);

// A customer's set: up to 9999 draws of 1..91, the first that is one of the level's sets; when
// none hits, the lowest of them; set 1 when the level has none.
int ChooseCustomerFlowerSet(const TByteSet& levelSets);

}  // namespace karvo
