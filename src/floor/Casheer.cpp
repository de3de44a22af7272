#include "floor/Casheer.h"

#include <algorithm>

#include "audio/Sound.h"
#include "common/GameTime.h"
#include "floor/ExitDoor.h"
#include "floor/ExitQueue.h"
#include "render/OmegaImageList.h"

namespace karvo {

namespace {
// While calling attention the highlight frame glows at least this much in the on phases.
constexpr int kAttentionAlpha = 150;
}  // namespace

void TCasheer::ApplyLayout(int left, int top) {
  Left = left;
  Top = top;
  Rect_ = {Left, Top + 1, Left + 84, Top + 1 + 77};
  ManagerPoint_ = {static_cast<double>(Left + 8), static_cast<double>(Top + 17)};
}

bool TCasheer::Contains(int x, int y) const {
  return x >= Rect_.Left && x < Rect_.Right && y >= Rect_.Top && y < Rect_.Bottom;
}

void TCasheer::DrawAtLine(int y) {
  if (y != DepthLine()) return;
  StepTowards(HighlightAlpha_, HighlightTarget_, HighlightAlphaStep);
  if (Attention_ && AdvanceTimer(BlinkTimer_, BlinkInterval)) {
    BlinkTimer_ = 0;
    BlinkOn_ = !BlinkOn_;
  }
  if (OmgImgList == nullptr) return;
  TImageListItem* item = OmgImgList->Find("Casheer");
  OmgImgList->Draw(item, Left, Top, 0);
  const int glow = BlinkOn() ? std::max(HighlightAlpha_, kAttentionAlpha) : HighlightAlpha_;
  if (glow > 0)
    OmgImgList->DrawColor(item, Left, Top, 0, 0, 0, 1, 1, 255, 255, 255, static_cast<uint8_t>(glow), 1, 0);
}

void TCasheer::MouseDownAt(int x, int y) {
  if (Contains(x, y)) {
    Pressed_ = true;
    HighlightTarget_ = 255;
    PlaySound("spotclicked");
  } else {
    Pressed_ = false;
    HighlightTarget_ = 0;
  }
}

void TCasheer::MouseMoveAt(int x, int y) {
  Hovered_ = Contains(x, y);
  HighlightTarget_ = Hovered_ ? 255 : 0;
  if (Hovered_ && HandPointer != nullptr) HandPointer->Request();
}

void TCasheer::MouseUp(int x, int y) {
  const bool click = Pressed_ && Contains(x, y);
  Pressed_ = false;
  if (click && OnClick) OnClick(*this);
}

void TCasheer::CallAttention() {
  if (Attention_) return;
  Attention_ = true;
  BlinkOn_ = true;
  BlinkTimer_ = 0;
}

void TCasheer::StopAttention() {
  Attention_ = false;
  BlinkOn_ = false;
  BlinkTimer_ = 0;
}

void TCasheer::Reset() {
  Hovered_ = Pressed_ = false;
  HighlightAlpha_ = HighlightTarget_ = 0;
  StopAttention();
}

// --- TCasheerFlow ---

TPointReal TCasheerFlow::BookSlot(int modelIdx) {
  const TPointReal pos = Queue->BookFreeSlot(modelIdx);
  if (pos == TPointReal{}) Queue->AddWaiting(modelIdx);
  return pos;
}

void TCasheerFlow::BookWaiting(int modelIdx) { Queue->AddWaiting(modelIdx); }

void TCasheerFlow::JoinedQueue(int /*modelIdx*/) {
  if (!Door->IsOpen() && Register != nullptr) Register->CallAttention();
}

void TCasheerFlow::RegisterClicked() {
  if (Register != nullptr) Register->StopAttention();
  if (Door->IsOpen() || !Queue->AnyoneQueued()) return;
  if (OnManagerTask)
    OnManagerTask(Register != nullptr ? Register->ManagerPoint() : TPointReal{}, Queue->Head());
}

void TCasheerFlow::Payment() {
  PlaySound("casheer");
  // Nobody left to pay (the head lost patience on the way): an open door would never close. A
  // second trip while the queue flows already must not put two customers on the stage.
  if (!Queue->AnyoneQueued() || Door->IsOpen()) return;
  if (OnFlowStarted) OnFlowStarted();
  Door->Open();
  if (Register != nullptr) Register->StopAttention();
  StageHead();
  RetryWaiting();
}

void TCasheerFlow::StagingFinished(int modelIdx) {
  if (OnModelGone) OnModelGone(modelIdx);
  if (!(Door->IsOpen() && StageHead())) Door->Close();
  RetryWaiting();
}

void TCasheerFlow::ModelLeft(int modelIdx) {
  const bool hadSlot = Queue->SlotOf(modelIdx) != 0;
  Queue->RemoveWaiting(modelIdx);
  if (!hadSlot) return;
  Queue->LeaveSlot(modelIdx);
  Queue->Compact();
  RetryWaiting();
}

void TCasheerFlow::RetryWaiting() {
  for (int i = 0; i < TExitQueue::kWaitingCount; ++i) {
    const int first = Queue->FirstWaiting();
    if (first == 0) return;
    const bool placed = OnRetryQueue && OnRetryQueue(first);
    // The slots are full again: the rest keep waiting in their order.
    if (!placed && !Queue->HasFreeSlot()) return;
    // Placed, or no longer waiting at all although a slot is free: either way off the list, so a
    // stale entry cannot hold up the customers behind it.
    Queue->RemoveWaiting(first);
  }
}

bool TCasheerFlow::StageHead() {
  const int head = Queue->Head();
  if (head == 0) return false;
  Queue->LeaveSlot(head);
  if (OnStartStaging) OnStartStaging(head);
  Queue->Compact();
  return true;
}

}  // namespace karvo
