/*
 * Picks a uniformly random member by turning a random rank into a value.
 */
#include "minigames/ByteSet.h"

#include "common/Random.h"

namespace karvo {

int TByteSet::RandomMember() const {
  const int count = Count();
  if (count == 0) return -1;
  return Nth(Random(count));
}

}  // namespace karvo
