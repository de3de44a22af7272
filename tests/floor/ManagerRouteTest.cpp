/*
 * Checks the manager's routes between the zones of the six cities, using a fresh fixture for each
 * case. One test compares the planned waypoints for each pair of zones with a table, one follows
 * her frame by frame along a single long route, and one checks which zone she starts in and where
 * each kind of task lies. A task's zone comes from its kind, so the tests steer her by choosing
 * kinds and not coordinates.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ManagerTestSupport.h"
#include "floor/ManagerRoutes.h"

namespace karvo {
namespace {

using test::ManagerFixture;

// A kind of task lying in the zone, so a test can walk her there; skNone when none does.
TSpotKind KindInZone(int city, int zone) {
  // Where kinds share a zone, the first in this order wins: in city 1 both skFlower and
  // skTableSouvenir lie in zone 4, and skFlower is returned.
  for (TSpotKind k : {skChair, skVase, skFlower, skAccessories, skTableMagazine, skQueue, skTableSouvenir})
    if (ZoneOfKind(CityRoutes(city), k) == zone) return k;
  return skNone;
}

std::string RouteOf(const TManager& m) {
  std::string s;
  // Waypoints are counted from 1 and written as one digit each, so the route 1, 4, 5 becomes
  // "145". This only reads correctly for waypoint numbers up to 9.
  for (int i = 1; i <= m.RouteLength(); ++i) s += static_cast<char>('0' + m.RouteWaypoint(i));
  return s;
}

TEST(ManagerRoutes, EveryRouteOfEveryCity) {
  // "from>to:waypoints" for every pair of zones.
  const char* routes[6] = {
      "1>2:12 1>3:13 1>4:14 1>5:145 2>1:21 2>3:23 2>4:24 2>5:245 3>1:31 3>2:32 3>4:34 3>5:345 4>1:41 4>2:42 "
      "4>3:43 4>5:45 5>1:541 5>2:542 5>3:543 5>4:54",
      "1>2:12 1>3:13 1>4:14 1>5:136 1>6:1478 2>1:21 2>3:23 2>4:24 2>5:236 2>6:2478 3>1:31 3>2:32 3>4:34 "
      "3>5:56 3>6:3478 4>1:41 4>2:42 4>3:43 4>5:46 4>6:478 5>1:631 5>2:632 5>3:65 5>4:64 5>6:6478 6>1:871 "
      "6>2:872 6>3:873 6>4:874 6>5:8746",
      "1>2:12 1>3:13 1>4:14 1>5:136 1>6:1478 2>1:21 2>3:23 2>4:24 2>5:236 2>6:2478 3>1:31 3>2:32 3>4:34 "
      "3>5:6 3>6:3478 4>1:41 4>2:42 4>3:43 4>5:436 4>6:578 5>1:631 5>2:632 5>3:6 5>4:634 5>6:63478 6>1:8741 "
      "6>2:8742 6>3:8743 6>4:875 6>5:87436",
      "1>2:12 1>3:123 1>4:1235674 1>5:12356 1>6:1235678 2>1:21 2>3:23 2>4:235674 2>5:2356 2>6:235678 "
      "3>1:321 3>2:32 3>4:5674 3>5:56 3>6:5678 4>1:4765321 4>2:476532 4>3:4765 4>5:47 4>6:48 5>1:65321 "
      "5>2:6532 5>3:65 5>4:74 5>6:78 6>1:8765321 6>2:876532 6>3:8765 6>4:84 6>5:87",
      "1>2:21 1>3:25 1>4:256 1>5:34 1>6:2578 2>1:12 2>3:15 2>4:156 2>5:1234 2>6:1578 3>1:52 3>2:51 3>4:56 "
      "3>5:5234 3>6:578 4>1:652 4>2:651 4>3:65 4>5:65234 4>6:678 5>1:43 5>2:4321 5>3:4325 5>4:43256 "
      "5>6:432578 6>1:8752 6>2:8751 6>3:875 6>4:876 6>5:875234",
      "1>2:12 1>3:13 1>4:134 1>5:135 2>1:21 2>3:23 2>4:234 2>5:235 3>1:31 3>2:32 3>4:34 3>5:35 4>1:431 "
      "4>2:432 4>3:43 4>5:45 5>1:531 5>2:532 5>3:53 5>4:54",
  };
  for (int city = 1; city <= 6; ++city) {
    std::istringstream in(routes[city - 1]);
    std::string entry;
    while (in >> entry) {
      // For the entry "1>5:145" this gives from 1, to 5 and the expected route "145".
      const int from = entry[0] - '0', to = entry[2] - '0';
      const std::string expected = entry.substr(4);
      SCOPED_TRACE(testing::Message() << "city " << city << " zone " << from << " to " << to);
      // A new manager for each pair keeps the previous walk from influencing the next route.
      ManagerFixture f(city);
      // Walk her into the first zone, then give her a task in the second.
      f.m.AddTask({380, 330}, KindInZone(city, from), 0, 1);
      f.RunUntilIdle();
      ASSERT_EQ(f.m.CurrentZone(), from);
      ASSERT_TRUE(f.m.AddTask({420, 310}, KindInZone(city, to), 0, 2));
      EXPECT_TRUE(f.m.Routing());
      // The route is read before any frame has run, while she still stands in the first zone with
      // the whole way ahead of her.
      EXPECT_EQ(RouteOf(f.m), expected);
      f.RunUntilIdle();
      EXPECT_EQ(f.m.CurrentZone(), to);
      EXPECT_EQ(f.m.Position(), (TPointReal{420, 310}));
    }
  }
}

TEST(ManagerRoutes, SheWalksThroughEachWaypointOfTheRoute) {
  // City 4, from the accessories (zone 1) to a chair (zone 4).
  ManagerFixture f(4);
  f.m.AddTask({400, 200}, skAccessories, 0, 1);
  f.RunUntilIdle();
  ASSERT_EQ(f.m.CurrentZone(), 1);
  f.m.AddTask({700, 260}, skChair, 0, 3);
  const TCityRoutes& city = CityRoutes(4);
  std::vector<int> passed, zones;
  // The frame limit keeps a manager who never arrives from hanging the test; the checks below then
  // fail instead.
  for (int frame = 0; frame < 2000 && !f.m.Tasks().Empty(); ++frame) {
    f.Tick();
    for (int w = 1; w <= city.WaypointCount; ++w) {
      const TPoint feet = city.Waypoints[w - 1].Feet;
      // Waypoints are given by her feet, while her position lies 29 to the left and 143 above
      // them. Feet at (329, 443) mean a position of (300, 300). She can stay on a waypoint for
      // more than one frame, so it is noted again only if another came in between.
      if (f.m.Position() == TPointReal{feet.X - 29.0, feet.Y - 143.0} &&
          (passed.empty() || passed.back() != w)) {
        passed.push_back(w);
        zones.push_back(f.m.CurrentZone());
      }
    }
  }
  EXPECT_EQ(passed, (std::vector<int>{1, 2, 3, 5, 6, 7, 4}));
  // Her zone doesn't change at each waypoint: 6 and 7 still count as zone 5, and zone 4 begins at
  // waypoint 4. The waypoints themselves match the table's entry "1>4:1235674" for city 4.
  EXPECT_EQ(zones, (std::vector<int>{1, 2, 3, 5, 5, 5, 4}));
  EXPECT_EQ(f.m.Position(), (TPointReal{700, 260}));
  // The walk to the accessories made the first report, so the chair is the second.
  ASSERT_EQ(f.reached.size(), 2u);
  EXPECT_EQ(f.reached[1], (test::TSpotReport{skChair, 3, 0}));
}

TEST(ManagerRoutes, StartingZoneAndTaskZonesPerCity) {
  struct Case {
    int City, Start;
    int Chair, Vase, Flower, Accessories, Register, Souvenir;
  };
  // In the row for city 4, she starts in zone 3, the chairs are in zone 4 and the accessories in
  // zone 1, the same zones the walking test above relies on.
  const std::vector<Case> cases{{1, 4, 3, 5, 4, 1, 2, 4}, {2, 4, 1, 3, 6, 4, 2, 5}, {3, 4, 3, 4, 6, 1, 2, 5},
                                {4, 3, 4, 5, 3, 1, 2, 6}, {5, 3, 1, 6, 4, 3, 2, 5}, {6, 4, 1, 4, 3, 5, 2, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.City);
    ManagerFixture f(c.City);
    EXPECT_EQ(f.m.CurrentZone(), c.Start);
    const TCityRoutes& r = CityRoutes(c.City);
    EXPECT_EQ(ZoneOfKind(r, skChair), c.Chair);
    // The drink and magazine tables have no column of their own, because they must share the
    // chairs' zone in each city.
    EXPECT_EQ(ZoneOfKind(r, skTableDrink), c.Chair);
    EXPECT_EQ(ZoneOfKind(r, skTableMagazine), c.Chair);
    EXPECT_EQ(ZoneOfKind(r, skVase), c.Vase);
    EXPECT_EQ(ZoneOfKind(r, skFlower), c.Flower);
    EXPECT_EQ(ZoneOfKind(r, skAccessories), c.Accessories);
    EXPECT_EQ(ZoneOfKind(r, skQueue), c.Register);
    EXPECT_EQ(ZoneOfKind(r, skTableSouvenir), c.Souvenir);
  }
}

}  // namespace
}  // namespace karvo
