#pragma once
// TSpot: a waiting chair or a work station (vase, flower, accessories) of the boutique floor, and
// TEntrySpot: an entry place where an arriving customer waits. A spot knows its picture and click
// area, who sits there, the service in progress, a used cup left behind and, at flower stations,
// the stock of bouquets. It draws itself (and advances its timers) on its depth line and reports
// clicks, drops and finished work through its On... callbacks.
#include <cstdint>
#include <functional>
#include <string>

#include "common/FloorTypes.h"
#include "common/ValueUpDown.h"
#include "floor/Blinker.h"
#include "render/OmegaImageList.h"
#include "ui/HandPointer.h"
#include "ui/Point.h"

namespace karvo {

class TSpot {
 public:
  using TNotify = std::function<void(TSpot&)>;

  TSpot();

  TOmegaImageList* OmgImgList = nullptr;
  THandPointer* HandPointer = nullptr;
  bool Visible = true;  // bought and shown; an invisible spot ignores input and draws nothing
  bool Enabled = true;  // accepts clicks and drops
  std::string ImageName;
  std::string CoverImageName;  // drawn in front of a seated customer (vase stations)
  TSpotKind SpotKind = skVase;
  int Left = 0, Top = 0;
  int FootStepYAdj = 80;  // depth line = Top + FootStepYAdj
  int HighlightAlphaStep = 35;
  bool Assisted = false;  // an assistant (or the office boy, at chairs) works here
  TManagerActionDir ManagerActionDir = adFront;
  int Tag = 0;  // number within the kind, from 1
  bool Paused = false;
  int ProcessingTime = 2000;       // ms of service by the manager
  int ProcessingTime_Asst = 5000;  // ms of service by an assistant
  TModelBodyStyle ModelBodyStyle = mbSitting;
  int ProcClockFootStepYAdj = 80;
  int SpotCoverFootStepYAdj = 74;

  TNotify OnSpotOccupy;
  TNotify OnSpotOccupyAttemptFails;
  TNotify OnManagerGoTo;
  TNotify OnFlowersContentRefilled;
  TNotify OnCleanUpObjectAdded;
  TNotify OnCleanUpDoneByPlayer;
  TNotify OnProcessingComplete;

  // The look, kind, pose and service times a spot of this kind starts the run with.
  void SetupKind(TSpotKind kind, int tag);

  int UpgradeLevel() const { return UpgradeLevel_; }
  // Also sets a flower station's stock capacity (2, or 3 at level 3).
  void SetUpgradeLevel(int level);

  // Places the spot at (left, top) and derives its click area, depth line and every point from
  // its kind, its upgrade level and, for chairs, the city's service shift. Set the bought upgrade
  // level first: the shape follows it.
  void ApplyLayout(int left, int top, int cityIdx);

  // Drawing, each on its own depth line; DrawAtLine also advances the spot's timers.
  void DrawAtLine(int y);
  void DrawProcessingClockAtLine(int y);
  // True when the line is the cover's and a customer sits here (her vase goes in front next).
  bool DrawCoverAtLine(int y);
  int DepthLine() const { return Top + FootStepYAdj; }
  int ProcessingClockLine() const { return Top + ProcClockFootStepYAdj; }
  int CoverLine() const { return Top + CoverOffset.Y + SpotCoverFootStepYAdj; }

  void MouseDownAt(int x, int y, bool blocked);
  void MouseMoveAt(int x, int y);
  // Whether a customer wanting `kind` may be dropped here now (for the drag preview).
  bool CanAccept(int x, int y, TSpotKind kind) const;
  // The drop of dragged customer `modelIdx`; true when she was seated here.
  bool TryOccupy(int x, int y, TSpotKind kind, int modelIdx, bool blocked);
  bool ClickableContains(int x, int y) const;

  bool Occupied() const { return Occupied_; }
  int Occupant() const { return Occupant_; }
  bool IsReadyForService() const { return Occupied_ && !Processing_ && !ProcessingDone_; }
  void StartProcessing();
  bool Processing() const { return Processing_; }
  bool ProcessingDone() const { return ProcessingDone_; }
  int ProcessingElapsed() const { return ProcessingElapsed_; }
  int ProcessingDuration() const;
  // Frame 0..8 of the processing clock.
  int ProcessingClockFrame() const;
  // Heart interval multiplier for a customer seated here.
  double PatienceFactor() const;

