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

// The digits the level pools may hold: a flower order takes 2..4 clicks (four slots), an
// accessories order wants 1..2 items (the balloon has room for two; any other count would never
// end the window or end it wrongly). The level table's cleaning holds its pools to these and
// every draw holds what it gives to them, so a damaged record cannot reach a window.
inline constexpr int kMinFlowerClicks = 2, kMaxFlowerClicks = 4;
inline constexpr int kMinAccessoryCount = 1, kMaxAccessoryCount = 2;

// RandomDigitFromPool held to [lo, hi].
int RandomDigitInRange(std::string_view pool, int lo, int hi);

// A 1-based index drawn from a table of weights: index i occurs weights[i - 1] times in
// a pool kept in ascending order and cut after kWeightPoolCap entries. An all-zero
// table gives 1 without drawing.
int RandomWeightedIndex(std::span<const uint8_t> weights);

}  // namespace karvo
