// The order the floor is painted in: whoever stands lower on the screen is drawn later, a
// seated vase customer sits behind the station's cover with her vase and hearts in front of it,
// and a customer held by the pointer is drawn over everything on the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "FloorTestSupport.h"
#include "common/Random.h"
#include "floor/MainGameScene.h"
#include "floor/WalkingCustomers.h"

namespace karvo {
namespace {

class MainGamePaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RandomSeed(5);
    for (int kind = 1; kind <= kModelKindCount; ++kind) {
      const std::string n = std::to_string(kind);
      Surface.Images.AddBySize("CustBody" + n, 70 * 4, 175, 4, 1);
      Surface.Images.AddBySize("CustHead" + n, 70 * 4, 175, 4, 1);
    }
    Surface.Images.AddBySize("ModelHeart", 12 * 3, 12, 3, 1);
    for (const char* name : {"BG1Cover1", "BG1Cover2", "CasheerTable", "CasheerTableFlowers", "Casheer",
                             "MainBGPanelLeft", "MainBGPanelRight"})
      Surface.Images.AddBySize(name, 200, 100);
    TMainGameDeps deps;
    deps.Images = &Surface.Images;
    deps.HandPointer = &Hand;
    Scene = std::make_unique<TMainGameScene>();
    Scene->Create(deps);
    Scene->PrepareLevel(1, 1);
    Scene->StartDay();
    Scene->Day.CommentFinished(TDayComment::DayTitle);
    for (int i = 0; i < 200 && !Scene->Model(1).IsActive(); ++i) Scene->Frame();
    ASSERT_TRUE(Scene->Model(1).IsActive());
  }

  // Paints one frame and returns where each picture was first and last drawn in it.
  void Paint() {
    Surface.Take();
    Scene->Frame();
    Quads = Surface.Take();
  }
  int First(const std::string& name) const {
    for (size_t i = 0; i < Quads.size(); ++i)
      if (Quads[i].Name == name) return static_cast<int>(i);
    return -1;
  }
  int Last(const std::string& name) const {
    for (size_t i = Quads.size(); i-- > 0;)
      if (Quads[i].Name == name) return static_cast<int>(i);
    return -1;
  }
  std::string Body(int slot) const { return "CustBody" + std::to_string(Scene->Model(slot).Kind()); }

  test::TFloorSurface Surface;
  THandPointer Hand;
  std::unique_ptr<TMainGameScene> Scene;
  std::vector<test::TDrawnQuad> Quads;
};

TEST_F(MainGamePaintTest, TheFloorIsPaintedFromTheTopOfTheScreenDown) {
  Paint();
  // Her feet at the entry place are above the first city cover's line; the second cover
  // stands lower than every chair.
  ASSERT_LT(Scene->Model(1).DepthLine(), 292 + 72);
  EXPECT_LT(First("MainBGPanelLeft"), First("SpotEntry")) << "the background goes first";
  EXPECT_LT(Last(Body(1)), First("BG1Cover1"));
  EXPECT_LT(Last("SpotChair"), First("BG1Cover2"));
  EXPECT_LT(First("CasheerTable"), First("CasheerTableFlowers"));
}

TEST_F(MainGamePaintTest, AVaseCustomerSitsBehindTheCoverWithHerHeartsInFront) {
  TModel& m = Scene->Model(1);
  TSpot& vase = Scene->Spots.Vases[0];
  ASSERT_EQ(m.WantedKind(), skVase);
  const TRect& r = m.KindRec().StandingRect;
  const int px = static_cast<int>(m.Position().X) + (r.Left + r.Right) / 2,
            py = static_cast<int>(m.Position().Y) + (r.Top + r.Bottom) / 2;
  const int vx = (vase.Clickable.Left + vase.Clickable.Right) / 2,
            vy = (vase.Clickable.Top + vase.Clickable.Bottom) / 2;
  Scene->MouseDown(px, py, TMouseButton::mbLeft);
  Scene->MouseMove(vx, vy);
  Paint();
  // Her faint copy stays on the entry place's line; she herself is drawn over every spot.
  EXPECT_LT(First(Body(1)), First("SpotChair"));
  EXPECT_GT(Last(Body(1)), Last("SpotVase"));
  EXPECT_GT(Last(Body(1)), Last("SpotFlower"));
  Scene->MouseUp(vx, vy, TMouseButton::mbLeft);
  ASSERT_EQ(vase.Occupant(), 1);

  for (int i = 0; i < 20; ++i) Scene->Frame();
  Paint();
  const int body = Last(Body(1)), cover = First("SpotVaseCover"), heart = Last("ModelHeart");
  ASSERT_GE(body, 0);
  ASSERT_GE(cover, 0);
  EXPECT_LT(body, cover);
  EXPECT_GT(heart, cover);
}

