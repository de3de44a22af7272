#pragma once
// The way from the city map into a level: the upgrade shop first (every level but the
// campaign's very first), then the new-customer window when the level brings a new kind
// of customer, then the floor and the day. The floor is prepared exactly once on the way:
// before the new-customer window when there is one, so the window shows over the new
// level, otherwise on entering the floor.
//
// A step whose hand-over is unset passes straight on: without a shop the way goes on to the
// new-customer window, without that window to the floor.
#include <cstdint>
#include <functional>

#include "rules/LevelDay.h"
#include "rules/LevelManager.h"

namespace karvo {

class TLevelStart {
 public:
  TLevelManager* Levels = nullptr;
  TLevelDay* Day = nullptr;

  // Scene gsUpgradeShop; the shell calls ShopLeft when the player leaves it.
  std::function<void()> OnOpenShop;
  // The floor's preparation for the level (save, level record, purchases, layout, resets);
  // the clock and the bar are prepared by the day right after it.
  std::function<void()> OnPrepareFloor;
  // Scene gsNewModelInfo for this customer kind; the shell calls NewModelInfoClosed. The kind
  // is introduced every time its level starts, a replayed level too.
  std::function<void(uint8_t kind)> OnShowNewModelInfo;
  // Scene gsMainGame; the day title follows at once.
  std::function<void()> OnEnterMainGame;

  // The player chose (city, level) on the city map (or asked to replay it).
  void Begin(int city, int level);
  void ShopLeft();
  void NewModelInfoClosed();

  int City() const { return City_; }
  int Level() const { return Level_; }

 private:
  void AfterShop();
  void EnterFloor();
  void PrepareOnce();

  int City_ = 1, Level_ = 1;
};

}  // namespace karvo
