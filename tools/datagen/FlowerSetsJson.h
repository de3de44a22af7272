#pragma once
// flowersets.json <-> "FlowerSets.dat" and flowersets_sc.json <-> "FlowerSetsSC.dat".
//
// A set lists its vases, parts, accessories and steps as dense lists in entry order:
// entries after the last one listed are unused (all zero), and null stands for an unused
// entry in between. A listed entry starts from the values a new entry gets in the game's
// editor (sizes 100 %, alpha 255, vase layer 101, accessory layer 102, frame 1), so only
// the fields that differ need to be written. Sets that are not listed are all zero.
//
// A small-bouquet entry needs only its position: its id and sizes default to those of
// the same entry of the set in flowersets.json, as the game copies them anyway.
#include <memory>

#include "JsonUtil.h"
#include "common/records/FlowerSetRec.h"

namespace datagen {

std::unique_ptr<karvo::TFlowerSetTable> FlowerSetsFromJson(const json& doc, const std::string& fileName);
json FlowerSetsToJson(const karvo::TFlowerSetTable& table);

std::unique_ptr<karvo::TFlowerSetSCTable> FlowerSetsSCFromJson(const json& doc, const std::string& fileName,
                                                               const karvo::TFlowerSetTable& catalogue);
json FlowerSetsSCToJson(const karvo::TFlowerSetSCTable& table);

// Picture names of a part ("Flower07"), vase ("Vase03") and accessory ("Accss012").
std::string PartPictureName(uint8_t kind, uint8_t number);
std::string VasePictureName(uint8_t id);
std::string AccssPictureName(uint8_t id);

}  // namespace datagen
