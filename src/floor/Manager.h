#pragma once
// TManager: the shop manager, the player's worker on the floor. Every click on something that
// needs her appends a task to her task order; she walks there along the city's routes, asks the
// floor whether she may start, performs the task (an activate move at the register and the
// tables, a work animation at a station, started by the floor) and moves on to the next one.
// She carries at most one drink or magazine on a tray. Like every floor component she updates
// herself when she is drawn on her depth line.
#include <array>
#include <functional>

#include "common/FloorTypes.h"
#include "floor/AnimData.h"
#include "floor/Blinker.h"
#include "floor/ManagerRoutes.h"
#include "floor/ManagerTaskOrder.h"
#include "render/OmegaImageList.h"
#include "ui/Point.h"

namespace karvo {

enum TManagerPose : uint8_t {
  mpStandby,
  mpIdle1,  // the idle poses are never entered
  mpIdle2,
  mpIdle3,
  mpIdle4,
  mpWalkFront,  // moving down the screen
  mpWalkBack,   // moving up
  mpWalkLeft,
  mpWalkRight,
  mpActionFront,  // never entered
  mpActionBack,
  mpActivateFront,
  mpActivateBack
};

enum TManagerActionPhase : uint8_t { apStarting, apWorking, apFinishing };

class TManager {
 public:
  using TSpotEvent = std::function<void(TManager&, TSpotKind kind, int spotIdx, int modelIdx)>;

  TManager();

  TOmegaImageList* OmgImgList = nullptr;
  bool Paused = false;       // frozen, animations included
  bool HoldWalking = false;  // neither walks nor arrives (she serves, or a mini-game runs)
  int UpgradeLevel = 1;      // her walking speed
  int FootStepYAdj = 100;
  int IdleTime = 8000;

  TSpotEvent OnWalkingDestReached;
  // The moment of an activate move that acts: payment at the register, refilling a table.
  TSpotEvent OnActivatingSpot;
  std::function<void(TManager&, bool& tableDrinkEmpty)> OnRefillTableDrinkQuestion;
  std::function<void(TManager&, TSpotKind kind, TManagerActionDir& dir)> OnActivatingDirQuestion;
  std::function<void(TManager&, TAccompanyItem returned)> OnAccompanyItemReturn;
  std::function<void(TManager&, bool& dragging)> OnDraggingAnyModelOrSouvenirQuestion;
  std::function<void(TManager&, int modelIdx, bool& wants)> OnModelWantsMiniGameQuestion;
  std::function<void(TManager&, int modelIdx, bool& wants)> OnModelWantsAccompanyItemQuestion;
  std::function<void(TManager&)> OnActionAnimFinished;
  // Where the badge of a task goes, and how far below it lies the line it is painted on.
  std::function<void(TManager&, TSpotKind kind, int spotIdx, TPoint& pos)> OnTaskOrderPosRequest;
  std::function<void(TManager&, TSpotKind kind, int spotIdx, int& virtualHeight)>
      OnTaskOrderVirtualHeightRequest;

  int CityIdx() const { return CityIdx_; }
  // Loads the city's zones, waypoints and routes.
  void SetCityIdx(int cityIdx);
  void SetHome(TPointReal home) { Home_ = home; }
  void Reset();

  // Kinds she can be sent to: chairs, the stations, the cash register (skQueue) and the tables.
  static bool AcceptsKind(TSpotKind kind);
  bool IsOrderFull() const { return Tasks_.IsFull(); }
  // Appends a task; false when it is refused (order full, or the spot is already waiting).
  bool AddTask(TPointReal dest, TSpotKind kind, int modelIdx, int spotIdx);
  // Right click: she stops where she stands and forgets every task; the tray keeps its item.
  void CancelAllTasks();

  // Work at a station: adBack plays the work animation, adFront does nothing.
  void StartAction(TManagerActionDir dir);
  // The station she works at has finished.
  void ProcessingComplete();
  void SetCarriedItem(TAccompanyItem item) { CarriedItem_ = item; }
  TAccompanyItem CarriedItem() const { return CarriedItem_; }
  // Flashes her standing picture (the tutorial points at her).
  void Blink() { Blinker_.Start(); }

