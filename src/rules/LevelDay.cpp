/*
 * Moves a working day through its phases: the title and verdict comments carry it on when they
 * finish waving, while the clock's time-up and the bar's sync both lead into one end check. That
 * check acts only in dpRunning and leaves it through Win or Lose, so a day gets a single verdict.
 * PrepareLevel has to run before StartDay, and Attach before the clock or the bar can report here.
 */
#include "rules/LevelDay.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "audio/Sound.h"
#include "common/GameTime.h"

namespace karvo {

// The handlers capture this day by pointer, so it must outlive their use; set Clock and
// ProgressBar first, as a null one is skipped.
void TLevelDay::Attach() {
  if (Clock) Clock->OnTimeUp = [this](TDayClock&) { TimeUp(); };
  if (ProgressBar) {
    ProgressBar->OnNormalGoalReached = [this](TLevelMoney&) { NormalGoalReached(); };
    ProgressBar->OnExpertGoalReached = [this](TLevelMoney&) { ExpertGoalReached(); };
    ProgressBar->OnCountingSynced = [this](TLevelMoney&) { CheckLevelEnd(); };
  }
}

void TLevelDay::PrepareLevel(int city, int level, const TLevelRec& rec) {
  City_ = city;
  Level_ = level;
  Phase_ = dpIdle;
  Outcome_ = loNone;
  ForcedEnd_ = false;
  BonusTokens_ = 0;
  if (Clock) {
    Clock->Reset();
    // Seconds become milliseconds in 64 bits: 2,200,000 s would be 2,200,000,000 ms, past the
    // int32 limit, and is held to 2,147,483,647.
    Clock->Time = static_cast<int>(std::clamp<int64_t>(int64_t{rec.DayLength} * 1000, 0, INT32_MAX));
  }
  if (ProgressBar) {
    // Reset leaves the bar synced at zero, so a day that earns nothing can still be judged.
    ProgressBar->Reset();
    ProgressBar->SetGoals(rec.NormalGoal, rec.ExpertGoal);
  }
}

void TLevelDay::StartDay() {
  if (OnDayStarting) OnDayStarting();
  PlaySound("levelstart");
  // The phase is set before the comment is requested, because CommentFinished ignores a day title
  // that ends in any other phase.
  Phase_ = dpDayTitle;
  const std::string title = DayTitle(City_, Level_);
  Comment(TDayComment::DayTitle, title);
}

void TLevelDay::CommentFinished(TDayComment kind) {
  switch (kind) {
    case TDayComment::DayTitle:
      if (Phase_ != dpDayTitle) return;
      Phase_ = dpRunning;
      Comment(TDayComment::Go, "GO!");
      if (Clock) Clock->Start();
      if (OnStartArrivals) OnStartArrivals();
      return;
    case TDayComment::Go:
      if (OnGoFinished) OnGoFinished();
      return;
    case TDayComment::LevelClear:
      if (Phase_ != dpWon) return;
      Phase_ = dpHandedOn;
      if (OnShowResult)
        OnShowResult(ProgressBar ? ProgressBar->Money() : 0, ProgressBar ? ProgressBar->Medal() : 0);
      return;
    case TDayComment::LevelLost:
      if (Phase_ != dpLost) return;
      Phase_ = dpHandedOn;
      if (OnReplayQuestion) OnReplayQuestion();
      return;
    case TDayComment::NormalGoal:
    case TDayComment::ExpertGoal:
      return;
  }
}

void TLevelDay::TimeUp() {
  PlaySound("clocktimeup");
  if (OnStopArrivals) OnStopArrivals();
  CheckLevelEnd();
}

// A goal comment after the verdict would replace "LEVEL COMPLETE!" or "YOU LOST", whose
// finish is what moves the game on, so goals are only announced while the day runs.
void TLevelDay::NormalGoalReached() {
  if (Phase_ != dpRunning) return;
  Comment(TDayComment::NormalGoal, "NORMAL GOAL REACHED!");
  PlaySound("normalgoal");
}

void TLevelDay::ExpertGoalReached() {
  if (Phase_ != dpRunning) return;
  Comment(TDayComment::ExpertGoal, "EXPERT GOAL REACHED!");
  PlaySound("expertgoal");
}

void TLevelDay::CheckLevelEnd() {
  if (Phase_ != dpRunning) return;
  const TFloorHeadcount floor = OnFloorHeadcountQuestion ? OnFloorHeadcountQuestion() : TFloorHeadcount{};
  const bool timeUp = Clock && Clock->TimeUp();
  const bool synced = !ProgressBar || ProgressBar->Synced();
  if (!IsLevelOver(ForcedEnd_, timeUp, floor, synced)) return;
  if (OnDisableFloor) OnDisableFloor();
  // The bar sets its goal flags before it fires OnCountingSynced, so the payment that reaches the
  // goal already counts here.
  if (ProgressBar && ProgressBar->NormalReached())
    Win();
  else
    Lose();
}

void TLevelDay::Win() {
  Phase_ = dpWon;
  Outcome_ = loWon;
  BonusTokens_ = BonusTokensFor(City_, Level_, ProgressBar && ProgressBar->ExpertReached());
  if (OnLevelWon) OnLevelWon(BonusTokens_);
  Comment(TDayComment::LevelClear, "LEVEL COMPLETE!");
  PlaySound("jasminehihi");
  PlaySound("levelcomplete");
}

void TLevelDay::Lose() {
  Phase_ = dpLost;
  Outcome_ = loLost;
  Comment(TDayComment::LevelLost, "YOU LOST");
  PlaySound("levelloss");
  PlaySound("jasmineough");
}

// ForcedEnd_ refuses a second call while the added money is still being counted. An expert goal of
// 300 adds 315 to whatever was earned.
bool TLevelDay::CheatEndLevel(bool floorPaused) {
  if (!CheatMode || floorPaused || Phase_ != dpRunning || ForcedEnd_) return false;
  ForcedEnd_ = true;
  if (OnResetCustomers) OnResetCustomers();
  // The bar judges the goals once it has counted this in; that sync ends the day.
  if (ProgressBar) ProgressBar->AddMoney(RoundHalfEven(ProgressBar->ExpertGoal() * 1.05), true);
  return true;
}

void TLevelDay::Comment(TDayComment kind, std::string_view text) {
  if (OnShowComment) OnShowComment(kind, text);
}

}  // namespace karvo
