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
// the window. A button lifts the window away; OnClose (buy) fires once it is gone. The butterfly
// cage is shown with its butterflies flying inside (OnButterfliesDraw).
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "common/ValueUpDown.h"
#include "effects/SparklingEffect.h"
#include "render/GlobalGameText.h"
#include "render/OmegaImageList.h"
#include "shop/UpgradeItems.h"
#include "ui/GameButton.h"
#include "ui/Point.h"

namespace karvo {

class TTable;
class TSouvenirs;

// TShopItemDecor: what the shop draws with an item's picture, in the shop and in the buy window
// alike: behind a flower station its full stock; over the tables their serving items (glasses,
// catalogues, keychains) as many as the level holds, where the floor's tables put them; the
// butterfly cage's front; the staff's blinking eyes. Everything follows the level the picture
// shows (the next one while it is previewed); a level of 0 shows none of it.
class TShopItemDecor {
 public:
  static constexpr int kTables = 3;  // drink dispenser, magazine table, souvenir table
  static constexpr int kMaxServing = 4;

  TOmegaImageList* OmgImgList = nullptr;
  // The blinking of the staff's eyes, one character per frame.
  std::string_view AnimEyesSeq =
      "1111111111111111111111111111111122333221111111111111111111111111111111111111111111111111111111"
      "111111111111111111112233322";

  // Copies where the floor's tables put their serving items at every level, from the corner.
  void TakeTables(const TTable& drink, const TTable& magazine, const TTable& souvenir, const TSouvenirs& keychains);
  // One step of the eyes; once a frame.
  void Advance();
  // Before the picture (at the picture's corner).
  void DrawBehind(TUpgradeKind kind, int level, int x, int y, uint32_t color) const;
  // After it; `eyes`: the staff member's eyes are drawn. `width`: the picture's frame width
  // (a mirrored gardener's eyes are mirrored within it).
  void DrawOver(TUpgradeKind kind, int level, int x, int y, bool eyes, bool mirrored, int width,
                uint32_t color) const;

  // How many serving items a table of `kind` shows at `level` (0 for other kinds), and where item
  // k (from 1) stands from the table's corner.
  int ServingCount(TUpgradeKind kind, int level) const;
  TPoint ServingAt(TUpgradeKind kind, int level, int k) const;
  int EyesPos() const { return EyesPos_; }

 private:
  std::array<std::array<std::array<TPoint, kMaxServing>, 3>, kTables> Serving_{};
  std::array<std::array<int, 3>, kTables> Counts_{};
  int EyesPos_ = 0;
};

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
  // The picture's serving items and eyes, as the shop draws them.
  TShopItemDecor Decor;
  std::function<void()> OnStartHiding;
  std::function<void(bool buy)> OnClose;
  // The butterfly cage's butterflies for the level it shows, drawn between the cage and its
  // front bars; the cage's picture stands at PictureAt.
  std::function<void(TShopBuyWindow&, int level)> OnButterfliesDraw;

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
  // Where the item's picture was drawn this frame (its corner, the drop included).
  TPoint PictureAt() const { return PictureAt_; }

 private:
  void Close(bool buy);

  bool Open_ = false, Hiding_ = false, Short_ = false, Buy_ = false;
  int Kind_ = 0, Level_ = 0, Frame_ = kNoItemFrame;
  int32_t Price_ = 0;
  TImageListItem* Picture_ = nullptr;
  int Offset_ = 440;
  TPoint PictureAt_{};
  double Ratio_ = 0;
  TValueUpDown ShortPulse_;
  TSparklingEffect Sparkles_;
};

}  // namespace karvo
