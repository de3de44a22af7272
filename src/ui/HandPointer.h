#pragma once
// The mouse cursor of one move event. The shell resets it before routing a move and applies
// it to the window afterwards; every widget that is (or stays) highlighted during the move
// asks for the hand pointer. Widgets hold a pointer to the form's one instance; a widget
// without one just does not ask.

namespace karvo {

class THandPointer {
 public:
  void Reset() { Wanted_ = false; }
  void Request() { Wanted_ = true; }
  bool Wanted() const { return Wanted_; }

 private:
  bool Wanted_ = false;
};

}  // namespace karvo
