/*
 * Feeds hand-made SDL events through DispatchSdlEvent into a real form on a hidden window, and
 * checks what reaches the scenes. The fixture replaces the input handlers of two scenes with
 * recorders, so a test first switches to the scene it wants and then sends events. Other checks
 * read the state of the form and window directly: current scene, full screen, frame timer and
 * close request. Window and form are made anew for each test, while SDL stays up for the whole
 * suite.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "FakeClock.h"
#include "platform/GameWindow.h"
#include "platform/SdlEvents.h"
#include "shell/FormMain.h"
#include "shell/InGameMenuScene.h"

namespace karvo {
namespace {

// The real edge: SDL events into a form on a hidden GL window.
struct SdlEdgeFixture : ::testing::Test {
  static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError(); }
  static void TearDownTestSuite() { SDL_Quit(); }

  test::TFakeClock clock{1000, 1000};
  TRecordingMessageBox messages;
  std::unique_ptr<TSdlGameWindow> window;
  std::unique_ptr<TFormMain> form;
  // Kind, x, y and button. A move carries no button, so its recorder fills in mbLeft.
  std::vector<std::tuple<char, int, int, TMouseButton>> mouse;  // 'd', 'm', 'u'
  std::string typed;

  void SetUp() override {
    // The window comes before the form, because the form is given raw pointers to it and to its
    // graphics device.
    window = std::make_unique<TSdlGameWindow>(TGameWindowOptions{.Fixed = true, .Hidden = true});
    TFormDeps deps;
    deps.Window = window.get();
    deps.MessageBox = &messages;
    deps.Clock = &clock;
    deps.Graphics = &window->Device();
    // The tests make no such folder, so the form starts without game content.
    deps.Folders.Program = ::testing::TempDir() + "/karvo-no-content";
    form = std::make_unique<TFormMain>(deps);
    form->FormCreate();
    form->FormShow();
    // The recorders are set after FormCreate and FormShow, on a form that is already set up.
    auto& in = form->SceneInput(gsWorldMap);
    in.MouseDown = [this](int x, int y, TMouseButton b) { mouse.emplace_back('d', x, y, b); };
    in.MouseMove = [this](int x, int y) { mouse.emplace_back('m', x, y, TMouseButton::mbLeft); };
    in.MouseUp = [this](int x, int y, TMouseButton b) { mouse.emplace_back('u', x, y, b); };
    form->SceneInput(gsAddPlayer).KeyPress = [this](char c) { typed += c; };
  }
  void TearDown() override {
    // The form goes first, while the window and device it points to still exist.
    form.reset();
    window.reset();
  }
  void Send(const SDL_Event& e) { DispatchSdlEvent(e, *form, *window); }
  void Button(Uint32 type, Uint8 button, int x, int y) {
    // Zeroed, so that fields a test does not set have a known value.
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    Send(e);
  }
  void Key(SDL_Keycode key, Uint16 mod = 0, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    Send(e);
  }
  void WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    Send(e);
  }
};

TEST_F(SdlEdgeFixture, MouseButtonsAndMotionReachTheSceneInGamePixels) {
  form->SetScene(gsWorldMap);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50);
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 101;
  move.motion.y = 52;
  Send(move);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1023, 767);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 5, 5);  // the game has no such button
  // Four button and motion events were sent, but the X1 press must leave no record.
  ASSERT_EQ(mouse.size(), 3u);
  EXPECT_EQ(mouse[0], std::make_tuple('d', 100, 50, TMouseButton::mbLeft));
  EXPECT_EQ(mouse[1], std::make_tuple('m', 101, 52, TMouseButton::mbLeft));
  EXPECT_EQ(mouse[2], std::make_tuple('u', 1023, 767, TMouseButton::mbRight));
}

TEST_F(SdlEdgeFixture, KeysTypingAndAltEnter) {
  form->SetScene(gsAddPlayer);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The accented letter is two bytes outside ASCII, and both are dropped; the space after it is
  // kept.
  std::strcpy(text.text.text, "Ann\xC3\xA9 ");
  Send(text);
  // Backspace comes as a key press and not as text, yet it must land in the same typed stream.
  Key(SDLK_BACKSPACE);
  EXPECT_EQ(typed, "Ann \b") << "plain characters and the control keys; others are dropped";

  const bool before = form->IsFullScreen();
  Key(SDLK_RETURN, KMOD_LALT);
  // Compared with the state before, so the test does not depend on the mode the form starts in.
  // The progress record has to follow the switch.
  EXPECT_NE(form->IsFullScreen(), before);
  EXPECT_EQ(form->Progress().FullScreen, form->IsFullScreen());
  EXPECT_EQ(typed, "Ann \b") << "Alt+Enter types nothing";

  form->SetScene(gsMainGame);
  Key(SDLK_ESCAPE, 0, true);
  EXPECT_EQ(form->Scene(), gsMainGame) << "the auto-repeat of a held Escape does nothing";
  Key(SDLK_ESCAPE);
  EXPECT_EQ(form->Scene(), gsInGameMenu);
  // Neither a repeated nor a fresh Escape may close the menu that Escape opened.
  Key(SDLK_ESCAPE, 0, true);
  Key(SDLK_ESCAPE);
  EXPECT_EQ(form->InGameMenuScene()->Window.State(), TMenuWindowState::Showing)
      << "a window closes by its buttons only";

  // In the name entry a held key types on, as in any text field.
  form->SetScene(gsAddPlayer);
  Key(SDLK_BACKSPACE, 0, true);
  EXPECT_EQ(typed, "Ann \b\b");
}

TEST_F(SdlEdgeFixture, CloseRequestsAndFocus) {
  form->SetScene(gsMainGame);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Send(quit);
  // During a level the quit event only opens the confirmation scene; the window is not yet told to
  // close.
  EXPECT_FALSE(window->CloseRequested()) << "a level asks first";
  EXPECT_EQ(form->Scene(), gsConfirmWindow);

  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_FALSE(form->FrameTimerEnabled());
  WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_TRUE(form->FrameTimerEnabled());

  form->SetScene(gsWorldMap);
  WindowEvent(SDL_WINDOWEVENT_CLOSE);
  // On the world map there is nothing to confirm, so the close request goes through at once and
  // the frame timer stops.
  EXPECT_TRUE(window->CloseRequested());
  EXPECT_FALSE(form->FrameTimerEnabled());
}

}  // namespace
}  // namespace karvo
