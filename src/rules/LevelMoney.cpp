#include "rules/LevelMoney.h"

#include <cmath>

#include "common/GameTime.h"

namespace karvo {

void TLevelMoney::Reset() {
  Money_ = 0;
  Shown_ = 0;
  NormalReached_ = false;
  ExpertReached_ = false;
  Medal_ = 0;
  Paused = false;
  Synced_ = true;
}

void TLevelMoney::SetGoals(int normal, int expert) {
  NormalGoal_ = normal;
  ExpertGoal_ = expert;
}

void TLevelMoney::AddMoney(int amount, bool resync) {
  Money_ += amount;
  if (resync) Synced_ = false;
}

void TLevelMoney::Update() {
  if (Paused) return;
  // A counting step of 0 would never catch up, and the day is only judged once it has.
  const double step = MoneyCountingStep > 0 ? MoneyCountingStep : std::abs(Money_ - Shown_);
  const bool caughtUp = StepTowardsReal(Shown_, Money_, step);
  if (!caughtUp || Synced_) return;
  Synced_ = true;
  // Both goals may fall to one payment: the normal goal is announced first, then the expert.
  if (Shown_ >= NormalGoal_ && !NormalReached_) {
    NormalReached_ = true;
    Medal_ = 1;
    if (OnNormalGoalReached) OnNormalGoalReached(*this);
  }
  if (Shown_ >= ExpertGoal_ && !ExpertReached_) {
    ExpertReached_ = true;
    Medal_ = 2;
    if (OnExpertGoalReached) OnExpertGoalReached(*this);
  }
  if (OnCountingSynced) OnCountingSynced(*this);
}

}  // namespace karvo
