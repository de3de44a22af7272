/*
 * Keeps the progress dots of all cities but only one row of check boxes, which stands for the
 * shown city. Whatever changes the dots or the city ends in RefreshEnabled, which brings the
 * boxes' enabled state back in line with the locks. Selection is separate: Select checks one box,
 * and both Draw and RecordWin work on that level. CreateDots has to run first, as it gives the
 * boxes their tags and click handlers.
 */
#include "campaign/LevelDots.h"

#include <algorithm>
#include <charconv>

#include "render/GlobalGameText.h"
#include "render/OmegaImageList.h"

namespace karvo {

namespace {
// Any medal other than silver or gold gets the plain dot.
const char* DotPicture(TMedalKind medal) {
  switch (medal) {
    case mkSilver:
      return "LevelDotSilver";
    case mkGold:
      return "LevelDotGold";
    default:
      return "LevelDot";
  }
}
}  // namespace

void TLevelDots::CreateDots() {
  for (int level = 1; level <= kLevelsPerCity; ++level) {
    TGameCheckBox& box = Boxes_[static_cast<size_t>(level - 1)];
    box.OmgImgList = OmgImgList;
    box.HandPointer = HandPointer;
    box.ImageName = "LevelDot";
    box.Tag = level;
    box.SetHitRect(kDotHitRect);
    box.DisableManualUncheck = true;
    // The handler holds this object's address, so the object must not be copied or moved once the
    // dots are created.
    box.OnClick = [this](TGameCheckBox& b) { Select(b.Tag); };
  }
  ResetProgress();
  Select(1);
}

// Neither the shown city nor the selected level changes here; a caller wanting level 1 selected
// has to call Select, as CreateDots does.
void TLevelDots::ResetProgress() {
  for (TCityDots& city : Dots_) {
    city = TCityDots{};
    city[0].Locked = false;
  }
  RefreshEnabled();
}

void TLevelDots::LoadFromBestEarnings(const TProgressRec& rec, const TLevelManager& levels) {
  for (int city = 1; city <= kCityCount; ++city)
    Dots_[static_cast<size_t>(city - 1)] = DotsOf(rec, levels, city);
  RefreshEnabled();
}

TCampaignMedals TLevelDots::CopyMedals() const {
  TCampaignMedals medals{};
  for (size_t c = 0; c < Dots_.size(); ++c)
    for (size_t l = 0; l < Dots_[c].size(); ++l) medals[c][l] = Dots_[c][l].Medal;
  return medals;
}

void TLevelDots::SetCity(int city) {
  city = std::clamp(city, 1, kCityCount);
  // Setting the same city again keeps the player's selection.
  if (city != CityIdx_) {
    CityIdx_ = city;
    Select(1);
  }
  RefreshEnabled();
}

const TCityDots& TLevelDots::DotsOfCity(int city) const {
  return Dots_[static_cast<size_t>(std::clamp(city, 1, kCityCount) - 1)];
}

// Out-of-range levels are held to 1..kLevelsPerCity, but locks are not looked at: a locked level
// can be selected from code.
void TLevelDots::Select(int level) {
  SelDotIdx_ = std::clamp(level, 1, kLevelsPerCity);
  for (TGameCheckBox& box : Boxes_) box.Checked = box.Tag == SelDotIdx_;
}

bool TLevelDots::RecordWin(TMedalKind medal, int money) {
  TCityDots& dots = Dots_[static_cast<size_t>(CityIdx_ - 1)];
  // A level started without its dot (the harness's direct start) is open once it is won.
  dots[static_cast<size_t>(SelDotIdx_ - 1)].Locked = false;
  // The karvo:: prefix is needed because the member of the same name hides the free function. The
  // selection stays on the won level; SelectNextPlayable is the separate step that moves it.
  const TWinResult result = karvo::RecordWin(dots, SelDotIdx_, medal, money);
  if (result.UnlocksRivalBoutique && OnUnlockRivalBoutique) OnUnlockRivalBoutique();
  RefreshEnabled();
  return result.FirstWin;
}

void TLevelDots::RefreshEnabled() {
  const TCityDots& dots = Dots();
  for (size_t i = 0; i < Boxes_.size(); ++i) {
    // Writing the state clears the highlight, so only a change writes it.
    if (Boxes_[i].Enabled() == dots[i].Locked) Boxes_[i].SetEnabled(!dots[i].Locked);
  }
}

void TLevelDots::SelectNextPlayable() { Select(karvo::SelectNextPlayable(Dots(), SelDotIdx_)); }

bool TLevelDots::AllCompleted() const { return karvo::AllCompleted(Dots()); }
bool TLevelDots::NoneCompleted() const { return karvo::NoneCompleted(Dots()); }

void TLevelDots::MouseDown(TMouseButton button) {
  for (TGameCheckBox& box : Boxes_) box.MouseDown(button);
}

void TLevelDots::MouseMove(int x, int y) {
  for (TGameCheckBox& box : Boxes_) box.MouseMove(x, y);
}

void TLevelDots::ClearHighlights() {
  // Writes back the state each box already has, purely for the side effect of clearing its
  // highlight.
  for (TGameCheckBox& box : Boxes_) box.SetEnabled(box.Enabled());
}

void TLevelDots::Draw() {
  const TCityDots& dots = Dots();
  for (size_t i = 0; i < Boxes_.size(); ++i) {
    TGameCheckBox& box = Boxes_[i];
    // Short names: the box's string holds them without allocating.
    const char* picture = DotPicture(dots[i].Medal);
    if (box.ImageName != picture) box.ImageName = picture;
    // Positions are set again on each draw, so a moved panel carries its dots along: with the
    // defaults level 3 stands at 157 + 2 * 68 = 293.
    box.Left = DotsLeft + static_cast<int>(i) * DotsGap;
    box.Top = DotsTop;
    box.Draw();
  }
  DrawNumber(PanelLeft + 164, PanelTop + 82, false, SelDotIdx_, 1.0);
  DrawNumber(PanelLeft + 155, PanelTop + 148, true, dots[static_cast<size_t>(SelDotIdx_ - 1)].BestEarning,
             0.78);
}

void TLevelDots::DrawNumber(int x, int y, bool dollar, int value, double size) {
  if (!GlobGameText) return;
  // Room for '$' and the longest int, "-2147483648", 12 characters in all. The text is passed with
  // its length, not by a terminator.
  std::array<char, 16> buffer{};
  size_t n = 0;
  if (dollar) buffer[n++] = '$';
  const auto result = std::to_chars(buffer.data() + n, buffer.data() + buffer.size(), value);
  GlobGameText->DrawText(x, y,
                         std::string_view(buffer.data(), static_cast<size_t>(result.ptr - buffer.data())),
                         size, 0, 0, 255, 180, 0, 255);
}

}  // namespace karvo
