#pragma once
// What a customer pays at the register: stars by the hearts she has left, read on her rating
// scale, kMoneyPerStar money each, and the praise she gives. Every star the floor shows and
// the money bar counts is worth kMoneyPerStar.
namespace karvo {

inline constexpr int kMoneyPerStar = 50;
inline constexpr int kMaxPaymentStars = 6;

// Stars for `hearts` (0..5) on rating scale 3, 4 or 5 (other scales are read as the nearest).
int PaymentStars(int ratingScale, int hearts);

struct TPaymentReward {
  int Stars = 0;        // from her hearts
  int BonusStars = 0;   // the butterfly cage's extra star
  int Awarded = 0;      // min(6, Stars + BonusStars)
  int PraiseFrame = 0;  // frame of "CustomerPraise"
  int Money() const { return Awarded * kMoneyPerStar; }
};

// The whole reward; the praise frame is drawn at random where two fit.
TPaymentReward ComputePayment(int ratingScale, int hearts, bool butterflyCageActive);
// Frame of "CustomerPraise" for `awarded` stars.
int PraiseFrameFor(int awarded);

}  // namespace karvo
