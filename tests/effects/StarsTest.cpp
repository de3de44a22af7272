// The payment's stars: popping over the register one after another, handing over to flowing
// stars that carry the money to the counter, and never losing a star on the way.
#include <gtest/gtest.h>

#include <vector>

#include "EffectsTestSupport.h"
#include "effects/CasheerStars.h"
#include "effects/FlowingStars.h"

namespace karvo {
namespace {

// The register stars wired to the flowing stars as the floor does it; every arrival is logged.
struct TPayments {
  TPayments() {
    Register.OmgImgList = &Surface.Images;
    Flow.OmgImgList = &Surface.Images;
    Flow.ArriveSound.clear();
    Register.OnStarVanish = [this](int x, int y, int frame, bool last) {
      Vanished.push_back({Tick, x, last});
      Flow.Launch(x, y, frame, last);
    };
    Flow.OnStarArrives = [this](bool last) { Arrived.push_back({Tick, 0, last}); };
  }
  void Frame() {
    ++Tick;
    Surface.Take();
    Register.Draw();
    Flow.Draw();
  }
  struct TEvent {
    int Tick, X;
    bool Last;
  };
  test::TRecordingSurface Surface;
  TCasheerStars Register;
  TFlowingStars Flow;
  std::vector<TEvent> Vanished, Arrived;
  int Tick = 0;
};

TEST(CasheerStars, PopOneEveryTenthOfASecondInARowForSixPlaces) {
  TPayments p;
  p.Register.Start(4, 1, 500, 200);
  std::vector<int> popTick(4, 0);
  for (int i = 0; i < 20; ++i) {
    p.Frame();
    const auto stars = p.Surface.Of("CasheerStar");
    for (size_t k = 0; k < stars.size(); ++k)
      if (popTick[k] == 0) popTick[k] = p.Tick;
    if (p.Tick == 20) {
      // The row is laid out for six places 21 pixels apart, centred on 500.
      ASSERT_EQ(stars.size(), 4u);
      const int xs[] = {448, 469, 490, 511};
      for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(stars[k].CentreX, xs[k], 0.75) << k;
        EXPECT_EQ(stars[k].Frame, k == 3 ? 1 : 0) << "the bonus star comes last";
        EXPECT_NEAR(stars[k].Scale, 1.0, 1e-6) << "settled after its pop";
      }
    }
  }
  // 0, 100, 200, 300 ms: the ticks whose 30 ms steps reach them.
  EXPECT_EQ(popTick, (std::vector<int>{1, 4, 7, 10}));
  EXPECT_GT(TCasheerStars::PopScale(120), 1.2) << "it swells past full size";
}

TEST(CasheerStars, EachHandsOverThreeQuartersOfASecondAfterItsPopAndTheMoneyArrivesInOrder) {
  TPayments p;
  p.Register.Start(3, 0, 500, 200);
  for (int i = 0; i < 200; ++i) p.Frame();
  ASSERT_EQ(p.Vanished.size(), 3u);
  // 750, 850, 950 ms after the start.
  EXPECT_EQ(p.Vanished[0].Tick, 25);
  EXPECT_EQ(p.Vanished[1].Tick, 29);
  EXPECT_EQ(p.Vanished[2].Tick, 32);
  EXPECT_FALSE(p.Vanished[0].Last || p.Vanished[1].Last);
  EXPECT_TRUE(p.Vanished[2].Last);
  ASSERT_EQ(p.Arrived.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    // A fixed flight of 900 ms; launched before the flowing stars draw, its first step is in
    // the frame of the hand-over.
    EXPECT_EQ(p.Arrived[k].Tick - p.Vanished[k].Tick, 900 / 30 - 1);
    EXPECT_EQ(p.Arrived[k].Last, k == 2);
  }
  EXPECT_EQ(p.Register.ActiveCount() + p.Flow.ActiveCount(), 0);
}

// However many payments overlap, every star arrives once and each payment's last star after
// all of its others, so the counter's resync comes with the payment's last money.
TEST(CasheerStars, NoStarIsLostWhenThePoolsAreFull) {
  TPayments p;
  // Seven payments of five at once, each at its own place so its stars can be told apart; the
  // fifth finds room for only four of its stars.
  for (int payment = 0; payment < 7; ++payment) p.Register.Start(5, 0, 100 + 130 * payment, 200);
  for (int i = 0; i < 200; ++i) p.Frame();
  ASSERT_EQ(p.Arrived.size(), 35u);
  ASSERT_EQ(p.Vanished.size(), 35u);
  // Flights take the same time, so arrivals come in the order of the hand-overs.
  int count[7] = {}, lastAt[7] = {}, latestAt[7] = {};
  for (int k = 0; k < 35; ++k) {
    EXPECT_EQ(p.Arrived[k].Last, p.Vanished[k].Last);
    const int payment = (p.Vanished[k].X - 100 + 52) / 130;
    ASSERT_TRUE(payment >= 0 && payment < 7) << p.Vanished[k].X;
    ++count[payment];
    latestAt[payment] = k;
    if (p.Arrived[k].Last) lastAt[payment] = k;
  }
  for (int payment = 0; payment < 7; ++payment) {
    EXPECT_EQ(count[payment], 5) << payment;
    EXPECT_EQ(lastAt[payment], latestAt[payment]) << "payment " << payment << "'s last star comes last";
  }

  // More flowing stars than the pool holds, one launched per frame, the last one flagged: the
  // stars longest in flight land early to make room, and the flagged one still lands last.
  TPayments flood;
  const int launches = TFlowingStars::kPoolSize + 10;
  for (int i = 0; i < launches; ++i) {
    flood.Flow.Launch(0, 0, 0, i == launches - 1);
    flood.Flow.Paused = true;  // nothing lands on its own while they pile up
    flood.Frame();
  }
  EXPECT_EQ(flood.Arrived.size(), 10u) << "made room for the ten extra";
  flood.Flow.Paused = false;
  for (int i = 0; i < 100; ++i) flood.Frame();
  ASSERT_EQ(flood.Arrived.size(), static_cast<size_t>(launches));
  for (int i = 0; i < launches; ++i) EXPECT_EQ(flood.Arrived[i].Last, i == launches - 1) << i;
}

TEST(CasheerStars, PausedTheRegisterStarsHideAndTheFlowingStarsHover) {
  TPayments p;
  p.Register.Start(2, 0, 500, 200);
  p.Register.Visible = false;
  for (int i = 0; i < 100; ++i) p.Frame();
  EXPECT_TRUE(p.Surface.Quads.empty());
  EXPECT_TRUE(p.Vanished.empty()) << "hidden stars wait";
  p.Register.Visible = true;
  for (int i = 0; i < 26; ++i) p.Frame();
  ASSERT_EQ(p.Vanished.size(), 1u);
  p.Flow.Paused = true;
  for (int i = 0; i < 100; ++i) p.Frame();
  EXPECT_TRUE(p.Arrived.empty());
  EXPECT_FALSE(p.Surface.Of("CasheerStar").empty()) << "still shown while paused";
  p.Flow.Paused = false;
  for (int i = 0; i < 100; ++i) p.Frame();
  EXPECT_EQ(p.Arrived.size(), 2u);
  // A new level drops whatever is still on its way.
  p.Register.Start(6, 0, 500, 200);
  for (int i = 0; i < 30; ++i) p.Frame();
  p.Register.Reset();
  p.Flow.Reset();
  EXPECT_EQ(p.Register.ActiveCount() + p.Flow.ActiveCount(), 0);
}

TEST(FlowingStars, FlyFromTheRegisterToTheCounter) {
  TFlowingStars flow;
  flow.TargetX = 34;
  flow.TargetY = 26;
  double x = 0, y = 0;
  flow.PositionAt(700, 300, 0, x, y);
  EXPECT_DOUBLE_EQ(x, 700);
  EXPECT_DOUBLE_EQ(y, 300);
  flow.PositionAt(700, 300, flow.FlightTime, x, y);
  EXPECT_DOUBLE_EQ(x, 34);
  EXPECT_DOUBLE_EQ(y, 26);
  // On the way it arcs above both ends, moving on every tick.
  double lastX = 700;
  bool above = false;
  for (int ms = 30; ms < flow.FlightTime; ms += 30) {
    flow.PositionAt(700, 300, ms, x, y);
    EXPECT_LT(x, lastX);
    above = above || y < 26;
    lastX = x;
  }
  EXPECT_TRUE(above);
}

}  // namespace
}  // namespace karvo
