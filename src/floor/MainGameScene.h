#pragma once
// TMainGameScene: the boutique floor during a level. It owns every floor component and is the
// only place where they meet: it paints (and so advances) them each frame in depth order, routes
// the mouse to them and answers their events. The form owns one and hands it the scene's tick
// and input entries.
//
// The floor has no simulation loop of its own: every component moves on when it is drawn, so
// the order of the paint pass is also the order of the update. Components that later parts of
// the game bring (office boy, assistants, boosts, flower field, tutorial) have marked hooks
// below that do nothing until they are wired.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "audio/CustomerVoices.h"
#include "common/FloorTypes.h"
#include "effects/BounceDust.h"
#include "effects/LCDTV.h"
#include "effects/MainBGTop.h"
#include "effects/ModelHeadHeart.h"
#include "effects/ProcessingDust.h"
#include "effects/SparklingEffect.h"
#include "effects/WalkDustEffect.h"
#include "floor/Assistant.h"
#include "floor/Boosts.h"
#include "floor/Casheer.h"
#include "floor/EntryTrigger.h"
#include "floor/ExitDoor.h"
#include "floor/ExitQueue.h"
#include "floor/FloorSpots.h"
#include "floor/FloorUpgrades.h"
#include "floor/FlowerField.h"
#include "floor/Manager.h"
#include "floor/Model.h"
#include "floor/OfficeBoy.h"
#include "floor/Table.h"
#include "floor/WalkingCustomers.h"
#include "hud/CleanupScores.h"
#include "hud/CustomerPraise.h"
#include "hud/FloatingScore.h"
#include "hud/GameComment.h"
#include "hud/LevelProgressBar.h"
#include "hud/LevelTimer.h"
#include "hud/PaymentStars.h"
#include "hud/SpotCombo.h"
#include "minigames/FlowerBouquet.h"
#include "minigames/FlowerBouquetSC.h"
#include "render/GraphicalNumber.h"
#include "rules/LevelDay.h"
#include "rules/LevelManager.h"
#include "rules/Payment.h"
#include "ui/GameButton.h"
#include "ui/HandPointer.h"
#include "ui/MouseButton.h"

namespace karvo {

class TOmegaImageList;
class TAssetLoader;
class TGlobalGameText;

enum TMainGameMiniGame : uint8_t { mgNone, mgFlower, mgVase, mgAccessories };

// "none", "flower", "vase", "accessories".
const char* MainGameMiniGameName(TMainGameMiniGame kind);

// What a mini-game needs to know about the order it serves.
struct TMiniGameOrder {
  TMainGameMiniGame Kind = mgNone;
  int ModelIdx = 0;          // the customer's slot 1..20
  int ModelKind = 1;         // her customer kind
  bool MaleVoice = false;    // the customer speaks with the male voice
  TSpot* Station = nullptr;  // where she sits
  int UpgradeLevel = 1;      // the station's
  int FlowerSetIdx = 0;
  uint8_t VaseId = 0;
  int ClickCount = 0;  // flower mini-game: drawn from the level's pool
  int ItemCount = 0;   // accessories mini-game: drawn from the level's pool
};

// How a mini-game ended, handed back to the floor once it has closed.
struct TMiniGameResult {
  uint8_t ChosenVase = 0;  // vase mini-game
  bool VaseRight = true;
  TByteSet Arrangement;  // accessories mini-game
  int HeartChange = 2;   // 0 loses a heart, 2 gains one, 1 changes nothing
};

struct TMainGameDeps {
  TOmegaImageList* Images = nullptr;
  THandPointer* HandPointer = nullptr;
  TAssetLoader* Assets = nullptr;  // level preparation loads its picture groups through it
  TGlobalGameText* Text = nullptr;
  std::filesystem::path DataFolder;  // "Levels.dat", "FlowerSets.dat", "FlowerSetsSC.dat"
};

class TMainGameScene {
 public:
  static constexpr int kModelCount = kModelSlotCount;
  static constexpr int kFirstLine = -130, kLastLine = 900;
  // Where the background picture of city 1..6 stands.
  static constexpr int kMainBGTop[kCityCount] = {247, 256, 262, 269, 272, 261};
  static constexpr int kCasheerFootStep = 147;
  // The manager stands with her feet on her depth line, so she goes behind the cash table and
  // the vase counter rather than in front of them.
  static constexpr int kManagerFootStep = 149;

