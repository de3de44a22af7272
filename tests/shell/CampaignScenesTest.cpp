// The campaign's way through the front end on the null surface: the menu's Play tells a new
// profile the opening story once, the world map rebuilds its cities on entry and hands the chosen
// city on, and a won city's portrait leads to the next city or, after the last, to the ending.
#include <gtest/gtest.h>

#include <functional>

#include "FormTestAccess.h"
#include "NullFormRig.h"
#include "shell/FormMain.h"
#include "shell/PlaceholderScenes.h"

namespace karvo {
namespace {

struct CampaignScenes : ::testing::Test, test::TNullFormRig {
  std::unique_ptr<TFormMain> form;
  int saves = 0;

  void SetUp() override {
    form = StartForm();
    TFormTestAccess::OnSaveProgress(*form) = [this] { ++saves; };
    form->SetScene(gsMenu);
    ASSERT_TRUE(TickUntil([this] { return TFormTestAccess::Menu(*form).Ready(); }));
  }
  bool TickUntil(const std::function<bool()>& done, int limit = 500) {
    for (int i = 0; i < limit && !done(); ++i) form->OmegaTimer1Timer();
    return done();
  }
  bool SceneSettled(TGameSceneValue scene, int limit = 500) {
    return TickUntil([&] { return form->Scene() == scene && !form->Transition().Running(); }, limit);
  }
  void Click(std::string_view name) {
    form->OmegaTimer1Timer();
    const TDrawnWidget* w = form->Widgets().FindClickable(name, 1);
    ASSERT_NE(w, nullptr) << name << " is not on the screen in " << GameSceneName(form->Scene());
    form->FormMouseMove(w->CentreX(), w->CentreY());
    form->FormMouseDown(TMouseButton::mbLeft, w->CentreX(), w->CentreY());
    form->FormMouseUp(TMouseButton::mbLeft, w->CentreX(), w->CentreY());
  }
  TWorldMapScene& Map() { return TFormTestAccess::WorldMap(*form); }
};

TEST_F(CampaignScenes, PlayTellsTheStoryOnceAndSavesThatAtOnce) {
  ASSERT_TRUE(TFormTestAccess::ProgressLoaded(*form));
  Click("PlayButton");
  EXPECT_TRUE(form->Progress().OpeningStoryTold);
  EXPECT_EQ(saves, 1) << "saved as the story starts, before it can be quit";
  ASSERT_TRUE(SceneSettled(gsOpeningStory));
  // The story's stand-in leads on to the map by itself.
  EXPECT_TRUE(SceneSettled(gsWorldMap, TPlaceholderScenes::kStoryTicks + 100));

  Click("MapToMenuButton");
  ASSERT_TRUE(SceneSettled(gsMenu));
  Click("PlayButton");
  EXPECT_EQ(form->Transition().TargetScene(), gsWorldMap) << "told once";
  EXPECT_EQ(saves, 1);
}

TEST_F(CampaignScenes, TheStorysSkipLinkGoesToTheMap) {
  Click("PlayButton");
  ASSERT_TRUE(SceneSettled(gsOpeningStory));
  Click("SkipLink");
  EXPECT_TRUE(SceneSettled(gsWorldMap, 60)) << GameSceneName(form->Scene());
}

TEST_F(CampaignScenes, TheMapRebuildsItsCitiesOnEntryAndGoHandsTheCityOn) {
  // A loaded profile with every level of city 1 won: the map reads the level dots' medals.
  TProgressRec rec = DefaultProgressRec();
  rec.OpeningStoryTold = true;
  rec.BestEarnings[0].fill(100000);
  TFormTestAccess::DefaultProgress(*form) = rec;
  TFormTestAccess::Profiles(*form).LoadProgress();
  Click("PlayButton");
  ASSERT_TRUE(SceneSettled(gsWorldMap));
  EXPECT_TRUE(Map().Cities.IsUnlocked(2));
  EXPECT_EQ(Map().Cities.SelCityIdx, 2);
  EXPECT_FALSE(Map().Cities.IsUnlocked(3));

  // Back on the menu the map's cities stay as they were, and the next entry asks the city map.
  Click("MapToMenuButton");
  EXPECT_NE(Map().Panel.State(), TPanelState::Shown) << "the panel slides away as the map is left";
  ASSERT_TRUE(SceneSettled(gsMenu));
  TCampaignMedals medals{};
  for (int city = 0; city < 3; ++city) medals[static_cast<size_t>(city)].fill(mkSilver);
  TFormTestAccess::OnCampaignMedals(*form) = [&] { return medals; };
  int chosen = 0;
  TFormTestAccess::OnCityChosen(*form) = [&](int city) { chosen = city; };
  Click("PlayButton");
  ASSERT_TRUE(SceneSettled(gsWorldMap));
  EXPECT_EQ(Map().Cities.SelCityIdx, 4);
  ASSERT_TRUE(TickUntil([&] { return Map().Panel.State() == TPanelState::Shown; }));

  // A click on city 2, then Go.
  const TPoint city2{400, 400};
  form->FormMouseMove(city2.X, city2.Y);
  form->FormMouseDown(TMouseButton::mbLeft, city2.X, city2.Y);
  form->FormMouseUp(TMouseButton::mbLeft, city2.X, city2.Y);
  EXPECT_EQ(Map().Cities.SelCityIdx, 2);
  Click("MapGoButton");
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(TFormTestAccess::SelectedCity(*form), 2);
  EXPECT_EQ(form->Transition().TargetScene(), gsCityMap);
  EXPECT_TRUE(SceneSettled(gsCityMap));
}

TEST_F(CampaignScenes, AWonCitysPortraitLeadsToTheMapOrAfterTheLastToTheEnding) {
  const struct {
    int City;
    TGameSceneValue Next;
  } cases[] = {{1, gsWorldMap}, {5, gsWorldMap}, {6, gsFinalEnding}};
  TCityVictoryScene& victory = TFormTestAccess::CityVictory(*form);
  int announced = 0;
  victory.OnCountryTrophy = [&](int city) { announced = city; };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.City);
    form->SetScene(gsCityMap);
    ASSERT_TRUE(TFormTestAccess::OnCityVictoryBannerDone(*form));
    TFormTestAccess::OnCityVictoryBannerDone (*form)(c.City);
    EXPECT_EQ(form->Scene(), gsCityVictoryPortrait) << "at once, no iris";
    EXPECT_FALSE(form->Transition().Running());
    EXPECT_EQ(victory.City(), c.City);
    EXPECT_EQ(announced, c.City);
    Click("NextLink");
    EXPECT_EQ(form->Transition().TargetScene(), c.Next);
    EXPECT_TRUE(SceneSettled(c.Next));
  }
}

}  // namespace
}  // namespace karvo
