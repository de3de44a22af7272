#pragma once
// TCityObjectivesPanel: the city's three objectives in the city map's top right corner
// (boutiques, levels, beating the rival), each line ticked once met. (TCityObjectives, the
// rules' plain value of the three, is what it shows.) The won flag of each city lives in the
// progress record, so it is saved with it.
//
// Rules:
// - The rival line only counts once the other two are met; until then it is drawn faded.
// - A city once won stays won.
#include "campaign/CampaignRules.h"

namespace karvo {

class TOmegaImageList;

class TCityObjectivesPanel {
 public:
  TOmegaImageList* OmgImgList = nullptr;
  TProgressRec* Progress = nullptr;  // where CityWon is kept
  int CityIdx = 1;
  int ObjLinesGap = 24;
  int TextLeft = 56, TextTop = 63;  // the first line, from the panel's corner

  TCityObjectives Met;

  void SetLevelsObjective(bool met) { Met.Levels = met; }
  void SetBoutiquesObjective(bool met) { Met.Boutiques = met; }
  // Keeps true only when the other two are met; returns what it kept.
  bool TrySetRivalObjective(bool met);
  void MarkCityWon();
  bool IsCityWon() const;

  void Draw(int x, int y);
};

}  // namespace karvo
