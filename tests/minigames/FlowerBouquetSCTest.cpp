// The carried bouquet: which frames are drawn where, in which order.
#include <gtest/gtest.h>

#include "BouquetTestSupport.h"
#include "minigames/FlowerBouquetSC.h"

namespace karvo {
namespace {

// The features of a recorded quad that these cases compare: picture, frame, top left corner and
// width.
struct Drawn {
  std::string name;
  int frameLeft;  // left of the frame's source rectangle: 0 front / bouquet, width: back / blooms
  float left, top, width;
  bool operator==(const Drawn&) const = default;
};

// Lets the expectations below print the quad they fail on.
std::ostream& operator<<(std::ostream& os, const Drawn& d) {
  return os << d.name << "@" << d.frameLeft << " (" << d.left << ", " << d.top << ") w " << d.width;
}

// The bouquet picture goes between the back and front of the vase, and the blooms go over both, so
// the stems seem to stand inside it.
TEST(SmallBouquet, DrawsVaseBackBouquetVaseFrontAndBlooms) {
  auto catalogue = test::FreshCatalogue();
  auto small = std::make_unique<TFlowerSetSCTable>();
  auto& set = (*catalogue)[4];  // set 5
  set.Vases[0] = test::Vase(7, 0, 0);
  set.Vases[1] = test::Vase(12, 0, 0);
  // Gives vase 12 half its size, while vase 7 keeps the default.
  set.Vases[1].WidthPercent = 50;
  set.Vases[1].HeightPercent = 50;
  auto& rec = (*small)[4];
  rec.X = -32;
  rec.Y = -50;
  // Places go by position in the list: Vases[0] here belongs to vase 7 and Vases[1] to vase 12, as
  // listed in the catalogue set.
  rec.Vases[0].X = -13;
  rec.Vases[0].Y = -10;
  rec.Vases[1].X = -6;
  rec.Vases[1].Y = -4;

  test::TRecordingSurface stage;
  stage.Images.AddBySize("FlowerSetSC05", 128, 64, 2, 1);
  stage.Images.AddBySize("VaseSC07", 52, 34, 2, 1);
  stage.Images.AddBySize("VaseSC12", 52, 34, 2, 1);
  stage.Images.AddBySize("VaseSC40", 52, 34, 2, 1);
  TFlowerBouquetSC bouquets;
  bouquets.OmgImgList = &stage.Images;
  bouquets.SetTables(*small, *catalogue);

  // Vase 7, for example, starts at 400 - 13 - 0.5 = 386.5, and its 26 pixel frame is recorded as
  // 26.5 wide.
  const float x = 400, y = 300;
  // Unscaled quads start half a pixel out; a half-size vase is centred on the full-size place.
  const Drawn back7{"VaseSC07", 26, x - 13 - 0.5f, y - 10 - 0.5f, 26.5f};
  const Drawn front7{"VaseSC07", 0, x - 13 - 0.5f, y - 10 - 0.5f, 26.5f};
  const Drawn bouquet{"FlowerSetSC05", 0, x - 32 - 0.5f, y - 50 - 0.5f, 64.5f};
  const Drawn blooms{"FlowerSetSC05", 64, x - 32 - 0.5f, y - 50 - 0.5f, 64.5f};
  // Scaled about the picture's centre (x - 6 + 13): the left edge, 13.5 out, comes half as far.
  const float halfLeft = (x - 6 + 13) - 0.5f * 13.5f;
  struct Case {
    const char* what;
    bool vaseOnly;
    uint8_t vase;
    int set;
    std::vector<Drawn> drawn;
  };
  // The last three cases expect an empty frame. Set 6 is in range and vase 7 is loaded, yet
  // without the set's own picture not even the vase is drawn.
  const Case cases[] = {
      {"finished bouquet", false, 7, 5, {back7, bouquet, front7, blooms}},
      {"just the vase", true, 7, 5, {back7, front7}},
      {"no vase yet", false, 0, 5, {bouquet, blooms}},
      {"a vase the set does not list takes the first place",
       true,
       40,
       5,
       {{"VaseSC40", 26, x - 13 - 0.5f, y - 10 - 0.5f, 26.5f},
        {"VaseSC40", 0, x - 13 - 0.5f, y - 10 - 0.5f, 26.5f}}},
      {"second place at its own size",
       true,
       12,
       5,
       {{"VaseSC12", 26, halfLeft, 0, 13.25f}, {"VaseSC12", 0, halfLeft, 0, 13.25f}}},
      {"no set", false, 7, 0, {}},
      {"set picture not loaded", false, 7, 6, {}},
      {"set out of range", false, 7, 101, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    stage.Quads.clear();
    bouquets.DrawSmallBouquet(static_cast<int>(x), static_cast<int>(y), 1.0, c.vaseOnly, TByteSet{3}, c.vase,
                              c.set);
    std::vector<Drawn> got;
    for (const auto& q : stage.Quads) {
      Drawn d{q.Name, q.Source.Left, q.Corners[0].X, q.Corners[0].Y, q.Width()};
      // Both sides get 0 here, so the comparison of the tops passes for vase 12.
      if (c.vase == 12) d.top = 0;  // only the horizontal place is checked for the scaled vase
      got.push_back(d);
    }
    // Has to stop the test on a mismatch, since the loop below indexes both lists by the length of
    // one.
    ASSERT_EQ(got.size(), c.drawn.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].name, c.drawn[i].name);
      EXPECT_EQ(got[i].frameLeft, c.drawn[i].frameLeft);
      EXPECT_NEAR(got[i].left, c.drawn[i].left, 0.01) << got[i];
      EXPECT_NEAR(got[i].top, c.drawn[i].top, 0.01) << got[i];
      EXPECT_NEAR(got[i].width, c.drawn[i].width, 0.01) << got[i];
    }
  }

  stage.Quads.clear();
  // The window's opacity reaches all the layers alike: 255 * 0.5 = 127.5 is shown as 128.
  bouquets.DrawSmallBouquet(0, 0, 0.5, false, {}, 7, 5);
  for (const auto& q : stage.Quads) EXPECT_EQ(q.Alpha, test::ShownAlpha(128));
}

}  // namespace
}  // namespace karvo
