#pragma once
// TAssistant: a hired hand who works one station of her kind (vase, flower or accessories) on
// her own. A customer seated there is served without a click: the floor calls BeginJob, she
// turns to the counter and, once turned, fires OnStartPerformingAction (the floor then starts
// the station's work, and gives a heart if she is trained enough to); FinishJob when the
// station's processing is over lets her finish and turn back to face the shop.
//
// Rules:
// - States: idle (eyes blink, and after IdleTime a short idle animation), turning in, working
//   (job phases 1 starting, 2 looped until FinishJob, 3 finishing), turning out, idle again.
// - Her upgrade level sets the processing time of her station, per kind: vase 10000 / 8500 /
//   7000 ms, flower 12500 / 10625 / 8750, accessories 15000 / 12750 / 10500 for levels 1..3, and
//   lets her give a heart from level 1 on (any other level: 7500 ms, the heart left as it was).
// - While she works she leans toward her counter: a shift of up to TurnShiftMax px on every x,
//   TurnShiftStep px per frame, back to 0 once she turns out.
// - BeginJob restarts the turn-in whatever she was doing; FinishJob, once she works, lets her
//   finish from whatever job phase she is in. Paused stops the walk of her
//   animations; the idle timer and the eyes keep going.
// Like every floor component she advances when drawn on her depth line, once per frame.
#include <cstdint>
#include <functional>
#include <string>

#include "common/FloorTypes.h"
#include "floor/AnimData.h"
#include "floor/Blinker.h"
#include "render/OmegaImageList.h"
#include "ui/Point.h"

namespace karvo {

enum TAssistantKind : uint8_t { akVase, akFlower, akAccessories };
enum TAssistantState : uint8_t { asIdle, asIdleAnim, asTurningIn, asWorking, asTurningOut };

// "akVase", "akFlower", "akAccessories".
const char* AssistantKindName(TAssistantKind kind);

class TAssistant {
 public:
  using TNotify = std::function<void(TAssistant&)>;

  TAssistant();

  TOmegaImageList* OmgImgList = nullptr;
  bool Visible = true;  // bought for today's floor
  int Left = 0, Top = 0;
  int FootStepYAdj = 130;
  int IdleTime = 8000;
  bool Paused = false;
  int TurnShiftStep = 6;
  int TurnShiftMax = -60;
  TSpotKind SpotKind = skVase;
  int SpotIdx = 1;   // her station among the stations of its kind
  int ModelIdx = 1;  // the customer slot she serves
  // Picture offsets from (Left + shift, Top).
  TPoint TurnInOffset{0, 0}, TurnOutOffset{0, 0}, WorkOffset{0, 0}, EyesOffset{0, 0};
  TNotify OnStartPerformingAction;

  // Kind, station kind, pictures, place, timings and offsets of the vase, flower or
  // accessories assistant.
  void SetupKind(TAssistantKind kind);
  TAssistantKind Kind() const { return Kind_; }

  int UpgradeLevel() const { return UpgradeLevel_; }
  // Also sets AssistantProcTime and AssistantCanGiveHeart.
  void SetUpgradeLevel(int level);
  int AssistantProcTime() const { return ProcTime_; }
  bool AssistantCanGiveHeart() const { return CanGiveHeart_; }
  // The processing time of an assistant of `kind` at `level`.
  static int ProcTimeFor(TAssistantKind kind, int level);

  void BeginJob();
  void FinishJob();
  // Flashes her standing picture (the game points at her).
  void Blink();
  void Reset();

  // The floor calls this at the start of every frame, before the depth pass.
  void NewFrame() { DrawnThisFrame_ = false; }
  int DepthLine() const { return Top + FootStepYAdj; }
  // Her line if she is still to be drawn this frame after line y, else INT_MAX.
  int NextLineAfter(int y) const;
  void DrawAtLine(int y);

  TAssistantState State() const { return State_; }
  int JobPhase() const { return JobPhase_; }
  int TurnShift() const { return TurnShift_; }
  bool Busy() const { return State_ != asIdle && State_ != asIdleAnim; }
  // The picture and frame drawn last.
  const std::string& DrawnPicture() const { return *Drawn_; }
  int DrawnFrame() const { return DrawnFrame_; }

 private:
  void Advance();
  void Draw(const std::string& picture, int frame, TPoint offset);

  TAssistantKind Kind_ = akVase;
  int UpgradeLevel_ = 1;
  int ProcTime_ = 7500;
  bool CanGiveHeart_ = false;
  TAssistantState State_ = asIdle;
  int JobPhase_ = 1;
  int IdleTimer_ = 0;
  int TurnShift_ = 0, TurnShiftTarget_ = 0;
  bool DrawnThisFrame_ = false;
  std::string IdlePic_, EyesPic_, Turn1Pic_, ActPic_, Turn2Pic_;
  const std::string* Drawn_ = &IdlePic_;
  int DrawnFrame_ = 0;
  TAnimData TurnIn_{"AAABBBCCCDDDEEEFFF", false};
  TAnimData TurnOut_{"AAABBBCCCDDDEEEFFF", false};
  TAnimData Job1_{"AAABBBCCC", false};
  TAnimData Job2_{"DDDEEEFFFGGGHHHIIIJJJKKK", true};
  TAnimData Job3_{"CCCBBBAAA", false};
  TAnimData Idle_{"A", false};
  TAnimData Eyes_{
      "1111111111111111111111111111111122333221111111111111111111111111111111111111111111111111111111"
      "111111111111111111112233322",
      true};
  TBlinker Blinker_;
};

}  // namespace karvo
