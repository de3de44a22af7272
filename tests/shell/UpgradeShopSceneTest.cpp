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

// Fixture with a started form on the null rig. Tests put a record in with Load, go to the shop
// through BeginFromTheMap and then drive the form by clicks and timer ticks.
struct UpgradeShopScene : ::testing::Test, test::TNullFormRig {
  // A member of the derived struct is destroyed before its bases, so the form goes before the rig
  // it runs on.
  std::unique_ptr<TFormMain> form;

  // Tests may call this again for a fresh form: the new one is built first, then the assignment
  // destroys the old one.
  void SetUp() override { form = StartForm(); }
  TUpgradeShopScene& Shop() { return *form->UpgradeShopScene(); }
  // The record must take the place of the default progress before the load runs, since the load is
  // what brings it to the shop and to form->Progress().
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
    // The city is set before any scene change, so it is already chosen when the change from the
    // world map to the city map runs its steps. BeginLevel only starts the way to the next scene;
    // Settle sees it through.
    TCityMapScene& map = TFormTestAccess::CityMap(*form);
    map.SetCity(city);
    form->SetScene(gsWorldMap);
    form->SetScene(gsCityMap);
    map.BeginLevel(city, level);
    Settle();
  }
  // Ticks until the transition ends. The limit of 300 turns a transition that never ends into a
  // failed scene check instead of a hang; with none running, no tick is spent.
  void Settle() {
    for (int i = 0; i < 300 && form->Transition().Running(); ++i) form->OmegaTimer1Timer();
  }
  // The pointer moves to the spot before the press, as a real mouse would, and the release comes
  // at the same place.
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
  // Each level of the first city adds one item. City 2, level 1 still has all three, so the gift
  // cannot depend on the level number alone.
  for (const Case c : {Case{1, 2, 1, 0, 0}, Case{1, 3, 1, 1, 0}, Case{1, 4, 1, 1, 1}, Case{2, 1, 1, 1, 1}}) {
    SCOPED_TRACE(std::to_string(c.city) + ":" + std::to_string(c.level));
    // A new form for each case keeps the items given in one from showing up in the next.
    SetUp();
    Load(NewGame());
    BeginFromTheMap(c.city, c.level);
    ASSERT_EQ(form->Scene(), gsUpgradeShop);
    const TUpgradeShop& shop = Shop().Shop;
    EXPECT_EQ(shop.Level(kItemDrinkDispenser), c.dispenser);
    EXPECT_EQ(shop.Level(kItemMagazineTable), c.magazines);
    EXPECT_EQ(shop.Level(kItemAccessoriesStation1), c.accessories);
    // The whole list is compared, so a gift that reaches the shop but not the record fails.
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
  // Saving must store the purse, not add it: adding the shop's 19 to the record's 19 would already
  // give 38 after the first save.
  TFormTestAccess::OnSaveProgress(*form)();
  TFormTestAccess::OnSaveProgress(*form)();
  EXPECT_EQ(form->Progress().Tokens, 19);
  EXPECT_EQ(Shop().Shop.Tokens(), 19);
}

TEST_F(UpgradeShopScene, FinishedLeadsToTheDayWithWhatWasBoughtOnTheFloor) {
  Load(NewGame(5));
  BeginFromTheMap(1, 4);
  ASSERT_EQ(form->Scene(), gsUpgradeShop);
  // A chair's first level costs 5, the whole purse, so this also covers the edge where price and
  // purse are equal.
  ASSERT_EQ(Shop().Shop.Buy(ItemOf(ukChair, 3)), brBought);
  EXPECT_EQ(Shop().Shop.Tokens(), 0) << "exactly the price leaves nothing";
  const TGameButton& finished = Shop().FinishedButton;
  Click(finished.Left + 5, finished.Top + 5);
  Settle();
  ASSERT_EQ(form->Scene(), gsMainGame);
  EXPECT_NE(form->Floor()->Day.Phase(), dpIdle) << "the day has begun";
  int chairs = 0;
  // Visible counts as 0 or 1, so the sum is the number of chairs shown: the one just bought and
  // two others.
  for (const TSpot& s : form->Floor()->Spots.Chairs) chairs += s.Visible;
  EXPECT_EQ(chairs, 3);
  EXPECT_EQ(form->Floor()->Upgrades.Accessories[0], 1) << "accessories station 1 is given from level 4";
}

