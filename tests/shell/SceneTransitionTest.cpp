/*
 * Runs a scene transition tick by tick on a null graphics device and checks its frame counts,
 * callbacks and submitted quads. Start reports the scene change at once; ticks then close the
 * iris, fire OnSceneSwitch when it is shut, open it again and fade out. The fixture wires images,
 * text and transition to one screen, whose quad callback feeds the recording vectors. Input stays
 * blocked from Start until partway through the opening, before the transition stops running.
 */
#include "shell/SceneTransition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/GlobalGameText.h"
#include "render/NullGraphicsDevice.h"
#include "render/OmegaImageList.h"
#include "render/OmegaScreen.h"
#include "shell/GlobalScreenShine.h"

namespace karvo {
namespace {

// A transition drawing onto the null surface, recording which pictures each frame drew.
struct TransitionFixture {
  TransitionFixture() {
    screen.SetDevice(&device);
    images.OmegaScreen = &screen;
    images.AddBySize("TransDark", 64, 64);
    images.AddBySize("TransSpin", 64, 64);
    // The sheet is 28 * 19 = 532 by 3 * 24 = 72 pixels, which the trailing 28 and 3 divide evenly
    // into cells of 19 by 24.
    images.AddBySize("GlobalFontWhite", 28 * 19, 3 * 24, 28, 3);
    images.AddBySize("GlobalScreenShine", 256, 256);
    text.OmgImgList = &images;
    text.RefreshFontIndex();
    transition.OmgImgList = &images;
    transition.GlobGameText = &text;
    transition.OnSceneSwitch = [this](TSceneTransition&, TGameSceneValue scene) {
      switches.push_back(scene);
    };
    // Runs once per submitted quad and appends to all four vectors, so within the first tick one
    // index names the same quad in each. The first corner's alpha stands for the whole quad.
    screen.OnQuadSubmitted = [this](const TSubmittedQuad& q) {
      frame.push_back(std::string(q.Source.Name));
      alphas.push_back(q.Corners[0].A);
      smooth.push_back(q.Filter == TTextureFilter::Linear);
      blends.push_back(q.BlendMode);
    };
    // One screen frame stays open for the fixture's whole life, and the destructor ends it; a tick
    // here is only one UpdateAndDraw call inside it.
    screen.BeginFrame();
  }
  ~TransitionFixture() { screen.EndFrame(); }

  // One tick; true when "Loading..." was written.
  bool Tick() {
    // Only the names are cleared. alphas, smooth and blends keep growing over all ticks, so after
    // a second tick their indices no longer match those of frame.
    frame.clear();
    transition.UpdateAndDraw();
    for (const std::string& name : frame)
      if (name == "GlobalFontWhite") return true;
    return false;
  }

