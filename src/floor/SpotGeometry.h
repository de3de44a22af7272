#pragma once
// The shape of each kind of spot by upgrade level: where it takes clicks, its depth line, where
// the customer, the manager and the assistant stand and where its badges and pop-ups go. All
// values are relative to the spot's (Left, Top). Bigger stations at higher levels have slightly
// different outlines, so the click area and the badge move with the level.
#include "common/FloorTypes.h"
#include "ui/Point.h"

namespace karvo {

struct TRelRect {
  int X = 0, Y = 0, W = 0, H = 0;
};

struct TSpotLevelGeometry {
  TRelRect Clickable;
  int FootStepYAdj = 0;
  TPoint TaskOrderPos;
};

struct TSpotKindGeometry {
  TSpotKind Kind = skNone;
  TSpotLevelGeometry Levels[kMaxUpgradeLevel + 1];  // level 0 (not bought) shares level 1's
  TPoint ModelPos, ManagerPos, AssistPos;
  TPoint ComboPos;         // stations only
  TPoint CleanupScorePos;  // chairs only
  TPoint CleanupOffset;    // chairs only
  TPoint ClockOffset;
  int ProcClockFootStepYAdj = 0;
  TPoint CoverOffset;  // vase stations only
  int SpotCoverFootStepYAdj = 74;
  TPoint RefillWarnOffset[3];  // flower stations 1..3
  // Added to a badge's virtual height below the spot's depth line, so the badge is painted
  // just after the spot.
  int TaskBadgeDepth = 0;
};

inline constexpr TPoint kNone{kNoPos, kNoPos};

inline constexpr TSpotKindGeometry kSpotGeometry[] = {
    {skChair,
     {{{11, 2, 80, 83}, 85, {71, 35}},
      {{11, 2, 80, 83}, 85, {71, 35}},
      {{11, 1, 79, 84}, 85, {72, 34}},
      {{9, 0, 82, 85}, 85, {74, 33}}},
     {18, -56},
     {-5, -48},
     {-7, -46},
     kNone,
     {41, 15},
     {22, 20},
     {0, 0},
     0,
     kNone,
     74,
     {kNone, kNone, kNone},
     8},
    {skVase,
     {{{26, 14, 126, 113}, 127, {145, 88}},
      {{26, 14, 126, 113}, 127, {145, 88}},
      {{21, 10, 134, 115}, 125, {145, 88}},
      {{16, 2, 142, 127}, 128, {147, 91}}},
     {82, -32},
     {115, 0},
     {152, -12},
     {65, -90},
     kNone,
     kNone,
     {78, -38},
     131,
     {73, 56},
     74,
     {kNone, kNone, kNone},
     9},
    {skFlower,
     {{{24, 17, 94, 163}, 181, {105, 151}},
      {{24, 17, 94, 163}, 181, {105, 151}},
      {{16, 12, 111, 170}, 182, {110, 151}},
      {{9, 2, 124, 183}, 185, {117, 152}}},
     {40, 38},
     {74, 72},
     {128, 58},
     {14, -20},
     kNone,
     kNone,
     {29, 22},
     202,
     kNone,
     74,
     {{96, 26}, {99, 22}, {98, 14}},
     3},
    {skAccessories,
     {{{22, 33, 112, 109}, 134, {114, 108}},
      {{22, 33, 112, 109}, 134, {114, 108}},
      {{19, 31, 118, 125}, 132, {123, 113}},
      {{15, 2, 123, 160}, 127, {124, 111}}},
     {46, -19},
     {80, 24},
     {133, 9},
     {24, -75},
     kNone,
     kNone,
     {43, -25},
     145,
     kNone,
     74,
     {kNone, kNone, kNone},
     3},
};

// The geometry of chairs and the three stations; nullptr for any other kind.
const TSpotKindGeometry* SpotGeometryOf(TSpotKind kind);

}  // namespace karvo
