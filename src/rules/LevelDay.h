#pragma once
// The course of one working day: the day title, "GO!", the clock and the arrivals, the
// goal announcements, the end-of-day check and the won or lost ending with its hand-over
// to the result window or the replay question.
//
// The day owns no floor: whatever involves the customers, the stations or the scenes is
// asked for through the On... callbacks, which the main-game scene and the shell wire.
// Comments are requested by kind with their text; the comment's "finished waving" event
// comes back through CommentFinished.
#include <functional>
#include <string_view>

#include "common/records/LevelRec.h"
#include "rules/DayClock.h"
#include "rules/LevelEnd.h"
#include "rules/LevelMoney.h"

namespace karvo {

// The comments the day shows, in the order a day may show them.
enum class TDayComment { DayTitle, Go, NormalGoal, ExpertGoal, LevelClear, LevelLost };

enum TDayPhase {
  dpIdle,      // prepared, the day has not started
  dpDayTitle,  // "DAY #n" is on screen
  dpRunning,   // "GO!" has been given; the clock runs until the end check passes
  dpWon,       // "LEVEL COMPLETE!" is on screen
  dpLost,      // "YOU LOST" is on screen
  dpHandedOn,  // the result window or the replay question has taken over
};

enum TLevelOutcome { loNone, loWon, loLost };

class TLevelDay {
 public:
  TDayClock* Clock = nullptr;
  TLevelMoney* ProgressBar = nullptr;  // the money bar's count
  bool CheatMode = false;

  // Customers are told no mini-game runs, the floor is unpaused, the level's elapsed time is 0.
  std::function<void()> OnDayStarting;
  // Show a comment (replacing any comment still running); text is what it reads.
  std::function<void(TDayComment, std::string_view text)> OnShowComment;
  // "GO!": the arrival trigger starts (and, in the scripted level, the tutorial shows).
  std::function<void()> OnStartArrivals;
  // "GO!" has finished waving: the tutorial may introduce newly bought items.
  std::function<void()> OnGoFinished;
  // The shop has closed: the arrival trigger stops.
  std::function<void()> OnStopArrivals;
  // Who is still on the floor, asked at every end check. Unanswered: an empty floor.
  std::function<TFloorHeadcount()> OnFloorHeadcountQuestion;
  // The level is over: the scripted tutorial ends, arrivals stop, the tables, boosts,
  // chairs, stations and the flower field are disabled.
  std::function<void()> OnDisableFloor;
  // The cheat's end of the day sends every customer away.
  std::function<void()> OnResetCustomers;
  // Won: close the tutorial info, switch to the level-complete music, add the tokens to
  // the shop's and set them as the result window's BonusTokens.
  std::function<void(int bonusTokens)> OnLevelWon;
  // "LEVEL COMPLETE!" has finished: scene gsLevelWin, the result window's Show (money,
  // medal), then the progress file is saved.
  std::function<void(int money, int medal)> OnShowResult;
  // "YOU LOST" has finished: open the confirm window kind 1 ("Replay Level") in gsConfirmWindow.
  std::function<void()> OnReplayQuestion;

  // Routes the clock's time-up and the bar's goal and sync events to this day. The
  // clock's OnDayChange (the sky) stays free for the floor.
  void Attach();

  // Called while the floor is prepared: resets the clock and the bar for the level.
  void PrepareLevel(int city, int level, const TLevelRec& rec);
  void StartDay();
  // The comment of this kind has finished waving.
  void CommentFinished(TDayComment kind);

  // Handlers of the clock and the bar (Attach wires them).
  void TimeUp();
  void NormalGoalReached();
  void ExpertGoalReached();
  // After every counting sync, every customer lost, the time-up and every customer leaving
  // the stage after time-up. Judges the day at most once.
  void CheckLevelEnd();

  // The F2 cheat: in cheat mode, while the floor runs, the day ends at once and is won with
  // the expert goal. True when it acted; it acts once per day.
  bool CheatEndLevel(bool floorPaused);

  int City() const { return City_; }
  int Level() const { return Level_; }
  TDayPhase Phase() const { return Phase_; }
  TLevelOutcome Outcome() const { return Outcome_; }
  bool LevelForcedEnd() const { return ForcedEnd_; }
  int BonusTokens() const { return BonusTokens_; }

 private:
  void Comment(TDayComment kind, std::string_view text);
  void Win();
  void Lose();

  int City_ = 1, Level_ = 1;
  TDayPhase Phase_ = dpIdle;
  TLevelOutcome Outcome_ = loNone;
  bool ForcedEnd_ = false;
  int BonusTokens_ = 0;
};

}  // namespace karvo
