/*
 * Checks the table of steps that a change from one game scene to another runs: what is released,
 * loaded, played and started. ForEachSceneStep walks the steps of one change and hands each to a
 * callback; StepsOf collects them as short texts made by Describe, and the first test compares
 * those lists, order included. The other tests look at the table's entries through SceneSteps()
 * and at the scene sets they are matched with. Steps are only described here, not carried out.
 */
#include "shell/SceneChanges.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/AssetLoader.h"

namespace karvo {
namespace {

// Gives a step the wording the expected lists use. Both kinds of release begin alike and are told
// apart by the folder number or picture name that follows; the scene object also names its pass,
// so leaving and entering cannot be mistaken for each other.
std::string Describe(const TSceneStep& s) {
  switch (s.Kind) {
    case TSceneStepKind::ReleaseFolder:
      return "release " + std::to_string(s.Arg);
    case TSceneStepKind::ReleasePicture:
      return "release " + std::string(s.Picture);
    case TSceneStepKind::LoadFolder:
      return "load " + std::to_string(s.Arg);
    case TSceneStepKind::SelectCity:
      return "city";
    case TSceneStepKind::PrepareLevel:
      return "level";
    case TSceneStepKind::LoadProgress:
      return "progress";
    case TSceneStepKind::Music:
      return "music " + std::to_string(s.Arg);
    case TSceneStepKind::LevelMusic:
      return "level music";
    case TSceneStepKind::Darken:
      return "darken";
    case TSceneStepKind::SceneObject:
      return s.Pass == TScenePass::Leave ? "leave object" : "enter object";
  }
  // Reached only when Kind holds a value without a case above. No expected list contains this
  // text, so such a step fails the comparison.
  return "?";
}

std::vector<std::string> StepsOf(TGameSceneValue from, TGameSceneValue to) {
  std::vector<std::string> out;
  // All steps have to be reported before this call returns, because out is filled by reference and
  // handed back right after it.
  ForEachSceneStep(from, to, [&](const TSceneStep& s) { out.push_back(Describe(s)); });
  return out;
}

// The lists are compared whole, so a missing, extra or swapped step fails. Even music and the
// scene object have a fixed order for each change: music comes first on the way to the menu, the
// object first on the way to the world map.
TEST(SceneChanges, EachChangeRunsTheLeavingStepsThenTheEnteringOnesInOrder) {
  using V = std::vector<std::string>;
  const std::string menu = std::to_string(afMenu), worldMap = std::to_string(afWorldMap);
  const struct {
    TGameSceneValue From, To;
    V Steps;
  } cases[] = {
      {gsCompanyLogos,
       gsMenu,
       {"release CompanyLogo1", "release CompanyLogo2", "release CompanyLogo3", "release WhiteRect",
        "progress", "load " + menu, "music 0", "enter object"}},
      {gsMenu,
       gsWorldMap,
       {"release " + menu, "release MenuBG", "load " + worldMap, "enter object", "music 0"}},
      // Windows over the menu keep its pictures, and coming back from them loads nothing.
      {gsMenu, gsOptions, {}},
      {gsOptions, gsMenu, {}},
      {gsWorldMap,
       gsMenu,
       {"release " + worldMap, "release WorldMapBG", "load " + menu, "music 0", "enter object"}},
      {gsWorldMap,
       gsCityMap,
       {"release " + worldMap, "release WorldMapBG", "city", "release MainBG1", "release MainBG2",
        "release MainBG3", "release MainBG4", "release MainBG5", "release MainBG6", "music 0",
        "enter object"}},
      // The map's own leaving comes before the level is prepared.
      {gsCityMap, gsMainGame, {"leave object", "level", "level music", "enter object"}},
      {gsCityMap, gsUpgradeShop, {"leave object", "level", "music 2", "enter object"}},
      {gsCityMap, gsMenu, {"leave object", "enter object"}},
      {gsUpgradeShopBuyWindow, gsUpgradeShop, {}},
      {gsUpgradeShop, gsUpgradeShopBuyWindow, {"darken"}},
      {gsUpgradeShop, gsMainGame, {"level music", "enter object"}},
      {gsNewModelInfo,
       gsMainGame,
       {"release " + std::to_string(afNewCustomers), "level music", "enter object"}},
      {gsMainGame, gsNewModelInfo, {"darken", "level music"}},
      {gsMainGame, gsNewUnlockWindow, {"level music"}},
      {gsMainGame, gsFlowerMiniGame, {"darken"}},
      {gsFlowerMiniGame, gsMainGame, {}},
      {gsInGameMenu, gsMainGame, {}},
      {gsMainGame, gsMenu, {"load " + menu, "music 0", "enter object"}},
      {gsLevelWin,
       gsCityMap,
       {"release " + std::to_string(afFlowerBouquets), "release " + std::to_string(afSmallCustomerBouquets),
        "release " + std::to_string(afTrophyNotice), "music 0", "enter object"}},
      {gsCityMap,
       gsCityVictoryPortrait,
       {"leave object", "load " + std::to_string(afCityVictory), "music 0"}},
      {gsCutScene, gsFinalEnding, {"release " + std::to_string(afCutScenes), "music 1"}},
      {gsFinalEnding, gsMenu, {"release FinalEnding", "load " + menu, "music 0", "enter object"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StepsOf(c.From, c.To), c.Steps) << GameSceneName(c.From) << " -> " << GameSceneName(c.To);
}

TEST(SceneChanges, EveryStepNamesARealSceneAndWhatItNeeds) {
  for (const TSceneStep& s : SceneSteps()) {
    const std::string where(GameSceneName(s.Scene));
    EXPECT_GE(static_cast<int>(s.Scene), 0) << where;
    EXPECT_LT(static_cast<int>(s.Scene), kGameSceneCount) << where;
    // Other is a bit set of the scenes at the far end of the change; with no bit set the step
    // would match no change.
    EXPECT_NE(s.Other, 0u) << where << ": a step no change can reach";
    EXPECT_EQ(s.Other & ~kAnyScene, 0u) << where;
    if (s.Kind == TSceneStepKind::ReleasePicture) {
      EXPECT_FALSE(s.Picture.empty()) << where;
    }
    // Arg is a folder number only for these two kinds. Music steps keep their own number in the
    // same field, so the range is not asked of them.
    if (s.Kind == TSceneStepKind::ReleaseFolder || s.Kind == TSceneStepKind::LoadFolder) {
      // The folders with name lists; the main set and the logos are never released as a group.
      EXPECT_GE(s.Arg, afMenu) << where;
      EXPECT_LT(s.Arg, kFolderCount) << where;
    }
  }
}

// One set is built by naming its scenes and the other by leaving one out; asking about every scene
// number shows a bit too many as well as one missing.
TEST(SceneChanges, SceneSetsHoldExactlyTheirScenes) {
  const TSceneSet set = Scenes({gsMenu, gsFinalEnding});
  for (int i = 0; i < kGameSceneCount; ++i) {
    const auto scene = static_cast<TGameSceneValue>(i);
    EXPECT_EQ(InSceneSet(set, scene), scene == gsMenu || scene == gsFinalEnding) << i;
    EXPECT_EQ(InSceneSet(AllScenesBut({gsMenu}), scene), scene != gsMenu) << i;
  }
  // The numbers just past either end belong to no set, not even to the one of all scenes.
  EXPECT_FALSE(InSceneSet(kAnyScene, static_cast<TGameSceneValue>(kGameSceneCount)));
  EXPECT_FALSE(InSceneSet(kAnyScene, static_cast<TGameSceneValue>(-1)));
}

}  // namespace
}  // namespace karvo