TEST_F(UpgradeShopScene, OnlyWhatIsOfferedAndNotOwnedSparklesAndAPurchasePuffsOnce) {
  // Three tokens are exactly the price of the souvenir table's first level, which is bought below.
  Load(NewGame(3));
  BeginFromTheMap(1, 4);
  ASSERT_EQ(form->Scene(), gsUpgradeShop);
  TUpgradeShopScene& scene = Shop();
  struct Case {
    int item;
    bool sparkles;
    const char* why;
  };
  for (const Case c : {Case{kItemSouvenirTable, true, "offered, not owned"},
                       Case{kItemOfficeBoy, true, "offered from level 3"},
                       Case{kItemJazzRadio, false, "not offered in this city"},
                       Case{kItemDrinkDispenser, false, "owned"},
                       Case{kItemManager, false, "always on the floor"},
                       Case{ItemOf(ukChair, 3), false, "a station that is not owned does not twinkle"}}) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(scene.ItemSparkles(c.item).Count() > 0, c.sparkles);
  }

  const TRect hit = scene.ItemHitArea(kItemSouvenirTable);
  Click((hit.Left + hit.Right) / 2, (hit.Top + hit.Bottom) / 2);
  ASSERT_EQ(form->Scene(), gsUpgradeShopBuyWindow);
  // The Buy button is clicked only after the window has come to rest.
  for (int i = 0; i < 60 && !scene.BuyWindow.Resting(); ++i) form->OmegaTimer1Timer();
  EXPECT_EQ(scene.Plop().ActiveCount(), 0) << "nothing is bought by opening the window";
  const TGameButton& buy = scene.BuyWindow.BuyButton;
  Click(buy.Left + 10, buy.Top + 10);
  for (int i = 0; i < 60 && form->Scene() != gsUpgradeShop; ++i) form->OmegaTimer1Timer();
  ASSERT_EQ(form->Scene(), gsUpgradeShop);
  ASSERT_EQ(scene.Shop.Level(kItemSouvenirTable), 1);
  EXPECT_EQ(scene.ItemSparkles(kItemSouvenirTable).Count(), 0) << "bought: the sparkles stop at once";
  EXPECT_GT(scene.ItemSparkles(kItemOfficeBoy).Count(), 0) << "the others go on twinkling";
  // Counted as soon as the shop is back, with no tick in between, while the whole burst is still
  // active.
  const int burst = scene.Plop().PuffsPerBurst;
  EXPECT_EQ(scene.Plop().ActiveCount(), burst);
  // The highest count is kept because a second burst overlapping the first could be gone again by
  // the last tick.
  int most = 0;
  for (int i = 0; i < 60; ++i) {
    form->OmegaTimer1Timer();
    most = std::max(most, scene.Plop().ActiveCount());
  }
  EXPECT_LE(most, burst) << "one puff per purchase";
  EXPECT_EQ(scene.Plop().ActiveCount(), 0) << "and it clears away";
}

