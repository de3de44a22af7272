#include "campaign/CityTraffic.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "RecordingSurface.h"

namespace karvo {
namespace {

using test::TRecordingSurface;

// A street across the map with a corner; slot 2 stops at the corner, slot 1 at an end of the
// street (no stop), slot 3 on a street that does not exist.
constexpr TDecorPoint kStreet[] = {{-60, 300}, {400, 300}, {400, 900}};
constexpr TCityRoute kRoutes[] = {{kStreet}};
const TCityMapDecor kDecor{kRoutes, {{{0, 0}, {0, 1}, {3, 1}, {0, 2}, {0, 1}}}, {}};

struct TTrafficRig {
  TTrafficRig() {
    for (const char* name : {"CityCar1", "CityCar2", "CityCar3", "CityCar4", "CityCar5"})
      surface.Images.AddBySize(name, 288, 192, 6, 4);  // six frames for each heading
    traffic.OmgImgList = &surface.Images;
    traffic.NewCarMin = traffic.NewCarMax = 1000000;  // no passing cars
    traffic.SetDecor(&kDecor);
    traffic.OnCarDropping = [this](int slot, bool& full) {
      asked.push_back({slot, frame});
      full = answerFull;
    };
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      traffic.Draw();
      traffic.DrawFront();
    }
  }
  // The last car drawn (each car has one of five pictures).
  const test::TDrawnQuad* LastCar() const {
    for (auto it = surface.Quads.rbegin(); it != surface.Quads.rend(); ++it)
      if (it->Name.rfind("CityCar", 0) == 0) return &*it;
    return nullptr;
  }
  struct TAsk {
    int Slot, Frame;
  };
  TRecordingSurface surface;
  TCityTraffic traffic;
  std::vector<TAsk> asked;
  bool answerFull = false;
  int frame = 0;
};

TEST(CityTraffic, ACarSentToABoutiqueStopsAtItsDoorAndLetsItsShoppersOut) {
  for (bool full : {false, true}) {
    TTrafficRig rig;
    rig.answerFull = full;
    rig.traffic.Reset();
    ASSERT_TRUE(rig.traffic.SendCar(2));
    // 460 pixels at 2 a frame to the corner, then 650 ms standing: asked on frame 230 + 22.
    int leftAt = 0;
    while (rig.frame < 300) {
      rig.Frames(1);
      if (leftAt == 0 && rig.frame > 1 && rig.traffic.CarsBoundFor(2) == 0) leftAt = rig.frame;
    }
    ASSERT_EQ(rig.asked.size(), 1u);
    EXPECT_EQ(rig.asked[0].Slot, 2);
    EXPECT_EQ(rig.asked[0].Frame, 230 + 22);
    // It stands 1000 ms in all when its shoppers got out, and drives on at once when the queue
    // was full; then it turns down the street and leaves the map.
    EXPECT_EQ(leftAt, full ? 230 + 22 : 230 + 34) << full;
    rig.Frames(600);
    EXPECT_EQ(rig.traffic.ActiveCars(), 0);
    EXPECT_EQ(rig.asked.size(), 1u);
  }
}

TEST(CityTraffic, NoCarGoesWhereThereIsNoStop) {
  TTrafficRig rig;
  EXPECT_FALSE(rig.traffic.SendCar(1));  // the street's start lies off the map
  EXPECT_FALSE(rig.traffic.SendCar(3));  // no such street
  EXPECT_FALSE(rig.traffic.SendCar(4));  // the street's end
  EXPECT_FALSE(rig.traffic.SendCar(0));
  EXPECT_EQ(rig.traffic.ActiveCars(), 0);
}

TEST(CityTraffic, EveryCitysTableBringsACarToEveryBoutique) {
  for (int city = 1; city <= 6; ++city) {
    TCityTraffic own;
    own.SetCity(city);
    for (int s = 1; s <= 5; ++s) EXPECT_TRUE(own.SendCar(s)) << "city " << city << " slot " << s;
  }
}

TEST(CityTraffic, CarsFaceTheWayTheyDriveAndMoveAlongTheirRow) {
  TTrafficRig rig;
  rig.traffic.SendCar(5);
  std::set<int> frames;
  for (int i = 0; i < 12; ++i) {
    rig.surface.Quads.clear();
    rig.Frames(1);
    ASSERT_NE(rig.LastCar(), nullptr);
    frames.insert(rig.LastCar()->Frame);
  }
  // Heading right: the first row, and more than one of its frames while it drives.
  EXPECT_LT(*frames.rbegin(), 6);
  EXPECT_GT(frames.size(), 1u);
  rig.answerFull = true;
  rig.Frames(300);
  rig.surface.Quads.clear();
  rig.Frames(5);
  ASSERT_NE(rig.LastCar(), nullptr);
  EXPECT_EQ(rig.LastCar()->Frame / 6, 1);  // down
}

}  // namespace
}  // namespace karvo
