#pragma once
// The portrait of a won city (gsCityVictoryPortrait): once the victory banner over the city map
// has shown its time, the heroine's portrait among falling flowers fades in over the still
// city map, and a "next" link leads on: to the world map, where the next city is now open, or
// after the sixth city to the final ending. The country trophy is announced on entry.
#include <functional>

#include "campaign/CityVictory.h"
#include "shell/GameScene.h"
#include "ui/GameButton.h"

namespace karvo {

class TFormMain;

class TCityVictoryScene {
 public:
  static constexpr int kLastCity = 6;

  explicit TCityVictoryScene(TFormMain& form);
  TCityVictoryScene(const TCityVictoryScene&) = delete;
  TCityVictoryScene& operator=(const TCityVictoryScene&) = delete;

  TCityVictoryPortrait Portrait;
  TGameButton NextLink;
  // The country trophy of the won city is announced (unset: no announcement).
  std::function<void(int city)> OnCountryTrophy;

  // Takes the banner's hand-over and fills the scene's tick and input.
  void Install();
  void BindPictures();
  // The city map's victory banner has run out for `city`: the portrait comes at once.
  void Begin(int city);
  int City() const { return Portrait.City(); }

 private:
  void Tick();
  void Next();

  TFormMain& Form;
};

}  // namespace karvo
