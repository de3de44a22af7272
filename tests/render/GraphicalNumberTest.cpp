/*
 * Checks that a whole number is split into decimal digits and drawn from a strip of ten pictures,
 * the value of each digit choosing its frame. Digits stand a fixed gap apart, and the adjustment
 * decides whether the first or the last one lands on x.
 */
#include "render/GraphicalNumber.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "TextQuadRecorder.h"

namespace karvo {
namespace {

using test::TextQuadRecorder;

// With right adjustment 1250 starts at 500 - 3 x 14 = 458. Zero still draws one digit. Negative
// numbers draw nothing, including INT_MIN, whose sign cannot be flipped within an int.
TEST(GraphicalNumber, DigitsStandGapApartFromTheLeftOrEndingAtX) {
  struct Case {
    int number;
    TNumberAdjustment adjustment;
    std::vector<int> xs;
    std::vector<int> frames;
  };
  const Case cases[] = {
      {1250, naRight, {458, 472, 486, 500}, {1, 2, 5, 0}},
      {1250, naLeft, {500, 514, 528, 542}, {1, 2, 5, 0}},
      {0, naLeft, {500}, {0}},
      {0, naRight, {500}, {0}},
      {7, naRight, {500}, {7}},
      {1000000, naLeft, {500, 514, 528, 542, 556, 570, 584}, {1, 0, 0, 0, 0, 0, 0}},
      {-1, naLeft, {}, {}},
      {INT_MIN, naRight, {}, {}},
  };
  for (const Case& c : cases) {
    TextQuadRecorder rec;
    rec.Images.AddBySize("ScoreDigits", 10 * 16, 20, 10, 1);
    TGraphicalNumber number;
    number.OmgImgList = &rec.Images;
    number.DrawNumber("ScoreDigits", 500, 300, 14, 1, 255, c.number, c.adjustment);
    EXPECT_EQ(rec.Xs(), c.xs) << c.number;
    EXPECT_EQ(rec.Frames(), c.frames) << c.number;
    for (const auto& g : rec.Drawn) {
      EXPECT_EQ(g.Y, 300);
      EXPECT_TRUE(g.Smooth);
    }
  }
}

TEST(GraphicalNumber, TheLargestNumberDrawsAllItsDigitsAndAMissingPictureNothing) {
  TextQuadRecorder rec;
  rec.Images.AddBySize("ScoreDigits", 10 * 16, 20, 10, 1);
  TGraphicalNumber number;
  number.OmgImgList = &rec.Images;
  number.DrawNumber("ScoreDigits", 0, 0, 10, 0.5, 200, INT_MAX, naLeft);
  EXPECT_EQ(rec.Frames(), (std::vector<int>{2, 1, 4, 7, 4, 8, 3, 6, 4, 7}));
  // The tenth digit stands at 9 x 10 = 90, so the gap is not scaled by the size of 0.5.
  EXPECT_EQ(rec.Drawn.back().X, 90);

  rec.Drawn.clear();
  number.DrawNumber("NoSuchDigits", 0, 0, 10, 1, 255, 42, naLeft);
  EXPECT_TRUE(rec.Drawn.empty());
}

}  // namespace
}  // namespace karvo
