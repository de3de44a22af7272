#pragma once
// TOfficeBoy: the errand boy. He fetches drinks from the dispenser for customers on the chairs
// and at the stations, magazines from the magazine table for customers on the chairs, and once
// fully trained (level 3) refills the empty dispenser himself. The floor hands him errands; he
// asks the floor whether a table is empty, and tells it when he stands at a table, at a
// customer, or at the dispenser to refill it: the floor moves the items.
//
// Rules:
// - 20 errand slots. A delivery waits behind the unblocked errands already pending (priority
//   1 when there are any, else 0); a refill goes first (priority 0). The smallest priority is
//   done first, ties by slot number.
// - Before choosing, errands for an item whose table is empty are blocked; UnblockTasks (when
//   an item is back) frees them with priority 1. Blocked errands wait; below level 3 he shows
//   a balloon at home while a drink errand waits for the empty dispenser.
// - He walks straight at 4 / 6 / 7 px per frame (levels 1, 2, 3; 4 otherwise) on the larger
//   axis, with a tray while he carries something; at a table he waits until it gives him the
//   item; with nothing left to do he waits IdleTimeBeforeReturning and walks home. Every walk
//   ends on its destination, also one begun off the pixel grid on his way home.
// - Paused stops his walk and his walk animation; his eyes and timers keep going.
// Like every floor component he advances when drawn on his depth line, once per frame.
#include <array>
#include <cstdint>
#include <functional>

#include "common/FloorTypes.h"
#include "floor/AnimData.h"
#include "floor/Blinker.h"
#include "render/OmegaImageList.h"
#include "ui/Point.h"

namespace karvo {

enum TOfficeBoyPose : uint8_t { obStandby, obWalkFront, obWalkBack, obWalkFrontTray, obWalkBackTray };
enum TOfficeBoyPhase : uint8_t { obpNone, obpToTable, obpToCustomer, obpToRefill };

struct TOfficeBoyTask {
  bool Used = false;
  uint8_t Type = 0;       // 1 deliver, 2 refill
  uint8_t Priority = 0;   // smaller first
  uint8_t BlockedBy = 0;  // 0 free, 1 the dispenser is empty, 2 the magazine table is empty
  TPoint Target{kNoPos, kNoPos};
  TSpotKind PlaceKind = skNone;
  int SpotIdx = 0;
  int ModelIdx = 0;
  TAccompanyItem Item = aiNone;
};

class TOfficeBoy {
 public:
  static constexpr int kTaskCount = 20;
  static constexpr TPoint kEyesOffset{14, 25};
  static constexpr TPoint kBalloonOffset{44, -13};

  TOfficeBoy();

  TOmegaImageList* OmgImgList = nullptr;
  bool Visible = true;  // bought for today's floor
  bool Paused = false;
  int FootStepYAdj = 154;
  int IdleTimeBeforeReturning = 800;
  int StandbyIdleTime = 7500;
  int UpgradeLevel = 1;

  std::function<void(TOfficeBoy&, bool& tableEmpty)> OnTableDrinkEmptyQuestion;
  std::function<void(TOfficeBoy&, bool& tableEmpty)> OnTableMagazineEmptyQuestion;
  std::function<void(TOfficeBoy&, TSpotKind table)> OnDestTableReached;
  std::function<void(TOfficeBoy&, int spotIdx, int modelIdx)> OnDestModelReached;
  std::function<void(TOfficeBoy&)> OnTableAssistantPosRequest;
  std::function<void(TOfficeBoy&)> OnRefillDrink;

  void SetHome(TPoint home) { Home_ = home; }
  TPoint Home() const { return Home_; }
  // Where he stands at the dispenser and at the magazine table.
  void SetTablePoints(TPoint drink, TPoint magazine) {
    DrinkPoint_ = drink;
    MagazinePoint_ = magazine;
  }

  void AddDelivery(TPoint target, TSpotKind placeKind, TAccompanyItem item, int modelIdx, int spotIdx);
  void AddRefill();
  void UnblockTasks(TAccompanyItem item);
  void SetCarried(TAccompanyItem item) {
    if (Visible) Carried_ = item;
  }
  TAccompanyItem Carried() const { return Carried_; }
  void Blink();
  void Reset();

  void NewFrame() { DrawnThisFrame_ = false; }
  int DepthLine() const;
  int NextLineAfter(int y) const;
  void DrawAtLine(int y);

  double Speed() const;
  TPointReal Position() const { return Pos_; }
  TPointReal Destination() const { return Dest_; }
  TOfficeBoyPose Pose() const { return Pose_; }
  TOfficeBoyPhase Phase() const { return Phase_; }
  int CurrentTask() const { return Current_; }
  const TOfficeBoyTask& Task(int slot) const { return Tasks_[static_cast<size_t>(slot - 1)]; }
  int PendingCount() const;
  bool BalloonShown() const { return Balloon_; }
  bool AtHome() const;

 private:
  void NextTask();
  void GoTo(TPoint point, TSpotKind tableKind, TOfficeBoyPhase phase, int modelIdx, int spotIdx);
  void Arrive();
  bool OnDestination() const { return Pos_.X == Dest_.X && Pos_.Y == Dest_.Y; }
  void FreeCurrent();
  void DrawBody(int x, int y);
  void DrawCarried(int x, int y);
  int FirstFreeSlot() const;

  TPoint Home_{86, 433};
  TPoint DrinkPoint_{0, 0}, MagazinePoint_{0, 0};
  TPointReal Pos_{86, 433}, Dest_{86, 433}, Step_{0, 0};
  TOfficeBoyPose Pose_ = obStandby;
  TAccompanyItem Carried_ = aiNone;
  TOfficeBoyPhase Phase_ = obpNone;
  int Current_ = 0;  // the slot of the errand under way, 0 when none
  TSpotKind WalkTable_ = skNone;
  int WalkSpot_ = 0, WalkModel_ = 0;
  int ReturnTimer_ = 0, StandbyTimer_ = 0;
  bool Balloon_ = false;
  std::array<TOfficeBoyTask, kTaskCount> Tasks_{};
  TAnimData Walk_{"1122332211445544", true};
  TAnimData TrayWalk_{"1122332211445544", true};
  TAnimData Eyes_{
      "1111111111111111111111111111122333221111111111111111111111111111111111111111111111111111111111111111"
      "1111112233322",
      true};
  TBlinker Blinker_;
  bool DrawnThisFrame_ = false;
};

}  // namespace karvo
