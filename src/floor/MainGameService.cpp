// Serving at the stations: the manager's work at a vase, flower or accessories station, the
// hand-over to a mini-game for custom orders, and what a finished mini-game leaves behind.
#include <string_view>

#include "audio/Sound.h"
#include "common/records/LevelRec.h"
#include "floor/MainGameScene.h"

namespace karvo {

namespace {

TMainGameMiniGame MiniGameOf(TSpotKind kind) {
  switch (kind) {
    case skVase:
      return mgVase;
    case skFlower:
      return mgFlower;
    case skAccessories:
      return mgAccessories;
    default:
      return mgNone;
  }
}

}  // namespace

void TMainGameScene::StartStationWork(TSpot& spot, TModel& m) {
  spot.StartProcessing();
  m.StartService(0);
  if (TProcessingDust* dust = DustOf(spot)) {
    const TRect& r = spot.Clickable;
    dust->Start((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  // The manager stays at the station until her work animation has played out; a station she
  // faces from the front has none, so she is free at once.
  Manager.HoldWalking = spot.ManagerActionDir == adBack;
  Manager.StartAction(spot.ManagerActionDir);
}

void TMainGameScene::ServeStation(TSpot& spot, TModel& m) {
  const bool customOrder = m.WantsCustomOrder() || spot.SpotKind == skFlower;
  const TMainGameMiniGame kind = MiniGameOf(spot.SpotKind);
  const bool opensMiniGame = customOrder && static_cast<bool>(OnStartMiniGame[kind]);
  if (!customOrder) {
    Combo.CountService(spot.SpotKind, spot.ComboPos);
    if (spot.SpotKind == skVase) {
      m.VaseId = Bouquet.RandomVaseOfSet(m.FlowerSetIdx);
    } else if (spot.SpotKind == skAccessories) {
      const int count = AccessoryCountFromPool(Levels.CurrentLevel());
      m.Arrangement = Bouquet.RandomAccessoriesOfSet(m.FlowerSetIdx, count);
    }
    m.ChangeHearts(2);
    StartStationWork(spot, m);
    return;
  }

  // A mini-game cannot open under a customer held by the pointer; the manager's task is done
  // and the customer keeps waiting for another click.
  if (opensMiniGame && DraggedModel != 0) return;
  if (spot.SpotKind == skFlower) {
    if (spot.FlowersEmpty()) return;
    spot.TakeFlowers();
  }

  TMiniGameOrder order;
  order.Kind = kind;
  order.ModelIdx = m.Tag;
  order.ModelKind = m.Kind();
  order.MaleVoice = !m.IsFemale();
  order.Station = &spot;
  order.UpgradeLevel = spot.UpgradeLevel();
  order.FlowerSetIdx = m.FlowerSetIdx;
  order.VaseId = m.VaseId;
  if (order.Kind == mgFlower) order.ClickCount = FlowerClicksFromPool(Levels.CurrentLevel());
  if (order.Kind == mgAccessories) order.ItemCount = AccessoryCountFromPool(Levels.CurrentLevel());
  OpenMiniGame(order);
}

void TMainGameScene::SetMiniGameRunning(bool running) {
  // Empty slots too: a customer who leaves while the mini-game runs must not hand the flag on to
  // the next one in her slot.
  for (TModel& m : Models) m.MainGameDoingMiniGame = running;
}

void TMainGameScene::OpenMiniGame(const TMiniGameOrder& order) {
  Manager.HoldWalking = true;
  Order_ = order;
  // Counted whether the mini-game shows or is stood in for: the order is the same.
  ++MiniGamesPlayed[order.Kind];
  if (const auto& start = OnStartMiniGame[order.Kind]) {
    MiniGame = order.Kind;
    SetMiniGameRunning(true);
    PlaySound("popupappear");
    start(order);
    return;
  }
  // The floor alone (tests, tools) has no windows: the order is served as if played well.
  TMiniGameResult result;
  if (order.Kind == mgVase) result.ChosenVase = Bouquet.RandomVaseOfSet(order.FlowerSetIdx);
  if (order.Kind == mgAccessories)
    result.Arrangement = Bouquet.RandomAccessoriesOfSet(order.FlowerSetIdx, order.ItemCount);
  MiniGameFinished(result);
}

void TMainGameScene::MiniGameFinished(const TMiniGameResult& result) {
  const TMiniGameOrder order = Order_;
  Order_ = {};
  MiniGame = mgNone;
  SetMiniGameRunning(false);
  if (order.Station == nullptr || order.ModelIdx < 1 || order.ModelIdx > kModelCount) {
    Manager.HoldWalking = false;
    return;
  }
  TSpot& spot = *order.Station;
  TModel& m = Model(order.ModelIdx);
  Combo.CountService(spot.SpotKind, spot.ComboPos);
  const int heart = order.Kind == mgVase ? (result.VaseRight ? 2 : 0) : result.HeartChange;
  if (order.Kind < MiniGameOutcomes.size() && heart >= 0 && heart <= 2) ++MiniGameOutcomes[order.Kind][heart];
  switch (order.Kind) {
    case mgVase:
      m.VaseId = result.ChosenVase;
      m.ChangeHearts(heart);
      break;
    case mgFlower:
      m.ChangeHearts(result.HeartChange);
      break;
    case mgAccessories:
      m.Arrangement = result.Arrangement;
      m.ChangeHearts(result.HeartChange);
      break;
    default:
      break;
  }
  // She may have lost her last heart to a wrong choice: then there is nothing to work on.
  if (m.IsActive() && !m.IsLeaving() && m.Hearts() > 0 && spot.Occupant() == m.Tag) {
    StartStationWork(spot, m);
  } else {
    Manager.HoldWalking = false;
  }
}

}  // namespace karvo
