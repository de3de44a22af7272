// Getting the floor ready for a level, starting the day, and the pause.
#include <cstdio>

#include "floor/CityLayout.h"
#include "floor/MainGameScene.h"
#include "minigames/FlowerSetChoice.h"
#include "render/AssetLoader.h"

namespace karvo {

void TMainGameScene::LoadLevelPictures(int city, int level) {
  const TLevelRec& rec = Levels.Level(city, level);
  // The level's bouquet sets are chosen here, once, so the pictures loaded and the orders the
  // customers make agree.
  Bouquet.SetLevelFlowerSets(ChooseLevelFlowerSets(city, level));
  if (Deps_.Assets == nullptr) return;
  // The staff's pictures only for the staff that is bought.
  const TFloorPurchases bought = OnPurchases ? OnPurchases(city, level) : StartPurchases(city, level);
  std::array<bool, kAssistantFolderCount> assistants{};
  // Staff the shop shows keep what the shop loaded of them (a loaded group is not loaded again).
  for (size_t i = 0; i < assistants.size(); ++i)
    assistants[i] = bought.Staff[i] > 0 ||
                    (bought.StaffOnShow[i] && Deps_.Assets->IsFolderLoaded(afOfficeBoy + static_cast<int>(i)));
  std::array<bool, kCustomerKindCount> kinds{};
  bool anyKind = false;
  for (int k = 0; k < kCustomerKindCount; ++k) {
    kinds[static_cast<size_t>(k)] = rec.ModelKindWeights[static_cast<size_t>(k)] != 0;
    anyKind |= kinds[static_cast<size_t>(k)];
  }
  // A level without any weight still sends customers, all of kind 1: she must be drawn.
  if (!anyKind) kinds[0] = true;
  Deps_.Assets->PrepareLevelGroups(assistants, kinds);
  const TBouquetPictureList pictures = Bouquet.LevelPictures();
  Deps_.Assets->LoadNamedPicturesIfEmpty(afFlowerBouquets, pictures.FullSize);
  Deps_.Assets->LoadNamedPicturesIfEmpty(afSmallCustomerBouquets, pictures.Small);
}

TFloorPurchases TMainGameScene::CurrentPurchases() const {
  return OnPurchases ? OnPurchases(CityIdx, LevelIdx) : StartPurchases(CityIdx, LevelIdx);
}

void TMainGameScene::ApplyStartPurchases() { ApplyPurchases(StartPurchases(CityIdx, LevelIdx)); }

void TMainGameScene::ApplyPurchases(const TFloorPurchases& p) {
  Purchases_ = p;
  auto apply = [](auto& spots, const auto& levels) {
    for (size_t i = 0; i < spots.size(); ++i) {
      spots[i].Visible = levels[i] > 0;
      // A station not on the floor keeps level 1's shape, so its place stays where it would be.
      spots[i].SetUpgradeLevel(levels[i] > 0 ? levels[i] : 1);
      spots[i].Assisted = false;
    }
  };
  apply(Spots.Chairs, p.Chairs);
  apply(Spots.Vases, p.Vases);
  apply(Spots.Flowers, p.Flowers);
  apply(Spots.Accessories, p.Accessories);
  for (size_t i = 0; i < Spots.Entries.size(); ++i) {
    Spots.Entries[i].Visible = p.Entries[i] > 0;
    Spots.Entries[i].UpgradeLevel = p.Entries[i] > 0 ? p.Entries[i] : 1;
  }
  Manager.UpgradeLevel = p.Manager;
  LCDTV.UpgradeLevel = p.LCDTV;
}

void TMainGameScene::ApplyAvailability() {
  bool vase = false, accessories = false;
  for (const TSpot& s : Spots.Vases) vase |= s.Visible;
  for (const TSpot& s : Spots.Accessories) accessories |= s.Visible;
  for (TModel& m : Models) {
    m.VaseSpotsAvailable = vase;
    m.AccessoriesSpotsAvailable = accessories;
    // Customers wish for drinks and magazines only where the tables are on the floor, and only
    // once the tables can serve them.
    m.DrinksAvailable = TablesServe && Purchases_.DrinkDispenser > 0;
    m.MagazinesAvailable = TablesServe && Purchases_.MagazineTable > 0;
  }
}

void TMainGameScene::ResetComponents() {
  DraggedModel = HoveredModel = 0;
  SeatedThisDrop = false;
  LevelElapsedMs = 0;
  Served = Lost = 0;
  MiniGame = mgNone;
  Order_ = {};
  PlaceKind_.fill(skNone);
  PlaceTag_.fill(0);
  RestockTimer_.fill(0);
  EntryTrigger.Reset();
  Spots.ResetForLevel();
  Combo.Reset();
  PaymentScore.Reset();
  PaymentStars.Reset();
  CleanupScores.Reset();
  Praise.Reset();
  Voices.Reset();
  ExitQueue.Clear();
  Casheer.Reset();
  ExitDoor.Reset();
  for (TModel& m : Models) {
    m.Reset();
    m.SpotComp = nullptr;
    m.Visible = true;
    m.Paused = false;
  }
  Manager.Reset();
  WalkingCustomers.Reset();
  Comment.Reset();
  MainBGTop.Reset();
  LCDTV.Reset();
  HeadHearts.Reset();
  BounceDust.Reset();
  // A few twinkles over the money and clock panels.
  PanelSparklesLeft.SetArea(70, 10, 190, 90, 54, 40);
  PanelSparklesLeft.Start(3);
  PanelSparklesRight.SetArea(800, 10, 140, 110, 54, 40);
  PanelSparklesRight.Start(3);
  for (TProcessingDust& d : VaseDust) d.Reset();
  for (TProcessingDust& d : FlowerDust) d.Reset();
  for (TProcessingDust& d : AccessoriesDust) d.Reset();
  Day.PrepareLevel(CityIdx, LevelIdx, Levels.CurrentLevel());
  // Tables, boosts, assistants, the office boy and the flower field are reset here once they
  // are on the floor.
}

void TMainGameScene::PrepareLevel(int city, int level) {
  if (city < 1 || city > kCityCount) city = 1;
  if (level < 1 || level > kLevelsPerCity) level = 1;
  if (OnSaveProgress) OnSaveProgress();
  CityIdx = city;
  LevelIdx = level;
  Levels.CityIdx = static_cast<uint8_t>(city);
  Levels.SelectLevel(static_cast<uint8_t>(level));
  Levels.LevelPrepared = true;
  if (Bouquet.LevelSets().Empty()) Bouquet.SetLevelFlowerSets(ChooseLevelFlowerSets(city, level));

  if (OnApplyPurchases) {
    OnApplyPurchases(*this);
  } else {
    ApplyPurchases(CurrentPurchases());
  }
  ApplyAvailability();

  const TCityLayout& layout = CityLayout(city);
  Spots.ApplyCityLayout(city);
  Manager.SetCityIdx(city);
  Manager.SetHome({static_cast<double>(layout.ManagerHome.X), static_cast<double>(layout.ManagerHome.Y)});
  ExitQueue.SetHead(
      {static_cast<double>(layout.ExitQueueHead.X), static_cast<double>(layout.ExitQueueHead.Y)});
  ExitQueue.FlipQueue = layout.FlipQueue;
  for (TModel& m : Models) m.FlipPayingModel = layout.FlipQueue;
  Casheer.ApplyLayout(layout.CashRegister.X, layout.CashRegister.Y);
  WalkingCustomers.CityIdx = city;
  MainBGTop.CityIdx = static_cast<uint8_t>(city);
  WalkingCustomers.DoorOrientation = layout.PassersByDoor;
  Praise.CityIdx = city;
  EntryTrigger.Interval = Levels.CurrentLevel().ArrivalInterval;
  std::snprintf(MainBGName_, sizeof MainBGName_, "MainBG%d", city);

  ResetComponents();
  SetPaused(false);
  if (OnLevelPrepared) OnLevelPrepared();
}

void TMainGameScene::StartDay() {
  // The day title, then "GO!": the clock and the arrivals start when the title has waved.
  Day.StartDay();
}

void TMainGameScene::RestartLevel() {
  PrepareLevel(CityIdx, LevelIdx);
  StartDay();
}

void TMainGameScene::SetPaused(bool paused) {
  FloorPaused = paused;
  for (TModel& m : Models) m.Visible = !paused;
  PaymentStars.Visible = !paused;
  PaymentStars.Paused = paused;
  EntryTrigger.Paused = paused || EntryTrigger.Phase() == TEntryTrigger::phStopped;
  Manager.Paused = paused;
  Spots.ForEachSpot([paused](TSpot& s) { s.Paused = paused; });
  Comment.Visible = !paused;
  ProgressBar.Paused = paused;
  // A clock that has not been started yet stays waiting for "GO!".
  const bool clockStarted = Day.Phase() != dpIdle && Day.Phase() != dpDayTitle;
  Clock.Paused = paused || !clockStarted;
  // Tables, boosts, the office boy, the assistants and the flower field are paused here once
  // they are on the floor.
}

}  // namespace karvo
