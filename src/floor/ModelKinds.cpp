/*
 * Looks up the fixed data of a customer kind and turns states into text. Kinds count from 1: the
 * tuning table is read at kind - 1, the picture offsets at kind itself, and both lookups fall back
 * to kind 1 for a number out of range. The starting record copies a tuning row and adds picture
 * names built from the kind.
 */
#include "floor/ModelKinds.h"

namespace karvo {

namespace {

// Taken from the customer art: the head frames are drawn on the body's frame, her hands meet
// at (35, 92) holding in front and rest at (35, 104) on her lap; in the side view they are at
// (50, 84), or (20, 84) once the 70 pixel wide frame is mirrored.
constexpr TModelPictureOffsets kFigureOffsets{{{{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
                                              {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
                                              {35, 92},
                                              {35, 104},
                                              {50, 84},
                                              {20, 84}};

// Indexed by the kind itself, so entry 0 is only padding that the lookup never returns. If
// kModelKindCount grows, add a row here: the array would still compile, with zero offsets for the
// new kind.
constexpr std::array<TModelPictureOffsets, kModelKindCount + 1> kOffsets = {
    kFigureOffsets, kFigureOffsets, kFigureOffsets, kFigureOffsets, kFigureOffsets, kFigureOffsets,
    kFigureOffsets, kFigureOffsets, kFigureOffsets, kFigureOffsets, kFigureOffsets, kFigureOffsets,
    kFigureOffsets, kFigureOffsets, kFigureOffsets, kFigureOffsets, kFigureOffsets, kFigureOffsets};

}  // namespace

std::string_view ModelStateName(TModelState state) {
  switch (state) {
    case msWaitPlacement:
      return "msWaitPlacement";
    case msWaitService:
      return "msWaitService";
    case msWantDrink:
      return "msWantDrink";
    case msWantMagazine:
      return "msWantMagazine";
    case msServedVase:
      return "msServedVase";
    case msServedFlower:
      return "msServedFlower";
    case msServedAccessories:
      return "msServedAccessories";
    case msDrinking:
      return "msDrinking";
    case msReading:
      return "msReading";
    case msWalkToQueue:
      return "msWalkToQueue";
    case msInQueue:
      return "msInQueue";
    case msWaitQueueSlot:
      return "msWaitQueueSlot";
    case msStagingOut:
      return "msStagingOut";
    case msOnStage:
      return "msOnStage";
    case msLeaving:
      return "msLeaving";
  }
  // Reached only by a value that is none of the enumerators.
  return "msUnknown";
}

const TModelKindTuning& ModelKindTuning(int kind) {
  if (kind < 1 || kind > kModelKindCount) kind = 1;
  return kModelKindTunings[static_cast<size_t>(kind - 1)];
}

// RatingScale, HeartInterval and the two rectangles keep the record's own defaults. Pass a kind in
// range: the picture names use the number as given, without the fallback the tuning has.
TModelKindRec DefaultModelKind(int kind) {
  const TModelKindTuning& t = ModelKindTuning(kind);
  TModelKindRec rec;
  rec.StartHearts = t.StartHearts;
  rec.VaseChance = t.VaseChance;
  rec.FlowerChance = t.FlowerChance;
  rec.AccessoriesChance = t.AccessoriesChance;
  rec.ExtraWishChance = t.ExtraWishChance;
  rec.DrinkWeight = t.DrinkWeight;
  rec.MagazineWeight = t.MagazineWeight;
  rec.MaxAccompanyItems = t.MaxAccompanyItems;
  rec.SecondItemOdds = t.SecondItemOdds;
  rec.MaxDrinks = t.MaxDrinks;
  rec.MaxMagazines = t.MaxMagazines;
  rec.BodyImage = "CustBody" + std::to_string(kind);
  rec.HeadImage = "CustHead" + std::to_string(kind);
  return rec;
}

// The range test comes first because the tuning lookup would answer with kind 1's flag for a bad
// number.
bool IsMaleModelKind(int kind) { return kind >= 1 && kind <= kModelKindCount && ModelKindTuning(kind).Male; }

const TModelPictureOffsets& ModelPictureOffsets(int kind) {
  if (kind < 1 || kind > kModelKindCount) kind = 1;
  return kOffsets[static_cast<size_t>(kind)];
}

}  // namespace karvo
