// Drawing the full-size bouquet: layer order, the sway of each layer, build-up by groups and
// the opacity of the window.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "BouquetTestSupport.h"
#include "common/Random.h"
#include "minigames/FlowerBouquet.h"

namespace karvo {
namespace {

using test::TRecordingSurface;

// Registers the pictures by the sizes the art uses.
void AddPictures(TOmegaImageList& list) {
  // The last two arguments split a picture into columns and rows. Vase05 becomes two frames 130
  // pixels wide, front then back, and Flower03 three frames of 64, so its third one starts at 128.
  list.AddBySize("Vase05", 260, 170, 2, 1);
  list.AddBySize("Base01", 280, 180);
  list.AddBySize("Stem02", 200, 200);
  list.AddBySize("Flower03", 192, 64, 3, 1);
  list.AddBySize("Leaf04", 96, 48);
  for (int id : {3, 4, 5, 6}) list.AddBySize("Accss00" + std::to_string(id), 64, 64);
  // Ornament05 is deliberately missing.
}

// Recovers the rotation in degrees from the direction of the quad's edge between corners 0 and 1.
// Position and size drop out, and an unrotated quad gives 0.
double AngleOf(const test::TDrawnQuad& q) {
  return std::atan2(q.Corners[1].Y - q.Corners[0].Y, q.Corners[1].X - q.Corners[0].X) * 180 /
         std::numbers::pi;
}

// Tests fill in `set` first and then call Use(), which hands the table to the bouquet. `set`
// refers into the heap table, so `table` has to stay declared before it.
struct DrawFixture : testing::Test {
  TRecordingSurface stage;
  TFlowerBouquet bouquet;
  std::unique_ptr<TFlowerSetTable> table = test::FreshCatalogue();
  TFlowerSetRec& set = (*table)[6];  // set 7

