#include "shell/FormMain.h"

#include <cassert>
#include <filesystem>
#include <system_error>

#include "audio/Sound.h"
#include "common/BinaryIO.h"
#include "common/Random.h"
#include "floor/MainGameScene.h"
#include "render/Picture.h"
#include "shell/AccessoriesMiniGameScene.h"
#include "shell/CityMapScene.h"
#include "shell/CityVictoryScene.h"
#include "shell/ConfirmAnswers.h"
#include "shell/CreditsScene.h"
#include "shell/FlowerMiniGameScene.h"
#include "shell/InGameMenuScene.h"
#include "shell/LevelEndScenes.h"
#include "shell/MenuScene.h"
#include "shell/NewModelInfoScene.h"
#include "shell/OptionsScene.h"
#include "shell/PlaceholderScenes.h"
#include "shell/ProfileScenes.h"
#include "shell/UpgradeShopScene.h"
#include "shell/VaseMiniGameScene.h"
#include "shell/WorldMapScene.h"

namespace karvo {

TFormMain::TFormMain(const TFormDeps& deps)
    : Deps_(deps),
      OmegaTimer1(deps.Clock),
      SFXPlayer(deps.Audio ? *deps.Audio : SilentAudio),
      MusicBox(deps.Audio ? *deps.Audio : SilentAudio) {
  assert(Deps_.Window && Deps_.MessageBox && Deps_.Clock &&
         "the form needs a window, message boxes and a clock");
  Log.Sink = Deps_.Log;
  SetDrawnWidgets(&DrawnWidgets_);
}

TFormMain::~TFormMain() {
  if (SoundPlayer() == &SFXPlayer) SetSoundPlayer(nullptr);
  if (DrawnWidgets() == &DrawnWidgets_) SetDrawnWidgets(nullptr);
  // Textures go before the device the platform owns.
  OmegaImageList1.Clear();
}

void TFormMain::FormCreate() {
  if (Created_) return;
  Created_ = true;
  // The operating-system notice starts invisible and fades in on the menu.
  OSNoticeAlpha = 0;
  OSNoticeTargetAlpha = 255;

  // The program and save folders were settled (and the single-instance guard taken)
  // by the program entry before the form was made; the paths arrive in Deps_.Folders.
  AssetLoader.SetProgramFolder(Deps_.Folders.Program);

  // Form state.
  ResumeOnActivate = true;
  MinimizePending = false;
  StartFullScreen = StartWideBorders = StartFullScreenDone = false;
  ProgressLoaded = false;
  AskInitialPlayer = false;
  CheatModeOn = false;
  CurrentProgress = TProgressRec{};
  InGameMenuReturnScene = CloseQueryReturnScene = CreditsReturnScene = gsMainGame;

  // The surface on the device; a window starts at 1024 x 768.
  OmegaScreen1.Width = 1024;
  OmegaScreen1.Height = 768;
  OmegaScreen1.OffsetX = 0;
  OmegaScreen1.SetDevice(Deps_.Graphics);
  OmegaImageList1.OmegaScreen = &OmegaScreen1;
  Deps_.Window->SetSurfaceSize(OmegaScreen1.Width, OmegaScreen1.Height);

  // The tile-count table is built with the form; the logos load now, without bar steps.
  AssetLoader.OmgImgList = &OmegaImageList1;
  AssetLoader.TileCounts = &SpriteTileCount;
  AssetLoader.LoadingBar = &LoadingBar;
  AssetLoader.Log = &Log;
  OmegaImageList1.OnTextureRefused = [this](const std::string& message) {
    Log.Note(lkPicture, message);
    EndWithError(message);
  };
  try {
    AssetLoader.LoadFolder(afLogos);
  } catch (const std::exception&) {
    // A damaged logo only costs the logos; the game still starts.
  }

  // Every component, tuned and wired.
  CreateComponents();

  // The default record a new profile starts from.
  DefaultProgress = DefaultProgressRec();
  UpgradeShop->Shop.CopyInto(DefaultProgress);

  // No profile is loaded yet: everything is silent until the menu loads one.
  ApplyOptions();

  // The profile list, and whether the first start must ask for a name; the selected profile's
  // screen options decide how the game starts.
  Profiles_->LoadList();
  const TProgressRec startup = Profiles_->ReadStartupRecord();
  StartFullScreen = startup.FullScreen;
  StartWideBorders = startup.WideScreenBorders;
  if (!Deps_.Window->DesktopFitsWindow()) StartFullScreen = true;
  // A mode asked for on the command line is the player's word for this run, even on a small
  // desktop; the profile's stored mode is left as it is.
  if (Deps_.FullScreenThisRun) {
    StartFullScreen = *Deps_.FullScreenThisRun;
    KeepStoredFullScreen = true;
  }

  // The scene already is the logos, so no change event fires.
  GameScene.SetValue(gsCompanyLogos);
}

void TFormMain::CreateComponents() {
  OmegaTimer1.SetTargetFPS(kTargetFPS);
  OmegaTimer1.SetMinFPS(10);
  OmegaTimer1.SetMaxFPS(0);
  OmegaTimer1.SetFPSWarningFrames(10);
  OmegaTimer1.OnTimer = [this] { OmegaTimer1Timer(); };

  GameScene.OnChanged = [this](TGameScene&, TGameSceneValue o, TGameSceneValue n) { GameSceneChanged(o, n); };

  SFXPlayer.Path = AssetLoader.SoundsFolder();
  SFXPlayer.Log = &Log;
  SFXPlayer.LoadAll();
  SetSoundPlayer(&SFXPlayer);
  MusicBox.Path = AssetLoader.MusicFolder();
  MusicBox.Log = &Log;
  MusicBox.LoadTracks();

  LoadingBar.OmgImgList = &OmegaImageList1;
  LoadingBar.ImageCountToLoad = AssetLoader.CountImagesToLoad();
  // The bar moves while the main set loads: after a picture, a whole frame is drawn once a
  // frame's time has passed since the last one. Drawing after every picture would spend most
  // of the load on frames no display shows.
  AssetLoader.OnPictureLoaded = [this] {
    const int64_t now = Deps_.Clock->Counter();
    const int64_t interval = Deps_.Clock->Frequency() / kTargetFPS;
    if (LastLoadingFrame_ >= 0 && now - LastLoadingFrame_ < interval) return;
    LastLoadingFrame_ = now;
    OmegaTimer1Timer();
  };

  GlobalGameText.OmgImgList = &OmegaImageList1;
  PreloadFont();
  SceneTransition.OmgImgList = &OmegaImageList1;
  SceneTransition.GlobGameText = &GlobalGameText;
  SceneTransition.OnSceneSwitch = [this](TSceneTransition&, TGameSceneValue n) { GameScene.SetValue(n); };
  GlobalScreenShine.OmgImgList = &OmegaImageList1;
  // Two logos, and a third when its picture is in the logos folder.
  CompanyLogos.OmgImgList = &OmegaImageList1;
  std::error_code noLogo;
  CompanyLogos.LogoCount =
      std::filesystem::exists(AssetLoader.Folder(afLogos) / "CompanyLogo3.jpg", noLogo) ? 3 : 2;
  SplashLogo.OmgImgList = &OmegaImageList1;
  ScreenDarkener.OmgImgList = &OmegaImageList1;

  ConfirmWindow.OmgImgList = &OmegaImageList1;
  ConfirmWindow.GlobGameText = &GlobalGameText;
  ConfirmWindow.HandPointer = &HandPointer;
  ConfirmWindow.CreateParts();
  WireConfirmWindow();

  // A plain white picture for flat fills (dimming, placeholder panels).
  TPicture white;
  white.Width = white.Height = 4;
  white.Rgba.assign(4 * 4 * 4, 255);
  SolidItem_ = OmegaImageList1.Add("ShellSolidFill", std::move(white));

  Placeholders_ = std::make_unique<TPlaceholderScenes>(*this);
  Placeholders_->Install();
  WireMainGame();
  WireFrontEnd();
}

void TFormMain::WireFrontEnd() {
  // The menu greets the selected profile.
  OnCurrentPlayerName = [this] { return CurrentPlayerName(); };
  Menu = std::make_unique<TMenuScene>(*this);
  Menu->OnDrawSplashLogo = [this] { SplashLogo.Draw(); };
  Menu->Install();
  Options = std::make_unique<TOptionsScene>(*this);
  Options->Install();
  Credits = std::make_unique<TCreditsScene>(*this);
  Credits->Install();
  Options->OnCredits = [this] { Credits->Open(); };
  WorldMap = std::make_unique<TWorldMapScene>(*this);
  WorldMap->Install();
  CityVictory = std::make_unique<TCityVictoryScene>(*this);
  CityVictory->Install();
  TConfirmAnswers::Wire(*this);
  CityMap = std::make_unique<TCityMapScene>(*this);
  CityMap->Install();
  NewModelInfo = std::make_unique<TNewModelInfoScene>(*this);
  NewModelInfo->Install();
  UpgradeShop = std::make_unique<TUpgradeShopScene>(*this);
  UpgradeShop->Install();
}

void TFormMain::WireMainGame() {
  MainGame = std::make_unique<TMainGameScene>();
  TMainGameDeps deps;
  deps.Images = &OmegaImageList1;
  deps.HandPointer = &HandPointer;
  deps.Assets = &AssetLoader;
  deps.Text = &GlobalGameText;
  deps.DataFolder = AssetLoader.DataFolder();
  // The level table loads inside Create and tells the player of a missing or damaged file.
  MainGame->Levels.OnMessage = [this](const std::string& text) { Deps_.MessageBox->Show(text, "Message"); };
  MainGame->Levels.Log = MainGame->Bouquet.Log = MainGame->BouquetSC.Log = &Log;
  MainGame->Create(deps);
  MainGame->OnSaveProgress = [this] {
    if (ProgressLoaded && OnSaveProgress) OnSaveProgress();
  };
  SceneTick(gsMainGame) = [this] { MainGame->Frame(); };
  TSceneInput& input = SceneInput(gsMainGame);
  input.MouseDown = [this](int x, int y, TMouseButton b) { MainGame->MouseDown(x, y, b); };
  input.MouseMove = [this](int x, int y) { MainGame->MouseMove(x, y); };
  input.MouseUp = [this](int x, int y, TMouseButton b) { MainGame->MouseUp(x, y, b); };
  // Into the level from the city map, the shop or a window over the floor: the day begins, with
  // what was bought in the shop on the floor first.
  SceneHooks(gsMainGame).OnEnter = [this](TGameSceneValue previous) {
    if (previous == gsUpgradeShop) MainGame->PrepareLevel(SelectedCity, CurrentLevel);
    MainGame->StartDay();
  };
  IsLevelPaused = [this] { return MainGame->IsPaused(); };
  SetLevelPaused = [this](bool paused) { MainGame->SetPaused(paused); };
  MainGame->OnReseedRandom = [this] { RandomizeFromClock(); };
  OnPrepareLevel = [this] {
    // Each level loads its own bouquets afresh. Leaving the result window releases them too, but
    // a lost day never passes it, and its pictures must not stand in for this level's.
    AssetLoader.ReleaseFolder(afFlowerBouquets);
    AssetLoader.ReleaseFolder(afSmallCustomerBouquets);
    MainGame->LoadLevelPictures(SelectedCity, CurrentLevel);
    MainGame->PrepareLevel(SelectedCity, CurrentLevel);
    GlobalGameText.RefreshFontIndex();  // releasing moved the font's position
  };
  AddPictureBinder([this] { MainGame->BindPictures(); });

  MiniGameFrame.SetImages(&OmegaImageList1);
  FlowerMiniGame = std::make_unique<TFlowerMiniGameScene>(*this);
  FlowerMiniGame->Install();
  VaseMiniGame = std::make_unique<TVaseMiniGameScene>(*this);
  VaseMiniGame->Install();
  AccessoriesMiniGame = std::make_unique<TAccessoriesMiniGameScene>(*this);
  AccessoriesMiniGame->Install();
  LevelEnd = std::make_unique<TLevelEndScenes>(*this);
  LevelEnd->Install();
  InGameMenu = std::make_unique<TInGameMenuScene>(*this);
  InGameMenu->Install();
  Profiles_ = std::make_unique<TProfileScenes>(*this);
  Profiles_->Install();
}

void TFormMain::PreloadFont() {
  // The font belongs to the main set, which loads only on the menu; the logos and the first
  // menu frames already want to write, so the font comes ahead (the main set's copy of the
  // same name lands behind it and is never the one found).
  const std::string name(GameFontPicture(GlobalGameText.FontKind));
  const std::filesystem::path file = AssetLoader.ImagesFolder() / (name + ".png");
  try {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      Log.Note(lkPicture, "not found: " + file.string());
      return;
    }
    const std::vector<uint8_t> bytes = ReadWholeFile(file.string(), kMaxPictureFileBytes);
    const auto [columns, rows] = SpriteTileCount.TileCountOf(name);
    OmegaImageList1.Add(name, DecodePng(bytes), columns, rows);
    GlobalGameText.BindPictures();
    GlobalGameText.RefreshFontIndex();
  } catch (const TextureError&) {
    // Told as the device refused it (OnTextureRefused).
  } catch (const std::exception& e) {
    // Without the font the placeholders simply show no names.
    Log.Note(lkPicture, file.string() + ": " + e.what());
  }
}

