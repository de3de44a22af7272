#pragma once
// The customers' fixed data: the states a customer goes through, the record every kind starts
// from, the twelve patience profiles, and where her expression, vase and bouquet sit on her
// pictures.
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

struct TModelKindRec {
  int RatingScale = 3;        // hearts-to-stars scale, set by the patience profile
  int HeartInterval = 36000;  // ms per heart, set by the patience profile
  int VaseChance = 10, FlowerChance = 10, AccessoriesChance = 9;  // out of 10
  // Out of 10: she takes a drink or magazine first while the stations she wants are not all busy.
  int ExtraWishChance = 8;
  int DrinkWeight = 5, MagazineWeight = 4;
  int MaxAccompanyItems = 1;  // drinks plus magazines before a second one is considered
  int SecondItemOdds = 2;     // after an item, another with probability 1 / this
  int MaxDrinks = 1, MaxMagazines = 1;
  TRect StandingRect{12, 7, 12 + 45, 7 + 165};  // relative to her position
  TRect SittingRect{12, 7, 12 + 45, 7 + 135};
  std::string BodyImage;  // "CustBody<kind>"
  std::string HeadImage;  // "CustHead<kind>"
};

// The record of a kind (1..17) with its picture names; MaxAccompanyItems is left at 1.
TModelKindRec DefaultModelKind(int kind);

// Kinds 2, 4, 6, 8, 9, 11, 13 and 15 speak with the male voice.
bool IsMaleModelKind(int kind);

struct TPatienceProfile {
  int RatingScale;
  int HeartInterval;  // ms
};
// Profiles 1..12 at index 0..11: base intervals cut by 15 % (1..4), 10 % (5..8) and 5 % (9..12).
// clang-format off
inline constexpr std::array<TPatienceProfile, kPatienceProfileCount> kPatienceProfiles = {{
    {3, 45050}, {3, 45050}, {3, 39525}, {3, 34000},
    {4, 41850}, {4, 41850}, {4, 43650}, {4, 31950},
    {5, 39900}, {5, 35625}, {5, 31350}, {5, 29450}}};
// clang-format on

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