  void SetUp() override {
    AddPictures(stage.Images);
    bouquet.OmgImgList = &stage.Images;
  }
  // Set numbers count from 1 while the table counts from 0, so number 7 selects the entry that
  // `set` refers to.
  void Use() {
    bouquet.SetCatalogue(*table);
    bouquet.SetSelFlowerSetIdx(7);
  }
};

// Part i of the array lies on layer i + 1. A vase front or accessory with layer n comes directly
// after part n: Accss003 with layer 2 follows Stem02, and the vase front with layer 3 follows
// Flower03. Layer 0 puts Accss004 before the parts but after the vase back, and layer 255 puts
// Accss005 after them all.
TEST_F(DrawFixture, WalksTheLayersBackOfVasePartsVaseFrontAndAccessories) {
  set.Vases[0] = test::Vase(4, 0, 0, 50);  // another vase of the set, not chosen
  set.Vases[1] = test::Vase(5, 100, 200, 3);
  // BackX and BackY shift the back frame against the front one, so the back lands at 100 + 3 and
  // 200 - 7 within the set.
  set.Vases[1].BackX = 3;
  set.Vases[1].BackY = -7;
  set.Parts[0] = test::Part(pkBase, 1, 10, 20);
  set.Parts[1] = test::Part(pkStem, 2, 0, 0);
  set.Parts[2] = test::Part(pkFlower, 3, 0, 0);
  set.Parts[2].FramePlus1 = 3;
  set.Parts[4] = test::Part(pkLeaf, 4, 0, 0);       // layer 5; layer 4 is an unused entry
  set.Parts[99] = test::Part(pkOrnament, 5, 0, 0);  // layer 100, picture not loaded
  set.Accss[0] = test::Accss(3, 0, 0, 2);
  set.Accss[1] = test::Accss(4, 0, 0, 0);
  set.Accss[2] = test::Accss(5, 0, 0, 255);
  Use();
  bouquet.SetOrigin(54, 95);
  bouquet.SelectVase(5);

  // Accessories from the set's own list show up in edit mode; the first two cases below take away
  // the mode and then the switch.
  bouquet.Mode = bmEdit;
  bouquet.Draw(1.0);
  EXPECT_EQ(stage.Names(), (std::vector<std::string>{"Vase05", "Accss004", "Base01", "Stem02", "Accss003",
                                                     "Flower03", "Vase05", "Leaf04", "Accss005"}));
  const auto& back = stage.Quads[0];
  const auto& front = stage.Quads[6];
  EXPECT_EQ(back.Source.Left, 130);  // frame 1
  EXPECT_EQ(front.Source.Left, 0);   // frame 0
  // Screen place is origin plus vase place plus back shift, less the half pixel by which an
  // unscaled quad starts early: 54 + 103 - 0.5 = 156.5.
  EXPECT_FLOAT_EQ(back.Corners[0].X, 54 + 103 - 0.5f);
  EXPECT_FLOAT_EQ(back.Corners[0].Y, 95 + 193 - 0.5f);
  EXPECT_FLOAT_EQ(front.Corners[0].X, 54 + 100 - 0.5f);
  EXPECT_EQ(stage.Quads[5].Source.Left, 128);  // the flower's third frame
  for (const auto& q : stage.Quads) EXPECT_EQ(q.Filter, TTextureFilter::Linear) << q.Name;
  EXPECT_FALSE(stage.Screen.SmoothFilter());  // and the caller's point filter is back

  // The expected names leave out the accessories throughout. Without a usable vase both its back
  // and its front disappear, while the parts are still drawn.
  struct Case {
    const char* what;
    TFlowerBouquetMode mode;
    bool editAccessories;
    uint8_t vase;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"mini-game, nothing offered",
       bmMiniGame,
       true,
       5,
       {"Vase05", "Base01", "Stem02", "Flower03", "Vase05", "Leaf04"}},
      {"editor without accessories",
       bmEdit,
       false,
       5,
       {"Vase05", "Base01", "Stem02", "Flower03", "Vase05", "Leaf04"}},
      {"no vase chosen", bmMiniGame, true, 0, {"Base01", "Stem02", "Flower03", "Leaf04"}},
      {"a vase the set does not hold", bmMiniGame, true, 9, {"Base01", "Stem02", "Flower03", "Leaf04"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The recorder appends to Quads, so the list is emptied or the names of the previous case
    // would be compared too.
    stage.Quads.clear();
    bouquet.Mode = c.mode;
    bouquet.EditModeDrawAccessories = c.editAccessories;
    bouquet.SelectVase(c.vase);
    bouquet.Draw(1.0);
    EXPECT_EQ(stage.Names(), c.names);
  }
}

// Checks that a part's drawn angle is its rest angle plus the oscillator's value times the ratio
// of the part's kind. Five oscillators are shared among the layers in turn, so layers 1 and 6 use
// the first and layers 5 and 10 the fifth.
TEST_F(DrawFixture, EachLayerSwaysWithItsOscillatorScaledByItsKind) {
  struct Row {
    int layer;
    uint8_t kind, number;
    int restAngle;
    double TFlowerBouquet::*ratio;
  };
  // Rows are in ascending layer order because quad i is compared with row i further down. The
  // member pointer picks the ratio belonging to the row's kind.
  const Row rows[] = {
      {1, pkBase, 1, 0, &TFlowerBouquet::AngleMoveRatio_Base},
      {2, pkStem, 2, 10, &TFlowerBouquet::AngleMoveRatio_Stem},
      {3, pkFlower, 3, -20, &TFlowerBouquet::AngleMoveRatio_Flower},
      {4, pkLeaf, 4, 0, &TFlowerBouquet::AngleMoveRatio_Leaf},
      {5, pkFlower, 3, 0, &TFlowerBouquet::AngleMoveRatio_Flower},  // S5
      {6, pkLeaf, 4, 45, &TFlowerBouquet::AngleMoveRatio_Leaf},     // S1 again
      {10, pkStem, 2, 0, &TFlowerBouquet::AngleMoveRatio_Stem},     // S5 again
  };
  for (const auto& r : rows) {
    set.Parts[static_cast<size_t>(r.layer - 1)] = test::Part(r.kind, r.number, 0, 0);
    set.Parts[static_cast<size_t>(r.layer - 1)].Angle = r.restAngle;
  }
  Use();
  for (int frame = 0; frame < 23; ++frame) bouquet.Draw(1.0);  // far enough for the oscillators to differ
  stage.Quads.clear();
  bouquet.Draw(1.0);
  // Unused layers submit no quad, so the seven rows give exactly seven quads even though layers 7
  // to 9 lie between them.
  ASSERT_EQ(stage.Quads.size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    const auto& r = rows[i];
    SCOPED_TRACE(testing::Message() << "layer " << r.layer);
    // Layer 6 gives 6 % 5 = 1. Multiples of five give 0 and stand for oscillator 5, since the
    // numbering starts at 1.
    const int oscillator = r.layer % 5 == 0 ? 5 : r.layer % 5;
    // Sway() is read after Draw and still holds the value that the recorded frame used.
    const double expected = r.restAngle + bouquet.Sway(oscillator).Value * (bouquet.*r.ratio);
    EXPECT_NEAR(AngleOf(stage.Quads[i]), expected, 1e-3);
  }
  // Had these two oscillators been in step, mixing up the first and the fifth would go unnoticed
  // above.
  EXPECT_NE(bouquet.Sway(1).Value, bouquet.Sway(5).Value);
}

TEST_F(DrawFixture, OpacityFollowsTheWindowAndTheHighlightPulse) {
  set.Parts[0] = test::Part(pkStem, 2, 0, 0);
  set.Parts[1] = test::Part(pkLeaf, 4, 0, 0);
  Use();
  bouquet.Draw(0.5);
  ASSERT_EQ(stage.Quads.size(), 2u);
  EXPECT_EQ(stage.Quads[0].Alpha, test::ShownAlpha(128));  // 127.5 rounds to the even 128

  stage.Quads.clear();
  // The index counts from 1, so this highlights the leaf in Parts[1], which is the second quad.
  bouquet.HighlightedElementIdx = 2;
  bouquet.Draw(1.0);
  // Read after Draw, so this is the pulse that the highlighted quad was drawn with. The stem keeps
  // its full 255.
  const double pulse = bouquet.Pulse().Value;
  EXPECT_GE(pulse, 0.5);
  EXPECT_LT(pulse, 1.0);
  EXPECT_EQ(stage.Quads[0].Alpha, test::ShownAlpha(255));
  EXPECT_EQ(stage.Quads[1].Alpha, test::ShownAlpha(static_cast<int>(std::lround(255 * pulse))));
}

// Checks the step table by itself first, then its effect on a bouquet: which parts get a target of
// 255, where their fade starts and how it ends.
TEST(BouquetBuildUp, EachClickRevealsItsGroupsForTheOrdersClickCount) {
  // Bit g: group g becomes visible at that click.
  struct Case {
    int clickCount;
    std::vector<uint8_t> groupsPerStep;  // steps 1..4
  };
  // With two clicks, 0b00110 reveals groups 1 and 2 and 0b11000 reveals groups 3 and 4. Group 0 is
  // in no mask. Click counts 1 and 5 lie outside the supported 2 to 4 and reveal nothing at any
  // step.
  const Case cases[] = {
      {2, {0b00110, 0b11000, 0, 0}},
      {3, {0b00110, 0b01000, 0b10000, 0}},
      {4, {0b00010, 0b00100, 0b01000, 0b10000}},
      {1, {0, 0, 0, 0}},
      {5, {0, 0, 0, 0}},
  };
  for (const auto& c : cases)
    for (int step = 1; step <= 4; ++step)
      EXPECT_EQ(TFlowerBouquet::GroupsOfStep(c.clickCount, step),
                c.groupsPerStep[static_cast<size_t>(step - 1)])
          << "clicks " << c.clickCount << " step " << step;

  // Through the bouquet: parts of groups 0..5 on layers 1..6, plus the same set's parts in
  // another set must stay untouched.
  TRecordingSurface stage;
  stage.Images.AddBySize("Stem01", 200, 200);
  auto table = test::FreshCatalogue();
  for (uint8_t g = 0; g <= 5; ++g) {
    (*table)[2].Parts[g] = test::Part(pkStem, 1, 0, 0, g);
    (*table)[3].Parts[g] = test::Part(pkStem, 1, 0, 0, g);
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "clicks " << c.clickCount);
    // The start opacities are drawn at random, so a fixed seed per case keeps a failure
    // repeatable.
    RandomSeed(static_cast<uint64_t>(c.clickCount));
    TFlowerBouquet bouquet;
    bouquet.OmgImgList = &stage.Images;
    bouquet.SetCatalogue(*table);
    bouquet.ClearBouquet();
    bouquet.SetSelFlowerSetIdx(3);
    bouquet.ClickCount = static_cast<uint8_t>(c.clickCount);
    bouquet.SetPartsVisible(false);
    // Collects the masks of all steps so far, because a group stays revealed after later clicks.
    // With three clicks it grows from 0b00110 to 0b01110 and then to 0b11110.
    uint8_t revealed = 0;
    for (int step = 1; step <= 4; ++step) {
      bouquet.RevealForStep(step);
      revealed |= c.groupsPerStep[static_cast<size_t>(step - 1)];
      for (uint8_t g = 0; g <= 5; ++g) {
        const auto& p = bouquet.Set(3).Parts[g];
        const bool shown = revealed & (1 << g);
        EXPECT_EQ(p.TargetAlpha, shown ? 255 : 0) << "group " << int{g} << " after step " << step;
        // The start opacity is checked just for groups revealed by this very step: 0, 25, 50, 75
        // or 100. No frame is drawn between the steps, so the fade has not moved it yet.
        if (shown && (c.groupsPerStep[static_cast<size_t>(step - 1)] & (1 << g))) {
          EXPECT_TRUE(p.Alpha % 25 == 0 && p.Alpha <= 100) << p.Alpha;  // a scattered start
        }
        EXPECT_EQ(bouquet.Set(4).Parts[g].TargetAlpha, 0);
      }
    }
    // The revealed parts fade in by AlphaStep a frame and end fully opaque; the rest stay hidden.
    for (int frame = 0; frame < 13; ++frame) bouquet.Draw(1.0);
    stage.Quads.clear();
    bouquet.Draw(1.0);
    // Hidden parts are submitted too, with opacity 0. That keeps six quads in every case and lets
    // quad g stand for group g.
    ASSERT_EQ(stage.Quads.size(), 6u);
    for (uint8_t g = 0; g <= 5; ++g)
      EXPECT_EQ(stage.Quads[g].Alpha, (revealed & (1 << g)) ? test::ShownAlpha(255) : 0)
          << "group " << int{g};
  }
}

}  // namespace
}  // namespace karvo
