// The frame of the boutique floor. Components advance themselves as they are drawn, so this
// order is the order of the floor's update too: staging customers, the background, the depth
// pass from the top of the screen to the dragged customer's line, then what floats above.
#include <algorithm>
#include <climits>

#include "audio/Sound.h"
#include "common/GameTime.h"
#include "floor/MainGameScene.h"
#include "render/AssetLoader.h"
#include "render/OmegaImageList.h"

namespace karvo {

namespace {

struct TCoverPiece {
  const char* Name;
  int X, Y, Foot;
};

// The pieces of each city's floor that stand in front of whoever walks behind them.
constexpr TCoverPiece kCity1Covers[] = {{"BG1Cover1", 20, 292, 72}, {"BG1Cover2", 209, 481, 132}};
constexpr TCoverPiece kCity2Covers[] = {{"BG2Cover1", 45, 163, 176},
                                        {"BG2Cover2", 166, 273, 126},
                                        {"BG2Cover3", 615, 315, 122},
                                        {"BG2Cover4", 961, 230, 200},
                                        {"BG2Cover5", 312, 726, 100}};
constexpr TCoverPiece kCity3Covers[] = {{"BG3Cover1", 272, 233, 110},
                                        {"BG3Cover2", 939, 284, 120},
                                        {"BG3Cover3", 189, 364, 212},
                                        {"BG3Cover4", 261, 505, 95},
                                        {"BG3Cover5", 343, 728, 100}};
constexpr TCoverPiece kCity4Covers[] = {{"BG4Cover1", 398, 269, 75},
                                        {"BG4Cover2", 631, 276, 86},
                                        {"BG4Cover3", 539, 424, 161},
                                        {"BG4Cover4", 805, 742, 100}};
constexpr TCoverPiece kCity5Covers[] = {
    {"BG5Cover1", 401, 503, 118}, {"BG5Cover2", 583, 545, 74}, {"BG5Cover3", 293, 652, 150}};
constexpr TCoverPiece kCity6Covers[] = {{"BG6Cover1", 482, 302, 189},
                                        {"BG6Cover2", 646, 388, 95},
                                        {"BG6Cover3", 263, 557, 120},
                                        {"BG6Cover4", 368, 668, 84}};

struct TCoverList {
  const TCoverPiece* Pieces;
  int Count;
};
constexpr TCoverList kCityCovers[kCityCount] = {{kCity1Covers, 2}, {kCity2Covers, 5}, {kCity3Covers, 5},
                                                {kCity4Covers, 4}, {kCity5Covers, 3}, {kCity6Covers, 4}};

// The cash table by the register: its place per city and its foot; cities 4 to 6 have the
// register on the left and show it mirrored.
constexpr TPoint kCasheerTablePos[kCityCount] = {{729, 258}, {691, 258}, {729, 258},
                                                 {0, 261},   {0, 272},   {0, 270}};
constexpr int kCasheerTableFoot = 105;

// Where the mouth of a seated customer's vase goes, from the vase station's corner, by upgrade
// level: the vase stands on the middle of the counter in front of her.
constexpr TPoint kVaseInFront[kMaxUpgradeLevel + 1] = {{121, 50}, {121, 50}, {121, 48}, {121, 46}};

}  // namespace

void TMainGameScene::Frame() {
  DrawnThisFrame_.fill(false);

  // 1. Customers on their way out over the stage, behind everything.
  for (TModel& m : Models) m.DrawAtLine(0, 1);

  // 2. Background, panels and the arrival clock.
  DrawBackground();

  // 3. Per-frame flags of the staff.
  Manager.NewFrame();
  OfficeBoy.NewFrame();
  for (TAssistant& a : Assistants) a.NewFrame();

  // 4. The depth pass. A line on which nothing stands draws nothing and advances nothing, so the
  // pass jumps from one occupied line to the next, asking again after every line because what
  // is drawn on one line may move someone onto another; on a line, only what stands there is
  // drawn, in the order of the full sweep.
  if (SweepEveryLine) {
    for (int y = kFirstLine; y <= kLastLine; ++y) DrawDepthLine(y);
  } else {
    CollectFixedLines();
    LiveCount_ = 0;
    for (size_t i = 0; i < Models.size(); ++i)
      if (Models[i].IsActive()) Live_[static_cast<size_t>(LiveCount_++)] = static_cast<uint8_t>(i);
    for (int y = NextDepthLine(kFirstLine - 1); y <= kLastLine; y = NextDepthLine(y)) DrawOccupiedLine(y);
  }

  // 5. What floats above the floor.
  DrawPostPass();

  // 6. The level's own clock.
  LevelElapsedMs += kFrameStepMs;
}

void TMainGameScene::DrawBackground() {
  TOmegaImageList* images = Deps_.Images;
  const int city = CityIdx >= 1 && CityIdx <= kCityCount ? CityIdx : 1;
  if (Deps_.Assets != nullptr) Deps_.Assets->DrawLazy(MainBGName_, 0, kMainBGTop[city - 1], true);
  MainBGTop.DrawSky();
  {
    // Passers-by, like the cars, are seen through the windows but never inside the stage door,
    // where the customers leaving over the stage show.
    const TKeepOutScope door(images != nullptr ? images->OmegaScreen : nullptr, TMainBGTop::kStageOpening);
    WalkingCustomers.DrawAll();
  }
  MainBGTop.DrawGlass();
  // The exit door is the register's open state; it has no picture of its own.
  ExitDoor.Update();
  if (images != nullptr) {
    images->DrawByName("MainBGPanelLeft", 0, 0, 0);
    images->DrawByName("MainBGPanelRight", 778, 0, 0);
  }
  MenuButton.Enabled = MenuAvailable();
  MenuButton.DrawOpaque();
  if (!FloorPaused) {
    EntryTrigger.Update();
    RestockFlowers();
  }
  ProgressBar.Draw();
  Clock.Frozen = TutorialScripted;
  Clock.Draw();
  if (images != nullptr) images->Draw(images->Find("DayNumber"), 986, 94, LevelIdx - 1);
  PanelSparklesLeft.Draw(1.0);
  PanelSparklesRight.Draw(1.0);
  DrawFieldAndWorks();
}

void TMainGameScene::RestockFlowers() {
  if (FlowerFieldWired || FieldOnFloor()) return;
  for (size_t i = 0; i < Spots.Flowers.size(); ++i) {
    TSpot& s = Spots.Flowers[i];
    if (!s.Visible || !s.FlowersEmpty()) {
      RestockTimer_[i] = 0;
      continue;
    }
    if (AdvanceTimer(RestockTimer_[i], FlowerRestockMs)) {
      RestockTimer_[i] = 0;
      PlaySound("stararrive");
      s.RefillFlowers();
    }
  }
}

void TMainGameScene::DrawCityCovers(int y) {
  TOmegaImageList* images = Deps_.Images;
  if (images == nullptr) return;
  const TCoverList& list = kCityCovers[CityIdx - 1];
  for (int i = 0; i < list.Count; ++i) {
    const TCoverPiece& p = list.Pieces[i];
    if (p.Y + p.Foot == y) images->DrawByName(p.Name, p.X, p.Y, 0);
  }
}

void TMainGameScene::DrawCasheerTable(int y) {
  TOmegaImageList* images = Deps_.Images;
  const TPoint pos = kCasheerTablePos[CityIdx - 1];
  if (images == nullptr || y != pos.Y + kCasheerTableFoot) return;
  const bool mirrored = CityIdx >= 4;
  images->DrawEx(images->Find("CasheerTable"), pos.X, pos.Y, 0, 0, 0, 1, 1, 0xFFFFFFFF, false, mirrored, 0,
                 0);
  images->DrawByName("CasheerTableFlowers", pos.X + (mirrored ? 188 : 32), pos.Y - 50, 0);
}

// What stays put during a frame, in the order a line draws it. The vase covers come after the
// customers; everything else before them.
enum TFixedKind : uint8_t {
  fkCover,
  fkLCDTV,
  fkAccessories,
  fkAccessoriesDust,
  fkAccessoriesClock,
  fkEntry,
  fkChair,
  fkFlower,
  fkFlowerDust,
  fkFlowerClock,
  fkVase,
  fkVaseDust,
  fkVaseClock,
  fkMagazineTable,
  fkCasheerTable,
  fkCasheer,
  fkDrinkTable,
  fkVaseCover,
  // After the manager.
  fkSouvenirTable,
  fkSouvenirs,
  fkBoost,
};

// Where on its line a fixed event is drawn: before the customers, with the vase covers after
// them, or after the manager.
int FixedGroup(uint8_t kind) { return kind == fkVaseCover ? 1 : kind >= fkSouvenirTable ? 2 : 0; }

void TMainGameScene::CollectFixedLines() {
  int count = 0;
  std::array<TFixedEvent, 64> fresh;
  auto add = [&](int line, TFixedKind kind, size_t index) {
    if (count >= static_cast<int>(fresh.size())) return;
    fresh[static_cast<size_t>(count)] = {line, count, kind, static_cast<uint8_t>(index)};
    ++count;
  };
  const TCoverList& covers = kCityCovers[CityIdx - 1];
  for (int i = 0; i < covers.Count; ++i)
    add(covers.Pieces[i].Y + covers.Pieces[i].Foot, fkCover, static_cast<size_t>(i));
  if (LCDTV.UpgradeLevel != 0) add(LCDTV.Top + LCDTV.FootStepYAdj, fkLCDTV, 0);
  // Stations: the dust clouds stand on the station's line whether it is shown or not.
  auto stations = [&](const auto& spots, TFixedKind first) {
    for (size_t i = 0; i < spots.size(); ++i) {
      add(spots[i].DepthLine(), first, i);
      add(spots[i].DepthLine(), static_cast<TFixedKind>(first + 1), i);
      add(spots[i].ProcessingClockLine(), static_cast<TFixedKind>(first + 2), i);
    }
  };
  stations(Spots.Accessories, fkAccessories);
  for (size_t i = 0; i < Spots.Entries.size(); ++i) add(Spots.Entries[i].DepthLine(), fkEntry, i);
  for (size_t i = 0; i < Spots.Chairs.size(); ++i) add(Spots.Chairs[i].DepthLine(), fkChair, i);
  add(MagazineTable.DepthLine(), fkMagazineTable, 0);
  stations(Spots.Flowers, fkFlower);
  stations(Spots.Vases, fkVase);
  add(kCasheerTablePos[CityIdx - 1].Y + kCasheerTableFoot, fkCasheerTable, 0);
  add(Casheer.DepthLine(), fkCasheer, 0);
  add(DrinkTable.DepthLine(), fkDrinkTable, 0);
  for (size_t i = 0; i < Spots.Vases.size(); ++i) add(Spots.Vases[i].CoverLine(), fkVaseCover, i);
  add(SouvenirTable.DepthLine(), fkSouvenirTable, 0);
  add(Souvenirs.DepthLine(), fkSouvenirs, 0);
  for (size_t k = 0; k < Boosts.size(); ++k)
    if (Boosts[k].Visible) add(Boosts[k].DepthLine(), fkBoost, k);
  NextFixedEvent_ = 0;
  if (count == CollectedCount_ && std::equal(fresh.begin(), fresh.begin() + count, CollectedEvents_.begin(),
                                             [](const TFixedEvent& l, const TFixedEvent& r) {
                                               return l.Line == r.Line && l.Kind == r.Kind &&
                                                      l.Index == r.Index;
                                             }))
    return;
  CollectedEvents_ = fresh;
  CollectedCount_ = count;
  FixedEvents_ = fresh;
  std::sort(FixedEvents_.begin(), FixedEvents_.begin() + count,
            [](const TFixedEvent& l, const TFixedEvent& r) {
              return l.Line != r.Line ? l.Line < r.Line : l.Order < r.Order;
            });
  FixedEventCount_ = count;
}

int TMainGameScene::NextDepthLine(int y) {
  // The pass goes down the floor, so the fixed events are used up in order.
  while (NextFixedEvent_ < FixedEventCount_ && FixedEvents_[static_cast<size_t>(NextFixedEvent_)].Line <= y)
    ++NextFixedEvent_;
  int next =
      NextFixedEvent_ < FixedEventCount_ ? FixedEvents_[static_cast<size_t>(NextFixedEvent_)].Line : INT_MAX;
  next = std::min(next, Manager.NextLineAfter(y));
  next = std::min(next, OfficeBoy.NextLineAfter(y));
  for (const TAssistant& a : Assistants) next = std::min(next, a.NextLineAfter(y));
  for (int k = 0; k < LiveCount_; ++k)
    next = std::min(next, Models[Live_[static_cast<size_t>(k)]].NextLineAfter(y));
  return next;
}

namespace {

// One of a station's three fixed events: the station, its dust (on the station's line whether
// shown or not), its processing clock.
void DrawStationPart(TSpot& station, TProcessingDust& dust, int part, int y) {
  if (part == 0) {
    station.DrawAtLine(y);
  } else if (part == 1) {
    if (y == station.DepthLine()) dust.Draw();
  } else {
    station.DrawProcessingClockAtLine(y);
  }
}

}  // namespace

void TMainGameScene::DrawFixed(uint8_t kind, size_t i, int y) {
  switch (kind) {
    case fkCover: {
      const TCoverPiece& p = kCityCovers[CityIdx - 1].Pieces[i];
      if (Deps_.Images != nullptr && p.Y + p.Foot == y) Deps_.Images->DrawByName(p.Name, p.X, p.Y, 0);
      break;
    }
    case fkLCDTV:
      LCDTV.DrawAtLine(y);
      break;
    case fkAccessories:
    case fkAccessoriesDust:
    case fkAccessoriesClock:
      DrawStationPart(Spots.Accessories[i], AccessoriesDust[i], kind - fkAccessories, y);
      break;
    case fkEntry:
      Spots.Entries[i].DrawAtLine(y);
      break;
    case fkChair:
      Spots.Chairs[i].DrawAtLine(y);
      break;
    case fkFlower:
    case fkFlowerDust:
    case fkFlowerClock:
      DrawStationPart(Spots.Flowers[i], FlowerDust[i], kind - fkFlower, y);
      break;
    case fkVase:
    case fkVaseDust:
    case fkVaseClock:
      DrawStationPart(Spots.Vases[i], VaseDust[i], kind - fkVase, y);
      break;
    case fkMagazineTable:
      MagazineTable.DrawAtLine(y);
      break;
    case fkDrinkTable:
      DrinkTable.DrawAtLine(y);
      break;
    case fkSouvenirTable:
      SouvenirTable.DrawAtLine(y);
      break;
    case fkSouvenirs:
      Souvenirs.DrawAtLine(y);
      break;
    case fkCasheerTable:
      DrawCasheerTable(y);
      break;
    case fkCasheer:
      Casheer.DrawAtLine(y);
      break;
    case fkVaseCover:
      DrawVaseCoverAtLine(Spots.Vases[i], y);
      break;
    case fkBoost:
      DrawBoostAtLine(i, y);
      break;
  }
}

void TMainGameScene::DrawOccupiedLine(int y) {
  // The fixed events of this line start where the search for it stopped.
  int e = NextFixedEvent_;
  auto fixed = [&](int group) {
    for (; e < FixedEventCount_ && FixedEvents_[static_cast<size_t>(e)].Line == y; ++e) {
      const TFixedEvent& ev = FixedEvents_[static_cast<size_t>(e)];
      if (FixedGroup(ev.Kind) != group) break;
      DrawFixed(ev.Kind, ev.Index, y);
    }
  };
  fixed(0);
  Manager.DrawTaskBadgesAtLine(y);
  DrawLiveModelsAtLine(y);
  fixed(1);
  Manager.DrawAtLine(y);
  DrawStaffAtLine(y);
  fixed(2);
}

void TMainGameScene::DrawDepthLine(int y) {
  DrawCityCovers(y);
  LCDTV.DrawAtLine(y);
  // Boost items 3 and 4 join here.
  for (size_t i = 0; i < Spots.Accessories.size(); ++i) {
    TSpot& s = Spots.Accessories[i];
    s.DrawAtLine(y);
    if (y == s.DepthLine()) AccessoriesDust[i].Draw();
    s.DrawProcessingClockAtLine(y);
  }
  for (TEntrySpot& e : Spots.Entries) e.DrawAtLine(y);
  for (TSpot& s : Spots.Chairs) s.DrawAtLine(y);
  MagazineTable.DrawAtLine(y);
  for (size_t i = 0; i < Spots.Flowers.size(); ++i) {
    TSpot& s = Spots.Flowers[i];
    s.DrawAtLine(y);
    if (y == s.DepthLine()) FlowerDust[i].Draw();
    s.DrawProcessingClockAtLine(y);
  }
  for (size_t i = 0; i < Spots.Vases.size(); ++i) {
    TSpot& s = Spots.Vases[i];
    s.DrawAtLine(y);
    if (y == s.DepthLine()) VaseDust[i].Draw();
    s.DrawProcessingClockAtLine(y);
  }
  DrawCasheerTable(y);
  Casheer.DrawAtLine(y);
  DrinkTable.DrawAtLine(y);
  Manager.DrawTaskBadgesAtLine(y);
  DrawModelsAtLine(y);
  for (TSpot& s : Spots.Vases) DrawVaseCoverAtLine(s, y);
  Manager.DrawAtLine(y);
  DrawStaffAtLine(y);
  // Boost item 1 joins here.
  SouvenirTable.DrawAtLine(y);
  Souvenirs.DrawAtLine(y);
  for (size_t k = 0; k < Boosts.size(); ++k) DrawBoostAtLine(k, y);
}

void TMainGameScene::DrawStaffAtLine(int y) {
  OfficeBoy.DrawAtLine(y);
  for (TAssistant& a : Assistants) a.DrawAtLine(y);
}

bool TMainGameScene::DrawModelAtLine(size_t i, int y) {
  TModel& m = Models[i];
  if (!m.DrawAtLine(y, 0)) return false;
  DrawnThisFrame_[i] = true;
  // A customer at a vase station gets her hearts in front of the station's cover.
  if (!(m.Place() == skVase && !m.Dragging())) m.DrawHearts();
  WalkDust.DrawAll();
  return true;
}

void TMainGameScene::DrawModelsAtLine(int y) {
  for (size_t i = 0; i < Models.size(); ++i)
    if (!DrawnThisFrame_[i]) DrawModelAtLine(i, y);
}

void TMainGameScene::DrawLiveModelsAtLine(int y) {
  int kept = 0;
  for (int k = 0; k < LiveCount_; ++k) {
    const uint8_t i = Live_[static_cast<size_t>(k)];
    if (!DrawModelAtLine(i, y)) Live_[static_cast<size_t>(kept++)] = i;
  }
  LiveCount_ = kept;
}

void TMainGameScene::DrawVaseCoverAtLine(TSpot& s, int y) {
  if (!s.DrawCoverAtLine(y)) return;
  const int slot = s.Occupant();
  if (slot < 1 || slot > kModelCount) return;
  TModel& m = Model(slot);
  if (m.Dragging()) return;
  const TPoint at = kVaseInFront[s.UpgradeLevel()];
  m.DrawCarriedOrder(s.Left + at.X, s.Top + at.Y);
  m.DrawHearts();
}

void TMainGameScene::DrawPostPass() {
  BounceDust.Draw();
  PaymentStars.Draw();
  Praise.Draw();
  MagazineTable.DrawFlyingMagazine();
  Souvenirs.DrawOverlay();
  PaymentScore.Draw();
  HeadHearts.DrawAll();
  CleanupScores.Draw();
  Combo.Draw();
  DrawBoostsPostPass();
  Comment.Draw();
  // Bounce dust, harvest, butterflies, bouquet rain, head hearts and the tutorial join here.
}

void TMainGameScene::DrawShopBackground() {
  const int city = CityIdx >= 1 && CityIdx <= kCityCount ? CityIdx : 1;
  if (Deps_.Assets != nullptr) Deps_.Assets->DrawLazy(MainBGName_, 0, kMainBGTop[city - 1], true);
  MainBGTop.DrawSky();
  MainBGTop.DrawGlass();
}

void TMainGameScene::DrawShopLine(int y) {
  DrawCasheerTable(y);
  Casheer.DrawAtLine(y);
  DrawCityCovers(y);
}

}  // namespace karvo
