// The boosts and the flower field on the floor: what each boost does to the customers, the
// field's harvest refilling the flower stations, and where all of it stands in each city.
#include "audio/Sound.h"
#include "floor/CityLayout.h"
#include "floor/MainGameScene.h"
#include "rules/Payment.h"

namespace karvo {

namespace {

// One boost's settings. The table below fills it by position, so a field added or moved here has
// to be moved in each row as well.
struct TBoostSetup {
  const char* ImageName;
  int SoundResponseTime, ActiveTime;
  double PulseMin, PulseMax, PulseInc, PulseDec;
  // The flow: particle alpha up, down, peak; initial size, size step, max size; interval; swing.
  int AlphaUp, AlphaDown, AlphaPeak;
  double InitialSize, SizeStep, MaxSize;
  int ParticleInterval;
  double SwingMin, SwingMax, SwingInc, SwingDec;
  // Where the flow's corner lies from the item's corner. PrepareBoostsAndField adds it to place
  // the flow, and WireBoosts takes it off again to find the item's middle.
  TPoint FlowOffset;
  TRect HitLv1, HitLv2;
};

// The row number is also the boost's kind: WireBoosts casts it to both the item and the flow enum,
// so the rows must keep the order of those enums.
constexpr TBoostSetup kBoostSetups[kBoostKindCount] = {
    {"FragranceSpray",
     1500,
     15000,
     1,
     1.07,
     0.008,
     0.008,
     40,
     3,
     215,
     0.2,
     0.03,
     1.0,
     300,
     -60,
     60,
     10,
     10,
     {-14, -20},
     {3, 8, 35, 46},
     {1, 0, 36, 46}},
    {"JazzRadio", 1500, 15000, 1, 1.04,   0.0045,          0.0045,        60, 3, 255, 0.4, 0.08, 1.0, 500,
     -15,         15,   3,     3, {6, 4}, {11, 7, 77, 84}, {6, 1, 82, 87}},
    {"BouquetRain",
     1100,
     8000,
     1,
     1.05,
     0.0065,
     0.0065,
     40,
     2,
     235,
     0.35,
     0.03,
     0.9,
     400,
     -15,
     15,
     3,
     3,
     {21, 7},
     {12, 7, 94, 87},
     {7, 7, 102, 102}},
    {"ButterflyCage",
     1350,
     15000,
     1,
     1.028,
     0.0033,
     0.0033,
     30,
     2,
     165,
     0.15,
     0.025,
     0.75,
     300,
     -60,
     60,
     10,
     10,
     {5, 16},
     {9, 2, 74, 90},
     {2, 1, 81, 98}},
};

// The middle of an item's picture, from its corner: each stands at the foot of a 96 x 110 frame.
constexpr TPoint kItemMiddle{48, 64};

constexpr TPoint kRadioPlaces[kCityCount] = {{348, 184}, {156, 675}, {303, 191},
                                             {654, 198}, {239, 510}, {785, 660}};
// Indexed by city - 1, like the radio's places. Cities 4 to 6 have the area on the left, the side
// their flower field is on too.
constexpr TFlyArea kCustomersAreas[kCityCount] = {{685, 100, 240, 70}, {670, 100, 240, 70},
                                                  {685, 100, 240, 70}, {65, 100, 240, 70},
                                                  {65, 110, 240, 70},  {65, 110, 240, 70}};

}  // namespace

// Decides whom a boost reaches: customers on stage or already leaving are passed over, both when
// an effect is given and when it is taken back.
bool TMainGameScene::InPlay(const TModel& m) const {
  return m.IsActive() && m.State() != msOnStage && m.State() != msLeaving;
}

// Sets what depends on neither city nor upgrades; PrepareBoostsAndField does the rest. The
// callbacks hold the scene's address, so it has to stay in place while they can be called.
void TMainGameScene::WireBoosts() {
  TOmegaImageList* images = Deps_.Images;
  for (int k = 0; k < kBoostKindCount; ++k) {
    const TBoostSetup& s = kBoostSetups[k];
    TBoostItem& item = Boosts[static_cast<size_t>(k)];
    item.OmgImgList = images;
    item.HandPointer = Deps_.HandPointer;
    item.Kind = static_cast<TBoostItemKind>(k);
    item.ImageName = s.ImageName;
    item.SoundResponseTime = s.SoundResponseTime;
    item.ActiveTime = s.ActiveTime;
    item.SetPulse(s.PulseMin, s.PulseMax, s.PulseInc, s.PulseDec);
    TBoostFlow& flow = BoostFlows[static_cast<size_t>(k)];
    flow.OmgImgList = images;
    flow.Kind = static_cast<TBoostFlowKind>(k);
    flow.ParticleAlphaStepUp = s.AlphaUp;
    flow.ParticleAlphaStepDown = s.AlphaDown;
    flow.MaxParticlePeakAlpha = s.AlphaPeak;
    flow.ParticleInitialSize = s.InitialSize;
    flow.ParticleSizeInc = s.SizeStep;
    flow.ParticleMaxSize = s.MaxSize;
    flow.ParticleTriggerInterval = s.ParticleInterval;
    flow.SetParticleSwing(s.SwingMin, s.SwingMax, s.SwingInc, s.SwingDec);
    // The rings and particles spread from the middle of the item as the pictures show it.
    flow.SetParticleOrigin({kItemMiddle.X - s.FlowOffset.X, kItemMiddle.Y - s.FlowOffset.Y});
  }
  Boosts[boBouquetRain].Left = 543;
  Boosts[boBouquetRain].Top = -11;
  Boosts[boBouquetRain].FootStepYAdj = 88;
  Boosts[boButterflyCage].Left = 661;
  Boosts[boButterflyCage].Top = -5;
  Boosts[boButterflyCage].FootStepYAdj = 99;
  BouquetRain.OmgImgList = images;
  BouquetRain.Left = 585;
  BouquetRain.Top = 20;
  FloorButterflies.OmgImgList = images;
  // The scene's handler is looked up when a reseed is asked for, so it may be set or changed after
  // the wiring.
  auto reseed = [this] {
    if (OnReseedRandom) OnReseedRandom();
  };
  BouquetRain.OnReseedRandom = reseed;
  FloorButterflies.OnReseedRandom = reseed;

  // Each boost calms everyone in play: her current heart starts over.
  auto calm = [this](auto&& each) {
    for (TModel& m : Models)
      if (InPlay(m)) {
        m.RestartPatienceTimer();
        each(m);
      }
  };
  TBoostItem& spray = Boosts[boFragranceSpray];
  spray.OnActivated = [this, calm](TBoostItem&) {
    // The values set here, and the radio's below, are repeated in BoostsCustomerArrived for
    // customers who come in while the boost runs. Change them in both places.
    calm([](TModel& m) {
      m.HeartPatienceSlowed = true;
      m.SprayBonusHearts = 1;
    });
    BoostFlows[boFragranceSpray].Start();
    PlaySound("fragrancespray");
  };
  spray.OnDeactivated = [this](TBoostItem&) {
    for (TModel& m : Models)
      if (InPlay(m)) {
        m.HeartPatienceSlowed = false;
        m.SprayBonusHearts = 0;
      }
    BoostFlows[boFragranceSpray].Stop();
  };
  TBoostItem& radio = Boosts[boJazzRadio];
  radio.OnActivated = [this, calm](TBoostItem&) {
    calm([](TModel& m) {
      m.HeartPatiencePaused = true;
      m.RadioBonusHearts = 5;
    });
    BoostFlows[boJazzRadio].Start();
    PlaySound("jazzradio");
  };
  radio.OnDeactivated = [this](TBoostItem&) {
    for (TModel& m : Models)
      if (InPlay(m)) {
        m.HeartPatiencePaused = false;
        m.RadioBonusHearts = 0;
      }
    BoostFlows[boJazzRadio].Stop();
  };
  TBoostItem& rain = Boosts[boBouquetRain];
  rain.OnActivated = [this, calm](TBoostItem&) {
    // The rain leaves no lasting mark on a customer, so nothing is added to the restart. Its
    // hearts come one by one through OnAddHeartInterval.
    calm([](TModel&) {});
    BoostFlows[boBouquetRain].Start();
    BouquetRain.Start();
    PlaySound("minigameperfect");
  };
  rain.OnDeactivated = [this](TBoostItem&) {
    BoostFlows[boBouquetRain].Stop();
    BouquetRain.Stop();
  };
  BouquetRain.OnAvailModelIdxsSetQuestion = [this](TGeneralSet& set) {
    // The set has one bit per customer, numbered by Tag, the same number BoostsCustomerArrived
    // passes to AddCustomer.
    for (const TModel& m : Models)
      if (InPlay(m)) set.set(static_cast<size_t>(m.Tag));
  };
  BouquetRain.OnAddHeartInterval = [this](int slot) {
    TModel& m = Model(slot);
    // Tested again because she may have started to leave or filled her hearts since the set was
    // built. With full hearts the voice is left out too.
    if (!InPlay(m) || m.Hearts() >= TModel::kMaxHearts) return;
    m.ChangeHearts(2);
    PlayCustomerVoice(!m.IsFemale(), "hihi");
  };
  TBoostItem& cage = Boosts[boButterflyCage];
  cage.OnActivated = [this](TBoostItem&) {
    FloorButterflies.StartAt(blCustomers);
    BoostFlows[boButterflyCage].Start();
    // Unlike the other three, the cage calms just those in the queue who are not leaving, not
    // everyone in play.
    for (TModel& m : Models)
      if (m.IsInQueueStates() && !m.IsLeaving()) m.RestartPatienceTimer();
    PlaySound("butterflycage");
  };
  cage.OnDeactivated = [this](TBoostItem&) {
    FloorButterflies.StopAdding();
    BoostFlows[boButterflyCage].Stop();
  };
  cage.OnButterfliesDraw = [this](TBoostItem&) {
    // Inside the cage the butterflies are drawn along with the item; once among the customers,
    // DrawBoostsPostPass draws them. The location keeps the two from both drawing in one frame.
    if (FloorButterflies.Location() == blCage) FloorButterflies.Draw(false);
  };
}

// Joins the field, the flying flowers and the stations into a loop: a finished row pauses the tool
// and starts a flow, and the first landing refills the station and lets the tool go on.
void TMainGameScene::WireFlowerField() {
  TOmegaImageList* images = Deps_.Images;
  FlowerField.OmgImgList = images;
  FlowerField.HandPointer = Deps_.HandPointer;
  Harvest.OmgImgList = images;
  Harvest.OnReseedRandom = [this] {
    if (OnReseedRandom) OnReseedRandom();
  };
  FlowerField.OnOneHarvest = [this](TPoint toolPos, int row, bool& paused) {
    // Going on is the default, so a return on either test below leaves the tool moving.
    paused = false;
    if (row < 1 || row > kFlowerCount) return;
    const TSpot& station = Spots.Flowers[static_cast<size_t>(row - 1)];
    if (!station.Visible) return;
    paused = true;
    PlaySound("proc-flower");
    // The row number serves as the station number and comes back in OnOneFlowerArrives, so row 2
    // refills Spots.Flowers[1].
    Harvest.StartFlow(toolPos, {station.Left, station.Top}, row);
  };
  Harvest.OnOneFlowerArrives = [this](int station) {
    if (station < 1 || station > kFlowerCount) return;
    TSpot& s = Spots.Flowers[static_cast<size_t>(station - 1)];
    if (!s.Visible) return;
    PlaySound("stararrive");
    s.RefillFlowers();
    FlowerField.ResumeHarvest();
  };
  // A puff now and then behind each flying flower.
  Harvest.OnDustEffectRequest = [this](int x, int y) {
    // The frame number plus x has to divide by 9: in frame 100 a flower at x 8 leaves a puff, one
    // at x 9 does not. Adding x keeps flowers in different columns from puffing all in the same
    // frame.
    if ((LevelElapsedMs / kFrameStepMs + x) % 9 == 0) BounceDust.Spawn(x + 8, y + 8);
  };
}

// To be called after WireFlowerField, because the field hands its image list and hand pointer on
// to the buttons at this point.
void TMainGameScene::BindBoostPictures() { FlowerField.BindPictures(); }

// Sets up boosts and field for the current city and upgrades. The order matters: items are placed
// first, flows and effects copy from them, and the resets come once everything is in place.
void TMainGameScene::PrepareBoostsAndField() {
  const int city = CityIdx;
  for (int k = 0; k < kBoostKindCount; ++k) {
    TBoostItem& item = Boosts[static_cast<size_t>(k)];
    const uint8_t level = Upgrades.Boosts[static_cast<size_t>(k)];
    // Level 0 means the boost is not owned and stays hidden. Its upgrade level is still set to 1,
    // and a level above 2 counts as 2.
    item.Visible = level > 0;
    item.UpgradeLevel = static_cast<TCommonItemUpgLevelValue>(level >= 2 ? 2 : 1);
    const TBoostSetup& s = kBoostSetups[k];
    item.SetHitRect(level >= 2 ? s.HitLv2 : s.HitLv1);
  }
  TBoostItem& spray = Boosts[boFragranceSpray];
  // The candle stands on the souvenir table; without the table there is nowhere to put it.
  spray.Visible = spray.Visible && SouvenirTable.Visible;
  // A table below level 2 moves the item 11 further right: Left + 25 instead of Left + 14.
  spray.Left = SouvenirTable.Left + 14 + (SouvenirTable.UpgradeLevel() < 2 ? 11 : 0);
  spray.Top = SouvenirTable.Top - 35;
  spray.FootStepYAdj = 121;
  TBoostItem& radio = Boosts[boJazzRadio];
  radio.Left = kRadioPlaces[city - 1].X;
  radio.Top = kRadioPlaces[city - 1].Y;
  radio.FootStepYAdj = radio.UpgradeLevel >= 2 ? 88 : 83;
  // A second loop, because the flows take their place and visibility from the items, and those of
  // the spray and the radio have just been settled.
  for (int k = 0; k < kBoostKindCount; ++k) {
    TBoostFlow& flow = BoostFlows[static_cast<size_t>(k)];
    const TBoostItem& item = Boosts[static_cast<size_t>(k)];
    flow.Visible = item.Visible;
    flow.Left = item.Left + kBoostSetups[k].FlowOffset.X;
    flow.Top = item.Top + kBoostSetups[k].FlowOffset.Y;
  }
  BouquetRain.Visible = Boosts[boBouquetRain].Visible;
  BouquetRain.UpgradeLevel = Boosts[boBouquetRain].UpgradeLevel;
  FloorButterflies.Visible = Boosts[boButterflyCage].Visible;
  FloorButterflies.UpgradeLevel = Boosts[boButterflyCage].UpgradeLevel;
  FloorButterflies.SetCustomersArea(kCustomersAreas[city - 1]);
  for (TBoostItem& item : Boosts) item.Reset();
  for (TBoostFlow& flow : BoostFlows) flow.Reset();
  BouquetRain.Reset();
  FloorButterflies.Reset();
  // Comes after the reset, so the butterflies begin in their cage; activating the boost sends them
  // to the customers.
  FloorButterflies.StartAt(blCage);

  // Has to precede SetAssisted, which resets the field and puts the tool at the city's start.
  FlowerField.Place(city);
  FlowerField.TutorialScripted = TutorialScripted;
  // Without the field nothing of it is drawn or drawn for: the days without it play as before.
  if (FieldOnFloor()) {
    FlowerField.SetUpgradeLevel(Upgrades.Gardener > 0 ? Upgrades.Gardener : 1);
    // Called without a gardener as well, since this is what brings the field back to bare soil and
    // shows its seed button.
    FlowerField.SetAssisted(Upgrades.Gardener > 0);
  }
  Harvest.CityIdx = city;
  Harvest.Reset();
}

void TMainGameScene::PauseBoostsAndField(bool paused) {
  for (TBoostItem& item : Boosts) item.Paused = paused;
  BouquetRain.Paused = paused;
  FloorButterflies.Paused = paused;
  // Holds until the next DrawFieldAndWorks, which works out the field's pause anew from
  // FloorPaused and the day's phase.
  FlowerField.SetPaused(paused);
  Harvest.Paused = paused;
}

void TMainGameScene::BoostsCustomerArrived(TModel& m) {
  const bool spray = Boosts[boFragranceSpray].Running(), radio = Boosts[boJazzRadio].Running();
  // Written whether or not a boost is running, so a value left on the customer from before is
  // cleared. An arrival during the rain also has to be added by hand, since the rain's set may
  // have been built before she came.
  m.HeartPatienceSlowed = spray;
  m.HeartPatiencePaused = radio;
  m.SprayBonusHearts = spray ? 1 : 0;
  m.RadioBonusHearts = radio ? 5 : 0;
  if (BouquetRain.Running()) BouquetRain.AddCustomer(m.Tag);
}

void TMainGameScene::DrawBoostAtLine(size_t kind, int y) {
  // The flow is drawn straight after its item and on the same line, so it lies over the item but
  // keeps its place in the floor's depth order.
  if (!Boosts[kind].DrawAtLine(y)) return;
  BoostFlows[kind].Draw();
}

void TMainGameScene::DrawFieldAndWorks() {
  // The boosts and the field take clicks from "GO!" until the day is decided; before it (the day
  // title, a new customer's window) the field waits with everything else.
  const bool open = Day.Phase() == dpRunning && Day.Outcome() == loNone;
  // Set before the field test, so the boosts also take clicks on a floor without a field.
  for (TBoostItem& item : Boosts) item.Enabled = open;
  if (!FieldOnFloor()) return;
  FlowerField.Enabled = open;
  // Freezing and taking clicks are separate: once the day is past its running phase the field no
  // longer answers, yet it moves on unless the floor is paused.
  const bool frozen = FloorPaused || Day.Phase() < dpRunning;
  if (FlowerField.Paused() != frozen) FlowerField.SetPaused(frozen);
  // The layers go first so that gardener, tool, clock and button lie over them. A watering started
  // by DrawField's own click also gets its first tool step in the same frame.
  FlowerField.DrawField();
  FlowerField.DrawWorks();
}

void TMainGameScene::DrawBoostsPostPass() {
  // This call also moves the flowers and reports their landing, so without it a harvest would wait
  // at the end of its row.
  Harvest.Draw();
  if (FloorButterflies.Location() == blCustomers) FloorButterflies.Draw(false);
  BouquetRain.Update();
}

}  // namespace karvo
