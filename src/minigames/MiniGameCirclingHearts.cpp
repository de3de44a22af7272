/*
 * Fills eight fixed places one at a time and animates each heart from its own record. Start clears
 * the circle and sets the mood, then Draw places a heart whenever the timer allows and steps all
 * live ones, until each has faded. Emission ends after the eighth place, while hearts already
 * placed carry on fading.
 */
#include "minigames/MiniGameCirclingHearts.h"

#include <algorithm>

#include "audio/Sound.h"
#include "common/GameTime.h"
#include "render/OmegaImageList.h"

namespace karvo {

namespace {

struct TPlace {
  int X, Y;
};
// Laid out on the window's art; scaled up to the screen by 1.28 and moved by (-14, 37).
constexpr TPlace kPlaces[TCirclingHearts::kPlaceCount] = {{372, 104}, {273, 153}, {235, 250}, {283, 340},
                                                          {379, 373}, {477, 340}, {513, 250}, {476, 152}};
constexpr double kPlaceScale = 1.28;
constexpr int kPlaceShiftX = -14, kPlaceShiftY = 37;

}  // namespace

int TCirclingHearts::PlaceX(int place) {
  // Place 0 has X 372, which scales to 476.16, rounds to 476 and shifts to 462. The index is not
  // checked, so it must be 0..7.
  return RoundHalfEven(kPlaces[place].X * kPlaceScale) + kPlaceShiftX;
}
int TCirclingHearts::PlaceY(int place) {
  return RoundHalfEven(kPlaces[place].Y * kPlaceScale) + kPlaceShiftY;
}

int TCirclingHearts::LiveCount() const {
  return static_cast<int>(
      std::count_if(Hearts_.begin(), Hearts_.end(), [](const THeart& h) { return h.Live; }));
}

void TCirclingHearts::Reset() {
  Hearts_ = {};
  Emitting_ = false;
  NextPlace_ = 0;
  Timer_ = 0;
  Happy_ = true;
}

void TCirclingHearts::Start(bool happy) {
  Reset();
  // Must follow Reset, which sets the mood back to happy.
  Happy_ = happy;
  if (!happy) PlaySound("wrongchoice");
  Emitting_ = true;
}

void TCirclingHearts::Draw() {
  if (Emitting_ && AdvanceTimer(Timer_, TriggerInterval)) {
    Timer_ = 0;
    THeart& h = Hearts_[static_cast<size_t>(NextPlace_)];
    h = THeart{true, PlaceX(NextPlace_), PlaceY(NextPlace_), StartAlpha, 1.0, 0};
    // Stopping here also keeps NextPlace_ from being used as an index past the array.
    if (++NextPlace_ == kPlaceCount) Emitting_ = false;
  }
  for (THeart& h : Hearts_) {
    if (!h.Live) continue;
    // Stepped before drawing, so a breaking heart first shows frame 1 and then stays on frame 8.
    if (!Happy_ && h.Frame < kLastBreakFrame) ++h.Frame;
    if (OmgImgList != nullptr && h.Alpha > 0) {
      const float s = static_cast<float>(h.Scale);
      OmgImgList->DrawImageSmooth("CirclingHeart", h.X, h.Y, 0, 0.5f, 0.5f, s, s, 255, 255, 255,
                                  static_cast<uint8_t>(std::min(h.Alpha, 255)), h.Frame);
    }
    // With the default step a heart is drawn 26 times, from alpha 255 down to 5.
    h.Alpha = std::max(0, h.Alpha - AlphaStep);
    h.Scale += SizeStep;
    if (h.Alpha == 0) h.Live = false;
  }
}

}  // namespace karvo
