// The floor's wiring: every component's events and what the floor decides on them.
#include <bitset>

#include "audio/Sound.h"
#include "floor/MainGameScene.h"
#include "floor/TaskBadges.h"
#include "minigames/FlowerSetChoice.h"

namespace karvo {

// Connects the floor's components with callbacks and decides what their events mean for the floor.
// Create hands out the shared resources and installs the handlers; from then on control comes back
// in through them. An arrival takes an entry place, a drop on a spot seats her, the manager's walk
// starts service, and the cash flow ends in staging, where stars carry the money to the bar.
// PlaceKind_ and PlaceTag_ remember which place a customer holds, so that it can be freed when she
// moves or leaves. DraggedModel and HoveredModel tie the mouse to the customers.
const char* MainGameMiniGameName(TMainGameMiniGame kind) {
  switch (kind) {
    case mgFlower:
      return "flower";
    case mgVase:
      return "vase";
    case mgAccessories:
      return "accessories";
    default:
      return "none";
  }
}

TMainGameScene::TMainGameScene() = default;

int TMainGameScene::ActiveCount() const {
  int n = 0;
  for (const TModel& m : Models) n += m.IsActive() ? 1 : 0;
  return n;
}

void TMainGameScene::AddMoney(int amount, bool resync) { ProgressBar.AddMoney(amount, resync); }

// With no handler installed every spot is allowed; a handler can lock spots by kind and tag.
bool TMainGameScene::SpotAllowed(TSpotKind kind, int tag) const {
  return !OnSpotAllowed || OnSpotAllowed(kind, tag);
}

// The handlers set here capture this, and components receive pointers to sibling members, so the
// scene must stay at its address once this has run.
void TMainGameScene::Create(const TMainGameDeps& deps) {
  // A second call returns at once, even with different deps, so handlers and data are set up a
  // single time.
  if (Created_) return;
  Created_ = true;
  Deps_ = deps;
  TOmegaImageList* images = deps.Images;

  Spots.SetImageList(images);
  Spots.SetHandPointer(deps.HandPointer);
  Spots.ForEachSpot([this](TSpot& s) { WireSpot(s); });

  Levels.Path = deps.DataFolder;
  Bouquet.OmgImgList = images;
  Bouquet.DataFilePath = deps.DataFolder;
  BouquetSC.OmgImgList = images;
  BouquetSC.DataFilePath = deps.DataFolder;
  // Without a data folder the three loads are skipped, and the components keep what they were
  // constructed with.
  if (!deps.DataFolder.empty()) {
    Levels.LoadFromFile();
    Bouquet.LoadFlowerSets();
    BouquetSC.LoadSmallBouquets();
  }

  for (int i = 0; i < kModelCount; ++i) {
    TModel& m = Models[static_cast<size_t>(i)];
    // Tags start at 1 so that 0 can mean no customer in DraggedModel, HoveredModel and manager
    // tasks. Arrays kept per customer are indexed by Tag - 1: customer 1 uses element 0.
    m.Tag = i + 1;
    m.OmgImgList = images;
    m.HandPointer = deps.HandPointer;
    m.FlowerBouquetSCComp = &BouquetSC;
    WireModel(m);
  }

  EntryTrigger.OnTrigger = [this](TEntryTrigger&, bool& avail) { OnArrivalTrigger(avail); };

  Manager.OmgImgList = images;
  Manager.FootStepYAdj = kManagerFootStep;
  WireManager();
  WireTables();
  WireStaff();
  WireBoosts();
  WireFlowerField();

  ExitDoor.OmgImgList = images;
  Casheer.OmgImgList = images;
  Casheer.HandPointer = deps.HandPointer;
  Casheer.FootStepYAdj = kCasheerFootStep;
  WireCashFlow();

  WalkingCustomers.OmgImgList = images;
  WalkingCustomers.OnDrawBouquet = [this](const TWalker& w, int x, int y, double ratio) {
    BouquetSC.DrawSmallBouquet(x, y, ratio, w.VaseOnly, TByteSet{}, w.VaseId, w.FlowerSetIdx);
  };

  MenuButton.OmgImgList = images;
  MenuButton.HandPointer = deps.HandPointer;
  MenuButton.ImageName = "MainGameMenuButton";
  MenuButton.Left = 805;
  MenuButton.Top = 11;
  // MenuAvailable is asked at the moment of the click, so the answer follows the state of the
  // floor then and not the state at wiring.
  MenuButton.OnClick = [this](TGameButton&) {
    if (MenuAvailable() && OnMenuButtonClick) OnMenuButtonClick();
  };

  GraphNumber.OmgImgList = images;
  Combo.OmgImgList = images;
  Combo.GraphNumberComp = &GraphNumber;
  Combo.OnNewComboMoney = [this](TSpotCombo&, int money) { AddMoney(money, true); };
  PaymentScore.OmgImgList = images;
  PaymentScore.GraphNumberComp = &GraphNumber;
  SetupPaymentScore(PaymentScore);
  PaymentStars.OmgImgList = images;
  PaymentStars.Target = {34, 26};  // the money bar's icon
  // The money of a payment is credited here, star by star, and not when staging starts. Resync is
  // passed as true just for the last star; with three stars the calls carry false, false, true.
  PaymentStars.OnStarArrived = [this](TPaymentStars&, int amount, bool last) {
    PlaySound("stararrive");
    AddMoney(amount, last);
  };
  Praise.OmgImgList = images;
  CleanupScores.OmgImgList = images;
  CleanupScores.GraphNumberComp = &GraphNumber;
  WireDay();
  WireDecorations();
}

void TMainGameScene::WireDecorations() {
  TOmegaImageList* images = Deps_.Images;
  // The lambda is copied into both components but looks up OnReseedRandom when it runs, so that
  // handler may be set after Create.
  auto reseed = [this] {
    if (OnReseedRandom) OnReseedRandom();
  };
  MainBGTop.OmgImgList = images;
  MainBGTop.OnReseedRandom = reseed;
  LCDTV.OmgImgList = images;
  LCDTV.OnReseedRandom = reseed;
  // On the wall right of the stage door, so the customer leaving over the stage is seen whole.
  LCDTV.Left = 560;
  LCDTV.Top = 0;
  LCDTV.FootStepYAdj = 74;
  HeadHearts.OmgImgList = images;
  WalkDust.OmgImgList = images;
  BounceDust.OmgImgList = images;
  PanelSparklesLeft.OmgImgList = images;
  PanelSparklesRight.OmgImgList = images;
  for (TProcessingDust& d : VaseDust) d.OmgImgList = images;
  for (TProcessingDust& d : FlowerDust) d.OmgImgList = images;
  for (TProcessingDust& d : AccessoriesDust) d.OmgImgList = images;
  Clock.OnDayChange = [this](TDayClock&, TTimerDayKind kind) {
    MainBGTop.TimeIdx = static_cast<uint8_t>(SkyIndexFor(kind));
  };
}

// Finds the dust effect of a station by its kind and tag, or nullptr for other kinds and for tags
// beyond the array. Callers must test the result.
TProcessingDust* TMainGameScene::DustOf(const TSpot& spot) {
  // Tag 1 gives index 0. Tag 0 gives -1, which becomes a huge size_t, fails the size tests below
  // and yields nullptr.
  const size_t i = static_cast<size_t>(spot.Tag - 1);
  switch (spot.SpotKind) {
    case skVase:
      return i < VaseDust.size() ? &VaseDust[i] : nullptr;
    case skFlower:
      return i < FlowerDust.size() ? &FlowerDust[i] : nullptr;
    case skAccessories:
      return i < AccessoriesDust.size() ? &AccessoriesDust[i] : nullptr;
    default:
      return nullptr;
  }
}

// Joins the day's sequence to the clock, the money bar and the big comments. Day asks for a
// comment through OnShowComment, and OnWavingFinished reports its end back, so the two switches
// must stay mirror images: a kind missing from the second would leave Day without its answer.
void TMainGameScene::WireDay() {
  Clock.OmgImgList = Deps_.Images;
  Clock.Left = 947;
  Clock.Top = 6;
  // The sky follows the clock once the street view is on the floor.
  ProgressBar.OmgImgList = Deps_.Images;
  ProgressBar.GlobGameText = Deps_.Text;
  Comment.OmgImgList = Deps_.Images;
  Comment.Stars.OmgImgList = Deps_.Images;
  Comment.OnWavingFinished = [this](TGameComment&, TGameCommentType type, TCustomTextTag tag) {
    switch (type) {
      case coCustomText:
        // Custom text can be shown for other purposes, so the tag decides: just ctDayTrend, set
        // when the day title is shown, counts as the title's end.
        if (tag == ctDayTrend) Day.CommentFinished(TDayComment::DayTitle);
        break;
      case coGo:
        Day.CommentFinished(TDayComment::Go);
        break;
      case coNormalGoal:
        Day.CommentFinished(TDayComment::NormalGoal);
        break;
      case coExpertGoal:
        Day.CommentFinished(TDayComment::ExpertGoal);
        break;
      case coLevelClear:
        Day.CommentFinished(TDayComment::LevelClear);
        break;
      case coLevelLost:
        Day.CommentFinished(TDayComment::LevelLost);
        break;
      default:
        break;
    }
  };

  Day.Clock = &Clock;
  Day.ProgressBar = &ProgressBar;
  Day.Attach();
  // Clears a mini-game or pause left from before, so the new day does not begin with the floor
  // held.
  Day.OnDayStarting = [this] {
    SetMiniGameRunning(false);
    SetPaused(false);
    LevelElapsedMs = 0;
  };
  Day.OnShowComment = [this](TDayComment kind, std::string_view text) {
    switch (kind) {
      case TDayComment::DayTitle:
        Comment.ShowText(text, ctDayTrend);
        break;
      case TDayComment::Go:
        Comment.ShowType(coGo);
        break;
      case TDayComment::NormalGoal:
        Comment.ShowType(coNormalGoal);
        break;
      case TDayComment::ExpertGoal:
        Comment.ShowType(coExpertGoal);
        break;
      case TDayComment::LevelClear:
        Comment.ShowType(coLevelClear);
        break;
      case TDayComment::LevelLost:
        Comment.ShowType(coLevelLost);
        break;
    }
  };
  Day.OnStartArrivals = [this] { EntryTrigger.Start(); };
  Day.OnStopArrivals = [this] { EntryTrigger.Stop(); };
  Day.OnFloorHeadcountQuestion = [this] { return Headcount(); };
  // Closes the floor without removing customers, which is left to OnResetCustomers. Disabling the
  // souvenir table also stops new keychains from being picked up, since MouseDown tests that flag.
  Day.OnDisableFloor = [this] {
    TutorialScripted = false;
    EntryTrigger.Stop();
    Spots.ForEachSpot([](TSpot& s) { s.Enabled = false; });
    DrinkTable.Enabled = MagazineTable.Enabled = SouvenirTable.Enabled = false;
  };
  // Empties the floor. The order matters for each active customer: her place and her queue entry
  // are released while her records still stand, and Reset comes last.
  Day.OnResetCustomers = [this] {
    for (TModel& m : Models) {
      if (!m.IsActive()) continue;
      FreePlaceOf(m.Tag);
      CasheerFlow.ModelLeft(m.Tag);
      m.SpotComp = nullptr;
      m.Reset();
    }
    // No customer is left to drag or hover over, and a stale tag would make the next drop act on a
    // slot that has been reset.
    DraggedModel = HoveredModel = 0;
  };
  Day.OnShowResult = [this](int money, int medal) {
    if (OnShowResult) OnShowResult(money, medal);
  };
  Day.OnReplayQuestion = [this] {
    if (OnReplayQuestion) OnReplayQuestion();
  };
}

// Counts the customers in play for the day's questions. One who is leaving is counted in Active as
// well as in LeavingAngrily: five active with two leaving gives 5 and 2, not 3 and 2.
TFloorHeadcount TMainGameScene::Headcount() const {
  TFloorHeadcount h;
  for (const TModel& m : Models) {
    if (!m.IsActive()) continue;
    ++h.Active;
    h.LeavingAngrily += m.IsLeaving() ? 1 : 0;
  }
  // Stars still flying carry money that the bar has not received yet, so the day is told about
  // them separately.
  h.MoneyInFlight = PaymentStars.ActiveCount() > 0;
  return h;
}

void TMainGameScene::BindPictures() {
  // The other components look their pictures up by name as they draw.
  MenuButton.BindPictures();
  BindBoostPictures();
}

// ---- customers ---------------------------------------------------------------------------

void TMainGameScene::WireModel(TModel& m) {
  m.OnPick = [this](TModel& s) { DraggedModel = s.Tag; };
  m.OnRelease = [this](TModel&) { DraggedModel = 0; };
  m.OnHighlight = [this](TModel& s) { HoveredModel = s.Tag; };
  m.OnUnhighlight = [this](TModel&) { HoveredModel = 0; };
  m.OnSpotChange = [this](TModel& s) { OnSpotChange(s); };
  m.OnManagerRequest = [this](TModel& s) { OnManagerRequest(s); };
  // Finishing a drink leaves something to clean up just on a chair; elsewhere, or with no spot
  // attached, nothing is added.
  m.OnFinishedDrinking = [](TModel& s) {
    if (s.Place() == skChair && s.SpotComp != nullptr) s.SpotComp->AddCleanupObject();
  };
  // The read magazine flies back from the chair to its table.
  m.OnFinishedMagazine = [this](TModel& s) {
    if (s.SpotComp != nullptr) {
      MagazineTable.FlyBackMagazine(s.SpotComp->Left + 31, s.SpotComp->Top + 22);
    } else {
      MagazineTable.PutBackItem();
    }
  };
  // A wish the errand boy would fetch, once he is on the floor.
  m.OnWantDrink = [this](TModel& s) {
    if (OfficeBoyWired && Upgrades.OfficeBoy > 0 && OnAssistItemWanted) OnAssistItemWanted(s, aiDrink);
  };
  m.OnWantMagazine = [this](TModel& s) {
    if (OfficeBoyWired && Upgrades.OfficeBoy > 0 && OnAssistItemWanted) OnAssistItemWanted(s, aiMagazine);
  };
  m.OnVaseSpotsUseQuestion = [this](TModel&, int& used, bool& all) { SpotsUse(skVase, used, all); };
  m.OnFlowerSpotsUseQuestion = [this](TModel&, int& used, bool& all) { SpotsUse(skFlower, used, all); };
  m.OnAccessoriesSpotsUseQuestion = [this](TModel&, int& used, bool& all) {
    SpotsUse(skAccessories, used, all);
  };
  m.OnGetAndBookFreeExitQueueSlot = [this](TModel&, int modelIdx, TPointReal& pos) {
    pos = CasheerFlow.BookSlot(modelIdx);
  };
  m.OnBookExitQueue = [this](TModel& s) { CasheerFlow.BookWaiting(s.Tag); };
  m.OnSpotChangedToExitQueue = [this](TModel& s) { CasheerFlow.JoinedQueue(s.Tag); };
  // Fixes the reward at the moment staging starts, from her rating, her hearts and whether the
  // butterfly cage is running. The score shows the sum, but the bar is raised later by
  // PaymentStars as the stars land.
  m.OnStartStaging = [this](TModel& s) {
    const TPaymentReward reward = ComputePayment(s.RatingScale(), s.Hearts(), Boosts[boButterflyCage].Running());
    const TPoint praise = PraisePos(Casheer.Left, Casheer.Top);
    Praise.Show(praise.X, praise.Y, reward.PraiseFrame);
    const TPoint score = PaymentScorePos(Casheer.Left, Casheer.Top);
    PaymentScore.Show(score.X, score.Y, reward.Money());
    PaymentStars.Pop(reward.Awarded, Casheer.Left + 42, Casheer.Top - 20, reward.BonusStars);
    if (s.Hearts() == TModel::kMaxHearts) Voices.Speak(s.IsFemale());
    // The walker gets its own copy of the arrangement as 256 flags, one per id from 0 to 255,
    // because her slot can be reset and reused while the walker is still outside.
    std::bitset<256> arrangement;
    for (int id = 0; id < 256; ++id) arrangement[static_cast<size_t>(id)] = s.Arrangement.Has(id);
    // The last argument is true when she never visited a flower station.
    WalkingCustomers.AddWalker(s.Kind(), s.FlowerSetIdx, arrangement, s.VaseId, s.Visits(skFlower) == 0);
  };
  m.OnFullyStaging = [this](TModel&) {
    ++Served;
    if (OnCustomerServed) OnCustomerServed();
  };
  // The cash flow hears of it before the level-end check. The check is made here just after time
  // is up, whereas a lost customer triggers it at any hour.
  m.OnStagingFinished = [this](TModel& s) {
    CasheerFlow.StagingFinished(s.Tag);
    if (Clock.TimeUp()) Day.CheckLevelEnd();
  };
  m.OnFired = [this](TModel& s) { OnFired(s); };
  m.OnWalkDustUpdate = [this](TModel&, int x, int y) {
    WalkDust.AddPuff(x + 18, y + 144);
    WalkDust.AddPuff(x + 18, y + 144);
  };
  // The first argument tells the two cases apart: true for a lost heart, false for a gained one.
  m.OnOneHeartDec = [this](TModel&, int x, int y) { HeadHearts.Add(true, x + 13, y - 19); };
  m.OnOneHeartInc = [this](TModel&, int x, int y) { HeadHearts.Add(false, x + 13, y - 19); };
}

// Counts the visible spots of one kind and how many are occupied. Three visible with two taken
// gives 2 and false; with none visible 0 equals 0, so allUsed is true.
void TMainGameScene::SpotsUse(TSpotKind kind, int& usedCount, bool& allUsed) {
  int used = 0, visible = 0;
  Spots.ForEachSpot([&](TSpot& s) {
    if (s.SpotKind != kind || !s.Visible) return;
    ++visible;
    used += s.Occupied() ? 1 : 0;
  });
  usedCount = used;
  allUsed = used == visible;
}

// Brings a newcomer in: finds a free visible entry place, then the first inactive slot. With no
// place free it returns without touching freeEntrySpotAvail.
void TMainGameScene::OnArrivalTrigger(bool& freeEntrySpotAvail) {
  // The last bought place is taken first, so newcomers queue up toward the shop floor.
  TEntrySpot* entry = nullptr;
  for (auto e = Spots.Entries.rbegin(); e != Spots.Entries.rend(); ++e)
    if (e->Visible && !e->Occupied()) {
      entry = &*e;
      break;
    }
  if (entry == nullptr) return;
  freeEntrySpotAvail = true;
  for (TModel& m : Models) {
    if (m.IsActive()) continue;
    m.TutorialScripted = TutorialScripted;
    // The place is hers before she arrives: one who wants nothing here walks on to pay at once,
    // and that frees it again.
    entry->Occupy(m.Tag);
    // Recorded before Arrive, so that if she moves on during that call OnSpotChange knows which
    // entry place to free.
    PlaceKind_[static_cast<size_t>(m.Tag - 1)] = skEntry;
    PlaceTag_[static_cast<size_t>(m.Tag - 1)] = entry->Tag;
    const TPoint p = entry->ModelPos();
    m.Arrive({static_cast<double>(p.X), static_cast<double>(p.Y)}, Levels.CurrentLevel());
    if (m.Place() == skEntry) m.PlaceTag = entry->Tag;
    m.FlowerSetIdx = ChooseCustomerFlowerSet(Bouquet.LevelSets());
    // A newcomer waits like everyone else while a mini-game holds the floor.
    m.MainGameDoingMiniGame = MiniGame != mgNone;
    BoostsCustomerArrived(m);
    return;
  }
}

// Releases the place recorded for a customer and clears the record. Calling it again does no harm,
// because the record is then skNone with tag 0.
void TMainGameScene::FreePlaceOf(int slot) {
  const size_t i = static_cast<size_t>(slot - 1);
  const TSpotKind kind = PlaceKind_[i];
  const int tag = PlaceTag_[i];
  if (kind == skEntry) {
    // The place is freed just if she is still its occupant. If customer 3 has a record of a place
    // now held by customer 5, customer 5 keeps it.
    if (TEntrySpot* e = Spots.Entry(tag); e != nullptr && e->Occupant() == slot) e->Free();
  } else if (TSpot* s = Spots.Find(kind, tag); s != nullptr && s->Occupant() == slot) {
    s->ClearOccupant();
  }
  PlaceKind_[i] = skNone;
  PlaceTag_[i] = 0;
}

// Keeps the place records in step when a customer changes place.
void TMainGameScene::OnSpotChange(TModel& m) {
  // The place she leaves is freed; the new one is recorded by whoever seated her (or is the
  // queue, which the cash flow keeps).
  const size_t i = static_cast<size_t>(m.Tag - 1);
  const TSpotKind newKind = m.Place();
  // Queue places are recorded with tag 0, because the cash flow and not a spot tag tells where in
  // the line she stands.
  const int newTag = newKind == skQueue ? 0 : m.PlaceTag;
  // The record already matches, so there is nothing to leave. Going on would free the very place
  // she has just taken.
  if (PlaceKind_[i] == newKind && PlaceTag_[i] == newTag) return;
  FreePlaceOf(m.Tag);
  PlaceKind_[i] = newKind;
  PlaceTag_[i] = newTag;
  if (newKind == skQueue) {
    m.PlaceTag = 0;
    m.SpotComp = nullptr;
  }
}

// Counts a customer lost and removes her from all that refers to her: place, spot, cash flow, drag
// and hover. The level-end check comes last, so it runs on records that no longer hold her.
void TMainGameScene::OnFired(TModel& m) {
  ++Lost;
  if (OnCustomerLost) OnCustomerLost();
  FreePlaceOf(m.Tag);
  if (m.SpotComp != nullptr) m.SpotComp = nullptr;
  CasheerFlow.ModelLeft(m.Tag);
  if (DraggedModel == m.Tag) DraggedModel = 0;
  if (HoveredModel == m.Tag) HoveredModel = 0;
  Day.CheckLevelEnd();
}

// ---- spots -------------------------------------------------------------------------------

void TMainGameScene::WireSpot(TSpot& s) {
  s.OnSpotOccupy = [this](TSpot& spot) { OnSpotOccupy(spot); };
  // One drop is offered to several spots, and more than one could refuse it. BouncedThisDrop_ lets
  // her bounce once; it is cleared at the next release, and DropDragged stops offering her when it
  // is set.
  s.OnSpotOccupyAttemptFails = [this](TSpot&) {
    if (DraggedModel == 0 || BouncedThisDrop_) return;
    BouncedThisDrop_ = true;
    SendBack(Model(DraggedModel));
  };
  s.OnManagerGoTo = [this](TSpot& spot) { OnManagerGoTo(spot); };
  s.OnProcessingComplete = [this](TSpot& spot) { OnProcessingComplete(spot); };
  s.OnCleanUpDoneByPlayer = [this](TSpot& spot) {
    AddMoney(kCleanupReward, true);
    CleanupScores.Show(spot.CleanupScorePos.X, spot.CleanupScorePos.Y, kCleanupReward);
  };
}

// Completes a seating after a spot has accepted a customer: seats her, records the place and links
// her to the spot. At an assisted spot the staff then take over.
void TMainGameScene::OnSpotOccupy(TSpot& spot) {
  const int slot = spot.Occupant();
  if (slot < 1 || slot > kModelCount) return;
  SeatedThisDrop = true;
  PlaySound("customerseated");
  TModel& m = Model(slot);
  // Set before SeatAt, because OnSpotChange reads PlaceTag and would otherwise record the tag of
  // her previous place.
  m.PlaceTag = spot.Tag;
  m.SeatAt(spot.SpotKind, {static_cast<double>(spot.ModelPos.X), static_cast<double>(spot.ModelPos.Y)},
           spot.Clickable, spot.ModelBodyStyle);
  PlaceKind_[static_cast<size_t>(slot - 1)] = spot.SpotKind;
  PlaceTag_[static_cast<size_t>(slot - 1)] = spot.Tag;
  m.SpotComp = &spot;
  m.AtAssistedSpot = spot.Assisted;
  m.SpotPatienceFactor = spot.PatienceFactor();
  // Bonus hearts of upgraded spots come with the shop.
  if (spot.Assisted) StaffTakesOver(spot, m);
}

// Queues a walk to a customer who asks for the manager. The request is dropped, not postponed,
// when she is not seated, the spot is locked, its kind is not one the manager accepts or the order
// list is full.
void TMainGameScene::OnManagerRequest(TModel& m) {
  TSpot* spot = m.SpotComp;
  if (spot == nullptr || !spot->Occupied() || m.IsWaitingPlacement()) return;
  if (!SpotAllowed(spot->SpotKind, spot->Tag)) return;
  if (!TManager::AcceptsKind(spot->SpotKind) || Manager.IsOrderFull()) return;
  Manager.AddTask({static_cast<double>(spot->ManagerPos.X), static_cast<double>(spot->ManagerPos.Y)},
                  spot->SpotKind, m.Tag, spot->Tag);
}

// Sends the manager to an empty spot. The task carries customer 0, so on arrival it fails the
// index tests and no service begins.
void TMainGameScene::OnManagerGoTo(TSpot& spot) {
  if (spot.Occupied() || spot.Assisted) return;
  if (!TManager::AcceptsKind(spot.SpotKind) || Manager.IsOrderFull()) return;
  Manager.AddTask({static_cast<double>(spot.ManagerPos.X), static_cast<double>(spot.ManagerPos.Y)},
                  spot.SpotKind, 0, spot.Tag);
}

// Ends the work at a station. Either the manager or the assistant is released, depending on who
// works the spot, then the dust stops and the occupant, if any, is told that her service is done.
void TMainGameScene::OnProcessingComplete(TSpot& spot) {
  if (!spot.Assisted) Manager.ProcessingComplete();
  if (TProcessingDust* dust = DustOf(spot)) dust->Stop();
  if (TAssistant* a = spot.Assisted ? AssistantOf(spot) : nullptr) a->FinishJob();
  const int slot = spot.Occupant();
  if (slot >= 1 && slot <= kModelCount) Model(slot).ServiceFinished();
}

// ---- manager and the register ------------------------------------------------------------

void TMainGameScene::WireManager() {
  Manager.OnWalkingDestReached = [this](TManager&, TSpotKind kind, int spotIdx, int modelIdx) {
    OnWalkingDestReached(kind, spotIdx, modelIdx);
  };
  // Runs when the manager acts at her destination, which is separate from arriving there: payment
  // and refills start here, while taking and putting back items happens in OnTableReached.
  Manager.OnActivatingSpot = [this](TManager&, TSpotKind kind, int, int) {
    if (kind == skQueue) CasheerFlow.Payment();
    // A table refills when the manager works it empty; a second trip while it fills changes
    // nothing.
    if (kind == skTableDrink || kind == skTableSouvenir) {
      // TableOf returns a table for both kinds tested above, so the pointer can be dereferenced
      // directly.
      TTable& t = *TableOf(kind);
      if (t.Visible && t.Empty() && !t.Refilling()) t.StartRefill();
    }
  };
  Manager.OnRefillTableDrinkQuestion = [this](TManager& m, bool& empty) {
    // With a drink in hand she has come to put it back, so even an empty table does not count as
    // one to refill.
    empty = DrinkTable.Empty() && m.CarriedItem() != aiDrink;
  };
  Manager.OnActivatingDirQuestion = [this](TManager&, TSpotKind, TManagerActionDir& dir) {
    dir = SouvenirTable.ManagerActionDir;
  };
  Manager.OnAccompanyItemReturn = [this](TManager&, TAccompanyItem item) {
    if (item == aiDrink) DrinkTable.PutBackItem();
    if (item == aiMagazine) MagazineTable.PutBackItem();
  };
  Manager.OnDraggingAnyModelOrSouvenirQuestion = [this](TManager&, bool& dragging) {
    dragging = DraggedModel != 0 || Souvenirs.IsDragging();
  };
  Manager.OnModelWantsMiniGameQuestion = [this](TManager&, int modelIdx, bool& wants) {
    wants = modelIdx >= 1 && modelIdx <= kModelCount && Model(modelIdx).IsWaitingService() &&
            Model(modelIdx).WantsCustomOrder();
  };
  Manager.OnModelWantsAccompanyItemQuestion = [this](TManager&, int modelIdx, bool& wants) {
    wants = modelIdx >= 1 && modelIdx <= kModelCount &&
            (Model(modelIdx).WantsDrink() || Model(modelIdx).WantsMagazine());
  };
  Manager.OnActionAnimFinished = [](TManager& m) { m.HoldWalking = false; };
  // Looks for the badge position among the spots, then the register, then the tables. If none
  // matches, pos keeps the caller's value.
  Manager.OnTaskOrderPosRequest = [this](TManager&, TSpotKind kind, int spotIdx, TPoint& pos) {
    if (TSpot* s = Spots.Find(kind, spotIdx)) {
      pos = s->TaskBadgePos();
    } else if (kind == skQueue) {
      pos = TaskBadgeOfCashRegister(Casheer.Left, Casheer.Top).Pos;
    } else if (TTable* t = TableOf(kind)) {
      pos = t->BadgePoint;
    }
  };
  // Gives the distance from the badge's Y down to the line used for depth sorting. For a line at
  // 300 and a badge at 220 a spot yields 80, the drink table 83 and the souvenir table 84.
  Manager.OnTaskOrderVirtualHeightRequest = [this](TManager&, TSpotKind kind, int spotIdx, int& height) {
    if (TSpot* s = Spots.Find(kind, spotIdx)) {
      height = s->TaskBadgeLine() - s->TaskBadgePos().Y;
    } else if (kind == skQueue) {
      height = TaskBadgeOfCashRegister(Casheer.Left, Casheer.Top).VirtualHeight;
    } else if (TTable* t = TableOf(kind)) {
      // Just after the table's own line.
      height = t->DepthLine() - t->BadgePoint.Y + (kind == skTableSouvenir ? 4 : 3);
    }
  };
}

// Decides what an arrival means, in a fixed order: the combo counts it, a table handles it, a
// carried item goes to the customer who wants it, and what remains is service at a station.
void TMainGameScene::OnWalkingDestReached(TSpotKind kind, int spotIdx, int modelIdx) {
  Combo.ManagerArrived(kind);
  if (TTable* table = TableOf(kind)) {
    OnTableReached(*table);
    return;
  }
  if (modelIdx >= 1 && modelIdx <= kModelCount) {
    TModel& wisher = Model(modelIdx);
    const TAccompanyItem carried = Manager.CarriedItem();
    // The item must match the wish. A manager holding a magazine does not satisfy a wish for a
    // drink, and control falls through to the station tests.
    if ((wisher.WantsDrink() && carried == aiDrink) || (wisher.WantsMagazine() && carried == aiMagazine)) {
      wisher.StartService(carried == aiDrink ? 1 : 2);
      ++(carried == aiDrink ? DrinksServed : MagazinesServed);
      Manager.SetCarriedItem(aiNone);
      return;
    }
  }
  if (kind != skVase && kind != skFlower && kind != skAccessories) return;
  TSpot* spot = Spots.Find(kind, spotIdx);
  if (spot == nullptr || modelIdx < 1 || modelIdx > kModelCount) return;
  TModel& m = Model(modelIdx);
  // The task was queued for her; she may have left the station meanwhile.
  if (spot->Occupant() != modelIdx || !m.IsWaitingService() || !spot->IsReadyForService()) return;
  ServeStation(*spot, m);
}

// Links the queue, the door and the register to the cash flow, and turns its customer numbers into
// calls on the models. Numbers outside 1 to kModelCount are ignored.
void TMainGameScene::WireCashFlow() {
  CasheerFlow.Queue = &ExitQueue;
  CasheerFlow.Door = &ExitDoor;
  CasheerFlow.Register = &Casheer;
  Casheer.OnClick = [this](TCasheer&) { CasheerFlow.RegisterClicked(); };
  CasheerFlow.OnFlowStarted = [this] { Voices.Reset(); };
  CasheerFlow.OnStartStaging = [this](int modelIdx) {
    if (modelIdx >= 1 && modelIdx <= kModelCount) Model(modelIdx).StartStaging();
  };
  CasheerFlow.OnRetryQueue = [this](int modelIdx) {
    return modelIdx >= 1 && modelIdx <= kModelCount && Model(modelIdx).RetryQueue();
  };
  // Clears the record directly instead of through FreePlaceOf, then resets the slot so that a
  // newcomer can use it.
  CasheerFlow.OnModelGone = [this](int modelIdx) {
    if (modelIdx < 1 || modelIdx > kModelCount) return;
    PlaceKind_[static_cast<size_t>(modelIdx - 1)] = skNone;
    PlaceTag_[static_cast<size_t>(modelIdx - 1)] = 0;
    Model(modelIdx).Reset();
  };
  CasheerFlow.OnManagerTask = [this](TPointReal dest, int headModel) {
    // With a full order list the task is dropped.
    if (!Manager.IsOrderFull()) Manager.AddTask(dest, skQueue, headModel, 1);
  };
  ExitQueue.OnModelReposition = [this](TExitQueue&, int modelIdx, TPointReal pos, int slotIdx) {
    if (modelIdx >= 1 && modelIdx <= kModelCount) Model(modelIdx).SetQueueTarget(pos, slotIdx);
  };
}

// ---- tables and souvenirs ----------------------------------------------------------------

TTable* TMainGameScene::TableOf(TSpotKind kind) {
  switch (kind) {
    case skTableDrink:
      return &DrinkTable;
    case skTableMagazine:
      return &MagazineTable;
    case skTableSouvenir:
      return &SouvenirTable;
    default:
      return nullptr;
  }
}

void TMainGameScene::WireTables() {
  TOmegaImageList* images = Deps_.Images;
  DrinkTable.SetupKind(skTableDrink);
  MagazineTable.SetupKind(skTableMagazine);
  SouvenirTable.SetupKind(skTableSouvenir);
  for (TTable* t : {&DrinkTable, &MagazineTable, &SouvenirTable}) {
    t->OmgImgList = images;
    t->HandPointer = Deps_.HandPointer;
    t->OnManagerRequest = [this](TTable& table) {
      if (Manager.IsOrderFull()) return;
      // Customer and spot are both 0 because the kind alone identifies a table;
      // OnWalkingDestReached finds it again through TableOf.
      Manager.AddTask({static_cast<double>(table.ManagerPoint.X), static_cast<double>(table.ManagerPoint.Y)},
                      table.SpotKind, 0, 0);
    };
  }
  for (TTable* t : {&DrinkTable, &MagazineTable}) {
    t->OnJustEmpty = [this](TTable& table) {
      if (table.Assisted && OnAssistTableEmpty) OnAssistTableEmpty(table);
    };
    t->OnJustPutBack = [this](TTable& table) {
      if (table.Assisted && OnAssistItemAvailable) OnAssistItemAvailable(table);
    };
  }
  DrinkTable.OnRefillDone = [this](TTable& table) {
    PlaySound("juiceglasscoming");
    if (table.Assisted && OnAssistRefillDone) OnAssistRefillDone(table);
  };
  // The table and the keychains on it are separate components, so the refill has to be passed on.
  SouvenirTable.OnRefillDone = [this](TTable&) { Souvenirs.RefillAll(); };
  Souvenirs.OmgImgList = images;
  Souvenirs.HandPointer = Deps_.HandPointer;
  Souvenirs.FootStepYAdj = 65;
  Souvenirs.OnRelease = [this](TSouvenirs&, bool& used) { OnSouvenirReleased(used); };
}

void TMainGameScene::OnTableReached(TTable& table) {
  // She puts back what she carries for this table, or takes one; an empty dispenser or souvenir
  // table she then refills with her activate move (the manager asks for it herself).
  if (table.SpotKind == skTableSouvenir) return;
  const TAccompanyItem item = table.SpotKind == skTableDrink ? aiDrink : aiMagazine;
  // Her hands hold one item. Bringing a drink to the magazine table meets neither branch, so she
  // keeps the drink and takes nothing.
  if (Manager.CarriedItem() == item) {
    table.PutBackItem();
    Manager.SetCarriedItem(aiNone);
  } else if (Manager.CarriedItem() == aiNone && !table.Empty()) {
    table.TakeItem();
    Manager.SetCarriedItem(item);
  }
}

// Gives a dropped keychain to the customer under the pointer. The used flag starts as false, so
// each early return reports the keychain as not taken.
void TMainGameScene::OnSouvenirReleased(bool& used) {
  used = false;
  if (HoveredModel < 1 || HoveredModel > kModelCount) return;
  TModel& m = Model(HoveredModel);
  // A customer with all her hearts takes one only when the next is about to drop.
  if (!m.IsActive() || m.IsLeaving() || (m.Hearts() >= TModel::kMaxHearts && !m.HeartAboutToDrop())) return;
  used = true;
  ++SouvenirsGiven;
  m.ChangeHearts(2);
  PlaySound("souvenir");
  // The table's stock is reduced here, on a successful gift, so a refused keychain costs nothing.
  SouvenirTable.TakeItem();
}

}  // namespace karvo
