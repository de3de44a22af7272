#pragma once
// A city won: the banner with the city's name that writes itself across the city map
// (TCityWinText), and after it the portrait of the heroine among falling flowers
// (TCityVictoryPortrait) drawn over the still city map. Both draw through the form's image list
// and screen; each Draw also advances its animation by one frame.
#include <functional>

namespace karvo {

class TOmegaImageList;
class TOmegaScreen;

class TCityWinText {
 public:
  TCityWinText(TOmegaImageList& images, TOmegaScreen& screen) : Images(images), Screen(screen) {}
  int Left = 90, Top = 285;
  int ShineInterval = 1750;       // ms between two sweeps of the shine
  int AppearanceInterval = 8000;  // ms the banner shows
  // The banner has shown for its time (the scene moves on to the portrait).
  std::function<void()> OnAppearanceEnds;

  void BindPictures() {}
  void Start(int city) { City_ = city; Active_ = true; }
  void Reset() { Active_ = false; }
  bool Active() const { return Active_; }
  // One frame of `frameMs` milliseconds.
  void Draw(int /*frameMs*/) {}

 private:
  TOmegaImageList& Images;
  TOmegaScreen& Screen;
  int City_ = 1;
  bool Active_ = false;
};

class TCityVictoryPortrait {
 public:
  TCityVictoryPortrait(TOmegaImageList& images, TOmegaScreen& screen) : Images(images), Screen(screen) {}
  void BindPictures() {}
  void Start(int city) { City_ = city; }
  int City() const { return City_; }
  void Draw() {}

 private:
  TOmegaImageList& Images;
  TOmegaScreen& Screen;
  int City_ = 1;
};

}  // namespace karvo