  TMainGameScene();
  TMainGameScene(const TMainGameScene&) = delete;
  TMainGameScene& operator=(const TMainGameScene&) = delete;

  // The depth pass visits every line instead of only the occupied ones: the reference the
  // quicker pass is checked against.
  bool SweepEveryLine = false;

  // ---- owned components
  TFloorSpots Spots;
  TEntryTrigger EntryTrigger;
  std::array<TModel, kModelCount> Models;
  TManager Manager;
  // The drink dispenser, the magazine table, the souvenir table and its keychains.
  TTable DrinkTable, MagazineTable, SouvenirTable;
  TSouvenirs Souvenirs;
  // The staff the shop hires: the errand boy and the vase, flower and accessories assistants
  // (by TAssistantKind).
  TOfficeBoy OfficeBoy;
  std::array<TAssistant, 3> Assistants;
  TExitQueue ExitQueue;
  TExitDoor ExitDoor;
  TCasheer Casheer;
  TCasheerFlow CasheerFlow;
  TWalkingCustomers WalkingCustomers;
  TGraphicalNumber GraphNumber;
  TSpotCombo Combo;
  TFloatingScore PaymentScore;
  TPaymentStars PaymentStars;
  TCustomerPraise Praise;
  // A five-heart customer may say a word of praise as she pays, a few per flow of the queue.
  TCustomerVoices Voices;
  TCleanupScores CleanupScores;
  TFlowerBouquet Bouquet;
  TFlowerBouquetSC BouquetSC;
  TLevelManager Levels;
  TLevelTimer Clock;
  TLevelProgressBar ProgressBar;
  TGameComment Comment;
  TLevelDay Day;
  // The menu button on the right-hand panel; it opens the in-game menu.
  TGameButton MenuButton;
  // Decorations.
  TMainBGTop MainBGTop;
  TLCDTV LCDTV;
  TModelHeadHeart HeadHearts;
  TWalkDustEffect WalkDust;
  TBounceDust BounceDust;
  TSparklingEffect PanelSparklesLeft, PanelSparklesRight;
  std::array<TProcessingDust, kVaseCount> VaseDust;
  std::array<TProcessingDust, kFlowerCount> FlowerDust;
  std::array<TProcessingDust, kAccessoriesCount> AccessoriesDust;
  // Boosts by TBoostItemKind, with their flows; the rain's petals and hearts; the butterflies of
  // the cage (in it, then over the exit queue while it runs).
  std::array<TBoostItem, kBoostKindCount> Boosts;
  std::array<TBoostFlow, kBoostKindCount> BoostFlows;
  TBouquetRainEffect BouquetRain;
  TCageButterflies FloorButterflies;
  // The flower field with its gardener, and the harvest flying to the flower stations.
  TFlowerField FlowerField;
  TFlowingHarvest Harvest;

