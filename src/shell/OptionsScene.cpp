/*
 * One window serves two scenes, and its Tag records which of them opened it; InGame reads the tag
 * to choose the way back and the question to ask. Open copies the profile's options into the
 * controls, the player edits the controls, and Confirm copies them back, applies them and hides
 * the window. The end of the hiding leads to WindowGone, which either returns to the owner or asks
 * about the screen mode first. Sound and music go to the players at once, but the record stays
 * untouched until Confirm.
 */
#include "shell/OptionsScene.h"

#include "shell/FormMain.h"
#include "shell/InGameMenuScene.h"
#include "ui/GameWindowPresets.h"

namespace karvo {

namespace {
struct TBoxSpec {
  const char* Image;
  int X, Y, HitWidth;
};
// In TBoxIdx order, with X and Y measured from the window's corner; PlaceControls adds the
// window's position.
constexpr TBoxSpec kBoxes[TOptionsScene::kBoxCount] = {
    {"CheckBoxSound", 47, 91, 104},       {"CheckBoxMusic", 47, 146, 122},
    {"CheckBoxFullScreen", 47, 208, 175}, {"CheckBoxWideScreenBorders", 47, 263, 280},
    {"CheckBoxTutorial", 246, 208, 146},
};
constexpr int kBoxHeight = 39;

struct TButtonSpec {
  const char* Image;
  int X, Y;
};
// In TButtonIdx order. The first pair belongs to the sound and the second to the music, which
// share their pictures and X and differ in Y.
constexpr TButtonSpec kButtons[TOptionsScene::kButtonCount] = {
    {"VolumeMinusButton", 204, 91}, {"VolumePlusButton", 418, 91}, {"VolumeMinusButton", 204, 146},
    {"VolumePlusButton", 418, 146}, {"WindowOKButton", 259, 327},  {"CreditsButton", 128, 327},
};
constexpr int kBarX = 257, kSoundBarY = 99, kMusicBarY = 154;
}  // namespace

void TOptionsScene::Install() {
  Window.OmgImgList = &Form.OmegaImageList1;
  ApplyMenuWindowPreset(Window, TMenuWindowKind::Options);
  Window.OnPosUpdate = [this](TGameMenuWindow&, TPoint pos) { PlaceControls(pos); };
  Window.OnStartShowing = [this](TGameMenuWindow&) { Form.ScreenDarkener.Darken(); };
  Window.OnStartHiding = [this](TGameMenuWindow&) {
    Form.ScreenDarkener.Lighten();
    // Back to a level that ran: it runs on as the window lifts, unless the screen mode must be
    // asked about first.
    if (InGame() && Form.IsFullScreen() == Form.CurrentProgress.FullScreen &&
        !Form.InGameMenu->PausedBeforeMenu && Form.SetLevelPaused)
      Form.SetLevelPaused(false);
  };
  Window.OnHidingComplete = [this](TGameMenuWindow&) { WindowGone(); };
  Window.ResetHidden();

  for (size_t i = 0; i < Boxes.size(); ++i) {
    TGameCheckBox& b = Boxes[i];
    b.OmgImgList = &Form.OmegaImageList1;
    b.HandPointer = &Form.HandPointer;
    b.ImageName = kBoxes[i].Image;
    b.SetHitRect({0, 0, kBoxes[i].HitWidth, kBoxHeight});
  }
  Boxes[cbSound].OnClick = [this](TGameCheckBox&) { SoundBoxClicked(); };
  Boxes[cbMusic].OnClick = [this](TGameCheckBox&) { MusicBoxClicked(); };
  for (size_t i = 0; i < Buttons.size(); ++i) {
    TGameButton& b = Buttons[i];
    b.OmgImgList = &Form.OmegaImageList1;
    b.HandPointer = &Form.HandPointer;
    b.ImageName = kButtons[i].Image;
  }
  Buttons[obSoundMinus].OnClick = [this](TGameButton&) { StepVolume(false, -kVolumeStep); };
  Buttons[obSoundPlus].OnClick = [this](TGameButton&) { StepVolume(false, kVolumeStep); };
  Buttons[obMusicMinus].OnClick = [this](TGameButton&) { StepVolume(true, -kVolumeStep); };
  Buttons[obMusicPlus].OnClick = [this](TGameButton&) { StepVolume(true, kVolumeStep); };
  Buttons[obOK].OnClick = [this](TGameButton&) { Confirm(); };
  Buttons[obCredits].OnClick = [this](TGameButton&) {
    if (OnCredits) OnCredits();
  };
  SoundBar.OmgImgList = MusicBar.OmgImgList = &Form.OmegaImageList1;

  // Both scenes use the same controls and handlers. Only the tick has to know its scene, to choose
  // what is drawn underneath, so it captures it by value.
  for (TGameSceneValue scene : {gsOptions, gsInGameOptions}) {
    Form.SceneTick(scene) = [this, scene] { Tick(scene); };
    TSceneInput& input = Form.SceneInput(scene);
    input = {};
    input.MouseMove = [this](int x, int y) {
      if (!TakesInput()) return;
      for (TGameCheckBox& b : Boxes) b.MouseMove(x, y);
      for (TGameButton& b : Buttons) b.MouseMove(x, y);
    };
    input.MouseDown = [this](int x, int y, TMouseButton button) {
      if (!TakesInput()) return;
      // The boxes get the press without its point and are sent no release, unlike the buttons.
      for (TGameCheckBox& b : Boxes) b.MouseDown(button);
      for (TGameButton& b : Buttons) b.MouseDown(x, y, button);
    };
    input.MouseUp = [this](int x, int y, TMouseButton button) {
      // OK lifts the window; the buttons after it then stay quiet.
      for (TGameButton& b : Buttons)
        if (TakesInput()) b.MouseUp(x, y, button);
    };
  }

  Form.AddPictureBinder([this] { BindPictures(); });
}

void TOptionsScene::BindPictures() {
  for (TGameButton& b : Buttons) b.BindPictures();
  SoundBar.BindPictures();
  MusicBar.BindPictures();
}

void TOptionsScene::OpenFromMenu() {
  Form.GameScene.SetValue(gsOptions);
  Open(kMenuTag);
}

void TOptionsScene::OpenFromInGameMenu() {
  Form.GameScene.SetValue(gsInGameOptions);
  // The in-game menu makes way for the options; it is shown afresh when it opens next.
  Form.InGameMenu->Window.Hide();
  Form.InGameMenu->Window.ResetHidden();
  Open(kInGameTag);
}

void TOptionsScene::Open(std::string_view tag) {
  LoadControls(Form.CurrentProgress);
  // Looked up at each opening, so OnCredits may be set after Install and still wake the button.
  Buttons[obCredits].Enabled = static_cast<bool>(OnCredits);
  Window.Tag = tag;
  Window.Show();
  // Puts the controls at the window's starting position at once, without waiting for its next
  // position update.
  PlaceControls(Window.Position());
}

void TOptionsScene::LoadControls(const TProgressRec& o) {
  Boxes[cbSound].Checked = o.SoundOn;
  Boxes[cbMusic].Checked = o.MusicOn;
  Boxes[cbFullScreen].Checked = o.FullScreen;
  Boxes[cbWideScreenBorders].Checked = o.WideScreenBorders;
  Boxes[cbTutorial].Checked = o.TutorialOn;
  SoundBar.Enabled = o.SoundOn;
  SoundBar.SetPositionNow(o.SoundVolume);
  MusicBar.Enabled = o.MusicOn;
  MusicBar.SetPositionNow(o.MusicVolume);
}

// The volumes are stored even when their boxes are off. Sound switched off at 60 is kept as off
// and 60, so switching it on again in a later visit brings back 60.
void TOptionsScene::StoreControls(TProgressRec& o) const {
  o.SoundOn = Boxes[cbSound].Checked;
  o.MusicOn = Boxes[cbMusic].Checked;
  o.FullScreen = Boxes[cbFullScreen].Checked;
  o.WideScreenBorders = Boxes[cbWideScreenBorders].Checked;
  o.TutorialOn = Boxes[cbTutorial].Checked;
  o.SoundVolume = SoundBar.Position();
  o.MusicVolume = MusicBar.Position();
}

void TOptionsScene::SoundBoxClicked() {
  const bool on = Boxes[cbSound].Checked;
  SoundBar.Enabled = on;
  // Silence is a player volume of 0, while the bar keeps its position; ticking the box again
  // restores the old volume from it.
  Form.SFXPlayer.SetVolume(on ? SoundBar.Position() : 0);
}

void TOptionsScene::MusicBoxClicked() {
  const bool on = Boxes[cbMusic].Checked;
  MusicBar.Enabled = on;
  Form.MusicBox.SetVolume(on ? MusicBar.Position() : 0);
}

// A step of the volume also switches its sound on: the player wants to hear it.
void TOptionsScene::StepVolume(bool music, int delta) {
  TVolumeBar& bar = music ? MusicBar : SoundBar;
  // Music at 40 with a plus step asks the bar for 50. The player below is given the value read
  // back from the bar, so what is heard agrees with what the bar holds and what StoreControls will
  // save.
  bar.SetPosition(bar.Position() + delta);
  Boxes[music ? cbMusic : cbSound].Checked = true;
  bar.Enabled = true;
  if (music)
    Form.MusicBox.SetVolume(bar.Position());
  else
    Form.SFXPlayer.SetVolume(bar.Position());
}

// The order matters: the options are stored and applied before Hide, because the hiding callbacks
// compare the screen's mode with the stored FullScreen. The check at the top keeps a second OK
// from running while the window is leaving.
void TOptionsScene::Confirm() {
  if (!TakesInput()) return;
  StoreControls(Form.CurrentProgress);
  Form.ApplyOptions();
  Window.Hide();
}

// A windowed screen with the full-screen box ticked compares false with true and leads to the
// question. That path does not save or return here; both are ReturnToOwner's work.
void TOptionsScene::WindowGone() {
  if (Form.IsFullScreen() == Form.CurrentProgress.FullScreen) {
    ReturnToOwner();
    return;
  }
  Form.GameScene.SetValue(gsConfirmWindow);
  Form.ConfirmWindow.Open(InGame() ? ckScreenModeInGame : ckScreenModeFromMenu, pbOK, nbCancel);
}

void TOptionsScene::ReturnToOwner() {
  // The options are the profile's: they are kept as soon as the player is done with them.
  if (Form.ProgressLoaded && Form.OnSaveProgress) Form.OnSaveProgress();
  Form.GameScene.SetValue(InGame() ? Form.InGameMenuReturnScene : gsMenu);
}

// A window still sliding in already takes clicks; one that is hiding or hidden does not.
bool TOptionsScene::TakesInput() const {
  return Window.State() == TMenuWindowState::Showing || Window.State() == TMenuWindowState::Shown;
}

// With the window at (300, 200), the OK button lands at (559, 527). This runs on each position
// update, so the controls travel with the window.
void TOptionsScene::PlaceControls(TPoint pos) {
  for (size_t i = 0; i < Boxes.size(); ++i) {
    Boxes[i].Left = pos.X + kBoxes[i].X;
    Boxes[i].Top = pos.Y + kBoxes[i].Y;
  }
  for (size_t i = 0; i < Buttons.size(); ++i) {
    Buttons[i].Left = pos.X + kButtons[i].X;
    Buttons[i].Top = pos.Y + kButtons[i].Y;
  }
  SoundBar.Left = MusicBar.Left = pos.X + kBarX;
  SoundBar.Top = pos.Y + kSoundBarY;
  MusicBar.Top = pos.Y + kMusicBarY;
}

void TOptionsScene::Tick(TGameSceneValue scene) {
  // In-game options opened from a scene other than the floor get no scene drawn beneath them here.
  if (scene == gsOptions)
    Form.DrawSceneBelow(gsMenu);
  else if (Form.InGameMenuReturnScene == gsMainGame)
    Form.DrawSceneBelow(gsMainGame);
  Form.ScreenDarkener.UpdateAndDraw();
  Window.Update();
  // The window may have gone in its update, and the game with it.
  if (Window.State() == TMenuWindowState::Hidden) return;
  Window.Draw();
  SoundBar.Draw();
  MusicBar.Draw();
  // OK and Credits are held back to be drawn after the boxes, Credits with its own opacity: 1.0
  // when enabled, 0.5 when not.
  for (TGameButton& b : Buttons)
    if (&b != &Buttons[obOK] && &b != &Buttons[obCredits]) b.DrawOpaque();
  for (TGameCheckBox& b : Boxes) b.Draw();
  Buttons[obOK].DrawOpaque();
  // Its picture has no greyed frame of its own.
  Buttons[obCredits].Draw(Buttons[obCredits].Enabled ? 1.0 : 0.5);
}

}  // namespace karvo
