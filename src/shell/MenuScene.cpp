/*
 * Runs the menu from first frame to departure. Install wires the controls once; after that Tick
 * moves the bar, draws from back to front, starts the main picture set after a short wait and
 * binds the pictures as soon as they can be found. Ready is the gate shared by drawing and input:
 * until it holds, the buttons are drawn disabled and the mouse handlers return at once. The clicks
 * then leave through the form's scene switch, the options window or the quit question.
 */
#include "shell/MenuScene.h"

#include "shell/FormMain.h"
#include "shell/OptionsScene.h"
#include "ui/GameWindowPresets.h"

namespace karvo {

namespace {
struct TButtonSpec {
  const char* Image;
  int X, Y;  // Y of the lower bar's buttons: on the shown bar
};
// In TButtonIdx order, since Install pairs entries and buttons by index. The lower bar's 727 lasts
// only until PlaceLowerButtons runs at the end of the wiring; Play keeps its 493.
constexpr TButtonSpec kButtons[TMenuScene::kButtonCount] = {
    {"PlayButton", 148, 493},     {"OptionsButton", 388, 727}, {"HelpButton", 187, 727},
    {"TrophiesButton", 542, 727}, {"QuitButton", 884, 727},
};
constexpr int kLowerButtonDy = 8;  // below the bar's top edge
constexpr int kWelcomeX = 216, kWelcomeY = 627, kNameY = 654;
constexpr int kLinkX = 101, kLinkY = 676;
constexpr int kSplashX = -16, kSplashY = -23;

}  // namespace

void TMenuScene::Install() {
  for (size_t i = 0; i < Buttons.size(); ++i) {
    TGameButton& b = Buttons[i];
    b.OmgImgList = &Form.OmegaImageList1;
    b.HandPointer = &Form.HandPointer;
    b.ImageName = kButtons[i].Image;
    b.Left = kButtons[i].X;
    b.Top = kButtons[i].Y;
  }
  Buttons[biPlay].SetHitAdjust({15, 14, -14, -14});
  Buttons[biPlay].OnClick = [this](TGameButton&) { Play(); };
  Buttons[biOptions].OnClick = [this](TGameButton&) { Form.Options->OpenFromMenu(); };
  Buttons[biHelp].OnClick = [this](TGameButton&) { Form.SwitchScene(gsHelp); };
  Buttons[biTrophies].OnClick = [this](TGameButton&) { Form.SwitchScene(gsTrophies); };
  Buttons[biQuit].OnClick = [this](TGameButton&) {
    Form.GameScene.SetValue(gsConfirmWindow);
    Form.ConfirmWindow.Open(ckQuitGame, pbOK, nbCancel);
  };
  ChangePlayerLink.OmgImgList = &Form.OmegaImageList1;
  Dust.OmgImgList = &Form.OmegaImageList1;
  ChangePlayerLink.HandPointer = &Form.HandPointer;
  ChangePlayerLink.ImageName = "ChangePlayerLink";
  ChangePlayerLink.Left = kLinkX;
  ChangePlayerLink.Top = kLinkY;
  ChangePlayerLink.OnClick = [this](TGameButton&) { ChangePlayer(); };

  ApplyPanelPreset(LowerBar, TPanelKind::MenuLowerBar);
  LowerBar.OnPosUpdate = [this](TPanelMover&, TPoint pos) { PlaceLowerButtons(pos); };
  // Called once by hand, so the lower buttons start from where the bar is now and not from the
  // table's shown position.
  PlaceLowerButtons(LowerBar.Position());

  Form.SceneTick(gsMenu) = [this] { Tick(); };
  Form.SceneHooks(gsMenu).OnEnter = [this](TGameSceneValue previous) { Entered(previous); };
  TSceneInput& input = Form.SceneInput(gsMenu);
  // Drops whatever handlers the entry held before, so just the three below answer in this scene.
  input = {};
  auto all = [this] {
    return std::array<TGameButton*, kButtonCount + 1>{&ChangePlayerLink, &Buttons[0], &Buttons[1],
                                                      &Buttons[2],       &Buttons[3], &Buttons[4]};
  };
  input.MouseDown = [this, all](int x, int y, TMouseButton button) {
    if (!Ready()) return;
    for (TGameButton* b : all()) b->MouseDown(x, y, button);
  };
  input.MouseMove = [this, all](int x, int y) {
    if (!Ready()) return;
    for (TGameButton* b : all()) b->MouseMove(x, y);
  };
  input.MouseUp = [this, all](int x, int y, TMouseButton button) {
    if (!Ready()) return;
    // A click may leave the menu; the buttons after it then stay quiet.
    for (TGameButton* b : all())
      if (Form.GameScene.Value() == gsMenu && !Form.SceneTransition.Running()) b->MouseUp(x, y, button);
  };
}

void TMenuScene::BindPictures() {
  for (TGameButton& b : Buttons) b.BindPictures();
  ChangePlayerLink.BindPictures();
  Form.LoadingBar.BindPictures();
}

// Two ways to be ready: the bar has finished, or the main set is in and at most one step is
// outstanding. With ImageCountToLoad at 50, a count of 49 is enough, but not while MainSetLoaded
// is still false.
bool TMenuScene::Ready() const {
  if (Form.LoadingBar.LoadingFinished()) return true;
  return Form.AssetLoader.MainSetLoaded() &&
         Form.LoadingBar.LoadedCount() >= Form.LoadingBar.ImageCountToLoad - 1;
}

// Into the menu as a full scene (the windows over it come and go without this): the lower bar
// slides up afresh.
void TMenuScene::Entered(TGameSceneValue) { LowerBar.Show(); }

// Relies on biOptions to biQuit being consecutive and on biPlay standing before them, so Play
// never moves with the bar. A bar top of 719 puts the buttons at 727; kNoPos is passed on
// unshifted, because adding 8 would turn it into an ordinary coordinate.
void TMenuScene::PlaceLowerButtons(TPoint pos) {
  for (int i = biOptions; i <= biQuit; ++i)
    Buttons[static_cast<size_t>(i)].Top = pos.Y == kNoPos ? kNoPos : pos.Y + kLowerButtonDy;
}

void TMenuScene::Play() {
  Form.OSNoticeTargetAlpha = 0;
  // The second test keeps a repeated Play from starting the hide again on a bar that is already
  // going or gone.
  if (Form.LoadingBar.LoadingFinished() && !Form.LoadingBar.IsHidingOrHidden()) Form.LoadingBar.StartHide();
  // The story is told once per profile, and that is saved at once: skipping or quitting it
  // does not bring it back.
  TProgressRec& progress = Form.Progress();
  if (progress.OpeningStoryTold) {
    Form.SwitchScene(gsWorldMap);
    return;
  }
  // Raised before the save handler is called, so the handler finds the flag already set. Without
  // loaded progress or a handler, the flag changes in memory alone.
  progress.OpeningStoryTold = true;
  if (Form.ProgressLoaded && Form.OnSaveProgress) Form.OnSaveProgress();
  Form.SwitchScene(gsOpeningStory);
}

void TMenuScene::ChangePlayer() {
  // Saves before the profile window opens, while the current progress is still that of the player
  // who is leaving.
  if (Form.ProgressLoaded && Form.OnSaveProgress) Form.OnSaveProgress();
  Form.GameScene.SetValue(gsPlayerSelect);
}

void TMenuScene::DrawWelcome() {
  TGlobalGameText& font = Form.GlobalGameText;
  font.DrawTextShadowed(kWelcomeX, kWelcomeY, "Welcome,", 0.8, -1, 0, 255, 255, 255, 250);
  std::string name = Form.OnCurrentPlayerName ? Form.OnCurrentPlayerName() : std::string();
  // Without a name, "Welcome," stands alone and no stray exclamation mark is drawn.
  if (name.empty()) return;
  name += '!';
  font.DrawTextShadowed(kWelcomeX, kNameY, name, 0.8, -1, 0, 255, 255, 255, 250);
}

void TMenuScene::Tick() {
  LowerBar.Update();
  // The background is the first lazy picture and the bar's first step; the main set follows
  // once the menu has shown for a moment.
  Form.AssetLoader.DrawLazy("MenuBG", 0, 0, true);
  const TPoint bar = LowerBar.Position();
  if (bar.Y != kNoPos) Form.OmegaImageList1.Draw(Form.OmegaImageList1.Find("MenuLowerBar"), bar.X, bar.Y, 0);
  DrawWelcome();
  ChangePlayerLink.Enabled = Ready();
  ChangePlayerLink.DrawOpaque();
  if (OnDrawSplashLogo)
    OnDrawSplashLogo();
  else
    Form.OmegaImageList1.Draw(Form.OmegaImageList1.Find("SplashLogo"), kSplashX, kSplashY, 0);
  // The count moves only while the set is missing, and the 33rd such tick starts the load, as 33
  // is the first value above 32. Frames_ is never reset, so coming back to the menu brings no
  // second wait.
  if (!Form.AssetLoader.MainSetLoaded() && ++Frames_ > kFramesBeforeMainSet) {
    Form.AssetLoader.LoadMainSet();
    Form.BindMainSetPictures();
  }
  // Binding waits for the Play picture and happens once. It stands after the load, so pictures
  // that came in during this tick are bound before the buttons are drawn below.
  if (!Bound_ && Form.OmegaImageList1.Find("PlayButton")) {
    BindPictures();
    Bound_ = true;
  }
  const bool ready = Ready();
  for (TGameButton& b : Buttons) {
    b.Enabled = ready;
    b.DrawOpaque();
  }
  // Last, so the loading bar and the dust lie over the buttons.
  Form.LoadingBar.Draw();
  Dust.Draw();
}

}  // namespace karvo
