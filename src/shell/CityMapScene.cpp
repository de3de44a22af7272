#include "shell/CityMapScene.h"

#include <algorithm>
#include <cstdio>

#include "floor/MainGameScene.h"
#include "shell/FormMain.h"
#include "ui/GameWindowPresets.h"

namespace karvo {

TCityMapScene::TCityMapScene(TFormMain& form)
    : Sales(TCitySalesDeps{&form.OmegaImageList1, &form.OmegaScreen1, &form.SFXPlayer, &form.GlobalGameText,
                           &form.HandPointer}),
      WinText(form.OmegaImageList1, form.OmegaScreen1),
      Form(form) {}

TCityMapScene::~TCityMapScene() = default;

void TCityMapScene::Install() {
  TOmegaImageList& images = Form.OmegaImageList1;
  TMainGameScene& floor = *Form.MainGame;

  Dots.OmgImgList = &images;
  Dots.GlobGameText = &Form.GlobalGameText;
  Dots.HandPointer = &Form.HandPointer;
  Dots.CreateDots();
  // The form answers the rival's unlock by noting it for the next entry of the map.
  Dots.OnUnlockRivalBoutique = [this] { Sales.RivalBuildPending = true; };

  Bars.OmgImgList = &images;
  Bars.GlobGameText = &Form.GlobalGameText;
  Bars.Progress = &Form.CurrentProgress;
  Bars.Levels = &floor.Levels.Table();
  Bars.OnMoneyCountingUpdate = [this](TRivalBarKind bar, int64_t shown) {
    if (bar == rbJasmine && Form.GameScene.Value() == gsCityMap) Sales.OfferMoney(shown);
  };
  Bars.OnMoneyCountingSynced = [this](TRivalBarKind) {
    if (Form.GameScene.Value() == gsCityMap) CheckCityWon();
  };

  Objectives.OmgImgList = &images;
  Objectives.Progress = &Form.CurrentProgress;

  LeafPaths.Path = Form.AssetLoader.DataFolder();
  LeafPaths.Log = &Form.Log;
  LeafPaths.OnMessage = [this](const std::string& text) { Form.Deps_.MessageBox->Show(text, "Message"); };
  LeafPaths.LoadFromFile();
  Season.OmgImgList = &images;
  Season.Leaves = &LeafPaths;

  Sales.OnSales = [this](TRivalBarKind side, int money) { Bars.AddSales(side, money); };
  Sales.OnLastBoutiqueBuilt = [this] { Objectives.SetBoutiquesObjective(true); };
  Sales.ResetAll();

  WinText.OnAppearanceEnds = [this] {
    if (Form.OnCityVictoryBannerDone) Form.OnCityVictoryBannerDone(City());
  };

  ApplyPanelPreset(RivalryPanel, TPanelKind::CityMapTop);
  ApplyPanelPreset(LevelsPanel, TPanelKind::CityMapBottom);
  RivalryPanel.OnPosUpdate = [this](TPanelMover&, TPoint pos) {
    const bool hidden = pos.Y == kNoPos;
    Bars.JulBarTop = hidden ? kNoPos : pos.Y + kJulBarDy;
    Bars.RivBarTop = hidden ? kNoPos : pos.Y + kRivBarDy;
    Dots.PanelLeft = hidden ? kNoPos : pos.X;
    Dots.PanelTop = hidden ? kNoPos : pos.Y;
  };
  LevelsPanel.OnPosUpdate = [this](TPanelMover&, TPoint pos) {
    const bool hidden = pos.Y == kNoPos;
    ToMapButton.Top = hidden ? kNoPos : pos.Y + kToMapDy;
    StartButton.Top = hidden ? kNoPos : pos.Y + kStartDy;
    Dots.DotsTop = hidden ? kNoPos : pos.Y + kDotsDy;
  };

  struct TWiring {
    TGameButton& Button;
    const char* Image;
    int Left;
    void (TCityMapScene::*Click)();
  };
  for (const TWiring& w : {TWiring{ToMapButton, "CityToMapButton", kToMapLeft, &TCityMapScene::ToMapClick},
                           TWiring{StartButton, "CityStartButton", kStartLeft, &TCityMapScene::StartClick}}) {
    w.Button.OmgImgList = &images;
    w.Button.HandPointer = &Form.HandPointer;
    w.Button.ImageName = w.Image;
    w.Button.Left = w.Left;
    w.Button.OnClick = [this, click = w.Click](TGameButton&) { (this->*click)(); };
  }

  // The way into a level. The scene table prepares the floor as the map is left (for the shop,
  // the new customer's window or the floor); the floor's entry starts the day.
  LevelStart.Levels = &floor.Levels;
  LevelStart.OnEnterMainGame = [this] { EnterFloor(); };

  // The form's hand-overs.
  Form.OnCityChosen = [this](int city) { SetCity(city); };
  Form.OnCampaignMedals = [this] { return Dots.CopyMedals(); };
  Form.OnProgressLoaded = [this] { ApplyProgress(); };
  Form.OnBeginLevel = [this](int city, int level) { BeginLevel(city, level); };
  // The boutiques keep their open flags; the record gets them before every save.
  std::function<void()> save = std::move(Form.OnSaveProgress);
  Form.OnSaveProgress = [this, save] {
    Sales.CopyOpenFlags(Form.CurrentProgress);
    if (save) save();
  };

  Form.SceneTick(gsCityMap) = [this] { Tick(); };
  TSceneHooks& hooks = Form.SceneHooks(gsCityMap);
  hooks.OnEnter = [this](TGameSceneValue previous) { Entered(previous); };
  hooks.OnLeave = [this](TGameSceneValue next) { Left(next); };
  TSceneInput& input = Form.SceneInput(gsCityMap);
  input = {};
  input.MouseDown = [this](int x, int y, TMouseButton b) {
    Dots.MouseDown(b);
    ToMapButton.MouseDown(x, y, b);
    StartButton.MouseDown(x, y, b);
  };
  input.MouseMove = [this](int x, int y) {
    Sales.MouseMove(x, y);
    Dots.MouseMove(x, y);
    ToMapButton.MouseMove(x, y);
    StartButton.MouseMove(x, y);
  };
  input.MouseUp = [this](int x, int y, TMouseButton b) {
    // A click may leave the map; the other button then stays quiet.
    for (TGameButton* button : {&ToMapButton, &StartButton})
      if (Form.GameScene.Value() == gsCityMap && !Form.SceneTransition.Running()) button->MouseUp(x, y, b);
  };

  Form.AddPictureBinder([this] { BindPictures(); });
  SetCity(1);
}

void TCityMapScene::BindPictures() {
  ToMapButton.BindPictures();
  StartButton.BindPictures();
  Bars.BindPictures();
  Sales.BindPictures();
  WinText.BindPictures();
}

void TCityMapScene::SetCity(int city) {
  city = std::clamp(city, 1, kCityCount);
  Form.SelectedCity = city;
  Dots.SetCity(city);
  Dots.SelectNextPlayable();
  Bars.SetCity(city);
  Objectives.CityIdx = city;
  Sales.SetCity(city);
  Season.SetForLevel(Dots.SelDotIdx());
  UpdateBackgroundName();
}

void TCityMapScene::ApplyProgress() {
  TProgressRec& rec = Form.CurrentProgress;
  Dots.LoadFromBestEarnings(rec, Form.MainGame->Levels);
  Bars.Recompute();
  Bars.SyncShown();
  // A profile saved after winning the rival's boutique level but before the map was seen again
  // still gets the rival's second boutique.
  for (int c = 0; c < kCityCount; ++c)
    if (rec.BestEarnings[static_cast<size_t>(c)][kRivalBoutiqueLevel - 1] > 0)
      rec.BoutiqueOpen[static_cast<size_t>(c)][1] = true;
  Sales.ResetAll();
  Sales.TakeOpenFlags(rec);
  Dots.SelectNextPlayable();
}

bool TCityMapScene::CheckCityWon() {
  // The player has already left (the iris is closing on another scene): the banner could not
  // show. The bars report again, every frame, when the map is next shown; the city is won then.
  if (LeavingMap()) return false;
  const TCityMapActivity activity{Bars.IsSynced(), Sales.AnyBuilding(), Sales.SalesRunningOrBuilding()};
  if (!CityWinsNow(Form.CurrentProgress, Form.MainGame->Levels, City(), activity)) return false;
  Objectives.TrySetRivalObjective(true);
  Objectives.MarkCityWon();
  SetButtonsEnabled(false);
  WinText.Start(City());
  Sales.StartFireworks();
  Form.MusicBox.Request(kCityWonMusic);
  return true;
}

void TCityMapScene::BeginLevel(int city, int level) {
  level = std::clamp(level, 1, kLevelsPerCity);
  if (city != City()) SetCity(city);
  Dots.Select(level);
  Form.SelectedCity = City();
  Form.CurrentLevel = level;
  LevelStart.Begin(City(), level);
}

void TCityMapScene::EnterFloor() {
  // From the map or the shop the iris takes the player in (the scene table prepares the floor,
  // the floor's entry starts the day); the new customer's window over the prepared floor gives
  // way to it; anywhere else (a level started directly) the day begins at once.
  switch (Form.GameScene.Value()) {
    case gsCityMap:
    case gsUpgradeShop:
      Form.SwitchScene(gsMainGame);
      break;
    case gsNewModelInfo:
      Form.GameScene.SetValue(gsMainGame);
      break;
    default:
      Form.EnterLevelNow();
      break;
  }
}

void TCityMapScene::UpdateBackgroundName() {
  std::snprintf(BgName_.data(), BgName_.size(), "CityMapBG%d-%d", City(), Season.SeasonNumber());
}

bool TCityMapScene::LeavingMap() const {
  return Form.SceneTransition.Running() && Form.SceneTransition.TargetScene() != gsCityMap;
}

void TCityMapScene::SetButtonsEnabled(bool enabled) { ToMapButton.Enabled = StartButton.Enabled = enabled; }

void TCityMapScene::RefreshObjectives() {
  Objectives.SetLevelsObjective(Dots.AllCompleted());
  Objectives.SetBoutiquesObjective(Sales.AllBuyablesOpen());
  Objectives.TrySetRivalObjective(Bars.RivalTotal < Bars.JasmineTotal);
}

void TCityMapScene::ResetForVisit(int seasonLevel) {
  Season.SetForLevel(std::min(seasonLevel, kLevelsPerCity));
  Season.Reset();
  UpdateBackgroundName();
  WinText.Reset();
  Sales.StopFireworks();
}

void TCityMapScene::Entered(TGameSceneValue previous) {
  Bars.Recompute();
  RefreshObjectives();
  SetButtonsEnabled(true);
  Sales.ResetForVisit();
  Sales.OfferMoney(Bars.JasmineTotal);
  if (previous != gsCityVictoryPortrait) {
    RivalryPanel.Show();
    LevelsPanel.Show();
  }
  if (previous == gsLevelWin || previous == gsCutScene) {
    // The day just won: its medal on the dot, its money on the record and the bars.
    const TMainGameScene& floor = *Form.MainGame;
    ResetForVisit(Dots.SelDotIdx() + 1);
    Sales.RivalBuildPending = false;
    const bool firstWin = Dots.RecordWin(static_cast<TMedalKind>(floor.ProgressBar.Medal()), floor.Money());
    Objectives.SetLevelsObjective(Dots.AllCompleted());
    Bars.RecordLevelEarning(Dots.SelDotIdx(), floor.Money());
    Bars.SyncShown();
    if (firstWin) Sales.StartSales();
    Dots.SelectNextPlayable();
  } else {
    ResetForVisit(Dots.SelDotIdx());
    if (previous == gsWorldMap) {
      Dots.SelectNextPlayable();
      CheckCityWon();
    }
  }
  if (Dots.NoneCompleted()) Sales.ShowFirstVisitHint();
  if (Sales.RivalBuildPending) {
    Sales.RivalBuildPending = false;
    Sales.StartRivalBuilding();
  }
}

void TCityMapScene::Left(TGameSceneValue next) {
  // Boutiques open only here: the record has them before any save, whoever makes it.
  Sales.FinishAllNow();
  Sales.CopyOpenFlags(Form.CurrentProgress);
  WinText.Reset();
  Sales.StopFireworks();
  Sales.ClearHighlights();
  Dots.ClearHighlights();
  // The portrait keeps the map underneath; anywhere else the background goes until the next visit.
  if (next != gsCityVictoryPortrait) Form.AssetLoader.ReleasePicture(BgName_.data());
}

void TCityMapScene::ToMapClick() {
  Sales.FinishAllNow();
  if (CheckCityWon() || !ButtonsEnabled()) return;
  Form.SwitchScene(gsWorldMap);
}

void TCityMapScene::StartClick() {
  Sales.FinishAllNow();
  if (CheckCityWon() || !ButtonsEnabled()) return;
  BeginLevel(City(), Dots.SelDotIdx());
}

void TCityMapScene::Tick() {
  TOmegaImageList& images = Form.OmegaImageList1;
  RivalryPanel.Update();
  LevelsPanel.Update();
  Form.AssetLoader.DrawLazy(BgName_.data(), 0, 0, true);
  Sales.DrawCity(Season.SeasonNumber());
  Season.Draw();
  Sales.DrawBanner();
  const TPoint top = RivalryPanel.Position();
  if (top.Y != kNoPos) {
    images.Draw(images.Find("CityRivalryPanel"), top.X, top.Y, 0);
    images.Draw(images.Find("CityTitle"), top.X + 1, top.Y + 12, City() - 1);
    images.Draw(images.Find("CityRivalryPhoto"), top.X + 267, top.Y + 1, City());
    images.Draw(images.Find("CityRivalryPhoto"), top.X + 242, top.Y + 80, 0);
    Objectives.Draw(kObjectivesLeft, top.Y);
  }
  const TPoint bottom = LevelsPanel.Position();
  if (bottom.Y != kNoPos) images.Draw(images.Find("CityLevelsPanel"), bottom.X, bottom.Y, 0);
  Bars.Draw();
  Dots.Draw();
  Sales.DrawPopUps();
  ToMapButton.DrawOpaque();
  StartButton.DrawOpaque();
  Sales.DrawFireworks();
  if (WinText.Active()) WinText.Draw(kFrameStepMs);
}

}  // namespace karvo
