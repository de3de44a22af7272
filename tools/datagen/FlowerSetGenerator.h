#pragma once
// Writes flowersets.json and flowersets_sc.json from the bouquet designs that artgen
// draws its pictures from. The JSON files are committed and compiled by `datagen build`;
// run this again after changing the designs.
#include <filesystem>
#include <memory>

#include "common/records/FlowerSetRec.h"

namespace datagen {

// The catalogue and small placements exactly as the designs give them.
std::unique_ptr<karvo::TFlowerSetTable> DesignedFlowerSets();
std::unique_ptr<karvo::TFlowerSetSCTable> DesignedSmallBouquets(const karvo::TFlowerSetTable& sets);

void GenerateFlowerSetSources(const std::filesystem::path& contentDir);

}  // namespace datagen
