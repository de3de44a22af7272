/*
 * Checks the scene names and the value holder that announces scene changes. Names and numbers must
 * convert both ways for every scene. A change calls the handler first and stores the new value
 * afterwards, and that order decides what a handler can read and what becomes of a scene it writes
 * itself.
 */
#include "shell/GameScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace karvo {
namespace {

TEST(GameScene, NamesFollowTheDeclarationOrder) {
  // The last case is one past the final scene, 27; such a value gives a placeholder name.
  const std::vector<std::pair<TGameSceneValue, std::string_view>> cases = {
      {gsCompanyLogos, "gsCompanyLogos"}, {gsMainGame, "gsMainGame"},
      {gsLevelWin, "gsLevelWin"},         {gsUpgradeShopBuyWindow, "gsUpgradeShopBuyWindow"},
      {gsFinalEnding, "gsFinalEnding"},   {static_cast<TGameSceneValue>(28), "gs?"},
  };
  for (auto [scene, name] : cases) EXPECT_EQ(GameSceneName(scene), name);
  EXPECT_EQ(static_cast<int>(gsMainGame), 6);
  EXPECT_EQ(static_cast<int>(gsFinalEnding), 27);
  // Goes from number to name and back for every scene, so a missing, swapped or repeated name
  // would fail.
  for (int i = 0; i < kGameSceneCount; ++i) {
    TGameSceneValue back{};
    ASSERT_TRUE(GameSceneFromName(GameSceneName(static_cast<TGameSceneValue>(i)), back));
    EXPECT_EQ(back, i);
  }
  TGameSceneValue none{};
  EXPECT_FALSE(GameSceneFromName("gsNowhere", none));
}

TEST(GameScene, ChangeEventRunsBeforeTheValueIsStored) {
  TGameScene scene;
  std::vector<std::tuple<TGameSceneValue, TGameSceneValue, TGameSceneValue>> seen;  // old, new, Value
  scene.OnChanged = [&](TGameScene& s, TGameSceneValue o, TGameSceneValue n) {
    seen.emplace_back(o, n, s.Value());
  };
  // A new holder already stands on the logos, so this write is no change.
  scene.SetValue(gsCompanyLogos);
  EXPECT_TRUE(seen.empty()) << "writing the current scene again fires nothing";
  scene.SetValue(gsMenu);
  scene.SetValue(gsMenu);
  scene.SetValue(gsOptions);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], std::make_tuple(gsCompanyLogos, gsMenu, gsCompanyLogos));
  EXPECT_EQ(seen[1], std::make_tuple(gsMenu, gsOptions, gsMenu));
  EXPECT_EQ(scene.Value(), gsOptions);
}

TEST(GameScene, ASceneWrittenInsideTheHandlerIsOverwritten) {
  TGameScene scene;
  int calls = 0;
  scene.OnChanged = [&](TGameScene& s, TGameSceneValue, TGameSceneValue n) {
    ++calls;
    // Only the menu triggers the inner write, so the nested call for gsHelp ends the recursion.
    // That call stores gsHelp, then the outer one stores gsMenu over it: two calls, and the menu
    // wins.
    if (n == gsMenu) s.SetValue(gsHelp);
  };
  scene.SetValue(gsMenu);
  EXPECT_EQ(scene.Value(), gsMenu);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace karvo
