// Screen mode and focus rules of the main form: full screen and its wide surface, the
// side borders, and pausing while the game is not the active window.
#include "shell/FormMain.h"

namespace karvo {

namespace {
constexpr int kBorderDesignWidth = 171;  // the border pictures fit the widest strip exactly
}

void TFormMain::ChooseScreenWidth(bool wide) {
  int width = 1024;
  if (wide || CurrentProgress.FullScreen) width = Deps_.Window->WidestModeWidth();
  OmegaScreen1.Width = width;
  OmegaScreen1.Height = 768;
  OmegaScreen1.OffsetX = (width - 1024) / 2;
  Deps_.Window->SetSurfaceSize(OmegaScreen1.Width, OmegaScreen1.Height);
}

void TFormMain::SetFullScreen(bool fullScreen, bool storeOption) {
  if (fullScreen != IsFullScreen()) {
    ChooseScreenWidth(GameScene.Value() == gsCompanyLogos ? fullScreen : false);
    Deps_.Window->SetFullScreen(fullScreen);
    if (fullScreen) {
      Deps_.Window->SetCursorShape(TCursorShape::Arrow);
    } else if (MinimizePending) {
      MinimizePending = false;
      Deps_.Window->Minimize();
    }
  }
  if (storeOption) CurrentProgress.FullScreen = fullScreen;
}

void TFormMain::ToggleFullScreen() {
  const bool on = !IsFullScreen();
  KeepStoredFullScreen = false;  // the player's own choice from now on
  CurrentProgress.FullScreen = on;  // first, so the surface width follows the new option
  SetFullScreen(on, true);
}

void TFormMain::DrawWideScreenBorders() {
  const int offset = OmegaScreen1.OffsetX;
  if (offset <= 0) return;
  const bool styled =
      GameScene.Value() == gsCompanyLogos ? StartWideBorders : CurrentProgress.WideScreenBorders;
  const int frame = styled ? 1 : 0;
  const float scaleX = static_cast<float>(offset) / kBorderDesignWidth;
  OmegaImageList1.DrawImageSmooth("WideScreenBorder", -offset, 0, 0, 0, 0, scaleX, 2, 255, 255, 255, 255,
                                  frame);
  OmegaImageList1.DrawImageSmoothEx("WideScreenBorder", 1024, 0, 0, 0, 0, scaleX, 2, 0xFFFFFFFF, false, true,
                                    frame);
}

namespace {
// The screen-mode confirmation asks about the very focus change the rules would react to.
bool ScreenModeQuestionOpen(const TFormMain& form) {
  if (form.Scene() != gsConfirmWindow) return false;
  const int kind = form.Confirm().ConfirmKind();
  return kind == ckScreenModeFromMenu || kind == ckScreenModeInGame;
}
}  // namespace

void TFormMain::ApplicationDeactivate() {
  if (ScreenModeQuestionOpen(*this)) return;
  PauseAll();
  ResumeOnActivate = true;
  if (IsFullScreen() && GameScene.Value() != gsCompanyLogos && !Timer1Running_) {
    ResumeOnActivate = false;
    Timer1Running_ = true;
    Timer1Start_ = Deps_.Clock->Counter();
  }
}

void TFormMain::Timer1Timer() {
  Timer1Running_ = false;
  MinimizePending = true;
  SetFullScreen(false, false);
}

void TFormMain::ApplicationActivate() {
  if (ScreenModeQuestionOpen(*this)) return;
  if (ResumeOnActivate) {
    ResumeAll();
    if (GameScene.Value() != gsCompanyLogos && CurrentProgress.FullScreen && !IsFullScreen())
      SetFullScreen(true, false);
  }
  if (Timer1Running_) {
    // Back within the 100 ms: the drop to a window is called off and, since the window is
    // active again, the game runs on.
    ResumeOnActivate = true;
    Timer1Running_ = false;
    ResumeAll();
  }
}

void TFormMain::ApplicationRestore() {
  if (ScreenModeQuestionOpen(*this)) return;
  ResumeAll();
  if (GameScene.Value() != gsCompanyLogos && CurrentProgress.FullScreen && !IsFullScreen())
    SetFullScreen(true, false);
}

}  // namespace karvo
