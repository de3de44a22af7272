/*
 * Simulates and draws the queue at one shop door and, separately, the money pop-ups over the
 * shops. Once StartWave has run, each Update lets the timers bring in shoppers, moves and fades
 * them, turns a faded-out first shopper into a purchase and closes the gap behind him. Results
 * leave through the callbacks; a car is only requested there, and its shoppers join when
 * AddCarShoppers is called. Drawing also advances the pop-ups, so each drawing method expects one
 * call a frame.
 */
#include "campaign/BoutiqueShoppers.h"

#include <cmath>
#include <string_view>

#include "common/GameTime.h"
#include "common/Random.h"
#include "effects/SmoothFilterScope.h"
#include "render/GlobalGameText.h"
#include "render/OmegaImageList.h"

namespace karvo {
namespace {

// Shoppers face left where the queue runs to the right of the door.
bool Mirrored(const TBoutiqueSlotData& d) { return d.QueueStep.X == 16; }

uint32_t White(int alpha) { return (static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24) | 0xFFFFFFu; }

}  // namespace

TBoutiqueShoppers::TBoutiqueShoppers(int slot) : BoutiqueIdx(std::clamp(slot, 1, kBoutiqueSlots)) {
  for (TValueUpDown& b : Bob_) b.Setup(0, 0.38, 0.04 + 0.012 * Random(4), 0.04 + 0.01 * Random(4));
  LastPop_.Floats = true;
  LastPop_.HoldFrames = 20;
  LastPop_.FloatStep = 0.5;
  LastPop_.FloatAlphaStep = 12;
  LastPop_.Reset();
  ResetWave();
}

void TBoutiqueShoppers::ResetWave() {
  Running_ = false;
  Places_.fill(TPlace{});
  // Both timers start at their full interval, so the first walk-in and the first car roll are due
  // as soon as the wave runs.
  WalkInTimer_ = WalkInInterval_ = Settings().WalkInMax;
  CarTimer_ = AddCarShopperInterval;
  Spawned_ = 0;
  LastKind_ = 0;
  LastPop_.Reset();
}

int TBoutiqueShoppers::Queuing() const {
  int n = 0;
  for (const TPlace& p : Places_) n += p.Active ? 1 : 0;
  return n;
}

bool TBoutiqueShoppers::HasRoom() const { return Queuing() < QueuePlaces() && Spawned_ < WaveSize(); }

// A wave that was never started counts as done. After the last purchase Running_ stays set until
// ResetWave, and the two counts decide.
bool TBoutiqueShoppers::WaveDone() const { return !Running_ || (Spawned_ >= WaveSize() && Queuing() == 0); }

void TBoutiqueShoppers::AddShopper() {
  // Places fill from the door backwards and close up from the door, so the active ones are
  // always the first few.
  const int idx = Queuing();
  if (idx >= QueuePlaces()) return;
  const TBoutiqueSlotData& d = BoutiqueSlot(CityIdx, BoutiqueIdx);
  const TShopperSlotSettings& s = Settings();
  const int f = Factor();
  TPlace& p = Places_[static_cast<size_t>(idx)];
  p = {};
  p.Active = true;
  // Each place lies one QueueStep further back from the door: with a step of 16 in X, place 2
  // stands at DoorPos.X - 32.
  p.X = p.TargetX = d.DoorPos.X - idx * d.QueueStep.X;
  p.Y = p.TargetY = d.DoorPos.Y - idx * d.QueueStep.Y;
  // Update advances the door wait once a frame but the other timers Factor() times, so the wait
  // itself is divided; at factor 4 the step becomes 250 / 4 = 62.
  p.WaitTime = RandomInSteps(s.WaitMin / f, s.WaitMax / f, 250 / f);
  p.Kind = RandomKindOf(s.Class);
  p.Amount = AmountOfKind(p.Kind);
  // Alpha 0 with a target of 255 means fading in; Alpha 0 with a target of 0 is what Update takes
  // for a finished purchase.
  p.Alpha = 0;
  p.AlphaTarget = 255;
  ++Spawned_;
}

bool TBoutiqueShoppers::AddCarShoppers() {
  bool added = false;
  for (int i = 0; i < 2; ++i) {
    if (!HasRoom()) break;
    AddShopper();
    added = true;
  }
  return added;
}

void TBoutiqueShoppers::FinishWaveNow() {
  if (!Running_) return;
  const TShopperClass cls = Settings().Class;
  int sum = 0;
  for (TPlace& p : Places_) {
    if (p.Active) sum += p.Amount;
    p = {};
  }
  // Shoppers who already bought were reported by OnOneBuy and are left out: with a wave of 10, 6
  // spawned and 2 in line, the sum is those 2 amounts plus 4 random ones.
  for (int i = Spawned_; i < WaveSize(); ++i) sum += AmountOfKind(RandomKindOf(cls));
  Spawned_ = WaveSize();
  if (OnAllShoppersDone) OnAllShoppersDone(BoutiqueIdx);
  if (OnDirectFinalize) OnDirectFinalize(BoutiqueIdx, sum);
}

void TBoutiqueShoppers::Update() {
  if (Running_) {
    const TShopperSlotSettings& s = Settings();
    for (int i = 0; i < Factor(); ++i) {
      if (AdvanceTimer(WalkInTimer_, WalkInInterval_)) {
        WalkInTimer_ = 0;
        WalkInInterval_ = RandomInSteps(s.WalkInMin, s.WalkInMax, 250);
        if (HasRoom()) AddShopper();
      }
      if (AdvanceTimer(CarTimer_, AddCarShopperInterval)) {
        CarTimer_ = 0;
        if (Random(CarChanceOneIn(CityIdx, BoutiqueIdx)) == 0 &&
            QueuePlaces() - Queuing() >= CarAllowed_MinQueuingShoppersLeft &&
            WaveSize() - Spawned_ >= CarAllowed_MinTotalShoppersLeft && OnCarDropRequest)
          OnCarDropRequest(BoutiqueIdx);
      }
    }
  }

  const TBoutiqueSlotData& d = BoutiqueSlot(CityIdx, BoutiqueIdx);
  TImageListItem* picture = OmgImgList ? OmgImgList->Find("BoutiqueShoppers") : nullptr;
  TSmoothFilterScope smooth(OmgImgList);
  bool bought = false;
  for (int i = 0; i < kMaxQueuePlaces; ++i) {
    TPlace& p = Places_[static_cast<size_t>(i)];
    if (!p.Active) continue;
    TValueUpDown& bob = Bob_[static_cast<size_t>(i)];
    bob.Step();
    const double dx = p.TargetX - p.X, dy = p.TargetY - p.Y;
    const double dist = std::hypot(dx, dy);
    // Snapping within one step lets the exact comparison in onTarget succeed and keeps a distance
    // of zero out of the division below.
    if (dist <= MoveSpeed) {
      p.X = p.TargetX;
      p.Y = p.TargetY;
    } else {
      p.X += dx / dist * MoveSpeed;
      p.Y += dy / dist * MoveSpeed;
    }
    StepTowards(p.Alpha, p.AlphaTarget, AlphaStep);
    if (OmgImgList && p.Alpha > 0)
      OmgImgList->DrawEx(picture, RoundHalfEven(p.X), RoundHalfEven(p.Y), static_cast<float>(bob.Value), -20,
                         1, 1, 1, White(p.Alpha), false, Mirrored(d), p.Kind - 1, 0);
    const bool onTarget = p.X == p.TargetX && p.Y == p.TargetY;
    // Only the first in line waits, and the time already runs while he walks up. A target of 0
    // stops the timer.
    if (i == 0 && p.AlphaTarget > 0 && AdvanceTimer(p.WaitTimer, p.WaitTime)) p.AlphaTarget = 0;
    if (p.Alpha == 0 && p.AlphaTarget == 0 && onTarget) {
      const int kind = p.Kind, amount = p.Amount;
      p = {};
      bought = true;
      LastKind_ = kind;
      LastPop_.Start();
      if (OnOneBuy) OnOneBuy(BoutiqueIdx, amount, kind);
      if (WaveDone() && OnAllShoppersDone) OnAllShoppersDone(BoutiqueIdx);
    }
  }
  if (bought) {
    // Everyone behind the buyer moves up one place.
    for (int i = 0; i + 1 < kMaxQueuePlaces; ++i) {
      TPlace& p = Places_[static_cast<size_t>(i)];
      if (p.Active) continue;
      TPlace& next = Places_[static_cast<size_t>(i + 1)];
      if (!next.Active) continue;
      p = next;
      // X and Y stay, so the shopper walks to the new target. Going front to back, each move frees
      // the place the next shopper takes, and the active places are again the first few, as
      // AddShopper needs.
      p.TargetX += d.QueueStep.X;
      p.TargetY += d.QueueStep.Y;
      next = {};
    }
  }
  DrawLastBuy();
}

// Each call steps the animation, and Update already makes one.
void TBoutiqueShoppers::DrawLastBuy() {
  if (!LastPop_.Visible()) return;
  LastPop_.Step();
  if (!OmgImgList || LastKind_ <= 0) return;
  const TBoutiqueSlotData& d = BoutiqueSlot(CityIdx, BoutiqueIdx);
  const float ratio = static_cast<float>(LastPop_.Ratio);
  const int y = RoundHalfEven(d.BuyPopPos.Y - LastPop_.Rise);
  const uint32_t color = White(LastPop_.Alpha);
  TSmoothFilterScope smooth(OmgImgList);
  OmgImgList->DrawEx(OmgImgList->Find("BoutiqueShoppersCircle"), d.BuyPopPos.X, y, 0, 0.5f, 0.5f,
                     0.85f * ratio, 0.85f * ratio, color, false, false, IsPlayersSlot(BoutiqueIdx) ? 0 : 1,
                     0);
  OmgImgList->DrawEx(OmgImgList->Find("BoutiqueShoppersL"), d.BuyPopPos.X + 15, y + 7, 0, 0.5f, 0.5f, ratio,
                     ratio, color, false, Mirrored(d), LastKind_ - 1, 0);
}

TBoutiqueCashPoppers::TBoutiqueCashPoppers() {
  for (TCash& c : Ring_) {
    c.Pop.Floats = true;
    c.Pop.HoldFrames = 8;
    c.Pop.FloatStep = 1.0;
    c.Pop.FloatAlphaStep = 8;
    c.Pop.MaxRatio = 1.3;
    c.Pop.Reset();
  }
}

void TBoutiqueCashPoppers::Pop(int slot, int kind) {
  // When all 20 entries are in use, the oldest pop-up is overwritten.
  TCash& c = Ring_[static_cast<size_t>(Next_)];
  c.Slot = std::clamp(slot, 1, kBoutiqueSlots);
  c.Kind = std::clamp(kind, 1, 17);
  c.Pop.Start();
  Next_ = (Next_ + 1) % kRingSize;
}

void TBoutiqueCashPoppers::Reset() {
  for (TCash& c : Ring_) c.Pop.Reset();
  Next_ = 0;
}

int TBoutiqueCashPoppers::VisibleCount() const {
  int n = 0;
  for (const TCash& c : Ring_) n += c.Pop.Visible() ? 1 : 0;
  return n;
}

void TBoutiqueCashPoppers::Draw() {
  // The money of each kind, as the pop-up writes it.
  constexpr std::string_view kTexts[6] = {"$8", "$9", "$10", "$11", "$12", "$13"};
  for (TCash& c : Ring_) {
    if (!c.Pop.Visible()) continue;
    c.Pop.Step();
    // Step can end the pop-up, so visibility is tested again.
    if (!GlobGameText || !c.Pop.Visible()) continue;
    const TSalesPoint at = BoutiqueSlot(CityIdx, c.Slot).CashPos;
    // The texts cover amounts 8 to 13: an amount of 10 gives index 2, "$10". A change to the
    // amounts must keep to that range or extend kTexts.
    const std::string_view text = kTexts[AmountOfKind(c.Kind) - 8];
    const bool players = IsPlayersSlot(c.Slot);
    GlobGameText->DrawTextShadowed(at.X, RoundHalfEven(at.Y - 7 - c.Pop.Rise), text, 0.7 * c.Pop.Ratio, 0, 0,
                                   players ? 255 : 170, players ? 225 : 205, players ? 60 : 255, c.Pop.Alpha);
  }
}

}  // namespace karvo
