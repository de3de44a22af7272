/*
 * Runs a two-button dialog on top of a sliding menu window, which supplies the motion and the
 * state. CreateParts wires the window and buttons together once; Open then picks texts and button
 * pictures for a kind and starts the slide. A click goes through Answer, which stores the choice,
 * tells the owner and starts the hiding. The stored answer reaches the owner again through
 * OnHidingComplete when the slide out ends, so it has to survive until then.
 */
#include "ui/GameConfirmWindow.h"

#include "render/GlobalGameText.h"

namespace karvo {

namespace {

// The leading spaces centre the lines by eye on the window picture; they are part of the texts.
constexpr const char* kQuitTitle = "      Quit Game?";
constexpr const char* kLevelLost1 = "    Your progress on the current level";
constexpr const char* kLevelLost2 = "    will be lost.";
constexpr const char* kScreenTitle = "Screen Mode Change";
constexpr const char* kScreen1 = "     Please wait a few seconds after";
constexpr const char* kScreen2 = "     you click \"OK\".  Do not click";
constexpr const char* kScreen3 = "     while waiting.";

// Indexed by the confirm kind, so the rows must stay in the order of TConfirmKind. Row 0 is the
// empty entry that ConfirmTextsOf returns for kinds outside 1 to 8.
const std::array<TConfirmTexts, 9> kConfirmTexts{{
    {},
    {"     Replay Level", {"       Do you want to play again?", "", ""}},
    {kQuitTitle, {kLevelLost1, kLevelLost2, ""}},
    {kQuitTitle, {kLevelLost1, kLevelLost2, ""}},
    {kQuitTitle, {"        Your progress will be saved.", "", ""}},
    {kScreenTitle, {kScreen1, kScreen2, kScreen3}},
    {kScreenTitle, {kScreen1, kScreen2, kScreen3}},
    {"     Delete Player", {"               Are you sure?", "", ""}},
    {"Profile Already Exists",
     {"    Another profile is using the name", "    you entered.  Enter a new name?", ""}},
}};

}  // namespace

const TConfirmTexts& ConfirmTextsOf(int kind) {
  if (kind < 1 || kind >= static_cast<int>(kConfirmTexts.size())) return kConfirmTexts[0];
  return kConfirmTexts[static_cast<size_t>(kind)];
}

void TGameConfirmWindow::CreateParts() {
  Window_.OmgImgList = OmgImgList;
  Window_.WindowImg = "ConfirmWindow";
  Window_.Left = Left;
  Window_.Top = Top;
  // Same x as the shown position, so the window is parked straight above its place.
  Window_.HidingXPos = Left;
  Window_.HidingYPos = -150;
  Window_.ShowDir = sdToDown;
  // With the default Top of 230 the slide from -150 takes eight frames: the seventh reaches 200,
  // the eighth passes the target at 250 and is set back to 230.
  Window_.MoveStep = 50;
  Window_.OnPosUpdate = [this](TGameMenuWindow&, TPoint pos) {
    Positive_.Left = pos.X + kPositiveX;
    Positive_.Top = pos.Y + kPositiveY;
    Negative_.Left = pos.X + kNegativeX;
    Negative_.Top = pos.Y + kNegativeY;
  };
  // The forwarding callbacks capture this, so the dialog must stay at the same address after
  // CreateParts. They look up the owner's handler when they fire, so the owner may assign it
  // later.
  Window_.OnStartShowing = [this](TGameMenuWindow&) {
    if (OnStartShowing) OnStartShowing(*this);
  };
  Window_.OnStartHiding = [this](TGameMenuWindow&) {
    if (OnStartHiding) OnStartHiding(*this);
  };
  Window_.OnHidingComplete = [this](TGameMenuWindow&) {
    if (OnHidingComplete) OnHidingComplete(*this, PositiveAnswer_);
  };
  for (TGameButton* button : {&Positive_, &Negative_}) {
    button->OmgImgList = OmgImgList;
    button->HandPointer = HandPointer;
  }
  Positive_.OnClick = [this](TGameButton&) { Answer(true); };
  Negative_.OnClick = [this](TGameButton&) { Answer(false); };
  // Comes after OnPosUpdate is set, because ResetHidden reports the parked position and thereby
  // moves the buttons off screen too.
  Window_.ResetHidden();
}

void TGameConfirmWindow::BindPictures() {
  Positive_.BindPictures();
  Negative_.BindPictures();
}

void TGameConfirmWindow::Open(int kind, TPositiveButtonKind positiveKind, TNegativeButtonKind negativeKind) {
  ConfirmKind_ = kind;
  PositiveButtonKind = positiveKind;
  NegativeButtonKind = negativeKind;
  Positive_.ImageName = positiveKind == pbOK ? "WindowOKButton" : "WindowYesButton";
  Negative_.ImageName = negativeKind == nbCancel ? "WindowCancelButton" : "WindowNoButton";
  // Needs the image names chosen just above, since each button looks up its size by name.
  BindPictures();
  const TConfirmTexts& texts = ConfirmTextsOf(kind);
  Title_ = texts.Title;
  for (size_t i = 0; i < Lines_.size(); ++i) Lines_[i] = texts.Lines[i];
  // Texts and answer are reset before Show, which calls OnStartShowing at once; the owner's
  // handler then sees the new dialog and not the previous one.
  PositiveAnswer_ = false;
  Window_.Show();
  // Place the buttons with the window from the first frame on.
  Window_.OnPosUpdate(Window_, Window_.Position());
}

int TGameConfirmWindow::LineCount() const {
  int count = 0;
  // UpdateAndDraw draws this many lines from index 0 on, so a kind's texts must fill the lines
  // from the front without gaps.
  for (const std::string& line : Lines_) count += line.empty() ? 0 : 1;
  return count;
}

bool TGameConfirmWindow::AcceptsInput() const {
  return Window_.State() == TMenuWindowState::Showing || Window_.State() == TMenuWindowState::Shown;
}

void TGameConfirmWindow::Answer(bool positive) {
  // Stored before the handlers run, so they can already read PositiveAnswer.
  PositiveAnswer_ = positive;
  if (positive && OnPositiveButtonClick) OnPositiveButtonClick(*this);
  if (!positive && OnNegativeButtonClick) OnNegativeButtonClick(*this);
  Window_.Hide();
}

void TGameConfirmWindow::MouseDown(int x, int y, TMouseButton button) {
  if (!AcceptsInput()) return;
  // Both buttons get every press, as each clears its own pending press when the point lies outside
  // it.
  Positive_.MouseDown(x, y, button);
  Negative_.MouseDown(x, y, button);
}

void TGameConfirmWindow::MouseMove(int x, int y) {
  if (!AcceptsInput()) return;
  Positive_.MouseMove(x, y);
  Negative_.MouseMove(x, y);
}

void TGameConfirmWindow::MouseUp(int x, int y, TMouseButton button) {
  if (!AcceptsInput()) return;
  Positive_.MouseUp(x, y, button);
  // The positive click may have started the hiding; the negative button then stays quiet.
  if (AcceptsInput()) Negative_.MouseUp(x, y, button);
}

void TGameConfirmWindow::UpdateAndDraw() {
  Window_.Update();
  Window_.Draw();
  // Update may just have finished the slide out, in which case buttons and text are skipped in the
  // same frame.
  if (Window_.State() == TMenuWindowState::Hidden) return;
  Positive_.DrawOpaque();
  Negative_.DrawOpaque();
  if (!GlobGameText) return;
  const TPoint pos = Window_.Position();
  GlobGameText->DrawTextShadowed(pos.X + kTitleX, pos.Y + kTitleY, Title_, 0.87, -1, 0, 255, 255, 255, 255);
  const int px = pos.X + kTextX, py = pos.Y + kTextY;
  const int lines = LineCount();
  // One line sits on the text point, two straddle it, three are centred on it.
  const int first = lines == 1 ? py : (lines == 2 ? py - DescsGap / 2 : py - DescsGap);
  // Halving and doubling keeps two lines equally far from the text point when DescsGap is odd: 25
  // puts them 12 above and 12 below. With the default 24 and py 375, two lines go to 363 and 387,
  // three to 351, 375 and 399.
  const int gap = lines == 2 ? DescsGap / 2 * 2 : DescsGap;
  for (int i = 0; i < lines; ++i) {
    GlobGameText->DrawText(px, first + i * gap, Lines_[static_cast<size_t>(i)], 0.64, -1, 0, 255, 255, 255,
                           255);
  }
}

}  // namespace karvo
