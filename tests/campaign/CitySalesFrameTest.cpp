/*
 * Runs a crowded city map and then the victory portrait frame by frame, with a counter watching
 * for heap allocations. Pictures, sounds, font and callbacks are set up first, and a few uncounted
 * frames let buffers reach their working size. Only then is a counter created, and it must still
 * read zero when its loop ends. Further checks prove that the map was really busy, since an idle
 * one would pass without showing anything.
 */
#include <gtest/gtest.h>

#include <string>

#include "AllocationCounter.h"
#include "RecordingSurface.h"
#include "SoundRecorder.h"
#include "campaign/CitySales.h"
#include "campaign/CityVictory.h"
#include "common/Random.h"
#include "render/GlobalGameText.h"
#include "ui/HandPointer.h"

namespace karvo {
namespace {

// A busy city map, frame after frame: waves at every open boutique, three sites rising and
// opening with waves of their own, the first-visit prices, traffic, clouds, the fireworks and
// the victory banner, all drawn; nothing in it may allocate.
TEST(CitySalesFrame, ABusyVisitAllocatesNothing) {
  RandomSeed(4);
  test::TRecordingSurface surface(false);
  test::TEffectRecorder sounds("campaign-frame", {"scorecount", "saleoccurs", "shopbuilding", "shopfinished",
                                                  "balloonappear", "businessopen", "businessclose", "click"});
  // The recorder notes each sound in a vector. Room is reserved up front so that its own growth is
  // not counted against the map.
  sounds.Audio.Played.reserve(100000);
  TOmegaImageList& images = surface.Images;
  images.AddBySize("GlobalFontWhite", 28 * 19, 3 * 24, 28, 3);
  for (int s = 1; s <= 5; ++s) images.AddBySize("Shop_US_" + std::to_string(s), 360, 168, 2, 1);
  for (int c = 1; c <= 5; ++c) images.AddBySize("CityCar" + std::to_string(c), 192, 48, 4, 1);
  images.AddBySize("BoutiqueLogos", 140, 350, 1, 7);
  images.AddBySize("BoutiqueStar", 44, 132, 1, 3);
  images.AddBySize("BoutiqueSalesText", 110, 52, 1, 2);
  for (const char* n : {"BoutiqueSalesScoreJ", "BoutiqueSalesScoreR"}) images.AddBySize(n, 180, 26, 10, 1);
  for (const char* n : {"BoutiqueSalesScore_BlurJ", "BoutiqueSalesScore_BlurR"})
    images.AddBySize(n, 54, 26, 3, 1);
  images.AddBySize("BoutiquePopInfoA", 300, 44, 2, 1);
  images.AddBySize("BoutiquePopInfoB", 450, 40, 3, 1);
  images.AddBySize("BoutiqueShoppers", 17 * 40, 60, 17, 1);
  images.AddBySize("BoutiqueShoppersL", 17 * 40, 40, 17, 1);
  images.AddBySize("BoutiqueShoppersCircle", 120, 60, 2, 1);
  images.AddBySize("ConstructionBase", 180, 60);
  images.AddBySize("ConstructionCrane", 270, 110, 3, 1);
  images.AddBySize("ConstructionBuild", 510, 110, 3, 1);
  images.AddBySize("WalkDustEffect", 96, 32, 3, 1);
  images.AddBySize("CityBusinessRunningText", 360, 100, 1, 2);
  images.AddBySize("CityClouds", 640, 160, 2, 1);
  images.AddBySize("CityZeppelin", 200, 80);
  images.AddBySize("ZeppelinDustEffect", 96, 24, 4, 1);
  images.AddBySize("Confetti", 128, 16, 8, 1);
  images.AddBySize("CityLight", 128, 128);
  images.AddBySize("CityWinText", 760, 540, 1, 6);
  images.AddBySize("CityWinTextShine", 60, 80);
  TGlobalGameText font;
  font.OmgImgList = &images;
  // Binding looks for the font's picture in the image list, so it comes after the pictures are
  // added and the list is set.
  font.BindPictures();
  font.RefreshFontIndex();
  THandPointer hand;

  TCitySales sales({&images, &surface.Screen, &sounds.Player, &font, &hand});
  int sold = 0;
  // Money from both sides goes into one sum, used only to show that sales took place.
  sales.OnSales = [&sold](TRivalBarKind, int money) { sold += money; };
  sales.BindPictures();
  sales.SetCity(1);
  sales.ResetForVisit();
  sales.ShowFirstVisitHint();
  sales.StartSales();
  // This is enough money for slots 3 and 5 together; the rival's slot 4 has no price and is
  // started by its own call below.
  sales.OfferMoney(9000);
  sales.StartRivalBuilding();
  sales.StartFireworks();
  TCityWinText banner(images, surface.Screen);
  banner.BindPictures();
  banner.Start(1);

  // One frame of the whole map. The pointer sweeps x from 600 to 699 over and over, and DrawCity's
  // argument switches between 1 and 3 every 150 frames, so both cases and the change between them
  // fall inside the count.
  auto frame = [&](int i) {
    surface.NextFrame();
    sales.MouseMove(600 + i % 100, 450);
    sales.DrawCity(i % 300 < 150 ? 1 : 3);
    sales.DrawBanner();
    sales.DrawPopUps();
    sales.DrawFireworks();
    banner.Draw(30);
  };
  for (int i = 0; i < 5; ++i) frame(i);  // the screen's batch grows to its size

  test::TAllocationCount count;
  // The index carries on from the warm-up, giving 900 counted frames. A site takes a few hundred
  // frames to rise, so the openings and the waves that follow also happen while counting.
  for (int i = 5; i < 905; ++i) frame(i);
  EXPECT_EQ(count.Allocations(), 0);
  EXPECT_GT(sold, 0);
  EXPECT_TRUE(sales.IsOpen(3) && sales.IsOpen(4) && sales.IsOpen(5));  // built during the count
  EXPECT_GT(surface.Screen.LastFrameStats().QuadsSubmitted, 20);

  // Then the portrait over the still map.
  images.AddBySize("CityVictorySmallFlowers", 120, 40, 3, 1);
  images.AddBySize("CityVictoryPortrait", 580, 580);
  images.AddBySize("CityVictoryEyes", 211, 231, 1, 3);
  TCityVictoryPortrait portrait(images, surface.Screen);
  portrait.Start(1);
  // The portrait gets its own uncounted start, for the same reason as the map.
  for (int i = 0; i < 5; ++i) portrait.Draw();
  test::TAllocationCount portraitCount;
  for (int i = 0; i < 600; ++i) {
    surface.NextFrame();
    // The map is drawn first so that the portrait lies over it, and its drawing is counted too.
    sales.DrawCity(1);
    portrait.Draw();
  }
  EXPECT_EQ(portraitCount.Allocations(), 0);
}

}  // namespace
}  // namespace karvo
