#pragma once
// TFormMain: the game's one main form. It owns every component for the whole run, wires
// them, runs the frame tick and the scene machine, and routes input to the current scene.
// It holds no game logic of its own: each part of the game lives in its scene object, which
// fills the form's per-scene tick, input and entry tables when it is wired, and what a scene
// change loads and releases is the step table of SceneChanges.h. The components are private
// to the form and its scene objects; the program, the harness, the bench and the tests see
// the few they need through the accessors below.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/AudioDevice.h"
#include "audio/MusicBox.h"
#include "audio/SFXPlayer.h"
#include "campaign/CampaignRules.h"
#include "common/Log.h"
#include "minigames/MiniGameFrame.h"
#include "profiles/NameList.h"
#include "profiles/ProgressRec.h"
#include "profiles/SaveFolderFs.h"
#include "render/AssetLoader.h"
#include "render/GlobalGameText.h"
#include "render/GraphicsDevice.h"
#include "render/LoadingBar.h"
#include "render/OmegaImageList.h"
#include "render/OmegaScreen.h"
#include "render/OmegaTimer.h"
#include "render/SpriteTileCount.h"
#include "shell/GameFolders.h"
#include "shell/GameScene.h"
#include "shell/GameWindow.h"
#include "shell/GlobalScreenShine.h"
#include "shell/MessageBox.h"
#include "shell/SceneChanges.h"
#include "shell/SceneInput.h"
#include "shell/SceneTransition.h"
#include "story/CompanyLogos.h"
#include "story/SplashLogo.h"
#include "ui/DrawnWidgets.h"
#include "ui/GameConfirmWindow.h"
#include "ui/HandPointer.h"
#include "ui/MouseButton.h"
#include "ui/ScreenDarkener.h"

namespace karvo {

class TPlaceholderScenes;
class TMainGameScene;
struct TMiniGameResult;
class TFlowerMiniGameScene;
class TVaseMiniGameScene;
class TAccessoriesMiniGameScene;
class TLevelEndScenes;
class TInGameMenuScene;
class TMenuScene;
class TOptionsScene;
class TCreditsScene;
class TConfirmAnswers;
class TProfileScenes;
class TWorldMapScene;
class TCityVictoryScene;
class TCityMapScene;
class TNewModelInfoScene;
class TUpgradeShopScene;

// The music kind of a level: the special levels have their own track, city 1 starts calm.
int LevelMusicKind(int city, int level);

// What the form runs on. Window, MessageBox and Clock are required; without a graphics
// device the form draws nothing (the null surface), without an audio device it is silent.
struct TFormDeps {
  IGameWindow* Window = nullptr;
  IMessageBox* MessageBox = nullptr;
  IClock* Clock = nullptr;
  IGraphicsDevice* Graphics = nullptr;
  IAudioDevice* Audio = nullptr;
  ILogSink* Log = nullptr;  // where the failure log's lines go; nullptr: they are only counted
  // The save folder the profiles live in; nullptr: no profiles, nothing is read or saved.
  ISaveFolderFs* SaveFs = nullptr;
  TGameFolders Folders;
  // The screen mode asked for on the command line (--fullscreen / --windowed): this run starts
  // in it, and the profile keeps its own stored mode until the player switches the mode herself.
  std::optional<bool> FullScreenThisRun;
};

class TFormMain {
 public:
  static constexpr int kTargetFPS = 33;
  static constexpr int kFocusDropMs = 100;  // Timer1: full screen drops to a minimized window

  explicit TFormMain(const TFormDeps& deps);
  ~TFormMain();
  TFormMain(const TFormMain&) = delete;
  TFormMain& operator=(const TFormMain&) = delete;