  // ---- floor state
  int DraggedModel = 0;  // slot of the customer being dragged, 0 when none
  int HoveredModel = 0;  // slot of the customer under the pointer, 0 when none
  bool SeatedThisDrop = false;
  bool FloorPaused = false;
  bool TutorialScripted = false;
  int LevelElapsedMs = 0;
  int CityIdx = 1, LevelIdx = 1;
  int Served = 0, Lost = 0;
  TMainGameMiniGame MiniGame = mgNone;
  // Custom orders handed to a mini-game (or served in its place), by TMainGameMiniGame.
  std::array<int, 4> MiniGamesPlayed{};
  // How they ended, by TMainGameMiniGame and the heart the customer took: 0 lost, 1 none, 2 won.
  std::array<std::array<int, 3>, 4> MiniGameOutcomes{};
  // Drinks and magazines handed to customers today, and keychains given.
  int DrinksServed = 0, MagazinesServed = 0, SouvenirsGiven = 0;
  // Of those, the ones the staff did today: services begun by each assistant (by
  // TAssistantKind), drinks and magazines brought by the errand boy.
  std::array<int, 3> AssistedServices{};
  int OfficeBoyDeliveries = 0;

  // While no flower field is on the floor an empty flower station is restocked after this
  // long, so a day never stalls on empty stations; a bought field takes over.
  int FlowerRestockMs = 7000;
  bool FlowerFieldWired = false;
  // The errand boy takes the chairs and tables off the manager when the upgrades say he was
  // bought; off, they stay hers (a floor without him, whatever was bought).
  bool OfficeBoyWired = true;
  // What the floor of the current day has (applied by PrepareLevel).
  TFloorUpgrades Upgrades;

  // ---- hooks
  // The tutorial's spot gate; unset, every spot is allowed.
  std::function<bool(TSpotKind kind, int tag)> OnSpotAllowed;
  // By TMainGameMiniGame: the mini-game of that kind is to open for this order; the handler
  // switches the scene and calls MiniGameFinished once it has closed. Unset for a kind, its
  // custom orders are served at once, as if the mini-game had gone well.
  std::array<std::function<void(const TMiniGameOrder&)>, 4> OnStartMiniGame;
  // The shop fills the day's upgrades for (city, level); it is handed the start levels and the
  // level's free items (StartFloorUpgrades), which stand when it is unset.
  std::function<void(int city, int level, TFloorUpgrades& upgrades)> OnFloorUpgrades;
  // A last word on the floor's objects once the upgrades are applied (tests shape a floor).
  std::function<void(TMainGameScene&)> OnApplyPurchases;
  // The errand boy's part at the tables (inert until he is wired): a table he serves from has
  // just run empty, an item is back on it, the dispenser has been refilled, a customer wants an
  // item he could fetch.
  std::function<void(TTable&)> OnAssistTableEmpty;
  std::function<void(TTable&)> OnAssistItemAvailable;
  std::function<void(TTable&)> OnAssistRefillDone;
  std::function<void(TModel&, TAccompanyItem)> OnAssistItemWanted;
  // The street and the television ask for a fresh seed before they choose (the form reseeds
  // from its clock).
  std::function<void()> OnReseedRandom;
  // The progress file is saved before a level begins.
  std::function<void()> OnSaveProgress;
  // The day is over: won (the result window takes over) or lost (the replay question).
  std::function<void(int money, int medal)> OnShowResult;
  std::function<void()> OnReplayQuestion;
  // Tallies for the result window: a customer fully on the stage, a customer lost for good.
  std::function<void()> OnCustomerServed;
  std::function<void()> OnCustomerLost;
  // The menu button was clicked (the shell opens the in-game menu).
  std::function<void()> OnMenuButtonClick;
  // The floor has been made ready for a level (also on a restart of the same level).
  std::function<void()> OnLevelPrepared;

  // Wires every component; call once.
  void Create(const TMainGameDeps& deps);
  // After the main picture set has loaded.
  void BindPictures();

  // The level's picture groups: customer kinds with a weight, the bouquets of its sets.
  void LoadLevelPictures(int city, int level);
  // Makes the floor ready for (city, level): record, purchases, layout, every component reset.
  void PrepareLevel(int city, int level);
  // The day begins: the floor runs and customers come on the level's schedule.
  void StartDay();
  // The same level once more from its start (the in-game menu's restart).
  void RestartLevel();

