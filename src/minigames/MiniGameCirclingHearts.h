#pragma once
// TCirclingHearts: the eight hearts that pop up one after another in a circle around the
// customer when a mini-game ends: whole and rising for a happy customer, breaking apart for an
// unhappy one. Each grows and fades away on its own.
#include <array>
#include <cstddef>

namespace karvo {

class TOmegaImageList;

class TCirclingHearts {
 public:
  static constexpr int kPlaceCount = 8;
  static constexpr int kLastBreakFrame = 8;

  TOmegaImageList* OmgImgList = nullptr;
  int TriggerInterval = 60;  // ms between two hearts
  int StartAlpha = 255;
  int AlphaStep = 10;
  double SizeStep = 0.012;

  void Reset();
  // Clears the hearts and starts the circle; an unhappy one sounds "wrongchoice".
  void Start(bool happy);
  // One frame: the next heart when its time has come, then every live heart drawn and faded.
  void Draw();

  struct THeart {
    bool Live = false;
    int X = 0, Y = 0;
    int Alpha = 0;
    double Scale = 1.0;
    int Frame = 0;
  };
  const THeart& Heart(int place) const { return Hearts_[static_cast<std::size_t>(place)]; }
  bool Emitting() const { return Emitting_; }
  int LiveCount() const;
  // Top-left corner of place 0..7 on the screen.
  static int PlaceX(int place);
  static int PlaceY(int place);

 private:
  std::array<THeart, kPlaceCount> Hearts_{};
  bool Happy_ = true;
  bool Emitting_ = false;
  int NextPlace_ = 0;
  int Timer_ = 0;
};

}  // namespace karvo
