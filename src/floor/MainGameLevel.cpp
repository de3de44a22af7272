// Getting the floor ready for a level, starting the day, and the pause.
#include <algorithm>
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
  TFloorUpgrades bought = StartFloorUpgrades(city, level);
  if (OnFloorUpgrades) OnFloorUpgrades(city, level, bought);
  const std::array<uint8_t, kAssistantFolderCount> staff = bought.StaffLevels();
  std::array<bool, kAssistantFolderCount> assistants{};
  // Staff the shop shows keep what the shop loaded of them (a loaded group is not loaded again).
  for (size_t i = 0; i < assistants.size(); ++i)
    assistants[i] = staff[i] > 0 ||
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

void TMainGameScene::ApplyUpgrades(const TFloorUpgrades& u) {
  auto apply = [](auto& spots, const auto& levels) {
    for (size_t i = 0; i < spots.size(); ++i) {
      spots[i].Visible = levels[i] > 0;
      spots[i].SetUpgradeLevel(std::max<int>(levels[i], 1));
    }
  };
  apply(Spots.Chairs, u.Chairs);
  apply(Spots.Vases, u.Vases);
  apply(Spots.Flowers, u.Flowers);
  apply(Spots.Accessories, u.Accessories);
  for (size_t i = 0; i < Spots.Entries.size(); ++i) {
    Spots.Entries[i].Visible = u.Entries[i] > 0;
    Spots.Entries[i].UpgradeLevel = std::max<int>(u.Entries[i], 1);
  }
  // The errand boy serves the chairs and the drink and magazine tables once he is on the floor.
  const bool errands = u.OfficeBoy > 0 && OfficeBoyWired;
  Spots.ForEachSpot([errands](TSpot& s) { s.Assisted = errands && s.SpotKind == skChair; });
  auto table = [](TTable& t, uint8_t level, bool assisted) {
    t.Visible = level > 0;
    t.SetUpgradeLevel(std::max<int>(level, 1));
    t.Assisted = assisted && t.Visible;
  };
  table(DrinkTable, u.DrinkDispenser, errands);
  table(MagazineTable, u.MagazineTable, errands);
  table(SouvenirTable, u.SouvenirTable, false);
  Manager.UpgradeLevel = u.Manager;
  LCDTV.UpgradeLevel = u.LCDTV;
}

void TMainGameScene::ApplyAvailability() {
  bool vase = false, accessories = false, chairs = false;
  for (const TSpot& s : Spots.Vases) vase |= s.Visible;
  for (const TSpot& s : Spots.Accessories) accessories |= s.Visible;
  for (const TSpot& s : Spots.Chairs) chairs |= s.Visible;
  for (TModel& m : Models) {
    m.VaseSpotsAvailable = vase;
    m.AccessoriesSpotsAvailable = accessories;
    // Drinks and magazines are taken sitting: without a chair nobody wishes for one.
    m.DrinksAvailable = chairs && DrinkTable.Visible;
    m.MagazinesAvailable = chairs && MagazineTable.Visible;
  }
}

void TMainGameScene::ResetComponents() {
  DraggedModel = HoveredModel = 0;
  SeatedThisDrop = false;
  LevelElapsedMs = 0;
  Served = Lost = 0;
  DrinksServed = MagazinesServed = SouvenirsGiven = 0;
  AssistedServices.fill(0);
  OfficeBoyDeliveries = 0;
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
  DrinkTable.Reset();
  MagazineTable.Reset();
  SouvenirTable.Reset();
  Souvenirs.RefillAll();
  OfficeBoy.Reset();
  for (TAssistant& a : Assistants) a.Reset();
  // Boosts and the flower field are reset here once they are on the floor.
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

  Upgrades = StartFloorUpgrades(city, level);
  if (OnFloorUpgrades) OnFloorUpgrades(city, level, Upgrades);
  ApplyUpgrades(Upgrades);
  if (OnApplyPurchases) OnApplyPurchases(*this);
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
  DrinkTable.ApplyLayout(layout.DrinkTable.X, layout.DrinkTable.Y, city);
  MagazineTable.ApplyLayout(layout.MagazineTable.X, layout.MagazineTable.Y, city);
  SouvenirTable.ApplyLayout(layout.SouvenirTable.X, layout.SouvenirTable.Y, city);
  // The keychains follow their table.
  Souvenirs.Visible = SouvenirTable.Visible;
  Souvenirs.MaxCount = SouvenirTable.MaxItemCount();
  Souvenirs.SetOrigin(SouvenirTable.ItemsOrigin);
  ApplyStaff();
  WalkingCustomers.CityIdx = city;
  MainBGTop.CityIdx = static_cast<uint8_t>(city);
  WalkingCustomers.DoorOrientation = layout.PassersByDoor;
  Praise.CityIdx = city;
  EntryTrigger.Interval = Levels.CurrentLevel().ArrivalInterval;
  std::snprintf(MainBGName_, sizeof MainBGName_, "MainBG%d", city);

  ResetComponents();
  PrepareBoostsAndField();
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
  DrinkTable.Paused = MagazineTable.Paused = SouvenirTable.Paused = paused;
  OfficeBoy.Paused = paused;
  for (TAssistant& a : Assistants) a.Paused = paused;
  PauseBoostsAndField(paused);
}

}  // namespace karvo
