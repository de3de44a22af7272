#pragma once
// Where everything stands on the boutique floor of each of the six cities. Spots of a kind are
// evenly spaced, so each kind is stored as a line: spot i (from 1) at (X0 + DX*i, Y0 + DY*i).
#include "common/FloorTypes.h"
#include "ui/Point.h"

namespace karvo {

struct TSpotLine {
  int X0 = 0, DX = 0, Y0 = 0, DY = 0;
  constexpr TPoint At(int i) const { return {X0 + DX * i, Y0 + DY * i}; }
};

struct TCityLayout {
  TSpotLine Entry, Chair, Vase, Flower, Accessories;
  TPoint ManagerHome;
  TPoint ExitQueueHead;
  bool FlipQueue;  // also the customers' FlipPayingModel: the register stands on the left
  TDoorOrientation PassersByDoor;
  TPoint CashRegister;  // Left, Top
  TPoint OfficeBoyHome;
  TPoint DrinkTable, MagazineTable, SouvenirTable;
  // Chairs 1..n have the manager's and the office boy's place 53 px further right, clear of a
  // wall or a table beside them.
  int ChairsWithShiftedService;
};

inline constexpr TPoint kExitDoorPos{0, 0};
inline constexpr int kChairServiceShiftX = 53;

// Index 0 is city 1.
inline constexpr TCityLayout kCityLayouts[kCityCount] = {
    {{296, -66, 150, 0},
     {50, 95, 368, 0},
     {-67, 168, 598, 0},
     {530, 147, 308, 0},
     {312, 140, 142, 0},
     {621, 397},
     {677, 143},
     false,
     doRight,
     {922, 217},
     {124, 455},
     {-3, 404},
     {-3, 522},
     {571, 566},
     1},
    {{323, -66, 169, 0},
     {248, 85, 193, 0},
     {-152, 150, 407, 0},
     {149, 130, 541, 0},
     {565, 126, 348, 0},
     {651, 415},
     {678, 146},
     false,
     doRight,
     {890, 217},
     {481, 224},
     {321, 260},
     {530, 302},
     {-3, 670},
     1},
    {{288, -66, 142, 0},
     {-17, 85, 367, 0},
     {366, 150, 343, 0},
     {148, 130, 507, 0},
     {256, 126, 148, 0},
     {478, 362},
     {687, 143},
     false,
     doRight,
     {922, 217},
     {163, 440},
     {-4, 431},
     {-4, 551},
     {3, 674},
     1},
    {{690, 66, 138, 0},
     {503, 85, 372, 0},
     {152, 150, 601, -30},
     {-123, 130, 317, 0},
     {210, 126, 148, 0},
     {483, 387},
     {65, 147},
     true,
     doLeft,
     {12, 220},
     {796, 452},
     {904, 444},
     {904, 562},
     {837, 673},
     3},
    {{702, 66, 137, 0},
     {279, 85, 215, 0},
     {359, 150, 613, 0},
     {278, 130, 344, 0},
     {-124, 126, 339, 0},
     {341, 345},
     {66, 158},
     true,
     doLeft,
     {12, 231},
     {720, 190},
     {896, 348},
     {888, 306},
     {863, 501},
     3},
    {{686, 66, 133, 0},
     {268, 85, 196, 0},
     {373, 150, 427, 0},
     {-123, 130, 298, 0},
     {339, 126, 581, 0},
     {470, 423},
     {90, 157},
     true,
     doLeft,
     {12, 229},
     {502, 201},
     {727, 272},
     {610, 313},
     {863, 666},
     3},
};

// The layout of city 1..6; any other index gives city 1's.
const TCityLayout& CityLayout(int cityIdx);

// The line of a spot kind (entry, chair, vase, flower, accessories); nullptr for other kinds.
const TSpotLine* SpotLineOf(const TCityLayout& layout, TSpotKind kind);

}  // namespace karvo
