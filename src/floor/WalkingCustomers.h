#pragma once
// TWalkingCustomers: paid customers strolling past outside the shop window with what they bought.
// Each one steps out of the street door, picks a direction (mostly away from the door's near
// edge of the screen) and a pace, bobs along and disappears past the edge. Drawn in the
// background layer, between the street and the window glass, and like the rest of the street
// never inside the stage door (the floor keeps its opening out of the screen meanwhile).
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <string>

#include "common/FloorTypes.h"
#include "common/ValueUpDown.h"

namespace karvo {

class TOmegaImageList;

struct TWalker {
  bool Active = false;
  double X = 0, Y = 0;
  double Step = 1;  // pixels per frame, signed by the direction
  double TargetX = 0;
  bool WalksLeft = false;
  int BobPulse = 0;  // 0..4
  int Kind = 1;
  int FlowerSetIdx = 0;
  uint8_t VaseId = 0;
  bool VaseOnly = false;  // she left without the flower station: just the vase
  std::bitset<256> Arrangement;
  int Alpha = 0;
};

class TWalkingCustomers {
 public:
  static constexpr int kWalkerCount = 20;
  static constexpr int kBobPulseCount = 5;
  static constexpr int kKindCount = 17;

  // Draws a walker's bouquet (or vase) with the stems' point at (x, y); the scene forwards it to
  // the small-bouquet drawer.
  using TDrawBouquet = std::function<void(const TWalker&, int x, int y, double alphaRatio)>;

  TWalkingCustomers();

  TOmegaImageList* OmgImgList = nullptr;
  int CityIdx = 1;
  TDoorOrientation DoorOrientation = doRight;
  int DoorPosX_Left = 120;
  int DoorPosX_Right = 870;  // 901 - CustomerBodyWidth div 2
  int CustomerBodyWidth = 63;
  int AlphaStep = 25;
  TDrawBouquet OnDrawBouquet;

  // A paid customer comes out of the door; nothing when all walker slots are busy.
  void AddWalker(int kind, int flowerSetIdx, const std::bitset<256>& arrangement, uint8_t vaseId,
                 bool vaseOnly = false);
  // Moves and draws every walker (one frame).
  void DrawAll();
  void Reset();

  // The street's line for city 1..6 (the walkers' top edge).
  static int StreetLineY(int cityIdx);
  int DoorX() const { return DoorOrientation == doLeft ? DoorPosX_Left : DoorPosX_Right; }
  const TWalker& Walker(int i) const { return Walkers_[static_cast<size_t>(i)]; }
  int ActiveCount() const;
  int BobOffset(int pulse) const;

 private:
  void DrawWalker(const TWalker& w);

  std::array<TWalker, kWalkerCount> Walkers_{};
  std::array<TValueUpDown, kBobPulseCount> Bobs_{};
  // "CustBody<kind>" and "CustHead<kind>", built once so drawing allocates nothing.
  std::array<std::string, kKindCount + 1> BodyNames_, HeadNames_;
};

}  // namespace karvo
