/*
 * Draws a city's three objective lines with a check over each one met, and keeps the city's won
 * flag in the attached progress record. The rival line depends on the other two, so they must be
 * up to date before TrySetRivalObjective is called.
 */
#include "campaign/CityObjectivesPanel.h"

#include <algorithm>

#include "render/OmegaImageList.h"

namespace karvo {

namespace {
size_t CitySlot(int city) { return static_cast<size_t>(std::clamp(city, 1, kCityCount) - 1); }
constexpr int kCheckFrame = 3;
}  // namespace

bool TCityObjectivesPanel::TrySetRivalObjective(bool met) {
  // Also stores a refusal, so a call made too early clears a rival objective met before.
  Met.Rival = met && Met.Boutiques && Met.Levels;
  return Met.Rival;
}

void TCityObjectivesPanel::MarkCityWon() {
  if (Progress) Progress->CityWon[CitySlot(CityIdx)] = true;
}

bool TCityObjectivesPanel::IsCityWon() const { return Progress && Progress->CityWon[CitySlot(CityIdx)]; }

void TCityObjectivesPanel::Draw(int x, int y) {
  if (!OmgImgList) return;
  OmgImgList->Draw(OmgImgList->Find("CityObjectivesPanel"), x, y, 0);
  TImageListItem* lines = OmgImgList->Find("CityObjectiveLines");
  const bool met[3] = {Met.Boutiques, Met.Levels, Met.Rival};
  for (int i = 0; i < 3; ++i) {
    const int lx = x + TextLeft, ly = y + TextTop + i * ObjLinesGap;
    const uint8_t alpha = i == 2 && !(Met.Boutiques && Met.Levels) ? 155 : 255;
    OmgImgList->DrawColor(lines, lx, ly, 0, 0, 0, 1, 1, 255, 255, 255, alpha, i, 0);
    if (met[i]) OmgImgList->Draw(lines, lx, ly, kCheckFrame);
  }
}

}  // namespace karvo
