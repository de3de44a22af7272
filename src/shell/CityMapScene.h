#pragma once
// The city map (gsCityMap): the city from above with its boutiques and their business, the
// season over it, the rivalry panel with both bars and the city's objectives at the top, the
// ten level dots with the buttons back to the world map and into the selected level at the
// bottom, and the banner and fireworks of a won city. The scene object owns every part of it,
// the way into a level (the level start chain) and the progress record's city-map blocks: the
// record is kept up to date as things happen, so a save finds it complete.
//
// Rules:
// - A won day is recorded when the map is entered after its result (or cut scene): the dot
//   gets the day's medal, the record the best earning, and the next playable level is selected.
// - The city is won at the first moment the map is still (both bars counted, nothing building
//   or selling), all ten levels are completed and the player's money is strictly ahead; the
//   check runs whenever a bar reports it shows its total and before either button acts. Then
//   both buttons stay disabled and the banner runs; its end hands over to the portrait. Once a
//   button has taken the player away (the iris closing on another scene) the map wins nothing:
//   the check succeeds on the next visit instead.
// - Every city-dependent part follows the city chosen on the world map (SetCity).
#include <array>

#include "campaign/CityObjectivesPanel.h"
#include "campaign/CitySales.h"
#include "campaign/CityVictory.h"
#include "campaign/LeafPaths.h"
#include "campaign/LevelDots.h"
#include "campaign/RivalryBars.h"
#include "campaign/SeasonEffect.h"
#include "rules/LevelStart.h"
#include "shell/GameScene.h"
#include "ui/GameButton.h"
#include "ui/PanelMover.h"

namespace karvo {

class TFormMain;

class TCityMapScene {
 public:
  static constexpr int kCityWonMusic = 7;
  static constexpr int kObjectivesLeft = 764;
  static constexpr int kToMapLeft = 12, kToMapDy = 36, kStartLeft = 879, kStartDy = 26;
  static constexpr int kDotsDy = 41, kJulBarDy = 123, kRivBarDy = 42;

  explicit TCityMapScene(TFormMain& form);
  ~TCityMapScene();
  TCityMapScene(const TCityMapScene&) = delete;
  TCityMapScene& operator=(const TCityMapScene&) = delete;

  TCitySales Sales;
  TCityWinText WinText;
  TLevelDots Dots;
  TRivalryBars Bars;
  TCityObjectivesPanel Objectives;
  TSeasonEffect Season;
  TLeafPaths LeafPaths;
  TPanelMover RivalryPanel, LevelsPanel;
  TGameButton ToMapButton, StartButton;
  // From the chosen level to the day: the shop, the new customer's window, the floor.
  TLevelStart LevelStart;

  // Wires every part, the form's hooks and the scene's tick, input and entry. Once, after the
  // floor and the profiles are wired.
  void Install();
  void BindPictures();

  // The shown city: dots, bars, objectives, boutiques and season follow it.
  void SetCity(int city);
  int City() const { return Dots.CityIdx(); }
  // A loaded record into the dots, bars and boutiques.
  void ApplyProgress();
  // The city-won check: true when it has just won the city.
  bool CheckCityWon();
  // (city, level) begins: the level start chain, with the level's dot selected.
  void BeginLevel(int city, int level);
  const char* BackgroundName() const { return BgName_.data(); }

 private:
  void Tick();
  void Entered(TGameSceneValue previous);
  void Left(TGameSceneValue next);
  void ResetForVisit(int seasonLevel);
  void RefreshObjectives();
  void ToMapClick();
  void StartClick();
  // A scene transition to another scene is under way.
  bool LeavingMap() const;
  bool ButtonsEnabled() const { return ToMapButton.Enabled && StartButton.Enabled; }
  void SetButtonsEnabled(bool enabled);
  void UpdateBackgroundName();
  void EnterFloor();

  TFormMain& Form;
  std::array<char, 24> BgName_{};
};

}  // namespace karvo
