// "FlowerSets.dat" from outside bytes: read by the full-size bouquet and by the carried one, as
// at start-up; then every set is ordered, built up click by click, dressed with accessories and
// drawn, full size and small, on the null device.
#include <cstddef>
#include <cstdint>

#include "BouquetPictures.h"
#include "FuzzSupport.h"
#include "common/Random.h"
#include "minigames/FlowerBouquet.h"
#include "minigames/FlowerBouquetSC.h"
#include "minigames/FlowerSetChoice.h"
#include "minigames/FlowerSetFiles.h"

using namespace karvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto folder = fuzz::ScratchFolder("flowersets");
  fuzz::WriteBytes(folder / kFlowerSetsFileName, {data, size});
  RandomSeed(size);

  static fuzz::TNullSurface* surface = [] {
    auto* s = new fuzz::TNullSurface;
    fuzz::AddBouquetPictures(s->Images);
    return s;
  }();

  TFlowerBouquet bouquet;
  bouquet.OmgImgList = &surface->Images;
  // Placed accessories land at once, so every set's landing is drawn in a couple of frames.
  bouquet.AccssSlotIconSpeed = 100000;
  bouquet.DataFilePath = folder;
  bouquet.LoadFlowerSets();
  TFlowerBouquetSC small;
  small.OmgImgList = &surface->Images;
  small.DataFilePath = folder;
  small.LoadSmallBouquets();

  TByteSet all;
  for (int n = 1; n <= kFlowerSetCount; ++n) all.Add(n);
  bouquet.SetLevelFlowerSets(all);
  (void)bouquet.LevelPictures();
  bouquet.SetLevelFlowerSets(
      ChooseLevelFlowerSets(1 + static_cast<int>(size % 6), 1 + static_cast<int>(size % 10)));
  (void)ChooseCustomerFlowerSet(bouquet.LevelSets());

  for (int set = 0; set <= kFlowerSetCount + 1; ++set) {
    // The flower mini-game: parts hidden, then revealed step by step.
    bouquet.ClearBouquet();
    bouquet.SetOrigin(300, 200);
    bouquet.SetSelFlowerSetIdx(set);
    bouquet.SelectVase(bouquet.RandomVaseOfSet(set));
    bouquet.ClickCount = static_cast<uint8_t>(2 + set % 3);
    bouquet.SetPartsVisible(false);
    for (const TFlowerStepRec& step : bouquet.FlowerSteps())
      surface->Images.DrawByName(FlowerStepIconName(step.IconKind), 10, 10, step.IconFramePlus1 - 1);
    for (int step = 1; step <= bouquet.ClickCount; ++step) bouquet.RevealForStep(step);
    bouquet.Draw(1.0);
    // The accessories mini-game: offer, ask, place all three boxes, let them land.
    bouquet.SetPartsVisible(true);
    bouquet.AccssItemsCount = static_cast<uint8_t>(1 + set % 2);
    bouquet.PrepareAccessoriesOrder();
    for (int slot = 1; slot <= TFlowerBouquet::kOfferSlotCount; ++slot) {
      bouquet.HighlightAccessorySlot(slot);
      bouquet.PlaceAccessoryFromSlot(slot);
    }
    for (int frame = 0; frame < 2; ++frame) {
      bouquet.Draw(0.8);
      bouquet.DrawAccessoriesRequest(700, 100, 1.0, 60, 0);
    }
    (void)bouquet.RandomAccessories();
    // The carried bouquet with each of the set's vases, one it does not list, and none.
    for (int vase : {0, 1, 255, static_cast<int>(bouquet.RandomVaseOfSet(set))}) {
      small.DrawSmallBouquet(500, 400, 1.0, false, bouquet.RandomAccessories(), static_cast<uint8_t>(vase),
                             set);
      small.DrawSmallBouquet(500, 400, 0.5, true, {}, static_cast<uint8_t>(vase), set);
    }
    surface->NextFrame();
  }
  return 0;
}
