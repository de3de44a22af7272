// The boosts and the flower field on a running floor: what each boost does to the customers,
// and the harvest refilling the flower stations.
#include <gtest/gtest.h>

#include <memory>

#include "AllocationCounter.h"
#include "FloorSceneFixture.h"
#include "RecordingSurface.h"
#include "common/Random.h"
#include "floor/FlowerField.h"
#include "floor/MainGameScene.h"
#include "rules/Payment.h"

namespace karvo {
namespace {

class BoostsFieldTest : public test::TFloorSceneFixture {
 protected:
  void SetUp() override {
    for (const char* name : {"FragranceSpray", "JazzRadio", "BouquetRain", "ButterflyCage"})
      Images.AddBySize(name, 96 * 7, 110, 7, 1);
    Images.AddBySize("BoostFlowCircle", 128, 128);
    Images.AddBySize("BoostFlowParticle", 128, 32, 4, 1);
    Images.AddBySize("BouquetRainParticle", 96, 24, 4, 1);
    Images.AddBySize("CageButterflies", 160, 68, 4, 2);
    Images.AddBySize("FlowerField1", 2 * 260, 200, 2, 1);
    Images.AddBySize("FieldButtonSeed", 70, 138, 1, 3);
    Images.AddBySize("FieldButtonWater", 70, 138, 1, 3);
    Images.AddBySize("FieldButtonHarvest", 70, 138, 1, 3);
    Images.AddBySize("FlowingHarvest", 140, 56, 5, 2);
    Images.AddBySize("ProcessingDust", 40, 40);
    // Every picture the frame looks up is there: a name that is missing costs a lookup string.
    Images.AddBySize("ProcessingClock", 288, 32, 9, 1);
    Images.AddBySize("RefillWarnIcon", 34, 34);
    Images.AddBySize("FieldToolSeed", 183, 68, 3, 1);
    Images.AddBySize("FieldToolWater", 321, 59, 3, 1);
    Images.AddBySize("FieldToolHarvest", 171, 29, 3, 1);
    StartScene(5);
    Scene->BindPictures();
  }

