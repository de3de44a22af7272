/*
 * Turns the hearts left into stars, adds the cage's extra one, and picks the praise from the
 * capped total.
 */
#include "rules/Payment.h"

#include <algorithm>

#include "common/Random.h"

namespace karvo {

int PaymentStars(int ratingScale, int hearts) {
  hearts = std::clamp(hearts, 0, 5);
  if (hearts == 0) return 0;
  // Four hearts pay 2 stars on scale 3, 3 on scale 4 and 4 on scale 5.
  if (ratingScale <= 3) return hearts <= 2 ? 1 : hearts <= 4 ? 2 : 3;
  if (ratingScale == 4) return hearts == 1 ? 1 : hearts <= 3 ? 2 : hearts == 4 ? 3 : 4;
  return hearts;
}

int PraiseFrameFor(int awarded) {
  switch (awarded) {
    case 1:
      return Random(2);
    case 2:
      return 2 + Random(2);
    case 3:
      return 4 + Random(2);
    case 4:
      return 6;
    case 5:
    case 6:
      return 7;
    default:
      return 0;
  }
}

TPaymentReward ComputePayment(int ratingScale, int hearts, bool butterflyCageActive) {
  TPaymentReward r;
  r.Stars = PaymentStars(ratingScale, hearts);
  // The extra star does not depend on hearts: with none left, an active cage still awards 1.
  r.BonusStars = butterflyCageActive && r.Stars < kMaxPaymentStars ? 1 : 0;
  r.Awarded = std::min(kMaxPaymentStars, r.Stars + r.BonusStars);
  r.PraiseFrame = PraiseFrameFor(r.Awarded);
  return r;
}

}  // namespace karvo
