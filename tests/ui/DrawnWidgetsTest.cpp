// The frame's list of drawn widgets: what a button and a check box note as they draw, which of
// them a click by name finds, and a full list that drops the rest instead of growing.
#include "ui/DrawnWidgets.h"

#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "ui/GameButton.h"
#include "ui/GameCheckBox.h"

namespace karvo {
namespace {

struct DrawnWidgetsFixture : ::testing::Test {
  TDrawnWidgets list;
  void SetUp() override { SetDrawnWidgets(&list); }
  void TearDown() override { SetDrawnWidgets(nullptr); }
};

TEST_F(DrawnWidgetsFixture, WidgetsNoteWhereTheyCanBeClickedAsTheyDraw) {
  TGameButton play;
  play.ImageName = "PlayButton";
  play.Left = 148;
  play.Top = 493;
  play.Width = 300;
  play.Height = 110;
  play.SetHitAdjust({15, 14, -14, -14});
  TGameButton hidden = play;
  hidden.Visible = false;
  TGameCheckBox box;
  box.ImageName = "CheckBoxMusic";
  box.Left = 308;
  box.Top = 328;
  box.SetHitRect({0, 0, 122, 39});
  box.SetEnabled(false);
  play.DrawOpaque();
  hidden.DrawOpaque();
  box.Draw();

  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.At(0).Name(), "PlayButton");
  EXPECT_EQ(list.At(0).Rect, (TRect{163, 507, 434, 589}));
  EXPECT_FALSE(list.At(1).Visible);
  EXPECT_EQ(list.At(2).Rect, (TRect{308, 328, 430, 367}));
  EXPECT_FALSE(list.At(2).Enabled);
  // A click by name takes only the visible, enabled ones, counted in drawing order.
  EXPECT_EQ(list.FindClickable("PlayButton", 1), &list.At(0));
  EXPECT_EQ(list.FindClickable("PlayButton", 2), nullptr);
  EXPECT_EQ(list.FindClickable("CheckBoxMusic", 1), nullptr);
  EXPECT_EQ(list.FindClickable("PlayButton", 0), nullptr);
  // A widget renamed after drawing still reads as it was drawn.
  play.ImageName = "SomethingElseEntirely";
  EXPECT_EQ(list.At(0).Name(), "PlayButton");
}

TEST_F(DrawnWidgetsFixture, AFullListDropsAndCountsTheRestAndLongNamesAreCut) {
  const std::string longName(200, 'W');
  for (int i = 0; i < TDrawnWidgets::kCapacity + 5; ++i)
    NoteDrawnWidget(longName, {i, 0, i + 1, 1}, true, true);
  EXPECT_EQ(list.Count(), TDrawnWidgets::kCapacity);
  EXPECT_EQ(list.Dropped(), 5);
  EXPECT_EQ(list.At(0).Name().size(), TDrawnWidget::kNameCapacity);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Dropped(), 0);
}

}  // namespace
}  // namespace karvo
