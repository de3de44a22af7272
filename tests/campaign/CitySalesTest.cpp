#include "campaign/CitySales.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingSurface.h"
#include "SoundRecorder.h"
#include "campaign/SalesTables.h"
#include "common/Random.h"
#include "render/GlobalGameText.h"
#include "ui/HandPointer.h"

namespace karvo {
namespace {

using test::TEffectRecorder;
using test::TRecordingSurface;

const std::vector<std::string> kSounds{"scorecount",    "saleoccurs",   "shopbuilding",  "shopfinished",
                                       "balloonappear", "businessopen", "businessclose", "click"};

// The city map's business on the null surface, with what it tells the map written down.
struct TSalesRig {
  explicit TSalesRig(int city = 1) {
    font.OmgImgList = &surface.Images;
    sales.OnSales = [this](TRivalBarKind side, int money) { (side == rbJasmine ? jasmine : rival) += money; };
    sales.OnLastBoutiqueBuilt = [this] { ++lastBuilt; };
    sales.OnBusinessStopped = [this] { ++stopped; };
    sales.BindPictures();
    sales.SetCity(city);
    sales.ResetForVisit();
    sounds.Take();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      sales.DrawCity(1);
      sales.DrawBanner();
      sales.DrawPopUps();
      sales.DrawFireworks();
    }
  }
  int Sales(int slot) const { return sales.Boutiques()[static_cast<size_t>(slot - 1)].Sales; }

