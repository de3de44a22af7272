#include "shell/SceneChanges.h"

#include "render/AssetLoader.h"

namespace karvo {

namespace {

using K = TSceneStepKind;
constexpr TScenePass kLeave = TScenePass::Leave, kEnter = TScenePass::Enter;

// The windows over the floor that bring the level's music back, and the way into a level.
constexpr TSceneSet kLevelMusicFrom =
    Scenes({gsNewUnlockWindow, gsNewModelInfo, gsNewConceptInfo, gsCityMap, gsUpgradeShop});
constexpr TSceneSet kLevelStarts =
    Scenes({gsMainGame, gsNewUnlockWindow, gsNewModelInfo, gsNewConceptInfo, gsUpgradeShop});
// The menu keeps its pictures while the windows over it come and go; they go when the story or
// the world map takes over, and are looked for again when the menu returns from a full scene.
constexpr TSceneSet kMenuLeftFor = Scenes({gsOpeningStory, gsWorldMap});
constexpr TSceneSet kMenuLoadsFrom = Scenes({gsCompanyLogos, gsWorldMap, gsMainGame, gsFinalEnding});

constexpr TSceneStep kSteps[] = {
    // Leaving.
    {gsCompanyLogos, kLeave, K::ReleasePicture, 0, "CompanyLogo1"},
    {gsCompanyLogos, kLeave, K::ReleasePicture, 0, "CompanyLogo2"},
    {gsCompanyLogos, kLeave, K::ReleasePicture, 0, "CompanyLogo3"},
    {gsCompanyLogos, kLeave, K::ReleasePicture, 0, "WhiteRect"},
    {gsMenu, kLeave, K::ReleaseFolder, afMenu, {}, kMenuLeftFor},
    {gsMenu, kLeave, K::ReleasePicture, 0, "MenuBG", kMenuLeftFor},
    {gsTrophies, kLeave, K::ReleaseFolder, afTrophies},
    {gsOpeningStory, kLeave, K::ReleaseFolder, afStory},
    {gsWorldMap, kLeave, K::ReleaseFolder, afWorldMap},
    {gsWorldMap, kLeave, K::ReleasePicture, 0, "WorldMapBG"},
    // Back to the menu keeps the cities as they are; anywhere else takes the chosen one.
    {gsWorldMap, kLeave, K::SelectCity, 0, {}, AllScenesBut({gsMenu})},
    {gsWorldMap, kLeave, K::ReleasePicture, 0, "MainBG1", AllScenesBut({gsMenu})},
    {gsWorldMap, kLeave, K::ReleasePicture, 0, "MainBG2", AllScenesBut({gsMenu})},
    {gsWorldMap, kLeave, K::ReleasePicture, 0, "MainBG3", AllScenesBut({gsMenu})},
    {gsWorldMap, kLeave, K::ReleasePicture, 0, "MainBG4", AllScenesBut({gsMenu})},
    {gsWorldMap, kLeave, K::ReleasePicture, 0, "MainBG5", AllScenesBut({gsMenu})},
    {gsWorldMap, kLeave, K::ReleasePicture, 0, "MainBG6", AllScenesBut({gsMenu})},
    {gsNewModelInfo, kLeave, K::ReleaseFolder, afNewCustomers},
    {gsLevelWin, kLeave, K::ReleaseFolder, afFlowerBouquets},
    {gsLevelWin, kLeave, K::ReleaseFolder, afSmallCustomerBouquets},
    {gsLevelWin, kLeave, K::ReleaseFolder, afTrophyNotice},
    {gsCutScene, kLeave, K::ReleaseFolder, afCutScenes},
    {gsCityMap, kLeave, K::PrepareLevel, 0, {}, kLevelStarts},
    {gsCityVictoryPortrait, kLeave, K::ReleaseFolder, afCityVictory},
    {gsCityVictoryPortrait, kLeave, K::ReleaseFolder, afTrophyNotice},
    {gsFinalEnding, kLeave, K::ReleasePicture, 0, "FinalEnding"},

    // Entering.
    {gsMenu, kEnter, K::LoadProgress, 0, {}, Scenes({gsCompanyLogos})},
    {gsMenu, kEnter, K::LoadFolder, afMenu, {}, kMenuLoadsFrom},
    {gsMenu, kEnter, K::Music, 0, {}, kMenuLoadsFrom},
    // The profile window comes in over the menu (not when a window over it goes).
    {gsPlayerSelect, kEnter, K::SceneObject, 0, {}, Scenes({gsMenu})},
    {gsTrophies, kEnter, K::LoadFolder, afTrophies},
    {gsOpeningStory, kEnter, K::LoadFolder, afStory},
    {gsOpeningStory, kEnter, K::Music, 1},
    {gsWorldMap, kEnter, K::LoadFolder, afWorldMap},
    {gsWorldMap, kEnter, K::Music, 0},
    {gsMainGame, kEnter, K::LevelMusic, 0, {}, kLevelMusicFrom},
    {gsMainGame, kEnter, K::SceneObject, 0, {}, kLevelMusicFrom},
    {gsVaseMiniGame, kEnter, K::Darken},
    {gsFlowerMiniGame, kEnter, K::Darken},
    {gsAccessoriesMiniGame, kEnter, K::Darken},
    {gsLevelWin, kEnter, K::Darken},
    {gsUpgradeShopBuyWindow, kEnter, K::Darken},
    {gsNewModelInfo, kEnter, K::Darken},
    {gsNewModelInfo, kEnter, K::LevelMusic},
    {gsNewConceptInfo, kEnter, K::Darken},
    {gsNewConceptInfo, kEnter, K::LevelMusic},
    {gsNewUnlockWindow, kEnter, K::LevelMusic},
    {gsCutScene, kEnter, K::LoadFolder, afCutScenes},
    {gsCityMap, kEnter, K::Music, 0},
    {gsCityVictoryPortrait, kEnter, K::LoadFolder, afCityVictory},
    {gsCityVictoryPortrait, kEnter, K::Music, 0},
    // Back from the buy window the shop's music plays on.
    {gsUpgradeShop, kEnter, K::Music, 2, {}, AllScenesBut({gsUpgradeShopBuyWindow})},
    {gsFinalEnding, kEnter, K::Music, 1},
};

}  // namespace

std::span<const TSceneStep> SceneSteps() { return kSteps; }

}  // namespace karvo
