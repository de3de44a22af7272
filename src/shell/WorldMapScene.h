#pragma once
// The world map (gsWorldMap): the six cities over the sea with their medal dots, the moving
// decoration, and a bottom panel sliding up with "back to the menu" and "go". Entering rebuilds
// the cities from the level dots' medals and selects the newest open city; a city that has just
// opened (no medal yet) pops up with a puff of dust. Go hands the selected city to the whole
// campaign and moves on to that city's map; the panel slides away as the map is left.
#include <array>

#include "campaign/WorldMapCities.h"
#include "campaign/WorldMapDecor.h"
#include "effects/ScreenDust.h"
#include "shell/GameScene.h"
#include "ui/GameButton.h"
#include "ui/PanelMover.h"

namespace karvo {

class TFormMain;

class TWorldMapScene {
 public:
  enum TButtonIdx { biToMenu, biGo, kButtonCount };
  static constexpr int kPanelRightX = 841;

  explicit TWorldMapScene(TFormMain& form);
  TWorldMapScene(const TWorldMapScene&) = delete;
  TWorldMapScene& operator=(const TWorldMapScene&) = delete;

  TWorldMapCities Cities;
  TWorldMapObjects Objects;
  TWorldMapWaves Waves;
  TNewCityPlop Plop;
  TScreenDust Dust;
  // A newly opened city pops up once the iris has opened on the map.
  bool PlopPending = false;
  TPanelMover Panel;
  std::array<TGameButton, kButtonCount> Buttons;

  // Wires the buttons and the panel, and fills the map's tick, input and entry.
  void Install();
  void BindPictures();

 private:
  void Tick();
  void Entered(TGameSceneValue previous);
  void PlacePanelButtons(TPoint pos);
  void Go();
  void Leave(TGameSceneValue next);
  bool TakesInput() const;

  TFormMain& Form;
};

}  // namespace karvo