  NullGraphicsDevice device;
  TOmegaScreen screen;
  TOmegaImageList images;
  TGlobalGameText text;
  TSceneTransition transition;
  std::vector<TGameSceneValue> switches;
  std::vector<std::string> frame;
  std::vector<int> alphas;
  std::vector<bool> smooth;
  std::vector<int> blends;
};

TEST(SceneTransition, ClosesInTwentyFramesAndUnblocksSeventeenFramesAfterTheSwitch) {
  TransitionFixture f;
  std::vector<std::string> started;
  f.transition.OnStartToSwitch = [&](TSceneTransition&, TGameSceneValue from, TGameSceneValue to) {
    started.push_back(std::string(GameSceneName(from)) + ">" + std::string(GameSceneName(to)));
  };
  EXPECT_FALSE(f.transition.IsBlockingInput());
  f.transition.Start(gsMenu, gsWorldMap);
  // Checked before any tick, so the callback has to run inside Start itself.
  EXPECT_EQ(started, std::vector<std::string>{"gsMenu>gsWorldMap"});
  EXPECT_TRUE(f.transition.IsBlockingInput()) << "blocked from the start";

  int frames = 0, loadingFrames = 0;
  while (f.switches.empty() && frames < 100) {
    loadingFrames += f.Tick() ? 1 : 0;
    ++frames;
    EXPECT_TRUE(f.transition.IsBlockingInput());
  }
  // The count includes the tick that made the switch, and input was still blocked after that tick.
  EXPECT_EQ(frames, 20);
  EXPECT_EQ(f.switches, std::vector<TGameSceneValue>{gsWorldMap});
  EXPECT_EQ(f.transition.IrisAlpha(), 255);
  EXPECT_FLOAT_EQ(f.transition.IrisSize(), 0);

  int opening = 0;
  // The limit of 100 keeps a transition that never unblocks from hanging the test; the count below
  // then fails instead.
  while (f.transition.IsBlockingInput() && opening < 100) {
    loadingFrames += f.Tick() ? 1 : 0;
    ++opening;
  }
  EXPECT_EQ(opening, 17);
  int rest = 0;
  while (f.transition.Running() && rest < 100) {
    loadingFrames += f.Tick() ? 1 : 0;
    ++rest;
  }
  // Input came back after 17 of these 39 ticks, so the last 22 play out while the player can
  // already act.
  EXPECT_EQ(opening + rest, 26 + 13) << "opening, then the fade";
  EXPECT_EQ(f.transition.IrisAlpha(), 0);
  EXPECT_EQ(loadingFrames, 10) << "\"Loading...\" only while the iris is nearly closed";
  EXPECT_EQ(f.switches.size(), 1u);

  f.frame.clear();
  f.Tick();
  EXPECT_TRUE(f.frame.empty()) << "idle draws nothing";
}

TEST(SceneTransition, DrawsTheIrisSmoothWithItsAlpha) {
  TransitionFixture f;
  f.transition.Start(gsMenu, gsMenu);  // a transition to the current scene still runs the whole iris
  for (int i = 0; i < 7; ++i) f.Tick();
  // Each frame draws the dark iris then the emblem, smooth, with the same alpha.
  std::vector<int> dark;
  // Steps by two to pick the dark iris from each pair. This works only while no "Loading..."
  // glyphs are drawn, since their quads would shift the pairing.
  for (size_t i = 0; i < f.alphas.size(); i += 2) dark.push_back(f.alphas[i]);
  // Alpha grows by 40 a frame and is scaled by 255/256 in integers, so the first is 39. The
  // seventh would be 280, is held at 255 and comes out as 254.
  EXPECT_EQ(dark, (std::vector<int>{40 * 255 / 256, 80 * 255 / 256, 120 * 255 / 256, 160 * 255 / 256,
                                    200 * 255 / 256, 240 * 255 / 256, 254}));
  for (bool s : f.smooth) EXPECT_TRUE(s);
  // Seven ticks turn the iris by 21, which is 3 per tick.
  EXPECT_FLOAT_EQ(f.transition.IrisAngle(), 21);
  while (f.transition.Running()) f.Tick();
  EXPECT_EQ(f.switches, std::vector<TGameSceneValue>{gsMenu});
}

TEST(SceneTransition, StartingAgainRestartsTheClosingFromWhereItIs) {
  TransitionFixture f;
  f.transition.Start(gsMenu, gsWorldMap);
  while (f.switches.empty()) f.Tick();
  // Five ticks into the opening, input is still blocked and the iris is only partly open, so the
  // second Start interrupts a running transition.
  for (int i = 0; i < 5; ++i) f.Tick();
  const float size = f.transition.IrisSize();
  ASSERT_GT(size, 4);
  f.transition.Start(gsWorldMap, gsCityMap);
  EXPECT_TRUE(f.transition.IsBlockingInput());
  f.Tick();
  EXPECT_LT(f.transition.IrisSize(), size) << "closing again from the current size";
  // Starts at one because the tick above already closed the iris by one step. From about 5.1 the
  // sizes run 3.8, 2.5, 1.1 and 0, where a full closing takes 20 ticks.
  int frames = 1;
  while (f.switches.size() < 2 && frames < 100) {
    f.Tick();
    ++frames;
  }
  EXPECT_EQ(frames, 4);  // about 5.1 closes at 1.32 per frame
  EXPECT_EQ(f.switches, (std::vector<TGameSceneValue>{gsWorldMap, gsCityMap}));
}

TEST(GlobalScreenShine, IsAFaintAdditiveGlow) {
  TransitionFixture f;
  TGlobalScreenShine shine;
  shine.OmgImgList = &f.images;
  shine.Draw();
  // Stops the test unless exactly one quad was drawn, so index 0 below exists and belongs to the
  // glow.
  ASSERT_EQ(f.frame, std::vector<std::string>{"GlobalScreenShine"});
  // 15 * 255 / 256 is 14 in integer arithmetic, the same scaling as for the iris.
  EXPECT_EQ(f.alphas[0], 15 * 255 / 256);
  EXPECT_EQ(f.blends[0], 2);
  EXPECT_TRUE(f.smooth[0]);
}

}  // namespace
}  // namespace karvo
