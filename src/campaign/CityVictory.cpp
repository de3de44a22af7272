/*
 * Plays the two animations of a won city, both stepped by their own Draw. The banner's Start
 * resets its timers; Draw then widens the revealed part, runs the shine once the text is whole,
 * and ends by clearing Active_ and calling OnAppearanceEnds. The portrait's Start sets the fade
 * going and runs the flower rain ahead, and its Draw paints back to front, with one share of the
 * flowers behind the figure and the other before it. BindPictures should precede the banner's
 * Start, since the frame size steers the reveal.
 */
#include "campaign/CityVictory.h"

#include <algorithm>
#include <string_view>

#include "common/GameTime.h"
#include "common/Random.h"
#include "effects/SmoothFilterScope.h"
#include "render/OmegaImageList.h"

namespace karvo {
namespace {

uint8_t Byte(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

// Pixels by which each city's row is moved right of Left, indexed by city - 1. Draw also shortens
// the shine's path by twice this value.
constexpr int kRowOffsets[6] = {17, 34, 33, 28, 36, 0};

// The eyes' blink: a long look, a blink, a longer look, a blink; "-" draws no eyes.
constexpr auto kBlink = [] {
  // The size must match the runs put below, 119 in all. The sequence is built at compile time, so
  // a run too many fails to compile, while one too few leaves zero characters that draw no eyes.
  std::array<char, 32 + 6 + 75 + 6> seq{};
  size_t i = 0;
  auto put = [&](std::string_view s) {
    for (char c : s) seq[i++] = c;
  };
  for (int k = 0; k < 32; ++k) put("-");
  put("123321");
  for (int k = 0; k < 75; ++k) put("-");
  put("123321");
  return seq;
}();

// Brings an angle into 0 up to but not including 360, so -0.22 becomes 359.78. It steps by whole
// turns and suits the small changes made here.
double WrapAngle(double a) {
  while (a >= 360) a -= 360;
  while (a < 0) a += 360;
  return a;
}

}  // namespace

// ---- the banner

TCityWinText::TCityWinText(TOmegaImageList& images, TOmegaScreen& screen) : Images(images), Screen(screen) {
  Sway_.Setup(-1, 1, 0.08, 0.08);
}

void TCityWinText::BindPictures() {
  // Without the picture the default frame size stays, and the banner still runs its time and ends.
  if (const TImageListItem* item = Images.Find("CityWinText")) {
    FrameWidth_ = item->TileWidth;
    FrameHeight_ = item->TileHeight;
  }
}

int TCityWinText::RowOffset() const { return kRowOffsets[std::clamp(City_, 1, 6) - 1]; }

void TCityWinText::Start(int city) {
  Reset();
  Active_ = true;
  City_ = std::clamp(city, 1, 6);
  Revealed_ = 0;
  ShineOn_ = Sweeping_ = false;
  ShineX_ = 0;
  ShineTimer_ = AppearanceTimer_ = 0;
}

void TCityWinText::Draw(int frameMs) {
  if (!Active_) return;
  (void)Screen;
  Sway_.Step();
  const float sway = static_cast<float>(Sway_.Value);
  if (Revealed_ < FrameWidth_) {
    // At a width of 760 the text is whole after 85 frames, the last step being cut to fit. The
    // first sweep starts in that same frame, without waiting for ShineInterval.
    Revealed_ = std::min(Revealed_ + 9, FrameWidth_);
    if (Revealed_ >= FrameWidth_ && !ShineOn_) {
      ShineOn_ = Sweeping_ = true;
      ShineX_ = -30;
    }
  }

  const int offset = RowOffset();
  const int x = Left + offset;
  TImageListItem* text = Images.Find("CityWinText");
  if (text) {
    // A sheet 270 high with frames of 90 has 3 rows, so city 5 draws row 2, the last. The inner
    // max avoids dividing by a zero height, the outer one keeps at least one row.
    const int rows = std::max(text->PictureHeight / std::max(FrameHeight_, 1), 1);
    const int row = std::min(City_, rows) - 1;
    const int top = FrameHeight_ * row, bottom = FrameHeight_ * (row + 1);
    TSmoothFilterScope smooth(&Images);
    if (Revealed_ > 0)
      Images.DrawRect(text, {0, top, Revealed_, bottom}, x, Top, 0.015f * sway, -10, 0.5f, 1, 1, 255, 255,
                      255, 255, false, false, 0, 0);
    // The running edge is 41 strips, each one pixel wide in a random tint, fading from alpha 255
    // down to 15. Strips beyond the frame are skipped, and the edge goes out at 95 percent, 722 of
    // 760 pixels.
    if (Revealed_ < RoundHalfEven(0.95 * FrameWidth_)) {
      for (int m = 0; m <= 40; ++m) {
        const int column = Revealed_ + m;
        const uint8_t r = static_cast<uint8_t>(50 * Random(6)), g = static_cast<uint8_t>(50 * Random(6)),
                      b = static_cast<uint8_t>(50 * Random(6));
        if (column >= FrameWidth_) continue;
        Images.DrawRect(text, {column, top, column + 1, bottom}, x + column, Top, 5 * sway, -10, 0.5f, 1, 1,
                        r, g, b, Byte(255 - 6 * m), false, false, 0, 2);
      }
    }
  }

  // City 2 has offset 34, so its sweep ends at 595 - 68 = 527.
  const int endX = City_ == 1 ? 595 : 595 - 2 * offset;
  if (Sweeping_) {
    ShineX_ += 12;
    if (ShineX_ > endX) {
      Sweeping_ = false;
      ShineX_ = 0;
    } else {
      Images.DrawImageSmoothBlend(Images.Find("CityWinTextShine"), x + ShineX_, Top + 5, 0, 0, 0, 1, 1, 255,
                                  255, 255, 70, 0, 2);
    }
  } else if (ShineOn_) {
    // The time counts only between sweeps, so ShineInterval runs from the end of one to the start
    // of the next.
    ShineTimer_ += frameMs;
    if (ShineTimer_ >= ShineInterval) {
      ShineTimer_ = 0;
      Sweeping_ = true;
      ShineX_ = -30;
    }
  }

  AppearanceTimer_ += frameMs;
  if (AppearanceTimer_ >= AppearanceInterval) {
    // Cleared before the event, so that a handler may call Start again without its new banner
    // being switched off here.
    Active_ = false;
    if (OnAppearanceEnds) OnAppearanceEnds();
  }
}

// ---- the portrait

TCityVictoryPortrait::TCityVictoryPortrait(TOmegaImageList& images, TOmegaScreen& screen)
    : Images(images), Screen(screen) {
  Hand_.Setup(-0.85, 0.85, 0.045, 0.045);
  Text_.Setup(0.89, 1.025, 0.0082, 0.0032);
  Text_.SetRangeMin(1.0);
  Text_.SetRangeMax(1.016);
  OnFinished = [] {};
}

void TCityVictoryPortrait::Start(int city) {
  Ratio_ = 0;
  RatioTarget_ = 1;
  Text_.StartAtMin();
  Rain_.fill(TRainFlower{});
  // Runs the rain 300 frames ahead so that the screen is not empty at first. The slowest flowers
  // fall 1 pixel a frame and get from -40 to 260 at most, while the fastest, at 2.8, come to about
  // 800, the lower edge.
  for (int i = 0; i < 300; ++i) StepRain();
  City_ = std::clamp(city, 1, 6);
}

int TCityVictoryPortrait::RainCount() const {
  int n = 0;
  for (const TRainFlower& f : Rain_) n += f.Active ? 1 : 0;
  return n;
}

void TCityVictoryPortrait::StepRain() {
  // About one frame in eight starts a flower, in the first free place. With all 96 falling, none
  // is added until one drops below 800 and frees its place.
  if (Random(8) == 0) {
    for (TRainFlower& f : Rain_) {
      if (f.Active) continue;
      f = {};
      f.Active = true;
      f.Front = Random(2) == 0;
      f.X = Random(1064) - 20;
      f.Y = -40;
      // Front flowers fall at 1.6 to 2.8 pixels a frame and are larger; those behind fall at 1.0
      // to 2.2, which gives the rain depth.
      f.VY = (f.Front ? 1.6 : 1.0) + 0.3 * Random(5);
      f.VX = -0.3 + 0.15 * Random(5);
      f.Angle = Random(360);
      f.Spin = (Random(2) ? 1 : -1) * (0.5 + 0.5 * Random(4));
      f.Scale =
          f.Front ? 0.9f + 0.1f * static_cast<float>(Random(4)) : 0.5f + 0.1f * static_cast<float>(Random(3));
      f.Frame = Random(3);
      break;
    }
  }
  for (TRainFlower& f : Rain_) {
    if (!f.Active) continue;
    f.X += f.VX;
    f.Y += f.VY;
    f.Angle = WrapAngle(f.Angle + f.Spin);
    if (f.Y > 800) f.Active = false;
  }
}

// Called twice a frame, once for each value of `front`, so that the portrait can be painted
// between the two halves.
void TCityVictoryPortrait::DrawRain(bool front, int alpha) {
  TImageListItem* item = Images.Find("CityVictorySmallFlowers");
  if (!item || alpha <= 0) return;
  for (const TRainFlower& f : Rain_) {
    if (!f.Active || f.Front != front) continue;
    Images.DrawColor(item, RoundHalfEven(f.X), RoundHalfEven(f.Y), static_cast<float>(f.Angle), 0.5f, 0.5f,
                     f.Scale, f.Scale, 255, 255, 255, Byte(alpha), f.Frame, 0);
  }
}

void TCityVictoryPortrait::Draw() {
  (void)Screen;
  BlinkPos_ = (BlinkPos_ + 1) % static_cast<int>(kBlink.size());
  Hand_.Step();
  Text_.Step();
  // At the default step of 0.05 the fade takes about 20 frames. The ratio scales the alpha of
  // every picture below, so they appear together.
  StepTowardsReal(Ratio_, RatioTarget_, GlobalAlphaRatioStep);
  const int alpha = RoundHalfEven(Ratio_ * 255);

  TSmoothFilterScope smooth(&Images);
  Images.DrawColor(Images.Find("CityCommonMask"), 0, 0, 0, 0, 0, 2, 2, 255, 255, 255, Byte(alpha), 0, 0);

  StepRain();
  DrawRain(false, alpha);

  FlowerAngle_[0] = WrapAngle(FlowerAngle_[0] - 0.22);
  FlowerAngle_[1] = WrapAngle(FlowerAngle_[1] + 0.37);
  FlowerAngle_[2] = WrapAngle(FlowerAngle_[2] - 0.68);
  constexpr std::string_view kFlowers[3] = {"CityVictoryFlower1", "CityVictoryFlower2", "CityVictoryFlower3"};
  constexpr int kFlowerPos[3][2] = {{161, 419}, {623, 181}, {614, 481}};
  // The big turning flowers stay translucent, reaching 112 of 255 when the fade is complete.
  const uint8_t faint = Byte(RoundHalfEven(Ratio_ * 112));
  for (int i = 0; i < 3; ++i)
    Images.DrawColor(Images.Find(kFlowers[i]), kFlowerPos[i][0], kFlowerPos[i][1],
                     static_cast<float>(FlowerAngle_[static_cast<size_t>(i)]), 0.5f, 0.5f, 2, 2, 255, 255,
                     255, faint, 0, 0);

  Images.DrawColor(Images.Find("CityVictoryPortrait"), 274, 35, 0, 0, 0, 1, 1, 255, 255, 255, Byte(alpha), 0,
                   0);
  // The characters '1' to '3' pick frames 0 to 2 of the eyes; any other draws none and leaves the
  // portrait as painted.
  const char blink = kBlink[static_cast<size_t>(BlinkPos_)];
  if (blink >= '1' && blink <= '9')
    Images.DrawColor(Images.Find("CityVictoryEyes"), 274 + 164, 35 + 125, 0, 0, 0, 1, 1, 255, 255, 255,
                     Byte(alpha), blink - '1', 0);
  // Like the eyes, the hand is placed from the portrait's corner at 274, 35, so moving the
  // portrait means changing that corner in all three calls.
  Images.DrawColor(Images.Find("CityVictoryHand"), 274 + 403, 35 + 131, static_cast<float>(Hand_.Value),
                   0.27192983f, 0.884058f, 1, 1, 255, 255, 255, Byte(alpha), 0, 0);

  DrawRain(true, alpha);

  const float scale = static_cast<float>(Text_.Value);
  Images.DrawColor(Images.Find("CityVictoryText"), 102, 597, 0, 0.5f, 0.5f, scale, scale, 255, 255, 255,
                   Byte(alpha), City_ - 1, 0);
}

}  // namespace karvo
