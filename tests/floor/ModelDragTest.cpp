// Picking a customer up, carrying her, the seated preview over a spot, and the drop: seated on
// a free spot of the kind she wants, or sent back to where she was picked up.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "floor/Spot.h"

namespace karvo::test {
namespace {

class ModelDragTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    Vase.SetupKind(skVase, 1);
    Vase.ApplyLayout(300, 380, 1);
    Flower.SetupKind(skFlower, 1);
    Flower.ApplyLayout(600, 380, 1);
    for (TSpot* s : {&Vase, &Flower}) {
      s->OnSpotOccupy = [this](TSpot& spot) {
        M.SeatAt(spot.SpotKind, {static_cast<double>(spot.ModelPos.X), static_cast<double>(spot.ModelPos.Y)},
                 spot.Clickable, spot.ModelBodyStyle);
      };
    }
    Arrive();  // wants the vase first
  }

  static TPoint Inside(const TSpot& s) {
    return {(s.Clickable.Left + s.Clickable.Right) / 2, (s.Clickable.Top + s.Clickable.Bottom) / 2};
  }

  // The scene's mouse up: the spots are offered the drop, a customer no spot took goes back.
  void Drop(int x, int y) {
    bool seated = false;
    for (TSpot* s : {&Vase, &Flower})
      seated = seated || s->TryOccupy(x, y, M.WantedKindForDrop(), M.Tag, false);
    if (!seated) M.BounceBack();
    M.MouseUp(false);
  }

  TSpot Vase, Flower;
};

