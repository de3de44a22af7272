/*
 * Counts a shown number towards a target and draws it digit by digit, with both done in Draw.
 * AddValue and SetValue only move the target; the next Draw steps the shown value and marks the
 * changed places in Roll_, and further steps wait until no place is rolling. BindPictures must
 * follow the loading of the pictures, since the layout uses the frame sizes it reads.
 */
#include "campaign/JackpotScore.h"

#include <algorithm>

#include "audio/SFXPlayer.h"
#include "common/GameTime.h"
#include "effects/SmoothFilterScope.h"
#include "render/OmegaImageList.h"

namespace karvo {
namespace {

constexpr int kRollFrames = 3;  // the roll's sequence "123"

// Gives 1 for 0, so a zero still takes up one place.
int DigitCount(int v) {
  int n = 1;
  while (v >= 10) {
    v /= 10;
    ++n;
  }
  return n;
}

// The digit of `v` at place `p` counted from the right (0: ones).
int DigitAt(int v, int p) {
  for (int i = 0; i < p; ++i) v /= 10;
  return v % 10;
}

}  // namespace

void TJackpotScore::BindPictures() {
  if (!OmgImgList) return;
  if (const TImageListItem* d = OmgImgList->Find(DigitImg)) {
    DigitWidth = d->TileWidth;
    DigitHeight = d->TileHeight;
  }
  if (const TImageListItem* b = OmgImgList->Find(DigitBlurImg)) BlurHeight = b->TileHeight;
}

void TJackpotScore::AddValue(int amount, TJackpotSound sound) {
  Target_ = std::max(0, Target_ + amount);
  Sound_ = sound;
}

// Leaves Sound_ alone, so the count uses the sound of the last AddValue.
void TJackpotScore::SetValue(int value) { Target_ = std::max(0, value); }

// Jumps without calling OnProgressingValueSynced; only a count that arrives in Draw calls it.
void TJackpotScore::Snap() {
  Shown_ = Target_;
  Roll_.fill(0);
}

void TJackpotScore::Reset() {
  Target_ = Shown_ = 0;
  Roll_.fill(0);
  SoundFrame_ = false;
}

bool TJackpotScore::Rolling() const {
  return std::any_of(Roll_.begin(), Roll_.end(), [](int8_t r) { return r > 0; });
}

int TJackpotScore::Places() const {
  // The upper limit keeps place numbers inside Roll_. Ten places are enough for the largest int,
  // 2147483647.
  return std::clamp(std::max(DigitCount(Target_), DigitMaskCount), 1, kMaxDigits);
}

void TJackpotScore::Draw(int x, int y, float angle, float relCenterX, float relCenterY, double alphaFactor) {
  // Count.
  if (Shown_ != Target_) {
    if (!Rolling()) {
      const int before = Shown_;
      int shown = Shown_;
      // With Increment 2, a shown 9 and a target of 20 give 11: the ones go from 9 to 1 and the
      // tens from 0 to 1, so both places roll. An Increment below 1 counts as 1, or the value
      // would never arrive.
      StepTowards(shown, Target_, std::max(Increment, 1));
      Shown_ = shown;
      for (int p = 0; p < kMaxDigits; ++p)
        if (DigitAt(before, p) != DigitAt(Shown_, p)) Roll_[static_cast<size_t>(p)] = kRollFrames;
      if (Shown_ == Target_ && OnProgressingValueSynced) OnProgressingValueSynced(*this);
    }
    // The flag flips before the test, so a count that starts from rest sounds on its first frame.
    SoundFrame_ = !SoundFrame_;
    if (SoundFrame_ && Sounds) Sounds->Play(Sound_ == jsClick ? "click" : "scorecount");
  } else {
    SoundFrame_ = false;
  }

  // Draw.
  const int places = Places();
  const int shownDigits = DigitCount(Shown_);
  const int gap = DigitWidth + DigitWidth_Adj;
  const int left = AutoCentered ? x - (places * gap) / 2 : x;
  const double cx = x + relCenterX * DigitWidth;
  const double cy = y + relCenterY * DigitHeight;
  const uint8_t alpha = static_cast<uint8_t>(std::clamp(RoundHalfEven(255 * alphaFactor), 0, 255));
  const uint8_t blurAlpha = static_cast<uint8_t>(std::clamp(RoundHalfEven(BlurAlpha * alphaFactor), 0, 255));
  TImageListItem* digits = OmgImgList ? OmgImgList->Find(DigitImg) : nullptr;
  TImageListItem* blur = OmgImgList ? OmgImgList->Find(DigitBlurImg) : nullptr;
  TSmoothFilterScope smooth(OmgImgList);
  for (int i = 0; i < places; ++i) {
    const int p = places - 1 - i;  // place from the right
    int8_t& roll = Roll_[static_cast<size_t>(p)];
    const int dx = left + i * gap;
    const bool rolling = roll > 0;
    const int rollFrame = kRollFrames - roll;  // 0, 1, 2
    // Used up before the skips below, so a roll runs out even while the number is fully
    // transparent.
    if (rolling) --roll;
    if (!ShowLeadingZeros && p >= shownDigits && !rolling) continue;
    if (!OmgImgList || alpha == 0) continue;
    // Turns the shared pivot into a fraction of this digit's own width. With x 100, width 15 and
    // relCenterX 0.5 the pivot is 107.5; the third digit starts at 130, so its rx is -1.5.
    const float rx = static_cast<float>((cx - dx) / std::max(DigitWidth, 1));
    if (rolling) {
      // The blur frames are taller than the digits; they stand on the same middle line.
      const int by = y - (BlurHeight - DigitHeight) / 2;
      const float ry = static_cast<float>((cy - by) / std::max(BlurHeight, 1));
      OmgImgList->DrawColor(blur, dx, by, angle, rx, ry, 1, 1, 255, 255, 255, blurAlpha, rollFrame, 0);
    } else {
      const float ry = static_cast<float>((cy - y) / std::max(DigitHeight, 1));
      OmgImgList->DrawColor(digits, dx, y, angle, rx, ry, 1, 1, 255, 255, 255, alpha, DigitAt(Shown_, p), 0);
    }
  }
}

}  // namespace karvo
