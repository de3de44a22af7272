#pragma once
// TModel: one customer of the boutique floor. She arrives at an entry place, wishes for a
// chair (a drink or a magazine) and for the vase, flower and accessories stations, is dragged
// there by the player, waits for service while her patience hearts run out, and finally walks
// to the exit queue, pays and leaves over the stage. The floor owns 20 of these slots for the
// whole run; a slot is reset and reused, nothing is allocated per frame.
//
// Like every floor component she advances her own timers inside DrawAtLine, so she only lives
// while the scene paints her. Everything that involves another component is reported through
// the On... callbacks and decided by the scene that wires them.
#include <array>
#include <climits>
#include <cstdint>
#include <functional>

#include "common/FloorTypes.h"
#include "common/GameTime.h"
#include "common/ValueUpDown.h"
#include "common/records/LevelRec.h"
#include "floor/AnimData.h"
#include "floor/ModelKinds.h"
#include "floor/ModelSparkles.h"
#include "minigames/ByteSet.h"
#include "render/OmegaImageList.h"
#include "ui/HandPointer.h"

namespace karvo {

class TSpot;
class TFlowerBouquetSC;

class TModel {
 public:
  using TNotify = std::function<void(TModel&)>;
  using TPosUpdate = std::function<void(TModel&, int x, int y)>;
  // How many of the visible stations of a kind are taken, and whether all of them are.
  using TSpotsUseQuestion = std::function<void(TModel&, int& usedCount, bool& allUsed)>;
  // Books a free exit-queue slot for customer `modelIdx`; slotPos stays (-999, -999) when none.
  using TQueueSlotQuestion = std::function<void(TModel&, int modelIdx, TPointReal& slotPos)>;
  // Draws her carried vase (vaseOnly) or bouquet with the stems' point at (x, y), in place of
  // the bouquet component.
  using TDrawOrder = std::function<void(TModel&, int x, int y, double alphaRatio, bool vaseOnly)>;

  static constexpr int kMaxHearts = 5;
  static constexpr int kDragLine = 900;
  static constexpr TPointReal kStagePos{376, 30};
  // The point of her picture the pointer holds while she is dragged.
  static constexpr int kGripX = 32, kGripY = 82;

  TModel();

  TOmegaImageList* OmgImgList = nullptr;
  THandPointer* HandPointer = nullptr;
  bool Visible = true;        // false hides her and ignores the mouse (the game is paused)
  bool Paused = false;        // movement, fades and service timers frozen
  TSpot* SpotComp = nullptr;  // the spot she occupies (none at entry places and in the queue)
  TFlowerBouquetSC* FlowerBouquetSCComp = nullptr;  // draws her vase and bouquet
  bool AtAssistedSpot = false;
  bool MainGameDoingMiniGame = false;  // patience stops, her hearts fade out
  int AlphaStep = 18;
  int AlphaStep_Fired = 5;
  int BlackAlphaStep = 8;
  int ShadowAlpha = 120;
  int PickAdjMoveSpeed = 15;
  int ModelBodyHeight_Stand = 163;
  int ModelBodyHeight_Sit = 145;
  int ModelBodyHeight_SitVase = 162;
  bool FlipPayingModel = false;  // mirror her in the exit queue (set per city)
  int HeartsAdjY_Standing = 129, HeartsAdjY_Sitting = 113, HeartsAdjY_Entry = 126, HeartsAdjY_Vase = 121,
      HeartsAdjY_Queue = 95;
  int Tag = 0;  // slot number 1..20
  int DrinkTime = 4000;
  int MagazineTime = 6500;
  // A plain chair wait; the floor only seats customers on chairs for a drink or a magazine.
  int ChairTime = 4500;
  int StagingTime = 1250;
  int StagingTime_FinishingAlpha = 1000;
  double PulseHeartPercentage = 0.75;
  bool HeartPatiencePaused = false;  // the jazz radio plays
  bool HeartPatienceSlowed = false;  // the fragrance spray works
  double SlowedHeartPatienceFactor = 1.5;
  double SpotPatienceFactor = 1.0;  // of her current spot; 1.0 at entry places and in the queue