  void AddCleanupObject();
  void BlinkCleanupObject() { CleanupBlinker_.Start(); }
  bool IsClean() const { return !CleanupPresent_; }
  int CleanupAlpha() const { return CleanupAlpha_; }
  bool CleanupHovered() const { return CleanupHovered_; }

  // Flower stock (flower stations).
  void RefillFlowers();
  void TakeFlowers();
  bool FlowersEmpty() const { return FlowersRemaining_ == 0; }
  int FlowersRemaining() const { return FlowersRemaining_; }
  int FlowerCapacity() const { return FlowerCapacity_; }
  int ShownFlowerDrop() const { return ShownFlowerDrop_; }
  // A full stock of a flower station of `level` whose corner is at (left, top), as the upgrade
  // shop shows it behind the station; `color` carries the alpha.
  static void DrawFullFlowerStock(TOmegaImageList* images, int level, int left, int top, uint32_t color);

  void ClearOccupant();
  void ResetForLevel();
  // Flashes the spot's picture (the tutorial points at it).
  void Blink() { Blinker_.Start(); }

  bool Highlighted() const { return Highlighted_; }
  int HighlightAlpha() const { return HighlightAlpha_; }
  // The beat of the refill warning, 1.0 at rest.
  double PulseValue() const { return Pulse_.Value; }

  // Positions set by ApplyLayout: absolute screen points.
  TRect Clickable{0, 0, 100, 100};
  TPoint ModelPos, ManagerPos, AssistPos, TaskOrderPos, ComboPos, CleanupScorePos;
  // Relative to (Left, Top).
  TPoint ClockOffset{0, 0}, CoverOffset{0, 0}, CleanupOffset{0, 0}, RefillWarnOffset{0, 0};

  // Where the manager's task badge for this spot goes and the line it is painted on.
  TPoint TaskBadgePos() const { return {TaskOrderPos.X - 3, TaskOrderPos.Y - 3}; }
  int TaskBadgeLine() const;
  // The badge's line as a height below its top, the way the manager asks for it.
  int TaskBadgeVirtualHeight() const { return TaskBadgeLine() - TaskBadgePos().Y; }

 private:
  int BaseFrame() const;
  void UpdateFlowerCapacity();
  void DrawFlowerStock();
  void DrawCleanupObject();
  void PlayProcessingSound() const;

  int UpgradeLevel_ = 1;
  bool Occupied_ = false;
  int Occupant_ = 0;
  bool Processing_ = false;
  bool ProcessingDone_ = false;
  int ProcessingElapsed_ = 0;

  bool Highlighted_ = false;
  int HighlightAlpha_ = 0;
  int HighlightTarget_ = 0;

  bool CleanupPresent_ = false;
  bool CleanupHovered_ = false;
  double CleanupAngle_ = 0;
  double CleanupScale_ = 1;
  int CleanupAlpha_ = 0;

  int FlowersRemaining_ = 2;
  int FlowerCapacity_ = 2;
  int ShownFlowerDrop_ = 0;

  TBlinker Blinker_;
  TBlinker CleanupBlinker_;
  TValueUpDown Pulse_;
};

class TEntrySpot {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  bool Visible = true;
  std::string ImageName = "SpotEntry";
  int Left = 0, Top = 0;
  int FootStepYAdj = 20;
  int UpgradeLevel = 1;
  TSpotKind SpotKind = skEntry;
  int Tag = 0;

  // Places the entry at (left, top); a waiting customer stands on that very point.
  void ApplyLayout(int left, int top);
  void DrawAtLine(int y);
  int DepthLine() const { return Top + FootStepYAdj; }

  void Occupy(int modelIdx);
  void Free();
  bool Occupied() const { return Occupied_; }
  int Occupant() const { return Occupant_; }
  TPoint ModelPos() const { return ModelPos_; }
  void Blink() { Blinker_.Start(); }

 private:
  bool Occupied_ = false;
  int Occupant_ = 0;
  TPoint ModelPos_{0, 0};
  TBlinker Blinker_;
};

}  // namespace karvo
