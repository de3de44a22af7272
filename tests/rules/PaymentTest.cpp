#include "rules/Payment.h"

#include <gtest/gtest.h>

#include <set>

#include "common/Random.h"

namespace karvo {
namespace {

TEST(MoneyPaymentTest, StarsForEveryRatingScaleAndHeartCount) {
  // Stars by hearts 0..5.
  const struct {
    int Scale;
    int Stars[6];
  } scales[] = {{3, {0, 1, 1, 2, 2, 3}}, {4, {0, 1, 2, 2, 3, 4}}, {5, {0, 1, 2, 3, 4, 5}}};
  for (const auto& s : scales) {
    for (int hearts = 0; hearts <= 5; ++hearts) {
      SCOPED_TRACE(testing::Message() << "scale " << s.Scale << ", " << hearts << " hearts");
      const int stars = s.Stars[hearts];
      EXPECT_EQ(PaymentStars(s.Scale, hearts), stars);
      const TPaymentReward plain = ComputePayment(s.Scale, hearts, false);
      EXPECT_EQ(plain.Awarded, stars);
      EXPECT_EQ(plain.Money(), 50 * stars);
      // The butterfly cage adds a star, even to a customer who had none left.
      const TPaymentReward caged = ComputePayment(s.Scale, hearts, true);
      EXPECT_EQ(caged.BonusStars, 1);
      EXPECT_EQ(caged.Awarded, stars + 1);
      EXPECT_EQ(caged.Money(), 50 * (stars + 1));
    }
  }
  // A 5-heart customer of scale 5 in the cage pays the most there is: 6 stars.
  EXPECT_EQ(ComputePayment(5, 5, true).Money(), 300);
  EXPECT_EQ(ComputePayment(4, 3, false).Money(), 100);
  // Counts from outside the game's ranges are read as the nearest.
  EXPECT_EQ(PaymentStars(5, 9), 5);
  EXPECT_EQ(PaymentStars(2, 5), 3);
  EXPECT_EQ(PaymentStars(7, -1), 0);
}

TEST(MoneyPaymentTest, PraiseFrameGrowsWithTheStars) {
  RandomSeed(5);
  const struct {
    int Awarded;
    std::set<int> Frames;
  } cases[] = {{0, {0}}, {1, {0, 1}}, {2, {2, 3}}, {3, {4, 5}}, {4, {6}}, {5, {7}}, {6, {7}}};
  for (const auto& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 64; ++i) seen.insert(PraiseFrameFor(c.Awarded));
    EXPECT_EQ(seen, c.Frames) << c.Awarded << " stars";
  }
}

}  // namespace
}  // namespace karvo
