#pragma once
// TBot: karvo-play's --bot, a sensible player that looks at the picture and acts only through
// the mouse events a person's hand would send to the form: it drags waiting customers to free
// places of the kind they ask for, clicks seated customers and the register to give the manager
// work, fetches drinks and magazines from their tables, gives keychains, clears cups, solves
// the three mini-game windows (the vase one by watching the customer's face as it points
// at each vase) and clicks OK on the result window and on the new customer's window once it
// rests. On the city
// map it clicks the selected level's dot (the next one to play) and then Start.
//
// It reads only what the screen shows (positions, hearts, request balloons, occupied places,
// running processing clocks, the manager's task badges, the mini-game windows' vases,
// boxes, wishes and the customer's face) and never a
// customer's hidden wishes, draws or timers. It thinks at a human pace: one decision every
// 8..15 ticks, taken from the current picture, and a gesture spread over a few ticks. Its own
// random generator follows the seed, so a seed replays exactly and the game's generator is
// never touched.
#include <array>
#include <cstdint>
#include <functional>

#include "common/FloorTypes.h"
#include "render/OmegaScreen.h"
#include "ui/MouseButton.h"

namespace karvo {

class TFormMain;
class TMainGameScene;
class TModel;
struct TFlowerMiniGameView;
struct TVaseMiniGameView;
struct TAccessoriesMiniGameView;

// One mouse event of a planned gesture, at game pixels.
struct TBotEvent {
  enum TKind : uint8_t { Move, Down, Up };
  int64_t Tick = 0;
  TKind Kind = Move;
  int X = 0, Y = 0;
};

// Where to click in the flower window: the shown slot whose icon is the one in the thought
// balloon. False when the window takes no click now or no slot matches.
bool ChooseFlowerSlot(const TFlowerMiniGameView& view, int& x, int& y);

// The vase window is read from the customer's face: with no vase lit yet, point at the first;
// when the lit vase makes her smile, click it; otherwise point at the next one. `click` says
// whether (x, y) is to be clicked or only pointed at. False while the window drops in, and
// when it takes no click.
bool ChooseVaseGesture(const TVaseMiniGameView& view, int& x, int& y, bool& click);

// Where to click in the accessories window: the box holding a wish of the balloon not yet
// placed; when the balloon shows none left, an empty box (a wish the balloon cannot picture),
// else any box not picked. False while the window drops in, and when it takes no click.
bool ChooseAccessoryBox(const TAccessoriesMiniGameView& view, int& x, int& y);

// What the city map shows the bot: the ten dots and the Start button as drawn, and which dot
// is checked.
struct TBotCityMapView {
  std::array<TRect, 10> Dots{};
  int SelectedDot = 0;  // 1..10; 0 when the dots are not on screen
  TRect Start{};
  bool StartEnabled = false;
};

// What the upgrade shop shows the bot: the items that can be bought as drawn (their place on
// the floor, the kind their picture shows and the price their card shows), the purse, the
// Finished button, and the buy window with its buttons when it is up.
struct TBotShopItem {
  TRect Rect{};
  int Kind = 0;
  int Price = 0;
};
struct TBotShopView {
  std::array<TBotShopItem, 30> Items{};
  int ItemCount = 0;
  int Tokens = 0;
  TRect Finished{};
  bool FinishedEnabled = false;
  bool BuyWindowResting = false;  // the buy window is up and takes clicks
  int WindowKind = 0;
  TRect Buy{}, Cancel{};
  bool BuyEnabled = false;
};

// The bot's shopping: the item to buy next, or -1 to leave the shop. Cheapest useful item
// first, stations before everything else: among the items whose price the purse covers, the
// chairs and stations (kinds 2..5) come first, then the tables, boosts, staff and training;
// within a group the cheaper first, the earlier on the floor on a tie. The television is only
// for show and is never bought.
// An item the bot has backed out of this visit is not chosen again. Items may overlap (a person
// stands in front of a station): the bot points at a part of the item no other item covers.
int ChooseShopItem(const TBotShopView& view, uint32_t skipped = 0);
// Where to point at item `index`: inside its rectangle and outside every other's; false when
// no such point is found.
bool ShopItemPoint(const TBotShopView& view, int index, int& x, int& y);

class TBot {
 public:
  // Reaction time: ticks from one decision to the next.
  int MinThinkTicks = 8, MaxThinkTicks = 15;
  // Tasks the bot lets the manager have queued before it waits for her to catch up.
  int MaxQueuedTasks = 3;

