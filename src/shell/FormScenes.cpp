// The frame tick and the scene-change handler of the main form.
#include "floor/MainGameScene.h"
#include "shell/FormMain.h"

namespace karvo {

int LevelMusicKind(int city, int level) {
  struct TSpecial {
    int City, Level;
  };
  static constexpr TSpecial kSpecial[] = {{1, 5}, {1, 10}, {2, 5}, {2, 8}, {3, 1}, {3, 7}, {4, 1},
                                          {4, 7}, {5, 1},  {5, 7}, {6, 4}, {6, 7}, {6, 10}};
  for (const auto& s : kSpecial)
    if (s.City == city && s.Level == level) return 6;
  if (city == 1) return level <= 2 ? 3 : 4;
  return 5;
}

void TFormMain::OmegaTimer1Timer() {
  // After an error the game ends on, nothing more is drawn, not even by a load's nested frame.
  if (ExitCode_ != 0) return;
  struct TDepth {
    int& Depth;
    explicit TDepth(int& depth) : Depth(depth) { ++Depth; }
    ~TDepth() { --Depth; }
  } depth(TickDepth_);
  // The widgets the player may click are those of the last whole frame: a frame drawn from
  // inside a load notes none of its own.
  struct TNoting {
    TDrawnWidgets* Saved;
    TNoting(TDrawnWidgets& own, bool outer) : Saved(DrawnWidgets()) {
      if (outer) {
        own.Clear();
      } else if (Saved == &own) {
        SetDrawnWidgets(nullptr);
      }
    }
    ~TNoting() { SetDrawnWidgets(Saved); }
  } noting(DrawnWidgets_, TickDepth_ == 1);
  // Any other failure ends this tick only; the next one starts afresh (a frame left open is
  // begun again by the next BeginFrame).
  try {
    Tick();
  } catch (const TextureError&) {
    // The program is ending (EndWithError was told at the refusal). A frame drawn from inside a
    // load hands it on, so that load stops too instead of going on to its next picture.
    if (TickDepth_ > 1) throw;
  } catch (const std::exception& e) {
    Log.Note(lkException, e.what());
  } catch (...) {
    Log.Note(lkException, "an exception of no standard kind ended a tick");
  }
}

void TFormMain::Tick() {
  ++TickCount_;
  MusicBox.Tick();
  if (!OmegaScreen1.IsReady()) return;
  // The start-up switch to full screen comes before anything of the logos is drawn, so the
  // very first picture already has the final surface size.
  if (GameScene.Value() == gsCompanyLogos && StartFullScreen && !StartFullScreenDone) {
    StartFullScreenDone = true;
    SetFullScreen(true, true);
  }
  // Every frame starts from black: what no picture covers must not keep an older frame.
  OmegaScreen1.BeginFrame();
  OmegaScreen1.Clear(0, 0, 0, 255);
  OmegaScreen1.SetSmoothFilter(false);
  DrawScene(GameScene.Value());
  if (GameScene.Value() != gsCompanyLogos) GlobalScreenShine.Draw();
  SceneTransition.UpdateAndDraw();
  DrawWideScreenBorders();
  OmegaScreen1.EndFrame();
}

void TFormMain::DrawScene(TGameSceneValue scene) {
  const auto& handler = SceneTicks_[static_cast<size_t>(scene)];
  if (handler) handler();
}

void TFormMain::DrawSceneBelow(TGameSceneValue scene) {
  struct TQuiet {
    TDrawnWidgets* Saved = DrawnWidgets();
    TQuiet() { SetDrawnWidgets(nullptr); }
    ~TQuiet() { SetDrawnWidgets(Saved); }
  } quiet;
  DrawScene(scene);
}

void TFormMain::FillRect(int x, int y, int width, int height, uint32_t color) {
  if (!SolidItem_ || width <= 0 || height <= 0) return;
  // A picture's quad runs from half a pixel before its left edge to its right edge; scaled
  // about that outer corner, a w-pixel picture becomes exactly `width` pixels wide.
  const float w = static_cast<float>(SolidItem_->TileWidth), h = static_cast<float>(SolidItem_->TileHeight);
  OmegaImageList1.DrawColor(SolidItem_, x, y, 0, -0.5f / w, -0.5f / h, width / (w + 0.5f),
                            height / (h + 0.5f), (color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF,
                            color >> 24, 0, 0);
}

void TFormMain::DimScreen(uint8_t alpha) {
  FillRect(-OmegaScreen1.OffsetX, 0, OmegaScreen1.Width, OmegaScreen1.Height,
           static_cast<uint32_t>(alpha) << 24);
}

void TFormMain::LoadSelectedProgress() {
  if (OnLoadProgress) {
    OnLoadProgress();
    return;
  }
  // No profiles yet: play on the defaults, in the screen mode the game started in.
  CurrentProgress = DefaultProgress;
  CurrentProgress.FullScreen = IsFullScreen();
  ProgressLoaded = true;
  ApplyOptions();
  if (OnProgressLoaded) OnProgressLoaded();
}

void TFormMain::SwitchScene(TGameSceneValue newScene) {
  // A second start while the iris runs retargets it; a switch to the current scene still runs
  // the whole iris (the scene machine then fires no change event).
  SceneTransition.Start(GameScene.Value(), newScene);
}

void TFormMain::StartLevelDirectly(int city, int level) {
  // The main set loads here without the nested frames the menu shows, so the logos' clock
  // cannot move the scene on halfway through.
  std::function<void()> onLoaded = std::move(AssetLoader.OnPictureLoaded);
  AssetLoader.OnPictureLoaded = nullptr;
  try {
    if (!AssetLoader.MainSetLoaded()) {
      AssetLoader.LoadMainSet();
      BindMainSetPictures();
    }
  } catch (const TextureError&) {
    // Told and ending already (EndWithError).
    AssetLoader.OnPictureLoaded = std::move(onLoaded);
    return;
  }
  AssetLoader.OnPictureLoaded = std::move(onLoaded);
  // The front end is skipped, and with it the first start's question for a name.
  AskInitialPlayer = false;
  if (!ProgressLoaded) LoadSelectedProgress();
  // The same preparation as the world map's Go and a click on the level's dot.
  if (OnCityChosen) OnCityChosen(city);
  SelectedCity = city;
  CurrentLevel = level;
  try {
    AssetLoader.SelectCity(city);
  } catch (const TextureError&) {
    return;
  }
  if (OnBeginLevel) {
    OnBeginLevel(city, level);
    return;
  }
  EnterLevelNow();
}

void TFormMain::EnterLevelNow() {
  try {
    AssetLoader.SelectCity(SelectedCity);
    if (OnPrepareLevel) OnPrepareLevel();
  } catch (const TextureError&) {
    return;
  }
  GameScene.SetValue(gsMainGame);
  MusicBox.Request(LevelMusicKind(SelectedCity, CurrentLevel));
  if (MainGame) MainGame->StartDay();
}

void TFormMain::RestartLevel() {
  if (!MainGame) return;
  MainGame->RestartLevel();
  // The day may have been won already, with the level-complete piece playing.
  MusicBox.Request(LevelMusicKind(MainGame->CityIdx, MainGame->LevelIdx));
}

void TFormMain::GameSceneChanged(TGameSceneValue oldScene, TGameSceneValue newScene) {
  ForEachSceneStep(oldScene, newScene,
                   [&](const TSceneStep& step) { RunSceneStep(step, oldScene, newScene); });
  // Releasing pictures moves the positions of the others, and the text drawer finds its font
  // by position.
  GlobalGameText.RefreshFontIndex();
}

void TFormMain::RunSceneStep(const TSceneStep& step, TGameSceneValue oldScene, TGameSceneValue newScene) {
  switch (step.Kind) {
    case TSceneStepKind::ReleaseFolder:
      AssetLoader.ReleaseFolder(step.Arg);
      break;
    case TSceneStepKind::ReleasePicture:
      AssetLoader.ReleasePicture(step.Picture);
      break;
    case TSceneStepKind::LoadFolder:
      AssetLoader.LoadFolderIfEmpty(step.Arg);
      break;
    case TSceneStepKind::SelectCity:
      AssetLoader.SelectCity(SelectedCity);
      break;
    case TSceneStepKind::PrepareLevel:
      if (OnPrepareLevel) OnPrepareLevel();
      break;
    case TSceneStepKind::LoadProgress:
      LoadSelectedProgress();
      break;
    case TSceneStepKind::Music:
      MusicBox.Request(step.Arg);
      break;
    case TSceneStepKind::LevelMusic:
      MusicBox.Request(LevelMusicKind(SelectedCity, CurrentLevel));
      break;
    case TSceneStepKind::Darken:
      ScreenDarkener.Darken();
      break;
    case TSceneStepKind::SceneObject: {
      const TSceneHooks& hooks = SceneHooks_[static_cast<size_t>(step.Scene)];
      if (step.Pass == TScenePass::Leave) {
        if (hooks.OnLeave) hooks.OnLeave(newScene);
      } else if (hooks.OnEnter) {
        hooks.OnEnter(oldScene);
      }
      break;
    }
  }
}

void TFormMain::HandBackMiniGame(TGameSceneValue window, const TMiniGameResult& result) {
  MainGame->MiniGameFinished(result);
  if (GameScene.Value() == window) {
    GameScene.SetValue(gsMainGame);
  } else if (CloseQueryReturnScene == window) {
    CloseQueryReturnScene = gsMainGame;
  }
}

}  // namespace karvo
