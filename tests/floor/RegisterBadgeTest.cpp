// The manager's numbered badge for a trip to the cash register: it stands over the register's
// keys and is painted on the register's own badge line, in every city.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FloorTestSupport.h"
#include "common/Random.h"
#include "floor/MainGameScene.h"

namespace karvo {
namespace {

TEST(RegisterBadge, StandsOverTheKeysOnItsLineInEveryCity) {
  const struct {
    int City;
    TPoint Register;  // Left, Top
  } cases[] = {{1, {922, 217}}, {2, {890, 217}}, {3, {922, 217}},
               {4, {12, 220}},  {5, {12, 231}},  {6, {12, 229}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "city " << c.City);
    RandomSeed(3);
    test::TFloorSurface surface;
    THandPointer hand;
    TMainGameDeps deps;
    deps.Images = &surface.Images;
    deps.HandPointer = &hand;
    auto scene = std::make_unique<TMainGameScene>();
    scene->Create(deps);
    scene->PrepareLevel(c.City, 1);
    ASSERT_EQ((TPoint{scene->Casheer.Left, scene->Casheer.Top}), c.Register);
    // A second task first, so the register's badge is number 2 (frame 1).
    ASSERT_TRUE(scene->Manager.AddTask({300, 300}, skChair, 0, 1));
    ASSERT_TRUE(scene->Manager.AddTask({500, 300}, skQueue, 0, 1));

    scene->Manager.NewFrame();
    std::vector<std::pair<int, test::TDrawnQuad>> drawn;  // line, quad
    for (int y = TMainGameScene::kFirstLine; y <= TMainGameScene::kLastLine; ++y) {
      surface.Take();
      scene->Manager.DrawTaskBadgesAtLine(y);
      for (const test::TDrawnQuad& q : surface.Take())
        if (q.Name == "SpotOrder" && q.Frame == 1) drawn.emplace_back(y, q);
    }
    ASSERT_EQ(drawn.size(), 1u) << "the register's badge, once a frame";
    const TPoint at{c.Register.X + 67, c.Register.Y + 47};
    EXPECT_EQ(drawn[0].second.Pos(), at);
    EXPECT_EQ(drawn[0].first, at.Y + 148);
  }
}

}  // namespace
}  // namespace karvo
