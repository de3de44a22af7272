/*
 * Runs the manager's frame-by-frame behaviour: queued tasks become walks, walks become arrivals,
 * and arrivals become moves or animations. DrawAtLine drives it all: once per frame, on her depth
 * line, it steps the walk, tests for arrival, advances the animations and then draws her. Tasks_
 * and Pose_ are the shared state; an action or activate pose blocks walking, and the code that
 * ends the pose also starts the next task. Decisions that concern customers or tables are asked of
 * the floor through callbacks. NewFrame must come before each depth pass, and Reset puts her at
 * the home position set beforehand.
 */
#include "floor/Manager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "common/GameTime.h"

namespace karvo {

namespace {

constexpr const char* kEyesSeq =
    "11111111111111111111111111111111223332211111111111111111111111111111111111111111111111111111111111111111"
    "11"
    "111111112233322";

// Walking speed in pixels per frame by upgrade level.
constexpr double kSpeedByLevel[] = {7, 8, 9, 10};
constexpr double kFallbackSpeed = 5;

// A side pose is used once the walk is this much more sideways than up or down.
constexpr double kSideRatio = 1.5;

// Where the tray item sits on her picture: standing or walking front, back, left, right.
enum TTraySide : uint8_t { tsFront, tsBack, tsLeft, tsRight, tsNone };
// Indexed by TTraySide up to tsRight. tsNone would be one past the end, so DrawBody tests for it
// before it looks here.
constexpr TPoint kDrinkOnTray[4] = {{9, 48}, {9, 34}, {-13, 36}, {32, 36}};
constexpr TPoint kMagazineOnTray[4] = {{8, 45}, {9, 33}, {-3, 43}, {33, 43}};

// How one pose is drawn. A null TrayPicture means the pose has no tray version: she keeps the
// carried item, but it is not shown until the pose changes.
struct TPoseLook {
  const char* Picture;
  TPoint Offset;
  const char* TrayPicture;
  TPoint TrayOffset;
  bool Mirrored;
  TTraySide Tray;
};

// By pose; the unused poses look like standing.
constexpr TPoseLook kStandbyLook{"ManagerStandby", {0, 0}, "ManagerWalkFront_Tray", {0, 0}, false, tsFront};
// DrawBody indexes this table with Pose_, so the rows must follow the order of TManagerPose. The
// assert below checks only the number of rows, not their order.
constexpr TPoseLook kPoseLooks[] = {
    kStandbyLook,
    kStandbyLook,
    kStandbyLook,
    kStandbyLook,
    kStandbyLook,
    {"ManagerWalkFront", {-1, 1}, "ManagerWalkFront_Tray", {0, 1}, false, tsFront},
    {"ManagerWalkBack", {-1, 1}, "ManagerWalkBack_Tray", {0, 1}, false, tsBack},
    {"ManagerWalkSide", {3, 4}, "ManagerWalkSide_Tray", {-9, 4}, false, tsLeft},
    {"ManagerWalkSide", {-3, 4}, "ManagerWalkSide_Tray", {-1, 4}, true, tsRight},
    kStandbyLook,
    {"ManagerActionBack", {-1, 1}, nullptr, {-1, 1}, false, tsNone},
    {"ManagerActivateFront", {-12, 1}, nullptr, {-12, 1}, false, tsNone},
    {"ManagerActivateBack", {-1, 1}, nullptr, {-1, 1}, false, tsNone},
};
static_assert(std::size(kPoseLooks) == mpActivateBack + 1);

constexpr TPoint kEyesOffset{14, 23};
// The frame of an activate move at which it acts (pays, refills).
constexpr int kActivatingPos = 8;

// Relies on the four walking poses being adjacent in the enum.
bool IsWalkingPose(TManagerPose pose) { return pose >= mpWalkFront && pose <= mpWalkRight; }

}  // namespace

// Choosing a city here keeps City_ from being null when Reset or StartCurrentTask reads it.
TManager::TManager() {
  Eyes_.SetSeq(kEyesSeq);
  SetCityIdx(1);
}

// An index outside 1 to 6 selects city 1. Only the route table changes; Zone_ takes the new city's
// start zone in Reset.
void TManager::SetCityIdx(int cityIdx) {
  CityIdx_ = (cityIdx >= 1 && cityIdx <= 6) ? cityIdx : 1;
  City_ = &CityRoutes(CityIdx_);
}

// Speed level, city, home and callbacks survive. A carried item is simply dropped, without
// OnAccompanyItemReturn being called.
void TManager::Reset() {
  Paused = false;
  HoldWalking = false;
  Pos_ = Home_;
  Step_ = {0, 0};
  WalkTarget_ = Pos_;
  Walking_ = false;
  Pose_ = mpStandby;
  Phase_ = apStarting;
  Tasks_.Clear();
  Activating_ = {};
  Routing_ = false;
  RouteLength_ = 0;
  RouteIdx_ = 0;
  Zone_ = City_->StartZone;
  CarriedItem_ = aiNone;
  Blinker_.Stop();
  BadgeCount_ = 0;
  for (TAnimData* a : {&Standby_, &Eyes_, &WalkFront_, &WalkBack_, &WalkLeft_, &WalkRight_, &ActionStart_,
                       &ActionWork_, &ActionFinish_, &ActivateFront_, &ActivateBack_})
    a->Reset();
}

double TManager::Speed() const {
  return (UpgradeLevel >= 0 && UpgradeLevel <= 3) ? kSpeedByLevel[UpgradeLevel] : kFallbackSpeed;
}

bool TManager::AcceptsKind(TSpotKind kind) {
  switch (kind) {
    case skChair:
    case skVase:
    case skFlower:
    case skAccessories:
    case skQueue:
    case skTableDrink:
    case skTableMagazine:
    case skTableSouvenir:
      return true;
    default:
      return false;
  }
}

// ---- the task order ----------------------------------------------------------------------

bool TManager::AddTask(TPointReal dest, TSpotKind kind, int modelIdx, int spotIdx) {
  // Every refusal is decided before anything changes, so a refused click leaves both the tray and
  // the order as they were.
  if (!AcceptsKind(kind) || Tasks_.IsFull() || Tasks_.WouldIgnore(kind, spotIdx)) return false;
  // Whatever she carries goes back to its table at once unless the new task can use it.
  ReturnItemUnlessFor(kind);
  Tasks_.Add(TManagerTask{true, dest, kind, spotIdx, modelIdx, false});
  // Only a task that is alone in the order starts a walk here. Later ones are started by
  // FinishTask, or at the end of the work animation.
  if (Tasks_.Count() == 1 && !InActionPose()) StartCurrentTask();
  return true;
}

void TManager::ReturnItemUnlessFor(TSpotKind kind) {
  // A drink survives a chair or the drink table, a magazine a chair or the magazine table. Adding
  // a vase task while she carries a drink therefore sends the drink back.
  const bool keeps = (CarriedItem_ == aiDrink && (kind == skChair || kind == skTableDrink)) ||
                     (CarriedItem_ == aiMagazine && (kind == skChair || kind == skTableMagazine));
  if (CarriedItem_ == aiNone || keeps) return;
  const TAccompanyItem item = CarriedItem_;
  // Cleared before the callback, so a handler that looks at CarriedItem already sees an empty
  // tray.
  CarriedItem_ = aiNone;
  if (OnAccompanyItemReturn) OnAccompanyItemReturn(*this, item);
}

void TManager::CancelAllTasks() {
  // Only a walking pose is cut short. A work animation or activate move plays on, and its own end
  // returns her to standby.
  if (IsWalkingPose(Pose_)) Pose_ = mpStandby;
  Step_ = {0, 0};
  WalkTarget_ = Pos_;
  Tasks_.Clear();
  Routing_ = false;
  RouteLength_ = 0;
  RouteIdx_ = 0;
  BadgeCount_ = 0;
}

void TManager::StartCurrentTask() {
  if (Tasks_.Empty() || !Tasks_.Current().Used) return;
  const TManagerTask& task = Tasks_.Current();
  // Zone 0 means the kind has no zone. In that case, or when she is already in the right zone, the
  // route stays empty and she walks straight to the spot.
  const int destZone = ZoneOfKind(*City_, task.SpotKind);
  RouteLength_ = 0;
  RouteIdx_ = 0;
  Routing_ = false;
  if (destZone != 0 && destZone != Zone_) {
    // Routes are looked up by the zone she is in, then the zone she is going to, both counted from
    // 1. Each character is one waypoint digit, so "32" means waypoint 3, then 2; digits the city
    // has no waypoint for are skipped.
    for (char c : City_->Routes[Zone_ - 1][destZone - 1]) {
      const int wp = c - '0';
      if (wp >= 1 && wp <= City_->WaypointCount && RouteLength_ < kMaxRouteLength)
        RouteWaypoints_[RouteLength_++] = wp;
    }
  }
  if (RouteLength_ > 0) {
    Routing_ = true;
    RouteIdx_ = 1;
    // Waypoints are stored as the point under her feet, while Pos_ is the position her picture is
    // drawn from, hence the shift.
    const TPoint feet = City_->Waypoints[RouteWaypoints_[0] - 1].Feet;
    WalkTowards({static_cast<double>(feet.X + kWaypointToPosition.X),
                 static_cast<double>(feet.Y + kWaypointToPosition.Y)});
  } else {
    WalkTowards(task.Dest);
  }
}

// ---- walking -----------------------------------------------------------------------------

void TManager::WalkTowards(TPointReal target) {
  WalkTarget_ = target;
  const double dx = target.X - Pos_.X, dy = target.Y - Pos_.Y;
  const double longer = std::max(std::fabs(dx), std::fabs(dy));
  // The longer axis moves at full speed and the other in proportion, so both finish together. At
  // speed 8, a way of 80 by 40 gives a step of 8 by 4. A zero distance gives a zero step instead
  // of a division by zero.
  Step_ = longer > 0 ? TPointReal{dx / longer * Speed(), dy / longer * Speed()} : TPointReal{0, 0};

  // The cases with a zero axis come first, so the ratio never divides by zero. A step of 8 by 4
  // has ratio 2 and takes a side pose; 8 by 6 has about 1.33 and takes front or back.
  const double sx = Step_.X, sy = Step_.Y;
  if (sx == 0 && sy == 0) {
    Pose_ = mpStandby;
  } else if (sx == 0) {
    Pose_ = sy > 0 ? mpWalkFront : mpWalkBack;
  } else if (sy == 0) {
    Pose_ = sx < 0 ? mpWalkLeft : mpWalkRight;
  } else if (std::fabs(sx) / std::fabs(sy) > kSideRatio) {
    Pose_ = sx < 0 ? mpWalkLeft : mpWalkRight;
  } else {
    Pose_ = sy > 0 ? mpWalkFront : mpWalkBack;
  }
}

void TManager::StepWalk() {
  const TPointReal before = Pos_;
  const bool atX = StepTowardsReal(Pos_.X, WalkTarget_.X, Step_.X);
  const bool atY = StepTowardsReal(Pos_.Y, WalkTarget_.Y, Step_.Y);
  // Judged by real movement, so her legs stand still while she waits at a spot.
  Walking_ = !(Pos_ == before);
  if (!atX || !atY || !Routing_) return;

  // The zone changes only when a waypoint is reached. If she is stopped between two, the next
  // route starts from the zone of the last one reached.
  Zone_ = City_->Waypoints[RouteWaypoints_[RouteIdx_ - 1] - 1].Zone;
  ++RouteIdx_;
  // With two waypoints, the index goes from 1 to 2 for the second leg; at 3 it exceeds the length
  // and the last leg leads to the task's own spot.
  if (RouteIdx_ > RouteLength_) {
    Routing_ = false;
    WalkTowards(Tasks_.Current().Dest);
  } else {
    const TPoint feet = City_->Waypoints[RouteWaypoints_[RouteIdx_ - 1] - 1].Feet;
    WalkTowards({static_cast<double>(feet.X + kWaypointToPosition.X),
                 static_cast<double>(feet.Y + kWaypointToPosition.Y)});
  }
}

// ---- arriving ----------------------------------------------------------------------------

bool TManager::MayStartHere(const TManagerTask& task) {
  // These tables involve no customer, so the floor is not asked. Below, the answers start as
  // false, so a callback that is not set never holds her back.
  if (task.SpotKind == skTableDrink || task.SpotKind == skTableMagazine) return true;
  bool dragging = false, wantsMiniGame = false, wantsItem = false;
  if (OnDraggingAnyModelOrSouvenirQuestion) OnDraggingAnyModelOrSouvenirQuestion(*this, dragging);
  if (OnModelWantsMiniGameQuestion) OnModelWantsMiniGameQuestion(*this, task.ModelIdx, wantsMiniGame);
  if (OnModelWantsAccompanyItemQuestion) OnModelWantsAccompanyItemQuestion(*this, task.ModelIdx, wantsItem);
  // A mini-game cannot open while the player holds a customer: she waits at the spot instead.
  return !(dragging && wantsMiniGame && !wantsItem);
}

void TManager::TryArrive() {
  TManagerTask& current = Tasks_.Current();
  // The refused task stays in use, so DrawAtLine asks again every frame until she may start.
  if (!MayStartHere(current)) {
    Pose_ = mpStandby;  // she waits at the spot, not frozen mid-stride
    return;
  }
  // A copy, because the handler called below may change the task order, and the reference could
  // then no longer be relied on.
  const TManagerTask task = current;
  if (const int zone = ZoneOfKind(*City_, task.SpotKind); zone != 0) Zone_ = zone;
  Pose_ = mpStandby;
  Step_ = {0, 0};
  // Both flags are set before the handler runs: Arrived lets FinishTask remove this task, and
  // clearing Used keeps DrawAtLine from arriving a second time.
  current.Arrived = true;
  current.Used = false;
  if (OnWalkingDestReached) OnWalkingDestReached(*this, task.SpotKind, task.SpotIdx, task.ModelIdx);

  switch (task.SpotKind) {
    case skQueue:
      Activating_ = task;
      StartActivate(mpActivateBack);
      break;
    case skTableDrink: {
      bool tableEmpty = false;
      if (OnRefillTableDrinkQuestion) OnRefillTableDrinkQuestion(*this, tableEmpty);
      // A table that needs no refill ends the task at once, without a move.
      if (tableEmpty) {
        Activating_ = task;
        StartActivate(mpActivateFront);
      } else {
        FinishTask(task.SpotKind);
      }
      break;
    }
    case skTableSouvenir: {
      TManagerActionDir dir = adFront;
      if (OnActivatingDirQuestion) OnActivatingDirQuestion(*this, task.SpotKind, dir);
      Activating_ = task;
      StartActivate(dir == adFront ? mpActivateFront : mpActivateBack);
      break;
    }
    default:
      // The task leaves the order at once, even if the handler has started a work animation.
      // FinishTask then leaves the next walk to the end of that animation.
      FinishTask(task.SpotKind);
  }
}

void TManager::FinishTask(TSpotKind finishedKind) {
  // Only the task she arrived at leaves the order (a right click may have emptied it meanwhile).
  if (!Tasks_.Empty() && Tasks_.Current().Arrived) Tasks_.PopFront();
  if (!Tasks_.Empty() && !InActionPose()) StartCurrentTask();
  // Checked again because the tray may have been filled since the task was added.
  ReturnItemUnlessFor(finishedKind);
}

// ---- working -----------------------------------------------------------------------------

void TManager::StartActivate(TManagerPose pose) {
  Pose_ = pose;
  (pose == mpActivateFront ? ActivateFront_ : ActivateBack_).Reset();
}

void TManager::StartAction(TManagerActionDir dir) {
  if (dir != adBack) return;
  Pose_ = mpActionBack;
  Phase_ = apStarting;
  Step_ = {0, 0};
  ActionStart_.Reset();
  ActionWork_.Reset();
  ActionFinish_.Reset();
}

void TManager::ProcessingComplete() {
  // A repeated call is ignored; otherwise it would rewind the finishing animation.
  if (!InActionPose() || Phase_ == apFinishing) return;
  Phase_ = apFinishing;
  ActionFinish_.Reset();
}

// A phase ends on the frame after its last picture was shown.
void TManager::AdvanceActionAndActivate() {
  if (InActivatePose()) {
    TAnimData& anim = Pose_ == mpActivateFront ? ActivateFront_ : ActivateBack_;
    if (anim.Finished()) {
      // The kind is saved before Activating_ is cleared, and the pose is reset before FinishTask,
      // which may already set a walking pose for the next task.
      const TSpotKind kind = Activating_.SpotKind;
      Activating_ = {};
      Pose_ = mpStandby;
      FinishTask(kind);
      return;
    }
    anim.Advance();
    // Tested for equality, so later frames of the move do not act again.
    if (anim.Pos() == kActivatingPos && OnActivatingSpot)
      OnActivatingSpot(*this, Activating_.SpotKind, Activating_.SpotIdx, Activating_.ModelIdx);
    return;
  }
  if (!InActionPose()) return;
  switch (Phase_) {
    case apStarting:
      if (!ActionStart_.Finished()) {
        ActionStart_.Advance();
        break;
      }
      // Falls through, so the work animation begins on this same frame. It then runs until
      // ProcessingComplete changes the phase.
      Phase_ = apWorking;
      ActionWork_.Reset();
      [[fallthrough]];
    case apWorking:
      ActionWork_.Advance();
      break;
    case apFinishing:
      if (!ActionFinish_.Finished()) {
        ActionFinish_.Advance();
        break;
      }
      // Must come before StartCurrentTask, which sets the pose for the next walk. While
      // HoldWalking is set, that walk is prepared but does not move.
      Pose_ = mpStandby;
      StartCurrentTask();
      if (OnActionAnimFinished) OnActionAnimFinished(*this);
      break;
  }
}

// ---- drawing -----------------------------------------------------------------------------

int TManager::DepthLine() const { return RoundHalfEven(Pos_.Y) + FootStepYAdj; }

void TManager::NewFrame() {
  DrawnThisFrame_ = false;
  BadgesTaken_ = false;
}

// With her line at 300 and undrawn badges at 250 and 320, asking after 250 returns 300. A badge
// without a place has line INT_MIN and is never returned.
int TManager::NextLineAfter(int y) {
  if (!BadgesTaken_) SnapshotBadges();
  int next = INT_MAX;
  if (!DrawnThisFrame_) {
    const int line = DepthLine();
    if (line > y) next = line;
  }
  for (int i = 0; i < BadgeCount_; ++i) {
    const TBadge& badge = Badges_[i];
    if (!badge.Drawn && badge.Line > y && badge.Line < next) next = badge.Line;
  }
  return next;
}

void TManager::DrawAtLine(int y) {
  // The flag matters because the walk below can move her to a lower line, which the same depth
  // pass would reach and update again.
  if (DrawnThisFrame_ || y != DepthLine()) return;
  DrawnThisFrame_ = true;
  Walking_ = false;
  if (!Paused) {
    if (!HoldWalking && !InActionPose() && !InActivatePose() && !Tasks_.Empty() && Tasks_.Current().Used) {
      StepWalk();
      // Checked after the step, and only once the route is done. The comparison is exact, so
      // arriving depends on the walk ending precisely on Dest.
      if (!Routing_ && !Tasks_.Empty() && Tasks_.Current().Used && Pos_ == Tasks_.Current().Dest) TryArrive();
    }
    Standby_.Advance();
    Eyes_.Advance();
    if (Walking_) {
      switch (Pose_) {
        case mpWalkFront:
          WalkFront_.Advance();
          break;
        case mpWalkBack:
          WalkBack_.Advance();
          break;
        case mpWalkLeft:
          WalkLeft_.Advance();
          break;
        case mpWalkRight:
          WalkRight_.Advance();
          break;
        default:
          break;
      }
    }
    // Runs after arriving, so an activate move begun this frame also advances this frame.
    AdvanceActionAndActivate();
  }
  DrawBody();
}

void TManager::DrawBody() {
  if (OmgImgList == nullptr) return;
  const int x = RoundHalfEven(Pos_.X), y = RoundHalfEven(Pos_.Y);
  const TPoseLook& look = kPoseLooks[Pose_];
  const bool tray = CarriedItem_ != aiNone && look.TrayPicture != nullptr;
  const char* picture = tray ? look.TrayPicture : look.Picture;
  const TPoint offset = tray ? look.TrayOffset : look.Offset;

  int frame = 0;
  switch (Pose_) {
    case mpWalkFront:
      frame = WalkFront_.Frame();
      break;
    case mpWalkBack:
      frame = WalkBack_.Frame();
      break;
    case mpWalkLeft:
      frame = WalkLeft_.Frame();
      break;
    case mpWalkRight:
      frame = WalkRight_.Frame();
      break;
    case mpActionBack:
      frame = (Phase_ == apStarting  ? ActionStart_
               : Phase_ == apWorking ? ActionWork_
                                     : ActionFinish_)
                  .Frame();
      break;
    case mpActivateFront:
      frame = ActivateFront_.Frame();
      break;
    case mpActivateBack:
      frame = ActivateBack_.Frame();
      break;
    default:
      // Standing with a tray borrows the front walking picture, so its frame must come from that
      // animation, which holds still while she stands.
      frame = tray ? WalkFront_.Frame() : Standby_.Frame();
      break;
  }

  TImageListItem* item = OmgImgList->Find(picture);
  if (look.Mirrored)
    OmgImgList->DrawEx(item, x + offset.X, y + offset.Y, 0, 0, 0, 1, 1, 0xFFFFFFFF, false, true, frame, 0);
  else
    OmgImgList->Draw(item, x + offset.X, y + offset.Y, frame);

  const bool standing = !IsWalkingPose(Pose_) && !InActionPose() && !InActivatePose();
  // The eyes are placed for the plain standing picture, so they are left out when the tray picture
  // replaces it.
  if (standing && !tray)
    OmgImgList->DrawByName("ManagerEyes", x + kEyesOffset.X, y + kEyesOffset.Y, Eyes_.Frame());
  if (standing) Blinker_.Draw(OmgImgList, picture, x + offset.X, y + offset.Y, frame);
  if (tray && look.Tray != tsNone) {
    const TPoint at = CarriedItem_ == aiDrink ? kDrinkOnTray[look.Tray] : kMagazineOnTray[look.Tray];
    OmgImgList->DrawByName("AccompanyItem", x + at.X, y + at.Y, CarriedItem_ == aiDrink ? 0 : 1);
  }
}

void TManager::SnapshotBadges() {
  BadgesTaken_ = true;
  BadgeCount_ = Tasks_.Count();
  for (int i = 0; i < BadgeCount_; ++i) {
    const TManagerTask& task = Tasks_.Task(i + 1);
    TPoint pos;
    int height = 0;
    if (OnTaskOrderPosRequest) OnTaskOrderPosRequest(*this, task.SpotKind, task.SpotIdx, pos);
    if (OnTaskOrderVirtualHeightRequest)
      OnTaskOrderVirtualHeightRequest(*this, task.SpotKind, task.SpotIdx, height);
    const bool placed = !(pos.X == kNoPos && pos.Y == kNoPos);
    Badges_[i] = TBadge{pos, placed ? pos.Y + height : INT_MIN, false};
  }
}

// The badges are taken once per frame, so a task finished during the depth pass neither loses
// its badge halfway down the floor nor shifts another badge onto a second line.
void TManager::DrawTaskBadgesAtLine(int y) {
  if (!BadgesTaken_) SnapshotBadges();
  if (OmgImgList == nullptr) return;
  for (int i = 0; i < BadgeCount_; ++i) {
    TBadge& badge = Badges_[i];
    if (badge.Drawn || badge.Line != y) continue;
    badge.Drawn = true;
    // The frame is the task's place in the order, so frame 0 marks the front one.
    OmgImgList->DrawByName("SpotOrder", badge.Pos.X, badge.Pos.Y, i);
  }
}

}  // namespace karvo
