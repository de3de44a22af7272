/*
 * Keeps the state of the shop slots in every city and draws the current city's shops, logos, sales
 * counters and pop-ups. States_ tells per city what is open or being built, and its open flags go
 * into the progress record; View_ holds the fades and highlights of the current city, which
 * ResetView sets afresh from those flags. Buying, hovering and hints mostly set alpha targets;
 * Draw moves the shop alphas towards them and DrawPopUps those of the pop-ups. DrawScores uses the
 * alpha that Draw has stepped.
 */
#include "campaign/Boutiques.h"

#include <algorithm>

#include "audio/SFXPlayer.h"
#include "common/GameTime.h"
#include "common/Random.h"
#include "effects/SmoothFilterScope.h"
#include "render/GlobalGameText.h"
#include "render/OmegaImageList.h"
#include "ui/HandPointer.h"

namespace karvo {
namespace {

uint8_t Byte(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

// The price and status pop-ups exist for slots 3..5; the price ones for 3 and 5 only.
size_t PriceIndex(int slot) { return slot == 5 ? 1 : 0; }

}  // namespace

// Slots count from 1. A slot out of range falls on the nearest end, so 0 gives index 0; the
// building methods therefore check the range first.
size_t TBoutiques::Index(int slot) { return static_cast<size_t>(std::clamp(slot, 1, kBoutiqueSlots) - 1); }

// Shop names and price texts are built once here, so that drawing does not have to assemble
// strings each frame.
TBoutiques::TBoutiques() {
  for (int c = 1; c <= kSalesCities; ++c) {
    for (int s = 1; s <= kBoutiqueSlots; ++s)
      ShopNames_[c - 1][s - 1] = "Shop_" + std::string(CountryWord(c)) + "_" + std::to_string(s);
    PriceTexts_[c - 1][0] = "$" + std::to_string(BoutiqueSlot(c, 3).Price);
    PriceTexts_[c - 1][1] = "$" + std::to_string(BoutiqueSlot(c, 5).Price);
  }
  for (int s = 1; s <= kBoutiqueSlots; ++s) {
    TJackpotScore& c = Counters_[Index(s)];
    c.Increment = CountIncNormal;
    c.DigitImg = IsPlayersSlot(s) ? "BoutiqueSalesScoreJ" : "BoutiqueSalesScoreR";
    c.DigitBlurImg = IsPlayersSlot(s) ? "BoutiqueSalesScore_BlurJ" : "BoutiqueSalesScore_BlurR";
    c.AutoCentered = false;
    c.ShowLeadingZeros = false;
    c.DigitMaskCount = 1;
    c.DigitWidth_Adj = -3;
    c.BlurAlpha = 255;
    TValueUpDown& sway = Sway_[Index(s)];
    sway.Setup(-0.1 + 0.0055 * Random(3), 0.1 + 0.0055 * Random(3), 0.0055 + 0.00033 * Random(3),
               0.0055 + 0.00033 * Random(3));
  }
  for (TSalesPopper& p : PricePop_) p.Reset();
  for (TSalesPopper& p : StatusPop_) p.Reset();
  ResetAll();
}

// To be called once OmgImgList and Sounds are set: the counters keep their own pointers, so a
// later change reaches them only through another call.
void TBoutiques::BindPictures() {
  for (TJackpotScore& c : Counters_) {
    c.OmgImgList = OmgImgList;
    c.Sounds = Sounds;
    c.Increment = CountIncNormal;
    c.BindPictures();
  }
}

// The view is reset because it describes a single city. The counters are not, so a caller that
// wants them empty has to use ResetCounters.
void TBoutiques::SetCity(int city) {
  City_ = std::clamp(city, 1, kSalesCities);
  ResetView();
}

void TBoutiques::ResetAll() {
  for (auto& city : States_)
    for (int s = 1; s <= kBoutiqueSlots; ++s) city[Index(s)] = {s <= 2, false};
  ResetCounters();
  ResetView();
}

void TBoutiques::ResetView() {
  HintOn_ = false;
  HintTimer_ = 0;
  for (int s = 1; s <= kBoutiqueSlots; ++s) {
    TView& v = View_[Index(s)];
    v = {};
    v.Alpha = v.AlphaTarget = State(s).Open ? 255 : NotBoughtAlpha;
  }
  for (TSalesPopper& p : PricePop_) p.Reset();
  for (TSalesPopper& p : StatusPop_) p.Reset();
}

// The record holds slots 3 to 5 only, at index slot - 3, so slot 5 is entry 2. Slots 1 and 2 are
// open in every city whatever was stored, and nothing is left under construction.
void TBoutiques::TakeOpenFlags(const TProgressRec& rec) {
  for (int c = 0; c < kSalesCities; ++c) {
    for (int s = 3; s <= 5; ++s) {
      TState& st = States_[static_cast<size_t>(c)][Index(s)];
      st.Open = rec.BoutiqueOpen[static_cast<size_t>(c)][static_cast<size_t>(s - 3)];
      st.Building = false;
    }
    States_[static_cast<size_t>(c)][0] = States_[static_cast<size_t>(c)][1] = {true, false};
  }
  ResetView();
}

// Building is not stored. StartBuilding has already set Open, so a slot saved during construction
// comes back as a finished shop.
void TBoutiques::CopyOpenFlags(TProgressRec& rec) const {
  for (int c = 0; c < kSalesCities; ++c)
    for (int s = 3; s <= 5; ++s)
      rec.BoutiqueOpen[static_cast<size_t>(c)][static_cast<size_t>(s - 3)] =
          States_[static_cast<size_t>(c)][Index(s)].Open;
}

// A price equal to the money is enough. Nothing remembers the report, so each call with enough
// money repeats it until the slot is opened.
void TBoutiques::OfferMoney(int64_t money) {
  for (int s : {3, 5}) {
    const TState& st = State(s);
    if (st.Open || st.Building || BoutiqueSlot(City_, s).Price > money) continue;
    if (OnJasmineBoutiqueBuyable) OnJasmineBoutiqueBuyable(s);
  }
}

// The slot becomes open and under construction together: AllBuyablesOpen counts it at once, while
// Draw and DrawScores leave it out until Building is cleared. The range check also keeps the index
// into StatusPop_, slot - 3, within 0 to 2.
void TBoutiques::StartBuilding(int slot) {
  if (slot < 3 || slot > 5) return;
  State(slot) = {true, true};
  TView& v = View_[Index(slot)];
  v.Highlighted = false;
  v.PriceAlpha = v.PriceAlphaTarget = 0;
  v.StatusAlpha = 0;
  v.StatusAlphaTarget = PopInfoMaxAlpha;
  StatusPop_[static_cast<size_t>(slot - 3)].Start();
  if (Sounds) Sounds->Play("shopbuilding");
}

// Starting from alpha 0 lets Draw fade the shop in now that it is no longer skipped, while the
// status pop-up fades out.
void TBoutiques::FinishBuilding(int slot) {
  if (slot < 1 || slot > 5) return;
  State(slot) = {true, false};
  TView& v = View_[Index(slot)];
  v.Alpha = 0;
  v.AlphaTarget = 255;
  v.StatusAlphaTarget = 0;
}

// Ends the construction and drops its pop-up without a fade. Open is not touched, so a slot that
// StartBuilding opened stays open.
void TBoutiques::CancelBuilding(int slot) {
  if (slot < 1 || slot > 5) return;
  State(slot).Building = false;
  TView& v = View_[Index(slot)];
  v.StatusAlpha = v.StatusAlphaTarget = 0;
}

bool TBoutiques::AnyBuilding() const {
  for (int s = 1; s <= kBoutiqueSlots; ++s)
    if (State(s).Building) return true;
  return false;
}

bool TBoutiques::AllBuyablesOpen() const { return State(3).Open && State(5).Open; }
bool TBoutiques::IsOpen(int slot) const { return slot >= 1 && slot <= 5 && State(slot).Open; }
bool TBoutiques::IsBuilding(int slot) const { return slot >= 1 && slot <= 5 && State(slot).Building; }

void TBoutiques::AddSales(int slot, int money) { Counter(slot).AddValue(money, jsScoreCount); }
void TBoutiques::SnapCounters() {
  for (TJackpotScore& c : Counters_) c.Snap();
}
void TBoutiques::ResetCounters() {
  for (TJackpotScore& c : Counters_) c.Reset();
}

// Fades in the prices of slots 3 and 5 where these are not open yet; with both open nothing
// starts. HintOn_ stops MouseMove from hiding them until the timer in Draw runs out.
void TBoutiques::ShowFirstVisitHint() {
  bool any = false;
  for (int s : {3, 5}) {
    if (State(s).Open) continue;
    TView& v = View_[Index(s)];
    v.Alpha = NotBoughtAlpha;
    v.AlphaTarget = HighlightedAlpha;
    v.PriceAlpha = 0;
    v.PriceAlphaTarget = PopInfoMaxAlpha;
    any = true;
  }
  if (!any) return;
  for (TSalesPopper& p : PricePop_) p.Start();
  if (Sounds) Sounds->Play("balloonappear");
  HintOn_ = true;
  HintTimer_ = 0;
}

void TBoutiques::ClearHighlights() {
  HintOn_ = false;
  for (int s : {3, 5}) {
    TView& v = View_[Index(s)];
    v.Highlighted = false;
    v.PriceAlphaTarget = 0;
    if (!State(s).Open) v.AlphaTarget = NotBoughtAlpha;
  }
}

void TBoutiques::MouseMove(int x, int y) {
  int hovered = 0;
  // The lowest slot containing the pointer wins, so a point shared by slots 3 and 4 highlights
  // slot 3, and hovering slot 1, 2 or 4 highlights nothing.
  for (int s = 1; s <= kBoutiqueSlots && hovered == 0; ++s)
    if (BoutiqueSlot(City_, s).HoverRect.Contains(x, y)) hovered = s;
  for (int s : {3, 5}) {
    if (State(s).Open) continue;
    TView& v = View_[Index(s)];
    if (s == hovered) {
      // Started only on entering the slot; otherwise each mouse move would begin the pop-up again.
      if (!v.Highlighted) PricePop_[PriceIndex(s)].Start();
      v.Highlighted = true;
      v.AlphaTarget = HighlightedAlpha;
      v.PriceAlphaTarget = PopInfoMaxAlpha;
      if (HandPointer) HandPointer->Request();
    } else {
      v.Highlighted = false;
      // The first-visit hint keeps both prices up for its whole time, wherever the pointer goes.
      if (!HintOn_) {
        v.AlphaTarget = NotBoughtAlpha;
        v.PriceAlphaTarget = 0;
      }
    }
  }
}

void TBoutiques::Draw() {
  if (HintOn_ && AdvanceTimer(HintTimer_, PopInfoFirstShowInterval)) {
    HintOn_ = false;
    for (int s : {3, 5}) {
      if (State(s).Open) continue;
      TView& v = View_[Index(s)];
      // A hovered slot keeps its price, since the pointer is now what holds it up.
      if (!v.Highlighted) {
        v.AlphaTarget = NotBoughtAlpha;
        v.PriceAlphaTarget = 0;
      }
    }
  }
  for (int s = 1; s <= kBoutiqueSlots; ++s) {
    const TState& st = State(s);
    if (st.Building) continue;
    TView& v = View_[Index(s)];
    const bool players = IsPlayersSlot(s);
    if (players) {
      if (HintOn_ || v.Highlighted) v.AlphaTarget = HighlightedAlpha;
      // An open shop goes to full alpha whatever its target says; the target matters only for a
      // slot not bought yet.
      StepTowards(v.Alpha, st.Open ? 255 : v.AlphaTarget, AlphaStep);
    } else if (st.Open) {
      StepTowards(v.Alpha, 255, AlphaStep);
    }
    if (!players && !st.Open) continue;
    if (!OmgImgList) continue;
    const TBoutiqueSlotData& d = BoutiqueSlot(City_, s);
    OmgImgList->DrawColor(OmgImgList->Find(ShopNames_[static_cast<size_t>(City_ - 1)][Index(s)]),
                          d.PicturePos.X, d.PicturePos.Y, 0, 0, 0, 1, 1, 255, 255, 255, Byte(v.Alpha),
                          st.Open ? 0 : 1, 0);
    if (st.Open) {
      TSmoothFilterScope smooth(OmgImgList);
      const float scale = static_cast<float>(d.LogoScale);
      OmgImgList->DrawColor(OmgImgList->Find("BoutiqueLogos"), d.LogoPos.X, d.LogoPos.Y, 0, 0, 0, scale,
                            scale, 255, 255, 255, Byte(v.Alpha), players ? 0 : City_, 0);
    }
  }
}

void TBoutiques::DrawScores() {
  TSmoothFilterScope smooth(OmgImgList);
  for (int s = 1; s <= kBoutiqueSlots; ++s) {
    const TState& st = State(s);
    if (!st.Open || st.Building) continue;
    TValueUpDown& sway = Sway_[Index(s)];
    sway.Step();
    const float angle = static_cast<float>(sway.Value);
    const TView& v = View_[Index(s)];
    const TBoutiqueSlotData& d = BoutiqueSlot(City_, s);
    if (OmgImgList) {
      const int star = s <= 2 ? 0 : s <= 4 ? 1 : 2;
      OmgImgList->DrawColor(OmgImgList->Find("BoutiqueStar"), d.ScorePos.X - 59, d.ScorePos.Y - 2, angle, -30,
                            0.55f, 1, 1, 255, 255, 255, Byte(v.Alpha), star, 0);
      OmgImgList->DrawColor(OmgImgList->Find("BoutiqueSalesText"), d.ScorePos.X, d.ScorePos.Y, angle, -20,
                            0.5f, 1, 1, 255, 255, 255, Byte(v.Alpha), IsPlayersSlot(s) ? 0 : 1, 0);
    }
    // The counter takes alpha as a fraction, so 255 becomes 1.0 and the digits fade together with
    // the shop.
    Counters_[Index(s)].Draw(d.ScorePos.X + 62, d.ScorePos.Y - 1, angle, -80, 0.5f, v.Alpha / 255.0);
  }
}

void TBoutiques::DrawPrice(int slot, int x, int y, int alpha) {
  if (!GlobGameText || alpha <= 0) return;
  GlobGameText->DrawText(x, y, PriceTexts_[static_cast<size_t>(City_ - 1)][PriceIndex(slot)], 0.75, 0, 0, 255,
                         60, 0, alpha);
}

void TBoutiques::DrawPopUps() {
  for (int s : {3, 5}) {
    TView& v = View_[Index(s)];
    TSalesPopper& pop = PricePop_[PriceIndex(s)];
    // Pop-up and fade are stepped before the test below, so both advance even when nothing is
    // drawn.
    pop.Step();
    StepTowards(v.PriceAlpha, v.PriceAlphaTarget, PopInfoAlphaStep);
    if (State(s).Open || v.PriceAlpha <= 0 || !OmgImgList) continue;
    const TBoutiqueSlotData& d = BoutiqueSlot(City_, s);
    const float scale = static_cast<float>(pop.Ratio);
    OmgImgList->DrawImageSmoothBlend(OmgImgList->Find("BoutiquePopInfoA"), d.PopInfoPos.X, d.PopInfoPos.Y, 0,
                                     0.5f, 0.5f, scale, scale, 255, 255, 255, Byte(v.PriceAlpha),
                                     s == 3 ? 0 : 1, 0);
    DrawPrice(s, d.PopInfoPos.X + (s == 3 ? 78 : 73), d.PopInfoPos.Y + 20, v.PriceAlpha);
  }
  for (int s = 3; s <= 5; ++s) {
    TView& v = View_[Index(s)];
    TSalesPopper& pop = StatusPop_[static_cast<size_t>(s - 3)];
    pop.Step();
    StepTowards(v.StatusAlpha, v.StatusAlphaTarget, PopInfoAlphaStep);
    // Only the alpha decides here, not Building, so the pop-up can still fade out after
    // FinishBuilding.
    if (v.StatusAlpha <= 0 || !OmgImgList) continue;
    const TBoutiqueSlotData& d = BoutiqueSlot(City_, s);
    const float scale = static_cast<float>(pop.Ratio);
    OmgImgList->DrawImageSmoothBlend(OmgImgList->Find("BoutiquePopInfoB"), d.PopInfoPos.X, d.PopInfoPos.Y, 0,
                                     0.5f, 0.5f, scale, scale, 255, 255, 255, Byte(v.StatusAlpha), s - 3, 0);
  }
}

}  // namespace karvo