  // ---- lifecycle (FormMain.cpp)
  // Runs the start-up steps once the folders are known and the guard is held.
  void FormCreate();
  // Starts the frame timer.
  void FormShow();
  // The window's close button: true when the window may close now. During a level or a
  // mini-game the quit confirmation opens instead.
  bool FormCloseQuery();
  // Stops sound and music, saves the loaded profile, stops the timer.
  void FormClose();
  // One idle pass of the message loop: the frame timer and the focus timer. True when a
  // frame tick ran.
  bool Idle();
  // How long the loop may sleep before Idle has work: -1 for "until an event arrives".
  int MsUntilNextWork();
  bool CloseRequested() const { return CloseRequested_; }
  // A failure the game cannot go on after (a texture the device refuses): the text in a message
  // box captioned "Error", then no more ticks or sound, the profile is saved and the window closes. Only the
  // first error is told. The program then ends with ExitCode.
  void EndWithError(const std::string& text);
  // What the process returns: 0, or 1 once the game has ended on an error.
  int ExitCode() const { return ExitCode_; }

  // ---- frame tick and scenes (FormScenes.cpp)
  void OmegaTimer1Timer();
  // Runs the tick handler of a scene (also used by layered scenes to draw the one below).
  void DrawScene(TGameSceneValue scene);
  // The same for the scene under a window: its widgets take no input there, so they are not
  // noted among the frame's widgets.
  void DrawSceneBelow(TGameSceneValue scene);
  // Fills a rectangle of game pixels with a colour (0xAARRGGBB).
  void FillRect(int x, int y, int width, int height, uint32_t color);
  // Ticks since FormShow, counted by the tick itself (the harness's clock follows it).
  int64_t TickCount() const { return TickCount_; }
  // Moves to a full scene through the transition (the scene is written at its midpoint).
  void SwitchScene(TGameSceneValue newScene);

  // ---- input (FormInput.cpp); x, y are surface pixels, the form subtracts OffsetX.
  void FormMouseDown(TMouseButton button, int x, int y);
  void FormMouseMove(int x, int y);
  void FormMouseUp(TMouseButton button, int x, int y);
  // True when the key was handled (F10 is always swallowed). `repeat`: the key is held and
  // this is the system's auto-repeat of it; a held key acts once, except that the name entry
  // types on as any text field does.
  bool FormKeyDown(int key, bool repeat = false);
  void FormKeyPress(char key, bool repeat = false);
  // Where the pointer was last seen by the scenes, in game pixels; (-999, -999) before that.
  int PointerX() const { return PointerX_; }
  int PointerY() const { return PointerY_; }
  TSceneInput& SceneInput(TGameSceneValue scene) { return SceneInputs_[static_cast<size_t>(scene)]; }
  std::function<void()>& SceneTick(TGameSceneValue scene) { return SceneTicks_[static_cast<size_t>(scene)]; }
  TSceneHooks& SceneHooks(TGameSceneValue scene) { return SceneHooks_[static_cast<size_t>(scene)]; }

  // Skips the front end: city `city`, level `level` through the same preparation the city map
  // uses, with the profile the save folder holds (the harness's --level).
  void StartLevelDirectly(int city, int level);
  // The running level once more from its start, with its own music (the in-game menu's
  // Restart, Yes to the replay question).
  void RestartLevel();

  // ---- focus and screen mode (FormFocus.cpp)
  void ApplicationDeactivate();
  void ApplicationActivate();
  void ApplicationRestore();
  // Alt+Enter: flips the full-screen option and the screen mode with it, as the options do.
  void ToggleFullScreen();
  void ChooseScreenWidth(bool wide);
  bool IsFullScreen() const { return Deps_.Window->IsFullScreen(); }
  bool Timer1Running() const { return Timer1Running_; }

