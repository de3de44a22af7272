#include <gtest/gtest.h>

#include <set>
#include <vector>

#include <cmath>

#include "RecordingSurface.h"
#include "common/Random.h"
#include "hud/CleanupScores.h"
#include "hud/CustomerPraise.h"
#include "hud/FloatingScore.h"
#include "hud/PaymentStars.h"
#include "render/GraphicalNumber.h"
#include "rules/LevelMoney.h"
#include "rules/Payment.h"

namespace karvo {
namespace {

using test::TDrawnQuad;
using test::TRecordingSurface;

TPoint PosOf(const TDrawnQuad& q) {
  return {static_cast<int>(std::floor(q.X + 0.5f)), static_cast<int>(std::floor(q.Y + 0.5f))};
}
int FrameOf(const TDrawnQuad& q, int tileWidth) { return q.Source.Left / tileWidth; }

// The register's stars on the null surface, with the money they bring in.
struct StarsRun {
  StarsRun() {
    surface.Images.AddBySize("CasheerStar", 24, 24);
    stars.OmgImgList = &surface.Images;
    stars.OnStarArrived = [this](TPaymentStars&, int amount, bool last) {
      arrivals.push_back({frame, amount, last});
    };
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      surface.Quads.clear();
      stars.Draw();
    }
  }
  struct Arrival {
    int Frame, Amount;
    bool Last;
  };
  TRecordingSurface surface;
  TPaymentStars stars;
  std::vector<Arrival> arrivals;
  int frame = 0;
};

TEST(MoneyPaymentTest, EachStarBringsItsFiftyAsItReachesTheBar) {
  StarsRun run;
  run.stars.Pop(2, 964, 197);
  run.Frames(1);
  // The first star pops at once, the second 100 ms later, 21 pixels apart about the centre.
  ASSERT_EQ(run.surface.Of("CasheerStar").size(), 1u);
  run.Frames(3);
  const auto drawn = run.surface.Of("CasheerStar");
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(PosOf(drawn[1]).X - PosOf(drawn[0]).X, 21);

  run.Frames(100);
  ASSERT_EQ(run.arrivals.size(), 2u);
  // Popped, held 750 ms, flown 600 ms; the second one 100 ms behind, and last.
  EXPECT_EQ(run.arrivals[0].Frame, 1 + 25 + 20);
  EXPECT_EQ(run.arrivals[1].Frame, run.arrivals[0].Frame + 3) << "its 100 ms are up on the third frame after";
  EXPECT_EQ(run.arrivals[0].Amount + run.arrivals[1].Amount, 100);
  EXPECT_FALSE(run.arrivals[0].Last);
  EXPECT_TRUE(run.arrivals[1].Last);
  EXPECT_EQ(run.stars.ActiveCount(), 0);

  // Paused stars hold; hidden ones still fly.
  run.arrivals.clear();
  run.stars.Pop(1, 964, 197);
  run.stars.Paused = true;
  run.Frames(100);
  EXPECT_TRUE(run.arrivals.empty());
  run.stars.Paused = false;
  run.stars.Visible = false;
  run.Frames(60);
  EXPECT_EQ(run.arrivals.size(), 1u);
  EXPECT_TRUE(run.surface.Of("CasheerStar").empty());
}

TEST(MoneyPaymentTest, TheCagesStarCarriesAButterflyToTheBar) {
  StarsRun run;
  run.surface.Images.AddBySize("CageButterflies", 160, 68, 4, 2);
  run.stars.Pop(3, 964, 197, 1);
  EXPECT_EQ(run.stars.CageCount(), 1);
  run.Frames(16);  // all three up and settled
  auto stars = run.surface.Of("CasheerStar");
  auto butterflies = run.surface.Of("CageButterflies");
  ASSERT_EQ(stars.size(), 3u);
  ASSERT_EQ(butterflies.size(), 1u) << "only the cage's star";
  // It sits on the last star of the row, the one the cage added.
  EXPECT_NEAR(butterflies[0].CenterX(), stars[2].CenterX() + 11, 1.5);
  EXPECT_NEAR(butterflies[0].CenterY(), stars[2].CenterY() - 12, 1.5);
  // Its wings beat, and it flies with its star until the star reaches the bar.
  std::set<int> frames;
  int flying = 0;
  while (run.stars.ActiveCount() > 0) {
    run.Frames(1);
    butterflies = run.surface.Of("CageButterflies");
    ASSERT_LE(butterflies.size(), 1u);
    if (butterflies.empty()) continue;
    frames.insert(FrameOf(butterflies[0], 40));
    stars = run.surface.Of("CasheerStar");
    if (stars.size() == 1) ++flying;
  }
  EXPECT_EQ(frames.size(), 4u);
  EXPECT_GT(flying, 0) << "still on its star over the last stretch";
  EXPECT_EQ(run.stars.CageCount(), 0);

  // Without the cage no star carries one.
  run.stars.Pop(5, 964, 197);
  run.Frames(60);
  EXPECT_TRUE(run.surface.Of("CageButterflies").empty());
}

TEST(MoneyPaymentTest, NoStarsMoneyIsLostWhenManyPaymentsOverlap) {
  StarsRun run;
  for (int i = 0; i < 8; ++i) run.stars.Pop(6, 964, 197);  // more than the stars on hand
  run.Frames(200);
  int money = 0, lasts = 0;
  for (const auto& a : run.arrivals) {
    money += a.Amount;
    lasts += a.Last ? 1 : 0;
  }
  EXPECT_EQ(money, 8 * 300);
  EXPECT_EQ(lasts, 8) << "every payment ends with one resync";
}

TEST(MoneyPaymentTest, PaymentAmountFloatsAboveTheRegister) {
  TRecordingSurface surface;
  surface.Images.AddBySize("ComboNumber", 20 * 10, 24, 10, 1);
  surface.Images.AddBySize("DollarSign", 16, 24);
  TGraphicalNumber numbers;
  numbers.OmgImgList = &surface.Images;
  TFloatingScore score;
  score.OmgImgList = &surface.Images;
  score.GraphNumberComp = &numbers;
  SetupPaymentScore(score);

  const TPoint at = PaymentScorePos(922, 217);
  EXPECT_EQ(at, (TPoint{953, 158}));
  score.Show(at.X, at.Y, ComputePayment(4, 3, false).Money());
  surface.Quads.clear();
  score.Draw();
  const auto sign = surface.Of("DollarSign");
  const auto digits = surface.Of("ComboNumber");
  ASSERT_EQ(sign.size(), 1u);
  EXPECT_EQ(PosOf(sign[0]), (TPoint{953 - 11, 158 - 2}));
  ASSERT_EQ(digits.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(FrameOf(digits[static_cast<size_t>(i)], 20), i == 0 ? 1 : 0);
    EXPECT_EQ(PosOf(digits[static_cast<size_t>(i)]), (TPoint{953 + 14 * i, 158}));
  }

  // It rises a pixel and fades by 4 a frame from the first frame, until it is down to 35.
  int frames = 1;
  while (score.Active()) {
    surface.Quads.clear();
    score.Draw();
    if (score.Active()) ++frames;
  }
  EXPECT_EQ(frames, (255 - 35 + 3) / 4);
  EXPECT_LE(score.Alpha(), 35);
}

TEST(MoneyPaymentTest, ComboScoresHoldStillBeforeTheyRise) {
  TFloatingScore score;
  SetupComboMoneyScore(score);
  score.Show(100, 200, 25);
  for (int i = 0; i < 42; ++i) score.Draw();  // 1250 ms at 30 ms a frame
  EXPECT_EQ(score.Y(), 200);
  EXPECT_EQ(score.Alpha(), 255);
  score.Draw();
  EXPECT_EQ(score.Y(), 199);
  EXPECT_EQ(score.Alpha(), 246);
}

TEST(MoneyPaymentTest, SixCleanupsInARowReuseTheFirstScore) {
  TCleanupScores cleanups;
  for (int i = 0; i < 6; ++i) cleanups.Show(100 + 10 * i, 300, kCleanupReward);
  EXPECT_EQ(cleanups.LastUsed(), 0);
  EXPECT_EQ(cleanups.Score(0).X(), 150) << "the sixth took the first over";
  for (int i = 1; i < 5; ++i) EXPECT_EQ(cleanups.Score(i).X(), 100 + 10 * i);
  EXPECT_EQ(cleanups.Score(0).Value(), 10);
  cleanups.Reset();
  cleanups.Show(1, 2, 10);
  EXPECT_EQ(cleanups.LastUsed(), 0) << "a new level starts the rotation over";
  EXPECT_FALSE(cleanups.Score(1).Active());
}

// "CustomerPraise" as the art has it: one column of eight 200 x 44 frames, each word painted
// within the columns 20..129 of its frame.
TPicture PraiseLabels() {
  TPicture p;
  p.Width = 200;
  p.Height = 44 * 8;
  p.Rgba.assign(static_cast<size_t>(p.Width) * p.Height * 4, 0);
  for (int y = 0; y < p.Height; ++y)
    for (int x = 20; x < 130; ++x) p.Rgba[(static_cast<size_t>(y) * p.Width + x) * 4 + 3] = 255;
  return p;
}

TEST(MoneyPaymentTest, PraiseRisesAndFadesBesideTheRegister) {
  TRecordingSurface surface;
  surface.Images.Add("CustomerPraise", PraiseLabels(), 1, 8);
  // The register's corner in cities 1..6; the label is asked for at (left - 31, top - 27).
  const TPoint registers[7] = {{}, {922, 217}, {890, 217}, {922, 217}, {12, 220}, {12, 231}, {12, 229}};
  const struct {
    int City, Frame, X;
  } cases[] = {
      // Where the word fits, it stands where it is asked for, frame 7 shifted by the city's side.
      {1, 5, 891},
      {2, 0, 859},
      {4, 7, -19 + 26},
      {6, 7, -19 + 26},
      {5, 0, -19},  // the frame reaches past the left edge, the word does not
      // Frame 7 at +230 by the right-hand register would put the word past the edge: it ends
      // by the picture's last column instead (one clear column kept after it).
      {1, 7, 1024 - 131},
      {2, 7, 1024 - 131},
      {3, 7, 1024 - 131},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "city " << c.City << " frame " << c.Frame);
    TCustomerPraise praise;
    praise.OmgImgList = &surface.Images;
    praise.CityIdx = c.City;
    const TPoint reg = registers[c.City];
    const TPoint at = PraisePos(reg.X, reg.Y);
    praise.Show(at.X, at.Y, c.Frame);
    surface.Quads.clear();
    praise.Draw();
    praise.Draw();
    const auto drawn = surface.Of("CustomerPraise");
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(PosOf(drawn[0]), (TPoint{c.X, reg.Y - 27}));
    EXPECT_EQ(drawn[0].Source.Top / 44, c.Frame);
    EXPECT_EQ(PosOf(drawn[1]), (TPoint{c.X, reg.Y - 28}));
    EXPECT_LT(drawn[1].Alpha, drawn[0].Alpha);
    EXPECT_EQ(praise.Alpha(), 247);
    int frames = 2;
    while (praise.Active()) {
      praise.Draw();
      frames += praise.Active() ? 1 : 0;
    }
    // Shown while the alpha is 35 or more: 255, 251, ..., 35.
    EXPECT_EQ(frames, 56);
  }
}

TEST(MoneyPaymentTest, APraiseLabelOfUnknownLooksIsKeptWhollyOnThePicture) {
  // Known only by its size, the whole frame counts as the word.
  TRecordingSurface surface;
  surface.Images.AddBySize("CustomerPraise", 200, 44 * 8, 1, 8);
  const struct {
    int City, Frame, X;
  } cases[] = {{1, 7, 1024 - 200}, {1, 3, 1024 - 200}, {4, 7, 7}, {4, 2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "city " << c.City << " frame " << c.Frame);
    TCustomerPraise praise;
    praise.OmgImgList = &surface.Images;
    praise.CityIdx = c.City;
    const TPoint at = PraisePos(c.City <= 3 ? 922 : 12, 217);
    praise.Show(at.X, at.Y, c.Frame);
    surface.Quads.clear();
    praise.Draw();
    const auto drawn = surface.Of("CustomerPraise");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(PosOf(drawn[0]).X, c.X);
  }
}

}  // namespace
}  // namespace karvo
