#pragma once
// The game's one random generator. Everything random in the game draws from it, so a
// seed plus the same input replays a game exactly.
#include <cstdint>

namespace karvo {

// Restarts the generator from a seed.
void RandomSeed(uint64_t seed);

// A uniformly random integer 0..n-1; 0 when n <= 0.
int Random(int n);

// A uniformly random real in [0, 1).
double RandomReal();

// The generator's full state, for saving and restoring around a replay.
struct RandomState {
  uint64_t state = 0;
  uint64_t inc = 0;
};
RandomState GetRandomState();
void SetRandomState(const RandomState& s);

}  // namespace karvo
