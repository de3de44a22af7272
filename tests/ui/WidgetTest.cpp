/*
 * Drives the button, the check box and the volume bar with mouse calls and reads back what they
 * draw, play and report. Fixtures connect each widget to a recording surface with pictures of
 * known size, so a frame can be told from its source rectangle. The buttons and check boxes also
 * share a hand pointer, which they ask for while the mouse is over them. Sounds are captured by a
 * recorder that must exist before the actions it is to hear.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "UiTestSupport.h"
#include "ui/GameButton.h"
#include "ui/GameCheckBox.h"
#include "ui/HandPointer.h"
#include "ui/VolumeBar.h"

namespace karvo {
namespace {

using test::TRecordingSurface;
using test::TSoundRecorder;

// A button of 50 x 20 at (100, 100); its picture has `frames` stacked frames.
struct ButtonFixture {
  explicit ButtonFixture(int frames = 4) {
    surface.Images.AddBySize("Btn", 50, 20 * frames, 1, frames);
    button.OmgImgList = &surface.Images;
    button.HandPointer = &hand;
    button.ImageName = "Btn";
    button.Left = 100;
    button.Top = 100;
    // Binding comes after the image list and the name are set, because it takes the button's size
    // from one frame of that picture, here 50 x 20.
    button.BindPictures();
    button.OnClick = [this](TGameButton&) { ++clicks; };
  }
  // The frame of the last draw, read back from its source rectangle.
  int DrawnFrame() {
    // Old quads are cleared so that the last one belongs to this draw. Frames are 20 high and
    // count from 0: a source top of 40 is frame 2. The result is -1 when nothing was drawn.
    surface.Quads.clear();
    button.DrawOpaque();
    return surface.Quads.empty() ? -1 : surface.Quads.back().Source.Top / 20;
  }

  // The button holds pointers to the surface's images and to the hand, so both are declared before
  // it and destroyed after it.
  TRecordingSurface surface;
  THandPointer hand;
  TGameButton button;
  int clicks = 0;
};

struct MouseEvent {
  char Kind;  // d(own), D(own with the right button), m(ove), u(p), U(p of the right button)
  int X, Y;
};

// Events are passed on in order. The 'u' case leaves out the mouse button to use MouseUp's
// default, which the click cases expect to act as the left one.
void Feed(TGameButton& b, const std::vector<MouseEvent>& events) {
  for (const MouseEvent& e : events) {
    if (e.Kind == 'd') b.MouseDown(e.X, e.Y, TMouseButton::mbLeft);
    if (e.Kind == 'D') b.MouseDown(e.X, e.Y, TMouseButton::mbRight);
    if (e.Kind == 'm') b.MouseMove(e.X, e.Y);
    if (e.Kind == 'u') b.MouseUp(e.X, e.Y);
    if (e.Kind == 'U') b.MouseUp(e.X, e.Y, TMouseButton::mbRight);
  }
}

TEST(GameButton, ClickNeedsPressAndReleaseInside) {
  struct Case {
    const char* What;
    std::vector<MouseEvent> Events;
    bool Enabled, Visible;
    int Clicks;
  };
  // The button covers 100 to 150 across and 100 to 120 down with both ends included, so a release
  // at (150, 120) still clicks while a press at x = 99 does not.
  const std::vector<Case> cases{
      {"inside", {{'d', 120, 110}, {'u', 121, 111}}, true, true, 1},
      {"edges count as inside", {{'d', 100, 100}, {'u', 150, 120}}, true, true, 1},
      {"release outside", {{'d', 120, 110}, {'u', 300, 110}}, true, true, 0},
      {"out and back", {{'d', 120, 110}, {'m', 300, 300}, {'m', 120, 110}, {'u', 120, 110}}, true, true, 1},
      {"press outside, release inside", {{'d', 99, 110}, {'m', 120, 110}, {'u', 120, 110}}, true, true, 0},
      {"right button", {{'D', 120, 110}, {'u', 120, 110}}, true, true, 0},
      {"a right release neither clicks nor cancels",
       {{'d', 120, 110}, {'U', 120, 110}, {'u', 120, 110}},
       true,
       true,
       1},
      {"second release", {{'d', 120, 110}, {'u', 120, 110}, {'u', 120, 110}}, true, true, 1},
      {"disabled", {{'m', 120, 110}, {'d', 120, 110}, {'u', 120, 110}}, false, true, 0},
      {"invisible", {{'m', 120, 110}, {'d', 120, 110}, {'u', 120, 110}}, true, false, 0},
  };
  for (const Case& c : cases) {
    // A new fixture for each case keeps a press left open in one from affecting the next.
    ButtonFixture f;
    f.button.Enabled = c.Enabled;
    f.button.Visible = c.Visible;
    Feed(f.button, c.Events);
    EXPECT_EQ(f.clicks, c.Clicks) << c.What;
  }
}

TEST(GameButton, HitAdjustMovesTheEdges) {
  ButtonFixture f;
  f.button.Width = 100;
  f.button.Height = 60;
  // The adjustments are added to the edges: left 100 + 15 = 115, top 100 + 14 = 114, right 200 -
  // 14 = 186, bottom 160 - 14 = 146. Points on these edges still hit.
  f.button.SetHitAdjust(TRect{15, 14, -14, -14});  // the Play button's
  for (auto [x, y, inside] : {std::tuple{114, 120, false},
                              {115, 114, true},
                              {186, 146, true},
                              {187, 146, false},
                              {120, 113, false},
                              {120, 147, false}}) {
    EXPECT_EQ(f.button.HitTest(x, y), inside) << x << "," << y;
  }
}

// With four frames, 0 is the normal look, 1 highlighted, 2 pressed and 3 disabled. The pressed
// look also needs the mouse to be over the button.
TEST(GameButton, FramesFollowTheMouse) {
  ButtonFixture f;
  EXPECT_EQ(f.DrawnFrame(), 0);
  f.button.MouseMove(120, 110);
  EXPECT_EQ(f.DrawnFrame(), 1);
  f.button.MouseDown(120, 110, TMouseButton::mbLeft);
  EXPECT_EQ(f.DrawnFrame(), 2);
  f.button.MouseMove(10, 10);  // still pressed, no longer highlighted
  EXPECT_EQ(f.DrawnFrame(), 0);
  f.button.MouseMove(120, 110);
  f.button.MouseUp(120, 110);
  EXPECT_EQ(f.clicks, 1);
  EXPECT_EQ(f.DrawnFrame(), 0) << "no highlight right after a click";
  // The click dropped the highlight although the mouse is still inside; the next move brings it
  // back.
  f.button.MouseMove(121, 110);
  EXPECT_EQ(f.DrawnFrame(), 1);
  // The button is still highlighted here, and the disabled frame takes precedence.
  f.button.Enabled = false;
  EXPECT_EQ(f.DrawnFrame(), 3);

  ButtonFixture three(3);
  three.button.Enabled = false;
  EXPECT_EQ(three.DrawnFrame(), 2) << "a 1 x 3 picture shows its last frame when disabled";
}

TEST(GameButton, PushedAdjustMovesThePictureWhilePressed) {
  ButtonFixture f(3);
  f.button.PushedAdjustEnabled = true;
  f.button.MouseDown(120, 110, TMouseButton::mbLeft);
  // In a picture with three frames the pressed look is frame 1, not 2.
  EXPECT_EQ(f.DrawnFrame(), 1);
  EXPECT_FLOAT_EQ(f.surface.Quads.back().X, 101.5f);  // 100 + 2 with the half-pixel shift
  f.button.Enabled = false;
  EXPECT_EQ(f.DrawnFrame(), 2);
}

TEST(GameButton, AlphaFactorRoundsToTheNearestByte) {
  ButtonFixture f;
  f.button.Draw(0.5);  // 127.5 -> 128, then the screen's 8-bit colour scaling
  f.button.Draw(0);
  // A factor of 0 still submits a quad, with alpha 0. For the first one, 128 * 255 / 256 comes to
  // 127 in whole numbers.
  ASSERT_EQ(f.surface.Quads.size(), 2u);
  EXPECT_EQ(f.surface.Quads[0].Alpha, 128 * 255 / 256);
  EXPECT_EQ(f.surface.Quads[1].Alpha, 0);
}

TEST(GameButton, HandPointerAndSoundsOnlyWhileItMatters) {
  TSoundRecorder sounds;
  ButtonFixture f;
  f.hand.Reset();
  f.button.MouseMove(120, 110);
  EXPECT_TRUE(f.hand.Wanted());
  // The wish for the hand lasts until Reset, so it is cleared before each move to show that this
  // move asked for it again.
  f.hand.Reset();
  f.button.MouseMove(121, 110);
  EXPECT_TRUE(f.hand.Wanted()) << "staying highlighted keeps the hand";
  EXPECT_EQ(sounds.Take(), std::vector<std::string>{"buttonhighlight"}) << "the sound plays on entering only";

  f.button.MouseDown(121, 110, TMouseButton::mbLeft);
  // A press outside makes no sound, so the list below holds one click for two presses.
  f.button.MouseDown(10, 10, TMouseButton::mbLeft);
  EXPECT_EQ(sounds.Take(), std::vector<std::string>{"buttonclick"});

  f.hand.Reset();
  f.button.MouseMove(10, 10);
  EXPECT_FALSE(f.hand.Wanted());
  f.button.Enabled = false;
  f.button.MouseMove(120, 110);
  EXPECT_FALSE(f.hand.Wanted()) << "a disabled button is not clickable";
  EXPECT_TRUE(sounds.Take().empty());
}

TEST(GameButton, ActivateAndDeactivateOnChanges) {
  ButtonFixture f;
  std::string log;
  f.button.OnActivate = [&](TGameButton&) { log += "A"; };
  f.button.OnDeactivate = [&](TGameButton&) { log += "D"; };
  f.button.OnMouseDown = [&](TGameButton&) { log += "P"; };
  // Entering gives A, the second move inside nothing, the press P and leaving D; the last move
  // stays outside and adds nothing.
  Feed(f.button, {{'m', 120, 110}, {'m', 121, 110}, {'d', 121, 110}, {'m', 0, 0}, {'m', 0, 1}});
  EXPECT_EQ(log, "APD");
}

TEST(GameButton, BindKeepsTheSizeWithoutAPicture) {
  TRecordingSurface surface;
  TGameButton b;
  b.OmgImgList = &surface.Images;
  b.ImageName = "NotLoaded";
  b.BindPictures();
  // 100 x 50 is the size a new button has before any picture is bound.
  EXPECT_EQ(b.Width, 100);
  EXPECT_EQ(b.Height, 50);
  b.DrawOpaque();  // draws nothing, never throws
  EXPECT_TRUE(surface.Quads.empty());
}

struct CheckBoxFixture {
  CheckBoxFixture() {
    // Four frames share the height of 60, so each is 15 high and the default hit rectangle ends at
    // (230, 315).
    surface.Images.AddBySize("Box", 30, 60, 1, 4);
    box.OmgImgList = &surface.Images;
    box.HandPointer = &hand;
    box.ImageName = "Box";
    box.Left = 200;
    box.Top = 300;
    box.OnClick = [this](TGameCheckBox&) { ++clicks; };
  }
  TRecordingSurface surface;
  THandPointer hand;
  TGameCheckBox box;
  int clicks = 0;
};

// The box changes on the press and does not wait for a release. MouseDown gets no position, so it
// relies on the highlight left by the last MouseMove.
TEST(GameCheckBox, TogglesOnALeftPressWhileHighlighted) {
  TSoundRecorder sounds;
  CheckBoxFixture f;
  f.box.MouseDown(TMouseButton::mbLeft);
  EXPECT_FALSE(f.box.Checked) << "not over the box";

  f.box.MouseMove(230, 315);  // the far corner of the default hit rectangle
  EXPECT_TRUE(f.hand.Wanted());
  f.box.MouseDown(TMouseButton::mbRight);
  EXPECT_FALSE(f.box.Checked);
  f.box.MouseDown(TMouseButton::mbLeft);
  EXPECT_TRUE(f.box.Checked);
  f.box.MouseDown(TMouseButton::mbLeft);
  EXPECT_FALSE(f.box.Checked);
  EXPECT_EQ(f.clicks, 2);
  EXPECT_EQ(sounds.Take(), (std::vector<std::string>{"buttonhighlight", "click", "click"}));

  f.box.Checked = true;  // a plain write: no sound, no event
  EXPECT_EQ(f.clicks, 2);
  EXPECT_TRUE(sounds.Take().empty());
}

TEST(GameCheckBox, DisableManualUncheckKeepsItCheckedButStillAnswers) {
  TSoundRecorder sounds;
  CheckBoxFixture f;
  f.box.DisableManualUncheck = true;
  f.box.Checked = true;
  f.box.MouseMove(205, 305);
  // Throws away the sound of entering, so that just the click is compared below.
  sounds.Take();
  f.box.MouseDown(TMouseButton::mbLeft);
  // The press cannot uncheck the box, yet OnClick runs and the sound plays, so a handler must not
  // take a click as proof of a change.
  EXPECT_TRUE(f.box.Checked);
  EXPECT_EQ(f.clicks, 1);
  EXPECT_EQ(sounds.Take(), std::vector<std::string>{"click"});
}

TEST(GameCheckBox, DisablingClearsTheHighlightAndIgnoresInput) {
  CheckBoxFixture f;
  f.box.MouseMove(205, 305);
  ASSERT_TRUE(f.box.Highlighted());
  EXPECT_EQ(f.box.CurrentFrame(), 1);
  // SetEnabled drops the highlight at once, without waiting for a mouse move.
  f.box.SetEnabled(false);
  EXPECT_FALSE(f.box.Highlighted());
  f.box.MouseMove(205, 305);
  f.box.MouseDown(TMouseButton::mbLeft);
  EXPECT_FALSE(f.box.Checked);
  EXPECT_EQ(f.box.CurrentFrame(), 4);
  f.box.Draw();
  ASSERT_EQ(f.surface.Quads.size(), 1u);
  // The last of the four frames starts at 3 * 15 = 45.
  EXPECT_EQ(f.surface.Quads[0].Source.Top, 45) << "drawn with the picture's last frame";

  f.box.SetEnabled(true);
  f.box.Checked = true;
  f.box.MouseMove(205, 305);
  EXPECT_EQ(f.box.CurrentFrame(), 3);
}

struct VolumeFixture {
  VolumeFixture() {
    surface.Images.AddBySize("VolumeBarFill", 123, 22);
    surface.Images.AddBySize("VolumeBarGlass", 130, 16);
    bar.OmgImgList = &surface.Images;
    bar.Left = 400;
    bar.Top = 300;
    // A fill width of 0 makes BindPictures take the picture's width, 123. The fill height becomes
    // 11, half the picture, as it holds two stripes.
    bar.FillWidth = 0;
    bar.BindPictures();
  }
  TRecordingSurface surface;
  TVolumeBar bar;
};

TEST(VolumeBar, PositionClampsAndTheFillGlides) {
  VolumeFixture f;
  EXPECT_EQ(f.bar.FillWidth, 123);
  EXPECT_EQ(f.bar.FillHeight, 11);
  f.bar.SetPosition(150);
  EXPECT_EQ(f.bar.Position(), 100);
  EXPECT_EQ(f.bar.TargetWidth(), 123);
  f.bar.SetPosition(-5);
  EXPECT_EQ(f.bar.Position(), 0);
  f.bar.SetPosition(50);
  EXPECT_EQ(f.bar.TargetWidth(), 62);  // 61.5 to the even neighbour

  std::vector<int> shown;
  // Each Draw brings the shown width 2 pixels closer to the target, starting from 0: 60 after 30
  // draws, 62 after 31, and then it rests.
  for (int i = 0; i < 32; ++i) {
    f.bar.Draw();
    shown.push_back(f.bar.ShownWidth());
  }
  EXPECT_EQ(shown[0], 2);
  EXPECT_EQ(shown[29], 60);
  EXPECT_EQ(shown[30], 62);
  EXPECT_EQ(shown[31], 62);

  // This sets the shown width at once, without the glide: 12.3 rounds to 12.
  f.bar.SetPositionNow(10);
  EXPECT_EQ(f.bar.ShownWidth(), 12);
}

TEST(VolumeBar, DrawsTheStripeOfItsState) {
  VolumeFixture f;
  f.bar.SetPositionNow(100);
  f.bar.Draw();
  f.bar.Enabled = false;
  f.bar.Draw();
  const auto fills = f.surface.Of("VolumeBarFill");
  ASSERT_EQ(fills.size(), 2u);
  // The lower stripe is the enabled look and the upper one the disabled look.
  EXPECT_EQ(fills[0].Source, (TRect{0, 11, 123, 22}));
  EXPECT_EQ(fills[1].Source, (TRect{0, 0, 123, 11}));
  // With the half-pixel shift taken off, the fill lies at (401, 299), one pixel right of and one
  // above the bar's corner.
  EXPECT_FLOAT_EQ(fills[0].X, 400.5f);
  EXPECT_FLOAT_EQ(fills[0].Y, 298.5f);
  EXPECT_EQ(f.surface.Of("VolumeBarGlass").size(), 2u);
}

}  // namespace
}  // namespace karvo
