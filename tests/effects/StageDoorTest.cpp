// The street behind the shop front: a passing car, its head lamps included, is seen through the
// windows but never inside the stage door, where the customers leaving over the stage show.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EffectsTestSupport.h"
#include "common/Random.h"
#include "effects/MainBGTop.h"

namespace karvo {
namespace {

// A quad as it reaches the screen: the picture's rectangle it shows and where.
struct TCarQuad {
  TRect Source;
  TRect Screen;  // game pixels
  bool Mirrored = false;
};

TEST(StageDoor, NothingOfAPassingCarIsDrawnInsideTheStageDoor) {
  const TRect door = TMainBGTop::kStageOpening;
  test::TEffectsSurface surface(false);
  std::vector<TCarQuad> quads;
  surface.Screen.OnQuadSubmitted = [&](const TSubmittedQuad& q) {
    if (q.Source.Name.rfind("MainBGCar", 0) != 0) return;
    // Corners from (x - 0.5, y - 0.5) to (x + w, y + h).
    const TVertex& a = q.Corners[0];
    const TVertex& c = q.Corners[2];
    quads.push_back({q.Source.Rect,
                     {static_cast<int>(std::lround(a.X + 0.5f)), static_cast<int>(std::lround(a.Y + 0.5f)),
                      static_cast<int>(std::lround(c.X)), static_cast<int>(std::lround(c.Y))},
                     q.Corners[0].U > q.Corners[1].U});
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
      top.DrawSky();
      if (quads.empty()) continue;
      const TImageListItem* car = surface.Images.Find("MainBGCar" + std::to_string(top.CarKind()));
      ASSERT_NE(car, nullptr);
      const int w = car->TileWidth, h = car->TileHeight, x = top.CarX(), y = top.CarY();
      const bool meets = x < door.Right && x + w > door.Left && y < door.Bottom && y + h > door.Top;
      throughTheDoor += meets ? 1 : 0;
      // Per frame drawn (the car, then maybe its lamps): the pieces show the frame's own pixels
      // in place, and together cover the car but for the door.
      long area = 0;
      for (const TCarQuad& q : quads) {
        SCOPED_TRACE(testing::Message() << "tick " << tick << " car at " << x);
        const TRect& s = q.Screen;
        EXPECT_FALSE(s.Left < door.Right && s.Right > door.Left && s.Top < door.Bottom && s.Bottom > door.Top)
            << "a piece at " << s.Left << ".." << s.Right << " x " << s.Top << ".." << s.Bottom;
        const int frame = q.Source.Top / h;
        lamps += frame == 3 ? 1 : 0;
        const int frameTop = frame * h;
        EXPECT_EQ(q.Source.Width(), s.Width());
        EXPECT_EQ(q.Source.Height(), s.Height());
        EXPECT_EQ(q.Source.Top - frameTop, s.Top - y);
        EXPECT_EQ(q.Mirrored, top.CarDrivesRight());
        // The pictures face left: mirrored, the leftmost column shown is the frame's last.
        if (q.Mirrored)
          EXPECT_EQ(w - q.Source.Right, s.Left - x);
        else
          EXPECT_EQ(q.Source.Left, s.Left - x);
        area += static_cast<long>(s.Width()) * s.Height();
      }
      const int ox = std::max(0, std::min(x + w, door.Right) - std::max(x, door.Left));
      const int oy = std::max(0, std::min(y + h, door.Bottom) - std::max(y, door.Top));
      const int frames = quads.size() > 1 && quads.back().Source.Top / h == 3 ? 2 : 1;
      EXPECT_EQ(area, frames * (static_cast<long>(w) * h - static_cast<long>(ox) * oy)) << "tick " << tick;
    }
  }
  EXPECT_GT(throughTheDoor, 100) << "cars should have passed the door";
  EXPECT_GT(lamps, 100);
}

}  // namespace
}  // namespace karvo