  TRecordingSurface surface;
  TEffectRecorder sounds{"campaign-sales", kSounds};
  TGlobalGameText font;
  THandPointer hand;
  TCitySales sales{{&surface.Images, &surface.Screen, &sounds.Player, &font, &hand}};
  int jasmine = 0, rival = 0, lastBuilt = 0, stopped = 0;
};

// The shown money reaching a price starts that boutique's building on the spot; a dollar short
// does not. The rival's slot 4 has no price.
TEST(CitySales, ABoutiqueStartsBuildingWhenTheShownMoneyReachesItsPrice) {
  for (int city = 1; city <= 6; ++city) {
    const int p3 = BoutiqueSlot(city, 3).Price, p5 = BoutiqueSlot(city, 5).Price;
    TSalesRig rig(city);
    rig.sales.OfferMoney(p3 - 1);
    EXPECT_FALSE(rig.sales.AnyBuilding()) << city;
    rig.sales.OfferMoney(p3);
    EXPECT_TRUE(rig.sales.IsBuilding(3)) << city;
    EXPECT_FALSE(rig.sales.IsBuilding(5)) << city;
    EXPECT_TRUE(rig.sales.SalesRunningOrBuilding());
    rig.sales.OfferMoney(p5 - 1);
    EXPECT_FALSE(rig.sales.IsBuilding(5)) << city;
    rig.sales.OfferMoney(p5);
    EXPECT_TRUE(rig.sales.IsBuilding(5)) << city;
    EXPECT_FALSE(rig.sales.IsBuilding(4)) << city;
    // Offering again while they rise starts nothing twice.
    rig.sounds.Take();
    rig.sales.OfferMoney(1000000);
    EXPECT_EQ(rig.sounds.CountOf("shopbuilding"), 0);
  }
}

TEST(CitySales, SlotFiveFinishingMeetsTheObjectiveEvenWithSlotThreeClosed) {
  TSalesRig rig;
  rig.sales.StartBuilding(5);
  int frames = 0;
  while (rig.sales.IsBuilding(5) && frames < 1000) {
    rig.Frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 375);
  EXPECT_EQ(rig.lastBuilt, 1);
  EXPECT_FALSE(rig.sales.IsOpen(3));
  EXPECT_TRUE(rig.sales.IsOpen(5));
  EXPECT_FALSE(rig.sales.AllBuyablesOpen());
  EXPECT_EQ(rig.sounds.CountOf("shopfinished"), 1);
  EXPECT_EQ(rig.sounds.CountOf("businessopen"), 1);
  // The new boutique's wave comes in and is bought up; the others have no wave.
  rig.Frames(2500);
  EXPECT_GT(rig.Sales(5), 0);
  EXPECT_EQ(rig.Sales(1), 0);
  EXPECT_EQ(rig.jasmine, rig.Sales(5));
  EXPECT_FALSE(rig.sales.SalesRunningOrBuilding());
  EXPECT_EQ(rig.stopped, 1);

  // Slot 3 finishing does not say so again.
  TSalesRig three;
  three.sales.StartBuilding(3);
  three.Frames(400);
  EXPECT_TRUE(three.sales.IsOpen(3));
  EXPECT_EQ(three.lastBuilt, 0);
}

// After a first win every open boutique sells its wave; each purchase goes to its counter and
// to its side of the rivalry, and the banner opens and closes around the whole business.
TEST(CitySales, AWonDaysSalesReachTheCountersAndTheRivalry) {
  RandomSeed(8);
  TSalesRig rig(3);
  rig.sales.StartSales();
  EXPECT_EQ(rig.sounds.CountOf("businessopen"), 1);
  int frames = 0;
  while (rig.sales.SalesRunningOrBuilding() && frames < 5000) {
    rig.Frames(1);
    ++frames;
  }
  ASSERT_FALSE(rig.sales.SalesRunningOrBuilding());
  // Slots 1 and 2 only: five and six shoppers of class A.
  EXPECT_GE(rig.Sales(1), 5 * 8);
  EXPECT_LE(rig.Sales(1), 5 * 9);
  EXPECT_GE(rig.Sales(2), 6 * 8);
  EXPECT_LE(rig.Sales(2), 6 * 9);
  EXPECT_EQ(rig.Sales(3) + rig.Sales(4) + rig.Sales(5), 0);
  EXPECT_EQ(rig.jasmine, rig.Sales(1));
  EXPECT_EQ(rig.rival, rig.Sales(2));
  EXPECT_EQ(rig.sounds.CountOf("saleoccurs"), 11);
  EXPECT_EQ(rig.sounds.CountOf("businessclose"), 1);
  EXPECT_EQ(rig.stopped, 1);
}

// Leaving mid-business: the building sites stand finished at once (their boutiques open), and
// every wave, theirs too, adds all of its money at once.
TEST(CitySales, FinishingEverythingAtOnceAddsTheRestOfEveryWave) {
  RandomSeed(21);
  TSalesRig rig(1);
  rig.sales.StartSales();
  rig.sales.OfferMoney(9000);  // slots 3 and 5 rise
  rig.sales.StartRivalBuilding();
  rig.Frames(90);  // a few purchases, the sites half way
  ASSERT_TRUE(rig.sales.AnyBuilding());
  const int before = rig.jasmine + rig.rival;
  ASSERT_GT(before, 0);
  rig.sounds.Take();

  rig.sales.FinishAllNow();
  EXPECT_FALSE(rig.sales.SalesRunningOrBuilding());
  EXPECT_FALSE(rig.sales.AnyBuilding());
  for (int s = 3; s <= 5; ++s) EXPECT_TRUE(rig.sales.IsOpen(s)) << s;
  EXPECT_EQ(rig.lastBuilt, 1);
  EXPECT_EQ(rig.stopped, 1);
  // Whole waves in every slot: 5, 6 of class A, 7, 8 of class B, 9 of class C.
  const int lo[6] = {0, 5 * 8, 6 * 8, 7 * 10, 8 * 10, 9 * 12};
  const int hi[6] = {0, 5 * 9, 6 * 9, 7 * 11, 8 * 11, 9 * 13};
  for (int s = 1; s <= 5; ++s) {
    EXPECT_GE(rig.Sales(s), lo[s]) << s;
    EXPECT_LE(rig.Sales(s), hi[s]) << s;
  }
  EXPECT_EQ(rig.jasmine, rig.Sales(1) + rig.Sales(3) + rig.Sales(5));
  EXPECT_EQ(rig.rival, rig.Sales(2) + rig.Sales(4));
  // Settled silently: no purchase sounds, and the banner closes once.
  EXPECT_EQ(rig.sounds.CountOf("saleoccurs"), 0);
  EXPECT_EQ(rig.sounds.CountOf("businessclose"), 1);

  // Nothing more is sold afterwards.
  const int total = rig.jasmine + rig.rival;
  rig.Frames(600);
  EXPECT_EQ(rig.jasmine + rig.rival, total);
}

TEST(CitySales, LeavingAStillMapPlaysNothing) {
  TSalesRig rig;
  rig.sales.FinishAllNow();
  rig.Frames(10);
  EXPECT_TRUE(rig.sounds.Take().empty());
  EXPECT_EQ(rig.stopped, 0);
  EXPECT_EQ(rig.jasmine + rig.rival, 0);
}

TEST(CitySales, OpenFlagsOfSlotsThreeToFiveGoIntoAndComeFromTheRecord) {
  TSalesRig rig(2);
  TProgressRec rec;
  rec.BoutiqueOpen[1] = {true, false, true};
  rec.BoutiqueOpen[4] = {false, true, false};
  rig.sales.TakeOpenFlags(rec);
  EXPECT_TRUE(rig.sales.IsOpen(1));
  EXPECT_TRUE(rig.sales.IsOpen(2));
  EXPECT_TRUE(rig.sales.IsOpen(3));
  EXPECT_FALSE(rig.sales.IsOpen(4));
  EXPECT_TRUE(rig.sales.IsOpen(5));
  EXPECT_TRUE(rig.sales.AllBuyablesOpen());
  rig.sales.SetCity(5);
  EXPECT_TRUE(rig.sales.IsOpen(4));
  EXPECT_FALSE(rig.sales.IsOpen(3));
  rig.sales.StartBuilding(3);
  TProgressRec out;
  rig.sales.CopyOpenFlags(out);
  EXPECT_EQ(out.BoutiqueOpen[1], (std::array<bool, 3>{true, false, true}));
  EXPECT_EQ(out.BoutiqueOpen[4], (std::array<bool, 3>{true, true, false}));
  rig.sales.ResetAll();
  rig.sales.CopyOpenFlags(out);
  for (const auto& city : out.BoutiqueOpen) EXPECT_EQ(city, (std::array<bool, 3>{false, false, false}));
}

// The shown city's shops at their places: the player's unbought ones faint on their second
// frame, the rival's unbuilt one not at all; logos over the open ones only.
TEST(CitySales, DrawsTheShownCitysShopsAtTheirPlaces) {
  TSalesRig rig;
  for (int s = 1; s <= 5; ++s) {
    rig.surface.Images.AddBySize("Shop_France_" + std::to_string(s), s == 3 || s == 5 ? 400 : 150, 160,
                                 s == 3 || s == 5 ? 2 : 1, 1);
    rig.surface.Images.AddBySize("Shop_US_" + std::to_string(s), 150, 140);
  }
  rig.surface.Images.AddBySize("BoutiqueLogos", 140, 350, 1, 7);
  rig.sales.SetCity(2);
  rig.sales.ResetForVisit();
  rig.surface.Quads.clear();
  rig.Frames(1);
  EXPECT_TRUE(rig.surface.Of("Shop_US_1").empty());
  struct Case {
    int Slot;
    bool Drawn;
    int Frame, Alpha;
  };
  for (const Case& c : std::vector<Case>{
           {1, true, 0, 255}, {2, true, 0, 255}, {3, true, 1, 140}, {4, false, 0, 0}, {5, true, 1, 140}}) {
    const auto quads = rig.surface.Of("Shop_France_" + std::to_string(c.Slot));
    ASSERT_EQ(quads.size(), c.Drawn ? 1u : 0u) << c.Slot;
    if (!c.Drawn) continue;
    const TSalesPoint at = BoutiqueSlot(2, c.Slot).PicturePos;
    EXPECT_EQ(quads[0].Pos(), (TPoint{at.X, at.Y})) << c.Slot;
    EXPECT_EQ(quads[0].Frame, c.Frame) << c.Slot;
    EXPECT_EQ(quads[0].Alpha, test::ShownAlpha(c.Alpha)) << c.Slot;
  }
  // Logos: the player's chain (frame 0) over slot 1, France's rival (frame 2) over slot 2.
  const auto logos = rig.surface.Of("BoutiqueLogos");
  ASSERT_EQ(logos.size(), 2u);
  EXPECT_EQ(logos[0].Frame, 0);
  EXPECT_EQ(logos[1].Frame, 2);

  // The rival's second boutique once built stands at its place with the rival's logo.
  TProgressRec rec;
  rec.BoutiqueOpen[1] = {false, true, false};
  rig.sales.TakeOpenFlags(rec);
  rig.surface.Quads.clear();
  rig.Frames(1);
  const auto four = rig.surface.Of("Shop_France_4");
  ASSERT_EQ(four.size(), 1u);
  EXPECT_EQ(four[0].Pos(), (TPoint{327, 204}));
  EXPECT_EQ(rig.surface.Of("BoutiqueLogos").size(), 3u);
}

// The city map's layers: building sites under the shops, then the stars and counters, then the
// queues, then the money popping up.
TEST(CitySales, DrawsItsLayersInTheMapsOrder) {
  RandomSeed(2);
  TSalesRig rig;
  rig.font.OmgImgList = &rig.surface.Images;
  rig.surface.Images.AddBySize("GlobalFontWhite", 28 * 19, 3 * 24, 28, 3);
  rig.font.BindPictures();
  rig.font.RefreshFontIndex();
  rig.surface.Images.AddBySize("ConstructionBase", 180, 60);
  rig.surface.Images.AddBySize("Shop_US_1", 150, 140);
  rig.surface.Images.AddBySize("BoutiqueStar", 44, 132, 1, 3);
  rig.surface.Images.AddBySize("BoutiqueShoppers", 17 * 40, 60, 17, 1);
  rig.sales.StartBuilding(3);
  rig.sales.StartSales();
  bool checked = false;
  for (int i = 0; i < 400 && !checked; ++i) {
    rig.surface.Quads.clear();
    rig.Frames(1);
    const auto names = rig.surface.Names();
    auto first = [&](const std::string& n) {
      for (size_t k = 0; k < names.size(); ++k)
        if (names[k] == n) return static_cast<int>(k);
      return -1;
    };
    const int site = first("ConstructionBase"), shop = first("Shop_US_1"), star = first("BoutiqueStar"),
              shopper = first("BoutiqueShoppers"), cash = first("GlobalFontWhite");
    if (site < 0 || shopper < 0 || cash < 0) continue;
    EXPECT_LT(site, shop);
    EXPECT_LT(shop, star);
    EXPECT_LT(star, shopper);
    EXPECT_LT(shopper, cash);
    checked = true;
  }
  EXPECT_TRUE(checked);
}

// No level won yet: the two buyable boutiques show their prices, then go back to rest.
TEST(CitySales, TheFirstVisitHintShowsThePricesForAWhile) {
  TSalesRig rig;
  rig.surface.Images.AddBySize("BoutiquePopInfoA", 300, 44, 2, 1);
  rig.sales.ShowFirstVisitHint();
  EXPECT_EQ(rig.sounds.CountOf("balloonappear"), 1);
  rig.Frames(20);
  // The pointer wandering over the map (and off a boutique) leaves both prices up.
  const TSalesRect r = BoutiqueSlot(1, 3).HoverRect;
  rig.sales.MouseMove(r.Left + 2, r.Top + 2);
  rig.sales.MouseMove(5, 700);
  rig.surface.Quads.clear();
  rig.Frames(10);
  const auto prices = rig.surface.Of("BoutiquePopInfoA");
  ASSERT_EQ(prices.size(), 20u);
  EXPECT_EQ(prices[18].Frame, 0);
  EXPECT_EQ(prices[18].Alpha, test::ShownAlpha(225));
  EXPECT_EQ(prices[19].Frame, 1);
  EXPECT_EQ(prices[19].Alpha, test::ShownAlpha(225));
  rig.Frames(140);  // past 4500 ms in all, and the fade
  rig.surface.Quads.clear();
  rig.Frames(10);
  EXPECT_TRUE(rig.surface.Of("BoutiquePopInfoA").empty());
}

TEST(CitySales, ThePointerOverAnUnboughtBoutiqueShowsItsPrice) {
  TSalesRig rig;
  rig.surface.Images.AddBySize("BoutiquePopInfoA", 300, 44, 2, 1);
  const TSalesRect r = BoutiqueSlot(1, 5).HoverRect;
  rig.sales.MouseMove(r.Left + 5, r.Top + 5);
  EXPECT_TRUE(rig.hand.Wanted());
  rig.Frames(10);
  auto pops = rig.surface.Of("BoutiquePopInfoA");
  ASSERT_FALSE(pops.empty());
  EXPECT_EQ(pops.back().Frame, 1);  // slot 5's tag
  rig.hand.Reset();
  rig.sales.MouseMove(5, 5);
  EXPECT_FALSE(rig.hand.Wanted());
  rig.Frames(10);
  rig.surface.Quads.clear();
  rig.Frames(1);
  EXPECT_TRUE(rig.surface.Of("BoutiquePopInfoA").empty());
}

}  // namespace
}  // namespace karvo
