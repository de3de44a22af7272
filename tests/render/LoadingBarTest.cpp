/*
 * Steps a loading bar, draws it on a recording surface and reads back by picture name what was
 * drawn. Step raises the count, from which the finished flags and the fill width follow, while
 * each Draw also moves the text pulse or the hiding slide on, so the number of Draw calls matters
 * as much as their order. Tests of the counting alone use a bare bar without pictures.
 */
#include "render/LoadingBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingSurface.h"

namespace karvo {
namespace {

// The bar on the recording surface with its four pictures.
struct BarFixture {
  // The pictures must be in the list before BindPictures looks for them; the fill picture's 200 x
  // 16 becomes FillWidth and FillHeight. The text picture is one column of two rows, so each of
  // its frames is 20 high.
  BarFixture() {
    surface.Images.AddBySize("LoadingBarBG", 300, 60);
    surface.Images.AddBySize("LoadingBarFill", 200, 16);
    surface.Images.AddBySize("LoadingBarGlass", 200, 16);
    surface.Images.AddBySize("LoadingBarText", 80, 40, 1, 2);
    bar.OmgImgList = &surface.Images;
    bar.BindPictures();
  }
  const test::TDrawnQuad* Last(const std::string& name) const { return surface.Last(name); }

  // Declared before the bar, so it is destroyed after the bar that points into it.
  test::TRecordingSurface surface;
  TLoadingBar bar;
};

TEST(LoadingBar, StepsToTheEndAndStaysFull) {
  TLoadingBar bar;
  bar.ImageCountToLoad = 3;
  int finished = 0;
  bar.OnLoadingFinished = [&](TLoadingBar&) { ++finished; };
  std::vector<std::pair<bool, bool>> flags;  // (minus one, finished) after each step
  for (int i = 0; i < 4; ++i) {
    bar.Step();
    flags.emplace_back(bar.LoadingMinusOneFinished(), bar.LoadingFinished());
  }
  EXPECT_EQ(flags,
            (std::vector<std::pair<bool, bool>>{{false, false}, {true, false}, {true, true}, {true, true}}));
  EXPECT_EQ(bar.LoadedCount(), 3);
  EXPECT_EQ(finished, 2) << "every step at or past the end reports again";
}

TEST(LoadingBar, FillGrowsWithTheCount) {
  BarFixture f;
  EXPECT_EQ(f.bar.FillWidth, 200);
  EXPECT_EQ(f.bar.FillHeight, 16);
  f.bar.ImageCountToLoad = 8;
  f.bar.Draw();
  EXPECT_EQ(f.Last("LoadingBarFill"), nullptr) << "nothing loaded: no fill";
  std::vector<int> widths;
  for (int i = 0; i < 8; ++i) {
    f.bar.Step();
    f.bar.Draw();
    widths.push_back(f.Last("LoadingBarFill")->Source.Right);
  }
  EXPECT_EQ(widths, (std::vector<int>{25, 50, 75, 100, 125, 150, 175, 200}));

  struct Case {
    int FillWidth, Count, Loaded, Shown;
  };
  // The width is FillWidth * Loaded / Count, rounded to the nearest with halves going to the even
  // number: 200 / 3 = 66.67 gives 67, while 61.5 and 62.5 both give 62. A count of 0 must give 0
  // instead of dividing.
  for (const Case& c :
       {Case{200, 3, 1, 67}, {200, 3, 2, 133}, {123, 2, 1, 62}, {125, 2, 1, 62}, {200, 0, 0, 0}}) {
    TLoadingBar bar;
    bar.FillWidth = c.FillWidth;
    bar.ImageCountToLoad = c.Count;
    for (int i = 0; i < c.Loaded; ++i) bar.Step();
    EXPECT_EQ(bar.FillShown(), c.Shown) << c.FillWidth << " " << c.Loaded << "/" << c.Count;
  }
}

TEST(LoadingBar, DrawsItsPartsAroundThePositionWithAPulsingText) {
  BarFixture f;
  f.bar.ImageCountToLoad = 2;
  f.bar.SetLeft(600);
  f.bar.SetTop(650);
  f.bar.HideTop = 650;
  f.bar.Step();
  std::vector<int> waiting;
  for (int i = 0; i < 3; ++i) {
    f.bar.Draw();
    waiting.push_back(f.Last("LoadingBarText")->Alpha);
  }
  // Quads start half a pixel up and left of their position, so 599.5 means 600. The fill sits 22
  // pixels right of and below the bar's corner.
  EXPECT_FLOAT_EQ(f.Last("LoadingBarBG")->X, 599.5f);
  EXPECT_FLOAT_EQ(f.Last("LoadingBarBG")->Y, 649.5f);
  EXPECT_FLOAT_EQ(f.Last("LoadingBarFill")->X, 621.5f);
  EXPECT_FLOAT_EQ(f.Last("LoadingBarFill")->Y, 671.5f);
  EXPECT_EQ(f.Last("LoadingBarFill")->Source, (TRect{0, 0, 100, 16}));
  EXPECT_FLOAT_EQ(f.Last("LoadingBarGlass")->X, 622.5f);
  EXPECT_FLOAT_EQ(f.Last("LoadingBarText")->X, 712.5f);
  EXPECT_EQ(f.Last("LoadingBarText")->Source.Top, 0) << "the waiting frame";
  // The waiting pulser rises from 120 by 8; vertex alphas carry the screen's 8-bit scaling.
  EXPECT_EQ(waiting, (std::vector<int>{120 * 255 / 256, 128 * 255 / 256, 136 * 255 / 256}));

  f.bar.Step();
  // The finished text has a pulse of its own, which starts at 40 and rises by 15 instead of going
  // on from the waiting value.
  std::vector<int> ready;
  for (int i = 0; i < 2; ++i) {
    f.bar.Draw();
    ready.push_back(f.Last("LoadingBarText")->Alpha);
  }
  EXPECT_EQ(f.Last("LoadingBarText")->Source.Top, 20) << "the finished frame";
  EXPECT_EQ(ready, (std::vector<int>{40 * 255 / 256, 55 * 255 / 256}));

  f.bar.StartHide();
  EXPECT_TRUE(f.bar.IsHidingOrHidden());
  f.bar.Draw();
  EXPECT_EQ(f.bar.State(), TLoadingBarState::Hidden) << "with HideTop = Top it hides at once, without moving";
  EXPECT_EQ(f.bar.DrawY(), 650);
}

TEST(LoadingBar, HidingSlidesDownToHideTop) {
  BarFixture f;
  f.bar.HideTop = 657;
  f.bar.StartHide();
  std::vector<int> ys;
  for (int i = 0; i < 4; ++i) {
    f.bar.Draw();
    ys.push_back(f.bar.DrawY());
  }
  // The slide slows as it nears its end: 3 pixels are left after the first draw, then 1, then
  // none, and a further draw stays there.
  EXPECT_EQ(ys, (std::vector<int>{654, 656, 657, 657}));
  EXPECT_EQ(f.bar.State(), TLoadingBarState::Hidden);
  f.bar.SetTop(600);
  EXPECT_EQ(f.bar.DrawY(), 600) << "the draw position follows writes of Top";
}

}  // namespace
}  // namespace karvo
