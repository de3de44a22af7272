/*
 * Moves and draws the errand boy, one step per frame, from a table of errand slots. New or
 * unblocked errands start at once if his phase is obpNone; otherwise they wait until the current
 * one ends. NextTask picks a slot and GoTo sets the walk; when DrawAtLine finds him on his
 * destination, Arrive calls the matching hook and starts the next leg. The hooks change what he
 * carries through SetCarried, and Arrive relies on that to choose between waiting and walking on.
 */
#include "floor/OfficeBoy.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "common/GameTime.h"

namespace karvo {

namespace {

// Where the carried glass or magazine sits on his tray, from his corner.
constexpr TPoint kDrinkFront{11, 57}, kMagazineFront{9, 54};
// Seen from behind, both items sit 14 pixels higher than from the front.
constexpr TPoint kDrinkBack{11, 43}, kMagazineBack{11, 40};

}  // namespace

TOfficeBoy::TOfficeBoy() = default;

double TOfficeBoy::Speed() const {
  switch (UpgradeLevel) {
    case 2:
      return 6;
    case 3:
      return 7;
    default:
      return 4;
  }
}

int TOfficeBoy::DepthLine() const { return RoundHalfEven(Pos_.Y) + FootStepYAdj; }

// INT_MAX means he has nothing left to draw below y in this frame.
int TOfficeBoy::NextLineAfter(int y) const {
  if (!Visible || DrawnThisFrame_) return INT_MAX;
  const int line = DepthLine();
  return line > y ? line : INT_MAX;
}

// Compares rounded pixels, while OnDestination needs the exact position.
bool TOfficeBoy::AtHome() const {
  return RoundHalfEven(Pos_.X) == Home_.X && RoundHalfEven(Pos_.Y) == Home_.Y;
}

int TOfficeBoy::PendingCount() const {
  int n = 0;
  for (const TOfficeBoyTask& t : Tasks_) n += t.Used ? 1 : 0;
  return n;
}

// Slots are numbered from 1, so 0 can mean that all are taken.
int TOfficeBoy::FirstFreeSlot() const {
  for (int i = 0; i < kTaskCount; ++i)
    if (!Tasks_[static_cast<size_t>(i)].Used) return i + 1;
  return 0;
}

void TOfficeBoy::AddDelivery(TPoint target, TSpotKind placeKind, TAccompanyItem item, int modelIdx,
                             int spotIdx) {
  if (!Visible) return;
  const int slot = FirstFreeSlot();
  if (slot == 0) return;
  TOfficeBoyTask& t = Tasks_[static_cast<size_t>(slot - 1)];
  // The slot counts as pending with what it kept from its last errand: a delivery queues
  // behind whatever unblocked errand is waiting.
  t.Used = true;
  // Takes the largest priority among unblocked slots: with 0 and 1 pending the delivery gets 1.
  // Equal priorities then go by slot number, so a reused low slot can come before an older errand.
  int priority = 0;
  for (const TOfficeBoyTask& o : Tasks_)
    if (o.Used && o.BlockedBy == 0) priority = std::max<int>(priority, o.Priority);
  t.Type = 1;
  t.Priority = static_cast<uint8_t>(priority);
  t.BlockedBy = 0;
  t.Target = target;
  t.PlaceKind = placeKind;
  t.SpotIdx = spotIdx;
  t.ModelIdx = modelIdx;
  t.Item = item;
  // Asked before NextTask reads the table points, so a handler that calls SetTablePoints still
  // affects this walk.
  if (OnTableAssistantPosRequest) OnTableAssistantPosRequest(*this);
  if (Phase_ == obpNone) NextTask();
}

void TOfficeBoy::AddRefill() {
  if (!Visible) return;
  const int slot = FirstFreeSlot();
  if (slot == 0) return;
  // Item is aiNone, so an empty dispenser never blocks the refill in NextTask.
  Tasks_[static_cast<size_t>(slot - 1)] = {true, 2, 0, 0, {kNoPos, kNoPos}, skNone, 0, 0, aiNone};
  if (OnTableAssistantPosRequest) OnTableAssistantPosRequest(*this);
  if (Phase_ == obpNone) NextTask();
}

// Expects aiDrink or aiMagazine; anything but a drink is taken as a magazine.
void TOfficeBoy::UnblockTasks(TAccompanyItem item) {
  const uint8_t block = item == aiDrink ? 1 : 2;
  for (TOfficeBoyTask& t : Tasks_) {
    if (!t.Used || t.BlockedBy != block) continue;
    t.BlockedBy = 0;
    t.Priority = 1;
  }
  if (Phase_ == obpNone) NextTask();
}

// Blocks errands whose table is empty, then takes the smallest priority. The strict comparison
// keeps the lowest slot on a tie: priorities 1, 0, 0 in slots 1 to 3 select slot 2. A block set
// here stays until UnblockTasks, even if a later call finds the table filled.
void TOfficeBoy::NextTask() {
  bool drinkEmpty = false, magazineEmpty = false;
  if (OnTableDrinkEmptyQuestion) OnTableDrinkEmptyQuestion(*this, drinkEmpty);
  if (OnTableMagazineEmptyQuestion) OnTableMagazineEmptyQuestion(*this, magazineEmpty);
  int best = 0;
  for (int i = 1; i <= kTaskCount; ++i) {
    TOfficeBoyTask& t = Tasks_[static_cast<size_t>(i - 1)];
    if (!t.Used) continue;
    if (t.Item == aiDrink && drinkEmpty) t.BlockedBy = 1;
    if (t.Item == aiMagazine && magazineEmpty) t.BlockedBy = 2;
    if (t.BlockedBy != 0) continue;
    if (best == 0 || t.Priority < Tasks_[static_cast<size_t>(best - 1)].Priority) best = i;
  }
  Current_ = best;
  if (best == 0) {
    Phase_ = obpNone;
    return;
  }
  const TOfficeBoyTask& t = Tasks_[static_cast<size_t>(best - 1)];
  if (t.Type == 2) {
    GoTo(DrinkPoint_, skTableDrink, obpToRefill, 0, 0);
  } else if (t.Item == aiMagazine) {
    GoTo(MagazinePoint_, skTableMagazine, obpToTable, t.ModelIdx, t.SpotIdx);
  } else {
    GoTo(DrinkPoint_, skTableDrink, obpToTable, t.ModelIdx, t.SpotIdx);
  }
}

// Divides both distances by the same number of frames so that he reaches both axes together. At
// speed 4, a distance of 30 by 80 takes max(7.5, 20) = 20 frames, giving a step of 1.5 by 4.
void TOfficeBoy::GoTo(TPoint point, TSpotKind tableKind, TOfficeBoyPhase phase, int modelIdx, int spotIdx) {
  WalkTable_ = tableKind;
  Phase_ = phase;
  WalkModel_ = modelIdx;
  WalkSpot_ = spotIdx;
  ReturnTimer_ = StandbyTimer_ = 0;
  Dest_ = {static_cast<double>(point.X), static_cast<double>(point.Y)};
  const double dx = std::abs(point.X - RoundHalfEven(Pos_.X)), dy = std::abs(point.Y - RoundHalfEven(Pos_.Y));
  const double speed = Speed();
  double e = std::max(dx / speed, dy / speed);
  // Already there: without this the step would be 0 / 0.
  if (e == 0) e = 1;
  Step_ = {dx / e, dy / e};
  const bool front = point.Y > Pos_.Y;
  // Walks home and to the dispenser use the front view without a tray, even when they lead
  // upwards.
  if (point == Home_ || point == DrinkPoint_) {
    Pose_ = obWalkFront;
  } else if (Carried_ != aiNone) {
    Pose_ = front ? obWalkFrontTray : obWalkBackTray;
  } else {
    Pose_ = front ? obWalkFront : obWalkBack;
  }
  // The step comes from where he is drawn, so an errand given on his way home can find him a
  // fraction of a pixel off the destination's line on one axis, with no step along it: he
  // would never stand on it. He is drawn on that line already; put him there.
  if (dx == 0) Pos_.X = Dest_.X;
  if (dy == 0) Pos_.Y = Dest_.Y;
}

// Clears only Used; Priority and BlockedBy stay in the slot, and AddDelivery reads them when it
// reuses it.
void TOfficeBoy::FreeCurrent() {
  if (Current_ >= 1 && Current_ <= kTaskCount) Tasks_[static_cast<size_t>(Current_ - 1)].Used = false;
  Current_ = 0;
}

// Runs on every frame he stands on his destination, paused or not.
void TOfficeBoy::Arrive() {
  switch (Phase_) {
    case obpNone:
      if (AtHome()) Pose_ = obStandby;
      break;
    case obpToTable: {
      if (OnDestTableReached) OnDestTableReached(*this, WalkTable_);
      // The hook may have called Reset, which leaves no current errand.
      if (Current_ == 0) break;
      const TOfficeBoyTask& t = Tasks_[static_cast<size_t>(Current_ - 1)];
      // Without the item he waits at the table and asks again next frame.
      if (Carried_ == t.Item) GoTo(t.Target, t.PlaceKind, obpToCustomer, t.ModelIdx, t.SpotIdx);
      break;
    }
    case obpToCustomer:
      // The slot is still filled while the hook runs, so it can read the errand. It must also take
      // the item from him here, since NextTask chooses the next pose by what he carries. An errand
      // added inside the hook waits for that same NextTask call.
      if (OnDestModelReached) OnDestModelReached(*this, WalkSpot_, WalkModel_);
      FreeCurrent();
      NextTask();
      break;
    case obpToRefill:
      if (OnRefillDrink) OnRefillDrink(*this);
      FreeCurrent();
      NextTask();
      break;
  }
}

void TOfficeBoy::Blink() {
  StandbyTimer_ = 0;
  Blinker_.Start();
}

// Puts him home without a walk: position and destination are equal, so he counts as arrived.
void TOfficeBoy::Reset() {
  Paused = false;
  for (TOfficeBoyTask& t : Tasks_) t.Used = false;
  Phase_ = obpNone;
  Current_ = 0;
  WalkTable_ = skNone;
  WalkSpot_ = WalkModel_ = 0;
  Pos_ = Dest_ = {static_cast<double>(Home_.X), static_cast<double>(Home_.Y)};
  Step_ = {0, 0};
  Pose_ = obStandby;
  Walk_.Reset();
  TrayWalk_.Reset();
  Carried_ = aiNone;
  ReturnTimer_ = StandbyTimer_ = 0;
  Balloon_ = false;
  DrawnThisFrame_ = false;
  Blinker_.Stop();
}

void TOfficeBoy::DrawAtLine(int y) {
  if (!Visible || DrawnThisFrame_ || y != DepthLine()) return;
  // Set before he moves: a step down raises his depth line, and NextLineAfter would otherwise
  // offer him a second time in this frame.
  DrawnThisFrame_ = true;
  if (!Paused) {
    StepTowardsReal(Pos_.X, Dest_.X, Step_.X);
    StepTowardsReal(Pos_.Y, Dest_.Y, Step_.Y);
  }
  const bool standing = OnDestination();
  if (standing) {
    Arrive();
  } else if (!Paused) {
    Walk_.Advance();
    TrayWalk_.Advance();
  }
  Eyes_.Advance();
  AdvanceTimer(StandbyTimer_, StandbyIdleTime);
  // The destination is checked again because Arrive may just have sent him off. The timer runs
  // only while he stands idle away from home.
  if (Phase_ == obpNone && OnDestination() && !AtHome() &&
      AdvanceTimer(ReturnTimer_, IdleTimeBeforeReturning)) {
    ReturnTimer_ = 0;
    Current_ = 0;
    // The walk home keeps phase obpNone, so a new errand can interrupt it at once.
    GoTo(Home_, skNone, obpNone, 0, 0);
  }

  const int x = RoundHalfEven(Pos_.X), top = RoundHalfEven(Pos_.Y);
  // From behind, the item is drawn first so that his body covers it; from the front it goes on
  // top.
  if (Pose_ == obWalkBackTray) DrawCarried(x, top);
  DrawBody(x, top);
  if (Pose_ == obWalkFrontTray) DrawCarried(x, top);

  // Worked out afresh each frame, so it disappears once no drink errand is blocked or he leaves
  // home.
  Balloon_ = false;
  if (UpgradeLevel < 3 && Phase_ == obpNone && OnDestination() && AtHome()) {
    for (const TOfficeBoyTask& t : Tasks_) Balloon_ |= t.Used && t.BlockedBy == 1;
    if (Balloon_ && OmgImgList != nullptr)
      OmgImgList->DrawByName("OfficeBoyBalloon", x + kBalloonOffset.X, top + kBalloonOffset.Y, 0);
  }
}

void TOfficeBoy::DrawBody(int x, int y) {
  const bool standing = OnDestination();
  // Without pictures nothing is drawn, but the blink still advances while he is in the standby
  // pose.
  if (OmgImgList == nullptr) {
    if (Pose_ == obStandby) Blinker_.Advance();
    return;
  }
  auto eyes = [&] {
    OmgImgList->DrawByName("OfficeBoy_Eyes", x + kEyesOffset.X, y + kEyesOffset.Y, Eyes_.Frame());
  };
  switch (Pose_) {
    case obStandby:
      OmgImgList->DrawByName("OfficeBoy_WalkFront", x, y, 0);
      eyes();
      Blinker_.Draw(OmgImgList, "OfficeBoy_WalkFront", x, y, 0);
      break;
    case obWalkFront:
      // He can stand still in a walking pose, for example while waiting at a table, and then shows
      // frame 0.
      OmgImgList->DrawByName("OfficeBoy_WalkFront", x, y, standing ? 0 : Walk_.Frame());
      eyes();
      break;
    case obWalkBack:
      OmgImgList->DrawByName("OfficeBoy_WalkBack", x, y, standing ? 0 : Walk_.Frame());
      break;
    case obWalkFrontTray:
      OmgImgList->DrawByName("OfficeBoy_WalkFront_Tray", x, y, standing ? 0 : TrayWalk_.Frame());
      break;
    case obWalkBackTray:
      OmgImgList->DrawByName("OfficeBoy_WalkBack_Tray", x, y, standing ? 0 : TrayWalk_.Frame());
      break;
  }
}

void TOfficeBoy::DrawCarried(int x, int y) {
  // The tray pose can outlast the item: after his last delivery he keeps it until he sets off
  // again.
  if (Carried_ == aiNone || OmgImgList == nullptr) return;
  const bool front = Pose_ == obWalkFrontTray;
  const TPoint at =
      Carried_ == aiDrink ? (front ? kDrinkFront : kDrinkBack) : (front ? kMagazineFront : kMagazineBack);
  OmgImgList->DrawByName("AccompanyItem", x + at.X, y + at.Y, Carried_ == aiDrink ? 0 : 1);
}

}  // namespace karvo
