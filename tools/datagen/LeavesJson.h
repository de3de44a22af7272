#pragma once
// leaves.json <-> the leaf paths of Leaves.dat. The source lists up to 20 paths, each
// {"points": [[x, y], ...]} of at most 400 points on the 1024 x 768 screen; paths it leaves out
// are empty. A path of a foreign file that is not such a list (points off the screen, or bytes
// after its end) is dumped as {"raw": hex} of its 3200 bytes, so every file round-trips.
#include "JsonUtil.h"
#include "common/records/LeavesRec.h"

namespace datagen {

inline constexpr int kLeafScreenWidth = 1024, kLeafScreenHeight = 768;

karvo::TLeavesRec LeavesFromJson(const json& doc, const std::string& fileName);
json LeavesToJson(const karvo::TLeavesRec& rec);

}  // namespace datagen
