#pragma once
// A real value that swings between a minimum and a maximum, one step per call. Every pulsing
// alpha and size of the game is one of these. An optional output range holds the value at
// its ends, which makes pulses that rest at the bottom or the top for a while.

namespace karvo {

class TValueUpDown {
 public:
  // The output of the last Step; writing it sets the output directly until the next Step.
  double Value = 0;
  double Max = 100;
  double Inc = 1;
  double Dec = 1;

  double Min() const { return Min_; }
  // Writing the minimum also restarts the oscillation from it.
  void SetMin(double value);

  double RangeMin() const { return RangeMin_; }
  double RangeMax() const { return RangeMax_; }
  // Set an output clamp and switch it on.
  void SetRangeMin(double value);
  void SetRangeMax(double value);

  // Sets the four bounds and restarts at Min. A fresh oscillator goes down first, so the first
  // Step leaves it at Min and turns it up.
  void Setup(double min, double max, double inc, double dec);
  void StartAtMin();
  void StartAtMax();
  void Step();
  int IntValue() const;

  double Raw() const { return Raw_; }
  bool GoingUp() const { return GoingUp_; }

 private:
  double Min_ = 0;
  double RangeMin_ = 0;
  double RangeMax_ = 0;
  bool ClampMin_ = false;
  bool ClampMax_ = false;
  double Raw_ = 0;
  bool GoingUp_ = false;
};

}  // namespace karvo
