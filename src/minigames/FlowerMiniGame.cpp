#include "minigames/FlowerMiniGame.h"

#include <algorithm>
#include <cmath>

#include "audio/Sound.h"
#include "common/GameTime.h"
#include "common/Random.h"
#include "minigames/BouquetPictureNames.h"
#include "minigames/ByteSet.h"
#include "minigames/FlowerBouquet.h"
#include "minigames/MiniGamePortrait.h"
#include "render/OmegaImageList.h"
#include "ui/HandPointer.h"

namespace karvo {

namespace {

// Where the window's parts sit, relative to its top-left corner.
constexpr int kPortraitX = 208, kPortraitY = 51;
constexpr int kBalloonX = 51, kBalloonY = 51;
constexpr int kRequestX = 71, kRequestY = 66;
// Where clicked icons fly to. With the default window position of 147, 47 this is 412, 447 on the
// screen.
constexpr int kIconDestX = 265, kIconDestY = 400;
// The sparkles twinkle around the bouquet once the customer is happy, in screen pixels.
constexpr int kSparkleLeft = 273, kSparkleTop = 323, kSparkleWidth = 271, kSparkleHeight = 326;
constexpr int kSparkleGrid = 54;
constexpr double kSparkleRatio = 0.95;

constexpr int kMinClicks = 2;

// Icon frames are stored counting from 1; an empty step (0) shows nothing rather than the whole sheet.
int IconFrameOf(uint8_t framePlus1) { return framePlus1 == 0 ? kNoFrame : framePlus1 - 1; }

}  // namespace

TFlowerMiniGame::TFlowerMiniGame() {
  StartWindowSparkles(Sparkles_, kSparkleLeft, kSparkleTop, kSparkleWidth, kSparkleHeight, kSparkleGrid, kSparkleGrid,
                      kSparkleCount);
  Reset();
}

// ClickCount is a public field, so it is held to the slot array here: 9 gives 4 and -1 gives 0.
// Loops over the slots rely on this bound.
int TFlowerMiniGame::ActiveSlots() const { return std::clamp(ClickCount, 0, kSlotCount); }

void TFlowerMiniGame::StartOrder(const TFlowerOrder& order) {
  // An order of 1 click becomes 2 and one of 7 becomes 4. The bouquet and the window must get the
  // same number, so it is worked out once, before either is set up.
  const int clicks = std::clamp(order.ClickCount, kMinClicks, kSlotCount);
  if (Bouquet != nullptr) {
    Bouquet->ClearBouquet();
    Bouquet->SetOrigin(BouquetOriginX, BouquetOriginY - MaxDestDistanceY);  // where the drop begins
    Bouquet->SetSelFlowerSetIdx(order.FlowerSetIdx);
    Bouquet->SelectVase(order.VaseId);
    Bouquet->ClickCount = static_cast<uint8_t>(clicks);
    Bouquet->SetPartsVisible(false);
  }
  // Reset sets the three customer indices to 1 and deals the slots for the old ClickCount. The
  // order's own values must therefore be written after it, and the slots dealt once more below.
  Reset();
  ClickCount = clicks;
  ModelKindIdx = order.ModelKindIdx;
  SpotIdx = order.SpotIdx;
  ModelIdx = order.ModelIdx;
  MaleVoice = order.MaleVoice;
  if (Bouquet != nullptr) {
    // The bouquet is asked for its steps after its flower set was selected above.
    SetSteps(Bouquet->FlowerSteps());
  } else {
    // Without a bouquet the earlier icons stay, but the places are shuffled again for the new
    // click count.
    SetSteps(Steps_);
  }
  if (Frame != nullptr) Frame->Prepare(kEmitterX, kEmitterY);
}

void TFlowerMiniGame::Reset() {
  Step_ = 1;
  Completed_ = false;
  Window_.Open(MaxDestDistanceY);
  ModelKindIdx = SpotIdx = ModelIdx = 1;
  SetSteps(Steps_);
}

void TFlowerMiniGame::SetSteps(const std::array<TFlowerStepRec, kFlowerStepCount>& steps) {
  Steps_ = steps;
  // The whole array is rebuilt, also past the active count, so no flight or used mark survives
  // from an earlier order. Slots beyond the count keep kNoPos as their position.
  for (int k = 0; k < kSlotCount; ++k) {
    TSlot& s = Slots_[static_cast<size_t>(k)];
    s = TSlot{};
    s.IconKind = Steps_[static_cast<size_t>(k)].IconKind;
    s.IconFramePlus1 = Steps_[static_cast<size_t>(k)].IconFramePlus1;
    s.Pop.Reset();
  }
  // Every slot of the order takes one of the places P1..Pn, in random order.
  const int n = ActiveSlots();
  // The set holds the place numbers still to be given out. With n = 2, if slot 0 draws place 2 it
  // sits at y 401, and slot 1 draws again until it gets place 1 at y 279. Place 4, the topmost at
  // y 157, is dealt only when four slots are active.
  TByteSet free;
  for (int p = 1; p <= n; ++p) free.Add(p);
  for (int k = 0; k < n; ++k) {
    int place = -1;
    for (int draw = 0; draw < kShuffleDraws && place < 0; ++draw) {
      const int candidate = 1 + Random(n);
      if (free.Has(candidate)) place = candidate;
    }
    // Five hundred misses in a row would leave a slot nowhere; take what is left instead.
    if (place < 0) place = free.Lowest();
    // Taken out at once so that two slots cannot share a place.
    free.Remove(place);
    TSlot& s = Slots_[static_cast<size_t>(k)];
    s.X = kSlotX[place - 1];
    s.Y = kSlotY[place - 1];
    // The icon starts inside its box: at place 1 the box is at 696, 279 and the icon at 711, 293.
    s.IconX = s.StartX = s.X + kIconInSlotX;
    s.IconY = s.StartY = s.Y + kIconInSlotY;
  }
}

// ---- frame ------------------------------------------------------------------------------------

void TFlowerMiniGame::Draw() {
  DrawWindow();
  if (Frame != nullptr) Frame->Effects.Update(Window_.Ratio());
  DrawCustomer();
  if (Bouquet != nullptr) {
    Bouquet->SetOrigin(BouquetOriginX, BouquetOriginY - Window_.Offset());
    Bouquet->Draw(Window_.Ratio());
  }
  DrawSlots();
  DrawSparkles();
  if (Frame != nullptr) Frame->DrawOverlay();
}

void TFlowerMiniGame::DrawWindow() {
  Window_.Draw(OmgImgList, "MiniGameWindow_Flower", Left, Top, MoveStepY, AlphaRatioStep);
}

void TFlowerMiniGame::DrawCustomer() {
  // The customer and her balloon move with the window but do not fade with it: only the window
  // picture, the bouquet and the sparkles follow its opacity.
  DrawCustomerPortrait(OmgImgList, ModelKindIdx, Left + kPortraitX, Top + kPortraitY,
                       MiniGameAlpha(CustAlpha), Completed_ ? peHappy : peCalm, Completed_, Window_.Offset());
  if (!Completed_ && OmgImgList != nullptr) {
    const uint8_t a = MiniGameAlpha(kBalloonAlpha);
    OmgImgList->DrawColor(OmgImgList->Find("FlowerThoughtBalloon"), Left + kBalloonX,
                          Top + kBalloonY - Window_.Offset(), 0, 0, 0, 1, 1, 255, 255, 255, a, 0, 0);
    // A step of no icon kind (an empty catalogue) wishes for nothing that can be shown.
    const TFlowerStepRec& want = StepIcon(Step_);
    if (const std::string& icon = FlowerStepIconName(want.IconKind); !icon.empty())
      OmgImgList->DrawColor(OmgImgList->Find(icon), Left + kRequestX, Top + kRequestY - Window_.Offset(), 0,
                            0, 0, 1, 1, 255, 255, 255, a, IconFrameOf(want.IconFramePlus1), 0);
  }
  if (Completed_) {
    Sparkles_.OmgImgList = OmgImgList;
    Sparkles_.Draw(Window_.Ratio() * kSparkleRatio);
  }
  UpdateClosing();
}

void TFlowerMiniGame::UpdateClosing() {
  if (Window_.StepCloseDelay(CloseDelayTime, MaxDestDistanceY) && OnStartHiding) OnStartHiding();
  // Once only: the floor applies the result as it takes the customer back.
  if (Window_.JustGone(MaxDestDistanceY) && OnDelayedCompleted) OnDelayedCompleted(srGood);
}

void TFlowerMiniGame::DrawSlots() {
  // The slots and their icons are opaque whatever the window's opacity; a clicked icon fades on
  // its own way into the bouquet.
  TImageListItem* slotPicture = OmgImgList != nullptr ? OmgImgList->Find("FlowerSlot") : nullptr;
  for (int k = 0; k < ActiveSlots(); ++k) {
    TSlot& s = Slots_[static_cast<size_t>(k)];
    s.Pop.Step();
    const double destX = Left + kIconDestX, destY = Top + kIconDestY;
    StepTowardsReal(s.IconX, destX, s.VelX);
    StepTowardsReal(s.IconY, destY, s.VelY);
    StepTowards(s.Alpha, s.TargetAlpha, IconAlphaStep);
    StepTowardsReal(s.Scale, s.TargetScale, IconSizeStep);
    if (OmgImgList == nullptr) continue;
    OmgImgList->DrawColor(slotPicture, s.X, s.Y - Window_.Offset(), 0, 0, 0, 1, 1, 255, 255, 255, 255, 0, 0);
    const uint8_t a = MiniGameAlpha(s.Alpha);
    const std::string& icon = FlowerStepIconName(s.IconKind);
    if (a == 0 || icon.empty()) continue;
    const float scale = static_cast<float>(s.Scale * s.Pop.Ratio());
    OmgImgList->DrawImageSmooth(icon, RoundHalfEven(s.IconX), RoundHalfEven(s.IconY) - Window_.Offset(), 0,
                                0.5f, 0.5f, scale, scale, 255, 255, 255, a, IconFrameOf(s.IconFramePlus1));
  }
}

void TFlowerMiniGame::DrawSparkles() {
  if (!Completed_) return;
  Sparkles_.OmgImgList = OmgImgList;
  Sparkles_.Draw(Window_.Ratio() * kSparkleRatio);
}

// ---- input ------------------------------------------------------------------------------------

TRect TFlowerMiniGame::HitBox(const TSlot& s) const {
  int w = kDefaultSlotSize, h = kDefaultSlotSize;
  if (const TImageListItem* p = OmgImgList != nullptr ? OmgImgList->Find("FlowerSlot") : nullptr) {
    w = p->TileWidth;
    h = p->TileHeight;
  }
  return {s.X, s.Y, s.X + w, s.Y + h};
}

void TFlowerMiniGame::UpdateHighlight(int x, int y) {
  for (int k = 0; k < ActiveSlots(); ++k) {
    TSlot& s = Slots_[static_cast<size_t>(k)];
    const TRect r = HitBox(s);
    // A used slot still lights up under the pointer; only its click counts no more.
    const bool over = x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
    if (over) {
      if (!s.Highlighted) {
        s.Highlighted = true;
        s.TargetScale = HighlightedIconSize;
        PlaySound("click");
      }
      if (HandPointer != nullptr) HandPointer->Request();
    } else {
      s.Highlighted = false;
      s.TargetScale = 1.0;
    }
  }
}

void TFlowerMiniGame::MouseMoveAt(int x, int y) {
  if (Completed_) return;
  UpdateHighlight(x, y);
}

void TFlowerMiniGame::MouseDownAt(int x, int y, TMouseButton button) {
  if (Completed_ || button != TMouseButton::mbLeft) return;
  // The highlight is worked out again at the click's own point, so a click counts even if no mouse
  // move came before it.
  UpdateHighlight(x, y);
  // ClickSlot can complete the order in the middle of this loop, which must then stop.
  for (int k = 0; k < ActiveSlots() && !Completed_; ++k) {
    TSlot& s = Slots_[static_cast<size_t>(k)];
    if (s.Highlighted && !s.Used) ClickSlot(s);
  }
}

void TFlowerMiniGame::ClickSlot(TSlot& s) {
  const TFlowerStepRec& want = StepIcon(Step_);
  if (s.IconKind != want.IconKind || s.IconFramePlus1 != want.IconFramePlus1) {
    PlaySound("wrongchoice");
    s.Pop.Start();
    return;
  }
  s.Used = true;  // it stays lit while the pointer is over it: no second "click" on the next move
  // Both axes arrive together; the longer one moves IconMoveSpeed pixels a frame.
  const double dx = (Left + kIconDestX) - RoundHalfEven(s.IconX);
  const double dy = (Top + kIconDestY) - RoundHalfEven(s.IconY);
  const double longer = std::max(std::fabs(dx), std::fabs(dy));
  if (longer > 0) {
    s.VelX = dx / longer * IconMoveSpeed;
    s.VelY = dy / longer * IconMoveSpeed;
  }
  s.TargetAlpha = 0;
  PlaySound("flowercut");
  const int step = Step_;
  if (Bouquet != nullptr) Bouquet->RevealForStep(step);
  if (OnCorrectSlotClick) OnCorrectSlotClick(step);
  if (++Step_ > ActiveSlots()) {
    Step_ = ActiveSlots();
    Complete();
  }
}

void TFlowerMiniGame::Complete() {
  Completed_ = true;
  PlayHappyCustomerVoice(MaleVoice);
  PlaySound("minigameperfect");
  Window_.Decide();
  if (Frame != nullptr) Frame->CelebrateWin();
  if (OnCompleted) OnCompleted();
}

// ---- what the player sees ---------------------------------------------------------------------

TFlowerMiniGameView TFlowerMiniGame::View() const {
  TFlowerMiniGameView v;
  v.AcceptsClicks = !Completed_;
  v.RequestShown = !Completed_;
  if (v.RequestShown) {
    const TFlowerStepRec& want = StepIcon(Step_);
    v.RequestIconName = FlowerStepIconName(want.IconKind);
    v.RequestIconFrame = static_cast<int>(want.IconFramePlus1) - 1;
    int w = 0, h = 0;
    if (const TImageListItem* p = OmgImgList != nullptr ? OmgImgList->Find(v.RequestIconName) : nullptr) {
      w = p->TileWidth;
      h = p->TileHeight;
    }
    const int x = Left + kRequestX, y = Top + kRequestY - Window_.Offset();
    v.RequestIconRect = {x, y, x + w, y + h};
  }
  v.SlotCount = ActiveSlots();
  for (int k = 0; k < v.SlotCount; ++k) {
    const TSlot& s = Slots_[static_cast<size_t>(k)];
    TFlowerSlotView& out = v.Slots[static_cast<size_t>(k)];
    out.HitBox = HitBox(s);
    out.IconName = FlowerStepIconName(s.IconKind);
    out.IconFrame = static_cast<int>(s.IconFramePlus1) - 1;
    out.IconShown = !s.Used;
  }
  return v;
}

}  // namespace karvo
