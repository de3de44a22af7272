#pragma once
// Every bouquet picture the game can name, registered by size on a null surface, so drawing a
// damaged set goes through the full placement, scaling and frame code.
#include "minigames/BouquetPictureNames.h"
#include "render/OmegaImageList.h"

namespace karvo::fuzz {

inline void AddBouquetPictures(TOmegaImageList& images) {
  for (int id = 1; id <= kBouquetVaseCount; ++id) {
    images.AddBySize(VasePictureName(id), 2 * 120, 150, 2, 1);
    images.AddBySize(SmallVasePictureName(id), 2 * 30, 36, 2, 1);
  }
  for (int kind = 1; kind <= 5; ++kind)
    for (int n = 1; n <= BouquetPartCount(kind); ++n)
      images.AddBySize(PartPictureName(kind, n), 3 * 64, 90, 3, 1);
  for (int id = 1; id <= kBouquetAccssCount; ++id) images.AddBySize(AccssPictureName(id), 70, 60);
  for (int n = 1; n <= kFlowerSetCount; ++n) images.AddBySize(SmallSetPictureName(n), 2 * 40, 60, 2, 1);
  for (int kind = 1; kind <= 3; ++kind) images.AddBySize(FlowerStepIconName(kind), 4 * 48, 48, 4, 1);
  images.AddBySize("RequestIcons", 2 * 30, 30, 2, 1);
}

}  // namespace karvo::fuzz
