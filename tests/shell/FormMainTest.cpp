/*
 * Drives a TFormMain through its event handlers (timer ticks, mouse, keys, focus changes, the
 * close query) and checks what reaches the scenes and what the rig's window records. A form test
 * gets a new form from SetUp, installs lambdas as scene ticks or input handlers, moves to a scene,
 * fires the handlers by hand and reads its counters back. Delays are tested by advancing the rig's
 * clock and calling Idle, so no test waits in real time. The last test needs no form: it checks a
 * plain lookup function.
 */
#include "shell/FormMain.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "FakeClock.h"
#include "FormTestAccess.h"
#include "NullFormRig.h"
#include "render/NullGraphicsDevice.h"
#include "shell/KeyCodes.h"

namespace karvo {
namespace {

// A form on the null surface with an empty program folder: no pictures, no sounds.
struct FormFixture : ::testing::Test, test::TNullFormRig {
  // As a member of the derived fixture it is destroyed before the rig base, so the form goes while
  // the rig's window and clock still exist.
  std::unique_ptr<TFormMain> form;

  void SetUp() override { form = StartForm(); }
  // SetScene changes the scene at once. SwitchScene instead starts a transition, during which
  // mouse input is blocked, so a test that sends input straight after the change must come through
  // here.
  void Go(TGameSceneValue scene) { form->SetScene(scene); }
};

TEST_F(FormFixture, AThrowingTickIsSwallowedAndTheNextOneRuns) {
  int runs = 0;
  form->SceneTick(gsMenu) = [&] {
    // The count goes up before the throw, so the second tick takes the normal path and `runs`
    // shows that the scene was really called again.
    if (++runs == 1) throw std::runtime_error("broken scene");
  };
  Go(gsMenu);
  form->OmegaTimer1Timer();
  // The exception leaves the tick before the frame is closed. The next tick must therefore cope
  // with a frame that is already open, and it has to leave it closed when it ends.
  EXPECT_TRUE(form->Screen().InFrame()) << "the failed tick left its frame open";
  form->OmegaTimer1Timer();
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(form->Screen().InFrame());
}

TEST_F(FormFixture, EveryExceptionATickSwallowsIsLogged) {
  TRecordingLogSink sink;
  form->Failures().Sink = &sink;
  int runs = 0;
  form->SceneTick(gsMenu) = [&] {
    ++runs;
    if (runs == 1) throw std::runtime_error("broken scene");
    // Catching std::exception alone would let this int through, so the form has to catch other
    // types as well.
    if (runs == 2) throw 7;  // not even a standard exception
  };
  Go(gsMenu);
  for (int i = 0; i < 3; ++i) form->OmegaTimer1Timer();
  EXPECT_EQ(runs, 3);
  // Three ticks run, the first two throw and the third returns normally, so two events are
  // expected. Only the first event's text is compared, because a thrown int has no what() to
  // report.
  EXPECT_EQ(form->Failures().Count(lkException), 2);
  ASSERT_EQ(sink.Events.size(), 2u);
  EXPECT_EQ(sink.Events[0].What, "broken scene");
}

TEST_F(FormFixture, WithoutASurfaceTheTickOnlyStepsTheMusic) {
  form->Screen().SetDevice(nullptr);
  bool drawn = false;
  // The form starts on the logos, so no Go is needed here. A callback that stays silent therefore
  // points to the missing device and not to a wrong scene.
  form->SceneTick(gsCompanyLogos) = [&] { drawn = true; };
  form->OmegaTimer1Timer();
  EXPECT_FALSE(drawn);
}

TEST_F(FormFixture, TheFirstLogosFrameEntersFullScreenAndPicksTheWideSurface) {
  // Set before the first tick, because that tick enters full screen and takes the surface width
  // from the window.
  window.WidestWidth = 1366;
  ASSERT_TRUE(TFormTestAccess::StartFullScreen(*form)) << "a new player's default is full screen";
  form->OmegaTimer1Timer();
  EXPECT_TRUE(window.FullScreen);
  EXPECT_EQ(form->Screen().Width, 1366);
  // The game picture is 1024 wide and stays centred: (1366 - 1024) / 2 = 171 pixels are left on
  // each side.
  EXPECT_EQ(form->Screen().OffsetX, 171);
  EXPECT_EQ(window.SurfaceWidth, 1366);
  EXPECT_TRUE(form->Progress().FullScreen);
  form->OmegaTimer1Timer();
  EXPECT_TRUE(TFormTestAccess::StartFullScreenDone(*form));
}

TEST_F(FormFixture, EnteringTheMenuFromTheLogosLoadsTheOptions) {
  Go(gsMenu);
  EXPECT_TRUE(TFormTestAccess::ProgressLoaded(*form));
  // The test sets no volumes itself. 70 and 50 are the default options, which take effect as the
  // form leaves the logos for the menu.
  EXPECT_EQ(form->Sounds().Volume(), 70);
  EXPECT_EQ(form->Music().Volume(), 50);
}

TEST_F(FormFixture, ASceneObjectIsEnteredOnlyFromTheScenesItsStepsName) {
  std::vector<TGameSceneValue> entered;
  form->SceneHooks(gsMainGame).OnEnter = [&](TGameSceneValue previous) { entered.push_back(previous); };
  // The floor is reached five times here, but OnEnter is expected three times. Coming back from
  // the in-game menu or the flower mini-game resumes a level that is already under way, so a
  // second enter there would start it afresh. The city map, the upgrade shop and the new model
  // window count as real entries.
  for (TGameSceneValue s : {gsCityMap, gsMainGame, gsInGameMenu, gsMainGame, gsUpgradeShop, gsMainGame,
                            gsFlowerMiniGame, gsMainGame, gsNewModelInfo, gsMainGame})
    Go(s);
  EXPECT_EQ(entered, (std::vector<TGameSceneValue>{gsCityMap, gsUpgradeShop, gsNewModelInfo}));
}

TEST_F(FormFixture, MouseReachesTheSceneInGamePixelsAndNotDuringATransition) {
  window.WidestWidth = 1366;
  form->ChooseScreenWidth(true);
  Go(gsWorldMap);
  std::vector<std::pair<int, int>> downs;
  int moves = 0, ups = 0;
  // Clears the handlers already installed for this scene, so that only the lambdas below see the
  // input.
  form->SceneInput(gsWorldMap) = {};
  form->SceneInput(gsWorldMap).MouseDown = [&](int x, int y, TMouseButton) { downs.emplace_back(x, y); };
  form->SceneInput(gsWorldMap).MouseMove = [&](int, int) {
    // A scene asks for the hand during its move handler, and the form sets the window's cursor
    // from that request once the handler is done.
    ++moves;
    TFormTestAccess::HandPointer(*form).Request();
  };
  form->SceneInput(gsWorldMap).MouseUp = [&](int, int, TMouseButton) { ++ups; };

  form->FormMouseDown(TMouseButton::mbLeft, 171, 10);
  form->FormMouseDown(TMouseButton::mbLeft, 20, 10);  // on the left border
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_EQ(downs[0], std::make_pair(0, 10));
  // 20 - 171 = -151. Presses on the border are passed on and not clipped, so a scene's hit tests
  // must accept x below zero and likewise x beyond the game's width.
  EXPECT_EQ(downs[1], std::make_pair(-151, 10));
  form->FormMouseMove(500, 500);
  EXPECT_EQ(window.Cursor, TCursorShape::HandPoint);

  form->SwitchScene(gsMenu);
  ASSERT_TRUE(form->Transition().Running());
  // Read after the switch has begun, so a cursor change made by the switch itself is not counted
  // against the blocked move.
  const int cursorSets = window.CursorSets;
  form->FormMouseDown(TMouseButton::mbLeft, 300, 300);
  form->FormMouseMove(300, 300);
  form->FormMouseUp(TMouseButton::mbLeft, 300, 300);
  // Two presses and one move are the totals from before the transition. The release count stays at
  // zero because no button was released earlier.
  EXPECT_EQ(downs.size(), 2u);
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(ups, 0);
  EXPECT_EQ(window.CursorSets, cursorSets) << "the cursor keeps its shape while input is blocked";
}

TEST_F(FormFixture, AMoveOverNothingResetsTheCursorToTheArrow) {
  Go(gsWorldMap);
  // A request holds for one move only. At x = 50 the scene asks for the hand; at x = 500 it asks
  // for nothing, and the form must fall back to the arrow without being told.
  form->SceneInput(gsWorldMap).MouseMove = [&](int x, int) {
    if (x < 100) TFormTestAccess::HandPointer(*form).Request();
  };
  form->FormMouseMove(50, 50);
  EXPECT_EQ(window.Cursor, TCursorShape::HandPoint);
  form->FormMouseMove(500, 50);
  EXPECT_EQ(window.Cursor, TCursorShape::Arrow);
}

TEST_F(FormFixture, KeysAndTypedCharacters) {
  int cheats = 0;
  TFormTestAccess::OnCheatKey(*form) = [&](int) { ++cheats; };
  // F10 and F2 return true and the letter returns false. Over the three presses the cheat callback
  // runs once, so a key can be taken without being a cheat.
  EXPECT_TRUE(form->FormKeyDown(vkF10));
  EXPECT_FALSE(form->FormKeyDown('A'));
  EXPECT_TRUE(form->FormKeyDown(vkF2));
  EXPECT_EQ(cheats, 1);

  std::string typed;
  // Installed before the scene is entered, so entering must leave the handler in place. After the
  // move to the menu the same lambda must stay silent.
  form->SceneInput(gsAddPlayer).KeyPress = [&](char c) { typed += c; };
  Go(gsAddPlayer);
  form->FormKeyPress('J');
  form->FormKeyPress('o');
  Go(gsMenu);
  form->FormKeyPress('x');  // the menu ignores typing
  EXPECT_EQ(typed, "Jo");

  Go(gsMainGame);
  // Escape arrives here as a typed character, not through FormKeyDown. On the floor it opens the
  // in-game menu and records the scene that the menu has to return to.
  form->FormKeyPress(kCharEscape);
  EXPECT_EQ(form->Scene(), gsInGameMenu);
  EXPECT_EQ(TFormTestAccess::InGameMenuReturnScene(*form), gsMainGame);
}

TEST_F(FormFixture, ClosingDuringALevelAsksFirstAndClosesAtOnceElsewhere) {
  bool paused = false;
  // Both hooks work on one local flag, so the pause the form sets is the pause it reads back.
  // Replacing only one of them would leave the two out of step.
  TFormTestAccess::IsLevelPaused(*form) = [&] { return paused; };
  TFormTestAccess::SetLevelPaused(*form) = [&](bool p) { paused = p; };
  Go(gsMenu);
  EXPECT_TRUE(form->FormCloseQuery());

  Go(gsMainGame);
  EXPECT_FALSE(form->FormCloseQuery());
  EXPECT_EQ(form->Scene(), gsConfirmWindow);
  EXPECT_EQ(form->Confirm().ConfirmKind(), ckQuitLevelClosing);
  EXPECT_EQ(form->CloseQueryReturn(), gsMainGame);
  EXPECT_TRUE(paused);
  // The question is already open, so this call must neither close the window nor overwrite the
  // scene to return to, which the "No" below depends on.
  EXPECT_FALSE(form->FormCloseQuery()) << "a second close while asking does not close either";

  // "No": once the window has gone the level comes back unpaused.
  TFormTestAccess::Confirm(*form).OnHidingComplete(TFormTestAccess::Confirm(*form), false);
  EXPECT_EQ(form->Scene(), gsMainGame);
  EXPECT_FALSE(paused);

  Go(gsFlowerMiniGame);
  EXPECT_FALSE(form->FormCloseQuery());
  // The query has already returned false by now, so the positive answer must close the window
  // itself. It also records the request and stops the frame timer.
  TFormTestAccess::Confirm(*form).OnPositiveButtonClick(TFormTestAccess::Confirm(*form));
  EXPECT_TRUE(window.Closed);
  EXPECT_TRUE(form->CloseRequested());
  EXPECT_FALSE(form->FrameTimerEnabled());
}

TEST_F(FormFixture, LosingFocusInFullScreenDropsToAMinimizedWindowAfter100Ms) {
  Go(gsMenu);
  // The option and the window's real mode are separate states. Both are set by hand so that the
  // form is in full screen without going through a toggle.
  form->Progress().FullScreen = true;
  window.FullScreen = true;
  form->ApplicationDeactivate();
  // Losing focus works in two stages: the frame timer and the sound stop at once, while the drop
  // out of full screen waits for Timer1.
  EXPECT_FALSE(form->FrameTimerEnabled());
  EXPECT_EQ(form->Sounds().Volume(), 0);
  EXPECT_TRUE(form->Timer1Running());
  EXPECT_EQ(form->MsUntilNextWork(), 100) << "the paused loop must still wake for the drop";
  // Tests both sides of the limit: after 99 ms Idle must change nothing, and one more millisecond
  // makes the drop due.
  clock.AdvanceMs(99);
  EXPECT_EQ(form->MsUntilNextWork(), 1);
  form->Idle();
  EXPECT_TRUE(window.FullScreen);
  clock.AdvanceMs(1);
  form->Idle();
  EXPECT_FALSE(window.FullScreen);
  EXPECT_TRUE(window.Minimized);
  EXPECT_TRUE(form->Progress().FullScreen) << "the option itself is kept";

  // Restoring resumes and returns to full screen.
  window.Minimized = false;
  form->ApplicationRestore();
  EXPECT_TRUE(form->FrameTimerEnabled());
  EXPECT_TRUE(window.FullScreen);
  EXPECT_EQ(form->Sounds().Volume(), 70);
}

TEST_F(FormFixture, ComingBackWithin100MsKeepsFullScreenAndRuns) {
  Go(gsMenu);
  form->Progress().FullScreen = true;
  window.FullScreen = true;
  form->ApplicationDeactivate();
  clock.AdvanceMs(50);
  form->ApplicationActivate();
  EXPECT_FALSE(form->Timer1Running());
  EXPECT_TRUE(form->FrameTimerEnabled());
  // 50 + 200 ms is well past the 100 ms limit, so full screen survives only if the activation
  // cancelled the pending drop and did not just delay it.
  clock.AdvanceMs(200);
  form->Idle();
  EXPECT_TRUE(window.FullScreen);
  EXPECT_FALSE(window.Minimized);
}

TEST_F(FormFixture, WindowedFocusLossOnlyPauses) {
  Go(gsMenu);
  form->ApplicationDeactivate();
  EXPECT_FALSE(form->Timer1Running());
  // -1 means that no wake-up is due at all. In full screen the same call gives 100 at this point,
  // for the pending drop.
  EXPECT_EQ(form->MsUntilNextWork(), -1) << "nothing to do until the window is back";
  form->ApplicationActivate();
  EXPECT_TRUE(form->FrameTimerEnabled());
}

// Fills all four channels of each pixel with 255. The cast comes before the multiplication so that
// the byte count is worked out in size_t: 342 x 384 gives 525312 bytes.
TPicture Opaque(int w, int h) {
  TPicture p;
  p.Width = w;
  p.Height = h;
  p.Rgba.assign(static_cast<size_t>(w) * h * 4, 255);
  return p;
}

TEST_F(FormFixture, EveryTickDrawsSceneShineAndBordersInThatOrder) {
  form->Images().Add("SceneMark", Opaque(4, 4));
  form->Images().Add("GlobalScreenShine", Opaque(8, 8));
  // 342 is twice 171, the width of one side strip on a 1366-wide surface. Two border quads are
  // expected, each 171 wide.
  form->Images().Add("WideScreenBorder", Opaque(342, 384), 2, 1);
  std::vector<std::string> drawn;
  std::vector<std::pair<float, float>> borderSpans;  // device x from..to of each border quad
  form->Screen().OnQuadSubmitted = [&](const TSubmittedQuad& q) {
    // Flat fills are submitted as quads too, under this name. They are left out so that the list
    // holds only pictures, in the order they were drawn.
    if (q.Source.Name != "ShellSolidFill") drawn.emplace_back(q.Source.Name);
    if (q.Source.Name == "WideScreenBorder") {
      // Takes the smallest and largest x over the corners, so the result does not depend on the
      // order in which a quad lists them.
      float lo = 1e9f, hi = -1e9f;
      for (const auto& c : q.Corners) lo = std::min(lo, c.X), hi = std::max(hi, c.X);
      borderSpans.emplace_back(lo, hi);
    }
  };
  for (auto scene : {gsCompanyLogos, gsMenu})
    form->SceneTick(scene) = [&] { form->Images().DrawByName("SceneMark", 0, 0, 0); };
  window.WidestWidth = 1366;
  form->ChooseScreenWidth(true);

  form->OmegaTimer1Timer();  // the logos: wide, but never the shine
  EXPECT_EQ(drawn, (std::vector<std::string>{"SceneMark", "WideScreenBorder", "WideScreenBorder"}));
  // The borders fill the side strips of the 1366-wide surface exactly.
  ASSERT_EQ(borderSpans.size(), 2u);
  EXPECT_NEAR(borderSpans[0].first, 0, 1);
  EXPECT_NEAR(borderSpans[0].second, 171, 1);
  // The right strip starts where the game picture ends, 171 + 1024 = 1195. The tolerance of one
  // pixel leaves room for the half-pixel shift of picture edges.
  EXPECT_NEAR(borderSpans[1].first, 1195, 1);
  EXPECT_NEAR(borderSpans[1].second, 1366, 1);
  drawn.clear();
  Go(gsMenu);
  form->OmegaTimer1Timer();
  EXPECT_EQ(drawn, (std::vector<std::string>{"SceneMark", "GlobalScreenShine", "WideScreenBorder",
                                             "WideScreenBorder"}));
  drawn.clear();
  form->Progress().FullScreen = false;
  form->ChooseScreenWidth(false);
  form->OmegaTimer1Timer();
  EXPECT_EQ(drawn, (std::vector<std::string>{"SceneMark", "GlobalScreenShine"}))
      << "no borders without side strips";
}

TEST_F(FormFixture, PlaceholderWindowsDrawTheSceneTheySitOn) {
  std::vector<TGameSceneValue> drawn;
  // `full` is captured by value because each loop variable is gone before the ticks run, while
  // `drawn` is shared by reference.
  for (auto full : {gsMenu, gsMainGame, gsCityMap, gsUpgradeShop})
    form->SceneTick(full) = [&drawn, full] { drawn.push_back(full); };
  struct Case {
    TGameSceneValue Scene, Below;
  };
  const Case cases[] = {
      {gsPlayerSelect, gsMenu},
      {gsOptions, gsMenu},
      {gsAddInitialPlayer, gsMenu},
      {gsAddPlayer, gsMenu},  // through the profile window
      {gsInGameMenu, gsMainGame},
      {gsInGameOptions, gsMainGame},
      {gsVaseMiniGame, gsMainGame},
      {gsLevelWin, gsMainGame},
      {gsNewUnlockWindow, gsMainGame},
      {gsCityVictoryPortrait, gsCityMap},
      {gsUpgradeShopBuyWindow, gsUpgradeShop},
  };
  for (const auto& c : cases) {
    Go(c.Scene);
    // Cleared after the scene change, so the list holds just what one tick draws. Exactly one
    // entry is expected, so drawing the scene below twice fails as well.
    drawn.clear();
    form->OmegaTimer1Timer();
    EXPECT_EQ(drawn, std::vector<TGameSceneValue>{c.Below}) << GameSceneName(c.Scene);
  }
  // The credits and the quit question follow where they were opened from.
  for (auto [from, below] : {std::pair{gsOptions, gsMenu}, std::pair{gsInGameOptions, gsMainGame}}) {
    // The credits look up their return scene to find what to draw. From the in-game options that
    // takes a second step, through the in-game menu's return scene to the floor.
    TFormTestAccess::CreditsReturnScene(*form) = from;
    TFormTestAccess::InGameMenuReturnScene(*form) = gsMainGame;
    Go(gsCredits);
    drawn.clear();
    form->OmegaTimer1Timer();
    EXPECT_EQ(drawn, std::vector<TGameSceneValue>{below}) << "credits from " << GameSceneName(from);
  }
  Go(gsAccessoriesMiniGame);
  ASSERT_FALSE(form->FormCloseQuery());
  drawn.clear();
  form->OmegaTimer1Timer();
  EXPECT_EQ(drawn, std::vector<TGameSceneValue>{gsMainGame})
      << "confirmation over the mini-game over the floor";
}

TEST_F(FormFixture, WhileTheMainSetLoadsAFrameIsDrawnAtMostOncePerFrameTime) {
  Go(gsMenu);
  const int64_t before = form->TickCount();
  // Calls the loader's callback directly, as if a picture had just come in. The form may draw a
  // frame from inside that call, which TickCount shows.
  auto pictureLoaded = [&] { TFormTestAccess::Assets(*form).OnPictureLoaded(); };
  pictureLoaded();  // the first picture shows the bar at once
  EXPECT_EQ(form->TickCount(), before + 1);
  pictureLoaded();
  clock.AdvanceMs(20);
  pictureLoaded();
  EXPECT_EQ(form->TickCount(), before + 1) << "less than a frame's time since the last one";
  // 20 + 11 = 31 ms have now passed since the last frame, and that is enough for a new one. The
  // call at 20 ms was refused and must not have restarted the wait.
  clock.AdvanceMs(11);
  pictureLoaded();
  EXPECT_EQ(form->TickCount(), before + 2);
}

TEST_F(FormFixture, AltEnterFlipsTheOptionAndTheSurfaceWidthWithIt) {
  window.WidestWidth = 1280;
  Go(gsMenu);
  ASSERT_FALSE(window.FullScreen);
  // The option is brought in line with the windowed mode first, so that one toggle turns both on
  // and the next turns both off.
  form->Progress().FullScreen = false;
  form->ToggleFullScreen();
  EXPECT_TRUE(window.FullScreen);
  EXPECT_TRUE(form->Progress().FullScreen);
  EXPECT_EQ(form->Screen().Width, 1280);
  EXPECT_EQ(form->Screen().OffsetX, 128);
  form->ToggleFullScreen();
  EXPECT_FALSE(window.FullScreen);
  EXPECT_FALSE(form->Progress().FullScreen);
  EXPECT_EQ(form->Screen().Width, 1024);
  EXPECT_EQ(form->Screen().OffsetX, 0);
  EXPECT_EQ(window.SurfaceWidth, 1024);
}

TEST_F(FormFixture, FlatFillsCoverExactlyTheirRectangle) {
  std::vector<TSubmittedQuad> quads;
  form->Screen().OnQuadSubmitted = [&](const TSubmittedQuad& q) { quads.push_back(q); };
  // The last two sizes are width and height, not the far corner: the right edge is 262 + 500 - 0.5
  // = 761.5 and the bottom 200 + 440 - 0.5 = 639.5.
  form->SceneTick(gsCompanyLogos) = [&] { form->FillRect(262, 200, 500, 440, 0x80102030); };
  form->OmegaTimer1Timer();
  ASSERT_EQ(quads.size(), 1u);
  // Pictures sit half a pixel out on their left and top edges; so does a fill.
  EXPECT_NEAR(quads[0].Corners[0].X, 261.5, 0.01);
  EXPECT_NEAR(quads[0].Corners[0].Y, 199.5, 0.01);
  EXPECT_NEAR(quads[0].Corners[2].X, 761.5, 0.01);
  EXPECT_NEAR(quads[0].Corners[2].Y, 639.5, 0.01);
}

TEST(LevelMusic, SpecialLevelsAndCities) {
  struct Case {
    int city, level, kind;
  };
  // The kind depends on city and level together: level 5 gives 6 in city 1 but 5 in city 6, where
  // level 4 gives 6. Within city 1 the first levels have kinds of their own, 3 and then 4.
  for (auto c : {Case{1, 1, 3}, Case{1, 2, 3}, Case{1, 3, 4}, Case{1, 5, 6}, Case{1, 10, 6}, Case{2, 1, 5},
                 Case{2, 8, 6}, Case{3, 7, 6}, Case{6, 4, 6}, Case{6, 5, 5}})
    EXPECT_EQ(LevelMusicKind(c.city, c.level), c.kind) << c.city << ":" << c.level;
}

}  // namespace
}  // namespace karvo
