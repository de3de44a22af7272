#pragma once
// The harness's views of a running game: the state snapshot written by "state NAME" and the
// one-line summary printed on exit. Keys are stable (tests and tools read them); new keys
// may be added as the game grows, existing ones are never renamed.
#include <cstdint>

#include <nlohmann/json.hpp>

namespace karvo {

class TFormMain;

nlohmann::ordered_json GameStateJson(const TFormMain& form, int64_t tick, uint64_t seed);
nlohmann::ordered_json RunSummaryJson(const TFormMain& form, int64_t ticks);

}  // namespace karvo