  explicit TBot(uint64_t seed);

  // The windows the bot looks at besides the floor, as the shell shows them. Unset, the bot
  // waits for a window it cannot see to go by itself.
  // The flower window's picture; false when none is up.
  std::function<bool(TFlowerMiniGameView& view)> OnFlowerView;
  // The vase and accessories windows' pictures; false when none is up.
  std::function<bool(TVaseMiniGameView& view)> OnVaseView;
  std::function<bool(TAccessoriesMiniGameView& view)> OnAccessoriesView;
  // The result window's OK button, once it takes clicks; false before that.
  std::function<bool(TRect& button)> OnResultOkButton;
  // The city map once its panels are in and it takes clicks; false before that.
  std::function<bool(TBotCityMapView& view)> OnCityMapView;
  // The new customer's OK button, once it takes clicks; false before that.
  std::function<bool(TRect& button)> OnNewModelOkButton;
  // The upgrade shop once it takes clicks; false before that.
  std::function<bool(TBotShopView& view)> OnShopView;

  // Before tick `tick`: sends the events due now and, when it is time, decides the next gesture.
  void BeforeTick(TFormMain& form, int64_t tick);

  // The result window (or the replay question) has been answered, or has shown long enough
  // without a button to press: the run may end.
  bool FinishedLevel() const { return Finished_; }

  int ActionsTaken() const { return Actions_; }

 private:
  void Send(TFormMain& form, const TBotEvent& e) const;
  void Decide(TFormMain& form, int64_t tick);
  bool DecideFloor(const TMainGameScene& floor, int64_t tick);
  bool DecideFlower(int64_t tick);
  bool DecideVase(int64_t tick);
  bool DecideAccessories(int64_t tick);
  bool DecideResult(TFormMain& form, int64_t tick);
  bool DecideCityMap(int64_t tick);
  bool DecideNewModelInfo(int64_t tick);
  bool DecideShop(int64_t tick);

  bool TryDrag(const TMainGameScene& floor, int64_t tick);
  bool TryService(const TMainGameScene& floor, int64_t tick, int maxQueued);
  bool TryRegister(const TMainGameScene& floor, int64_t tick);
  bool TryCleanup(const TMainGameScene& floor, int64_t tick);
  bool TrySouvenir(const TMainGameScene& floor, int64_t tick);
  bool TryRefill(const TMainGameScene& floor, int64_t tick);
  bool TryBoost(const TMainGameScene& floor, int64_t tick);
  bool TryField(const TMainGameScene& floor, int64_t tick);
  void Remember(const TMainGameScene& floor, int64_t tick);

  // Plans a click (move, press, release) or a drag from one point to another.
  void PlanClick(int64_t tick, int x, int y);
  void PlanMove(int64_t tick, int x, int y);
  void PlanDrag(int64_t tick, int fromX, int fromY, int toX, int toY);
  void Push(int64_t tick, TBotEvent::TKind kind, int x, int y);

  uint64_t NextRandom();
  int RandomBetween(int lo, int hi);

  static constexpr int kMaxEvents = 16;
  std::array<TBotEvent, kMaxEvents> Events_{};
  int EventCount_ = 0, EventNext_ = 0;
  int64_t NextDecision_ = 0;
  uint64_t State_;
  int Actions_ = 0;
  // The last station kind the bot sent the manager to, so services of one kind go in a row.
  TSpotKind LastServiceKind_ = skNone;
  // When the bot first saw each customer slot taken: who has waited longest goes first.
  std::array<int64_t, 20> FirstSeen_{};
  std::array<bool, 20> Seen_{};
  int64_t ResultShownTick_ = -1;
  int64_t OkClickedTick_ = -1;
  bool Finished_ = false;
  bool DotClicked_ = false;
  // The kind the bot opened the buy window for, so it buys only what it meant to.
  int ShopChoice_ = 0;
  // Purchases of this visit; the bot leaves after a few, as a player does.
  int ShopBuys_ = 0;
  // Kinds (bit per kind) the bot backed out of this visit.
  uint32_t ShopSkipped_ = 0;
};

}  // namespace karvo
