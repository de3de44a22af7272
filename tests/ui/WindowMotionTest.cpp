/*
 * Steps the sliding windows, the panels and the screen darkener frame by frame and checks where
 * they are, how many frames they take and which events they report. Show or Hide starts a
 * movement, Update carries it one frame further, and a callback marks its end. The menu window and
 * the panel count their arrival differently, so their frame numbers cannot be carried over from
 * one to the other. The last tests apply the ready-made presets and check that the movement ends
 * at the place each preset gives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "ui/GameMenuWindow.h"
#include "ui/GameWindowPresets.h"
#include "ui/PanelMover.h"
#include "ui/ScreenDarkener.h"

namespace karvo {
namespace {

using test::TRecordingSurface;
using test::TSoundRecorder;

struct WindowLog {
  std::vector<TPoint> Positions;  // one per OnPosUpdate
  std::string Events;
};

// A small letter marks the start of a movement, a capital its end, and T the timer. The callbacks
// keep a reference to the log, so it must outlive the window's updates.
void Wire(TGameMenuWindow& w, WindowLog& log) {
  w.OnPosUpdate = [&log](TGameMenuWindow&, TPoint p) { log.Positions.push_back(p); };
  w.OnStartShowing = [&log](TGameMenuWindow&) { log.Events += "s"; };
  w.OnShowingComplete = [&log](TGameMenuWindow&) { log.Events += "S"; };
  w.OnStartHiding = [&log](TGameMenuWindow&) { log.Events += "h"; };
  w.OnHidingComplete = [&log](TGameMenuWindow&) { log.Events += "H"; };
  w.OnShownTimerReached = [&log](TGameMenuWindow&) { log.Events += "T"; };
}

// Frames until the window reports shown, and the position after each frame.
int FramesToShown(TGameMenuWindow& w, std::vector<TPoint>* path = nullptr) {
  // Counting starts at 1, so the result is the number of Update calls made. A window that does not
  // arrive within 99 frames gives -1.
  for (int frame = 1; frame < 100; ++frame) {
    w.Update();
    if (path) path->push_back(w.Position());
    if (w.State() == TMenuWindowState::Shown) return frame;
  }
  return -1;
}

TEST(GameMenuWindow, ShowsInEveryDirectionAndLandingExactlyTakesOneMoreFrame) {
  struct Case {
    TShowDir Dir;
    int Left, Top, HidingX, HidingY, Step;
    int Frames;
    TPoint Start;
  };
  // A window counts as shown when a step would pass the target, not when it lands on it. From
  // -310, seven steps of 90 reach 320, past 315, so it is shown at frame 7. From -100, four steps
  // land on 260 and a fifth frame is needed.
  const std::vector<Case> cases{
      {sdToRight, 315, 172, -310, -400, 90, 7, {-310, 172}},  // the profile window: 320 passes 315
      {sdToRight, 260, 182, -100, -400, 90, 5, {-100, 182}},  // lands on 260 at frame 4, shown at frame 5
      {sdToDown, 281, 230, -400, -150, 50, 8, {281, -150}},   // the confirmation window: 250 passes 230
      {sdToDown, 281, 250, -400, -150, 50, 9, {281, -150}},   // lands on 250 at frame 8, shown at 9
      {sdToLeft, 500, 100, 1100, -400, 100, 7, {1100, 100}},  // lands on 500 at frame 6
      {sdToUp, 200, 300, -400, 800, 60, 9, {200, 800}},       // 260 passes 300
  };
  for (const Case& c : cases) {
    TGameMenuWindow w;
    w.ShowDir = c.Dir;
    w.Left = c.Left;
    w.Top = c.Top;
    w.HidingXPos = c.HidingX;
    w.HidingYPos = c.HidingY;
    w.MoveStep = c.Step;
    w.Show();
    // Show places the window at once: the hidden coordinate on the axis it moves along, the final
    // one on the other.
    EXPECT_EQ(w.Position(), c.Start) << c.Dir;
    std::vector<TPoint> path;
    const int frames = FramesToShown(w, &path);
    EXPECT_EQ(frames, c.Frames) << "direction " << c.Dir << " to " << c.Left << "," << c.Top;
    EXPECT_EQ(w.Position(), (TPoint{c.Left, c.Top}));
  }
}

TEST(GameMenuWindow, ReportsPositionOnlyWhenItMoves) {
  TGameMenuWindow w;
  WindowLog log;
  Wire(w, log);
  // Fields not set here keep their defaults, which the numbers below depend on: direction to the
  // right, top 140, step 90.
  w.Left = 260;
  w.HidingXPos = -100;
  w.Show();
  ASSERT_EQ(FramesToShown(w), 5);
  // -10, 80, 170, 260, then the frame that finishes without moving.
  EXPECT_EQ(log.Positions, (std::vector<TPoint>{{-10, 140}, {80, 140}, {170, 140}, {260, 140}}));
  w.Update();
  w.Update();
  // A window at rest goes on being updated but reports nothing more.
  EXPECT_EQ(log.Positions.size(), 4u);

  w.Hide();
  int frames = 0;
  while (w.State() != TMenuWindowState::Hidden && frames < 100) {
    w.Update();
    ++frames;
  }
  EXPECT_EQ(frames, 5);  // 170, 80, -10, -100, then past -100
  EXPECT_EQ(w.Position(), (TPoint{-100, 140}));
  EXPECT_EQ(log.Events, "sShH");

  log.Positions.clear();
  w.Tag = "quit";
  w.ResetHidden();
  // ResetHidden uses both hidden coordinates, unlike the end of Hide, which keeps the top at 140.
  // The jump is reported as a move, and the tag is cleared.
  EXPECT_EQ(log.Positions, (std::vector<TPoint>{{-100, -400}}));
  EXPECT_TRUE(w.Tag.empty());
}

TEST(GameMenuWindow, ShownTimerFiresOnceAndShowRestartsIt) {
  TGameMenuWindow w;
  WindowLog log;
  Wire(w, log);
  w.ShownTimerEnabled = true;
  // Each shown frame counts for 30 ms, so 90 is reached at the third update after arrival; two
  // updates make 60 and must not fire it.
  w.ShownTimeToTriggerEvent = 90;
  w.Show();
  FramesToShown(w);
  for (int i = 0; i < 2; ++i) w.Update();
  EXPECT_EQ(log.Events, "sS");
  w.Update();  // 90 ms
  for (int i = 0; i < 10; ++i) w.Update();
  EXPECT_EQ(log.Events, "sST");
  // Show on a window already shown runs the entrance again with its events and sets the timer
  // back.
  w.Show();
  FramesToShown(w);
  for (int i = 0; i < 3; ++i) w.Update();
  EXPECT_EQ(log.Events, "sSTsST");
}

TEST(GameMenuWindow, PlaysItsSoundsAndDrawsUnlessHidden) {
  TSoundRecorder sounds;
  TRecordingSurface surface;
  surface.Images.AddBySize("OptionsWindow", 400, 300);
  TGameMenuWindow w;
  w.OmgImgList = &surface.Images;
  w.WindowImg = "OptionsWindow";
  w.Draw();
  EXPECT_TRUE(surface.Quads.empty());
  w.Show();
  w.Update();
  w.Draw();
  ASSERT_EQ(surface.Quads.size(), 1u);
  // The default start of -400 plus one step of 90 gives -310, less the half-pixel shift.
  EXPECT_FLOAT_EQ(surface.Quads[0].X, -310.5f);
  w.Hide();
  // The second sound comes from the Hide call itself, as no Update follows it.
  EXPECT_EQ(sounds.Take(), (std::vector<std::string>{"popupappear", "popupdisappear"}));
}

TEST(PanelMover, SlidesAndReportsEveryFrame) {
  TPanelMover p;  // the menu's lower bar
  p.Top = 719;
  p.HideTop = 757;
  std::vector<TPoint> reported;
  std::string events;
  p.OnPosUpdate = [&](TPanelMover&, TPoint pos) { reported.push_back(pos); };
  p.OnShowingCompleted = [&](TPanelMover&) { events += "S"; };
  p.OnHidingCompleted = [&](TPanelMover&) { events += "H"; };

  p.Update();
  EXPECT_EQ(reported.back(), (TPoint{-999, -999})) << "a hidden panel is nowhere";
  p.Show();
  EXPECT_EQ(p.Position(), (TPoint{0, 757}));
  int frames = 0;
  while (p.State() != TPanelState::Shown && frames < 100) {
    p.Update();
    ++frames;
  }
  // 757 - 719 is 38 pixels at one a frame. Landing on the target ends the movement in that same
  // frame, without the extra one a menu window needs.
  EXPECT_EQ(frames, 38);
  EXPECT_EQ(events, "S");
  reported.clear();
  for (int i = 0; i < 3; ++i) p.Update();
  EXPECT_EQ(reported, (std::vector<TPoint>(3, TPoint{0, 719}))) << "reported even when standing still";

  p.Hide();
  for (int i = 0; i < 10; ++i) p.Update();
  // Ten frames of hiding lead from 719 to 729; the panel is still on its way out when Show is
  // called.
  EXPECT_EQ(p.Position(), (TPoint{0, 729}));
  p.Show();  // starts again from the hidden position
  EXPECT_EQ(p.Position(), (TPoint{0, 757}));
}

TEST(PanelMover, BothAxesMoveUntilBothArrive) {
  TPanelMover p;
  p.Left = 10;
  p.Top = 5;
  p.HideLeft = 0;
  p.HideTop = 0;
  p.HorzStep = 4;
  p.VertStep = 1;
  p.Show();
  std::vector<TPoint> path;
  while (p.State() != TPanelState::Shown && path.size() < 20) {
    p.Update();
    path.push_back(p.Position());
  }
  // Across, 8 + 4 would pass 10 and is cut to it. That axis then waits while the other goes on to
  // 5, and the panel is shown when both have arrived.
  EXPECT_EQ(path, (std::vector<TPoint>{{4, 1}, {8, 2}, {10, 3}, {10, 4}, {10, 5}}));
  p.Hide();
  for (int i = 0; i < 5; ++i) p.Update();
  EXPECT_EQ(p.State(), TPanelState::Hidden);
}

std::vector<int> DarkAlphas(TScreenDarkener& d, int frames) {
  std::vector<int> out;
  for (int i = 0; i < frames; ++i) {
    d.UpdateAndDraw();
    out.push_back(d.DarkAlpha());
  }
  return out;
}

TEST(ScreenDarkener, DarkensInSixFramesAndLightensInSeven) {
  TRecordingSurface surface;
  surface.Images.AddBySize("BlackRect", 512, 384);
  TScreenDarkener d;
  d.OmgImgList = &surface.Images;
  d.UpdateAndDraw();
  EXPECT_TRUE(surface.Quads.empty()) << "inactive draws nothing";

  d.Darken();
  // Alpha rises by 20 a frame from 40 and stays at 140, the darkest value.
  EXPECT_EQ(DarkAlphas(d, 7), (std::vector<int>{40, 60, 80, 100, 120, 140, 140}));
  d.Darken();  // already fully dark: no restart
  EXPECT_EQ(DarkAlphas(d, 1), std::vector<int>{140});
  d.Lighten();
  EXPECT_EQ(DarkAlphas(d, 8), (std::vector<int>{120, 100, 80, 60, 40, 20, 0, 0}));
  // Fading to 0 does not switch the darkener off; Off is the call that stops the drawing.
  EXPECT_TRUE(d.Active());

  d.DarkenFull();
  d.Lighten();
  DarkAlphas(d, 2);
  // Two frames of lightening have brought alpha down to 100, yet the next frame shows 40, not 120.
  d.Darken();  // while lightening: starts again from the minimum
  EXPECT_EQ(DarkAlphas(d, 1), std::vector<int>{40});

  surface.Quads.clear();
  d.Off();
  d.UpdateAndDraw();
  EXPECT_TRUE(surface.Quads.empty());
  d.DarkenFull();
  d.UpdateAndDraw();
  ASSERT_EQ(surface.Quads.size(), 1u);
  EXPECT_TRUE(surface.Quads[0].Smooth);
  // In whole numbers 140 * 255 / 256 is 139.
  EXPECT_EQ(surface.Quads[0].Alpha, 140 * 255 / 256);
}

}  // namespace
}  // namespace karvo

namespace karvo {
namespace {

TEST(GameWindowPresets, EveryWindowComesInFromItsEdgeAndStopsAtItsPlace) {
  for (TMenuWindowKind kind :
       {TMenuWindowKind::ProfileList, TMenuWindowKind::Credits, TMenuWindowKind::NameEntry,
        TMenuWindowKind::Options, TMenuWindowKind::InGameMenu, TMenuWindowKind::Confirmation}) {
    TGameMenuWindow w;
    ApplyMenuWindowPreset(w, kind);
    // The expected places are read from the preset itself, so changing a window's position needs
    // no change here.
    const TMenuWindowPreset& p = MenuWindowPreset(kind);
    EXPECT_EQ(w.State(), TMenuWindowState::Hidden);
    w.Show();
    const TPoint start = w.Position();
    const bool horizontal = p.ShowDir == sdToRight;
    EXPECT_EQ(start, horizontal ? (TPoint{p.Hidden, p.Top}) : (TPoint{p.Left, p.Hidden})) << p.WindowImg;
    EXPECT_GT(FramesToShown(w), 0) << p.WindowImg;
    EXPECT_EQ(w.Position(), (TPoint{p.Left, p.Top})) << p.WindowImg;
    w.Hide();
    // Thirty frames must be enough for a window to leave; a preset with a longer way or a smaller
    // step would need more.
    for (int i = 0; i < 30; ++i) w.Update();
    EXPECT_EQ(w.Position(), start) << p.WindowImg;
  }
}

TEST(GameWindowPresets, PanelsSlideOnePixelAFrame) {
  TPanelMover panel;
  ApplyPanelPreset(panel, TPanelKind::CityMapTop);
  panel.Show();
  int frames = 0;
  while (panel.State() != TPanelState::Shown && frames < 100) {
    panel.Update();
    ++frames;
  }
  // At one pixel a frame this means that the panel starts 35 pixels from its place at (0, 0).
  EXPECT_EQ(frames, 35);
  EXPECT_EQ(panel.Position(), (TPoint{0, 0}));
}

}  // namespace
}  // namespace karvo
