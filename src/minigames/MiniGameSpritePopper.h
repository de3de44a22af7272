#pragma once
// TSpritePopper: the little "no" of a wrongly clicked icon. Started, its ratio swells from
// MinRatio to MaxRatio and settles back to NormalRatio, where it rests; the icon is drawn at
// its scale times this ratio.

namespace karvo {

class TSpritePopper {
 public:
  double DownStep = 0.055;
  double UpStep = 0.08;
  double MaxRatio = 1.16;
  double NormalRatio = 1.0;
  double MinRatio = 1.0;

  // At rest at NormalRatio.
  void Reset();
  // Pops again from MinRatio, also when a pop is still running.
  void Start();
  // One frame of the pop.
  void Step();

  double Ratio() const { return Ratio_; }
  bool Popping() const { return Phase_ != kResting; }

 private:
  enum TPhase { kResting, kGrowing, kShrinking };
  double Ratio_ = 1.0;
  TPhase Phase_ = kResting;
};

}  // namespace karvo
