// The upgrade shop through the form on the null surface: the free items as the campaign goes
// on, the purse of won days shared with the progress record, and Finished leading on to a day
// whose floor has what was bought.
#include <gtest/gtest.h>

#include "FormTestAccess.h"
#include "NullFormRig.h"
#include "floor/MainGameScene.h"
#include "shell/UpgradeShopScene.h"

namespace karvo {
namespace {

struct UpgradeShopScene : ::testing::Test, test::TNullFormRig {
  std::unique_ptr<TFormMain> form;

  void SetUp() override { form = StartForm(); }
  TUpgradeShopScene& Shop() { return *form->UpgradeShopScene(); }
  void Load(TProgressRec rec) {
    TFormTestAccess::DefaultProgress(*form) = rec;
    TFormTestAccess::Profiles(*form).LoadProgress();
  }
  static TProgressRec NewGame(int32_t tokens = 0) {
    TProgressRec rec = DefaultProgressRec();
    rec.ShopItems = StartShopItems();
    rec.Tokens = tokens;
    return rec;
  }
  // (city, level) begun from its city map, until the scene settles.
  void BeginFromTheMap(int city, int level) {
    TCityMapScene& map = TFormTestAccess::CityMap(*form);
    map.SetCity(city);
    form->SetScene(gsWorldMap);
    form->SetScene(gsCityMap);
    map.BeginLevel(city, level);
    Settle();
  }
  void Settle() {
    for (int i = 0; i < 300 && form->Transition().Running(); ++i) form->OmegaTimer1Timer();
  }
  void Click(int x, int y) {
    form->FormMouseMove(x, y);
    form->FormMouseDown(TMouseButton::mbLeft, x, y);
    form->FormMouseUp(TMouseButton::mbLeft, x, y);
  }
};

TEST_F(UpgradeShopScene, TheFreeItemsArriveWhenTheShopOpensAndTheRecordHasThem) {
  struct Case {
    int city, level;
    int dispenser, magazines, accessories;
  };
  for (const Case c : {Case{1, 2, 1, 0, 0}, Case{1, 3, 1, 1, 0}, Case{1, 4, 1, 1, 1}, Case{2, 1, 1, 1, 1}}) {
    SCOPED_TRACE(std::to_string(c.city) + ":" + std::to_string(c.level));
    SetUp();
    Load(NewGame());
    BeginFromTheMap(c.city, c.level);
    ASSERT_EQ(form->Scene(), gsUpgradeShop);
    const TUpgradeShop& shop = Shop().Shop;
    EXPECT_EQ(shop.Level(kItemDrinkDispenser), c.dispenser);
    EXPECT_EQ(shop.Level(kItemMagazineTable), c.magazines);
    EXPECT_EQ(shop.Level(kItemAccessoriesStation1), c.accessories);
    EXPECT_EQ(form->Progress().ShopItems, shop.SaveLevels());
  }
}

TEST_F(UpgradeShopScene, WonTokensAreTheShopsAndTheRecordsAndASaveDoesNotCountThemTwice) {
  Load(NewGame(12));
  EXPECT_EQ(Shop().Shop.Tokens(), 12) << "a loaded profile's purse";
  TMainGameScene& floor = *form->Floor();
  floor.Day.OnLevelWon(7);
  EXPECT_EQ(Shop().Shop.Tokens(), 19);
  EXPECT_EQ(form->Progress().Tokens, 19);
  TFormTestAccess::OnSaveProgress(*form)();
  TFormTestAccess::OnSaveProgress(*form)();
  EXPECT_EQ(form->Progress().Tokens, 19);
  EXPECT_EQ(Shop().Shop.Tokens(), 19);
}

TEST_F(UpgradeShopScene, FinishedLeadsToTheDayWithWhatWasBoughtOnTheFloor) {
  Load(NewGame(5));
  BeginFromTheMap(1, 4);
  ASSERT_EQ(form->Scene(), gsUpgradeShop);
  ASSERT_EQ(Shop().Shop.Buy(ItemOf(ukChair, 3)), brBought);
  EXPECT_EQ(Shop().Shop.Tokens(), 0) << "exactly the price leaves nothing";
  const TGameButton& finished = Shop().FinishedButton;
  Click(finished.Left + 5, finished.Top + 5);
  Settle();
  ASSERT_EQ(form->Scene(), gsMainGame);
  EXPECT_NE(form->Floor()->Day.Phase(), dpIdle) << "the day has begun";
  int chairs = 0;
  for (const TSpot& s : form->Floor()->Spots.Chairs) chairs += s.Visible;
  EXPECT_EQ(chairs, 3);
  EXPECT_EQ(form->Floor()->Upgrades.Accessories[0], 1) << "accessories station 1 is given from level 4";
}

}  // namespace
}  // namespace karvo
