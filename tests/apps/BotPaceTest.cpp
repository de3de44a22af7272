// The human hand of karvo-play's bot: how long the pointer travels and the way it goes.
#include <gtest/gtest.h>

#include "BotPace.h"

namespace karvo {
namespace {

TEST(BotPace, TravelTimeGrowsWithDistanceOverTargetSize) {
  struct TCase {
    TPoint From, To;
    int Size;
    int Ticks;
  };
  // 100 ms + 150 ms per bit of log2(distance / size + 1), in ticks of 30 ms.
  const TCase cases[] = {
      {{100, 100}, {100, 100}, 40, 0},   // already there
      {{100, 100}, {101, 100}, 40, 4},   // a nudge still takes the fixed part
      {{100, 100}, {140, 100}, 40, 8},   // one bit: 250 ms
      {{100, 100}, {400, 500}, 40, 22},  // 500 px: 3.75 bits
      {{100, 100}, {400, 500}, 10, 32},  // a small target takes longer
      {{0, 0}, {1023, 767}, 40, 29},     // corner to corner
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.To.X << "," << c.To.Y << " size " << c.Size);
    EXPECT_EQ(TBotPace::TravelTicks(c.From, c.To, c.Size), c.Ticks);
    EXPECT_EQ(TBotPace::TravelTicks(c.To, c.From, c.Size), c.Ticks) << "either way";
  }
}

TEST(BotPace, ThePointerStartsSlowArrivesSlowAndEndsOnTheTarget) {
  const TPoint from{100, 600}, to{900, 200};
  const int steps = TBotPace::TravelTicks(from, to);
  ASSERT_GT(steps, 4);
  EXPECT_EQ(TBotPace::TravelPoint(from, to, 0, steps), from);
  EXPECT_EQ(TBotPace::TravelPoint(from, to, steps, steps), to);
  EXPECT_EQ(TBotPace::TravelPoint(from, to, steps + 3, steps), to);
  EXPECT_EQ(TBotPace::TravelPoint(from, to, 1, 0), to) << "no travel: there at once";
  // Halfway in time is halfway on the way; x only ever grows, y only ever falls.
  const TPoint half = TBotPace::TravelPoint(from, to, 50, 100);
  EXPECT_EQ(half.X, 500);
  EXPECT_EQ(half.Y, 400);
  TPoint last = from;
  for (int i = 1; i <= steps; ++i) {
    const TPoint p = TBotPace::TravelPoint(from, to, i, steps);
    EXPECT_GE(p.X, last.X);
    EXPECT_LE(p.Y, last.Y);
    if (i == 1) {
      EXPECT_LT(p.X - from.X, (to.X - from.X) / steps) << "a slow start";
    }
    if (i == steps) {
      EXPECT_LT(p.X - last.X, (to.X - from.X) / steps) << "a slow arrival";
    }
    last = p;
  }
}

}  // namespace
}  // namespace karvo
