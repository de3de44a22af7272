// "FlowerSetsSC.dat" from outside bytes, beside the game's own catalogue: the carried bouquet of
// every set is drawn with every vase the set lists, one it does not list and none.
#include <cstddef>
#include <cstdint>

#include "BouquetPictures.h"
#include "FuzzSupport.h"
#include "minigames/FlowerBouquet.h"
#include "minigames/FlowerBouquetSC.h"
#include "minigames/FlowerSetFiles.h"

using namespace karvo;

// The catalogue, the null surface and its pictures are built on the first call and kept for the
// process. Each call rewrites only the small-bouquet file and loads it into a fresh
// TFlowerBouquetSC, so no loaded set carries over from the input before.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto folder = fuzz::ScratchFolder("flowersetssc");
  static const bool catalogueCopied = [&folder] {
    std::filesystem::copy_file(KARVO_FUZZ_CATALOGUE, folder / kFlowerSetsFileName,
                               std::filesystem::copy_options::overwrite_existing);
    return true;
  }();
  (void)catalogueCopied;
  fuzz::WriteBytes(folder / kFlowerSetsSCFileName, {data, size});

  static fuzz::TNullSurface* surface = [] {
    auto* s = new fuzz::TNullSurface;
    fuzz::AddBouquetPictures(s->Images);
    return s;
  }();
  // Loaded a single time, so the catalogue file has to be in the folder before this line first
  // runs.
  static TFlowerBouquet* catalogue = [&folder] {
    auto* b = new TFlowerBouquet;
    b->DataFilePath = folder;
    b->LoadFlowerSets();
    return b;
  }();

  TFlowerBouquetSC small;
  small.OmgImgList = &surface->Images;
  small.DataFilePath = folder;
  small.LoadSmallBouquets();
  // Sets 0 and kFlowerSetCount + 1 lie just outside the catalogue and are asked for as well.
  for (int set = 0; set <= kFlowerSetCount + 1; ++set) {
    TByteSet vases = catalogue->VaseIdsOfSet(set);
    vases.Add(0);
    // One past the last vase id AddBouquetPictures registers pictures for.
    vases.Add(kBouquetVaseCount + 1);
    for (int vase = 0; vase < 256; ++vase) {
      if (!vases.Has(vase)) continue;
      small.DrawSmallBouquet(500, 400, 1.0, false, catalogue->AccssIdsOfSet(set), static_cast<uint8_t>(vase),
                             set);
      small.DrawSmallBouquet(500, 400, 0.3, true, {}, static_cast<uint8_t>(vase), set);
    }
    (void)small.Small(set);
  }
  surface->NextFrame();
  return 0;
}