// A day of city 1 with the player at work (customers dragged to their stations, held a while on
// the way, clicked for service), every quad of every frame written down.
std::vector<std::string> PlayRecordedDay(bool sweepEveryLine) {
  RandomSeed(11);
  test::TFloorSurface surface;
  for (int kind = 1; kind <= kModelKindCount; ++kind) {
    const std::string n = std::to_string(kind);
    surface.Images.AddBySize("CustBody" + n, 70 * 4, 175, 4, 1);
    surface.Images.AddBySize("CustHead" + n, 70 * 4, 175, 4, 1);
  }
  surface.Images.AddBySize("ModelHeart", 12 * 3, 12, 3, 1);
  THandPointer hand;
  TMainGameDeps deps;
  deps.Images = &surface.Images;
  deps.HandPointer = &hand;
  TMainGameScene scene;
  scene.SweepEveryLine = sweepEveryLine;
  scene.Create(deps);
  scene.PrepareLevel(1, 5);
  scene.StartDay();
  scene.Day.CommentFinished(TDayComment::DayTitle);

  std::vector<std::string> drawn;
  int held = 0;  // the customer on the pointer, and where she is going
  TPoint dropAt{};
  for (int frame = 0; frame < 2500; ++frame) {
    if (held != 0 && frame % 30 == 12) {
      scene.MouseUp(dropAt.X, dropAt.Y, TMouseButton::mbLeft);
      TModel& m = scene.Model(held);
      const TRect& r = m.KindRec().SittingRect;
      const int x = static_cast<int>(m.Position().X) + (r.Left + r.Right) / 2,
                y = static_cast<int>(m.Position().Y) + (r.Top + r.Bottom) / 2;
      scene.MouseDown(x, y, TMouseButton::mbLeft);
      scene.MouseUp(x, y, TMouseButton::mbLeft);
      held = 0;
    } else if (held == 0 && frame % 30 == 0) {
      for (int slot = 1; slot <= TMainGameScene::kModelCount && held == 0; ++slot) {
        TModel& m = scene.Model(slot);
        if (!m.IsWaitingPlacement()) continue;
        for (int tag = 1; tag <= 4 && held == 0; ++tag) {
          const TSpot* spot = scene.Spots.Find(m.WantedKind(), tag);
          if (spot == nullptr || !spot->Visible || spot->Occupant() != 0) continue;
          const TRect& r = m.KindRec().StandingRect;
          const int x = static_cast<int>(m.Position().X) + (r.Left + r.Right) / 2,
                    y = static_cast<int>(m.Position().Y) + (r.Top + r.Bottom) / 2;
          dropAt = {(spot->Clickable.Left + spot->Clickable.Right) / 2,
                    (spot->Clickable.Top + spot->Clickable.Bottom) / 2};
          scene.MouseMove(x, y);
          scene.MouseDown(x, y, TMouseButton::mbLeft);
          scene.MouseMove((x + dropAt.X) / 2, (y + dropAt.Y) / 2);
          held = slot;
        }
      }
    }
    surface.Take();
    scene.Frame();
    for (const test::TDrawnQuad& q : surface.Take())
      drawn.push_back(std::to_string(frame) + ' ' + q.Name + ' ' + std::to_string(q.Frame) + ' ' +
                      std::to_string(q.X) + ' ' + std::to_string(q.Y) + ' ' + std::to_string(q.Alpha));
  }
  return drawn;
}