  void StartLevel(std::array<uint8_t, 4> boosts, uint8_t field = 0, int flowerStations = 2) {
    Scene->OnFloorUpgrades = [=](int, int, TFloorUpgrades& u) {
      u.Boosts = boosts;
      u.FlowerField = field;
      u.SouvenirTable = 1;
      for (int i = 0; i < kFlowerCount; ++i) u.Flowers[static_cast<size_t>(i)] = i < flowerStations ? 1 : 0;
    };
    Scene->PrepareLevel(1, 1);
    Scene->StartDay();
    Scene->Day.CommentFinished(TDayComment::DayTitle);
    // Only the customers a test brings are on the floor.
    Scene->EntryTrigger.Paused = true;
  }
  // n customers in play, arrived by hand.
  void Arrive(int n) {
    for (int slot = 1; slot <= n; ++slot) {
      TModel& m = Scene->Model(slot);
      if (!m.IsActive()) m.Arrive({100.0 + 40 * slot, 200.0}, Scene->Levels.CurrentLevel());
    }
  }
  void Click(const TBoostItem& item) {
    const TRect r = item.HitRect();
    Scene->MouseMove(r.Left + 2, r.Top + 2);
    Scene->MouseDown(r.Left + 2, r.Top + 2, TMouseButton::mbLeft);
    Scene->MouseUp(r.Left + 2, r.Top + 2, TMouseButton::mbLeft);
  }
};

TEST_F(BoostsFieldTest, EachBoostRunsOnceForItsTimeByLevel) {
  struct TCase {
    TBoostItemKind Kind;
    uint8_t Level;
    int RunMs;
  };
  const TCase cases[] = {{boFragranceSpray, 1, 15000}, {boFragranceSpray, 2, 21000},
                         {boJazzRadio, 2, 21000},      {boBouquetRain, 1, 4800},
                         {boBouquetRain, 2, 8000},     {boButterflyCage, 2, 21000}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(BoostKindName(c.Kind));
    std::array<uint8_t, 4> levels{};
    levels[c.Kind] = c.Level;
    StartLevel(levels);
    TBoostItem& item = Scene->Boosts[c.Kind];
    ASSERT_TRUE(item.Visible);
    Click(item);
    ASSERT_TRUE(item.Running());
    EXPECT_EQ(item.MsLeft(), c.RunMs);
    Frames(c.RunMs / 30 + 2);
    EXPECT_FALSE(item.Running());
    EXPECT_TRUE(item.AlreadyUsed());
    Click(item);  // a used item takes no second click
    EXPECT_FALSE(item.Running());
    EXPECT_FALSE(Scene->BoostFlows[c.Kind].Emitting());
  }
}

TEST_F(BoostsFieldTest, TheSpraySlowsAndTheRadioStopsEveryonesPatience) {
  StartLevel({1, 1, 0, 0});
  Arrive(3);
  Frames(20);
  TModel& m = Scene->Model(1);
  const int normal = m.HeartInterval();
  Click(Scene->Boosts[boFragranceSpray]);
  EXPECT_EQ(m.HeartInterval(), RoundHalfEven(normal * m.SlowedHeartPatienceFactor));
  EXPECT_EQ(m.PatienceTimer(), 0);
  EXPECT_EQ(m.SprayBonusHearts, 1);
  Click(Scene->Boosts[boJazzRadio]);
  const int hearts = m.Hearts();
  const int timer = m.PatienceTimer();
  Frames(400);  // longer than any heart
  EXPECT_EQ(m.Hearts(), hearts);
  EXPECT_EQ(m.PatienceTimer(), timer);
  EXPECT_EQ(m.RadioBonusHearts, 5);
  // A newcomer while the radio plays is calmed too.
  Scene->EntryTrigger.Paused = false;
  for (int i = 0; i < 400 && !Scene->Model(4).IsActive(); ++i) Scene->Frame();
  ASSERT_TRUE(Scene->Model(4).IsActive());
  EXPECT_TRUE(Scene->Model(4).HeartPatiencePaused);
  Frames(800);
  EXPECT_FALSE(m.HeartPatiencePaused);
  EXPECT_EQ(m.RadioBonusHearts, 0);
}

TEST_F(BoostsFieldTest, TheRainGivesHeartsToItsShareOfTheCustomers) {
  struct TCase {
    uint8_t Level;
    int Customers, Hearts;
  };
  // Half of them at level 1, halves to the even neighbour; everyone at level 2.
  const TCase cases[] = {{1, 5, 2}, {1, 3, 2}, {2, 5, 5}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Customers);
    StartLevel({0, 0, c.Level, 0});
    Arrive(c.Customers);
    int gained = 0;
    for (int slot = 1; slot <= c.Customers; ++slot) {
      TModel& m = Scene->Model(slot);
      m.OnOneHeartInc = [&](TModel&, int, int) { ++gained; };
      while (m.Hearts() > 2) m.ChangeHearts(0);
      m.OnOneHeartDec = nullptr;
    }
    Click(Scene->Boosts[boBouquetRain]);
    EXPECT_EQ(Scene->BouquetRain.Total(), c.Customers);
    Frames(300);
    EXPECT_EQ(Scene->BouquetRain.Given(), c.Hearts);
    EXPECT_EQ(gained, c.Hearts);
  }
}

TEST_F(BoostsFieldTest, TheCageAddsAStarToWhoPaysWhileItRuns) {
  // The same customer paying with the cage idle and running; the register's stars show the
  // cage's own.
  int paid[2] = {0, 0}, stars[2] = {0, 0}, cageStars[2] = {0, 0};
  for (int running = 0; running < 2; ++running) {
    RandomSeed(5);
    StartLevel({0, 0, 0, 2});
    EXPECT_EQ(Scene->FloorButterflies.Location(), blCage);
    Arrive(1);
    if (running == 1) {
      Click(Scene->Boosts[boButterflyCage]);
      EXPECT_EQ(Scene->FloorButterflies.Location(), blCustomers);
      Frames(60);
      EXPECT_GT(Scene->FloorButterflies.ActiveCount(), 0);
      EXPECT_LE(Scene->FloorButterflies.ActiveCount(), Scene->FloorButterflies.MaxCustomersButterflies_Lv2);
    }
    Scene->PaymentStars.Reset();
    Scene->Model(1).StartStaging();
    paid[running] = Scene->PaymentScore.Value();
    stars[running] = Scene->PaymentStars.ActiveCount();
    cageStars[running] = Scene->PaymentStars.CageCount();
  }
  EXPECT_GT(paid[0], 0);
  EXPECT_EQ(paid[1], paid[0] + kMoneyPerStar);
  EXPECT_EQ(stars[1], stars[0] + 1);
  EXPECT_EQ(cageStars[0], 0);
  EXPECT_EQ(cageStars[1], 1);
}

TEST_F(BoostsFieldTest, AHarvestRefillsEachStationOnTheFloorAndSkipsAMissingOne) {
  StartLevel({0, 0, 0, 0}, 1, 2);
  TFlowerField& field = Scene->FlowerField;
  for (TSpot& s : Scene->Spots.Flowers)
    while (s.Visible && !s.FlowersEmpty()) s.TakeFlowers();
  // Without the field's harvest an empty station stays empty.
  Frames(400);
  EXPECT_TRUE(Scene->Spots.Flowers[0].FlowersEmpty());
  std::array<int, 3> refills{};
  int rows = 0;
  auto onRow = field.OnOneHarvest;
  field.OnOneHarvest = [&](TPoint p, int row, bool& paused) {
    ++rows;
    onRow(p, row, paused);
    refills[static_cast<size_t>(row - 1)] = paused ? 1 : 0;
  };
  auto until = [&](TFlowerFieldState state) {
    for (int i = 0; i < 3000 && field.State() != state; ++i) Scene->Frame();
    EXPECT_EQ(field.State(), state) << FlowerFieldStateName(field.State());
  };
  field.Click();
  until(ffSeeded);
  field.Click();
  until(ffGrown);
  field.Click();
  until(ffIdle);
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(refills, (std::array<int, 3>{1, 1, 0}));  // row 3 has no station and does not wait
  EXPECT_FALSE(Scene->Spots.Flowers[0].FlowersEmpty());
  EXPECT_FALSE(Scene->Spots.Flowers[1].FlowersEmpty());
}

TEST_F(BoostsFieldTest, AGardenerSeedsAndWatersByHimselfButLeavesTheHarvestToThePlayer) {
  Scene->OnFloorUpgrades = [](int, int, TFloorUpgrades& u) {
    u.FlowerField = 1;
    u.Gardener = 2;
  };
  Scene->PrepareLevel(1, 1);
  TFlowerField& field = Scene->FlowerField;
  ASSERT_TRUE(field.Assisted());
  // Nothing grows before the day begins.
  for (int i = 0; i < 400; ++i) Scene->Frame();
  EXPECT_EQ(field.State(), ffIdle);
  Scene->StartDay();
  Scene->Day.CommentFinished(TDayComment::DayTitle);
  Scene->EntryTrigger.Paused = true;
  EXPECT_EQ(field.ShownButton(), nullptr);
  // Trained: 6500 ms before he starts, 330 frames of seeding, 660 of watering.
  int frames = 0;
  for (; frames < 5000 && field.State() != ffGrown; ++frames) Scene->Frame();
  EXPECT_EQ(field.State(), ffGrown);
  EXPECT_NEAR(frames, 6500 / 30 + 330 + 660, 5);
  Scene->Frame();
  ASSERT_NE(field.ShownButton(), nullptr);
  EXPECT_EQ(field.ShownButton()->ImageName, "FieldButtonHarvest");
  for (int i = 0; i < 600; ++i) Scene->Frame();
  EXPECT_EQ(field.State(), ffGrown);  // the harvest waits for the click
}

// Standing at the bed the gardener holds his tool: it is drawn at its place from his position,
// as the standing figure is, so tool and arm turn together about his shoulder.
TEST(GardenerTest, HoldsTheToolInHisHandAtItsPlaceFromHisPosition) {
  struct Case {
    bool seeding;
    const char* tool;
    int dx, dy;
  };
  for (Case c : {Case{true, "GardenerToolSeed", 36, -3}, Case{false, "GardenerToolWater", 45, -2}}) {
    SCOPED_TRACE(c.tool);
    test::TRecordingSurface surface;
    surface.Images.AddBySize("GardenerStandUp", 9 * 83, 158, 9, 1);
    surface.Images.AddBySize("GardenerToolSeed", 3 * 40, 34, 3, 1);
    surface.Images.AddBySize("GardenerToolWater", 3 * 60, 40, 3, 1);
    TGardener g;
    g.OmgImgList = &surface.Images;
    g.X = 732, g.Y = 692;
    g.Reset();
    c.seeding ? g.StartSeeding() : g.StartWatering();
    for (int i = 0; i < 40 && surface.Of(c.tool).empty(); ++i) {
      surface.Take();
      g.Draw();
    }
    ASSERT_FALSE(surface.Of(c.tool).empty());
    // the arm has only begun to rise: the tool's corner is within a pixel or two of its place
    const test::TDrawnQuad tool = surface.Of(c.tool).front();
    EXPECT_NEAR(tool.X, g.X + c.dx, 2.5);
    EXPECT_NEAR(tool.Y, g.Y + c.dy, 2.5);
    EXPECT_EQ(surface.Of("GardenerStandUp").size(), 2u);  // the working body and its arm
  }
}

TEST_F(BoostsFieldTest, AFrameWithEveryBoostAndTheFieldRunningAllocatesNothing) {
  StartLevel({2, 2, 2, 2}, 1, 3);
  Arrive(8);
  Frames(5);
  for (TBoostItem& item : Scene->Boosts) Click(item);
  Scene->FlowerField.Click();
  auto frame = [&](int i) {
    Screen.BeginFrame();
    Scene->MouseMove(300 + i, 400);
    Scene->Frame();
    Screen.EndFrame();
  };
  Screen.EndFrame();
  for (int i = 0; i < 30; ++i) frame(i);  // the screen's batch grows to its size
  const test::TAllocationCount count;
  for (int i = 0; i < 200; ++i) frame(i);
  Screen.BeginFrame();
  EXPECT_EQ(count.Allocations(), 0);
  EXPECT_TRUE(Scene->BouquetRain.LivePetals() > 0);
  EXPECT_TRUE(Scene->FlowerField.Processing());
}

// The cage's butterflies fly inside its bars wherever the cage is drawn: on the floor, moved to
// where the shop stands its cage, or in the buy window, at either level.
TEST(CageButterfliesTest, TheyFlyInsideTheCageWhereverItIsDrawn) {
  struct TCase {
    TCommonItemUpgLevelValue Level;
    bool InBuyWindow;
    TPoint Offset;
    TRect Bars;  // the cage's inside, from the floor cage's corner (661, -5)
  };
  const TCase cases[] = {{1, false, {0, 0}, {14, 10, 82, 100}},
                         {2, false, {0, 0}, {8, 4, 88, 100}},
                         {1, false, {119, 385}, {14, 10, 82, 100}},
                         {2, true, {-351, 304}, {8, 4, 88, 100}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << int(c.Level) << (c.InBuyWindow ? ", buy window" : ""));
    RandomSeed(7);
    test::TRecordingSurface surface;
    surface.Images.AddBySize("CageButterflies", 160, 68, 4, 2);
    TCageButterflies flies;
    flies.OmgImgList = &surface.Images;
    flies.UpgradeLevel = c.Level;
    (c.InBuyWindow ? flies.BuyWindowOffset : flies.DrawOffset) = c.Offset;
    flies.Reset();
    flies.StartAt(blCage);
    int drawn = 0, most = 0;
    for (int frame = 0; frame < 600; ++frame) {
      flies.Draw(c.InBuyWindow);
      most = std::max(most, flies.ActiveCount());
      for (const test::TDrawnQuad& q : surface.Take()) {
        ++drawn;
        const float x = q.CenterX() - 661 - c.Offset.X, y = q.CenterY() + 5 - c.Offset.Y;
        EXPECT_TRUE(x >= c.Bars.Left && x <= c.Bars.Right && y >= c.Bars.Top && y <= c.Bars.Bottom)
            << "frame " << frame << ": a butterfly at " << x << ", " << y << " from the cage's corner";
      }
      surface.NextFrame();
    }
    EXPECT_GT(drawn, 600);
    EXPECT_EQ(most, c.Level == 2 ? flies.MaxCageButterflies_Lv2 : flies.MaxCageButterflies_Lv1);
  }
}

TEST(CageButterfliesTest, AFrameInTheBuyWindowAllocatesNothing) {
  test::TRecordingSurface surface(false);
  surface.Images.AddBySize("CageButterflies", 160, 68, 4, 2);
  TCageButterflies flies;
  flies.OmgImgList = &surface.Images;
  flies.StartAt(blCage);
  for (int i = 0; i < 30; ++i) flies.Draw(true);
  const test::TAllocationCount count;
  for (int i = 0; i < 300; ++i) {
    flies.BuyWindowOffset = {-351, 304 - i % 40};  // the window dropping in
    flies.Draw(true);
  }
  EXPECT_EQ(count.Allocations(), 0);
}

}  // namespace
}  // namespace karvo
