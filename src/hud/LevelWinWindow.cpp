/*
 * Slides the day's result window in, counts up money and tokens, stamps the medal and slides out
 * again. Show resets everything and sets the targets; each Draw then moves, fades and counts one
 * step towards them. The state goes from hidden through showing, shown and hiding back to hidden,
 * and callbacks fire as it changes. The button takes the mouse only while the window is fully
 * shown.
 */
#include "hud/LevelWinWindow.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "audio/Sound.h"
#include "common/GameTime.h"
#include "common/Random.h"

namespace karvo {
namespace {

// The manager blinks twice in a long loop; "-" is a frame with her eyes open (no lids drawn).
constexpr std::string_view kEyesSeq =
    "--------------------------------123321------------------------------------------------------------"
    "---------------123321";

// The sparkles play over this rectangle of the shown window.
constexpr int kSparkleLeft = 13, kSparkleTop = 43, kSparkleWidth = 621, kSparkleHeight = 548;

// value / count to the nearest integer, never below 1, so every count finishes.
int CountingStep(int value, int count) {
  // Without a count the whole value goes in one step. Otherwise 120 over 50 gives 2, and 10 over
  // 50 would round to 0 and is raised to 1.
  if (count <= 0) return std::max(value, 1);
  return std::max(RoundHalfEven(static_cast<double>(value) / count), 1);
}

uint8_t AlphaOf(double ratio) { return static_cast<uint8_t>(std::clamp(RoundHalfEven(ratio * 255), 0, 255)); }

}  // namespace

TLevelWinWindow::TLevelWinWindow() {
  HandSwing_.Setup(-0.85, 0.85, 0.045, 0.045);
  OkButton_.ImageName = "WindowOKButton";
  // The handler keeps this window's address, so the object has to stay where it was built.
  OkButton_.OnClick = [this](TGameButton&) { Hide(); };
  Medal_.PlusOneBigHeartImg = "LevelWinMedal";
  Medal_.ShineStartAlpha = 110;
  Medal_.ShineAlphaStep = 6;
  Medal_.ShineEndAlpha = 10;
  Medal_.ShineSizeStep = 0.05;
  Medal_.AttachedTime = 0;  // the medal stays on the window
  ResetHidden();
}

void TLevelWinWindow::BindPictures() {
  OkButton_.OmgImgList = OmgImgList;
  OkButton_.BindPictures();
}

// Puts the window away at once, with no sound or callback. Both the constructor and Show begin
// from this state.
void TLevelWinWindow::ResetHidden() {
  State_ = wsHidden;
  Y_ = TargetY_ = TopHide;
  Opacity_ = TargetOpacity_ = 0;
  MoneyTotal_ = MoneyCounted_ = 0;
  TokensCounted_ = 0;
  MedalPending_ = false;
  Medal_.Reset();
}

void TLevelWinWindow::Show(int money, int medal) {
  ResetHidden();
  State_ = wsShowing;
  TargetY_ = Top;
  MoneyTotal_ = std::max(money, 0);
  MoneyCounted_ = 0;
  MoneyStep_ = CountingStep(MoneyTotal_, CountingStepCount);
  TokensCounted_ = 0;
  // The step is worked out here, so BonusTokens must be set before Show.
  TokenStep_ = CountingStep(BonusTokens, CountingStepCount);
  MedalKind_ = medal;
  MedalPending_ = medal > 0;
  Opacity_ = 0;
  TargetOpacity_ = 1;
  // Kind 1 uses frame 0 and kinds from 2 up use frame 1; with kind 0 no stamp is pending.
  const int frame = medal >= 2 ? 1 : 0;
  Medal_.MainFrameIdx = frame;
  Medal_.ShineFrameIdx = frame;
  EyesPos_ = 0;
  // Start delays of 0, 9, 18 and so on keep the sparkles from appearing together. A life of 0
  // makes each one pick a place when its delay is over.
  for (size_t i = 0; i < Sparkles_.size(); ++i) Sparkles_[i] = TSparkle{0, 0, 0, 0, static_cast<int>(i) * 9};
  OkButton_.OmgImgList = OmgImgList;
  OkButton_.HandPointer = HandPointer;
  PlaceButton();
  PlaySound("popupappear");
}

void TLevelWinWindow::Hide() {
  // A second call while hiding does nothing, so the sound and the callback come once. A window
  // still sliding in turns back from where it is.
  if (State_ != wsShowing && State_ != wsShown) return;
  State_ = wsHiding;
  TargetY_ = TopHide;
  TargetOpacity_ = 0;
  PlaySound("popupdisappear");
  if (OnStartHiding) OnStartHiding(*this);
}

void TLevelWinWindow::PlaceButton() {
  OkButton_.Left = Left + 268;
  // Tied to the moving Y_, so the button has to be placed again after each move.
  OkButton_.Top = Y_ + 581;
}

void TLevelWinWindow::MouseDownAt(int x, int y, TMouseButton button) {
  if (State_ == wsShown) OkButton_.MouseDown(x, y, button);
}

void TLevelWinWindow::MouseMoveAt(int x, int y) {
  if (State_ == wsShown) OkButton_.MouseMove(x, y);
}

void TLevelWinWindow::MouseUpAt(int x, int y, TMouseButton button) {
  if (State_ == wsShown) OkButton_.MouseUp(x, y, button);
}

void TLevelWinWindow::Draw() {
  if (State_ == wsHidden) return;

  EyesPos_ = (EyesPos_ + 1) % static_cast<int>(kEyesSeq.size());
  HandSwing_.Step();
  StepTowardsReal(Opacity_, TargetOpacity_, GlobalAlphaRatioStep);
  // A MoveStepY of 0 or less covers the whole distance in one frame.
  const bool arrived = StepTowards(Y_, TargetY_, MoveStepY > 0 ? MoveStepY : std::abs(TargetY_ - Y_));
  PlaceButton();

  if (arrived && State_ == wsShowing) {
    // The state is set before the callback, so a handler already finds the window shown.
    State_ = wsShown;
    if (OnShown) OnShown(*this);
  } else if (arrived && State_ == wsHiding) {
    State_ = wsHidden;
    if (OnHidingComplete) OnHidingComplete(*this);
    // Nothing is painted on the closing frame.
    return;
  }

  const uint8_t a = AlphaOf(Opacity_);
  if (OmgImgList) {
    OmgImgList->DrawColor(OmgImgList->Find("LevelWinWindow"), Left, Y_, 0, 0, 0, 1, 1, 255, 255, 255, a, 0,
                          0);
    const char eye = kEyesSeq[static_cast<size_t>(EyesPos_)];
    // The digits 1 to 9 stand for lid frames 0 to 8.
    if (eye >= '1' && eye <= '9')
      OmgImgList->DrawColor(OmgImgList->Find("LevelWinEyes"), Left + 417, Y_ + 127, 0, 0, 0, 1, 1, 255, 255,
                            255, a, eye - '1', 0);
    OmgImgList->DrawImageSmooth("LevelWinHand", Left + 569, Y_ + 127, static_cast<float>(HandSwing_.Value),
                                0.8661088f, 0.3f, 1, 1, 255, 255, 255, a, 0);
  }

  Medal_.OmgImgList = OmgImgList;
  Medal_.Left = Left + 74;
  Medal_.Top = Y_ + 104;
  Medal_.Draw(Opacity_);

  DrawNumber(Left + 275, Y_ + 399, "", ModelsPerformed_, 0.78, 0, 160, 225, a);
  DrawNumber(Left + 252, Y_ + 441, "", ModelsLost_, 0.78, 20, 65, 220, a);

  // Counting starts with the first Draw, while the window is still sliding in, and sounds on each
  // frame that adds money.
  if (MoneyCounted_ < MoneyTotal_) {
    StepTowards(MoneyCounted_, MoneyTotal_, MoneyStep_);
    PlaySound("scorecount");
  }
  // Checked on every frame rather than only on the counting one, so a day that ends with
  // nothing to count still gets its medal.
  if (MedalPending_ && MoneyCounted_ >= MoneyTotal_) {
    // Cleared at once so that the medal is stamped a single time. The medal was already painted
    // above, so the stamp shows from the next frame.
    MedalPending_ = false;
    Medal_.Stamp();
  }
  DrawNumber(Left + 198, Y_ + 483, "$", MoneyCounted_, 0.9, 0, 225, 255, a);

  StepTowards(TokensCounted_, std::max(BonusTokens, 0), TokenStep_);
  DrawNumber(Left + 242, Y_ + 524, "", TokensCounted_, 0.9, 0, 180, 255, a);

  UpdateSparkles();
  DrawSparkles(0.8 * Opacity_);
  OkButton_.Draw(Opacity_);
}

void TLevelWinWindow::DrawNumber(int x, int y, std::string_view prefix, int value, double size, int r, int g,
                                 int b, int a) {
  if (!GlobGameText) return;
  std::array<char, 24> buffer{};
  // At most 4 characters of prefix and 11 of number fit easily in the 24 of the buffer.
  const size_t n = std::min(prefix.size(), size_t{4});
  std::copy_n(prefix.begin(), n, buffer.begin());
  const auto result = std::to_chars(buffer.data() + n, buffer.data() + buffer.size(), value);
  GlobGameText->DrawText(x, y,
                         std::string_view(buffer.data(), static_cast<size_t>(result.ptr - buffer.data())),
                         size, -1, 0, r, g, b, a);
}

void TLevelWinWindow::UpdateSparkles() {
  for (TSparkle& s : Sparkles_) {
    if (s.Delay > 0) {
      --s.Delay;
      continue;
    }
    // A finished sparkle gets a new place, a life of 18 to 29 frames and a pause of 0 to 9 frames
    // before it shows there.
    if (s.Age >= s.Life) {
      s.X = Left + kSparkleLeft + Random(kSparkleWidth);
      // Stored for the window at its resting height; DrawSparkles shifts it by Top - Y_, so the
      // sparkles travel with the sliding window.
      s.Y = Top + kSparkleTop + Random(kSparkleHeight);
      s.Age = 0;
      s.Life = 18 + Random(12);
      s.Delay = Random(10);
      continue;
    }
    ++s.Age;
  }
}

void TLevelWinWindow::DrawSparkles(double alphaRatio) {
  if (!OmgImgList) return;
  TImageListItem* item = OmgImgList->Find("Sparkling");
  if (!item) return;
  for (const TSparkle& s : Sparkles_) {
    if (s.Delay > 0 || s.Life <= 0 || s.Age >= s.Life) continue;
    // Swells to full size at mid-life and shrinks away again, turning slowly.
    const double t = static_cast<double>(s.Age) / s.Life;
    // At age 5 of 20, t is 0.25 and grow 0.5, which gives a scale of 0.65 and half of the given
    // alpha.
    const double grow = t < 0.5 ? t * 2 : (1 - t) * 2;
    const auto scale = static_cast<float>(0.3 + 0.7 * grow);
    const int x = s.X - item->TileWidth / 2, y = s.Y - (Top - Y_) - item->TileHeight / 2;
    OmgImgList->DrawColor(item, x, y, static_cast<float>(s.Age * 6), 0.5f, 0.5f, scale, scale, 255, 255, 255,
                          AlphaOf(alphaRatio * grow), 0, 2);
  }
}

}  // namespace karvo
