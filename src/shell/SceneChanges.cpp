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
// The windows over the menu; back from one of them the menu is still as it was.
constexpr TSceneSet kOverTheMenu =
    Scenes({gsOptions, gsCredits, gsConfirmWindow, gsPlayerSelect, gsAddPlayer, gsAddInitialPlayer});

constexpr TSceneStep kSteps[] = {
    // Leaving.
    {gsCompanyLogos, kLeave, K::ReleasePicture, 0, "CompanyLogo1", kAnyScene},
    {gsCompanyLogos, kLeave, K::ReleasePicture, 0, "CompanyLogo2", kAnyScene},
    {gsCompanyLogos, kLeave, K::ReleasePicture, 0, "CompanyLogo3", kAnyScene},
    {gsCompanyLogos, kLeave, K::ReleasePicture, 0, "WhiteRect", kAnyScene},
    {gsMenu, kLeave, K::ReleaseFolder, afMenu, {}, kMenuLeftFor},
    {gsMenu, kLeave, K::ReleasePicture, 0, "MenuBG", kMenuLeftFor},
    {gsTrophies, kLeave, K::ReleaseFolder, afTrophies, {}, kAnyScene},
    {gsOpeningStory, kLeave, K::ReleaseFolder, afStory, {}, kAnyScene},
    {gsWorldMap, kLeave, K::ReleaseFolder, afWorldMap, {}, kAnyScene},
    {gsWorldMap, kLeave, K::ReleasePicture, 0, "WorldMapBG", kAnyScene},
    // Back to the menu keeps the cities as they are; anywhere else takes the chosen one.
    {gsWorldMap, kLeave, K::SelectCity, 0, {}, AllScenesBut({gsMenu})},
    {gsWorldMap, kLeave, K::ReleasePicture, 0, "MainBG1", AllScenesBut({gsMenu})},
    {gsWorldMap, kLeave, K::ReleasePicture, 0, "MainBG2", AllScenesBut({gsMenu})},
    {gsWorldMap, kLeave, K::ReleasePicture, 0, "MainBG3", AllScenesBut({gsMenu})},
    {gsWorldMap, kLeave, K::ReleasePicture, 0, "MainBG4", AllScenesBut({gsMenu})},
    {gsWorldMap, kLeave, K::ReleasePicture, 0, "MainBG5", AllScenesBut({gsMenu})},
    {gsWorldMap, kLeave, K::ReleasePicture, 0, "MainBG6", AllScenesBut({gsMenu})},
    {gsNewModelInfo, kLeave, K::ReleaseFolder, afNewCustomers, {}, kAnyScene},
    {gsLevelWin, kLeave, K::ReleaseFolder, afFlowerBouquets, {}, kAnyScene},
    {gsLevelWin, kLeave, K::ReleaseFolder, afSmallCustomerBouquets, {}, kAnyScene},
    {gsLevelWin, kLeave, K::ReleaseFolder, afTrophyNotice, {}, kAnyScene},
    {gsCutScene, kLeave, K::ReleaseFolder, afCutScenes, {}, kAnyScene},
    {gsCityMap, kLeave, K::SceneObject, 0, {}, kAnyScene},
    {gsCityMap, kLeave, K::PrepareLevel, 0, {}, kLevelStarts},
    {gsCityVictoryPortrait, kLeave, K::ReleaseFolder, afCityVictory, {}, kAnyScene},
    {gsCityVictoryPortrait, kLeave, K::ReleaseFolder, afTrophyNotice, {}, kAnyScene},
    {gsFinalEnding, kLeave, K::ReleasePicture, 0, "FinalEnding", kAnyScene},

    // Entering.
    {gsMenu, kEnter, K::LoadProgress, 0, {}, Scenes({gsCompanyLogos})},
    {gsMenu, kEnter, K::LoadFolder, afMenu, {}, kMenuLoadsFrom},
    {gsMenu, kEnter, K::Music, 0, {}, kMenuLoadsFrom},
    {gsMenu, kEnter, K::SceneObject, 0, {}, kAnyScene & ~kOverTheMenu},
    // The profile window comes in over the menu (not when a window over it goes).
    {gsPlayerSelect, kEnter, K::SceneObject, 0, {}, Scenes({gsMenu})},
    {gsTrophies, kEnter, K::LoadFolder, afTrophies, {}, kAnyScene},
    {gsOpeningStory, kEnter, K::LoadFolder, afStory, {}, kAnyScene},
    {gsOpeningStory, kEnter, K::SceneObject, 0, {}, kAnyScene},
    {gsOpeningStory, kEnter, K::Music, 1, {}, kAnyScene},
    {gsWorldMap, kEnter, K::LoadFolder, afWorldMap, {}, kAnyScene},
    {gsWorldMap, kEnter, K::SceneObject, 0, {}, kAnyScene},
    {gsWorldMap, kEnter, K::Music, 0, {}, kAnyScene},
    {gsMainGame, kEnter, K::LevelMusic, 0, {}, kLevelMusicFrom},
    {gsMainGame, kEnter, K::SceneObject, 0, {}, kLevelMusicFrom},
    {gsVaseMiniGame, kEnter, K::Darken, 0, {}, kAnyScene},
    {gsFlowerMiniGame, kEnter, K::Darken, 0, {}, kAnyScene},
    {gsAccessoriesMiniGame, kEnter, K::Darken, 0, {}, kAnyScene},
    {gsLevelWin, kEnter, K::Darken, 0, {}, kAnyScene},
    {gsUpgradeShopBuyWindow, kEnter, K::Darken, 0, {}, kAnyScene},
    {gsNewModelInfo, kEnter, K::Darken, 0, {}, kAnyScene},
    {gsNewModelInfo, kEnter, K::LevelMusic, 0, {}, kAnyScene},
    {gsNewConceptInfo, kEnter, K::Darken, 0, {}, kAnyScene},
    {gsNewConceptInfo, kEnter, K::LevelMusic, 0, {}, kAnyScene},
    {gsNewUnlockWindow, kEnter, K::LevelMusic, 0, {}, kAnyScene},
    {gsCutScene, kEnter, K::LoadFolder, afCutScenes, {}, kAnyScene},
    {gsCityMap, kEnter, K::Music, 0, {}, kAnyScene},
    // After the music: a city won on entry plays its own piece.
    {gsCityMap, kEnter, K::SceneObject, 0, {}, kAnyScene},
    {gsCityVictoryPortrait, kEnter, K::LoadFolder, afCityVictory, {}, kAnyScene},
    {gsCityVictoryPortrait, kEnter, K::Music, 0, {}, kAnyScene},
    // Back from the buy window the shop's music plays on.
    {gsUpgradeShop, kEnter, K::Music, 2, {}, AllScenesBut({gsUpgradeShopBuyWindow})},
    {gsUpgradeShop, kEnter, K::SceneObject, 0, {}, AllScenesBut({gsUpgradeShopBuyWindow})},
    {gsFinalEnding, kEnter, K::Music, 1, {}, kAnyScene},
};

}  // namespace

std::span<const TSceneStep> SceneSteps() { return kSteps; }

}  // namespace karvo
