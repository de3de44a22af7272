/*
 * Runs the window where the player picks a vase: it deals the slots from the order's set, marks
 * which of the shown vases are right, and follows the mouse until a left click settles the choice.
 * Draw also moves things on: the window, the slots and the close delay advance one step per call,
 * and the closing callbacks fire from inside it. Highlight merely sets targets that DrawCustomer
 * then approaches frame by frame. Without a Frame or an image list the choice still works, just
 * without the effects or the pictures.
 */
#include "minigames/VaseMiniGame.h"

#include <algorithm>

#include "audio/Sound.h"
#include "common/GameTime.h"
#include "common/Random.h"
#include "minigames/BouquetPictureNames.h"
#include "render/OmegaImageList.h"
#include "ui/HandPointer.h"

namespace karvo {

namespace {

constexpr int kPortraitX = 255, kPortraitY = 75;
// The sparkles twinkle over the row of vases once a right one is chosen, in screen pixels.
constexpr int kSparkleLeft = 436, kSparkleTop = 418, kSparkleWidth = 138, kSparkleHeight = 213;
constexpr int kSparkleGridX = 34, kSparkleGridY = 42;
constexpr double kSparkleRatio = 0.95;

// Vase 0 (a set without vases) has no picture.
const std::string& VaseNameOf(uint8_t id) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kNone;
  return id == 0 ? kNone : VasePictureName(id);
}

}  // namespace

TVaseMiniGame::TVaseMiniGame() {
  // Set up once for the object's life; Reset, which runs for each order, leaves the sparkles
  // alone.
  StartWindowSparkles(Sparkles_, kSparkleLeft, kSparkleTop, kSparkleWidth, kSparkleHeight, kSparkleGridX, kSparkleGridY,
                      kSparkleCount);
  Reset();
}

void TVaseMiniGame::StartOrder(const TVaseOrder& order) {
  UpgradeLevel = order.UpgradeLevel;
  // Has to come before the copies below, as it puts the three indexes back to 1. The upgrade level
  // must be in place before SetVaseChoice, which reads it.
  Reset();
  ModelKindIdx = order.ModelKindIdx;
  SpotIdx = order.SpotIdx;
  ModelIdx = order.ModelIdx;
  MaleVoice = order.MaleVoice;
  SetVaseChoice(order.VaseIds);
  if (Frame != nullptr) Frame->Prepare(kEmitterX, kEmitterY);
}

void TVaseMiniGame::Reset() {
  for (TSlot& s : Slots_) {
    s = TSlot{};
    // Current and target values start equal, so no slot is still animating from the previous
    // order.
    s.Scale = s.TargetScale = VaseNormalRatio;
    s.Alpha = s.TargetAlpha = VaseAlphaPassive;
  }
  Correct_.Clear();
  Highlighted_ = 0;
  Confirmed_ = false;
  Window_.Open(MaxDestDistanceY);
  ModelKindIdx = SpotIdx = ModelIdx = 1;
}

void TVaseMiniGame::SetVaseChoice(const TByteSet& vaseIds) {
  for (TSlot& s : Slots_) {
    s.VaseId = 0;
    s.OffsetX = s.OffsetY = 0;
  }
  Correct_.Clear();
  // Without vase ids every draw is vase 0: four empty slots, and vase 0 is the right one.
  const int n = vaseIds.Count();
  auto drawId = [&] { return n == 0 ? 0 : vaseIds.Nth(Random(n)); };
  TByteSet shown;
  for (TSlot& s : Slots_) {
    int id = 0;
    bool taken = false;
    // Redraws until an id comes up that no earlier slot shows. With the set {3, 8} two slots find
    // new vases, and the others use up their draws and repeat 3 or 8.
    for (int draw = 0; draw < kChoiceDraws && !taken; ++draw) {
      id = drawId();
      taken = !shown.Has(id);
    }
    // A set of fewer than four vases runs out of new ones: the last draw repeats one.
    s.VaseId = static_cast<uint8_t>(id);
    shown.Add(id);
  }
  // The right vase is drawn from the whole set again until the draw lands on one that is shown.
  // Correct_ holds ids, not slots, so if a vase is shown twice both of its slots count as right.
  for (int draw = 0; draw < kChoiceDraws; ++draw) {
    const int id = drawId();
    if (shown.Has(id)) {
      Correct_.Add(id);
      break;
    }
  }
  // At exactly this upgrade level a second, different vase is made right too. If just one vase is
  // shown, the draws run out and it stays the single right one.
  if (UpgradeLevel == DoubleCorrectAtUpgLevel) {
    for (int draw = 0; draw < kChoiceDraws; ++draw) {
      const int id = drawId();
      if (shown.Has(id) && !Correct_.Has(id)) {
        Correct_.Add(id);
        break;
      }
    }
  }
  for (TSlot& s : Slots_) {
    const TImageListItem* p = OmgImgList != nullptr ? OmgImgList->Find(VaseNameOf(s.VaseId)) : nullptr;
    if (p == nullptr) continue;
    // Centres the picture in its slot: a tile 30 pixels narrower than the slot is moved 15 to the
    // right, and one that is wider gets a negative offset.
    s.OffsetX = (SlotWidth - p->TileWidth) / 2;
    s.OffsetY = (SlotHeight - p->TileHeight) / 2;
  }
}

