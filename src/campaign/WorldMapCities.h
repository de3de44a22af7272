#pragma once
// The six cities of the world map: where each one's picture, medal dots, flag, shine, arrow and
// plop sit on the screen, which cities are open, and which one is selected (the city the whole
// campaign works on once the player goes there). City 1 is always open; each further city opens
// once every level of the city before it has a medal (the campaign rules decide, this only
// shows). A locked city is drawn darkened and takes no clicks; the selected one turns a shine
// behind it and has a bobbing arrow over it; a completed one flies its flag. The state is
// rebuilt from the level dots' medals every time the map is entered; nothing of it is saved.
#include <array>
#include <cstdint>

#include "campaign/CampaignRules.h"
#include "common/ValueUpDown.h"
#include "render/OmegaImageList.h"
#include "ui/HandPointer.h"
#include "ui/Point.h"

namespace karvo {

struct TWorldMapCity {
  TPoint ImagePos;  // top-left of "WorldMapCity<n>"
  TPoint DotsPos;   // origin of the ten medal dots
  TPoint FlagPos;   // top-left of the completion flag
  TPoint ShinePos;  // where the selection shine turns
  TPoint ArrowPos;  // the selection arrow
  TPoint PlopPos;   // where a newly opened city pops up
  TRect ClickRect;  // Left, Top, Right, Bottom; the edges belong to it
  bool Unlocked = false;
  bool Started = false;    // a level of the city has a medal
  bool Completed = false;  // every level of the city has a medal
};

class TWorldMapCities {
 public:
  static constexpr int kCities = kCityCount;
  // The ten dots of a city lie on an arc, offset from its DotsPos.
  static const std::array<TPoint, kLevelsPerCity> kDotOffsets;
  // Alpha of a locked city's darkened picture and of its dots.
  static constexpr uint8_t kLockedAlpha = 180;

  TWorldMapCities() { Reset(); }

  TOmegaImageList* OmgImgList = nullptr;
  THandPointer* HandPointer = nullptr;

  // 1..6, the selected city; HoverCityIdx the open city under the pointer, 0 for none.
  uint8_t SelCityIdx = 1;
  uint8_t HoverCityIdx = 0;

  // Every city locked, not started, not completed, except city 1 which is open and selected.
  void Reset();
  // The level dots' medals of every city; recomputes which cities are open, started, completed.
  void SetMedals(const TCampaignMedals& medals);
  // Selects the highest-numbered open city and forgets the hover.
  void SelectLastUnlocked();
  // city 1..6; false out of range.
  bool IsStarted(int city) const;
  bool IsUnlocked(int city) const;
  bool IsCompleted(int city) const;
  const TWorldMapCity& City(int city) const { return Cities_[Slot(city)]; }
  TMedalKind Medal(int city, int level) const { return Medals_[Slot(city)][LevelSlot(level)]; }

  // A press over an open city selects it ("buttonclick"); anywhere else nothing changes.
  void MouseDown(int x, int y);
  // Hovering an open city shows the hand and, when the hover moves onto it, "buttonhighlight".
  void MouseMove(int x, int y);
  // One frame: the flags' and the arrow's animation step, then every city.
  void Draw();

  // The open city whose click area holds the point, 0 for none.
  int CityAt(int x, int y) const;
  double ArrowValue() const { return Arrow_.Value; }
  double ShineAngle(int idx) const { return ShineAngles_[idx & 1]; }

 private:
  static size_t Slot(int city) {
    return static_cast<size_t>(city < 1 ? 0 : city > kCities ? kCities - 1 : city - 1);
  }
  static size_t LevelSlot(int level) {
    return static_cast<size_t>(level < 1 ? 0 : level > kLevelsPerCity ? kLevelsPerCity - 1 : level - 1);
  }
  void DrawCity(int city);

  std::array<TWorldMapCity, kCities> Cities_{};
  TCampaignMedals Medals_{};
  std::array<double, 2> ShineAngles_{0, 0};
  TValueUpDown Arrow_;
  // The flags do not wave: their animation is the one frame.
  std::array<int, kCities> FlagFrames_{};
};

}  // namespace karvo
