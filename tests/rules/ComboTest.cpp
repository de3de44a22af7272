#include <gtest/gtest.h>

#include <vector>

#include "rules/ComboCounter.h"

namespace karvo {
namespace {

// One step of the manager's day: 'A' he arrives at a place of the kind, 'S' a service there
// starts (by him or a finished mini-game). Assistants' services make no step at all.
struct Step {
  char What;
  TSpotKind Kind;
};

std::vector<int> Play(const std::vector<Step>& steps) {
  TComboCounter combo;
  std::vector<int> money;
  for (const Step& s : steps) {
    if (s.What == 'A')
      combo.ManagerArrived(s.Kind);
    else if (const int m = combo.CountService(s.Kind); m != 0)
      money.push_back(m);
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

}  // namespace
}  // namespace karvo
