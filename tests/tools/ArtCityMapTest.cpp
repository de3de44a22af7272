// The city maps' streets against the boutiques the game stands on them: every car route runs in
// straight runs (a car shows one of four headings) from off the screen to off the screen, never
// through a boutique or its queue, and each boutique's car stop is a route point near its door.
// The maps are drawn from these same routes, so a route that passes these checks is a street.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CityPlan.h"
#include "common/CityMapDecor.h"

namespace {

using namespace artgen::cityplan;

bool OffScreen(karvo::TDecorPoint p) { return p.X < 0 || p.X > 1024 || p.Y < 0 || p.Y > 768; }

bool Overlaps(double ax, double ay, double aw, double ah, const Rect& b) {
  return ax < b.x + b.w && ax + aw > b.x && ay < b.y + b.h && ay + ah > b.y;
}

TEST(ArtCityMap, RoutesRunStraightFromOffScreenToOffScreenAroundTheBoutiques) {
  constexpr int kHalfCar = 11;  // half a car's width across its lane
  for (int city = 1; city <= 6; ++city) {
    SCOPED_TRACE("city " + std::to_string(city));
    const karvo::TCityMapDecor& d = karvo::CityMapDecor(city);
    ASSERT_FALSE(d.Routes.empty());
    for (size_t r = 0; r < d.Routes.size(); ++r) {
      SCOPED_TRACE("route " + std::to_string(r));
      const auto pts = d.Routes[r].Points;
      ASSERT_GE(pts.size(), 2u);
      EXPECT_TRUE(OffScreen(pts.front()));
      EXPECT_TRUE(OffScreen(pts.back()));
      for (size_t i = 0; i + 1 < pts.size(); ++i) {
        auto a = pts[i], b = pts[i + 1];
        EXPECT_TRUE(a.X == b.X || a.Y == b.Y) << "segment " << i << " is not straight";
        double x = std::min(a.X, b.X) - kHalfCar, y = std::min(a.Y, b.Y) - kHalfCar;
        double w = std::abs(a.X - b.X) + 2 * kHalfCar, h = std::abs(a.Y - b.Y) + 2 * kHalfCar;
        for (int slot = 0; slot < 5; ++slot) {
          // The picture's edges are open ground; its building is inside them.
          Pt p = kShopPos[city - 1][slot], z = kShopSize[slot];
          Rect building{p.x + 10, p.y + 10, z.x - 20, z.y - 20};
          Rect queue = QueueArea(city - 1, slot);
          queue.h -= 8;  // the shoppers' feet may touch the kerb
          EXPECT_FALSE(Overlaps(x, y, w, h, building)) << "segment " << i << " crosses boutique " << slot + 1;
          EXPECT_FALSE(Overlaps(x, y, w, h, queue))
              << "segment " << i << " crosses the queue of " << slot + 1;
        }
      }
    }
  }
}

TEST(ArtCityMap, EveryBoutiqueHasACarStopNearItsDoor) {
  for (int city = 1; city <= 6; ++city)
    for (int slot = 0; slot < 5; ++slot) {
      SCOPED_TRACE("city " + std::to_string(city) + " slot " + std::to_string(slot + 1));
      const karvo::TCityMapDecor& d = karvo::CityMapDecor(city);
      const karvo::TCarStop stop = d.CarStops[static_cast<size_t>(slot)];
      ASSERT_LT(stop.Route, d.Routes.size());
      const auto pts = d.Routes[stop.Route].Points;
      // Not an end of the route: those are off the screen.
      ASSERT_GT(stop.Point, 0);
      ASSERT_LT(stop.Point + 1u, pts.size());
      Pt door = kDoorPos[city - 1][slot];
      double feetX = door.x + kShopperW / 2.0, feetY = door.y + kShopperH;
      EXPECT_LT(std::hypot(pts[stop.Point].X - feetX, pts[stop.Point].Y - feetY), 160.0);
    }
}

}  // namespace
