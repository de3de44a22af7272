#pragma once
// TExitDoor: the way out over the stage, that is the open state of the cash register. It draws
// nothing itself; while it is open the queue flows out one customer after the other. Opening and
// closing each take 12 frames.
#include "floor/AnimData.h"

namespace karvo {

class TOmegaImageList;

enum TExitDoorState { edClosed, edOpening, edOpen, edClosing };

class TExitDoor {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  int Left = 0, Top = 0;

  void Open();
  void Close();
  // One frame of the opening or closing sequence.
  void Update();
  // Opening counts as open: the register takes no click from the moment it starts to open.
  bool IsOpen() const { return State_ == edOpening || State_ == edOpen; }
  TExitDoorState State() const { return State_; }
  // The frame of the running sequence: 3 is shut, 0 wide open.
  int Frame() const;
  void Reset();

 private:
  // Continues `to` from the point that mirrors how far `from` had got, so a door that is told to
  // open while still closing does not jump.
  static void Reverse(const TAnimData& from, TAnimData& to);

  TExitDoorState State_ = edClosed;
  TAnimData Opening_{"444333222111", false};
  TAnimData Closing_{"111222333444", false};
};

}  // namespace karvo
