/*
 * Moves the door between its four states by playing one of two mirrored sequences. Open and Close
 * choose the sequence and its starting point, and Update advances it until it finishes and the
 * door comes to rest.
 */
#include "floor/ExitDoor.h"

namespace karvo {

void TExitDoor::Open() {
  if (IsOpen()) return;
  if (State_ == edClosing)
    Reverse(Closing_, Opening_);
  else
    Opening_.Reset();
  State_ = edOpening;
}

void TExitDoor::Close() {
  if (State_ == edClosed || State_ == edClosing) return;
  if (State_ == edOpening)
    Reverse(Opening_, Closing_);
  else
    Closing_.Reset();
  State_ = edClosing;
}

void TExitDoor::Update() {
  if (State_ == edOpening) {
    Opening_.Advance();
    if (Opening_.Finished()) State_ = edOpen;
  } else if (State_ == edClosing) {
    Closing_.Advance();
    if (Closing_.Finished()) State_ = edClosed;
  }
}

int TExitDoor::Frame() const {
  switch (State_) {
    case edOpening:
      return Opening_.Frame();
    case edClosing:
      return Closing_.Frame();
    case edOpen:
      return 0;
    case edClosed:
      break;
  }
  return 3;
}

void TExitDoor::Reverse(const TAnimData& from, TAnimData& to) {
  to.Reset();
  // Closing at position 4 of 12 gives 8 advances, so opening resumes at position 8; both show
  // frame 1.
  const int done = from.Length() - from.Pos();
  for (int i = 0; i < done; ++i) to.Advance();
}

void TExitDoor::Reset() {
  State_ = edClosed;
  Opening_.Reset();
  Closing_.Reset();
}

}  // namespace karvo
