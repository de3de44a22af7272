/*
 * Supplies the fixed data of the customer kinds through plain lookups that keep no state. Picture
 * names are built from the kind number, while the picture offsets come from a constant table
 * indexed by that same number. Numbers outside the known kinds are handled per function: the
 * offsets fall back to kind 1, the voice test answers false, and the default record does no check
 * at all.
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

// One row more than there are kinds, so a kind number indexes the table directly; row 0 is a
// filler that ModelPictureOffsets never returns.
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
  // Reached only by a value that matches none of the enumerators.
  return "msUnknown";
}

// Sets only the two picture names, for example "CustBody5" and "CustHead5" for kind 5; the other
// fields keep the defaults of the struct.
TModelKindRec DefaultModelKind(int kind) {
  TModelKindRec rec;
  rec.BodyImage = "CustBody" + std::to_string(kind);
  rec.HeadImage = "CustHead" + std::to_string(kind);
  return rec;
}

bool IsMaleModelKind(int kind) {
  switch (kind) {
    case 2:
    case 4:
    case 6:
    case 8:
    case 9:
    case 11:
    case 13:
    case 15:
      return true;
    default:
      return false;
  }
}

const TModelPictureOffsets& ModelPictureOffsets(int kind) {
  // Must come before the lookup: 0 or a number past the last kind becomes 1 instead of reading
  // outside the table.
  if (kind < 1 || kind > kModelKindCount) kind = 1;
  return kOffsets[static_cast<size_t>(kind)];
}

}  // namespace karvo
