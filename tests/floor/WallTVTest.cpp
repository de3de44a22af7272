// The wall television, once bought, hangs where it hides nothing of the customer standing on the
// stage: she is seen through the stage door, and the set stays clear of that door in every city.
#include <gtest/gtest.h>

#include <memory>

#include "FloorTestSupport.h"
#include "common/Random.h"
#include "effects/MainBGTop.h"
#include "floor/MainGameScene.h"

namespace karvo {
namespace {

bool Meet(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

TEST(WallTV, HangsClearOfTheCustomerOnTheStage) {
  // Her picture on the stage (frames of 70 x 175), and the door she is seen through.
  const TRect onStage{static_cast<int>(TModel::kStagePos.X), static_cast<int>(TModel::kStagePos.Y),
                      static_cast<int>(TModel::kStagePos.X) + 70,
                      static_cast<int>(TModel::kStagePos.Y) + 175};
  const TRect door = TMainBGTop::kStageOpening;
  for (int city = 1; city <= 6; ++city) {
    SCOPED_TRACE(testing::Message() << "city " << city);
    RandomSeed(3);
    test::TFloorSurface surface;
    surface.Images.AddBySize("LCDTV", 260, 78, 2, 1);
    surface.Images.AddBySize("LCDTVDisplay", 330, 290, 3, 5);
    THandPointer hand;
    TMainGameDeps deps;
    deps.Images = &surface.Images;
    deps.HandPointer = &hand;
    auto scene = std::make_unique<TMainGameScene>();
    scene->Create(deps);
    scene->PrepareLevel(city, 1);
    scene->LCDTV.UpgradeLevel = 1;  // bought in the shop
    surface.Take();
    scene->Frame();
    const auto set = surface.Of("LCDTV");
    ASSERT_EQ(set.size(), 1u);
    const TRect tv{set[0].Pos().X, set[0].Pos().Y, set[0].Pos().X + 130, set[0].Pos().Y + 78};
    EXPECT_FALSE(Meet(tv, onStage)) << "the set at " << tv.Left << ", " << tv.Top;
    EXPECT_FALSE(Meet(tv, door)) << "the set at " << tv.Left << ", " << tv.Top;
    // The picture on it comes with it.
    const auto shown = surface.Of("LCDTVDisplay");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0].Pos(), (TPoint{tv.Left + 10, tv.Top + 10}));
  }
}

}  // namespace
}  // namespace karvo
