#pragma once
// TLevelDots: the bar of ten level dots at the bottom of the city map, one check box per level
// of the shown city, with the selected level's number and best earning over them. The dots of
// every city stay in memory for the whole run; a loaded profile rebuilds them from its best
// earnings, and a won day records its medal and money on the selected dot.
//
// Rules:
// - Exactly the selected level's box is checked; a locked level's box is disabled.
// - A won day shows its own medal on the dot, even below a better earlier one; the best earning
//   stays the larger. The next load shows the medal of the best earning again.
// - Clicking an enabled box selects its level (a checked box cannot be unchecked by hand).
#include <array>
#include <functional>

#include "campaign/CampaignRules.h"
#include "ui/GameCheckBox.h"

namespace karvo {

class TOmegaImageList;
class TGlobalGameText;
class THandPointer;

class TLevelDots {
 public:
  static constexpr TRect kDotHitRect{1, 1, 42, 43};  // left, top, right, bottom, bounds included

  TOmegaImageList* OmgImgList = nullptr;
  TGlobalGameText* GlobGameText = nullptr;
  THandPointer* HandPointer = nullptr;
  // Origin of the level texts (follows the rivalry panel).
  int PanelLeft = 0, PanelTop = 0;
  // The dots stand at x = DotsLeft + (level - 1) * DotsGap, y = DotsTop (follows the level panel).
  int DotsLeft = 157, DotsTop = 706, DotsGap = 68;

  // A level's first win opens the rival's second boutique.
  std::function<void()> OnUnlockRivalBoutique;

  // Once, at start-up: the ten boxes, level 1 checked.
  void CreateDots();
  // Every city at its first level only.
  void ResetProgress();
  // The dots of every city as the record's best earnings give them.
  void LoadFromBestEarnings(const TProgressRec& rec, const TLevelManager& levels);
  // The medal each dot shows now, every city.
  TCampaignMedals CopyMedals() const;

  int CityIdx() const { return CityIdx_; }
  // Another city selects its level 1.
  void SetCity(int city);
  int SelDotIdx() const { return SelDotIdx_; }
  // Selects a level (1..10), checking only its box.
  void Select(int level);
  // The day won on the selected level: true on its first win.
  bool RecordWin(TMedalKind medal, int money);
  void RefreshEnabled();
  // The highest level of the city neither locked nor completed; unchanged when there is none.
  void SelectNextPlayable();
  bool AllCompleted() const;
  bool NoneCompleted() const;

  const TCityDots& Dots() const { return Dots_[static_cast<size_t>(CityIdx_ - 1)]; }
  const TCityDots& DotsOfCity(int city) const;
  const TGameCheckBox& Box(int level) const { return Boxes_[static_cast<size_t>(level - 1)]; }

  void MouseDown(TMouseButton button);
  void MouseMove(int x, int y);
  void ClearHighlights();
  // The boxes with their medals, the selected level's number and best earning.
  void Draw();

 private:
  void DrawNumber(int x, int y, bool dollar, int value, double size);

  std::array<TCityDots, kCityCount> Dots_{};
  std::array<TGameCheckBox, kLevelsPerCity> Boxes_{};
  int CityIdx_ = 1, SelDotIdx_ = 1;
};

}  // namespace karvo
