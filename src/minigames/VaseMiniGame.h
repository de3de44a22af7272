#pragma once
// TVaseMiniGame: the window of a vase order. Four vases of the customer's flower set stand in a
// row; one of them (two on a fully upgraded station) is the vase she has in mind, and nothing
// on the screen says which. The player reads it from her face, which lights up while the
// pointer rests on a right vase and falls on a wrong one, and from the sound on entering each
// vase ("correctchoice" or "click"). One left click on a vase decides: a right vase earns her a
// heart, a wrong one costs a heart, and she leaves with the vase clicked either way.
//
// Rules worth knowing:
// - the face changes only when the pointer enters a different vase; leaving all vases keeps
//   the last one lit;
// - boxes are edge-inclusive and the first match wins, so x = SlotsAreaLeft + SlotWidth is
//   still vase 1;
// - a set with fewer than four vase ids shows repeats, and a repeated right vase is right in
//   every slot that shows it; a set with no vase ids shows four empty slots of vase 0, which
//   is then right, so any click is right.
//
// The floor holds the manager and stops the customer's patience; the scene calls StartOrder and
// Draw every tick; OnDelayedCompleted hands the customer back once the window has gone.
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
class THandPointer;

// What the floor knows about the order when it hands the customer over.
struct TVaseOrder {
  TByteSet VaseIds;      // the vase ids of her flower set
  int UpgradeLevel = 0;  // the vase station's, 0..3
  int ModelKindIdx = 1;
  bool MaleVoice = false;
  int SpotIdx = 1;   // the station among the vase stations
  int ModelIdx = 1;  // her customer slot 1..20
};

// One vase as the player sees it: where it stands and which vase it is.
struct TVaseSlotView {
  TRect HitBox;  // edges inclusive, in screen pixels
  uint8_t VaseId = 0;
  std::string_view PictureName;  // "Vase07"; empty for vase 0
  bool Highlighted = false;      // drawn large and opaque
};

// What is on the screen of the vase window, for a player that can only look and click.
struct TVaseMiniGameView {
  bool AcceptsClicks = false;
  bool Resting = false;     // the window has dropped into place (it takes clicks before that too)
  int HighlightedSlot = 0;  // 1..4, the vase the face answers; 0 before any
  int Face = peCalm;        // the customer's expression (TPortraitExpression)
  bool Cheering = false;
  std::array<TVaseSlotView, 4> Slots{};
};

class TVaseMiniGame {
 public:
  static constexpr int kSlotCount = 4;
  static constexpr int kChoiceDraws = 1000;
  static constexpr int kSparkleCount = 7;
  static constexpr int kEmitterX = 505, kEmitterY = 367;

  TVaseMiniGame();

  TOmegaImageList* OmgImgList = nullptr;
  TMiniGameFrame* Frame = nullptr;  // the form's shared mini-game effects
  THandPointer* HandPointer = nullptr;

  int Left = 170, Top = 67;  // window position
  int MoveStepY = 55;
  int MaxDestDistanceY = 300;
  double AlphaRatioStep = 55.0 / 300.0;
  int CloseDelayTime = 1250;  // ms from the click to the lift
  int CustAlpha = 255;
  int SlotsAreaLeft = 234, SlotsAreaTop = 435;
  int SlotWidth = 139, SlotHeight = 195;
  double VaseNormalRatio = 0.75;
  double VaseHighlightedRatio = 1.0;
  double VaseSizeRatioStep = 0.0625;
  int VaseAlphaPassive = 100;
  int VaseAlphaActive = 255;
  int VaseAlphaStep = 39;
  int UpgradeLevel = 0;             // the station's, per order
  int DoubleCorrectAtUpgLevel = 3;  // at this level two vases are right

  int ModelKindIdx = 1;
  int SpotIdx = 1, ModelIdx = 1;
  bool MaleVoice = false;

  // The highlighted vase changed; `correct`: it is a right one.
  std::function<void(bool correct)> OnChoiceChange;
  // A vase was clicked (its id). The frame's celebration or broken hearts have started.
  std::function<void(uint8_t vaseId, bool correct)> OnChoiceConfirmed;
  // The window starts to lift (time to lighten the darkened floor).
  std::function<void()> OnStartHiding;
  // The window has gone: the customer takes the clicked vase. Fires once.
  std::function<void(uint8_t vaseId, bool correct)> OnDelayedCompleted;

  // The hand-over: this window reset for the order, the vases chosen, the shared effects ready.
  void StartOrder(const TVaseOrder& order);

  // No vases, nothing right, no highlight, the window above its place and transparent.
  void Reset();
  // Chooses the four vases shown and the right ones among them.
  void SetVaseChoice(const TByteSet& vaseIds);

  // The whole window for one tick, over the dimmed floor: window, star ring, customer and
  // vases, and the effects on top.
  void Draw();
  void DrawWindow();
  void DrawCustomer();

  void MouseDownAt(int x, int y, TMouseButton button);
  void MouseMoveAt(int x, int y);
  void MouseUp(int, int, TMouseButton) {}

  // Whether the highlighted vase is right, and its id (0 when none is highlighted).
  bool IsCorrect() const;
  uint8_t SelectedVase() const;

  TVaseMiniGameView View() const;

  struct TSlot {
    uint8_t VaseId = 0;
    int OffsetX = 0, OffsetY = 0;  // centres the picture in the slot
    double Scale = 0.75, TargetScale = 0.75;
    int Alpha = 100, TargetAlpha = 100;
  };
  // Slot 1..4.
  const TSlot& Slot(int i) const { return Slots_[static_cast<size_t>(i - 1)]; }
  TRect SlotBox(int i) const;
  const TByteSet& CorrectVases() const { return Correct_; }
  int HighlightedSlot() const { return Highlighted_; }
  bool Confirmed() const { return Confirmed_; }
  bool Closed() const { return Window_.Closed(); }
  int Expression() const;
  const TMiniGameWindowMotion& Window() const { return Window_.Motion(); }

 private:
  int SlotAt(int x, int y) const;
  void Highlight(int slot);
  void UpdateClosing();

  std::array<TSlot, kSlotCount> Slots_{};
  TByteSet Correct_;
  int Highlighted_ = 0;
  bool Confirmed_ = false;
  TMiniGameWindow Window_;
  TSparklingEffect Sparkles_;
};

}  // namespace karvo
