#pragma once
// The spots of the boutique floor: 4 entry places, 4 chairs, 3 vase, 3 flower and 2 accessories
// stations, created once and laid out for each level's city. The floor numbers its slots 0..16:
// slot 0 is the arrival trigger (not a spot), 1..4 the entry places, 5..8 the chairs, 9..11 the
// vase, 12..14 the flower and 15..16 the accessories stations. A (kind, Tag) pair names a spot.
#include <array>

#include "common/FloorTypes.h"
#include "floor/Spot.h"

namespace karvo {

inline constexpr int kSpotSlotCount = 17;
inline constexpr int kEntryCount = 4, kChairCount = 4, kVaseCount = 3, kFlowerCount = 3,
                     kAccessoriesCount = 2;

struct TSpotSlotRange {
  TSpotKind Kind;
  int FirstSlot, Count;
};
inline constexpr TSpotSlotRange kSpotSlotRanges[] = {{skEntry, 1, kEntryCount},
                                                     {skChair, 5, kChairCount},
                                                     {skVase, 9, kVaseCount},
                                                     {skFlower, 12, kFlowerCount},
                                                     {skAccessories, 15, kAccessoriesCount}};

// Slot of spot (kind, tag); 0 when there is no such spot.
int SpotSlotOf(TSpotKind kind, int tag);
// Kind and tag of a slot; skNone and 0 for slot 0 and out-of-range slots.
TSpotKind SpotKindOfSlot(int slot);
int SpotTagOfSlot(int slot);

class TFloorSpots {
 public:
  TFloorSpots();
  TFloorSpots(const TFloorSpots&) = delete;
  TFloorSpots& operator=(const TFloorSpots&) = delete;

  std::array<TEntrySpot, kEntryCount> Entries;
  std::array<TSpot, kChairCount> Chairs;
  std::array<TSpot, kVaseCount> Vases;
  std::array<TSpot, kFlowerCount> Flowers;
  std::array<TSpot, kAccessoriesCount> Accessories;

  void SetImageList(TOmegaImageList* images);
  void SetHandPointer(THandPointer* hand);

  // The chair or station (kind, tag), nullptr when none.
  TSpot* Find(TSpotKind kind, int tag);
  const TSpot* Find(TSpotKind kind, int tag) const;
  TEntrySpot* Entry(int tag);
  // The chair or station of slot 5..16, nullptr otherwise.
  TSpot* AtSlot(int slot);

  // Places every spot for city 1..6 and derives its geometry from its own upgrade level, so set
  // the bought levels first.
  void ApplyCityLayout(int cityIdx);
  // Frees every entry place and resets every chair and station.
  void ResetForLevel();

  // Every chair and station, in slot order.
  template <typename F>
  void ForEachSpot(F&& f) {
    for (TSpot& s : Chairs) f(s);
    for (TSpot& s : Vases) f(s);
    for (TSpot& s : Flowers) f(s);
    for (TSpot& s : Accessories) f(s);
  }
};

}  // namespace karvo