void TFormMain::WireConfirmWindow() {
  // The floor or menu behind the question dims while it shows.
  ConfirmWindow.OnStartShowing = [this](TGameConfirmWindow&) { ScreenDarkener.Darken(); };
  ConfirmWindow.OnStartHiding = [this](TGameConfirmWindow&) { ScreenDarkener.Lighten(); };
  // What each answer does is the table of ConfirmAnswers.h, wired once the scenes are made.
}

void TFormMain::CloseNow() {
  FormClose();
  CloseRequested_ = true;
  Deps_.Window->Close();
}

void TFormMain::FormShow() {
  if (ExitCode_ == 0) OmegaTimer1.SetEnabled(true);
}

void TFormMain::EndWithError(const std::string& text) {
  if (ExitCode_ != 0) return;
  ExitCode_ = 1;
  // The game closes as it would at the player's wish: sound stops, the profile is kept.
  FormClose();
  Deps_.MessageBox->Show(text, "Error");
  CloseRequested_ = true;
  Deps_.Window->Close();
}

bool TFormMain::FormCloseQuery() {
  const TGameSceneValue scene = GameScene.Value();
  // A second close while the question is open must not make the question its own way back.
  if (scene == gsConfirmWindow && ConfirmWindow.ConfirmKind() == ckQuitLevelClosing) return false;
  CloseQueryReturnScene = scene;
  if (scene == gsMainGame || scene == gsVaseMiniGame || scene == gsFlowerMiniGame ||
      scene == gsAccessoriesMiniGame) {
    CloseQueryWasPaused = IsLevelPaused ? IsLevelPaused() : false;
    if (scene == gsMainGame && SetLevelPaused) SetLevelPaused(true);
    GameScene.SetValue(gsConfirmWindow);
    ConfirmWindow.Open(ckQuitLevelClosing, pbYes, nbNo);
    return false;
  }
  return true;
}

