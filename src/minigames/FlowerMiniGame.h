#pragma once
// TFlowerMiniGame: the window of a flower order. The customer, large on the left, thinks of one
// icon at a time; the player clicks the matching icon among two to four slots on the right, and
// each right click flies the icon into the bouquet in the middle, which grows by a build group.
// A wrong click only pops the icon and costs time. After the last icon the customer cheers, the
// window lifts away and the order goes back to the floor with a good result.
//
// The floor holds the manager, stops the customer's patience, takes a bunch from the station and
// sounds "popupappear"; then it calls StartOrder and switches to the mini-game scene, which draws
// the dimmed floor and calls Draw every tick. OnDelayedCompleted hands the customer back once the
// window has fully gone.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "common/records/FlowerSetRec.h"
#include "effects/SparklingEffect.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGameSpritePopper.h"
#include "render/OmegaScreen.h"
#include "ui/MouseButton.h"
#include "ui/Point.h"

namespace karvo {

class TOmegaImageList;
class TFlowerBouquet;
class THandPointer;

// What the floor knows about the order when it hands the customer over.
struct TFlowerOrder {
  int FlowerSetIdx = 1;  // her flower set 1..100
  uint8_t VaseId = 0;    // her vase
  int ClickCount = 3;    // drawn from the level's click pool; 2..4 (other values are clamped)
  int ModelKindIdx = 1;  // her customer kind 1..17
  bool MaleVoice = false;
  int SpotIdx = 1;   // the station among the flower stations
  int ModelIdx = 1;  // her customer slot 1..20
};

// One slot as the player sees it: the box that takes clicks and the icon shown in it.
struct TFlowerSlotView {
  TRect HitBox;               // edges inclusive, in screen pixels
  std::string_view IconName;  // "ClickIcons_Flower", "ClickIcons_Ornament", "ClickIcons_Leaf"
  int IconFrame = 0;          // frame of that picture
  bool IconShown = false;     // false once the icon has been clicked away into the bouquet
};

// What is on the screen of the flower window, for a player that can only look and click.
struct TFlowerMiniGameView {
  bool AcceptsClicks = false;
  bool RequestShown = false;  // the thought balloon with the wished icon
  std::string_view RequestIconName;
  int RequestIconFrame = 0;
  TRect RequestIconRect;  // where the wished icon is drawn
  int SlotCount = 0;
  std::array<TFlowerSlotView, 4> Slots{};  // 0..SlotCount-1
};

class TFlowerMiniGame {
 public:
  static constexpr int kSlotCount = 4;
  // Slot places P1..P4 on the screen; an order of n clicks shuffles P1..Pn over its slots.
  static constexpr int kSlotX[kSlotCount] = {696, 696, 696, 696};
  static constexpr int kSlotY[kSlotCount] = {279, 401, 522, 157};
  static constexpr int kIconInSlotX = 15, kIconInSlotY = 14;
  static constexpr int kDefaultSlotSize = 96;  // the hit box when "FlowerSlot" is not loaded
  static constexpr int kShuffleDraws = 500;
  static constexpr int kSparkleCount = 10;
  static constexpr int kEmitterX = 442, kEmitterY = 371;
  static constexpr int kBalloonAlpha = 190;

  TFlowerMiniGame();

  TOmegaImageList* OmgImgList = nullptr;
  TFlowerBouquet* Bouquet = nullptr;  // the form's bouquet, shared with the floor
  TMiniGameFrame* Frame = nullptr;    // the form's shared mini-game effects
  THandPointer* HandPointer = nullptr;

  int Left = 147, Top = 47;  // window position
  int MoveStepY = 55;
  int MaxDestDistanceY = 300;
  double AlphaRatioStep = 55.0 / 300.0;
  int CloseDelayTime = 1650;  // ms from the last click to the lift
  int CustAlpha = 255;
  int IconMoveSpeed = 50;  // pixels per frame of a clicked icon, along its longer axis
  double HighlightedIconSize = 1.18;
  int IconAlphaStep = 55;
  double IconSizeStep = 0.045;
  // Bouquet origin relative to the window (it moves with the window's drop).
  int BouquetOriginX = -246, BouquetOriginY = 85;

  int ModelKindIdx = 1;
  int SpotIdx = 1, ModelIdx = 1;
  int ClickCount = 3;
  bool MaleVoice = false;

  // A right click; `step` is the click number just done (1..ClickCount). The bouquet has
  // revealed its build groups already.
  std::function<void(int step)> OnCorrectSlotClick;
  // The last icon was clicked; the celebration has started.
  std::function<void()> OnCompleted;
  // The window starts to lift (time to lighten the darkened floor).
  std::function<void()> OnStartHiding;
  // The window has gone: the customer goes back to the floor with this result. Fires once.
  std::function<void(TMiniGameServiceResult result)> OnDelayedCompleted;

  // The hand-over: prepares the bouquet (cleared, her set and vase, the click count, every part
  // hidden), this window and the shared effects.
  void StartOrder(const TFlowerOrder& order);

  // Step 1, not completed, the window above its place and transparent, about to drop.
  void Reset();
  // Gives slot k the icon of step k and shuffles the places of slots 1..ClickCount.
  void SetSteps(const std::array<TFlowerStepRec, kFlowerStepCount>& steps);

  // The whole window for one tick, over the dimmed floor: window, star ring, customer, bouquet,
  // slots, sparkles and the effects on top. Calls the four passes below in order.
  void Draw();
  void DrawWindow();
  void DrawCustomer();
  void DrawSlots();
  void DrawSparkles();

  void MouseDownAt(int x, int y, TMouseButton button);
  void MouseMoveAt(int x, int y);
  void MouseUp(int, int, TMouseButton) {}

  TFlowerMiniGameView View() const;

  struct TSlot {
    int X = kNoPos, Y = kNoPos;  // the slot box
    bool Highlighted = false;
    uint8_t IconKind = ikNone;
    uint8_t IconFramePlus1 = 0;
    double IconX = kNoPos, IconY = kNoPos, StartX = kNoPos, StartY = kNoPos;
    double VelX = 0, VelY = 0;
    int Alpha = 255, TargetAlpha = 255;
    double Scale = 1.0, TargetScale = 1.0;
    TSpritePopper Pop;
    bool Used = false;
  };
  // Slot 1..4.
  const TSlot& Slot(int k) const { return Slots_[static_cast<size_t>(k - 1)]; }
  int CurrentStep() const { return Step_; }
  bool Completed() const { return Completed_; }
  bool Closed() const { return Window_.Closed(); }
  const TMiniGameWindowMotion& Window() const { return Window_.Motion(); }
  bool CloseTimerRunning() const { return Window_.CloseTimerRunning(); }
  const TSparklingEffect& Sparkles() const { return Sparkles_; }
  // Icons of the order, step 1..4.
  const TFlowerStepRec& StepIcon(int step) const { return Steps_[static_cast<size_t>(step - 1)]; }

 private:
  int ActiveSlots() const;
  TRect HitBox(const TSlot& s) const;
  void UpdateHighlight(int x, int y);
  void ClickSlot(TSlot& s);
  void Complete();
  void UpdateClosing();

  std::array<TFlowerStepRec, kFlowerStepCount> Steps_{};
  std::array<TSlot, kSlotCount> Slots_{};
  TMiniGameWindow Window_;
  TSparklingEffect Sparkles_;
  int Step_ = 1;
  bool Completed_ = false;
};

}  // namespace karvo
