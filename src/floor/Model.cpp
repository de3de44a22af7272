/*
 * Drives one customer as a state machine whose steps come from two sides: the scene calls in
 * (arrival, seating, service, mouse, staging) and the per-frame Update moves fades, walks and
 * timers on. State_ says what she is doing, Place_ where she is, and Visits_ which stations and
 * exits are already used up, so the next wish is worked out from these three. Arrive starts a
 * customer; ChooseNextStation and GoToPay decide each onward step; UpdateFades turns a finished
 * fade-out into the stage or into Reset. Callbacks run in the middle of these steps and may change
 * or reset her, so the timer code checks her state again after them.
 */
#include "floor/Model.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "audio/CustomerVoices.h"
#include "audio/Sound.h"
#include "common/GameTime.h"
#include "common/Random.h"
#include "common/records/PoolDraws.h"

namespace karvo {

namespace {

// Stands for "no slot": GoToPay presets the answer with it, so a callback that writes nothing
// reads as a full queue.
constexpr TPointReal kNoPoint{-999, -999};
constexpr double kWalkSpeed = 20;  // pixels per frame along the longer axis, to the queue
// Applied to each axis separately, so a move up the queue that is longer on one axis finishes the
// other axis first.
constexpr double kQueueMoveStep = 3;

// Chairs are deliberately not stations: they are served through the drink and magazine states, and
// only stations accept item 0 in StartService.
bool IsStation(TSpotKind kind) { return kind == skVase || kind == skFlower || kind == skAccessories; }

// The per-axis steps of a straight line from (0, 0) to (dx, dy) whose longer axis moves `speed`.
void StraightSteps(double dx, double dy, double speed, double& stepX, double& stepY) {
  // The steps are magnitudes without sign; the direction comes from the target passed to
  // StepTowardsReal. For (-300, 100) at speed 20, m is 300 and the steps are 20 and 6.67, so both
  // axes arrive together after 15 frames.
  const double m = std::max(std::fabs(dx), std::fabs(dy));
  // Without this a start equal to the target would divide zero by zero.
  if (m <= 0) {
    stepX = stepY = 0;
    return;
  }
  stepX = std::fabs(dx) / m * speed;
  stepY = std::fabs(dy) / m * speed;
}

}  // namespace

// The kind table has to be filled before Reset, which copies entry 1 and takes the start hearts
// from it.
TModel::TModel() {
  InitKindTable();
  HeartBeat_.Setup(0.4, 1.37, 0.042, 0.042);
  HeartBeat_.SetRangeMin(1.1);
  UrgentBeat_.Setup(0.8, 1.6, 0.14, 0.14);
  UrgentBeat_.SetRangeMin(1.1);
  LeavingSign_.Setup(0.9, 1.1, 0.035, 0.025);
  BalloonPointer_.Setup(0, 0.42, 0.03, 0.03);
  Reset();
}

// Rolls the raised accompany-item limit once per kind for this slot. Reset and Arrive only copy
// from the table, so a raised limit holds for every later customer of that kind in the slot.
void TModel::InitKindTable() {
  for (int k = 1; k <= kModelKindCount; ++k) {
    TModelKindRec& rec = KindTable_[static_cast<size_t>(k)];
    rec = DefaultModelKind(k);
    const TModelKindTuning& tuning = ModelKindTuning(k);
    if (Random(tuning.MaxAccompanyItemsRaisedOdds) == 0)
      rec.MaxAccompanyItems = tuning.MaxAccompanyItemsRaised;
  }
  KindRec_ = KindTable_[1];
}

// Out-of-range kinds are clamped, so 0 gives kind 1. KindRec_ is a copy, so a change made through
// this reference reaches a customer only at the next Arrive or Reset.
TModelKindRec& TModel::KindTableEntry(int kind) {
  return KindTable_[static_cast<size_t>(std::clamp(kind, 1, kModelKindCount))];
}

// Ends a running highlight first, while her old data is still in place for the callback. Tag, the
// kind table, the availability flags and SpotPatienceFactor are not touched.
void TModel::Reset() {
  if (Highlighted_) {
    Highlighted_ = false;
    if (OnUnhighlight) OnUnhighlight(*this);
  }
  Active_ = false;
  Kind_ = 1;
  KindRec_ = KindTable_[1];
  Profile_ = 1;
  Pos_ = {0, 0};
  Pose_ = mbStanding;
  Place_ = skNone;
  PlaceTag = 0;
  SpotComp = nullptr;
  AtAssistedSpot = false;
  SpotRect_ = {};
  State_ = msWaitPlacement;
  WantedKind_ = skNone;
  WantsVase_ = WantsFlowers_ = WantsAccessories_ = false;
  ChairPurpose_ = aiNone;
  Visits_.fill(0);
  DrinksTaken_ = MagazinesTaken_ = 0;
  WantsCustomOrder_ = false;
  Hearts_ = KindRec_.StartHearts;
  SpotBonusHearts = SprayBonusHearts = RadioBonusHearts = 0;
  BlueBreak_ = false;
  BrokenHeartSlot_ = 0;
  PatienceTimer_ = 0;
  PatienceStopped_ = true;
  DrinkTimer_ = MagazineTimer_ = StageTimer_ = 0;
  FullyStagedReported_ = StageEndingReported_ = StageFinishedReported_ = false;
  Alpha_ = AlphaTarget_ = 0;
  Brightness_ = BrightnessTarget_ = 255;
  FadeIn_ = 0;
  HeartRowFactor_ = 1;
  Dragging_ = false;
  PickPos_ = {0, 0};
  PickPose_ = mbStanding;
  GripX_ = GripY_ = GlideX_ = GlideY_ = GlideStepX_ = GlideStepY_ = 0;
  SnapEnabled_ = SnapActive_ = false;
  WalkTarget_ = QueueTarget_ = {};
  WalkStepX_ = WalkStepY_ = 0;
  QueueMoving_ = false;
  QueueDelay_ = QueueDelayTimer_ = 0;
  FlowerSetIdx = 0;
  VaseId = 0;
  Arrangement.Clear();
  HeartBreak_.Reset();
  HeartBreaking_ = false;
  ItemBob_.Reset();
  LeavingSign_.StartAtMin();
}

// ---- arrival and wishes ------------------------------------------------------------------

void TModel::Arrive(TPointReal entryPos, const TLevelRec& level) {
  // Reset leaves this factor alone, so without this line a new customer would inherit the patience
  // of the previous one's last spot.
  SpotPatienceFactor = 1.0;
  Reset();

  // The weighted index counts from 1: it addresses the kind table directly, while the profile
  // array below needs one subtracted.
  Kind_ = RandomWeightedIndex(level.ModelKindWeights);
  KindRec_ = KindTable_[static_cast<size_t>(Kind_)];
  Profile_ = RandomWeightedIndex(level.PatienceWeights);
  const TPatienceProfile& profile = kPatienceProfiles[static_cast<size_t>(Profile_ - 1)];
  // The profile overrides rating and heart interval in her own copy only; the slot's kind table
  // keeps its values for the next customer.
  KindRec_.RatingScale = profile.RatingScale;
  KindRec_.HeartInterval = profile.HeartInterval;
  Hearts_ = KindRec_.StartHearts;
  PatienceTimer_ = 0;

  // Each chance is drawn whether or not the shop has bought such stations.
  WantsVase_ = KindRec_.VaseChance >= 1 + Random(10) && VaseSpotsAvailable;
  // A chance counts tenths: 7 succeeds for the draws 1 to 7 out of 1 to 10. Flowers have no
  // availability flag, unlike the vase and accessories.
  WantsFlowers_ = KindRec_.FlowerChance >= 1 + Random(10);
  WantsAccessories_ = KindRec_.AccessoriesChance >= 1 + Random(10) && AccessoriesSpotsAvailable;

  Active_ = true;
  Pos_ = entryPos;
  Pose_ = mbStanding;
  Place_ = skEntry;
  ++Visits_[skEntry];
  AlphaTarget_ = 255;
  RunPatience();
  // The drink and magazine bob should not move in step on every customer.
  for (int i = Random(ItemBob_.Length()); i > 0; --i) ItemBob_.Advance();

  bool chairWish;
  if (TutorialScripted) {
    // The tutorial teaches the chair first, always with a drink.
    State_ = msWantDrink;
    ++DrinksTaken_;
    ChairPurpose_ = aiDrink;
    if (OnWantDrink) OnWantDrink(*this);
    chairWish = true;
  } else {
    // May already have changed the state to a drink or magazine wish; the chair branch below sets
    // it back to waiting for placement, and ChairPurpose_ keeps the wish until SeatAt puts her on
    // the chair.
    chairWish = TryExtraWish(KindRec_.DrinkWeight, KindRec_.MagazineWeight);
  }
  if (chairWish) {
    State_ = msWaitPlacement;
    WantedKind_ = skChair;
  } else if (!ChooseNextStation()) {
    // Nothing on the floor she wants: rather than stand at the door until she is lost, she
    // goes straight to pay, like a customer with no station left after her drink.
    GoToPay(false);
  }
  PlaySound("customercoming");
}

// Decides whether a chair wish is acceptable now, judged by the first station she still wants, in
// the same order as ChooseNextStation. With no station left it answers no, so she gets no drink or
// magazine wish either.
bool TModel::OpenStationQuestion() {
  const TSpotsUseQuestion* question = nullptr;
  if (WantsVase_ && Visits_[skVase] == 0) {
    question = &OnVaseSpotsUseQuestion;
  } else if (WantsFlowers_ && Visits_[skFlower] == 0) {
    question = &OnFlowerSpotsUseQuestion;
  } else if (WantsAccessories_ && Visits_[skAccessories] == 0) {
    question = &OnAccessoriesSpotsUseQuestion;
  } else {
    return false;
  }
  int used = 0;
  bool allUsed = false;
  // Without a callback allUsed stays false and the random draw below decides.
  if (*question) (*question)(*this, used, allUsed);
  // With every station she wants taken she settles for a chair; otherwise only sometimes.
  if (allUsed) return KindRec_.ExtraWishChance != 0;
  // The chance again counts tenths: 3 passes for the draws 0, 1 and 2. A chance of 0 never passes,
  // here or with all stations taken.
  return Random(10) < KindRec_.ExtraWishChance;
}

// Draws one of the two wishes by weight. With weights 3 and 1 the draws 0 to 2 mean a drink and 3
// a magazine; if the drawn wish is refused, the other is not tried.
bool TModel::TryExtraWish(int drinkWeight, int magazineWeight) {
  drinkWeight = std::max(drinkWeight, 0);
  magazineWeight = std::max(magazineWeight, 0);
  const int pool = drinkWeight + magazineWeight;
  if (pool == 0) return false;
  return Random(pool) < drinkWeight ? TryDrinkWish() : TryMagazineWish();
}

// Refuses a drink while she already wants one or has reached her limit. The count goes up when the
// wish is made, not when the drink is served, and all fields are set before the callback runs.
bool TModel::TryDrinkWish() {
  if (!DrinksAvailable || !OpenStationQuestion() || State_ == msWantDrink ||
      DrinksTaken_ >= KindRec_.MaxDrinks)
    return false;
  State_ = msWantDrink;
  ++DrinksTaken_;
  ChairPurpose_ = aiDrink;
  if (OnWantDrink) OnWantDrink(*this);
  return true;
}

bool TModel::TryMagazineWish() {
  if (!MagazinesAvailable || !OpenStationQuestion() || State_ == msWantMagazine ||
      MagazinesTaken_ >= KindRec_.MaxMagazines)
    return false;
  State_ = msWantMagazine;
  ++MagazinesTaken_;
  ChairPurpose_ = aiMagazine;
  if (OnWantMagazine) OnWantMagazine(*this);
  return true;
}

// Picks the first wanted station she has not been served at: vase, then flowers, then accessories.
// On false nothing has changed, and most callers then send her to pay.
bool TModel::ChooseNextStation() {
  TSpotKind next;
  if (WantsVase_ && VaseSpotsAvailable && Place_ != skVase && Visits_[skVase] == 0) {
    next = skVase;
  } else if (WantsFlowers_ && Place_ != skFlower && Visits_[skFlower] == 0) {
    next = skFlower;
  } else if (WantsAccessories_ && AccessoriesSpotsAvailable && Place_ != skAccessories &&
             Visits_[skAccessories] == 0) {
    next = skAccessories;
  } else {
    return false;
  }
  State_ = msWaitPlacement;
  WantedKind_ = next;
  RunPatience();
  return true;
}

// Offers only the other kind of item by passing weight 0 for the one just finished. With a limit
// of 2, one drink taken leaves room (1 < 2), and SecondItemOdds of 4 then gives a one in four
// chance to try.
void TModel::AfterAccompanyItem(bool fromDrink) {
  if (DrinksTaken_ + MagazinesTaken_ < KindRec_.MaxAccompanyItems && Random(KindRec_.SecondItemOdds) == 0) {
    const bool wish =
        fromDrink ? TryExtraWish(0, KindRec_.MagazineWeight) : TryExtraWish(KindRec_.DrinkWeight, 0);
    if (wish) {
      RunPatience();  // still on the chair, now waiting for the other item
      return;
    }
  }
  if (!ChooseNextStation()) GoToPay(false);
}

// ---- seating and service -----------------------------------------------------------------

void TModel::SeatAt(TSpotKind kind, TPointReal modelPos, TRect spotRect, TModelBodyStyle pose) {
  // Records the new place, drops any preview or glide, and then lets the kind of place set the
  // state. OnSpotChange comes last so that the callback sees her completely settled.
  if (!Active_) return;
  Place_ = kind;
  Pos_ = modelPos;
  Pose_ = pose;
  SpotRect_ = spotRect;
  SnapActive_ = false;
  GlideX_ = GlideY_ = 0;
  StopPatience();
  // Only chairs count a visit on seating. Stations count when service starts, and the exit queue
  // counts in GoToPay.
  if (kind == skChair) ++Visits_[skChair];

  switch (kind) {
    case skEntry:
      // A customer with a chair purpose keeps her chair wish here; only one without it has a
      // station chosen.
      if (ChairPurpose_ == aiNone) ChooseNextStation();
      RunPatience();
      break;
    case skChair:
      // Restores the wish that Arrive hid behind the wait for placement, so that StartService will
      // accept the matching item.
      if (ChairPurpose_ == aiDrink) State_ = msWantDrink;
      if (ChairPurpose_ == aiMagazine) State_ = msWantMagazine;
      RunPatience();
      break;
    case skVase:
      State_ = msWaitService;
      WantsCustomOrder_ = TutorialScripted || Random(100) < 75;
      RunPatience();
      break;
    case skFlower:
      State_ = msWaitService;
      WantsCustomOrder_ = true;
      RunPatience();
      break;
    case skAccessories:
      State_ = msWaitService;
      WantsCustomOrder_ = Random(100) < 85;
      RunPatience();
      break;
    case skQueue:
      // The state is left as GoToPay set it before calling; only her patience starts over.
      RunPatience();
      break;
    default:
      break;
  }
  if (OnSpotChange) OnSpotChange(*this);
}

// Each item is accepted only in its matching state, so a late or repeated hand-over changes
// nothing. Patience stops for as long as she is served.
void TModel::StartService(int item) {
  if (!Active_) return;
  if (item == 0 && State_ == msWaitService && IsStation(Place_)) {
    StopPatience();
    State_ = Place_ == skVase ? msServedVase : Place_ == skFlower ? msServedFlower : msServedAccessories;
    // From here on ChooseNextStation skips this station, which is what moves her forward when the
    // service ends.
    ++Visits_[Place_];
  } else if (item == 1 && State_ == msWantDrink) {
    StopPatience();
    State_ = msDrinking;
    DrinkTimer_ = 0;
    PlaySound(IsFemale() ? "custfemaledrink" : "custmaledrink");
  } else if (item == 2 && State_ == msWantMagazine) {
    StopPatience();
    State_ = msReading;
    MagazineTimer_ = 0;
    PlaySound("customerseated");
  }
}

void TModel::ServiceFinished() {
  if (!Active_) return;
  // Once the next wish is chosen she has left the served states, so a second call for the same
  // service is ignored.
  if (State_ != msServedVase && State_ != msServedFlower && State_ != msServedAccessories) return;
  // After the vase come the flowers, after the flowers the accessories if she wants them: the
  // station order of the next-station choice.
  if (!ChooseNextStation()) GoToPay(false);
}

// ---- exit queue and stage ----------------------------------------------------------------

void TModel::GoToPay(bool retry) {
  // The visit count makes the walk to the queue a one-time step, even if she is asked to pay again
  // later.
  if (Place_ == skQueue || Visits_[skQueue] > 0) return;
  TPointReal slot = kNoPoint;
  if (OnGetAndBookFreeExitQueueSlot) OnGetAndBookFreeExitQueueSlot(*this, Tag, slot);
  const bool gotSlot = !(slot == kNoPoint);
  if (retry && !gotSlot) return;  // still on the waiting list, nothing changes

  SnapEnabled_ = false;
  SnapActive_ = false;
  SpotPatienceFactor = 1.0;
  // No slot: she keeps her place and pose, joins the waiting list and goes on losing patience
  // until RetryQueue finds a slot.
  if (!gotSlot) {
    State_ = msWaitQueueSlot;
    WantedKind_ = skQueue;
    if (OnBookExitQueue) OnBookExitQueue(*this);
    RunPatience();
  } else {
    Place_ = skQueue;
    // Must be set before SeatAt, which does not touch the state for the queue but fires
    // OnSpotChange.
    State_ = msWalkToQueue;
    WantedKind_ = skQueue;
    // She fades in from nothing while walking, since the walk starts at her old place.
    Alpha_ = 0;
    AlphaTarget_ = 255;
    Brightness_ = BrightnessTarget_ = 255;
    WalkTarget_ = slot;
    StraightSteps(slot.X - Pos_.X, slot.Y - Pos_.Y, kWalkSpeed, WalkStepX_, WalkStepY_);
    QueueMoving_ = false;
    Sparkles_.Restart();
    ++Visits_[skQueue];
    // She gets up and walks: the sitting and standing frames share their box, so nothing jumps,
    // and her depth line is a standing one from here on.
    Pose_ = mbStanding;
    // The body box is relative to her position, so it is shifted by the rounded position to get
    // the absolute rectangle SeatAt expects.
    const TRect& body = KindRec_.StandingRect;
    const int x = RoundHalfEven(Pos_.X), y = RoundHalfEven(Pos_.Y);
    SeatAt(skQueue, Pos_, {x + body.Left, y + body.Top, x + body.Right, y + body.Bottom}, Pose_);
    if (OnSpotChangedToExitQueue) OnSpotChangedToExitQueue(*this);
  }
  if (!retry) PlayVoice("hihi");
}

// Does something only while she is on the waiting list; the state afterwards tells whether GoToPay
// booked a slot.
bool TModel::RetryQueue() {
  if (!Active_ || State_ != msWaitQueueSlot) return false;
  GoToPay(true);
  return State_ == msWalkToQueue;
}

void TModel::SetQueueTarget(TPointReal slotPos, int slotIdx) {
  if (!Active_) return;
  if (State_ == msWalkToQueue) {
    // Still on her way: head for the new slot instead.
    WalkTarget_ = slotPos;
    // The steps belong to the old direction, so they are worked out again from where she is now;
    // otherwise she would not walk a straight line.
    StraightSteps(slotPos.X - Pos_.X, slotPos.Y - Pos_.Y, kWalkSpeed, WalkStepX_, WalkStepY_);
    return;
  }
  QueueTarget_ = slotPos;
  // Slot 1 waits 450 ms and slot 4 waits 1200 ms, so the customers set off one after another
  // instead of all at once.
  QueueDelay_ = slotIdx * 250 + 200;
  QueueDelayTimer_ = 0;
  QueueMoving_ = true;
}

// Only starts the fade-out; UpdateFades puts her on the stage when alpha reaches 0. The state
// check keeps a second call from counting another visit or firing the callback again.
void TModel::StartStaging() {
  if (!Active_ || State_ == msStagingOut || State_ == msOnStage || State_ == msLeaving) return;
  State_ = msStagingOut;
  StopPatience();
  AlphaTarget_ = 0;
  Brightness_ = BrightnessTarget_ = 255;
  ++Visits_[skOnStage];
  if (OnStartStaging) OnStartStaging(*this);
}

// ---- hearts ------------------------------------------------------------------------------

int TModel::HeartInterval() const {
  // The factors multiply: 6000 ms at a spot factor of 1.2 with slowing at 1.5 gives 10800 ms per
  // heart. It is worked out on each call, so a changed factor acts on the heart already running.
  double interval = KindRec_.HeartInterval * SpotPatienceFactor;
  if (HeartPatienceSlowed) interval *= SlowedHeartPatienceFactor;
  return RoundHalfEven(interval);
}

bool TModel::HeartAboutToDrop() const {
  // With an interval of 8000 ms and the default 0.75 this turns true at 6000 ms.
  return Active_ && PatienceTimer_ >= HeartInterval() * PulseHeartPercentage;
}

// Starting and stopping both clear the timer, so a stopped wait never resumes part-way: each new
// wait gets a full heart interval.
void TModel::RunPatience() {
  PatienceStopped_ = false;
  PatienceTimer_ = 0;
}

void TModel::StopPatience() {
  PatienceStopped_ = true;
  PatienceTimer_ = 0;
}

bool TModel::WaitsWithPatience() const {
  switch (State_) {
    case msWaitPlacement:
    case msWaitService:
    case msWantDrink:
    case msWantMagazine:
    case msWalkToQueue:
    case msInQueue:
    case msWaitQueueSlot:
      return true;
    default:
      return false;
  }
}

void TModel::ChangeHearts(int how) {
  if (!Active_ || State_ == msLeaving) return;
  if (how == 0) LoseHeart();
  if (how == 2) GainHeart();
}

// Shared by run-out patience and ChangeHearts. Hearts_ is lowered first, so going from 3 to 2
// marks slot 2, the zero-based place of the lost heart.
void TModel::LoseHeart() {
  if (Hearts_ <= 0) return;
  --Hearts_;
  // Read before the spot bonus is lowered below, so the last bonus heart still breaks as one.
  BlueBreak_ = BonusHearts() > 0;
  BrokenHeartSlot_ = Hearts_;
  HeartBreak_.Reset();
  HeartBreak_.Advance();
  HeartBreak_.Advance();
  HeartBreaking_ = true;
  // Only the spot's bonus is used up by a loss; the spray and radio bonuses stay.
  if (SpotBonusHearts > 0) --SpotBonusHearts;
  PlayVoice("ough");
  if (OnOneHeartDec) OnOneHeartDec(*this, RoundHalfEven(Pos_.X), RoundHalfEven(Pos_.Y));
  // The last heart only begins her leaving: the slot remains active during the fade, and
  // UpdateFades reports and resets it at alpha 0.
  if (Hearts_ == 0) {
    State_ = msLeaving;
    AlphaTarget_ = 0;
    LeavingSign_.StartAtMin();
    StopPatience();
    SnapActive_ = false;
    // The drag has to end here because MouseUp ignores a leaving customer and would never release
    // her.
    if (Dragging_) {
      Dragging_ = false;
      if (OnRelease) OnRelease(*this);
    }
  }
}

// The patience timer restarts even when she already has five hearts and gains none.
void TModel::GainHeart() {
  PatienceTimer_ = 0;
  if (Hearts_ >= kMaxHearts) return;
  ++Hearts_;
  if (OnOneHeartInc) OnOneHeartInc(*this, RoundHalfEven(Pos_.X), RoundHalfEven(Pos_.Y));
}

void TModel::PlayVoice(const char* suffix) const { PlayCustomerVoice(IsMaleModelKind(Kind_), suffix); }

// ---- mouse -------------------------------------------------------------------------------

bool TModel::HitTest(int x, int y, int growLeft, int growTop, int growRight, int growBottom) const {
  TRect r;
  // At chairs and stations the whole spot is her click area; elsewhere it is the body box of her
  // pose. Right and bottom edges are exclusive, so touching boxes do not share a pixel.
  if (Place_ == skChair || IsStation(Place_)) {
    r = SpotRect_;
  } else {
    const TRect& body = Pose_ == mbSitting ? KindRec_.SittingRect : KindRec_.StandingRect;
    const int px = RoundHalfEven(Pos_.X), py = RoundHalfEven(Pos_.Y);
    r = {px + body.Left, py + body.Top, px + body.Right, py + body.Bottom};
  }
  return x >= r.Left - growLeft && x < r.Right + growRight && y >= r.Top - growTop &&
         y < r.Bottom + growBottom;
}

bool TModel::MouseDownAt(int x, int y, bool souvenirDragged, bool notLeftButton) {
  if (!Active_ || !Visible || notLeftButton || souvenirDragged || State_ == msLeaving || Dragging_)
    return false;
  if (!HitTest(x, y, 0, 0, 0, 0)) return false;

  // At an assisted spot no manager request is made; the press then fails the placement check below
  // and is left for others.
  if ((State_ == msWaitService || State_ == msWantDrink || State_ == msWantMagazine) && !AtAssistedSpot) {
    PlaySound("spotclicked");
    if (OnManagerRequest) OnManagerRequest(*this);
    return true;
  }
  if (State_ != msWaitPlacement) return false;

  Dragging_ = true;
  // Kept for BounceBack, and also for the depth line of the copy left at the pick-up place.
  PickPos_ = Pos_;
  PickPose_ = Pose_;
  PlayVoice("hm");
  StopPatience();
  Pose_ = mbStanding;
  // With the pointer at x 500 and her at 450 the grip is 500 - 32 - 450 = 18. Moving subtracts it
  // again, so she does not jump, and the glide from 0 to 18 brings her drawn figure to 468, where
  // the grip point lies under the pointer.
  GripX_ = x - kGripX - Pos_.X;
  GripY_ = y - kGripY - Pos_.Y;
  GlideX_ = GlideY_ = 0;
  StraightSteps(GripX_, GripY_, PickAdjMoveSpeed, GlideStepX_, GlideStepY_);
  SnapEnabled_ = true;
  SnapActive_ = false;
  if (OnPick) OnPick(*this);
  return true;
}

void TModel::MouseMoveAt(int x, int y, bool souvenirDragged) {
  if (!Active_) return;
  if (Dragging_) {
    Pos_ = {x - kGripX - GripX_, y - kGripY - GripY_};
    Pose_ = mbStanding;
    if (HandPointer) HandPointer->Request();
    return;
  }
  // A dragged souvenir gets a more generous target: 2 pixels more at the sides, 10 above and 4
  // below.
  const bool over = Visible && (souvenirDragged ? HitTest(x, y, 2, 10, 2, 4) : HitTest(x, y, 0, 0, 0, 0));
  if (over && HandPointer) HandPointer->Request();
  // The callbacks report changes only, not every mouse move over her.
  if (over == Highlighted_) return;
  Highlighted_ = over;
  if (over && OnHighlight) OnHighlight(*this);
  if (!over && OnUnhighlight) OnUnhighlight(*this);
}

void TModel::MouseUp(bool notLeftButton) {
  if (notLeftButton || !Dragging_ || State_ == msLeaving) return;
  Dragging_ = false;
  SnapActive_ = false;
  // A drop has been decided by now (seated or sent back); only a customer still waiting gets
  // her patience back: one handed to an assistant on the drop is being served already.
  if (WaitsWithPatience() && PatienceStopped_) RunPatience();
  if (OnRelease) OnRelease(*this);
}

// Restores place and pose but leaves Dragging_ set, so MouseUp still does the release; it finds
// patience running and does not restart it.
void TModel::BounceBack() {
  if (!Active_ || State_ == msLeaving) return;
  Pos_ = PickPos_;
  Pose_ = PickPose_;
  GlideX_ = GlideY_ = 0;
  SnapActive_ = false;
  PlaySound("bounceback");
  if (WaitsWithPatience()) RunPatience();
}

// The preview changes only what is drawn. Pos_ goes on following the pointer, so clearing the
// preview shows her under it again.
void TModel::SetSnapPreview(TModelBodyStyle pose, TPointReal pos) {
  if (!Dragging_ || !SnapEnabled_) return;
  SnapActive_ = true;
  SnapPose_ = pose;
  SnapPos_ = pos;
}

void TModel::ClearSnapPreview() { SnapActive_ = false; }

TPointReal TModel::DrawnPosition() const {
  if (SnapPreviewActive()) return SnapPos_;
  if (Dragging_) return {Pos_.X + GlideX_, Pos_.Y + GlideY_};
  return Pos_;
}

TModelBodyStyle TModel::DrawnPose() const { return SnapPreviewActive() ? SnapPose_ : Pose_; }

// ---- the frame update --------------------------------------------------------------------

void TModel::Update() {
  // These pulses run on during a pause; everything after the Paused check stands still.
  HeartBeat_.Step();
  UrgentBeat_.Step();
  LeavingSign_.Step();
  BalloonPointer_.Step();
  if (Paused) return;

  if (HeartBreaking_) {
    HeartBreak_.Advance();
    // It does not loop: its last frame is the end of the break, not a picture to keep.
    if (HeartBreak_.Finished()) HeartBreaking_ = false;
  }
  ItemBob_.Advance();
  if (Dragging_) {
    StepTowardsReal(GlideX_, GripX_, GlideStepX_);
    StepTowardsReal(GlideY_, GripY_, GlideStepY_);
  }
  UpdateWalk();
  const TModelState before = State_;
  UpdateFades();
  // A finished leaving fade resets the slot, and an empty slot must not run timers or patience.
  if (!Active_) return;
  // A stage entered this frame starts its clock on the next one.
  if (State_ == msOnStage && before != msOnStage) return;
  UpdateTimers();
  // The timer callbacks can reset her too, for instance at the end of the stage.
  if (!Active_) return;
  UpdatePatience();
}

void TModel::UpdateWalk() {
  if (State_ == msWalkToQueue) {
    // Both steps are taken before the results are combined; putting the calls inside the && would
    // hold Y back until X had arrived.
    const bool doneX = StepTowardsReal(Pos_.X, WalkTarget_.X, WalkStepX_);
    const bool doneY = StepTowardsReal(Pos_.Y, WalkTarget_.Y, WalkStepY_);
    if (doneX && doneY) {
      State_ = msInQueue;
    } else if (OnWalkDustUpdate) {
      OnWalkDustUpdate(*this, RoundHalfEven(Pos_.X), RoundHalfEven(Pos_.Y));
    }
  } else if (State_ == msInQueue && QueueMoving_) {
    // The delay counts only once she stands in the queue, so a move ordered earlier waits its full
    // time there.
    if (QueueDelayTimer_ < QueueDelay_) {
      AdvanceTimer(QueueDelayTimer_, QueueDelay_);
      return;
    }
    const bool doneX = StepTowardsReal(Pos_.X, QueueTarget_.X, kQueueMoveStep);
    const bool doneY = StepTowardsReal(Pos_.Y, QueueTarget_.Y, kQueueMoveStep);
    if (doneX && doneY) QueueMoving_ = false;
  }
}

void TModel::UpdateFades() {
  StepTowards(Alpha_, AlphaTarget_, State_ == msLeaving ? AlphaStep_Fired : AlphaStep);
  StepTowards(Brightness_, BrightnessTarget_, BlackAlphaStep);
  FadeIn_ = std::min(1.0, FadeIn_ + 0.06);
  // The heart row takes 8 frames to fade out for a mini-game, and 8 to return.
  if (MainGameDoingMiniGame) {
    HeartRowFactor_ = std::max(0.0, HeartRowFactor_ - 0.125);
  } else {
    HeartRowFactor_ = std::min(1.0, HeartRowFactor_ + 0.125);
  }

  // Off the floor and onto the stage in one frame: alpha jumps to full while brightness climbs
  // from 0, so she emerges from black. At the default step of 8 this takes 32 frames.
  if (State_ == msStagingOut && Alpha_ == 0) {
    Place_ = skOnStage;
    State_ = msOnStage;
    Alpha_ = AlphaTarget_ = 255;
    Brightness_ = 0;
    BrightnessTarget_ = 255;
    Pos_ = kStagePos;
    StageTimer_ = 0;
  } else if (State_ == msLeaving && Alpha_ == 0) {
    // Reported before Reset, so the callback can still read who left and from which place.
    if (OnFired) OnFired(*this);
    Reset();
  }
}

void TModel::UpdateTimers() {
  if (State_ == msDrinking) {
    if (AdvanceTimer(DrinkTimer_, DrinkTime)) {
      if (OnFinishedDrinking) OnFinishedDrinking(*this);
      // The callback may already have moved her on; only if she is still drinking is the next wish
      // chosen here.
      if (Active_ && State_ == msDrinking) AfterAccompanyItem(true);
    }
  } else if (State_ == msReading) {
    if (AdvanceTimer(MagazineTimer_, MagazineTime)) {
      if (OnFinishedMagazine) OnFinishedMagazine(*this);
      if (Active_ && State_ == msReading) AfterAccompanyItem(false);
    }
  } else if (State_ == msOnStage) {
    if (Brightness_ == 255 && !FullyStagedReported_) {
      FullyStagedReported_ = true;
      if (OnFullyStaging) OnFullyStaging(*this);
    }
    const bool ended = AdvanceTimer(StageTimer_, StagingTime);
    // With the default times the fade-out starts at 1000 ms, leaving 250 ms before the end at
    // 1250. The flag keeps it from being reported again on later frames.
    if (StageTimer_ >= StagingTime_FinishingAlpha && !StageEndingReported_) {
      StageEndingReported_ = true;
      AlphaTarget_ = BrightnessTarget_ = 0;
      if (OnStagingAboutToFinish) OnStagingAboutToFinish(*this);
    }
    // She stays in the on-stage state until she is reset, so without the flag the end would be
    // reported on every frame.
    if (ended && !StageFinishedReported_) {
      StageFinishedReported_ = true;
      if (OnStagingFinished) OnStagingFinished(*this);  // the scene resets her
    }
  }
}

void TModel::UpdatePatience() {
  if (Place_ == skOnStage || State_ == msStagingOut || State_ == msOnStage) return;
  // These conditions only hold the timer: after a mini-game or the radio the current heart
  // continues where it was, unlike after StopPatience.
  if (MainGameDoingMiniGame || HeartPatiencePaused || TutorialScripted || State_ == msLeaving ||
      PatienceStopped_)
    return;
  // A factor of zero must not make every frame cost a heart.
  if (AdvanceTimer(PatienceTimer_, std::max(HeartInterval(), kFrameStepMs))) {
    PatienceTimer_ = 0;
    LoseHeart();
  }
}

}  // namespace karvo