TEST(MainGamePaint, VisitingOnlyOccupiedLinesPaintsExactlyWhatSweepingEveryLineDoes) {
  const std::vector<std::string> quick = PlayRecordedDay(false), sweep = PlayRecordedDay(true);
  ASSERT_GT(sweep.size(), 100'000u) << "the day should keep the floor busy";
  ASSERT_EQ(quick.size(), sweep.size());
  for (size_t i = 0; i < sweep.size(); ++i) ASSERT_EQ(quick[i], sweep[i]) << "quad " << i;
}

// The street is seen through the shop window but never through the stage door, where the
// customers leaving over the stage show: a passer-by walking past the door, bouquet in hand,
// draws nothing inside its opening, in any city, and what is left of her is all of her but that.
TEST(MainGamePaint, APasserByWalkingPastTheStageDoorDrawsNothingInsideIt) {
  const TRect door = TMainBGTop::kStageOpening;
  RandomSeed(3);
  for (int city = 1; city <= kCityCount; ++city) {
    SCOPED_TRACE(testing::Message() << "city " << city);
    test::TFloorSurface surface;
    const std::string c = std::to_string(city);
    surface.Images.AddBySize("MainBGTopTiming" + c, 1024, 3 * 250, 1, 3);
    surface.Images.AddBySize("MainBGTopGlass" + c, 1024, 250);
    for (int kind = 1; kind <= kModelKindCount; ++kind) {
      const std::string n = std::to_string(kind);
      surface.Images.AddBySize("CustBody" + n, 70 * 4, 175, 4, 1);
      surface.Images.AddBySize("CustHead" + n, 70 * 4, 175, 4, 1);
    }
    surface.Images.AddBySize("FlowerSetSC12", 2 * 60, 80, 2, 1);
    TMainGameDeps deps;
    deps.Images = &surface.Images;
    THandPointer hand;
    deps.HandPointer = &hand;
    auto scene = std::make_unique<TMainGameScene>();
    scene->Create(deps);
    scene->PrepareLevel(city, 1);
    for (int i = 0; i < 4; ++i) scene->WalkingCustomers.AddWalker(1 + 4 * i, 12, {}, 2);
    int atTheDoor = 0, walkerQuads = 0;
    for (int frame = 0; frame < 1100 && scene->WalkingCustomers.ActiveCount() > 0; ++frame) {
      surface.Take();
      scene->Frame();
      const std::vector<test::TDrawnQuad> quads = surface.Take();
      // The street's moving part: after the sky, before the glass.
      size_t from = quads.size(), to = quads.size();
      for (size_t i = 0; i < quads.size(); ++i) {
        if (quads[i].Name.rfind("MainBGTopTiming", 0) == 0) from = i + 1;
        if (quads[i].Name.rfind("MainBGTopGlass", 0) == 0) to = i;
      }
      ASSERT_LE(from, to);
      walkerQuads += static_cast<int>(to - from);
      bool meets = false;
      for (size_t i = from; i < to; ++i) {
        const test::TDrawnQuad& q = quads[i];
        if (q.Skipped) continue;
        // A pixel is drawn when its centre lies inside the quad.
        float x0 = q.Corners[0].X, x1 = x0, y0 = q.Corners[0].Y, y1 = y0;
        for (const TVertex& v : q.Corners) {
          x0 = std::min(x0, v.X), x1 = std::max(x1, v.X);
          y0 = std::min(y0, v.Y), y1 = std::max(y1, v.Y);
        }
        const bool inside = x0 < door.Right - 0.5f && x1 > door.Left + 0.5f && y0 < door.Bottom - 0.5f &&
                            y1 > door.Top + 0.5f;
        EXPECT_FALSE(inside) << "frame " << frame << ": " << q.Name << " at " << x0 << ".." << x1 << " x "
                             << y0 << ".." << y1;
        meets = meets || (x0 < door.Right && x1 > door.Left);
      }
      for (int i = 0; i < TWalkingCustomers::kWalkerCount; ++i) {
        const TWalker& w = scene->WalkingCustomers.Walker(i);
        if (w.Active && w.X < door.Right && w.X + 70 > door.Left) ++atTheDoor;
      }
      if (HasFailure()) return;
    }
    EXPECT_GT(atTheDoor, 50) << "passers-by should have walked past the door";
    EXPECT_GT(walkerQuads, 1000);
  }
}

}  // namespace
}  // namespace karvo