  // ---- what the program, the harness, the bench and the tests look at
  TGameSceneValue Scene() const { return GameScene.Value(); }
  // A direct write of the scene, as the windows over a scene make it (no transition).
  void SetScene(TGameSceneValue scene) { GameScene.SetValue(scene); }
  TOmegaScreen& Screen() { return OmegaScreen1; }
  const TOmegaScreen& Screen() const { return OmegaScreen1; }
  TOmegaImageList& Images() { return OmegaImageList1; }
  const TOmegaImageList& Images() const { return OmegaImageList1; }
  // The boutique floor and the scene objects over it; null only before FormCreate.
  TMainGameScene* Floor() const { return MainGame.get(); }
  const TFlowerMiniGameScene* FlowerScene() const { return FlowerMiniGame.get(); }
  const TVaseMiniGameScene* VaseScene() const { return VaseMiniGame.get(); }
  const TAccessoriesMiniGameScene* AccessoriesScene() const { return AccessoriesMiniGame.get(); }
  TLevelEndScenes* LevelEndScene() const { return LevelEnd.get(); }
  const TInGameMenuScene* InGameMenuScene() const { return InGameMenu.get(); }
  const TGameConfirmWindow& Confirm() const { return ConfirmWindow; }
  const TSceneTransition& Transition() const { return SceneTransition; }
  const TLoadingBar& Loading() const { return LoadingBar; }
  const TSFXPlayer& Sounds() const { return SFXPlayer; }
  const TMusicBox& Music() const { return MusicBox; }
  // The buttons, check boxes and links the last frame drew, in drawing order.
  const TDrawnWidgets& Widgets() const { return DrawnWidgets_; }
  bool FrameTimerEnabled() const { return OmegaTimer1.Enabled(); }
  // The failure log: what the tick swallowed and what failed to load or save.
  TLog& Failures() { return Log; }
  const TLog& Failures() const { return Log; }
  // The record the game plays on: the loaded profile's progress and options, or the defaults.
  TProgressRec& Progress() { return CurrentProgress; }
  const TProgressRec& Progress() const { return CurrentProgress; }
  // The scene the quit question was opened from.
  TGameSceneValue CloseQueryReturn() const { return CloseQueryReturnScene; }
  // The profiles: the list, and the name of the profile in play ("" when there is none).
  const TNameList& Profiles() const { return NameList; }
  std::string CurrentPlayerName() const { return NameList.SelName(); }
  const TProfileScenes* ProfileScenes() const { return Profiles_.get(); }
  // The campaign maps' scene objects; null only before FormCreate.
  const TWorldMapScene* WorldMapScene() const { return WorldMap.get(); }
  TCityVictoryScene* CityVictoryScene() const { return CityVictory.get(); }
  const TCityMapScene* CityMapScene() const { return CityMap.get(); }
  const TNewModelInfoScene* NewModelInfoScene() const { return NewModelInfo.get(); }
  TUpgradeShopScene* UpgradeShopScene() const { return UpgradeShop.get(); }
  // The hidden cheat mode was switched on by its access code (for the rest of the run).
  bool CheatMode() const { return CheatModeOn; }

 private:
  // The scene objects are the form's own parts: they wire and use its components directly.
  friend class TPlaceholderScenes;
  friend class TFlowerMiniGameScene;
  friend class TVaseMiniGameScene;
  friend class TAccessoriesMiniGameScene;
  friend class TLevelEndScenes;
  friend class TInGameMenuScene;
  friend class TMenuScene;
  friend class TOptionsScene;
  friend class TCreditsScene;
  friend class TConfirmAnswers;
  friend class TProfileScenes;
  friend class TWorldMapScene;
  friend class TCityVictoryScene;
  friend class TCityMapScene;
  friend class TNewModelInfoScene;
  friend class TUpgradeShopScene;
  friend TGameSceneValue SceneBelow(const TFormMain& form, TGameSceneValue scene);
  // White-box access for the shell's own tests (tests/shell/FormTestAccess.h).
  friend struct TFormTestAccess;

