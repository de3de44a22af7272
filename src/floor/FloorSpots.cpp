/*
 * Translates between floor slots and (kind, tag) pairs through one range table, and applies setup,
 * city layout and reset to the spots. Tags count from 1 within a kind while the arrays count from
 * 0. The constructor hands out the tags, and the layout later picks each position by them. Entry
 * places are a type of their own, so they get a separate loop beside ForEachSpot, and Find does
 * not return them.
 */
#include "floor/FloorSpots.h"

#include "floor/CityLayout.h"

namespace karvo {

int SpotSlotOf(TSpotKind kind, int tag) {
  // The count check stops a tag from running into the next range: vase 3 is slot 9 + 3 - 1 = 11,
  // while vase 4 would land on 12, the first flower slot.
  for (const TSpotSlotRange& r : kSpotSlotRanges)
    if (r.Kind == kind && tag >= 1 && tag <= r.Count) return r.FirstSlot + tag - 1;
  return 0;
}

TSpotKind SpotKindOfSlot(int slot) {
  for (const TSpotSlotRange& r : kSpotSlotRanges)
    if (slot >= r.FirstSlot && slot < r.FirstSlot + r.Count) return r.Kind;
  return skNone;
}

int SpotTagOfSlot(int slot) {
  for (const TSpotSlotRange& r : kSpotSlotRanges)
    if (slot >= r.FirstSlot && slot < r.FirstSlot + r.Count) return slot - r.FirstSlot + 1;
  return 0;
}

TFloorSpots::TFloorSpots() {
  for (int i = 0; i < kEntryCount; ++i) Entries[i].Tag = i + 1;
  for (int i = 0; i < kChairCount; ++i) Chairs[i].SetupKind(skChair, i + 1);
  for (int i = 0; i < kVaseCount; ++i) Vases[i].SetupKind(skVase, i + 1);
  for (int i = 0; i < kFlowerCount; ++i) Flowers[i].SetupKind(skFlower, i + 1);
  for (int i = 0; i < kAccessoriesCount; ++i) Accessories[i].SetupKind(skAccessories, i + 1);
}

void TFloorSpots::SetImageList(TOmegaImageList* images) {
  for (TEntrySpot& e : Entries) e.OmgImgList = images;
  ForEachSpot([images](TSpot& s) { s.OmgImgList = images; });
}

void TFloorSpots::SetHandPointer(THandPointer* hand) {
  ForEachSpot([hand](TSpot& s) { s.HandPointer = hand; });
}

TSpot* TFloorSpots::Find(TSpotKind kind, int tag) {
  return const_cast<TSpot*>(static_cast<const TFloorSpots*>(this)->Find(kind, tag));
}

const TSpot* TFloorSpots::Find(TSpotKind kind, int tag) const {
  auto pick = [tag](const auto& spots) -> const TSpot* {
    return tag >= 1 && tag <= static_cast<int>(spots.size()) ? &spots[tag - 1] : nullptr;
  };
  switch (kind) {
    case skChair:
      return pick(Chairs);
    case skVase:
      return pick(Vases);
    case skFlower:
      return pick(Flowers);
    case skAccessories:
      return pick(Accessories);
    default:
      return nullptr;
  }
}

TEntrySpot* TFloorSpots::Entry(int tag) {
  return tag >= 1 && tag <= kEntryCount ? &Entries[tag - 1] : nullptr;
}

// Slots 1..4 translate to skEntry and slot 0 to skNone; Find answers both with nullptr.
TSpot* TFloorSpots::AtSlot(int slot) { return Find(SpotKindOfSlot(slot), SpotTagOfSlot(slot)); }

void TFloorSpots::ApplyCityLayout(int cityIdx) {
  const TCityLayout& layout = CityLayout(cityIdx);
  for (TEntrySpot& e : Entries) {
    const TPoint p = layout.Entry.At(e.Tag);
    e.ApplyLayout(p.X, p.Y);
  }
  ForEachSpot([&](TSpot& s) {
    // A kind for which the city's layout has no line keeps its previous place and geometry.
    if (const TSpotLine* line = SpotLineOf(layout, s.SpotKind)) {
      const TPoint p = line->At(s.Tag);
      s.ApplyLayout(p.X, p.Y, cityIdx);
    }
  });
}

void TFloorSpots::ResetForLevel() {
  for (TEntrySpot& e : Entries) e.Free();
  ForEachSpot([](TSpot& s) { s.ResetForLevel(); });
}

}  // namespace karvo
