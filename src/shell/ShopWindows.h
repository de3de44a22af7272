#pragma once
// The upgrade shop's two windows over its floor.
//
// TShopPopInfo, the hover card: the item's title, its description and the price of the level
// the pointer previews, fading in whenever another item or level is shown; drawn 20 pixels
// higher with the shortage mark when the tokens fall short.
//
// TShopBuyWindow, the buy dialog: drops in from above while it fades in, shows the item's
// picture at the level to buy, its texts and price, and two buttons. Buy is enabled only when
// the tokens cover the price; when they do not, the shortage mark pulses and only Cancel closes
// the window. A button lifts the window away; OnClose (buy) fires once it is gone.
#include <cstdint>
#include <functional>
#include <string_view>

#include "common/ValueUpDown.h"
#include "render/GlobalGameText.h"
#include "render/OmegaImageList.h"
#include "shop/UpgradeItems.h"
#include "ui/GameButton.h"
#include "ui/Point.h"

namespace karvo {

class TShopPopInfo {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  TGlobalGameText* GlobGameText = nullptr;
  int MaxAlpha = 255, AlphaStepUp = 20, AlphaStepDown = 30;

  // The item of `kind` whose level `level` is for sale at `price`, the card's corner at `at`.
  void ShowItem(int kind, int level, int32_t price, TPoint at, int32_t ownedTokens);
  void Hide() { Shown_ = false; }
  void Draw();

  bool Shown() const { return Shown_; }
  bool Short() const { return Short_; }
  int Alpha() const { return Alpha_; }
  int Kind() const { return Kind_; }
  int Level() const { return Level_; }
  int32_t Price() const { return Price_; }
  TPoint At() const { return At_; }

 private:
  bool Shown_ = false, Short_ = false;
  int Alpha_ = 0;
  int Kind_ = 0, Level_ = 0;
  int32_t Price_ = 0;
  TPoint At_{};
};

class TShopBuyWindow {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  TGlobalGameText* GlobGameText = nullptr;
  THandPointer* HandPointer = nullptr;
  int Left = 238, Top = 124;
  int MoveStepY = 80, MaxDestDistanceY = 440;
  double AlphaRatioStep = 80.0 / 440.0;
  bool GardenerFlipped = false;
  std::function<void()> OnStartHiding;
  std::function<void(bool buy)> OnClose;

  TGameButton BuyButton, CancelButton;

  void Create();
  void BindPictures();
  // Opens for level `level` of `kind` at `price`, showing `picture` with `frame`.
  void Open(int kind, int level, int32_t price, int32_t ownedTokens, std::string_view picture, int frame);
  void Draw();
  void MouseDownAt(int x, int y, TMouseButton button);
  void MouseMoveAt(int x, int y);
  void MouseUpAt(int x, int y, TMouseButton button);

  bool IsOpen() const { return Open_; }
  // In place and taking clicks.
  bool Resting() const { return Open_ && !Hiding_ && Offset_ == 0; }
  bool Short() const { return Short_; }
  int Kind() const { return Kind_; }
  int Level() const { return Level_; }
  int32_t Price() const { return Price_; }
  int Offset() const { return Offset_; }

 private:
  void Close(bool buy);

  bool Open_ = false, Hiding_ = false, Short_ = false, Buy_ = false;
  int Kind_ = 0, Level_ = 0, Frame_ = kNoItemFrame;
  int32_t Price_ = 0;
  TImageListItem* Picture_ = nullptr;
  int Offset_ = 440;
  double Ratio_ = 0;
  TValueUpDown ShortPulse_;
};

}  // namespace karvo
