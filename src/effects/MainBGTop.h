#pragma once
// TMainBGTop: the street seen through the shop window. The sky picture follows the time of day
// (one frame each for day, afternoon and evening) and now and then a car drives past, left to
// right or right to left. DrawSky paints the street behind the passers-by, DrawGlass the window
// glass in front of them. The stage door in the shop front (kStageOpening) shows the customers
// leaving over the stage, drawn before the street: the street pictures leave the doorway clear,
// and what moves in the street, the car with its lamps as the floor's passers-by, is drawn with
// that opening kept out of the screen, so nothing of it shows inside the door.
#include <cstdint>
#include <functional>

#include "render/OmegaImageList.h"

namespace karvo {

class TMainBGTop {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  uint8_t CityIdx = 1;  // 1..6; any other value draws no street
  uint8_t TimeIdx = 1;  // 1 day, 2 afternoon, 3 evening (set by the day clock's handlers)

  // Asked for a fresh seed before a car is chosen (the form reseeds from its clock); unset keeps
  // the generator running as it is.
  std::function<void()> OnReseedRandom;

  // Sky and car; once per floor frame, in the background layer. Also advances the car.
  void DrawSky();
  void DrawGlass();
  // At every level preparation: no car, a fresh wait for the next one, day sky.
  void Reset();

  // For the harness and tests.
  bool CarActive() const { return CarActive_; }
  int CarKind() const { return CarKind_; }
  int CarColour() const { return CarColour_; }
  int CarX() const { return CarX_; }
  int CarTargetX() const { return CarTargetX_; }
  int CarY() const { return CarY_; }
  int CarSpeed() const { return CarSpeed_; }
  int CarTimerLimit() const { return CarTimerLimit_; }
  bool CarDrivesRight() const { return CarTargetX_ == kCarOffRight; }

  static constexpr int kCarOffLeft = -275;
  static constexpr int kCarOffRight = 1024;
  // The stage door's opening in the shop front, the same in every city.
  static constexpr TRect kStageOpening{364, 24, 458, 196};

 private:
  void StartCar();
  static int NewCarTimerLimit();

  // The headlight flicker: "111222" looped shows frame 0 on three ticks out of five (a looped
  // sequence never shows its last character).
  int CarSeqPos_ = 0;
  int CarTimer_ = 0;
  int CarTimerLimit_ = 3000;
  bool CarActive_ = false;
  int CarKind_ = 1;
  int CarColour_ = 1;
  int CarX_ = 0, CarTargetX_ = 0, CarY_ = 0, CarSpeed_ = 5;
};

}  // namespace karvo
