// The order the floor is painted in: whoever stands lower on the screen is drawn later, a
// seated vase customer sits behind the station's cover with her vase and hearts in front of it,
// and a customer held by the pointer is drawn over everything on the floor.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FloorTestSupport.h"
#include "common/Random.h"
#include "floor/MainGameScene.h"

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

  test::TRecordingSurface Surface;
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

}  // namespace
}  // namespace karvo
