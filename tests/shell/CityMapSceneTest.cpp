// The city map through the form on the null surface with no content (the default level table:
// silver from 250, gold from 300, the rival at 0.85 of the player): the city-won check, the way
// into a level, and what a loaded profile gives the boutiques.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FormTestAccess.h"
#include "NullFormRig.h"
#include "floor/MainGameScene.h"

namespace karvo {
namespace {

struct CityMap : ::testing::Test, test::TNullFormRig {
  std::unique_ptr<TFormMain> form;

  void SetUp() override { form = StartForm(); }
  TCityMapScene& Map() { return TFormTestAccess::CityMap(*form); }
  // The profile's record loaded as a profile's is, then the map entered from the world map.
  void LoadAndEnter(const TProgressRec& rec, int city) {
    TFormTestAccess::DefaultProgress(*form) = rec;
    TFormTestAccess::Profiles(*form).LoadProgress();
    Map().SetCity(city);
    form->SetScene(gsWorldMap);
    form->SetScene(gsCityMap);
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) form->OmegaTimer1Timer();
  }
};

// Every level of city 1 won at 200: the player 2000 (too little for a boutique of her own, so
// nothing is built on entry), the rival 10 x 170 = 1700 + its sales.
TProgressRec CityOneDone(int rivalSales) {
  TProgressRec rec = DefaultProgressRec();
  rec.BestEarnings[0].fill(200);
  rec.RivalSales[0] = rivalSales;
  return rec;
}

TEST_F(CityMap, TheCityIsWonOnlyWithThePlayerStrictlyAhead) {
  struct Case {
    int rivalSales;
    bool won;
  };
  for (const Case c : {Case{300, false}, Case{299, true}}) {
    SCOPED_TRACE(c.rivalSales);
    SetUp();
    int bannerDone = 0;
    TFormTestAccess::OnCityVictoryBannerDone(*form) = [&](int city) { bannerDone = city; };
    LoadAndEnter(CityOneDone(c.rivalSales), 1);
    Ticks(3);
    TCityMapScene& map = Map();
    EXPECT_EQ(map.Bars.JasmineTotal - map.Bars.RivalTotal, c.won ? 1 : 0);
    EXPECT_EQ(map.WinText.Active(), c.won);
    EXPECT_EQ(form->Progress().CityWon[0], c.won);
    EXPECT_TRUE(map.Objectives.Met.Levels);
    // Won without the boutiques: the rival's line only counts with both others met.
    EXPECT_FALSE(map.Objectives.Met.Boutiques);
    EXPECT_FALSE(map.Objectives.Met.Rival);
    EXPECT_EQ(map.StartButton.Enabled, !c.won);
    EXPECT_EQ(map.ToMapButton.Enabled, !c.won);
    EXPECT_EQ(TFormTestAccess::Music(*form).CurrentKind(), c.won ? 7 : 0);
    if (!c.won) continue;
    // Start does nothing once the city is won; the banner's end hands the city on.
    Ticks(40);
    const TGameButton& start = map.StartButton;
    form->FormMouseMove(start.Left + start.Width / 2, start.Top + start.Height / 2);
    form->FormMouseDown(TMouseButton::mbLeft, start.Left + start.Width / 2, start.Top + start.Height / 2);
    form->FormMouseUp(TMouseButton::mbLeft, start.Left + start.Width / 2, start.Top + start.Height / 2);
    EXPECT_FALSE(form->Transition().Running());
    map.WinText.OnAppearanceEnds();
    EXPECT_EQ(bannerDone, 1);
    // Won once, won for good: entering again starts no second banner.
    map.WinText.Reset();
    form->SetScene(gsWorldMap);
    form->SetScene(gsCityMap);
    EXPECT_FALSE(map.WinText.Active());
  }
}

TEST_F(CityMap, NotEveryLevelWonOrTheBarsStillCountingIsNoWin) {
  TProgressRec rec = CityOneDone(-5000);
  rec.BestEarnings[0][9] = 0;
  LoadAndEnter(rec, 1);
  Ticks(3);
  EXPECT_FALSE(Map().WinText.Active());
  EXPECT_EQ(Map().Dots.SelDotIdx(), 10);

  // The bars counting after a sale: the check waits for them.
  SetUp();
  LoadAndEnter(CityOneDone(10000), 1);  // far behind: no win
  Map().Bars.AddSales(rbRival, -10000 - 299);
  EXPECT_FALSE(Map().Bars.IsSynced());
  EXPECT_FALSE(Map().CheckCityWon());
  Ticks(1);
  EXPECT_FALSE(Map().WinText.Active());
  Map().Bars.SyncShown();
  EXPECT_TRUE(Map().CheckCityWon());
}

TEST_F(CityMap, OnlyTheCampaignsFirstLevelSkipsTheShopStep) {
  struct Case {
    int city, level;
    bool shopSet;
    bool throughShop;
  };
  for (const Case c :
       {Case{1, 1, true, false}, Case{1, 2, true, true}, Case{3, 1, true, true}, Case{2, 5, false, false}}) {
    SCOPED_TRACE(std::to_string(c.city) + ":" + std::to_string(c.level) + (c.shopSet ? " shop" : " no shop"));
    SetUp();
    LoadAndEnter(DefaultProgressRec(), c.city);
    std::vector<std::string> steps;
    if (c.shopSet) {
      Map().LevelStart.OnOpenShop = [&] { steps.push_back("shop"); };
    } else {
      Map().LevelStart.OnOpenShop = nullptr;
    }
    Map().BeginLevel(c.city, c.level);
    EXPECT_EQ(steps, c.throughShop ? std::vector<std::string>{"shop"} : std::vector<std::string>{});
    EXPECT_EQ(form->Transition().Running(), !c.throughShop) << "the iris into the day";
    if (c.throughShop) Map().LevelStart.ShopLeft();
    EXPECT_TRUE(form->Transition().Running());
    for (int i = 0; i < 200 && form->Scene() != gsMainGame; ++i) form->OmegaTimer1Timer();
    EXPECT_EQ(form->Scene(), gsMainGame);
    EXPECT_EQ(form->Floor()->CityIdx, c.city);
    EXPECT_EQ(form->Floor()->LevelIdx, c.level);
    EXPECT_NE(form->Floor()->Day.Phase(), dpIdle) << "the day has begun";
  }
}

TEST_F(CityMap, AStartedLevelGoesThroughTheSameChainAsTheMap) {
  std::vector<std::string> steps;
  Map().LevelStart.OnOpenShop = [&] { steps.push_back("shop"); };
  form->StartLevelDirectly(2, 4);
  EXPECT_EQ(steps, std::vector<std::string>{"shop"});
  EXPECT_EQ(Map().City(), 2);
  EXPECT_EQ(Map().Dots.SelDotIdx(), 4);
  Map().LevelStart.ShopLeft();
  EXPECT_EQ(form->Scene(), gsMainGame);
  EXPECT_EQ(form->Floor()->CityIdx, 2);
  EXPECT_EQ(form->Floor()->LevelIdx, 4);
}

TEST_F(CityMap, ALoadedLevelFiveWinOpensTheRivalsSecondBoutique) {
  TProgressRec rec = DefaultProgressRec();
  rec.BestEarnings[2][4] = 300;   // city 3, level 5
  rec.BestEarnings[0][3] = 300;   // city 1, level 4 only
  rec.BoutiqueOpen[4][2] = true;  // city 5's boutique 5 was bought
  LoadAndEnter(rec, 3);
  const TProgressRec& loaded = form->Progress();
  EXPECT_TRUE(loaded.BoutiqueOpen[2][1]);
  EXPECT_FALSE(loaded.BoutiqueOpen[0][1]);
  EXPECT_TRUE(Map().Sales.IsOpen(4));
  EXPECT_FALSE(Map().Sales.IsOpen(3));
  Map().SetCity(5);
  EXPECT_TRUE(Map().Sales.IsOpen(5));
  EXPECT_FALSE(Map().Sales.IsOpen(4));
  // Leaving the map puts the boutiques' flags back into the record, whatever saves it next.
  const auto open = loaded.BoutiqueOpen;
  form->Progress().BoutiqueOpen = {};
  form->SetScene(gsMenu);
  EXPECT_EQ(form->Progress().BoutiqueOpen, open);
}

}  // namespace
}  // namespace karvo
