// The start-up logos: each fades in, holds for its own time and crosses into the next; a press
// ends only the current hold, and never before the logo is fully shown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RecordingSurface.h"
#include "story/CompanyLogos.h"

namespace karvo {
namespace {

struct TLogos {
  explicit TLogos(int count) {
    Surface.Images.AddBySize("WhiteRect", 1024, 768);
    for (int n = 1; n <= 3; ++n) Surface.Images.AddBySize("CompanyLogo" + std::to_string(n), 1024, 768);
    Logos.OmgImgList = &Surface.Images;
    Logos.LogoCount = count;
  }
  // Ticks until the logos are finished (at most 1000), `press` asked before each; the ticks on
  // which the shown logo changed.
  std::vector<int> Run(const std::function<void(int tick)>& press = {}) {
    std::vector<int> changes;
    for (int tick = 1; tick <= 1000 && !Logos.Finished(); ++tick) {
      if (press) press(tick);
      const int before = Logos.CurLogo();
      Logos.Draw();
      if (Logos.CurLogo() != before) changes.push_back(tick);
    }
    return changes;
  }
  test::TRecordingSurface Surface;
  TCompanyLogos Logos;
};

// Fade in over 43 ticks, then 750, 500 and 200 ms of hold (25, 17 and 7 ticks counting the
// tick that completes the fade).
TEST(CompanyLogos, EachLogoFadesInHoldsAndHandsOver) {
  struct TCase {
    int Count;
    std::vector<int> NextLogoAt;  // the tick on which CurLogo becomes 2, 3, ...
  };
  const TCase cases[] = {
      {3, {67, 125, 173}},
      {2, {67, 125}},  // without the third picture the menu follows the second hold
      {1, {67}},
      {0, {}},
  };
  for (const TCase& c : cases) {
    TLogos f(c.Count);
    EXPECT_EQ(f.Run(), c.NextLogoAt) << c.Count << " logos";
    EXPECT_TRUE(f.Logos.Finished());
    EXPECT_EQ(f.Logos.CurLogo(), c.Count + 1);
  }
}

TEST(CompanyLogos, DrawsWhiteThenTheCrossingLogos) {
  TLogos f(3);
  f.Surface.Take();
  f.Logos.Draw();
  ASSERT_EQ(f.Surface.Names(), (std::vector<std::string>{"WhiteRect", "CompanyLogo1"}));
  const auto& white = f.Surface.Quads[0];
  EXPECT_FLOAT_EQ(white.Scale, 2) << "scaled by 2 to cover the screen";
  EXPECT_EQ(white.Corners[0].X, -1.f);
  EXPECT_EQ(f.Surface.Quads[1].Pos(), (TPoint{0, 0}));
  EXPECT_EQ(white.Alpha, test::ShownAlpha(255));
  EXPECT_EQ(f.Surface.Quads[1].Alpha, test::ShownAlpha(6));

  for (int tick = 2; tick <= 66; ++tick) f.Logos.Draw();
  EXPECT_EQ(f.Logos.LogoAlpha(1), 255);
  // Tick 67 ends the first hold: the second logo starts in the same tick, over the first.
  f.Surface.Take();
  f.Logos.Draw();
  ASSERT_EQ(f.Surface.Names(), (std::vector<std::string>{"WhiteRect", "CompanyLogo1", "CompanyLogo2"}));
  EXPECT_EQ(f.Surface.Quads[1].Alpha, test::ShownAlpha(255));
  EXPECT_EQ(f.Surface.Quads[2].Alpha, test::ShownAlpha(6));
  f.Surface.Take();
  f.Logos.Draw();
  EXPECT_EQ(f.Surface.Quads[1].Alpha, test::ShownAlpha(255 - 12)) << "out at twice the speed";
  EXPECT_EQ(f.Surface.Quads[2].Alpha, test::ShownAlpha(12));
  for (int tick = 0; tick < 30; ++tick) f.Logos.Draw();
  EXPECT_EQ(f.Logos.LogoAlpha(1), 0);

  // Once finished the white screen is gone: the menu takes over at once.
  f.Run();
  f.Surface.Take();
  f.Logos.Draw();
  for (const auto& q : f.Surface.Quads) EXPECT_NE(q.Name, "WhiteRect");
}

TEST(CompanyLogos, APressEndsOnlyTheCurrentHold) {
  struct TCase {
    const char* What;
    int PressAt;
    std::vector<int> NextLogoAt;
  };
  const TCase cases[] = {
      {"during the first fade: that logo ends once fully shown", 10, {43, 101, 149}},
      {"on the first tick of the first hold", 44, {44, 102, 150}},
      {"during the first hold: the next tick", 50, {50, 108, 156}},
      {"during the second fade", 80, {67, 109, 157}},
      {"during the last hold", 170, {67, 125, 170}},
  };
  for (const TCase& c : cases) {
    TLogos f(3);
    EXPECT_EQ(f.Run([&](int tick) {
      if (tick == c.PressAt) f.Logos.SkipHold();
    }),
              c.NextLogoAt)
        << c.What;
  }
}

TEST(CompanyLogos, PressesAfterTheEndAndOddCountsStayInBounds) {
  for (int count : {-5, 7, 255}) {
    TLogos f(count);
    f.Run();
    EXPECT_TRUE(f.Logos.Finished()) << count;
    f.Logos.SkipHold();
    f.Logos.Draw();
    EXPECT_TRUE(f.Logos.Finished());
  }
  TLogos none(3);
  none.Logos.OmgImgList = nullptr;  // nothing to draw with: the timing still runs
  EXPECT_EQ(none.Run(), (std::vector<int>{67, 125, 173}));
}

}  // namespace
}  // namespace karvo
