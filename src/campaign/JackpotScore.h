#pragma once
// TJackpotScore: a number that rolls up to its target like the counter of a slot machine. Each
// frame in which no digit is still rolling, the shown value moves Increment towards the target
// (never past it); every digit whose character changes then rolls through the three frames of
// the blur picture before it shows still again. While the shown value is behind, the counting
// sound plays on every second frame; OnProgressingValueSynced tells when it has caught up.
//
// The city map's boutiques show one each for the sales of the current visit.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace karvo {

class TOmegaImageList;
class TSFXPlayer;

enum TJackpotSound : uint8_t { jsScoreCount, jsClick };

class TJackpotScore {
 public:
  static constexpr int kMaxDigits = 10;

  TOmegaImageList* OmgImgList = nullptr;
  TSFXPlayer* Sounds = nullptr;
  std::string_view DigitImg = "BoutiqueSalesScoreJ";
  std::string_view DigitBlurImg = "BoutiqueSalesScore_BlurJ";
  int DigitWidth = 15, DigitHeight = 20, BlurHeight = 25;  // frame sizes, from the pictures at bind
  int DigitWidth_Adj = 0;                                  // added to the digit width between two digits
  int Increment = 2;
  int DigitMaskCount = 4;  // at least this many digit places
  bool ShowLeadingZeros = true;
  bool AutoCentered = false;  // true: (x, y) is the middle of the number
  int BlurAlpha = 255;

  std::function<void(TJackpotScore&)> OnProgressingValueSynced;

  void BindPictures();
  // Adds to the target (which never goes below 0) and starts counting with that sound.
  void AddValue(int amount, TJackpotSound sound);
  void SetValue(int value);  // a new target, counted towards
  void Snap();               // shown := target
  void Reset();              // both 0, nothing rolling

  // One frame: counts, rolls and draws. The number turns by `angle` degrees about the point
  // (x + relCenterX x digit width, y + relCenterY x digit height), all digits about that one
  // point; alphaFactor 0..1 scales every digit's alpha.
  void Draw(int x, int y, float angle, float relCenterX, float relCenterY, double alphaFactor);

  int Target() const { return Target_; }
  int Shown() const { return Shown_; }
  bool Rolling() const;

 private:
  int Places() const;
  int Target_ = 0, Shown_ = 0;
  TJackpotSound Sound_ = jsScoreCount;
  bool SoundFrame_ = false;
  std::array<int8_t, kMaxDigits> Roll_{};  // per place from the right: frames of roll left
};

}  // namespace karvo
