// The staff on the floor: the assistants who serve their stations without a click and the
// errand boy who carries drinks and magazines. The floor decides what their work does.
#include <algorithm>

#include "common/records/PoolDraws.h"
#include "floor/CityLayout.h"
#include "floor/MainGameScene.h"

namespace karvo {

namespace {

// Every kind but skTableDrink falls through to aiMagazine, so callers must pass one of the two
// tables and nothing else.
TAccompanyItem ItemOfTable(const TTable& t) { return t.SpotKind == skTableDrink ? aiDrink : aiMagazine; }

}  // namespace

// The callbacks capture this, so the scene must stay at the same address for as long as the staff,
// stations and tables can call them. Each slot's index becomes its assistant's kind, which is why
// ApplyStaff can pick assistants by akVase, akFlower and akAccessories.
void TMainGameScene::WireStaff() {
  TOmegaImageList* images = Deps_.Images;
  for (size_t k = 0; k < Assistants.size(); ++k) {
    TAssistant& a = Assistants[k];
    a.SetupKind(static_cast<TAssistantKind>(k));
    a.OmgImgList = images;
    a.OnStartPerformingAction = [this](TAssistant& s) { OnAssistantAction(s); };
  }
  for (TSpot& s : Spots.Flowers) {
    // A customer waiting at an assisted station with no bouquets left is served once it refills.
    s.OnFlowersContentRefilled = [this](TSpot& spot) {
      if (!spot.Assisted || !spot.IsReadyForService()) return;
      if (TAssistant* a = AssistantOf(spot)) {
        a->ModelIdx = spot.Occupant();
        a->BeginJob();
      }
    };
  }

  OfficeBoy.OmgImgList = images;
  // The answer goes back through the reference argument, so the errand boy sees the table's stock
  // as it is when he asks.
  OfficeBoy.OnTableDrinkEmptyQuestion = [this](TOfficeBoy&, bool& empty) { empty = DrinkTable.Empty(); };
  OfficeBoy.OnTableMagazineEmptyQuestion = [this](TOfficeBoy&, bool& empty) {
    empty = MagazineTable.Empty();
  };
  OfficeBoy.OnDestTableReached = [this](TOfficeBoy&, TSpotKind kind) { OnOfficeBoyAtTable(kind); };
  OfficeBoy.OnDestModelReached = [this](TOfficeBoy&, int, int modelIdx) { OnOfficeBoyAtCustomer(modelIdx); };
  OfficeBoy.OnTableAssistantPosRequest = [this](TOfficeBoy& boy) {
    boy.SetTablePoints(DrinkTable.OfficeBoyPoint, MagazineTable.OfficeBoyPoint);
  };
  OfficeBoy.OnRefillDrink = [this](TOfficeBoy&) {
    // A refill already under way is left to run, so a second request does not start it over.
    if (DrinkTable.Visible && !DrinkTable.Refilling()) DrinkTable.StartRefill();
  };

  // The tables tell the floor about the errand boy's items.
  OnAssistTableEmpty = [this](TTable& t) {
    if (&t == &DrinkTable && OfficeBoy.Visible && OfficeBoy.UpgradeLevel == 3) OfficeBoy.AddRefill();
  };
  OnAssistItemAvailable = [this](TTable& t) {
    if (OfficeBoy.Visible) OfficeBoy.UnblockTasks(ItemOfTable(t));
  };
  OnAssistRefillDone = [this](TTable&) {
    if (OfficeBoy.Visible) OfficeBoy.UnblockTasks(aiDrink);
  };
  OnAssistItemWanted = [this](TModel& m, TAccompanyItem item) { SendOfficeBoy(m, item); };
}

void TMainGameScene::ApplyStaff() {
  const TFloorUpgrades& u = Upgrades;
  // Indexed by the assistant kind below, so the order here must match akVase, akFlower,
  // akAccessories.
  const uint8_t levels[3] = {u.VaseAssistant, u.FlowerAssistant, u.AccessoriesAssistant};
  auto bind = [this](TAssistant& a, auto& stations, uint8_t level) {
    // The highest-numbered bought station of her kind is hers.
    bool bound = false;
    // Walks from the back and stops at the first visible station: with stations 1 and 2 bought and
    // 3 still hidden, 3 is skipped and 2 is bound. This relies on the stations being stored in
    // ascending order.
    for (auto s = stations.rbegin(); s != stations.rend() && !bound; ++s) {
      if (!s->Visible) continue;
      bound = true;
      a.SpotIdx = s->Tag;
      a.Left = s->AssistPos.X;
      a.Top = s->AssistPos.Y;
    }
    a.Visible = level > 0 && bound;
    a.SetUpgradeLevel(std::max<int>(level, 1));
    for (TSpot& s : stations) {
      if (!s.Visible) continue;
      // Written for each visible station, not just hers, so a flag left from an earlier binding is
      // cleared when she moves to a newer station or is not hired.
      s.Assisted = a.Visible && s.Tag == a.SpotIdx;
      s.ProcessingTime_Asst = a.AssistantProcTime();
    }
  };
  bind(Assistants[akVase], Spots.Vases, levels[akVase]);
  bind(Assistants[akFlower], Spots.Flowers, levels[akFlower]);
  bind(Assistants[akAccessories], Spots.Accessories, levels[akAccessories]);

  OfficeBoy.Visible = u.OfficeBoy > 0 && OfficeBoyWired;
  OfficeBoy.UpgradeLevel = std::max<int>(u.OfficeBoy, 1);
  OfficeBoy.SetHome(CityLayout(CityIdx).OfficeBoyHome);
  OfficeBoy.SetTablePoints(DrinkTable.OfficeBoyPoint, MagazineTable.OfficeBoyPoint);
}

TAssistant* TMainGameScene::AssistantOf(const TSpot& spot) {
  for (TAssistant& a : Assistants)
    if (a.Visible && a.SpotKind == spot.SpotKind && a.SpotIdx == spot.Tag) return &a;
  return nullptr;
}

// Chair wishes go to the errand boy, and a customer may want both items. At an empty flower
// station no job begins here; the refill callback set in WireStaff starts it once there are
// bouquets.
void TMainGameScene::StaffTakesOver(TSpot& spot, TModel& m) {
  if (spot.SpotKind == skChair) {
    if (m.WantsDrink()) SendOfficeBoy(m, aiDrink);
    if (m.WantsMagazine()) SendOfficeBoy(m, aiMagazine);
    return;
  }
  TAssistant* a = AssistantOf(spot);
  if (a == nullptr || (spot.SpotKind == skFlower && spot.FlowersEmpty())) return;
  a->ModelIdx = m.Tag;
  a->BeginJob();
}

void TMainGameScene::OnAssistantAction(TAssistant& a) {
  TSpot* spot = Spots.Find(a.SpotKind, a.SpotIdx);
  if (spot == nullptr || a.ModelIdx < 1 || a.ModelIdx > kModelCount) return;
  TModel& m = Model(a.ModelIdx);
  // She may have gone (or lost her patience) while the assistant turned to the counter: with
  // nobody to serve the assistant turns back rather than work at an empty counter.
  if (!m.IsWaitingService() || !spot->IsReadyForService() || spot->Occupant() != m.Tag) {
    a.FinishJob();
    return;
  }
  switch (a.Kind()) {
    case akVase:
      m.VaseId = Bouquet.RandomVaseOfSet(m.FlowerSetIdx);
      break;
    case akFlower:
      // Stock is checked again because it may have run out since the job began; leaving here keeps
      // the customer unserved and her hearts unchanged.
      if (spot->FlowersEmpty()) {
        a.FinishJob();
        return;
      }
      spot->TakeFlowers();
      break;
    case akAccessories: {
      const auto& pool = Levels.CurrentLevel().AccessoryCountPool;
      // The stored length is capped by the array's size, so a larger value cannot make the view
      // read past the end.
      const size_t n = std::min<size_t>(pool.length, pool.chars.size());
      const int count =
          RandomDigitFromPool(std::string_view(reinterpret_cast<const char*>(pool.chars.data()), n));
      // The draw is forced into 1 to 2: a 0 becomes 1 and a 4 becomes 2.
      m.Arrangement = Bouquet.RandomAccessoriesOfSet(m.FlowerSetIdx, std::clamp(count, 1, 2));
      break;
    }
  }
  if (a.AssistantCanGiveHeart()) m.ChangeHearts(2);
  ++AssistedServices[a.Kind()];
  // The same steps as StartStationWork, but without touching the manager, who stays free to walk
  // while the assistant works.
  spot->StartProcessing();
  m.StartService(0);
  if (TProcessingDust* dust = DustOf(*spot)) {
    const TRect& r = spot->Clickable;
    dust->Start((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
}

void TMainGameScene::SendOfficeBoy(TModel& m, TAccompanyItem item) {
  if (!OfficeBoy.Visible) return;
  const TSpotKind place = PlaceKindOf(m.Tag);
  const bool station = place == skVase || place == skFlower || place == skAccessories;
  // Magazines are read on the chairs only; a glass is brought to a station too.
  if (place != skChair && !(station && item == aiDrink)) return;
  const TSpot* s = Spots.Find(place, PlaceTagOf(m.Tag));
  if (s == nullptr) return;
  // The position is only where she sits now; the customer's index goes along so that
  // OnOfficeBoyAtCustomer can look up her seat again on arrival.
  OfficeBoy.AddDelivery(s->AssistPos, place, item, m.Tag, s->Tag);
}

void TMainGameScene::OnOfficeBoyAtTable(TSpotKind kind) {
  if (kind != skTableDrink && kind != skTableMagazine) return;
  TTable& table = *TableOf(kind);
  if (table.Empty()) return;
  // Must come before SetCarried, which would overwrite the old item and leave a carried magazine
  // missing from its table. An empty table returns earlier, so he then keeps what he holds.
  OfficeBoyDropsItem();
  table.TakeItem();
  OfficeBoy.SetCarried(ItemOfTable(table));
}

void TMainGameScene::OnOfficeBoyAtCustomer(int modelIdx) {
  const TAccompanyItem carried = OfficeBoy.Carried();
  if (modelIdx < 1 || modelIdx > kModelCount) {
    OfficeBoyDropsItem();
    return;
  }
  TModel& m = Model(modelIdx);
  // Wherever she sits now, as long as she still sits and is not on her way out.
  const TSpot* seat = Spots.Find(PlaceKindOf(modelIdx), PlaceTagOf(modelIdx));
  if (!m.IsActive() || m.IsLeaving() || seat == nullptr || seat->Occupant() != modelIdx) {
    OfficeBoyDropsItem();
    return;
  }
  // If the item in hand is not one she wants, nothing happens and he goes on carrying it.
  if ((m.WantsDrink() && carried == aiDrink) || (m.WantsMagazine() && carried == aiMagazine)) {
    m.StartService(carried == aiDrink ? 1 : 2);
    ++(carried == aiDrink ? DrinksServed : MagazinesServed);
    ++OfficeBoyDeliveries;
    // Cleared directly, not through OfficeBoyDropsItem, which would put the magazine she has just
    // received back on the table.
    OfficeBoy.SetCarried(aiNone);
  }
}

// Only a magazine returns to its table; a drink is simply discarded, and with empty hands the call
// changes nothing.
void TMainGameScene::OfficeBoyDropsItem() {
  if (OfficeBoy.Carried() == aiMagazine) MagazineTable.PutBackItem();
  OfficeBoy.SetCarried(aiNone);
}

}  // namespace karvo
