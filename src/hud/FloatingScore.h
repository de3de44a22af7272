#pragma once
// TFloatingScore: an amount that appears over the floor, stays a moment, then drifts up and fades.
// The payment, the combos and the cleanup rewards each use one, tuned by the presets below.
#include <string>

#include "render/GraphicalNumber.h"
#include "ui/Point.h"

namespace karvo {

class TOmegaImageList;

class TFloatingScore {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  TGraphicalNumber* GraphNumberComp = nullptr;
  std::string GraphNumberImg;  // the digits' picture
  std::string SignImg;         // drawn beside the number; empty for none
  int SignImgIdx = 0;
  double SignSizeRatio = 1.0;
  TPoint SignOffset{0, 0};  // from the number's position
  int StillTime = 0;        // ms before it starts to rise
  int StartAlpha = 255;
  int EndAlpha = 25;
  int AlphaStep = 8;
  int NumbersGap = 10;
  TNumberAdjustment NumberAdjustment = naLeft;
  double FloatSpeed = 1;
  double SizeRatio = 1.0;

  void Show(int x, int y, int value);
  // One frame: draws, then rises and fades once the still time is over.
  void Draw();
  void Reset();

  bool Active() const { return Active_; }
  int Value() const { return Value_; }
  int Alpha() const { return Alpha_; }
  double X() const { return X_; }
  double Y() const { return Y_; }

 private:
  bool Active_ = false;
  double X_ = 0, Y_ = 0;
  int Value_ = 0;
  int Alpha_ = 0;
  int StillTimer_ = 0;
};

// The floor's four kinds of floating amounts.
void SetupPaymentScore(TFloatingScore& s);
void SetupComboCountScore(TFloatingScore& s);  // SignImgIdx is the station kind's caption
void SetupComboMoneyScore(TFloatingScore& s);
void SetupCleanupScore(TFloatingScore& s);

}  // namespace karvo
