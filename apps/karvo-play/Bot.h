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
//
// Paces. Fast (the default) is the above: a decision every 8..15 ticks and the pointer jumping
// to its target. Human is a person at the screen: 0.45..0.9 s of reaction after the last
// gesture is done (with the pointer's travel about 1.1..2.4 s from one gesture to the next),
// the pointer travelling to every target over several ticks (BotPace.h), and now and then (one
// decision in twenty-five) a misread that a person then corrects: a customer dropped on a
// place of the wrong kind (she bounces back and is taken again), a wrong flower slot (it only
// costs time), a wrong accessories box, a glance at a wrong vase first, a typo in the name
// (rubbed out again). A window dropping over the screen mid-gesture stops the hand (a pressed
// button is let go); in the vase window she remembers which vases made the customer frown.
//
// The campaign (Campaign set) plays the whole game from the start screen: it types its name
// into the first start's entry (rubbing out "PLAYER" first) and presses OK, presses Play on the
// menu, skips the opening story (at the human pace it watches it to the end), presses Go on the world map
// (the newest open city is selected), plays the city map's next dot after Start, shops before every day by
// the campaign policy (ChooseCampaignShopItem), answers the new customer's window and the result, says Yes to
// the replay question of a lost day, and after a won city's banner follows the portrait's Next link to the
// world map and the next city. A city whose ten levels are all won but whose rival is still ahead is played
// again at its weakest dot (lowest medal, the first of them), at most kMaxCityReplays times; then the bot
// goes on to the next city through the world map (an open city does not need the rival beaten), and in the
// last city it gives up. A level lost kMaxLevelLosses times in a row is given up too, and with it the
// campaign. A city won earlier (a profile that goes on) is left for the world map; with the last one won
// there is nothing left to play.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "BotPace.h"
#include "common/FloorTypes.h"
#include "render/OmegaScreen.h"
#include "shell/GameScene.h"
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
  enum TKind : uint8_t { Move, Down, Up, Key, Char };
  int64_t Tick = 0;
  TKind Kind = Move;
  int X = 0, Y = 0;  // Key: X is the key code, Y the character it types (0: none); Char: X is it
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
// is checked; for the campaign also the dots' medals (0 none, 1 silver, 2 gold; -1 not won
// yet), the back-to-map button, the victory banner and whether the boutiques are still busy.
struct TBotCityMapView {
  std::array<TRect, 10> Dots{};
  int SelectedDot = 0;  // 1..10; 0 when the dots are not on screen
  TRect Start{};
  bool StartEnabled = false;
  int City = 0;
  std::array<int, 10> Medals{};
  TRect ToMap{};
  bool ToMapEnabled = false;
  bool CityWon = false;          // the city shows as won
  bool BannerActive = false;     // its victory banner writes itself across the map
  bool BarsCounting = false;     // the rivalry bars still count up to their money
  bool BusinessRunning = false;  // boutique sales or building still going on
};

// The first start's name entry as it shows: the text written in it and its OK button.
struct TBotNameEntryView {
  std::array<char, 16> Text{};
  int Length = 0;
  TRect Ok{};
  bool OkEnabled = false;
};

// What the upgrade shop shows the bot: the items that can be bought as drawn (their place on
// the floor, the kind their picture shows and the price their card shows), the purse, the
// Finished button, and the buy window with its buttons when it is up.
struct TBotShopItem {
  TRect Rect{};
  int Kind = 0;
  int Price = 0;
  int NextLevel = 0;  // the level the card offers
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
// The campaign's shopping, a careful player's: she saves up rather than spend on anything but
// the next thing she wants. The shown items fall into tiers, and she wants the cheapest item of
// the first tier that has any for sale:
//   1. room: a chair, vase, flower or accessories station not owned yet (one more customer
//      served or seated at a time);
//   2. throughput: the manager's first training (she walks faster), a station's second level (it
//      works faster), the errand boy, the three assistants (each serves without the manager),
//      the souvenir table (keychains give hearts), the first level of the four boosts, the
//      drink dispenser's and magazine table's second level, the gardener;
//   3. the rest but the television: third levels, chairs' comfort, the staff's and the
//      manager's further training, the boosts' second level, the tables' further levels.
// When the purse covers that item it is bought (and the choice made again); when it does not,
// she leaves the shop with her tokens to buy it another day. Items she backed out of this visit
// (`skipped`) are passed over. -1: leave the shop.
int ChooseCampaignShopItem(const TBotShopView& view, uint32_t skipped = 0);
// The tier of a kind at the level to buy (1..3 above; 0 never bought).
int CampaignShopTier(int kind, int levelToBuy);
// Where to point at item `index`: inside its rectangle and outside every other's; false when
// no such point is found.
bool ShopItemPoint(const TBotShopView& view, int index, int& x, int& y);

class TBot {
 public:
  // Reaction time: ticks from one decision to the next.
  int MinThinkTicks = 8, MaxThinkTicks = 15;
  // Tasks the bot lets the manager have queued before it waits for her to catch up.
  int MaxQueuedTasks = 3;

