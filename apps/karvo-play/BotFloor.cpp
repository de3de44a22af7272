// The bot on the boutique floor: what a sensible player does next, judged from the picture.
//
// The manager is the shop's bottleneck, so she is never left idle while someone waits for her;
// after that every waiting customer is seated as soon as a place of the kind in her balloon is
// free, and the manager's order is topped up a few tasks ahead. Whoever shows the fewest hearts
// is served first; among equals the bot keeps to the station kind it sent the manager to last,
// so services of one kind run in a row for the combo, and then to who has waited longest. A
// customer at an empty flower rack waits for it to be filled again and is not clicked.
//
// Drinks and magazines: for a customer on a chair who wants one, the bot clicks the table and
// then her in one gesture, so the manager fetches the item on her way; while the manager carries
// an item to a chair the bot gives her no other kind of errand (the item would go back to its
// table). An empty dispenser or souvenir table is clicked for a refill. Keychains are dragged
// from the souvenir table onto the customer with the fewest hearts, never onto one with five.
//
// Hired staff: a station an assistant works is the first choice for a customer of its kind (she
// is served there without a click and the manager stays free), and the bot never clicks it; a
// customer on a chair the office boy serves is left to him (unless he has let her wait for her
// item for over half a minute: then the manager fetches it), and a fully trained office boy
// refills the dispenser himself.
// Boosts: one at a time, when the floor is crowded: the radio, then the spray, then the rain
// once two customers have lost a heart, then the cage once someone walks to the till; the cage
// comes first whenever the queue at the till is long.
// The flower field is seeded and watered whenever its button asks for it, and harvested once a
// flower station is down to its last bouquet.
#include <algorithm>
#include <limits>

#include "Bot.h"
#include "floor/MainGameScene.h"

