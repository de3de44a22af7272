#pragma once
// TMiniGameBigHeart: the "+1" heart stamped onto the window when a customer gains a heart. It
// comes down from twice its size, lands with a sound and a shine, stays a moment and fades
// while growing a little.

namespace karvo {

class TOmegaImageList;

class TMiniGameBigHeart {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  int X = 465, Y = 571;  // where "PlusOneBigHeart" is drawn; it scales about its centre
  int HoldTime = 250;    // ms the stamp stays before it fades

  void Reset();
  // The stamp comes after `delayMs`.
  void StartDelayed(int delayMs);
  // One frame; both the stamp and its shine are multiplied by alphaRatio.
  void Draw(double alphaRatio);

  bool Waiting() const { return Phase_ == kWaiting; }
  bool Visible() const { return Phase_ >= kStamping; }
  bool Stamped() const { return Phase_ >= kHolding; }
  int Alpha() const { return Alpha_; }
  double Scale() const { return Scale_; }
  bool ShineVisible() const { return ShineLive_; }

 private:
  enum TPhase { kIdle, kWaiting, kStamping, kHolding, kFading };
  TPhase Phase_ = kIdle;
  int Timer_ = 0, Delay_ = 0;
  int Alpha_ = 0;
  double Scale_ = 1.0;
  bool ShineLive_ = false;
  int ShineAlpha_ = 0;
  double ShineScale_ = 1.0;
};

}  // namespace karvo