  // The floor calls this at the start of every frame, before the depth pass.
  void NewFrame();
  void DrawAtLine(int y);
  void DrawTaskBadgesAtLine(int y);
  int DepthLine() const;
  // The first line after y on which she or one of her badges is still to be drawn this frame,
  // INT_MAX if none.
  int NextLineAfter(int y);

  // State, for the floor and for tests.
  TPointReal Position() const { return Pos_; }
  TPointReal WalkStep() const { return Step_; }
  TManagerPose Pose() const { return Pose_; }
  TManagerActionPhase ActionPhase() const { return Phase_; }
  int CurrentZone() const { return Zone_; }
  bool Routing() const { return Routing_; }
  // The waypoint numbers of the route being walked, and the index (from 1) of the next one.
  int RouteLength() const { return RouteLength_; }
  int RouteWaypoint(int i) const { return RouteWaypoints_[i - 1]; }
  int RouteIndex() const { return RouteIdx_; }
  const TManagerTaskOrder& Tasks() const { return Tasks_; }
  double Speed() const;
  bool InActionPose() const { return Pose_ == mpActionFront || Pose_ == mpActionBack; }
  bool InActivatePose() const { return Pose_ == mpActivateFront || Pose_ == mpActivateBack; }

 private:
  void StartCurrentTask();
  void WalkTowards(TPointReal target);
  void StepWalk();
  void TryArrive();
  bool MayStartHere(const TManagerTask& task);
  void FinishTask(TSpotKind finishedKind);
  void ReturnItemUnlessFor(TSpotKind kind);
  void StartActivate(TManagerPose pose);
  void AdvanceActionAndActivate();
  void DrawBody();
  void DrawTrayItem(int x, int y);
  void SnapshotBadges();

  const TCityRoutes* City_ = nullptr;
  int CityIdx_ = 1;
  TPointReal Home_{0, 0};
  TPointReal Pos_{0, 0};
  TPointReal Step_{0, 0};
  TPointReal WalkTarget_{0, 0};
  bool Walking_ = false;  // moved this frame (the walk animations advance only then)
  TManagerPose Pose_ = mpStandby;
  TManagerActionPhase Phase_ = apStarting;
  TAccompanyItem CarriedItem_ = aiNone;
  TManagerTaskOrder Tasks_;
  // The task an activate move acts on; kept apart because a right click may clear the order
  // while the move is still playing.
  TManagerTask Activating_;

  int Zone_ = 1;
  bool Routing_ = false;
  std::array<int, kMaxRouteLength> RouteWaypoints_{};
  int RouteLength_ = 0;
  int RouteIdx_ = 0;

  bool DrawnThisFrame_ = false;
  bool BadgesTaken_ = false;
  struct TBadge {
    TPoint Pos;
    int Line = 0;
    bool Drawn = false;
  };
  std::array<TBadge, TManagerTaskOrder::kCapacity> Badges_{};
  int BadgeCount_ = 0;

  TAnimData Standby_{"A", true};
  TAnimData Eyes_;
  TAnimData WalkFront_{"ABCDEFGHIJKL", true};
  TAnimData WalkBack_{"ABCDEFGHIJKL", true};
  TAnimData WalkLeft_{"AABBCCDDEEFFGGHHIIJJ", true};
  TAnimData WalkRight_{"AABBCCDDEEFFGGHHIIJJ", true};
  TAnimData ActionStart_{"AAABBBCCC", false};
  TAnimData ActionWork_{"DDDEEEFFFGGGHHHIIIJJJKKK", true};
  TAnimData ActionFinish_{"CCCBBBAAA", false};
  TAnimData ActivateFront_{"AAABBBCCCBBBAAA", false};
  TAnimData ActivateBack_{"AAABBBCCCBBBAAA", false};
  TBlinker Blinker_;
};

}  // namespace karvo
