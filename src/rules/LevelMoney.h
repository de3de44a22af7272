#pragma once
// TLevelMoney: the money earned this level and its two goals. Every addition is counted up at a
// steady pace; the goals are judged on the counted amount once it has caught up with an addition
// that asked for it (the last star of a payment, a cleanup, combo money), so "goal reached" never
// comes before the count itself gets there. The money bar (TLevelProgressBar) is this count drawn.
#include <functional>

#include "rules/Payment.h"

namespace karvo {

// What clearing a used cup from a chair earns.
inline constexpr int kCleanupReward = 10;

class TLevelMoney {
 public:
  double MoneyCountingStep = 7.5;  // counted money per frame
  bool Paused = false;

  std::function<void(TLevelMoney&)> OnCountingSynced;
  std::function<void(TLevelMoney&)> OnNormalGoalReached;
  std::function<void(TLevelMoney&)> OnExpertGoalReached;

  void Reset();
  void SetGoals(int normal, int expert);
  // With resync the goals are tested and OnCountingSynced fires once the counted amount
  // has caught up.
  void AddMoney(int amount, bool resync);
  // One payment star; the last star of a payment resyncs.
  void AddStarMoney(bool last) { AddMoney(kMoneyPerStar, last); }
  // One frame of counting (unless paused).
  void Update();

  int Money() const { return Money_; }
  double ShownMoney() const { return Shown_; }
  int NormalGoal() const { return NormalGoal_; }
  int ExpertGoal() const { return ExpertGoal_; }
  bool NormalReached() const { return NormalReached_; }
  bool ExpertReached() const { return ExpertReached_; }
  // 0 none, 1 normal goal, 2 expert goal.
  int Medal() const { return Medal_; }
  bool Synced() const { return Synced_; }

 private:
  int Money_ = 0;
  double Shown_ = 0;
  int NormalGoal_ = 200;
  int ExpertGoal_ = 300;
  bool NormalReached_ = false;
  bool ExpertReached_ = false;
  int Medal_ = 0;
  bool Synced_ = true;
};

}  // namespace karvo