TEST_F(UpgradeShopScene, TheTablesServingItemsStandWhereTheFloorsTablesHoldThem) {
  Load(NewGame());
  BeginFromTheMap(1, 4);
  ASSERT_EQ(form->Scene(), gsUpgradeShop);
  const TMainGameScene& floor = *form->Floor();
  const TShopItemDecor& decor = Shop().Decor();
  struct Case {
    TUpgradeKind kind;
    const TTable* table;
  };
  for (const Case c : {Case{ukDrinkDispenser, &floor.DrinkTable}, Case{ukMagazineTable, &floor.MagazineTable}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const int level = c.table->UpgradeLevel();
    ASSERT_EQ(decor.ServingCount(c.kind, level), c.table->MaxItemCount());
    for (int k = 1; k <= c.table->MaxItemCount(); ++k) {
      const TPoint p = c.table->ItemPos(k);
      // ItemPos is a place on the floor, while the decor keeps places relative to the table's
      // corner, so the corner is taken off before comparing. Items count from 1 on both sides.
      EXPECT_EQ(decor.ServingAt(c.kind, level, k).X, p.X - c.table->Left);
      EXPECT_EQ(decor.ServingAt(c.kind, level, k).Y, p.Y - c.table->Top);
    }
  }
  EXPECT_EQ(decor.ServingCount(ukDrinkDispenser, 2), 4) << "the preview of the double juicer";
  EXPECT_EQ(decor.ServingCount(ukDrinkDispenser, 0), 0) << "nothing on a table not owned";
}

TEST_F(UpgradeShopScene, TheCagesButterfliesFlyInTheCageThatShowsThemAtTheLevelShown) {
  TProgressRec rec = NewGame(100);
  // Item numbers start at 1 and the array at 0. With level 1 owned, the next level on offer is 2,
  // which the preview below relies on.
  rec.ShopItems[kItemButterflyCage - 1] = 1;
  Load(rec);
  // The cage and its butterflies at the art's sizes (the rig has no pictures of its own).
  form->Images().AddBySize("ButterflyCage", 96 * 7, 110, 7, 1);
  form->Images().AddBySize("CageButterflies", 160, 68, 4, 2);
  BeginFromTheMap(2, 5);
  ASSERT_EQ(form->Scene(), gsUpgradeShop);
  TUpgradeShopScene& scene = Shop();
  // The scene has one swarm that moves between the shop's cage and the buy window, so this
  // reference follows it through the whole test.
  const TCageButterflies& flies = scene.Butterflies;
  const TBoostItem& floorCage = form->Floor()->Boosts[boButterflyCage];
  // The expected offsets are measured from the floor's cage: the distance from there to the place
  // where the cage is shown now.
  const auto fromFloorCage = [&](TPoint p) { return TPoint{p.X - floorCage.Left, p.Y - floorCage.Top}; };
  auto ticks = [&](int n) {
    for (int i = 0; i < n; ++i) form->OmegaTimer1Timer();
  };
  ticks(30);
  EXPECT_EQ(flies.UpgradeLevel, 1);
  EXPECT_EQ(flies.Location(), blCage);
  EXPECT_GT(flies.ActiveCount(), 0);
  EXPECT_EQ(flies.DrawOffset, fromFloorCage(scene.ItemPos(kItemButterflyCage))) << "in the shop's cage";

  // Pointing at the cage previews the fancy one: its swarm starts afresh for the bigger cage.
  const TRect hit = scene.ItemHitArea(kItemButterflyCage);
  form->FormMouseMove((hit.Left + hit.Right) / 2, (hit.Top + hit.Bottom) / 2);
  // One tick is enough to notice the pointer and restart the swarm, but lets at most one butterfly
  // out, which tells a restart from a swarm that was kept.
  ticks(1);
  EXPECT_EQ(flies.UpgradeLevel, 2);
  EXPECT_LE(flies.ActiveCount(), 1);
  ticks(30);
  EXPECT_EQ(flies.ActiveCount(), flies.MaxCageButterflies_Lv2);

  // The buy window offering it takes them over, where its picture stands.
  Click((hit.Left + hit.Right) / 2, (hit.Top + hit.Bottom) / 2);
  ASSERT_EQ(form->Scene(), gsUpgradeShopBuyWindow);
  // No tick has passed since the click, so the change of scene itself must have emptied the swarm.
  EXPECT_EQ(flies.ActiveCount(), 0) << "started afresh";
  for (int i = 0; i < 60 && !scene.BuyWindow.Resting(); ++i) form->OmegaTimer1Timer();
  ticks(30);
  EXPECT_GT(flies.ActiveCount(), 0);
  EXPECT_EQ(flies.BuyWindowOffset, fromFloorCage(scene.BuyWindow.PictureAt()));
  EXPECT_DOUBLE_EQ(flies.CommonAlpha(), 1.0);

  // Cancel: they fade out as the window lifts, and start again in the shop's cage.
  const TGameButton& cancel = scene.BuyWindow.CancelButton;
  Click(cancel.Left + 10, cancel.Top + 10);
  // Two ticks are enough for the fade to begin while the window is still on its way out.
  ticks(2);
  EXPECT_LT(flies.CommonAlpha(), 1.0);
  for (int i = 0; i < 60 && form->Scene() != gsUpgradeShop; ++i) form->OmegaTimer1Timer();
  ASSERT_EQ(form->Scene(), gsUpgradeShop);
  EXPECT_EQ(flies.Location(), blCage);
  ticks(30);
  EXPECT_DOUBLE_EQ(flies.CommonAlpha(), 1.0);
  EXPECT_GT(flies.ActiveCount(), 0);
}

}  // namespace
}  // namespace karvo
