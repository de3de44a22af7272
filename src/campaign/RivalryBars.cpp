/*
 * Keeps two money totals for one city and lets the shown amounts follow them. Changes go into the
 * shared progress record first, then Recompute derives the totals from it, so the totals hold no
 * money of their own. The shown values are left behind on purpose and catch up in Draw; SetCity
 * skips that count with SyncShown.
 */
#include "campaign/RivalryBars.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "common/GameTime.h"
#include "render/GlobalGameText.h"
#include "render/OmegaImageList.h"

namespace karvo {

namespace {
// A shown value one step nearer its target, never past it.
int64_t StepMoney(int64_t shown, int64_t target, int step) {
  // The target caps the step: 10 towards 12 by 5 gives min(15, 12) = 12.
  if (shown < target) return std::min(shown + step, target);
  if (shown > target) return std::max(shown - step, target);
  return shown;
}
}  // namespace

void TRivalryBars::BindPictures() {
  if (!OmgImgList) return;
  // Without the picture the default size of 80 by 20 stays.
  if (const TImageListItem* bar = OmgImgList->Find("RivalryBarGreen")) {
    BarWidth_ = bar->TileWidth;
    BarHeight_ = bar->TileHeight;
  }
}

void TRivalryBars::SetCity(int city) {
  City_ = std::clamp(city, 1, kCityCount);
  JasmineShown = RivalShown = 0;
  Recompute();
  SyncShown();
}

void TRivalryBars::RecordLevelEarning(int level, int32_t money) {
  // The qualified name reaches the free function that the member hides.
  if (Progress) karvo::RecordLevelEarning(*Progress, City_, level, money);
  Recompute();
}

void TRivalryBars::AddSales(TRivalBarKind bar, int money) {
  if (Progress) {
    auto& sales = bar == rbJasmine ? Progress->JasmineSales : Progress->RivalSales;
    int32_t& city = sales[static_cast<size_t>(City_ - 1)];
    // Added in 64 bits and then held to the int32_t range, so a city at 2147483647 that gains 100
    // stays there instead of overflowing.
    city = static_cast<int32_t>(std::clamp<int64_t>(int64_t{city} + money, INT32_MIN, INT32_MAX));
  }
  Recompute();
}

void TRivalryBars::Recompute() {
  // With either pointer unset the totals are 0, and bars that showed money count down to 0 over
  // the next draws.
  if (!Progress || !Levels) {
    JasmineTotal = RivalTotal = 0;
    return;
  }
  const TRivalryTotals t = RivalryTotals(*Progress, *Levels, City_);
  JasmineTotal = t.Jasmine;
  RivalTotal = t.Rival;
}

void TRivalryBars::SyncShown() {
  JasmineShown = JasmineTotal;
  RivalShown = RivalTotal;
}

int TRivalryBars::Scale() const { return Levels ? RivalryScale(*Levels, City_) : 0; }

int TRivalryBars::BarLength(int64_t shown) const { return RivalryBarLength(shown, Scale(), BarWidth_); }

void TRivalryBars::Draw() {
  // Stepped before the callbacks and the drawing, so listeners hear this frame's amount. At the
  // default step of 1, a sale of 500 takes 500 draws to show in full.
  JasmineShown = StepMoney(JasmineShown, JasmineTotal, CountIncNormal);
  RivalShown = StepMoney(RivalShown, RivalTotal, CountIncNormal);
  if (OnMoneyCountingUpdate) {
    OnMoneyCountingUpdate(rbJasmine, JasmineShown);
    OnMoneyCountingUpdate(rbRival, RivalShown);
  }
  if (OnMoneyCountingSynced) {
    if (JasmineShown == JasmineTotal) OnMoneyCountingSynced(rbJasmine);
    if (RivalShown == RivalTotal) OnMoneyCountingSynced(rbRival);
  }
  DrawBar(RivBarLeft, RivBarTop, RivalShown);
  DrawBar(JulBarLeft, JulBarTop, JasmineShown);
}

void TRivalryBars::DrawBar(int left, int top, int64_t shown) {
  if (OmgImgList) {
    // A length of 0 or less draws no green part, only the glass.
    const int length = BarLength(shown);
    if (length > 0)
      OmgImgList->DrawRect(OmgImgList->Find("RivalryBarGreen"), TRect{0, 0, length, BarHeight_}, left, top, 0,
                           0, 0, 1, 1, 255, 255, 255, 255, false, false, 0, 0);
    OmgImgList->Draw(OmgImgList->Find("RivalryBarGlass"), left, top, 0);
  }
  if (!GlobGameText) return;
  // '$' and the longest int64_t, 20 characters with its sign, fit in 24.
  std::array<char, 24> buffer{'$'};
  const auto result = std::to_chars(buffer.data() + 1, buffer.data() + buffer.size(), shown);
  GlobGameText->DrawText(left + 10, top - 26,
                         std::string_view(buffer.data(), static_cast<size_t>(result.ptr - buffer.data())),
                         0.75, 0, 0, 255, 240, 0, 255);
}

}  // namespace karvo