  // What the shop has put on the floor this level, and the tutorial's scripted level.
  bool VaseSpotsAvailable = true;
  bool AccessoriesSpotsAvailable = true;
  bool DrinksAvailable = true;
  bool MagazinesAvailable = true;
  bool TutorialScripted = false;

  // Bonus hearts (drawn gold): from her spot's upgrade, the fragrance spray and the jazz radio.
  int SpotBonusHearts = 0, SprayBonusHearts = 0, RadioBonusHearts = 0;

  // Her order, chosen by the scene and the mini-games: flower set 1..91, vase, accessories.
  int FlowerSetIdx = 0;
  uint8_t VaseId = 0;
  TByteSet Arrangement;
  // The number of the place she is at (entry place, chair or station Tag; 0 in the queue).
  int PlaceTag = 0;

  TNotify OnHighlight, OnUnhighlight, OnPick, OnRelease, OnSpotChange, OnManagerRequest;
  TNotify OnWantDrink, OnWantMagazine, OnFinishedDrinking, OnFinishedMagazine;
  TNotify OnBookExitQueue, OnSpotChangedToExitQueue;
  TNotify OnStartStaging, OnFullyStaging, OnStagingAboutToFinish, OnStagingFinished, OnFired;
  TPosUpdate OnWalkDustUpdate, OnOneHeartInc, OnOneHeartDec;
  TSpotsUseQuestion OnVaseSpotsUseQuestion, OnFlowerSpotsUseQuestion, OnAccessoriesSpotsUseQuestion;
  TQueueSlotQuestion OnGetAndBookFreeExitQueueSlot;
  TDrawOrder OnDrawOrder;  // when set, used instead of FlowerBouquetSCComp

  // A new customer in this slot at a free entry place: kind and patience profile from the
  // level's weights, her wishes, and her first wanted place.
  void Arrive(TPointReal entryPos, const TLevelRec& level);
  // Places her at a spot (or the exit queue): position, pose and click area are the spot's.
  // Fires OnSpotChange so the scene frees her previous place.
  void SeatAt(TSpotKind kind, TPointReal modelPos, TRect spotRect, TModelBodyStyle pose);
  // 0: the station's service begins; 1 / 2: a drink / magazine is handed to her.
  void StartService(int item);
  // The station's processing is over: her next station, or off to pay.
  void ServiceFinished();
  // 0 loses a heart, 2 gains one, anything else changes nothing.
  void ChangeHearts(int how);
  // Her patience starts the current heart over (a boost calms her).
  void RestartPatienceTimer() { PatienceTimer_ = 0; }
  void StartStaging();
  // Waiting for a queue slot: asks again; true when she now walks to one.
  bool RetryQueue();
  // Moves up in the exit queue to the slot `slotIdx` (1..4) after a short delay.
  void SetQueueTarget(TPointReal slotPos, int slotIdx);
  // Back to where and how she was picked up; her patience starts over.
  void BounceBack();
  // While dragged over a spot that takes her: shown seated there.
  void SetSnapPreview(TModelBodyStyle pose, TPointReal pos);
  void ClearSnapPreview();

  // True when the press was hers (she was picked up or asked for the manager): the scene
  // stops offering it, so one press never lifts two customers standing over each other.
  bool MouseDownAt(int x, int y, bool souvenirDragged, bool notLeftButton);
  void MouseMoveAt(int x, int y, bool souvenirDragged);
  void MouseUp(bool notLeftButton);

  // Pass 0: the floor, on her depth line (line 900 while dragged; her shadow copy stays on the
  // pick-up place's line). Pass 1: the staging customers, behind everything. Advances her
  // timers first unless Paused. True when her figure was drawn (the scene then draws her hearts).
  bool DrawAtLine(int y, int pass) { return Active_ && Visible && DrawOnLine(y, pass); }
  void DrawHearts();
  // Her vase or bouquet with the stems' point at (x, y): the vase station draws it in front of
  // its cover.
  void DrawCarriedOrder(int x, int y);

  // Inactive, every counter, timer and flag cleared, kind 1's start hearts, full brightness, alpha 0.
  void Reset();

