/*
 * Keeps one small-bouquet record per flower set and draws a set as up to four stacked sprites.
 * Loading and SetTables both merge two sources: places come from the small table, then ids and the
 * like are copied over from a cleaned catalogue entry with the same index. Drawing only reads the
 * merged table, so one of them has to run first for real places to show.
 */
#include "minigames/FlowerBouquetSC.h"

#include <algorithm>

#include "common/GameTime.h"
#include "minigames/BouquetPictureNames.h"
#include "minigames/FlowerSetFiles.h"
#include "render/OmegaImageList.h"

namespace karvo {

TFlowerBouquetSC::TFlowerBouquetSC() : small_(std::make_unique<TFlowerSetSCTable>()) {
  // Until loaded, sizes are those of a fresh catalogue entry.
  const TFlowerSetRec fresh{};
  for (auto& s : *small_) CopyIdsFromCatalogue(fresh, s);
}

TFlowerBouquetSC::~TFlowerBouquetSC() = default;

void TFlowerBouquetSC::LoadSmallBouquets() {
  LoadSmallBouquetFile(DataFilePath / kFlowerSetsSCFileName, *small_, Log);
  auto catalogue = std::make_unique<TFlowerSetTable>();
  for (auto& set : *catalogue) CleanFlowerSet(set);
  // The temporary catalogue was cleaned before this read, so sets the file does not fill still go
  // into the copy in cleaned form.
  LoadFlowerSetFile(DataFilePath / kFlowerSetsFileName, *catalogue, Log);
  for (int i = 0; i < kFlowerSetCount; ++i) {
    CopyIdsFromCatalogue((*catalogue)[static_cast<size_t>(i)], (*small_)[static_cast<size_t>(i)]);
    CleanSmallBouquet((*small_)[static_cast<size_t>(i)]);
  }
}

void TFlowerBouquetSC::SetTables(const TFlowerSetSCTable& small, const TFlowerSetTable& catalogue) {
  *small_ = small;
  for (int i = 0; i < kFlowerSetCount; ++i) {
    // Cleaning changes the record, so it works on a copy and the caller's catalogue stays as it
    // was.
    TFlowerSetRec set = catalogue[static_cast<size_t>(i)];
    CleanFlowerSet(set);
    auto& s = (*small_)[static_cast<size_t>(i)];
    CopyIdsFromCatalogue(set, s);
    CleanSmallBouquet(s);
  }
}

const TFlowerSetSCRec& TFlowerBouquetSC::Small(int setNumber) const {
  if (setNumber < 1 || setNumber > kFlowerSetCount) setNumber = 1;
  return (*small_)[static_cast<size_t>(setNumber - 1)];
}

void TFlowerBouquetSC::DrawSmallBouquet(int x, int y, double alphaRatio, bool vaseOnly,
                                        const TByteSet& /*accessories*/, uint8_t vaseId, int setNumber) {
  if (!OmgImgList || setNumber < 1 || setNumber > kFlowerSetCount) return;
  TImageListItem* setItem = OmgImgList->FindToDraw(SmallSetPictureName(setNumber));
  // This also drops the vase, even with vaseOnly.
  if (!setItem) return;
  const auto& rec = Small(setNumber);
  const TFlowerSetSCVaseRec* place = &rec.Vases[0];
  // The first match wins if a vase id is listed twice.
  for (const auto& v : rec.Vases) {
    if (v.VaseId == vaseId) {
      place = &v;
      break;
    }
  }
  // Vase id 0 or a zero size leaves this null, which skips both vase passes while the flowers
  // still draw.
  TImageListItem* vaseItem = vaseId > 0 && place->WidthPercent > 0 && place->HeightPercent > 0
                                 ? OmgImgList->FindToDraw(SmallVasePictureName(vaseId))
                                 : nullptr;
  // Opacity goes in the top byte over white: a ratio of 0.5 gives 127.5, rounded to the even 128,
  // so 0x80FFFFFF. The clamp keeps ratios outside 0..1 from wrapping.
  const uint32_t color =
      (static_cast<uint32_t>(std::clamp(RoundHalfEven(255 * alphaRatio), 0, 255)) << 24) | 0xFFFFFF;
  const float sx = place->WidthPercent / 100.0f, sy = place->HeightPercent / 100.0f;
  auto drawVase = [&](int frame) {
    if (vaseItem)
      OmgImgList->DrawEx(vaseItem, x + place->X, y + place->Y, 0, 0.5f, 0.5f, sx, sy, color, false, false,
                         frame, 0);
  };
  auto drawSet = [&](int frame) {
    if (!vaseOnly)
      OmgImgList->DrawEx(setItem, x + rec.X, y + rec.Y, 0, 0.5f, 0.5f, 1, 1, color, false, false, frame, 0);
  };
  // Back of the vase, the bouquet behind its front, the front, then the blooms hanging over it.
  drawVase(1);
  drawSet(0);
  drawVase(0);
  drawSet(1);
}

}  // namespace karvo
