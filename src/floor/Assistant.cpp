/*
 * Runs one station assistant as a small state machine that moves on by being drawn. DrawAtLine
 * steps the sideways shift, then Advance draws the picture of the current state and picks the next
 * state once that state's sequence has finished. BeginJob and FinishJob change the state or the
 * job phase between draws, and the pictures follow on the next draw. SetupKind puts the processing
 * time back to 7500, so SetUpgradeLevel has to be called after it.
 */
#include "floor/Assistant.h"

#include <climits>

#include "audio/Sound.h"
#include "common/GameTime.h"
#include "common/Random.h"

namespace karvo {

namespace {

struct TAssistantLook {
  const char* Prefix;
  TSpotKind Spot;
  TPoint Place;
  int FootStepYAdj, IdleTime, TurnShiftStep, TurnShiftMax;
  TPoint TurnIn, TurnOut, Work, Eyes;
  int SpotIdx;
};

// Indexed by TAssistantKind, so the rows must keep the order of the enum. Place.Y plus
// FootStepYAdj gives the depth line: 476 + 155 = 631 for the vase row.
constexpr TAssistantLook kLooks[3] = {
    {"VaseAsst", skVase, {714, 476}, 155, 9000, 4, -32, {-20, 3}, {-18, 2}, {-9, 6}, {16, 30}, 3},
    {"FlowerAsst", skFlower, {720, 337}, 151, 7000, 4, -40, {-24, 4}, {-16, 2}, {-13, 6}, {13, 26}, 3},
    {"AccessoriesAsst",
     skAccessories,
     {485, 177},
     158,
     12000,
     5,
     -47,
     {-26, 1},
     {-22, 1},
     {-6, 1},
     {14, 27},
     2},
};

// Rows follow TAssistantKind and columns are level - 1. Levels 2 and 3 take 85% and 70% of the
// level 1 time, as in 10000, 8500, 7000.
constexpr int kProcTimes[3][3] = {{10000, 8500, 7000}, {12500, 10625, 8750}, {15000, 12750, 10500}};

}  // namespace

const char* AssistantKindName(TAssistantKind kind) {
  switch (kind) {
    case akFlower:
      return "akFlower";
    case akAccessories:
      return "akAccessories";
    default:
      return "akVase";
  }
}

TAssistant::TAssistant() { SetupKind(akVase); }

void TAssistant::SetupKind(TAssistantKind kind) {
  Kind_ = kind;
  const TAssistantLook& l = kLooks[kind];
  const std::string p = l.Prefix;
  IdlePic_ = p + "_Idle";
  EyesPic_ = p + "_Eyes";
  Turn1Pic_ = p + "_Turn1";
  ActPic_ = p + "_Act";
  Turn2Pic_ = p + "_Turn2";
  Drawn_ = &IdlePic_;
  SpotKind = l.Spot;
  Left = l.Place.X;
  Top = l.Place.Y;
  FootStepYAdj = l.FootStepYAdj;
  IdleTime = l.IdleTime;
  TurnShiftStep = l.TurnShiftStep;
  TurnShiftMax = l.TurnShiftMax;
  TurnInOffset = l.TurnIn;
  TurnOutOffset = l.TurnOut;
  WorkOffset = l.Work;
  EyesOffset = l.Eyes;
  SpotIdx = l.SpotIdx;
  ProcTime_ = 7500;
}

int TAssistant::ProcTimeFor(TAssistantKind kind, int level) {
  if (level < 1 || level > 3) return 7500;
  return kProcTimes[kind][level - 1];
}

void TAssistant::SetUpgradeLevel(int level) {
  UpgradeLevel_ = level;
  ProcTime_ = ProcTimeFor(Kind_, level);
  if (level >= 1 && level <= 3) CanGiveHeart_ = true;
}

void TAssistant::BeginJob() {
  if (!Visible) return;
  State_ = asTurningIn;
  TurnShiftTarget_ = TurnShiftMax;
  TurnIn_.Reset();
  // Moves the eyes on by a random part of their loop, so that they do not blink at the same point
  // after every job.
  for (int n = Random(Eyes_.Length()); n > 0; --n) Eyes_.Advance();
  static constexpr const char* kVoices[] = {"okay1", "okay2", "okay3", "yes1", "yes2"};
  static constexpr const char* kAccessoriesVoices[] = {"okay4", "yes3"};
  if (Kind_ == akAccessories)
    PlaySound(kAccessoriesVoices[Random(2)]);
  else
    PlaySound(kVoices[Random(5)]);
}

void TAssistant::FinishJob() {
  // Ignored unless she is already working: a call during the turn-in is lost and phase 2 would
  // then loop on. Job3_ was rewound when the work began, so it plays from its start.
  if (State_ == asWorking) JobPhase_ = 3;
}

void TAssistant::Blink() {
  IdleTimer_ = 0;
  Blinker_.Start();
}

void TAssistant::Reset() {
  Paused = false;
  State_ = asIdle;
  IdleTimer_ = 0;
  TurnShift_ = TurnShiftTarget_ = 0;
  for (TAnimData* a : {&TurnIn_, &TurnOut_, &Job1_, &Job2_, &Job3_, &Idle_}) a->Reset();
  JobPhase_ = 1;
  DrawnThisFrame_ = false;
  Blinker_.Stop();
  Drawn_ = &IdlePic_;
  DrawnFrame_ = 0;
}

int TAssistant::NextLineAfter(int y) const {
  if (!Visible || DrawnThisFrame_) return INT_MAX;
  const int line = DepthLine();
  return line > y ? line : INT_MAX;
}

void TAssistant::Draw(const std::string& picture, int frame, TPoint offset) {
  // Recorded before the null check, so DrawnPicture and DrawnFrame stay right without an image
  // list.
  Drawn_ = &picture;
  DrawnFrame_ = frame;
  if (OmgImgList != nullptr)
    OmgImgList->DrawByName(picture, Left + TurnShift_ + offset.X, Top + offset.Y, frame);
}

void TAssistant::DrawAtLine(int y) {
  if (!Visible || DrawnThisFrame_ || y != DepthLine()) return;
  // Set before anything moves: a second visit to her line in the same frame must not advance her
  // twice.
  DrawnThisFrame_ = true;
  if (!Paused) StepTowards(TurnShift_, TurnShiftTarget_, TurnShiftStep);
  Advance();
}

void TAssistant::Advance() {
  const int x = Left + TurnShift_;
  switch (State_) {
    case asIdle:
      Draw(IdlePic_, 0, {0, 0});
      Eyes_.Advance();
      if (OmgImgList != nullptr) {
        OmgImgList->DrawByName(EyesPic_, x + EyesOffset.X, Top + EyesOffset.Y, Eyes_.Frame());
        Blinker_.Draw(OmgImgList, IdlePic_, x, Top, 0);
      } else {
        // TBlinker::Draw also advances the flash, so without images the time has to be counted
        // here.
        Blinker_.Advance();
      }
      if (IdleTimer_ < IdleTime && AdvanceTimer(IdleTimer_, IdleTime)) {
        State_ = asIdleAnim;
        Idle_.Reset();
      }
      break;
    case asIdleAnim:
      Idle_.Advance();
      Draw(IdlePic_, Idle_.Frame(), {0, 0});
      if (Idle_.Finished()) {
        State_ = asIdle;
        IdleTimer_ = 0;
      }
      break;
    case asTurningIn:
      if (!Paused) TurnIn_.Advance();
      Draw(Turn1Pic_, TurnIn_.Frame(), TurnInOffset);
      if (TurnIn_.Finished()) {
        State_ = asWorking;
        JobPhase_ = 1;
        Job1_.Reset();
        Job2_.Reset();
        Job3_.Reset();
        // Fired last, with the state and all three job sequences ready, so a handler may call
        // FinishJob at once and be heard.
        if (OnStartPerformingAction) OnStartPerformingAction(*this);
      }
      break;
    case asWorking: {
      TAnimData& job = JobPhase_ == 1 ? Job1_ : JobPhase_ == 2 ? Job2_ : Job3_;
      if (!Paused) job.Advance();
      Draw(ActPic_, job.Frame(), WorkOffset);
      // Phase 2 has no way out here; FinishJob alone moves it to 3. The phase was read before the
      // draw, so a change shows on the next one.
      if (JobPhase_ == 1 && Job1_.Finished()) {
        JobPhase_ = 2;
      } else if (JobPhase_ == 3 && Job3_.Finished()) {
        State_ = asTurningOut;
        TurnShiftTarget_ = 0;
        TurnOut_.Reset();
      }
      break;
    }
    case asTurningOut:
      if (!Paused) TurnOut_.Advance();
      Draw(Turn2Pic_, TurnOut_.Frame(), TurnOutOffset);
      if (TurnOut_.Finished()) {
        State_ = asIdle;
        IdleTimer_ = 0;
      }
      break;
  }
}

}  // namespace karvo
