#pragma once
// The scene machine: exactly one of the game's scenes is current. Writing a new value fires
// OnChanged(old, new) before the value is stored, so the handler still reads the old scene
// and a scene written from inside the handler is overwritten by the outer write.
#include <array>
#include <functional>
#include <string_view>

namespace karvo {

enum TGameSceneValue : int {
  gsCompanyLogos,
  gsMenu,
  gsPlayerSelect,
  gsTrophies,
  gsOpeningStory,
  gsWorldMap,
  gsMainGame,
  gsInGameMenu,
  gsHelp,
  gsVaseMiniGame,
  gsFlowerMiniGame,
  gsAccessoriesMiniGame,
  gsNewUnlockWindow,
  gsNewModelInfo,
  gsNewConceptInfo,
  gsLevelWin,
  gsCutScene,
  gsCityMap,
  gsCityVictoryPortrait,
  gsUpgradeShop,
  gsCredits,
  gsUpgradeShopBuyWindow,
  gsConfirmWindow,
  gsOptions,
  gsInGameOptions,
  gsAddPlayer,
  gsAddInitialPlayer,
  gsFinalEnding,
};
inline constexpr int kGameSceneCount = 28;

// "gsMainGame" etc.; "gs?" for a value outside the enumeration.
std::string_view GameSceneName(TGameSceneValue scene);
// The scene of a name, or false when there is none.
bool GameSceneFromName(std::string_view name, TGameSceneValue& scene);

class TGameScene {
 public:
  std::function<void(TGameScene& sender, TGameSceneValue oldScene, TGameSceneValue newScene)> OnChanged;

  TGameSceneValue Value() const { return Value_; }
  void SetValue(TGameSceneValue scene);

 private:
  TGameSceneValue Value_ = gsCompanyLogos;
};

}  // namespace karvo
