#pragma once
// The customers' fixed data: the states a customer goes through, the record every kind starts
// from, the twelve patience profiles, and where her expression, vase and bouquet sit on her
// pictures.
//
// The numbers a designer tunes (the patience profiles, each kind's wishes, start hearts and
// voice) are not written here: datagen-code compiles content/customers.json into the floor's
// ModelKindsTable.cpp at build time, defining kPatienceProfiles and kModelKindTunings. Change
// them there. The picture geometry (hit rectangles, offsets) follows the art and stays here.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/records/LevelRec.h"
#include "render/OmegaScreen.h"
#include "ui/Point.h"

namespace karvo {

inline constexpr int kModelSlotCount = 20;

enum TModelState : uint8_t {
  msWaitPlacement,  // waiting to be dragged to a place of WantedKind
  msWaitService,    // seated at a station, waiting for the manager or an assistant
  msWantDrink,      // on a chair, wanting a drink
  msWantMagazine,   // on a chair, wanting a magazine
  msServedVase,     // the service at the station is in progress
  msServedFlower,
  msServedAccessories,
  msDrinking,
  msReading,
  msWalkToQueue,    // walking to her exit-queue slot
  msInQueue,        // standing in the exit queue
  msWaitQueueSlot,  // done, but the queue is full: waits where she is
  msStagingOut,     // has paid, fading out of the queue
  msOnStage,
  msLeaving  // lost her last heart, fading out
};

// "msWaitService" etc., for the harness's state files.
std::string_view ModelStateName(TModelState state);

// What a kind wishes for and how she speaks, one row per kind of customers.json.
struct TModelKindTuning {
  bool Male = false;                                            // speaks with the male voice
  int StartHearts = 0;                                          // hearts on arrival
  int VaseChance = 0, FlowerChance = 0, AccessoriesChance = 0;  // out of 10
  int ExtraWishChance = 0;                                      // out of 10, see TModelKindRec
  int DrinkWeight = 0, MagazineWeight = 0;
  // A slot's MaxAccompanyItems: MaxAccompanyItemsRaised with odds 1 in MaxAccompanyItemsRaisedOdds.
  int MaxAccompanyItems = 0, MaxAccompanyItemsRaised = 0, MaxAccompanyItemsRaisedOdds = 1;
  int SecondItemOdds = 1;
  int MaxDrinks = 0, MaxMagazines = 0;
};

struct TPatienceProfile {
  int RatingScale = 0;
  int HeartInterval = 0;  // ms
};

// Profiles 1..12 at index 0..11 and kinds 1..17 at index 0..16, from content/customers.json.
extern const std::array<TPatienceProfile, kPatienceProfileCount> kPatienceProfiles;
extern const std::array<TModelKindTuning, kModelKindCount> kModelKindTunings;

// Kind 1..17; any other number gives kind 1's row.
const TModelKindTuning& ModelKindTuning(int kind);

// A customer slot's record of one kind: the kind's tuning, her pictures, and the patience
// profile's two values once she has drawn one.
struct TModelKindRec {
  int RatingScale = 3;        // hearts-to-stars scale, set by the patience profile
  int HeartInterval = 36000;  // ms per heart, set by the patience profile
  int StartHearts = 0;
  int VaseChance = 0, FlowerChance = 0, AccessoriesChance = 0;  // out of 10
  // Out of 10: she takes a drink or magazine first while the stations she wants are not all busy.
  int ExtraWishChance = 0;
  int DrinkWeight = 0, MagazineWeight = 0;
  int MaxAccompanyItems = 0;  // drinks plus magazines before a second one is considered
  int SecondItemOdds = 1;     // after an item, another with probability 1 / this
  int MaxDrinks = 0, MaxMagazines = 0;
  TRect StandingRect{12, 7, 12 + 45, 7 + 165};  // relative to her position
  TRect SittingRect{12, 7, 12 + 45, 7 + 135};
  std::string BodyImage;  // "CustBody<kind>"
  std::string HeadImage;  // "CustHead<kind>"
};

// The record of a kind (1..17) with its tuning and picture names; MaxAccompanyItems is the
// kind's plain one (the slot draws the raised one itself).
TModelKindRec DefaultModelKind(int kind);

// Her voice: the kind's Male flag; any number outside 1..17 is female.
bool IsMaleModelKind(int kind);

// Where things sit on a kind's pictures, relative to her position (the top-left of her 70 x 175
// body frame). Every kind is drawn on the same figure, so the rows agree today; they stay per
// kind so a differently built figure only needs its own row.
struct TModelPictureOffsets {
  // The expression picture, by expression frame 0..3; the head frames share the body frame.
  std::array<TPoint, 4> Expression;
  std::array<TPoint, 4> ExpressionMirrored;
  // The point where the carried vase's stems enter, in her hands.
  TPoint HandStanding;      // holding it in front (body frame 1)
  TPoint HandSitting;       // on her lap
  TPoint HandSide;          // side view facing right (exit queue, stage, street)
  TPoint HandSideMirrored;  // side view mirrored to face left
};

// Kind 1..17; any other number gives kind 1's row.
const TModelPictureOffsets& ModelPictureOffsets(int kind);

}  // namespace karvo
