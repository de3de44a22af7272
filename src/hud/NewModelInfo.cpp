/*
 * Takes the new-customer window through a cycle of hidden, dropping, shown and lifting. Show and
 * Hide only set the state and the targets for position and alpha; Draw, called once a frame, does
 * the moving and turns dropping into shown and lifting into hidden. The OK button closes the loop:
 * its click runs Hide, which acts only on a shown window. Position, alpha and state are shared by
 * all of these, so a window that is not drawn never arrives or closes.
 */
#include "hud/NewModelInfo.h"

#include <cstdio>

#include "audio/Sound.h"
#include "common/GameTime.h"

namespace karvo {
namespace {

struct TOffset {
  int X, Y;
};

// Where each kind's standing picture goes, from the window's corner; she stands above the top
// edge on the side of her layout.
constexpr TOffset kPictureOffsets[TNewModelInfo::kKindCount] = {
    {21, -38}, {236, -60}, {16, -63},  {218, -53}, {31, -47}, {196, -64}, {9, -25},  {235, -32}, {219, -54},
    {9, -43},  {238, -58}, {-29, -56}, {221, -52}, {-2, -50}, {238, -58}, {26, -37}, {20, -39},
};

// Layout A puts her on the left, her name and the plate on the right; layout B the other way.
struct TLayout {
  TOffset Name, Plate;
  float PlateAngle;
};
constexpr TLayout kLayoutA{{172, 167}, {202, 82}, 7.5f};
constexpr TLayout kLayoutB{{57, 167}, {5, 83}, -7.5f};

// This list has to agree with the x values in kPictureOffsets, as both say which side she stands
// on. Kind 9 has x 219 and stands on the right, so it takes layout B; kind 10 has x 9 and takes
// layout A.
const TLayout& LayoutOf(uint8_t kind) {
  switch (kind) {
    case 2:
    case 4:
    case 6:
    case 8:
    case 9:
    case 11:
    case 13:
    case 15:
      return kLayoutB;
    default:
      return kLayoutA;
  }
}

constexpr int kShineDx = 117, kShineDy = 145;
constexpr int kButtonDx = 155, kButtonDy = 405;
constexpr int kSparkleDx = 12, kSparkleDy = 53, kSparkleW = 395, kSparkleH = 362;

}  // namespace

TNewModelInfo::TNewModelInfo() {
  Sway_.Setup(-0.4, 0.4, 0.017, 0.017);
  OkButton_.ImageName = "WindowOKButton";
  // The handler keeps a raw pointer to this window, so the object has to stay at one address while
  // its button can be clicked.
  OkButton_.OnClick = [this](TGameButton&) { Hide(); };
  Sparkles_.GridX = 79;
  Sparkles_.GridY = 72;
  Sparkles_.SizeRatio = 0.65;
  Sparkles_.AlphaInc = 45;
  Sparkles_.AlphaDec = 30;
  Sparkles_.AngleStep = 6;
  Sparkles_.OffsetX = Sparkles_.OffsetY = -18;
  Sparkles_.Jitter = 8;
  Reset();
}

void TNewModelInfo::BindPictures() {
  OkButton_.OmgImgList = OmgImgList;
  OkButton_.HandPointer = HandPointer;
  OkButton_.BindPictures();
}

// The longest name, NewCustomer17, is 13 characters and a terminator, which fits the 16-byte
// buffer; a longer prefix could be cut short.
void TNewModelInfo::SetPictureName() {
  std::snprintf(PictureName_.data(), PictureName_.size(), "NewCustomer%d", static_cast<int>(Kind_));
}

// Position and alpha are set together with their targets, so nothing is left to travel. Kind_ goes
// back to 1 rather than 0 because Draw indexes its table with Kind_ - 1. The introduced flags are
// progress and stay as they are.
void TNewModelInfo::Reset() {
  State_ = nmHidden;
  Y_ = TargetY_ = TopHide;
  Alpha_ = TargetAlpha_ = 0;
  ShineAngle_ = 0;
  Kind_ = 1;
  SetPictureName();
  // Keeps the button out of the pointer's reach until Draw places it.
  OkButton_.Left = OkButton_.Top = -999;
  OkButton_.Enabled = false;
}

bool TNewModelInfo::Show(uint8_t kind) {
  // Runs before the kind is checked, so a refused kind also takes down a window that is up,
  // without firing OnClose.
  Reset();
  if (kind == 0 || kind > kKindCount) return false;
  Kind_ = kind;
  if (OnNewModelImageLoad) OnNewModelImageLoad(kind);
  ModelKindIntroduced[kind - 1u] = true;
  State_ = nmDropping;
  TargetY_ = Top;
  TargetAlpha_ = 255;
  SetPictureName();
  OkButton_.OmgImgList = OmgImgList;
  OkButton_.HandPointer = HandPointer;
  // The twinkles start out of step with each other every time the window comes.
  Sparkles_.OmgImgList = OmgImgList;
  Sparkles_.Start(2);
  PlaySound("popupappear");
  return true;
}

void TNewModelInfo::Hide() {
  // Lets each showing start lifting once: clicks during the drop or the lift neither replay the
  // sound nor fire OnStartHiding again.
  if (State_ != nmShown) return;
  State_ = nmLifting;
  TargetY_ = TopHide;
  TargetAlpha_ = 0;
  OkButton_.Enabled = false;
  PlaySound("popupdisappear");
  if (OnStartHiding) OnStartHiding();
}

void TNewModelInfo::MouseDownAt(int x, int y, TMouseButton button) {
  if (State_ == nmShown) OkButton_.MouseDown(x, y, button);
}

void TNewModelInfo::MouseMoveAt(int x, int y) {
  if (State_ == nmShown) OkButton_.MouseMove(x, y);
}

void TNewModelInfo::MouseUpAt(int x, int y, TMouseButton button) {
  if (State_ == nmShown) OkButton_.MouseUp(x, y, button);
}

void TNewModelInfo::Draw() {
  if (State_ == nmHidden) return;
  // A step of zero or less falls back to the whole distance, so the window jumps there at once.
  // Only the position decides arrival: with the default values 200 pixels at 40 take 5 steps,
  // while 255 alpha at 25 takes 11, so the fade can go on after the window rests.
  const bool arrived = StepTowards(Y_, TargetY_, MoveStepY > 0 ? MoveStepY : Top - TopHide);
  StepTowards(Alpha_, TargetAlpha_, AlphaStep > 0 ? AlphaStep : 255);
  const auto a = static_cast<uint8_t>(Alpha_);

  ShineAngle_ += 0.2;
  if (ShineAngle_ > 360) ShineAngle_ -= 360;
  Sway_.Step();
  const TOffset pic = kPictureOffsets[Kind_ - 1u];
  const TLayout& layout = LayoutOf(Kind_);

  if (OmgImgList) {
    TOmegaImageList& images = *OmgImgList;
    images.DrawColor(images.Find("NewUnlockWindow"), Left, Y_, 0, 0, 0, 1, 1, 255, 255, 255, a, 0, 0);
    images.DrawColor(images.Find("NewUnlockShine"), Left + kShineDx, Y_ + kShineDy,
                     static_cast<float>(ShineAngle_), 0.5f, 0.5f, 2, 2, 255, 255, 255, 20, 0, 2);
    images.DrawColor(images.Find(PictureName_.data()), Left + pic.X, Y_ + pic.Y,
                     static_cast<float>(Sway_.Value), 0.5f, 0.95f, 1, 1, 255, 255, 255, a, 0, 0);
    images.Draw(images.Find("CustomerNames"), Left + layout.Name.X, Y_ + layout.Name.Y, Kind_ - 1);
    images.DrawColor(images.Find("NewCustomerPlate"), Left + layout.Plate.X, Y_ + layout.Plate.Y,
                     layout.PlateAngle, 0.5f, 0.5f, 1, 1, 255, 255, 255, 255, 0, 0);
  }

  OkButton_.Left = Left + kButtonDx;
  OkButton_.Top = Y_ + kButtonDy;
  // Enabled from the frame the window comes to rest, as it takes clicks from then on.
  OkButton_.Enabled = State_ == nmShown || (State_ == nmDropping && arrived);
  OkButton_.Draw(Alpha_ / 255.0);

  // Set anew each frame so that the twinkles travel with the moving window.
  Sparkles_.SetArea(Left + kSparkleDx, Y_ + kSparkleDy, kSparkleW, kSparkleH, Sparkles_.GridX,
                    Sparkles_.GridY);
  Sparkles_.Draw(0.95);

  if (!arrived) return;
  if (State_ == nmDropping) {
    State_ = nmShown;
    PlaySound("newfeature");
  } else if (State_ == nmLifting) {
    // The state changes before the callbacks run, so an OnClose handler may call Show at once and
    // its new state is not overwritten.
    State_ = nmHidden;
    if (OnNewModelImageLoad) OnNewModelImageLoad(Kind_);
    if (OnClose) OnClose();
  }
}

}  // namespace karvo