// ---- frame ------------------------------------------------------------------------------------

void TVaseMiniGame::Draw() {
  // The window goes first because drawing it steps the offset and opacity that the stars, the
  // customer and the vases use in this same frame.
  DrawWindow();
  if (Frame != nullptr) Frame->Effects.Update(Window_.Ratio());
  DrawCustomer();
  if (Frame != nullptr) Frame->DrawOverlay();
}

void TVaseMiniGame::DrawWindow() {
  Window_.Draw(OmgImgList, "MiniGameWindow_Vase", Left, Top, MoveStepY, AlphaRatioStep);
}

int TVaseMiniGame::Expression() const {
  if (Highlighted_ == 0) return peCalm;
  return IsCorrect() ? peHappy : peUnhappy;
}

void TVaseMiniGame::DrawCustomer() {
  const bool cheering = Confirmed_ && IsCorrect();
  DrawCustomerPortrait(OmgImgList, ModelKindIdx, Left + kPortraitX, Top + kPortraitY,
                       MiniGameAlpha(CustAlpha), Expression(), cheering, Window_.Offset());
  // The vases move with the window but keep their own opacity: a passive vase is a shadow of
  // the lit one whatever the window's fade.
  for (int i = 1; i <= kSlotCount; ++i) {
    TSlot& s = Slots_[static_cast<size_t>(i - 1)];
    // The steps run before the picture checks, so a slot reaches its target size and alpha even
    // when nothing can be drawn for it.
    StepTowardsReal(s.Scale, s.TargetScale, VaseSizeRatioStep);
    StepTowards(s.Alpha, s.TargetAlpha, VaseAlphaStep);
    if (OmgImgList == nullptr || s.VaseId == 0) continue;
    TImageListItem* vase = OmgImgList->Find(VaseNameOf(s.VaseId));
    if (vase == nullptr) continue;
    const TRect box = SlotBox(i);
    const int x = box.Left + s.OffsetX, y = box.Top + s.OffsetY - Window_.Offset();
    const float scale = static_cast<float>(s.Scale);
    const uint8_t a = MiniGameAlpha(s.Alpha);
    OmgImgList->DrawImageSmoothBlend(vase, x, y, 0, 0.5f, 0.5f, scale, scale, 255, 255, 255, a, 1, 0);
    OmgImgList->DrawImageSmoothBlend(vase, x, y, 0, 0.5f, 0.5f, scale, scale, 255, 255, 255, a, 0, 0);
  }
  if (cheering) {
    // Handed over here because the constructor, which starts the sparkles, sets no image list on
    // them.
    Sparkles_.OmgImgList = OmgImgList;
    Sparkles_.Draw(Window_.Ratio() * kSparkleRatio);
  }
  UpdateClosing();
}

void TVaseMiniGame::UpdateClosing() {
  if (Window_.StepCloseDelay(CloseDelayTime, MaxDestDistanceY) && OnStartHiding) OnStartHiding();
  // The selection is still the clicked one, since the mouse can no longer change it once the
  // choice is confirmed.
  if (Window_.JustGone(MaxDestDistanceY) && OnDelayedCompleted)
    OnDelayedCompleted(SelectedVase(), IsCorrect());
}

// ---- input ------------------------------------------------------------------------------------

