#pragma once
// TCasheer: the cash register. The player clicks it to send the manager over; his arrival opens
// it and the exit queue then flows out over the stage. While customers wait at a closed register
// it calls for attention.
//
// TCasheerFlow: the rules that join the register, the exit door and the exit queue (booking
// slots, the waiting list, payment, the flow-out). The scene owns one and forwards the customers'
// queue events to it; it reaches the customers only through its On... callbacks.
#include <functional>

#include "common/FloorTypes.h"
#include "render/OmegaScreen.h"
#include "ui/HandPointer.h"

namespace karvo {

class TOmegaImageList;
class TExitQueue;
class TExitDoor;

class TCasheer {
 public:
  using TNotify = std::function<void(TCasheer&)>;

  TOmegaImageList* OmgImgList = nullptr;
  THandPointer* HandPointer = nullptr;
  int Left = 0, Top = 0;
  int FootStepYAdj = 50;    // depth line below Top; the floor sets 147
  int BlinkInterval = 500;  // ms per on or off phase while calling attention
  int HighlightAlphaStep = 35;
  TNotify OnClick;

  // Places the register and its click area, (Left, Top + 1) sized 84 x 77, and the manager's
  // place in front of it.
  void ApplyLayout(int left, int top);

  // Draws (and advances) the register when `y` is its depth line.
  void DrawAtLine(int y);
  int DepthLine() const { return Top + FootStepYAdj; }

  void MouseDownAt(int x, int y);
  void MouseMoveAt(int x, int y);
  // A release inside the register after a press on it is a click.
  void MouseUp(int x, int y);

  void CallAttention();
  void StopAttention();
  void Reset();

  TRect ClickRect() const { return Rect_; }
  bool Contains(int x, int y) const;
  TPointReal ManagerPoint() const { return ManagerPoint_; }
  bool Pressed() const { return Pressed_; }
  int HighlightAlpha() const { return HighlightAlpha_; }
  bool CallingAttention() const { return Attention_; }
  bool BlinkOn() const { return Attention_ && BlinkOn_; }

 private:
  TRect Rect_{0, 0, 20, 20};
  TPointReal ManagerPoint_{0, 0};
  bool Hovered_ = false;
  bool Pressed_ = false;
  int HighlightAlpha_ = 0;
  int HighlightTarget_ = 0;
  bool Attention_ = false;
  bool BlinkOn_ = false;
  int BlinkTimer_ = 0;
};

class TCasheerFlow {
 public:
  TExitQueue* Queue = nullptr;
  TExitDoor* Door = nullptr;
  TCasheer* Register = nullptr;

  // The customer pays and goes on stage: the scene calls her StartStaging.
  std::function<void(int modelIdx)> OnStartStaging;
  // A customer waiting for a slot tries again (her RetryQueue); true when she got one.
  std::function<bool(int modelIdx)> OnRetryQueue;
  // The staged customer has left: the scene resets her slot.
  std::function<void(int modelIdx)> OnModelGone;
  // The manager is to walk to the register (kind skQueue, spot 1, the queue head).
  std::function<void(TPointReal dest, int headModel)> OnManagerTask;
  // A new flow of the queue begins (the praise voices start counting again).
  std::function<void()> OnFlowStarted;

  // The customer's slot question: books her a slot or, with none free, puts her on the waiting
  // list. (-999, -999) when she has to wait.
  TPointReal BookSlot(int modelIdx);
  // She could not get a slot (OnBookExitQueue).
  void BookWaiting(int modelIdx);
  // She has been placed in the queue (OnSpotChangedToExitQueue): a closed register calls for the
  // player.
  void JoinedQueue(int modelIdx);
  // The register's OnClick.
  void RegisterClicked();
  // The manager works the register: it opens and the head of the queue pays.
  void Payment();
  // A staged customer's OnStagingFinished: the next one pays at once while the register is open.
  void StagingFinished(int modelIdx);
  // A customer left the floor angrily (OnFired): her slot or waiting place is given up.
  void ModelLeft(int modelIdx);
  // Offers freed slots to the waiting list, first come first served.
  void RetryWaiting();

 private:
  // The head steps out of the queue onto the stage; the others move up.
  bool StageHead();
};

}  // namespace karvo