  // One frame of gsMainGame: paints and advances the floor.
  void Frame();
  // The floor as the upgrade shop shows it, empty of customers: the city's background with its
  // sky and windows, then on each depth line the cash table, the cashier and the city's covers.
  void DrawShopBackground();
  void DrawShopLine(int y);
  // What the shop put on the floor at the last preparation.

  void MouseDown(int x, int y, TMouseButton button);
  void MouseMove(int x, int y);
  void MouseUp(int x, int y, TMouseButton button);
  // The floor loses the pointer while a customer or a keychain may be held (the in-game menu
  // opens over it): it is dropped at (x, y) as a release of the left button there would drop it.
  void EndDrag(int x, int y);

  bool IsPaused() const { return FloorPaused; }
  bool BoostRunning(TBoostItemKind kind) const { return Boosts[kind].Running(); }
  // The field is on the floor today.
  bool FieldOnFloor() const { return Upgrades.FlowerField > 0; }
  // The in-game menu may be opened (by the button or Escape) while the day is still being
  // played; once it is decided, its ending takes the player on.
  bool MenuAvailable() const { return Day.Outcome() == loNone; }
  void SetPaused(bool paused);

  // A mini-game has closed: the result is applied to its customer.
  void MiniGameFinished(const TMiniGameResult& result);
  const TMiniGameOrder& RunningOrder() const { return Order_; }

  TModel& Model(int slot) { return Models[static_cast<size_t>(slot - 1)]; }
  const TModel& Model(int slot) const { return Models[static_cast<size_t>(slot - 1)]; }
  int ActiveCount() const;
  // Where customer `slot` is: the entry place, chair or station, or skQueue; with its tag.
  TSpotKind PlaceKindOf(int slot) const { return PlaceKind_[static_cast<size_t>(slot - 1)]; }
  int PlaceTagOf(int slot) const { return PlaceTag_[static_cast<size_t>(slot - 1)]; }
  // Money of the level: what the bar has been given, and what it shows so far.
  int Money() const { return ProgressBar.Money(); }
  double ShownMoney() const { return ProgressBar.ShownMoney(); }
  void AddMoney(int amount, bool resync);

 private:
  // Wiring (MainGameEvents.cpp).
  void WireModel(TModel& m);
  void WireSpot(TSpot& s);
  void WireManager();
  void WireCashFlow();
  void WireTables();
  TTable* TableOf(TSpotKind kind);
  void OnTableReached(TTable& table);
  void OnSouvenirReleased(bool& used);
  void WireDay();
  TFloorHeadcount Headcount() const;
  void WireDecorations();
  // The processing dust of a station, nullptr for chairs.
  TProcessingDust* DustOf(const TSpot& spot);
  void OnArrivalTrigger(bool& freeEntrySpotAvail);
  void OnSpotOccupy(TSpot& spot);
  void OnSpotChange(TModel& m);
  void OnManagerRequest(TModel& m);
  void OnManagerGoTo(TSpot& spot);
  void OnWalkingDestReached(TSpotKind kind, int spotIdx, int modelIdx);
  void OnProcessingComplete(TSpot& spot);
  void OnFired(TModel& m);
  void SpotsUse(TSpotKind kind, int& usedCount, bool& allUsed);
  void FreePlaceOf(int slot);
  bool SpotAllowed(TSpotKind kind, int tag) const;

  // The staff (MainGameStaff.cpp).
  void WireStaff();
  // After the layout: places the assistants at their stations, marks those assisted, and
  // gives the errand boy his home and table points.
  void ApplyStaff();
  TAssistant* AssistantOf(const TSpot& spot);
  // A customer was seated on an assisted spot: the errand boy or the station's assistant.
  void StaffTakesOver(TSpot& spot, TModel& m);
  void OnAssistantAction(TAssistant& a);
  // A customer at an assisted spot wants a drink or a magazine: the errand boy fetches it.
  void SendOfficeBoy(TModel& m, TAccompanyItem item);
  void OnOfficeBoyAtTable(TSpotKind kind);
  void OnOfficeBoyAtCustomer(int modelIdx);
  // The errand boy's hands are emptied of an item nobody took: a magazine goes back to its
  // table, a glass is dropped.
  void OfficeBoyDropsItem();

