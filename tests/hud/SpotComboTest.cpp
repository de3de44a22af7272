/*
 * Feeds services of one kind to a TSpotCombo and checks the money it reports through
 * OnNewComboMoney and the picture it draws. Caption and digits are told apart by picture name, and
 * the frame of each is worked out from the left edge of its source rectangle.
 */
#include "hud/SpotCombo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../ui/UiTestSupport.h"
#include "render/GraphicalNumber.h"

namespace karvo {
namespace {

TEST(ComboTest, ShowsTheCountWithTheKindsCaptionAndTheMoneyBesideIt) {
  test::TRecordingSurface surface;
  surface.Images.AddBySize("ComboNumber", 20 * 10, 24, 10, 1);
  surface.Images.AddBySize("ComboText", 90 * 3, 30, 3, 1);
  TGraphicalNumber numbers;
  numbers.OmgImgList = &surface.Images;
  TSpotCombo combo;
  combo.OmgImgList = &surface.Images;
  combo.GraphNumberComp = &numbers;
  std::vector<int> money;
  combo.OnNewComboMoney = [&](TSpotCombo&, int m) { money.push_back(m); };

  const struct {
    TSpotKind Kind;
    int Caption;
  } kinds[] = {{skVase, 0}, {skFlower, 1}, {skAccessories, 2}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.Caption);
    combo.Reset();
    money.clear();
    combo.ManagerArrived(k.Kind);
    for (int i = 0; i < 3; ++i) combo.CountService(k.Kind, {300, 400});
    // Three services report twice: the first only starts the count.
    EXPECT_EQ(money, (std::vector<int>{25, 35}));
    surface.Quads.clear();
    combo.Draw();
    const auto caption = surface.Of("ComboText");
    ASSERT_EQ(caption.size(), 1u);
    // The sheet is 270 px wide with three frames, hence 90 px a frame.
    EXPECT_EQ(caption[0].Source.Left / 90, k.Caption);
    EXPECT_EQ(std::lround(caption[0].X), 300 + 14);
    // Count 3 right-aligned at the combo point, then "35" 87 px right and 16 px down.
    const auto digits = surface.Of("ComboNumber");
    // One digit for the count and two for the 35, the latest sum.
    ASSERT_EQ(digits.size(), 3u);
    EXPECT_EQ(digits[0].Source.Left / 20, 3);
    EXPECT_EQ(std::lround(digits[0].X), 300);
    EXPECT_EQ(std::lround(digits[0].Y), 400);
    EXPECT_EQ(digits[1].Source.Left / 20, 3);
    EXPECT_EQ(digits[2].Source.Left / 20, 5);
    EXPECT_EQ(std::lround(digits[1].X), 387);
    // Digits advance by 11 px although their tiles are 20 wide.
    EXPECT_EQ(std::lround(digits[2].X), 387 + 11);
    EXPECT_EQ(std::lround(digits[1].Y), 416);
  }
  // A level's reset forgets the last kind: the first vase of the day starts a new count.
  combo.Reset();
  combo.CountService(skAccessories, {0, 0});
  EXPECT_EQ(combo.Count(), 1);
  surface.Quads.clear();
  combo.Draw();
  // A count of 1 draws neither number nor caption.
  EXPECT_TRUE(surface.Quads.empty());
}

}  // namespace
}  // namespace karvo
