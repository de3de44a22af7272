/*
 * Runs the mini-game in which the player picks the accessories a customer wishes for. StartOrder
 * resets the round and prepares the bouquet, a left press highlights and picks a box, and the pick
 * that reaches ItemsCount calls Finish, which judges the round. Draw then carries the window
 * through its close delay and departure, and reports the result once it has gone. The box flags
 * and pick counters link input, judging and the View snapshot.
 */
#include "minigames/AccessoriesMiniGame.h"

#include <algorithm>

#include "audio/Sound.h"
#include "common/GameTime.h"
#include "minigames/FlowerBouquet.h"
#include "minigames/MiniGamePortrait.h"
#include "render/OmegaImageList.h"
#include "ui/HandPointer.h"

namespace karvo {

namespace {

// Where the window's parts sit, relative to its top-left corner.
constexpr int kPortraitX = 233, kPortraitY = 38;
constexpr int kBalloonX = 106, kBalloonY = 60;
// The wished accessories inside the balloon (screen), the second one lower.
constexpr int kRequestX = 236, kRequestY = 108, kRequestStepY = 83;
// Where the bouquet starts its drop (its origin as the window begins to fall).
constexpr int kBouquetStartY = 113;
constexpr int kSparkleLeft = 272, kSparkleTop = 311, kSparkleWidth = 304, kSparkleHeight = 340;
constexpr int kSparkleGridX = 76, kSparkleGridY = 68;
constexpr double kSparkleRatio = 0.95;

}  // namespace

TMiniGameServiceResult ServiceResultOf(TAccssMiniGameResult result) {
  switch (result) {
    case arCorrectChoices:
      return srGood;
    case arNeutral:
      return srNeutral;
    default:
      return srBad;
  }
}

// With two wishes, one right pick is neutral; with a single wish there is no middle result. Any
// count other than 1 or 2 answers arWrongChoices whatever was picked.
TAccssMiniGameResult AccessoriesResultOf(int itemsCount, int rightPicks) {
  if (itemsCount == 1) return rightPicks == 1 ? arCorrectChoices : arWrongChoices;
  if (itemsCount == 2)
    return rightPicks == 2 ? arCorrectChoices : rightPicks == 1 ? arNeutral : arWrongChoices;
  return arWrongChoices;
}

TAccessoriesMiniGame::TAccessoriesMiniGame() {
  // The twinkles are set up once here; Reset leaves them alone, so they carry over from round to
  // round.
  StartWindowSparkles(Sparkles_, kSparkleLeft, kSparkleTop, kSparkleWidth, kSparkleHeight, kSparkleGridX, kSparkleGridY,
                      kSparkleCount);
  Reset();
}

void TAccessoriesMiniGame::StartOrder(const TAccessoriesOrder& order) {
  Reset();
  ItemsCount = order.ItemsCount;
  if (Bouquet != nullptr) {
    Bouquet->ClearBouquet();
    Bouquet->SetSelFlowerSetIdx(order.FlowerSetIdx);
    // Clamped before narrowing, as 256 would otherwise wrap round to 0.
    Bouquet->AccssItemsCount = static_cast<uint8_t>(std::clamp(order.ItemsCount, 0, 255));
    Bouquet->SetOrigin(BouquetOriginX, kBouquetStartY);
    Bouquet->SelectVase(order.VaseId);
    Bouquet->SetPartsVisible(true);
    // Comes after the set, count and vase are in place. The wish count is read back from the
    // bouquet afterwards, because it can be lower than the one ordered.
    Bouquet->PrepareAccessoriesOrder();
    // The bouquet asks only for boxes that hold something, so a set of fewer accessories wants
    // fewer. A set of none offers empty boxes and wants nothing that can be shown: the first
    // pick ends it, and well (as any vase is right for a set without vases).
    ItemsCount = std::max<int>(Bouquet->AccssItemsCount, 1);
    SetRequestedSlots(Bouquet->RequestedSlots().Empty() ? TByteSet{1, 2, 3} : Bouquet->RequestedSlots());
  }
  // These follow Reset, which puts the three indexes back to 1 and would wipe them if it ran
  // later.
  ModelKindIdx = order.ModelKindIdx;
  SpotIdx = order.SpotIdx;
  ModelIdx = order.ModelIdx;
  MaleVoice = order.MaleVoice;
  if (Frame != nullptr) Frame->Prepare(kEmitterX, kEmitterY);
}

void TAccessoriesMiniGame::Reset() {
  // Until other slots are requested, box 1 is the only right one; this is what a round without a
  // bouquet starts with.
  Requested_ = TByteSet{1};
  Picks_ = RightPicks_ = 0;
  Finished_ = false;
  Result_ = arNeutral;
  Window_.Open(MaxDestDistanceY);
  ModelKindIdx = SpotIdx = ModelIdx = 1;
  Boxes_ = {};
}

// ---- frame ------------------------------------------------------------------------------------

void TAccessoriesMiniGame::Draw() {
  // Comes first, as it is given the movement steps and the parts below place themselves by the
  // window's offset and ratio. The overlay is drawn last to lie on top.
  DrawWindow();
  if (Frame != nullptr) Frame->Effects.Update(Window_.Ratio());
  DrawCustomer();
  if (Bouquet != nullptr) {
    Bouquet->SetOrigin(BouquetOriginX, BouquetOriginY - Window_.Offset());
    Bouquet->Draw(Window_.Ratio());
    Bouquet->DrawAccessoriesRequest(kRequestX, kRequestY - Window_.Offset(), Window_.Ratio(), kRequestStepY,
                                    0);
  }
  DrawSparkles();
  if (Frame != nullptr) Frame->DrawOverlay();
}

void TAccessoriesMiniGame::DrawWindow() {
  Window_.Draw(OmgImgList, "MiniGameWindow_Accessories", Left, Top, MoveStepY, AlphaRatioStep);
}

int TAccessoriesMiniGame::Expression() const {
  // The face gives nothing away during play; a neutral result keeps it calm as well.
  if (!Finished_) return peCalm;
  switch (Result_) {
    case arWrongChoices:
      return peUnhappy;
    case arCorrectChoices:
      return peHappy;
    default:
      return peCalm;
  }
}

void TAccessoriesMiniGame::DrawCustomer() {
  DrawCustomerPortrait(OmgImgList, ModelKindIdx, Left + kPortraitX, Top + kPortraitY,
                       MiniGameAlpha(CustAlpha), Expression(), Finished_ && Result_ == arCorrectChoices,
                       Window_.Offset());
  if (OmgImgList != nullptr) {
    // Frame 0 holds one wish, frame 1 two; a count it has no frame for shows the last.
    const int frame = std::max(ItemsCount, 1) - 1;
    OmgImgList->DrawColor(OmgImgList->Find("AccssThoughtBalloon"), Left + kBalloonX,
                          Top + kBalloonY - Window_.Offset(), 0, 0, 0, 1, 1, 255, 255, 255, 255, frame, 0);
  }
  // The closing callbacks fire here, in the middle of Draw. The bouquet, twinkles and overlay are
  // still drawn afterwards, so a handler must not destroy this object.
  UpdateClosing();
}

void TAccessoriesMiniGame::DrawSparkles() {
  if (!Finished_ || Result_ != arCorrectChoices) return;
  Sparkles_.OmgImgList = OmgImgList;
  Sparkles_.Draw(Window_.Ratio() * kSparkleRatio);
}

// Two separate moments: OnStartHiding when the close delay runs out, and OnDelayedCompleted when
// the window has left. The result handed over is the one Finish stored, so it must not be reset in
// between.
void TAccessoriesMiniGame::UpdateClosing() {
  if (Window_.StepCloseDelay(CloseDelayTime, MaxDestDistanceY) && OnStartHiding) OnStartHiding();
  if (Window_.JustGone(MaxDestDistanceY) && OnDelayedCompleted) OnDelayedCompleted(Result_);
}

// ---- input ------------------------------------------------------------------------------------

TRect TAccessoriesMiniGame::BoxRect(int box) const {
  // A number outside the range gets the nearest box, which keeps the index inside the table. The
  // rectangle ignores the window's offset, so boxes can be hit at their resting places even while
  // the window is moving.
  const int top = kBoxTop[static_cast<size_t>(std::clamp(box, 1, kBoxCount) - 1)];
  return {kBoxLeft, top, kBoxLeft + kBoxSize, top + kBoxSize};
}

int TAccessoriesMiniGame::UpdateHighlight(int x, int y) {
  int found = 0;
  for (int i = 1; i <= kBoxCount && found == 0; ++i) {
    TBox& b = Boxes_[static_cast<size_t>(i - 1)];
    const TRect r = BoxRect(i);
    // The edges count as inside. Where two boxes touch or overlap, the lower-numbered free one
    // wins, as the search ends at the first hit.
    if (x < r.Left || x > r.Right || y < r.Top || y > r.Bottom) {
      b.Highlighted = false;
      continue;
    }
    if (b.Used) continue;  // nothing to pick there; a box below it may still be under the pointer
    // The flag still holds the previous pointer position, so the click sounds on entering a box
    // and not on each move within it.
    if (!b.Highlighted) PlaySound("click");
    b.Highlighted = true;
    if (HandPointer != nullptr) HandPointer->Request();
    found = i;
  }
  // Passes 0 when the pointer is over no free box.
  if (Bouquet != nullptr) Bouquet->HighlightAccessorySlot(found);
  if (OnSlotHighlighted) OnSlotHighlighted(found);
  return found;
}

void TAccessoriesMiniGame::MouseMoveAt(int x, int y) {
  if (Finished_) return;
  UpdateHighlight(x, y);
}

void TAccessoriesMiniGame::MouseDownAt(int x, int y, TMouseButton button) {
  if (Finished_ || button != TMouseButton::mbLeft) return;
  // Brings the highlight up to date first, so a press that comes without a move before it still
  // picks the box under the pointer.
  UpdateHighlight(x, y);
  for (int i = 1; i <= kBoxCount; ++i) {
    const TBox& b = Boxes_[static_cast<size_t>(i - 1)];
    if (b.Highlighted && !b.Used) {
      Pick(i);
      return;
    }
  }
}

// A wrong pick uses up a turn just like a right one, and the order does not matter. With boxes 1
// and 3 wanted, picking 3 and then 2 gives two picks with one right, so the round ends neutral.
// Used keeps a box from being counted twice.
void TAccessoriesMiniGame::Pick(int box) {
  TBox& b = Boxes_[static_cast<size_t>(box - 1)];
  b.Used = true;
  b.Highlighted = false;
  if (Bouquet != nullptr) Bouquet->PlaceAccessoryFromSlot(box);
  // Fires before the counters move, so on the last pick the listener hears of the box before it
  // hears of the result.
  if (OnSlotClick) OnSlotClick(box);
  ++Picks_;
  if (Requested_.Has(box)) ++RightPicks_;
  if (Picks_ == ItemsCount) Finish();
}

// The flag and the result are set before anything else, since the face, the twinkles and the
// callbacks depend on them. A neutral result gets neither the celebration nor the gloomy mood.
void TAccessoriesMiniGame::Finish() {
  Finished_ = true;
  Result_ = AccessoriesResultOf(ItemsCount, RightPicks_);
  if (Result_ == arCorrectChoices) {
    PlayHappyCustomerVoice(MaleVoice);
    PlaySound("minigameperfect");
  }
  Window_.Decide();
  if (Frame != nullptr) {
    if (Result_ == arCorrectChoices) {
      Frame->CelebrateWin();
    } else if (Result_ == arWrongChoices) {
      Frame->Effects.SetMood(false, false);
      Frame->Hearts.Start(false);
    }
  }
  // Reports the result at once, while OnDelayedCompleted repeats it after the window has gone.
  if (OnChoiceConfirmed) OnChoiceConfirmed(Result_);
}

// ---- what the player sees ---------------------------------------------------------------------

TAccessoriesMiniGameView TAccessoriesMiniGame::View() const {
  TAccessoriesMiniGameView v;
  v.AcceptsClicks = !Finished_;
  v.Resting = Window_.Resting();
  v.Finished = Finished_;
  v.WishCount = ItemsCount;
  v.Face = Expression();
  for (int i = 1; i <= kBoxCount; ++i) {
    TAccessoryBoxView& out = v.Boxes[static_cast<size_t>(i - 1)];
    out.HitBox = BoxRect(i);
    out.Picked = Boxes_[static_cast<size_t>(i - 1)].Used;
    out.Highlighted = Boxes_[static_cast<size_t>(i - 1)].Highlighted;
  }
  // Without a bouquet the boxes keep their places and flags but name no accessory, and nothing is
  // listed as wanted.
  if (Bouquet == nullptr) return v;
  for (const TFlowerSetAccssRec& a : Bouquet->SelectedSet().Accss) {
    // Leaves out empty entries and accessories not on offer; the slot check also guards the index
    // into Boxes below.
    if (a.AccssId == 0 || a.Slot < 1 || a.Slot > kBoxCount || !Bouquet->OfferedAccss().Has(a.AccssId))
      continue;
    v.Boxes[static_cast<size_t>(a.Slot - 1)].AccssId = a.AccssId;
    // The balloon shows what is wanted, in its order, with a tick once it is on the bouquet.
    for (int k = 0; k < 2; ++k) {
      // The position in the request order decides the place in the balloon: if the order is 3 then
      // 1, the accessory in slot 1 goes to Wanted[1]. The slot must also be among those requested.
      if (Bouquet->RequestOrder()[static_cast<size_t>(k)] != a.Slot || !Bouquet->RequestedSlots().Has(a.Slot))
        continue;
      v.Wanted[static_cast<size_t>(k)] = a.AccssId;
      v.WantedTicked[static_cast<size_t>(k)] = a.Placed != 0;
    }
  }
  return v;
}

}  // namespace karvo