  bool IsActive() const { return Active_; }
  bool IsLeaving() const { return Active_ && State_ == msLeaving; }
  bool IsWaitingPlacement() const { return Active_ && State_ == msWaitPlacement; }
  bool IsWaitingService() const { return Active_ && State_ == msWaitService; }
  bool WantsDrink() const { return Active_ && State_ == msWantDrink; }
  bool WantsMagazine() const { return Active_ && State_ == msWantMagazine; }
  bool IsInQueueStates() const { return Active_ && State_ >= msWalkToQueue && State_ <= msWaitQueueSlot; }
  bool IsStaging() const { return Active_ && (State_ == msStagingOut || State_ == msOnStage); }
  TSpotKind WantedKindForDrop() const { return IsWaitingPlacement() ? WantedKind_ : skNone; }
  // Her next heart is about to drop: the last stretch of the heart interval.
  bool HeartAboutToDrop() const;

  TModelState State() const { return State_; }
  std::string_view StateName() const { return ModelStateName(State_); }
  TSpotKind WantedKind() const { return WantedKind_; }
  TSpotKind Place() const { return Place_; }
  int Kind() const { return Kind_; }
  bool IsFemale() const { return !IsMaleModelKind(Kind_); }
  const TModelKindRec& KindRec() const { return KindRec_; }
  // Her slot's own copy of a kind's record (1..17).
  TModelKindRec& KindTableEntry(int kind);
  int PatienceProfile() const { return Profile_; }
  int RatingScale() const { return KindRec_.RatingScale; }
  int Hearts() const { return Hearts_; }
  int BonusHearts() const { return SpotBonusHearts + SprayBonusHearts + RadioBonusHearts; }
  // ms per heart where she is now, with the spot's factor and the spray's slowing.
  int HeartInterval() const;
  int PatienceTimer() const { return PatienceTimer_; }
  bool PatienceStopped() const { return PatienceStopped_; }
  bool WantsVase() const { return WantsVase_; }
  bool WantsFlowers() const { return WantsFlowers_; }
  bool WantsAccessories() const { return WantsAccessories_; }
  bool WantsCustomOrder() const { return WantsCustomOrder_; }
  TAccompanyItem ChairPurpose() const { return ChairPurpose_; }
  int Visits(TSpotKind kind) const { return Visits_[kind]; }
  int DrinksTaken() const { return DrinksTaken_; }
  int MagazinesTaken() const { return MagazinesTaken_; }

  TPointReal Position() const { return Pos_; }
  TModelBodyStyle Pose() const { return Pose_; }
  // Where her figure is drawn this frame: under the pointer with the grip glide, or on the
  // previewed spot.
  TPointReal DrawnPosition() const;
  TModelBodyStyle DrawnPose() const;
  int DepthLine() const {
    if (Dragging_) return kDragLine;
    return RoundHalfEven(Pos_.Y) + BodyHeight(Pose_, Place_);
  }
  // The first line after y on which DrawAtLine would draw her (or her copy), INT_MAX if none.
  int NextLineAfter(int y) const {
    if (!Active_ || !Visible || IsStaging()) return INT_MAX;
    int next = INT_MAX;
    const int line = DepthLine();
    if (line > y) next = line;
    if (Dragging_) {
      const int copy = RoundHalfEven(PickPos_.Y) + BodyHeight(PickPose_, Place_);
      if (copy > y && copy < next) next = copy;
    }
    return next;
  }
  int Alpha() const { return Alpha_; }
  int Brightness() const { return Brightness_; }
  bool Dragging() const { return Dragging_; }
  bool Highlighted() const { return Highlighted_; }
  bool SnapPreviewActive() const { return Dragging_ && SnapEnabled_ && SnapActive_; }
  TPointReal PickUpPosition() const { return PickPos_; }

 private:
  bool DrawOnLine(int y, int pass);
  void InitKindTable();
  bool HitTest(int x, int y, int growLeft, int growTop, int growRight, int growBottom) const;

  void RunPatience();
  void StopPatience();
  void LoseHeart();
  void GainHeart();

