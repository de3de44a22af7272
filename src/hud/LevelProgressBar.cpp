/*
 * Counts the level's money and paints it as a bar. Draw first lets Update advance the count and
 * the icon's pulse, then Paint reads the results without changing them, so a paused bar is still
 * painted.
 */
#include "hud/LevelProgressBar.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "common/GameTime.h"

namespace karvo {
namespace {

// "$" and the amount, written into a caller's buffer so the per-frame paint allocates nothing.
std::string_view DollarText(std::array<char, 16>& buffer, int amount) {
  // The returned view points into the buffer, which must outlive its use. Sixteen characters hold
  // the sign and the longest int, 1 + 11.
  buffer[0] = '$';
  const auto result = std::to_chars(buffer.data() + 1, buffer.data() + buffer.size(), amount);
  return {buffer.data(), static_cast<size_t>(result.ptr - buffer.data())};
}

}  // namespace

TLevelProgressBar::TLevelProgressBar() { IconPulse_.Setup(-4, 4, 0.35, 0.35); }

void TLevelProgressBar::Update() {
  if (Paused) return;
  IconPulse_.Step();
  TLevelMoney::Update();
}

int TLevelProgressBar::FilledWidth() const {
  // Without a goal the bar is full, which also avoids dividing by zero. Otherwise 50 of 200 fills
  // 35.75 pixels, rounded to 36, and money beyond the goal leaves the bar full.
  if (NormalGoal() <= 0) return BarPixelLength;
  const int w = RoundHalfEven(ShownMoney() / NormalGoal() * BarPixelLength);
  return std::clamp(w, 0, BarPixelLength);
}

void TLevelProgressBar::Draw() {
  Update();
  Paint();
}

void TLevelProgressBar::Paint() {
  if (!OmgImgList) return;
  const int filled = FilledWidth();
  if (filled > 0)
    OmgImgList->DrawRect(OmgImgList->Find("LevelProgressBar"), TRect{0, 0, filled, 22}, Left + 67, Top + 13,
                         0, 0, 0, 1, 1, 255, 255, 255, 255, false, false, 0, 0);
  // Painted after the fill so that the glass lies over it.
  OmgImgList->DrawByName("LevelProgressGlass", Left + 66, Top + 13, 0);
  if (GlobGameText) {
    std::array<char, 16> buffer{};
    GlobGameText->DrawText(Left + 124, Top + 75, DollarText(buffer, RoundHalfEven(ShownMoney())), 0.93, -1, 0,
                           255, 255, 255, 255);
    // One flag picks both caption and amount, so the two change together.
    const bool expert = NormalReached();
    GlobGameText->DrawText(Left + 47, Top + 101, expert ? "Expert:" : "Goal:", 0.72, -1, 0, 255, 255, 255,
                           255);
    GlobGameText->DrawText(Left + 123, Top + 99, DollarText(buffer, expert ? ExpertGoal() : NormalGoal()),
                           0.76, -1, 0, 255, 255, 255, 255);
  }
  OmgImgList->DrawImageSmooth("LevelProgressIcon", Left + 2, Top, static_cast<float>(IconPulse_.Value), 0.5f,
                              0.5f, 1, 1, 255, 255, 255, 255, 0);
}

}  // namespace karvo
