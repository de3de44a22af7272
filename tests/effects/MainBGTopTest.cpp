// The street view: the sky of the time of day for each city, and the cars that drive past.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "EffectsTestSupport.h"
#include "common/Random.h"
#include "effects/MainBGTop.h"

namespace karvo {
namespace {

// Sets up a street over the recording surface, already reset, so that tests need only pick a city
// and call DrawSky once per tick. DrawSky does more than paint: it also runs the wait for the next
// car, moves the car and draws it, while DrawGlass adds the window layer. The wait is drawn at
// random during the Reset in the constructor, so a test that needs a repeatable run must seed
// before it creates the street.
struct TStreet {
  TStreet() {
    Top.OmgImgList = &Surface.Images;
    Top.Reset();
  }
  test::TEffectsSurface Surface;
  TMainBGTop Top;
};

TEST(MainBGTop, DrawsTheCitysSkyOfTheTimeOfDayAndItsGlass) {
  for (int city = 1; city <= 6; ++city) {
    for (int time = 1; time <= 3; ++time) {
      TStreet s;
      s.Top.CityIdx = static_cast<uint8_t>(city);
      s.Top.TimeIdx = static_cast<uint8_t>(time);
      s.Top.DrawSky();
      s.Top.DrawGlass();
      const auto sky = s.Surface.Of("MainBGTopTiming" + std::to_string(city));
      const auto glass = s.Surface.Of("MainBGTopGlass" + std::to_string(city));
      ASSERT_EQ(sky.size(), 1u) << city << "/" << time;
      EXPECT_EQ(sky[0].Frame, time - 1);
      EXPECT_EQ(sky[0].Pos().X, 0);
      EXPECT_EQ(sky[0].Pos().Y, 0);
      ASSERT_EQ(glass.size(), 1u);
      EXPECT_EQ(glass[0].Frame, 0);
      // Two quads also means no car yet, as the wait after a reset is at least 3000 ms.
      EXPECT_EQ(s.Surface.Quads.size(), 2u) << "one city's pictures only";
    }
  }
}

TEST(MainBGTop, ResetBringsBackTheDaySkyAndNoCar) {
  TStreet s;
  s.Top.TimeIdx = 3;
  // 400 ticks are 12 seconds, well past the longest first wait of 5000 ms, so a car is sure to
  // come.
  for (int i = 0; i < 400 && !s.Top.CarActive(); ++i) s.Top.DrawSky();
  ASSERT_TRUE(s.Top.CarActive());
  s.Top.Reset();
  EXPECT_EQ(s.Top.TimeIdx, 1);
  EXPECT_FALSE(s.Top.CarActive());
  s.Surface.Take();
  s.Top.DrawSky();
  EXPECT_EQ(s.Surface.Of("MainBGTopTiming1").at(0).Frame, 0);
}

TEST(MainBGTop, AStreetOfNoKnownCityDrawsNothingAndStillRuns) {
  // 0 and 7 lie just outside the cities 1 to 6, and 255 is the largest value the index can hold.
  for (int city : {0, 7, 255}) {
    TStreet s;
    s.Top.CityIdx = static_cast<uint8_t>(city);
    // 2000 ticks are a minute, long enough for cars to fall due, so this covers the cars as well
    // as the sky.
    for (int i = 0; i < 2000; ++i) s.Top.DrawSky();
    s.Top.DrawGlass();
    EXPECT_TRUE(s.Surface.Quads.empty()) << city;
  }
}

TEST(MainBGTop, TheFirstCarComesWhenTheWaitAfterTheResetIsOver) {
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    RandomSeed(seed);
    TStreet s;
    const int limit = s.Top.CarTimerLimit();
    EXPECT_TRUE(limit >= 3000 && limit <= 5000 && limit % 500 == 0) << limit;
    // Rounds up to whole ticks: a wait of 3500 gives 3529 / 30 = 117, since 116 ticks reach only
    // 3480 ms. A wait of 3000 gives exactly 100.
    const int expectedTick = (limit + 29) / 30;  // 30 ms per tick, the tick that reaches the wait
    int tick = 0;
    while (!s.Top.CarActive() && tick < 1000) {
      s.Top.DrawSky();
      ++tick;
    }
    EXPECT_EQ(tick, expectedTick) << "seed " << seed;
  }
}

// Watches many cars in every city and checks each one against the street's rules.
TEST(MainBGTop, CarsFollowTheStreetsRules) {
  // Height of the road in each city, indexed from 1 like the city itself; entry 0 is a filler.
  constexpr int kRoad[7] = {0, 130, 134, 137, 146, 153, 138};
  std::set<int> kinds, colours, speeds;
  int rightward = 0, leftward = 0;
  RandomSeed(7);
  for (int city = 1; city <= 6; ++city) {
    TStreet s;
    s.Top.CityIdx = static_cast<uint8_t>(city);
    bool wasActive = false;
    int lastX = 0;
    for (int tick = 0; tick < 20000; ++tick) {
      s.Surface.Take();
      s.Top.DrawSky();
      const bool active = s.Top.CarActive();
      // The kind is still that of the last car on the tick it arrives, which lets that final draw
      // be found by name.
      const std::string name = "MainBGCar" + std::to_string(s.Top.CarKind());
      const auto car = s.Surface.Of(name);
      if (!wasActive && !active) {
        EXPECT_TRUE(car.empty());
      }
      if (active && !wasActive) {
        // A fresh car: just moved one step in from its edge.
        const bool right = s.Top.CarDrivesRight();
        // 275 is the width of the widest car picture, so at -275 every kind is wholly off the
        // screen.
        EXPECT_EQ(s.Top.CarTargetX(), right ? 1024 : -275);
        // The car moves on the tick it appears: at speed 7 it is first seen at -268 driving right,
        // or at 1017 driving left.
        EXPECT_EQ(s.Top.CarX(), right ? -275 + s.Top.CarSpeed() : 1024 - s.Top.CarSpeed());
        // The third kind has the tallest picture and is placed 13 pixels higher, at 117 instead of
        // 130 in city 1.
        EXPECT_EQ(s.Top.CarY(), kRoad[city] - (s.Top.CarKind() == 3 ? 13 : 0));
        kinds.insert(s.Top.CarKind());
        colours.insert(s.Top.CarColour());
        speeds.insert(s.Top.CarSpeed());
        (right ? rightward : leftward)++;
      }
      if (active && wasActive) {
        // A car replaced in mid-drive would show up here as a jump larger than its speed.
        EXPECT_EQ(std::abs(s.Top.CarX() - lastX), s.Top.CarSpeed()) << "no new car while one drives";
      }
      if (active || wasActive) {
        // Drawn every tick it drives, the arrival tick included, in its colour, mirrored when
        // it drives to the right (the pictures face left).
        ASSERT_FALSE(car.empty()) << "tick " << tick;
        EXPECT_EQ(car[0].Frame, s.Top.CarColour() - 1);
        EXPECT_EQ(car[0].Pos().X, s.Top.CarX());
        EXPECT_EQ(car[0].Mirrored, s.Top.CarDrivesRight());
        for (const auto& q : car) EXPECT_EQ(q.Alpha, test::ShownAlpha(255));
      }
      wasActive = active;
      lastX = s.Top.CarX();
    }
  }
  // Gathered over all six cities, so every kind, colour and speed has to turn up, and no other
  // value may.
  EXPECT_EQ(kinds, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(colours, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(speeds, (std::set<int>{5, 7, 9}));
  EXPECT_GT(rightward, 20);
  EXPECT_GT(leftward, 20);
}

TEST(MainBGTop, HeadlightsFlickerOnThreeTicksOfFiveExceptOnTheTallCar) {
  RandomSeed(3);
  std::set<int> seen;
  TStreet s;
  for (int tick = 0; tick < 40000 && seen.size() < 3; ++tick) {
    s.Top.DrawSky();
    if (!s.Top.CarActive()) continue;
    const int kind = s.Top.CarKind();
    // Each kind is sampled once, when it first appears. Ten ticks at the top speed of 9 cover 90
    // of the 1299 pixels to cross, so the car does not leave during the sample.
    if (seen.count(kind) != 0) continue;
    seen.insert(kind);
    // Ten ticks of this car: two full turns of the flicker.
    std::string pattern;
    for (int i = 0; i < 10 && s.Top.CarActive(); ++i) {
      s.Surface.Take();
      s.Top.DrawSky();
      const auto car = s.Surface.Of("MainBGCar" + std::to_string(kind));
      ASSERT_GE(car.size(), 1u);
      // The lamps are a second quad of the same picture, laid exactly over the car and using its
      // fourth frame. The third kind's picture has only three frames.
      const bool light = car.size() == 2;
      if (light) {
        EXPECT_EQ(car[1].Frame, 3);
        EXPECT_EQ(car[1].Pos().X, car[0].Pos().X);
        EXPECT_EQ(car[1].Pos().Y, car[0].Pos().Y);
        EXPECT_EQ(car[1].Mirrored, car[0].Mirrored);
      }
      pattern += light ? 'L' : '-';
    }
    if (kind == 3) {
      EXPECT_EQ(pattern, "----------");
    } else {
      // The sample may begin anywhere in the five-tick turn. Two full turns hold six lit ticks
      // whatever the start, and always contain one unbroken LLL--.
      EXPECT_EQ(std::count(pattern.begin(), pattern.end(), 'L'), 6) << pattern;
      EXPECT_NE(pattern.find("LLL--"), std::string::npos) << pattern;
    }
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST(MainBGTop, AsksForAFreshSeedBeforeEachCar) {
  TStreet s;
  int asked = 0, cars = 0;
  // Set after the constructor's Reset, so only calls made while the street runs are counted.
  s.Top.OnReseedRandom = [&] { ++asked; };
  bool was = false;
  for (int i = 0; i < 5000; ++i) {
    s.Top.DrawSky();
    // Counts the change from no car to a car, so a car that drives for many ticks counts once.
    if (s.Top.CarActive() && !was) ++cars;
    was = s.Top.CarActive();
  }
  EXPECT_GT(cars, 3);
  EXPECT_EQ(asked, cars);
}

}  // namespace
}  // namespace karvo
