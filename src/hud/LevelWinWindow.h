#pragma once
// The result window of a won level. It drops in over the dimmed floor, shows how many
// customers were served and lost, counts the day's money up with a ticking sound, stamps
// the medal when the count arrives, counts the bonus tokens, and lifts out again on OK.
#include <array>
#include <functional>
#include <string_view>

#include "common/ValueUpDown.h"
#include "hud/PlusOneBigHeart.h"
#include "render/GlobalGameText.h"
#include "render/OmegaImageList.h"
#include "ui/GameButton.h"
#include "ui/MouseButton.h"

namespace karvo {

enum TWinWindowState { wsHidden, wsShowing, wsShown, wsHiding };

class TLevelWinWindow {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  TGlobalGameText* GlobGameText = nullptr;
  THandPointer* HandPointer = nullptr;
  int Left = 188, Top = 56;  // where the window stands when shown
  int TopHide = -300;
  int MoveStepY = 35;
  double GlobalAlphaRatioStep = 0.1;
  int CountingStepCount = 50;  // money and tokens are counted in about this many frames
  int BonusTokens = 0;         // set when the level is judged won, before Show

  std::function<void(TLevelWinWindow&)> OnShown;
  std::function<void(TLevelWinWindow&)> OnStartHiding;
  // The window has gone: the shell moves on to the level's cut scene or the city map.
  std::function<void(TLevelWinWindow&)> OnHidingComplete;

  TLevelWinWindow();

  // medal: 1 normal goal, 2 expert goal.
  void Show(int money, int medal);
  // The OK button's action; does nothing unless the window is up or coming.
  void Hide();
  // One frame of gsLevelWin: moves, counts and draws.
  void Draw();

  // Only while the window is shown (the OK button works even while the money still counts).
  void MouseDownAt(int x, int y, TMouseButton button = TMouseButton::mbLeft);
  void MouseMoveAt(int x, int y);
  void MouseUpAt(int x, int y, TMouseButton button = TMouseButton::mbLeft);

  // The floor's tallies for the window: a customer fully on the stage, a customer lost,
  // and the reset at every floor preparation.
  void CountServed() { ++ModelsPerformed_; }
  void CountLost() { ++ModelsLost_; }
  void ResetCounts() { ModelsPerformed_ = ModelsLost_ = 0; }

  void BindPictures();

  int ModelsLost() const { return ModelsLost_; }
  int ModelsPerformed() const { return ModelsPerformed_; }
  TWinWindowState State() const { return State_; }
  int Y() const { return Y_; }
  double Opacity() const { return Opacity_; }
  int MoneyTotal() const { return MoneyTotal_; }
  int MoneyCounted() const { return MoneyCounted_; }
  int MoneyStep() const { return MoneyStep_; }
  int TokensCounted() const { return TokensCounted_; }
  int TokenStep() const { return TokenStep_; }
  bool MedalPending() const { return MedalPending_; }
  const TPlusOneBigHeart& MedalStamp() const { return Medal_; }
  TGameButton& OkButton() { return OkButton_; }

 private:
  // A twinkle that appears somewhere over the window, swells, fades and moves on.
  struct TSparkle {
    int X = 0, Y = 0;
    int Age = 0, Life = 0, Delay = 0;
  };

  void ResetHidden();
  void PlaceButton();
  void UpdateSparkles();
  void DrawSparkles(double alphaRatio);
  void DrawNumber(int x, int y, std::string_view prefix, int value, double size, int r, int g, int b, int a);

  TWinWindowState State_ = wsHidden;
  int Y_ = -300, TargetY_ = -300;
  double Opacity_ = 0, TargetOpacity_ = 0;
  int MoneyTotal_ = 0, MoneyCounted_ = 0, MoneyStep_ = 1;
  int TokensCounted_ = 0, TokenStep_ = 1;
  int MedalKind_ = 0;
  bool MedalPending_ = false;
  int ModelsLost_ = 0, ModelsPerformed_ = 0;
  int EyesPos_ = 0;
  TValueUpDown HandSwing_;
  TPlusOneBigHeart Medal_;
  TGameButton OkButton_;
  std::array<TSparkle, 4> Sparkles_{};
};

}  // namespace karvo