  // ---- for the form itself and its scene objects
  void ApplyOptions();
  // After the main picture set has loaded: every component reads the sizes and frame counts
  // of its pictures once.
  void BindMainSetPictures();
  // Run in order once the main set is in: each scene object binds its widgets' pictures.
  std::vector<std::function<void()>> PictureBinders;
  void AddPictureBinder(std::function<void()> bind) { PictureBinders.push_back(std::move(bind)); }
  void PauseAll();
  void ResumeAll();
  // Reseeds the game's random generator from the platform clock (deterministic in the harness).
  void RandomizeFromClock();
  void GameSceneChanged(TGameSceneValue oldScene, TGameSceneValue newScene);
  void RunSceneStep(const TSceneStep& step, TGameSceneValue oldScene, TGameSceneValue newScene);
  // A mini-game window has lifted away: the floor takes its customer back with the result, and
  // the scene returns to the floor. Under the quit question the window went on lifting, so a
  // "No" there comes back to the floor instead of to a window that has gone.
  void HandBackMiniGame(TGameSceneValue window, const TMiniGameResult& result);
  // Dims the picture drawn so far, for windows over a scene.
  void DimScreen(uint8_t alpha = 128);
  // Loads the selected profile's progress (through OnLoadProgress), or the defaults.
  void LoadSelectedProgress();
  // Into the day of SelectedCity, CurrentLevel at once, without the iris: the city's pictures,
  // the floor prepared, the level's music, the day begun.
  void EnterLevelNow();
  // F2 and F3 (hidden cheat mode); unset does nothing.
  std::function<void(int key)> OnCheatKey;
  void Timer1Timer();
  void SetFullScreen(bool fullScreen, bool storeOption);
  void DrawWideScreenBorders();

  // ---- owned components
  TFormDeps Deps_;
  // Every failure the game lives with (swallowed exceptions, files that did not load), counted.
  TLog Log;
  TGameScene GameScene;
  TOmegaScreen OmegaScreen1;
  TOmegaImageList OmegaImageList1;
  TOmegaTimer OmegaTimer1;
  SilentAudioDevice SilentAudio;
  TSFXPlayer SFXPlayer;
  TMusicBox MusicBox;
  THandPointer HandPointer;
  TScreenDarkener ScreenDarkener;
  TGameConfirmWindow ConfirmWindow;
  TSpriteTileCount SpriteTileCount;
  TDrawnWidgets DrawnWidgets_;
  TLoadingBar LoadingBar;
  TAssetLoader AssetLoader;
  TSceneTransition SceneTransition;
  TGlobalGameText GlobalGameText;
  TGlobalScreenShine GlobalScreenShine;
  // The start-up logos and the menu's title sign.
  TCompanyLogos CompanyLogos;
  TSplashLogo SplashLogo;
  // The effects every mini-game window shares (star ring, circling hearts, "+1" heart).
  TMiniGameFrame MiniGameFrame;
  // The boutique floor during a level, and the windows over it.
  std::unique_ptr<TMainGameScene> MainGame;
  std::unique_ptr<TFlowerMiniGameScene> FlowerMiniGame;
  std::unique_ptr<TVaseMiniGameScene> VaseMiniGame;
  std::unique_ptr<TAccessoriesMiniGameScene> AccessoriesMiniGame;
  std::unique_ptr<TLevelEndScenes> LevelEnd;
  std::unique_ptr<TInGameMenuScene> InGameMenu;
  // The front end: the main menu and the options window.
  std::unique_ptr<TMenuScene> Menu;
  std::unique_ptr<TOptionsScene> Options;
  std::unique_ptr<TCreditsScene> Credits;
  // The profile list ("Players.dat") and the profile window and name entry over the menu.
  TNameList NameList;
  std::unique_ptr<TProfileScenes> Profiles_;
  // The campaign: the world map, and the portrait of a won city.
  std::unique_ptr<TWorldMapScene> WorldMap;
  std::unique_ptr<TCityVictoryScene> CityVictory;
  // The city map, its level dots and rivalry, and the way into a level.
  std::unique_ptr<TCityMapScene> CityMap;
  // The new customer's window before her first day.
  std::unique_ptr<TNewModelInfoScene> NewModelInfo;
  // The upgrade shop between the map and a day, with the owned items and the tokens.
  std::unique_ptr<TUpgradeShopScene> UpgradeShop;