  // The pace of the hand and of thinking (TBotPace::Fast or Human); set before the first tick.
  TBotPace::TKind Pace = TBotPace::Fast;
  // One decision in this many is a misread at the human pace.
  int MisreadOneIn = 25;
  // Plays the whole game from the start screen (see above).
  bool Campaign = false;
  // The name the campaign types at the first start.
  std::string_view PlayerName = "ROBIN";
  static constexpr int kMaxCityReplays = 3;
  // Lost days in a row after which the campaign gives a level up (and with it the campaign).
  static constexpr int kMaxLevelLosses = 10;
  // Leaves the floor alone for the day (no gesture on the floor): the day is lost. For tests.
  bool IdleFloor = false;

  explicit TBot(uint64_t seed);
  // Sets the pace: its reaction times and hand. Human also slows the decisions down.
  void SetPace(TBotPace::TKind pace);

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
  // The campaign's views. A widget of this picture name that the last frame drew visible and
  // enabled, while the scene takes clicks; false otherwise.
  std::function<bool(std::string_view name, TRect& rect)> OnWidget;
  // The first start's name entry once it takes keys; false otherwise.
  std::function<bool(TBotNameEntryView& view)> OnNameEntryView;

  // A new day is on the floor: what the bot remembers of the last one's floor and result goes.
  void BeginDay();
  // The campaign has nothing left to play: a level lost too often, the last city not won, or a
  // profile whose last city is won already.
  bool GaveUp() const { return GaveUp_; }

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
  bool DecideNameEntry(int64_t tick);
  bool DecideWidget(int64_t tick, std::string_view name);
  bool DecideCampaignCityMap(int64_t tick);
  bool Misread();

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
  void PlanKey(int64_t tick, int keyCode, char typed);
  void PlanChar(int64_t tick, char c);
  void Push(int64_t tick, TBotEvent::TKind kind, int x, int y);
  // The human hand: the pointer's travel to (x, y) as moves from `tick` on; the tick it arrives.
  int64_t Travel(int64_t tick, int x, int y);
  // The last planned event's tick (the gesture's end).
  int64_t GestureEnd(int64_t tick) const;

  uint64_t NextRandom();
  int RandomBetween(int lo, int hi);

  static constexpr int kMaxEvents = 160;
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
  // Since when each customer slot has shown the wish for a drink or a magazine (-1: not).
  std::array<int64_t, 20> WantSince_ = MinusOnes();
  static constexpr int64_t kOfficeBoyWaitTicks = 1000;
  static constexpr std::array<int64_t, 20> MinusOnes() {
    std::array<int64_t, 20> a{};
    a.fill(-1);
    return a;
  }
  // Lost days in a row of the level played; the campaign gives up after kMaxLevelLosses.
  int LossStreak_ = 0;
  bool LossCounted_ = false;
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
  // Where the pointer was last sent (the human hand travels from there), and the scene the
  // gesture under way was planned in.
  TPoint Pointer_{512, 384};
  TGameSceneValue GestureScene_ = gsCompanyLogos;
  // The campaign: replays of an all-won city whose rival is ahead, per city; the city map's
  // ticks of waiting for its business to end; given up.
  std::array<int, 7> CityReplays_{};
  int MapWaitTicks_ = 0;
  int64_t MapSeenTick_ = -1;
  bool GaveUp_ = false;
  // The human pace's vase window: the vases (bit per slot) she frowned at.
  uint32_t VaseFrowns_ = 0;
  // The vases of the window it was learnt in, and whether the last decision saw that window.
  uint32_t VaseIds_ = 0;
  bool VaseWindowSeen_ = false;
};

}  // namespace karvo
