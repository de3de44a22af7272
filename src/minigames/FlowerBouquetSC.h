#pragma once
// TFlowerBouquetSC: the small finished bouquet a customer carries across the floor (and the
// passers-by outside), drawn from the "FlowerSetSC" and "VaseSC" pictures. Places come from
// "FlowerSetsSC.dat"; the ids and sizes of the small vases and accessories are those of the
// catalogue's entries in the same order.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "common/Log.h"
#include "common/records/FlowerSetRec.h"
#include "minigames/ByteSet.h"

namespace karvo {

class TOmegaImageList;

class TFlowerBouquetSC {
 public:
  TFlowerBouquetSC();
  ~TFlowerBouquetSC();
  TFlowerBouquetSC(const TFlowerBouquetSC&) = delete;
  TFlowerBouquetSC& operator=(const TFlowerBouquetSC&) = delete;

  TOmegaImageList* OmgImgList = nullptr;
  std::filesystem::path DataFilePath;  // folder of both files
  TLog* Log = nullptr;                 // told of a file that is missing, unreadable or short

  // Reads DataFilePath / "FlowerSetsSC.dat" and then / "FlowerSets.dat", each when it exists
  // (whole records only, cleaned), and takes ids, sizes, angles and mirror flags from the
  // catalogue. Without the small file every place is 0; without the catalogue every id is 0.
  void LoadSmallBouquets();
  // Replaces both tables (tests, tools), as loading them would.
  void SetTables(const TFlowerSetSCTable& small, const TFlowerSetTable& catalogue);
  // Set 1..100; any other number gives set 1.
  const TFlowerSetSCRec& Small(int setNumber) const;

  // Draws the carried bouquet with its stems' point at (x, y). Nothing for set 0 or when the
  // set's "FlowerSetSC" picture is not loaded. With vaseOnly just the vase (before the flower
  // station). A vase id the set does not list takes the place of its first small vase.
  // `accessories` is taken for the caller's convenience and not drawn at this size.
  void DrawSmallBouquet(int x, int y, double alphaRatio, bool vaseOnly, const TByteSet& accessories,
                        uint8_t vaseId, int setNumber);

 private:
  std::unique_ptr<TFlowerSetSCTable> small_;
};

}  // namespace karvo
