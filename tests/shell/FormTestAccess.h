/*
 * Static pass-throughs that hold no state of their own. Components, callbacks and return scenes
 * come back as references into the form, so a test can change them in place, and such a reference
 * must not outlive the form. Flags and the selected city come back as copies, for checking only.
 * One function runs a private method of the form instead of returning something.
 */
#pragma once
// The shell's own tests look inside the main form: its components and state are private to the
// form and its scene objects, and this friend hands the tests the few they set up or check.
#include "shell/CityMapScene.h"
#include "shell/CityVictoryScene.h"
#include "shell/FlowerMiniGameScene.h"
#include "shell/FormMain.h"
#include "shell/InGameMenuScene.h"
#include "shell/LevelEndScenes.h"
#include "shell/MenuScene.h"
#include "shell/NewModelInfoScene.h"
#include "shell/OptionsScene.h"
#include "shell/ProfileScenes.h"
#include "shell/WorldMapScene.h"

namespace karvo {

struct TFormTestAccess {
  static TGameConfirmWindow& Confirm(TFormMain& f) { return f.ConfirmWindow; }
  // Scene objects like this one are reached through a pointer that is dereferenced without a
  // check, so the form must have created them before the call.
  static TInGameMenuScene& InGameMenu(TFormMain& f) { return *f.InGameMenu; }
  static TLevelEndScenes& LevelEnd(TFormMain& f) { return *f.LevelEnd; }
  static TFlowerMiniGameScene& FlowerMiniGame(TFormMain& f) { return *f.FlowerMiniGame; }
  static TMenuScene& Menu(TFormMain& f) { return *f.Menu; }
  static TOptionsScene& Options(TFormMain& f) { return *f.Options; }
  // Brings the form in line with its current options. A test that writes to Progress() directly
  // needs this call before it can rely on the volumes heard.
  static void ApplyOptions(TFormMain& f) { f.ApplyOptions(); }
  // The callback is returned by reference, so a test can assign its own, check whether one is set,
  // or call the one in place.
  static std::function<void()>& OnSaveProgress(TFormMain& f) { return f.OnSaveProgress; }
  static std::function<std::string()>& OnCurrentPlayerName(TFormMain& f) { return f.OnCurrentPlayerName; }
  static std::function<void()>& OnDeleteSelectedPlayer(TFormMain& f) { return f.OnDeleteSelectedPlayer; }
  static std::function<void()>& OnReopenNameEntry(TFormMain& f) { return f.OnReopenNameEntry; }
  static TProfileScenes& Profiles(TFormMain& f) { return *f.Profiles_; }
  static TCityMapScene& CityMap(TFormMain& f) { return *f.CityMap; }
  static TNewModelInfoScene& NewModelInfo(TFormMain& f) { return *f.NewModelInfo; }
  static TProgressRec& DefaultProgress(TFormMain& f) { return f.DefaultProgress; }
  static std::function<void(int)>& OnCityVictoryBannerDone(TFormMain& f) { return f.OnCityVictoryBannerDone; }
  static TNameList& NameList(TFormMain& f) { return f.NameList; }
  static TLoadingBar& LoadingBar(TFormMain& f) { return f.LoadingBar; }
  // A copy taken at the moment of the call; ask again after a tick to see a change.
  static bool AskInitialPlayer(const TFormMain& f) { return f.AskInitialPlayer; }
  static THandPointer& HandPointer(TFormMain& f) { return f.HandPointer; }
  static TCompanyLogos& CompanyLogos(TFormMain& f) { return f.CompanyLogos; }
  static TAssetLoader& Assets(TFormMain& f) { return f.AssetLoader; }
  static TMusicBox& Music(TFormMain& f) { return f.MusicBox; }
  static TScreenDarkener& Darkener(TFormMain& f) { return f.ScreenDarkener; }
  static bool StartFullScreen(const TFormMain& f) { return f.StartFullScreen; }
  static bool StartFullScreenDone(const TFormMain& f) { return f.StartFullScreenDone; }
  static bool ProgressLoaded(const TFormMain& f) { return f.ProgressLoaded; }
  // Writable, so a test can state where a window was opened from without playing through the
  // scenes before it.
  static TGameSceneValue& InGameMenuReturnScene(TFormMain& f) { return f.InGameMenuReturnScene; }
  static TGameSceneValue& CreditsReturnScene(TFormMain& f) { return f.CreditsReturnScene; }
  // Replace this together with SetLevelPaused, over the same flag, or the form will read back a
  // pause state other than the one it set.
  static std::function<bool()>& IsLevelPaused(TFormMain& f) { return f.IsLevelPaused; }
  static std::function<void(int)>& OnCheatKey(TFormMain& f) { return f.OnCheatKey; }
  static std::function<void(bool)>& SetLevelPaused(TFormMain& f) { return f.SetLevelPaused; }
  static TWorldMapScene& WorldMap(TFormMain& f) { return *f.WorldMap; }
  static TCityVictoryScene& CityVictory(TFormMain& f) { return *f.CityVictory; }
  static int SelectedCity(const TFormMain& f) { return f.SelectedCity; }
  static std::function<void(int)>& OnCityChosen(TFormMain& f) { return f.OnCityChosen; }
  static std::function<TCampaignMedals()>& OnCampaignMedals(TFormMain& f) { return f.OnCampaignMedals; }
};

}  // namespace karvo