void TFormMain::FormClose() {
  MusicBox.StopAll();
  SFXPlayer.StopAll();
  if (ProgressLoaded && OnSaveProgress) OnSaveProgress();
  if (Profiles_) Profiles_->SaveList();
  OmegaTimer1.SetEnabled(false);
}

bool TFormMain::Idle() {
  if (Timer1Running_ &&
      (Deps_.Clock->Counter() - Timer1Start_) * 1000 >= kFocusDropMs * Deps_.Clock->Frequency())
    Timer1Timer();
  return OmegaTimer1.Idle();
}

int TFormMain::MsUntilNextWork() {
  int wait = OmegaTimer1.MsUntilDue();
  if (Timer1Running_) {
    const int64_t f = Deps_.Clock->Frequency();
    const int64_t left = Timer1Start_ + kFocusDropMs * f / 1000 - Deps_.Clock->Counter();
    const int ms = left <= 0 ? 0 : static_cast<int>((left * 1000 + f - 1) / f);
    wait = wait < 0 ? ms : std::min(wait, ms);
  }
  return wait;
}

void TFormMain::ApplyOptions() {
  SFXPlayer.SetVolume(CurrentProgress.SoundOn ? CurrentProgress.SoundVolume : 0);
  MusicBox.SetVolume(CurrentProgress.MusicOn ? CurrentProgress.MusicVolume : 0);
  // The tutorial switch joins here when the tutorial is written.
}

void TFormMain::BindMainSetPictures() {
  GlobalGameText.BindPictures();
  GlobalGameText.RefreshFontIndex();
  LoadingBar.BindPictures();
  ConfirmWindow.BindPictures();
  for (const auto& bind : PictureBinders) bind();
}

void TFormMain::PauseAll() {
  OmegaTimer1.SetEnabled(false);
  MusicBox.SetVolume(0);
  MusicBox.Tick();
  SFXPlayer.SetVolume(0);
}

void TFormMain::ResumeAll() {
  OmegaTimer1.SetEnabled(true);
  MusicBox.SetVolume(CurrentProgress.MusicOn ? CurrentProgress.MusicVolume : 0);
  SFXPlayer.SetVolume(CurrentProgress.SoundOn ? CurrentProgress.SoundVolume : 0);
}

void TFormMain::RandomizeFromClock() { RandomSeed(Deps_.Clock->TickCountMs()); }

}  // namespace karvo