TRect TVaseMiniGame::SlotBox(int i) const {
  // This is the resting place without the window's offset, which is subtracted only when drawing.
  // Slot 1 begins at SlotsAreaLeft and slot 3 two slot widths further right.
  const int left = SlotsAreaLeft + (i - 1) * SlotWidth;
  return {left, SlotsAreaTop, left + SlotWidth, SlotsAreaTop + SlotHeight};
}

int TVaseMiniGame::SlotAt(int x, int y) const {
  for (int i = 1; i <= kSlotCount; ++i) {
    const TRect r = SlotBox(i);
    // Both edges belong to the box, so neighbours share a border column; a point on it goes to the
    // lower slot, which is tested first.
    if (x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom) return i;
  }
  return 0;
}

void TVaseMiniGame::Highlight(int slot) {
  // Every slot is turned down first, so at most one is lit. Another slot number, such as 0,
  // therefore just puts them all out.
  for (TSlot& s : Slots_) {
    s.TargetScale = VaseNormalRatio;
    s.TargetAlpha = VaseAlphaPassive;
  }
  Highlighted_ = slot;
  if (slot < 1 || slot > kSlotCount) return;
  TSlot& lit = Slots_[static_cast<size_t>(slot - 1)];
  lit.TargetScale = VaseHighlightedRatio;
  lit.TargetAlpha = VaseAlphaActive;
}

void TVaseMiniGame::MouseMoveAt(int x, int y) {
  if (Confirmed_) return;
  const int slot = SlotAt(x, y);
  if (slot == 0) return;  // off the vases the last one stays lit
  if (HandPointer != nullptr) HandPointer->Request();
  // The hand is asked for on every move over a vase, but the sound, the mood and the callback come
  // only when the lit slot changes.
  if (slot == Highlighted_) return;
  Highlight(slot);
  const bool correct = IsCorrect();
  PlaySound(correct ? "correctchoice" : "click");
  if (Frame != nullptr) Frame->Effects.SetMood(correct, false);
  if (OnChoiceChange) OnChoiceChange(correct);
}

void TVaseMiniGame::MouseDownAt(int x, int y, TMouseButton button) {
  if (Confirmed_ || button != TMouseButton::mbLeft) return;
  const int slot = SlotAt(x, y);
  if (slot == 0) return;
  // The click lights its own slot, so the choice does not depend on a mouse move having reached it
  // before.
  Highlight(slot);
  Confirmed_ = true;
  Window_.Decide();
  const bool correct = IsCorrect();
  if (correct) {
    PlayHappyCustomerVoice(MaleVoice);
    PlaySound("correctchoice");
    PlaySound("minigameperfect");
  }
  if (Frame != nullptr) {
    if (correct) {
      Frame->CelebrateWin();
    } else {
      // The broken-heart ring ("wrongchoice") and the burst, without the "+1".
      Frame->Effects.SetMood(false, true);
      Frame->Hearts.Start(false);
    }
  }
  if (OnChoiceConfirmed) OnChoiceConfirmed(SelectedVase(), correct);
}

// The first test matters for an order without vases: there vase 0 is the right one, and
// SelectedVase also gives 0 when nothing is lit, which would otherwise pass as correct.
bool TVaseMiniGame::IsCorrect() const { return Highlighted_ != 0 && Correct_.Has(SelectedVase()); }

uint8_t TVaseMiniGame::SelectedVase() const {
  return Highlighted_ >= 1 && Highlighted_ <= kSlotCount
             ? Slots_[static_cast<size_t>(Highlighted_ - 1)].VaseId
             : 0;
}

// ---- what the player sees ---------------------------------------------------------------------

TVaseMiniGameView TVaseMiniGame::View() const {
  TVaseMiniGameView v;
  v.AcceptsClicks = !Confirmed_;
  v.Resting = Window_.Resting();
  v.HighlightedSlot = Highlighted_;
  v.Face = Confirmed_ && IsCorrect() ? peHappy : Expression();
  v.Cheering = Confirmed_ && IsCorrect();
  for (int i = 1; i <= kSlotCount; ++i) {
    TVaseSlotView& out = v.Slots[static_cast<size_t>(i - 1)];
    const TSlot& s = Slots_[static_cast<size_t>(i - 1)];
    out.HitBox = SlotBox(i);
    out.VaseId = s.VaseId;
    out.PictureName = VaseNameOf(s.VaseId);
    out.Highlighted = i == Highlighted_;
  }
  return v;
}

}  // namespace karvo
