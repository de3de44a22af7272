#pragma once
// TRivalryBars: the two money bars of the city map's rivalry panel, the player's and the
// rival's. Their targets are the rivalry totals of the shown city, computed from the progress
// record (best earnings, boutique sales) and the level table; what they show counts towards
// the targets by CountIncNormal per frame. The record is the one the game saves, so a sale or
// a won day written through the bars is already in it.
//
// Each frame (Draw): both shown values step towards their targets, OnMoneyCountingUpdate
// tells each bar's shown money, OnMoneyCountingSynced tells each bar that shows its target
// (every frame while it does); then the rival's bar and the player's are drawn: the green
// bar clipped to shown / scale of its width (full at or above the scale), the glass over it,
// and "$" with the shown money above it.
#include <cstdint>
#include <functional>

#include "campaign/CampaignRules.h"

namespace karvo {

class TOmegaImageList;
class TGlobalGameText;

class TRivalryBars {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  TGlobalGameText* GlobGameText = nullptr;
  // The record the bars read and write, and the level table with the factors and scales.
  TProgressRec* Progress = nullptr;
  const TLevelTable* Levels = nullptr;

  int CountIncNormal = 1;
  int JulBarLeft = 338, JulBarTop = 123;
  int RivBarLeft = 361, RivBarTop = 42;

  std::function<void(TRivalBarKind bar, int64_t shownMoney)> OnMoneyCountingUpdate;
  std::function<void(TRivalBarKind bar)> OnMoneyCountingSynced;

  // Once the pictures are in: the bar's size from "RivalryBarGreen".
  void BindPictures();
  // The shown city: totals recomputed, both bars showing them at once.
  void SetCity(int city);
  int City() const { return City_; }
  // The day's money on the level's best earning (the larger stays).
  void RecordLevelEarning(int level, int32_t money);
  // Boutique sales of one side in the shown city.
  void AddSales(TRivalBarKind bar, int money);
  // Totals from the record again (after it was loaded or changed elsewhere).
  void Recompute();
  void SyncShown();
  bool IsSynced() const { return JasmineShown == JasmineTotal && RivalShown == RivalTotal; }

  int64_t JasmineTotal = 0, RivalTotal = 0;
  int64_t JasmineShown = 0, RivalShown = 0;
  int BarWidth() const { return BarWidth_; }
  int BarHeight() const { return BarHeight_; }
  int Scale() const;
  // The drawn length of a bar showing `shown`.
  int BarLength(int64_t shown) const;

  void Draw();

 private:
  void DrawBar(int left, int top, int64_t shown);

  int City_ = 1;
  int BarWidth_ = 80, BarHeight_ = 20;
};

}  // namespace karvo
