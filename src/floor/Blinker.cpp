/*
 * Derives the flash from one elapsed-time counter, which Advance moves on and Stop clears once
 * BlinkTime is reached.
 */
#include "floor/Blinker.h"

#include "common/GameTime.h"
#include "render/OmegaImageList.h"

namespace karvo {

void TBlinker::Start() {
  Active_ = true;
  Elapsed_ = 0;
}

void TBlinker::Stop() {
  Active_ = false;
  Elapsed_ = 0;
}

bool TBlinker::IsOn() const {
  if (!Active_) return false;
  if (BlinkOnOffTime <= 0) return true;
  // Even phases are on: with 350 ms phases, 400 / 350 = 1 is off and 700 / 350 = 2 is on again.
  return (Elapsed_ / BlinkOnOffTime) % 2 == 0;
}

void TBlinker::Advance() {
  if (!Active_) return;
  if (AdvanceTimer(Elapsed_, BlinkTime)) Stop();
}

void TBlinker::Draw(TOmegaImageList* images, std::string_view name, int x, int y, int frame) {
  if (images != nullptr && IsOn())
    images->DrawColor(images->Find(name), x, y, 0, 0, 0, 1, 1, Red, Green, Blue, Alpha, frame, BlendMode);
  Advance();
}

}  // namespace karvo
