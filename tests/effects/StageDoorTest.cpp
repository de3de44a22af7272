// The street behind the shop front: a passing car, its head lamps included, is seen through the
// windows but never inside the stage door, where the customers leaving over the stage show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "EffectsTestSupport.h"
#include "common/Random.h"
#include "effects/MainBGTop.h"

namespace karvo {
namespace {

// A quad as it reaches the screen, in game pixels: a pixel is drawn when its centre lies inside.
struct TCarQuad {
  int Frame = 0;
  TRect Screen;
};

TEST(StageDoor, NothingOfAPassingCarIsDrawnInsideTheStageDoor) {
  const TRect door = TMainBGTop::kStageOpening;
  test::TEffectsSurface surface(false);
  std::vector<TCarQuad> quads;
  int tileHeight = 1;
  surface.Screen.OnQuadSubmitted = [&](const TSubmittedQuad& q) {
    if (q.Skipped || q.Source.Name.rfind("MainBGCar", 0) != 0) return;
    // Edges at whole pixels or, uncut, half a pixel out to the left and top.
    auto edge = [](float v) { return static_cast<int>(std::floor(v + 0.5f)); };
    const TVertex& a = q.Corners[0];
    const TVertex& c = q.Corners[2];
    quads.push_back({q.Source.Rect.Top / tileHeight, {edge(a.X), edge(a.Y), edge(c.X), edge(c.Y)}});
  };
  RandomSeed(11);
  int throughTheDoor = 0, lamps = 0;
  for (int city = 1; city <= 6; ++city) {
    SCOPED_TRACE(testing::Message() << "city " << city);
    TMainBGTop top;
    top.OmgImgList = &surface.Images;
    top.CityIdx = static_cast<uint8_t>(city);
    top.Reset();
    for (int tick = 0; tick < 6000; ++tick) {
      quads.clear();
      if (const TImageListItem* car = surface.Images.Find("MainBGCar" + std::to_string(top.CarKind())))
        tileHeight = car->TileHeight;
      top.DrawSky();
      if (quads.empty()) continue;
      const TImageListItem* car = surface.Images.Find("MainBGCar" + std::to_string(top.CarKind()));
      ASSERT_NE(car, nullptr);
      const int w = car->TileWidth, h = car->TileHeight, x = top.CarX(), y = top.CarY();
      const bool meets = x < door.Right && x + w > door.Left && y < door.Bottom && y + h > door.Top;
      throughTheDoor += meets ? 1 : 0;
      // Per frame drawn (the car, then maybe its lamps): the pieces lie on the car and outside
      // the door, and together cover the car but for the door.
      long area = 0;
      int frames = 0, lastFrame = -1;
      for (const TCarQuad& q : quads) {
        SCOPED_TRACE(testing::Message() << "tick " << tick << " car at " << x);
        const TRect& s = q.Screen;
        EXPECT_FALSE(s.Left < door.Right && s.Right > door.Left && s.Top < door.Bottom && s.Bottom > door.Top)
            << "a piece at " << s.Left << ".." << s.Right << " x " << s.Top << ".." << s.Bottom;
        EXPECT_TRUE(s.Left >= x && s.Right <= x + w && s.Top >= y && s.Bottom <= y + h);
        lamps += q.Frame == 3 ? 1 : 0;
        frames += q.Frame != lastFrame ? 1 : 0;
        lastFrame = q.Frame;
        area += static_cast<long>(s.Width()) * s.Height();
      }
      const int ox = std::max(0, std::min(x + w, door.Right) - std::max(x, door.Left));
      const int oy = std::max(0, std::min(y + h, door.Bottom) - std::max(y, door.Top));
      EXPECT_EQ(area, frames * (static_cast<long>(w) * h - static_cast<long>(ox) * oy)) << "tick " << tick;
    }
  }
  EXPECT_GT(throughTheDoor, 100) << "cars should have passed the door";
  EXPECT_GT(lamps, 100);
}

}  // namespace
}  // namespace karvo
