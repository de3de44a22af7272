#include "campaign/BoutiqueShoppers.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/Random.h"

namespace karvo {
namespace {

struct TBuy {
  int Slot, Amount, Kind;
};

// One slot's queue with the city map's speed, its purchases written down.
struct TQueueRig {
  explicit TQueueRig(int slot, int city = 1) : Shoppers(slot) {
    Shoppers.CityIdx = city;
    Shoppers.CityBusinessSpeedFactor = 3;
    Shoppers.OnOneBuy = [this](int s, int amount, int kind) { Buys.push_back({s, amount, kind}); };
    Shoppers.OnAllShoppersDone = [this](int) { Events.push_back("done"); };
    Shoppers.OnDirectFinalize = [this](int, int sum) {
      Events.push_back("finalize");
      Finalized += sum;
    };
    Shoppers.OnCarDropRequest = [this](int) { ++CarRequests; };
    Shoppers.ResetWave();
  }
  // Frames until the wave is done (at most `limit`); the most shoppers seen queuing at once.
  int RunWave(int limit = 3000) {
    int most = 0;
    for (int i = 0; i < limit && !Shoppers.WaveDone(); ++i) {
      Shoppers.Update();
      most = std::max(most, Shoppers.Queuing());
    }
    return most;
  }
  TBoutiqueShoppers Shoppers;
  std::vector<TBuy> Buys;
  std::vector<std::string> Events;
  int Finalized = 0;
  int CarRequests = 0;
};

struct TWaveCase {
  int Slot, Size, Places, MinAmount, MaxAmount, FirstKind, LastKind;
};
constexpr std::array<TWaveCase, 5> kWaves{{{1, 5, 4, 8, 9, 1, 5},
                                           {2, 6, 5, 8, 9, 1, 5},
                                           {3, 7, 6, 10, 11, 6, 11},
                                           {4, 8, 7, 10, 11, 6, 11},
                                           {5, 9, 8, 12, 13, 12, 17}}};

TEST(BoutiqueShoppers, AWaveBringsItsSlotsShoppersOfItsClassAndEndsOnce) {
  RandomSeed(11);
  for (const TWaveCase& c : kWaves) {
    TQueueRig rig(c.Slot);
    rig.Shoppers.StartWave();
    const int most = rig.RunWave();
    ASSERT_TRUE(rig.Shoppers.WaveDone()) << "slot " << c.Slot;
    EXPECT_EQ(static_cast<int>(rig.Buys.size()), c.Size) << "slot " << c.Slot;
    EXPECT_LE(most, c.Places) << "slot " << c.Slot;
    for (const TBuy& b : rig.Buys) {
      EXPECT_EQ(b.Slot, c.Slot);
      EXPECT_GE(b.Kind, c.FirstKind);
      EXPECT_LE(b.Kind, c.LastKind);
      EXPECT_GE(b.Amount, c.MinAmount);
      EXPECT_LE(b.Amount, c.MaxAmount);
    }
    EXPECT_EQ(rig.Events, std::vector<std::string>{"done"}) << "slot " << c.Slot;
    // Nothing more comes, however long the map shows.
    for (int i = 0; i < 300; ++i) rig.Shoppers.Update();
    EXPECT_EQ(static_cast<int>(rig.Buys.size()), c.Size);
  }
}

TEST(BoutiqueShoppers, AWaveNotStartedBringsNobody) {
  TQueueRig rig(1);
  for (int i = 0; i < 400; ++i) rig.Shoppers.Update();
  EXPECT_TRUE(rig.Buys.empty());
  EXPECT_EQ(rig.Shoppers.Spawned(), 0);
  EXPECT_TRUE(rig.Shoppers.WaveDone());
}

// Cut short after its first purchases, a wave settles the rest in one sum: the shoppers in line
// and those still to come, each worth what a shopper of the slot's class spends.
TEST(BoutiqueShoppers, FinishingMidWaveAddsTheWholeRestAtOnce) {
  RandomSeed(5);
  for (const TWaveCase& c : kWaves) {
    for (int seen : {0, 1, 2}) {
      TQueueRig rig(c.Slot);
      rig.Shoppers.StartWave();
      for (int i = 0; i < 3000 && static_cast<int>(rig.Buys.size()) < seen; ++i) rig.Shoppers.Update();
      ASSERT_EQ(static_cast<int>(rig.Buys.size()), seen);
      rig.Shoppers.FinishWaveNow();
      const int rest = c.Size - seen;
      EXPECT_GE(rig.Finalized, rest * c.MinAmount) << "slot " << c.Slot << " after " << seen;
      EXPECT_LE(rig.Finalized, rest * c.MaxAmount) << "slot " << c.Slot << " after " << seen;
      EXPECT_EQ(rig.Events, (std::vector<std::string>{"done", "finalize"}));
      EXPECT_TRUE(rig.Shoppers.WaveDone());
      EXPECT_EQ(rig.Shoppers.Queuing(), 0);
      // No one of the settled wave buys afterwards.
      for (int i = 0; i < 300; ++i) rig.Shoppers.Update();
      EXPECT_EQ(static_cast<int>(rig.Buys.size()), seen);
    }
  }
}

TEST(BoutiqueShoppers, FinishingAWaveThatNeverStartedReportsNothing) {
  TQueueRig rig(3);
  rig.Shoppers.FinishWaveNow();
  EXPECT_TRUE(rig.Events.empty());
  EXPECT_EQ(rig.Finalized, 0);
}

// A car brings two shoppers while the queue and the wave have room; at a full queue, or with
// the whole wave already come, it brings nobody.
TEST(BoutiqueShoppers, ACarAddsOnlyWhereThereIsRoom) {
  struct Case {
    int Slot;
    std::vector<int> QueueAfterEachCar;  // -1: the car brought nobody
  };
  const std::vector<Case> cases{{1, {2, 4, -1, -1}},     // 4 places: full after two cars
                                {2, {2, 4, 5, -1}},      // 5 places: the third car finds room for one
                                {5, {2, 4, 6, 8, -1}}};  // 8 places, wave of 9: full at 8
  for (const Case& c : cases) {
    TQueueRig rig(c.Slot);
    rig.Shoppers.StartWave();
    for (size_t i = 0; i < c.QueueAfterEachCar.size(); ++i) {
      const int before = rig.Shoppers.Queuing();
      const bool added = rig.Shoppers.AddCarShoppers();
      const int expected = c.QueueAfterEachCar[i];
      EXPECT_EQ(added, expected >= 0) << "slot " << c.Slot << " car " << i;
      EXPECT_EQ(rig.Shoppers.Queuing(), expected >= 0 ? expected : before)
          << "slot " << c.Slot << " car " << i;
    }
  }
  // Slot 1's wave of five: once all five have come, a car finds the queue with room but nobody
  // left to bring.
  TQueueRig rig(1);
  rig.Shoppers.StartWave();
  rig.Shoppers.AddCarShoppers();
  rig.Shoppers.AddCarShoppers();
  for (int i = 0; i < 3000 && rig.Shoppers.Spawned() < 5; ++i) rig.Shoppers.Update();
  for (int i = 0; i < 3000 && rig.Shoppers.Queuing() > 0; ++i) rig.Shoppers.Update();
  EXPECT_FALSE(rig.Shoppers.AddCarShoppers());
  EXPECT_EQ(rig.Buys.size(), 5u);
}

TEST(BoutiqueShoppers, CarsAreAskedForOnlyWhileShoppersAreStillToCome) {
  RandomSeed(3);
  TQueueRig rig(5, 2);  // a car at one chance in two
  rig.Shoppers.StartWave();
  rig.RunWave();
  EXPECT_GT(rig.CarRequests, 0);
  const int asked = rig.CarRequests;
  for (int i = 0; i < 600; ++i) rig.Shoppers.Update();
  EXPECT_EQ(rig.CarRequests, asked);
}

TEST(RandomInSteps, DrawsEveryStepOfTheRangeAndNothingElse) {
  RandomSeed(1);
  std::array<int, 4> seen{};
  for (int i = 0; i < 400; ++i) {
    const int v = RandomInSteps(1500, 2250, 250);
    ASSERT_EQ((v - 1500) % 250, 0) << v;
    ASSERT_GE(v, 1500);
    ASSERT_LE(v, 2250);
    ++seen[static_cast<size_t>((v - 1500) / 250)];
  }
  for (int n : seen) EXPECT_GT(n, 50);
  EXPECT_EQ(RandomInSteps(416, 416, 83), 416);
  EXPECT_EQ(RandomInSteps(500, 400, 83), 500);
  EXPECT_EQ(RandomInSteps(500, 900, 0), 500);
}

}  // namespace
}  // namespace karvo