TEST_F(ModelDragTest, DropSeatsHerOnAMatchingFreeSpotOrSendsHerBack) {
  const TPoint onVase = Inside(Vase), onFlower = Inside(Flower);
  const struct {
    const char* Name;
    TPoint At;
    bool Seated;
  } cases[] = {
      {"on the vase station she wants", onVase, true},
      {"between the spots", {480, 700}, false},
      {"on a flower station, not her wish", onFlower, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Vase.ClearOccupant();
    Arrive();
    Frames(20);
    ASSERT_EQ(M.PatienceTimer(), 600);

    Log.clear();
    ASSERT_TRUE(M.MouseDownAt(120, 260, false, false));
    EXPECT_TRUE(M.Dragging());
    EXPECT_TRUE(M.PatienceStopped());
    M.MouseMoveAt(c.At.X, c.At.Y, false);
    Frames(3);
    EXPECT_EQ(M.PatienceTimer(), 0) << "no patience is lost in the player's hand";
    Drop(c.At.X, c.At.Y);

    EXPECT_FALSE(M.Dragging());
    EXPECT_EQ(Log.front(), "Pick");
    EXPECT_EQ(Log.back(), "Release");
    if (c.Seated) {
      EXPECT_EQ(M.StateName(), "msWaitService");
      EXPECT_EQ(M.Place(), skVase);
      EXPECT_EQ(M.Pose(), mbSitting);
      EXPECT_EQ(M.Position(), (TPointReal{double(Vase.ModelPos.X), double(Vase.ModelPos.Y)}));
      EXPECT_EQ(Vase.Occupant(), M.Tag);
    } else {
      EXPECT_EQ(M.StateName(), "msWaitPlacement");
      EXPECT_EQ(M.Position(), EntryPos);
      EXPECT_EQ(M.Pose(), mbStanding);
      EXPECT_FALSE(Vase.Occupied() || Flower.Occupied());
    }
    // Either way a new waiting phase starts with a full interval.
    EXPECT_FALSE(M.PatienceStopped());
    EXPECT_EQ(M.PatienceTimer(), 0);
    Frames(1);
    EXPECT_EQ(M.PatienceTimer(), 30);
  }
}

TEST_F(ModelDragTest, GripGlidesToThePointerWithoutAJump) {
  Frames(20);
  // Taken by her feet: the grip point (32, 82) of her picture is 80 px above the pointer.
  const int px = 100 + 30, py = 200 + 162;
  ASSERT_TRUE(M.MouseDownAt(px, py, false, false));
  EXPECT_EQ(M.DrawnPosition(), EntryPos) << "she does not jump when picked";
  const double targetX = px - TModel::kGripX, targetY = py - TModel::kGripY;
  Frames(1);
  EXPECT_DOUBLE_EQ(M.DrawnPosition().Y, 200 + 15);  // the longer axis glides 15 px a frame
  EXPECT_NEAR(M.DrawnPosition().X, 100 - 2.0 / 80 * 15, 1e-9);
  Frames(5);
  EXPECT_DOUBLE_EQ(M.DrawnPosition().Y, targetY);
  EXPECT_DOUBLE_EQ(M.DrawnPosition().X, targetX);
  // From now on she hangs from the pointer.
  M.MouseMoveAt(px + 50, py - 40, false);
  EXPECT_DOUBLE_EQ(M.DrawnPosition().X, targetX + 50);
  EXPECT_DOUBLE_EQ(M.DrawnPosition().Y, targetY - 40);
}

TEST_F(ModelDragTest, WhileCarriedSheIsDrawnOnTopWithAShadowLeftBehind) {
  Frames(20);
  ASSERT_TRUE(M.MouseDownAt(120, 260, false, false));
  M.MouseMoveAt(500, 600, false);
  EXPECT_EQ(M.DepthLine(), TModel::kDragLine);

  Surface.Take();
  const int shadowLine = 200 + M.ModelBodyHeight_Stand;
  EXPECT_FALSE(M.DrawAtLine(shadowLine, 0));
  auto shadow = Surface.Of("CustBody1");
  ASSERT_EQ(shadow.size(), 1u);
  EXPECT_NEAR(shadow[0].Alpha, M.ShadowAlpha, 1);
  EXPECT_FLOAT_EQ(shadow[0].X, 100 - 0.5f);
  EXPECT_FLOAT_EQ(shadow[0].Y, 200 - 0.5f);
  EXPECT_EQ(shadow[0].Frame, 0);

  Surface.Take();
  EXPECT_TRUE(M.DrawAtLine(TModel::kDragLine, 0));
  auto carried = Surface.Of("CustBody1");
  ASSERT_EQ(carried.size(), 1u);
  EXPECT_NEAR(carried[0].Alpha, 255, 1);

  // Over a spot that takes her she is shown seated there; off it, under the pointer again.
  const TPoint on = Inside(Vase);
  M.MouseMoveAt(on.X, on.Y, false);
  ASSERT_TRUE(Vase.CanAccept(on.X, on.Y, M.WantedKindForDrop()));
  M.SetSnapPreview(Vase.ModelBodyStyle, {double(Vase.ModelPos.X), double(Vase.ModelPos.Y)});
  Surface.Take();
  M.DrawAtLine(TModel::kDragLine, 0);
  carried = Surface.Of("CustBody1");
  ASSERT_EQ(carried.size(), 1u);
  EXPECT_EQ(carried[0].Frame, 2);
  EXPECT_FLOAT_EQ(carried[0].X, Vase.ModelPos.X - 0.5f);
  EXPECT_FLOAT_EQ(carried[0].Y, Vase.ModelPos.Y - 0.5f);

  M.ClearSnapPreview();
  Surface.Take();
  M.DrawAtLine(TModel::kDragLine, 0);
  carried = Surface.Of("CustBody1");
  ASSERT_EQ(carried.size(), 1u);
  EXPECT_EQ(carried[0].Frame, 0);
  EXPECT_FLOAT_EQ(carried[0].X, float(on.X - TModel::kGripX) - 0.5f);
}

TEST_F(ModelDragTest, ClicksByState) {
  // Only a customer waiting for a place can be lifted; one waiting for service calls the
  // manager, unless an assistant works her spot; a press outside her does nothing.
  EXPECT_FALSE(M.MouseDownAt(20, 20, false, false));
  EXPECT_FALSE(M.MouseDownAt(120, 260, false, true)) << "right button";
  EXPECT_FALSE(M.MouseDownAt(120, 260, true, false)) << "a souvenir is being carried";
  M.Visible = false;
  EXPECT_FALSE(M.MouseDownAt(120, 260, false, false));
  M.Visible = true;
  EXPECT_TRUE(Log.empty());

  SeatAtStation(skVase);  // her click area is now the station's
  Log.clear();
  EXPECT_TRUE(M.MouseDownAt(290, 390, false, false));
  EXPECT_EQ(Log, std::vector<std::string>{"ManagerRequest"});
  EXPECT_FALSE(M.Dragging());
  M.AtAssistedSpot = true;
  Log.clear();
  EXPECT_FALSE(M.MouseDownAt(290, 390, false, false));
  EXPECT_TRUE(Log.empty());
}

TEST_F(ModelDragTest, HighlightFollowsThePointerAndGrowsForASouvenir) {
  int highlights = 0, unhighlights = 0;
  M.OnHighlight = [&](TModel&) { ++highlights; };
  M.OnUnhighlight = [&](TModel&) { ++unhighlights; };
  THandPointer hand;
  M.HandPointer = &hand;
  // Her standing area starts 12 px right of her position.
  M.MouseMoveAt(100 + 11, 260, false);
  EXPECT_FALSE(M.Highlighted());
  M.MouseMoveAt(100 + 11, 260, true);
  EXPECT_TRUE(M.Highlighted());
  EXPECT_TRUE(hand.Wanted());
  M.MouseMoveAt(100 + 30, 260, false);
  EXPECT_TRUE(M.Highlighted());
  M.MouseMoveAt(20, 20, false);
  EXPECT_FALSE(M.Highlighted());
  EXPECT_EQ(highlights, 1);
  EXPECT_EQ(unhighlights, 1);
}

}  // namespace
}  // namespace karvo::test