  // ---- form state
  bool ResumeOnActivate = true;
  bool MinimizePending = false;
  bool StartFullScreen = false;
  bool StartWideBorders = false;
  bool StartFullScreenDone = false;
  // While true (a screen mode from the command line, not yet changed by the player), a saved
  // profile keeps StoredFullScreen, the mode its file held when it was loaded.
  bool KeepStoredFullScreen = false;
  bool StoredFullScreen = true;
  bool ProgressLoaded = false;
  bool AskInitialPlayer = false;
  bool CheatModeOn = false;
  int OSNoticeAlpha = 0, OSNoticeTargetAlpha = 255;
  TProgressRec CurrentProgress;
  TProgressRec DefaultProgress;
  TGameSceneValue InGameMenuReturnScene = gsMainGame;
  TGameSceneValue CloseQueryReturnScene = gsMainGame;
  TGameSceneValue CreditsReturnScene = gsMainGame;
  bool CloseQueryWasPaused = false;
  // Level pause of the floor; the main-game scene object takes these over.
  std::function<bool()> IsLevelPaused;
  std::function<void(bool)> SetLevelPaused;
  // The city chosen on the world map; its picture group is loaded when the map is left.
  int SelectedCity = 1;
  int CurrentLevel = 1;
  // Hooks the scene objects take over as they are written; unset, the defaults below apply.
  std::function<void()> OnLoadProgress;              // default: the default record, options applied
  std::function<void()> OnSaveProgress;              // default: nothing is written
  std::function<void()> OnPrepareLevel;              // loads the level's customer and bouquet groups
  std::function<std::string()> OnCurrentPlayerName;  // the menu's welcome; default: the profile's
  std::function<void()> OnDeleteSelectedPlayer;      // Yes to the delete question; default: nothing
  std::function<void()> OnReopenNameEntry;           // OK to the name-exists question; default: nothing
  // The campaign maps' hand-overs, set by their scene objects.
  // The world map's Go: every city-dependent component follows the city; then the city map.
  std::function<void(int city)> OnCityChosen;
  // The medals the level dots show, every city (the world map's dots); default: the record's.
  std::function<TCampaignMedals()> OnCampaignMedals;
  // The victory banner of a won city has shown its time: the portrait comes.
  std::function<void(int city)> OnCityVictoryBannerDone;
  // A profile's progress has just been loaded into CurrentProgress: each owner takes its part.
  std::function<void()> OnProgressLoaded;
  // (city, level) begins through the level start chain, as the city map's Start does; unset,
  // the day begins at once.
  std::function<void(int city, int level)> OnBeginLevel;

  void CreateComponents();
  void WireMainGame();
  void WireConfirmWindow();
  void WireFrontEnd();
  // Closes the form at once: sound off, the profile saved, the window told.
  void CloseNow();
  void PreloadFont();
  void Tick();

  std::array<TSceneInput, kGameSceneCount> SceneInputs_{};
  std::array<std::function<void()>, kGameSceneCount> SceneTicks_{};
  std::array<TSceneHooks, kGameSceneCount> SceneHooks_{};
  std::unique_ptr<TPlaceholderScenes> Placeholders_;
  TImageListItem* SolidItem_ = nullptr;
  bool Timer1Running_ = false;
  int64_t Timer1Start_ = 0;
  int64_t TickCount_ = 0;
  // When the last frame drawn while the main set loads began (clock counts), -1 before any.
  int64_t LastLoadingFrame_ = -1;
  bool CloseRequested_ = false;
  int ExitCode_ = 0;
  // Ticks running at once: more than one while a load draws its frames from inside a tick.
  int TickDepth_ = 0;
  bool Created_ = false;
  int PointerX_ = -999, PointerY_ = -999;
};

}  // namespace karvo
