#pragma once
// The money bar in the top left corner. The money earned this level is counted up on the
// bar at a steady pace; the goals are judged on the counted amount once it has caught up
// with an addition that asked for it (the last star of a payment, a cleanup, combo money),
// so "goal reached" never shows before the bar itself gets there.
#include <functional>

#include "common/ValueUpDown.h"
#include "render/GlobalGameText.h"
#include "render/OmegaImageList.h"

namespace karvo {

class TLevelProgressBar {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  TGlobalGameText* GlobGameText = nullptr;
  int Left = 0, Top = 0;
  int BarPixelLength = 143;
  double MoneyCountingStep = 7.5;  // counted money per frame
  bool Paused = false;

  std::function<void(TLevelProgressBar&)> OnCountingSynced;
  std::function<void(TLevelProgressBar&)> OnNormalGoalReached;
  std::function<void(TLevelProgressBar&)> OnExpertGoalReached;

  TLevelProgressBar();

  void Reset();
  void SetGoals(int normal, int expert);
  // With resync the goals are tested and OnCountingSynced fires once the counted amount
  // has caught up.
  void AddMoney(int amount, bool resync);
  // One payment star (50); the last star of a payment resyncs.
  void AddStarMoney(bool last) { AddMoney(kStarMoney, last); }
  // One frame: counts (unless paused) and draws.
  void Draw();
  // The counting half of Draw.
  void Update();

  static constexpr int kStarMoney = 50;

  int Money() const { return Money_; }
  double ShownMoney() const { return Shown_; }
  int NormalGoal() const { return NormalGoal_; }
  int ExpertGoal() const { return ExpertGoal_; }
  bool NormalReached() const { return NormalReached_; }
  bool ExpertReached() const { return ExpertReached_; }
  // 0 none, 1 normal goal, 2 expert goal.
  int Medal() const { return Medal_; }
  bool Synced() const { return Synced_; }
  // Width in pixels of the filled part of the bar.
  int FilledWidth() const;

 private:
  void Paint();

  int Money_ = 0;
  double Shown_ = 0;
  int NormalGoal_ = 200;
  int ExpertGoal_ = 300;
  bool NormalReached_ = false;
  bool ExpertReached_ = false;
  int Medal_ = 0;
  bool Synced_ = true;
  TValueUpDown IconPulse_;
};

}  // namespace karvo
