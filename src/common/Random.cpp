#include "common/Random.h"

namespace karvo {
namespace {

// PCG32 (O'Neill): small, fast, and the same sequence on every platform and compiler,
// unlike the standard distributions.
RandomState g_rng{0x853c49e6748fea9bULL, 0xda3e39cb94b95bdbULL};

uint32_t Next32() {
  uint64_t old = g_rng.state;
  g_rng.state = old * 6364136223846793005ULL + g_rng.inc;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

}  // namespace

void RandomSeed(uint64_t seed) {
  g_rng.state = 0;
  g_rng.inc = (0xda3e39cb94b95bdbULL << 1u) | 1u;
  Next32();
  g_rng.state += seed;
  Next32();
}

int Random(int n) {
  if (n <= 0) return 0;
  // Rejection sampling keeps the draw exactly uniform.
  const auto bound = static_cast<uint32_t>(n);
  const uint32_t threshold = (0u - bound) % bound;
  for (;;) {
    uint32_t r = Next32();
    if (r >= threshold) return static_cast<int>(r % bound);
  }
}

double RandomReal() { return Next32() * (1.0 / 4294967296.0); }

RandomState GetRandomState() { return g_rng; }
void SetRandomState(const RandomState& s) { g_rng = s; }

}  // namespace karvo
