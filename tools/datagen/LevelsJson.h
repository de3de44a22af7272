#pragma once
// levels.json <-> the level table. The source lists the 60 levels in file order, each
// with "city" and "level" for orientation; every field has the game's own name.
#include "JsonUtil.h"
#include "common/records/LevelRec.h"

namespace datagen {

karvo::TLevelTable LevelsFromJson(const json& doc, const std::string& fileName);
json LevelsToJson(const karvo::TLevelTable& table);

}  // namespace datagen
