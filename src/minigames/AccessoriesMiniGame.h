#pragma once
// TAccessoriesMiniGame: the window of an accessories order. The customer and her bouquet stand
// on the left, three offered accessories in boxes on the right, and her thought balloon shows
// the one or two she wants. The player clicks as many boxes as she wants items; each clicked
// accessory flies onto the bouquet. All right earns her a heart, partly right (one of two)
// changes nothing, all wrong costs a heart; she keeps whatever was placed, right or wrong.
//
// Rules worth knowing:
// - each box is picked once; a used box neither lights up nor takes the hand pointer;
// - picks are counted up to ItemsCount, so with one wanted item the first pick decides; a count
//   the balloon cannot show (3) still ends, wrongly, after the third pick; the floor draws the
//   count with AccessoryCountFromPool, which holds it to 1..2;
// - an empty box (a set of fewer than three accessories) still counts as a pick; the customer
//   asks only for boxes that hold something, so it is a wrong one, except for a set of no
//   accessories at all, where any pick is right.
//
// The bouquet (shared with the floor) offers, requests and flies the accessories; this window
// counts the picks and decides. OnDelayedCompleted hands the customer back once it has gone.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "effects/SparklingEffect.h"
#include "minigames/ByteSet.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGamePortrait.h"
#include "render/OmegaScreen.h"
#include "ui/MouseButton.h"

namespace karvo {

class TOmegaImageList;
class TFlowerBouquet;
class THandPointer;

enum TAccssMiniGameResult : uint8_t { arWrongChoices, arNeutral, arCorrectChoices };

// The heart the customer takes for a result.
TMiniGameServiceResult ServiceResultOf(TAccssMiniGameResult result);
// The result of `rightPicks` right picks out of `itemsCount`; any count but 1 and 2 is wrong.
TAccssMiniGameResult AccessoriesResultOf(int itemsCount, int rightPicks);

// What the floor knows about the order when it hands the customer over.
struct TAccessoriesOrder {
  int FlowerSetIdx = 1;
  uint8_t VaseId = 0;
  int ItemsCount = 1;  // drawn from the level's pool with AccessoryCountFromPool
  int ModelKindIdx = 1;
  bool MaleVoice = false;
  int SpotIdx = 1;   // the station among the accessories stations
  int ModelIdx = 1;  // her customer slot 1..20
};

// One box as the player sees it.
struct TAccessoryBoxView {
  TRect HitBox;         // edges inclusive, in screen pixels
  uint8_t AccssId = 0;  // the accessory shown in it; 0 for an empty box
  bool Picked = false;  // its accessory has gone to the bouquet
  bool Highlighted = false;
};

// What is on the screen of the accessories window, for a player that can only look and click.
struct TAccessoriesMiniGameView {
  bool AcceptsClicks = false;
  bool Resting = false;  // the window has dropped into place (it takes clicks before that too)
  bool Finished = false;
  int WishCount = 1;  // places in the thought balloon
  // The accessories drawn in the balloon, in its order; 0 = none shown there.
  std::array<uint8_t, 2> Wanted{};
  std::array<bool, 2> WantedTicked{};  // a tick shows it has been placed
  std::array<TAccessoryBoxView, 3> Boxes{};
  int Face = peCalm;  // the customer's expression (TPortraitExpression)
};

class TAccessoriesMiniGame {
 public:
  static constexpr int kBoxCount = 3;
  static constexpr int kBoxLeft = 724, kBoxSize = 105;
  static constexpr int kBoxTop[kBoxCount] = {203, 342, 481};
  static constexpr int kSparkleCount = 18;
  static constexpr int kEmitterX = 439, kEmitterY = 391;

  TAccessoriesMiniGame();

  TOmegaImageList* OmgImgList = nullptr;
  TFlowerBouquet* Bouquet = nullptr;  // the form's bouquet, shared with the floor
  TMiniGameFrame* Frame = nullptr;
  THandPointer* HandPointer = nullptr;

  int Left = 120, Top = 47;  // window position
  int MoveStepY = 55;
  int MaxDestDistanceY = 300;
  double AlphaRatioStep = 55.0 / 300.0;
  int CloseDelayTime = 1800;  // ms from the last pick to the lift
  int CustAlpha = 255;
  int ItemsCount = 1;
  // Bouquet origin relative to the window (it moves with the window's drop).
  int BouquetOriginX = -248, BouquetOriginY = 88;

  int ModelKindIdx = 1;
  int SpotIdx = 1, ModelIdx = 1;
  bool MaleVoice = false;

  // The box under the pointer, 0 for none.
  std::function<void(int box)> OnSlotHighlighted;
  // A box was picked; its accessory is on its way to the bouquet.
  std::function<void(int box)> OnSlotClick;
  // The last pick was made.
  std::function<void(TAccssMiniGameResult result)> OnChoiceConfirmed;
  std::function<void()> OnStartHiding;
  // The window has gone. Fires once.
  std::function<void(TAccssMiniGameResult result)> OnDelayedCompleted;

  // The hand-over: the bouquet prepared (her set and vase, the offer and the wish), this
  // window reset for the order and the shared effects ready.
  void StartOrder(const TAccessoriesOrder& order);

  // Box 1 wanted, no picks, the window above its place and transparent.
  void Reset();
  void SetRequestedSlots(const TByteSet& slots) { Requested_ = slots; }

  void Draw();
  void DrawWindow();
  void DrawCustomer();
  void DrawSparkles();

  void MouseDownAt(int x, int y, TMouseButton button);
  void MouseMoveAt(int x, int y);
  void MouseUp(int, int, TMouseButton) {}

  TAccessoriesMiniGameView View() const;

  TRect BoxRect(int box) const;
  int Picks() const { return Picks_; }
  int RightPicks() const { return RightPicks_; }
  bool Finished() const { return Finished_; }
  bool Closed() const { return Window_.Closed(); }
  TAccssMiniGameResult Result() const { return Result_; }
  bool BoxUsed(int box) const { return Boxes_[static_cast<size_t>(box - 1)].Used; }
  bool BoxHighlighted(int box) const { return Boxes_[static_cast<size_t>(box - 1)].Highlighted; }
  int Expression() const;
  const TMiniGameWindowMotion& Window() const { return Window_.Motion(); }

 private:
  struct TBox {
    bool Highlighted = false;
    bool Used = false;
  };
  int UpdateHighlight(int x, int y);
  void Pick(int box);
  void Finish();
  void UpdateClosing();

  std::array<TBox, kBoxCount> Boxes_{};
  TByteSet Requested_;
  int Picks_ = 0, RightPicks_ = 0;
  bool Finished_ = false;
  TAccssMiniGameResult Result_ = arNeutral;
  TMiniGameWindow Window_;
  TSparklingEffect Sparkles_;
};

}  // namespace karvo
