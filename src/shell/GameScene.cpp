/*
 * Translates scenes to names and back through one table indexed by the enum value, and steps the
 * scene machine from one scene to the next.
 */
#include "shell/GameScene.h"

namespace karvo {

namespace {
// The order must match TGameSceneValue. A name left out would still compile and leave an empty
// entry at the end.
constexpr std::array<std::string_view, kGameSceneCount> kNames = {
    "gsCompanyLogos",
    "gsMenu",
    "gsPlayerSelect",
    "gsTrophies",
    "gsOpeningStory",
    "gsWorldMap",
    "gsMainGame",
    "gsInGameMenu",
    "gsHelp",
    "gsVaseMiniGame",
    "gsFlowerMiniGame",
    "gsAccessoriesMiniGame",
    "gsNewUnlockWindow",
    "gsNewModelInfo",
    "gsNewConceptInfo",
    "gsLevelWin",
    "gsCutScene",
    "gsCityMap",
    "gsCityVictoryPortrait",
    "gsUpgradeShop",
    "gsCredits",
    "gsUpgradeShopBuyWindow",
    "gsConfirmWindow",
    "gsOptions",
    "gsInGameOptions",
    "gsAddPlayer",
    "gsAddInitialPlayer",
    "gsFinalEnding",
};
}  // namespace

std::string_view GameSceneName(TGameSceneValue scene) {
  const int i = static_cast<int>(scene);
  if (i < 0 || i >= kGameSceneCount) return "gs?";
  return kNames[static_cast<size_t>(i)];
}

bool GameSceneFromName(std::string_view name, TGameSceneValue& scene) {
  for (int i = 0; i < kGameSceneCount; ++i) {
    if (kNames[static_cast<size_t>(i)] == name) {
      scene = static_cast<TGameSceneValue>(i);
      return true;
    }
  }
  return false;
}

void TGameScene::SetValue(TGameSceneValue scene) {
  if (scene == Value_) return;
  // If the handler throws, the store below is skipped and the old scene stays current.
  if (OnChanged) OnChanged(*this, Value_, scene);
  Value_ = scene;
}

}  // namespace karvo
