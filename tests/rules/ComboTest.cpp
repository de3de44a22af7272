#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RecordingSurface.h"
#include "render/GraphicalNumber.h"
#include "rules/SpotCombo.h"

namespace karvo {
namespace {

// One step of the manager's day: 'A' he arrives at a place of the kind, 'S' a service there
// starts (by him or a finished mini-game). Assistants' services make no step at all.
struct Step {
  char What;
  TSpotKind Kind;
};

std::vector<int> Play(const std::vector<Step>& steps) {
  TSpotCombo combo;
  std::vector<int> money;
  combo.OnNewComboMoney = [&](TSpotCombo&, int m) { money.push_back(m); };
  for (const Step& s : steps) {
    if (s.What == 'A')
      combo.ManagerArrived(s.Kind);
    else
      combo.CountService(s.Kind, {400, 500});
  }
  return money;
}

TEST(ComboTest, SameStationKindInARowPaysFromTheSecondService) {
  const Step vase[] = {{'A', skVase}, {'S', skVase}};
  const Step flower[] = {{'A', skFlower}, {'S', skFlower}};
  const Step accessories[] = {{'A', skAccessories}, {'S', skAccessories}};
  auto repeat = [](const Step(&trip)[2], int n) {
    std::vector<Step> out;
    for (int i = 0; i < n; ++i) out.insert(out.end(), std::begin(trip), std::end(trip));
    return out;
  };
  auto join = [](std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const struct {
    const char* Name;
    std::vector<Step> Steps;
    std::vector<int> Money;
  } cases[] = {
      {"vase, vase, vase", repeat(vase, 3), {25, 35}},
      {"four accessories", repeat(accessories, 4), {25, 35, 45}},
      {"vase, drink table, vase", join(join(repeat(vase, 1), {{'A', skTableDrink}}), repeat(vase, 1)), {}},
      {"the register between",
       join(join(repeat(flower, 2), {{'A', skQueue}}), repeat(flower, 3)),
       {25, 25, 35}},
      {"another station kind", join(repeat(vase, 2), repeat(flower, 2)), {25, 25}},
      // Back from a mini-game the service counts without a new arrival.
      {"mini-game return", {{'A', skFlower}, {'S', skFlower}, {'S', skFlower}}, {25}},
      // Tables are never counted, however often he goes.
      {"tables", {{'A', skTableDrink}, {'S', skTableDrink}, {'S', skTableDrink}}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Play(c.Steps), c.Money) << c.Name;
}

TEST(ComboTest, ShowsTheCountWithTheKindsCaptionAndTheMoneyBesideIt) {
  test::TRecordingSurface surface;
  surface.Images.AddBySize("ComboNumber", 20 * 10, 24, 10, 1);
  surface.Images.AddBySize("ComboText", 90 * 3, 30, 3, 1);
  TGraphicalNumber numbers;
  numbers.OmgImgList = &surface.Images;
  TSpotCombo combo;
  combo.OmgImgList = &surface.Images;
  combo.GraphNumberComp = &numbers;

  const struct {
    TSpotKind Kind;
    int Caption;
  } kinds[] = {{skVase, 0}, {skFlower, 1}, {skAccessories, 2}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.Caption);
    combo.Reset();
    combo.ManagerArrived(k.Kind);
    for (int i = 0; i < 3; ++i) combo.CountService(k.Kind, {300, 400});
    surface.Quads.clear();
    combo.Draw();
    const auto caption = surface.Of("ComboText");
    ASSERT_EQ(caption.size(), 1u);
    EXPECT_EQ(caption[0].Source.Left / 90, k.Caption);
    EXPECT_EQ(std::lround(caption[0].X), 300 + 14);
    // Count 3 right-aligned at the combo point, then "35" 87 px right and 16 px down.
    const auto digits = surface.Of("ComboNumber");
    ASSERT_EQ(digits.size(), 3u);
    EXPECT_EQ(digits[0].Source.Left / 20, 3);
    EXPECT_EQ(std::lround(digits[0].X), 300);
    EXPECT_EQ(std::lround(digits[0].Y), 400);
    EXPECT_EQ(digits[1].Source.Left / 20, 3);
    EXPECT_EQ(digits[2].Source.Left / 20, 5);
    EXPECT_EQ(std::lround(digits[1].X), 387);
    EXPECT_EQ(std::lround(digits[2].X), 387 + 11);
    EXPECT_EQ(std::lround(digits[1].Y), 416);
  }
  // A level's reset forgets the last kind: the first vase of the day starts a new count.
  combo.Reset();
  combo.CountService(skAccessories, {0, 0});
  EXPECT_EQ(combo.Count(), 1);
  surface.Quads.clear();
  combo.Draw();
  EXPECT_TRUE(surface.Quads.empty());
}

}  // namespace
}  // namespace karvo
