#pragma once
// A city won: the banner with the city's name that writes itself across the city map
// (TCityWinText), and after it the portrait of the heroine among falling flowers
// (TCityVictoryPortrait) drawn over the still city map. Both draw through the form's image list
// and screen; each Draw also advances its animation by one frame.
//
// The banner is one row of "CityWinText" per city, revealed from the left 9 pixels a frame with
// a glowing edge running ahead; once whole, a shine sweeps over it every ShineInterval. After
// AppearanceInterval it ends and says so (OnAppearanceEnds). A picture with fewer rows than the
// city shows its last row.
#include <array>
#include <functional>

#include "common/ValueUpDown.h"

namespace karvo {

class TOmegaImageList;
class TOmegaScreen;

class TCityWinText {
 public:
  TCityWinText(TOmegaImageList& images, TOmegaScreen& screen);
  int Left = 90, Top = 285;
  int ShineInterval = 1750;       // ms between two sweeps of the shine
  int AppearanceInterval = 8000;  // ms the banner shows
  // The banner has shown for its time (the scene moves on to the portrait).
  std::function<void()> OnAppearanceEnds;

  // The frame size of "CityWinText" (its rows are the cities).
  void BindPictures();
  void Start(int city);
  void Reset() { Active_ = false; }
  bool Active() const { return Active_; }
  // One frame of `frameMs` milliseconds.
  void Draw(int frameMs);

  int RevealedWidth() const { return Revealed_; }
  bool ShineSweeping() const { return Sweeping_; }
  int RowOffset() const;

 private:
  TOmegaImageList& Images;
  TOmegaScreen& Screen;
  int City_ = 1;
  bool Active_ = false;
  int FrameWidth_ = 760, FrameHeight_ = 90;
  int Revealed_ = 0;
  bool ShineOn_ = false, Sweeping_ = false;
  int ShineX_ = 0, ShineTimer_ = 0, AppearanceTimer_ = 0;
  TValueUpDown Sway_;
};

class TCityVictoryPortrait {
 public:
  static constexpr int kRainFlowers = 96;

  TCityVictoryPortrait(TOmegaImageList& images, TOmegaScreen& screen);
  double GlobalAlphaRatioStep = 0.05;
  std::function<void()> OnFinished;

  void BindPictures() {}
  // Fades in from nothing, with the flower rain already falling all over the screen.
  void Start(int city);
  int City() const { return City_; }
  void Draw();

  double AlphaRatio() const { return Ratio_; }
  int RainCount() const;
  double TextScale() const { return Text_.Value; }

 private:
  struct TRainFlower {
    bool Active = false;
    bool Front = false;
    double X = 0, Y = 0, VX = 0, VY = 0, Angle = 0, Spin = 0;
    float Scale = 1;
    int Frame = 0;
  };
  void StepRain();
  void DrawRain(bool front, int alpha);

  TOmegaImageList& Images;
  TOmegaScreen& Screen;
  int City_ = 1;
  double Ratio_ = 0, RatioTarget_ = 0;
  std::array<double, 3> FlowerAngle_{};
  int BlinkPos_ = 0;
  TValueUpDown Hand_, Text_;
  std::array<TRainFlower, kRainFlowers> Rain_{};
};

}  // namespace karvo