namespace karvo {

namespace {

bool IsStationKind(TSpotKind kind) { return kind == skVase || kind == skFlower || kind == skAccessories; }

TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

int TasksOfKind(const TManagerTaskOrder& order, TSpotKind kind) {
  int n = 0;
  for (int i = 1; i <= order.Count(); ++i) n += order.Task(i).SpotKind == kind ? 1 : 0;
  return n;
}

// The manager carries an item to a chair: any errand of another kind would send it back.
bool TrayBusy(const TMainGameScene& floor) {
  return floor.Manager.CarriedItem() != aiNone && TasksOfKind(floor.Manager.Tasks(), skChair) > 0;
}

const TTable* TableFor(const TMainGameScene& floor, TAccompanyItem item) {
  const TTable& t = item == aiDrink ? floor.DrinkTable : floor.MagazineTable;
  return t.Visible && t.Enabled ? &t : nullptr;
}

bool Tasked(const TManagerTaskOrder& order, int slot, TSpotKind kind) {
  for (int i = 1; i <= order.Count(); ++i) {
    const TManagerTask& t = order.Task(i);
    if (kind == skQueue ? t.SpotKind == skQueue : t.ModelIdx == slot) return true;
  }
  return false;
}

// Where a press lands on her: seated, her click area is her place's; standing, her figure.
TPoint PressPoint(const TMainGameScene& floor, const TModel& m) {
  const TSpotKind place = floor.PlaceKindOf(m.Tag);
  if (place == skChair || IsStationKind(place)) {
    if (const TSpot* s = floor.Spots.Find(place, floor.PlaceTagOf(m.Tag))) return Centre(s->Clickable);
  }
  const TRect& body = m.Pose() == mbSitting ? m.KindRec().SittingRect : m.KindRec().StandingRect;
  const TPointReal p = m.Position();
  return {static_cast<int>(p.X) + (body.Left + body.Right) / 2,
          static_cast<int>(p.Y) + (body.Top + body.Bottom) / 2};
}

// A free place of `kind` she may be dropped on, best first: a flower station with bouquets
// left before an empty one (she would only wait there), a station an assistant works before
// the manager's, then the lowest number.
const TSpot* FreePlace(const TMainGameScene& floor, TSpotKind kind) {
  const TSpot* best = nullptr;
  int bestScore = std::numeric_limits<int>::min();
  auto consider = [&](const TSpot& s) {
    if (s.SpotKind != kind || !s.Visible || !s.Enabled || s.Occupied() || !s.IsClean()) return;
    if (floor.OnSpotAllowed && !floor.OnSpotAllowed(s.SpotKind, s.Tag)) return;
    int score = -s.Tag;
    if (kind == skFlower && s.FlowersEmpty()) score -= 100;
    if (kind != skChair && s.Assisted) score += 50;
    if (score > bestScore) {
      bestScore = score;
      best = &s;
    }
  };
  for (const TSpot& s : floor.Spots.Chairs) consider(s);
  for (const TSpot& s : floor.Spots.Vases) consider(s);
  for (const TSpot& s : floor.Spots.Flowers) consider(s);
  for (const TSpot& s : floor.Spots.Accessories) consider(s);
  return best;
}

}  // namespace

void TBot::Remember(const TMainGameScene& floor, int64_t tick) {
  for (const TModel& m : floor.Models) {
    const size_t i = static_cast<size_t>(m.Tag - 1);
    if (i >= Seen_.size()) continue;
    if (!m.IsActive()) {
      Seen_[i] = false;
    } else if (!Seen_[i]) {
      Seen_[i] = true;
      FirstSeen_[i] = tick;
    }
    const bool wants = m.IsActive() && (m.WantsDrink() || m.WantsMagazine());
    if (!wants)
      WantSince_[i] = -1;
    else if (WantSince_[i] < 0)
      WantSince_[i] = tick;
  }
}

bool TBot::DecideFloor(const TMainGameScene& floor, int64_t tick) {
  Remember(floor, tick);
  if (floor.IsPaused() || floor.Day.Phase() != dpRunning || floor.DraggedModel != 0 ||
      floor.Souvenirs.IsDragging())
    return false;
  // An idle manager first: every tick she stands still is service lost.
  if (floor.Manager.Tasks().Count() == 0 && (TryService(floor, tick, 1) || TryRegister(floor, tick)))
    return true;
  if (TryDrag(floor, tick)) return true;
  if (TryBoost(floor, tick)) return true;
  if (TrySouvenir(floor, tick)) return true;
  if (TryField(floor, tick)) return true;
  if (TryService(floor, tick, MaxQueuedTasks)) return true;
  if (TryRegister(floor, tick)) return true;
  if (TryRefill(floor, tick)) return true;
  return TryCleanup(floor, tick);
}

bool TBot::TryDrag(const TMainGameScene& floor, int64_t tick) {
  const TModel* pick = nullptr;
  const TSpot* target = nullptr;
  for (const TModel& m : floor.Models) {
    // Still fading in at the door she cannot be taken yet; the balloon shows once she stands.
    if (!m.IsWaitingPlacement() || m.Dragging() || !m.Visible || m.Alpha() < 200) continue;
    const TSpot* place = FreePlace(floor, m.WantedKind());
    if (place == nullptr) continue;
    const size_t i = static_cast<size_t>(m.Tag - 1);
    if (pick != nullptr) {
      const size_t j = static_cast<size_t>(pick->Tag - 1);
      if (m.Hearts() > pick->Hearts()) continue;
      if (m.Hearts() == pick->Hearts() && FirstSeen_[i] >= FirstSeen_[j]) continue;
    }
    pick = &m;
    target = place;
  }
  if (pick == nullptr) return false;
  if (Misread()) {
    // Her balloon misread: a station of another kind, where she will not go; she bounces back.
    for (TSpotKind other : {skVase, skFlower, skAccessories}) {
      const TSpot* wrong = other == pick->WantedKind() ? nullptr : FreePlace(floor, other);
      if (wrong != nullptr) {
        target = wrong;
        break;
      }
    }
  }
  const TPoint from = PressPoint(floor, *pick);
  const TPoint to = Centre(target->Clickable);
  PlanDrag(tick, from.X, from.Y, to.X, to.Y);
  return true;
}

bool TBot::TryService(const TMainGameScene& floor, int64_t tick, int maxQueued) {
  const TManagerTaskOrder& order = floor.Manager.Tasks();
  if (order.Count() >= maxQueued || floor.Manager.IsOrderFull()) return false;
  const TModel* pick = nullptr;
  auto better = [&](const TModel& a, const TModel& b) {
    if (a.Hearts() != b.Hearts()) return a.Hearts() < b.Hearts();
    const bool aSame = floor.PlaceKindOf(a.Tag) == LastServiceKind_;
    const bool bSame = floor.PlaceKindOf(b.Tag) == LastServiceKind_;
    if (aSame != bSame) return aSame;
    return FirstSeen_[static_cast<size_t>(a.Tag - 1)] < FirstSeen_[static_cast<size_t>(b.Tag - 1)];
  };
  const bool trayBusy = TrayBusy(floor);
  TAccompanyItem fetch = aiNone;  // the table to click first for the picked customer
  for (const TModel& m : floor.Models) {
    if (!m.Visible) continue;
    const TSpotKind place = floor.PlaceKindOf(m.Tag);
    // Left to the staff, unless the office boy has let her wait for her item far too long.
    if (m.AtAssistedSpot) {
      const int64_t since = WantSince_[static_cast<size_t>(m.Tag - 1)];
      if (place != skChair || since < 0 || tick - since < kOfficeBoyWaitTicks) continue;
    }
    const bool atStation = m.IsWaitingService() && IsStationKind(place) && !trayBusy;
    const bool atChair = (m.WantsDrink() || m.WantsMagazine()) && place == skChair;
    if (!atStation && !atChair) continue;
    if (Tasked(order, m.Tag, place)) continue;
    if (const TSpot* s = floor.Spots.Find(place, floor.PlaceTagOf(m.Tag)); s == nullptr || s->Processing())
      continue;
    // An empty flower rack has nothing to serve her with until it is filled again.
    if (const TSpot* s = floor.Spots.Find(place, floor.PlaceTagOf(m.Tag));
        place == skFlower && s->FlowersEmpty())
      continue;
    TAccompanyItem need = aiNone;
    if (atChair) {
      const TAccompanyItem item = m.WantsDrink() ? aiDrink : aiMagazine;
      const TSpotKind tableKind = item == aiDrink ? skTableDrink : skTableMagazine;
      // The item on the tray that no chair is waiting for is hers; else one from the table,
      // if it shows more than the trips already on their way to it.
      const bool onTray = floor.Manager.CarriedItem() == item && TasksOfKind(order, skChair) == 0;
      if (!onTray) {
        const TTable* table = TableFor(floor, item);
        if (table == nullptr || trayBusy || order.Count() + 2 > std::max(maxQueued, 2)) continue;
        if (table->ItemCount() <= TasksOfKind(order, tableKind)) continue;
        if (order.Count() > 0 && order.Task(order.Count()).SpotKind == tableKind) continue;
        need = item;
      }
    }
    if (pick == nullptr || better(m, *pick)) {
      pick = &m;
      fetch = need;
    }
  }
  if (pick == nullptr) return false;
  LastServiceKind_ = floor.PlaceKindOf(pick->Tag);
  const TPoint at = PressPoint(floor, *pick);
  if (fetch != aiNone) {
    // The table, then her: the manager takes the item on her way.
    const TPoint t = Centre(TableFor(floor, fetch)->Clickable);
    PlanClick(tick, t.X, t.Y);
    PlanClick(tick + 4 + RandomBetween(0, 2), at.X, at.Y);
    return true;
  }
  PlanClick(tick, at.X, at.Y);
  return true;
}

bool TBot::TrySouvenir(const TMainGameScene& floor, int64_t tick) {
  const TSouvenirs& keychains = floor.Souvenirs;
  if (!keychains.Visible || keychains.IsDragging() || !floor.SouvenirTable.Enabled) return false;
  int from = 0;
  for (int i = 1; i <= TSouvenirs::kCount && from == 0; ++i)
    if (keychains.State(i) == svOnShelf) from = i;
  if (from == 0) return false;
  const TModel* pick = nullptr;
  for (const TModel& m : floor.Models) {
    if (!m.IsActive() || !m.Visible || m.IsLeaving() || m.Dragging() || m.Alpha() < 200) continue;
    if (m.Hearts() >= TModel::kMaxHearts) continue;
    // Customers on the move or on their way out over the stage are hard to hit.
    const TModelState st = m.State();
    if (st == msWalkToQueue || st == msStagingOut || st == msOnStage) continue;
    if (pick == nullptr || m.Hearts() < pick->Hearts()) pick = &m;
  }
  if (pick == nullptr) return false;
  const TPointReal p = keychains.Position(from);
  const TPoint grab{static_cast<int>(p.X) + 15, static_cast<int>(p.Y) + 20};
  const TPoint to = PressPoint(floor, *pick);
  PlanDrag(tick, grab.X, grab.Y, to.X, to.Y);
  return true;
}

bool TBot::TryRefill(const TMainGameScene& floor, int64_t tick) {
  if (TrayBusy(floor) || floor.Manager.IsOrderFull()) return false;
  const TManagerTaskOrder& order = floor.Manager.Tasks();
  for (const TTable* t : {&floor.DrinkTable, &floor.SouvenirTable}) {
    if (!t->Visible || !t->Enabled || !t->Empty() || t->Refilling()) continue;
    if (t == &floor.DrinkTable && floor.OfficeBoy.Visible && floor.OfficeBoy.UpgradeLevel >= 3) continue;
    if (TasksOfKind(order, t->SpotKind) > 0) continue;
    const TPoint at = Centre(t->Clickable);
    PlanClick(tick, at.X, at.Y);
    return true;
  }
  return false;
}

bool TBot::TryBoost(const TMainGameScene& floor, int64_t tick) {
  int inPlay = 0, missing = 0, queued = 0;
  for (const TModel& m : floor.Models) {
    if (!m.IsActive() || m.IsLeaving() || m.IsStaging()) continue;
    ++inPlay;
    missing += m.Hearts() < TModel::kMaxHearts ? 1 : 0;
    queued += m.IsInQueueStates() ? 1 : 0;
  }
  for (const TBoostItem& b : floor.Boosts)
    if (b.Running()) return false;
  auto ready = [&](TBoostItemKind kind) {
    const TBoostItem& b = floor.Boosts[kind];
    return b.Visible && b.Enabled && !b.AlreadyUsed() && b.BodyAlpha() == 255;
  };
  TBoostItemKind pick = boFragranceSpray;
  if (ready(boButterflyCage) && queued >= 3)
    pick = boButterflyCage;
  else if (inPlay < 5)
    return false;
  else if (ready(boJazzRadio))
    pick = boJazzRadio;
  else if (ready(boFragranceSpray))
    pick = boFragranceSpray;
  else if (ready(boBouquetRain) && missing >= 2)
    pick = boBouquetRain;
  else if (ready(boButterflyCage) && queued >= 1)
    pick = boButterflyCage;
  else
    return false;
  const TPoint at = Centre(floor.Boosts[pick].HitRect());
  PlanClick(tick, at.X, at.Y);
  return true;
}

bool TBot::TryField(const TMainGameScene& floor, int64_t tick) {
  if (!floor.FieldOnFloor() || !floor.FlowerField.Enabled) return false;
  const TGameButton* button = floor.FlowerField.ShownButton();
  if (button == nullptr) return false;
  if (floor.FlowerField.State() == ffGrown) {
    bool low = false;
    for (const TSpot& s : floor.Spots.Flowers) low |= s.Visible && s.FlowersRemaining() <= 1;
    if (!low) return false;
  }
  PlanClick(tick, button->Left + button->Width / 2, button->Top + button->Height / 2);
  return true;
}

bool TBot::TryRegister(const TMainGameScene& floor, int64_t tick) {
  // The register blinks while customers wait at a closed till; an open door is already paying.
  if (!floor.ExitQueue.AnyoneQueued() || floor.ExitDoor.IsOpen() || TrayBusy(floor)) return false;
  if (floor.Manager.IsOrderFull() || Tasked(floor.Manager.Tasks(), 0, skQueue)) return false;
  // The walk to the till ends any run of same-kind services.
  LastServiceKind_ = skQueue;
  const TPoint at = Centre(floor.Casheer.ClickRect());
  PlanClick(tick, at.X, at.Y);
  return true;
}

bool TBot::TryCleanup(const TMainGameScene& floor, int64_t tick) {
  for (const TSpot& s : floor.Spots.Chairs) {
    if (!s.Visible || s.Occupied() || s.IsClean()) continue;
    const TPoint at = Centre(s.Clickable);
    PlanClick(tick, at.X, at.Y);
    return true;
  }
  return false;
}

}  // namespace karvo