  // Station service (MainGameService.cpp).
  void ServeStation(TSpot& spot, TModel& m);
  void StartStationWork(TSpot& spot, TModel& m);
  void OpenMiniGame(const TMiniGameOrder& order);
  void SetMiniGameRunning(bool running);

  // The frame (MainGamePaint.cpp).
  void DrawBackground();
  // Everything of line y, asking every component (the full sweep's line).
  void DrawDepthLine(int y);
  // The same for an occupied line: only the components standing on it.
  void DrawOccupiedLine(int y);
  void DrawFixed(uint8_t kind, size_t index, int y);
  void DrawModelsAtLine(int y);
  // The errand boy and the assistants standing on line y.
  void DrawStaffAtLine(int y);
  void DrawLiveModelsAtLine(int y);
  bool DrawModelAtLine(size_t i, int y);
  void DrawVaseCoverAtLine(TSpot& spot, int y);
  // The first line after y on which some component of the floor has something to draw, as
  // things stand now; the pass visits only those lines.
  int NextDepthLine(int y);
  // What stays put during a frame (covers, stations, the register) by line, sorted.
  void CollectFixedLines();
  void DrawCityCovers(int y);
  void DrawCasheerTable(int y);
  void DrawPostPass();
  void RestockFlowers();

  // Input (MainGameInput.cpp).
  void RefreshDragPreview(int x, int y);
  // The left button's release for the dragged customer: seated where she is taken, else sent back.
  void DropDragged(int x, int y);
  // A drop that found no place: back to where she was picked up, in a little cloud of dust.
  void SendBack(TModel& m);

  // Boosts and the flower field (MainGameBoosts.cpp).
  void WireBoosts();
  void WireFlowerField();
  void BindBoostPictures();
  void PrepareBoostsAndField();
  void PauseBoostsAndField(bool paused);
  void BoostsCustomerArrived(TModel& m);
  bool InPlay(const TModel& m) const;
  void DrawBoostAtLine(size_t kind, int y);
  void DrawFieldAndWorks();
  void DrawBoostsPostPass();

  // Level (MainGameLevel.cpp).
  void ApplyUpgrades(const TFloorUpgrades& u);
  void ApplyAvailability();
  void ResetComponents();

  TMainGameDeps Deps_;
  std::array<TSpotKind, kModelCount> PlaceKind_{};
  std::array<int, kModelCount> PlaceTag_{};
  std::array<int, kFlowerCount> RestockTimer_{};
  // A customer is painted once per frame even when her update carries her onto a later line.
  std::array<bool, kModelCount> DrawnThisFrame_{};
  // The customers the quick depth pass still has to draw, in slot order: those active when it
  // starts (customers arrive only with the background, before it), each dropped once drawn.
  std::array<uint8_t, kModelCount> Live_{};
  int LiveCount_ = 0;
  struct TFixedEvent {
    int Line = 0;
    int Order = 0;  // place in the full sweep's line
    uint8_t Kind = 0, Index = 0;
  };
  std::array<TFixedEvent, 64> FixedEvents_{};
  int FixedEventCount_ = 0, NextFixedEvent_ = 0;
  // The events as collected for the last sort: the lines seldom change, so the sort is kept
  // until they do.
  std::array<TFixedEvent, 64> CollectedEvents_{};
  int CollectedCount_ = -1;
  TMiniGameOrder Order_;
  char MainBGName_[16] = "MainBG1";
  // What the shop put on the floor at the last preparation.
  bool BouncedThisDrop_ = false;  // a refusing spot has sent her back already
  bool Created_ = false;
};

}  // namespace karvo
