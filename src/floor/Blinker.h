#pragma once
// TBlinker: points the player at something by flashing its picture yellow for a few seconds.
// It counts game time (30 ms per advance), not wall time.
#include <cstdint>
#include <string_view>

namespace karvo {

class TOmegaImageList;

class TBlinker {
 public:
  int BlinkTime = 3500;      // ms of flashing after Start
  int BlinkOnOffTime = 350;  // ms of each on or off phase
  int BlendMode = 2;         // additive: the picture drawn over itself
  uint8_t Red = 255, Green = 255, Blue = 0, Alpha = 80;

  void Start();
  void Stop();
  bool Active() const { return Active_; }
  // True during an on phase (the flash is visible this frame).
  bool IsOn() const;
  // One frame of game time.
  void Advance();
  // Draws the picture's frame over itself with the yellow tint while on, then
  // advances one frame.
  void Draw(TOmegaImageList* images, std::string_view name, int x, int y, int frame);

 private:
  bool Active_ = false;
  int Elapsed_ = 0;
};

}  // namespace karvo