  bool OpenStationQuestion();
  // A drink (drinkWeight) or magazine (magazineWeight) wish drawn from that pool; true if taken.
  bool TryExtraWish(int drinkWeight, int magazineWeight);
  bool TryDrinkWish();
  bool TryMagazineWish();
  bool ChooseNextStation();
  void AfterAccompanyItem(bool fromDrink);
  // Off to the exit queue; a retry that still finds no slot changes nothing.
  void GoToPay(bool retry);
  bool WaitsWithPatience() const;
  void PlayVoice(const char* suffix) const;
  int BodyHeight(TModelBodyStyle pose, TSpotKind place) const {
    if (pose == mbStanding) return ModelBodyHeight_Stand;
    return place == skVase ? ModelBodyHeight_SitVase : ModelBodyHeight_Sit;
  }

  void Update();
  void UpdateFades();
  void UpdateWalk();
  void UpdateTimers();
  void UpdatePatience();

  bool SideView() const;
  int BodyFrame(TModelBodyStyle pose) const;
  int ExpressionFrame() const;
  bool Mirrored() const;
  void DrawFigure(TPointReal pos, TModelBodyStyle pose, int alpha);
  void DrawOrderInHands(TPointReal pos, TModelBodyStyle pose);
  void DrawCarriedOrderAt(int x, int y);
  void DrawBalloon(int x, int y);
  void DrawItems(int x, int y);
  int RequestIcon() const;

  std::array<TModelKindRec, kModelKindCount + 1> KindTable_{};  // index 0 unused
  TModelKindRec KindRec_;
  bool Active_ = false;
  int Kind_ = 1;
  int Profile_ = 1;

  TPointReal Pos_{0, 0};
  TModelBodyStyle Pose_ = mbStanding;
  TSpotKind Place_ = skNone;
  TRect SpotRect_{};  // absolute, at chairs and stations
  TModelState State_ = msWaitPlacement;
  TSpotKind WantedKind_ = skNone;

  bool WantsVase_ = false, WantsFlowers_ = false, WantsAccessories_ = false;
  TAccompanyItem ChairPurpose_ = aiNone;
  std::array<int, skOnStage + 1> Visits_{};
  int DrinksTaken_ = 0, MagazinesTaken_ = 0;
  bool WantsCustomOrder_ = false;

  int Hearts_ = 0;  // her kind's start hearts from Reset and Arrive on
  bool BlueBreak_ = false;
  bool HeartBreaking_ = false;  // the break animation of a lost heart is playing
  int BrokenHeartSlot_ = 0;

  int PatienceTimer_ = 0;
  bool PatienceStopped_ = true;
  int DrinkTimer_ = 0, MagazineTimer_ = 0, StageTimer_ = 0;
  bool FullyStagedReported_ = false, StageEndingReported_ = false, StageFinishedReported_ = false;

  int Alpha_ = 0, AlphaTarget_ = 0;
  int Brightness_ = 255, BrightnessTarget_ = 255;
  double FadeIn_ = 0;
  double HeartRowFactor_ = 1;

  bool Dragging_ = false;
  TPointReal PickPos_{0, 0};
  TModelBodyStyle PickPose_ = mbStanding;
  double GripX_ = 0, GripY_ = 0;    // G: where the pointer took hold, relative to the grip point
  double GlideX_ = 0, GlideY_ = 0;  // C: glides from 0 to G after the pick
  double GlideStepX_ = 0, GlideStepY_ = 0;
  bool Highlighted_ = false;
  bool SnapEnabled_ = false, SnapActive_ = false;
  TModelBodyStyle SnapPose_ = mbSitting;
  TPointReal SnapPos_{};

  TPointReal WalkTarget_{};
  double WalkStepX_ = 0, WalkStepY_ = 0;
  TPointReal QueueTarget_{};
  bool QueueMoving_ = false;
  int QueueDelay_ = 0, QueueDelayTimer_ = 0;

  TValueUpDown HeartBeat_, UrgentBeat_, LeavingSign_, BalloonPointer_;
  TModelSparkles Sparkles_;
  TAnimData HeartBreak_{"-1111222333444555666777888", false};
  TAnimData ItemBob_{"111111111111111112222222222222222233333333333333333222222222222222", true};
};

}  // namespace karvo
