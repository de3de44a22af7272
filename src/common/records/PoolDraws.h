#pragma once
// The two draws of the level records: a digit from a digit pool ("223" gives 2 two times
// in three) and an index from a weight table.
#include <cstdint>
#include <span>
#include <string_view>

namespace karvo {

// The weighted pool holds at most this many entries; weights past it are dropped.
inline constexpr int kWeightPoolCap = 255;

// One character of the pool chosen uniformly, as a number. Characters that are not
// decimal digits never count; a pool without digits gives 0 without drawing.
int RandomDigitFromPool(std::string_view pool);

// A 1-based index drawn from a table of weights: index i occurs weights[i - 1] times in
// a pool kept in ascending order and cut after kWeightPoolCap entries. An all-zero
// table gives 1 without drawing.
int RandomWeightedIndex(std::span<const uint8_t> weights);

}  // namespace karvo
