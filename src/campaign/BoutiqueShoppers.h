#pragma once
// TBoutiqueShoppers: the queue at one boutique's door during a wave of sales. Shoppers walk in
// one after another (or two at once from a car), stand in line and move up; the first in line
// waits a moment at the door, fades away into the shop and buys. A wave brings a fixed number
// of shoppers; each one's purchase is reported as it happens, and FinishWaveNow settles the rest
// of a wave at once (the city map is being left).
//
// TBoutiqueCashPoppers: the money that pops up over a boutique at each purchase.
#include <algorithm>
#include <array>
#include <functional>

#include "campaign/SalesPopper.h"
#include "campaign/SalesTables.h"
#include "common/ValueUpDown.h"

namespace karvo {

class TOmegaImageList;
class TGlobalGameText;

class TBoutiqueShoppers {
 public:
  explicit TBoutiqueShoppers(int slot = 1);

  TOmegaImageList* OmgImgList = nullptr;
  int BoutiqueIdx = 1;
  int CityIdx = 1;

  int CarAllowed_MinTotalShoppersLeft = 2;
  int CarAllowed_MinQueuingShoppersLeft = 1;
  int AddCarShopperInterval = 3000;  // ms
  int AlphaStep = 15;
  double MoveSpeed = 1;  // pixels per frame
  // How many times a frame the walk-in and car timers run (1..8); the wait at the door is
  // shortened by the same factor.
  int CityBusinessSpeedFactor = 1;

  std::function<void(int slot)> OnCarDropRequest;
  std::function<void(int slot, int amount, int kind)> OnOneBuy;
  std::function<void(int slot)> OnAllShoppersDone;
  std::function<void(int slot, int remainingAmount)> OnDirectFinalize;

  void StartWave() { Running_ = true; }
  // No wave, nobody queuing; the first shopper of the next wave comes at once.
  void ResetWave();
  // Settles the wave now: the shoppers in line and those still to come (of random kinds of the
  // class) are added up and reported in one OnDirectFinalize, after OnAllShoppersDone.
  void FinishWaveNow();
  // Two shoppers from a car, as far as there is room; true when at least one came.
  bool AddCarShoppers();
  bool WaveDone() const;
  // One frame: timers, walking, buying, drawing.
  void Update();
  // The pop-up of the last purchase.
  void DrawLastBuy();

  bool Running() const { return Running_; }
  int Spawned() const { return Spawned_; }
  int Queuing() const;
  int WaveSize() const { return Settings().WaveSize; }
  int QueuePlaces() const { return std::min(Settings().QueuePlaces, kMaxQueuePlaces); }

 private:
  struct TPlace {
    bool Active = false;
    double X = 0, Y = 0, TargetX = 0, TargetY = 0;
    int WaitTimer = 0, WaitTime = 0;
    int Kind = 1, Amount = 0;
    int Alpha = 0, AlphaTarget = 0;
  };
  const TShopperSlotSettings& Settings() const { return ShopperSettings(BoutiqueIdx); }
  int Factor() const { return std::clamp(CityBusinessSpeedFactor, 1, 8); }
  bool HasRoom() const;
  void AddShopper();

  bool Running_ = false;
  int Spawned_ = 0;
  int WalkInTimer_ = 0, WalkInInterval_ = 0;
  int CarTimer_ = 0;
  std::array<TPlace, kMaxQueuePlaces> Places_{};
  std::array<TValueUpDown, kMaxQueuePlaces> Bob_{};
  int LastKind_ = 0;
  TSalesPopper LastPop_;
};

class TBoutiqueCashPoppers {
 public:
  static constexpr int kRingSize = 20;

  TBoutiqueCashPoppers();
  TOmegaImageList* OmgImgList = nullptr;
  TGlobalGameText* GlobGameText = nullptr;
  int CityIdx = 1;

  void Pop(int slot, int kind);
  void Reset();
  void Draw();
  int VisibleCount() const;

 private:
  struct TCash {
    TSalesPopper Pop;
    int Slot = 1, Kind = 1;
  };
  std::array<TCash, kRingSize> Ring_{};
  int Next_ = 0;
};

}  // namespace karvo
